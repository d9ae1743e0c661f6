#pragma once
// The energy and protein setting (TEnergyProteinObj): one named evaluation system,
// energy basis, unit, factor and protein system for a country; the list of named
// settings (TEnProList) kept in "EPListe.hve"; and the setting in force (GlobalEPObject),
// a private copy of one of them chosen at start.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/componenttext.h"
#include "foundation/epcalculations.h"

namespace havrion {

struct TEnergiRec {
    TEnergyCalculation EnergiBeregning = TEnergyCalculation::nrc2007;
    TEnergyBasis EnergiBasis = TEnergyBasis::DE;
    TEnergyUnit EnergiEnhet = TEnergyUnit::MCal;
    double EnergiFaktor = 1.0;
    TProteinCalculationSystem ProteinBeregning = TProteinCalculationSystem::CP;
};

// The language name of a basis: "verteerbare energie", "metabole energie", "netto energie".
QString EnergyBasisLanguageName(TEnergyBasis basis);
// The system and unit lines of a setting's description (lines separated by CR); the factor
// line only when the factor is not 1. Feed lists and horses describe their setting with it.
QString EnergyRecordDescription(const TEnergiRec &rec);
// The key text of a setting: system, basis, unit, factor (two decimals, ".") and protein
// joined by "_", e.g. NRC2007_DE_MCal_1.00_CP, EURO_NE_FU_0.90_DCP.
QString GenerateEPString(const TEnergiRec &rec);
// The stored short name of a protein system: "CP" or "DCP".
QString ProteinSystemShortName(TProteinCalculationSystem system);
// A feed list's information lines: the date of its last change, its setting's description
// and its protein system, separated by CR.
QString FeedListInfoText(const QString &lastChangedCaption, const QDateTime &lastChanged, const TEnergiRec &rec);

class TEnergyProteinObj : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TEnergyProteinObj")
    Q_PROPERTY(QString Navn READ Navn WRITE SetNavn)
    Q_PROPERTY(int CountryNo READ CountryNo WRITE SetCountryNo)
    Q_PROPERTY(havrion::ep::TEnergyCalculation Energiberegning READ Energiberegning WRITE SetEnergiberegning)
    Q_PROPERTY(havrion::ep::TEnergyBasis EnergiBasis READ EnergiBasis WRITE SetEnergiBasis)
    Q_PROPERTY(havrion::ep::TEnergyUnit EnergiEnhet READ EnergiEnhet WRITE SetEnergiEnhet)
    Q_PROPERTY(double EnergiFaktor READ EnergiFaktor WRITE SetEnergiFaktor)
    Q_PROPERTY(havrion::ep::TProteinCalculationSystem ProteinBeregning READ ProteinBeregning WRITE SetProteinBeregning)

public:
    // All enumerations at their first member, country 0, no name, factor 1.0.
    explicit TEnergyProteinObj(QObject *owner = nullptr);

    // A new setting under the given owner with the same name, country and record.
    TEnergyProteinObj *AutoKopier(QObject *owner) const;
    std::unique_ptr<TEnergyProteinObj> Copy() const;

    QString Navn() const { return IntNavn; }
    void SetNavn(const QString &navn) { IntNavn = navn; }
    int CountryNo() const { return IntCountryNo; }
    void SetCountryNo(int country) { IntCountryNo = country; }
    // The record as a whole (not stored); a factor of 0 or below is refused and the
    // setting keeps its factor.
    TEnergiRec EnergiRec() const { return IntEnergiRec; }
    void SetEnergiRec(const TEnergiRec &rec);
    TEnergyCalculation Energiberegning() const { return IntEnergiRec.EnergiBeregning; }
    void SetEnergiberegning(TEnergyCalculation value) { IntEnergiRec.EnergiBeregning = value; }
    TEnergyBasis EnergiBasis() const { return IntEnergiRec.EnergiBasis; }
    void SetEnergiBasis(TEnergyBasis value) { IntEnergiRec.EnergiBasis = value; }
    TEnergyUnit EnergiEnhet() const { return IntEnergiRec.EnergiEnhet; }
    void SetEnergiEnhet(TEnergyUnit value) { IntEnergiRec.EnergiEnhet = value; }
    double EnergiFaktor() const { return IntEnergiRec.EnergiFaktor; }
    // Returns false, keeping the factor, for a factor of 0 or below (or not a number).
    bool SetEnergiFaktor(double factor);
    TProteinCalculationSystem ProteinBeregning() const { return IntEnergiRec.ProteinBeregning; }
    void SetProteinBeregning(TProteinCalculationSystem value) { IntEnergiRec.ProteinBeregning = value; }

    // The energy part in the form the evaluation systems take.
    TEnergyRecord EnergyRecord() const;

