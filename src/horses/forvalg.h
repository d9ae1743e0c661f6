#pragma once
// The feed choice of a horse: the tree of categories, brands and feeds of the list shown
// for choosing (the stable's or another list) with the counts of selected feeds, and the
// steps that move feeds between that list and the horse's own list (toggle, reset, OK and
// Cancel). It asks and shows nothing: the questions and warnings are handed to the window,
// which asks them and goes on with the answer; the window shows the tree and the names.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/result.h"

namespace havrion {

class TFor;
class TForListe;
class THest;
class TStall;

// A node of the feed tree.
struct FeedTreeNode {
    enum Kind { Root, Category, Brand, Feed };
    Kind kind = Root;
    QString base;   // the text without the count
    int count = 0;  // selected feeds below (set by CountSelectedFeeds)
    int icon = -1;
    int groupWeight = 0;   // categories: 0 roughage, 1 concentrate, 2 supplements, 3 other, 4 none
    TFor *feed = nullptr;  // feed nodes: the feed of the shown list
    // Feed nodes of a keyed feed list (no TFor): the feed's number and whether it is chosen.
    int feedNumber = 0;
    bool selected = false;
    std::vector<FeedTreeNode> children;

    // base + " (n)" when n > 0; a feed's name.
    QString text() const;
    // Feed nodes: the state icon, 1 when the feed is selected, -1 otherwise.
    int stateIcon() const;
};

// The tree of the list: categories in the order roughage, concentrate, supplements, other;
// the generic brand first with its feeds by name, other brands by name with their feeds in
// list order; counts set.
FeedTreeNode BuildFeedTree(const TForListe &list);
// Sets the counts of the node and everything below it; returns the node's count.
int CountSelectedFeeds(FeedTreeNode &node);

// What the choice's OK found once the choice was taken over: nothing to tell (both empty), a
// warning the caller shows (the choice stays open), or a question the caller asks (Yes keeps
// the choice open, No closes it).
struct FeedChoiceCheck {
    QString warning;
    QString question;
};

// A feed choice of one horse; lives while the choice is open.
class FeedChoice {
public:
    // stall may be nullptr (a horse without stable: nothing to choose from it).
    FeedChoice(THest &horse, TStall *stall);

    THest &horse() const { return m_horse; }
    TForListe *shownList() const { return m_shown; }
    bool foreignList() const { return m_foreign; }

    // The preparation on entering the choice: the stable's list shown, every horse feed
    // selected. Horse feeds the shown list lacks are offered to it: the question for the
    // caller to ask ("<names>, - ... Inkluderen?"), empty when none lacks; Yes goes on with
    // IncludeMissing. In shop mode nothing is offered and the horse's marks stay.
    QString Prepare();
    // Adds copies of the horse feeds Prepare found missing to the shown list and saves the
    // stable (not for a foreign list); the stable's reason when it could not be saved. It
    // shows nothing.
    Outcome IncludeMissing();
    // Shows another list, or the stable's again (foreign false).
    void ShowListForChoice(TForListe *list, bool foreign);
    // Toggles a feed of the shown list; the horse's list follows at once.
    void Toggle(TFor *shownFeed);
    // Clears the shown list's selections; the horse's list stays.
    void Reset();
    // Asked before OK: true when OK would take over a pasture feed while the pasture box is
    // visible with no grazing hours; the caller then asks GrazingHoursQuestion, and Yes
    // keeps the choice open for the hours.
    bool GrazingHoursWanted(bool pastureBoxVisible, int pastureHours) const;
    // The choice's OK: the selected feeds of the shown list go to the horse, the unselected
    // ones leave it. Then the empty list's warning or the missing roughage question (see
    // FeedChoiceCheck); it asks nothing itself.
    FeedChoiceCheck Ok();
    // What OK, Cancel and leaving the page do alike (cancel also resets).
    void Close(bool cancel);

    // The names of the horse's feeds, or the placeholder alone.
    QStringList HorseFeedNames() const;
    // The name of horse feed index, for the caller's RemoveFeedQuestion; fails with
    // "Selecteer voeders" when there is no such feed. Shows nothing.
    Result<QString> HorseFeedToRemove(int index) const;
    // Removes horse feed index (the caller has the user's OK); false when there is none.
    bool RemoveHorseFeed(int index);
    // True when the shown list has a selected pasture feed (btnBeite enabled).
    bool ShownHasSelectedPasture() const;

private:
    THest &m_horse;
    TStall *m_stall;
    TForListe *m_shown = nullptr;
    bool m_foreign = false;
    QList<TFor *> m_missing;  // horse feeds the shown list lacked at Prepare
};

// The choice's questions at OK: grass chosen but no grazing hours given, and no roughage in
// the horse's list (with the horse's minimum roughage dry matter per day); the empty
// list's warning.
QString GrazingHoursQuestion();
QString MissingRoughageQuestion(const QString &horseName, double minRoughageDM);
QString NoFeedsWarning(const QString &horseName);
// The question before a horse feed is removed: "Verwijder <name>".
QString RemoveFeedQuestion(const QString &feedName);

// The feed lists the horse can choose from besides its stable's: every other list but the
// stable's (compared by name).
QStringList OtherListNames(const std::vector<TForListe *> &lists, const TForListe *stableList);
// Which of those names the choice of another list starts on: the open-source feed list's
// when that list is in use (openSourceListName not empty) and among the names, else the
// first; -1 for no names.
int PreselectedOtherList(const QStringList &names, const QString &openSourceListName);

}  // namespace havrion
