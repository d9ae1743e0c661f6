#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "horses/rasjonsrapport.h"
#include "support/horseinstable.h"
#include "support/localescope.h"

namespace havrion {
namespace {

// A maintenance horse of 500 kg on hay, oats and a mineral supplement.
RationReportData fixtureRation()
{
    RationReportData d;
    d.horseName = QStringLiteral("Bella & Co");
    d.vekt = 500.0;
    d.kategori = TDyreKategori::Vedlikehold;
    const char *names[24] = {"Energie", "VRE",     "DVE",    "Calcium",    "Fosfor",     "Magnesium",
                             "Ca:P",    "Natrium", "IJzer",  "Koper",      "Mangaan",    "Zink",
                             "Jodium",  "Kobalt",  "Seleen", "Vitamine A", "Vitamine D", "Vitamine E",
                             "B1",      "B2",      "B6",     "B12",        "Foliumzuur", "Niacine"};
    const char *units[24] = {"MJ", "g",  "g",  "g",  "g",  "g",  "",   "g",  "mg", "mg", "mg", "mg",
                             "mg", "mg", "mg", "IE", "IE", "IE", "mg", "mg", "mg", "mg", "mg", "mg"};
    for (int i = 0; i < 24; ++i) {
        d.names[size_t(i)] = QString::fromLatin1(names[i]);
        d.units[size_t(i)] = QString::fromLatin1(units[i]);
        d.behov[size_t(i)] = 10.0 + i;
        d.resultat[size_t(i)] = 10.0 + i;
        d.useInRation[size_t(i)] = i <= 11 || i == 15;
    }
    d.behov[0] = 67.04;
    d.resultat[0] = 70.26;
    d.behov[1] = 495.0;
    d.resultat[1] = 612.44;
    d.behov[3] = 20.0;
    d.resultat[3] = 42.5;  // too much calcium
    d.avvik[3] = true;
    d.behov[7] = 10.0;
    d.resultat[7] = 4.26;  // too little sodium
    d.balanse[7] = -5.74;
    d.avvik[7] = true;
    d.resultat[6] = 2.1;
    d.balanse[6] = 2.13;
    d.avvik[6] = true;
    d.behov[15] = 0.0;  // no requirement: empty percentage cell
    d.nrcPotassium = 25.0;
    d.nrcChlor = 40.0;
    d.potassiumName = QStringLiteral("Kalium");
    d.chlorName = QStringLiteral("Chloor");
    const char *extra[9] = {"Biotine", "Ruwe celstof", "Zetmeel", "Vet",       "Suiker",
                            "Kalium",  "Chloor",       "Zwavel",  "Vitamine C"};
    for (int n = 0; n < 9; ++n) {
        d.extraNames[size_t(n)] = QString::fromLatin1(extra[n]);
        d.useExtra[size_t(n)] = true;
    }
    d.amounts = {{"Fibre", 2100.0}, {"Starch", 760.0},   {"Sugar", 455.0}, {"Fat", 214.0},
                 {"Biotin", 0.0},   {"Vitamin_C", 12.4}, {"Sodium", 10.0}, {"Potassium", 60.0},
                 {"Chlor", 30.0},   {"Sulphur", 15.0},   {"Total_DM", 9.5}};
    d.roughageFibre = 1800.0;
    d.feeds = {{QStringLiteral("Hooi <2025>"), 9.0, 0.25, false},
               {QStringLiteral("Haver"), 1.5, 0.55, false},
               {QStringLiteral("Mineralen"), 0.05, 3.2, true}};
    d.rasjonsPris = 3.24;
    d.currencySymbol = QStringLiteral("EUR");
    d.changedDateTimeText = QStringLiteral("13-12-2026 10:15");
    d.changedDateText = QStringLiteral("13-12-2026");
    d.todayText = QStringLiteral("13-12-2026");
    d.helpUrlBase = QStringLiteral("https://example.invalid/31extranutrients.html");
    d.statusHtml = QStringLiteral("<table><tr><td>status</td></tr></table>");
    d.headerBlock = QStringLiteral("<hr><!-- header -->");
    d.simpleStatusText = QStringLiteral("Onderhoud. Geboren 2015.");
    d.helpFileFound = true;
    d.helpFileLines = {QStringLiteral("Havrion voedingsadvies"),
                       QStringLiteral("+Calcium"),
                       QStringLiteral("#Geef minder"),
                       QStringLiteral("kalk."),
                       QString(),
                       QStringLiteral("-Natrium"),
                       QStringLiteral("#Geef zout.")};
    return d;
}

class RationReports : public ::testing::Test {
protected:
    test::LocaleScope m_locale{QLocale(QLocale::Dutch, QLocale::Netherlands)};

