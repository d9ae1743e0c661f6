#include <gtest/gtest.h>

#include "feeds/feedcomparison.h"
#include "feeds_xml/feed.h"
#include "forlistefixture.h"
#include "foundation/textroutines.h"

namespace havrion {
namespace {

class FeedComparison : public test::ForListeFixture {
protected:
    std::unique_ptr<TForListe> list()
    {
        // Per kilo of feed: calcium 6 g and phosphorus 3 g in the hay; fat (extra 2) 40 g.
        auto l = listOf({{"Hooi", 1, 80, 0, false, {{0, 2.0}, {3, 6.0}, {4, 3.0}, {27, 40.0}}},
                         {"Brok", 3, 88, 0, false, {{0, 3.0}}},
                         {"Droog", 4, 0, 0, false, {{3, 50.0}}}});
        l->GetFor(0)->SetBrand(GenericBrand);
        l->GetFor(1)->SetBrand("ACME");
        l->GetFor(2)->SetBrand(MyFeedBrand);
        return l;
    }
};

TEST_F(FeedComparison, NutrientLinesAndFeedNames)
{
    auto l = list();
    const QStringList lines = ComparisonNutrientLines(*l);
    ASSERT_EQ(lines.size(), 33);
    EXPECT_EQ(lines[1], l->ProteinInfoStreng());
    EXPECT_EQ(lines[0], NationalNutrientName(0));
    EXPECT_EQ(lines[24], ExtraNutrientName(preferences().GSpraakNr(), 0));
    const QStringList names = ComparisonFeedNames(*l);
    // The own and branded feeds come after the generic ones, sorted together.
    EXPECT_EQ(names.mid(names.size() - 2), (QStringList{"Brok", "Droog"}));
    EXPECT_FALSE(names.contains("Onbekend"));
}

TEST_F(FeedComparison, TableRowsAndUnits)
{
    auto l = list();
    const int before = l->CheckSum();
    struct Case {
        bool perDM;
        QStringList present;
        QStringList absent;
    };
    // The ratio has no unit; fat (line 27) is an extra nutrient in grams.
    const QString ratio = "<td align=\"center\">" + FloatToFixedText(3, NationalNutrientPrecision(6), 2.0) + "</td>";
    const Case cases[] = {
        {false,
         {"per kg voeder", "<td>Ca/P</td>", ratio, "<td>Hooi</td>", "<td align=\"center\">80.0</td>",
          "<td align=\"center\">40.0g</td>"},
         {"Brok"}},
        // Per kilo of dry matter the values grow by 100/80; the ratio stays.
        {true, {"per kg droge stof", ratio, "<td align=\"center\">50.0g</td>"}, {}},
    };
    for (const Case &c : cases) {
        const QString html = CompareFeedsAsHTML(*l, {"Hooi", "Onbekend"}, {6, 27}, c.perDM);
        for (const QString &part : c.present)
            EXPECT_TRUE(html.contains(part)) << part.toStdString() << "\n" << html.toStdString();
        for (const QString &part : c.absent)
            EXPECT_FALSE(html.contains(part)) << part.toStdString();
        EXPECT_TRUE(html.contains("charset=utf-8"));
    }
    // The list's feeds keep their values.
    EXPECT_EQ(l->CheckSum(), before);
}

TEST_F(FeedComparison, DryMatterZeroShowsTheSameValuesInBothViews)
{
    auto l = list();
    const QString perKg = CompareFeedsAsHTML(*l, {"Droog"}, {3}, false);
    const QString perDM = CompareFeedsAsHTML(*l, {"Droog"}, {3}, true);
    EXPECT_EQ(perKg.mid(perKg.indexOf("<td>Droog")), perDM.mid(perDM.indexOf("<td>Droog")));
}

TEST_F(FeedComparison, SelectionMessageAndToggle)
{
    EXPECT_EQ(ComparisonSelectionMessage(1, 1), QString());
    for (auto [feeds, nutrients] : {std::pair{0, 1}, {1, 0}, {0, 0}})
        EXPECT_EQ(ComparisonSelectionMessage(feeds, nutrients),
                  QString::fromUtf8("Selectie niet gecomplementeerd.  Selecteer voeder of nütrient"));
    EXPECT_EQ(ComparisonToggleCaption(true), "Per kg voeder");
    EXPECT_EQ(ComparisonToggleCaption(false), "Per kg droge stof");
}

}  // namespace
}  // namespace havrion
