/*
 * Works out one horse's daily nutrient requirement from a snapshot of the horse, a list of
 * formulas and the energy and protein setting in force. BeregnBehov drives the steps, and they
 * share one BehovTilstand: the formulas fill its NRC column, optimum factors turn that into the
 * Behov column, and the chosen system then replaces energy at index 0 and, outside NRC 2007,
 * protein at 1 and usually lysine at 2. The order matters, because later steps overwrite or scale
 * what earlier ones left. Each system keeps its Energi fields in its own unit until Energibehov
 * converts the total.
 */
#include "horses/behovberegning.h"

#include <climits>
#include <cmath>

#include "feeds/for.h"
#include "foundation/oldanalysesupport.h"
#include "horses/behovsliste.h"

namespace havrion {

namespace {

using K = TDyreKategori;

// W^0.75 as e^(0.75 ln W); no weight gives no metabolic weight.
double pow075(double w) { return w > 0 ? std::exp(0.75 * std::log(w)) : 0.0; }

double ungTreningsFaktor(TUngDyrTrening t)
{
    switch (t) {
    case TUngDyrTrening::YoungSlightTraining: return 0.25;
    case TUngDyrTrening::YoungMediumTraining: return 0.5;
    case TUngDyrTrening::YoungMaxTraining: return 0.75;
    case TUngDyrTrening::YoungNoTraining: break;
    }
    return 0.0;
}

// The young-horse training factor of the French, Dutch and GfE formulas; an active
// untrained young horse counts 0.1.
double ungTrening(const BehovHest &h)
{
    // The active marker counts only without a training level; a chosen level replaces the 0.1 and
    // is not added to it.
    if (h.UngDyrTrening == TUngDyrTrening::YoungNoTraining)
        return h.Utegang() ? 0.1 : 0.0;
    return ungTreningsFaktor(h.UngDyrTrening);
}

// The French (and GfE) young-horse protein factor by age in months.
double ungProteinFaktor(int m)
{
    // Falls with age in straight pieces that meet at 7 and 13 months: 11.5 at 4 months, 9.5 at 7,
    // 7.0 at 13, 6.1 at 22, then a flat 6.0. Only the step down from 13.3 at 4 months is a jump.
    if (m < 4)
        return 13.3;
    if (m < 7)
        return 11.5 - (m - 4);
    if (m < 13)
        return 9.5 - 0.5 * (m - 7);
    if (m < 23)
        return 7.0 - 0.1 * (m - 13);
    return 6.0;
}

// The protein of the fetus in the last four months, g per day (French and GfE).
double fosterProtein(const BehovHest &h)
{
    // A 500 kg mare in month 9 gets 500 * 0.25 = 125 g. Months before 8 and after 11 add nothing.
    switch (h.DrektighetsManed) {
    case 8: return h.Vekt * 0.12;
    case 9: return h.Vekt * 0.25;
    case 10: return h.Vekt * 0.33;
    case 11: return h.Vekt * 0.5;
    default: return 0.0;
    }
}

// The protein of the milk, g per day (French and GfE).
double melkeProtein(const BehovHest &h)
{
    // y is the daily milk as a share of body weight and r the grams of protein per kg of milk: 500
    // kg in month 1 gives 500 * 0.025 * 50 = 625 g. Smaller mares milk more for their weight, and
    // exactly 200 kg still counts as small here.
    const double w = h.Vekt;
    const int l = h.LaktasjonsManed;
    double y = 0, r = 0;
    if (l < 2) {
        y = w > 200 ? 0.025 : 0.03;
        r = 50;
    } else if (l <= 3) {
        y = w > 200 ? 0.03 : 0.035;
        r = 44;
    } else if (l <= 6) {
        y = w > 200 ? 0.025 : 0.03;
        r = 42;
    } else {
        y = 0.015;
        r = 40;
    }
    return w * y * r;
}

// Feed categories counted as roughage.
bool erGrovfor(int fortype) { return IForKlasse(GrovforKategorier, fortype); }

// The energy multiplier with the activity of the French, Dutch and GfE systems.
double multiplikator(const BehovHest &h, bool medAktivitet)
{
    // Young horses and horses in training get no activity share here, because their work is
    // already part of the system's own total; counting it again would double it. An active horse
    // gets a flat 0.1 in place of its stored training amount.
    double x = h.VedlikeholdsTurbo;
    if (medAktivitet) {
        switch (h.Kategori) {
        case K::Vedlikehold:
        case K::Drektig:
        case K::Lakterende:
        case K::Avlsdyr: x += h.Utegang() ? 0.1 : h.TreningsMengde; break;
        default: break;
        }
    }
    return x;
}

// Supplement by blood type for stallion / other sex, shared by the French and GfE tables.
double tilleggFraTabell(const BehovHest &h, const double (&tabell)[3][2])
{
    // A breeding stallion gets a flat 20 % and a young horse nothing, since its maintenance is set
    // by separate formulas. Otherwise the row is the numeric value of BlodsType, so the tables
    // depend on the order of that enum; geldings share the second column with mares.
    if (h.Kategori == K::Avlsdyr)
        return 0.2;
    if (h.Kategori == K::Ungdyr)
        return 0.0;
    return tabell[int(h.BlodsType)][h.Kjonn == TKjonn::Hann ? 0 : 1];
}

// Writing past the end grows the column and fills the gap with zeros: index 5 in an empty column
// leaves six elements. Beregnopt loops over the size reached this way. A negative index is
// ignored.
void setAt(std::vector<double> &v, int i, double value)
{
    if (i < 0)
        return;
    if (size_t(i) >= v.size())
        v.resize(size_t(i) + 1, 0.0);
    v[size_t(i)] = value;
}

const QString VedlikeholdsUttrykk =
    QStringLiteral("if maintlevel = min then bw*0.0303 else if maintlevel=average then bw*0.0333 else bw*0.0363");

}  // namespace

void BehovTilstand::setNrc(int i, double v) { setAt(NRC, i, v); }
void BehovTilstand::setBehov(int i, double v) { setAt(Behov, i, v); }

// ---- NRC 2007 quantities ---------------------------------------------------------------

TDyreKategori BrukteKategori(const BehovHest &h)
{
    // Training without an amount is maintenance when a formula is chosen and when work is added.
    // Sweatloss and DMIntake_NRC2007 read h.Kategori directly and still see a horse in training.
    if (h.Kategori == K::Trening && h.TreningsMengde == 0)
        return K::Vedlikehold;
    return h.Kategori;
}

double Sweatloss(const BehovHest &h)
{
    double s = 0;
    switch (h.Kategori) {
    case K::Trening:
        switch (h.ArbeidsIntensitet) {
        case TArbeidsIntensitet::Lett: s = 0.0025; break;
        case TArbeidsIntensitet::Moderat: s = 0.005; break;
        case TArbeidsIntensitet::Hard: s = 0.01; break;
        case TArbeidsIntensitet::Intens: s = 0.02; break;
        case TArbeidsIntensitet::Arbudef: s = 0; break;
        }
        break;
    case K::Ungdyr:
        switch (h.UngDyrTrening) {
        case TUngDyrTrening::YoungNoTraining: s = 0; break;
        case TUngDyrTrening::YoungSlightTraining: s = 0.0025; break;
        case TUngDyrTrening::YoungMediumTraining: s = 0.0075; break;
        case TUngDyrTrening::YoungMaxTraining: s = 0.02; break;
        }
        break;
    case K::Avlsdyr: s = 0.0025; break;
    default: break;
    }
    return h.Vekt * s;
}

double MilkProduction(const BehovHest &h)
{
    if (h.Kategori != K::Lakterende)
        return 0.0;
    const int d = h.DagerEtterPartus;
    // The share for days after 155, and also for a negative day count, which matches none of the
    // ranges below. On day 10 a 500 kg mare gives 500 * 0.0326 = 16.3.
    double f = 0.0218;
    if (d >= 0 && d <= 30)
        f = 0.0326;
    else if (d >= 31 && d <= 61)
        f = 0.0324;
    else if (d >= 62 && d <= 92)
        f = 0.0299;
    else if (d >= 93 && d <= 123)
        f = 0.0271;
    else if (d >= 124 && d <= 155)
        f = 0.0244;
    return h.Vekt * f;
}

double FetalDemands(const BehovHest &h, int nutrientNo)
{
    // The month becomes days, month 9 being 273.6. a and b together are a mass that grows with t,
    // and c is their derivative, the gain per day, so a change to a or b must be carried into c.
    const double t = h.DrektighetsManed * 30.4;
    const double w = h.Vekt;
    const double a = std::pow(t, 3.5512) * 1e-7 * 0.01 * 0.097 * w;
    const double b = w * (9e-5 * t - 0.0135);
    const double c = std::pow(t, 2.5512) * 3.5512e-7 * 0.01 * 0.097 * w + w * 9e-5;
    // Energy combines the upkeep of the mass reached with the cost of the daily gain. Any number
    // other than 0 gets the protein figure, which depends on the gain alone.
    if (nutrientNo == 0)
        return (a + b) * 0.0666 + (c * 0.282 + c * 1.12) / 0.6;
    return c * 1000 * 2 * 0.2 / 0.79;
}

TMaintLevel_NRC2007 Maintenancelevel_NRC2007(const BehovHest &h)
{
    // A stallion is elevated whatever the blood type, so this test must come before the switch.
    if (h.Kjonn == TKjonn::Hann)
        return TMaintLevel_NRC2007::elevated;
    switch (h.BlodsType) {
    case TBlodsType::ColdBlood: return TMaintLevel_NRC2007::min;
    case TBlodsType::WarmBlood: return TMaintLevel_NRC2007::average;
    case TBlodsType::FullBlood: return TMaintLevel_NRC2007::elevated;
    }
    return TMaintLevel_NRC2007::average;
}

// Dry matter per day as a share of body weight: 500 kg in moderate training gives 500 * 0.0225 =
// 11.25 kg. A training horse without a defined intensity falls into the default and eats like one
// in hard work. An undefined category gives 0, and with it no vitamins in beregnvitbehov.
double DMIntake_NRC2007(const BehovHest &h)
{
    double r = 0;
    switch (h.Kategori) {
    case K::Ungdyr:
    case K::Lakterende: r = 0.025; break;
    case K::Vedlikehold:
    case K::Drektig:
    case K::Avlsdyr: r = 0.02; break;
    case K::Trening:
        switch (h.ArbeidsIntensitet) {
        case TArbeidsIntensitet::Lett: r = 0.02; break;
        case TArbeidsIntensitet::Moderat: r = 0.0225; break;
        default: r = 0.025; break;
        }
        break;
    case K::Udefinert: r = 0; break;
    }
    return h.Vekt * r;
}

// Gives the session's energy as a fraction of daily maintenance, the same scale as TreningsMengde.
// A 500 kg horse moving 600 kg for 30 minutes at 200 m per minute uses about 0.517 against a
// maintenance of 4.35, so 0.12. A weight of 0 or less returns 0 before the division.
double TrainingEnergyRequirement(double vekt, int tweight, int lduration, int lspeed)
{
    const double vedlikehold = 0.0411 * pow075(vekt);
    if (vedlikehold <= 0)
        return 0.0;
    // The speed curve is still above zero at speed 0 (e^3.02 is about 20.5, less 13.92), so
    // without this test standing time would count as work.
    double a = 0;
    if (lspeed > 0)
        a = (std::exp(0.0065 * lspeed + 3.02) - 13.92) * 4.184e-6 / 8.93 * lduration * double(tweight);
    return a / vedlikehold;
}

// Reads the leading digits of the first three colon-separated fields: "600:30:200:->text" gives
// 600, 30 and 200. A field that does not start with a digit, or is missing, stays 0, and such a
// session may add no energy but never fails.
TreningsOkt LesTreningsOkt(const QString &line)
{
    int felt[3] = {0, 0, 0};
    int pos = 0;
    for (int k = 0; k < 3 && pos <= line.size(); ++k) {
        qint64 n = 0;
        int i = pos;
        while (i < line.size() && line[i] >= QLatin1Char('0') && line[i] <= QLatin1Char('9')) {
            // Capping after every digit keeps n * 10 within 64 bits however long the number is,
            // and makes the conversion to int below exact.
            n = std::min<qint64>(n * 10 + (line[i].unicode() - '0'), INT_MAX);
            ++i;
        }
        felt[k] = int(n);
        const int colon = line.indexOf(QLatin1Char(':'), pos);
        if (colon < 0)
            break;
        pos = colon + 1;
    }
    return {felt[0], felt[1], felt[2]};
}

double TotalExerciseEnergy(double vekt, const QStringList &sessions)
{
    double sum = 0;
    for (const QString &line : sessions) {
        const TreningsOkt o = LesTreningsOkt(line);
        sum += TrainingEnergyRequirement(vekt, o.tweight, o.lduration, o.lspeed);
    }
    return sum;
}

double UngHestTreningsTillegg(const BehovHest &h)
{
    if (h.Kategori != K::Ungdyr || h.UngDyrTrening == TUngDyrTrening::YoungNoTraining)
        return 0.0;
    // Month 0 counts as 1, because 0 to a negative power would be infinite.
    const int m = h.ManedAlder == 0 ? 1 : h.ManedAlder;
    // The untrained energy in Mcal, of which the training level takes its share: 300 kg at 12
    // months gives about 11.8, so medium training adds about 5.9.
    const double e = h.Vekt * 0.0565 * std::pow(double(m), -0.145);
    return e * ungTreningsFaktor(h.UngDyrTrening);
}

bool BehovKilde::UngDyrTrent() const { return m_h.UngDyrTrening != TUngDyrTrening::YoungNoTraining; }

// The number is a position in one of two enums, so its meaning depends on the category: 0 is light
// work for an adult but no training for a young horse, and 2 is hard or medium. Reordering either
// enum changes what formulas compare against.
int BehovKilde::Treningsintensitet() const
{
    return m_h.Kategori == K::Ungdyr ? int(m_h.UngDyrTrening) : int(m_h.ArbeidsIntensitet);
}

double BehovKilde::Behov(int index) const
{
    return index >= 0 && size_t(index) < m_behov.size() ? m_behov[size_t(index)] : 0.0;
}

// ---- French, Dutch and GfE 2014 systems -----------------------------------------------

double FranskTillegg(const BehovHest &h)
{
    static const double tabell[3][2] = {{0.1, 0.0}, {0.15, 0.05}, {0.2, 0.1}};
    return tilleggFraTabell(h, tabell);
}

double DutchVedlikeholdsFaktor(const BehovHest &h)
{
    // These are whole factors, not supplements to add to 1, and breeding stallions have no special
    // case. For young horses the maintenance computed with them is replaced in
    // BeregnDutchEnergiProteinbehov.
    static const double tabell[3][2] = {{1.051, 0.949}, {1.102, 1.0}, {1.102, 1.0}};
    return tabell[int(h.BlodsType)][h.Kjonn == TKjonn::Hann ? 0 : 1];
}

double GfETillegg(const BehovHest &h)
{
    static const double tabell[3][2] = {{0.05, 0.0}, {0.2, 0.15}, {0.47, 0.42}};
    return tilleggFraTabell(h, tabell);
}

// Fills the energy fields in kcal: 500 kg without supplement gives 140 * 105.7, about 14800
// digestible. A negative weight returns false and leaves the fields untouched; BeregnBehov records
// that as VektUnderNull.
bool BeregnFranskEnergi(const BehovHest &h, EnergiFelt &e)
{
    const double f = 1 + FranskTillegg(h);
    if (h.Vekt < 0)
        return false;
    const double w75 = pow075(h.Vekt);
    e.DigestibleVedlikehold = 140 * w75 * f;
    e.MetabolisableVedlikehold = 120 * w75 * f;
    e.NetVedlikehold = 84 * w75 * f;

    // Scales all three bases by the same share of maintenance, so the maintenance fields must be
    // set before it is called.
    auto totalerAv = [&e](double k) {
        e.DigestibleEnergyBehov = (1 + k) * e.DigestibleVedlikehold;
        e.MetabolisableEnergyBehov = (1 + k) * e.MetabolisableVedlikehold;
        e.NetEnergyBehov = (1 + k) * e.NetVedlikehold;
    };
    const int m = h.ManedAlder;
    switch (h.Kategori) {
    case K::Vedlikehold:
    case K::Avlsdyr: totalerAv(0); break;
    case K::Ungdyr: {
        // Energy of the daily gain. At 12 months the bracket is about 2008, so a gain of 0.5 costs
        // about 2259 kcal.
        double g = (1350 + 67.94 * m - 1.093 * m * m) * h.Sistetilvekst * 2250 / 1000;
        const double c = m < 7 ? 0.047 : m < 13 ? 0.044 : 0.042;
        // Replaces the adult maintenance set above. Net energy is built first here, and the other
        // two bases follow from it by fixed factors.
        e.NetVedlikehold = c * w75 * 2250;
        // Raising both parts before the total means training is counted on the raised maintenance,
        // while the gain itself is not multiplied by training.
        if (h.OnsketVekstHastighet == TWeightGainRate::Fast) {
            e.NetVedlikehold *= 1.25;
            g *= 1.25;
        }
        e.NetEnergyBehov = (1 + ungTrening(h)) * e.NetVedlikehold + g;
        e.MetabolisableVedlikehold = e.NetVedlikehold * 1.429;
        e.DigestibleVedlikehold = e.NetVedlikehold * 1.667;
        e.MetabolisableEnergyBehov = e.NetEnergyBehov * 1.429;
        e.DigestibleEnergyBehov = e.NetEnergyBehov * 1.667;
        break;
    }
    case K::Trening: totalerAv(h.TreningsMengde); break;
    case K::Drektig: {
        const int p = h.DrektighetsManed;
        totalerAv(p < 8 ? 0.0 : p <= 9 ? 0.15 : p == 10 ? 0.25 : 0.3);
        break;
    }
    case K::Lakterende: {
        const int l = h.LaktasjonsManed;
        const double k = l < 2 ? 1.0 : l <= 3 ? 1.07 : l <= 6 ? 0.85 : 0.5;
        // The milk part uses the bare W^0.75 figure, so blood type raises only the maintenance
        // part.
        e.DigestibleEnergyBehov = e.DigestibleVedlikehold + 140 * w75 * k;
        e.MetabolisableEnergyBehov = e.MetabolisableVedlikehold + 120 * w75 * k;
        e.NetEnergyBehov = e.NetVedlikehold + 84 * w75 * k;
        break;
    }
    case K::Udefinert: break;
    }
    return true;
}

void BeregnFranskProtein(const BehovHest &h, BehovTilstand &t)
{
    const EnergiFelt &e = t.Energi;
    // Needs the fields of BeregnFranskEnergi. It takes 6 g per MJ of metabolisable energy: 500 kg
    // without supplement has 12689 kcal, or 53.1 MJ, giving about 319 g.
    const double vedlikehold = e.MetabolisableVedlikehold * 6 * 0.004185;
    double protein = 0;
    double lysinAndel = 0.054;
    switch (h.Kategori) {
    case K::Ungdyr:
        protein = 0.004185 * e.MetabolisableEnergyBehov * ungProteinFaktor(h.ManedAlder);
        lysinAndel = h.ManedAlder < 5 ? 0.06 : 0.054;
        break;
    case K::Drektig: protein = vedlikehold + fosterProtein(h) + h.TreningsMengde * vedlikehold; break;
    case K::Lakterende: protein = vedlikehold + melkeProtein(h); break;
    case K::Vedlikehold:
    case K::Trening:
    case K::Avlsdyr: protein = e.MetabolisableEnergyBehov * 6 * 0.004185; break;
    // Leaves protein and lysine as Beregnopt set them.
    case K::Udefinert: return;
    }
    t.setBehov(1, protein);
    t.setBehov(2, protein * lysinAndel);
}

// Works in feed units of net energy. The adult categories only fill their extras for milk, fetus
// and work, which are summed after the switch; a young horse writes its finished figures inside
// its own case.
void BeregnDutchEnergiProteinbehov(const BehovHest &h, BehovTilstand &t)
{
    EnergiFelt &e = t.Energi;
    const double w = h.Vekt;
    const double w75 = pow075(w);
    const double a = h.ForventetVoksenvekt;
    const int m = h.ManedAlder;
    const int p = h.DrektighetsManed;
    const double tm = h.TreningsMengde;
    e.NetVedlikehold = 0.0411 * w75 * DutchVedlikeholdsFaktor(h);
    double pm = 3 * w75;
    double el = 0, ef = 0, ew = 0, pl = 0, pf = 0, pw = 0;
    // The birth weight that goes with adult weight a: 500 kg gives 48.1 + 5.21 - 5.7 = 47.6 kg. It
    // starts the growth curve at month 0 and stands for the foal in late pregnancy.
    const double b0 = 0.0962 * a + 5.21 - 2.28e-5 * a * a;

    switch (h.Kategori) {
    case K::Ungdyr: {
        // Without an expected adult weight there is no growth curve: the young horse is
        // taken at its own weight without growth.
        double wc = w, adg = 0, vg = 0.011;
        if (a > 0) {
            const double b = 0.11397 - 0.9161e-4 * a + 0.384e-7 * a * a;
            const double ebm = std::exp(-b * m);
            // The curve's weight replaces the recorded one. For a = 500 at 12 months b is 0.0778
            // and ebm 0.393, so wc is 322 kg; adg is the slope, with 32.79 turning kg per month
            // into g per day, about 454.
            wc = a - ebm * (a - b0);
            adg = ebm * 32.79 * b * (a - b0);
            vg = 0.2776 / a * wc + 0.011;
        }
        const double va = vg * adg;
        // Of the gain left after the share vg, 22 % is protein. That amount, ea, counts in the
        // growth energy and, divided by 0.45, in the protein requirement.
        const double eg = (1 - vg) * 0.22;
        const double ea = eg * adg;
        const double energiVekst = (0.03931 * va + 0.02294 * ea * 1.667) / 8.93;
        const double c = m < 7 ? 0.0495 : m < 13 ? 0.0464 : 0.0443;
        const double wc75 = pow075(wc);
        e.NetVedlikehold = wc75 * c;
        e.NetEnergyBehov = (1 + ungTrening(h)) * e.NetVedlikehold + energiVekst;
        pm = wc75 * (m > 7 ? 3.5 : 3.0);
        const double protein = pm + ea / 0.45;
        t.setBehov(1, protein);
        t.setBehov(2, protein * 0.054);
        break;
    }
    case K::Drektig:
        if (p >= 8) {
            double g = 0.3, en = 5.355, r = 426;
            if (p == 8) {
                g = 0.1;
                en = 4.184;
                r = 296;
            } else if (p == 9) {
                g = 0.18;
                en = 4.602;
                r = 360;
            } else if (p == 10) {
                g = 0.23;
                en = 4.937;
                r = 360;
            }
            // Daily growth of the fetus plus 2 % of the mare's weight, with g the share laid down
            // in that month. In month 9 a 500 kg mare gets (10 + 47.6) * 0.18 / 30.5 = 0.34 kg,
            // which needs 122 g of protein.
            const double tf = (w * 0.02 + b0) * g / 30.5;
            ef = tf * en * 3 / 8.93;
            pf = tf * r;
        }
        break;
    case K::Lakterende: {
        const int l = h.LaktasjonsManed;
        // Per 100 kg of mare, y is the kg of milk, with q its energy and r its protein per kg. The
        // starting values apply from month 6 on.
        double y = 2.0, q = 1.99, r = 40;
        if (l < 2) {
            y = w >= 200 ? 2.5 : 3.0;
            q = 2.41;
            r = 50;
        } else if (l <= 3) {
            y = w >= 200 ? 3.0 : 3.5;
            q = 2.09;
            r = 44;
        } else if (l <= 5) {
            y = w >= 200 ? 2.5 : 3.0;
            q = 1.99;
            r = 40;
        }
        el = w * 0.01 * y * q * 1.25 / 8.93;
        pl = w * 0.01 * y * r;
        break;
    }
    default: break;
    }

    if (h.Kategori == K::Trening || (h.Kategori == K::Drektig && p < 8 && tm > 0)) {
        // Below 0.11, which includes the active marker of 0.101, only the proportional part
        // counts; real training also carries a small fixed cost.
        ew = tm < 0.11 ? e.NetVedlikehold * tm : 0.0021 * w75 + e.NetVedlikehold * tm;
        pw = ew * 73;
    }
    if (h.Kategori != K::Ungdyr) {
        e.NetEnergyBehov = e.NetVedlikehold + el + ef + ew;
        const double protein = pm + pl + pf + pw;
        t.setBehov(1, protein);
        t.setBehov(2, protein * 0.054);
    }
    // Must stay last: the other two bases are derived from the net figures of whichever branch
    // ran, and Energibehov reads them when the setting asks for DE or ME.
    e.DigestibleVedlikehold = e.NetVedlikehold * 1.667;
    e.DigestibleEnergyBehov = e.NetEnergyBehov * 1.667;
    e.MetabolisableVedlikehold = e.NetVedlikehold * 1.429;
    e.MetabolisableEnergyBehov = e.NetEnergyBehov * 1.429;
}

// Works in MJ of metabolisable energy and sets only those fields: 500 kg without supplement needs
// 0.45 * 105.7 = 47.6 MJ. Protein is mostly 6 g per MJ, about 285 g here.
void BeregnGfE2014EnergiProtein(const BehovHest &h, BehovTilstand &t)
{
    EnergiFelt &e = t.Energi;
    const double w75 = pow075(h.Vekt);
    const double tm = h.TreningsMengde;
    e.MetabolisableVedlikehold = 0.45 * w75 * (1 + GfETillegg(h));
    const double x = multiplikator(h, true);
    auto settProtein = [&t](double protein, double lysinAndel) {
        t.setBehov(1, protein);
        t.setBehov(2, protein * lysinAndel);
    };
    switch (h.Kategori) {
    case K::Vedlikehold:
    case K::Avlsdyr:
        e.MetabolisableEnergyBehov = (1 + x) * e.MetabolisableVedlikehold;
        // Lysine is not set for these two categories, so index 2 keeps the NRC figure times its
        // optimum factor.
        t.setBehov(1, e.MetabolisableEnergyBehov * 6);
        break;
    case K::Trening:
        e.MetabolisableEnergyBehov = (1 + tm) * e.MetabolisableVedlikehold;
        settProtein(e.MetabolisableEnergyBehov * 6, 0.054);
        break;
    case K::Drektig: {
        const int p = h.DrektighetsManed;
        const double k = p < 8 ? 0.0 : p == 8 ? 0.125 : p == 9 ? 0.15 : p == 10 ? 0.25 : 0.35;
        e.MetabolisableEnergyBehov = (1 + k + x) * e.MetabolisableVedlikehold;
        settProtein(e.MetabolisableEnergyBehov * 6 + fosterProtein(h), 0.054);
        break;
    }
    case K::Lakterende: {
        const int l = h.LaktasjonsManed;
        const double k = l < 2 ? 1.14 : l <= 3 ? 1.11 : l <= 6 ? 0.9 : 0.5;
        e.MetabolisableEnergyBehov = (1 + x) * e.MetabolisableVedlikehold + 0.45 * w75 * k;
        // Protein is based on maintenance plus milk; neither activity nor the energy of the milk
        // raises it.
        settProtein(e.MetabolisableVedlikehold * 6 + melkeProtein(h), 0.054);
        break;
    }
    case K::Ungdyr: {
        // A birth date ahead of now gives no age rather than the root of a negative number.
        const double d = std::max(0.0, h.AlderDager);
        // The power of age stays close to 1 (1.0065 at 365 days), but at age 0 it is 0, so there
        // is no gain energy then. A gain of 0.5 at one year costs about 3.9 MJ.
        double g = 7.784 * std::pow(d, 0.0011) * h.Sistetilvekst;
        const double rase = h.BlodsType == TBlodsType::ColdBlood   ? 1.0
                            : h.BlodsType == TBlodsType::WarmBlood ? 1.15
                                                                   : 1.42;
        e.MetabolisableVedlikehold = 0.45 * w75 * rase;
        // The full-blood factor of 1.42 is not raised further for fast growth.
        if (h.BlodsType != TBlodsType::FullBlood && h.OnsketVekstHastighet == TWeightGainRate::Fast) {
            e.MetabolisableVedlikehold *= 1.25;
            g *= 1.25;
        }
        e.MetabolisableEnergyBehov = (1 + ungTrening(h)) * e.MetabolisableVedlikehold + g;
        settProtein(e.MetabolisableEnergyBehov * ungProteinFaktor(h.ManedAlder), h.ManedAlder < 5 ? 0.06 : 0.054);
        break;
    }
    case K::Udefinert: break;
    }
}

// ---- Conversion into the setting in force -------------------------------------------

double EnergiIEnhet(double mj, const TEnergiRec &ep)
{
    // The size of a feed unit depends on the energy basis, and EnergiFaktor applies to feed units
    // only.
    switch (ep.EnergiEnhet) {
    case TEnergyUnit::MCal: return mj / MJPerMCal;
    case TEnergyUnit::MJ: return mj;
    case TEnergyUnit::fe: return mj / FeedUnitMJ(ep.EnergiBasis) * ep.EnergiFaktor;
    }
    return mj;
}

// Brings each system's own unit to MJ before the setting's unit is applied: Mcal of digestible
// energy for NRC, kcal for French, feed units for Dutch. x is an extra share of maintenance; the
// GfE total is taken as it stands and ignores x.
double Energibehov(double x, const BehovTilstand &t, const TEnergiRec &ep)
{
    const EnergiFelt &e = t.Energi;
    double vedlikehold = e.NetVedlikehold, total = e.NetEnergyBehov;
    if (ep.EnergiBasis == TEnergyBasis::DE) {
        vedlikehold = e.DigestibleVedlikehold;
        total = e.DigestibleEnergyBehov;
    } else if (ep.EnergiBasis == TEnergyBasis::ME) {
        vedlikehold = e.MetabolisableVedlikehold;
        total = e.MetabolisableEnergyBehov;
    }
    double v = 0;
    switch (ep.EnergiBeregning) {
    case TEnergyCalculation::nrc2007:
        v = (t.nrc(0) * x + t.nrc(0)) * MJPerMCal;
        if (ep.EnergiBasis == TEnergyBasis::ME)
            v *= 0.857;
        else if (ep.EnergiBasis == TEnergyBasis::NE)
            v *= 0.6;
        break;
    case TEnergyCalculation::fransk: v = (x * vedlikehold + total) * 0.004185; break;
    case TEnergyCalculation::dutch: v = (x * vedlikehold + total) * 9.414; break;
    case TEnergyCalculation::gfe2014:
        // MJ ME, on the setting's basis.
        v = e.MetabolisableEnergyBehov;
        if (ep.EnergiBasis == TEnergyBasis::DE)
            v /= 0.857;
        else if (ep.EnergiBasis == TEnergyBasis::NE)
            v *= 0.7;
        break;
    }
    return EnergiIEnhet(v, ep);
}

double FranskFordoyelighet(const RasjonsProtein &r)
{
    double sum = 0;
    for (const RasjonsFor &f : r.ValgteFor) {
        // Roughage and other feeds have separate lines: roughage with 100 g protein per kg has
        // 95.5 - 36.69 = 58.8 g digestible. Below about 38 g the line turns negative, and such a
        // feed is left out instead of reducing the sum.
        const double d =
            erGrovfor(f.Fortype) ? f.TildeltKg * (f.Protein * 0.955 - 36.69) : f.TildeltKg * (f.Protein * 0.95 - 25.67);
        if (d > 0)
            sum += d;
    }
    // The fallback keeps the result above 0, which the caller relies on when dividing by it.
    if (sum == 0 || r.Protein <= 0)
        return 0.7;
    return sum / r.Protein;
}

// ---- The whole calculation ------------------------------------------------------------

void BeregnNRCUttrykk(const BehovHest &h, const TBehovsListe &liste, BehovTilstand &t)
{
    const int kategori = int(BrukteKategori(h));
    const BehovKilde kilde(h, t.Behov);
    TUttrykk uttrykk;  // one evaluator for all: each evaluation starts afresh
    for (int i = 0; i < liste.AntallBehovsobjekter(); ++i) {
        const TBehovsobj *obj = liste.GetBehov(i);
        // Skipped entries leave their NRC value as it was. If two entries share a nutrient, the
        // later one wins.
        if (!obj || obj->NutrientNo() < 0 || obj->NutrientNo() >= OldAnalysisCount)
            continue;
        uttrykk.Nutrient = obj->NutrientNo();
        uttrykk.settinn(obj->Uttrykk(kategori));
        bool ok = true;
        const double v = uttrykk.beregn(kilde, ok);
        // A formula that fails gives 0, so no figure from an earlier calculation survives for that
        // nutrient.
        t.setNrc(obj->NutrientNo(), ok ? v : 0.0);
    }
}

void BeregnVedlikeholdOgArbeid(const BehovHest &h, BehovTilstand &t)
{
    // Adds to the value already there, so nrc(0) must come fresh from BeregnNRCUttrykk; a second
    // run on the same value would add the training twice.
    if (h.Kategori == K::Ungdyr && h.UngDyrTrening != TUngDyrTrening::YoungNoTraining)
        t.setNrc(0, t.nrc(0) + UngHestTreningsTillegg(h));

    const BehovKilde kilde(h, t.Behov);
    TUttrykk uttrykk;
    uttrykk.settinn(VedlikeholdsUttrykk);
    bool ok = true;
    const double v = uttrykk.beregn(kilde, ok);
    // If the expression fails, the average level is used.
    t.Energi.NetVedlikehold = ok ? v : h.Vekt * 0.0333;

    const TDyreKategori k = BrukteKategori(h);
    // Replaces the formula's energy instead of adding to it: 16.65 Mcal with a training amount of
    // 0.26 becomes 20.98.
    if (k == K::Trening || k == K::Drektig)
        t.setNrc(0, (1 + h.TreningsMengde) * t.Energi.NetVedlikehold);
}

void beregnvitbehov(const BehovHest &h, BehovTilstand &t)
{
    const double d = DMIntake_NRC2007(h);
    const bool trent = (h.Kategori == K::Trening && h.TreningsMengde > 0) ||
                       (h.Kategori == K::Ungdyr && h.UngDyrTrening != TUngDyrTrening::YoungNoTraining);
    // Amounts per kg of dry matter: an intake of 10 gives 30 at index 18, or 50 for a horse in
    // training.
    t.setNrc(18, d * (trent ? 5 : 3));
    t.setNrc(19, d * 2);
    t.setNrc(20, d);
    t.setNrc(21, d * 0.01);
    t.setNrc(22, d * 10);
    t.setNrc(23, d);
    // Also makes Behov long enough for the loop in Beregnopt to reach index 23.
    for (int i = 18; i <= 23; ++i)
        t.setBehov(i, t.nrc(i));
}

void Beregnopt(const BehovHest &h, int land, const std::array<double, 30> &optimum, BehovTilstand &t)
{
    // Index 0 is left for the energy step. A nutrient without an optimum factor becomes 0.
    for (int i = 1; i < int(t.Behov.size()); ++i)
        t.Behov[size_t(i)] = t.nrc(i) * (size_t(i) < optimum.size() ? optimum[size_t(i)] : 0.0);
    // This and the country rule below start again from the NRC value and replace the optimum
    // factor, so they must follow the loop.
    if (h.Kategori == K::Ungdyr)
        t.setBehov(3, t.nrc(3) * 1.25);
    if (land == 46) {
        t.setBehov(4, t.nrc(4) * 1.1);
        t.setBehov(14, t.nrc(14));
    }
}

void BeregnBehov(const BehovHest &h, const RasjonsProtein &r, const BehovOppsett &o, BehovTilstand &t)
{
    // Without a weight the state stays exactly as the caller passed it in.
    if (h.Vekt == 0)
        return;
    static const TEnergyProteinObj standard;
    const TEnergyProteinObj &epObj = o.EP ? *o.EP : standard;
    const TEnergiRec ep = epObj.EnergiRec();

    if (o.Liste)
        BeregnNRCUttrykk(h, *o.Liste, t);
    BeregnVedlikeholdOgArbeid(h, t);
    beregnvitbehov(h, t);
    Beregnopt(h, o.Land, o.Optimum ? *o.Optimum : nationalTables().MinIntakeDivisors, t);

    switch (ep.EnergiBeregning) {
    case TEnergyCalculation::fransk: t.VektUnderNull = !BeregnFranskEnergi(h, t.Energi); break;
    case TEnergyCalculation::dutch: BeregnDutchEnergiProteinbehov(h, t); break;
    case TEnergyCalculation::gfe2014:
        BeregnGfE2014EnergiProtein(h, t);
        // The activity is already in the GfE total, hence the 0. Returning here also skips the
        // translation of NetVedlikehold below.
        t.setBehov(0, Energibehov(0, t, ep));
        return;
    case TEnergyCalculation::nrc2007: break;
    }

    // Under NRC, nrc(0) already holds the work of training and pregnant horses, so only
    // VedlikeholdsTurbo is passed on.
    const bool medAktivitet =
        ep.EnergiBeregning == TEnergyCalculation::fransk || ep.EnergiBeregning == TEnergyCalculation::dutch;
    t.setBehov(0, Energibehov(multiplikator(h, medAktivitet), t, ep));

    EnergiFelt &e = t.Energi;
    // Must follow the energy conversion above, which reads NetVedlikehold in the system's own
    // unit; from here on it is in the unit of the setting.
    switch (ep.EnergiBeregning) {
    case TEnergyCalculation::nrc2007:
        e.NetVedlikehold = epObj.TranslateEnergy(e.NetVedlikehold, TEnergyBasis::DE, TEnergyUnit::MCal, 1.0);
        // Turns crude into digestible protein: 700 g becomes 385 g for an adult and 455 g for a
        // young horse.
        if (ep.ProteinBeregning == TProteinCalculationSystem::DCP)
            t.setBehov(1, t.behov(1) * (h.Kategori == K::Ungdyr ? 0.65 : 0.55));
        break;
    case TEnergyCalculation::fransk:
        e.NetVedlikehold = epObj.TranslateEnergy(e.NetVedlikehold / 1000, TEnergyBasis::NE, TEnergyUnit::MCal, 1.0);
        BeregnFranskProtein(h, t);
        // The French figure is digestible protein. For a crude protein setting it is divided by
        // the digestibility of the ration: 500 g at 0.7 becomes 714 g. With an empty feed list it
        // is left undivided, and lysine is not changed.
        if (ep.ProteinBeregning == TProteinCalculationSystem::CP && !r.ForListeTom)
            t.setBehov(1, t.behov(1) / FranskFordoyelighet(r));
        break;
    case TEnergyCalculation::dutch:
        e.NetVedlikehold = epObj.TranslateEnergy(e.NetVedlikehold, TEnergyBasis::NE, TEnergyUnit::fe, 1.0);
        break;
    case TEnergyCalculation::gfe2014: break;
    }
}

}  // namespace havrion
