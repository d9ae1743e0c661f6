#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/hest.h"
#include "horses/hestmaaltid.h"
#include "support/horseinstable.h"
#include "support/localescope.h"
#include "support/qtprinters.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// A horse "Blesen" in the stable "Stal A" of a fresh save folder.
class HestMaaltidTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        // Default preferences: the header block of the pages reads them.
        QFile::remove(TPreferences::PreferenceFileName());
        CreatePreferences();
        static int run = 0;
        m_root = test::testRoot() + QStringLiteral("/maaltid%1/").arg(++run);
        QDir().mkpath(m_root + QStringLiteral("save"));
        preferences().SetActiveSaveDirectory(m_root + QStringLiteral("save/"));
        preferences().SetKonsulentNavn(QStringLiteral("Anna"));
        preferences().SetFirmaInfoTekst(QStringLiteral("Stal & Co"));
        setClock(&m_clock);
        registerHorseClasses();
        m_stall.setProperty("stallNavn", QStringLiteral("Stal A"));
        m_horse = new THest(&m_stall);
        m_horse->SetNavn(QStringLiteral("Blesen <3>"));
    }
    void TearDown() override
    {
        delete m_horse;
        setClock(nullptr);
        DestroyPreferences();
        // Leaves no consultant behind for the tests that follow in this program.
        QFile::remove(TPreferences::PreferenceFileName());
    }

    TFor *addFeed(const QString &name, int category, double kg, const QStringList &split)
    {
        auto *feed = new TFor;
        feed->SetFornavn(name);
        feed->SetFortype(category);
        feed->SetTildeltKg(kg);
        feed->SetFordeling(split);
        m_horse->ForListe()->Add(feed);
        return feed;
    }

    // Hay, a mineral, pasture and oats over three meals, the second without a time.
    void threeMeals()
    {
        m_horse->SetHestNoMeals(3);
        m_horse->SetHFTider({QStringLiteral("27000"), QStringLiteral("0"), QStringLiteral("64800")});
        addFeed(QStringLiteral("Hooi & stro"), 1, 7.5, {"2.5", "2,5", "2.5"});
        addFeed(QStringLiteral("Mineralen"), 4, 0.04, {"0.02", "0", "0.02"});
        addFeed(QStringLiteral("Weide"), 0, 10, {"1", "1", "1"});
        addFeed(QStringLiteral("Haver"), 3, 1, {"0.5", "abc"});
    }

    static bool black(const QImage &image, int x, int y) { return qGray(image.pixel(x, y)) < 64; }
    static bool white(const QImage &image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

    test::ScriptedMessages m_messages;
    test::LocaleScope m_locale{QLocale(QStringLiteral("nl_NL"))};
    FixedClock m_clock{QDateTime(QDate(2026, 12, 24), QTime(9, 5))};
    QObject m_stall;
    THest *m_horse = nullptr;
    QString m_root;
};

TEST(MealTimeText, SecondsAfterMidnightAsHoursAndMinutes)
{
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"27000", "0730", "0730"}, {"0", "0000", ""},       {"64800", "1800", "1800"},
        {"86399", "2359", "2359"}, {"abc", "0000", "0000"}, {" 45000", "1230", "1230"},
    };
    for (const auto &[line, text, orEmpty] : cases) {
        EXPECT_EQ(MealTimeText(QString::fromLatin1(line)), QString::fromLatin1(text)) << line;
        EXPECT_EQ(MealTimeTextOrEmpty(QString::fromLatin1(line)), QString::fromLatin1(orEmpty)) << line;
    }
}

TEST_F(HestMaaltidTest, MealHoursListsEveryMeal)
{
    threeMeals();
    EXPECT_EQ(m_horse->MealHours(), QStringLiteral("Aantal maaltijden: 3\rVoedering 1  0730\rVoedering 2  0000\r"
                                                   "Voedering 3  1800\r"));
    // More meals than time lines: the missing time stays empty.
    m_horse->SetHestNoMeals(4);
    EXPECT_TRUE(m_horse->MealHours().endsWith(QStringLiteral("Voedering 4  \r")));
    m_horse->SetHestNoMeals(0);
    EXPECT_EQ(m_horse->MealHours(), QStringLiteral("Aantal maaltijden: 0\r"));
}