    static void expectGolden(const QString &name, const QString &html)
    {
        test::expectGoldenReport(html, QStringLiteral("reports/ration/") + name);
    }
};

TEST_F(RationReports, PagesMatchTheStoredPages)
{
    const RationReportData d = fixtureRation();
    expectGolden(QStringLiteral("forplan.html"), ForplanAsHTML(d, true));
    expectGolden(QStringLiteral("forplan_extended.html"), ForplanExtendedAsHTML(d, true));
    expectGolden(QStringLiteral("ration_simple.html"), RationSimpleAsHTML(d));
}

TEST_F(RationReports, AllocationTable)
{
    RationReportData d = fixtureRation();
    const QString table = FeedAllocationTableHTML(d);
    // A supplement of 0.05 kg: 50 followed by the gram unit cell.
    EXPECT_TRUE(table.contains(QStringLiteral("<td align=\"center\">    50</td>\r\n<td align=\"center\"> g </td>")))
        << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("Hooi &lt;2025&gt;")));
    EXPECT_TRUE(table.contains(QStringLiteral("Te weinig zout in het rantsoen. Geef zout.")));
    // Without a price the right title is one blank.
    d.rasjonsPris = 0.0;
    d.avvik[7] = false;
    const QString noPrice = FeedAllocationTableHTML(d);
    EXPECT_FALSE(noPrice.contains(QStringLiteral("Voederkosten:")));
    EXPECT_FALSE(noPrice.contains(QStringLiteral("zout")));
    EXPECT_TRUE(table.contains(QStringLiteral("Voederkosten:    3,24 EUR/dag")));
}

TEST_F(RationReports, BalanceFromDisplayedValues)
{
    RationReportData d = fixtureRation();
    d.useInRation.fill(false);
    d.useInRation[0] = true;
    // 67.04 and 70.26 show as 67,0 and 70,3: the balance shown is 3,3, not 3,2.
    const QString table = NutrientAmountsTableAsHtml(d);
    EXPECT_TRUE(table.contains(QStringLiteral("Align=\"center\"><font color=\"black\">3,3</td>")))
        << table.toStdString();
}

TEST_F(RationReports, PotassiumAndChlorineLines)
{
    RationReportData d = fixtureRation();
    struct Case {
        const char *name;
        double amount;
        bool extended;
        bool percentage;
        const char *mark;
        const char *last;
    } cases[] = {
        {"Potassium", 60.0, false, false, "Kalium</td>", "240</td></tr>"},
        {"Potassium", 60.0, true, false, "Kalium</td>", "OK</td></tr>"},
        {"Potassium", 19.0, true, false, "Kalium*</td>", "Te weinig</td></tr>"},
        {"Chlor", 160.0, true, false, "Chloor*</td>", "Te veel</td></tr>"},  // at 4 x NRC
        {"Chlor", 159.0, true, true, "Chloor</td>", "400</td></tr>"},
    };
    for (const Case &c : cases) {
        d.amounts[QLatin1String(c.name)] = c.amount;
        d.showPercentageDeviation = c.percentage;
        const QString row = InsertNutrientLineInForplanTable(d, QLatin1String(c.name), c.extended);
        EXPECT_TRUE(row.contains(QLatin1String(c.mark))) << row.toStdString();
        EXPECT_TRUE(row.endsWith(QLatin1String(c.last))) << row.toStdString();
    }
    d.nrcChlor = 0.0;
    EXPECT_TRUE(InsertNutrientLineInForplanTable(d, QStringLiteral("Chlor"), true)
                    .endsWith(QStringLiteral("<td>&nbsp;</td></tr>")));
    EXPECT_TRUE(InsertNutrientLineInForplanTable(d, QStringLiteral("Sodium"), true).isEmpty());
}

