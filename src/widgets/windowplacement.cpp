#include "widgets/windowplacement.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHash>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace havrion {

namespace {

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Moves the window's frame so that its centre is `centre`, keeping its top-left corner
// inside `area` when it is larger than the area.
void centreFrameOn(QWidget *window, const QPoint &centre, const QRect &area)
{
    QRect frame = window->frameGeometry();
    frame.moveCenter(centre);
    QPoint topLeft = frame.topLeft();
    if (area.isValid()) {
        topLeft.setX(qMax(area.left(), qMin(topLeft.x(), area.right() + 1 - frame.width())));
        topLeft.setY(qMax(area.top(), qMin(topLeft.y(), area.bottom() + 1 - frame.height())));
        if (frame.width() > area.width())
            topLeft.setX(area.left());
        if (frame.height() > area.height())
            topLeft.setY(area.top());
    }
    window->move(topLeft);
}

}  // namespace

void CentreOnScreen(QWidget *window)
{
    if (!window)
        return;
    const QRect area = availableArea(window);
    if (!area.isValid())
        return;
    centreFrameOn(window, area.center(), area);
}

void CentreOnOwner(QWidget *window, const QWidget *owner)
{
    if (!window)
        return;
    const QWidget *ownerWindow = owner ? owner->window() : nullptr;
    if (!ownerWindow || !ownerWindow->isVisible() || ownerWindow == window) {
        CentreOnScreen(window);
        return;
    }
    centreFrameOn(window, ownerWindow->frameGeometry().center(), availableArea(ownerWindow));
}

void PlaceAtTopLeft(QWidget *window)
{
    if (!window)
        return;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        sub->move(0, 0);
    else
        window->move(0, 0);
}

void ResizeFrameInArea(QWidget *window, QSize size)
{
    if (!window)
        return;
    auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    if (!sub) {
        if (size.isValid())
            window->resize(size);
        return;
    }
    if (!size.isValid())
        size = sub->size();
    const QMdiArea *mdi = sub->mdiArea();
    if (!mdi) {
        sub->resize(size);
        return;
    }
    // The area's room without its scroll bars: they go once the frame fits.
    const QSize area = mdi->maximumViewportSize();
    size = size.expandedTo(sub->minimumSizeHint()).boundedTo(area).expandedTo(sub->minimumSize());
    sub->resize(size);
    sub->move(std::clamp(sub->x(), 0, std::max(0, area.width() - size.width())),
              std::clamp(sub->y(), 0, std::max(0, area.height() - size.height())));
}

void CascadeInsideArea(QMdiArea *area)
{
    if (!area)
        return;
    // The cascade gives each frame its size hint, which may be smaller or larger than the
    // window was (a page control's hint leaves its tabs out): a frame keeps the size it had,
    // the user's window is moved, not resized, as far as the area reaches from its new place.
    // A frame whose scrolled contents lacked room (a scroll area keeps its hint small) grows
    // by what they lacked.
    QHash<const QMdiSubWindow *, QSize> before;
    for (const QMdiSubWindow *sub : area->subWindowList())
        before.insert(sub, sub->size() + ScrolledContentLack(sub->widget()).expandedTo(QSize(0, 0)));
    area->cascadeSubWindows();
    const QSize room = area->maximumViewportSize();
    for (QMdiSubWindow *sub : area->subWindowList()) {
        if (!sub->isVisible() || sub->isMaximized() || sub->isMinimized())
            continue;
        const QSize fromPlace(room.width() - sub->x(), room.height() - sub->y());
        ResizeFrameInArea(sub->widget(), before.value(sub, sub->size()).boundedTo(fromPlace));
    }
}

int TitleBarWidth(const QWidget *window)
{
    if (!window)
        return 0;
    QString title = window->windowTitle();
    const QString program = QGuiApplication::applicationDisplayName();
    if (!program.isEmpty() && !title.endsWith(program))
        title += QStringLiteral(" \u2014 ") + program;
    QFont face = window->font();
    face.setBold(true);
    // The icon and the three buttons are about as wide as the bar is high; a margin each side.
    const int control = std::max(24, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    const int width = QFontMetrics(face).horizontalAdvance(title) + 4 * control + 2 * 8;
    const QRect area = availableArea(window);
    return area.isValid() ? std::min(width, area.width()) : width;
}

QSize ScrolledContentLack(const QWidget *window)
{
    QSize lack(0, 0);
    if (!window)
        return lack;
    for (const QScrollArea *scroll : window->findChildren<QScrollArea *>()) {
        const QWidget *content = scroll->widget();
        if (!content || !scroll->widgetResizable() || !scroll->isVisibleTo(window))
            continue;
        const QSize wanted = content->sizeHint().expandedTo(content->minimumSizeHint());
        lack = lack.expandedTo(wanted - scroll->viewport()->size());
    }
    return lack;
}

}  // namespace havrion
