/*
 * Computes a horse's expected weight and daily gain from its age, its body weight from chest
 * girth, and limits for its feed intake. The functions keep no state of their own. The date-based
 * growth overloads turn two dates into an age in days, ask the global setting for the curve and
 * pass both to the overloads that hold the formulas. The girth estimate inverts the weight formula
 * by trying one girth after another.
 */
#include "horses/vekst.h"

#include <algorithm>
#include <cmath>

#include "foundation/componenttext.h"
#include "foundation/enproobj.h"
#include "foundation/vekt.h"

namespace havrion {
namespace {

// A date that is not set stands for the date number 0, as it does in the files.
QDate satt(const QDate &dato) { return dato.isValid() ? dato : DelphiToDate(0); }

// The weight from the adult formula, and the young warm- and cold-blood formulas.
double voksenFormel(double g) { return ((4.5 * g - 370) + (6.25 * g - 625)) / 2; }
double varmblodFormel(double m, double g) { return 16.47 * m - 122.4 - 0.321 * m * m + 1.848 * g; }
double kaldblodFormel(double m, double g) { return 20.85 * m + 38.4 - 0.378 * m * m + 0.598 * g; }

// First girth the search tries. EstimerBrystmal returns one less than the girth where it stops, so
// 64 is its lowest estimate.
constexpr int kMinsteBrystmal = 65;
constexpr int kStorsteBrystmal = 360;

}  // namespace

Vekstkurve VekstkurveIKraft()
{
    const TEnergyProteinObj *setting = GlobalEPObject();
    return setting && setting->Energiberegning() == TEnergyCalculation::fransk ? Vekstkurve::Fransk : Vekstkurve::NRC;
}

double AlderIDager(const QDate &fodselsdato, const QDate &dato)
{
    return DateToDelphi(dato) - DateToDelphi(fodselsdato);
}

// Both curves start near a tenth of the adult weight: for 500 kg, day 0 gives 50 kg on the French
// curve and 48.5 kg on the NRC one.
double TeoretiskVekt(Vekstkurve kurve, double dager, double voksenvekt)
{
    if (kurve == Vekstkurve::Fransk)
        return (1 - std::exp(-0.0027 * dager)) * 0.92 * voksenvekt + 0.1 * voksenvekt;
    return ((1 - std::exp(-0.0772 * dager / 30.4)) * 90.3 + 9.7) * voksenvekt / 100;
}

// The derivative of TeoretiskVekt by days, so a curve's constants must change in both functions
// together. For NRC, 90.3 * 0.0772 is rounded to 6.971, and 3040 is 30.4 * 100.
double TeoretiskTilvekst(Vekstkurve kurve, double dager, double voksenvekt)
{
    if (kurve == Vekstkurve::Fransk)
        return std::exp(-0.0027 * dager) * 0.92 * voksenvekt * 0.0027;
    return std::exp(-0.0772 * dager / 30.4) * 6.971 * voksenvekt / 3040;
}

double TeoretiskVekt(const QDate &fodselsdato, const QDate &aktuellDato, double voksenvekt)
{
    return TeoretiskVekt(VekstkurveIKraft(), AlderIDager(fodselsdato, aktuellDato), voksenvekt);
}

double TeoretiskTilvekst(const QDate &fodselsdato, const QDate &aktuellDato, double voksenvekt)
{
    return TeoretiskTilvekst(VekstkurveIKraft(), AlderIDager(fodselsdato, aktuellDato), voksenvekt);
}

double DagensUngdyrvektFra(const TVektListe &vekter, const QDate &idag, double teoretiskVekt)
{
    if (vekter.count() >= 2) {
        const TVekt *siste = vekter.GetLast();
        if (DateToDelphi(idag) <= siste->Dato())
            return siste->Vekt();
    }
    return teoretiskVekt;
}

double BrystmalAlderManeder(bool ungdyr, const QDate &fodselsdato, const QDate &idag)
{
    // The age is a double, so the division keeps fractions: 400 days give 13.33 months. The 19
    // lies above the 18-month limit in KroppsVektFraBrystmal and so selects the adult formula.
    return ungdyr ? AlderIDager(fodselsdato, idag) / 30 : 19;
}

double KroppsVektFraBrystmal(double manedAlder, TBlodsType blodsType, double brystmal, double holdFaktor)
{
    const double m = manedAlder;
    const double g = brystmal;
    double vekt;
    // Between 15 and 18 months the young and adult formulas are averaged. A warm-blood of 16
    // months with 160 cm gets (354.6 + 362.5) / 2, about 358.6 kg, before the condition factor.
    if (m < 15)
        vekt = blodsType == TBlodsType::ColdBlood ? kaldblodFormel(m, g) : varmblodFormel(m, g);
    else if (m < 18)
        vekt =
            ((blodsType == TBlodsType::WarmBlood ? varmblodFormel(m, g) : kaldblodFormel(m, g)) + voksenFormel(g)) / 2;
    else
        vekt = voksenFormel(g);
    return vekt * holdFaktor;
}

int EstimerBrystmal(double manedAlder, TBlodsType blodsType, double holdFaktor, double vekt)
{
    int g = kMinsteBrystmal;
    // Stops at the first girth that weighs more than the target. For an adult with factor 1 and
    // 470 kg, 180 cm gives exactly 470 and 181 cm gives 475.4, so the result is 180.
    while (g < kStorsteBrystmal && !(KroppsVektFraBrystmal(manedAlder, blodsType, g, holdFaktor) > vekt))
        ++g;
    return g >= kStorsteBrystmal ? -1 : g - 1;
}

// Both age checks are strict, so a horse born exactly 36 months ago passes neither. An unset birth
// date counts as very old and fails here.
bool UngHestAlderOK(const QDate &fodselsdato, const QDate &idag) { return satt(fodselsdato) > idag.addMonths(-36); }

bool VoksenHestAlderOK(const QDate &fodselsdato, const QDate &idag) { return satt(fodselsdato) < idag.addMonths(-36); }

bool ParringsDatoOK(const QDate &parringsDato, const QDate &idag)
{
    const QDate dato = satt(parringsDato);
    // The day exactly 12 months back is already too old, while today still counts. An unset date
    // fails the lower limit.
    return dato > idag.addMonths(-12) && dato <= idag;
}

bool PartusDatoOK(const QDate &partusDato, const QDate &idag)
{
    const QDate dato = satt(partusDato);
    return dato > idag.addMonths(-17) && dato <= idag;
}

int BeregnVoksenAlder(const QDate &fodtDato, const QDate &idag) { return idag.year() - satt(fodtDato).year(); }

double EffektivBeitetid(int timerBeiting)
{
    // Each hour adds its own share, so 8 hours give 3 + 2.7 + 1.6 = 7.3.
    double hours = 0;
    for (int h = 1; h <= std::min(timerBeiting, 22); ++h) {
        if (h <= 3)
            hours += 1.0;
        else if (h <= 6)
            hours += 0.9;
        else if (h <= 9)
            hours += 0.8;
        else if (h <= 15)
            hours += 0.7;
        else
            hours += 0.5;
    }
    return hours;
}

double DMBeiteinntak(bool lakterende, double vekt, double beitefaktor, double effektivBeitetid)
{
    const double e = effektivBeitetid;
    if (lakterende)
        return vekt * 0.002 * beitefaktor * e;
    // The 0.016 is 8 hours at 0.002, so the two branches meet at 8. With 500 kg, factor 1 and 10
    // effective hours the intake is 9 kg, against 10 kg when lactating.
    if (e > 8)
        return vekt * beitefaktor * ((e - 8) * 0.001 + 0.016);
    return vekt * beitefaktor * 0.002 * e;
}

double MaxForTsProsent(bool paBeite, bool ungdyr, bool lakterende, bool intensTrening, qint64 alderDager)
{
    // The order decides: pasture overrides age and training, and a young horse is judged by age
    // alone before lactation or training is looked at.
    if (paBeite)
        return lakterende ? 3.5 : 2.5;
    if (ungdyr)
        return alderDager < 305 ? 3.5 : alderDager < 549 ? 3.0 : 2.5;
    if (lakterende)
        return 3.0;
    return intensTrening ? 3.0 : 2.5;
}

double MinGrovforTsFaktor(bool ungdyr, bool trener, qint64 alderDager)
{
    if (!ungdyr)
        return 0.01;
    if (trener)
        return 0.0106;
    return alderDager < 366 ? 0.0146 : 0.012;
}

}  // namespace havrion
