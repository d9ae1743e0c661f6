#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableView>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horseallocationpage.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

// The meal split of a feed follows its kilos of the day: split over the meals, then fewer
// kilos typed on the allocation page, the meals never give more than the day, in the window,
// in the saved file and after the next start.
class MealSplitDayKilosTest : public WindowTest {
protected:
    THest *blesen() { return world().horse(QStringLiteral("Blesen")); }
    TFor *hay() { return blesen()->ForListe()->FinnForNodeFraNavn(QStringLiteral("Weidehooi")); }

    void showPage(TfrmHorseInfo *window, const char *page)
    {
        showPageChain(window->findChild<QWidget *>(QLatin1String(page)), window);
    }

    // Stores the kilos in the hay's amount cell of the allocation page, as its editor does.
    void setHayKilos(TfrmHorseInfo *window, double kilos)
    {
        showPage(window, "tsAllocateFeed");
        auto *grid = control<AllocationGrid>(window, "otAllocations");
        ASSERT_NE(grid, nullptr);
        const QModelIndex cell = grid->model()->index(blesen()->ForListe()->NodeNr(hay()), 1);
        ASSERT_TRUE(grid->model()->setData(cell, kilos, Qt::EditRole));
    }

    static double sumOf(const QStringList &texts)
    {
        double sum = 0.0;
        for (const QString &text : texts)
            sum += TextToFloat(text);
        return sum;
    }
};

TEST_F(MealSplitDayKilosTest, FewerKilosOfTheDayTakeTheMealsAlong)
{
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsAllocateFeed");
    ASSERT_NE(window, nullptr);
    setHayKilos(window, 9.5);
    ASSERT_DOUBLE_EQ(hay()->TildeltKg(), 9.5);

    // Split evenly over the stable's four meals.
    showPage(window, "tsMealSheet");
    auto *meals = control<QTableView>(window, "otMealSheet");
    meals->setCurrentIndex(meals->model()->index(blesen()->ForListe()->NodeNr(hay()), 0));
    click(window, "btnFordelLikt");
    ASSERT_EQ(hay()->Fordeling().size(), 4);
    ASSERT_NEAR(sumOf(hay()->Fordeling()), 9.52, 1e-9);

    setHayKilos(window, 9.0);
    ASSERT_DOUBLE_EQ(hay()->TildeltKg(), 9.0);
    EXPECT_LE(sumOf(hay()->Fordeling()), 9.0 + 1e-9) << hay()->Fordeling().join(QLatin1Char('|')).toStdString();
    for (const QString &meal : hay()->Fordeling())
        EXPECT_NEAR(TextToFloat(meal), 2.25, 1e-9) << "each meal keeps its quarter of the day";

    // Saved and read again by the next start: the sheet shows the same split.
    ASSERT_TRUE(blesen()->LagrehestiStallen());
    ASSERT_TRUE(m_env->restart());
    TFor *stored = hay();
    ASSERT_NE(stored, nullptr);
    EXPECT_DOUBLE_EQ(stored->TildeltKg(), 9.0);
    EXPECT_LE(sumOf(stored->Fordeling()), 9.0 + 1e-9);
    window = horseWindowPage(*m_env, "tsMealSheet");
    ASSERT_NE(window, nullptr);
    meals = control<QTableView>(window, "otMealSheet");
    const int row = blesen()->ForListe()->NodeNr(hay());
    for (int meal = 0; meal < 4; ++meal)
        EXPECT_NEAR(meals->model()->index(row, meal).data(Qt::EditRole).toDouble(), 2.25, 1e-9) << meal;
    auto *feeds = control<QTableView>(window, "otFeeds");
    EXPECT_NEAR(TextToFloat(feeds->model()->index(row, 1).data().toString()), 0.0, 1e-9);
}

}  // namespace
}  // namespace havrion::test
