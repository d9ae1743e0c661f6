#include "horses/nutrientgraphics.h"

#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/unknownvalues.h"
#include "foundation/analysearray.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/nutrientorganizer.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/reportblocks.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/rasjonsgrafikk.h"
#include "horses/rationview.h"

namespace havrion {

namespace W = nutrientgraphicswords;

namespace {

int rnd(double x) { return RoundHalfEven(x); }

QString dateText(const QDate &date) { return ShownDate(date); }

bool isSupplementCategory(int category) { return category == 4 || category == 9; }

QFont graphicFont(bool bold = false)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

// Text with its top left corner at (x, y).
void textAt(QPainter &p, int x, int y, const QString &text) { p.drawText(x, y + p.fontMetrics().ascent(), text); }
void textRightTo(QPainter &p, int right, int y, const QString &text)
{
    textAt(p, right - p.fontMetrics().horizontalAdvance(text), y, text);
}
void textCentredOn(QPainter &p, int x, int y, const QString &text)
{
    textAt(p, x - p.fontMetrics().horizontalAdvance(text) / 2, y, text);
}

// A rectangle covering x1..x2-1, y1..y2-1: filled, with an outline in the pen colour.
void filledRect(QPainter &p, int x1, int y1, int x2, int y2, const QColor &fill, bool outline)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), fill);
    if (outline) {
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    }
}

bool hasSodium(const NutrientGraphicsValues &v) { return v.shown[size_t(kSodiumNutrient)]; }

// Potassium (-1) and chlorine (-2) rows.
NutrientGraphicRow mineralRow(const NutrientGraphicsValues &v, bool potassium)
{
    NutrientGraphicRow row;
    row.nutrient = potassium ? -1 : -2;
    row.name = potassium ? v.potassiumName : v.chlorName;
    const double r = potassium ? v.nrcPotassium : v.nrcChlor;
    const double a = potassium ? v.amountPotassium : v.amountChlor;
    const double lower = 0.8 * r;
    const double upper = (potassium ? 100.0 : 4.0) * r;
    row.percentText = NutrientPercentText(a, r);
    row.percent = NutrientBarPercent(a, r);
    row.kind = a < lower ? NutrientRowKind::Below : a > upper ? NutrientRowKind::Above : NutrientRowKind::Optimal;
    const bool unknown = potassium ? v.unknownPotassium : v.unknownChlor;
    row.note = RationGraphicNote(unknown, a);
    if (NutrientLineShadeOf(row.kind != NutrientRowKind::Optimal, unknown, a, r) == NutrientLineShade::Unknown)
        row.kind = NutrientRowKind::Unknown;
    // The contribution graphic asks more: the amount must be above the lower limit.
    const NutrientLineShade nameShade = NutrientLineShadeOf(a <= lower || a > upper, unknown, a, r);
    row.redName = nameShade == NutrientLineShade::Deviates;
    row.greyName = nameShade == NutrientLineShade::Unknown;
    row.amount = a;
    row.amountText = FloatToFixedText(2, 1, a) + QStringLiteral(" g");
    for (const NutrientGraphicFeed &feed : v.feeds)
        row.contributions.push_back((potassium ? feed.potassium : feed.chlor) * feed.kg);
    return row;
}

NutrientGraphicRow nutrientRow(const NutrientGraphicsValues &v, int i)
{
    const auto k = size_t(i);
    NutrientGraphicRow row;
    row.nutrient = i;
    row.name = v.names[k];
    row.percentText = NutrientPercentText(v.resultat[k], v.behov[k]);
    row.percent = NutrientBarPercent(v.resultat[k], v.behov[k]);
    if (v.avvik[k])
        row.kind = v.behov[k] > v.resultat[k] ? NutrientRowKind::Below : NutrientRowKind::Above;
    // A sum resting on unknown figures is shown as the ration page's nutrient list shows it:
    // marked, and neither short nor optimal unless it is known to be too much.
    row.note = RationGraphicNote(v.unknown[k], v.resultat[k]);
    const NutrientLineShade shade = NutrientLineShadeOf(v.avvik[k], v.unknown[k], v.resultat[k], v.behov[k]);
    if (shade == NutrientLineShade::Unknown)
        row.kind = NutrientRowKind::Unknown;
    row.redName = shade == NutrientLineShade::Deviates;
    row.greyName = shade == NutrientLineShade::Unknown;
    row.amount = v.resultat[k];
    row.amountText = FloatToFixedText(2, 1, v.resultat[k]) + QLatin1Char(' ') + v.units[k];
    for (const NutrientGraphicFeed &feed : v.feeds)
        row.contributions.push_back(feed.values[k] * feed.kg);
    return row;
}

