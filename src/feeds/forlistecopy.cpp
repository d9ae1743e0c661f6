/*
 * Fills lists from other lists and picks out single brands. For a copy, DonorFeedsOf turns a
 * command into feed pointers still owned by the donor, and CopySelectedFeeds appends converted
 * copies to the target and returns the names it set aside. Each of those names can then go to
 * TakeOverDuplicateValues, which overwrites the existing feed's values instead of adding a feed.
 * The brand functions work through the feeds' selection flags: SelectFeedsOfBrand sets them, and
 * the list copy made next follows them, so the source list's earlier selection is lost.
 */
#include "feeds/forlistecopy.h"

#include <QFileInfo>
#include <QSet>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/componenttext.h"
#include "foundation/foundationtexts.h"
#include "foundation/programversion.h"
#include "foundation/safenames.h"
#include "foundation/textroutines.h"

namespace havrion {

QStringList CopyFeedGroupNames()
{
    // The positions must follow the values of CopyFeedGroup, because CopyFeedGroupName uses the
    // enum value as an index. An index outside the list gives an empty string.
    return {foundationtexts::Ruwvoer, foundationtexts::Krachtvoer, foundationtexts::VitaminsMinerals};
}

QString CopyFeedGroupName(CopyFeedGroup group) { return CopyFeedGroupNames().value(int(group)); }

TForKlasse CopyFeedGroupClass(CopyFeedGroup group)
{
    switch (group) {
    case CopyFeedGroup::Concentrate: return KraftforKategorier;
    case CopyFeedGroup::Supplement: return TilskuddsforKategorier;
    case CopyFeedGroup::Roughage: break;
    }
    // Roughage leaves the switch to arrive here, so a value outside the enum is also treated as
    // roughage.
    return GrovforKategorier;
}

QStringList DonorFeedNames(const TForListe &donor, CopyFeedGroup group)
{
    QStringList names;
    for (const TFor *feed : donor.Liste())
        if (IForKlasse(CopyFeedGroupClass(group), feed->Fortype()))
            names.append(feed->Fornavn());
    return names;
}

namespace {
bool settingsDiffer(const TForListe &target, const TForListe &donor)
{
    return !target.IdenticalEPCalculation(donor.EnergiRecord());
}
}  // namespace

QList<const TFor *> DonorFeedsOf(const TForListe &donor, CopyCommand command, CopyFeedGroup group,
                                 const QStringList &names)
{
    // Names are resolved to feed pointers first, so a second donor feed with the same name is not
    // chosen. Names the donor lacks drop out without notice, and a name given twice counts once.
    QSet<const TFor *> named;
    if (command == CopyCommand::Named)
        for (const QString &name : names)
            if (const TFor *feed = donor.FinnForNodeFraNavn(name))
                named.insert(feed);
    QList<const TFor *> chosen;
    // Walking the donor rather than the names keeps donor order: the names B, A against a donor
    // holding A, B give A, B.
    for (const TFor *feed : donor.Liste()) {
        const bool taken = command == CopyCommand::Whole   ? true
                           : command == CopyCommand::Group ? IForKlasse(CopyFeedGroupClass(group), feed->Fortype())
                                                           : named.contains(feed);
        if (taken)
            chosen.append(feed);
    }
    return chosen;
}

QStringList CopySelectedFeeds(TForListe &target, const TForListe &donor, const QList<const TFor *> &chosen)
{
    // The chosen feeds were taken before the copy: when the donor is the target, the copies
    // appended below are not walked.
    const bool differ = settingsDiffer(target, donor);
    QStringList duplicates;
    for (const TFor *feed : chosen) {
        // The target is searched again for each feed, so copies appended earlier in this loop
        // count too. Two chosen feeds named Hay going into an empty list give one copy and one
        // returned duplicate.
        if (target.FinnForNodeFraNavn(feed->Fornavn())) {
            duplicates.append(feed->Fornavn());
            continue;
        }
        TFor *copy = feed->Autokopier(&target);
        copy->SetValgt(false);
        if (differ)
            target.SynkForEP(*copy, donor.EnergiRecord());
        // Comes after the conversion, so that it works on values already in the target's setting.
        copy->SynkTForInnlesteVerdierTilFFeedVerdier();
        target.Add(copy);
    }
    return duplicates;
}

bool TakeOverDuplicateValues(TForListe &target, const TForListe &donor, const QString &name)
{
    const TFor *source = donor.FinnForNodeFraNavn(name);
    TFor *feed = target.FinnForNodeFraNavn(name);
    if (!source || !feed)
        return false;
    // The conversion changes a feed in place, so it is done on a temporary copy; the donor's feed
    // stays as it was and the copy is freed on return.
    std::unique_ptr<TFor> copy(source->Autokopier(nullptr));
    if (settingsDiffer(target, donor))
        target.SynkForEP(*copy, donor.EnergiRecord());
    // The names come from the copy: a nutrient that only the target's feed has keeps its value.
    for (const QString &nutrient : copy->GetAnalysesNames())
        feed->SetNutrientValue(nutrient, copy->GetNutrientValue(nutrient));
    feed->SetPris(copy->Pris());
    feed->SetTorrStoff(copy->TorrStoff());
    // The version is the running program's, not the one the donor's feed carries.
    feed->SetVersjon(ProgramVersion);
    feed->SetFeedUrl(copy->FeedUrl());
    feed->SetUserText(copy->UserText());
    feed->SynkTForAnalyserFraFFeedVerdier();
    return true;
}

QString DuplicateControllerCaption(int duplicates, const QString &listName)
{
    return QString::number(duplicates) + QLatin1Char(' ') + LowerFirst(feedtexts::Duplikaat) + QStringLiteral(": ") +
           listName;
}

QString SelectedDuplicateLabel(const QString &name) { return feedtexts::Geselecteerd + QStringLiteral(": ") + name; }

QString TargetListCaption(const TForListe &list)
{
    return list.ForlisteNavn() + QStringLiteral(": ") + QString::number(list.AntallFor()) + QLatin1Char(' ') +
           LowerFirst(feedtexts::VoederS);
}

QString ClearListQuestion(const TForListe &list)
{
    return TargetListCaption(list) + QLatin1Char('\r') + feedtexts::BevestigVerwijdering;
}

// ---- Brands ------------------------------------------------------------------------------------

QString BrandKeyOfItem(const QString &item)
{
    return item.compare(feedxmltexts::AlgemeenVoeder, Qt::CaseInsensitive) == 0 ? GenericBrand : item;
}

int SelectFeedsOfBrand(TForListe &list, const QString &item)
{
    const QString key = BrandKeyOfItem(item);
    int selected = 0;
    for (TFor *feed : list.Liste()) {
        const bool match = feed->Brand().compare(key, Qt::CaseInsensitive) == 0;
        // Written for matching and other feeds alike, so no earlier selection survives.
        feed->SetValgt(match);
        selected += match ? 1 : 0;
    }
    return selected;
}

std::unique_ptr<TForListe> MakeBrandList(TForListe &list, const QString &item)
{
    SelectFeedsOfBrand(list, item);
    std::unique_ptr<TForListe> copy = list.AutoKopier(true);
    copy->SetForlisteNavn(item);
    // A brand list made from a guaranty list must not pass for one itself, so both the flag and
    // the version are reset.
    copy->SetErGarantiForliste(false);
    copy->SetGarantiForlisteVersjon(0);
    return copy;
}

QString BrandListCaption(const QString &item) { return feedtexts::Merk + QStringLiteral(": ") + item; }

Result<QString> SaveBrandList(TForListe &brandList)
{
    if (const Outcome safe = IsSafeFileName(brandList.ForlisteNavn()); !safe)
        return Fail(QStringLiteral("\"%1\": %2").arg(brandList.ForlisteNavn(), safe.error()));
    // Empty when the name with its extension is too long for a file name or the path would fall
    // outside the feeds folder.
    const QString file = brandList.GenerateDefaultFileName();
    if (file.isEmpty())
        return Fail(feedtexts::GeenNaamLijstbestand.arg(brandList.ForlisteNavn()));
    if (const Outcome written = brandList.writeToFile(file); !written)
        return Fail(written.error());
    // Set only after a successful write, so a failed save leaves the list with the file name it
    // had.
    brandList.SetForListeFilNavn(file);
    return file;
}

QString BrandListSavedMessage(const QString &fileName)
{
    return feedtexts::OpgeslagenOpPath + QLatin1Char(' ') + fileName;
}

TForListe *ListOfBrandListFile(const QList<TForListe *> &lists, const QString &file)
{
    // GenerateDefaultFileName can also give an empty string, so without this test an unsaved list
    // with an unusable name would match an empty file.
    if (file.isEmpty())
        return nullptr;
    for (TForListe *list : lists) {
        const QString own = list->ForListeFilNavn();
        // Equal paths match even when the file is gone. The QFileInfo comparison catches another
        // spelling of the same path, and is tried only when the list's own file exists.
        if (own.isEmpty() ? list->GenerateDefaultFileName() == file
                        : own == file || (QFileInfo::exists(own) && QFileInfo(own) == QFileInfo(file)))
            return list;
    }
    return nullptr;
}

std::unique_ptr<TForListe> MakePriceWorkingList(TForListe &list, const QString &item)
{
    // Unlike MakeBrandList, the copy is not renamed and its guaranty settings are not reset here.
    SelectFeedsOfBrand(list, item);
    return list.AutoKopier(true);
}

}  // namespace havrion
