// The find window over the window tests' save folder: it opens from the find button through
// the window manager, filters as the search rules say and opens what it found.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "shell/mainwindow.h"
#include "support/testenv.h"
#include "windows/find/frmfindhorse_child.h"
#include "windows/support/windowworld.h"
#include "support/eventually.h"

namespace havrion::test {
namespace {

// Gives the lines from top to bottom, so a comparison checks their order as well as their text.
QStringList linesOf(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

// Opens the find window over a main window that is really shown. The world starts with the stable
// "Stal A" and the horses Blesen and Tinka, to which a test can add a namesake in another stable.
class FindWindow : public WindowTest {
protected:
    // The main window shown, as the user sees it.
    void SetUp() override
    {
        // A failed ASSERT in the base SetUp only returns from that function, so the failure is
        // checked before the form is used.
        WindowTest::SetUp();
        if (!HasFatalFailure())
            form().show();
    }

    // A second stable "Stal B" with a horse "Blesen" (test data beside the world's).
    THest *addSecondBlesen(const QString &owner)
    {
        auto stall = std::make_unique<TStall>();
        stall->SetstallNavn(QStringLiteral("Stal B"));
        // The smart pointer is empty after the move, so the horse is added through the pointer
        // that AddStall returns.
        TStall *added = reg().AddStall(std::move(stall));
        auto *horse = new THest;
        horse->SetNavn(QStringLiteral("Blesen"));
        horse->SetEierNavn(owner);
        return added->AddHest(horse);
    }
    // Gives null when no subwindow is active or the active one is something else, so each test
    // asserts the result before using it.
    TfrmFindHorse_Child *openFind()
    {
        QTest::mouseClick(control<QToolButton>(&form(), "btnFindHorse"), Qt::LeftButton);
        QMdiSubWindow *sub = form().mdiArea()->activeSubWindow();
        return sub ? qobject_cast<TfrmFindHorse_Child *>(sub->widget()) : nullptr;
    }
    // Clears the field first, so the new text replaces the old one. The keys then arrive one by
    // one and the filter sees every step: "t", "ti", "tin". Calling keyClicks directly continues
    // the text already there.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // A subwindow may be hidden and still be in the area's list, so only a visible one counts as
    // open.
    bool findOpen() const
    {
        for (QMdiSubWindow *sub : form().mdiArea()->subWindowList())
            if (qobject_cast<TfrmFindHorse_Child *>(sub->widget()) && sub->isVisible())
                return true;
        return false;
    }
};

TEST_F(FindWindow, TheHorseSearchFiltersFromThreeCharactersAndEnterOpensTheOnlyMatch)
{
    TfrmFindHorse_Child *find = openFind();
    ASSERT_NE(find, nullptr);
    auto *list = control<QListWidget>(find, "lbFindHorse");
    auto *edit = control<QLineEdit>(find, "edHorseNameSearch");
    const QStringList all = {QStringLiteral("Blesen  [Stal A]"), QStringLiteral("Tinka  [Stal A]")};
    EXPECT_EQ(linesOf(list), all);
    EXPECT_EQ(list->currentRow(), -1);
    // Two characters are below the limit of three, so the full list stays.
    type(edit, QStringLiteral("bl"));
    EXPECT_EQ(linesOf(list), all);
    type(edit, QStringLiteral("tin"));
    EXPECT_EQ(linesOf(list), QStringList{QStringLiteral("Tinka  [Stal A]")});
    // No match leaves the last result.
    QTest::keyClicks(edit, QStringLiteral("xyz"));
    EXPECT_EQ(linesOf(list), QStringList{QStringLiteral("Tinka  [Stal A]")});
    // The same opening from the tree by a double-click, and the find window closes.
    QTest::keyClick(edit, Qt::Key_Return);
    // The field now holds "tinxyz", which matches no horse, yet Enter opens Tinka: what counts is
    // the single line left in the list.
    THest *tinka = m_env->world().horse(QStringLiteral("Tinka"));
    ASSERT_EVENTUALLY(OpenedWindow(*tinka) != nullptr);
    ASSERT_EVENTUALLY(!findOpen());
}

TEST_F(FindWindow, EnterWithTwoMatchingHorsesDoesNothing)
{
    addSecondBlesen(QString());
    TfrmFindHorse_Child *find = openFind();
    ASSERT_NE(find, nullptr);
    auto *edit = control<QLineEdit>(find, "edHorseNameSearch");
    // Three characters, so the filter runs, and both horses named Blesen match.
    type(edit, QStringLiteral("ble"));
    EXPECT_EQ(control<QListWidget>(find, "lbFindHorse")->count(), 2);
    QTest::keyClick(edit, Qt::Key_Return);
    // Lets queued events run first, so that an opening that was merely delayed would be noticed.
    QApplication::processEvents();
    EXPECT_TRUE(findOpen());
    for (THest *horse : m_env->world().horses)
        EXPECT_EQ(OpenedWindow(*horse), nullptr);
}

TEST_F(FindWindow, TheStableSearchFiltersFromTwoCharactersAndShowsAllWhenCleared)
{
    addSecondBlesen(QString());
    TfrmFindHorse_Child *find = openFind();
    ASSERT_NE(find, nullptr);
    auto *tabs = control<QTabWidget>(find, "pcSearch");
    tabs->setCurrentWidget(control<QWidget>(find, "tsFindStable"));
    auto *edit = control<QLineEdit>(find, "edStableNameSearch");
    // Turning to the page must put the focus in its search field, so that the user can type at
    // once.
    EXPECT_EQ(find->focusWidget(), edit);
    auto *list = control<QListWidget>(find, "lbFindStables");
    const QStringList all = {QStringLiteral("Stal A"), QStringLiteral("Stal B")};
    EXPECT_EQ(linesOf(list), all);
    // A single character is below this page's limit of two.
    type(edit, QStringLiteral("b"));
    EXPECT_EQ(linesOf(list), all);
    QTest::keyClicks(edit, QStringLiteral(" "));  // "b " is in no name: the list stays
    EXPECT_EQ(linesOf(list), all);
    // Finds text inside a name and ignores case: "l b" is in "Stal B" but not in "Stal A".
    type(edit, QStringLiteral("l b"));
    EXPECT_EQ(linesOf(list), QStringList{QStringLiteral("Stal B")});
    // An emptied field brings every stable back, whereas a search without a match leaves the lines
    // as they were.
    edit->clear();
    EXPECT_EQ(linesOf(list), all);
}

TEST_F(FindWindow, TheOwnersHorseOpensFromTheStableMetLast)
{
    for (THest *horse : m_env->world().horses)
        horse->SetEierNavn(QStringLiteral("Anna"));
    // Now two horses called Blesen belong to Anna, one in each stable, and the new one is in the
    // stable added last.
    THest *second = addSecondBlesen(QStringLiteral("Anna"));
    TfrmFindHorse_Child *find = openFind();
    ASSERT_NE(find, nullptr);
    control<QTabWidget>(find, "pcSearch")->setCurrentWidget(control<QWidget>(find, "tsFindOwner"));
    auto *owners = control<QComboBox>(find, "cbOwners");
    // Three horses share the owner Anna, but she is listed once.
    EXPECT_EQ(owners->count(), 1);
    auto *horses = control<QListWidget>(find, "lbOwnerHorses");
    // One owner: the horses show at once.
    EXPECT_TRUE(horses->isVisible());
    EXPECT_EQ(control<QLabel>(find, "lblHorsesOwned")->text(), QStringLiteral("Paarden eigendom \"Anna\""));
    // Three horses give two lines: the list goes by name, so the two called Blesen share one.
    EXPECT_EQ(linesOf(horses), (QStringList{QStringLiteral("Blesen"), QStringLiteral("Tinka")}));
    horses->setCurrentRow(0);
    // The signal is emitted directly instead of simulating a double-click with the mouse.
    emit horses->itemDoubleClicked(horses->item(0));
    ASSERT_EVENTUALLY(OpenedWindow(*second) != nullptr);
    // The world's own Blesen in Stal A must stay closed, or the shared line would have opened the
    // wrong horse.
    EXPECT_EQ(OpenedWindow(*m_env->world().horse(QStringLiteral("Blesen"))), nullptr);
}

TEST_F(FindWindow, WithoutHorsesTheWindowSaysSoAndTheOwnerPageHidesWithoutOwners)
{
    TfrmFindHorse_Child *find = openFind();
    ASSERT_NE(find, nullptr);
    auto *tabs = control<QTabWidget>(find, "pcSearch");
    // No horse of the world has an owner at the start, so the owner tab is hidden although the
    // window does list horses.
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(control<QWidget>(find, "tsFindOwner"))));
    EXPECT_TRUE(control<QLabel>(find, "lblErrorNoHorses")->isHidden());
    // The world's horses gone: the next show says there is nothing to find.
    TStall *stall = m_env->world().stall;
    // TakeHest hands the horse over in a smart pointer, which is released and deleted here.
    for (THest *horse : stall->Hester())
        delete stall->TakeHest(horse).release();
    // The world keeps plain pointers to the horses just deleted, so they are dropped before
    // anything can read them.
    m_env->world().horses.clear();
    // Called directly because the window is already open and would not be shown anew by itself.
    find->FormShow();
    EXPECT_FALSE(control<QLabel>(find, "lblErrorNoHorses")->isHidden());
    EXPECT_TRUE(tabs->isHidden());
}


// A change made in the model while the find window is open: the window shows it without
// being opened again, the search text standing.
struct FindFollowsCase {
    const char *what;
    // Must not be null, as the test reads its first character; an empty text means that nothing is
    // typed.
    const char *search;  // typed on the horse page before the change
    std::function<void(ModelRegister &, SaveFolderWorld &)> change;
    QStringList horses;   // the horse page's lines afterwards; none: the window says there are no horses
    // Not compared when horses is empty, since the test then ends after checking that the pages
    // are hidden.
    QStringList stables;  // the stable page's lines afterwards
};

void PrintTo(const FindFollowsCase &c, std::ostream *os) { *os << c.what; }

// Takes the fixture's helpers and adds the table of changes, so each row runs with a fresh world
// and a newly opened window.
class FindWindowFollows : public FindWindow, public ::testing::WithParamInterface<FindFollowsCase> {};

TEST_P(FindWindowFollows, TheOpenWindowShowsTheChange)
{
    const FindFollowsCase &c = GetParam();
    TfrmFindHorse_Child *find = openFind();
    ASSERT_NE(find, nullptr);
    // Turns null if the window is destroyed, so the wait below can fail cleanly before it touches
    // a dead window.
    QPointer<TfrmFindHorse_Child> window(find);
    auto *edit = control<QLineEdit>(find, "edHorseNameSearch");
    if (*c.search)
        type(edit, QString::fromUtf8(c.search));

    c.change(reg(), m_env->world());

    // The label must be hidden exactly when horses are expected. For most rows that already holds
    // before the change arrives, so this wait alone does not prove that the lists were refreshed.
    ASSERT_EVENTUALLY(!window.isNull() && control<QLabel>(find, "lblErrorNoHorses")->isHidden() == !c.horses.isEmpty());
    if (c.horses.isEmpty()) {
        EXPECT_TRUE(control<QTabWidget>(find, "pcSearch")->isHidden());
        return;
    }
    // The horse lines are waited for, but the stable lines are then read at once: both pages have
    // to be up to date together.
    EXPECT_EQ_EVENTUALLY(linesOf(control<QListWidget>(find, "lbFindHorse")), c.horses);
    EXPECT_EQ(linesOf(control<QListWidget>(find, "lbFindStables")), c.stables);
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.search)) << "the search text stands";
}