std::vector<NutrientGraphicRow> graphicRows(const NutrientGraphicsValues &v, bool withRatio)
{
    std::vector<NutrientGraphicRow> rows;
    for (int i = 0; i < 24; ++i) {
        if (!v.shown[size_t(i)] || (i == kRatioNutrient && !withRatio))
            continue;
        rows.push_back(nutrientRow(v, i));
        if (i == kSodiumNutrient && !v.shopMode) {
            rows.push_back(mineralRow(v, true));
            rows.push_back(mineralRow(v, false));
        }
    }
    return rows;
}

int widestName(const QFontMetrics &fm, const NutrientGraphicsValues &v)
{
    int w = 0;
    for (int i = 0; i < 24; ++i)
        if (v.shown[size_t(i)])
            w = std::max(w, fm.horizontalAdvance(v.names[size_t(i)]));
    return w;
}

// No known figure adds to the sum: it reads "onbekend ?", not a figure of 0.
bool nothingKnown(const NutrientGraphicRow &row) { return !row.note.isEmpty() && !(row.amount > 0.0); }

// A figure followed by the row's unknown mark, when it has one.
QString markedFigure(const QString &figure, const NutrientGraphicRow &row)
{
    return row.note.isEmpty() ? figure : figure + QLatin1Char(' ') + row.note;
}

// The advice on a nutrient would rest on unknown figures: its sum rests on them and is not
// known to be too much (unknown figures can only add to it).
bool adviceRestsOnUnknown(const NutrientGraphicsValues &v, size_t k)
{
    return v.unknown[k] && !(v.avvik[k] && v.balanse[k] > 0.0);
}

QString title(const QString &caption, const NutrientGraphicsValues &v)
{
    return caption + QStringLiteral(": ") + v.horseName + QLatin1Char(' ') + dateText(v.today);
}

}  // namespace

// ---- Snapshot -----------------------------------------------------------------------------

NutrientGraphicsValues NutrientGraphicsFrame(const QString &horseName, bool shopMode)
{
    NutrientGraphicsValues v;
    v.horseName = horseName;
    v.today = clock().today();
    v.shopMode = shopMode;
    for (int i = 0; i < 24; ++i) {
        const auto k = size_t(i);
        v.shown[k] = nationalTables().UseNutrientInRation[k];
        v.names[k] = NationalNutrientName(i);
        v.units[k] = NationalNutrientUnit(i);
        v.precision[k] = NationalNutrientPrecision(i);
    }
    v.potassiumName = GlobalNutrientOrganizer().GetName(QStringLiteral("Potassium"));
    v.chlorName = GlobalNutrientOrganizer().GetName(QStringLiteral("Chlor"));
    return v;
}

NutrientGraphicsValues NutrientGraphicsValuesOf(const THest &horse, bool shopMode)
{
    NutrientGraphicsValues v = NutrientGraphicsFrame(horse.Navn(), shopMode);
    const TOldAnalyseSupport names;
    std::array<QString, 24> globalNames;
    for (int i = 0; i < 24; ++i) {
        const auto k = size_t(i);
        v.behov[k] = horse.Behov()->GetAnalyse(i);
        v.resultat[k] = horse.Resultat()->GetAnalyse(i);
        v.balanse[k] = horse.Balanse()->GetAnalyse(i);
        v.avvik[k] = horse.Avvik()[k];
        globalNames[k] = names.GetNutrientNameFromIndex(i);
    }
    for (const UnknownRationValue &unknown : UnknownRationValues(*horse.ForListe()))
        if (unknown.index >= 0 && unknown.index < 24)
            v.unknown[size_t(unknown.index)] = true;
    v.unknownPotassium = !FeedsLackingNutrient(*horse.ForListe(), 29).isEmpty();  // "Potassium"
    v.unknownChlor = !FeedsLackingNutrient(*horse.ForListe(), 30).isEmpty();      // "Chlor"
    v.nrcPotassium = horse.NRC()->GetAnalyse(29);
    v.nrcChlor = horse.NRC()->GetAnalyse(30);
    v.amountPotassium = horse.ForListe()->GiMengdeStoff(QStringLiteral("Potassium"));
    v.amountChlor = horse.ForListe()->GiMengdeStoff(QStringLiteral("Chlor"));
    for (const TFor *f : horse.ForListe()->Liste()) {
        NutrientGraphicFeed feed;
        feed.name = f->Fornavn();
        feed.category = f->Fortype();
        feed.kg = f->TildeltKg();
        for (int i = 0; i < 24; ++i) {
            feed.values[size_t(i)] = f->GetNutrientValue(globalNames[size_t(i)]);
            feed.unknown[size_t(i)] = f->TildeltKg() > 0 && NutrientUnknown(*f, i);
        }
        feed.potassium = f->GetNutrientValue(QStringLiteral("Potassium"));
        feed.chlor = f->GetNutrientValue(QStringLiteral("Chlor"));
        v.feeds.push_back(feed);
    }
    return v;
}

