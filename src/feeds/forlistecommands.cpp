/*
 * Turns the feed-list window's commands into free functions that work on the TForListe and TFor
 * objects handed in and keep no state between calls. Commands that change a list do it in place,
 * except save-as, which works on a copy, and the reading functions return texts, flags or indices.
 * Storing an edited feed is the longest path: it stamps the edited feed, compares it with the
 * shown one, may hand back a rename question, and only then puts a copy into the list. Because
 * nothing is remembered in between, the caller answers that question by making the whole call
 * again.
 */
#include "feeds/forlistecommands.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/brands.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/analysearray.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/programversion.h"
#include "foundation/safenames.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"

namespace havrion {

namespace {
QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }
}  // namespace

QString ProposedSaveAsName(const QString &feedsFolder)
{
    const QString stem = feedtexts::Mijn + feedtexts::Voederlijst;
    const QDir folder(feedsFolder);
    // Numbers are tried upwards until a file is missing, so gaps are filled: with files 1 and 3 in
    // the folder the proposal ends in 2.
    for (int n = 1;; ++n) {
        const QString name = stem + QString::number(n);
        if (!QFileInfo::exists(folder.filePath(name + FeedListExtension)))
            return name;
    }
}

Result<SaveAsTarget> ResolveSaveAsTarget(const QString &chosen)
{
    QString file = chosen;
    // The ending is matched in any letter case, so "Zomer.HVF" keeps its name and does not become
    // "Zomer.HVF.hvf".
    if (!file.endsWith(FeedListExtension, Qt::CaseInsensitive))
        file += FeedListExtension;
    QString name = QFileInfo(file).fileName();
    // Cutting by length is right only because the ending was ensured above; it removes ".HVF" as
    // well as ".hvf".
    name.chop(FeedListExtension.size());
    if (const Outcome safe = IsSafeFileName(name); !safe)
        return Fail(safe.error());
    return SaveAsTarget{file, name};
}

std::unique_ptr<TForListe> MakeSaveAsCopy(const TForListe &list, const QString &listName)
{
    std::unique_ptr<TForListe> copy = list.AutoKopier(false);
    copy->SetForlisteNavn(listName);
    copy->SetVersjon(ProgramVersion);
    // OfferedPages reads this mark: a copy that kept it would have no prices page, no editable
    // price and no new-feed button.
    copy->SetErGarantiForliste(false);
    copy->SetGarantiForlisteVersjon(0);
    copy->SetEndretDato(clock().now());
    copy->SetVersjonstekst(QLocale().toString(clock().today(), QLocale::ShortFormat));
    return copy;
}

bool TakeEnergyProteinSetting(TForListe &list, const TEnergiRec &setting)
{
    if (list.IdenticalEPCalculation(setting))
        return false;
    // A copy by value, taken before the next line overwrites the list's setting: each feed is
    // converted from this old setting, which could not be recovered afterwards.
    const TEnergiRec old = list.EnergiRecord();
    list.SetEnergiRecordData(setting);
    // The text is generated from the list itself, so the new setting must already be in it.
    list.SetEPString(list.GenerateEPString());
    for (TFor *feed : list.Liste())
        list.SynkForEP(*feed, old);
    return true;
}

QString EPSettingSummary(const TEnProList &settings, int index)
{
    // A negative index never reaches GetEPObj, and a null object from it gives the same empty
    // text.
    const TEnergyProteinObj *setting = index >= 0 ? settings.GetEPObj(index) : nullptr;
    if (!setting)
        return QString();
    return setting->TestskrivEPObject();
}

ForListePages OfferedPages(const TForListe &list, bool newFeedInEditor)
{
    // For example, an ordinary list of 12 feeds with none selected gets the prices and brand-list
    // pages but no feeds page, and the editor page only while a new feed is in it. A guaranty list
    // with 2 of its feeds selected gets the brand-list, feeds and editor pages, but nothing to do
    // with prices.
    ForListePages pages;
    const bool hasFeeds = list.AntallFor() > 0;
    const bool guaranty = list.ErGarantiForliste();
    pages.pricesTab = !guaranty && hasFeeds;
    pages.priceField = !guaranty;
    pages.changePricesInHorses = !guaranty;
    pages.brandListTab = hasFeeds;
    pages.selectedFeeds = list.AntallValgteFor();
    pages.feedsTab = pages.selectedFeeds > 0;
    pages.selectionCommands = pages.feedsTab;
    pages.feedEditTab = pages.feedsTab || newFeedInEditor;
    pages.newFeedButton = list.ForListeType() != ForListeTyp::MixForliste && !guaranty;
    return pages;
}

