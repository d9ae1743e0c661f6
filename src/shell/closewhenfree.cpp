#include "shell/closewhenfree.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>

namespace havrion {

void CloseWhenFree(std::function<void()> close)
{
    if (QThread::currentThread()->loopLevel() > 1) {
        // The window in front (a box, a dialog) ends as its Escape ends it; one over another
        // is ended first, the other at the next try. done(), not reject(): a window left
        // through its OK only (the staff's set-up) takes no Cancel from the user, but a
        // termination ends it all the same.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->done(QDialog::Rejected);
        QTimer::singleShot(50, qApp, [close = std::move(close)]() mutable { CloseWhenFree(std::move(close)); });
        return;
    }
    close();
}

}  // namespace havrion