THest *worldHorse(SaveFolderWorld &w, const char *name) { return w.horse(QString::fromUtf8(name)); }

INSTANTIATE_TEST_SUITE_P(
    Changes, FindWindowFollows,
    ::testing::Values(
        FindFollowsCase{"a horse renamed",
                        "",
                        [](ModelRegister &, SaveFolderWorld &w) {
                            ASSERT_TRUE(worldHorse(w, "Tinka")->RegistrerNyttNavn(QStringLiteral("Bliksem")));
                        },
                        {QStringLiteral("Blesen  [Stal A]"), QStringLiteral("Bliksem  [Stal A]")},
                        {QStringLiteral("Stal A")}},
        FindFollowsCase{"a horse renamed into the search",
                        "tin",
                        [](ModelRegister &, SaveFolderWorld &w) {
                            // Blesen does not match "tin", but Tintin does. The new line stands
                            // after Tinka although Blesen stood before it, so the lines follow the
                            // names.
                            ASSERT_TRUE(worldHorse(w, "Blesen")->RegistrerNyttNavn(QStringLiteral("Tintin")));
                        },
                        {QStringLiteral("Tinka  [Stal A]"), QStringLiteral("Tintin  [Stal A]")},
                        {QStringLiteral("Stal A")}},
        FindFollowsCase{"a horse added",
                        "tin",
                        [](ModelRegister &, SaveFolderWorld &w) {
                            // The new horse matches the standing search and must join the filtered
                            // list, while Blesen stays out of it.
                            auto *horse = new THest;
                            horse->SetNavn(QStringLiteral("Tinus"));
                            w.stall->AddHest(horse);
                        },
                        {QStringLiteral("Tinka  [Stal A]"), QStringLiteral("Tinus  [Stal A]")},
                        {QStringLiteral("Stal A")}},
        FindFollowsCase{"a horse deleted",
                        "",
                        [](ModelRegister &, SaveFolderWorld &w) {
                            THest *tinka = worldHorse(w, "Tinka");
                            // Taken out of the world's list first, because that list would
                            // otherwise keep a pointer to the deleted horse.
                            w.horses.removeAll(tinka);
                            EXPECT_TRUE(DeleteHorse(*tinka).isEmpty());
                        },
                        {QStringLiteral("Blesen  [Stal A]")},
                        {QStringLiteral("Stal A")}},
        FindFollowsCase{"a stable added with a horse",
                        "",
                        [](ModelRegister &reg, SaveFolderWorld &) {
                            // The horse is put in before the stable is registered, so both reach
                            // the window with one addition.
                            auto stall = std::make_unique<TStall>();
                            stall->SetstallNavn(QStringLiteral("Stal B"));
                            auto *horse = new THest;
                            horse->SetNavn(QStringLiteral("Zwarte"));
                            stall->AddHest(horse);
                            reg.AddStall(std::move(stall));
                        },
                        {QStringLiteral("Blesen  [Stal A]"), QStringLiteral("Tinka  [Stal A]"),
                         QStringLiteral("Zwarte  [Stal B]")},
                        {QStringLiteral("Stal A"), QStringLiteral("Stal B")}},
        FindFollowsCase{"the stable renamed",
                        "",
                        [](ModelRegister &, SaveFolderWorld &w) {
                            // Only the stable gets a new name, but each horse line carries it in
                            // brackets, so both pages have to change.
                            ASSERT_TRUE(w.stall->RegistrerNyttStallNavn(QStringLiteral("Stal Z")));
                        },
                        {QStringLiteral("Blesen  [Stal Z]"), QStringLiteral("Tinka  [Stal Z]")},
                        {QStringLiteral("Stal Z")}},
        // The stable and its horses freed while the window lists them: the window empties.
        FindFollowsCase{"the stable deleted",
                        "tin",
                        [](ModelRegister &reg, SaveFolderWorld &w) {
                            // Keeps the pointer for the deletion while clearing the world's own,
                            // so that nothing later reaches the stable through it.
                            TStall *stall = std::exchange(w.stall, nullptr);
                            w.horses.clear();
                            EXPECT_TRUE(DeleteStable(reg, *stall).isEmpty());
                        },
                        {},
                        {}}));

}  // namespace
}  // namespace havrion::test
