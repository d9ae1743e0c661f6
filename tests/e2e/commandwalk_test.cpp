// Every command the user can reach, walked through the program's own start: each menu
// item, tool-bar button, push button and link of the main window and of each window type.
// An enabled command must do something the user can see or keep: open a window or a
// dialog, ask or tell something, change the model or a file, hand something to the
// desktop or the clipboard, or show another page. A disabled command says why in its
// tooltip.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <functional>
#include <map>

#include "feeds/forliste.h"
#include "foundation/adresser.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "support/testenv.h"
#include "support/urlrecorder.h"
#include "widgets/clicklabel.h"
#include "widgets/mdichildwindow.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlfeedlistworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

// Counts the signals of objects: a model object's changed(), the tree's row changes.
class SignalCounter : public QObject {
    Q_OBJECT
public:
    int count = 0;
    void watchChanged(QObject *object)
    {
        const int index = object->metaObject()->indexOfSignal("changed()");
        if (index >= 0)
            connect(object, object->metaObject()->method(index), this,
                    metaObject()->method(metaObject()->indexOfSlot("hit()")));
    }
    void watchModel(QAbstractItemModel *model)
    {
        connect(model, &QAbstractItemModel::rowsInserted, this, &SignalCounter::hit);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &SignalCounter::hit);
        connect(model, &QAbstractItemModel::dataChanged, this, &SignalCounter::hit);
        connect(model, &QAbstractItemModel::modelReset, this, &SignalCounter::hit);
    }
public slots:
    void hit() { ++count; }
};

// While a command runs: every modal dialog and popup menu it opens is noted and closed, as
// a user would cancel it.
class ModalCloser : public QObject {
public:
    QStringList seen;
    ModalCloser()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { closeOne(); });
        m_timer.start();
    }

private:
    void closeOne()
    {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            seen << popupName(popup);
            popup->close();
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        seen << modal->metaObject()->className();
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
    static QString popupName(QWidget *popup) { return QStringLiteral("popup ") + popup->objectName(); }

    QTimer m_timer;
};

// What the user can see or keep, before and after a command.
struct Snapshot {
    QSet<QWidget *> topLevels;
    QList<QMdiSubWindow *> subWindows;
    QMdiSubWindow *active = nullptr;
    QHash<QString, QPair<qint64, qint64>> files;  // size, modification time
    QStringList pages;                            // the current page of every page control
    QList<bool> checked;
    QStringList shown;  // what the window's controls show
};

// What a control shows the user: its text, value, state and, for lists, tables and
// trees, the rows with their check marks, the selection and the current row.
void describe(const QWidget *control, QStringList &out)
{
    if (!control->isVisible())
        return;
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(control))
        text = label->text();
    else if (auto *edit = qobject_cast<const QLineEdit *>(control))
        text = edit->text();
    else if (auto *spin = qobject_cast<const QAbstractSpinBox *>(control))
        text = spin->text();
    else if (auto *combo = qobject_cast<const QComboBox *>(control))
        text = combo->currentText() + QLatin1Char('/') + QString::number(combo->count());
    else if (auto *rich = qobject_cast<const QTextEdit *>(control))
        text = rich->toPlainText();
    else if (auto *plainEdit = qobject_cast<const QPlainTextEdit *>(control))
        text = plainEdit->toPlainText();
    else if (auto *button = qobject_cast<const QAbstractButton *>(control))
        text = button->text() + (button->isChecked() ? QStringLiteral("[x]") : QString());
    else if (auto *view = qobject_cast<const QAbstractItemView *>(control); view && view->model()) {
        const QAbstractItemModel *model = view->model();
        std::function<void(const QModelIndex &, int)> rows = [&](const QModelIndex &parent, int depth) {
            for (int r = 0; r < model->rowCount(parent) && r < 200; ++r)
                for (int c = 0; c < model->columnCount(parent) && c < 12; ++c) {
                    const QModelIndex index = model->index(r, c, parent);
                    text += index.data().toString() + index.data(Qt::CheckStateRole).toString() + QLatin1Char('|');
                    if (c == 0 && depth < 3)
                        rows(index, depth + 1);
                }
        };
        rows(QModelIndex(), 0);
        if (view->selectionModel())
            for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
                text += QStringLiteral("sel%1.%2").arg(index.row()).arg(index.column());
        text += QStringLiteral("cur%1").arg(view->currentIndex().row());
    }
    out << control->objectName() + (control->isEnabled() ? QStringLiteral("+") : QStringLiteral("-")) + text;
}

