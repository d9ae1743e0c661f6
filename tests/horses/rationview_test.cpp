/*
 * Pins down how the ration view picks its reports and words its output. A state names what the
 * button offers next, not what is on screen: ShortOffered goes with report 9, CompleteOffered with
 * report 8. Clicks and page changes turn one state into another; caption, shown report and the
 * reports for clipboard, store and mail follow from it, clipboard and mail also from whether the
 * switch is visible. Further tests cover the nutrient rows and lines, and the fetching of a page
 * from a fake web service.
 */
#include <gtest/gtest.h>

#include "horses/rationview.h"
#include "support/fakewebservice.h"

namespace havrion {
namespace {

using S = RationViewState;

TEST(RationViewTest, CaptionsAreTheButtonsTextsAndReadBack)
{
    EXPECT_EQ(RationViewCaption(S::ShortOffered), QStringLiteral("Rantsoen in het kort "));
    EXPECT_EQ(RationViewCaption(S::CompleteOffered), QStringLiteral("Compleet rantsoen"));
    EXPECT_EQ(RationViewCaption(S::BackOffered), QStringLiteral("Terug"));
    for (S s : {S::ShortOffered, S::CompleteOffered, S::BackOffered}) {
        S back = S::BackOffered;
        // A caption must lead back to the state it came from. ASSERT ends the test on a failed
        // lookup, since back is then no answer to compare.
        ASSERT_TRUE(RationViewFromCaption(RationViewCaption(s), &back));
        EXPECT_EQ(back, s);
    }
    // The trailing blank is part of the caption.
    EXPECT_FALSE(RationViewFromCaption(QStringLiteral("Rantsoen in het kort"), nullptr));
    EXPECT_FALSE(RationViewFromCaption(QString(), nullptr));
}

// The clicks run from ShortOffered to CompleteOffered (report 8), back to ShortOffered (report 9)
// and on to CompleteOffered (report 8).
TEST(RationViewTest, ThreeClicksFromTheShortOfferedStateShowEightNineEight)
{
    S state = S::ShortOffered;
    QList<int> shown;
    for (int i = 0; i < 3; ++i) {
        state = RationViewAfterClick(state);
        shown << RationViewShownReport(state);
    }
    EXPECT_EQ(shown, (QList<int>{8, 9, 8}));
    EXPECT_EQ(state, S::CompleteOffered);
}

// The address carries #starch after the file name, so the page must be recognised by more than how
// the address ends. Going back lands in ShortOffered, where report 9 is shown.
TEST(RationViewTest, TheExtraNutrientsPageOffersTheWayBackToTheCompleteReport)
{
    S state = RationViewAfterNavigation(S::ShortOffered,
                                        QStringLiteral("https://resources.example/nl/extranutrients.html#starch"));
    EXPECT_EQ(state, S::BackOffered);
    EXPECT_EQ(RationViewCaption(state), QStringLiteral("Terug"));
    state = RationViewAfterClick(state);
    EXPECT_EQ(state, S::ShortOffered);
    EXPECT_EQ(RationViewShownReport(state), 9);
    // Reaching a report file changes nothing.
    EXPECT_EQ(RationViewAfterNavigation(S::CompleteOffered, QStringLiteral("file:///h/08Rantsoen_00.htm")),
              S::CompleteOffered);
}

// A view state and the report number each command must give for it; 0 stands for no report. The
// store function does not take switchVisible, so with the switch hidden it still gives 9.
struct OutputCase {
    S state;
    bool switchVisible;
    int clipboard;
    int store;
    int mail;
};

class RationOutputTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(RationOutputTest, EachCommandTakesItsReport)
{
    const OutputCase c = GetParam();
    EXPECT_EQ(RationClipboardReport(c.state, c.switchVisible), c.clipboard);
    EXPECT_EQ(RationStoreReport(c.state), c.store);
    EXPECT_EQ(RationMailReport(c.state, c.switchVisible), c.mail);
}

INSTANTIATE_TEST_SUITE_P(ViewStates, RationOutputTest,
                         ::testing::Values(
                             // The complete report shown: the extended sheet is copied and stored, the plain
                             // ration sheet is mailed.
                             OutputCase{S::ShortOffered, true, 9, 9, 1},
                             // The short report shown: every command takes the ration in short.
                             OutputCase{S::CompleteOffered, true, 8, 8, 8},
                             // The extra-nutrients page: clipboard and mail give the short report, store the
                             // extended one.
                             OutputCase{S::BackOffered, true, 8, 9, 8},
                             // The switch hidden: an empty clipboard and no mail.
                             OutputCase{S::ShortOffered, false, 0, 9, 0}));

TEST(RationViewTest, TreatmentOutputTakesOneTreatmentOnlyWhileOneIsShown)
{
    EXPECT_EQ(TreatmentOutputReport(true), 7);
    EXPECT_EQ(TreatmentOutputReport(false), 6);
}

// Of the indexes 0 to 23, index 6 is left out although it is chosen and index 3 because it is not,
// which leaves 22. Row number and nutrient index therefore differ from the first gap on.
TEST(RationViewTest, NutrientRowsSkipTheRatioRowAndUnchosenNutrients)
{
    std::array<bool, 24> chosen;
    chosen.fill(true);
    chosen[3] = false;
    const QList<int> rows = RationNutrientIndexes(chosen);
    ASSERT_EQ(rows.size(), 22);
    EXPECT_EQ(rows.at(3), 4);  // the fourth row shows nutrient 4
    EXPECT_FALSE(rows.contains(6));
    EXPECT_EQ(rows.last(), 23);
}

// 9.5 of 10 gives 95%. With a requirement of 0 there is nothing to divide by, so the text is
// empty.
TEST(RationViewTest, NutrientShareIsLeftOutForARequirementOfZero)
{
    EXPECT_EQ(NutrientShareText(9.5, 10.0), QStringLiteral("(95%)"));
    EXPECT_EQ(NutrientShareText(5.0, 0.0), QString());
}

struct NutrientLineCase {
    const char *name;
    double result;
    double requirement;
    bool restsOnUnknown;
    bool deviates;
    const char *text;
    NutrientLineShade shade;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case is printed as raw bytes.
void PrintTo(const NutrientLineCase &c, std::ostream *os) { *os << c.name; }

class NutrientLineTest : public ::testing::TestWithParam<NutrientLineCase> {};

// restsOnUnknown affects text and shade, deviates the shade alone. A figure resting on unknowns is
// grey even when it deviates, as 6 of 10 does, because the unknown part might fill the gap; 30 of
// 10 stays red, as more only adds to the excess.
TEST_P(NutrientLineTest, AFigureRestingOnUnknownsReadsUnknownNotZero)
{
    const NutrientLineCase &c = GetParam();
    EXPECT_EQ(NutrientLineText(QStringLiteral("Thiamine"), c.result, c.requirement, c.restsOnUnknown),
              QString::fromUtf8(c.text));
    EXPECT_EQ(NutrientLineShadeOf(c.deviates, c.restsOnUnknown, c.result, c.requirement), c.shade);
}

TEST(RationViewTest, NutrientLinesAreBlackRedOrGrey)
{
    EXPECT_EQ(NutrientLineColour(NutrientLineShade::Plain), QColor(Qt::black));
    EXPECT_EQ(NutrientLineColour(NutrientLineShade::Deviates), QColor(255, 0, 0));
    EXPECT_EQ(NutrientLineColour(NutrientLineShade::Unknown), QColor(Qt::gray));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NutrientLineTest,
    ::testing::Values(NutrientLineCase{"Known", 9.5, 10.0, false, false, "Thiamine  (95%)", NutrientLineShade::Plain},
                      NutrientLineCase{"KnownShort", 0.0, 10.0, false, true, "Thiamine  (0%)",
                                       NutrientLineShade::Deviates},
                      NutrientLineCase{"KnownWithoutRequirement", 5.0, 0.0, false, false, "Thiamine  ",
                                       NutrientLineShade::Plain},
                      // Nothing known of it in the ration: unknown, not 0 %, and not short.
                      NutrientLineCase{"AllUnknown", 0.0, 10.0, true, true, "Thiamine  onbekend ?",
                                       NutrientLineShade::Unknown},
                      NutrientLineCase{"PartlyUnknown", 6.0, 10.0, true, true, "Thiamine  (60%) ?",
                                       NutrientLineShade::Unknown},
                      NutrientLineCase{"PartlyUnknownWithoutRequirement", 6.0, 0.0, true, false, "Thiamine  ?",
                                       NutrientLineShade::Unknown},
                      // Too much is known to be too much, whatever else is unknown.
                      NutrientLineCase{"PartlyUnknownTooMuch", 30.0, 10.0, true, true, "Thiamine  (300%) ?",
                                       NutrientLineShade::Deviates}),
    [](const ::testing::TestParamInfo<NutrientLineCase> &info) { return std::string(info.param.name); });

TEST(RationViewTest, AnOwnResourcePageIsFetchedOrGivesTheReasonItIsNot)
{
    test::FakeWebService web;
    test::UseFakeWebService use(web);
    test::FakeWebService::Reply page;
    page.body = "<html><body>Ruwe celstof</body></html>";
    web.setReply(QStringLiteral("/res/31/31extranutrients.html"), page);
    test::FakeWebService::Reply missing;
    missing.status = 404;
    web.setReply(QStringLiteral("/res/31/gone.html"), missing);

    // The reply is set for the path without #fiber, since a fragment is not part of an HTTP
    // request. It has to be carried over to the local address, or the place in the page would be
    // lost.
    const Result<QUrl> fetched =
        FetchOwnResourcePage(QUrl(web.rootUrl() + QStringLiteral("res/31/31extranutrients.html#fiber")));
    ASSERT_TRUE(fetched) << fetched.error().toStdString();
    EXPECT_TRUE(fetched->toLocalFile().endsWith(QStringLiteral("/resources/31extranutrients.html")));
    EXPECT_EQ(fetched->fragment(), QStringLiteral("fiber"));

    const QString elsewhere = QStringLiteral("https://elders.example/31extranutrients.html");
    const Result<QUrl> other = FetchOwnResourcePage(QUrl(elsewhere));
    EXPECT_FALSE(other);
    EXPECT_EQ(other.error(), QStringLiteral("Geen pagina van het programma zelf: ") + elsewhere);

    const Result<QUrl> gone = FetchOwnResourcePage(QUrl(web.rootUrl() + QStringLiteral("res/31/gone.html")));
    EXPECT_FALSE(gone);
    EXPECT_FALSE(gone.error().isEmpty());
    // Two requests, for the found and the missing page: the foreign address is refused before
    // anything is sent.
    EXPECT_EQ(web.requests().size(), 2);
}

}  // namespace
}  // namespace havrion
