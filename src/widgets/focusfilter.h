#pragma once
// An event filter that runs an action whenever the watched widget gets the focus
// (QEvent::FocusIn) or loses it (QEvent::FocusOut): a field without a signal of its own for
// the end of an edit (a memo, rich text) stores what was typed as the user leaves it.

#include <QEvent>
#include <QObject>
#include <functional>

namespace havrion {

class FocusFilter : public QObject {
public:
    // The filter belongs to the watched object and goes with it.
    FocusFilter(QObject *watched, QEvent::Type type, std::function<void()> action)
        : QObject(watched), m_type(type), m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type)
            m_action();
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_action;
};

}  // namespace havrion