// ---- Rules --------------------------------------------------------------------------------

QString NutrientPercentText(double result, double requirement)
{
    if (requirement == 0.0)
        return QStringLiteral("0");
    return FloatToFixedText(2, 0, result * 100.0 / requirement);
}

int NutrientBarPercent(double result, double requirement)
{
    if (requirement == 0.0)
        return 0;
    const double p = result * 100.0 / requirement;
    if (std::isnan(p))
        return 0;
    return rnd(std::clamp(p, 0.0, 1000.0));
}

int NutrientBarEnd(int xs, int percent)
{
    const int q = std::clamp(percent, 0, 1000);
    if (q > 99)
        return rnd(std::log(q / 100.0) / std::log(10.0) * 200.0) + xs + 200;
    return xs + 2 * q;
}

QColor FeedColour(int index)
{
    static const QColor colours[] = {
        QColor(0x00, 0x80, 0x00), QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0xFF, 0xFF),
        QColor(0x80, 0x00, 0x00), QColor(0x00, 0xFF, 0x00), QColor(0x00, 0x80, 0x80), QColor(0x00, 0x00, 0xFF),
        QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0x00, 0x80),
    };
    if (index >= 0 && index < int(std::size(colours)))
        return colours[index];
    return QColor(0x80, 0x80, 0x00);
}

QString FeedLegendText(const NutrientGraphicFeed &feed)
{
    return FloatToFixedPadded(6, isSupplementCategory(feed.category) ? 3 : 1, feed.kg) + QStringLiteral(" kg ") +
           feed.name;
}

QColor NutrientRowColour(NutrientRowKind kind)
{
    switch (kind) {
    case NutrientRowKind::Below: return QColor(0xFF, 0x00, 0x00);
    case NutrientRowKind::Above: return QColor(0xFF, 0xFF, 0x00);
    case NutrientRowKind::Unknown: return QColor(Qt::gray);
    case NutrientRowKind::Optimal: break;
    }
    return QColor(0x00, 0x80, 0x00);
}

QString SupplyPercentLabel(const NutrientGraphicRow &row)
{
    return nothingKnown(row) ? row.note : markedFigure(row.percentText + QLatin1Char('%'), row);
}

QString ContributionPercentLabel(const NutrientGraphicRow &row)
{
    return nothingKnown(row) ? QString() : markedFigure(row.percentText + QLatin1Char('%'), row);
}

QString ContributionAmountLabel(const NutrientGraphicRow &row)
{
    return nothingKnown(row) ? row.note : markedFigure(row.amountText, row);
}

std::vector<NutrientGraphicRow> SupplyGraphicRows(const NutrientGraphicsValues &values)
{
    return graphicRows(values, true);
}

int SupplyGraphicRowCount(const NutrientGraphicsValues &values)
{
    int n = 0;
    for (int i = 0; i < 24; ++i)
        n += values.shown[size_t(i)] ? 1 : 0;
    return hasSodium(values) ? n + 2 : n;
}

std::vector<NutrientGraphicRow> ContributionGraphicRows(const NutrientGraphicsValues &values)
{
    return graphicRows(values, false);
}

std::vector<int> ContributionSegmentEnds(double result, const std::vector<double> &contributions, int width)
{
    std::vector<int> ends(contributions.size(), 0);
    if (!(result > 0.0))
        return ends;
    double passed = 0.0;
    for (size_t k = contributions.size(); k-- > 0;) {
        const double rest = std::max(0.0, result - passed);
        ends[k] = rnd(std::min(rest / result, 1.0) * width);
        passed += contributions[k];
    }
    return ends;
}

