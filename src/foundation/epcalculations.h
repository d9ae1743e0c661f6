#pragma once
// Energy and protein evaluation systems: the names of the systems, bases, units and
// protein kinds, one description of a system (TEnergyProteinCalculation) with the
// conversions of a feed's energy and protein values between systems, and the keyed
// collection of descriptions with one default per country (GlobalEPCalculations).

#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <stdexcept>

#include "foundation/feedconstants.h"
#include "foundation/nationaltables.h"
#include "platform/result.h"

class QDomElement;

namespace havrion {

namespace ep {
Q_NAMESPACE

enum class TEnergyCalculation { nrc2007, fransk, dutch, gfe2014 };
Q_ENUM_NS(TEnergyCalculation)

// Digestible, metabolisable and net energy.
enum class TEnergyBasis { DE, ME, NE };
Q_ENUM_NS(TEnergyBasis)

// fe: the national feed unit.
enum class TEnergyUnit { MCal, MJ, fe };
Q_ENUM_NS(TEnergyUnit)

// Crude protein and digestible crude protein.
enum class TProteinCalculationSystem { CP, DCP };
Q_ENUM_NS(TProteinCalculationSystem)

enum class TEPObjectDefinition { epDefault, epUserdefined };
Q_ENUM_NS(TEPObjectDefinition)

}  // namespace ep

using ep::TEnergyBasis;
using ep::TEnergyCalculation;
using ep::TEnergyUnit;
using ep::TEPObjectDefinition;
using ep::TProteinCalculationSystem;

// The display texts of the enumerations: "NRC2007", "EURO", "DUTCH", "GfE2014"; "DE", "ME",
// "NE"; the energy-unit texts (EnergyUnitTexts of the national tables: "MCal", "MJ" and the
// national feed-unit text); the protein texts (ProteinTypeNames of the national tables,
// "CP" and "DCP" until the national file renames them); "Default", "Userdefined".
QString EnergyCalculationText(TEnergyCalculation value);
QString EnergyBasisText(TEnergyBasis value);
QString EnergyUnitText(TEnergyUnit value);
QString ProteinCalculationText(TProteinCalculationSystem value);
QString EPObjectDefinitionText(TEPObjectDefinition value);
// Text to value: exact comparison; no match gives the first member, several matches the last.
TEnergyCalculation EnergyCalculationFromText(const QString &text);
TEnergyBasis EnergyBasisFromText(const QString &text);
TEnergyUnit EnergyUnitFromText(const QString &text);
TProteinCalculationSystem ProteinCalculationFromText(const QString &text);
TEPObjectDefinition EPObjectDefinitionFromText(const QString &text);

// Energy factors scale energy values; a factor must be a finite number above 0.
bool IsValidEnergyFactor(double factor);

// Feed-unit energy per basis, in MJ: 12.5 (DE), 11.7 (ME), 9.414 (NE).
double FeedUnitMJ(TEnergyBasis basis);
constexpr double MJPerMCal = 4.185;

// How a caller states the system in which an energy value is given.
struct TEnergyRecord {
    TEnergyCalculation ECSystem = TEnergyCalculation::nrc2007;
    TEnergyBasis EBasis = TEnergyBasis::DE;
    TEnergyUnit EUnit = TEnergyUnit::MCal;
    double EFactor = 1.0;
};

// True for the feed types that every conversion treats as forage.
bool IsForageFeedType(TFeedType type);

// Two EP strings (system_basis_unit_factor_protein) name the same setting: compared
// upper-cased, with the first "," of each made "." (1,00 equals 1.00).
bool EPStringsAreIdentical(const QString &epString1, const QString &epString2);

class TEnergyProteinCalculation {
public:
    // Every description names its country and system; there is no empty one.
    TEnergyProteinCalculation() = delete;
    // A country default: Name is Origin + "_EPDefault", EPObjectDefinition epDefault.
    // A factor of 0 or below is refused (std::invalid_argument).
    TEnergyProteinCalculation(int origin, TEnergyCalculation ecSystem, TEnergyBasis eBasis, TEnergyUnit eUnit,
                              double eFactor, TProteinCalculationSystem pcSystem);
    // Filled from an EPCalculationObject element (see LoadFromXMLNode).
    explicit TEnergyProteinCalculation(const QDomElement &epNode);

    TEPObjectDefinition EPObjectDefinition = TEPObjectDefinition::epDefault;
    TEnergyCalculation EnergyCalculationSystem = TEnergyCalculation::nrc2007;
    TEnergyBasis EnergyBasis = TEnergyBasis::DE;
    TEnergyUnit EnergyUnit = TEnergyUnit::MCal;
    double EnergyFactor = 1.0;
    TProteinCalculationSystem ProteinCalculationSystem = TProteinCalculationSystem::CP;
    int Country = 0;
    QString Name;

