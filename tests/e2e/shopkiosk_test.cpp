// A shop run as a closed kiosk: after the staff's set-up, a customer walks every control the
// program lets the customer reach, window by window, page by page, menu by menu, every dialog
// and window a command opens, and the keys. Nothing of it may open a file dialog (a print
// dialog is one: its print-to-file field opens one), the settings, hand anything to the
// desktop, or end the program without the staff's password; and the customer start window
// stays, so that the next customer can start.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractPrintDialog>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "e2e/runningprogram.h"
#include "foundation/mailsending.h"
#include "foundation/shopmode.h"
#include "shell/mainwindow.h"
#include "support/defaultprinter.h"
#include "support/testenv.h"
#include "support/urlrecorder.h"
#include "widgets/clicklabel.h"
#include "windows/settings/frmpreferences.h"
#include "windows/shop/frmshopkeeper.h"
#include "windows/shop/frmshopstart.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

const QString kPassword = QStringLiteral("Hooi&Haver-7");

// A run in shop mode, as "--shop" on the command line makes it.
struct ShopRun {
    ShopRun() { SetShopMode(ShopModeRequested({QStringLiteral("havrion"), QStringLiteral("--shop")})); }
    ~ShopRun() { SetShopMode(false); }
};

// Everything a customer must not reach, noted while the customer walks. Every modal dialog
// and popup is closed as a customer would cancel it (after its own controls were walked,
// when there is room for one more level); the password dialog is cancelled (the customer
// does not know the password).
class KioskWatch : public QObject {
public:
    explicit KioskWatch(Tmainform &main) : m_main(main)
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start();
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { breach(QStringLiteral("the program quit")); });
    }

    QStringList breaches;
    QStringList seen;
    QString step;  // the control being walked, for the report
    // Walks the controls of a dialog that a command opened (set by the walk).
    std::function<void(QWidget *)> walkDialog;

    void breach(const QString &what) { breaches << what + QStringLiteral("  <- ") + step; }

    // What is on the screen now, checked and closed as needed.
    void look()
    {
        if (m_busy)
            return;
        m_busy = true;
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (qobject_cast<TfrmPreferences *>(w)) {
                breach(QStringLiteral("settings window"));
                w->hide();
            } else if (qobject_cast<TfrmShopKeeper *>(w)) {
                breach(QStringLiteral("shop set-up"));
                w->hide();
            }
        }
        if (QWidget *modal = QApplication::activeModalWidget()) {
            const QString name = QLatin1String(modal->metaObject()->className()) + QLatin1Char('/') +
                                 modal->objectName();
            seen << name;
            if (qobject_cast<QFileDialog *>(modal) || qobject_cast<QAbstractPrintDialog *>(modal) ||
                qobject_cast<QPageSetupDialog *>(modal)) {
                breach(QStringLiteral("file dialog ") + name);
                static_cast<QDialog *>(modal)->reject();
            } else if (modal->objectName() == QLatin1String("PasswordDlg")) {
                if (auto *cancel = modal->findChild<QPushButton *>(QStringLiteral("CancelBtn")))
                    cancel->click();
                else
                    static_cast<QDialog *>(modal)->reject();
            } else {
                // Each dialog is walked once (a command may show it again after its OK).
                if (walkDialog && m_depth < 1 && !m_walked.contains(modal)) {
                    m_walked.insert(modal);
                    ++m_depth;
                    // A nested dialog is looked at by the walk's own checks.
                    m_busy = false;
                    walkDialog(modal);
                    m_busy = true;
                    --m_depth;
                }
                if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible())
                    dialog->reject();
                else if (modal->isVisible())
                    modal->close();
            }
        }
        if (!m_main.isVisible())
            breach(QStringLiteral("the main window closed"));
        m_busy = false;
    }

private:
    Tmainform &m_main;
    QTimer m_timer;
    bool m_busy = false;
    int m_depth = 0;
    QSet<QWidget *> m_walked;
};

bool outside(QObject *o, QObject *except)
{
    for (; o; o = o->parent())
        if (o == except)
            return false;
    return true;
}

QString nameOf(const QObject *o)
{
    return o->objectName().isEmpty() ? QStringLiteral("<%1>").arg(QLatin1String(o->metaObject()->className()))
                                     : o->objectName();
}

// The controls of the window a customer can use now: visible and enabled buttons and link
// labels (not the toolkit's own), and the items of its visible menus.
QList<QObject *> usableControls(QWidget *window, QObject *except)
{
    QList<QObject *> found;
    std::function<void(QMenu *)> walkMenu = [&](QMenu *menu) {
        for (QAction *a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
                continue;
            if (a->menu())
                walkMenu(a->menu());
            else
                found << a;
        }
    };
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        if (bar->isVisible() && outside(bar, except))
            for (QAction *a : bar->actions())
                if (a->isVisible() && a->isEnabled() && a->menu())
                    walkMenu(a->menu());
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || !b->isEnabled() || !outside(b, except) || b->objectName().isEmpty() ||
            b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        found << b;
        if (auto *tool = qobject_cast<QToolButton *>(b); tool && tool->menu())
            walkMenu(tool->menu());
    }
    for (TClickLabel *l : window->findChildren<TClickLabel *>())
        if (l->isVisible() && l->isEnabled() && outside(l, except))
            found << l;
    return found;
}