TEST_F(RationReports, ExtendedTableCommentsWithoutPercentage)
{
    RationReportData d = fixtureRation();
    const QString table = NutrientAmountsTableAsHtml(d);
    EXPECT_TRUE(table.contains(QStringLiteral("Calcium*</td>")));
    EXPECT_TRUE(table.contains(QStringLiteral("<font color=\"red\">Te veel</td></tr>")));    // calcium
    EXPECT_TRUE(table.contains(QStringLiteral("<font color=\"red\">Te weinig</td></tr>")));  // sodium
    EXPECT_TRUE(table.contains(QStringLiteral(">Commentaar</th>")));
    d.showPercentageDeviation = true;
    EXPECT_FALSE(NutrientAmountsTableAsHtml(d).contains(QStringLiteral("Te veel</td></tr>")));
}

// Nutrient 6 is named as the ratio it is: no report adds a second ratio word to its name.
TEST_F(RationReports, CalciumPhosphorusRatioNamedOnce)
{
    RationReportData d = fixtureRation();
    for (const QString &name : {QStringLiteral("Ca/P verhouding"), QStringLiteral("Ca/P ratio")}) {
        d.names[6] = name;
        for (const QString &page : {RationSimpleAsHTML(d), ForplanAsHTML(d, true), ForplanExtendedAsHTML(d, true)}) {
            EXPECT_TRUE(page.contains(name)) << name.toStdString();
            EXPECT_FALSE(page.contains(name + QStringLiteral(" verhouding"), Qt::CaseInsensitive))
                << name.toStdString() << "\n"
                << page.toStdString();
        }
    }
}

// The header cells of the nutrient table share the whole width, so no header breaks inside a
// word for want of one per cent.
TEST_F(RationReports, NutrientTableHeadersShareTheWholeWidth)
{
    RationReportData d = fixtureRation();
    for (bool percentages : {false, true}) {
        d.showPercentageDeviation = percentages;
        const QString table = NutrientAmountsTableAsHtml(d);
        const qsizetype head = table.indexOf(QStringLiteral("<th width="));
        ASSERT_GE(head, 0) << table.toStdString();
        const QString row = table.mid(head, table.indexOf(QStringLiteral("</tr>"), head) - head);
        int sum = 0;
        static const QRegularExpression width(QStringLiteral("<th width=\"(\\d+)%\""));
        for (auto it = width.globalMatch(row); it.hasNext();)
            sum += it.next().captured(1).toInt();
        EXPECT_EQ(sum, 100) << row.toStdString();
    }
}

// The places where the laid-out page breaks a line inside a word ("Eenhei|d"), laid out as
// the ration page's report view does (a word that does not fit is broken anywhere).
QStringList wordsBrokenAt(const QString &html, qreal width, qreal *idealWidth)
{
    QTextDocument doc;
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(option);
    doc.setHtml(html);
    doc.setTextWidth(width);
    doc.size();  // lays the page out
    *idealWidth = doc.idealWidth();
    QStringList broken;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QString text = block.text();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const int at = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
            if (at > 0 && at < text.size() && text.at(at - 1).isLetterOrNumber() && text.at(at).isLetterOrNumber())
                broken << text.left(at) + QLatin1Char('|') + text.mid(at);
        }
    }
    return broken;
}

struct NarrowViewCase {
    const char *name;
    const char *locale;
    bool extended;
    bool percentages;
};

class RationReportNarrowView : public ::testing::TestWithParam<NarrowViewCase> {};

// The ration page shows the report in a view about 580 pixels wide at 1366 x 768: no table
// heading ("Eenheid" in its tenth of the width) breaks inside a word, and the page needs
// no more than the view's width.
TEST_P(RationReportNarrowView, NoWordBreaksAndThePageFits)
{
    const NarrowViewCase &c = GetParam();
    test::LocaleScope locale{QLocale(QString::fromLatin1(c.locale))};
    RationReportData d = fixtureRation();
    d.showPercentageDeviation = c.percentages;
    const QString page = c.extended ? ForplanExtendedAsHTML(d, true) : ForplanAsHTML(d, true);
    constexpr qreal kViewWidth = 560;
    qreal ideal = 0;
    EXPECT_EQ(wordsBrokenAt(page, kViewWidth, &ideal), QStringList());
    EXPECT_LE(ideal, kViewWidth);
}