// ---- Pictures -----------------------------------------------------------------------------

void DrawGraphicNotAvailable(QImage &image, int width, int height, const NutrientGraphicsValues &v,
                             const QString &caption, const QString &notice)
{
    image = QImage(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.setFont(graphicFont(true));
    textAt(p, 5, 2, title(caption, v));
    p.setFont(graphicFont());
    textAt(p, 5, 2 + 2 * p.fontMetrics().height(), notice);
}

void DrawSupplyGraphic(QImage &image, const NutrientGraphicsValues &v, const QString &caption)
{
    image = QImage(kSupplyGraphicWidth, kSupplyGraphicHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.setFont(graphicFont(true));
    textAt(p, 5, 2, title(caption, v));
    p.setFont(graphicFont());
    const QFontMetrics fm = p.fontMetrics();
    const int h = fm.height();
    const int nameWidth = widestName(fm, v);
    const int T = rnd(SupplyGraphicRowCount(v) * 1.2 * h);
    const int xs = 5 + nameWidth + 5;

    // Legend.
    textAt(p, xs, 30, horsetexts::BelowRequirement);
    textAt(p, xs + 150, 30, horsetexts::Optimal);
    textAt(p, xs + 300, 30, horsetexts::AboveOptimal);
    filledRect(p, xs, 45, xs + 80, 45 + h, NutrientRowColour(NutrientRowKind::Below), true);
    filledRect(p, xs + 150, 45, xs + 230, 45 + h, NutrientRowColour(NutrientRowKind::Optimal), true);
    filledRect(p, xs + 300, 45, xs + 380, 45 + h, NutrientRowColour(NutrientRowKind::Above), true);
    int y = 45 + 5 * h;

    // Scale: linear to 100 %, logarithmic to 1000 %.
    p.setPen(QPen(Qt::blue, 1));
    const std::pair<int, const char *> linear[] = {{0, "0%"}, {100, "50%"}, {200, "100%"}};
    for (const auto &[dx, label] : linear) {
        textCentredOn(p, xs + dx, y - 40, QString::fromLatin1(label));
        p.drawLine(xs + dx, y - 25, xs + dx, y - 20);
    }
    p.drawLine(xs, y - 20, xs + 400, y - 20);
    for (int k = 2; k <= 10; ++k) {
        const int x = rnd(std::log(double(k)) / std::log(10.0) * 200.0) + xs + 200;
        p.drawLine(x, y - 25, x, y - 20);
        if (k == 2 || k == 5 || k == 10) {
            textCentredOn(p, x, y - 40, QString::number(k * 100) + QLatin1Char('%'));
            p.setPen(QPen(Qt::blue, 1, Qt::DotLine));
            p.drawLine(x, y - 25, x, y + T);
            p.setPen(QPen(Qt::blue, 1));
        }
    }
    p.drawLine(xs, y - 25, xs, y + T);
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(xs + 200, y - 20, xs + 200, y + T);

    // One row a nutrient.
    p.setPen(QPen(Qt::black, 1));
    for (const NutrientGraphicRow &row : SupplyGraphicRows(v)) {
        textRightTo(p, 5 + nameWidth, y, row.name);
        const QString percent = PadLeftToWidth(SupplyPercentLabel(row), 5);
        textAt(p, xs + 410, y, percent);
        filledRect(p, xs, y, NutrientBarEnd(xs, row.percent), y + h, NutrientRowColour(row.kind), true);
        y += rnd(1.2 * fm.height());
    }
}

void DrawContributionGraphic(QImage &image, const NutrientGraphicsValues &v, const QString &caption)
{
    image = QImage(kContributionGraphicWidth, kContributionGraphicHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.setFont(graphicFont(true));
    textAt(p, 20, 2, title(caption, v));
    p.setFont(graphicFont());
    const QFontMetrics fm = p.fontMetrics();
    const int h = fm.height();
    const int nameWidth = widestName(fm, v);
    const int xs = 20 + nameWidth + 5;

    // Feed legend.
    int M = 0;
    for (const NutrientGraphicFeed &feed : v.feeds)
        M = std::max(M, fm.horizontalAdvance(FeedLegendText(feed)));
    int x = 20;
    int y = 20;
    for (size_t k = 0; k < v.feeds.size(); ++k) {
        if (x + M + rnd(25 * 1.5) > image.width() - 40) {
            x = 20;
            y += rnd(h * 1.3);
        }
        filledRect(p, x, y, x + 25, y + h, FeedColour(int(k)), true);
        textAt(p, x + rnd(25 * 1.1), y, FeedLegendText(v.feeds[k]));
        x += rnd(25 * 1.5) + M;
    }
    y += 60;
    const int top = y;

    const int xr = xs + 310 + fm.horizontalAdvance(QStringLiteral("0000%"));
    const int xa = xr + fm.horizontalAdvance(QStringLiteral("000000000000"));
    for (const NutrientGraphicRow &row : ContributionGraphicRows(v)) {
        p.setPen(QPen(row.redName ? Qt::red : row.greyName ? Qt::gray : Qt::black, 1));
        textRightTo(p, 20 + nameWidth, y, row.name);
        p.setPen(QPen(Qt::black, 1));
        textRightTo(p, xr, y, ContributionPercentLabel(row));
        textRightTo(p, xa, y, ContributionAmountLabel(row));
        const std::vector<int> ends = ContributionSegmentEnds(row.amount, row.contributions);
        for (size_t k = ends.size(); k-- > 0;)
            filledRect(p, xs, y, xs + ends[k], y + h, FeedColour(int(k)), false);
        p.drawLine(xs, y, xs + 300, y);
        p.drawLine(xs, y + h, xs + 300, y + h);
        y += rnd(h * 1.3);
    }

    // Frame and scales.
    p.setPen(QPen(Qt::blue, 1));
    p.drawLine(xs, top, xs, y);
    p.drawLine(xs + 300, top, xs + 300, y);
    p.drawLine(xs, top - 5, xs + 300, top - 5);
    p.drawLine(xs, y, xs + 300, y);
    for (int k = 0; k <= 10; k += 2) {
        const QString label = QString::number(k * 10) + QLatin1Char('%');
        const int lx = xs + 30 * k;
        textCentredOn(p, lx, top - 25, label);
        p.drawLine(lx, top - 10, lx, top - 5);
        textCentredOn(p, lx, y + 5, label);
        p.drawLine(lx, y, lx, y + 5);
    }
}

void PaintNutrientGraphicsPage(QPainter &p, int W, int H, const QString &horseName, const QImage &supply,
                               const QImage &contribution)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, rnd(H * 0.02)));
    p.setFont(font);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    const QFontMetrics fm(font, p.device());
    auto framedTitle = [&](double top, double bottom, double textY, const QString &text) {
        p.drawRect(QRect(QPoint(rnd(W * 0.1), rnd(H * top)), QPoint(rnd(W * 0.9), rnd(H * bottom))));
        const int x = (rnd(W * 0.8) - fm.horizontalAdvance(text)) / 2 + rnd(W * 0.1);
        p.drawText(x, rnd(H * textY) + fm.ascent(), text);
    };
    auto picture = [&](const QImage &image, double top, double scale) {
        if (image.isNull() || image.width() == 0)
            return;
        const int t = rnd(H * top);
        const int b = rnd(double(image.height()) / image.width() * W * scale + t);
        p.drawImage(QRect(QPoint(rnd(W * 0.2), t), QPoint(rnd(W * 0.8), b)), image);
    };
    framedTitle(0.03, 0.065, 0.04, horseName + QStringLiteral(" - ") + QString(horsetexts::RationGraphicTitle));
    picture(supply, 0.08, 0.6);
    framedTitle(0.5, 0.535, 0.51, horseName + QStringLiteral(" - ") + QString(horsetexts::ContributionTitle));
    picture(contribution, 0.55, 0.56);
}