Snapshot takeSnapshot(Tmainform &main, QWidget *window)
{
    Snapshot s;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            s.topLevels.insert(w);
    s.subWindows = main.mdiArea()->subWindowList();
    for (const QMdiSubWindow *sub : s.subWindows)
        s.shown << QStringLiteral("frame %1,%2 %3x%4 %5")
                       .arg(sub->x())
                       .arg(sub->y())
                       .arg(sub->width())
                       .arg(sub->height())
                       .arg(int(sub->windowState()));
    s.active = main.mdiArea()->activeSubWindow();
    QDirIterator it(testRoot(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        s.files.insert(info.filePath(), {info.size(), info.lastModified().toMSecsSinceEpoch()});
    }
    if (window) {
        for (const QTabWidget *tabs : window->findChildren<QTabWidget *>())
            s.pages << tabs->objectName() + QLatin1Char('=') + QString::number(tabs->currentIndex());
        for (const QStackedWidget *stack : window->findChildren<QStackedWidget *>())
            s.pages << stack->objectName() + QLatin1Char('=') + QString::number(stack->currentIndex());
        for (const QAction *a : window->findChildren<QAction *>())
            s.checked << a->isChecked() << a->isEnabled();
        for (const QWidget *control : window->findChildren<QWidget *>())
            describe(control, s.shown);
    }
    return s;
}

// One command: a QAction, or a button or link without an action.
struct Command {
    QString path;  // where the user finds it
    QPointer<QAction> action;
    QPointer<QWidget> control;
    QString name() const { return action ? action->objectName() : control ? control->objectName() : QString(); }
};

QString plain(QString text) { return text.remove(QLatin1Char('&')).trimmed(); }

// The reason a disabled command gives: its tooltip, when it says more than the command's text.
bool givesReason(const Command &c)
{
    if (c.action)
        return !c.action->toolTip().isEmpty() && plain(c.action->toolTip()) != plain(c.action->text());
    if (auto *button = qobject_cast<QAbstractButton *>(c.control.data()))
        return !button->toolTip().isEmpty() && plain(button->toolTip()) != plain(button->text());
    return c.control && !c.control->toolTip().isEmpty();
}

// A part Qt's own controls make for themselves (a calendar's month menu, a spin box's
// buttons), not a command of the program; or a part of another window in the MDI area.
bool qtInternal(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QCalendarWidget *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QTabBar *>(p) || qobject_cast<const QLineEdit *>(p) ||
            qobject_cast<const QMdiSubWindow *>(p))
            return true;
    return false;
}

// The commands of a window, in the order a user meets them: its menus, its tool bars and
// its named buttons and links. Commands that close the window or the program come last.
QList<Command> commandsOf(QWidget *window)
{
    QList<Command> commands;
    QSet<const QAction *> taken;
    std::function<void(const QString &, const QList<QAction *> &)> addActions = [&](const QString &where,
                                                                                    const QList<QAction *> &actions) {
        for (QAction *a : actions) {
            // A tool bar's widget (a tool button, a box) is walked as the control it is.
            if (a->isSeparator() || !a->isVisible() || taken.contains(a) || qobject_cast<QWidgetAction *>(a))
                continue;
            taken.insert(a);
            const QString path =
                where + QStringLiteral(" > ") +
                (a->text().isEmpty() ? a->objectName() + QLatin1Char(' ') + a->toolTip() : plain(a->text()));
            if (a->menu())
                addActions(path, a->menu()->actions());
            else
                commands.push_back({path, a, nullptr});
        }
    };
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        if (!qtInternal(bar, window))
            addActions(QStringLiteral("menu"), bar->actions());
    for (QToolBar *bar : window->findChildren<QToolBar *>())
        if (!qtInternal(bar, window))
            addActions(QStringLiteral("toolbar ") + bar->objectName(), bar->actions());
    // Popup menus the window owns (context menus, a button's menu); not the menus Qt's
    // own controls make for themselves (a calendar's month list).
    for (QMenu *menu : window->findChildren<QMenu *>())
        if (!qtInternal(menu, window))
            addActions(QStringLiteral("popup ") + menu->objectName(), menu->actions());
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // The page controls' own scroll buttons are Qt's, not the program's commands; radio
        // buttons and check boxes are settings, not commands.
        if (button->objectName().isEmpty() || qtInternal(button, window) ||
            (!qobject_cast<QPushButton *>(button) && !qobject_cast<QToolButton *>(button)))
            continue;
        if (auto *tool = qobject_cast<QToolButton *>(button); tool && tool->defaultAction())
            continue;
        commands.push_back({QStringLiteral("button ") + button->objectName(), nullptr, button});
    }
    for (TClickLabel *link : window->findChildren<TClickLabel *>())
        if (!link->objectName().isEmpty() && !qtInternal(link, window))
            commands.push_back({QStringLiteral("link ") + link->objectName(), nullptr, link});
    std::stable_partition(commands.begin(), commands.end(), [](const Command &c) {
        static const QRegularExpression leaving(QStringLiteral("exit|close|sluit|afslu|quit|cancel|annul"),
                                                QRegularExpression::CaseInsensitiveOption);
        return !leaving.match(c.name()).hasMatch();
    });
    return commands;
}

