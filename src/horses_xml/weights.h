#pragma once
// TWeight: one weighing of a horse of the XML model; TWeights: its weighings in the order
// they were added (not sorted by itself), written as the "BodyWeights" element.

#include <QDate>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace havrion {

class TWeight {
public:
    TWeight() = default;
    TWeight(const QDate &date, double weight) : Date(date), Weight(weight) {}

    QDate Date;           // not set: an invalid date (stored as 30/12/1899)
    double Weight = 0.0;  // kg

    // One empty "Weight" element with the attributes Date and Kg at indent + 2; the weight
    // keeps every digit it has.
    void AsXML(QStringList &lines, int indent) const;
    // A date that does not read throws ConversionError; a weight that does not read gives 0.
    void LoadFromXMLNode(const QDomElement &node);
    // "Date = <short date>   Weight = <kg> kg".
    QString ReportValues() const;

    bool operator==(const TWeight &other) const = default;
};

class TWeights {
public:
    TWeights() = default;
    TWeights(const TWeights &other);
    TWeights &operator=(const TWeights &other);
    // 50 kg 1825 days ago, 490 kg 700 days ago and 500 kg today.
    static TWeights CreateTest();

    int Count() const { return int(FList.size()); }
    void Clear() { FList.clear(); }
    // A weight that is no finite number (NaN, infinite) is refused by every operation that
    // adds or sets one: nothing changes (Add gives nullptr), since the file could not keep it.
    TWeight *Add(const QDate &date, double weight);
    TWeight *Add(std::unique_ptr<TWeight> weight);
    // At a position from 0 to Count (clamped).
    void Insert(int index, std::unique_ptr<TWeight> weight);
    // Nothing for an index outside the list.
    void Delete(int index);
    // Before the first weighing dated on or after its date; at the end when none is.
    void InsertByDate(std::unique_ptr<TWeight> weight);
    // Removes every weighing dated strictly after the date.
    void DeleteByDate(const QDate &date);
    // The last in list order; nullptr when empty.
    TWeight *GetLast() const;
    // The first with the highest weight; nullptr when empty.
    TWeight *MaxWeight() const;
    // nullptr outside the list.
    TWeight *GetWeight(int index) const;
    // Copies date and weight into the weighing at the index, or appends a new one at or past
    // the end; a negative index changes nothing.
    void SetWeight(int index, const TWeight &value);
    void SortByDate() {}
    // Whole kilos plus whole days (date number) summed over all weighings.
    int CheckSum() const;

    void Asxml(QStringList &lines, int indent) const;
    // Appends the "Weight" children of a "BodyWeights" element; a date that does not read
    // throws ConversionError and appends nothing.
    void LoadFromXMLNode(const QDomElement &node);
    QString ReportAsXML() const;
    QString GetWeightsAsHTML(QStringList &lines) const;
    QString TestReport() const;
    void TestReport(QStringList &lines) const;

    bool operator==(const TWeights &other) const;

private:
    std::vector<std::unique_ptr<TWeight>> FList;
};

}  // namespace havrion
