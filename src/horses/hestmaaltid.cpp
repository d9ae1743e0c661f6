// The horse's meal plan: reset from the stable, meal-times text, feeding board
// and meal chart.

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <cmath>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/hestmaaltid.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"

namespace havrion {

namespace {

// Resets a horse's meal plan and turns it into a meal-times text, an HTML feeding board and a meal
// chart drawn for screen or page. The plan consists of the number of meals, their times as texts
// of seconds since midnight, and for each feed a list of amounts as text. SynkForFordelingsliste
// sets these together; the output routines read them through MealAmounts and MealTimeText, which
// accept short lists and unreadable entries. Both charts share ChartLayout and the drawing helpers
// and differ in column width, fonts, pens and footer.
const QChar CR(u'\r');

// Round half to even (the rounding mode in force is to nearest).
int rnd(double value) { return int(std::nearbyint(value)); }

QString shortDate() { return ShownDate(clock().today()); }

// "12" grams of a supplement (0 decimals) or kilos with the given decimals, blanks
// at the left removed; empty for 0.
QString chartAmountText(const TFor &feed, double kg)
{
    // A meal without this feed leaves its cell blank on the chart.
    if (kg == 0.0)
        return {};
    if (IsSupplementFeed(feed))
        return FloatToFixedPadded(5, 0, kg * 1000.0).trimmed();
    return FloatToFixedPadded(5, 2, kg).trimmed();
}

QString boardAmountText(const TFor &feed, double kg)
{
    // The board needs some content in the table cell, so 0 becomes a non-breaking space instead of
    // an empty text.
    if (kg == 0.0)
        return QStringLiteral("&nbsp");
    if (IsSupplementFeed(feed))
        return FloatToFixedPadded(5, 0, kg * 1000.0) + QLatin1Char('g');
    return FloatToFixedPadded(5, 1, kg);
}

// The preferences are read only when they exist; otherwise the name stays empty and the footer is
// still drawn.
QString consultantName() { return HasPreferences() ? preferences().KonsulentNavn() : QString(); }
QString companyText() { return HasPreferences() ? preferences().FirmaInfoTekst() : QString(); }

void setFontHeight(QPainter &p, int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // Rounding can give 0 for a very small picture, which QFont does not accept as a pixel size.
    font.setPixelSize(std::max(1, pixels));
    p.setFont(font);
}

// Draws a picture scaled into the rectangle with the given top, right and bottom
// edges, keeping its proportions.
void drawPictureAtRight(QPainter &p, const QImage &picture, int top, int right, int bottom)
{
    if (picture.isNull() || picture.height() == 0)
        return;
    // Height and right edge are fixed and the width follows the picture: 400 x 300 in a band 90
    // pixels high becomes 120 wide. The conversion to double keeps the division from being cut to
    // a whole number.
    const int left = rnd(right - double(picture.width()) / picture.height() * (bottom - top));
    // A QRect built from two points includes both of them, hence the 1 taken off right and bottom.
    p.drawImage(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), picture);
}

// The layout shared by the screen and the printed chart.
struct ChartLayout {
    int W = 0, H = 0;
    double r = 0.0;  // row height, fraction of the height
    double s = 0.0;  // column width, fraction of the width
    int rows = 0, cols = 0;
    int x(double fx) const { return rnd(W * fx); }
    // The top quarter is kept for the name plate and the horse's picture, and fy counts from below
    // it. With a height of 1000, fy = 0.13 lies at 380, and the grid's end at 0.65 lies at 900,
    // above the footer that starts at 920.
    int y(double fy) const { return rnd(H * (0.25 + fy)); }
};

}  // namespace

// ---- Free helpers -------------------------------------------------------------------

bool IsPastureFeed(const TFor &feed) { return IForKlasse(BeiteKategorier, feed.Fortype()); }
bool IsSupplementFeed(const TFor &feed) { return IForKlasse(TilskuddsforKategorier, feed.Fortype()); }

QString MealchartUserName()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    return name;
}

// "27000" gives 0730. A text that is no whole number gives 0000, and QTime wraps past midnight, so
// "90000" gives 0100.
QString MealTimeText(const QString &line)
{
    bool ok = false;
    const int seconds = line.trimmed().toInt(&ok);
    return QTime(0, 0).addSecs(ok ? seconds : 0).toString(QStringLiteral("HHmm"));
}

// Only the exact text "0" counts as a meal without a time, so a meal at midnight cannot be told
// from an unset one. An empty text is not caught and reads 0000.
QString MealTimeTextOrEmpty(const QString &line) { return line == QLatin1String("0") ? QString() : MealTimeText(line); }

