#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <limits>

#include "horses/rasjonsgrafikk.h"
#include "support/testenv.h"

namespace havrion {
namespace {

TEST(RationGraphicScale, BarEndsLinearToHundredLogarithmicToThousand)
{
    // x0 = 100 and R = 492 give w = 393; half of it is w div 2 = 196.
    const int x0 = 100, w = 393;
    struct Case {
        int percent;
        int end;
    } cases[] = {
        {0, 100},     // empty bar
        {50, 198},    // 0.5 * 393 / 100 * 50 = 98.25
        {99, 295},    // 194.535 -> 195, still linear
        {100, 296},   // the middle: the 100 % line
        {200, 355},   // log10(2) * 196.5 = 59.15
        {1000, 492},  // 196 + rnd(196.5) = 196 + 196: the right end R
        {4000, 492},  // clamped at 1000 %
    };
    for (const Case &c : cases)
        EXPECT_EQ(RationBarEnd(x0, w, c.percent), c.end) << c.percent;
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RationGraphicLayout(13, 95, 0).right, 492);
}

struct LegendCase {
    const char *name;
    std::array<int, 3> textWidths;
    std::array<int, 3> x;
};

class RationLegendTest : public ::testing::TestWithParam<LegendCase> {};

// The bars run from 100 over 392 pixels: the entries sit at 100, 230 and 363 while their
// texts fit; a longer text pushes the entries after it to the right, 8 pixels on.
TEST_P(RationLegendTest, NoTextRunsIntoTheNextEntry)
{
    const LegendCase &c = GetParam();
    const std::array<int, 3> x = RationLegendX(100, 392, c.textWidths);
    EXPECT_EQ(x, c.x);
    for (size_t k = 0; k + 1 < x.size(); ++k)
        EXPECT_LT(x[k] + c.textWidths[k], x[k + 1]) << k;
}

INSTANTIATE_TEST_SUITE_P(Texts, RationLegendTest,
                         ::testing::Values(LegendCase{"ShortTexts", {90, 50, 80}, {100, 230, 363}},
                                           LegendCase{"LongFirstText", {131, 50, 80}, {100, 239, 363}},
                                           LegendCase{"LongFirstAndSecondTexts", {131, 120, 80}, {100, 239, 367}},
                                           LegendCase{"TextsNarrowerThanTheirBoxes", {10, 10, 10}, {100, 230, 363}}),
                         [](const ::testing::TestParamInfo<LegendCase> &info) { return std::string(info.param.name); });

RationGraphicValues valuesWithSodium(bool sodiumShown)
{
    RationGraphicValues v;
    for (int i = 0; i < 24; ++i) {
        v.names[size_t(i)] = QStringLiteral("N%1").arg(i);
        v.behov[size_t(i)] = 10.0;
        v.resultat[size_t(i)] = 10.0;
    }
    v.shown[0] = v.shown[1] = v.shown[3] = true;
    v.shown[7] = sodiumShown;
    v.behov[1] = 0.0;     // no requirement: empty bar
    v.resultat[3] = 5.0;  // flagged short -> red
    v.avvik[3] = true;
    v.resultat[0] = 20.0;  // flagged above -> yellow
    v.avvik[0] = true;
    v.potassiumName = QStringLiteral("Kalium");
    v.chlorName = QStringLiteral("Chloor");
    v.nrcPotassium = 25.0;
    v.amountPotassium = 19.0;  // below 0.8 x NRC
    v.nrcChlor = 10.0;
    v.amountChlor = 41.0;  // above 4 x NRC
    return v;
}

TEST(RationGraphicRows, OrderPercentagesAndColours)
{
    const auto rows = RationGraphicRows(valuesWithSodium(true));
    ASSERT_EQ(rows.size(), 6u);
    const QString names[] = {"N0", "N1", "N3", "N7", "Kalium", "Chloor"};
    const int percents[] = {200, 0, 50, 100, 76, 410};
    const RationBarKind kinds[] = {BarAbove, BarOptimal, BarBelow, BarOptimal, BarBelow, BarAbove};
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].name, names[k]);
        EXPECT_EQ(rows[k].percent, percents[k]) << k;
        EXPECT_EQ(rows[k].kind, kinds[k]) << k;
    }

    // Sodium hidden: no potassium and chlorine rows, and the chart is two rows shorter.
    const auto without = RationGraphicRows(valuesWithSodium(false));
    EXPECT_EQ(without.size(), 3u);
    const auto a = RationGraphicLayout(13, 60, int(rows.size()));
    const auto b = RationGraphicLayout(13, 60, int(without.size()));
    EXPECT_EQ(a.bottomY - b.bottomY, 3 * a.rowHeight);  // 6 rows against 3
    RationGraphicValues noNrc = valuesWithSodium(true);
    noNrc.nrcChlor = 0.0;
    EXPECT_EQ(RationGraphicRows(noNrc)[5].percent, 0);
}