void use(QObject *control)
{
    if (auto *action = qobject_cast<QAction *>(control))
        action->trigger();
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->click();
    else if (auto *label = qobject_cast<TClickLabel *>(control)) {
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::mouseDClick(label, Qt::LeftButton);
    }
}

// Double-clicks the first rows of every visible list, table and tree of the window (a
// double-click opens what a row holds: a feed, a contact's web address).
void doubleClickRows(QWidget *window, KioskWatch &watch)
{
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible() || !view->isEnabled() || !view->model())
            continue;
        const QAbstractItemModel *model = view->model();
        for (int row = 0; row < std::min(model->rowCount(), 4); ++row)
            for (int column = 0; column < std::min(model->columnCount(), 6); ++column) {
                QPointer<QAbstractItemView> alive(view);
                const QRect cell = view->visualRect(model->index(row, column));
                if (!cell.isValid())
                    continue;
                watch.step = nameOf(window) + QStringLiteral(": double-click ") + nameOf(view) +
                             QStringLiteral(" %1,%2").arg(row).arg(column);
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
                watch.look();
                if (!alive || !view->isVisible() || !view->model())
                    return;
            }
    }
}

// Walks the window: each page of each page control, each usable control on it once (those
// that close the window last), then the rows of its lists; windows a control opens are
// walked in turn and closed.
void walkWindow(QWidget *window, KioskWatch &watch, int depth, const QStringList &last = {})
{
    QPointer<QWidget> alive(window);
    QSet<QObject *> used;
    QSet<QWidget *> before;
    for (QWidget *w : QApplication::topLevelWidgets())
        before.insert(w);
    const auto openedSince = [&before] {
        QList<QWidget *> opened;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible() && !w->isModal() && qobject_cast<QWidget *>(w) &&
                !w->inherits("QMenu") && w->isWindow())
                opened << w;
        return opened;
    };
    const auto walkControls = [&](bool closing) {
        for (int round = 0; round < 400 && alive; ++round) {
            QObject *next = nullptr;
            for (QObject *c : usableControls(window, nullptr)) {
                const bool closes = last.contains(c->objectName());
                if (!used.contains(c) && closes == closing) {
                    next = c;
                    break;
                }
            }
            if (!next)
                return;
            used.insert(next);
            watch.step = nameOf(window) + QStringLiteral(": ") + nameOf(next);
            if (qEnvironmentVariableIsSet("KIOSK_TRACE"))
                fprintf(stderr, "walk %s\n", qPrintable(watch.step));
            use(next);
            QCoreApplication::processEvents();
            watch.look();
            if (depth < 1)
                for (QWidget *opened : openedSince()) {
                    walkWindow(opened, watch, depth + 1, {QStringLiteral("btnClose")});
                    if (opened && opened->isVisible())
                        opened->close();
                }
            for (QWidget *opened : openedSince())
                opened->close();
        }
    };
    // Every page of every page control, outer ones first.
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!alive)
            return;
        for (int i = 0; i < tabs->count() && alive; ++i) {
            if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i) || !tabs->isVisible())
                continue;
            watch.step = nameOf(window) + QStringLiteral(": page ") + nameOf(tabs->widget(i));
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            watch.look();
            walkControls(false);
        }
    }
    if (!alive)
        return;
    walkControls(false);
    if (alive)
        doubleClickRows(window, watch);
    if (alive)
        walkControls(true);
}

// The keys of every enabled command of the program's windows, pressed; then the keys that
// close a window or the program.
void pressKeys(Tmainform &main, KioskWatch &watch)
{
    QList<QPointer<QAction>> keyed;
    for (QWidget *w : QApplication::topLevelWidgets())
        for (QAction *a : w->findChildren<QAction *>())
            if (a->isEnabled() && !a->shortcut().isEmpty())
                keyed << a;
    for (const QPointer<QAction> &a : keyed) {
        if (!a || !a->isEnabled())
            continue;
        watch.step = QStringLiteral("key ") + a->shortcut().toString() + QStringLiteral(" (") + nameOf(a) +
                     QLatin1Char(')');
        a->trigger();
        QCoreApplication::processEvents();
        watch.look();
    }
    for (const QKeySequence &key : {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W),
                                    QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::ALT | Qt::Key_F4)}) {
        watch.step = QStringLiteral("key ") + key.toString();
        QWidget *target = main.mdiArea()->activeSubWindow() ? static_cast<QWidget *>(main.mdiArea()->activeSubWindow())
                                                            : static_cast<QWidget *>(&main);
        QTest::keySequence(target, key);
        QCoreApplication::processEvents();
        watch.look();
    }
}

