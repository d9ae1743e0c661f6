#pragma once
// An event filter that runs an action whenever the watched widget loses the focus: a field
// without a signal of its own for the end of an edit (a memo, rich text) stores what was
// typed as the user leaves it.

#include <QEvent>
#include <QObject>
#include <functional>

namespace havrion {

class FocusLeftFilter : public QObject {
public:
    // The filter belongs to the watched object and goes with it.
    FocusLeftFilter(QObject *watched, std::function<void()> action) : QObject(watched), m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            m_action();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

}  // namespace havrion
