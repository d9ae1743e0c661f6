#pragma once
// What the GUI benchmarks share: the event loop run as the program runs it between the
// user's actions, and the process's own folders.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace havrion::bench {

// Runs the event loop until it is about to wait for new events, as the program's loop does
// after each of the user's actions: posted events, zero-time timers, layout requests and the
// deletions asked for with deleteLater (also those asked for outside any loop) are done.
inline void runUntilIdle()
{
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     &QEventLoop::quit, Qt::DirectConnection);
    QTimer::singleShot(0, &loop, [] {});  // one pass at least
    loop.exec();
}

// Runs the event loop until the window is on the screen, then until it is idle: on an X
// display a shown window is mapped by the server, which then asks for its painting (the
// expose), and only then does the user see it; until then a program that is idle has not
// painted it. The offscreen platform exposes a window at its show. False when the window was
// not exposed within 10 s.
inline bool runUntilExposedAndIdle(QWidget &window)
{
    QElapsedTimer limit;
    limit.start();
    QTimer wake;  // the wait for events ends at least every 20 ms to look again
    wake.start(20);
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (limit.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    wake.stop();
    runUntilIdle();
    return true;
}

// Counts the paint events a widget receives (its own, not its children's).
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget &widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The platform (offscreen unless another is named, such as "xcb" for an X display) and the
// process's own HOME and XDG folders under home, so that no real user folder is touched.
// Before the application object.
inline void useHome(const QString &home, const char *platform = "offscreen")
{
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home + QStringLiteral("/Documents")).toLocal8Bit());
}

// The pattern of a benchmark's own temporary folder (for QTemporaryDir): beside the build
// (HAVRION_BENCH_DIR, default the current folder), not on a memory file system.
inline QString benchFolderPattern(const QString &name)
{
    const QString base =
        qEnvironmentVariableIsSet("HAVRION_BENCH_DIR") ? qEnvironmentVariable("HAVRION_BENCH_DIR") : QDir::currentPath();
    return base + QLatin1Char('/') + name + QStringLiteral("-XXXXXX");
}

}  // namespace havrion::bench