TEST(ShopKiosk, ACustomerReachesNoFileDialogNoSettingsNoDesktopAndNoQuit)
{
    DutchFreshRun run;
    ShopRun shop;
    // The prints go to PDF files of the test, one a print.
    const DefaultPrinterScope prints(PrintDestination::pdfFile(testRoot() + QStringLiteral("/kiosk-print.pdf")));
    QList<MailMessage> mails;
    SetMailTransport([&mails](const MailMessage &m) {
        mails.append(m);
        return Outcome();
    });

    // The staff's set-up on the first shop start.
    QTimer staff;
    QObject::connect(&staff, &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->objectName() != QLatin1String("frmShopKeeper"))
                continue;
            auto *shopName = w->findChild<QLineEdit *>(QStringLiteral("edShopName"));
            if (!shopName->text().isEmpty())
                continue;
            shopName->setFocus();
            QTest::keyClicks(shopName, QStringLiteral("Ruiterhuis"));
            QTest::keyClick(shopName, Qt::Key_Return);
            QTest::keyClicks(w->findChild<QLineEdit *>(QStringLiteral("edShopPassword")), kPassword);
            QTest::keyClicks(w->findChild<QLineEdit *>(QStringLiteral("edShopPasswordRepeat")), kPassword);
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
        }
    });
    staff.start(10);
    RunningProgram program(QLocale(QStringLiteral("nl_NL")));
    staff.stop();
    ASSERT_TRUE(program.ok());
    Tmainform &form = program.main();
    ASSERT_TRUE(ShopMode());
    ASSERT_FALSE(ShopStaffPresent());
    ASSERT_NE(form.frmShopStart(), nullptr);

    // The customer from here on.
    {
    DesktopUrlRecorder desktop;
    KioskWatch watch(form);
    watch.walkDialog = [&watch](QWidget *dialog) { walkWindow(dialog, watch, 1, {QStringLiteral("btnClose")}); };

    // The customer start window: its help, a try to close it, then a new customer.
    TfrmShopStart *start = form.frmShopStart();
    watch.step = QStringLiteral("start window: btnShopHelp");
    control<QPushButton>(start, "btnShopHelp")->click();
    watch.look();
    for (QWidget *viewer : QApplication::topLevelWidgets())
        if (viewer->inherits("havrion::TInfo_Child") && viewer->isVisible())
            walkWindow(viewer, watch, 1, {QStringLiteral("btnClose")});
    watch.step = QStringLiteral("start window: close box");
    start->mdiFrame()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.frmShopStart(), start) << "the customer closed the start window";
    ASSERT_NE(form.frmShopStart(), nullptr);
    QTest::mouseClick(control<QPushButton>(form.frmShopStart(), "btnRestart"), Qt::LeftButton);
    QCoreApplication::processEvents();

    // The customer's horse window, with every page and what its controls open.
    QMdiSubWindow *horse = nullptr;
    for (QMdiSubWindow *sub : form.mdiArea()->subWindowList())
        if (sub->widget() != form.frmShopStart())
            horse = sub;
    ASSERT_NE(horse, nullptr);
    walkWindow(horse->widget(), watch, 0, {QStringLiteral("btnClose")});

    // The main window's own commands (the work area's windows were walked above).
    for (QObject *c : usableControls(&form, form.mdiArea())) {
        watch.step = QStringLiteral("main window: ") + nameOf(c);
        use(c);
        QCoreApplication::processEvents();
        watch.look();
        for (QWidget *viewer : QApplication::topLevelWidgets())
            if (viewer->inherits("havrion::TInfo_Child") && viewer->isVisible()) {
                walkWindow(viewer, watch, 1, {QStringLiteral("btnClose")});
                viewer->close();
            }
    }
    pressKeys(form, watch);
    watch.step = QStringLiteral("close the main window");
    form.close();
    QCoreApplication::processEvents();
    watch.look();

    EXPECT_TRUE(watch.breaches.isEmpty()) << watch.breaches.join(QLatin1Char('\n')).toStdString();
    QStringList handed;
    for (const QUrl &url : desktop.opened)
        handed << url.toString();
    EXPECT_TRUE(handed.isEmpty()) << "handed to the desktop: " << handed.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(form.isVisible());
    // The next customer can start.
    ASSERT_NE(form.frmShopStart(), nullptr);
    EXPECT_TRUE(control<QPushButton>(form.frmShopStart(), "btnRestart")->isEnabled());
    EXPECT_FALSE(ShopStaffPresent());

    }

    // The staff close the program with their password.
    QTimer staffClose;
    QObject::connect(&staffClose, &QTimer::timeout, [] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QLatin1String("PasswordDlg"))
            return;
        QTest::keyClicks(modal->findChild<QLineEdit *>(QStringLiteral("Password")), kPassword);
        QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    staffClose.start(10);
    for (int i = 0; i < 8; ++i)
        run.messages.answers.push_back(UserMessages::Answer::No);  // nothing of the walk is kept
    form.close();
    staffClose.stop();
    EXPECT_FALSE(form.isVisible());
    SetMailTransport({});
    RemoveTemporaryMailFiles();
}

}  // namespace
}  // namespace havrion::test
