#include <gtest/gtest.h>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/nationaltables.h"
#include "horses/hest.h"
#include "horses/horsereset.h"

namespace havrion {
namespace {

TFor *feed(double kg)
{
    auto *f = new TFor;
    f->SetFornavn(QStringLiteral("Haver"));
    f->SetTildeltKg(kg);
    f->SetValgt(true);
    return f;
}

class HorseResetTest : public ::testing::Test {
protected:
    void SetUp() override { registerHorseClasses(); }
};

TEST_F(HorseResetTest, FeedResetsOnlyWhenThereIsSomethingToReset)
{
    THest h;
    HorseResetItems items = EnabledHorseResetItems(h);
    EXPECT_FALSE(items.feedAmounts);
    EXPECT_FALSE(items.feedChoices);
    EXPECT_FALSE(HorseFeedMenusEnabled(h));

    h.ForListe()->Add(feed(0.0));
    items = EnabledHorseResetItems(h);
    EXPECT_FALSE(items.feedAmounts);  // 0 total kilos: nothing to reset
    EXPECT_TRUE(items.feedChoices);
    EXPECT_TRUE(HorseFeedMenusEnabled(h)) << "a feed without kilos is a ration to allocate";

    h.ForListe()->Add(feed(2.5));
    EXPECT_TRUE(EnabledHorseResetItems(h).feedAmounts);
}

TEST_F(HorseResetTest, AmountsResetKeepsTheFeedsAndChoicesResetEmptiesTheList)
{
    THest h;
    h.ForListe()->Add(feed(2.5));
    h.ForListe()->Add(feed(1.0));
    ApplyHorseReset(h, HorseReset::FeedAmounts);
    EXPECT_EQ(h.ForListe()->AntallFor(), 2);
    EXPECT_DOUBLE_EQ(h.ForListe()->KiloFormiddelTotalt(), 0.0);
    ApplyHorseReset(h, HorseReset::FeedChoices);
    EXPECT_EQ(h.ForListe()->AntallFor(), 0);
    EXPECT_FALSE(HorseResetShowsDefinition(HorseReset::FeedChoices));
    EXPECT_TRUE(HorseResetShowsDefinition(HorseReset::HorseAndFeedsToDefault));
}

TEST_F(HorseResetTest, QuestionsNameTheHorse)
{
    EXPECT_EQ(HorseDeleteQuestion(QStringLiteral("Blesen")), QStringLiteral("Bevestig verwijdering Blesen"));
    EXPECT_TRUE(
        HorseResetQuestion(HorseReset::FeedAmounts, QStringLiteral("Blesen")).contains(QStringLiteral("\"Blesen\"")));
}

}  // namespace
}  // namespace havrion
