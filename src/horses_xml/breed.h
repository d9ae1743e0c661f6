#pragma once
// TBreed: a breed of horse with its national names, expected adult weights and blood type,
// written as the "Breed" element of a horse.

#include <QDomElement>
#include <QString>
#include <QStringList>
#include <map>

#include "horses_xml/horseconst.h"

namespace havrion {

class TBreed {
public:
    TBreed() = default;
    // A breed read from a "Breed" element (see LoadFromXMLNode).
    explicit TBreed(const QDomElement &node);
    // "TestBreed", 567 / 456 kg, cold-blood, national names 44 "UK Breed" and 47 "Norsk Rasenavn".
    static TBreed CreateTest();

    QString GlobalName;
    double MaleWeight = 0.0;    // kg, a stallion or gelding
    double FemaleWeight = 0.0;  // kg, a mare
    TBloodType BloodType = TBloodType::btColdBlood;

    // Copies name, weights and blood type, and replaces the national names by the source's.
    void SetBreedValues(const TBreed &source);
    // Both set the national name of a country (a telephone code), replacing one there was.
    void AddAlias(int country, const QString &name) { Alias[country] = name; }
    void SetAliasName(int country, const QString &name) { Alias[country] = name; }
    bool HasAliasCountry(int country) const { return Alias.count(country) != 0; }
    int AliasCount() const { return int(Alias.size()); }
    // The national name of the country, else the global name.
    QString DisplayName(int country) const;
    // "[" + the country number in three digits + "] " + the country's name.
    static QString AliasCountryKey(int countryId);
    // AliasCountryKey + "=" + the national name (empty when the country has none).
    QString AliasNameValuePair(int countryId) const;
    // Sets the list sorted and adds every alias country in three digits (not cleared first).
    void GetAliasCountries(QStringList &list) const;
    // Clears the list and adds AliasNameValuePair of every country with national data, sorted.
    void GetAliasNameValuePairs(QStringList &list) const;
    // The weights with up to 4 significant digits, no decimals.
    QString MaleWeightText() const;
    QString FemaleWeightText() const;
    // GlobalName + ".jpg".
    QString ImageFileName() const { return GlobalName + QStringLiteral(".jpg"); }

    // The "Breed" element at the indentation (national names in order of country number).
    void AsXML(QStringList &lines, int indent) const;
    // Reads a "Breed" element; the national names are added to those present. A country
    // named twice throws ConversionError; a date or number that does not read gives 0.
    void LoadFromXMLNode(const QDomElement &node);

    QString TestReport() const;
    void TestReport(QStringList &lines) const;
    QString TestReportXML() const;

    bool operator==(const TBreed &other) const = default;

private:
    std::map<int, QString> Alias;
};

}  // namespace havrion

namespace havrion {

// The rule of the breed dialog's save button: a user's breed from the dialog's rows. An empty
// name or a weight that is no number (only "." as decimal separator) or lies outside 100 to
// 1200 kg gives the message to show (and the dialog stays open); otherwise an empty text.
// The name and, once they are numbers, the weights are stored even when the save fails
// there; on success the blood type and the country's national name follow. A user's breed
// has a global name beginning with one "_".
QString StoreDefinedBreed(TBreed &breed, int country, const QString &name, const QString &maleWeight,
                          const QString &femaleWeight, const QString &bloodType);

}  // namespace havrion
