// The requirement calculation of THest: the horse's values handed to the calculation on
// plain values (behovberegning.h) and its results stored back into the horse.

#include <QDateTime>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/preferences.h"
#include "horses/behovberegning.h"
#include "horses/behovsliste.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/vekst.h"

namespace havrion {

namespace {

// Copies the whole list into a plain vector. The calculation then works on its own figures, and
// the horse keeps its old ones until skrivArray.
std::vector<double> lesArray(const TAnalyseArray &a) { return {a.Liste().begin(), a.Liste().end()}; }

// Sets only entries that are new or differ, so a figure that came out the same causes no
// SetAnalyse call. With 1, 2, 3 in the array and 1, 5, 3, 4 in verdier, only index 1 and index 3
// are set. Entries past the end of verdier keep their value.
void skrivArray(TAnalyseArray &a, const std::vector<double> &verdier)
{
    // The count is tested first, so GetAnalyse is not asked for an index past the end.
    for (size_t i = 0; i < verdier.size(); ++i)
        if (i >= size_t(a.count()) || a.GetAnalyse(int(i)) != verdier[i])
            a.SetAnalyse(int(i), verdier[i]);
}

// The selected feeds of the ration with their protein, for the French protein step; the
// ration's protein is summed over the same feeds.
RasjonsProtein rasjonsProtein(const TAnimal &hest)
{
    RasjonsProtein r;
    const TForListe *liste = hest.ForListe();
    // Without a feed list the result keeps its default values, ForListeTom included.
    if (!liste)
        return r;
    // Tells whether the list holds no feeds at all. A list with feeds of which none is selected
    // gives false here and an empty ValgteFor.
    r.ForListeTom = liste->AntallFor() == 0;
    for (const TFor *f : liste->Liste()) {
        if (!f || !f->Valgt())
            continue;
        // The protein figure is per kilo: 2 kg at 80 and 5 kg at 50 add 160 and 250, together 410.
        const double protein = f->GetNutrientValue(QStringLiteral("Protein"));
        r.ValgteFor.push_back({f->TildeltKg(), protein, f->Fortype()});
        r.Protein += protein * f->TildeltKg();
    }
    return r;
}

}  // namespace

// Gathers the horse's inputs in one plain value. The requirement functions read this value and not
// the horse, so an input they need must be filled in here.
BehovHest THest::BehovGrunnlag() const
{
    BehovHest h;
    h.Vekt = Vekt();
    h.Kategori = Kategori();
    h.ArbeidsIntensitet = ArbeidsIntensitet();
    h.UngDyrTrening = UngDyrTrening();
    h.TreningsMengde = TreningsMengde();
    h.VedlikeholdsTurbo = VedlikeholdsTurbo();
    h.Kjonn = Kjonn();
    h.BlodsType = BlodsType();
    h.OnsketVekstHastighet = OnsketVekstHastighet();
    // The clock is asked once: every date of the calculation counts from the same moment.
    const LocalMoment now = clock().localNow();
    const QDate today = now.date;
    h.ManedAlder = ManedAlder(today);
    h.DrektighetsManed = DrektighetsManed(today);
    h.LaktasjonsManed = LaktasjonsManed(today);
    h.ForventetVoksenvekt = ForventetVoksenvekt();
    h.Sistetilvekst = Sistetilvekst();
    h.TeoretiskTilvekstIdag = TeoretiskTilvekst(today);
    // Whole days plus the part of today that has passed. At 18:00 that part is 64800000 / 86400000
    // = 0.75, so 100 days become 100.75.
    h.AlderDager = AlderIDager(Fodselsdato(), today) + now.msecsSinceStartOfDay / 86400000.0;
    // An empty foaling date counts as day 0 of the date numbers, as a stored 0 does.
    h.DagerEtterPartus = int(AlderIDager(PartusDato(), today));
    h.TreningsSessions = slTreningsSessions();
    return h;
}

// The requirement figures are copied as they stand at the call; nothing is recalculated here.
BehovKilde THest::Uttrykkskilde() const { return BehovKilde(BehovGrunnlag(), lesArray(*Behov())); }

// The requirement steps' way to the horse's energy fields.
class BehovStegTilgang {
public:
    // Returns a reference, so what kjorSteg assigns through it lands in the horse itself.
    static std::array<double, 6> &energi(THest &hest) { return hest.m_energi; }
};

namespace {

// Runs a calculation step on the horse's own arrays and energy fields.
template <typename Steg>
void kjorSteg(THest &hest, Steg steg)
{
    const BehovHest h = hest.BehovGrunnlag();
    BehovTilstand t;
    t.NRC = lesArray(*hest.NRC());
    t.Behov = lesArray(*hest.Behov());
    std::array<double, 6> &felt = BehovStegTilgang::energi(hest);
    // Filled by position here but written back by name below. Both must agree on which slot holds
    // which figure, or the figures would trade places from one step to the next.
    t.Energi = {felt[0], felt[1], felt[2], felt[3], felt[4], felt[5]};
    // The step changes only the copies in t. The arrays and energy fields are stored after it
    // returns, so a step that throws leaves them as they were.
    steg(h, t);
    skrivArray(*hest.NRC(), t.NRC);
    skrivArray(*hest.Behov(), t.Behov);
    felt = {t.Energi.DigestibleVedlikehold, t.Energi.MetabolisableVedlikehold, t.Energi.NetVedlikehold,
            t.Energi.DigestibleEnergyBehov, t.Energi.MetabolisableEnergyBehov, t.Energi.NetEnergyBehov};
}

}  // namespace

void THest::Beregnbehov()
{
    // Cleared before the weight test, so a horse whose weight is now 0 does not keep the answer of
    // an earlier calculation.
    m_vektUnderNull = false;
    // A weight of 0 ends here with the earlier requirement and energy figures still in place.
    if (Vekt() == 0)
        return;
    BehovOppsett o;
    o.Liste = &GlobalBehovsListe();
    o.EP = GlobalEPObject();
    o.Land = HasPreferences() ? preferences().GSpraakNr() : 0;
    const RasjonsProtein r = rasjonsProtein(*this);
    kjorSteg(*this, [this, &o, &r](const BehovHest &h, BehovTilstand &t) {
        BeregnBehov(h, r, o, t);
        // Copied out here because t ends with kjorSteg, while BehovVekt is asked later.
        m_vektUnderNull = t.VektUnderNull;
    });
}

// Reports what the last Beregnbehov or BeregnFranskEnergi found and calculates nothing itself.
Outcome THest::BehovVekt() const
{
    if (m_vektUnderNull)
        return Fail(horsetexts::VektUnderNull);
    return {};
}

void THest::beregnvitbehov()
{
    // The havrion:: prefix is needed: inside the class the bare name finds the member function,
    // not the free one.
    kjorSteg(*this, [](const BehovHest &h, BehovTilstand &t) { havrion::beregnvitbehov(h, t); });
}

void THest::Beregnopt()
{
    const int land = HasPreferences() ? preferences().GSpraakNr() : 0;
    kjorSteg(*this, [land](const BehovHest &h, BehovTilstand &t) {
        havrion::Beregnopt(h, land, nationalTables().MinIntakeDivisors, t);
    });
}

void THest::BeregnFranskEnergi()
{
    kjorSteg(*this, [this](const BehovHest &h, BehovTilstand &t) {
        // The free function returns false when the weight fails, hence the negation. It is handed
        // only the energies, so both arrays come back as they were read.
        m_vektUnderNull = !havrion::BeregnFranskEnergi(h, t.Energi);
    });
}

void THest::BeregnFranskProtein()
{
    kjorSteg(*this, [](const BehovHest &h, BehovTilstand &t) { havrion::BeregnFranskProtein(h, t); });
}

void THest::BeregnDutchEnergiProteinbehov()
{
    kjorSteg(*this, [](const BehovHest &h, BehovTilstand &t) { havrion::BeregnDutchEnergiProteinbehov(h, t); });
}

void THest::BeregnGfE2014EnergiProtein()
{
    kjorSteg(*this, [](const BehovHest &h, BehovTilstand &t) { havrion::BeregnGfE2014EnergiProtein(h, t); });
}

// This and the functions below that use BehovGrunnlag() gather the inputs afresh on each call,
// with a new look at the clock, and store nothing in the horse.
double THest::Sweatloss() const { return havrion::Sweatloss(BehovGrunnlag()); }
double THest::MilkProduction() const { return havrion::MilkProduction(BehovGrunnlag()); }
double THest::FetalDemands(int NutrientNo) const { return havrion::FetalDemands(BehovGrunnlag(), NutrientNo); }

TMaintLevel_NRC2007 THest::Maintenancelevel_NRC2007() const
{
    return havrion::Maintenancelevel_NRC2007(BehovGrunnlag());
}

double THest::DMIntake_NRC2007() const { return havrion::DMIntake_NRC2007(BehovGrunnlag()); }

double THest::TrainingEnergyRequirement(int tweight, int lduration, int lspeed) const
{
    return havrion::TrainingEnergyRequirement(Vekt(), tweight, lduration, lspeed);
}

double THest::TotalExerciseEnergy() const { return havrion::TotalExerciseEnergy(Vekt(), slTreningsSessions()); }

}  // namespace havrion