// Ratios no int holds: a vanishing requirement, an infinite or undefined result.
TEST(RationGraphicRows, UnboundedRatiosGiveAFullOrEmptyBar)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double behov, resultat;
        int percent;
    } cases[] = {
        {1e-300, 10.0, 1000}, {10.0, 1e300, 1000}, {10.0, inf, 1000}, {inf, 10.0, 0},
        {10.0, nan, 0},       {10.0, -1e300, 0},   {10.0, 25.0, 250},
    };
    for (const Case &c : cases) {
        RationGraphicValues v = valuesWithSodium(true);
        v.behov[0] = c.behov;
        v.resultat[0] = c.resultat;
        v.nrcChlor = c.behov;  // the mineral rule divides by its NRC figure
        v.amountChlor = c.resultat;
        const auto rows = RationGraphicRows(v);
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(rows[0].percent, c.percent) << c.behov << " " << c.resultat;
        EXPECT_EQ(rows[5].percent, c.percent) << c.behov << " " << c.resultat;
    }
    const RationGraphicGeometry g = RationGraphicLayout(13, 95, 1);
    EXPECT_EQ(RationBarEnd(g.x0, g.barWidth, RationPercent(1.0, 1e-300)), RationBarEnd(g.x0, g.barWidth, 1000));
    EXPECT_EQ(RationBarEnd(g.x0, g.barWidth, RationPercent(nan, 1.0)), g.x0);
}

// A sum that rests on figures a feed given does not have carries the report's mark; a sum
// of no known figure says so instead of an empty bar; a sum of known figures, a known 0
// among them, carries nothing.
struct UnknownNoteCase {
    const char *name;
    bool restsOnUnknown;
    double amount;
    const char *note;
};

void PrintTo(const UnknownNoteCase &c, std::ostream *os) { *os << c.name; }

class RationGraphicNoteTest : public ::testing::TestWithParam<UnknownNoteCase> {};

TEST_P(RationGraphicNoteTest, MarksWhatRestsOnUnknownFigures)
{
    const UnknownNoteCase &c = GetParam();
    EXPECT_EQ(RationGraphicNote(c.restsOnUnknown, c.amount), QString::fromUtf8(c.note));
}

INSTANTIATE_TEST_SUITE_P(Sums, RationGraphicNoteTest,
                         ::testing::Values(UnknownNoteCase{"Known", false, 12.0, ""},
                                           UnknownNoteCase{"KnownZero", false, 0.0, ""},
                                           UnknownNoteCase{"PartlyUnknown", true, 12.0, "?"},
                                           UnknownNoteCase{"NoKnownFigure", true, 0.0, "onbekend ?"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The rows take their notes from the nutrients' and minerals' unknown flags: vitamins of hay
// and oats that the feed tables leave out.
TEST(RationGraphicRows, RowsOfUnknownSumsCarryTheirNotes)
{
    RationGraphicValues v = valuesWithSodium(true);
    v.shown[15] = v.shown[16] = true;  // vitamins A and D
    v.resultat[15] = 0.0;              // hay and oats have no figure at all
    v.unknown[15] = true;
    v.resultat[16] = 4.0;  // the mineral mix gives some, hay and oats nothing known
    v.unknown[16] = true;
    v.unknownChlor = true;
    const auto rows = RationGraphicRows(v);
    ASSERT_EQ(rows.size(), 8u);
    const char *notes[] = {"", "", "", "", "", "?", "onbekend ?", "?"};
    const char *names[] = {"N0", "N1", "N3", "N7", "Kalium", "Chloor", "N15", "N16"};
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].name, QString::fromUtf8(names[k])) << k;
        EXPECT_EQ(rows[k].note, QString::fromUtf8(notes[k])) << k;
    }
    // Neither vitamin is known to fall short or to be optimal: their bars are grey.
    EXPECT_EQ(rows[6].kind, BarUnknown);
    EXPECT_EQ(rows[7].kind, BarUnknown);
    EXPECT_EQ(RationBarColour(BarUnknown), QColor(Qt::gray));
    for (size_t k = 0; k < 5; ++k)
        EXPECT_NE(rows[k].kind, BarUnknown) << k;
}

class RationGraphicPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int percent : {0, 100, 1000, 2500, 50})
            m_rows.push_back({QStringLiteral("Energie%1").arg(percent), percent, BarOptimal, QString()});
        m_geometry = DrawRationGraphic(m_image, m_rows);
    }
    QColor at(int x, int y) const { return m_image.pixelColor(x, y); }
    int midY(int row) const { return m_geometry.rowY(row) + m_geometry.textHeight / 2; }

    std::vector<RationGraphicRow> m_rows;
    QImage m_image;
    RationGraphicGeometry m_geometry;
};

TEST_F(RationGraphicPicture, BarsEndWherePercentagesSay)
{
    const auto &g = m_geometry;
    const QColor green = RationBarColour(BarOptimal);
    EXPECT_EQ(m_image.size(), QSize(512, 492));
    ASSERT_GT(g.textHeight, 0);
    const int middle = g.x0 + RoundHalfEven(0.5 * g.barWidth);

    // 0 %: nothing drawn right of the axis line.
    EXPECT_EQ(at(g.x0 + 3, midY(0)), QColor(Qt::white));
    // 100 %: green up to the red 100 % line, white after it.
    EXPECT_EQ(at(middle - 3, midY(1)), green);
    EXPECT_EQ(at(middle, midY(1)), QColor(Qt::red));
    EXPECT_EQ(at(middle + 3, midY(1)), QColor(Qt::white));
    // 1000 % and above: green to the right end of the bar area.
    for (int row : {2, 3}) {
        EXPECT_EQ(at(g.right - 4, midY(row)), green) << row;
        EXPECT_EQ(at(g.right + 3, midY(row)), QColor(Qt::white)) << row;
    }
    // 50 %: a quarter of the bar area.
    const int quarter = RationBarEnd(g.x0, g.barWidth, 50);
    EXPECT_EQ(at(quarter - 3, midY(4)), green);
    EXPECT_EQ(at(quarter + 3, midY(4)), QColor(Qt::white));
    // The red 100 % line runs down to the bottom line.
    EXPECT_EQ(at(middle, g.bottomY - 1), QColor(Qt::red));

    // Redrawn completely: a shorter bar leaves no trace of the longer one.
    m_rows[2].percent = 100;
    DrawRationGraphic(m_image, m_rows);
    EXPECT_EQ(at(g.right - 4, midY(2)), QColor(Qt::white));
}

// The note stands in the row: after the bar, or at the bars' start where there is none.
TEST_F(RationGraphicPicture, NotesAreWrittenInTheirRows)
{
    const auto &g = m_geometry;
    const auto inkBetween = [this](int x1, int x2, int row) {
        int ink = 0;
        for (int x = x1; x < x2; ++x)
            for (int y = m_geometry.rowY(row); y < m_geometry.rowY(row) + m_geometry.textHeight; ++y)
                if (at(x, y).lightness() < 200)
                    ++ink;
        return ink;
    };
    const int middle = g.x0 + RoundHalfEven(0.5 * g.barWidth);
    EXPECT_EQ(inkBetween(g.x0 + 2, middle - 2, 0), 0) << "an empty row without a note stays empty";
    m_rows[0].note = QStringLiteral("onbekend ?");
    const int quarter = RationBarEnd(g.x0, g.barWidth, 50);
    m_rows[4].note = QStringLiteral("?");
    DrawRationGraphic(m_image, m_rows);
    EXPECT_GT(inkBetween(g.x0 + 2, middle - 2, 0), 0);
    EXPECT_GT(inkBetween(quarter + 1, middle - 2, 4), 0);
}

