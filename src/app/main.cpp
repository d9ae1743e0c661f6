#include <QApplication>

#include "shell/mainwindow.h"
#include "shell/messageboxes.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("havrion"));
    QApplication::setApplicationDisplayName(QStringLiteral("Havrion"));
    QApplication::setApplicationVersion(QStringLiteral("2.35"));

    havrion::MessageBoxes messages;
    havrion::setUserMessages(&messages);

    havrion::MainWindow window;
    messages.setParent(&window);
    window.show();
    const int rc = QApplication::exec();
    havrion::setUserMessages(nullptr);
    return rc;
}
