#pragma once
// The feed-list windows' commands that wait for something of the user's or of the list
// (feeds ticked in the tree, names chosen on the copy page, feeds in the list, lists to
// tick on the prices page): whether each can be used now and, when not, the reason the
// user reads in its tooltip. Both feed-list windows follow these rules.

#include <QString>

#include "feeds/feedtexts.h"

namespace havrion {

enum class FeedListNeed {
    TickedFeeds,        // delete, show or edit the ticked feeds: a feed ticked in the tree
    ChosenDonorFeeds,   // copy the chosen feeds: a name chosen in the donor's feed names
    DonorGroupFeeds,    // copy a feed group: the donor has feeds of the group
    DonorList,          // copy the whole list: a list to copy from
    ListFeeds,          // empty the list: a feed in it
    TwoListFeeds,       // sort the list: two feeds in it
    ListsToTick,        // tick every list to pass prices on to: a list offered and not ticked
    TickedLists,        // untick them all: a list ticked
    ChosenSetting,      // show an energy and protein setting: a setting chosen in its list
    FreeEntryMode,      // a way to make a new feed: no other way chosen (count 1 when free)
    ComparisonChoices,  // reset the comparison: feeds or nutrients chosen, or a result shown
};

struct FeedListCommandState {
    bool enabled = false;
    QString reason;  // empty when enabled
};

// count: how many of what the command needs are there (ticked feeds, chosen names, ...).
FeedListCommandState FeedListCommand(FeedListNeed need, int count);

}  // namespace havrion