// The result has one entry for each meal whatever the feed holds: missing or unreadable lines stay
// 0 and surplus lines are ignored. Callers may therefore index it up to the meal count.
QVector<double> MealAmounts(const TFor &feed, int meals)
{
    const QStringList lines = feed.Fordeling();
    QVector<double> amounts(std::max(0, meals), 0.0);
    for (int j = 0; j < meals && j < lines.size(); ++j) {
        QString line = lines[j];
        // The first comma is read as the decimal sign, so "1,5" and "1.5" give the same amount.
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma >= 0)
            line[comma] = QLatin1Char('.');
        double value = 0.0;
        if (TryTextToFloat(line, value))
            amounts[j] = value;
    }
    return amounts;
}

QList<QStringList> MealTimeRows(int meals, const QStringList &times)
{
    QList<QStringList> rows;
    for (int i = 0; i < meals; ++i) {
        // Fewer times than meals is allowed: a missing one is treated as "0" and gives an empty
        // time.
        QString time = MealTimeTextOrEmpty(times.value(i, QStringLiteral("0")));
        // Inserting at position 2 of an empty QString would pad it with blanks, so only a real
        // time gets its colon: 0730 becomes 07:30.
        if (!time.isEmpty())
            time.insert(2, QLatin1Char(':'));
        rows << QStringList{QString::number(i + 1), time};
    }
    return rows;
}

// ---- Meal plan ------------------------------------------------------------------------

void THest::SynkForFordelingsliste(int StallNoMeals, const QStringList &SFTider)
{
    SetHestNoMeals(StallNoMeals);
    SetHFTider(SFTider);
    // The former distribution is dropped: each feed gets "0" for each meal and its whole day
    // amount counts as undistributed. With 3 meals, a feed of 6 kg ends with three zeros and 6 kg
    // left to distribute. A negative meal count gives an empty list.
    const QStringList zeros(std::max(0, StallNoMeals), QStringLiteral("0"));
    for (TFor *feed : ForListe()->Liste()) {
        feed->SetFordeling(zeros);
        feed->SetUfordelt(feed->TildeltKg());
    }
}

// Takes meal count and times from the stable that is the horse's QObject parent. With no parent,
// or one of another type, the plan stays as it is.
void THest::SynkForFordelingsliste()
{
    if (const auto *stall = qobject_cast<const TStall *>(parent()))
        SynkForFordelingsliste(stall->StallNoMeals(), stall->SFTider());
}

QString THest::MealHours() const
{
    QString text = horsetexts::AantalMaaltijden + QStringLiteral(": ") + QString::number(HestNoMeals()) + CR;
    for (int i = 0; i < HestNoMeals(); ++i) {
        // A meal beyond the list of times keeps its line without a time. A time of "0" reads 0000
        // here, whereas the board shows the meal's number instead.
        const QString time = i < HFTider().size() ? MealTimeText(HFTider()[i]) : QString();
        text += horsetexts::Voedering + QLatin1Char(' ') + QString::number(i + 1) + QStringLiteral("  ") + time + CR;
    }
    return text;
}

// ---- Feeding board -------------------------------------------------------------------

