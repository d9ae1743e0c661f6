#pragma once
// The feed-list window of the XML model in the window tests' world: the list of the
// imported stable "Weide" (xmlhorseworld.h) opened through its node in the main tree.

#include <QCoreApplication>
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
    MainTree &tree = mainTree(&w.mainWindow());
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

// The stable "Weide" of the XML model (its list holds Mineralen, Hooi, Krachtvoer and
// Weide, own numbers -903 to -909), imported as the user imports it; openNode opens a
// node's window through the main tree as a double click does.
class XmlFeedListWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().show();
        stable = importXmlStable(*m_env);
        ASSERT_NE(stable, nullptr);
        rows = reg().xmlRowsOf(stable);
        ASSERT_NE(rows, nullptr);
    }

    TFeedList &list() const { return stable->FeedList(); }

    QWidget *openNode(QObject &node)
    {
        MainTree &tree = mainTree(&mainWindow());
        tree.OpenNode(tree.registerModel()->indexOf(&node));
        QCoreApplication::processEvents();
        return mainWindow().windowManager().windowOf(node);
    }

    // The feed names of the window's tree (its leaves below the groups), sorted.
    static QStringList feedItems(QWidget *w)
    {
        QStringList names;
        for (QTreeWidgetItemIterator it(control<QTreeWidget>(w, "tvFeeds")); *it; ++it)
            if ((*it)->childCount() == 0 && (*it)->parent() && (*it)->parent()->parent())
                names << (*it)->text(0);
        names.sort();
        return names;
    }

    TStable *stable = nullptr;
    XmlStableRows *rows = nullptr;
};

}  // namespace havrion::test
