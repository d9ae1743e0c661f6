#pragma once
// The daily nutrient requirement of a horse: the NRC 2007 base through the expressions of
// the requirement list, the B vitamins and optimum factors in code, and the French, Dutch
// and GfE 2014 energy and protein formulas. Everything here works on plain values
// (BehovHest), so the calculation can be tested and timed without a horse object; THest
// fills a BehovHest from itself and stores the results (hestbehov.cpp).

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <array>
#include <vector>

#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "horses/animal.h"
#include "horses/uttrykk.h"

namespace havrion {

class TBehovsListe;

// Everything the requirement calculation reads of a horse.
struct BehovHest {
    double Vekt = 0;
    TDyreKategori Kategori = TDyreKategori::Vedlikehold;
    TArbeidsIntensitet ArbeidsIntensitet = TArbeidsIntensitet::Arbudef;
    TUngDyrTrening UngDyrTrening = TUngDyrTrening::YoungNoTraining;
    double TreningsMengde = 0;
    double VedlikeholdsTurbo = 0;
    TKjonn Kjonn = TKjonn::Hunn;
    TBlodsType BlodsType = TBlodsType::WarmBlood;
    TWeightGainRate OnsketVekstHastighet = TWeightGainRate::Normal;
    int ManedAlder = 0;        // completed months of age
    int DrektighetsManed = 0;  // month of pregnancy
    int LaktasjonsManed = 0;   // month of lactation
    double ForventetVoksenvekt = 0;
    double Sistetilvekst = 0;
    double TeoretiskTilvekstIdag = 0;  // expected daily gain today, kg (read as adg)
    double AlderDager = 0;             // age in days, with the time of day
    int DagerEtterPartus = 0;          // whole days since foaling (negative: foaling ahead)
    QStringList TreningsSessions;      // "kg:minutes:metres per minute:->text"

    // The active-horse marker of the training amount.
    bool Utegang() const { return TreningsMengde > 0.1009 && TreningsMengde < 0.102; }
};

// The six energy fields of a horse: maintenance and total on DE, ME and NE basis.
struct EnergiFelt {
    double DigestibleVedlikehold = 0;
    double MetabolisableVedlikehold = 0;
    double NetVedlikehold = 0;
    double DigestibleEnergyBehov = 0;
    double MetabolisableEnergyBehov = 0;
    double NetEnergyBehov = 0;
};

// One selected feed of the ration, for the French protein digestibility.
struct RasjonsFor {
    double TildeltKg = 0;
    double Protein = 0;  // g per kg of feed
    int Fortype = 0;     // feed category
};

// The ration as the French protein step reads it: whether the feed list holds feeds at
// all, its selected feeds and their protein amount (GiMengdeStoff "Protein").
struct RasjonsProtein {
    bool ForListeTom = true;
    std::vector<RasjonsFor> ValgteFor;
    double Protein = 0;
};

// What the calculation writes. NRC and Behov are indexed by the old analysis index and
// keep the values they held where the calculation sets nothing.
struct BehovTilstand {
    std::vector<double> NRC;
    std::vector<double> Behov;
    EnergiFelt Energi;
    // The weight was below 0 kg: the French energy step left the energy fields as they
    // were. The calculation shows nothing; the window that asked tells the user.
    bool VektUnderNull = false;