QString THest::ForTavleAsHTML(bool shopMode)
{
    QString h;
    // The head declares the charset iso-8859-1, so the text has to be written to file in that
    // encoding for accented letters to show correctly.
    AddHtmlLine(
        h, QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"
                          "<style type=\"text/css\"><!--table {border: 1px solid #000000; background-color:#FFFFFF;}"
                          "th{font-family:Arial; font-size:10points; }td{ font-family:Arial; font-size:36points;}"
                          ".Head18{font-family:Arial; font-size:18pt; font-weight:bold;}"
                          ".Head36{font-family:Arial;font-size:30pt;font-weight:bold;text-align:center;}"
                          ".Time{font-family:Arial; font-size:24pt; font-weight:bold; text-align: center; "
                          "padding-left:0px;}.For{font-family:Arial; font-size:24pt; font-weight: bold; text-align: "
                          "left; padding-left:2px;}--></style></head><body bgcolor=\"#FFFFFF\">"));
    AddHtmlLine(h, QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">"));
    AddHtmlLine(h, QStringLiteral("<tr>"));
    // Names are typed by users and may hold characters such as < or &, so they are escaped before
    // going into the page.
    AddHtmlLine(h, QStringLiteral("<td width= \"70%\"><span class=\"Head36\">") + XmlEscape(Navn()) +
                       QStringLiteral("</span></td>"));
    AddHtmlLine(h, QStringLiteral("<td align=\"right\" class=\"Head18\">") + XmlEscape(ShownDateTime(clock().now())) +
                       QStringLiteral("</td>"));
    AddHtmlLine(h, QStringLiteral("</tr>"));
    AddHtmlLine(h, QStringLiteral("<tr><td colspan=\"2\"><hr size=\"2\" noshade></td></tr>"));
    AddHtmlLine(h, QStringLiteral("</table>"));

    AddHtmlLine(h, HtmlTableBegin());
    AddHtmlLine(h, QStringLiteral("<tr bgcolor=\"#CCFFCC\" height=\"25\" class=\"Time\">"));
    AddHtmlLine(h, QStringLiteral("<th width=\"50%\" align=\"left\">") + UpperFirst(feedtexts::VoederS) +
                       QStringLiteral("</th>"));
    // The heading cells follow the list of times, the amount cells below follow HestNoMeals. Both
    // must have the same length for the columns to line up.
    for (int j = 0; j < HFTider().size(); ++j) {
        if (HFTider()[j] != QLatin1String("0"))
            AddHtmlLine(h, QStringLiteral("<th>") + MealTimeText(HFTider()[j]) + QStringLiteral("</th>"));
        else
            AddHtmlLine(h, QStringLiteral("<th align=\"center\">#") + QString::number(j + 1) + QStringLiteral("</th>"));
    }
    AddHtmlLine(h, QStringLiteral("</tr>"));

    for (TFor *feed : ForListe()->Liste()) {
        const QVector<double> amounts = MealAmounts(*feed, HestNoMeals());
        if (IsPastureFeed(*feed))
            continue;
        AddHtmlLine(h, QStringLiteral("<tr bgcolor=\"#FFFFFF\" class=\"Head36\">"));
        // The name is cut to 35 characters before it is escaped, so the cut cannot fall inside an
        // escaped character.
        AddHtmlLine(h, QStringLiteral("<td class=\"For\">") + XmlEscape(feed->Fornavn().left(35)) +
                           QStringLiteral("</td>"));
        for (double kg : amounts)
            AddHtmlLine(h, QStringLiteral("<td >") + boardAmountText(*feed, kg) + QStringLiteral("</td>"));
        AddHtmlLine(h, QStringLiteral("</tr>"));
    }
    // The closing row spans the feed column and one column per meal, hence the 1 added.
    AddHtmlLine(h, QStringLiteral("<tr bgcolor=#FFFFFF><td colspan=") + QString::number(HestNoMeals() + 1) +
                       QStringLiteral(" class=\"Head18\">") + horsetexts::HoeveelheidInKg +
                       QStringLiteral("</td></tr>"));
    AddHtmlLine(h, HtmlTableEnd());
    AddHtmlLine(h, ReportHeaderBlock(shopMode));
    AddHtmlLine(h, QStringLiteral("</body></html>"));
    return h;
}

Result<QString> THest::LagForTavleAsHTMLFil(bool shopMode)
{
    const QString path = PathHorseInfoFileName(4);
    // A horse without a path for this report gets an error naming the horse, and no write is
    // tried.
    if (path.isEmpty())
        return ReportNotWritten(horsetexts::VoederbordZonderMap.arg(Navn()));
    return WriteReportFile(path, ForTavleAsHTML(shopMode) + QStringLiteral("\r\n"));
}

// ---- Meal chart -----------------------------------------------------------------------

