#pragma once
// The controls a user can use in a window now, as the walks through the running program find
// them: the items of its visible menus (those of the menu bars and of the tool buttons, sub-
// menus walked), its visible and enabled buttons (not the toolkit's own, which are unnamed or
// named "qt_...") and its clickable labels, in that order.

#include <QAbstractButton>
#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "widgets/clicklabel.h"

namespace havrion::test {

// Controls inside `except` (the main window's work area, whose windows are walked on their
// own) are left out; with `ownWindowOnly`, so are those in a window of their own inside it (a
// viewer or dialog the window owns).
inline QList<QObject *> UsableControls(QWidget *window, const QObject *except, bool ownWindowOnly)
{
    const auto counts = [&](const QWidget *w) {
        for (const QObject *o = w; o; o = o->parent())
            if (o == except)
                return false;
        if (!ownWindowOnly)
            return true;
        for (; w && w != window; w = w->parentWidget())
            if (w->isWindow())
                return false;
        return w == window;
    };
    QList<QObject *> found;
    std::function<void(QMenu *)> walkMenu = [&](QMenu *menu) {
        for (QAction *a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
                continue;
            if (a->menu())
                walkMenu(a->menu());
            else
                found << a;
        }
    };
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        if (bar->isVisible() && counts(bar))
            for (QAction *a : bar->actions())
                if (a->isVisible() && a->isEnabled() && a->menu())
                    walkMenu(a->menu());
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || !b->isEnabled() || !counts(b) || b->objectName().isEmpty() ||
            b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        found << b;
        if (auto *tool = qobject_cast<QToolButton *>(b); tool && tool->menu())
            walkMenu(tool->menu());
    }
    for (TClickLabel *l : window->findChildren<TClickLabel *>())
        if (l->isVisible() && l->isEnabled() && counts(l))
            found << l;
    return found;
}

}  // namespace havrion::test
