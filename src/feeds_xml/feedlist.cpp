#include "feeds_xml/feedlist.h"

#include <QFileInfo>
#include <QLocale>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <utility>

#include "feeds_xml/brands.h"
#include "feeds_xml/feedfiles.h"
#include "feeds_xml/feedkilos.h"
#include "feeds_xml/feedxmltexts.h"
#include "feeds_xml/xmlnumbers.h"
#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/countries.h"
#include "foundation/enproobj.h"
#include "foundation/foundationtexts.h"
#include "foundation/htmlfragments.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/safenames.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"

namespace havrion {
namespace {

// A kilo or price that is no number is written as 0, the value it always read back as: the
// reader refuses a text that is no number.
// Kilos and prices carry the user's decimal separator, as the lists of earlier versions do (a
// Dutch desktop writes "2,25000"); kept so that those files and ours stay alike. The readers
// take "," and "." alike, so a list reads back the same on a desktop of another locale.
QString amountText(double value) { return FloatToFixedText(10, 5, std::isfinite(value) ? value : 0.0); }

// The energy and protein setting in force; the default record before the start chose one.
TEnergiRec settingInForce()
{
    const TEnergyProteinObj *setting = GlobalEPObject();
    return setting ? setting->EnergiRec() : TEnergiRec{};
}

// The list's file keeps the minute of its last change, not its seconds. The list holds its
// date as the file will keep it, so that "Laatst gewijzigd" reads the same when the list is
// made or changed and after it is saved and read again.
QDateTime toStoredMinute(const QDateTime &moment)
{
    if (!moment.isValid())
        return moment;
    QDateTime minute = moment;
    minute.setTime(QTime(moment.time().hour(), moment.time().minute()));
    return minute;
}

bool lessIgnoringCase(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

// Sorted ignoring letter case, each name once (names that differ only in case count as one).
void sortUniqueIgnoringCase(QStringList &names)
{
    std::stable_sort(names.begin(), names.end(), lessIgnoringCase);
    names.erase(std::unique(names.begin(), names.end(),
                            [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
                names.end());
}

TFeedClass typesOfClass(int feedClass)
{
    switch (feedClass) {
    case 0: return RoughageFeedClass;
    case 1: return ConcentrateFeedClass;
    case 2: return VitMinFeedClass;
    case 3:
    case 4: return DietMedicalFeedClass;
    default: return 0;
    }
}

}  // namespace

// ---- TFeedInfo ---------------------------------------------------------------------

void TFeedInfo::announce() const
{
    if (m_holder)
        m_holder->announce();
}

void TFeedInfo::SetKilo(double value)
{
    if (FKilo == value)
        return;
    FKilo = value;
    announce();
}

void TFeedInfo::SetPrice(double value)
{
    if (FPrice == value)
        return;
    FPrice = value;
    announce();
}

void TFeedInfo::SetMeals(const QStringList &value)
{
    if (FMeals == value)
        return;
    FMeals = value;
    announce();
}

void TFeedInfo::ClearValues()
{
    const bool stored = FKilo != 0 || FPrice != 0 || !FMeals.isEmpty();
    FKilo = 0;
    FPrice = 0;
    FSelected = false;
    NotYetFed = 0;
    FMeals.clear();
    if (stored)
        announce();
}

void TFeedInfo::SetTempMealAllocation()
{
    TempMealAllocations.fill(0.0);
    for (qsizetype i = 0; i < std::min<qsizetype>(FMeals.size(), qsizetype(TempMealAllocations.size())); ++i)
        TempMealAllocations[size_t(i)] = TextToFloat(FMeals.at(i));
}

double TFeedInfo::TotalMealAllocation() const
{
    double sum = 0;
    for (double v : TempMealAllocations)
        sum += v;
    return sum;
}

void TFeedInfo::FeedInfoAsXML(QStringList &lines, int indent, int feedNumber) const
{
    const QString outer = SpaceString(indent);
    const QString inner = SpaceString(indent + 2);
    lines << outer + XmlStartTag(QStringLiteral("FeedInfo"));
    lines << inner + XmlElement(QStringLiteral("FeedID"), QString::number(feedNumber));
    lines << inner + XmlElement(QStringLiteral("Kilo"), amountText(FKilo));
    lines << inner + XmlElement(QStringLiteral("Price"), amountText(FPrice));
    XmlWriteStringList(lines, FMeals, QStringLiteral("Meals"), QStringLiteral("Item"), indent + 2);
    lines << outer + XmlEndTag(QStringLiteral("FeedInfo"));
}

void TFeedInfo::SaveToStream(QString &out, int indent, int feedNumber) const
{
    const QString outer = SpaceString(indent);
    const QString inner = SpaceString(indent + 2);
    out += XmlLineEnd();
    out += outer + XmlStartTag(QStringLiteral("FeedInfo")) + XmlLineEnd();
    out += inner + XmlElement(QStringLiteral("FeedID"), QString::number(feedNumber)) + XmlLineEnd();
    out += inner + XmlElement(QStringLiteral("Kilo"), amountText(FKilo)) + XmlLineEnd();
    out += inner + XmlElement(QStringLiteral("Price"), amountText(FPrice)) + XmlLineEnd();
    out += outer + XmlEndTag(QStringLiteral("FeedInfo")) + XmlLineEnd();
}

int TFeedInfo::LoadFromXMLNode(const QDomElement &node)
{
    const QString id = node.firstChildElement(QStringLiteral("FeedID")).text();
    const int number = id.trimmed().isEmpty() ? 0 : XmlTextToInt(id, QStringLiteral("FeedID"));
    const QDomElement kilo = node.firstChildElement(QStringLiteral("Kilo"));
    FKilo = XmlElementReal(kilo);
    // No ration holds a negative amount, nor one past what any ration holds: a file that
    // gives one is refused.
    if (const QString refused = RefusedKilos(FKilo, kilo.text().trimmed()); !refused.isEmpty())
        throw ConversionError(refused + foundationtexts::VanElement.arg(QStringLiteral("Kilo")));
    FPrice = XmlElementReal(node.firstChildElement(QStringLiteral("Price")));
    XmlReadStringList(node.firstChildElement(QStringLiteral("Meals")), &FMeals);
    return number;
}

// ---- TFeedList: entries and values -----------------------------------------------------

class TFeedList::ChangeBatch {
public:
    explicit ChangeBatch(TFeedList &list) : m_list(list) { ++m_list.m_batchDepth; }
    ~ChangeBatch()
    {
        if (--m_list.m_batchDepth == 0 && std::exchange(m_list.m_batchChanged, false))
            emit m_list.changed();
    }
    ChangeBatch(const ChangeBatch &) = delete;
    ChangeBatch &operator=(const ChangeBatch &) = delete;

private:
    TFeedList &m_list;
};

TFeedList::TFeedList() : FLastUpdated(toStoredMinute(clock().now())) {}

TFeedList::~TFeedList() = default;

std::unique_ptr<TFeedList> TFeedList::CreateTest()
{
    auto list = std::make_unique<TFeedList>();
    list->SetFeedListName(QStringLiteral("FeedListTest"));
    if (const TFeedCollection *collection = GlobalFeedCollection()) {
        const auto &feeds = collection->Feeds();
        for (auto it = feeds.lower_bound(0); it != feeds.end() && list->Count() < 2; ++it)
            list->Add(it->first, std::make_unique<TFeedInfo>(it->first, it->first * 2.5));
    }
    return list;
}

void TFeedList::announce()
{
    if (m_batchDepth > 0)
        m_batchChanged = true;
    else
        emit changed();
}

void TFeedList::SetLastUpdated(const QDateTime &value)
{
    const QDateTime stored = toStoredMinute(value);
    if (FLastUpdated == stored)
        return;
    FLastUpdated = stored;
    announce();
}

void TFeedList::SetFeedListName(const QString &value)
{
    if (m_name == value)
        return;
    m_name = value;
    announce();
}

bool TFeedList::Add(int feedNumber, std::unique_ptr<TFeedInfo> info)
{
    if (!info)
        return false;
    TFeedInfo *taken = info.get();
    if (!FeedListFeedDict.emplace(feedNumber, std::move(info)).second)
        return false;
    taken->m_holder = this;
    announce();
    return true;
}

void TFeedList::Remove(int feedNumber)
{
    if (FeedListFeedDict.erase(feedNumber) > 0)
        announce();
}

void TFeedList::Clear()
{
    if (FeedListFeedDict.empty())
        return;
    FeedListFeedDict.clear();
    announce();
}

TFeedInfo *TFeedList::GetInfo(int feedNumber) const
{
    const auto it = FeedListFeedDict.find(feedNumber);
    return it == FeedListFeedDict.end() ? nullptr : it->second.get();
}

std::unique_ptr<TFeedInfo> TFeedList::GetInfoCopy(int feedNumber) const
{
    const TFeedInfo *info = GetInfo(feedNumber);
    return info ? std::make_unique<TFeedInfo>(info->Kilo(), info->Price()) : nullptr;
}

FeedPtr TFeedList::GetFeed(int feedNumber) const
{
    const TFeedCollection *collection = GlobalFeedCollection();
    if (!collection || !HasFeed(feedNumber))
        return nullptr;
    return collection->GetFeed(feedNumber);
}

template <typename F>
void TFeedList::forEachWithFeed(F f) const
{
    const TFeedCollection *collection = GlobalFeedCollection();
    if (!collection)
        return;
    for (const auto &[number, info] : FeedListFeedDict)
        if (const FeedPtr feed = collection->GetFeed(number))
            f(number, *info, *feed);
}

FeedPtr TFeedList::GetFeed(const QString &name) const
{
    FeedPtr found;
    const TFeedCollection *collection = GlobalFeedCollection();
    forEachWithFeed([&](int number, const TFeedInfo &, const TFeed &feed) {
        if (feed.FeedName() == name)
            found = collection->GetFeed(number);
    });
    return found;
}

TFeedInfo *TFeedList::GetInfoByString(const QString &name) const
{
    TFeedInfo *found = nullptr;
    forEachWithFeed([&](int number, const TFeedInfo &, const TFeed &feed) {
        if (feed.FeedName() == name)
            found = GetInfo(number);
    });
    return found;
}

bool TFeedList::IsFeedNameDuplicated(const QString &name) const
{
    const TFeedCollection *collection = GlobalFeedCollection();
    return collection && collection->HasFeed(name);
}

QList<int> TFeedList::FeedNumbers() const
{
    QList<int> numbers;
    for (const auto &entry : FeedListFeedDict)
        numbers << entry.first;
    return numbers;
}

double TFeedList::GetKilo(int feedNumber) const
{
    const TFeedInfo *info = GetInfo(feedNumber);
    return info ? info->Kilo() : 0.0;
}

double TFeedList::GetPrice(int feedNumber) const
{
    const TFeedInfo *info = GetInfo(feedNumber);
    return info ? info->Price() : 0.0;
}

void TFeedList::SetPrice(int feedNumber, double price)
{
    if (TFeedInfo *info = GetInfo(feedNumber))
        info->SetPrice(price);
}

void TFeedList::ClearKilos()
{
    const ChangeBatch batch(*this);
    for (auto &entry : FeedListFeedDict)
        entry.second->SetKilo(0);
}

void TFeedList::ClearValues()
{
    const ChangeBatch batch(*this);
    for (auto &entry : FeedListFeedDict)
        entry.second->ClearValues();
}

void TFeedList::SetTempMealAllocations()
{
    for (auto &entry : FeedListFeedDict)
        entry.second->SetTempMealAllocation();
}

double TFeedList::TotalKiloFeed() const
{
    double sum = 0;
    for (const auto &entry : FeedListFeedDict)
        sum += entry.second->Kilo();
    return sum;
}

double TFeedList::TotalKiloDM() const
{
    double sum = 0;
    forEachWithFeed(
        [&](int, const TFeedInfo &info, const TFeed &feed) { sum += info.Kilo() * feed.DryMatter() / 100.0; });
    return sum;
}

double TFeedList::TotalKiloDMFromFeedClass(TFeedClass types) const
{
    double sum = 0;
    forEachWithFeed([&](int, const TFeedInfo &info, const TFeed &feed) {
        if (InFeedClass(types, int(feed.FeedType())))
            sum += info.Kilo() * feed.DryMatter() / 100.0;
    });
    return sum;
}

double TFeedList::RationPrice() const
{
    double sum = 0;
    forEachWithFeed([&](int, const TFeedInfo &info, const TFeed &) { sum += info.PriceForAllocation(); });
    return sum;
}

bool TFeedList::HasPastureFeed() const { return GetFeedCount(TFeedType::pasture) > 0; }

int TFeedList::GetFeedCount(TFeedClass types) const
{
    int count = 0;
    forEachWithFeed(
        [&](int, const TFeedInfo &, const TFeed &feed) { count += InFeedClass(types, int(feed.FeedType())); });
    return count;
}

int TFeedList::GetFeedCount(TFeedType type) const
{
    int count = 0;
    forEachWithFeed([&](int, const TFeedInfo &, const TFeed &feed) { count += feed.FeedType() == type; });
    return count;
}

// ---- Selections --------------------------------------------------------------------

void TFeedList::ClearFeedSelections()
{
    for (auto &entry : FeedListFeedDict)
        entry.second->SetSelected(false);
}

void TFeedList::SelectAllFeeds()
{
    for (auto &entry : FeedListFeedDict)
        entry.second->SetSelected(true);
}

void TFeedList::SelectFeed(int feedNumber)
{
    if (TFeedInfo *info = GetInfo(feedNumber))
        info->SetSelected(true);
}

void TFeedList::SelectBrandedFeeds(const QString &brandName)
{
    forEachWithFeed([&](int number, const TFeedInfo &, const TFeed &feed) {
        if (feed.BrandName() == brandName)
            GetInfo(number)->SetSelected(true);
    });
}

void TFeedList::SelectAllFeedClassIdenticalFeeds(int feedClass)
{
    const TFeedClass types = typesOfClass(feedClass);
    ClearFeedSelections();
    forEachWithFeed([&](int number, const TFeedInfo &, const TFeed &feed) {
        GetInfo(number)->SetSelected(InFeedClass(types, int(feed.FeedType())));
    });
}

int TFeedList::SelectedCount() const
{
    return int(std::count_if(FeedListFeedDict.begin(), FeedListFeedDict.end(),
                             [](const auto &entry) { return entry.second->Selected(); }));
}

int TFeedList::SelectedCount(TFeedType type) const
{
    int count = 0;
    forEachWithFeed(
        [&](int, const TFeedInfo &info, const TFeed &feed) { count += info.Selected() && feed.FeedType() == type; });
    return count;
}

void TFeedList::RemoveSelectedFeeds()
{
    if (std::erase_if(FeedListFeedDict, [](const auto &entry) { return entry.second->Selected(); }) > 0)
        announce();
}

void TFeedList::GetNamesOfSelectedFeedsAsStringList(QStringList &list) const
{
    forEachWithFeed([&](int, const TFeedInfo &info, const TFeed &feed) {
        if (info.Selected())
            list << feed.FeedName();
    });
}

void TFeedList::GetIDsOfSelectedFeedsAsStringList(QStringList &list) const
{
    for (const auto &[number, info] : FeedListFeedDict)
        if (info->Selected())
            list << QString::number(number);
}

void TFeedList::TransferFeedSelections(const TFeedList &source)
{
    const ChangeBatch batch(*this);
    for (const auto &entry : source.FeedListFeedDict)
        if (!HasFeed(entry.first))
            Add(entry.first, source.GetInfoCopy(entry.first));
    SelectAllFeeds();
}

// ---- Name lists --------------------------------------------------------------------

void TFeedList::GetFeedNamesAsStringList(QStringList &list) const
{
    forEachWithFeed([&](int, const TFeedInfo &, const TFeed &feed) { list << feed.FeedName(); });
}

void TFeedList::GetFeedNamesAsStringList(QStringList &list, TFeedType type) const
{
    forEachWithFeed([&](int, const TFeedInfo &, const TFeed &feed) {
        if (feed.FeedType() == type)
            list << feed.FeedName();
    });
}

void TFeedList::GetFeedNamesTypeSortedAsStringList(QStringList &list) const
{
    for (int type = int(TFeedType::pasture); type <= int(TFeedType::feedmix_tmr); ++type) {
        QStringList names;
        GetFeedNamesAsStringList(names, TFeedType(type));
        sortUniqueIgnoringCase(names);
        list << names;
    }
}

void TFeedList::GetFeedIDsTypeSortedAsStringList(QStringList &list) const
{
    std::vector<std::pair<QString, int>> byName;
    forEachWithFeed(
        [&](int number, const TFeedInfo &, const TFeed &feed) { byName.emplace_back(feed.FeedName(), number); });
    std::stable_sort(byName.begin(), byName.end(),
                     [](const auto &a, const auto &b) { return lessIgnoringCase(a.first, b.first); });
    for (const auto &entry : byName)
        list << QString::number(entry.second);
}

void TFeedList::GetBrandsAsStringList(QStringList &list) const
{
    list.clear();
    QStringList brands;
    forEachWithFeed([&](int, const TFeedInfo &, const TFeed &feed) { brands << feed.BrandName(); });
    sortUniqueIgnoringCase(brands);
    for (QString &brand : brands) {
        if (brand == GenericBrand)
            brand = feedxmltexts::AlgemeenVoeder;
        else if (brand == MyFeedBrand)
            brand = feedxmltexts::MijnVoeders;
    }
    std::stable_sort(brands.begin(), brands.end(), lessIgnoringCase);
    list = brands;
}

// ---- Texts -------------------------------------------------------------------------

QString TFeedList::RationPriceInfo() const
{
    const double price = RationPrice();
    if (price <= 0)
        return feedxmltexts::Voederkosten + QLatin1Char(' ') + feedxmltexts::NietBerekend;
    return feedxmltexts::Voederkosten + QLatin1Char(' ') + FloatToFixedPadded(6, 2, price).trimmed() +
           QLatin1Char(' ') + ShownCurrency() + feedxmltexts::PerDag;
}

QString TFeedList::InfoStreng() const
{
    QString text = FeedListInfoText(feedxmltexts::LaatstGewijzigd, FLastUpdated, settingInForce());
    if (!FLastUpdated.isValid()) {
        const QString caption = feedxmltexts::LaatstGewijzigd + QStringLiteral(": ");
        text = caption + feedxmltexts::Onbekend + text.mid(text.indexOf(QLatin1Char('\r')));
    }
    return text;
}

QString TFeedList::ProteinInfoStreng() const { return ProteinSystemShortName(settingInForce().ProteinBeregning); }

// ---- XML and file ------------------------------------------------------------------

void TFeedList::FeedListAsXML(QStringList &lines, int indent) const
{
    const QString outer = SpaceString(indent);
    const QString inner = SpaceString(indent + 2);
    lines << outer + XmlStartTag(QStringLiteral("FeedList"));
    lines << inner + XmlElement(QStringLiteral("Name"), m_name);
    lines << inner + XmlElement(QStringLiteral("LastUpdated"), lastUpdatedText());
    lines << inner;
    for (const auto &[number, info] : FeedListFeedDict)
        info->FeedInfoAsXML(lines, indent + 2, number);
    lines << outer + XmlEndTag(QStringLiteral("FeedList"));
}

void TFeedList::LoadFromXMLNode(const QDomElement &node)
{
    if (!node.hasChildNodes())
        return;
    const QSignalBlocker quiet(this);
    m_name = node.firstChildElement(QStringLiteral("Name")).text();
    // A list whose element holds no date has none: a read takes no date from the clock, so
    // that reading an unchanged file twice gives the same list.
    const QString updated = node.firstChildElement(QStringLiteral("LastUpdated")).text();
    FLastUpdated = updated.trimmed().isEmpty() ? QDateTime() : TextToDateTime(updated);
    for (QDomElement e = node.firstChildElement(QStringLiteral("FeedInfo")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("FeedInfo"))) {
        auto info = std::make_unique<TFeedInfo>();
        const int number = info->LoadFromXMLNode(e);
        Add(number, std::move(info));
    }
}

QString TFeedList::lastUpdatedText() const { return FLastUpdated.isValid() ? DateTimeToText(FLastUpdated) : QString(); }

QString TFeedList::FileText() const
{
    QString text = XMLHeaderLine + XmlLineEnd();
    text += XmlStartTag(QStringLiteral("FeedList")) + XmlLineEnd();
    text += QStringLiteral("  ") + XmlElement(QStringLiteral("Name"), m_name) + XmlLineEnd();
    text +=
        QStringLiteral("  ") + XmlElement(QStringLiteral("LastUpdated"), lastUpdatedText()) + XmlLineEnd();
    for (const auto &[number, info] : FeedListFeedDict)
        info->SaveToStream(text, 2, number);
    text += XmlEndTag(QStringLiteral("FeedList"));
    return text;
}

Outcome TFeedList::SaveToFile(const QString &fileName)
{
    if (const Outcome safe = IsSafeFileName(QFileInfo(fileName).fileName()); !safe)
        return Fail(foundationtexts::KanBestandNietSchrijven.arg(fileName, safe.error()));
    const Outcome written = WriteWholeFile(fileName, WithUtf8Bom(FileText().toUtf8()));
    if (written)
        TakeStartChecksum();
    return written;
}

// ---- Windows -----------------------------------------------------------------------

int TFeedList::CheckSumNow() const
{
    QStringList lines;
    FeedListAsXML(lines, 0);
    return ChecksumOfBytes(lines.join(QStringLiteral("\r\n")).toUtf8());
}

Outcome TFeedList::OpprettfrmFeedCalc_Child() { return Fail(feedxmltexts::MixWindowNotice); }

}  // namespace havrion