namespace {

// The horse's picture file, else the default picture of the images folder. The file is
// decoded in memory; nothing is written next to it.
bool loadHorsePicture(const QString &pictureFile, QImage &picture)
{
    QString file = pictureFile;
    // An empty name and a name that leads to no file are treated alike: the default picture takes
    // over.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        file = TPreferences::Imagesdirectory() + QString(mealwords::DefaultHorsePicture);
    // A missing default picture is no failure: the image stays null and drawPictureAtRight then
    // draws nothing. False is returned only when a file exists but cannot be decoded.
    if (!QFileInfo(file).isFile())
        return true;  // nothing to draw
    return picture.load(file);
}

// Time row and feed rows, as fractions of the layout; colWidthPx/colLeft give the
// pixel columns.
void drawChartTexts(QPainter &p, const ChartLayout &L, const QStringList &times, TForListe &list, int timeFont,
                    int feedFont, const std::function<int(int)> &colLeft, int colWidth, int labelX)
{
    // Only the top and the width place the text; the rectangle is made as high as the layout so
    // that it does not limit the text downwards.
    const auto centred = [&](int col, int top, const QString &text) {
        if (!text.isEmpty())
            p.drawText(QRect(colLeft(col), top, colWidth, L.H), Qt::AlignHCenter | Qt::AlignTop, text);
    };
    setFontHeight(p, timeFont);
    for (int j = 0; j < L.cols; ++j)
        centred(j, L.y(0.2 * L.r), j < times.size() ? MealTimeTextOrEmpty(times[j]) : QString());

    setFontHeight(p, feedFont);
    int k = 0;
    for (TFor *feed : list.Liste()) {
        // Counted before the pasture test, so a pasture feed leaves its row empty and the later
        // feeds keep their place in the grid, whose row count includes all feeds.
        ++k;
        const QVector<double> amounts = MealAmounts(*feed, L.cols);
        if (IsPastureFeed(*feed))
            continue;
        const int top = L.y(0.2 * L.r + k * L.r);
        for (int j = 0; j < L.cols; ++j)
            centred(j, top, chartAmountText(*feed, amounts[j]));
        const QString unit = IsSupplementFeed(*feed) ? QStringLiteral("g ") : QStringLiteral("kg ");
        // Drawing at a point places the baseline there, so the ascent is added to align the name
        // with the tops of the amounts.
        p.drawText(QPoint(labelX, top + QFontMetrics(p.font()).ascent()), unit + feed->Fornavn());
    }
}

// A rounded rectangle whose outline covers x1 .. x2-1 and y1 .. y2-1; corner is the
// width of the corner ellipses.
void roundRect(QPainter &p, int x1, int y1, int x2, int y2, int corner)
{
    // Qt takes radii, so the width of the corner ellipse is halved: corner 10 gives a radius of 5.
    p.drawRoundedRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), corner / 2.0, corner / 2.0);
}

void drawNamePlate(QPainter &p, int W, int H, int corner, const QString &name)
{
    // The plate takes the top fifth and its letters half of that: for a height of 1000, a plate of
    // 200 with letters of 100 pixels. The width of an H serves as left margin.
    roundRect(p, 0, 0, W, rnd(0.2 * H), corner);
    setFontHeight(p, rnd(0.2 * H * 0.5));
    const QFontMetrics fm(p.font());
    const int top = rnd(0.1 * H - fm.height() / 2.0);
    p.drawText(QPoint(fm.horizontalAdvance(QLatin1Char('H')), top + fm.ascent()), name);
}

}  // namespace

