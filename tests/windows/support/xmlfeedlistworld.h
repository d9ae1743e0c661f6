#pragma once
// The feed-list window of the XML model in the window tests' world: the list of the
// imported stable "Weide" (xmlhorseworld.h) opened through its node in the main tree.

#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "register/modelregister.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "widgets/windowmanager.h"
#include "windows/support/windowpages.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {

// The window of Weide's feed list, maximised, on the page of that objectName;
// "tsFeedEdit" shows the feed editor on Hooi.
inline QWidget *feedListInfoPage(WindowWorld &w, const char *page)
{
    TStable *stable = importXmlStable(w);
    XmlStableRows *rows = stable ? w.mainWindow().Register().xmlRowsOf(stable) : nullptr;
    if (!rows)
        return nullptr;
    w.mainWindow().show();
    MainTree &tree = *w.mainWindow().tvAll;
    tree.OpenNode(tree.registerModel()->indexOf(rows));
    QWidget *window = w.mainWindow().windowManager().windowOf(*rows);
    if (!window)
        return nullptr;
    window->parentWidget()->showMaximized();
    if (QLatin1String(page) == QLatin1String("tsFeedEdit")) {
        auto *feeds = window->findChild<QTreeWidget *>(QStringLiteral("tvFeeds"));
        for (QTreeWidgetItemIterator it(feeds); *it; ++it)
            if ((*it)->text(0) == QStringLiteral("Hooi") && (*it)->childCount() == 0) {
                feeds->setCurrentItem(*it);
                emit feeds->itemClicked(*it, 0);
                break;
            }
        if (auto *show = window->findChild<QPushButton *>(QStringLiteral("btnVisValgte")))
            show->click();
        return window;
    }
    showPageChain(window->findChild<QWidget *>(QLatin1String(page)), window);
    return window;
}

// The page itself (see feedListInfoPage).
inline QWidget *feedListInfoPageOf(WindowWorld &w, const char *page)
{
    QWidget *window = feedListInfoPage(w, page);
    return window ? window->findChild<QWidget *>(QLatin1String(page)) : nullptr;
}

}  // namespace havrion::test
