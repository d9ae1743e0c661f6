#include "shell/closewhenfree.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>

#include "shell/messageboxes.h"

namespace havrion {

void CloseWhenFree(MessageBoxes &messages, std::function<void()> close)
{
    if (QThread::currentThread()->loopLevel() > 1) {
        messages.closeOpenBox();
        // done(), not reject(): a window left through its OK only (the staff's set-up) takes
        // no Cancel from the user, but a termination ends it all the same.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->done(QDialog::Rejected);
        QTimer::singleShot(50, qApp, [&messages, close = std::move(close)]() mutable {
            CloseWhenFree(messages, std::move(close));
        });
        return;
    }
    close();
}

}  // namespace havrion