bool THest::DrawMealchart(QImage &Image) const
{
    ChartLayout L;
    L.W = Image.width();
    L.H = Image.height();
    L.cols = HestNoMeals();
    // One row more than there are feeds, for the times.
    L.rows = int(ForListe()->Count()) + 1;
    // The rows share 0.65 of the height but are sized for at least five, so a short list does not
    // get oversized rows: 2 feeds make 3 rows of 0.13, and 9 feeds make 10 rows of 0.065.
    L.r = 0.65 / std::max(L.rows, 5);
    L.s = 0.13;

    // Only the size of the passed image is used; the chart is built in a new picture that replaces
    // it at the end.
    QImage picture(L.W, L.H, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.setBrush(Qt::white);

    // Grid: no line along the top of the time row.
    p.drawLine(0, L.y(L.rows * L.r), L.x(L.cols * L.s), L.y(L.rows * L.r));
    for (int k = 1; k <= L.rows; ++k)
        p.drawLine(0, L.y(k * L.r), L.W, L.y(k * L.r));
    for (int j = 0; j <= L.cols; ++j)
        p.drawLine(L.x(j * L.s), L.y(0), L.x(j * L.s), L.y(0.65));

    // Letters take 0.6 of the row height: with 800 pixels and r = 0.13 a row is 104 high and the
    // font 62.
    const int fontHeight = rnd(L.H * 0.6 * L.r);
    drawChartTexts(
        p, L, HFTider(), *ForListe(), fontHeight, fontHeight, [&](int j) { return L.x(j * L.s); }, L.x(L.s),
        L.x(0.2 * L.s + L.cols * L.s));

    drawNamePlate(p, L.W, L.H, 10, Navn());

    // Footer: today's date at the left, the consultant at the right.
    const int footerTop = rnd(L.H - 0.08 * L.H);
    roundRect(p, 0, footerTop, L.W, L.H, 10);
    setFontHeight(p, rnd(0.08 * L.H * 0.6));
    const QFontMetrics fm(p.font());
    const int hWidth = fm.horizontalAdvance(QLatin1Char('H'));
    const int baseline = rnd(L.H - 0.08 * L.H + fm.height() / 2.0) + fm.ascent();
    p.drawText(QPoint(hWidth, baseline), shortDate());
    const QString consultant = foundationtexts::Voedingsspecialist + QStringLiteral(": ") + consultantName() +
                               QStringLiteral(", ") + companyText();
    // The text's own width is subtracted so that it ends one H before the right edge, mirroring
    // the date's margin.
    p.drawText(QPoint(L.W - hWidth - fm.horizontalAdvance(consultant), baseline), consultant);

    QImage horse;
    const bool pictureOk = loadHorsePicture(Bildefilnavn(), horse);
    // An unreadable picture only leaves its place empty; the rest of the chart is complete, and
    // the caller learns of it from the result.
    if (pictureOk) {
        const int top = rnd(0.011 * L.H);
        drawPictureAtRight(p, horse, top, rnd(L.W - 0.01 * L.W), rnd(0.18 * L.H + top));
    }
    // Painting has to end before the picture is handed over, since a QImage should not be copied
    // while a painter is active on it.
    p.end();
    Image = picture;
    return pictureOk;
}

bool THest::PaintMealchartPage(QPainter &p, int PW, int PH) const
{
    ChartLayout L;
    L.W = PW;
    L.H = PH;
    L.cols = HestNoMeals();
    L.rows = int(ForListe()->Count()) + 1;
    L.r = 0.65 / std::max(L.rows, 5);
    // The grid takes the left half of the page (no columns: no width to share).
    const int s = L.cols > 0 ? (PW / 2) / L.cols : 0;

    // Pen, brush and font of the caller's painter are changed below; the matching restore at the
    // end gives them back.
    p.save();
    p.setPen(QPen(Qt::black, 5, Qt::SolidLine));
    p.setBrush(Qt::white);

    for (int k = 0; k <= L.rows; ++k)
        p.drawLine(0, L.y(k * L.r), PW, L.y(k * L.r));
    for (int j = 0; j <= L.cols; ++j)
        p.drawLine(j * s, L.y(0), j * s, L.y(0.65));

    // From five meals on the columns are narrow, so the times drop from 0.5 to 0.4 of the row
    // height, the size the feed rows use.
    const int timeFont = L.cols < 5 ? rnd(PH * 0.5 * L.r) : rnd(L.r * PH * 0.4);
    drawChartTexts(
        p, L, HFTider(), *ForListe(), timeFont, rnd(PH * 0.4 * L.r), [&](int j) { return j * s; }, s,
        rnd(0.2 * s + L.cols * s));

    drawNamePlate(p, PW, PH, 50, Navn());

    const int footerTop = rnd(PH - 0.08 * PH);
    roundRect(p, 0, footerTop, PW, PH, 50);
    setFontHeight(p, rnd(0.08 * PH * 0.4));
    const QFontMetrics fm(p.font());
    const QString footer = foundationtexts::Rantsoen + QLatin1Char(' ') + shortDate() + QStringLiteral(". ") +
                           foundationtexts::Voedingsspecialist + QStringLiteral(": ") + MealchartUserName() +
                           QStringLiteral(", ") + companyText();
    p.drawText(QPoint(fm.horizontalAdvance(QLatin1Char('H')), rnd(0.02 * PH + PH - 0.08 * PH) + fm.ascent()), footer);

    const QString logoFile = TPreferences::ResourcesDirectory() + QString(mealwords::PrintLogo);
    // The logo is optional: if it is missing or cannot be decoded it is left out, without effect
    // on the result.
    if (QFileInfo(logoFile).isFile()) {
        QImage logo;
        if (logo.load(logoFile))
            drawPictureAtRight(p, logo, rnd(0.01 * PH + 0.92 * PH), rnd(PW - 0.01 * PW), rnd(PH - 0.01 * PH));
    }

    QImage horse;
    const bool pictureOk = loadHorsePicture(Bildefilnavn(), horse);
    if (pictureOk) {
        const int top = rnd(0.02 * PH);
        drawPictureAtRight(p, horse, top, rnd(PW - 0.015 * PW), rnd(0.18 * PH + top));
    }
    p.restore();
    return pictureOk;
}

QImage THest::MealchartPage(const QSize &pageSize) const
{
    QImage page(pageSize, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    // The result is not passed on: the page is returned even when the horse's picture could not be
    // read.
    PaintMealchartPage(p, pageSize.width(), pageSize.height());
    return page;
}

}  // namespace havrion
