#pragma once
// Key filters of the form's fields, as the old controls' key handlers had them: a field
// that keeps only some characters of what is typed or pasted, and Enter that moves the
// focus on to the next field (the field left runs its exit step as the focus goes).

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QValidator>
#include <QWidget>
#include <functional>

namespace havrion {

// A line edit's validator that keeps what `keep` leaves of the text: every other
// character is dropped as it is typed or pasted.
class KeptTextValidator : public QValidator {
public:
    KeptTextValidator(std::function<QString(const QString &)> keep, QObject *parent)
        : QValidator(parent), m_keep(std::move(keep))
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const QString before = input.left(pos);
        input = m_keep(input);
        pos = int(qMin(m_keep(before).size(), input.size()));
        return Acceptable;
    }

private:
    std::function<QString(const QString &)> m_keep;
};

// Enter (Return or the keypad's Enter) in `from` moves the focus to `to`; the key goes no
// further once the focus has moved.
class EnterMovesFocus : public QObject {
public:
    // The filter belongs to `from` and goes with it.
    EnterMovesFocus(QWidget *from, QWidget *to) : QObject(from), m_to(to) { from->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && m_to) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Where the focus cannot move (a window not active), Enter ends the edit in
            // place as it would without this filter.
            auto *from = qobject_cast<QWidget *>(watched);
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && from && from->isActiveWindow()) {
                m_to->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_to;
};

}  // namespace havrion
