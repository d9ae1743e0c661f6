/*
 * Converts feed energy and protein values between evaluation systems and keeps the collection of
 * such systems. Energy goes to MJ first, then over ME to the wanted basis and last to the wanted
 * unit, with separate equations for forage. Enumeration values and their texts are matched by
 * position, which display names and the XML form both rely on. The shared collection owns its
 * objects and fills itself with the country defaults at first use, while the active and user
 * systems are plain pointers to objects owned elsewhere.
 */
#include "foundation/epcalculations.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <cmath>

#include "foundation/foundationtexts.h"
#include "foundation/textroutines.h"

namespace havrion {

namespace {

// The position in each of these lists is the enumeration value, so a new value needs its text at
// the same place.
const QStringList kEnergyCalculationTexts{QStringLiteral("NRC2007"), QStringLiteral("EURO"), QStringLiteral("DUTCH"),
                                          QStringLiteral("GfE2014")};
const QStringList kEnergyBasisTexts{QStringLiteral("DE"), QStringLiteral("ME"), QStringLiteral("NE")};
const QStringList kEnergyUnitTexts{QStringLiteral("MCal"), QStringLiteral("MJ"), QStringLiteral("FU")};
const QStringList kProteinTypeNames{QStringLiteral("CP"), QStringLiteral("DCP")};
const QStringList kEPObjectDefinitionTexts{QStringLiteral("Default"), QStringLiteral("Userdefined")};

// The unit and protein texts in force: the national ones, the built-in ones where the
// national tables hold none.
QStringList energyUnitTexts()
{
    QStringList texts = kEnergyUnitTexts;
    // Bounded by both lists: extra national texts are ignored, and missing or empty ones leave the
    // built-in text. The result therefore keeps three entries in enumeration order.
    for (int i = 0; i < texts.size() && i < int(nationalTables().EnergyUnitTexts.size()); ++i)
        if (!nationalTables().EnergyUnitTexts[i].isEmpty())
            texts[i] = nationalTables().EnergyUnitTexts[i];
    return texts;
}

QStringList proteinTexts()
{
    QStringList texts = kProteinTypeNames;
    // The same merge as for the units, with two entries.
    for (int i = 0; i < texts.size() && i < nationalTables().ProteinTypeNames.size(); ++i)
        if (!nationalTables().ProteinTypeNames.at(i).isEmpty())
            texts[i] = nationalTables().ProteinTypeNames.at(i);
    return texts;
}

QString textOf(const QStringList &texts, int index)
{
    // A value outside the list gives an empty text.
    return index >= 0 && index < texts.size() ? texts.at(index) : QString();
}

// The last text that equals the given one; 0 when none does.
int indexOfText(const QStringList &texts, const QString &text)
{
    int found = 0;
    for (int i = 0; i < texts.size(); ++i)
        if (texts.at(i) == text)
            found = i;
    return found;
}

// How a feed type enters the forage formulas.
enum class Forage { None, Haylage, Other };

Forage forageKind(TFeedType type)
{
    if (!IsForageFeedType(type))
        return Forage::None;
    // Haylage has its own equations between DE and ME; the other forages share one set.
    return type == TFeedType::haylage ? Forage::Haylage : Forage::Other;
}

// x must be in MJ, because the forage equations have constant terms and would give other results
// in another unit. For example, 10 MJ of DE becomes 10 * 0.8636 - 0.5889 = 8.047 for haylage,
// 8.393 for hay and 9.0 for a feed that is not forage.
double toME(double x, TEnergyBasis from, Forage forage)
{
    switch (from) {
    case TEnergyBasis::ME: return x;
    case TEnergyBasis::DE:
        if (forage == Forage::Haylage)
            return 0.8636 * x - 0.5889;
        if (forage == Forage::Other)
            return 0.8569 * x - 0.1757;
        return 0.9 * x;
    case TEnergyBasis::NE:
        // All forages, haylage included, share this curve: 5 MJ of NE gives 7.71 + 0.328 - 0.6 =
        // 7.438.
        if (forage != Forage::None)
            return 1.542 * x + 0.328 - 0.024 * x * x;
        return 1.27 * x;
    }
    return x;
}

double fromME(double x, TEnergyBasis to, Forage forage)
{
    switch (to) {
    case TEnergyBasis::ME: return x;
    case TEnergyBasis::DE:
        if (forage == Forage::Haylage)
            return 1.158 * x + 0.682;
        if (forage == Forage::Other)
            return 1.167 * x + 0.205;
        return x / 0.9;
    case TEnergyBasis::NE:
        // Not the exact inverse of toME: the 7.438 that 5 MJ of NE gives there comes back as 4.40.
        // Other feeds divide by the same 1.27 and do return to their value.
        if (forage != Forage::None)
            return 0.59 * x - 0.051 + 0.00121 * x * x;
        return x / 1.27;
    }
    return x;
}

const QString kCrLf = QStringLiteral("\r\n");

QString xmlLine(int indent, const QString &name, const QString &value)
{
    return SpaceString(indent) + XmlElement(name, value) + kCrLf;
}

// A missing element reads as an empty text, just like an empty one, because a null element has no
// text.
QString childText(const QDomElement &node, const QString &name) { return node.firstChildElement(name).text(); }

// Holds no factor, since AddCountryDefaults gives each of these systems 1.0.
struct CountryDefault {
    int country;
    TEnergyCalculation system;
    TEnergyBasis basis;
    TEnergyUnit unit;
    TProteinCalculationSystem protein;
};

// One default system per supported country, in the order they are created.
const CountryDefault kCountryDefaults[] = {
    {1, TEnergyCalculation::nrc2007, TEnergyBasis::DE, TEnergyUnit::MCal, TProteinCalculationSystem::CP},
    {31, TEnergyCalculation::dutch, TEnergyBasis::NE, TEnergyUnit::fe, TProteinCalculationSystem::DCP},
    {33, TEnergyCalculation::fransk, TEnergyBasis::NE, TEnergyUnit::fe, TProteinCalculationSystem::DCP},
    {44, TEnergyCalculation::nrc2007, TEnergyBasis::DE, TEnergyUnit::MJ, TProteinCalculationSystem::CP},
    {45, TEnergyCalculation::fransk, TEnergyBasis::NE, TEnergyUnit::fe, TProteinCalculationSystem::DCP},
    {46, TEnergyCalculation::fransk, TEnergyBasis::ME, TEnergyUnit::MJ, TProteinCalculationSystem::DCP},
    {47, TEnergyCalculation::fransk, TEnergyBasis::NE, TEnergyUnit::fe, TProteinCalculationSystem::DCP},
    {49, TEnergyCalculation::fransk, TEnergyBasis::DE, TEnergyUnit::MJ, TProteinCalculationSystem::DCP},
    {353, TEnergyCalculation::nrc2007, TEnergyBasis::DE, TEnergyUnit::MJ, TProteinCalculationSystem::CP},
    {358, TEnergyCalculation::fransk, TEnergyBasis::ME, TEnergyUnit::fe, TProteinCalculationSystem::DCP},
};

// Borrowed, not owned. RemoveEPObject and Clear reset only the collection's active pointer, so
// whoever frees this object has to call SetUserEPCalculation first.
const TEnergyProteinCalculation *g_userEPCalculation = nullptr;

}  // namespace

QString EnergyCalculationText(TEnergyCalculation value) { return textOf(kEnergyCalculationTexts, int(value)); }
QString EnergyBasisText(TEnergyBasis value) { return textOf(kEnergyBasisTexts, int(value)); }
// Unit and protein texts can come from the national tables; the system, basis and definition texts
// are fixed.
QString EnergyUnitText(TEnergyUnit value) { return textOf(energyUnitTexts(), int(value)); }
QString ProteinCalculationText(TProteinCalculationSystem value) { return textOf(proteinTexts(), int(value)); }
QString EPObjectDefinitionText(TEPObjectDefinition value) { return textOf(kEPObjectDefinitionTexts, int(value)); }

// Here and in the functions below the comparison is case-sensitive and an unknown text gives the
// first value, so "nrc" and "NRC2007" both yield the first system. A caller that must notice a bad
// text has to test it itself.
TEnergyCalculation EnergyCalculationFromText(const QString &text)
{
    return TEnergyCalculation(indexOfText(kEnergyCalculationTexts, text));
}
TEnergyBasis EnergyBasisFromText(const QString &text) { return TEnergyBasis(indexOfText(kEnergyBasisTexts, text)); }
TEnergyUnit EnergyUnitFromText(const QString &text) { return TEnergyUnit(indexOfText(energyUnitTexts(), text)); }
TProteinCalculationSystem ProteinCalculationFromText(const QString &text)
{
    return TProteinCalculationSystem(indexOfText(proteinTexts(), text));
}
TEPObjectDefinition EPObjectDefinitionFromText(const QString &text)
{
    return TEPObjectDefinition(indexOfText(kEPObjectDefinitionTexts, text));
}

// Not-a-number already fails the comparison with 0; isfinite is what keeps infinity out.
bool IsValidEnergyFactor(double factor) { return std::isfinite(factor) && factor > 0.0; }

// The energy in one feed unit depends on the basis: 2 units are 23.4 MJ of ME but 18.828 MJ of NE.
double FeedUnitMJ(TEnergyBasis basis)
{
    switch (basis) {
    case TEnergyBasis::DE: return 12.5;
    case TEnergyBasis::ME: return 11.7;
    case TEnergyBasis::NE: return 9.414;
    }
    return 12.5;
}

// Selects the equations for both energy and protein. A feed type not listed here is calculated as
// non-forage.
bool IsForageFeedType(TFeedType type)
{
    switch (type) {
    case TFeedType::pasture:
    case TFeedType::haylage:
    case TFeedType::hay:
    case TFeedType::roots:
    case TFeedType::feedmix_tmr: return true;
    default: return false;
    }
}

bool EPStringsAreIdentical(const QString &epString1, const QString &epString2)
{
    // Only the first comma is changed, which is enough for a key with one number:
    // euro_NE_FU_0,90_DCP equals EURO_NE_FU_0.90_DCP. The rest is compared as text, so 0.9 and
    // 0.90 differ.
    auto normalised = [](const QString &s) {
        QString result = s.toUpper();
        const int comma = result.indexOf(QLatin1Char(','));
        if (comma >= 0)
            result[comma] = QLatin1Char('.');
        return result;
    };
    return normalised(epString1) == normalised(epString2);
}

// ---------------------------------------------------------------------------------------

TEnergyProteinCalculation::TEnergyProteinCalculation(int origin, TEnergyCalculation ecSystem, TEnergyBasis eBasis,
                                                     TEnergyUnit eUnit, double eFactor,
                                                     TProteinCalculationSystem pcSystem)
    : EnergyCalculationSystem(ecSystem), EnergyBasis(eBasis), EnergyUnit(eUnit), EnergyFactor(eFactor),
      ProteinCalculationSystem(pcSystem), Country(origin),
      Name(TEnergyProteinCalculations::GetDefaultEPObjectName(origin))
{
    // A factor of 0, below 0 or not finite stops the construction, whereas LoadFromXMLNode ignores
    // such a factor and keeps the one it has.
    if (!IsValidEnergyFactor(eFactor))
        throw std::invalid_argument(QStringLiteral("Energy factor must be above 0, got %1").arg(eFactor).toStdString());
}

// Throws when the node's Country is not a whole number, and then no object comes about.
TEnergyProteinCalculation::TEnergyProteinCalculation(const QDomElement &epNode) { LoadFromXMLNode(epNode); }

TEnergyRecord TEnergyProteinCalculation::EnergyRecord() const
{
    return TEnergyRecord{EnergyCalculationSystem, EnergyBasis, EnergyUnit, EnergyFactor};
}

void TEnergyProteinCalculation::LoadFromXMLNode(const QDomElement &epNode)
{
    Name = childText(epNode, QStringLiteral("Name"));
    const QString countryText = childText(epNode, QStringLiteral("Country"));
    bool ok = false;
    // A missing or empty Country fails as well. This is the only element whose bad content throws;
    // by then Name has already been replaced.
    const int country = countryText.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error((foundationtexts::GeenGeheelGetal.arg(countryText) +
                                  foundationtexts::VanElement.arg(QStringLiteral("Country")))
                                     .toStdString());
    Country = country;
    // Unknown or missing texts fall back to the first value, so a node without EPObjectDefinition
    // is read as Default.
    EPObjectDefinition = EPObjectDefinitionFromText(childText(epNode, QStringLiteral("EPObjectDefinition")));
    EnergyCalculationSystem = EnergyCalculationFromText(childText(epNode, QStringLiteral("EnergyCalculationSystem")));
    EnergyBasis = EnergyBasisFromText(childText(epNode, QStringLiteral("EnergyBasis")));
    EnergyUnit = EnergyUnitFromText(childText(epNode, QStringLiteral("EnergyUnit")));
    const double factor = TextToFloat(childText(epNode, QStringLiteral("EnergyFactor")));
    // Without a valid factor in the node the present one stays.
    if (IsValidEnergyFactor(factor))
        EnergyFactor = factor;
    ProteinCalculationSystem =
        ProteinCalculationFromText(childText(epNode, QStringLiteral("ProteinCalculationSystem")));
}

QString TEnergyProteinCalculation::AsXML(int indent) const
{
    const QString pad = SpaceString(indent);
    const int inner = indent + 2;
    // The element names must be the ones LoadFromXMLNode asks for. Their order is free for
    // reading, because children are found by name.
    QString xml = pad + XmlStartTag(QStringLiteral("EPCalculationObject")) + kCrLf;
    xml += xmlLine(inner, QStringLiteral("Name"), Name);
    xml += xmlLine(inner, QStringLiteral("Country"), QString::number(Country));
    xml += xmlLine(inner, QStringLiteral("EPObjectDefinition"), EPObjectDefinitionText(EPObjectDefinition));
    xml += xmlLine(inner, QStringLiteral("EnergyCalculationSystem"), EnergyCalculationText());
    xml += xmlLine(inner, QStringLiteral("EnergyBasis"), EnergyBasisText());
    // Written in the unit text in force, which is also what EnergyUnitFromText compares with when
    // reading. The protein system below works the same way.
    xml += xmlLine(inner, QStringLiteral("EnergyUnit"), EnergyUnitText());
    // Two decimals are stored, so finer digits of a factor are lost on the way through a file.
    xml += xmlLine(inner, QStringLiteral("EnergyFactor"), FloatToFixedPadded(5, 2, EnergyFactor).trimmed());
    xml += xmlLine(inner, QStringLiteral("ProteinCalculationSystem"), ProteinCalculationText());
    xml += pad + XmlEndTag(QStringLiteral("EPCalculationObject")) + kCrLf;
    return xml;
}

QString TEnergyProteinCalculation::EnergyCalculationText() const
{
    // The qualifier reaches the free function, which the member of the same name hides.
    return havrion::EnergyCalculationText(EnergyCalculationSystem);
}
QString TEnergyProteinCalculation::EnergyBasisText() const { return havrion::EnergyBasisText(EnergyBasis); }
QString TEnergyProteinCalculation::EnergyUnitText() const { return havrion::EnergyUnitText(EnergyUnit); }
QString TEnergyProteinCalculation::ProteinCalculationText() const
{
    return havrion::ProteinCalculationText(ProteinCalculationSystem);
}

QString TEnergyProteinCalculation::GetDisplayNameNetto() const
{
    // The factor is left out, so two systems that differ only in their factor get the same text
    // here.
    return QStringList{EnergyCalculationText(), EnergyBasisText(), EnergyUnitText(), ProteinCalculationText()}.join(
        QLatin1Char('_'));
}

QString TEnergyProteinCalculation::GetDisplayNameLong() const
{
    // The default of country 1 reads 1_EPDefault_NRC2007_DE_MCal_CP with the built-in texts.
    return Name + QLatin1Char('_') + GetDisplayNameNetto();
}

QString TEnergyProteinCalculation::ReportEPData() const { return GetDisplayNameLong(); }

QString TEnergyProteinCalculation::GetCountryDefaultDisplayName(int country)
{
    // This is the key of a default in the collection, EP_44Default for country 44. The object's
    // own Name follows another pattern, 44_EPDefault, so the two are not interchangeable in
    // lookups.
    return QStringLiteral("EP_%1Default").arg(country);
}

double TEnergyProteinCalculation::ConversionFactorToMJ(TEnergyUnit originEnergyUnit, TEnergyBasis originEnergyBasis)
{
    // The basis matters for the feed unit only.
    switch (originEnergyUnit) {
    case TEnergyUnit::MCal: return MJPerMCal;
    case TEnergyUnit::MJ: return 1.0;
    case TEnergyUnit::fe: return FeedUnitMJ(originEnergyBasis);
    }
    return 1.0;
}

double TEnergyProteinCalculation::EnergyValue(double originFeedValue, TFeedType originFeedType,
                                              const TEnergyRecord &originERecord, const TEnergyRecord &userERecord)
{
    // The factors of the two records play no part in this method. Records that differ only in the
    // system go on, but end with the same value apart from rounding, as basis and unit are undone
    // again.
    if (originERecord.ECSystem == userERecord.ECSystem && originERecord.EBasis == userERecord.EBasis &&
        originERecord.EUnit == userERecord.EUnit)
        return originFeedValue;

    // Hay with 0.5 feed units of NE, for a user with DE and MJ: 0.5 * 9.414 = 4.707 MJ, toME gives
    // 7.054, fromME gives 8.438, and MJ needs no last step.
    double x = originFeedValue * ConversionFactorToMJ(originERecord.EUnit, originERecord.EBasis);
    // The forage equations between bases are fitted regressions, not inverses of each
    // other: a value that keeps its basis is not sent through them.
    if (originERecord.EBasis != userERecord.EBasis) {
        const Forage forage = forageKind(originFeedType);
        x = toME(x, originERecord.EBasis, forage);
        x = fromME(x, userERecord.EBasis, forage);
    }
    // x is on the user's basis by now, so the feed unit is the one of that basis and not of the
    // origin's.
    switch (userERecord.EUnit) {
    case TEnergyUnit::MJ: break;
    case TEnergyUnit::MCal: x /= MJPerMCal; break;
    case TEnergyUnit::fe: x /= FeedUnitMJ(userERecord.EBasis); break;
    }
    return x;
}

double TEnergyProteinCalculation::MyEnergyValue(double originFeedValue, TFeedType originFeedType,
                                                const TEnergyRecord &originERecord) const
{
    // This object's own record takes the part of the user's.
    return EnergyValue(originFeedValue, originFeedType, originERecord, EnergyRecord());
}

double TEnergyProteinCalculation::ProteinValue(double originFeedValue, TFeedType originFeedType,
                                               TProteinCalculationSystem originFeedProteinCalculationSystem,
                                               TProteinCalculationSystem userProteinCalculationSystem)
{
    if (originFeedProteinCalculationSystem == userProteinCalculationSystem)
        return originFeedValue;
    const double x = originFeedValue;
    const bool toCP = userProteinCalculationSystem == TProteinCalculationSystem::CP;
    double result;
    // Each pair runs nearly both ways: 100 CP of hay gives 95.5 - 36.69 = 58.81 DCP, which returns
    // as 99.98. For other feeds 100 CP gives 69.33 DCP.
    if (IsForageFeedType(originFeedType))
        result = toCP ? 1.047 * x + 38.41 : 0.955 * x - 36.69;
    else
        result = toCP ? 1.0526 * x + 27.021 : 0.95 * x - 25.67;
    // Low CP values would turn negative: 30 CP of hay gives 28.65 - 36.69 = -8.04 and is returned
    // as 0. The way back cannot restore the 30.
    return result < 0.0 ? 0.0 : result;
}

double TEnergyProteinCalculation::MyProteinValue(double originFeedValue, TFeedType originFeedType,
                                                 TProteinCalculationSystem originFeedProteinCalculationSystem) const
{
    return ProteinValue(originFeedValue, originFeedType, originFeedProteinCalculationSystem, ProteinCalculationSystem);
}

// ---------------------------------------------------------------------------------------

void TEnergyProteinCalculations::AddEPObject(const QString &key, std::unique_ptr<TEnergyProteinCalculation> epObject)
{
    // Without this test emplace would keep the old entry and silently drop the new object. The
    // object must not be null, because loops over the collection read through each entry.
    if (m_dict.count(key))
        throw std::invalid_argument(QStringLiteral("Duplicate key: %1").arg(key).toStdString());
    m_dict.emplace(key, std::move(epObject));
}

std::unique_ptr<TEnergyProteinCalculation> TEnergyProteinCalculations::RemoveEPObject(const QString &key)
{
    auto it = m_dict.find(key);
    if (it == m_dict.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the object. The caller owns it
    // from here on.
    std::unique_ptr<TEnergyProteinCalculation> taken = std::move(it->second);
    m_dict.erase(it);
    // m_active points into the collection, so it must not outlast the entry's stay there.
    if (m_active == taken.get())
        m_active = nullptr;
    return taken;
}

bool TEnergyProteinCalculations::HasEPObject(const QString &key) const { return m_dict.count(key) > 0; }

TEnergyProteinCalculation *TEnergyProteinCalculations::GetEPObject(const QString &key) const
{
    auto it = m_dict.find(key);
    // The collection keeps ownership; the pointer holds until the entry is removed and its object
    // freed, or Clear is called.
    return it == m_dict.end() ? nullptr : it->second.get();
}

int TEnergyProteinCalculations::Count() const { return int(m_dict.size()); }

int TEnergyProteinCalculations::UserObjectsCount() const
{
    int count = 0;
    for (const auto &entry : m_dict)
        if (entry.second->EPObjectDefinition == TEPObjectDefinition::epUserdefined)
            ++count;
    return count;
}

void TEnergyProteinCalculations::Clear()
{
    // Dropped along with the objects, one of which it may point to.
    m_active = nullptr;
    m_dict.clear();
}

void TEnergyProteinCalculations::SetActiveEPObject(const QString &epObjectName)
{
    // Expects the key, such as EP_44Default, and not the object's Name. An unknown key leaves no
    // system active.
    m_active = GetEPObject(epObjectName);
}

TEnergyProteinCalculation *TEnergyProteinCalculations::GetDefaultCountryEPObject(int country) const
{
    return GetEPObject(TEnergyProteinCalculation::GetCountryDefaultDisplayName(country));
}

QString TEnergyProteinCalculations::GetDefaultEPObjectName(int country)
{
    return QStringLiteral("%1_EPDefault").arg(country);
}

void TEnergyProteinCalculations::GetEPKeys(QStringList &sl) const
{
    for (const auto &entry : m_dict)
        sl.append(entry.first);
    // Sorts the whole list, including whatever the caller had in it before.
    sl.sort(Qt::CaseInsensitive);
}

void TEnergyProteinCalculations::GetEPObjectNames(QStringList &sl) const
{
    // Appended in the order of the collection without sorting, so positions need not match those
    // from GetEPKeys.
    for (const auto &entry : m_dict)
        sl.append(entry.second->GetDisplayNameLong());
}

QString TEnergyProteinCalculations::AsXML(int indent, bool onlyUserdefinedObjects) const
{
    QStringList keys;
    for (const auto &entry : m_dict)
        keys.append(entry.first);
    // Keys that differ only in case compare as equal here, and the stable sort keeps them in the
    // collection's order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    const QString pad = SpaceString(indent);
    QString xml = pad + XmlStartTag(QStringLiteral("EPCalculationObjects")) + kCrLf;
    for (const QString &key : keys) {
        const TEnergyProteinCalculation *object = GetEPObject(key);
        if (onlyUserdefinedObjects && object->EPObjectDefinition != TEPObjectDefinition::epUserdefined)
            continue;
        xml += object->AsXML(indent + 2);
        // Each object already ends its last line, so this adds an empty line after it.
        xml += kCrLf;
    }
    xml += pad + XmlEndTag(QStringLiteral("EPCalculationObjects")) + kCrLf;
    return xml;
}

Outcome TEnergyProteinCalculations::LoadFromXMLFile(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened gives the same result as a completed load, and so does another
    // root element below. Only malformed XML or an object that throws is reported as a failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDomDocument document;
    QString message;
    int line = 0;
    if (!document.setContent(&file, &message, &line))
        return Fail(foundationtexts::OpRegelMetReden.arg(fileName).arg(line).arg(message));
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("EPCalculationObjects"))
        return {};
    // Objects read before the one that throws stay in the collection.
    try {
        LoadFromXMLNode(root);
    } catch (const std::exception &error) {
        return Fail(QStringLiteral("%1: %2").arg(fileName, QString::fromStdString(error.what())));
    }
    return {};
}

void TEnergyProteinCalculations::LoadFromXMLNode(const QDomElement &epCalculationsNode)
{
    for (QDomElement node = epCalculationsNode.firstChildElement(QStringLiteral("EPCalculationObject")); !node.isNull();
         node = node.nextSiblingElement(QStringLiteral("EPCalculationObject"))) {
        auto object = std::make_unique<TEnergyProteinCalculation>(node);
        // Stored under Name, while the built-in defaults have keys of the form EP_44Default, so a
        // file entry named 44_EPDefault stands beside the default. Of several entries with one
        // name the first is kept, and a key already present is not overwritten.
        const QString key = object->Name;
        if (!HasEPObject(key))
            AddEPObject(key, std::move(object));
    }
}

void TEnergyProteinCalculations::AddCountryDefaults()
{
    // The keys are fixed, so a second call on a collection that still holds one of them throws
    // from AddEPObject.
    for (const CountryDefault &d : kCountryDefaults)
        AddEPObject(TEnergyProteinCalculation::GetCountryDefaultDisplayName(d.country),
                    std::make_unique<TEnergyProteinCalculation>(d.country, d.system, d.basis, d.unit, 1.0, d.protein));
}

TEnergyProteinCalculations &GlobalEPCalculations()
{
    static TEnergyProteinCalculations collection;
    // The comma expression fills the collection once, at the first call. Defaults removed later,
    // or dropped by Clear, are not brought back by calling this again.
    static const bool filled = (collection.AddCountryDefaults(), true);
    Q_UNUSED(filled)
    return collection;
}

const TEnergyProteinCalculation *UserEPCalculation() { return g_userEPCalculation; }

void SetUserEPCalculation(const TEnergyProteinCalculation *calculation) { g_userEPCalculation = calculation; }

const TEnergyProteinCalculation *CountryEPCalculation(int country)
{
    // Country 34 has no row of its own and uses that of 44: NRC2007, DE, MJ and CP. A country
    // without a row, such as 66, gives nullptr.
    return GlobalEPCalculations().GetDefaultCountryEPObject(country == 34 ? 44 : country);
}

}  // namespace havrion