// Every command a window holds, whether the walk meets it or not: each action (not a
// separator, not a submenu's own item, not a control of a tool bar), each push and tool
// button, each link. Qt's own parts are left out. A tool button that shows an action is
// that action. The names say where the user finds each one.
struct Held {
    QString name;
    QStringList within;  // the names of the pages, panels and menus around it
};
struct Inventory {
    QHash<const QObject *, Held> names;
};

// The name of a control for the walk's table: its objectName, or what it shows and where.
QString inventoryName(const QObject *object)
{
    if (!object->objectName().isEmpty())
        return object->objectName();
    QString shown;
    if (auto *a = qobject_cast<const QAction *>(object))
        shown = plain(a->text());
    else if (auto *b = qobject_cast<const QAbstractButton *>(object))
        shown = plain(b->text().isEmpty() ? b->toolTip() : b->text());
    else if (auto *l = qobject_cast<const QLabel *>(object))
        shown = l->text().left(40);
    QString where;
    for (const QObject *p = object->parent(); p && where.isEmpty(); p = p->parent())
        where = p->objectName();
    return QStringLiteral("unnamed %1 \"%2\" in %3").arg(QLatin1String(object->metaObject()->className()), shown, where);
}

// A part of Qt's own controls, or of another window (a dialog or an MDI child) that lives
// below the window.
bool notACommandOf(const QObject *object, const QWidget *window)
{
    const QObject *holder = object;
    while (holder && (!holder->isWidgetType() || qobject_cast<const QMenu *>(holder)))
        holder = holder->parent();
    if (!holder || static_cast<const QWidget *>(holder)->window() != window->window())
        return true;
    for (const QObject *p = object; p && p != window; p = p->parent())
        if (qobject_cast<const QCalendarWidget *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QTabBar *>(p) || qobject_cast<const QLineEdit *>(p) ||
            qobject_cast<const QMdiSubWindow *>(p) || qobject_cast<const QTextEdit *>(p) ||
            qobject_cast<const QPlainTextEdit *>(p) || qobject_cast<const QComboBox *>(p))
            return true;
    return false;
}

Held heldAs(const QObject *object)
{
    Held held{inventoryName(object), {}};
    for (const QObject *p = object->parent(); p; p = p->parent())
        if (!p->objectName().isEmpty())
            held.within << p->objectName();
    return held;
}

Inventory inventoryOf(QWidget *window)
{
    Inventory inventory;
    // A tool bar's own show-or-hide item is Qt's, like the buttons Qt adds to a bar too narrow
    // for its items ("qt_toolbar_ext_button").
    QSet<const QAction *> qtItems;
    for (const QToolBar *bar : window->findChildren<QToolBar *>())
        qtItems.insert(bar->toggleViewAction());
    for (QAction *a : window->findChildren<QAction *>())
        if (!a->isSeparator() && !a->menu() && !qobject_cast<QWidgetAction *>(a) && !qtItems.contains(a) &&
            !notACommandOf(a, window))
            inventory.names.insert(a, heldAs(a));
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if ((!qobject_cast<QPushButton *>(b) && !qobject_cast<QToolButton *>(b)) || notACommandOf(b, window) ||
            b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (auto *tool = qobject_cast<QToolButton *>(b); tool && tool->defaultAction())
            continue;  // the action it shows
        inventory.names.insert(b, heldAs(b));
    }
    for (QLabel *label : window->findChildren<QLabel *>())
        if ((qobject_cast<TClickLabel *>(label) || label->text().contains(QLatin1String("<a "))) &&
            !notACommandOf(label, window))
            inventory.names.insert(label, heldAs(label));
    return inventory;
}

// A control is reachable when its page chain shows it and nothing hides it by design.
bool reachable(QWidget *control, QWidget *window)
{
    showPageChain(control, window);
    for (QWidget *p = control; p && p != window; p = p->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
            tabs && tabs->indexOf(p) >= 0 && !tabs->isTabVisible(tabs->indexOf(p)))
            return false;
    return control->isVisibleTo(window);
}

struct WalkResult {
    QStringList idle;    // enabled and did nothing
    QStringList unsaid;  // disabled without a reason
    QStringList missed;  // held by the window, met by no walk and not in the walk's table
    int walked = 0;
};

// Commands the walk of a window does not meet, each with the reason: the names of
// controls, or of a page or panel whose every command is meant.
using NotWalked = std::map<QString, const char *>;

bool listedAsNotWalked(const Held &held, const NotWalked &table)
{
    if (table.count(held.name))
        return true;
    for (const QString &around : held.within)
        if (table.count(around))
            return true;
    return false;
}