TEST_F(HestMaaltidTest, ResetFromTheStableLeavesEverythingUndistributed)
{
    threeMeals();
    m_horse->SynkForFordelingsliste(2, {QStringLiteral("25200"), QStringLiteral("61200")});
    EXPECT_EQ(m_horse->HestNoMeals(), 2);
    EXPECT_EQ(m_horse->HFTider(), QStringList({"25200", "61200"}));
    for (TFor *feed : m_horse->ForListe()->Liste()) {
        EXPECT_EQ(feed->Fordeling(), QStringList({"0", "0"})) << feed->Fornavn().toStdString();
        EXPECT_EQ(feed->Ufordelt(), feed->TildeltKg());
        EXPECT_DOUBLE_EQ(feed->IkkefordeltMengde(), feed->TildeltKg());
    }
}

TEST_F(HestMaaltidTest, TheSplitIsTidiedWhenSetAndMealAmountsOnlyRead)
{
    TFor *feed = addFeed(QStringLiteral("Hooi"), 1, 5, {"1,5", "x"});
    EXPECT_EQ(feed->Fordeling(), QStringList({"1.5", "x"}));
    EXPECT_EQ(feed->ForFordeling()[0], 1.5);
    EXPECT_EQ(feed->ForFordeling()[1], 0.0);
    EXPECT_EQ(MealAmounts(*feed, 3), QVector<double>({1.5, 0.0, 0.0}));
    // More meals than the working array holds.
    EXPECT_EQ(MealAmounts(*feed, 12).size(), 12);
    EXPECT_EQ(feed->Fordeling(), QStringList({"1.5", "x"}));  // reading changed nothing
}

TEST_F(HestMaaltidTest, GoldenFeedingBoard)
{
    threeMeals();
    const QString html = m_horse->ForTavleAsHTML();
    // A mineral meal of 0.02 kg shows in grams, a hay meal of 2.5 kg in kilos, 0 as a blank.
    EXPECT_TRUE(html.contains(QStringLiteral("<td >    20g</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td >   2,5</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<th align=\"center\">#2</th>")));
    EXPECT_FALSE(html.contains(QStringLiteral("Weide")));
    test::expectGoldenReport(html, QStringLiteral("horses/feedingboard.html"));
    // The split was tidied when it was set; building the page left it as it was.
    EXPECT_EQ(m_horse->ForListe()->GetFor(0)->Fordeling(), QStringList({"2.5", "2.5", "2.5"}));
    EXPECT_EQ(m_horse->ForListe()->GetFor(3)->Fordeling(), QStringList({"0.5", "abc"}));

    ASSERT_TRUE(m_horse->LagForTavleAsHTMLFil());
    QFile file(m_horse->PathHorseInfoFileName(4));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_TRUE(file.readAll().startsWith("<html><head>"));

    // A horse without a stable has no report folder.
    THest alone;
    alone.SetNavn(QStringLiteral("Los"));
    EXPECT_FALSE(alone.LagForTavleAsHTMLFil());
}

TEST_F(HestMaaltidTest, DrawnChartHasTheImageSizeAndTheGrid)
{
    threeMeals();
    QImage image(800, 600, QImage::Format_RGB32);
    ASSERT_TRUE(m_horse->DrawMealchart(image));
    EXPECT_EQ(image.size(), QSize(800, 600));
    // Five rows of 0.13 (at least five row heights): the grid starts at 150 and its
    // first row line lies at 228; columns of 104 pixels.
    EXPECT_TRUE(black(image, 0, 300));
    EXPECT_TRUE(black(image, 104, 300));
    EXPECT_TRUE(black(image, 312, 500));
    EXPECT_TRUE(black(image, 795, 228));
    EXPECT_TRUE(white(image, 795, 150)) << "no line along the top of the time row";
    EXPECT_TRUE(white(image, 416, 520)) << "no column past the last meal";
    EXPECT_TRUE(black(image, 400, 0)) << "name plate";
    EXPECT_TRUE(black(image, 400, 599)) << "footer";

    // Seven feeds: rows of 0.65 / 8, the first row line at 199.
    for (int i = 0; i < 3; ++i)
        addFeed(QStringLiteral("Extra %1").arg(i), 1, 1, {});
    m_horse->DrawMealchart(image);
    EXPECT_TRUE(black(image, 795, 199));
    EXPECT_TRUE(white(image, 795, 228));
}

