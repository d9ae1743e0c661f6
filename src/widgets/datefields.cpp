#include "widgets/datefields.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "foundation/clock.h"
#include "foundation/shownfigures.h"

namespace havrion {

namespace {

// A date typed whole, separators and all ("01-06-2026"), into a field the user clicked or
// tabbed into:
// - the part the typing starts in is typed over (a digit typed into the middle of a part the
//   field has already filled would make it too long, and be refused);
// - a field moves on to the next part by itself once a part is typed full, and would take the
//   separator typed after it as one more move on (the month would be skipped). The separator
//   that follows a part the field has already left is the one it stands behind: it is passed
//   over.
class TypedDate final : public QObject {
public:
    explicit TypedDate(QDateEdit *edit) : QObject(edit), m_edit(edit), m_line(edit->findChild<QLineEdit *>())
    {
        edit->installEventFilter(this);
        if (m_line)
            m_line->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
            m_fresh = true;
            return false;
        }
        if (watched != m_edit || event->type() != QEvent::KeyPress || !m_line)
            return false;
        const QString text = static_cast<QKeyEvent *>(event)->text();
        const bool fresh = m_fresh;
        const bool afterDigit = m_afterDigit;
        m_fresh = false;
        m_afterDigit = text.size() == 1 && text.at(0).isDigit();
        if (m_afterDigit && fresh && !m_line->hasSelectedText()) {
            m_edit->setSelectedSection(m_edit->currentSection());
            return false;
        }
        if (!afterDigit || text.size() != 1 || text.at(0).isLetterOrNumber() || !text.at(0).isPrint())
            return false;
        const int at = m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
        return at > 0 && m_line->text().at(at - 1) == text.at(0);
    }

private:
    QDateEdit *m_edit;
    QLineEdit *m_line;
    bool m_fresh = false;       // no key since the field was entered or clicked
    bool m_afterDigit = false;  // the key before was a digit
};

void takeTypedDates(QDateEdit *edit)
{
    static const char *const taken = "havrionTypedDate";
    if (edit->property(taken).toBool())
        return;
    edit->setProperty(taken, true);
    new TypedDate(edit);
}

}  // namespace

void ShowDatesInUserFormat(QWidget *root)
{
    if (!root)
        return;
    const QString format = ShownDateFormat();
    QList<QDateEdit *> edits = root->findChildren<QDateEdit *>();
    if (auto *own = qobject_cast<QDateEdit *>(root))
        edits.prepend(own);
    for (QDateEdit *edit : edits) {
        edit->setDisplayFormat(format);
        takeTypedDates(edit);
    }
}

namespace {

class TodayOffer final : public QObject {
public:
    explicit TodayOffer(QDateEdit *edit) : QObject(edit), m_edit(edit)
    {
        if (QCalendarWidget *calendar = edit->calendarWidget())
            calendar->window()->installEventFilter(this);
        edit->installEventFilter(this);
        // Ended once the field has taken what was typed (Enter, or the field left).
        connect(edit, &QDateEdit::editingFinished, this, &TodayOffer::endTyping);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_edit) {
            if (event->type() == QEvent::KeyPress)
                startTyping(static_cast<QKeyEvent *>(event));
            return false;
        }
        // The calendar is set to the field's date as it opens: on an empty field that is the
        // lowest date the field takes (14 September 1752), no month anyone looks for.
        if (event->type() == QEvent::Show && empty())
            if (QCalendarWidget *calendar = m_edit->calendarWidget())
                calendar->setCurrentPage(clock().today().year(), clock().today().month());
        return false;
    }

private:
    bool empty() const { return !m_edit->specialValueText().isEmpty() && m_edit->date() == m_edit->minimumDate(); }

    // An empty field shows no sections to type into: typed keys would meet its blank text and
    // be refused. The first character typed puts today's date into the field (quietly: no
    // date is chosen yet) with its first section selected, so the typing writes over it.
    void startTyping(const QKeyEvent *key)
    {
        if (!empty() || key->text().isEmpty() || !key->text().at(0).isPrint() ||
            (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
            return;
        {
            const QSignalBlocker quiet(m_edit);
            m_edit->setDate(clock().today());
        }
        m_started = m_edit->date();
        m_edit->setSelectedSection(m_edit->sectionAt(0));
    }

    // Left without a date of the user's own (the typing gave no whole date, or was undone):
    // the field is empty again rather than holding the date the typing started from.
    void endTyping()
    {
        if (!m_started.isValid())
            return;
        const QDate started = m_started;
        m_started = QDate();
        if (m_edit->date() != started)
            return;
        const QSignalBlocker quiet(m_edit);
        m_edit->setDate(m_edit->minimumDate());
    }

    QDateEdit *m_edit;
    QDate m_started;  // the date the typing into the empty field started from
};

}  // namespace

void OfferTodayWhenEmpty(QDateEdit *edit)
{
    if (edit)
        new TodayOffer(edit);
}

}  // namespace havrion