    double nrc(int i) const { return i >= 0 && i < int(NRC.size()) ? NRC[size_t(i)] : 0.0; }
    double behov(int i) const { return i >= 0 && i < int(Behov.size()) ? Behov[size_t(i)] : 0.0; }
    void setNrc(int i, double v);
    void setBehov(int i, double v);
};

// ---- NRC 2007 quantities ---------------------------------------------------------------

// The category whose expressions apply: a training horse without training is calculated
// as a maintenance horse.
TDyreKategori BrukteKategori(const BehovHest &h);
// Sweat loss, kg per day.
double Sweatloss(const BehovHest &h);
// Milk yield of a lactating mare, kg per day.
double MilkProduction(const BehovHest &h);
// Demand of the fetus: Mcal DE per day for nutrient 0, g of protein per day otherwise.
double FetalDemands(const BehovHest &h, int nutrientNo);
TMaintLevel_NRC2007 Maintenancelevel_NRC2007(const BehovHest &h);
// Expected dry-matter intake, kg per day.
double DMIntake_NRC2007(const BehovHest &h);
// The energy of one exercise session as a multiple of the (Dutch) maintenance
// requirement of a horse of the weight; 0 for a weight of 0 or below.
double TrainingEnergyRequirement(double vekt, int tweight, int lduration, int lspeed);

// One exercise session line: moved weight (kg), minutes, metres per minute.
struct TreningsOkt {
    int tweight = 0;
    int lduration = 0;
    int lspeed = 0;
};
// Each field is the integer formed by the digits at its start (0 when none).
TreningsOkt LesTreningsOkt(const QString &line);
double TotalExerciseEnergy(double vekt, const QStringList &sessions);

// The extra energy (Mcal DE) of a young horse in training; 0 without training.
double UngHestTreningsTillegg(const BehovHest &h);

// The names of the expression language, read from the plain values and the requirements
// of the previous calculation (copies: the calculation rewrites its own).
class BehovKilde final : public UttrykkKilde {
public:
    BehovKilde(BehovHest h, std::vector<double> behov) : m_h(std::move(h)), m_behov(std::move(behov)) {}
    double Vekt() const override { return m_h.Vekt; }
    int DrektighetsManed() const override { return m_h.DrektighetsManed; }
    int LaktasjonsManed() const override { return m_h.LaktasjonsManed; }
    int ManedAlder() const override { return m_h.ManedAlder; }
    bool UngDyrTrent() const override;
    int Treningsintensitet() const override;
    double TeoretiskTilvekstIdag() const override { return m_h.TeoretiskTilvekstIdag; }
    double MilkProduction() const override { return havrion::MilkProduction(m_h); }
    double Sweatloss() const override { return havrion::Sweatloss(m_h); }
    double FetalDemands(int nutrient) const override { return havrion::FetalDemands(m_h, nutrient); }
    int Maintenancelevel_NRC2007() const override { return int(havrion::Maintenancelevel_NRC2007(m_h)); }
    double Behov(int index) const override;

private:
    BehovHest m_h;
    std::vector<double> m_behov;
};

// ---- French, Dutch and GfE 2014 systems -----------------------------------------------

// Breed and sex supplements.
double FranskTillegg(const BehovHest &h);
double DutchVedlikeholdsFaktor(const BehovHest &h);
double GfETillegg(const BehovHest &h);

// Energy fields in kcal. A negative weight changes nothing (false).
bool BeregnFranskEnergi(const BehovHest &h, EnergiFelt &e);
// Digestible protein and lysine (Behov 1 and 2), g per day; nothing for Udefinert.
void BeregnFranskProtein(const BehovHest &h, BehovTilstand &t);
// Energy fields in feed units, protein and lysine.
void BeregnDutchEnergiProteinbehov(const BehovHest &h, BehovTilstand &t);
// MetabolisableVedlikehold and MetabolisableEnergyBehov in MJ ME, protein and lysine.
void BeregnGfE2014EnergiProtein(const BehovHest &h, BehovTilstand &t);

// ---- Conversion into the setting in force -------------------------------------------

// An energy value in MJ on the setting's basis, in the setting's unit (feed units scaled
// by the setting's factor).
double EnergiIEnhet(double mj, const TEnergiRec &ep);
// The energy requirement of the multiplier x in the setting's unit.
double Energibehov(double x, const BehovTilstand &t, const TEnergiRec &ep);
// The digestibility of the ration's protein for the French crude-protein setting.
double FranskFordoyelighet(const RasjonsProtein &r);

// ---- The whole calculation ------------------------------------------------------------

struct BehovOppsett {
    const TBehovsListe *Liste = nullptr;    // requirement expressions (none: no expressions)
    const TEnergyProteinObj *EP = nullptr;  // setting in force (none: NRC 2007 DE MCal CP)
    int Land = 0;                           // country number in force
    const std::array<double, 30> *Optimum = &nationalTables().MinIntakeDivisors;
};

// The requirement of the horse into t. Nothing is done for a weight of 0; a weight below
// 0 sets t.VektUnderNull (the French energy step refuses it).
void BeregnBehov(const BehovHest &h, const RasjonsProtein &r, const BehovOppsett &o, BehovTilstand &t);
// The parts of it, in calculation order.
void BeregnNRCUttrykk(const BehovHest &h, const TBehovsListe &liste, BehovTilstand &t);
void BeregnVedlikeholdOgArbeid(const BehovHest &h, BehovTilstand &t);
void beregnvitbehov(const BehovHest &h, BehovTilstand &t);
void Beregnopt(const BehovHest &h, int land, const std::array<double, 30> &optimum, BehovTilstand &t);

}  // namespace havrion
