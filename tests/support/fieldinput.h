#pragma once
// Input a user gives a window's fields and what a command opens on the way.

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "support/eventually.h"

namespace havrion::test {

// A click near the left end of the field, given to the widget under the mouse there (a date
// or number box's own text field) as the user's click is.
inline void clickIntoField(QWidget *field)
{
    const QPoint at(8, field->height() / 2);
    QWidget *under = field->childAt(at);
    if (under)
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(field, at));
    else
        QTest::mouseClick(field, Qt::LeftButton, {}, at);
    ASSERT_EVENTUALLY(field->hasFocus());
}

// While it lives, every dialog that opens is noted by its class name and closed (cancelled).
class OpenedDialogs {
public:
    OpenedDialogs()
    {
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                m_names << QLatin1String(modal->metaObject()->className());
                modal->close();
            }
        });
        m_watch.start(10);
    }
    OpenedDialogs(const OpenedDialogs &) = delete;
    OpenedDialogs &operator=(const OpenedDialogs &) = delete;

    const QStringList &names() const { return m_names; }

private:
    QStringList m_names;
    QTimer m_watch;
};

}  // namespace havrion::test
