#pragma once
// The feed-list windows' commands that wait for something of the user's or of the list
// (feeds ticked in the tree, names chosen on the copy page, feeds in the list, lists to
// tick on the prices page): whether each can be used now and, when not, the reason the
// user reads in its tooltip. Both feed-list windows follow these rules.

#include <QString>

namespace havrion::feedtexts {

// Why a command of the feed-list windows waits (its tooltip while it is disabled).
inline const QString NeedTickedFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Vink eerst een of meer voeders aan in de voederboom"));
inline const QString NeedChosenDonorFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Kies eerst een of meer voeders in de lijst eronder"));
inline const QString NeedDonorGroupFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "De gekozen voederlijst heeft geen voeders van deze groep"));
inline const QString NeedDonorList =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Er is geen andere voederlijst om uit te kopi\u00EBren"));
inline const QString NeedListFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "De voederlijst heeft geen voeders"));
inline const QString NeedTwoListFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Sorteren vraagt minstens twee voeders in de lijst"));
inline const QString NeedListsToTick =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Er is geen voederlijst meer om aan te vinken"));
inline const QString NeedChosenSetting =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Kies eerst een energie- en eiwitinstelling in de lijst"));
inline const QString NeedFreeEntryMode = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedtexts", "Er is al een andere manier gekozen om het voeder te maken; Annuleer om opnieuw te kiezen"));
inline const QString NeedComparisonChoices =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Er is nog niets gekozen om terug te zetten"));
inline const QString NeedTickedLists =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Er is geen voederlijst aangevinkt"));

}  // namespace havrion::feedtexts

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
