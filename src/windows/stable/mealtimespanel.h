#pragma once
// The meal times of the stable windows (both stable models): the number of meals and the
// table of meal times in the group gbMealTimes. Entering the group remembers the times;
// leaving it copies changed times to the stable's horses with the message (and, with a
// horse window open, asks the window to close). The model is reached through its adapter
// (horses/stablemealtimes.h).

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "widgets/windowservices.h"

class QGroupBox;
class QSpinBox;
class QTableWidget;
class QTimeEdit;
class QWidget;

namespace havrion {

class StableMealTimes;

class MealTimesPanel : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QGroupBox *group = nullptr;     // gbMealTimes
        QSpinBox *count = nullptr;      // nfNoMeals
        QTableWidget *table = nullptr;  // otMealTimes
    };
    struct Hooks {
        // After the number of meals changed (the window's tab update).
        std::function<void()> countChanged;
        // The times reached the horses while a horse window is open: the window closes.
        std::function<void()> closeWindow;
        // Enter in a time cell moves to the next meal.
        bool enterMovesOn = true;
    };
    // model: the stable the adapter works on; once it is gone the panel does nothing.
    MealTimesPanel(QWidget *window, Controls controls, QObject *model, const WindowServices &services,
                   std::unique_ptr<StableMealTimes> meals, Hooks hooks);
    ~MealTimesPanel() override;

    // The count field and the table from the stable (the table keeps its cells while the
    // count is the same).
    void fill();
    // True while the focus is inside the group (the table is not refilled from outside).
    bool editing() const { return m_inMealTimes; }
    // The closing window's step: times changed while the focus stayed in the group still
    // reach the horses.
    void syncBeforeClose();
    // The table's headings.
    void setHeadings(const QStringList &headings);
    // The window closes: the panel lets go of the stable.
    void detach();

private:
    void fillTable();
    void countEdited(int value);
    void timeEdited(int row, int seconds);
    void enter();
    void leave();
    void sync(bool closing);
    void focusChanged(QWidget *old, QWidget *now);
    bool inside(const QWidget *widget) const;

    bool alive() const { return m_model && m_meals; }

    Controls m_c;
    QPointer<QObject> m_model;
    std::unique_ptr<StableMealTimes> m_meals;
    Hooks m_hooks;
    bool m_inMealTimes = false;
    bool m_syncWanted = false;
    bool m_updating = false;
    QStringList m_remembered;
    QList<QTimeEdit *> m_timeEdits;
    WindowServices m_services;
};

}  // namespace havrion
