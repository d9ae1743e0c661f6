#include "widgets/datefields.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>

#include "foundation/clock.h"
#include "foundation/shownfigures.h"

namespace havrion {

void ShowDatesInUserFormat(QWidget *root)
{
    if (!root)
        return;
    const QString format = ShownDateFormat();
    if (auto *own = qobject_cast<QDateEdit *>(root))
        own->setDisplayFormat(format);
    for (QDateEdit *edit : root->findChildren<QDateEdit *>())
        edit->setDisplayFormat(format);
}

namespace {

class TodayOffer final : public QObject {
public:
    explicit TodayOffer(QDateEdit *edit) : QObject(edit), m_edit(edit)
    {
        if (QCalendarWidget *calendar = edit->calendarWidget())
            calendar->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The calendar is set to the field's date as it opens: on an empty field that is the
        // lowest date the field takes (14 September 1752), no month anyone looks for.
        if (event->type() == QEvent::Show && empty())
            if (QCalendarWidget *calendar = m_edit->calendarWidget())
                calendar->setCurrentPage(clock().today().year(), clock().today().month());
        return false;
    }

private:
    bool empty() const { return !m_edit->specialValueText().isEmpty() && m_edit->date() == m_edit->minimumDate(); }

    QDateEdit *m_edit;
};

}  // namespace

void OfferTodayWhenEmpty(QDateEdit *edit)
{
    if (edit)
        new TodayOffer(edit);
}

}  // namespace havrion
