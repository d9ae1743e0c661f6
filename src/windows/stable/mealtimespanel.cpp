/*
 * Edits a stable's meal count and meal times through the StableMealTimes adapter and passes
 * changes on to the horses when the focus leaves the group. Edits reach the adapter at once;
 * enter() keeps the earlier times, and sync() compares with them to decide whether to copy. In the
 * other direction fill() and fillTable() show the adapter's data without this counting as an edit.
 * Once detach() has run or the model is gone, alive() is false and nothing is copied any more, so
 * syncBeforeClose() has to come before detach().
 */
#include "windows/stable/mealtimespanel.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>

#include <algorithm>

#include "foundation/usermessages.h"
#include "horses/stablemealtimes.h"
#include "horses/stallinforules.h"

namespace havrion {

namespace {

// Moves the focus to the next meal's time on Enter (from the last meal to the first).
class MealEnterFilter : public QObject {
public:
    MealEnterFilter(QObject *parent, std::function<void(QObject *)> next) : QObject(parent), m_next(std::move(next)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_next(watched);
                // The key ends here, so neither the time field nor a default button acts on it.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QObject *)> m_next;
};

}  // namespace

MealTimesPanel::MealTimesPanel(QWidget *window, Controls controls, QObject *model, const WindowServices &services,
                               std::unique_ptr<StableMealTimes> meals, Hooks hooks)
    : QObject(window), m_c(controls), m_model(model), m_meals(std::move(meals)), m_hooks(std::move(hooks)),
      m_services(services)
{
    QTableWidget *table = m_c.table;
    table->setColumnCount(2);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    connect(m_c.count, &QSpinBox::valueChanged, this, &MealTimesPanel::countEdited);
    // Entering and leaving the meal times: the whole group (count and table) counts.
    connect(qApp, &QApplication::focusChanged, this, &MealTimesPanel::focusChanged);
}

MealTimesPanel::~MealTimesPanel() = default;

void MealTimesPanel::detach()
{
    // The application object outlives the panel and keeps reporting focus changes while the window
    // closes.
    disconnect(qApp, nullptr, this, nullptr);
    m_meals.reset();
}

void MealTimesPanel::setHeadings(const QStringList &headings) { m_c.table->setHorizontalHeaderLabels(headings); }

void MealTimesPanel::fill()
{
    if (!alive())
        return;
    {
        const QSignalBlocker quiet(m_c.count);
        // The field is given at least 1 even if the stable has no meals; with the signal blocked,
        // that 1 is not stored by countEdited.
        m_c.count->setValue(std::max(1, m_meals->count()));
    }
    if (!m_inMealTimes)
        fillTable();
}

bool MealTimesPanel::inside(const QWidget *widget) const
{
    // isAncestorOf is false for the group itself, hence the separate test.
    return widget && (widget == m_c.group || m_c.group->isAncestorOf(widget));
}

void MealTimesPanel::focusChanged(QWidget *old, QWidget *now)
{
    if (!alive())
        return;
    // When another program is activated, now is null and the meal times stay entered. The focus
    // later returns with old null, so m_inMealTimes has to tell that the user was inside.
    const bool wasIn = inside(old) || m_inMealTimes;
    const bool isIn = inside(now);
    if (!wasIn && isIn)
        enter();
    else if (wasIn && !isIn && now)
        leave();
}

void MealTimesPanel::enter()
{
    // A second call must not replace m_remembered: edited times would be compared with themselves
    // and the change missed.
    if (m_inMealTimes || !alive())
        return;
    m_inMealTimes = true;
    m_remembered = m_meals->times();
}

void MealTimesPanel::leave()
{
    if (m_inMealTimes)
        sync(false);
}

void MealTimesPanel::syncBeforeClose()
{
    if (m_inMealTimes || m_syncWanted)
        sync(true);
}

void MealTimesPanel::sync(bool closing)
{
    m_inMealTimes = false;
    if (!alive())
        return;
    // Every entry compared: a swap of two times is a change, as is a new number of meals.
    const bool wanted = m_syncWanted || MealTimesDiffer(m_remembered, m_meals->times());
    // All three are reset before the message appears: if showing it moves the focus, leave() finds
    // nothing in progress and the message is not repeated.
    m_remembered = m_meals->times();
    m_syncWanted = false;
    // The stable already has the edits; without horses there is nobody to copy them to.
    if (!wanted || m_meals->horseCount() == 0)
        return;
    const bool horseWindowOpen = m_meals->horseWindowOpen();
    m_services.messages().information(MealTimesChangedMessage(horseWindowOpen));
    m_meals->copyToHorses();
    fillTable();
    // With a horse window open the stable window closes (with its question), so the horse
    // windows are reopened over the new meals.
    if (horseWindowOpen && !closing && m_hooks.closeWindow)
        m_hooks.closeWindow();
}

void MealTimesPanel::fillTable()
{
    if (!alive())
        return;
    const int meals = std::max(0, m_meals->count());
    QTableWidget *table = m_c.table;
    const QSignalBlocker quiet(table);
    // Rows are rebuilt just when their number changes; otherwise the editors stay, and the focus
    // with them.
    if (table->rowCount() != meals) {
        table->setRowCount(0);  // the cell editors go with their rows
        // Refilled below in row order, so that an editor's index in the list is its meal's row.
        m_timeEdits.clear();
        table->setRowCount(meals);
        for (int r = 0; r < meals; ++r) {
            auto *number = new QTableWidgetItem(QString::number(r + 1));
            number->setTextAlignment(Qt::AlignCenter);
            number->setFlags(Qt::ItemIsEnabled);
            table->setItem(r, 0, number);
            auto *time = new QTimeEdit(table);
            time->setObjectName(QStringLiteral("otMealTimes_Hour%1").arg(r + 1));
            time->setDisplayFormat(QStringLiteral("HH:mm"));
            time->setAlignment(Qt::AlignCenter);
            time->setFrame(false);
            if (m_hooks.enterMovesOn)
                time->installEventFilter(new MealEnterFilter(time, [this](QObject *from) {
                    const int row = int(m_timeEdits.indexOf(qobject_cast<QTimeEdit *>(from)));
                    if (row < 0 || m_timeEdits.isEmpty())
                        return;
                    // With four meals, row 3 leads to (3 + 1) % 4 = 0, the first.
                    m_timeEdits.at((row + 1) % m_timeEdits.size())->setFocus();
                }));
            connect(time, &QTimeEdit::timeChanged, this, [this, time](const QTime &t) {
                // The row is looked up when the signal comes; an editor no longer listed gives -1,
                // which timeEdited ignores. 07:30 is passed on as 27000 seconds.
                if (!m_updating)
                    timeEdited(int(m_timeEdits.indexOf(time)), t.msecsSinceStartOfDay() / 1000);
            });
            table->setCellWidget(r, 1, time);
            m_timeEdits.append(time);
        }
    }
    {
        // The blocker on the table does not cover the editors in it; this flag keeps setTime from
        // being stored as a user's edit.
        const QScopedValueRollback<bool> updating(m_updating, true);
        const QStringList times = m_meals->times();
        for (int r = 0; r < meals; ++r) {
            // A meal without a stored time shows 00:00.
            const int seconds = r < times.size() ? MealTimeSeconds(times.at(r)) : 0;
            m_timeEdits.at(r)->setTime(QTime(0, 0).addSecs(seconds));
        }
    }
    // The heading and at most five meals in view; more scroll.
    const int rowHeight = meals > 0 ? table->rowHeight(0) : table->verticalHeader()->defaultSectionSize();
    const int header = table->horizontalHeader()->sizeHint().height();
    // With 8 meals, rows of 30, a header of 25 and a frame of 1 this gives 25 + 30 * 5 + 2 + 6 =
    // 183.
    table->setFixedHeight(header + rowHeight * std::min(std::max(meals, 1), 5) + 2 * table->frameWidth() + 6);
    table->setVisible(meals > 0);
}

void MealTimesPanel::timeEdited(int row, int seconds)
{
    if (!alive() || row < 0)
        return;
    // Comes before setTime, so that m_remembered holds the times from before this edit.
    if (!m_inMealTimes)
        enter();
    m_meals->setTime(row, seconds);
}

void MealTimesPanel::countEdited(int value)
{
    if (!alive())
        return;
    if (!m_inMealTimes)
        enter();
    // Makes sync() copy whatever its comparison of the times says.
    if (m_meals->setCount(value))
        m_syncWanted = true;
    if (m_hooks.countChanged)
        m_hooks.countChanged();
    fillTable();
    // The user goes on with the times of the meals: the focus moves into the table (it stays
    // inside the meal times, so nothing is copied to the horses yet).
    if (m_c.table->isVisible() && !m_timeEdits.isEmpty())
        m_timeEdits.first()->setFocus(Qt::OtherFocusReason);
}

}  // namespace havrion
