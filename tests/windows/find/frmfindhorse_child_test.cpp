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

#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "shell/mainwindow.h"
#include "support/testenv.h"
#include "windows/find/frmfindhorse_child.h"
#include "windows/support/windowworld.h"
#include "support/eventually.h"

namespace havrion::test {
namespace {

QStringList linesOf(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

class FindWindow : public WindowTest {
protected:
    // The main window shown, as the user sees it.
    void SetUp() override
    {
        WindowTest::SetUp();
        if (!HasFatalFailure())
            form().show();
    }

    // A second stable "Stal B" with a horse "Blesen" (test data beside the world's).
    THest *addSecondBlesen(const QString &owner)
    {
        auto stall = std::make_unique<TStall>();
        stall->SetstallNavn(QStringLiteral("Stal B"));
        TStall *added = reg().AddStall(std::move(stall));
        auto *horse = new THest;
        horse->SetNavn(QStringLiteral("Blesen"));
        horse->SetEierNavn(owner);
        return added->AddHest(horse);
    }
    TfrmFindHorse_Child *openFind()
    {
        QTest::mouseClick(control<QToolButton>(&form(), "btnFindHorse"), Qt::LeftButton);
        QMdiSubWindow *sub = form().mdiArea()->activeSubWindow();
        return sub ? qobject_cast<TfrmFindHorse_Child *>(sub->widget()) : nullptr;
    }
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
    }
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
    type(edit, QStringLiteral("bl"));
    EXPECT_EQ(linesOf(list), all);
    type(edit, QStringLiteral("tin"));
    EXPECT_EQ(linesOf(list), QStringList{QStringLiteral("Tinka  [Stal A]")});
    // No match leaves the last result.
    QTest::keyClicks(edit, QStringLiteral("xyz"));
    EXPECT_EQ(linesOf(list), QStringList{QStringLiteral("Tinka  [Stal A]")});
    // The same opening from the tree by a double-click, and the find window closes.
    QTest::keyClick(edit, Qt::Key_Return);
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
    type(edit, QStringLiteral("ble"));
    EXPECT_EQ(control<QListWidget>(find, "lbFindHorse")->count(), 2);
    QTest::keyClick(edit, Qt::Key_Return);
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
    EXPECT_EQ(find->focusWidget(), edit);
    auto *list = control<QListWidget>(find, "lbFindStables");
    const QStringList all = {QStringLiteral("Stal A"), QStringLiteral("Stal B")};
    EXPECT_EQ(linesOf(list), all);
    type(edit, QStringLiteral("b"));
    EXPECT_EQ(linesOf(list), all);
    QTest::keyClicks(edit, QStringLiteral(" "));  // "b " is in no name: the list stays
    EXPECT_EQ(linesOf(list), all);
    type(edit, QStringLiteral("l b"));
    EXPECT_EQ(linesOf(list), QStringList{QStringLiteral("Stal B")});
    edit->clear();
    EXPECT_EQ(linesOf(list), all);
}

TEST_F(FindWindow, TheOwnersHorseOpensFromTheStableMetLast)
{
    for (THest *horse : m_env->world().horses)
        horse->SetEierNavn(QStringLiteral("Anna"));
    THest *second = addSecondBlesen(QStringLiteral("Anna"));
    TfrmFindHorse_Child *find = openFind();
    ASSERT_NE(find, nullptr);
    control<QTabWidget>(find, "pcSearch")->setCurrentWidget(control<QWidget>(find, "tsFindOwner"));
    auto *owners = control<QComboBox>(find, "cbOwners");
    EXPECT_EQ(owners->count(), 1);
    auto *horses = control<QListWidget>(find, "lbOwnerHorses");
    // One owner: the horses show at once.
    EXPECT_TRUE(horses->isVisible());
    EXPECT_EQ(control<QLabel>(find, "lblHorsesOwned")->text(), QStringLiteral("Paarden eigendom \"Anna\""));
    EXPECT_EQ(linesOf(horses), (QStringList{QStringLiteral("Blesen"), QStringLiteral("Tinka")}));
    horses->setCurrentRow(0);
    emit horses->itemDoubleClicked(horses->item(0));
    ASSERT_EVENTUALLY(OpenedWindow(*second) != nullptr);
    EXPECT_EQ(OpenedWindow(*m_env->world().horse(QStringLiteral("Blesen"))), nullptr);
}

TEST_F(FindWindow, WithoutHorsesTheWindowSaysSoAndTheOwnerPageHidesWithoutOwners)
{
    TfrmFindHorse_Child *find = openFind();
    ASSERT_NE(find, nullptr);
    auto *tabs = control<QTabWidget>(find, "pcSearch");
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(control<QWidget>(find, "tsFindOwner"))));
    EXPECT_TRUE(control<QLabel>(find, "lblErrorNoHorses")->isHidden());
    // The world's horses gone: the next show says there is nothing to find.
    TStall *stall = m_env->world().stall;
    for (THest *horse : stall->Hester())
        delete stall->TakeHest(horse).release();
    m_env->world().horses.clear();
    find->FormShow();
    EXPECT_FALSE(control<QLabel>(find, "lblErrorNoHorses")->isHidden());
    EXPECT_TRUE(tabs->isHidden());
}

}  // namespace
}  // namespace havrion::test
