#pragma once
// An event filter that runs an action on a double-click of the watched widget and keeps
// the double-click from it (a picture label, the line edit of a combo box).

#include <QEvent>
#include <QObject>
#include <functional>

namespace havrion {

class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QObject *parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_action();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

}  // namespace havrion