// Walks the commands of the window `open` gives (the main window when it gives nullptr),
// opening it again when a command closed it, and preparing it before each command.
WalkResult walk(WindowWorld &w, const std::function<QWidget *()> &open, const std::function<void()> &prepare,
                const std::map<QString, std::function<void(QWidget *)>> &typedFirst, const QString &only = QString(),
                const NotWalked &notWalked = {})
{
    WalkResult result;
    Tmainform &main = w.mainWindow();
    main.show();
    QPointer<QWidget> window = open();
    if (!window)
        window = &main;
    DesktopUrlRecorder desktop;
    if (prepare)
        prepare();
    QList<Command> commands = commandsOf(window);
    if (!only.isEmpty())
        commands.removeIf([&](const Command &c) { return !c.path.startsWith(only); });
    const Inventory inventory = inventoryOf(window);
    QHash<const QObject *, QString> pathOf;
    for (const Command &c : commands)
        pathOf.insert(c.action ? static_cast<const QObject *>(c.action.data()) : c.control.data(), c.path);
    QSet<QString> met;
    QList<Command> reopened;  // the commands of the window opened again, in the same order
    for (qsizetype i = 0; i < commands.size(); ++i) {
        Command command = commands[i];
        if (!window) {
            window = open();
            if (!window)
                break;
            if (prepare)
                prepare();
            reopened = commandsOf(window);
            if (!only.isEmpty())
                reopened.removeIf([&](const Command &c) { return !c.path.startsWith(only); });
        }
        if (!command.action && !command.control) {
            // Gone with a window a command closed (or with a window closed after one): the
            // same command of the window opened again.
            if (reopened.size() == commands.size() && reopened[i].path == command.path)
                command = reopened[i];
            if (!command.action && !command.control)
                continue;
        }
        if (prepare)
            prepare();
        if (const auto typed = typedFirst.find(command.name()); typed != typedFirst.end())
            typed->second(window);
        const bool enabled = command.action ? command.action->isEnabled() : command.control->isEnabled();
        if (command.control && !reachable(command.control, window))
            continue;
        met.insert(command.path);
        if (!enabled) {
            if (!givesReason(command))
                result.unsaid << command.path;
            continue;
        }
        ++result.walked;
        SignalCounter changes;
        if (auto *child = qobject_cast<MdiChildWindow *>(window.data()))
            if (QObject *object = child->modelObject()) {
                changes.watchChanged(object);
                for (QObject *part : object->findChildren<QObject *>())
                    changes.watchChanged(part);
            }
        changes.watchChanged(w.world().stall);
        for (THest *horse : w.world().horses)
            changes.watchChanged(horse);
        changes.watchChanged(w.world().feedList);
        changes.watchModel(mainTree(&main).registerModel());
        QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, &changes, &SignalCounter::hit);
        const size_t told = w.messages().records.size();
        const qsizetype opened = desktop.opened.size();
        const Snapshot before = takeSnapshot(main, window);
        QStringList modals;
        {
            ModalCloser closer;
            if (command.action)
                command.action->trigger();
            else if (auto *button = qobject_cast<QAbstractButton *>(command.control.data()))
                button->click();
            else
                QTest::mouseClick(command.control, Qt::LeftButton);
            QTest::qWait(30);
            modals = closer.seen;
        }
        const Snapshot after = takeSnapshot(main, window);
        const bool didSomething =
            !modals.isEmpty() || w.messages().records.size() != told || desktop.opened.size() != opened || changes.count > 0 ||
            !window || before.topLevels != after.topLevels || before.subWindows != after.subWindows ||
            before.active != after.active || before.files != after.files || before.pages != after.pages ||
            before.checked != after.checked || before.shown != after.shown;
        if (!didSomething)
            result.idle << command.path;
        // Windows the command opened are closed again, without their close question.
        for (QMdiSubWindow *sub : main.mdiArea()->subWindowList())
            if (!before.subWindows.contains(sub) && sub->widget() != window) {
                if (auto *child = qobject_cast<MdiChildWindow *>(sub->widget()))
                    child->closeUnasked();
                else
                    sub->close();
            }
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && !before.topLevels.contains(top) && top != &main)
                top->close();
        runDeferredDeletes();
    }
    // What the window holds and the walk did not meet must be in the walk's table.
    if (only.isEmpty())
        for (auto it = inventory.names.cbegin(); it != inventory.names.cend(); ++it)
            if (!met.contains(pathOf.value(it.key())) && !listedAsNotWalked(it.value(), notWalked))
                result.missed << it.value().name;
    result.missed.sort();
    return result;
}

