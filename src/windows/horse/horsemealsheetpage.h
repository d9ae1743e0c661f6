#pragma once
// The meal sheet of the horse window: a table of the horse's feeds with what is not yet
// given of each, beside it one column a meal with each feed's kilos (grams for
// supplements) in that meal; buttons that split the rest evenly, give it to one meal or
// reset a feed; a spinner that moves one step between a meal and the rest; the starch
// warning; the meal chart shown and printed; the way to the meal times. The rules are the
// core's (horses/mealsheet.h); the page reads and writes the horse only through a
// MealSheetSource, so the horse window of either model generation shows it.

#include <QWidget>
#include <memory>

#include "widgets/windowservices.h"

class QPrinter;

namespace Ui {
class HorseMealSheetPage;
}

namespace havrion {

class MealSheetModel;
class MealSheetSource;
class MealSplitFeed;

class THorseMealSheetPage : public QWidget {
    Q_OBJECT
public:
    explicit THorseMealSheetPage(std::unique_ptr<MealSheetSource> horse, const WindowServices &services,
                                 QWidget *parent = nullptr);
    ~THorseMealSheetPage() override;

    // The page's fill step (the page entered); shopMode: the horse keeps its own meals and
    // the shop's meal-times button stands in for btnStableFeedingHours.
    void fill(bool shopMode);
    // The stable's meal hours as the horse window shows them when it opens.
    void showHorsesMealHours(const QString &hours);
    // The feed choice closed: both tables keep one data row until filled again.
    void cutTables();

    // The buttons' steps on the feed of the active row.
    void btnFordelLiktClick();
    void btnGiRestenClick();
    void btnNullstillClick();
    void spinnerClick(bool up);
    // Draws the meal chart into imgMealSheet, shows it and writes the feeding board; with
    // print also prints the chart (on the printer given, else the default printer).
    void btnShowWBClick(bool print, QPrinter *printer = nullptr);
    // Outside shop mode: the open horse windows of the stable are saved and closed, and the
    // stable window opens on its meal count (where the horse's model leads there).
    void btnStableFeedingHoursClick();
    void btnHelp_StarchClick();

private:
    MealSplitFeed *activeFeed() const;
    // An amount changed: the horse is told, the tables and buttons follow.
    void amountsChanged();
    int activeRow() const;
    int activeMeal() const;
    void selectRow(int row, int column = -1);
    void rowChanged();
    void UpdateMealButtons();
    void ShowStarchWarning();
    void sizeTables();
    void repaintTables();
    void shopMealTimesChanged();
    void showMealHours();
    // The horse's meal times in the table of gbMealTimes, as tall as its rows.
    void showMealTimes();
    void showMealTimesButton();

    std::unique_ptr<MealSheetSource> m_horse;
    std::unique_ptr<Ui::HorseMealSheetPage> ui;
    MealSheetModel *m_feeds;
    MealSheetModel *m_meals;
    bool m_shopMode = false;
    bool m_syncing = false;
    WindowServices m_services;
};

}  // namespace havrion
