#pragma once
// Both feed-list windows put the state of their waiting commands (feeds/feedlistcommandstate.h)
// on their controls: enabled, or disabled with the reason as tooltip. A control's own
// tooltip comes back when it is enabled again (an action's tooltip is then its text).

#include "feeds/feedlistcommandstate.h"

class QAction;
class QListWidget;
class QWidget;

namespace havrion {

void ApplyFeedListCommand(QWidget *control, FeedListNeed need, int count);
void ApplyFeedListCommand(QAction *action, FeedListNeed need, int count);
// The prices page's tick-all and untick-all buttons by the lists' check marks.
void ApplyTickCommands(const QListWidget &lists, QWidget *tickAll, QWidget *untickAll);
// The prices page's brand list at least as wide as its longest brand with its scroll bar,
// so that no brand ("ALGEMEEN VOEDER") is cut by the page's other columns.
void FitBrandListWidth(QListWidget &brands);

}  // namespace havrion
