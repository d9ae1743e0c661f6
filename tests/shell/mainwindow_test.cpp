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
    EXPECT_EQ(w.miFile1->title(), QStringLiteral("Bestand"));
    ASSERT_NE(w.findChild<QToolBar *>(QStringLiteral("ToolBar2")), nullptr);
    for (const char *name : {"btnStartHelp", "btnMyPage", "btnShopKeeper", "btnExtra", "btnNewStable", "btnNewHorse",
                             "btnBehov", "btnFindHorse", "btnSaveOpenWindowsData", "btnOpenSource", "btnClose"})
        EXPECT_NE(w.findChild<QToolButton *>(QLatin1String(name)), nullptr) << name;
    auto *tree = w.findChild<QTreeView *>(QStringLiteral("tvAll"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree, static_cast<QTreeView *>(w.tvAll));
}

// The tree has the keyboard when the window first shows (not the first of the link
// labels on the version page above it).
TEST(MainWindow, TheTreeHasTheFocusWhenTheWindowShows)
{
    Tmainform w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(w.tvAll));
}

// Commands whose window is not part of the program are disabled, never silent; those
// whose work is there are enabled (a new horse needs a stable).
TEST(MainWindow, CommandsWithoutTheirWindowAreDisabledAndExitCloses)
{
    Tmainform w;
    // The update article's viewer is not part of the program yet.
    for (QAction *a : {w.miUpdate})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QAction *a : {w.miMainNewStable,
                       w.miMainNewFeedlist,
                       w.miNewFeedMix,
                       w.miAbout,
                       w.miOpprettModellStall,
                       w.miContacts,
                       w.miDisableFeedUpdateFromVendrel,
                       w.miBackupData,
                       w.miImportStable,
                       w.miImportFeedlist,
                       w.miChangeSaveFolder,
                       w.miShowWelcomeWindow,
                       w.miCompanyDefinition,
                       w.miNutrients,
                       w.miRequirementCalculation,
                       w.miEnergyProteinRules,
                       w.miDiagnostics,
                       w.miProxySettings,
                       w.miShowTreatmentsInfo,
                       w.miPrinterSetup})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(w.btnNewStable->isEnabled());
    EXPECT_TRUE(w.btnFindHorse->isEnabled());
    EXPECT_FALSE(w.btnNewHorse->isEnabled());
    EXPECT_TRUE(w.lblShowWelcomepage->isEnabled());
    w.show();
    ASSERT_TRUE(w.isVisible());
    ASSERT_TRUE(w.FileExitItem->isEnabled());
    w.FileExitItem->trigger();
    EXPECT_FALSE(w.isVisible());
}

}  // namespace havrion