QString NutrientPictureFileName(bool contribution, const QString &horseName, const QDate &date)
{
    QString name = QString(contribution ? horsetexts::ContributionFilePrefix : horsetexts::SupplyFilePrefix) +
                   horseName + QLatin1Char('_') + dateText(date);
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32)
            c = QLatin1Char('-');
    return name + QStringLiteral(".jpg");
}

// ---- Diet help ----------------------------------------------------------------------------

int NutrientOfListRow(const std::array<bool, 24> &shown, int row)
{
    int n = 0;
    for (int i = 0; i < 24; ++i) {
        if (i == kRatioNutrient || !shown[size_t(i)])
            continue;
        if (n == row)
            return i;
        ++n;
    }
    return -1;
}

QStringList ReadFeedHelpFile(const QString &fileName, bool *found)
{
    QStringList lines;
    const bool ok = LoadTextLines(fileName, lines);
    if (found)
        *found = ok;
    for (QString &line : lines)
        line.truncate(255);
    return lines;
}

QStringList FeedHelpParagraphs(const QStringList &lines, const QString &name, bool tooMuch)
{
    const QString heading = QLatin1Char(tooMuch ? '+' : '-') + name;
    QStringList paragraphs;
    qsizetype i = lines.indexOf(heading);
    if (i < 0)
        return paragraphs;
    QString paragraph;
    for (++i; i < lines.size(); ++i) {
        const QString &line = lines[i];
        // The block on other nutrients ends a section too, not only the next section.
        if (line.startsWith(QLatin1Char('+')) || line.startsWith(QLatin1Char('-')) ||
            line.contains(QStringLiteral("BTEXT.MORENUTR")))
            break;
        if (line.contains(QLatin1Char('#'))) {
            if (!paragraph.isEmpty())
                paragraphs.append(paragraph);
            paragraph = line.mid(1);
        } else {
            paragraph += QLatin1Char(' ') + line;
        }
    }
    if (!paragraph.isEmpty())
        paragraphs.append(paragraph);
    return paragraphs;
}