QString SelectedFeedsCaption(int selected)
{
    return QString::number(selected) + QStringLiteral(" Geselecteerde voeders");
}

QString SelectedFeedNamesText(const TForListe &list)
{
    // Each name brings its own leading space and trailing comma, so "Hooi" and "Haver" give "
    // Hooi, Haver,"; without a selection the text is empty.
    QString text;
    for (const TFor *feed : list.Liste())
        if (feed->Valgt())
            text += QLatin1Char(' ') + feed->Fornavn() + QLatin1Char(',');
    return text;
}

int RemoveSelectedFeeds(TForListe &list)
{
    int removed = 0;
    // Runs backwards because a removal shifts the feeds behind it: counting up, the neighbour that
    // moves into the freed place would be skipped.
    for (int i = list.AntallFor() - 1; i >= 0; --i) {
        TFor *feed = list.GetFor(i);
        if (feed && feed->Valgt()) {
            list.Remove(feed);
            ++removed;
        }
    }
    return removed;
}

QList<int> ShownNutrientRows()
{
    // A grid row is a position in this list, not an analysis index: with the flags on, off, on,
    // row 1 stands for index 2.
    QList<int> rows;
    for (int i = 0; i < int(nationalTables().UseNutrientInRation.size()); ++i)
        if (nationalTables().UseNutrientInRation[i])
            rows << i;
    return rows;
}

TNutrientAnalyse ShownNutrientSource(const TFor &feed, int index)
{
    if (!IForKlasse(EgetforKategorier, feed.Fortype()) && !feed.IsOpenSourceFeed())
        return TNutrientAnalyse::Analysed;
    return feed.GetNutrAn(index);
}

QString AnalysisHeading(const TFor &feed)
{
    QString heading = QStringLiteral("N\u00fctrient");
    if (IForKlasse(EgetforKategorier, feed.Fortype()) && feed.HasLockedNutrients() && feed.Versjon() > 2.187)
        heading += QStringLiteral(" *");
    return heading;
}

namespace {
// The analysis shown per kg of dry matter and back again comes home with the last bits of
// its figures changed (x * 100 / dm * dm / 100 need not be x): a difference that small is
// no edit.
bool sameAnalysisFigure(double a, double b)
{
    // The tolerance is relative: around 120 it is about 0.00000012. Zero against any other figure
    // always counts as an edit, since the difference is then as large as the figure itself.
    return a == b || std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
}

bool sameAnalysis(const TFor &original, const TFor &edited)
{
    // Both feeds must have an analysis array, as the pointers are dereferenced at once.
    const TAnalyseArray &a = *original.Analyser();
    const TAnalyseArray &b = *edited.Analyser();
    // The arrays grow as figures are set: a figure one of them lacks reads 0. The calcium to
    // phosphorus ratio is worked out from the two (the dry-matter view works it out, the
    // list's feed may not have yet): no figure of its own.
    for (int i = 0; i < std::max(a.count(), b.count()); ++i)
        if (i != CalciumPhosphorusIndex && !sameAnalysisFigure(a.GetAnalyse(i), b.GetAnalyse(i)))
            return false;
    return true;
}
}  // namespace

bool FeedEditorChanged(const TFor &original, const TFor &edited)
{
    // Price and dry matter are compared exactly, which works for untouched fields when their
    // figures come through EditedFigure, as it returns the stored double itself. A newly editable
    // property must be added here, or StoreEditedFeed answers Unchanged when it is the only edit.
    return original.Fornavn() != edited.Fornavn() || original.Pris() != edited.Pris() ||
           original.Brand() != edited.Brand() || original.TorrStoff() != edited.TorrStoff() ||
           !sameAnalysis(original, edited) || original.Fortype() != edited.Fortype() ||
           original.KarotenRikt() != edited.KarotenRikt() || original.UserText() != edited.UserText();
}

double EditedFigure(double stored, double shown, int decimals)
{
    // Formatting and parsing gives the number the field displays: 85.37 with one decimal becomes
    // 85.4. A field at 85.4 then returns 85.37, and one at 85.5 returns 85.5. A negative number of
    // decimals counts as 0.
    const double rounded = QString::number(stored, 'f', std::max(0, decimals)).toDouble();
    return std::abs(shown - rounded) < 1e-9 ? stored : shown;
}

