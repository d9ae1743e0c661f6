#pragma once
// Energy and protein conversion of feed-list feeds: the fixed regressions that carry a
// feed's energy (per kilo of dry matter) from one setting (system, basis, unit, factor)
// into another through ME in MJ, the factors between evaluation systems, the protein
// regressions between CP and DCP, and the energy of one kilo of barley.
//
// The TForListe operations built on these (SynkroniserEnergiBeregninger, SynkForEP,
// AddEPSynchronized, GiByggEnergi, IdenticalEPCalculation) are declared in forliste.h.

#include "feeds/for.h"
#include "foundation/enproobj.h"
#include "foundation/epcalculations.h"

namespace havrion {

// Energy of one kilo of barley in MJ by basis: DE 12.5, ME 11.7, NE 9.414. A feed unit
// is MJ / barley constant of the basis * the setting's energy factor.
double ByggKonstant(TEnergyBasis basis);

// The energy of one kilo of barley in a setting: the barley constant of the basis;
// in MCal / 3.5 * factor; in feed units the factor itself; in MJ the constant.
double GiByggEnergi(const TEnergiRec &rec);

// All five fields equal (the factor compared exactly).
bool IdenticalEPCalculation(const TEnergiRec &a, const TEnergiRec &b);

// The factors between the energy systems of a list (own) and of the other setting
// (foreign): 1.0 each, except French or Dutch against NRC 2007 (roughage 1.05,
// concentrate 1.2) and NRC 2007 against French or Dutch (their inverses).
struct EnergySystemFactors {
    double Roughage = 1.0;
    double Concentrate = 1.0;
    // Concentrate and supplement categories take the concentrate factor, every other
    // category the roughage factor.
    double forCategory(TForkategorier category) const;
};
EnergySystemFactors EnergySystemConversionFactors(TEnergyCalculation own, TEnergyCalculation foreign);

// How the system factor is applied: a whole list converted into a new setting multiplies
// by it, a feed taken into a list from another setting divides by it (the factors are
// always those of the pair (list's system, other system), so both directions agree).
enum class SystemFactorUse { Multiply, Divide };

// An energy value per kilo of dry matter in setting `from`, expressed in setting `to`:
// to MJ (feed units times the barley constant of the basis, divided by the setting's
// factor when that is not 0), to ME, to the target basis, to the target unit, and the
// system factor. Roughage categories have their own regressions (haylage, category 2,
// its own DE coefficients); every other category, 5 and 11 included, the others.
double ConvertEnergyPerKgDM(double energy, TForkategorier category, const TEnergiRec &from, const TEnergiRec &to,
                            double systemFactor, SystemFactorUse use);

// A protein value per kilo of dry matter converted into the given system (from the
// other one). Results are not limited at 0.
double ConvertProteinPerKgDM(double protein, TForkategorier category, TProteinCalculationSystem into);

// Converts one feed from setting `from` into setting `to`: per kilo of dry matter, the
// energy, the protein when convertProtein (into to.ProteinBeregning), back per kilo.
void ConvertFeedEP(TFor &feed, const TEnergiRec &from, const TEnergiRec &to, const EnergySystemFactors &factors,
                   SystemFactorUse use, bool convertProtein);

}  // namespace havrion
