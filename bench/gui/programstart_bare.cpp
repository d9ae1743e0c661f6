// The start benchmark's peer, a program of its own: Qt and nothing of Havrion but the
// process set-up its main makes (PrepareProcess). A bare main window with an MDI area, at
// the program's main window's first size (95 % of the screen's width, 92 % of its height),
// shown, to idle. With "text", one line of text in its status bar as well: the least a
// window that shows any text pays (the font database filled, a font loaded, a text shaped
// and drawn).
//
//   programstart_bare <home> <spawn-ns> [text]
// prints "<ms from the spawn> <cpu ms> <peak resident MB>" (a spawn-ns of 0: no wall time).

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>
#include <QStatusBar>

#include <cstdio>
#include <string>

#include "../measured.h"
#include "../peakmemory.h"
#include "guibench.h"
#include "platform/processstart.h"

int main(int argc, char **argv)
{
    havrion::PrepareProcess();  // as the program's main does
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <home> <spawn-ns>\n", argv[0]);
        return 2;
    }
    havrion::bench::useHome(QString::fromLocal8Bit(argv[1]));
    int qtArgc = 1;
    char name[] = "programstart_bare";
    char *qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    if (argc > 3 && std::string(argv[3]) == "text")
        window.statusBar()->addWidget(new QLabel(QStringLiteral("Havrion")));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    window.resize(qRound(screen.width() * 0.95), qRound(screen.height() * 0.92));
    window.show();
    havrion::bench::runUntilIdle();
    if (!window.isVisible())
        return 1;
    std::printf("%.6f %.6f %.3f\n", havrion::bench::millisecondsSinceSpawn(argv[2]), havrion::bench::processCpuMs(),
                havrion::bench::peakResidentMb());
    return 0;
}
