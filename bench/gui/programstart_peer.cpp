// The start benchmark's peer, a program of its own: Qt and nothing of Havrion but the
// process set-up its main makes (PrepareProcess). It shows the same kind of main window as
// the program, built the same way and filled with nothing else: six menus of 36 commands, a
// tool bar of 12 buttons with their text under the icon (three with an icon), a tab widget
// with a page of labels, a tree of 10 items, an MDI area and a text in the status bar, at
// the program's main window's first size (95 % of the screen's width, 92 % of its height),
// and in the MDI area the window the program's start opens there, its start help (a window
// with an icon and two tabs, two groups of buttons and a list box, a text, a check box and a
// button), shown, on the screen (an X display's server has exposed the window), to idle.
//
//   programstart_peer <home> <spawn-ns> [platform]
// prints "<ms from the spawn> <cpu ms> <peak resident MB> <ms the main thread waited for a
// core>" (a spawn-ns of 0: no wall time);
// the platform is "offscreen" unless given (an X display: "xcb").

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdio>

#include "../measured.h"
#include "../peakmemory.h"
#include "guibench.h"
#include "platform/processstart.h"

namespace {

// The program's menus: their names and how many commands each holds (36 in all).
struct MenuShape {
    const char *title;
    int items;
};
constexpr MenuShape kMenus[] = {{"Bestand", 11}, {"Configuraties", 12}, {"E-mail", 2},
                                {"Schermen", 2}, {"Help", 4},           {"Modelpaardenstal", 5}};

void buildMenus(QMainWindow &window)
{
    for (const MenuShape &shape : kMenus) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(shape.title));
        menu->setToolTipsVisible(true);
        for (int i = 0; i < shape.items; ++i) {
            QAction *action = menu->addAction(QStringLiteral("%1 opdracht %2").arg(QString::fromLatin1(shape.title)).arg(i + 1));
            action->setEnabled(i % 3 == 0);
            if (i == 4)
                menu->addSeparator();
        }
    }
}

void buildToolBar(QMainWindow &window)
{
    QToolBar *bar = window.addToolBar(QString());
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    const QStyle::StandardPixmap icons[] = {QStyle::SP_FileIcon, QStyle::SP_DirIcon, QStyle::SP_DriveHDIcon};
    for (int i = 0; i < 12; ++i) {
        auto *button = new QToolButton(bar);
        button->setText(QStringLiteral("Knop %1").arg(i + 1));
        button->setToolTip(button->text());
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        if (i >= 4 && i < 7)
            button->setIcon(window.style()->standardIcon(icons[i - 4]));
        button->setEnabled(i % 2 == 0);
        bar->addWidget(button);
    }
}

QWidget *buildNavigation()
{
    auto *navigation = new QWidget;
    auto *layout = new QVBoxLayout(navigation);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *tabs = new QTabWidget(navigation);
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(new QLabel(QStringLiteral("Programmaversie:\n1.0.0")));
    pageLayout->addWidget(new QLabel(QStringLiteral("Voederlijsten: 0")));
    pageLayout->addWidget(new QLabel(QStringLiteral("Toon mappen voor documenten")));
    pageLayout->addStretch(1);
    tabs->addTab(page, QStringLiteral("Versie"));
    layout->addWidget(tabs);
    auto *tree = new QTreeWidget(navigation);
    tree->setHeaderHidden(true);
    auto *top = new QTreeWidgetItem(tree, {QStringLiteral("Stallen")});
    for (int i = 1; i < 10; ++i)
        new QTreeWidgetItem(i < 6 ? top : tree->invisibleRootItem(), {QStringLiteral("Knoop %1").arg(i)});
    tree->expandAll();
    layout->addWidget(tree, 1);
    return navigation;
}

