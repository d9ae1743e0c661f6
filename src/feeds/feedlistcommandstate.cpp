#include "feeds/feedlistcommandstate.h"

#include "feeds/feedtexts.h"

namespace havrion {

FeedListCommandState FeedListCommand(FeedListNeed need, int count)
{
    int needed = 1;
    QString reason;
    switch (need) {
    case FeedListNeed::TickedFeeds: reason = feedtexts::NeedTickedFeeds; break;
    case FeedListNeed::ChosenDonorFeeds: reason = feedtexts::NeedChosenDonorFeeds; break;
    case FeedListNeed::DonorGroupFeeds: reason = feedtexts::NeedDonorGroupFeeds; break;
    case FeedListNeed::DonorList: reason = feedtexts::NeedDonorList; break;
    case FeedListNeed::ListFeeds: reason = feedtexts::NeedListFeeds; break;
    case FeedListNeed::TwoListFeeds:
        needed = 2;
        reason = feedtexts::NeedTwoListFeeds;
        break;
    case FeedListNeed::ListsToTick: reason = feedtexts::NeedListsToTick; break;
    case FeedListNeed::TickedLists: reason = feedtexts::NeedTickedLists; break;
    case FeedListNeed::ChosenSetting: reason = feedtexts::NeedChosenSetting; break;
    case FeedListNeed::FreeEntryMode: reason = feedtexts::NeedFreeEntryMode; break;
    case FeedListNeed::ComparisonChoices: reason = feedtexts::NeedComparisonChoices; break;
    }
    if (count >= needed)
        return {true, QString()};
    return {false, reason};
}

}  // namespace havrion