TEST_F(HestMaaltidTest, PictureIsDecodedInMemoryAndDrawnAtTheRight)
{
    threeMeals();
    QImage red(100, 50, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString jpg = m_root + QStringLiteral("Blesen.JPG");
    ASSERT_TRUE(red.save(jpg, "JPG"));
    m_horse->SetBildefilnavn(jpg);

    QImage image(800, 600, QImage::Format_RGB32);
    ASSERT_TRUE(m_horse->DrawMealchart(image));
    // Top 7, right 792, bottom 115: a 2:1 picture starts at 576.
    const QColor inside = image.pixelColor(700, 60);
    EXPECT_GT(inside.red(), 200);
    EXPECT_LT(inside.green(), 60);
    EXPECT_TRUE(white(image, 560, 60));
    EXPECT_EQ(QDir(m_root).entryList(QDir::Files), QStringList({"Blesen.JPG"})) << "no bitmap beside the picture";

    // A picture that cannot be read: the chart is drawn without it.
    QFile bad(m_root + QStringLiteral("kapot.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("no picture");
    bad.close();
    m_horse->SetBildefilnavn(bad.fileName());
    EXPECT_FALSE(m_horse->DrawMealchart(image));
    EXPECT_TRUE(black(image, 104, 300));
}

TEST_F(HestMaaltidTest, PrintedPageTakesTheLeftHalfAndCopesWithNoMeals)
{
    threeMeals();
    const QImage page = m_horse->MealchartPage(QSize(1200, 800));
    ASSERT_EQ(page.size(), QSize(1200, 800));
    // Three columns of 600 / 3 pixels, drawn with a 5-pixel pen; a line along the top.
    EXPECT_TRUE(black(page, 200, 400));
    EXPECT_TRUE(black(page, 402, 400));
    EXPECT_TRUE(black(page, 600, 450));
    EXPECT_TRUE(black(page, 1190, 200));

    // No meals: no columns, nothing divided by zero.
    m_horse->SetHestNoMeals(0);
    EXPECT_EQ(m_horse->MealchartPage(QSize(1200, 800)).size(), QSize(1200, 800));
    QImage image(640, 480, QImage::Format_RGB32);
    m_horse->DrawMealchart(image);
    EXPECT_EQ(image.size(), QSize(640, 480));
    EXPECT_TRUE(m_horse->ForTavleAsHTML().contains(QStringLiteral("<td colspan=1 class=\"Head18\">")));
}

// The meal-times table of the horse window: one row a meal, numbered from 1, the time as
// hours and minutes, nothing for a meal without a time.
struct MealTimeRowsCase {
    const char *name;
    int meals;
    QStringList times;
    QList<QStringList> rows;
};

void PrintTo(const MealTimeRowsCase &c, std::ostream *os) { *os << c.name; }

class MealTimeRowsTest : public ::testing::TestWithParam<MealTimeRowsCase> {};

TEST_P(MealTimeRowsTest, OneRowAMeal)
{
    const MealTimeRowsCase &c = GetParam();
    EXPECT_EQ(MealTimeRows(c.meals, c.times), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Meals, MealTimeRowsTest,
    ::testing::Values(MealTimeRowsCase{"ThreeMeals", 3, {"25200", "43200", "64800"},
                                       {{"1", "07:00"}, {"2", "12:00"}, {"3", "18:00"}}},
                      MealTimeRowsCase{"MealWithoutTime", 2, {"27000", "0"}, {{"1", "07:30"}, {"2", ""}}},
                      MealTimeRowsCase{"FewerTimesThanMeals", 2, {"27000"}, {{"1", "07:30"}, {"2", ""}}},
                      MealTimeRowsCase{"NoMeals", 0, {"27000"}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion
