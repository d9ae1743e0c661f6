#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include "widgets/clicklabel.h"

#include "shell/maintree.h"
#include "shell/mainwindow.h"

namespace havrion {
namespace {

// A control of the main window by its objectName.
template <typename T>
T *named(const QObject &w, const char *name)
{
    return w.findChild<T *>(QLatin1String(name));
}

}  // namespace

TEST(MainWindow, IsAnEmptyMdiFrameCalledHavrion)
{
    MainWindow w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Havrion"));
    ASSERT_NE(w.findChild<QMdiArea *>(QStringLiteral("mdiArea")), nullptr);
    EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
    // A window without an icon of its own shows the program's, not the toolkit's logo.
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    QWidget contacts;
    EXPECT_EQ(contacts.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

TEST(MainWindow, HasTheMenusInOrderTheToolBarAndTheTree)
{
    Tmainform w;
    QStringList menus;
    for (QAction *a : w.menuBar()->actions())
        if (a->menu())
            menus << a->menu()->objectName();
    EXPECT_EQ(menus, (QStringList{"miFile1", "miConfigurations", "miMail", "miWindow", "miHelp", "miModelHorses"}));
    ASSERT_NE(named<QMenu>(w, "miFile1"), nullptr);
    EXPECT_EQ(named<QMenu>(w, "miFile1")->title(), QStringLiteral("Bestand"));
    ASSERT_NE(w.findChild<QToolBar *>(QStringLiteral("ToolBar2")), nullptr);
    for (const char *name : {"btnStartHelp", "btnMyPage", "btnShopKeeper", "btnExtra", "btnNewStable", "btnNewHorse",
                             "btnBehov", "btnFindHorse", "btnSaveOpenWindowsData", "btnOpenSource", "btnClose"})
        EXPECT_NE(w.findChild<QToolButton *>(QLatin1String(name)), nullptr) << name;
    auto *tree = w.findChild<QTreeView *>(QStringLiteral("tvAll"));
    ASSERT_NE(tree, nullptr);
    EXPECT_NE(qobject_cast<MainTree *>(tree), nullptr);
}

// The tree has the keyboard when the window first shows (not the first of the link
// labels on the version page above it).
TEST(MainWindow, TheTreeHasTheFocusWhenTheWindowShows)
{
    Tmainform w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), named<QWidget>(w, "tvAll"));
}

// The Tab key goes along the tool bar's usable buttons, then the version page and its
// links, then the tree (hidden and disabled controls are passed over).
TEST(MainWindow, TheTabKeyGoesAlongTheToolBarThenTheVersionPageAndTheTree)
{
    Tmainform w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    named<QWidget>(w, "btnStartHelp")->setFocus(Qt::TabFocusReason);
    QStringList walked{QApplication::focusWidget()->objectName()};
    while (walked.size() < 20 && walked.last() != QLatin1String("tvAll")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked,
              (QStringList{"btnStartHelp", "btnNewStable", "btnBehov", "btnFindHorse", "btnSaveOpenWindowsData",
                           "btnClose", "qt_tabwidget_tabbar", "lblCurrentInfopage", "lblShowWelcomepage", "tvAll"}));
}

// Commands whose window is not part of the program are disabled, never silent; those
// whose work is there are enabled (a new horse needs a stable).
TEST(MainWindow, CommandsWithoutTheirWindowAreDisabledAndExitCloses)
{
    Tmainform w;
    // The update article's viewer is not part of the program yet.
    for (const char *name : {"miUpdate"}) {
        ASSERT_NE(named<QAction>(w, name), nullptr) << name;
        EXPECT_FALSE(named<QAction>(w, name)->isEnabled()) << name;
    }
    for (const char *name : {"miMainNewStable",
                             "miMainNewFeedlist",
                             "miNewFeedMix",
                             "miAbout",
                             "miOpprettModellStall",
                             "miContacts",
                             "miDisableFeedUpdateFromVendrel",
                             "miBackupData",
                             "miImportStable",
                             "miImportFeedlist",
                             "miChangeSaveFolder",
                             "miShowWelcomeWindow",
                             "miCompanyDefinition",
                             "miNutrients",
                             "miRequirementCalculation",
                             "miEnergyProteinRules",
                             "miDiagnostics",
                             "miProxySettings",
                             "miShowTreatmentsInfo",
                             "miPrinterSetup"}) {
        ASSERT_NE(named<QAction>(w, name), nullptr) << name;
        EXPECT_TRUE(named<QAction>(w, name)->isEnabled()) << name;
    }
    EXPECT_TRUE(named<QToolButton>(w, "btnNewStable")->isEnabled());
    EXPECT_TRUE(named<QToolButton>(w, "btnFindHorse")->isEnabled());
    EXPECT_FALSE(named<QToolButton>(w, "btnNewHorse")->isEnabled());
    EXPECT_TRUE(named<TClickLabel>(w, "lblShowWelcomepage")->isEnabled());
    w.show();
    ASSERT_TRUE(w.isVisible());
    QAction *exit = named<QAction>(w, "FileExitItem");
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(exit->isEnabled());
    exit->trigger();
    EXPECT_FALSE(w.isVisible());
}

}  // namespace havrion