namespace {
void tellAdded(Notices &told, const TForListe &list, const QString &name)
{
    told.information(feedtexts::NieuwVoeder + QLatin1Char(' ') + quoted(name) + QLatin1Char(' ') +
                     feedtexts::IsToegevoegdAan + QLatin1Char(' ') + LowerFirst(feedtexts::Voederlijst) +
                     QLatin1Char(' ') + list.ForlisteNavn() + QLatin1Char('!'));
}

// True means refused, with the warning already added to the notices; the caller must then leave
// the list as it is.
bool refuseDuplicate(Notices &told, const TForListe &list, const QString &name)
{
    if (!list.FinnForNodeFraNavn(name))
        return false;
    told.warning(feedtexts::Voedernaam + QLatin1Char(' ') + quoted(name) + QLatin1Char(' ') +
                 feedtexts::StaatAlInDeVoederlijst + QStringLiteral(". ") + feedtexts::GeefNieuweNaamAan +
                 QLatin1Char('!'));
    return true;
}

// The list gets a copy and never the editor's own feed, so `edited` stays with the caller. The
// pointer returned is the feed now in the list.
TFor *appendCopy(TForListe &list, const TFor &edited)
{
    TFor *copy = edited.Autokopier(&list);
    list.Add(copy);
    return copy;
}
}  // namespace

FeedStore StoreEditedFeed(TForListe &list, TFor *shown, TFor &edited,
                          std::optional<UserMessages::Answer> renameAnswer)
{
    FeedStore store;
    // Returns the store as filled so far, so notices, question and stored feed must be set before
    // this is called.
    const auto finish = [&store](FeedStoreResult result) {
        store.result = result;
        return store;
    };
    const QString name = edited.Fornavn();
    if (name.trimmed().isEmpty()) {
        store.notices.information(feedtexts::Voedernaam + QLatin1Char(' ') + LowerFirst(feedtexts::Ontbrekende));
        return finish(FeedStoreResult::KeepOpen);
    }
    // Comes before the comparison and the copying below, so that both work on the synchronised
    // feed. The version and date set next are not compared by FeedEditorChanged, so stamping alone
    // never makes a feed count as changed. `edited` is altered here even when the call ends
    // without storing.
    edited.SynkTForAnalyserFraFFeedVerdier();
    edited.SetVersjon(list.Versjon());
    edited.SetLastUpDated(clock().now());

    TFor *result = nullptr;
    if (!shown) {
        if (refuseDuplicate(store.notices, list, name))
            return finish(FeedStoreResult::KeepOpen);
        result = appendCopy(list, edited);
        tellAdded(store.notices, list, name);
    } else {
        // Membership is tested first, by pointer alone, so a feed that has left the list is never
        // dereferenced.
        if (!list.Liste().contains(shown) || !FeedEditorChanged(*shown, edited))
            return finish(FeedStoreResult::Unchanged);
        const QString oldName = shown->Fornavn();
        if (name == oldName) {
            // No duplicate check here, since the name belongs to the feed being replaced. `shown`
            // must not be used after this; the caller goes on with store.stored.
            list.Remove(shown);
            result = appendCopy(list, edited);
        } else {
            const QString yes = quoted(TranslateButtonWord(QStringLiteral("Yes"), ButtonYes));
            const QString no = quoted(TranslateButtonWord(QStringLiteral("No"), ButtonNo));
            const QString question = feedtexts::VoederS + QLatin1Char(' ') + quoted(name) + QStringLiteral(": ") +
                                     feedtexts::DeNaamIsVerandert + QStringLiteral("!\n\n") + feedtexts::KlikOp +
                                     QLatin1Char(' ') + yes + QLatin1Char(' ') + feedtexts::HuidigeNaam +
                                     QLatin1Char('\n') + feedtexts::KlikOp + QLatin1Char(' ') + no + QLatin1Char(' ') +
                                     feedtexts::OorspronkelijkeNaam + QStringLiteral(" (") + oldName + QLatin1Char(')');
            // The list is still untouched at this point, so asking and calling again does not
            // store anything twice.
            if (!renameAnswer) {
                store.question = question;
                return finish(FeedStoreResult::AskRename);
            }
            // With "Hooi" renamed to "Hooi 2", Yes leaves both feeds in the list, while No leaves
            // one "Hooi" holding the edited figures.
            switch (*renameAnswer) {
            case UserMessages::Answer::Yes:
                // The new name joins the list beside the old feed: it must not be taken.
                if (refuseDuplicate(store.notices, list, name))
                    return finish(FeedStoreResult::KeepOpen);
                result = appendCopy(list, edited);
                tellAdded(store.notices, list, name);
                break;
            case UserMessages::Answer::No:
                store.notices.information(quoted(name) + QLatin1Char(' ') + LowerFirst(feedtexts::OpgeslagenAls) +
                                          QLatin1Char(' ') + quoted(oldName));
                // The old name must be back before the copy is made, as the copy takes its name
                // from `edited`. The notice above still shows the typed name.
                edited.SetFornavn(oldName);
                list.Remove(shown);
                result = appendCopy(list, edited);
                break;
            // Cancel and any other answer end here, with the list unchanged.
            default: return finish(FeedStoreResult::KeepOpen);
            }
        }
    }
    store.stored = result;
    return finish(FeedStoreResult::Stored);
}

