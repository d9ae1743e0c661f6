/*
 * Keeps one horse breed with its names per country, converts it to and from a "Breed" XML element,
 * and checks a breed entered by the user before storing it. The names sit in a map keyed by
 * country number, and DisplayName supplies the global name wherever a country has no entry. The
 * name lists, the report and the copying of values go through that lookup, while the XML writes
 * the map entries themselves. StoreDefinedBreed works from outside the class and fills the breed
 * step by step, stopping at the first input it refuses.
 */
#include "horses_xml/breed.h"

#include "feeds/feedtexts.h"
#include "feeds_xml/xmlnumbers.h"
#include "foundation/countries.h"
#include "foundation/foundationtexts.h"
#include "foundation/textroutines.h"
#include "horses/horsetexts.h"
#include "horses_xml/horsexmltexts.h"
#include "horses_xml/xmlmodelio.h"

namespace havrion {
namespace {

// Leading zeros make a text sort agree with the number order: 44 becomes "044" and sorts before
// "358", while plain "44" would come after it. A number above 999 is not cut off.
QString threeDigits(int number) { return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')); }

}  // namespace

// The object starts without national names, so the check for a country named twice concerns the
// element alone. When reading throws, no breed comes into being.
TBreed::TBreed(const QDomElement &node) { LoadFromXMLNode(node); }

TBreed TBreed::CreateTest()
{
    TBreed breed;
    breed.GlobalName = QStringLiteral("TestBreed");
    breed.MaleWeight = 567;
    breed.FemaleWeight = 456;
    breed.BloodType = TBloodType::btColdBlood;
    breed.AddAlias(44, QStringLiteral("UK Breed"));
    breed.AddAlias(47, QStringLiteral("Norsk Rasenavn"));
    return breed;
}

// The source must be another object: the national names are cleared before the source's are read,
// so copying a breed onto itself would lose them.
void TBreed::SetBreedValues(const TBreed &source)
{
    GlobalName = source.GlobalName;
    MaleWeight = source.MaleWeight;
    FemaleWeight = source.FemaleWeight;
    BloodType = source.BloodType;
    Alias.clear();
    for (const auto &[country, name] : source.Alias)
        Alias[country] = source.DisplayName(country);
}

// Uses find because indexing the map would add an empty name for an unknown country. For the test
// breed, 47 gives "Norsk Rasenavn" and a country without an entry gives "TestBreed".
QString TBreed::DisplayName(int country) const
{
    const auto it = Alias.find(country);
    return it != Alias.end() ? it->second : GlobalName;
}

QString TBreed::AliasCountryKey(int countryId)
{
    return QLatin1Char('[') + threeDigits(countryId) + QStringLiteral("] ") + CountryName(countryId);
}

// The value is also left empty when the country has a name of its own that equals the global name.
// For the test breed, 44 gives "[044] ", the country's name and "=UK Breed".
QString TBreed::AliasNameValuePair(int countryId) const
{
    const QString name = DisplayName(countryId);
    return AliasCountryKey(countryId) + QLatin1Char('=') + (name == GlobalName ? QString() : name);
}

void TBreed::GetAliasCountries(QStringList &list) const
{
    for (const auto &entry : Alias)
        list.append(threeDigits(entry.first));
    // Sorting and removing duplicates cover the whole list, including whatever the caller had in
    // it before.
    list.sort();
    list.removeDuplicates();
}

void TBreed::GetAliasNameValuePairs(QStringList &list) const
{
    list.clear();
    // Goes through the valid countries, not the map, so a name stored for a country outside that
    // set does not show up here.
    for (int country : ValidCountries())
        list.append(AliasNameValuePair(country));
    list.sort();
    list.removeDuplicates();
}

QString TBreed::MaleWeightText() const { return FloatToFixedText(4, 0, MaleWeight).trimmed(); }
QString TBreed::FemaleWeightText() const { return FloatToFixedText(4, 0, FemaleWeight).trimmed(); }

void TBreed::AsXML(QStringList &lines, int indent) const
{
    const QString in1 = SpaceString(indent + 2);
    lines << SpaceString(indent) + XmlStartTag(QStringLiteral("Breed"));
    lines << in1 + XmlModelElement(QStringLiteral("Name"), GlobalName);
    // Weights keep every digit they have, so that what is read back is what was stored.
    lines << in1 + XmlModelElement(QStringLiteral("MaleWeight"), XmlRealText(MaleWeight));
    lines << in1 + XmlModelElement(QStringLiteral("FemaleWeight"), XmlRealText(FemaleWeight));
    lines << in1 + XmlModelElement(QStringLiteral("BloodType"), BloodTypeText(BloodType));
    // The "NameAlias" tags are written even when there are no names. Keys are plain numbers such
    // as "44", without the zero padding used in the lists.
    lines << in1 + XmlStartTag(QStringLiteral("NameAlias"));
    for (const auto &[country, name] : Alias)
        lines << SpaceString(indent + 4) + XmlOpenTag(QStringLiteral("Alias")) +
                     XmlModelAttribute(QStringLiteral("Key"), QString::number(country)) +
                     XmlModelAttribute(QStringLiteral("Value"), name) + XmlEmptyTagClose();
    lines << in1 + XmlEndTag(QStringLiteral("NameAlias"));
    lines << SpaceString(indent) + XmlEndTag(QStringLiteral("Breed"));
}

// Meant for a breed without national names: a country already present counts as named twice, so
// loading the same element again into one object throws at its first alias. Values are stored as
// they are read, so after a throw the object is partly filled.
void TBreed::LoadFromXMLNode(const QDomElement &node)
{
    // Read first because the message about a doubled country quotes this name.
    GlobalName = XmlChildText(node, QStringLiteral("Name"));
    const QDomElement aliases = node.firstChildElement(QStringLiteral("NameAlias"));
    for (QDomElement alias = aliases.firstChildElement(QStringLiteral("Alias")); !alias.isNull();
         alias = alias.nextSiblingElement()) {
        const int country = XmlTextInt(alias.attribute(QStringLiteral("Key")));
        if (HasAliasCountry(country))
            throw ConversionError(horsexmltexts::RasTweeNamen.arg(GlobalName).arg(country));
        Alias[country] = alias.attribute(QStringLiteral("Value"));
    }
    MaleWeight = XmlElementReal(node.firstChildElement(QStringLiteral("MaleWeight")));
    FemaleWeight = XmlElementReal(node.firstChildElement(QStringLiteral("FemaleWeight")));
    BloodType = BloodTypeFromText(XmlChildText(node, QStringLiteral("BloodType")));
}

void TBreed::TestReport(QStringList &lines) const
{
    lines << QString() << QStringLiteral("Breed = ") + GlobalName
          << QStringLiteral("MaleWeight = ") + FloatToFixedPadded(5, 0, MaleWeight)
          << QStringLiteral("FemaleWeight = ") + FloatToFixedPadded(5, 0, FemaleWeight)
          << QStringLiteral("BloodType = ") + BloodTypeText(BloodType);
    // A list of its own is needed, since GetAliasNameValuePairs clears the list it gets and would
    // wipe the lines above.
    QStringList pairs;
    GetAliasNameValuePairs(pairs);
    lines << pairs;
}

QString TBreed::TestReport() const
{
    QStringList lines;
    TestReport(lines);
    return lines.join(QStringLiteral("\r\n"));
}

QString TBreed::TestReportXML() const
{
    // The title line comes before the XML, so the result is text to compare or read, not a
    // document to parse.
    QStringList lines{QStringLiteral("TBreed.TestReportXML")};
    AsXML(lines, 0);
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace havrion

namespace havrion {

QString StoreDefinedBreed(TBreed &breed, int country, const QString &name, const QString &maleWeight,
                          const QString &femaleWeight, const QString &bloodType)
{
    namespace T = HorseXmlTexts;
    if (name.isEmpty())
        return horsexmltexts::NaamAfstamming + QLatin1Char(' ') + LowerFirst(feedtexts::Ontbrekende);
    // One leading "_" is taken off and then put back, so "Foo" and "_Foo" both become the global
    // name "_Foo" with "Foo" as the national name. Saving an edited breed again therefore does not
    // pile up underscores.
    const QString bare = name.startsWith(QLatin1Char('_')) ? name.mid(1) : name;
    breed.GlobalName = QLatin1Char('_') + bare;
    const QString weightMessage = foundationtexts::Fout + QStringLiteral(": ") + horsetexts::VerwachtVolwassenGewicht;
    // Both texts are tested before either is converted, so one bad weight leaves both old weights
    // in place.
    if (!IsNumberText(maleWeight) || !IsNumberText(femaleWeight))
        return weightMessage;
    breed.MaleWeight = TextToFloat(maleWeight);
    breed.FemaleWeight = TextToFloat(femaleWeight);
    // Both limits are included: 100 and 1200 pass, 99.9 does not. The weights are already stored
    // when this test refuses them.
    auto inRange = [](double kg) { return kg >= 100 && kg <= 1200; };
    if (!inRange(breed.MaleWeight) || !inRange(breed.FemaleWeight))
        return weightMessage;
    breed.BloodType = BloodTypeFromText(bloodType);
    // Only this country shows the name without "_"; a country without an entry falls back to the
    // global name, which has it.
    breed.SetAliasName(country, bare);
    return QString();
}

}  // namespace havrion