// The window's size and whether it is on the screen and was painted (HAVRION_BENCH_STEPS=1).
void windowState(const char *when, const QWidget &window, int paints)
{
    if (!qEnvironmentVariableIsSet("HAVRION_BENCH_STEPS"))
        return;
    std::fprintf(stderr, "main window at %s: %dx%d, %s, painted %d times\n", when, window.width(), window.height(),
                 window.windowHandle() && window.windowHandle()->isExposed() ? "exposed" : "not exposed", paints);
}

// The start help the program's start opens in its MDI area, as it stands after a first start
// without stables: its first page (a group with a button and a help button, a group with a
// list box, a button and a help button, the save folder's text), a second page, a check box
// and a close button.
void buildStartHelp(QMdiArea &mdi, const QString &folder)
{
    auto *window = new QWidget;
    window->setWindowTitle(QStringLiteral("Starthelp"));
    window->setWindowIcon(window->style()->standardIcon(QStyle::SP_DesktopIcon));
    auto *layout = new QVBoxLayout(window);
    auto *tabs = new QTabWidget(window);
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    auto group = [&](const QString &title, bool list, const QString &button) {
        auto *box = new QGroupBox(title, page);
        auto *row = new QHBoxLayout(box);
        if (list) {
            auto *choice = new QComboBox(box);
            choice->addItem(QStringLiteral("Voederlijst"));
            choice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            row->addWidget(choice, 1);
        }
        row->addWidget(new QPushButton(button, box), list ? 0 : 1);
        auto *help = new QToolButton(box);
        help->setText(QStringLiteral("?"));
        row->addWidget(help);
        pageLayout->addWidget(box);
    };
    group(QStringLiteral("Stal"), false, QStringLiteral("Nieuwe stal"));
    group(QStringLiteral("Voederlijst"), true, QStringLiteral("Nieuwe voederlijst"));
    auto *text = new QLabel(QStringLiteral("Map voor gegevens:\n%1  (Standaard)").arg(folder), page);
    text->setWordWrap(true);
    pageLayout->addWidget(text);
    pageLayout->addStretch(1);
    tabs->addTab(page, QStringLiteral("Starthelp"));
    tabs->addTab(new QWidget, QStringLiteral("Map voor gegevens"));
    layout->addWidget(tabs, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QCheckBox(QStringLiteral("Toon dit scherm niet een volgende keer"), window));
    bottom->addStretch(1);
    bottom->addWidget(new QPushButton(QStringLiteral("Sluiten"), window));
    layout->addLayout(bottom);
    QMdiSubWindow *sub = mdi.addSubWindow(window);
    sub->resize(560, 420);
    sub->show();
}


}  // namespace

int main(int argc, char **argv)
{
    havrion::PrepareProcess();  // as the program's main does
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <home> <spawn-ns> [platform]\n", argv[0]);
        return 2;
    }
    havrion::bench::useHome(QString::fromLocal8Bit(argv[1]), argc > 3 ? argv[3] : "offscreen");
    int qtArgc = 1;
    char name[] = "programstart_peer";
    char *qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    QMainWindow window;
    buildMenus(window);
    buildToolBar(window);
    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(buildNavigation());
    auto *mdi = new QMdiArea;
    mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    splitter->addWidget(mdi);
    buildStartHelp(*mdi, QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Documents/Save/"));
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 764});
    window.setCentralWidget(splitter);
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Offline: geen server")));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    window.resize(qRound(screen.width() * 0.95), qRound(screen.height() * 0.92));
    const havrion::bench::PaintCount paints(window);
    window.show();
    havrion::bench::runUntilIdle();
    windowState("idle", window, paints.count);
    if (!window.isVisible() || !havrion::bench::runUntilExposedAndIdle(window))
        return 1;
    windowState("exposed, idle", window, paints.count);
    std::printf("%.6f %.6f %.3f %.6f\n", havrion::bench::millisecondsSinceSpawn(argv[2]),
                havrion::bench::processCpuMs(), havrion::bench::peakResidentMb(),
                double(havrion::bench::runQueueWaitNs()) / 1e6);
    return 0;
}
