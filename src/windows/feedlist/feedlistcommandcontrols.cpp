#include "windows/feedlist/feedlistcommandcontrols.h"

#include <QAction>
#include <QListWidget>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace havrion {

namespace {
constexpr char kOwnToolTip[] = "havrionOwnToolTip";

template <typename T>
void apply(T *target, const FeedListCommandState &state)
{
    if (!target)
        return;
    if (!target->property(kOwnToolTip).isValid())
        target->setProperty(kOwnToolTip, target->toolTip());
    target->setEnabled(state.enabled);
    target->setToolTip(state.enabled ? target->property(kOwnToolTip).toString() : state.reason);
}
}  // namespace

void ApplyFeedListCommand(QWidget *control, FeedListNeed need, int count)
{
    apply(control, FeedListCommand(need, count));
}

void ApplyFeedListCommand(QAction *action, FeedListNeed need, int count)
{
    // An action without a tooltip of its own shows its text (an empty tooltip gives that back).
    if (!action)
        return;
    const FeedListCommandState state = FeedListCommand(need, count);
    action->setEnabled(state.enabled);
    action->setToolTip(state.reason);
}

void ApplyTickCommands(const QListWidget &lists, QWidget *tickAll, QWidget *untickAll)
{
    int ticked = 0;
    for (int i = 0; i < lists.count(); ++i)
        ticked += lists.item(i)->checkState() == Qt::Checked ? 1 : 0;
    ApplyFeedListCommand(tickAll, FeedListNeed::ListsToTick, lists.count() - ticked);
    ApplyFeedListCommand(untickAll, FeedListNeed::TickedLists, ticked);
}

void FitBrandListWidth(QListWidget &brands)
{
    const int lines = brands.sizeHintForColumn(0);
    const int scrollBar = brands.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &brands);
    brands.setMinimumWidth(std::max(0, lines) + 2 * brands.frameWidth() + scrollBar + 2 * brands.spacing() + 4);
}

}  // namespace havrion