QString MoreNutrientsText(const QStringList &lines)
{
    QString text;
    qsizetype i = 0;
    while (i < lines.size() && !lines[i].contains(QStringLiteral("BTEXT.MORENUTR")))
        ++i;
    for (++i; i < lines.size() && !lines[i].contains(QStringLiteral("ETEXT.MORENUTR")); ++i)
        text += QStringLiteral("<br>") + lines[i];
    return text;
}

bool DietHelpNeedsFile(const NutrientGraphicsValues &values, int nutrient)
{
    return nutrient >= 0 && nutrient < 24 && values.avvik[size_t(nutrient)] &&
           !adviceRestsOnUnknown(values, size_t(nutrient));
}

QString DietHelpHtml(const NutrientGraphicsValues &v, int nutrient, const QStringList &helpLines)
{
    if (nutrient < 0 || nutrient >= 24)
        return {};
    const auto k = size_t(nutrient);
    const QString name = v.names[k];
    const QString unit = v.units[k];
    const int dec = v.precision[k];
    const double requirement = v.behov[k];
    const double amount = v.resultat[k];
    QString html;
    AddHtmlLine(html, HtmlHeadWithStyle());
    AddHtmlLine(html, HtmlTitleBarWithRule(name, horsetexts::Behoefte + QStringLiteral(": ") +
                                                     FloatToFixedText(2, dec, requirement) + QLatin1Char(' ') + unit));
    AddHtmlLine(html, HtmlTableBegin());
    AddHtmlLine(html, HtmlHeaderRowBegin());
    AddHtmlLine(html, QStringLiteral("<th align = \"left\" colspan=\"2\">") + horsetexts::BijdrageAanTotaal +
                          QStringLiteral("</th>"));
    // A sum resting on unknown figures carries the mark; one that no known figure adds to
    // reads "onbekend ?" instead of an amount and a share of 0.
    const bool unknown = v.unknown[k];
    const QString note = RationGraphicNote(unknown, amount);
    QString amountCell = QStringLiteral("<th colspan=\"2\" >") + horsetexts::InRantsoen + QLatin1Char(' ');
    if (unknown && !(amount > 0.0)) {
        amountCell += XmlEscape(note);
    } else {
        amountCell += FloatToFixedText(2, dec, amount) + QLatin1Char(' ') + XmlEscape(unit);
        if (requirement != 0.0)
            amountCell +=
                QStringLiteral(" (") + FloatToFixedText(2, 0, amount * 100.0 / requirement) + QStringLiteral("%)");
        if (unknown)
            amountCell += QLatin1Char(' ') + XmlEscape(note);
    }
    AddHtmlLine(html, amountCell + QStringLiteral("</th>"));
    AddHtmlLine(html, HtmlRowEnd());
    for (const NutrientGraphicFeed &feed : v.feeds) {
        const double contribution = feed.values[k] * feed.kg;
        AddHtmlLine(html, QStringLiteral("<tr bgcolor=#FFFFFF>"));
        AddHtmlLine(html, QStringLiteral("<td>") + XmlEscape(feed.name) + QStringLiteral("</td>"));
        AddHtmlLine(html, QStringLiteral("<td align=\"center\">"));
        if (isSupplementCategory(feed.category))
            AddHtmlLine(html, FloatToFixedPadded(5, 0, feed.kg * 1000.0) + QStringLiteral(" g</td>"));
        else
            AddHtmlLine(html, FloatToFixedPadded(5, 2, feed.kg) + QStringLiteral(" kg</td>"));
        // A feed given that lacks the figure: its contribution and share are unknown, not 0.
        const bool feedUnknown = feed.unknown[k];
        if (feedUnknown)
            AddHtmlLine(html, QStringLiteral("<td align=\"center\">") + XmlEscape(RationGraphicNote(true, 0.0)) +
                                  QStringLiteral("</td>"));
        else
            AddHtmlLine(html, QStringLiteral("<td align=\"center\">") + FloatToFixedText(2, dec, contribution) +
                                  QLatin1Char(' ') + XmlEscape(unit) + QStringLiteral("</td>"));
        // The share cell is always written, empty without an amount to share: a row short of
        // the header's columns is drawn with a filled gap where the cell is missing.
        if (feedUnknown)
            AddHtmlLine(html, QStringLiteral("<td align=\"center\">") + UnknownValueMark() + QStringLiteral("</td>"));
        else if (amount != 0.0)
            AddHtmlLine(html, QStringLiteral("<td align=\"center\">") +
                                  FloatToFixedPadded(4, 0, contribution * 100.0 / amount) + QStringLiteral(" %") +
                                  (unknown ? QStringLiteral(" ") + UnknownValueMark() : QString()) +
                                  QStringLiteral("</td>"));
        else
            AddHtmlLine(html, QStringLiteral("<td align=\"center\">&nbsp;</td>"));
        AddHtmlLine(html, QStringLiteral("</tr>"));
    }
    AddHtmlLine(html, HtmlTableEnd());
    AddHtmlLine(html, QStringLiteral("<br>"));
    AddHtmlLine(html, QStringLiteral("<font size=\"2\" face=\"Arial\"><strong>"));
    if (adviceRestsOnUnknown(v, k)) {
        // No advice on a sum resting on unknown figures: it says which feeds lack the figure.
        QStringList lacking;
        for (const NutrientGraphicFeed &feed : v.feeds)
            if (feed.unknown[k])
                lacking << feed.name;
        AddHtmlLine(html, XmlEscape(UnknownFeedsNote(lacking)));
    } else if (v.avvik[k]) {
        const bool tooMuch = v.balanse[k] > 0.0;
        AddHtmlLine(html,
                    QString(tooMuch ? horsetexts::TeVeel : horsetexts::TeWeinig) + QLatin1Char(' ') + XmlEscape(name));
        const QStringList paragraphs = FeedHelpParagraphs(helpLines, name, tooMuch);
        for (qsizetype i = 0; i < paragraphs.size(); ++i)
            AddHtmlLine(html,
                        XmlEscape(paragraphs[i]) + (i + 1 < paragraphs.size() ? QStringLiteral("<br>") : QString()));
    } else if (requirement != 0.0) {
        if (amount != 0.0)
            AddHtmlLine(html, horsetexts::InOptimaalGebied);
        else
            AddHtmlLine(html, XmlEscape(name) + QLatin1Char(':') + QString(horsetexts::MinimumNietVastgesteld));
    } else {
        AddHtmlLine(html, XmlEscape(name) + QStringLiteral(": ") + horsetexts::Behoefte + QLatin1Char(' ') +
                              LowerFirst(horsetexts::NietBepaald));
    }
    AddHtmlLine(html, QStringLiteral("</font></body></html>"));
    return html;
}

QString MoreNutrientsHtml(const QStringList &helpLines)
{
    return HtmlHeadWithStyle() + HtmlTitleBarWithRule(horsetexts::AndereNutrienten, QStringLiteral(" ")) +
           QStringLiteral("<font size=\"2\" face=\"Arial\"><strong>") + MoreNutrientsText(helpLines) +
           QStringLiteral("</font></body></html>");
}

}  // namespace havrion
