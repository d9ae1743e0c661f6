/*
 * Exercises how windows opened for model objects are tracked: one window per horse, whether it is
 * opened through the tree, a popup menu or the horse's own call. The fixture loads a save folder
 * into a register, builds a tree on it and opens windows in the main window's MDI area. The tests
 * then follow a window through its life: raised again, removed with its horse, closed and
 * reopened, or kept open by a cancelled close. Scripted message answers stand in for the user, and
 * deferred deletes are run by hand before destruction is checked.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "widgets/windowmanager.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

// The world's save folder in a register shown by a tree; the windows open through the main
// window's window manager, in its MDI area.
class WindowManagerTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_reg.LoadSaveFolder(SaveFolder(m_env->saveFolder()));
        m_tree = new MainTree(m_reg, services(), &m_frame);
        m_frame.show();
        mainWindow().show();
    }
    void TearDown() override
    {
        // subWindowList returns its own list, so deleting a subwindow does not disturb the loop.
        // The windows go before the register is cleared, while the horses they show still exist.
        for (QMdiSubWindow *sub : mdi()->subWindowList())
            delete sub;
        m_reg.Clear();
        runDeferredDeletes();
        WindowTest::TearDown();
    }

    WindowManager &windows() { return mainWindow().windowManager(); }
    QMdiArea *mdi() { return mainWindow().mdiArea(); }
    TStall *stal() const { return m_reg.LeverStallNode(QStringLiteral("Stal A")); }
    THest *horse(const char *name) const { return stal()->HestObjektFraNavn(QString::fromUtf8(name)); }
    // Select first: neither the popup handler nor the action is passed the object, so both depend
    // on the tree's current selection.
    void showFromThePopup(const QObject *object)
    {
        m_tree->selectObject(object);
        m_tree->pop_tvAllPopup();
        control<QAction>(m_tree->popupMenu(), "popShowItem")->trigger();
        QCoreApplication::processEvents();
    }

    ModelRegister m_reg;
    // Members are destroyed in reverse order, so this frame goes before the register that the tree
    // was built on.
    QSplitter m_frame;
    MainTree *m_tree = nullptr;
};

TEST_F(WindowManagerTest, AHorseOpenedFromTheTreeAndFromAMenuIsOneWindow)
{
    THest *blesen = horse("Blesen");
    m_tree->OpenNode(m_tree->registerModel()->indexOf(blesen));
    QCoreApplication::processEvents();
    auto *window = windows().windowOf<TfrmHorseInfo>(*blesen);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(windows().objectOf(window), blesen);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Blesen  (Stal A)"));

    // Another horse in between; the menu and the model's own call raise Blesen's window.
    showFromThePopup(horse("Tinka"));
    // Blesen plus Tinka makes 2; the count must still be 2 after Blesen is asked for twice more.
    EXPECT_EQ(windows().openCount(), 2);
    showFromThePopup(blesen);
    EXPECT_EQ(windows().windowOf(*blesen), window);
    EXPECT_EQ(mdi()->activeSubWindow()->widget(), window);
    blesen->OpprettfrmHorseInfo();
    EXPECT_EQ(windows().windowOf(*blesen), window);
    EXPECT_EQ(windows().openCount(), 2);
    EXPECT_EQ(mdi()->subWindowList().size(), 2);
}

TEST_F(WindowManagerTest, DeletingAHorseClosesItsWindowWithoutAQuestion)
{
    THest *tinka = horse("Tinka");
    showFromThePopup(tinka);
    auto *window = windows().windowOf<TfrmHorseInfo>(*tinka);
    ASSERT_NE(window, nullptr);
    // A QPointer turns null when its object is destroyed, so the frame can be tested after the
    // deletion without touching freed memory.
    QPointer<QMdiSubWindow> frame = window->mdiFrame();
    // An edit not saved: a close would ask, a deletion does not.
    control<QLineEdit>(window, "edUELN")->setText(QStringLiteral("528003"));
    // The single Yes is for the delete confirmation. The exact list comparison at the end would
    // fail if a save question were asked as well.
    messages().answers = {Answer::Yes};
    m_tree->selectObject(tinka);
    m_tree->popDeleteItemClick();
    runDeferredDeletes();
    EXPECT_EQ(stal()->HestObjektFraNavn(QStringLiteral("Tinka")), nullptr);
    EXPECT_FALSE(frame);
    EXPECT_EQ(windows().openCount(), 0);
    EXPECT_TRUE(mdi()->subWindowList().isEmpty());
    EXPECT_EQ(messages().texts(QStringLiteral("question")), QStringList{QStringLiteral("Bevestig verwijdering Tinka")});
}

TEST_F(WindowManagerTest, AHorseFreedWhileItsWindowIsOpenTakesTheWindowAlong)
{
    THest *blesen = horse("Blesen");
    blesen->OpprettfrmHorseInfo();
    QPointer<QWidget> window = windows().windowOf(*blesen);
    ASSERT_TRUE(window);
    // Ownership moves to the test, so reset destroys the horse directly, without the tree's delete
    // command and its confirmation. From then on blesen dangles and only the window pointer is
    // checked.
    std::unique_ptr<THest> taken = stal()->TakeHest(blesen);
    taken.reset();
    runDeferredDeletes();
    EXPECT_FALSE(window);
    EXPECT_EQ(windows().openCount(), 0);
    EXPECT_TRUE(messages().records.empty());
}

TEST_F(WindowManagerTest, TheManagerForgetsAClosedWindowAndOpensAFreshOne)
{
    THest *blesen = horse("Blesen");
    blesen->OpprettfrmHorseInfo();
    QPointer<TfrmHorseInfo> window = windows().windowOf<TfrmHorseInfo>(*blesen);
    ASSERT_TRUE(window);
    click(window, "btnClose");
    // Checked before the deferred deletes run: the manager and the horse must let go of the window
    // on closing, not only once it is destroyed.
    EXPECT_EQ(windows().windowOf(*blesen), nullptr);
    EXPECT_FALSE(blesen->frmHestChildAktiv());
    runDeferredDeletes();
    EXPECT_FALSE(window);
    EXPECT_EQ(windows().openCount(), 0);
    blesen->OpprettfrmHorseInfo();
    EXPECT_NE(windows().windowOf(*blesen), nullptr);
    EXPECT_EQ(windows().openCount(), 1);
}

TEST_F(WindowManagerTest, AWindowKeptOpenByItsCloseQuestionStaysKnown)
{
    THest *blesen = horse("Blesen");
    blesen->OpprettfrmHorseInfo();
    auto *window = windows().windowOf<TfrmHorseInfo>(*blesen);
    ASSERT_NE(window, nullptr);
    control<QLineEdit>(window, "edUELN")->setText(QStringLiteral("528003"));
    // Cancel answers the save question raised by the unsaved edit, so the close is abandoned and
    // the manager must still return the same window.
    messages().answers = {Answer::Cancel};
    click(window, "btnClose");
    EXPECT_EQ(windows().windowOf(*blesen), window);
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              QStringList{QStringLiteral("Blesen: Opslaan bijgewerkte informatie?")});
}

}  // namespace
}  // namespace havrion::test
