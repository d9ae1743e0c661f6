#pragma once
// The meal sheet of the horse window: a table of the horse's feeds with what is not yet
// given of each, beside it one column a meal with each feed's kilos (grams for
// supplements) in that meal; buttons that split the rest evenly, give it to one meal or
// reset a feed; a spinner that moves one step between a meal and the rest; the starch
// warning; the meal chart shown and printed; the way to the meal times. The rules are the
// core's (horses/mealsheet.h).

#include <QPointer>
#include <QWidget>
#include <memory>

class QPrinter;

namespace Ui {
class HorseMealSheetPage;
}

namespace havrion {

class THest;
class TFor;
class MealSheetModel;

class THorseMealSheetPage : public QWidget {
    Q_OBJECT
public:
    explicit THorseMealSheetPage(THest &horse, QWidget *parent = nullptr);
    ~THorseMealSheetPage() override;

    // The page's fill step (the page entered); shopMode: the horse keeps its own meals and
    // the shop's meal-times button stands in for btnStableFeedingHours.
    void fill(bool shopMode);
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
    // stable window opens on its meal count.
    void btnStableFeedingHoursClick();
    void btnHelp_StarchClick();

private:
    TFor *activeFeed() const;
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

    THest &m_horse;
    std::unique_ptr<Ui::HorseMealSheetPage> ui;
    MealSheetModel *m_feeds;
    MealSheetModel *m_meals;
    bool m_shopMode = false;
    bool m_syncing = false;
};

}  // namespace havrion
