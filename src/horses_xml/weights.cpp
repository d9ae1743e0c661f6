/*
 * Keeps the weighings of a horse and turns them into XML, report lines and a checksum. The list
 * owns its weighings through unique pointers, so a pointer handed out stays valid while others are
 * added or removed, and dies when its own weighing is deleted or the list is cleared or assigned.
 * The order is whatever the callers made it. An invalid date counts as day 0 when it is written,
 * reported, compared by day or summed.
 */
#include "horses_xml/weights.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "feeds_xml/xmlnumbers.h"
#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/textroutines.h"
#include "horses_xml/xmlmodelio.h"

namespace havrion {

void TWeight::AsXML(QStringList &lines, int indent) const
{
    lines << SpaceString(indent + 2) + XmlOpenTag(QStringLiteral("Weight")) +
                 XmlModelAttribute(QStringLiteral("Date"), XmlDateText(Date)) +
                 XmlModelAttribute(QStringLiteral("Kg"), XmlRealText(Weight)) + XmlEmptyTagClose();
}

void TWeight::LoadFromXMLNode(const QDomElement &node)
{
    // The date is read before either member is set, so a date that throws leaves the weighing as
    // it was.
    const QDate date = XmlTextDate(node.attribute(QStringLiteral("Date")));
    Date = date;
    Weight = XmlAttributeReal(node, QStringLiteral("Kg"));
}

QString TWeight::ReportValues() const
{
    const QDate shown = Date.isValid() ? Date : DelphiToDate(0);
    return (QStringLiteral("Date = ") + QLocale().toString(shown, QLocale::ShortFormat) + QStringLiteral("   ") +
            QStringLiteral("Weight") + QStringLiteral(" = ") + FloatToFixedText(4, 0, Weight) + QStringLiteral(" kg"))
        .trimmed();
}

TWeights::TWeights(const TWeights &other) { *this = other; }

TWeights &TWeights::operator=(const TWeights &other)
{
    // Without this check an assignment to itself would clear the list it is about to copy.
    if (this == &other)
        return *this;
    FList.clear();
    // Each weighing is cloned, so a change in one list does not show in the other.
    for (const auto &w : other.FList)
        FList.push_back(std::make_unique<TWeight>(*w));
    return *this;
}

bool TWeights::operator==(const TWeights &other) const
{
    // Both ends are given, so lists of different length are unequal, and the weighings are
    // compared by value instead of by pointer.
    return std::equal(FList.begin(), FList.end(), other.FList.begin(), other.FList.end(),
                      [](const auto &a, const auto &b) { return *a == *b; });
}

TWeights TWeights::CreateTest()
{
    const QDate today = clock().today();
    TWeights weights;
    weights.Add(today.addDays(-1825), 50);
    weights.Add(today.addDays(-700), 490);
    weights.Add(today, 500);
    return weights;
}

TWeight *TWeights::Add(const QDate &date, double weight) { return Add(std::make_unique<TWeight>(date, weight)); }

TWeight *TWeights::Add(std::unique_ptr<TWeight> weight)
{
    if (!weight || !std::isfinite(weight->Weight))
        return nullptr;
    FList.push_back(std::move(weight));
    return FList.back().get();
}

void TWeights::Insert(int index, std::unique_ptr<TWeight> weight)
{
    if (!weight || !std::isfinite(weight->Weight))
        return;
    // In a list of three, index 9 becomes 3 and appends, while -1 becomes 0 and goes to the front.
    index = std::clamp(index, 0, Count());
    FList.insert(FList.begin() + index, std::move(weight));
}

void TWeights::Delete(int index)
{
    if (index >= 0 && index < Count())
        FList.erase(FList.begin() + index);
}

namespace {
double dayNumber(const QDate &date) { return DateToDelphi(date.isValid() ? date : DelphiToDate(0)); }
}  // namespace

void TWeights::InsertByDate(std::unique_ptr<TWeight> weight)
{
    if (!weight || !std::isfinite(weight->Weight))
        return;
    const double day = dayNumber(weight->Date);
    // With days 10, 20, 20 and 30, a new day 20 lands at index 1, before its equals. The search
    // takes the list as sorted by date; in another order it stops at the first entry that is late
    // enough.
    const auto at =
        std::find_if(FList.begin(), FList.end(), [day](const auto &w) { return dayNumber(w->Date) >= day; });
    FList.insert(at, std::move(weight));
}

void TWeights::DeleteByDate(const QDate &date)
{
    const double day = dayNumber(date);
    // Runs from the back so that an erase does not shift the entries still to be visited. The
    // whole list is checked because it need not be sorted.
    for (int i = Count() - 1; i >= 0; --i)
        if (dayNumber(FList[size_t(i)]->Date) > day)
            FList.erase(FList.begin() + i);
}

TWeight *TWeights::GetLast() const { return FList.empty() ? nullptr : FList.back().get(); }

TWeight *TWeights::MaxWeight() const
{
    TWeight *max = nullptr;
    for (const auto &w : FList)
        if (!max || w->Weight > max->Weight)
            max = w.get();
    return max;
}

TWeight *TWeights::GetWeight(int index) const
{
    return index >= 0 && index < Count() ? FList[size_t(index)].get() : nullptr;
}

void TWeights::SetWeight(int index, const TWeight &value)
{
    if (index < 0 || !std::isfinite(value.Weight))
        return;
    // Past the end the index itself is not kept: index 7 in a list of two gives a new entry at
    // index 2. An existing entry is overwritten in place, so pointers to it stay valid.
    if (index >= Count())
        Add(value.Date, value.Weight);
    else
        *FList[size_t(index)] = value;
}

int TWeights::CheckSum() const
{
    long long sum = 0;
    // Both parts are cut to whole numbers before they are added: 500.9 kg on day 45000 adds 45500.
    for (const auto &w : FList)
        sum += static_cast<long long>(std::trunc(w->Weight)) + static_cast<long long>(std::trunc(dayNumber(w->Date)));
    return int(sum);
}

void TWeights::Asxml(QStringList &lines, int indent) const
{
    lines << SpaceString(indent) + XmlStartTag(QStringLiteral("BodyWeights"));
    for (const auto &w : FList)
        w->AsXML(lines, indent + 2);
    lines << SpaceString(indent) + XmlEndTag(QStringLiteral("BodyWeights"));
}

void TWeights::LoadFromXMLNode(const QDomElement &node)
{
    // Everything is read into a list of its own first, so a date that throws halfway leaves the
    // weighings untouched. Weighings already present stay in front of the new ones.
    std::vector<std::unique_ptr<TWeight>> read;
    for (QDomElement child = node.firstChildElement(QStringLiteral("Weight")); !child.isNull();
         child = child.nextSiblingElement()) {
        auto weight = std::make_unique<TWeight>();
        weight->LoadFromXMLNode(child);
        read.push_back(std::move(weight));
    }
    for (auto &w : read)
        FList.push_back(std::move(w));
}

QString TWeights::ReportAsXML() const
{
    QStringList lines{QStringLiteral("TWeights.ReportAsXML"), QString()};
    Asxml(lines, 0);
    return lines.join(QStringLiteral("\r\n"));
}

QString TWeights::GetWeightsAsHTML(QStringList &lines) const
{
    // The report goes into lines; the returned string is empty.
    for (const auto &w : FList)
        lines << w->ReportValues();
    return QString();
}

QString TWeights::TestReport() const
{
    QStringList lines{QStringLiteral("BodyWeights = #") + QString::number(Count())};
    GetWeightsAsHTML(lines);
    return lines.join(QStringLiteral("\r\n"));
}

void TWeights::TestReport(QStringList &lines) const
{
    lines << QStringLiteral("BodyWeights =  #") + QString::number(Count());
    GetWeightsAsHTML(lines);
}

}  // namespace havrion
