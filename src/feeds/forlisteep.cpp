/*
 * Converts the energy and protein of feeds between settings. A value travels from its own unit to
 * MJ, from its basis to ME, and back out to the target's basis and unit; a factor between
 * evaluation systems is applied last. ConvertFeedEP does this for one feed, and the TForListe
 * methods choose the direction: SynkroniserEnergiBeregninger moves the whole list to a new
 * setting, while SynkForEP brings one foreign feed into the list's setting. Both first refresh the
 * list's two stored system factors through SetEnergySystemConversionFactors.
 */
#include "feeds/forlisteep.h"

#include "feeds/forliste.h"

namespace havrion {

namespace {

const QString EnergyName = QStringLiteral("Energy");
const QString ProteinName = QStringLiteral("Protein");

// Changes only the DE coefficients; for NE this category is treated like other roughage.
constexpr TForkategorier OwnHaylage = 2;

bool isFrenchOrDutch(TEnergyCalculation system)
{
    return system == TEnergyCalculation::fransk || system == TEnergyCalculation::dutch;
}

// Energy in MJ of the setting's basis.
double toMJ(double energy, const TEnergiRec &rec)
{
    switch (rec.EnergiEnhet) {
    case TEnergyUnit::MCal: return energy * MJPerMCal;
    case TEnergyUnit::MJ: return energy;
    case TEnergyUnit::fe:
        energy *= ByggKonstant(rec.EnergiBasis);
        // The test avoids a division by zero; a factor of 0 then counts as 1. With the ME constant
        // of 11.7 and factor 1, 2 feed units are 23.4 MJ.
        return rec.EnergiFaktor != 0 ? energy / rec.EnergiFaktor : energy;
    }
    return energy;
}

double fromMJ(double mj, const TEnergiRec &rec)
{
    switch (rec.EnergiEnhet) {
    case TEnergyUnit::MCal: return mj * (1.0 / MJPerMCal);
    case TEnergyUnit::MJ: return mj;
    // The inverse of toMJ for any factor but 0: 23.4 MJ on the ME basis with factor 1 gives 2 feed
    // units.
    case TEnergyUnit::fe: return mj / ByggKonstant(rec.EnergiBasis) * rec.EnergiFaktor;
    }
    return mj;
}

double toME(double e, TEnergyBasis basis, TForkategorier category)
{
    if (IForKlasse(GrovforKategorier, category)) {
        switch (basis) {
        case TEnergyBasis::DE: return category == OwnHaylage ? 0.8636 * e - 0.5889 : 0.8569 * e - 0.1757;
        // For NE 6 this gives 9.252 + 0.328 - 0.864 = 8.716 ME.
        case TEnergyBasis::NE: return 1.542 * e + 0.328 - 0.024 * e * e;
        case TEnergyBasis::ME: return e;
        }
        return e;
    }
    switch (basis) {
    case TEnergyBasis::DE: return 0.9 * e;
    case TEnergyBasis::NE: return 1.27 * e;
    case TEnergyBasis::ME: return e;
    }
    return e;
}

// For roughage these regressions are only approximate inverses of those in toME: NE 6 becomes ME
// 8.716 and returns as about 6.01. A conversion between equal settings can therefore still shift a
// value slightly, and repeated conversions add up.
double fromME(double me, TEnergyBasis basis, TForkategorier category)
{
    if (IForKlasse(GrovforKategorier, category)) {
        switch (basis) {
        case TEnergyBasis::DE: return category == OwnHaylage ? 1.158 * me + 0.682 : 1.167 * me + 0.205;
        case TEnergyBasis::NE: return 0.59 * me - 0.051 + 0.0121 * me * me;
        case TEnergyBasis::ME: return me;
        }
        return me;
    }
    switch (basis) {
    case TEnergyBasis::DE: return me * (1.0 / 0.9);
    case TEnergyBasis::NE: return me * (1.0 / 1.27);
    case TEnergyBasis::ME: return me;
    }
    return me;
}

}  // namespace

double ByggKonstant(TEnergyBasis basis) { return FeedUnitMJ(basis); }

double GiByggEnergi(const TEnergiRec &rec)
{
    const double barley = ByggKonstant(rec.EnergiBasis);
    switch (rec.EnergiEnhet) {
    // On the DE basis with factor 1 this is 12.5 / 3.5, about 3.57.
    case TEnergyUnit::MCal: return barley / 3.5 * rec.EnergiFaktor;
    case TEnergyUnit::fe: return rec.EnergiFaktor * 1.0;
    case TEnergyUnit::MJ: return barley;
    }
    return barley;
}

bool IdenticalEPCalculation(const TEnergiRec &a, const TEnergiRec &b)
{
    return a.EnergiBeregning == b.EnergiBeregning && a.EnergiBasis == b.EnergiBasis && a.EnergiEnhet == b.EnergiEnhet &&
           a.EnergiFaktor == b.EnergiFaktor && a.ProteinBeregning == b.ProteinBeregning;
}

double EnergySystemFactors::forCategory(TForkategorier category) const
{
    // Categories 5 and 11 are in neither class and take the roughage factor here, although
    // ConvertEnergyPerKgDM gives them the non-roughage regressions.
    return IForKlasse(KraftforKategorier, category) || IForKlasse(TilskuddsforKategorier, category) ? Concentrate
                                                                                                    : Roughage;
}

EnergySystemFactors EnergySystemConversionFactors(TEnergyCalculation own, TEnergyCalculation foreign)
{
    EnergySystemFactors factors;
    if (own == foreign)
        return factors;
    // Pairs not named here, French against Dutch among them, keep both factors at 1.0.
    if (isFrenchOrDutch(own) && foreign == TEnergyCalculation::nrc2007) {
        factors.Roughage = 1.05;
        factors.Concentrate = 1.2;
    } else if (own == TEnergyCalculation::nrc2007 && isFrenchOrDutch(foreign)) {
        factors.Roughage = 1 / 1.05;
        factors.Concentrate = 1 / 1.2;
    }
    return factors;
}

double ConvertEnergyPerKgDM(double energy, TForkategorier category, const TEnergiRec &from, const TEnergiRec &to,
                            double systemFactor, SystemFactorUse use)
{
    // Example for category 3, from 10 MJ on DE to MJ on NE: ME is 9, NE is 9 / 1.27, about 7.09;
    // dividing by a system factor of 1.2 leaves about 5.91.
    double e = toMJ(energy, from);
    e = toME(e, from.EnergiBasis, category);
    e = fromME(e, to.EnergiBasis, category);
    e = fromMJ(e, to);
    return use == SystemFactorUse::Multiply ? e * systemFactor : e / systemFactor;
}

double ConvertProteinPerKgDM(double protein, TForkategorier category, TProteinCalculationSystem into)
{
    const bool roughage = IForKlasse(GrovforKategorier, category);
    // Roughage at 100 DCP gives 104.7 + 38.41 = 143.11 CP. The value must really be in the other
    // system, since nothing here can tell, and a second pass would shift it again.
    if (into == TProteinCalculationSystem::CP)
        return roughage ? 1.047 * protein + 38.41 : 1.0526 * protein + 27.021;
    // Low values go below zero: roughage at 30 CP gives 28.65 - 36.69 = -8.04.
    return roughage ? 0.955 * protein - 36.69 : 0.95 * protein - 25.67;
}

void ConvertFeedEP(TFor &feed, const TEnergiRec &from, const TEnergiRec &to, const EnergySystemFactors &factors,
                   SystemFactorUse use, bool convertProtein)
{
    const TForkategorier category = feed.Fortype();
    // The regressions have constant terms and hold per kilo of dry matter only, so the feed is
    // switched to that form first and must be switched back by TSTilPrKilo at the end.
    feed.PrKiloTilTs();
    feed.SetNutrientValue(EnergyName, ConvertEnergyPerKgDM(feed.GetNutrientValue(EnergyName), category, from, to,
                                                           factors.forCategory(category), use));
    if (convertProtein)
        feed.SetNutrientValue(ProteinName,
                              ConvertProteinPerKgDM(feed.GetNutrientValue(ProteinName), category, to.ProteinBeregning));
    feed.TSTilPrKilo();
}

// ---- The list's own conversions ---------------------------------------------------------

bool TForListe::IdenticalEPCalculation(const TEnergiRec &rec) const
{
    // The namespace is needed: inside the class the member of the same name hides the free
    // function. GiByggEnergi below does the same.
    return havrion::IdenticalEPCalculation(m_ep, rec);
}

TProteinCalculationSystem TForListe::GiProteinsystem() const
{
    // Any protein system numbered after DCP counts as DCP when settings are compared.
    if (int(m_ep.ProteinBeregning) > int(TProteinCalculationSystem::DCP))
        return TProteinCalculationSystem::DCP;
    return m_ep.ProteinBeregning;
}

void TForListe::SetEnergySystemConversionFactors(const TEnergiRec &foreign)
{
    // The list's own system always comes first, whichever way the values travel; the callers make
    // up for the direction by multiplying or dividing.
    const EnergySystemFactors factors = EnergySystemConversionFactors(m_ep.EnergiBeregning, foreign.EnergiBeregning);
    m_roughageFactor = factors.Roughage;
    m_concentrateFactor = factors.Concentrate;
}

bool TForListe::SynkroniserEnergiBeregninger(const TEnergiRec &rec, TProteinCalculationSystem protein)
{
    // A factor of 0 would turn every energy into 0; it cannot name a setting.
    if (!IsValidEnergyFactor(rec.EnergiFaktor))
        return false;
    if (m_ep.EnergiEnhet == rec.EnergiEnhet && m_ep.EnergiBasis == rec.EnergiBasis &&
        m_ep.EnergiFaktor == rec.EnergiFaktor && GiProteinsystem() == protein)
        return true;
    SetEnergySystemConversionFactors(rec);
    const EnergySystemFactors factors{m_roughageFactor, m_concentrateFactor};
    // The old setting is copied because every feed converts from it, and m_ep changes only after
    // the loop.
    const TEnergiRec from = m_ep;
    TEnergiRec to = rec;
    to.ProteinBeregning = protein;
    // feedsRead brings in feeds still waiting in the file; they are in the old setting and must be
    // converted before m_ep is replaced.
    for (TFor *feed : feedsRead())
        ConvertFeedEP(*feed, from, to, factors, SystemFactorUse::Multiply, protein != from.ProteinBeregning);
    m_ep = to;
    m_epString = GenerateEPString();
    return true;
}

void TForListe::SynkForEP(TFor &feed, const TEnergiRec &donor)
{
    SetEnergySystemConversionFactors(donor);
    const EnergySystemFactors factors{m_roughageFactor, m_concentrateFactor};
    // Division mirrors the whole-list conversion. A French feed entering an NRC 2007 list has the
    // roughage factor 1 / 1.05, and dividing by it multiplies by 1.05, just as converting a French
    // list to NRC 2007 does.
    ConvertFeedEP(feed, donor, m_ep, factors, SystemFactorUse::Divide, GiProteinsystem() != donor.ProteinBeregning);
}

void TForListe::AddEPSynchronized(TFor *feed, const TForListe *donor)
{
    if (!feed)
        return;
    // Without a donor the feed joins with its values unchanged, so they must already be in this
    // list's setting.
    if (donor)
        SynkForEP(*feed, donor->EnergiRecord());
    Add(feed);
}

double TForListe::GiByggEnergi() const { return havrion::GiByggEnergi(m_ep); }

}  // namespace havrion