TEST_F(RationGraphicPicture, JpegFileDecodesWithTheSizeAndColours)
{
    const QString dir = test::testRoot() + QStringLiteral("/rasjonsgrafikk");
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/Bella_RationGraphics.jpg");
    const Outcome saved = SaveImageAsJpeg(m_image, path);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    QImage back;
    ASSERT_TRUE(back.load(path, "JPEG"));
    EXPECT_EQ(back.size(), QSize(512, 492));
    const QColor bar = back.pixelColor(m_geometry.right - 6, midY(2));
    EXPECT_LT(std::abs(bar.green() - 0x80), 24);
    EXPECT_LT(bar.red(), 24);

    // A folder that does not exist: a message with the path, no crash.
    const QString bad = dir + QStringLiteral("/missing/x.jpg");
    const Outcome refused = SaveImageAsJpeg(m_image, bad);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains(bad));
}

// The graphic's own pixels (32 bits each) are encoded as they stand: the same JPEG as of
// the picture in 24-bit RGB, whatever the colours, so no channel is swapped or lost.
TEST(RationGraphicJpeg, ThirtyTwoBitPixelsGiveTheSameJpegAsTwentyFourBit)
{
    QImage picture(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor((x * 7) % 256, (y * 11) % 256, (x * y) % 256));
    const QByteArray jpeg = EncodeJpeg(picture);
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_EQ(jpeg, EncodeJpeg(picture.convertToFormat(QImage::Format_RGB888)));
    QImage pure(16, 16, QImage::Format_RGB32);
    pure.fill(QColor(0, 0, 255));
    const QColor back = QImage::fromData(EncodeJpeg(pure), "JPEG").pixelColor(8, 8);
    EXPECT_LT(back.red(), 16);
    EXPECT_LT(back.green(), 16);
    EXPECT_GT(back.blue(), 239);
}

// The encoder refuses a picture wider than JPEG allows: the program goes on.
TEST(RationGraphicJpeg, EncoderErrorsReturnFailure)
{
    QImage wide(65501, 1, QImage::Format_RGB32);
    wide.fill(Qt::white);
    EXPECT_TRUE(EncodeJpeg(wide).isEmpty());
    const QString dir = test::testRoot() + QStringLiteral("/rasjonsgrafikk-wide");
    QDir().mkpath(dir);
    const Outcome refused = SaveImageAsJpeg(wide, dir + QStringLiteral("/wide.jpg"));
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.error().isEmpty());
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/wide.jpg")));
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::red);
    EXPECT_FALSE(EncodeJpeg(small).isEmpty());  // the encoder still works afterwards
}

TEST(RationGraphicPage, PictureOnlyWithAPath)
{
    const QString with = RationGraphicPageHtml(QStringLiteral("Bella <1>"), QStringLiteral("13-12-2026 10:00"),
                                               QStringLiteral("<table>T</table>"),
                                               QStringLiteral("/h/Bella_RationGraphics.jpg"), QStringLiteral("<hr>H"));
    EXPECT_TRUE(with.contains(QStringLiteral("<img src=\"/h/Bella_RationGraphics.jpg\">\n\r")));
    EXPECT_TRUE(with.contains(QStringLiteral("Grafiek voor rantsoen 13-12-2026 10:00")));
    EXPECT_TRUE(with.contains(QStringLiteral("Bella &lt;1&gt;")));
    EXPECT_TRUE(with.endsWith(QStringLiteral("<hr>H\n\r</body></html>\n\r")));
    const QString without = RationGraphicPageHtml(QStringLiteral("Bella"), QString(),
                                                  QStringLiteral("<table>T</table>"), QString(), QString());
    EXPECT_FALSE(without.contains(QStringLiteral("<img")));
    EXPECT_TRUE(without.contains(QStringLiteral("<table>T</table>\n\r<br>\n\r")));
}

}  // namespace
}  // namespace havrion
