#pragma once
// Answers the next modal dialog a test opens: as soon as the event loop of the dialog
// runs, the action gets the dialog (found by object name, or the active modal widget).
//
// The answer looks at every turn of the event loop, and keeps looking for up to a minute
// while the test that asked for it runs: before the dialog comes, a blocking download or
// another local event loop may turn the loop many thousand times, the more the slower the
// machine. An answer left when its test ends answers nothing in the next.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace havrion::test {

namespace modalanswer_detail {

inline void tryAnswer(std::function<void(QWidget *)> action, QString objectName, QDeadlineTimer deadline,
                      const ::testing::TestInfo *asker, int quickTries)
{
    // The first tries come at once, later ones a few milliseconds apart, so that a long
    // wait does not keep the event loop spinning.
    const int interval = quickTries > 0 ? 0 : 5;
    QTimer::singleShot(
        interval, qApp,
        [action = std::move(action), objectName = std::move(objectName), deadline, asker, quickTries]() mutable {
            if (::testing::UnitTest::GetInstance()->current_test_info() != asker)
                return;
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && (objectName.isEmpty() || modal->objectName() == objectName)) {
                action(modal);
                return;
            }
            if (!deadline.hasExpired())
                tryAnswer(std::move(action), std::move(objectName), deadline, asker, quickTries - 1);
        });
}

}  // namespace modalanswer_detail

inline void answerNextModal(std::function<void(QWidget *)> action, const QString &objectName = QString())
{
    modalanswer_detail::tryAnswer(std::move(action), objectName, QDeadlineTimer(60000),
                                  ::testing::UnitTest::GetInstance()->current_test_info(), 1000);
}

}  // namespace havrion::test