    TEnergyRecord EnergyRecord() const;

    // Reads the children Name, Country, EPObjectDefinition, EnergyCalculationSystem,
    // EnergyBasis, EnergyUnit, EnergyFactor and ProteinCalculationSystem. A missing or
    // non-integer Country throws std::runtime_error; a factor that is missing, unreadable
    // or not above 0 leaves the factor as it was.
    void LoadFromXMLNode(const QDomElement &epNode);
    // The EPCalculationObject element, one element a line (CR LF), at the given indentation.
    QString AsXML(int indent) const;

    QString EnergyCalculationText() const;
    QString EnergyBasisText() const;
    QString EnergyUnitText() const;
    QString ProteinCalculationText() const;

    // System, basis, unit and protein texts joined by "_" (NRC2007_DE_MCal_CP).
    QString GetDisplayNameNetto() const;
    // Name + "_" + GetDisplayNameNetto().
    QString GetDisplayNameLong() const;
    QString ReportEPData() const;
    // The collection key of a country's default: "EP_" + country + "Default".
    static QString GetCountryDefaultDisplayName(int country);

    // MJ per one unit of energy given in the unit and basis.
    static double ConversionFactorToMJ(TEnergyUnit originEnergyUnit, TEnergyBasis originEnergyBasis);
    // A feed's energy value given under originERecord, expressed under userERecord. The
    // energy factor and the evaluation system itself take no part in the conversion.
    static double EnergyValue(double originFeedValue, TFeedType originFeedType, const TEnergyRecord &originERecord,
                              const TEnergyRecord &userERecord);
    double MyEnergyValue(double originFeedValue, TFeedType originFeedType, const TEnergyRecord &originERecord) const;
    // A feed's protein value converted between crude and digestible crude protein; never below 0.
    static double ProteinValue(double originFeedValue, TFeedType originFeedType,
                               TProteinCalculationSystem originFeedProteinCalculationSystem,
                               TProteinCalculationSystem userProteinCalculationSystem);
    double MyProteinValue(double originFeedValue, TFeedType originFeedType,
                          TProteinCalculationSystem originFeedProteinCalculationSystem) const;
};

class TEnergyProteinCalculations {
public:
    TEnergyProteinCalculations() = default;
    TEnergyProteinCalculations(const TEnergyProteinCalculations &) = delete;
    TEnergyProteinCalculations &operator=(const TEnergyProteinCalculations &) = delete;

    // Takes ownership. A key present already throws std::invalid_argument (the object is freed).
    void AddEPObject(const QString &key, std::unique_ptr<TEnergyProteinCalculation> epObject);
    // Takes the object out and hands it to the caller; nullptr when the key is absent.
    std::unique_ptr<TEnergyProteinCalculation> RemoveEPObject(const QString &key);
    bool HasEPObject(const QString &key) const;
    TEnergyProteinCalculation *GetEPObject(const QString &key) const;
    int Count() const;
    int UserObjectsCount() const;
    void Clear();

    void SetActiveEPObject(const QString &epObjectName);
    TEnergyProteinCalculation *ActiveEPObject() const { return m_active; }

    // The default of a country (key "EP_" + country + "Default"), or nullptr.
    TEnergyProteinCalculation *GetDefaultCountryEPObject(int country) const;
    // The Name of a country's default: country + "_EPDefault".
    static QString GetDefaultEPObjectName(int country);

    // Sorts the list and adds every key.
    void GetEPKeys(QStringList &sl) const;
    // Adds the long display name of every description, in key order.
    void GetEPObjectNames(QStringList &sl) const;

    QString AsXML(int indent, bool onlyUserdefinedObjects) const;
    // Reads the descriptions of an EPCalculationObjects file; a missing file or another
    // root loads nothing. A description whose name is a key already is discarded; a file
    // that does not parse, or a description that cannot be read, ends the load with a
    // reason naming the file (the descriptions read before it stay); it shows nothing.
    Outcome LoadFromXMLFile(const QString &fileName);
    void LoadFromXMLNode(const QDomElement &epCalculationsNode);

    // Adds the default of every supported country under its key.
    void AddCountryDefaults();

private:
    std::map<QString, std::unique_ptr<TEnergyProteinCalculation>> m_dict;
    TEnergyProteinCalculation *m_active = nullptr;
};

// The process-wide collection, holding the country defaults from its first use.
TEnergyProteinCalculations &GlobalEPCalculations();

// The evaluation system of the user's country, chosen at start; nullptr until then.
const TEnergyProteinCalculation *UserEPCalculation();
void SetUserEPCalculation(const TEnergyProteinCalculation *calculation);
// The default of a country from GlobalEPCalculations, country 34 taking that of 44;
// nullptr for a country without a default.
const TEnergyProteinCalculation *CountryEPCalculation(int country);

}  // namespace havrion
