#include <gtest/gtest.h>

#include "feeds/feedlistcommandstate.h"
#include "feeds/feedtexts.h"

namespace havrion {
namespace {

struct CommandCase {
    FeedListNeed need;
    int count;
    bool enabled;
    const QString *reason;  // when disabled
};

class FeedListCommandStateTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(FeedListCommandStateTest, EnabledWithWhatItNeedsElseItSaysWhy)
{
    const CommandCase &c = GetParam();
    const FeedListCommandState state = FeedListCommand(c.need, c.count);
    EXPECT_EQ(state.enabled, c.enabled);
    EXPECT_EQ(state.reason, c.enabled ? QString() : *c.reason);
    EXPECT_EQ(state.enabled, state.reason.isEmpty()) << "a disabled command always says why";
}

INSTANTIATE_TEST_SUITE_P(
    Needs, FeedListCommandStateTest,
    ::testing::Values(CommandCase{FeedListNeed::TickedFeeds, 0, false, &feedtexts::NeedTickedFeeds},
                      CommandCase{FeedListNeed::TickedFeeds, 1, true, nullptr},
                      CommandCase{FeedListNeed::TickedFeeds, 7, true, nullptr},
                      CommandCase{FeedListNeed::ChosenDonorFeeds, 0, false, &feedtexts::NeedChosenDonorFeeds},
                      CommandCase{FeedListNeed::ChosenDonorFeeds, 2, true, nullptr},
                      CommandCase{FeedListNeed::DonorGroupFeeds, 0, false, &feedtexts::NeedDonorGroupFeeds},
                      CommandCase{FeedListNeed::DonorGroupFeeds, 3, true, nullptr},
                      CommandCase{FeedListNeed::DonorList, 0, false, &feedtexts::NeedDonorList},
                      CommandCase{FeedListNeed::DonorList, 1, true, nullptr},
                      CommandCase{FeedListNeed::ListFeeds, 0, false, &feedtexts::NeedListFeeds},
                      CommandCase{FeedListNeed::ListFeeds, 1, true, nullptr},
                      CommandCase{FeedListNeed::TwoListFeeds, 1, false, &feedtexts::NeedTwoListFeeds},
                      CommandCase{FeedListNeed::TwoListFeeds, 2, true, nullptr},
                      CommandCase{FeedListNeed::ListsToTick, 0, false, &feedtexts::NeedListsToTick},
                      CommandCase{FeedListNeed::ListsToTick, 4, true, nullptr},
                      CommandCase{FeedListNeed::TickedLists, 0, false, &feedtexts::NeedTickedLists},
                      CommandCase{FeedListNeed::TickedLists, 1, true, nullptr},
                      CommandCase{FeedListNeed::ChosenSetting, 0, false, &feedtexts::NeedChosenSetting},
                      CommandCase{FeedListNeed::ChosenSetting, 1, true, nullptr},
                      CommandCase{FeedListNeed::FreeEntryMode, 0, false, &feedtexts::NeedFreeEntryMode},
                      CommandCase{FeedListNeed::FreeEntryMode, 1, true, nullptr},
                      CommandCase{FeedListNeed::ComparisonChoices, 0, false, &feedtexts::NeedComparisonChoices},
                      CommandCase{FeedListNeed::ComparisonChoices, 2, true, nullptr},
                      CommandCase{FeedListNeed::TickedFeeds, -1, false, &feedtexts::NeedTickedFeeds}));

}  // namespace
}  // namespace havrion
