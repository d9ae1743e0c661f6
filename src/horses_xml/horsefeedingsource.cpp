// The feeding pages' sources over a THorse (see horsefeedingsource.h).

#include "horses_xml/horsefeedingsource.h"

#include <algorithm>
#include <map>

#include "feeds/feedtexts.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedlist.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/clock.h"
#include "foundation/countries.h"
#include "foundation/feedconstants.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "horses/horsetexts.h"
#include "horses/rationview.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsescreenrules.h"
#include "horses_xml/horsexmltexts.h"
#include "horses_xml/stable.h"

namespace havrion {

namespace {

int languageNo() { return ShownCountry(); }

bool isPasture(const TFeed &feed) { return feed.FeedType() == TFeedType::pasture; }

// The first pasture entry of the list in its key order; 0 when none.
int firstPasture(const TFeedList &list)
{
    for (const int number : list.FeedNumbers())
        if (const FeedPtr feed = list.GetFeed(number); feed && isPasture(*feed))
            return number;
    return 0;
}

QString brandText(const QString &brand)
{
    if (brand == GenericBrand)
        return feedxmltexts::AlgemeenVoeder;
    if (brand == MyFeedBrand)
        return feedxmltexts::MijnVoeders;
    return brand;
}

void setSelections(FeedTreeNode &node, const std::set<int> &chosen)
{
    if (node.kind == FeedTreeNode::Feed)
        node.selected = chosen.count(node.feedNumber) != 0;
    for (FeedTreeNode &child : node.children)
        setSelections(child, chosen);
}

}  // namespace

RationProfile XmlRationProfile(const THorse &horse)
{
    RationProfile p;
    const TFeedList &list = horse.FeedList();
    p.visible = list.TotalKiloFeed() > 0;
    const double total = list.TotalKiloDM();
    const double roughage = list.TotalKiloDMFromFeedClass(RoughageFeedClass);
    const double price = list.RationPrice();
    if (price != 0.0)
        p.priceText = feedxmltexts::Voederkosten + FloatToFixedPadded(6, 2, price) + QLatin1Char(' ') +
                      ShownCurrency() + feedxmltexts::PerDag + QLatin1Char('\r');
    if (!(total > 0))
        return p;
    p.hasDryMatter = true;
    p.priceText += FloatToFixedPadded(5, 2, total).trimmed() + QStringLiteral(" kg ") +
                   LowerFirst(feedtexts::DrogeStof) + QLatin1Char(' ') + horsetexts::InRantsoen +
                   QStringLiteral(". (") + horsexmltexts::Maximum + QLatin1Char(' ') +
                   FloatToFixedPadded(5, 2, horse.MaxDMIntake()).trimmed() + QLatin1Char(' ') + horsetexts::KgDag +
                   QLatin1Char(')') + QLatin1Char('\r') + horsexmltexts::PercentageDrogeStof + QStringLiteral(": ") +
                   foundationtexts::Ruwvoer + QLatin1Char(' ') +
                   FloatToFixedPadded(5, 0, roughage * 100 / total).trimmed() + QLatin1Char('%');
    p.verdict = RoughageVerdict(roughage, horse.MinRoughageDMIntake(), horse.MaxDMIntake(), &p.verdictWarning);
    p.slices = DietPieSlices(total, roughage, list.TotalKiloDMFromFeedClass(ConcentrateFeedClass),
                             list.TotalKiloDMFromFeedClass(VitMinFeedClass), languageNo());
    return p;
}

PastureIntake XmlPastureIntake(THorse &horse)
{
    PastureIntake out;
    if (!horse.IsOnPasture())
        return out;
    out.dmText = feedtexts::DrogeStof + QStringLiteral(": ") + FloatToFixedPadded(5, 2, horse.PastureDMIntake()) +
                 QStringLiteral(" kg");
    const int grass = firstPasture(horse.FeedList());
    const FeedPtr feed = grass ? horse.FeedList().GetFeed(grass) : nullptr;
    if (!feed) {
        out.dmText = horsetexts::SelecteerWeidegras;
        return out;
    }
    AdjustPastureKilos(horse);
    out.freshText = feed->FeedName() + QStringLiteral(": ") +
                    FloatToFixedPadded(5, 2, horse.FeedList().GetKilo(grass)) + QStringLiteral(" kg");
    return out;
}

FeedTreeNode BuildFeedListTree(const TFeedList &list, const std::set<int> &chosen)
{
    FeedTreeNode root;
    root.kind = FeedTreeNode::Root;
    root.base = list.FeedListName();
    root.icon = -1;
    // class -> brand -> feeds in the list's key order
    std::map<int, std::map<QString, std::vector<std::pair<int, FeedPtr>>>> classes;
    for (const int number : list.FeedNumbers())
        if (const FeedPtr feed = list.GetFeed(number))
            // A feed without brand stands with the generic feeds.
            classes[FeedClassOfType(feed->FeedType())][feed->BrandName().isEmpty() ? GenericBrand : feed->BrandName()]
                .emplace_back(number, feed);
    for (auto &[feedClass, brands] : classes) {
        FeedTreeNode category;
        category.kind = FeedTreeNode::Category;
        category.base = FeedClassText(feedClass);
        category.groupWeight = feedClass;
        const bool roughage = feedClass == FeedClassOfType(TFeedType::hay);
        // The user's own feeds first, then the generic feeds, then the other brands by name.
        std::vector<QString> order;
        if (brands.count(MyFeedBrand))
            order.push_back(MyFeedBrand);
        if (brands.count(GenericBrand))
            order.push_back(GenericBrand);
        for (const auto &entry : brands)
            if (entry.first != MyFeedBrand && entry.first != GenericBrand)
                order.push_back(entry.first);
        for (const QString &brandName : order) {
            std::vector<std::pair<int, FeedPtr>> &feeds = brands[brandName];
            FeedTreeNode brand;
            brand.kind = FeedTreeNode::Brand;
            brand.base = brandText(brandName);
            const bool byName = roughage || brandName == GenericBrand;
            if (byName)
                std::stable_sort(feeds.begin(), feeds.end(), [](const auto &a, const auto &b) {
                    return a.second->FeedName().compare(b.second->FeedName(), Qt::CaseInsensitive) < 0;
                });
            else
                std::reverse(feeds.begin(), feeds.end());
            for (const auto &[number, feed] : feeds) {
                FeedTreeNode node;
                node.kind = FeedTreeNode::Feed;
                node.base = feed->FeedName();
                node.icon = feed->FeedIcon();
                node.feedNumber = number;
                brand.children.push_back(std::move(node));
            }
            brand.icon = brand.children.empty() ? -1 : brand.children.front().icon;
            category.children.push_back(std::move(brand));
        }
        category.icon = category.children.empty() ? -1 : category.children.front().icon;
        root.children.push_back(std::move(category));
    }
    setSelections(root, chosen);
    CountSelectedFeeds(root);
    return root;
}

// ---- THorseFeedingSource -----------------------------------------------------------------

THorseFeedingSource::THorseFeedingSource(THorse &horse, std::function<std::vector<TFeedList *>()> otherLists)
    : m_horse(horse), m_otherLists(std::move(otherLists))
{}

THorseFeedingSource::~THorseFeedingSource() = default;

TFeedList *THorseFeedingSource::stableList() const
{
    return m_horse.OwnerStablePtr() ? &m_horse.OwnerStablePtr()->FeedList() : nullptr;
}

void THorseFeedingSource::listChanged()
{
    m_horse.FeedList().SetLastUpdated(clock().now());
    m_horse.MarkChanged();
}

void THorseFeedingSource::showList(TFeedList *list)
{
    m_shown = list;
    m_chosen.clear();
    if (!m_shown)
        return;
    // The shown list's selections follow the horse's list.
    for (const int number : m_horse.FeedList().FeedNumbers())
        if (m_shown->HasFeed(number))
            m_chosen.insert(number);
}

QString THorseFeedingSource::prepareChoice()
{
    if (!m_shown)
        showList(stableList());
    else
        showList(m_shown);
    return QString();  // the chosen feeds are kept by number: nothing to offer
}

Outcome THorseFeedingSource::includeMissingFeeds() { return {}; }

QString THorseFeedingSource::shownListName() const { return m_shown ? m_shown->FeedListName() : QString(); }

FeedTreeNode THorseFeedingSource::buildShownTree()
{
    return m_shown ? BuildFeedListTree(*m_shown, m_chosen) : FeedTreeNode{};
}

void THorseFeedingSource::countSelected(FeedTreeNode &tree)
{
    setSelections(tree, m_chosen);
    CountSelectedFeeds(tree);
}

void THorseFeedingSource::toggleFeed(const FeedTreeNode &feed)
{
    const int number = feed.feedNumber;
    if (!m_shown || feed.kind != FeedTreeNode::Feed || !m_shown->HasFeed(number))
        return;
    TFeedList &own = m_horse.FeedList();
    if (m_chosen.count(number) == 0) {
        m_chosen.insert(number);
        if (!own.HasFeed(number)) {
            std::unique_ptr<TFeedInfo> copy = m_shown->GetInfoCopy(number);
            if (!copy)
                return;
            copy->SetSelected(true);
            own.Add(number, std::move(copy));
        }
    } else {
        m_chosen.erase(number);
        own.Remove(number);
    }
    listChanged();
}

void THorseFeedingSource::resetChoice()
{
    m_chosen.clear();
    m_horse.FeedList().ClearFeedSelections();
}

bool THorseFeedingSource::grazingHoursWanted(bool pastureBoxVisible, int pastureHours) const
{
    return m_horse.FeedList().HasPastureFeed() && pastureBoxVisible && pastureHours == 0;
}

FeedChoiceCheck THorseFeedingSource::okChoice()
{
    const TFeedList &own = m_horse.FeedList();
    if (own.Count() == 0)
        return {NoFeedsWarning(m_horse.HorseName()), QString()};
    if (own.GetFeedCount(RoughageFeedClass) == 0)
        return {QString(), MissingRoughageQuestion(m_horse.HorseName(), m_horse.MinRoughageDMIntake())};
    return {};
}

void THorseFeedingSource::closeChoice(bool cancel)
{
    if (cancel)
        m_chosen.clear();
    m_shown = nullptr;
    m_horse.BeregnBehov();
}

QStringList THorseFeedingSource::horseFeedNames() const
{
    QStringList names;
    m_horse.FeedList().GetFeedNamesTypeSortedAsStringList(names);
    if (names.isEmpty())
        names << horsetexts::GeenVoedersGeselecteerd;
    return names;
}

Result<QString> THorseFeedingSource::horseFeedToRemove(int row) const
{
    QStringList names;
    m_horse.FeedList().GetFeedNamesTypeSortedAsStringList(names);
    if (row < 0 || row >= names.size())
        return Fail(horsetexts::SelecteerVoeders);
    if (!m_horse.FeedList().GetFeed(names[row]))
        return Fail(QString());
    return names[row];
}

bool THorseFeedingSource::removeHorseFeed(int row)
{
    QStringList names;
    m_horse.FeedList().GetFeedNamesTypeSortedAsStringList(names);
    if (row < 0 || row >= names.size())
        return false;
    TFeedList &own = m_horse.FeedList();
    const FeedPtr feed = own.GetFeed(names[row]);
    if (!feed)
        return false;
    for (const int number : own.FeedNumbers())
        if (const FeedPtr f = own.GetFeed(number); f && f->FeedName() == names[row]) {
            m_chosen.erase(number);
            own.Remove(number);
            break;
        }
    listChanged();
    return true;
}

bool THorseFeedingSource::pastureOffered() const { return m_horse.FeedList().HasPastureFeed(); }

void THorseFeedingSource::showStableList() { showList(stableList()); }

QStringList THorseFeedingSource::otherListNames() const
{
    QStringList names;
    const TFeedList *stable = stableList();
    for (const TFeedList *list : m_otherLists ? m_otherLists() : std::vector<TFeedList *>{})
        if (list && list != stable && !(stable && list->FeedListName() == stable->FeedListName()))
            names << list->FeedListName();
    return names;
}

bool THorseFeedingSource::showOtherList(const QString &name)
{
    for (TFeedList *list : m_otherLists ? m_otherLists() : std::vector<TFeedList *>{})
        if (list && list->FeedListName() == name) {
            showList(list);
            return true;
        }
    return false;
}

Result<QString> THorseFeedingSource::stableFeedReport(const QString &name) const
{
    const TFeedList *stable = stableList();
    const FeedPtr feed = stable ? stable->GetFeed(name) : nullptr;
    if (!feed || !stable->GetInfoByString(name))
        return Fail(horsetexts::NietOpStallijst);
    return feed->ReportComplete_NutrientValuesAsHTML();
}

bool THorseFeedingSource::grazes() const { return m_horse.IsOnPasture(); }

// ---- Pasture -----------------------------------------------------------------------------------

int THorseFeedingSource::pastureHours() const { return std::clamp(m_horse.Data().HoursOnPasture, 0, 24); }

void THorseFeedingSource::setPastureHours(int hours)
{
    if (m_horse.Data().HoursOnPasture == hours)
        return;
    m_horse.EditData([&](TAnimalData &data) { data.HoursOnPasture = hours; });
}

double THorseFeedingSource::pastureFactor() const { return m_horse.Data().UserDefPastureQualityFactor; }

void THorseFeedingSource::setPastureFactor(double factor)
{
    if (m_horse.Data().UserDefPastureQualityFactor == factor)
        return;
    m_horse.EditData([&](TAnimalData &data) { data.UserDefPastureQualityFactor = factor; });
}

bool THorseFeedingSource::pastureGrassMissing() const
{
    int shownGrass = 0;
    if (m_shown)
        for (const int number : m_chosen)
            if (const FeedPtr feed = m_shown->GetFeed(number); feed && isPasture(*feed))
                ++shownGrass;
    const bool shownHasOne = shownGrass == 1;
    return !shownHasOne && !m_horse.FeedList().HasPastureFeed();
}

PastureIntake THorseFeedingSource::pastureIntake()
{
    const QStringList before = [this] {
        QStringList lines;
        m_horse.FeedList().FeedListAsXML(lines, 0);
        return lines;
    }();
    PastureIntake intake = XmlPastureIntake(m_horse);
    QStringList after;
    m_horse.FeedList().FeedListAsXML(after, 0);
    if (after != before)
        m_horse.MarkChanged();
    return intake;
}

// ---- Allocation ---------------------------------------------------------------------------------

int THorseFeedingSource::feedCount() const { return int(HorseFeedRows(m_horse.FeedList()).size()); }

int THorseFeedingSource::rowFeed(int row) const
{
    const QList<HorseFeedRow> rows = HorseFeedRows(m_horse.FeedList());
    return row >= 0 && row < rows.size() ? rows[row].feedNumber : 0;
}

QString THorseFeedingSource::feedName(int row) const
{
    const QList<HorseFeedRow> rows = HorseFeedRows(m_horse.FeedList());
    return row >= 0 && row < rows.size() ? rows[row].name : QString();
}

double THorseFeedingSource::cellAmount(int row) const
{
    const QList<HorseFeedRow> rows = HorseFeedRows(m_horse.FeedList());
    return row >= 0 && row < rows.size() ? AllocationShownAmount(rows[row]) : 0.0;
}

QString THorseFeedingSource::cellUnit(int row) const
{
    const QList<HorseFeedRow> rows = HorseFeedRows(m_horse.FeedList());
    return row >= 0 && row < rows.size() ? AllocationUnit(rows[row]) : QString();
}

bool THorseFeedingSource::storeCellAmount(int row, double typed)
{
    const QList<HorseFeedRow> rows = HorseFeedRows(m_horse.FeedList());
    if (row < 0 || row >= rows.size() || typed < 0 || typed >= 10000)
        return false;
    TFeedInfo *info = m_horse.FeedList().GetInfo(rows[row].feedNumber);
    if (!info)
        return false;
    SetAllocatedKilo(*info, AllocationKilos(rows[row], typed));
    info->SetSelected(true);
    AdjustPastureKilos(m_horse);
    listChanged();
    return true;
}

// The spinner steps the feed of the table's active row. Looking the feed up by the name of
// the feed tree's node at that row, as this model's window once did, steps another feed
// (or none) whenever the tree's order or its names differ from the table's rows, or two
// feeds share a name.
bool THorseFeedingSource::spinFeed(int row, bool up)
{
    const int number = rowFeed(row);
    TFeedInfo *info = number ? m_horse.FeedList().GetInfo(number) : nullptr;
    const FeedPtr feed = number ? m_horse.FeedList().GetFeed(number) : nullptr;
    if (!info || !feed)
        return false;
    const int type = int(feed->FeedType());
    const double step = InFeedClass(VitMinFeedClass, type)        ? 0.005
                        : InFeedClass(ConcentrateFeedClass, type) ? 0.1
                                                                  : 0.25;
    info->SetSelected(true);
    SetAllocatedKilo(*info, SpinnerNyMengde(info->Kilo(), step, up));
    listChanged();
    return true;
}

bool THorseFeedingSource::feedReport(int row, QString *html, QString *caption) const
{
    const int number = rowFeed(row);
    const FeedPtr feed = number ? m_horse.FeedList().GetFeed(number) : nullptr;
    if (!feed)
        return false;
    *html = feed->ReportComplete_NutrientValuesAsHTML();
    *caption = feed->FeedName();
    return true;
}

bool THorseFeedingSource::hasKilos() const { return m_horse.FeedList().TotalKiloFeed() > 0; }

void THorseFeedingSource::computeForAllocation() { m_horse.BeregnBehov(); }

void THorseFeedingSource::computeResult() {}

void THorseFeedingSource::adjustPasture()
{
    if (AdjustPastureKilos(m_horse))
        m_horse.MarkChanged();
}

// ---- Ration -------------------------------------------------------------------------------------

QString THorseFeedingSource::horseName() const { return m_horse.HorseName(); }

void THorseFeedingSource::computeRation() { m_horse.BeregnBehov(); }

double THorseFeedingSource::rationPrice() const { return m_horse.FeedList().RationPrice(); }

QString THorseFeedingSource::rationAmountText(int row) const
{
    const QList<HorseFeedRow> rows = HorseFeedRows(m_horse.FeedList());
    return row >= 0 && row < rows.size() ? RationAmountText(rows[row]) : QString();
}

QString THorseFeedingSource::rationDayPriceText(int row) const
{
    const QList<HorseFeedRow> rows = HorseFeedRows(m_horse.FeedList());
    return row >= 0 && row < rows.size() ? RationDayPriceText(rows[row]) : QString();
}

double THorseFeedingSource::feedPrice(int row) const
{
    const QList<HorseFeedRow> rows = HorseFeedRows(m_horse.FeedList());
    return row >= 0 && row < rows.size() ? rows[row].price : 0.0;
}

bool THorseFeedingSource::setFeedPrice(int row, double price)
{
    const int number = rowFeed(row);
    TFeedInfo *info = number ? m_horse.FeedList().GetInfo(number) : nullptr;
    if (!info || price < 0)
        return false;
    if (info->Price() != price) {
        info->SetPrice(price);
        m_horse.MarkChanged();
    }
    return true;
}

namespace {
Result<QString> writeReport(const QString &path, const QString &html)
{
    return path.isEmpty() ? ReportNotWritten(horsexmltexts::GeenPaardenmap) : WriteReportFile(path, html);
}
}  // namespace

Result<QString> THorseFeedingSource::writeRationSheet(bool nutrientErrors)
{
    return writeReport(m_horse.PathHorseInfoFileName(1), m_horse.ForplanAsHTML(nutrientErrors));
}

Result<QString> THorseFeedingSource::writeRationExtended(bool nutrientErrors)
{
    return writeReport(m_horse.PathHorseInfoFileName(9), m_horse.ForplanExtendedAsHTML(nutrientErrors));
}

Result<QString> THorseFeedingSource::writeRationShort()
{
    return writeReport(m_horse.PathHorseInfoFileName(8), m_horse.RationSimpleAsHTML());
}

QString THorseFeedingSource::reportPath(int reportNo) const { return m_horse.PathHorseInfoFileName(reportNo); }

QString THorseFeedingSource::rationExtendedHtml(bool nutrientErrors)
{
    return m_horse.ForplanExtendedAsHTML(nutrientErrors);
}

QString THorseFeedingSource::rationShortHtml() { return m_horse.RationSimpleAsHTML(); }

QString THorseFeedingSource::rationReportHtml(int reportNo, bool nutrientErrors)
{
    return RationReportHtml(m_horse, reportNo, nutrientErrors);
}

int THorseFeedingSource::firstRationReport() const { return horsereport::RationShort; }

void THorseFeedingSource::setAgentMessage(const QString &advice) { m_horse.SetAgentMessage(advice); }

QString THorseFeedingSource::reportBaseName(int reportNo) const { return m_horse.HorseInfoFileName(reportNo); }

QString THorseFeedingSource::reportDirectory() const { return m_horse.HorseDirectory(); }

RationProfile THorseFeedingSource::rationProfile() const { return XmlRationProfile(m_horse); }

QImage THorseFeedingSource::nutrientImage()
{
    m_horse.DrawGraphicRationImage();
    return m_horse.bmpNutrientGraphics();
}

}  // namespace havrion