INSTANTIATE_TEST_SUITE_P(Pages, RationReportNarrowView,
                         ::testing::Values(NarrowViewCase{"SheetDutch", "nl_NL", false, false},
                                           NarrowViewCase{"SheetPercentagesDutch", "nl_NL", false, true},
                                           NarrowViewCase{"ExtendedDutch", "nl_NL", true, false},
                                           NarrowViewCase{"ExtendedPercentagesDutch", "nl_NL", true, true},
                                           NarrowViewCase{"SheetBritish", "en_GB", false, false},
                                           NarrowViewCase{"ExtendedBritish", "en_GB", true, false}),
                         [](const ::testing::TestParamInfo<NarrowViewCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(RationDcab, Formula) { EXPECT_NEAR(DCABBalance(10.0, 60.0, 30.0, 15.0), 186.7, 0.05); }

TEST(RationStarch, MealsRoundHalfToEven)
{
    EXPECT_EQ(StarchMeals(1.5 * 500, 500), 2);
    EXPECT_EQ(StarchMeals(1.4 * 500, 500), 1);
    EXPECT_EQ(StarchMeals(3.0 * 500, 500), 2);
    EXPECT_EQ(StarchMeals(100.0, 0.0), 0);
}

TEST_F(RationReports, ComponentsTable)
{
    RationReportData d = fixtureRation();
    // 3.6 g total fibre and 3.2 g roughage fibre per kg: enough for maintenance ...
    d.amounts[QStringLiteral("Fibre")] = 3.6 * 500;
    d.roughageFibre = 3.2 * 500;
    EXPECT_TRUE(RationIngredientsInfoHTML(d).contains(QStringLiteral("Voldoende  (3,6 g/kg lich.gewicht).<BR>")));
    // ... but short for a working horse, with the limit 4.
    d.kategori = TDyreKategori::Trening;
    const QString working = RationIngredientsInfoHTML(d);
    EXPECT_TRUE(working.contains(
        QStringLiteral("Te weinig. (3,6 g/kg lich.gewicht).<BR>Het rantsoen van dit paard moet meer dan 4 gram")))
        << working.toStdString();
    d.kategori = TDyreKategori::Drektig;
    d.pregnancyMonth = 8;
    d.amounts[QStringLiteral("Fibre")] = 3.4 * 500;
    EXPECT_TRUE(RationIngredientsInfoHTML(d).contains(QStringLiteral("meer dan 3.5 gram")));
    // Shown amounts to the nearest 10 g; no biotin: not enough information.
    const QString table = RationIngredientsInfoHTML(fixtureRation());
    EXPECT_TRUE(table.contains(QStringLiteral("<td align=\"center\">760 g</td>")));
    EXPECT_TRUE(table.contains(QStringLiteral("<td align=\"center\">460 g</td>")));  // 455 -> 46 (even) x 10
    EXPECT_TRUE(table.contains(QStringLiteral("onvoldoende informatie")));
    // 186.7 mEq a day, shown with two significant digits.
    EXPECT_TRUE(table.contains(QStringLiteral("#DCAB\">Kation-Anion balans (KAB) in het rantsoen</a> = +190 mEq/dag")))
        << table.toStdString();
    // Without potassium, chlorine and sulphur the DCAB line is absent.
    d = fixtureRation();
    d.useExtra[5] = d.useExtra[6] = d.useExtra[7] = false;
    EXPECT_FALSE(RationIngredientsInfoHTML(d).contains(QStringLiteral("DCAB")));
}

// What rests on figures the feeds do not have is marked so, and no advice alarms on it.
struct UnknownCase {
    const char *name;
    // The ration: the nutrient key whose sum rests on an unknown figure of the hay, and
    // whether the hay's fibre is unknown (the roughage fibre then rests on it too).
    const char *key;
    bool roughageFibre;
    const char *shown;     // in the page
    const char *notShown;  // not in the page
};

class RationReportsUnknown : public RationReports, public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(RationReportsUnknown, RowsAndAdviceSaySoAndDoNotAlarm)
{
    const UnknownCase c = GetParam();
    RationReportData d = fixtureRation();
    d.useInRation.fill(true);
    // B6 without a minimum: 0 of 0; sodium too little (4,3 of 10).
    d.behov[20] = d.resultat[20] = 0.0;
    d.avvik[20] = false;
    // No roughage fibre figure: 0 from roughage, 0,6 g a kg in all.
    d.roughageFibre = 0.0;
    d.amounts[QStringLiteral("Fibre")] = 300.0;
    d.unknownFeeds.insert(QString::fromLatin1(c.key), {QStringLiteral("Hooi")});
    if (c.roughageFibre)
        d.roughageFibreUnknownFeeds = {QStringLiteral("Hooi")};
    const QString page = ForplanExtendedAsHTML(d, true);
    EXPECT_TRUE(page.contains(QString::fromUtf8(c.shown))) << c.name;
    if (*c.notShown) {
        EXPECT_FALSE(page.contains(QString::fromUtf8(c.notShown))) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, RationReportsUnknown,
    ::testing::Values(
        // The B6 row: 0,0 with the mark.
        UnknownCase{"B6 row", "Vitamin_B6", false, "0,0 <font color=\"grey\">?</font></td>", ""},
        // Sodium too little on an unknown figure: no "Te weinig", no help-file advice.
        UnknownCase{"sodium row", "Sodium", false, "4,3 <font color=\"grey\">?</font></td>", "Te weinig Natrium"},
        UnknownCase{"sodium comment", "Sodium", false, "Berust op onbekende waarden</td></tr>", "Geef zout."},
        UnknownCase{"sodium in short", "Sodium", false, "Natrium", "Te weinig zout"},
        // Nor is its row red and starred as outside the optimum.
        UnknownCase{"sodium not starred", "Sodium", false, "<font color=\"black\">Natrium</td>", "Natrium*"},
        // Hay without a fibre figure: no roughage alarm, the feed named instead.
        UnknownCase{"roughage fibre", "Fibre", true, "Berust op onbekende waarden: Hooi", "Geef meer ruwvoer!"},
        UnknownCase{"fibre amount", "Fibre", true, "300 g <font color=\"grey\">?</font></td>", ""},
        // Roughage fibre known to be short still is.
        UnknownCase{"known roughage fibre", "Fibre", false, "Te weinig Ruwe Celstof vanuit ruwvoer", ""},
        // Starch resting on an unknown figure: the verdict names the feed.
        UnknownCase{"starch", "Starch", false, "Berust op onbekende waarden: Hooi", ""}));

TEST_F(RationReports, KnownFiguresCarryNoMark)
{
    const QString page = ForplanExtendedAsHTML(fixtureRation(), true);
    EXPECT_FALSE(page.contains(QStringLiteral("<font color=\"grey\">?</font>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Geef zout.")));
}

TEST(RationComments, HelpFileEntry)
{
    const QStringList lines{QStringLiteral("heading"),   QStringLiteral("+Calcium"),
                            QStringLiteral("#too much"), QStringLiteral("-Calcium"),
                            QStringLiteral("#"),         QStringLiteral("#Give more"),
                            QStringLiteral("calcium."),  QString(),
                            QStringLiteral("not this")};
    EXPECT_EQ(NutrientHelpComment(lines, QStringLiteral("-Calcium")), QStringLiteral(" Give more calcium."));
    EXPECT_EQ(NutrientHelpComment(lines, QStringLiteral("+Calcium")), QStringLiteral(" too much"));
    EXPECT_EQ(NutrientHelpComment(lines, QStringLiteral("-Zink")), QString());
}

TEST_F(RationReports, CommentsOnlyWithDeviationAndHelpFile)
{
    RationReportData d = fixtureRation();
    EXPECT_TRUE(ForplanAsHTML(d, true).contains(QStringLiteral("Te veel Calcium")));
    EXPECT_FALSE(ForplanAsHTML(d, false).contains(QStringLiteral("Te veel Calcium")));
    d.helpFileFound = false;
    EXPECT_TRUE(NutrientCommentsHTML(d).isEmpty());
    d = fixtureRation();
    d.avvik.fill(false);
    EXPECT_TRUE(NutrientCommentsHTML(d).isEmpty());
}

}  // namespace
}  // namespace havrion
