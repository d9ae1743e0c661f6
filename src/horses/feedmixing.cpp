#include "horses/feedmixing.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/forrapporter.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/componenttext.h"
#include "foundation/countries.h"
#include "foundation/directories.h"
#include "foundation/nationaltables.h"
#include "foundation/reportblocks.h"
#include "foundation/safenames.h"
#include "foundation/textroutines.h"
#include "horses/forlistesaving.h"
#include "horses/horsetexts.h"

namespace havrion {

namespace FeedMixTexts {

const QString TempMixPage = QStringLiteral("tempmix.html");

}  // namespace FeedMixTexts

namespace M = FeedMixTexts;

namespace {
const QChar blank(QLatin1Char(' '));
}  // namespace

// ---- Amounts ------------------------------------------------------------------------------------

double MixStep(int item)
{
    switch (item) {
    case 1: return 0.1;
    case 2: return 0.01;
    default: return 1.0;
    }
}

bool RescaleMixTotal(TForListe &mix, double total)
{
    const double current = mix.KiloFormiddelTotalt();
    if (!(total > 0) || !(current > 0))
        return false;
    for (TFor *feed : mix.Liste())
        feed->SetTildeltKg(feed->TildeltKg() / current * total);
    return true;
}

void StepMixFeed(TFor &feed, double step, bool up)
{
    const double kilos = up ? feed.TildeltKg() + step : feed.TildeltKg() - step;
    feed.SetTildeltKg(kilos < 0 ? 0.0 : kilos);
}

// ---- The mix keeps up with the feeds it was picked from ---------------------------------------------------

MixFeedOrigins::MixFeedOrigins(QObject *parent) : QObject(parent) {}

MixFeedOrigins::~MixFeedOrigins()
{
    for (const std::unique_ptr<Link> &link : m_links)
        disconnect(link->connection);
}

void MixFeedOrigins::follow(TFor &copy, const TFor &origin)
{
    prune(&copy);
    auto link = std::make_unique<Link>();
    link->copy = &copy;
    link->origin = &origin;
    link->name = origin.Fornavn();
    link->price = origin.Pris();
    link->dryMatter = origin.TorrStoff();
    Link *followed = link.get();
    link->connection = connect(&origin, &StreamedObject::changed, this, [this, followed] { passOn(*followed); });
    m_links.push_back(std::move(link));
}

void MixFeedOrigins::followInOrder(const TForListe &mix, const TForListe &source)
{
    const int count = std::min(mix.Count(), source.Count());
    for (int i = 0; i < count; ++i)
        follow(*mix.GetFor(i), *source.GetFor(i));
}

const TFor *MixFeedOrigins::originOf(const TFor &copy) const
{
    for (const std::unique_ptr<Link> &link : m_links)
        if (link->copy == &copy)
            return link->origin;
    return nullptr;
}

void MixFeedOrigins::passOn(Link &link)
{
    const TFor *origin = link.origin;
    TFor *copy = link.copy;
    if (!origin || !copy)
        return;
    if (origin->Fornavn() != link.name) {
        link.name = origin->Fornavn();
        copy->SetFornavn(link.name);
    }
    if (origin->Pris() != link.price) {
        link.price = origin->Pris();
        copy->SetPris(link.price);
    }
    if (origin->TorrStoff() != link.dryMatter) {
        link.dryMatter = origin->TorrStoff();
        copy->SetTorrStoff(link.dryMatter);
    }
}

void MixFeedOrigins::prune(const TFor *copy)
{
    std::erase_if(m_links, [this, copy](const std::unique_ptr<Link> &link) {
        const bool gone = !link->copy || !link->origin || (copy && link->copy == copy);
        if (gone)
            disconnect(link->connection);
        return gone;
    });
}

// ---- Texts ----------------------------------------------------------------------------------------

QString MixHeadingText(int column, int country)
{
    switch (column) {
    case 0: return feedtexts::Voedernaam;
    case 1: return PadLeftToWidth(CurrencySymbol(country) + QStringLiteral("/kg"), 6);
    case 2: return PadLeftToWidth(QStringLiteral("%"), 5);
    default: return PadLeftToWidth(QStringLiteral("kg"), 5);
    }
}

QString MixPercentText(double kilos, double total)
{
    if (total == 0)
        return PadLeftToWidth(QStringLiteral("0%"), 6);
    // The number is trimmed before the sign is added, so that the padding never cuts the "%".
    return PadLeftToWidth(FloatToFixedPadded(7, 2, kilos * 100.0 / total).trimmed() + QLatin1Char('%'), 8);
}

QString MixPriceText(const TForListe &mix, int country)
{
    const double kilos = mix.KiloFormiddelTotalt();
    const double price = mix.RasjonsPris();
    if (!(kilos > 0) || !(price > 0))
        return QStringLiteral("*");
    const int decimals = nationalTables().CurrencyDecimals;
    const QString currency = CurrencySymbol(country);
    const QString total = FloatToFixedPadded(10, 1, kilos) + QStringLiteral(" kg = ") +
                          FloatToFixedPadded(8, decimals, price).trimmed() + blank + currency;
    return horsetexts::KostenVoedermix + blank + FloatToFixedPadded(8, decimals, price / kilos).trimmed() + blank +
           currency + QStringLiteral("/kg.") + QStringLiteral("   ") + total.trimmed();
}

QString MixFeedCountText(int count)
{
    return QString::number(count) + blank + LowerFirst(horsetexts::GeselecteerdeVoeders);
}

QString MixSourceTitle(const QString &listName, int feedCount)
{
    return horsetexts::SelecteerVoeders + QStringLiteral("! (") + listName + QStringLiteral(": ") +
           QString::number(feedCount) + blank + feedtexts::VoederS + QLatin1Char(')');
}

// ---- The feed tree ------------------------------------------------------------------------------------

MixTreeNode MixClassNode(int category)
{
    if (IForKlasse(GrovforKategorier, category))
        return {FeedTypeName(6), 35};
    if (IForKlasse(KraftforKategorier, category))
        return {FeedTypeName(7), 36};
    if (IForKlasse(TilskuddsforKategorier, category))
        return {FeedTypeName(9), 37};
    return {FeedTypeName(11), 38};
}

MixTreeNode MixBrandNode(const TFor &feed, int classImage)
{
    // A feed without a brand stands with the generic feeds, as in the horse's feed choice,
    // rather than under a node without a caption.
    const bool generic = feed.Brand().trimmed().isEmpty() || feed.Brand() == GenericBrand;
    const QString text = generic ? feedxmltexts::AlgemeenVoeder : feed.Brand();
    return {text, feed.KommersieltFor() && !feed.KanIkkeEndres() ? 67 : classImage};
}

// ---- Pages and types --------------------------------------------------------------------------------

bool ShowsMixingPage(const TForListe &mix) { return mix.Count() > 0; }

bool ShowsSavePage(const TForListe &mix) { return mix.Count() > 0 && mix.KiloFormiddelTotalt() > 0; }

int DefaultMixTypeItem(const TForListe &mix)
{
    if (mix.AntallGrovfor() > 0)
        return 0;
    if (mix.AntallKraftfor() > 0)
        return 1;
    return 2;
}

int MixTypeCategory(int item)
{
    static constexpr int categories[] = {1, 3, 4};
    return item >= 0 && item < 3 ? categories[item] : -1;
}

std::unique_ptr<TFor> BuildMixFeed(TForListe &mix, int typeItem, const QString &name)
{
    std::unique_ptr<TFor> feed(mix.ResultantForNode());
    if (!feed)
        return nullptr;
    feed->setParent(nullptr);
    if (const int category = MixTypeCategory(typeItem); category >= 0)
        feed->SetFortype(category);
    feed->SetFornavn(name);
    return feed;
}

QString MixAnalysisPage(const TForListe &mix)
{
    return HtmlHeadWithStyle() + GetFeedMixAnalysisAsHTML(mix) + HtmlDocumentEnd();
}

QString MixPrintPage(const TForListe &mix)
{
    return HtmlHeadWithStyle() + GetFeedMixRecipeAsHTML(mix) + QStringLiteral("<br><br>") +
           GetFeedMixAnalysisAsHTML(mix) + HtmlDocumentEnd();
}

Result<QString> WriteMixPage(const QString &html)
{
    const QString folder = UserTempFolder();
    if (folder.isEmpty())
        return Fail(QString());  // nothing to tell: there is no temporary folder
    return WriteReportFile(QDir(folder).filePath(M::TempMixPage), html);
}

// ---- As a feed of a list --------------------------------------------------------------------------------

QString MixReplaceQuestion(const QString &feedName, const QString &listName)
{
    return feedName + QStringLiteral(": ") + feedtexts::StaatAlInDeVoederlijst + blank + listName +
           QStringLiteral(". ") + horsetexts::Herplaats + QLatin1Char('?');
}

QString MixAddQuestion(const QString &feedName, const QString &listName)
{
    return feedName + QStringLiteral(": ") + horsetexts::VoegToeAanVoederlijst + blank + listName + QLatin1Char('?');
}

void ReplaceMixFeed(TForListe &list, const TFor &mixFeed)
{
    if (TFor *old = list.HarDublett(mixFeed.Fornavn()))
        list.Remove(old);
    list.Add(mixFeed.Autokopier(&list));
}

Outcome AddMixFeed(TForListe &list, const TFor &mixFeed)
{
    list.Add(mixFeed.Autokopier(&list));
    list.AutoSorter();
    return LagreForliste(list);
}

QStringList MixFeedTargets(const QStringList &listNames, const QString &guarantyName)
{
    QStringList targets;
    for (const QString &name : listNames)
        if (name != guarantyName && !name.contains(feedtexts::MixPrefix))
            targets.append(name);
    return targets;
}

// ---- As a mix list ---------------------------------------------------------------------------------------

Result<MixListSave> PlanMixListSave(const TForListe &mix, const QString &typedName, const QStringList &globalNames)
{
    const QString own = mix.GenerateDefaultFileName();
    if (own.isEmpty())
        return Fail(IsSafeFileName(mix.ForlisteNavn()).error());
    if (!QFileInfo::exists(own))
        return MixListSave::WriteOwn;
    const QString name = typedName.trimmed();
    if (name == mix.ForlisteNavn())
        return MixListSave::AskReplace;
    if (const Outcome safe = IsSafeNewName(name); !safe)
        return Fail(safe.error());
    if (globalNames.contains(name))
        return MixListSave::NameTaken;
    // A file of that name that no list of the tree shows is another list's all the same.
    if (QFileInfo::exists(MixListCopy(mix, name)->GenerateDefaultFileName()))
        return MixListSave::NameTaken;
    return MixListSave::WriteCopy;
}

void SetMixListType(TForListe &mix, int typeItem)
{
    if (const int category = MixTypeCategory(typeItem); category >= 0)
        mix.SetForblandingstype(category);
}

Outcome WriteMixList(TForListe &mix)
{
    const QString file = mix.GenerateDefaultFileName();
    if (const Outcome written = mix.writeToFile(file); !written)
        return written;
    mix.SetForListeFilNavn(file);
    mix.TakeStartChecksum();
    return {};
}

std::unique_ptr<TForListe> MixListCopy(const TForListe &mix, const QString &name)
{
    std::unique_ptr<TForListe> copy = mix.AutoKopier(false);
    copy->SetForlisteNavn(name);
    copy->SetForListeFilNavn(copy->GenerateDefaultFileName());
    return copy;
}

QString MixListSavedText(const QString &name)
{
    return name + blank + LowerFirst(horsetexts::Opgeslagen) + QLatin1Char('\n') + horsetexts::DubbelklikOmTeTonen;
}

QString MixListNameTakenText(const QString &name)
{
    return feedtexts::Voederlijst + blank + name + blank + LowerFirst(feedtexts::BestaatAl) + QLatin1Char('\n') +
           feedtexts::GeefNieuweNaamAan + QLatin1Char('!');
}

QString MixListReplaceQuestion(const QString &name)
{
    return name + blank + LowerFirst(feedtexts::BestaatAl) + QStringLiteral("! ") + horsetexts::Herplaats +
           QLatin1Char('?');
}

// ---- As a feed of a horse ---------------------------------------------------------------------------------

bool SplitHorseEntry(const QString &entry, QString &horseName, QString &stableName)
{
    // The entry is made as horse + "  [" + stable + "]": the first "  [" ends the horse's
    // name, the last "]" ends the stable's (either may hold brackets of its own).
    const int open = int(entry.indexOf(QStringLiteral("  [")));
    const int close = int(entry.lastIndexOf(QLatin1Char(']')));
    if (open < 0 || close < open + 3)
        return false;
    stableName = entry.mid(open + 3, close - open - 3);
    horseName = entry.left(open).trimmed();
    return !horseName.isEmpty();
}

}  // namespace havrion