std::string listed(const QStringList &lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

struct WindowCase {
    const char *name;
    std::function<QWidget *(WindowWorld &)> open;
    std::function<void(WindowWorld &)> prepare;  // before each command; may be empty
    // A command that works on what the user has typed: what the user types first.
    std::map<QString, std::function<void(QWidget *)>> typedFirst = {};
    // Only the commands whose path starts so (empty: every command).
    QString only = {};
    // The window's commands this walk does not meet, with the reason.
    NotWalked notWalked = {};
};

void PrintTo(const WindowCase &c, std::ostream *os) { *os << c.name; }

class CommandWalk : public WindowTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(CommandWalk, EveryEnabledCommandDoesSomethingAndEveryDisabledOneSaysWhy)
{
    WindowWorld &w = *m_env;
    const WalkResult result = walk(
        w, [&] { return GetParam().open(w); },
        [&] {
            if (GetParam().prepare)
                GetParam().prepare(w);
        },
        GetParam().typedFirst, GetParam().only, GetParam().notWalked);
    EXPECT_GT(result.walked, 0);
    EXPECT_TRUE(result.idle.isEmpty()) << "enabled, did nothing:\n" << listed(result.idle);
    EXPECT_TRUE(result.unsaid.isEmpty()) << "disabled without a reason:\n" << listed(result.unsaid);
    EXPECT_TRUE(result.missed.isEmpty()) << "not walked and not in the walk's table:\n" << listed(result.missed);
}

// ---- What the walks do not meet -------------------------------------------------------------------
// Commands of a window that the walk's world does not show: each named with what keeps it
// from the walk. A new command the walk does not meet fails the walk until it is walked or
// named here.

// The report buttons (copy, print, store) of report views the walk's pages do not show.
const NotWalked kReportViews = {
    {"btnCopy", "a report view's copy, on report pages the walk does not show"},
    {"btnPrint", "a report view's print, on report pages the walk does not show"},
    {"btnStore", "a report view's store, on report pages the walk does not show"},
};

NotWalked joined(NotWalked a, const NotWalked &b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// Both models' horse windows.
const NotWalked kHorsePages = joined(
    kReportViews,
    {
        {"btnShopContinue", "the shop page, shown in shop mode only"},
        {"btnShopHelp", "the shop page, shown in shop mode only"},
        {"Button2", "the optimiser page, not shown for the walk's horse"},
        {"Button3", "the optimiser page, not shown for the walk's horse"},
        {"Simplex", "the optimiser page, not shown for the walk's horse"},
        {"btnCalculate", "the optimiser page, not shown for the walk's horse"},
        {"btnEstimate", "the optimiser page, not shown for the walk's horse"},
        {"btnHelp_Starch", "the optimiser page, not shown for the walk's horse"},
        {"btnAddSession", "the exercise programme, not shown for the walk's horse"},
        {"btnDeleteSession", "the exercise programme, not shown for the walk's horse"},
        {"btnClearProgram", "the exercise programme, not shown for the walk's horse"},
        {"btnTrainingHelp", "the exercise programme, not shown for the walk's horse"},
        {"lbl0", "the exercise programme's intensity links, not shown for the walk's horse"},
        {"lblLett", "the exercise programme's intensity links, not shown for the walk's horse"},
        {"lblModerat", "the exercise programme's intensity links, not shown for the walk's horse"},
        {"lblHard", "the exercise programme's intensity links, not shown for the walk's horse"},
        {"lblIntens", "the exercise programme's intensity links, not shown for the walk's horse"},
        {"btnNewMating", "a mare's breeding, not shown for the walk's horse"},
        {"btnOppdrettsHelp", "a young horse's breeding help, not shown for the walk's adult horse"},
        {"btnYoungHorseHelp", "a young horse's weight help, not shown for the walk's adult horse"},
        {"btnWeighthelp", "the weight help, not shown for the walk's horse"},
        {"btnWeightHelpClose", "the weight help's panel, opened by the weight help"},
        {"btnBeite", "the pasture page, not shown for the walk's horse"},
        {"btnBeitehjelp", "the pasture page, not shown for the walk's horse"},
        {"btnCancelTreatment", "the treatment editor's panel, opened by a treatment command"},
        {"btnShowHTML", "the treatment editor's panel, opened by a treatment command"},
        {"lblTreatmentURL", "the treatment editor's panel, opened by a treatment command"},
        {"btnForvalgOK", "the feed choice's panel, closed once the walk has closed the choice"},
        {"btnForvalgHjelp", "the feed choice's panel, closed once the walk has closed the choice"},
        {"btnSelectOtherFeedlist", "the feed choice's panel, closed once the walk has closed the choice"},
        {"btnSelectfromStableFeedlist", "the feed choice's panel, closed once the walk has closed the choice"},
        {"btnNullstill2", "the meal sheet's second grid, not shown for the walk's horse"},
    });

const NotWalked kXmlHorsePages = joined(
    kHorsePages,
    {
        {"btnBreedHelp", "not on this model's form (hidden)"},
        {"btnFjernBilde", "not on this model's form (hidden)"},
        {"btnUpdateHorse", "hidden on this model's definition page in the walk's state"},
    });

// Both models' feed-list windows.
const NotWalked kFeedListPanels = {
    {"btnCancel", "a panel opened by another command of the window"},
    {"btnCancelBrandCopy", "the brand copy's panel, opened by copying a brand list"},
    {"btnCancelCopy", "the panel of copied feeds the list already holds"},
    {"btnCopyAll", "the panel of copied feeds the list already holds"},
    {"btnCopyCurrent", "the panel of copied feeds the list already holds"},
    {"btnJumpCurrent", "the panel of copied feeds the list already holds"},
    {"btnCancelFeedEditor", "the feed editor, shown when a feed is opened"},
    {"btnOKFeedEditor", "the feed editor, shown when a feed is opened"},
    {"btnToggleDM_PerKg", "the feed editor, shown when a feed is opened"},
    {"btnPrintFeed", "the feed editor, shown when a feed is opened"},
    {"btnEmail_Feedanalysis", "the feed editor, shown when a feed is opened"},
    {"btn_Forliste_tsFeedEdit_help", "the feed editor, shown when a feed is opened"},
    {"lblDCAB", "the feed editor, shown when a feed is opened"},
    {"lblDryMatter", "the feed editor, shown when a feed is opened"},
    {"lblFeedURL", "a feed's web link, shown for a feed that has one"},
    {"lblFeedProducerURL", "a producer's web link, shown for a feed that has one"},
    {"lblFeedProducerEmail", "a producer's mail link, shown for a feed that has one"},
    {"btnCloseCompare", "the comparison's panel, opened by the comparison"},
    {"btnPrintFeedComparison", "the comparison's panel, opened by the comparison"},
    {"btnSaveList", "the sequence editor's panel, opened by the order command"},
    {"btnSlettBrand", "the brand lists' panel, opened by the brand command"},
    {"btnNoTemplateFeed", "the template panel of a new feed, opened by the new-feed command"},
    {"btnGetFeedByID", "the download page, offered on-line only (the walk is off-line)"},
    {"lblDownloadFeedAnalysis", "the download page, offered on-line only (the walk is off-line)"},
};

// Both models' stable windows.
const NotWalked kStablePages = joined(
    kReportViews, {
                      {"btnHorseInfo", "a horse chosen in the stable's horse list"},
                      {"btnPlanVaccinations", "the treatments page's plan, opened by a treatment command"},
                      {"btnStableMealChart", "the feeding page's meal chart, not shown for the walk's stable"},
                  });

// A right click on the node of the object in the main window's tree: the node is chosen
// and its popup menu prepared (and closed again, as a user who changes his mind).
void rightClickNode(WindowWorld &w, const QObject *object)
{
    MainTree *tree = &mainTree(&w.mainWindow());
    tree->expandAll();
    const QModelIndex index = tree->registerModel()->indexOf(object);
    tree->scrollTo(index);
    tree->setCurrentIndex(index);
    ModalCloser closer;
    const QPoint at = tree->visualRect(index).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(tree->viewport(), &click);
}

// The main window as a user has it mid-work: the stable's window open, and a horse chosen
// in the tree with its popup menu prepared by a right click.
void mainWindowMidWork(WindowWorld &w)
{
    OpenWindow(*w.world().stall);
    // The user has moved the stable's window aside: the cascade has a window to put in place
    // (it moves windows, and keeps their sizes).
    if (QMdiSubWindow *sub = w.mainWindow().mdiArea()->activeSubWindow())
        sub->move(60, 40);
    rightClickNode(w, w.world().horse(QStringLiteral("Blesen")));
}

// The tree's popup menu of each other kind of node: a stable, a loose feed list, and the
// imported stable of the XML model and one of its horses.
const QString kTreePopup = QStringLiteral("popup pop_tvAll");
QObject *xmlStableNode(WindowWorld &w) { return importXmlStable(w); }
QObject *xmlHorseNode(WindowWorld &w)
{
    TStable *stable = importXmlStable(w);
    return stable ? stable->GetHorse(QStringLiteral("Zwerver")) : nullptr;
}

const WindowCase kWindows[] = {
    {"MainWindow",
     [](WindowWorld &) -> QWidget * { return nullptr; },
     mainWindowMidWork,
     {},
     {},
     {{"popReadObject", "shown for a stable: walked on the stable's popup"},
      {"popDefineBreed", "shown for a horse of the XML model: walked on that horse's popup"},
      {"actShopKeeper", "the shop keeper's button, shown in shop mode only"},
      {"actOpenSource", "the open-source feed list, offered on-line only (the walk is off-line)"},
      {"lblGetNewVersion", "the new-version link, shown when the server knows a newer version"},
      {"actExtra", "hidden in the walk's world"}}},
    {"TreePopupOfAStable",
     [](WindowWorld &) -> QWidget * { return nullptr; },
     [](WindowWorld &w) { rightClickNode(w, w.world().stall); },
     {},
     kTreePopup},
    {"TreePopupOfAFeedList",
     [](WindowWorld &) -> QWidget * { return nullptr; },
     [](WindowWorld &w) { rightClickNode(w, w.world().feedList); },
     {},
     kTreePopup},
    {"TreePopupOfAnXmlStable",
     [](WindowWorld &) -> QWidget * { return nullptr; },
     [](WindowWorld &w) { rightClickNode(w, xmlStableNode(w)); },
     {},
     kTreePopup},
    {"TreePopupOfAnXmlHorse",
     [](WindowWorld &) -> QWidget * { return nullptr; },
     [](WindowWorld &w) { rightClickNode(w, xmlHorseNode(w)); },
     {},
     kTreePopup},
    {"HorseWindow",
     [](WindowWorld &w) -> QWidget * { return horseWindowPage(w, "tsHesteInformasjon"); },
     {},
     // "Update" takes in what was typed and not yet left.
     {{QStringLiteral("btnUpdateHorse"),
       [](QWidget *window) { control<QLineEdit>(window, "edUELN")->setText(QStringLiteral("NL-528-0001")); }},
      // "0" under the maintenance correction puts back a meter the user has moved.
      {QStringLiteral("lblKorr0"), [](QWidget *window) { control<QSlider>(window, "TurboMeter")->setValue(10); }},
      // "Refresh" takes in a birth date typed and not yet left.
      {QStringLiteral("btnRefreshInfo"),
       [](QWidget *window) { control<QDateEdit>(window, "dtpFodselsDato")->setDate(QDate(2015, 5, 1)); }},
      // The stable's list again after the user closed the choice.
      {QStringLiteral("btnSelectfromStableFeedlist"),
       [](QWidget *window) { control<QPushButton>(window, "btnCancelForvalg")->click(); }},
      // "Register" takes an owner typed into the owner box into the address book.
      {QStringLiteral("btnRegistrer"),
       [](QWidget *window) {
           auto *owner = control<QComboBox>(window, "cbHesteeier");
           if (owner->isEditable())
               owner->setEditText(QStringLiteral("Anna Bos"));
       }},
      // "Reset" on the meal sheet takes back a split of the feed chosen there.
      {QStringLiteral("btnNullstill"),
       [](QWidget *window) {
           auto *meals = control<QAbstractItemView>(window, "otMealSheet");
           meals->setCurrentIndex(meals->model()->index(0, 0));
           control<QPushButton>(window, "btnFordelLikt")->click();
       }},
      // "Remove picture" takes away a picture the user chose.
      {QStringLiteral("btnFjernBilde"),
       [](QWidget *window) {
           if (auto *horse = qobject_cast<THest *>(qobject_cast<MdiChildWindow *>(window)->modelObject()))
               horse->SetBildefilnavn(testRoot() + QStringLiteral("/blesen.jpg"));
       }},
      // "Sort" puts a weighing entered out of date order in its place.
      {QStringLiteral("btnSorter"),
       [](QWidget *window) {
           if (auto *horse = qobject_cast<THest *>(qobject_cast<MdiChildWindow *>(window)->modelObject()))
               horse->VektListe()->Add(QDate(2020, 1, 1), 480.0);
       }}},
     {},
     kHorsePages},
};

INSTANTIATE_TEST_SUITE_P(Windows, CommandWalk, ::testing::ValuesIn(kWindows),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- The horse window of the XML model -------------------------------------------------------

// Zwerver of the imported stable "Weide" (xmlhorseworld.h), fed with the stable's three
// feeds, in its own window, maximised.
QWidget *openXmlHorseWindow(WindowWorld &w) { return horseScreenPage(w, "tsHesteInformasjon"); }

const WindowCase kXmlHorseWindows[] = {
    {"XmlHorseWindow",
     openXmlHorseWindow,
     {},
     // "0" under the maintenance correction puts back a meter the user has moved.
     {{QStringLiteral("lblKorr0"), [](QWidget *window) { control<QSlider>(window, "TurboMeter")->setValue(10); }},
      // "Refresh" takes in a name typed and not yet left (a changed birth date is taken
      // as it changes).
      {QStringLiteral("btnRefreshInfo"),
       [](QWidget *window) { control<QLineEdit>(window, "edHorseName")->setText(QStringLiteral("Zwerver Twee")); }},
      // The stable's list again after the user closed the choice.
      {QStringLiteral("btnSelectfromStableFeedlist"),
       [](QWidget *window) { control<QPushButton>(window, "btnCancelForvalg")->click(); }}},
     {},
     kXmlHorsePages},
};

INSTANTIATE_TEST_SUITE_P(XmlHorse, CommandWalk, ::testing::ValuesIn(kXmlHorseWindows),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- The two feed-list windows ------------------------------------------------------------

const WindowCase kFeedListWindows[] = {
    // Opened as the program opens it (its feed-list windows have the main window's commands).
    {"FeedListWindow",
     [](WindowWorld &w) -> QWidget * {
         auto *window = qobject_cast<QWidget *>(OpenWindow(*w.world().feedList));
         if (!window)
             return nullptr;
         window->parentWidget()->showMaximized();
         showPageChain(window->findChild<QWidget *>(QStringLiteral("tsFeeds")), window);
         return window;
     },
     {},
     {},
     {},
     kFeedListPanels},
    {"XmlFeedListWindow",
     [](WindowWorld &w) -> QWidget * { return feedListInfoPage(w, "tsFeedEdit"); },
     {},
     {},
     {},
     kFeedListPanels},
};

INSTANTIATE_TEST_SUITE_P(FeedLists, CommandWalk, ::testing::ValuesIn(kFeedListWindows),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- The stable windows, the feed-mixing window and the person register -----------------------

// The person register as a user has it: a few contacts in the book, opened from the main
// window's Contacts item.
QWidget *stableWalkPersonRegister(WindowWorld &w)
{
    TAdresser &book = GlobalAddressBook();
    if (book.count() == 0) {
        const struct {
            const char *name, *street, *mail;
            TAdrKategori category;
        } contacts[] = {
            {"J. de Vries", "Stalweg 4", "jdevries@example.org", TAdrKategori::StableOwner},
            {"Anna Bos", "Weideland 12", "anna.bos@example.org", TAdrKategori::Horseowner},
        };
        for (const auto &c : contacts) {
            TAdrRec r;
            r.navn = QString::fromUtf8(c.name);
            r.Gate = QString::fromUtf8(c.street);
            r.epost = QString::fromUtf8(c.mail);
            r.AdressatKategori = c.category;
            book.AddRecord(r);
        }
    }
    w.mainWindow().show();
    control<QAction>(&w.mainWindow(), "miContacts")->trigger();
    return qobject_cast<QWidget *>(OpenedWindow(book));
}

// The feed-mixing window as a user makes it: File > new feed mix, named, then two feeds of
// the stable's list double-clicked into the mix. Opened again (a command closed it), the
// mix list's node is opened again and filled the same way.
QWidget *stableWalkFeedMix(WindowWorld &w)
{
    ModelRegister &reg = w.mainWindow().Register();
    auto *mix = qobject_cast<TForListe *>(reg.LeverForlisteNode(QStringLiteral("Mengsel")));
    if (!mix) {
        w.messages().inputs.push_back(QStringLiteral("Mengsel"));
        control<QAction>(&w.mainWindow(), "miNewFeedMix")->trigger();
        mix = qobject_cast<TForListe *>(reg.LeverForlisteNode(QStringLiteral("Mengsel")));
    } else {
        OpenWindow(*mix, WindowKind::FeedMix);
    }
    auto *window = mix ? qobject_cast<QWidget *>(OpenedWindow(*mix, WindowKind::FeedMix)) : nullptr;
    if (!window)
        return nullptr;
    window->parentWidget()->showMaximized();
    auto *lists = control<QComboBox>(window, "cbMixFeedlist");
    lists->setCurrentIndex(lists->findText(QStringLiteral("Winterrantsoen")));
    auto *tree = control<QTreeWidget>(window, "tvFeeds");
    for (const char *name : {"Weidehooi", "Haver"})
        for (QTreeWidgetItem *item : tree->findItems(QLatin1String(name), Qt::MatchExactly | Qt::MatchRecursive))
            if (control<QListWidget>(window, "lbMixFor")->findItems(QLatin1String(name), Qt::MatchExactly).isEmpty())
                emit tree->itemDoubleClicked(item, 0);
    return window;
}

const WindowCase kStableWindows[] = {
    {"StableWindow",
     [](WindowWorld &w) { return qobject_cast<QWidget *>(OpenWindow(*w.world().stall)); },
     {},
     {},
     {},
     kStablePages},
    {"XmlStableWindow",
     [](WindowWorld &w) { return xmlStableWindowPage(w, "tsStable"); },
     {},
     {},
     {},
     joined(kStablePages,
            {{"btnClipCopy_tsTreatmentReport", "on the treatment list's page, hidden for this model"},
             {"btnEmail_tsTreatmentReport", "on the treatment list's page, hidden for this model"},
             {"btnPrint_tsTreatmentReport", "on the treatment list's page, hidden for this model"},
             {"btnStore_tsTreatmentReport", "on the treatment list's page, hidden for this model"},
             {"btnDeleteReports", "on the report files' page, hidden for this model"}})},
    {"FeedMixWindow", stableWalkFeedMix, {}},
    {"PersonRegister",
     stableWalkPersonRegister,
     {},
     // Save keeps what was typed into an opened contact; Delete works on a chosen name.
     {{QStringLiteral("btnSave"),
       [](QWidget *window) {
           auto *names = control<QListWidget>(window, "lbNameList");
           names->setCurrentRow(0);
           emit names->itemActivated(names->item(0));
           control<QLineEdit>(window, "edTelefon")->setText(QStringLiteral("0612345678"));
       }},
      {QStringLiteral("btnDelete"),
       [](QWidget *window) { control<QListWidget>(window, "lbNameList")->setCurrentRow(1); }}}},
};

INSTANTIATE_TEST_SUITE_P(Stables, CommandWalk, ::testing::ValuesIn(kStableWindows),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion::test

#include "commandwalk_test.moc"
