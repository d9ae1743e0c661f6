/*
 * Checks the text that the feed reports produce: mix recipe and analysis, short and complete
 * analysis pages, price page, XML and the plain listings. Feeds are built from short rows of
 * figures, and the HTML is searched for exact cells or its rows are counted; the mix reports are
 * also compared with a stored page. Which nutrients appear depends on display flags in the shared
 * national tables, so the fixture sets them to a known state and a scope object puts them back. A
 * test that needs an extra nutrient switches it on before asking for the report.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include "feeds/forrapporter.h"
#include "forlistefixture.h"
#include "foundation/countries.h"
#include "foundation/htmlfragments.h"
#include "foundation/nutrientorganizer.h"
#include "foundation/reportblocks.h"
#include "foundation/shownfigures.h"
#include "support/qtprinters.h"

namespace havrion {
namespace {

// Keeps the display flags of the nutrients and restores them afterwards.
class FlagsScope {
public:
    // Copies both sets of flags on construction. The tables are shared by the whole program, so
    // without the copy one test's switches would reach the next.
    FlagsScope() : m_ration(nationalTables().UseNutrientInRation), m_extra(nationalTables().UseExtraNutrient) {}
    ~FlagsScope()
    {
        nationalTables().UseNutrientInRation = m_ration;
        nationalTables().UseExtraNutrient = m_extra;
    }

private:
    // decltype of a plain member access gives the member's declared type and not a reference, so
    // this holds a copy. An extra pair of parentheses would make it a reference, and the restore
    // would assign the flags to themselves.
    decltype(nationalTables().UseNutrientInRation) m_ration;
    decltype(nationalTables().UseExtraNutrient) m_extra;
};

class ForRapporter : public test::ForListeFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the lines after it use the preferences and tables.
        ForListeFixture::SetUp();
        preferences().SetGSpraakNr(31);
        // Known starting point: the ration nutrients are on and the extra ones off, so a test
        // names just the exceptions it needs.
        nationalTables().UseNutrientInRation.fill(true);
        nationalTables().UseExtraNutrient.fill(false);
    }

    // The caption's date is the system's short date of the fixed day.
    static QString withoutDate(QString html)
    {
        // The short date depends on the system's settings, so it is swapped for a marker before
        // the comparison with the stored page. The text is taken by value because replace() alters
        // it in place.
        return html.replace(ShownDate(QDate(2024, 2, 1)), QStringLiteral("{date}"));
    }

    static int count(const QString &text, const QString &what) { return int(text.count(what)); }

    std::unique_ptr<TFor> hay(int category = 1, double dm = 85)
    {
        // A feed row is written into a list, so a temporary one serves to build it. The pairs are
        // nutrient number and value; extra nutrient n stands at 24 + n, so fibre, extra 1, is the
        // 280 at number 25.
        TForListe scratch;
        TFor *feed = addFeed(scratch, {"Hooi",
                                       category,
                                       dm,
                                       0,
                                       false,
                                       {{0, 1.9},
                                        {1, 80},
                                        {3, 4},
                                        {4, 2},
                                        {7, 1.2},
                                        {15, 12345.6},
                                        {23, 0.4},
                                        {24, 0.25},
                                        {25, 280},
                                        {29, 18},
                                        {30, 6},
                                        {32, 0.5}}});
        // Take releases the feed from the temporary list, so it outlives that list and the
        // returned pointer is its owner.
        return std::unique_ptr<TFor>(scratch.Take(feed));
    }

    // Made together with the fixture object, before SetUp changes the flags, and destroyed after
    // TearDown. It therefore restores the state from before the test.
    FlagsScope flags;
};

TEST_F(ForRapporter, GoldenRecipeAndAnalysisOfATwoFeedMix)
{
    auto mix = listOf({{"Haver", 3, 88, 3, true, {{0, 3.1}, {1, 100}, {3, 1}, {4, 3.5}, {7, 0.2}, {26, 400}}},
                       {"Hooi & stro", 1, 85, 1, true, {{0, 2.0}, {1, 80}, {3, 4}, {4, 2}, {25, 300}, {28, 100}}}});
    mix->SetForlisteNavn(QStringLiteral("Mix_Paddock"));
    mix->SetForBlanding(true);
    mix->GetFor(0)->SetPris(0.5);
    mix->GetFor(1)->SetPris(0.2);
    nationalTables().UseExtraNutrient[1] = true;
    nationalTables().UseExtraNutrient[2] = true;
    nationalTables().UseExtraNutrient[4] = true;

    const QString recipe = GetFeedMixRecipeAsHTML(*mix);
    const QString analysis = GetFeedMixAnalysisAsHTML(*mix);
    // 3 kilos of oats and 1 of hay: 75 and 25 percent of 4.00 kilos.
    EXPECT_TRUE(recipe.contains(QStringLiteral("Voedermix    4.00 kg</th>")));
    EXPECT_TRUE(
        recipe.contains(QStringLiteral("<td Align=\"center\">    75.00</td><td Align=\"center\">     3.00</td>")));
    EXPECT_TRUE(recipe.contains(QStringLiteral("<td Align=\"center\">    25.00</td>")));
    EXPECT_TRUE(recipe.contains(QStringLiteral("Hooi &amp; stro")));

    // The stored page is the recipe and the analysis, each followed by a newline; a change in
    // either text means renewing the file. The marker goes into the recipe only.
    const QString actual = withoutDate(recipe) + QLatin1Char('\n') + analysis + QLatin1Char('\n');
    QFile golden(QStringLiteral(HAVRION_TEST_DATA_DIR "/feeds/twofeedmix.html"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(actual, QString::fromUtf8(golden.readAll()));

    // Amounts that cancel out leave no total to take shares of.
    auto cancelling = listOf({{"A", 3, 88, 1, true, {}}, {"B", 3, 88, -1, true, {}}});
    // The amounts 1 and -1 add up to 0, and a share of that would be a division by zero; the page
    // must show 0.00 instead.
    EXPECT_TRUE(GetFeedMixRecipeAsHTML(*cancelling).contains(QStringLiteral("<td Align=\"center\">     0.00</td>")));
}

TEST_F(ForRapporter, ShortAnalysisPage)
{
    const auto feed = hay();
    const QString html = GetAnalyserAsHTML(*feed);
    EXPECT_TRUE(html.startsWith(QString(HTMLPageHead)));
    EXPECT_TRUE(html.endsWith(HtmlTableEnd()));
    // Dry matter, 24 nutrients, potassium and chlorine.
    EXPECT_EQ(count(html, QStringLiteral("<tr bgcolor=\"#FFFFFF\">")), 27);
    EXPECT_TRUE(html.contains(
        QStringLiteral("<td Align=\"left\">% Droge stof</td><td Align=\"center\">85</td><td> </td></tr>")));
    // The ratio row has no unit; vitamin A has no decimals.
    const QString black = QStringLiteral("<font color=\"black\">");
    EXPECT_TRUE(html.contains(black + QStringLiteral("2.00</td><td> </td></tr>"))) << html.toStdString();
    // 12345.6 appears as 12300: three significant digits are kept and the rest becomes zeros.
    EXPECT_TRUE(html.contains(black + QStringLiteral("12300</td>")));
    const QString potassium = GlobalNutrientOrganizer().GetName(QStringLiteral("Potassium"));
    EXPECT_TRUE(html.contains(QStringLiteral("<td Align=\"left\">") + black + potassium + QStringLiteral("</td>") +
                              QStringLiteral("<td Align=\"center\">") + black + QStringLiteral("18.00</td>")));
    // The legend of an own feed.
    EXPECT_TRUE(html.contains(QStringLiteral("Laboratoriumanalyse")));

    // Only the nutrients shown in the ration; sodium off takes potassium and chlorine along.
    nationalTables().UseNutrientInRation.fill(false);
    // One nutrient on gives two rows, since the dry matter row does not depend on these flags.
    nationalTables().UseNutrientInRation[0] = true;
    EXPECT_EQ(count(GetAnalyserAsHTML(*feed), QStringLiteral("<tr bgcolor=\"#FFFFFF\">")), 2);
}

TEST_F(ForRapporter, ValueColoursFollowTheSourceOfOwnFeeds)
{
    auto own = hay(1);
    own->SetNutrAn(0, TNutrientAnalyse::Userdefined);
    own->SetNutrAn(1, TNutrientAnalyse::Templated);
    EXPECT_EQ(FontColor(*own, 0), QStringLiteral("<font color=\"green\">"));
    EXPECT_EQ(FontColor(*own, 1), QStringLiteral("<font color=\"grey\">"));
    // Nutrient 2 was given no source by this test, so it shows the colour of a value without a
    // special mark.
    EXPECT_EQ(FontColor(*own, 2), QStringLiteral("<font color=\"black\">"));
    EXPECT_TRUE(GetAnalyserAsHTML(*own).contains(QStringLiteral("<font color=\"green\">1.9")));

    auto guaranty = hay(6);
    // The same mark that gave green for category 1 must have no effect for category 6, neither on
    // the page nor in the legend.
    guaranty->SetNutrAn(0, TNutrientAnalyse::Userdefined);
    const QString html = GetAnalyserAsHTML(*guaranty);
    EXPECT_FALSE(html.contains(QStringLiteral("green")));
    EXPECT_FALSE(html.contains(QStringLiteral("grey")));
    EXPECT_TRUE(SourceLegendAsHTML(*guaranty).isEmpty());
}

TEST_F(ForRapporter, CompleteAnalysisPage)
{
    nationalTables().UseExtraNutrient[1] = true;  // fibre
    const auto feed = hay();
    const QString html = GetAnalyserCompleteAsHTML(*feed);
    const QString black = QStringLiteral("<font color=\"black\">");
    // Fibre: 280 g per kilo, 329 per kilo of dry matter.
    EXPECT_TRUE(html.contains(black + QStringLiteral("280</td><td Align=\"center\">") + black +
                              QStringLiteral("      329</td>")));
    // Protein per kilo of dry matter, the ratio itself, biotin and vitamin C after the last nutrient.
    EXPECT_TRUE(html.contains(black + QStringLiteral("94.10</td>")));
    // Both columns hold the same figure, because dividing both sides of a ratio by the dry matter
    // leaves it unchanged.
    EXPECT_TRUE(html.contains(black + QStringLiteral("2.00</td><td Align=\"center\">") + black +
                              QStringLiteral("2.00</td><td> </td></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr bgcolor=\"#FFFFFF\"><td Align=\"left\">") + black +
                              ExtraNutrientName(31, 8) + QStringLiteral("</td>")));
    // The 0.25 of extra nutrient 0 is shown with one decimal as 0.3. It appears although extra 1
    // is the only one switched on.
    EXPECT_TRUE(html.contains(ExtraNutrientName(31, 0) + QStringLiteral("</td><td Align=\"center\">") + black +
                              QStringLiteral("0.3</td>")));
    EXPECT_EQ(count(html, QStringLiteral("<td> </td>")), 2 + 8 + 1 + 0);  // dry-matter row, separators, ratio unit

    // Without dry matter every per-dry-matter cell is blank.
    const auto dry0 = hay(1, 0);
    const QString blank = GetAnalyserCompleteAsHTML(*dry0);
    // The 11 blanks of the full page plus 29 more, 24 for the nutrients and 5 for the other rows,
    // make 40. The ratio's second cell goes blank too, so dry matter 0 never leads to a division.
    EXPECT_EQ(count(blank, QStringLiteral("<td> </td>")), 2 + 8 + 1 + 1 + 24 + 2 + 2);
}

TEST_F(ForRapporter, PricePageEscapesNames)
{
    auto list = listOf({{"Hooi <extra>", 1, 85, 0, false, {}}, {"Haver", 3, 88, 0, false, {}}});
    list->SetForlisteNavn(QStringLiteral("Stal & wei"));
    list->GetFor(0)->SetPris(0.255);
    const QString html = GetFeedPricesAsHTML(*list);
    EXPECT_TRUE(html.contains(QStringLiteral("Stal &amp; wei")));
    // Unescaped, a browser would take the bracketed part of the name for a tag and not show it.
    EXPECT_TRUE(html.contains(QStringLiteral("<td Align=\"left\">Hooi &lt;extra&gt;</td><td Align=\"center\">")));
    EXPECT_TRUE(html.contains(CurrencySymbol(31) + QStringLiteral("/kg</th>")));
    // Both feeds get a row, although their amounts are 0 and neither is ticked.
    EXPECT_EQ(count(html, QStringLiteral("<tr bgcolor=\"#FFFFFF\">")), 2);
}

TEST_F(ForRapporter, ServerXmlAndDeveloperListings)
{
    TForListe empty;
    QStringList lines;
    FeedlistAsVendrelXML(empty, false, lines);
    // An empty list still gives the opening and closing lines, and the space at the end of each is
    // part of the expected text.
    EXPECT_EQ(lines, (QStringList{"<FeedList> ", "</FeedList> "}));
    lines.clear();
    auto one = listOf({{"Hooi", 1, 85, 0, false, {{0, 2}}}});
    FeedlistAsVendrelXML(*one, true, lines);
    // Header, opening line, one line for the feed and closing line; the header comes from passing
    // true.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QString(XMLHeaderLine));
    EXPECT_EQ(lines[2], one->GetFor(0)->TforAsTFeedXML(false));

    auto many = std::make_unique<TForListe>();
    many->SetForlisteNavn(QStringLiteral("Groot"));
    // Numbers run downwards so that list order and sorted order differ, which shows that the first
    // 20 are picked before the sorting.
    for (int i = 25; i >= 1; --i)
        addFeed(*many, {"Voer", 1, 85, 0, false, {}})->SetFornummer(i);
    addFeed(*many, {"Zonder", 1, 85, 0, false, {}});
    const QStringList info = GetFornummerinfo(*many).split(QStringLiteral("\r\n"));
    // The list's name, 20 numbered feeds and two lines of totals make 23.
    ASSERT_EQ(info.size(), 23);
    EXPECT_EQ(info[0], QStringLiteral("Groot"));
    EXPECT_EQ(info[1], QStringLiteral("10 = Voer"));  // the first 20 (25 down to 6), sorted as text
    EXPECT_EQ(info[20], QStringLiteral("9 = Voer"));
    EXPECT_EQ(info[21], QStringLiteral("#Totalfeeds in list = 26"));
    // 25 feeds carry a number, but with this many the line gives a bound in place of the exact
    // count. The short list below gets an exact "= 1".
    EXPECT_EQ(info[22], QStringLiteral("Number of feeds with fornummer <> 0 > 21"));

    auto few = listOf({{"Hooi", 1, 85, 0, false, {}}, {"Weide", 0, 20, 0, false, {}}});
    few->GetFor(1)->SetFornummer(108);
    few->GetFor(1)->Feed().SetFeedTemplate(TFeedTemplate::TemplateFeed_Pasture);
    EXPECT_TRUE(GetFornummerinfo(*few).endsWith(QStringLiteral("\r\n#Totalfeeds in list = 2\r\n"
                                                               "Number of feeds with fornummer <> 0 = 1")));
    // Hooi was given no template and has no line here; the listing consists of the pasture feed
    // alone.
    EXPECT_EQ(ReportTemplatefeeds(*few),
              QStringLiteral("Weide  FeedTemplate = ") + FeedTemplateToText(TFeedTemplate::TemplateFeed_Pasture) +
                  QStringLiteral("  FFeed-Fornummer = ") +
                  QString::number(TemplatePictureNumber(TFeedTemplate::TemplateFeed_Pasture)) +
                  QStringLiteral("  TFor-Fornummer = 108"));
}

}  // namespace
}  // namespace havrion
