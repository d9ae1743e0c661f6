// Two steps of the stable window over the program's start: a horse imported from a file opens
// the main tree whole, and a new number of meals takes the user into the meal-time table.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "horses/hest.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "shell/maintree.h"
#include "shell/registertreemodel.h"
#include "windows/stable/stallinfo.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

class StableWindowSteps : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (!HasFatalFailure())
            mainWindow().show();
    }

    TStallinfo *openStable()
    {
        world().stall->OpprettfrmStallChild();
        QCoreApplication::processEvents();
        return StableWindowOf(world().stall);
    }

    // Every node of the main tree with children is open.
    bool treeWhollyExpanded()
    {
        MainTree &tree = mainTree(&mainWindow());
        RegisterTreeModel &model = *tree.registerModel();
        std::function<bool(const QModelIndex &)> open = [&](const QModelIndex &parent) {
            for (int row = 0; row < model.rowCount(parent); ++row) {
                const QModelIndex node = model.index(row, 0, parent);
                if (model.rowCount(node) > 0 && (!tree.isExpanded(node) || !open(node)))
                    return false;
            }
            return true;
        };
        return open(QModelIndex());
    }
};

TEST_F(StableWindowSteps, AHorseImportedFromAFileOpensTheMainTreeWhole)
{
    // Blesen's file from elsewhere, taken in under a name of its own.
    const QString elsewhere = m_env->saveFolder() + QStringLiteral("../paarden/Bles/");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    THest *blesen = world().horse(QStringLiteral("Blesen"));
    ASSERT_TRUE(QFile::copy(blesen->Hestedir() + blesen->HorseObjectFilename(), elsewhere + QStringLiteral("Bles.hvr")));
    TStallinfo *window = openStable();
    ASSERT_NE(window, nullptr);
    mainTree(&mainWindow()).collapseAll();
    ASSERT_FALSE(treeWhollyExpanded());
    const int horses = world().stall->AntallHester();
    messages().fileNames = {elsewhere + QStringLiteral("Bles.hvr")};
    control<QAction>(window, "miStableImportHorse")->trigger();
    ASSERT_EQ(world().stall->AntallHester(), horses + 1) << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(treeWhollyExpanded());
}

TEST_F(StableWindowSteps, ANewNumberOfMealsMovesTheFocusIntoTheMealTimes)
{
    TStallinfo *window = openStable();
    ASSERT_NE(window, nullptr);
    auto *count = control<QSpinBox>(window, "nfNoMeals");
    auto *table = control<QTableWidget>(window, "otMealTimes");
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("3"));
    EXPECT_EQ(world().stall->StallNoMeals(), 3);
    ASSERT_EQ(table->rowCount(), 3);
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == table || table->isAncestorOf(focus)) << focus->objectName().toStdString();
    EXPECT_EQ(focus->objectName(), QStringLiteral("otMealTimes_Hour1"));
}

}  // namespace
}  // namespace havrion::test