    // The key text of the setting, e.g. NRC2007_DE_MCal_1.00_CP, DUTCH_NE_FU_1.00_DCP.
    QString GenerateEPString() const;
    // Writes the setting's energy unit into the unit of national nutrient 0: "MCal", "MJ",
    // or the feed unit of the country (31 "EWpa", 33 "UFC", 45 "fe", 47 "FEh", other "FU").
    void SettEnergiEnhet(int countryNo) const;
    // An energy value given under basis, unit and factor, expressed under this setting's.
    // A given factor of 0 or below cannot scale anything and is not applied.
    double TranslateEnergy(double value, TEnergyBasis basis, TEnergyUnit unit, double factor) const;

    // The multi-line description (lines separated by CR).
    QString TestskrivEPObject() const;
    QString EPObjectDescriptionString() const;
    QString EPObjectShortDescriptionString() const;

    // One setting alone in component text form.
    Outcome LoadFromFile(const QString &fileName);
    Outcome writeToFile(const QString &fileName) const;

private:
    TEnergiRec IntEnergiRec;
    QString IntNavn;
    int IntCountryNo = 0;
};

class TEnProList : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TEnProList")
    Q_PROPERTY(QString EPListeNavn READ EPListeNavn WRITE SetEPListeNavn)

public:
    explicit TEnProList(QObject *owner = nullptr);
    ~TEnProList() override;

    QString EPListeNavn() const { return m_navn; }
    void SetEPListeNavn(const QString &navn) { m_navn = navn; }
    // The settings in list order (owned by the list).
    const QList<TEnergyProteinObj *> &Liste() const { return IntListe; }

    void Clear();
    TEnergyProteinObj *GetEPObj(int index) const;
    // Replaces the entry (freeing the old one) when the index is below the count, otherwise appends.
    void SetEPObj(int index, TEnergyProteinObj *setting);
    // Appends; the list takes ownership.
    void Add(TEnergyProteinObj *setting);
    // Takes the setting out of the list and frees it; nullptr or a stranger does nothing.
    void Remove(TEnergyProteinObj *setting);
    int AntallObjekter() const { return int(IntListe.size()); }
    QStringList LeverEPObjektNavneliste() const;
    // The first setting of the country. Country 44 is taken as 353 (Ireland) where the
    // currency symbol is the euro sign.
    TEnergyProteinObj *LeverLandsObjekt(int country) const;
    // The first setting of exactly that name; nullptr for an empty name.
    TEnergyProteinObj *LeverObjektFraNavn(const QString &name) const;

    // Appends the settings of the file.
    Outcome LoadFromFile(const QString &fileName);
    Outcome writeToFile(const QString &fileName) const;

    QList<StreamedObject *> streamedChildren() const override;
    void childLoaded(StreamedObject *child) override;

private:
    QString m_navn;
    QList<TEnergyProteinObj *> IntListe;
};

// Registers TEnergyProteinObj and TEnProList with the component reader (once).
void registerEnergyProteinClasses();

// The country whose settings the start looks for: the language file's name can name
// another country than the program's (ENA.INI 66, ENI.INI 353, ENU.INI and ENC.INI 1,
// ESP.INI 34), the later test winning.
int EPCountryOfNationalFile(int country, const QString &nationalIniFileName);

// The setting in force at start, as a new copy: the setting named lastName when the list
// holds it; otherwise the first setting of the country (EPCountryOfNationalFile). When
// the list has none for that country, the program's own country is tried, and then the
// country's default evaluation system, so a setting is always in force.
std::unique_ptr<TEnergyProteinObj> ChooseSettingInForce(const TEnProList &list, const QString &lastName, int country,
                                                        const QString &nationalIniFileName);
// A setting made from a country's default evaluation system (named like it, e.g.
// 47_EPDefault); nullptr for a country without a default.
std::unique_ptr<TEnergyProteinObj> SettingFromCountryDefault(int country);

// The setting in force; nullptr until the start has chosen one.
TEnergyProteinObj *GlobalEPObject();
// Makes the setting the one in force (the previous one is freed), writes its energy unit
// into the national nutrient table for the country and names the protein nutrient by its
// protein system.
void PutSettingInForce(std::unique_ptr<TEnergyProteinObj> setting, int countryNo);
// Replaces the setting in force without touching the national tables (nullptr clears it).
void SetGlobalEPObject(std::unique_ptr<TEnergyProteinObj> setting);

// Announces that another setting was put in force (SetGlobalEPObject) or that the one in
// force changed a stored value; what is computed under it follows.
class SettingInForceSignals : public QObject {
    Q_OBJECT
signals:
    void changed();
};
SettingInForceSignals &settingInForceSignals();

// The list of named settings of this run (owned by the main window); nullptr when none.
TEnProList *GlobalEPList();
void SetGlobalEPList(TEnProList *list);

}  // namespace havrion
