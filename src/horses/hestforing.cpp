// The rules of the horse window's feeding pages (see hestforing.h).

#include "horses/hestforing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/analysearray.h"
#include "foundation/clock.h"
#include "foundation/countries.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/mealsheet.h"

namespace havrion {
namespace {

// Turns a horse's ration into the figures, texts and coloured bars of the feeding pages, and
// writes typed, stepped or pasture amounts back into the feeds. The Beregn functions taking a
// THest fetch figures from the horse and its feed list and hand them to plain-number functions
// that hold the rules. Their result structs go to the Draw functions, which only turn them into
// pixels. Amounts are kept in kilos, and each change made here goes through SetDayKg. The category
// tests decide a feed's unit, its spinner step and its part in the pasture sum.
bool isSupplement(const TFor &feed) { return IForKlasse(TilskuddsforKategorier, feed.Fortype()); }
bool isConcentrate(const TFor &feed) { return IForKlasse(KraftforKategorier, feed.Fortype()); }
bool isRoughage(const TFor &feed) { return IForKlasse(GrovforKategorier, feed.Fortype()); }
bool isPasture(const TFor &feed) { return IForKlasse(BeiteKategorier, feed.Fortype()); }

// a / b, 0 when b is 0 (or the quotient is no finite number).
double safeDiv(double a, double b)
{
    // An exact zero is caught before dividing; overflow and NaN operands are caught by the finite
    // test below.
    if (b == 0.0)
        return 0.0;
    const double q = a / b;
    return std::isfinite(q) ? q : 0.0;
}

int languageNo() { return ShownCountry(); }

// Strips the blanks at both ends, so that the figure can stand inside a running sentence.
QString fixedTrimmed(int width, int decimals, double value)
{
    return FloatToFixedText(width, decimals, value).trimmed();
}

}  // namespace

// ---- Amounts ---------------------------------------------------------------------------

bool MengdeIGram(const TFor &feed) { return isSupplement(feed); }

// Must choose the unit by the same test as LagreMengdeFraCelle: 0.25 kg of a supplement is shown
// as 250, and 250 typed back is stored as 0.25 kg.
double MengdeICelle(const TFor &feed) { return MengdeIGram(feed) ? feed.TildeltKg() * 1000.0 : feed.TildeltKg(); }

QString MengdeEnhet(const TFor &feed) { return MengdeIGram(feed) ? QStringLiteral("  g") : QStringLiteral(" kg"); }

bool LagreMengdeFraCelle(TFor &feed, double typed)
{
    // NaN compares false with both limits, so it needs the finite test to be refused. The limit
    // applies to the typed figure: a supplement stops below 10000 g, any other feed below 10000
    // kg.
    if (!std::isfinite(typed) || typed < 0 || typed >= 10000.0)
        return false;
    // The cell holds two decimals.
    const double cell = std::round(typed * 100.0) / 100.0;
    // Rounding comes before the change of unit, so a supplement keeps hundredths of a gram: 12.346
    // typed becomes 12.35 g and is stored as 0.01235 kg.
    SetDayKg(feed, MengdeIGram(feed) ? cell / 1000.0 : cell);
    return true;
}

double SpinnerSteg(const TFor &feed)
{
    if (isSupplement(feed))
        return 0.005;
    if (isConcentrate(feed))
        return 0.1;
    return 0.25;
}

double SpinnerNyMengde(double kg, double step, bool up)
{
    double next = up ? kg + step : kg - step;
    // Three steps of 0.1 add up to 0.30000000000000004 in binary; rounding to three decimals
    // brings that back to 0.3. It comes before the test for 0, so a tiny remainder after stepping
    // down counts as nothing left.
    next = std::round(next * 1000.0) / 1000.0;
    if (!up && !(next > 0))
        return 0.0;
    // Matters for a step up from a negative amount: -1 + 0.25 gives -0.75, which ends as 0.
    return std::max(next, 0.0);
}

void SpinnerStep(TForListe &list, TFor &feed, bool up)
{
    // The feed becomes selected even when a step down leaves it at 0 kg.
    feed.SetValgt(true);
    SetDayKg(feed, SpinnerNyMengde(feed.TildeltKg(), SpinnerSteg(feed), up));
    list.SetEndretDato(clock().now());
}

// ---- Ration profile ----------------------------------------------------------------------

QString RoughageVerdict(double roughageDM, double minRoughage, double maxIntake, bool *warning)
{
    // Red unless the amount lies within the limits, both included: with a minimum of 5 and a
    // maximum of 10, exactly 5 and exactly 10 are acceptable. The minimum is tested first and wins
    // if the limits cross.
    bool red = true;
    QString text;
    if (roughageDM < minRoughage)
        text = horsetexts::TeWeinigRuwvoer;
    else if (roughageDM > maxIntake)
        text = horsetexts::TeveelRuwvoer;
    else {
        text = horsetexts::RuwvoerAcceptabel;
        red = false;
    }
    if (warning)
        *warning = red;
    return text;
}

std::vector<DietPieSlice> DietPieSlices(double totalDM, double roughageDM, double concentrateDM, double supplementDM,
                                        int language)
{
    std::vector<DietPieSlice> slices;
    // Guards the divisions below; written as a negation so that a NaN total also gives no slices.
    if (!(totalDM > 0))
        return slices;
    // Roughage gets its slice even at 0 per cent, while the other two parts are dropped when tiny.
    // Shares are taken of the total, not of the sum of the parts: 7 kg of 10 kg is 70 per cent
    // whatever the others hold.
    slices.push_back({foundationtexts::Ruwvoer, roughageDM * 100.0 / totalDM, QColor(Qt::darkGreen)});
    const double concentrate = concentrateDM * 100.0 / totalDM;
    if (concentrate > 0.1) {
        const QString first =
            language == 33 ? horsetexts::KrachtvoerFrans : foundationtexts::Krachtvoer + QLatin1Char(',');
        slices.push_back({first + QLatin1Char('\r') + horsetexts::Graan, concentrate, QColor(Qt::yellow)});
    }
    // With 10 kg in total, 4 g of supplement dry matter is 0.04 per cent and is left out; 6 g is
    // 0.06 per cent and gets a slice.
    const double supplement = supplementDM * 100.0 / totalDM;
    if (supplement > 0.05)
        slices.push_back({foundationtexts::VitaminsMinerals, supplement, QColor(Qt::blue)});
    return slices;
}

RationProfile BeregnRationProfile(const THest &horse)
{
    RationProfile p;
    const TForListe &list = *horse.ForListe();
    // Visibility depends on the kilos of feed, the verdict and pie on dry matter, so a visible
    // profile can still return early below.
    p.visible = list.KiloFormiddelTotalt() > 0;
    const double price = list.RasjonsPris();
    // The price is set before the dry-matter test, so it can be filled while hasDryMatter is
    // false. A price of 0 leaves the text empty.
    if (price != 0.0)
        p.priceText = feedxmltexts::Voederkosten + FloatToFixedPadded(6, 2, price) + QLatin1Char(' ') +
                      ShownCurrency() + feedxmltexts::PerDag + QLatin1Char('\r');
    const double total = list.GiMengdeStoff(QStringLiteral("Total_DM"));
    if (!(total > 0))
        return p;
    p.hasDryMatter = true;
    const double roughage = list.GiMengdeStoff(QStringLiteral("Roughage_DM"));
    p.verdict = RoughageVerdict(roughage, horse.MinGrovforTs(), horse.MaxForTs(), &p.verdictWarning);
    p.slices = DietPieSlices(total, roughage, list.GiMengdeKraftfor(), list.GiMengdeTilskuddsFor(), languageNo());
    return p;
}

// ---- Dry-matter check -------------------------------------------------------------------

std::vector<DMBarSegment> DMBarSegments(double v, double m)
{
    const QColor red(Qt::red), yellow(Qt::yellow), green(Qt::darkGreen);
    // Tested before the colours by level, so those apply only up to m. With v = 3 and m = 2.5 the
    // bar is green to 2.5 and red from there to 3; with m = 0 the green part has no width and the
    // whole bar is red.
    if (v > m)
        return {{0, m, green}, {m, v, red}};
    QColor c = green;
    if (v < 1)
        c = red;
    else if (v > 1 && v < 1.5)
        c = yellow;
    return {{0, v, c}};
}

DMAllocation BeregnDMAllocation(double totalDM, double roughageDM, double weight, double maxIntake, double minRoughage)
{
    DMAllocation d;
    d.totalDM = totalDM;
    d.roughageDM = roughageDM;
    // A horse of 600 kg eating 12 kg dry matter gets v = 2; a maximum of 15 kg gives m = 2.5. The
    // minimum roughage d.r stays in plain kilos and is compared with roughageDM directly.
    d.v = safeDiv(totalDM * 100.0, weight);
    d.m = safeDiv(maxIntake * 100.0, weight);
    d.r = minRoughage;
    const double v = d.v, m = d.m;
    const bool roughageOk = roughageDM >= d.r;
    // Later rows that also hold replace earlier ones.
    if (v < 1) {
        d.status = QStringLiteral("Rantsoen hoeveelheid te laag.");
        d.advice = QStringLiteral("Geef meer voer!!");
    }
    if (v >= 1 && v < 1.5) {
        d.status = roughageOk ? QStringLiteral("Ds en ruwvoer hoeveelheden OK.")
                              : QStringLiteral("Ds-bedrag OK. Te weinig ruwvoer.");
        d.advice = roughageOk ? QStringLiteral("Pas energie en voedingsstoffen toewijzingen.")
                              : QStringLiteral("Geef meer ruwvoer!");
    }
    if (v >= 1.5 && v < m) {
        d.status = roughageOk ? QStringLiteral("Ds en ruwvoer bedragen in optimale bereik.")
                              : QStringLiteral("Ds-bedrag OK. Te weinig ruwvoer.");
        d.advice = roughageOk ? QStringLiteral("Pas energie en voedingsstoffen toewijzingen.")
                              : QStringLiteral("Geef meer ruwvoer. Verminder krachtvoer.");
    }
    // Overlaps the rows above when m is below 1.5: v = 1.3 with m = 1.2 is first judged as
    // sufficient and then replaced here. The test on m keeps a weight of 0, where v = m = 0, in
    // the lowest row.
    if (v >= m && m > 0) {
        // Asks whether the roughage alone passes the maximum. For 600 kg and m = 2.5, 16 kg of
        // roughage is 2.67 and calls for less feed; 14 kg is 2.33, so the concentrate is to be
        // cut.
        if (safeDiv(roughageDM * 100.0, weight) > m) {
            d.status = QStringLiteral("Rantsoen heeft meer ruwvoer dan zal het paard te eten.");
            d.advice = QStringLiteral("Geef minder voer. Pas energie en voedingsstoffen toewijzingen.");
        } else {
            d.status = QStringLiteral("Ds-hoeveelheid te groot. Ruwvoer hoeveelheid OK.");
            d.advice = QStringLiteral("Verminder krachtvoer! Pas energie en voedingsstoffen toewijzingen.");
        }
    }
    d.text = horsetexts::Opname + QStringLiteral(": ") + fixedTrimmed(4, 2, v) + QStringLiteral(" kg/100 kg ") +
             LowerFirst(horsetexts::LichGewicht) + QStringLiteral(" (") + fixedTrimmed(4, 2, totalDM) +
             QStringLiteral(" kg ") + LowerFirst(horsetexts::Totaal) + QStringLiteral(")") + QLatin1Char('\r') +
             horsetexts::Status + QStringLiteral(": ") + d.status + QLatin1Char('\r') + horsetexts::Advies +
             QStringLiteral(": ") + d.advice;
    d.bar = DMBarSegments(v, m);
    return d;
}

DMAllocation BeregnDMAllocation(const THest &horse)
{
    const TForListe &list = *horse.ForListe();
    return BeregnDMAllocation(list.GiMengdeStoff(QStringLiteral("Total_DM")),
                              list.GiMengdeStoff(QStringLiteral("Roughage_DM")), horse.Vekt(), horse.MaxForTs(),
                              horse.MinGrovforTs());
}

void DrawDMAllocation(QImage &image, const DMAllocation &d, int lineBottom)
{
    if (image.isNull())
        return;
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font = p.font();
    font.setPointSize(8);
    p.setFont(font);
    const QFontMetrics fm(font);
    // The full width stands for 4 kg per 100 kg body weight: in a picture 400 pixels wide, 1.5
    // lies at pixel 150.
    const double s = image.width() / 400.0;
    auto x = [s](double value) { return int(std::lround(value * s * 100.0)); };
    const int labelY = 2;
    const int barY = fm.height() + 6;
    // The bar; values beyond the picture are clipped by the painter.
    for (const DMBarSegment &seg : d.bar) {
        // Both ends go through the same rounding, so two segments that share a value meet without
        // gap or overlap.
        const int x0 = x(seg.from), x1 = x(seg.to);
        if (x1 > x0)
            p.fillRect(QRect(x0, barY, x1 - x0, 20), seg.colour);
    }
    // Draws one scale line with its label ending 3 pixels to the left of it.
    auto line = [&](double at, const QColor &colour, int width, const QString &label) {
        p.setPen(QPen(colour, width));
        p.drawLine(x(at), 0, x(at), lineBottom);
        p.setPen(colour);
        p.drawText(x(at) - 3 - fm.horizontalAdvance(label), labelY + fm.ascent(), label);
    };
    line(1.0, Qt::red, 2, QStringLiteral("1"));
    line(1.5, Qt::black, 1, QStringLiteral("1.5"));
    line(2.0, Qt::black, 1, QStringLiteral("2"));
    // Near m this line would crowd the one for the maximum: with m = 2.6 they would be 10 pixels
    // apart in a picture 400 wide.
    if (d.m > 2.75)
        line(2.5, Qt::black, 1, QStringLiteral("2.5"));
    // The comma is turned into a point to match the fixed labels such as 1.5. Drawn last, this
    // line lies over the scale lines.
    line(d.m, Qt::red, 2, FloatToFixedText(3, 1, d.m).replace(QLatin1Char(','), QLatin1Char('.')));
}

// ---- Nutrient ratios ------------------------------------------------------------------------

QStringList NutrientRatioLines(const THest &horse)
{
    QStringList lines;
    const TAnalyseArray &res = *horse.Resultat();
    auto line = [&](int i, int j) {
        return NationalNutrientName(i) + QLatin1Char('/') + NationalNutrientName(j) + QLatin1Char(' ') +
               LowerFirst(horsetexts::Verhouding) + QLatin1Char(' ') +
               FloatToFixedPadded(6, 2, safeDiv(res.GetAnalyse(i), res.GetAnalyse(j)));
    };
    // Each group is tested on its divisor, so no line shows a ratio over 0; a numerator of 0 does
    // give a line, with ratio 0. This line alone names units, grams over the unit of nutrient 0.
    if (res.GetAnalyse(0) > 0)
        lines << line(1, 0) + QStringLiteral(" g/") + NationalNutrientUnit(0);
    if (res.GetAnalyse(4) > 0)
        lines << line(3, 4);
    if (res.GetAnalyse(5) > 0)
        lines << line(3, 5);
    if (res.GetAnalyse(9) > 0)
        for (int i : {11, 10, 8})
            lines << line(i, 9);
    return lines;
}

// ---- Training energy bar ------------------------------------------------------------------

TrainingEnergyBar BeregnTrainingEnergyBar(double requirement, double rationEnergy, double roughageDM, double totalDM,
                                          double trainingAmount)
{
    TrainingEnergyBar b;
    b.roughageShare = safeDiv(roughageDM * 100.0, totalDM);
    // The training amount as its track bar holds it (whole hundredths).
    const double factor = std::round(trainingAmount * 100.0) / 100.0 + 1.0;
    b.label =
        horsetexts::Behoefte + QStringLiteral(": ") + ShownNumber(factor, 2) + QStringLiteral(" * ") + CategoryName(1);
    b.hint = foundationtexts::Green + QStringLiteral(": ") + foundationtexts::Ruwvoer + QStringLiteral(" (") +
             FloatToFixedPadded(4, 1, b.roughageShare) + QStringLiteral("%), ") + horsetexts::Geel +
             QStringLiteral(": ") + foundationtexts::Krachtvoer;
    // Label and hint are already set here, so they are available even when no bar is drawn.
    if (!(requirement > 0))
        return b;
    b.drawn = true;
    const double coverage = safeDiv(rationEnergy, requirement);
    // Example: requirement 80, ration 60 and a roughage share of 75 per cent give a coverage of
    // 0.75, green to 56.25 and yellow to 75. From 1.26 on, one bar to 126 replaces both; the
    // picture ends at 125, so it fills the width.
    if (coverage < 1.26) {
        b.greenTo = coverage * b.roughageShare;
        b.yellowTo = coverage * 100.0;
    } else {
        b.over = true;
        b.yellowTo = 126.0;
    }
    return b;
}

TrainingEnergyBar BeregnTrainingEnergyBar(const THest &horse)
{
    const TForListe &list = *horse.ForListe();
    return BeregnTrainingEnergyBar(horse.Behov()->GetAnalyse(0), horse.Resultat()->GetAnalyse(0),
                                   list.GiMengdeStoff(QStringLiteral("Roughage_DM")),
                                   list.GiMengdeStoff(QStringLiteral("Total_DM")), horse.TreningsMengde());
}

void DrawTrainingEnergyBar(QImage &image, const TrainingEnergyBar &b, int lineBottom)
{
    if (image.isNull())
        return;
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font = p.font();
    font.setPointSize(8);
    p.setFont(font);
    const QFontMetrics fm(font);
    const double s = image.width() / 125.0;
    auto x = [s](double percent) { return int(std::lround(percent * s)); };
    const int full = x(100.0);
    p.setPen(Qt::red);
    p.drawText(full - 5 - fm.horizontalAdvance(b.label), 2 + fm.ascent(), b.label);
    const int barY = 12 + fm.height();
    if (b.drawn) {
        if (b.over) {
            p.fillRect(QRect(0, barY, x(126.0), 20), Qt::red);
        } else {
            const int green = x(b.greenTo);
            if (green > 0)
                p.fillRect(QRect(0, barY, green, 20), Qt::darkGreen);
            // Yellow starts one pixel inside the green so that no white gap shows between them;
            // without green it starts at 0.
            const int yellowFrom = std::max(0, green - 1);
            const int yellowTo = x(b.yellowTo);
            if (yellowTo > yellowFrom)
                p.fillRect(QRect(yellowFrom, barY, yellowTo - yellowFrom, 20), Qt::yellow);
        }
    }
    // Drawn last and also without a bar, so the 100 per cent line stays visible over the colours.
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(full, 0, full, lineBottom);
}

// ---- Pasture ----------------------------------------------------------------------------------

double BeiteFaktorForValg(int item)
{
    switch (item) {
    case 0: return 1.0;
    case 1: return 0.7;
    default: return 0.5;
    }
}

int BeiteValgForFaktor(double factor)
{
    // The exact comparison suits the 1.0 that BeiteFaktorForValg returns; its 0.7 and 0.5 lead
    // back to items 1 and 2. A factor above 1 also gives item 1.
    if (factor == 1.0)
        return 0;
    return factor > 0.5 ? 1 : 2;
}

double BeiteFerskvekt(double dmIntake, double dmPercent) { return safeDiv(dmIntake * 100.0, dmPercent); }

PastureIntake ShowPastureIntake(const THest &horse, TForListe *shownList)
{
    PastureIntake out;
    const double intake = horse.DMBeiteinntak();
    out.dmText = feedtexts::DrogeStof + QStringLiteral(": ") + FloatToFixedPadded(5, 2, intake) + QStringLiteral(" kg");
    TFor *pasture = nullptr;
    if (shownList)
        for (TFor *feed : shownList->Liste())
            if (feed->Valgt() && isPasture(*feed))
                pasture = feed;
    // Without a selected pasture feed the prompt replaces the dry-matter text, the fresh text
    // stays empty and no amount is changed.
    if (!pasture) {
        out.dmText = horsetexts::SelecteerWeidegras;
        return out;
    }
    const double fresh = BeiteFerskvekt(intake, pasture->TorrStoff());
    out.freshText = pasture->Fornavn() + QStringLiteral(": ") + FloatToFixedPadded(5, 2, fresh) + QStringLiteral(" kg");
    // Showing the intake also changes the ration. The amount is stored unrounded, though the label
    // shows two decimals, and it becomes 0 when the grass has no dry matter.
    SetDayKg(*pasture, fresh);
    return out;
}

void JusterBeiteInntak(THest &horse)
{
    TForListe &list = *horse.ForListe();
    TFor *pasture = list.ValgtBeitegrasNode();
    if (!horse.BrukerBeite() || !pasture)
        return;
    // Must come before the sums: the test below reads the pasture's dry matter from the amount set
    // here.
    SetDayKg(*pasture, horse.BeiteInntak());
    double concentrate = 0, roughage = 0;
    for (const TFor *feed : list.Liste()) {
        // The pasture is added separately in the test below, so counting it here could count it
        // twice.
        if (feed == pasture)
            continue;
        if (isConcentrate(*feed))
            concentrate += feed->TorrstoffMengde();
        else if (isRoughage(*feed))
            roughage += feed->TorrstoffMengde();
    }
    const double maxIntake = horse.MaxForTs();
    if (roughage + pasture->TorrstoffMengde() + 0.7 * concentrate >= maxIntake) {
        // Example: maximum 12, roughage 6 and concentrate 2 leave 12 - 6 - 1.4 = 4.6 kg dry
        // matter, which is 23 kg of grass at 20 per cent. If the other feeds already exceed the
        // maximum, the room is negative and the pasture is set to 0.
        const double room = safeDiv((maxIntake - roughage - 0.7 * concentrate) * 100.0, pasture->TorrStoff());
        SetDayKg(*pasture, std::max(room, 0.0));
    }
}

// ---- Roughage amount --------------------------------------------------------------------------

double ForeslaattGrovforMengde(double minRoughageDM, double dmPercent)
{
    const double x = safeDiv(minRoughageDM * 1.1 * 100.0, dmPercent);
    if (!(x > 0))
        return 0.0;
    const double r = std::nearbyint(x);  // halves to even (the default rounding mode)
    // If rounding went up, r is the next whole kilo; otherwise half a kilo is added. Exact halves
    // follow the even rule: 6.5 rounds to 6 and gives 6.5, while 7.5 rounds to 8 and gives 8.
    return r > x ? r : r + 0.5;
}

}  // namespace havrion
