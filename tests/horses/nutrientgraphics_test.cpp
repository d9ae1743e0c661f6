#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <algorithm>

#include "horses/nutrientgraphics.h"
#include "support/localescope.h"
#include "support/testenv.h"

namespace havrion {
namespace {

TEST(NutrientGraphics, BarEndsFollowTheScale)
{
    const int xs = 100;
    const std::pair<int, int> cases[] = {
        {0, 100}, {50, 200}, {99, 298}, {100, 300}, {200, 360}, {500, 440}, {1000, 500}, {1500, 500}, {-5, 100},
    };
    for (const auto &[percent, end] : cases)
        EXPECT_EQ(NutrientBarEnd(xs, percent), end) << percent;
}

TEST(NutrientGraphics, PercentagesOfTheRequirement)
{
    test::LocaleScope c(QLocale::c());
    struct Case {
        double result, requirement;
        const char *text;
        int bar;
    };
    const Case cases[] = {
        {10, 10, "100", 100}, {100, 10, "1000", 1000}, {250, 10, "2500", 1000}, {1, 0, "0", 0},
        {0, 10, "0", 0},      {12.34, 10, "120", 123}, {1.005, 1, "100", 100},  {-1, 10, "-10", 0},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(NutrientPercentText(k.result, k.requirement), QString::fromLatin1(k.text)) << k.result;
        EXPECT_EQ(NutrientBarPercent(k.result, k.requirement), k.bar) << k.result;
    }
}

TEST(NutrientGraphics, FeedColoursByPlaceAndTheEleventhIsOlive)
{
    EXPECT_EQ(FeedColour(0), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(FeedColour(1), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(FeedColour(9), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(FeedColour(10), QColor(0x80, 0x80, 0x00));
    EXPECT_EQ(FeedColour(11), FeedColour(10));
}

TEST(NutrientGraphics, StackedSegmentsFollowTheFeedOrder)
{
    struct Case {
        const char *what;
        double result;
        std::vector<double> contributions;
        std::vector<int> ends;
    };
    const Case cases[] = {
        {"two feeds", 10, {6, 4}, {180, 300}},
        {"three thirds", 3, {1, 1, 1}, {100, 200, 300}},
        {"no result", 0, {1, 2}, {0, 0}},
        {"more given than the result", 4, {2, 6}, {0, 300}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ContributionSegmentEnds(c.result, c.contributions), c.ends) << c.what;
}

NutrientGraphicsValues sample(bool shop)
{
    NutrientGraphicsValues v;
    v.horseName = QStringLiteral("Blesen");
    v.today = QDate(2026, 12, 14);
    v.shopMode = shop;
    for (int i = 0; i < 24; ++i) {
        v.names[size_t(i)] = QStringLiteral("N%1").arg(i);
        v.units[size_t(i)] = QStringLiteral("g");
        v.precision[size_t(i)] = 1;
    }
    for (int i : {0, 6, 7, 9})
        v.shown[size_t(i)] = true;
    v.behov[0] = 100;
    v.resultat[0] = 100;
    v.behov[7] = 10;
    v.resultat[7] = 5;
    v.avvik[7] = true;
    v.balanse[7] = -5;
    v.potassiumName = QStringLiteral("Kalium");
    v.chlorName = QStringLiteral("Chloor");
    v.nrcPotassium = 10;
    v.amountPotassium = 8;  // exactly 80 %
    v.nrcChlor = 10;
    v.amountChlor = 50;  // above 4 x
    v.feeds.push_back({QStringLiteral("Hooi"), 1, 8.0, {}, 1.0, 0.0, {}});
    v.feeds.push_back({QStringLiteral("Mineralen"), 4, 0.05, {}, 0.0, 0.0, {}});
    v.feeds[0].values[0] = 10;
    v.feeds[1].values[0] = 400;
    return v;
}

TEST(NutrientGraphics, RowsOfBothPictures)
{
    test::LocaleScope c(QLocale::c());
    const auto supply = SupplyGraphicRows(sample(false));
    std::vector<int> order;
    for (const auto &row : supply)
        order.push_back(row.nutrient);
    EXPECT_EQ(order, (std::vector<int>{0, 6, 7, -1, -2, 9}));
    EXPECT_EQ(supply[0].kind, NutrientRowKind::Optimal);
    EXPECT_EQ(supply[0].percent, 100);
    EXPECT_EQ(supply[2].kind, NutrientRowKind::Below);
    // Potassium at exactly 80 %: met in the ration graphic, a red name in the contribution graphic.
    EXPECT_EQ(supply[3].kind, NutrientRowKind::Optimal);
    EXPECT_TRUE(supply[3].redName);
    EXPECT_EQ(supply[4].kind, NutrientRowKind::Above);
    EXPECT_EQ(supply[1].percentText, QStringLiteral("0"));  // no requirement

    const auto contribution = ContributionGraphicRows(sample(false));
    ASSERT_EQ(contribution.size(), 5u);  // no ratio row
    EXPECT_EQ(contribution[0].contributions, (std::vector<double>{80.0, 20.0}));
    EXPECT_EQ(contribution[0].amountText, QStringLiteral("100 g"));

    // Shop mode: no potassium and chlorine rows, but the height still counts them.
    const auto shop = SupplyGraphicRows(sample(true));
    EXPECT_EQ(shop.size(), 4u);
    EXPECT_EQ(SupplyGraphicRowCount(sample(true)), 6);
    NutrientGraphicsValues noSodium = sample(false);
    noSodium.shown[7] = false;
    EXPECT_EQ(SupplyGraphicRows(noSodium).size(), 3u);
    EXPECT_EQ(SupplyGraphicRowCount(noSodium), 3);
}

// A nutrient whose sum rests on a figure a feed given does not have (the hay's, here):
// both pictures and the diet help mark it as the ration page's nutrient list does, never
// show an established 0 %, and claim no shortage (nor an optimum) on it; too much of it
// is known to be too much.
struct UnknownSumCase {
    const char *what;
    double result;
    bool deviates;
    bool unknown;
    const char *supplyLabel;
    const char *sharedLabel;  // the contribution graphic's percentage
    const char *amountLabel;
    NutrientRowKind kind;
    bool redName;
    bool greyName;
    const char *advice;  // in the diet help
    const char *inRation;
};

const UnknownSumCase kUnknownSumCases[] = {
    {"nothing known", 0.0, true, true, "onbekend ?", "", "onbekend ?", NutrientRowKind::Unknown, false, true,
     "Berust op onbekende waarden: Hooi", "in rantsoen onbekend ?</th>"},
    {"partly known, short", 4.8, true, true, "48% ?", "48% ?", "4.8 g ?", NutrientRowKind::Unknown, false, true,
     "Berust op onbekende waarden: Hooi", "in rantsoen 4.8 g (48%) ?</th>"},
    {"partly known, within", 10.0, false, true, "100% ?", "100% ?", "10.0 g ?", NutrientRowKind::Unknown, false, true,
     "Berust op onbekende waarden: Hooi", "in rantsoen 10.0 g (100%) ?</th>"},
    {"known too much", 30.0, true, true, "300% ?", "300% ?", "30.0 g ?", NutrientRowKind::Above, true, false,
     "Te veel N18", "in rantsoen 30.0 g (300%) ?</th>"},
    {"known, short", 4.8, true, false, "48%", "48%", "4.8 g", NutrientRowKind::Below, true, false, "Te weinig N18",
     "in rantsoen 4.8 g (48%)</th>"},
};

void PrintTo(const UnknownSumCase &c, std::ostream *os) { *os << c.what; }

class UnknownSumTest : public ::testing::TestWithParam<UnknownSumCase> {};

TEST_P(UnknownSumTest, RowsAndDietHelpMarkTheUnknownAndClaimNoShortageOnIt)
{
    test::LocaleScope c(QLocale::c());
    const UnknownSumCase &k = GetParam();
    NutrientGraphicsValues v = sample(false);
    v.shown[18] = true;
    v.behov[18] = 10;
    v.resultat[18] = k.result;
    v.balanse[18] = k.result - 10;
    v.avvik[18] = k.deviates;
    v.unknown[18] = k.unknown;
    v.feeds[0].unknown[18] = k.unknown;  // the hay lacks it
    v.feeds[1].values[18] = k.result / 0.05;

    const auto find = [](const std::vector<NutrientGraphicRow> &rows) {
        return *std::find_if(rows.begin(), rows.end(), [](const NutrientGraphicRow &r) { return r.nutrient == 18; });
    };
    const NutrientGraphicRow supply = find(SupplyGraphicRows(v));
    EXPECT_EQ(SupplyPercentLabel(supply), QString::fromUtf8(k.supplyLabel));
    EXPECT_EQ(supply.kind, k.kind);
    const NutrientGraphicRow contribution = find(ContributionGraphicRows(v));
    EXPECT_EQ(ContributionPercentLabel(contribution), QString::fromUtf8(k.sharedLabel));
    EXPECT_EQ(ContributionAmountLabel(contribution), QString::fromUtf8(k.amountLabel));
    EXPECT_EQ(contribution.redName, k.redName);
    EXPECT_EQ(contribution.greyName, k.greyName);

    const QString help = DietHelpHtml(v, 18, {QStringLiteral("-N18"), QStringLiteral("#meer geven")});
    EXPECT_TRUE(help.contains(QString::fromUtf8(k.advice))) << help.toStdString();
    EXPECT_TRUE(help.contains(QString::fromUtf8(k.inRation))) << help.toStdString();
    EXPECT_EQ(DietHelpNeedsFile(v, 18), !QString::fromUtf8(k.advice).startsWith(QStringLiteral("Berust")));
    if (k.unknown) {
        EXPECT_FALSE(help.contains(QStringLiteral("Te weinig")));
        EXPECT_FALSE(help.contains(QStringLiteral("optimaal gebied")));
        // The hay's contribution is unknown, not 0.
        EXPECT_TRUE(help.contains(QStringLiteral("<td align=\"center\">onbekend ?</td>"))) << help.toStdString();
    }
    // Every feed row has the header's four cells (the amount's header spans two).
    const QString body = help.mid(help.indexOf(QStringLiteral("</tr>")));
    for (QString row : body.split(QStringLiteral("<tr bgcolor=#FFFFFF>")).mid(1)) {
        row.truncate(row.indexOf(QStringLiteral("</tr>")));
        EXPECT_EQ(row.count(QStringLiteral("<td")), 4) << row.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sums, UnknownSumTest, ::testing::ValuesIn(kUnknownSumCases), [](const auto &info) {
    QString name = QString::fromUtf8(info.param.what);
    name.remove(QLatin1Char(' ')).remove(QLatin1Char(','));
    return name.toStdString();
});

// The potassium and chlorine rows mark their sums as the nutrients' rows do.
TEST(NutrientGraphics, PotassiumAndChlorineRowsMarkUnknownSums)
{
    test::LocaleScope c(QLocale::c());
    NutrientGraphicsValues v = sample(false);
    v.unknownPotassium = true;
    v.amountPotassium = 2;  // 20 %: too little, were it known
    const auto rows = SupplyGraphicRows(v);
    EXPECT_EQ(SupplyPercentLabel(rows[3]), QStringLiteral("20% ?"));
    EXPECT_EQ(rows[3].kind, NutrientRowKind::Unknown);
    EXPECT_FALSE(rows[3].redName);
    EXPECT_EQ(SupplyPercentLabel(rows[4]), QStringLiteral("500%"));
    EXPECT_EQ(ContributionAmountLabel(ContributionGraphicRows(v)[2]), QStringLiteral("2.0 g ?"));
    EXPECT_EQ(NutrientRowColour(NutrientRowKind::Unknown), QColor(Qt::gray));
}

TEST(NutrientGraphics, ThePicturesAreDrawnAtTheirSizes)
{
    const NutrientGraphicsValues v = sample(false);
    QImage supply;
    DrawSupplyGraphic(supply, v, QStringLiteral("Titel"));
    EXPECT_EQ(supply.size(), QSize(kSupplyGraphicWidth, kSupplyGraphicHeight));
    QImage contribution;
    DrawContributionGraphic(contribution, v, QStringLiteral("Titel"));
    EXPECT_EQ(contribution.size(), QSize(kContributionGraphicWidth, kContributionGraphicHeight));
    // Both hold something besides white: green bars, feed colours.
    auto holds = [](const QImage &image, const QColor &colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(holds(supply, QColor(0x00, 0x80, 0x00)));
    EXPECT_TRUE(holds(supply, QColor(0xFF, 0x00, 0x00)));
    EXPECT_TRUE(holds(contribution, FeedColour(1)));

    QImage page(800, 1100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    PaintNutrientGraphicsPage(p, page.width(), page.height(), v.horseName, supply, contribution);
    p.end();
    EXPECT_TRUE(holds(page, QColor(0x00, 0x80, 0x00)));
}

TEST(NutrientGraphics, PictureFileNamesHoldNoFolderSeparators)
{
    test::LocaleScope nl(QLocale(QStringLiteral("en_GB")));
    const QString name = NutrientPictureFileName(true, QStringLiteral("Bles/en"), QDate(2026, 12, 14));
    EXPECT_EQ(name, QStringLiteral("NutrientContribution_Bles-en_14-12-2026.jpg"));
    EXPECT_TRUE(NutrientPictureFileName(false, QStringLiteral("B"), QDate(2026, 1, 2))
                    .startsWith(QStringLiteral("NutrientSupply_B_")));
}

TEST(NutrientGraphics, ListRowsSkipTheRatioAndUnchosenNutrients)
{
    std::array<bool, 24> shown{};
    for (int i : {0, 3, 6, 7})
        shown[size_t(i)] = true;
    EXPECT_EQ(NutrientOfListRow(shown, 0), 0);
    EXPECT_EQ(NutrientOfListRow(shown, 1), 3);
    EXPECT_EQ(NutrientOfListRow(shown, 2), 7);
    EXPECT_EQ(NutrientOfListRow(shown, 3), -1);
    EXPECT_EQ(NutrientOfListRow(shown, 23), -1);
}

TEST(NutrientGraphics, HelpFileSectionsAndOtherNutrients)
{
    const QStringList lines = {
        QStringLiteral("Kop"), QStringLiteral("-N7"),      QStringLiteral("a"),
        QStringLiteral("b"),   QStringLiteral("#c"),       QStringLiteral("d"),
        QStringLiteral("+N7"), QStringLiteral("#te veel"), QStringLiteral("BTEXT.MORENUTR"),
        QStringLiteral("x"),   QStringLiteral("y"),        QStringLiteral("ETEXT.MORENUTR"),
        QStringLiteral("z"),
    };
    EXPECT_EQ(FeedHelpParagraphs(lines, QStringLiteral("N7"), false), QStringList({" a b", "c d"}));
    // The last section ends where the block on other nutrients begins.
    EXPECT_EQ(FeedHelpParagraphs(lines, QStringLiteral("N7"), true), QStringList({"te veel"}));
    EXPECT_TRUE(FeedHelpParagraphs(lines, QStringLiteral("N8"), true).isEmpty());
    EXPECT_EQ(MoreNutrientsText(lines), QStringLiteral("<br>x<br>y"));
    EXPECT_TRUE(MoreNutrientsHtml(lines).contains(QStringLiteral("<br>x<br>y</font></body></html>")));

    test::LocaleScope c(QLocale::c());
    const NutrientGraphicsValues v = sample(false);
    // A deviating nutrient: its advice from the file, paragraphs joined by "<br>".
    ASSERT_TRUE(DietHelpNeedsFile(v, 7));
    const QString low = DietHelpHtml(v, 7, lines);
    EXPECT_TRUE(low.contains(QStringLiteral("Te weinig N7\n\r a b<br>\n\rc d\n\r</font></body></html>")))
        << low.toStdString();
    // Optimal, with a requirement and an amount.
    EXPECT_FALSE(DietHelpNeedsFile(v, 0));
    const QString optimal = DietHelpHtml(v, 0, {});
    EXPECT_TRUE(optimal.contains(QStringLiteral("Nütrient in optimaal gebied")));
    EXPECT_TRUE(optimal.contains(QStringLiteral("<td align=\"center\">\n\r    50 g</td>")));
    EXPECT_TRUE(optimal.contains(QStringLiteral("in rantsoen 100 g (100%)</th>")));
    // No requirement.
    EXPECT_TRUE(DietHelpHtml(v, 9, {}).contains(QStringLiteral("N9: Behoefte niet bepaald")));

    // The help file read from disk, lines cut at 255 characters.
    const QString file = test::testRoot() + QStringLiteral("/fpinf_test.txt");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("-N1\r\n" + QByteArray(300, 'q') + "\r\n");
    out.close();
    bool found = false;
    const QStringList read = ReadFeedHelpFile(file, &found);
    EXPECT_TRUE(found);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[1].size(), 255);
    ReadFeedHelpFile(file + QStringLiteral(".missing"), &found);
    EXPECT_FALSE(found);
}

}  // namespace
}  // namespace havrion