// ---- The feed's web page ------------------------------------------------------------------------

QString FeedUrlLabel(const TFor &feed)
{
    // FeedWebPageFor compares the label with these same texts to choose a page, so a change to
    // them must be made in both places.
    if (feed.Brand() == GenericBrand)
        return TBrands::TranslateToNationalBrandName(GenericBrand);
    if (feed.Brand() == MyFeedBrand)
        return feed.FeedUrl().isEmpty() ? feedxmltexts::MijnVoeders : feed.FeedUrl();
    return feed.Brand();
}

QString FindFeedCompanyWeb(const QVector<FeedCompanyRec> &companies, const QString &brand)
{
    const QString wanted = brand.trimmed().toUpper();
    // Needed because every text contains the empty one: without this, a feed with no brand would
    // get the first company's page.
    if (wanted.isEmpty())
        return QString();
    // The brand may match any part of a company's brand text, and table order decides between
    // several matches.
    for (const FeedCompanyRec &company : companies)
        if (company.CompanyBrands.toUpper().contains(wanted))
            return company.Companyweb.trimmed();
    return QString();
}

bool IsWebPageAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // An address without a scheme is relative and fails here, as does a mail address, which has no
    // host.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

FeedWebPage FeedWebPageFor(const TFor &feed, const QString &nationalWebPage, const QVector<FeedCompanyRec> &companies)
{
    FeedWebPage page;
    const QString label = FeedUrlLabel(feed);
    const QString feedUrl = feed.FeedUrl().trimmed();
    if (label == TBrands::TranslateToNationalBrandName(GenericBrand)) {
        page.caption = label;
        // The two parts are joined as they are, so nationalWebPage must end in a slash.
        page.address = nationalWebPage + QStringLiteral("news/genericfeeds");
    } else if (label == feedxmltexts::MijnVoeders) {
        page.caption = feedxmltexts::MijnVoeders;
        page.address = nationalWebPage + QStringLiteral("news/myfeeds");
    } else if (feed.Brand() != MyFeedBrand && IsWebPageAddress(feedUrl)) {
        page.caption = feed.Fornavn();
        page.address = feedUrl;
    } else if (feed.KommersieltFor() && feed.KanIkkeEndres()) {
        // An own address that is no web page counts as none: the company's page is opened.
        if (IsWebPageAddress(feedUrl)) {
            page.caption = feed.Fornavn();
            page.address = feedUrl;
        } else {
            // An unknown brand leaves the address empty, which the check at the end turns into a
            // message.
            page.address = FindFeedCompanyWeb(companies, label);
            page.caption = page.address;
        }
    } else {
        page.message = feedtexts::NietBetaaldVoeder + QStringLiteral(". ") + feedtexts::WebpaginaNietGetoond;
        // Returns early because the address is empty: the check below would replace this message
        // with the one for a missing address.
        return page;
    }
    if (!IsWebPageAddress(page.address)) {
        // Starting afresh also clears the caption and the unusable address, so opensPage() is
        // false whenever there is a message.
        page = FeedWebPage();
        page.message = QStringLiteral("URL ") + LowerFirst(feedtexts::Ontbrekende) + QLatin1Char('/') +
                       LowerFirst(feedtexts::NietGevonden);
    }
    return page;
}

}  // namespace havrion
