#include "feeds/feedlistinforules.h"

#include <algorithm>

#include "feeds/feedcomparison.h"
#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/keyedlistoutput.h"
#include "feeds_xml/brands.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/feedconstants.h"
#include "foundation/foundationtexts.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/safenames.h"

namespace havrion {

namespace {
constexpr int kMostNamesAsked = 100;
constexpr int kNamesPerLine = 5;
// Feeds without a guaranteed analysis.
constexpr int kIconNoGuaranty = 34;
constexpr int kIconNoGuarantyOther = 46;
}  // namespace

QList<int> ShownFeedNumbers(const TFeedList &list, const TFeedCollection &collection)
{
    QList<int> shown;
    for (int number : list.FeedNumbers())
        if (collection.HasFeed(number))
            shown.append(number);
    return shown;
}

int KeyedCategoryImage(int feedType)
{
    switch (TFeedType(feedType)) {
    case TFeedType::pasture:
    case TFeedType::haylage:
    case TFeedType::hay:
    case TFeedType::roots:
    case TFeedType::feedmix_tmr: return FeedTreeImages::Roughage;
    case TFeedType::concentrate:
    case TFeedType::grain: return FeedTreeImages::Concentrate;
    case TFeedType::vitminmix: return FeedTreeImages::Vitamins;
    case TFeedType::digestive:
    case TFeedType::medical: break;
    }
    return FeedTreeImages::Fourth;
}

FeedListTreeNode BuildKeyedFeedTree(const TFeedList &list, const TFeedCollection &collection)
{
    FeedTreeRules rules;
    rules.rootText = list.FeedListName();
    rules.ownBrandText = feedxmltexts::MijnVoeders;
    rules.genericBrandText = feedxmltexts::AlgemeenVoeder;
    FeedListTreeBuilder builder(rules, QStringList());
    for (int number : ShownFeedNumbers(list, collection)) {
        const FeedPtr feed = collection.GetFeed(number);
        const int type = int(feed->FeedType());
        FeedTreeEntry entry;
        entry.name = feed->FeedName();
        entry.brand = feed->BrandName();
        entry.groupOrder = FeedClassOfType(type);
        entry.categoryText = FeedClassName(type);
        entry.categoryImage = KeyedCategoryImage(type);
        entry.icon = feed->FeedIcon();
        entry.feedNumber = number;
        builder.place(entry);
    }
    return builder.takeRoot();
}

QString SelectionDeleteQuestion(const QStringList &selectedNames)
{
    if (selectedNames.isEmpty())
        return QString();
    QStringList lines;
    QString line;
    const int count = std::min(int(selectedNames.size()), kMostNamesAsked);
    for (int i = 0; i < count; ++i) {
        line += QLatin1Char(' ') + selectedNames.at(i) + QLatin1Char(',');
        // The first name alone, then five a line.
        if (i == 0 || i % kNamesPerLine == 0) {
            lines.append(line);
            line.clear();
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return feedtexts::BevestigVerwijdering + QLatin1Char('\r') + lines.join(QLatin1Char('\r'));
}

int CopySelectedEntries(const TFeedList &donor, TFeedList &target)
{
    int added = 0;
    for (int number : donor.FeedNumbers()) {
        const TFeedInfo *entry = donor.GetInfo(number);
        if (!entry || !entry->Selected() || target.HasFeed(number))
            continue;
        if (target.Add(number, donor.GetInfoCopy(number)))
            ++added;
    }
    return added;
}

QStringList KeyedDonorFeedNames(const TFeedList &donor, int feedClass)
{
    // The feeds of brand 6 come first, then those of brand 5, then all others.
    const auto part = [](int brand) { return brand == 6 ? 0 : brand == 5 ? 1 : 2; };
    QList<std::pair<int, QString>> feeds;
    for (int number : donor.FeedNumbers())
        if (const FeedPtr feed = donor.GetFeed(number); feed && FeedClassOfType(int(feed->FeedType())) == feedClass)
            feeds.append({part(feed->BrandID), feed->FeedName()});
    std::sort(feeds.begin(), feeds.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second.compare(b.second, Qt::CaseInsensitive) < 0;
    });
    QStringList names;
    for (const auto &feed : std::as_const(feeds))
        names << feed.second;
    return names;
}

void SelectKeyedDonorFeeds(TFeedList &donor, KeyedCopy what, int feedClass, const QStringList &names)
{
    donor.ClearFeedSelections();
    switch (what) {
    case KeyedCopy::Whole: donor.SelectAllFeeds(); break;
    case KeyedCopy::Class: donor.SelectAllFeedClassIdenticalFeeds(feedClass); break;
    case KeyedCopy::Named:
        for (const QString &name : names)
            if (TFeedInfo *entry = donor.GetInfoByString(name))
                entry->SetSelected(true);
        break;
    }
}

QList<int> KeyedTypeBoxCategories(bool ownFeed) { return ownFeed ? QList<int>{0, 1, 2, 3, 4, 5} : QList<int>{6, 7, 8}; }

int KeyedTypeBoxItem(bool ownFeed, int feedType)
{
    switch (TFeedType(feedType)) {
    case TFeedType::pasture: return 0;
    case TFeedType::haylage: return ownFeed ? 2 : 0;
    case TFeedType::hay:
    case TFeedType::roots: return ownFeed ? 1 : 0;
    case TFeedType::concentrate:
    case TFeedType::grain: return ownFeed ? 3 : 1;
    case TFeedType::vitminmix: return ownFeed ? 4 : 2;
    default: break;
    }
    return ownFeed ? 3 : 2;
}

int KeyedFeedTypeOfItem(bool ownFeed, int item)
{
    static const TFeedType own[] = {TFeedType::pasture, TFeedType::hay, TFeedType::haylage, TFeedType::concentrate,
                                    TFeedType::vitminmix};
    static const TFeedType other[] = {TFeedType::hay, TFeedType::concentrate, TFeedType::vitminmix};
    if (ownFeed)
        return int(item >= 0 && item < 5 ? own[item] : TFeedType::concentrate);
    return int(item >= 0 && item < 3 ? other[item] : TFeedType::vitminmix);
}

NutrientEditRight NutrientRightOf(const TFeed &feed, const QString &nutrientKey, int iconOfFeed, bool fullEditing)
{
    if (fullEditing)
        return NutrientEditRight::Allowed;
    if (feed.FeedSource() != TFeedSource::ownersource) {
        if (iconOfFeed == kIconNoGuaranty || iconOfFeed == kIconNoGuarantyOther)
            return NutrientEditRight::BecomesOwn;
        return NutrientEditRight::RefusedProtected;
    }
    const TConstFeedNutrient nutrient = feed.GetNutrient(nutrientKey);
    if (!nutrient)
        return NutrientEditRight::Allowed;
    switch (nutrient->NutrientSource()) {
    case TNutrientSource::nsAnalysed: return NutrientEditRight::RefusedAnalysed;
    case TNutrientSource::nsTemplated: return NutrientEditRight::AskTemplated;
    case TNutrientSource::nsUserdefined: break;
    }
    return NutrientEditRight::Allowed;
}

QString NutrientRightMessage(NutrientEditRight right)
{
    switch (right) {
    case NutrientEditRight::Allowed: return QString();
    case NutrientEditRight::AskTemplated:
        return foundationtexts::TemplateValue + QLatin1Char('\n') + feedtexts::VeranderenNutrientgehalte;
    case NutrientEditRight::RefusedAnalysed:
        return foundationtexts::LaboratoryAnalysis + QLatin1Char('\n') + feedtexts::VeranderenNietToegestaan;
    case NutrientEditRight::BecomesOwn: return feedtexts::GarantieOntbreekt;
    case NutrientEditRight::RefusedProtected: return feedtexts::BeschermdVoeder;
    }
    return QString();
}

bool ApplyFeedEdit(TFeedList &list, TFeedCollection &collection, int feedNumber, const TFeed &edited, double price)
{
    if (list.HasFeed(feedNumber))
        list.SetPrice(feedNumber, price);
    if (edited.FeedSource() != TFeedSource::ownersource)
        return false;
    FeedPtr replacement(edited.GetFeedCopy());
    // The editor works on a copy without the analysis documentation: the stored feed's stays.
    if (const FeedPtr before = collection.GetFeed(feedNumber); before && edited.Documentation.isEmpty())
        replacement->Documentation = before->Documentation;
    else
        replacement->Documentation = edited.Documentation;
    collection.Removefeed(feedNumber);
    return collection.AddFeed(feedNumber, replacement);
}

int StoreFeedEdit(TFeedList &list, TFeedCollection &collection, int feedNumber, const TFeed &edited, double price)
{
    const FeedPtr stored = collection.GetFeed(feedNumber);
    const bool becameOwn =
        edited.FeedSource() == TFeedSource::ownersource && stored && stored->FeedSource() != TFeedSource::ownersource;
    if (!becameOwn) {
        ApplyFeedEdit(list, collection, feedNumber, edited, price);
        return feedNumber;
    }
    const int number = collection.GetFirstFreeUserFeedID();
    FeedPtr added(edited.GetFeedCopy());
    added->SetVendrelID(number);
    if (added->Documentation.isEmpty())
        added->Documentation = stored->Documentation;
    if (!collection.AddFeed(number, added))
        return feedNumber;
    std::unique_ptr<TFeedInfo> entry = list.GetInfoCopy(feedNumber);
    if (!entry)
        return number;
    if (const TFeedInfo *before = list.GetInfo(feedNumber))
        entry->SetSelected(before->Selected());
    entry->SetPrice(price);
    list.Remove(feedNumber);
    list.Add(number, std::move(entry));
    return number;
}

std::optional<int> LastTickedFeedNumber(const TFeedList &list, const TFeedCollection &collection)
{
    QStringList ids;
    list.GetIDsOfSelectedFeedsAsStringList(ids);
    std::optional<int> last;
    for (const QString &id : ids) {
        bool ok = false;
        const int number = id.toInt(&ok);
        if (ok && collection.HasFeed(number))
            last = number;
    }
    return last;
}

QString KeyedBrandListCaption(const QString &item, int count)
{
    return feedtexts::Merk + QStringLiteral(": ") + item + QLatin1Char(' ') + QString::number(count) +
           QLatin1Char(' ') + feedtexts::Voeders.left(1).toLower() + feedtexts::Voeders.mid(1);
}

std::unique_ptr<TFeedList> MakeKeyedBrandList(const TFeedList &list, const TFeedCollection &collection,
                                              const QString &name, const QStringList &feedNames, bool copyPrices)
{
    auto made = std::make_unique<TFeedList>();
    made->SetFeedListName(name);
    made->SetIsGuarantyFeedList(false);
    for (const QString &feedName : feedNames) {
        const FeedPtr feed = collection.GetFeed(feedName);
        if (!feed)
            continue;
        int number = -1;
        for (const auto &[key, held] : collection.Feeds())
            if (held == feed)
                number = key;
        const double price = copyPrices && list.HasFeed(number) ? list.GetPrice(number) : 0.0;
        made->Add(number, std::make_unique<TFeedInfo>(0.0, price));
    }
    return made;
}

QString BrandListOverwriteQuestion(const QString &fileName, bool fileExists, bool shownInTree)
{
    QStringList lines;
    if (fileExists)
        lines << feedtexts::BestandNaam + QLatin1Char(' ') + fileName + QLatin1Char(' ') + feedtexts::BestaatAl +
                     QStringLiteral("! ") + feedtexts::Overschrijven;
    if (shownInTree)
        lines << feedtexts::InDeBoom + (fileExists ? QString() : QLatin1Char(' ') + feedtexts::Overschrijven);
    return lines.join(QLatin1Char('\r'));
}

// ---- Comparison page -------------------------------------------------------------------

QStringList KeyedComparisonFeedNames(const TFeedList &list, const TFeedCollection &collection)
{
    QStringList generic[3];
    QStringList others;
    for (int number : ShownFeedNumbers(list, collection)) {
        const FeedPtr feed = collection.GetFeed(number);
        const int feedClass = FeedClassOfType(int(feed->FeedType()));
        if (feed->BrandName() == GenericBrand && feedClass >= 0 && feedClass < 3)
            generic[feedClass] << feed->FeedName();
        else
            others << feed->FeedName();
    }
    QStringList names;
    for (QStringList &part : generic) {
        part.sort();
        names += part;
    }
    others.sort();
    return names + others;
}

QString CompareKeyedFeedsAsHTML(const TFeedList &list, const TFeedCollection &collection, const QStringList &feedNames,
                                const QList<int> &lines, bool perKgDM)
{
    QList<ComparisonRow> rows;
    for (int number : ShownFeedNumbers(list, collection)) {
        const FeedPtr stored = collection.GetFeed(number);
        if (!feedNames.contains(stored->FeedName()))
            continue;
        // The collection keeps a feed's values per kilo of dry matter, energy and protein in
        // the system of its origin country. Shown as they stand they were other figures than
        // a list of the first model shows for the same feed, under the units of the setting
        // in force; the feed is shown as a feed list takes it instead (energy and protein in
        // that setting), per kilo of feed or per kilo of dry matter.
        rows << ComparisonRowOf(*FeedAsListFeed(*stored), lines, perKgDM);
    }
    return ComparisonTableAsHTML(ComparisonNutrientLines(list.ProteinInfoStreng()), lines, rows, perKgDM);
}

// ---- Prices page -------------------------------------------------------------------------

QList<KeyedPriceRow> KeyedPriceRows(const TFeedList &list, const TFeedCollection &collection, const QString &shownBrand)
{
    const QString brand = TBrands::TranslateToGlobalBrandName(shownBrand);
    QList<KeyedPriceRow> rows;
    for (int number : ShownFeedNumbers(list, collection)) {
        const FeedPtr feed = collection.GetFeed(number);
        if (feed->BrandName() == brand)
            rows.append({number, feed->FeedName(), list.GetPrice(number)});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const KeyedPriceRow &a, const KeyedPriceRow &b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    return rows;
}

bool KeyedPriceTarget(const TFeedList &list) { return !list.IsGuarantyFeedList(); }

QList<int> ApplyKeyedPrices(TFeedList &list, const QList<KeyedPriceRow> &rows, const QList<TFeedList *> &targets)
{
    QList<int> changed;
    for (const KeyedPriceRow &row : rows) {
        if (list.HasFeed(row.feedNumber))
            list.SetPrice(row.feedNumber, row.price);
        for (int i = 0; i < targets.size(); ++i) {
            TFeedList *target = targets.at(i);
            if (!target || target == &list || !target->HasFeed(row.feedNumber) ||
                target->GetPrice(row.feedNumber) == row.price)
                continue;
            target->SetPrice(row.feedNumber, row.price);
            if (!changed.contains(i))
                changed.append(i);
        }
    }
    std::sort(changed.begin(), changed.end());
    return changed;
}

// ---- List commands ----------------------------------------------------------------------

namespace {
const QString kListFileEnding = QStringLiteral(".xml");
}  // namespace

QString KeyedFeedListFile(const QString &feedsFolder, const QString &listName)
{
    QString folder = feedsFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + listName + kListFileEnding;
}

Result<QString> ResolveKeyedListName(const QString &typed)
{
    QString candidate = typed.trimmed();
    if (candidate.endsWith(kListFileEnding, Qt::CaseInsensitive))
        candidate.chop(kListFileEnding.size());
    // The name becomes the list file's name with its ending.
    if (const Outcome safe = IsSafeNewName(candidate); !safe)
        return Fail(safe.error());
    return candidate;
}

std::unique_ptr<TFeedList> MakeKeyedListCopy(const TFeedList &list, const QString &name)
{
    auto copy = MakeNewKeyedList(name);
    for (int number : list.FeedNumbers())
        copy->Add(number, list.GetInfoCopy(number));
    return copy;
}

std::unique_ptr<TFeedList> MakeNewKeyedList(const QString &name)
{
    auto made = std::make_unique<TFeedList>();
    made->SetFeedListName(name);
    made->SetIsGuarantyFeedList(false);
    return made;
}

bool KeyedListDeletable(const TFeedList &list) { return !list.IsStableFeedList(); }

}  // namespace havrion
