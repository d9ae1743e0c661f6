// A shop run as a closed kiosk: after the staff's set-up, a customer walks every control the
// program lets the customer reach, window by window, page by page, menu by menu, every dialog
// and window a command opens, and the keys. Nothing of it may open a file dialog (a print
// dialog is one: its print-to-file field opens one), the settings, hand anything to the
// desktop, or end the program without the staff's password; the one mail a customer sends is
// the shop's ration mail of the visit's end; and the customer start window stays, so that the
// next customer can start.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractPrintDialog>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include "e2e/shopcustomer.h"
#include "e2e/usablecontrols.h"
#include "foundation/shopmode.h"
#include "foundation/webaddresses.h"
#include "feeds/forliste.h"
#include "horses/hest.h"
#include "shell/mainwindow.h"
#include "support/defaultprinter.h"
#include "support/fakewebservice.h"
#include "support/mailrecorder.h"
#include "support/testenv.h"
#include "support/urlrecorder.h"
#include "widgets/clicklabel.h"
#include "windows/settings/frmpreferences.h"
#include "windows/shop/frmshopkeeper.h"
#include "windows/shop/frmshopstart.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

// A help page of the maker's web site, with a link to another site and a mail address.
const QByteArray kHelpPage = "<html><body><h1>Help</h1><p>Voer uw paard goed.</p>"
                             "<p><a href=\"https://example.org/elders\">elders</a> "
                             "<a href=\"mailto:info@example.org\">mail</a></p></body></html>";

// The maker's web site is the test's stand-in while it lives.
class WebSiteScope {
public:
    explicit WebSiteScope(const FakeWebService &web) : m_saved(webServiceSettings())
    {
        WebServiceSettings settings = m_saved;
        settings.webRoot = web.rootUrl();
        setWebServiceSettings(settings);
    }
    ~WebSiteScope() { setWebServiceSettings(m_saved); }
    WebSiteScope(const WebSiteScope &) = delete;
    WebSiteScope &operator=(const WebSiteScope &) = delete;

private:
    WebServiceSettings m_saved;
};

QString nameOf(const QObject *o)
{
    return o->objectName().isEmpty() ? QStringLiteral("<%1>").arg(QLatin1String(o->metaObject()->className()))
                                     : o->objectName();
}

// The buttons that end a dialog or window: walked last, after everything else in it.
// A dialog's, in this order: the first that closes it is the last used.
const QStringList kClosing = {QStringLiteral("btnPrint_Ration"), QStringLiteral("btnContinue"),
                              QStringLiteral("btnDone"),         QStringLiteral("btnOK"),
                              QStringLiteral("OKBtn"),           QStringLiteral("btnCancel"),
                              QStringLiteral("CancelBtn"),       QStringLiteral("btnClose")};

// Everything a customer must not reach, noted while the customer walks. Every modal dialog
// and popup is closed as a customer would cancel it (after its own controls were walked,
// when there is room for one more level); the password dialog is cancelled (the customer
// does not know the password). A file name the program asks for is a file dialog too.
class KioskWatch : public QObject {
public:
    KioskWatch(Tmainform &main, ScriptedMessages &messages) : m_main(main), m_messages(messages)
    {
        m_seenRecords = m_messages.records.size();
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start();
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { breach(QStringLiteral("the program quit")); });
    }

    QStringList breaches;
    QStringList seen;
    QString step;  // the control being walked, for the report
    // While set, the test itself works the modal dialog on the screen (the customer's road).
    bool hold = false;
    // The controls used, by window, and the pages shown.
    QMap<QString, QSet<QString>> used;
    QSet<QString> pages;
    QSet<QString> windowClasses;  // of every window walked
    // Walks the controls of a dialog that a command opened (set by the walk).
    std::function<void(QWidget *)> walkDialog;

    void breach(const QString &what) { breaches << what + QStringLiteral("  <- ") + step; }
    void noteUse(QWidget *window, QObject *control) { used[nameOf(window)].insert(nameOf(control)); }

    // What is on the screen now, checked and closed as needed.
    void look()
    {
        if (m_busy)
            return;
        m_busy = true;
        for (; m_seenRecords < m_messages.records.size(); ++m_seenRecords) {
            const ScriptedMessages::Record &r = m_messages.records.at(m_seenRecords);
            if (r.kind == QLatin1String("open") || r.kind == QLatin1String("save") ||
                r.kind == QLatin1String("folder"))
                breach(QStringLiteral("file dialog asked (") + r.kind + QStringLiteral(") ") + r.text);
        }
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
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && !hold && !m_walking.contains(modal)) {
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
                const QPointer<QWidget> still(modal);
                if (walkDialog && m_depth < 1 && !m_walked.contains(modal)) {
                    m_walked.insert(modal);
                    m_walking << modal;
                    ++m_depth;
                    // A nested dialog is looked at by the walk's own checks.
                    m_busy = false;
                    walkDialog(modal);
                    m_busy = true;
                    --m_depth;
                    m_walking.removeAll(modal);  // (compares the address only)
                }
                if (!still)
                    ;  // it closed itself (and went)
                else if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible())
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
    ScriptedMessages &m_messages;
    size_t m_seenRecords = 0;
    QTimer m_timer;
    bool m_busy = false;
    int m_depth = 0;
    QSet<QWidget *> m_walked;
    QList<QWidget *> m_walking;  // the dialogs being walked, left open meanwhile
};

// The program's windows now, each guarded (walking one may close and free another).
QList<QPointer<QWidget>> openWindows()
{
    QList<QPointer<QWidget>> all;
    for (QWidget *w : QApplication::topLevelWidgets())
        all << w;
    return all;
}

// The controls of the window a customer can use now, in the window itself (a viewer or
// dialog it owns is walked on its own).
QList<QObject *> usableControls(QWidget *window, QObject *except)
{
    return UsableControls(window, except, true);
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

// Shows the page as the user does, by a click on its tab; false when its tab cannot be
// reached now.
bool showPage(QTabWidget *tabs, int index)
{
    if (!tabs->isVisible() || !tabs->isTabVisible(index) || !tabs->isTabEnabled(index))
        return false;
    QTabBar *bar = tabs->tabBar();
    const QRect tab = bar->tabRect(index);
    if (bar->rect().contains(tab.center()))
        QTest::mouseClick(bar, Qt::LeftButton, {}, tab.center());
    else
        tabs->setCurrentIndex(index);  // behind the bar's scroll arrows
    QCoreApplication::processEvents();
    return true;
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
                if (qEnvironmentVariableIsSet("KIOSK_TRACE"))
                    fprintf(stderr, "walk %s %s\n", qPrintable(watch.step),
                            qPrintable(model->index(row, column).data().toString()));
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
                watch.look();
                if (!alive || !view->isVisible() || !view->model())
                    return;
            }
    }
}

// Follows the first links of every visible page view of the window, as a click on them does.
void followLinks(QWidget *window, KioskWatch &watch)
{
    for (QTextBrowser *browser : window->findChildren<QTextBrowser *>()) {
        if (!browser->isVisible())
            continue;
        QList<QUrl> links;
        for (QTextBlock block = browser->document()->begin(); block.isValid() && links.size() < 6;
             block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor())
                    links << QUrl(it.fragment().charFormat().anchorHref());
        const QPointer<QTextBrowser> alive(browser);
        for (const QUrl &link : links) {
            if (!alive || !browser->isVisible())
                break;
            watch.step = nameOf(window) + QStringLiteral(": link ") + link.toString();
            emit browser->anchorClicked(link);
            QCoreApplication::processEvents();
            watch.look();
            watch.used[nameOf(window)].insert(QStringLiteral("link ") + link.toString());
        }
    }
}

// The keys of the window's commands, pressed on it as the user presses them (a key works
// without a visible menu item), and the common command keys.
void pressKeys(QWidget *window, KioskWatch &watch)
{
    QList<QKeySequence> keys = {QKeySequence::Print, QKeySequence::Save,   QKeySequence::SaveAs,
                                QKeySequence::Open,  QKeySequence::New,    QKeySequence::Preferences,
                                QKeySequence::HelpContents, QKeySequence(Qt::CTRL | Qt::Key_E),
                                QKeySequence(Qt::CTRL | Qt::Key_M)};
    for (QAction *a : window->findChildren<QAction *>())
        for (const QKeySequence &key : a->shortcuts())
            if (!keys.contains(key))
                keys << key;
    const QPointer<QWidget> alive(window);
    for (const QKeySequence &key : keys) {
        if (!alive || !window->isVisible())
            return;
        if (key.isEmpty())
            continue;  // no key for that command on this desktop
        watch.step = nameOf(window) + QStringLiteral(": key ") + key.toString();
        if (qEnvironmentVariableIsSet("KIOSK_TRACE"))
            fprintf(stderr, "walk %s\n", qPrintable(watch.step));
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keySequence(target, key);
        QCoreApplication::processEvents();
        watch.look();
        if (alive)
            watch.used[nameOf(window)].insert(QStringLiteral("key ") + key.toString());
    }
}

// Walks a window: every page of its page controls (the pages inside a page as it is shown),
// each usable control on it once (those that close the window last), the rows of its lists;
// windows a control opens are walked in turn and closed. Round after round until a round
// finds nothing new, so that pages and controls a command brings up are walked too;
// `beforeRound` may bring the window back to where a customer has most to reach.
class WindowWalk {
public:
    WindowWalk(QWidget *window, KioskWatch &watch, int depth, QStringList last)
        : m_window(window), m_watch(watch), m_depth(depth), m_last(std::move(last))
    {
        m_watch.windowClasses.insert(QLatin1String(window->metaObject()->className()));
        for (QWidget *w : QApplication::topLevelWidgets())
            m_before.insert(w);
        for (QMdiArea *area : mdiAreas())
            for (QMdiSubWindow *sub : area->subWindowList())
                m_before.insert(sub);
    }

    std::function<void()> beforeRound;
    // Whether the walk ends with the controls that close the window.
    bool closeAtEnd = true;

    void walk()
    {
        for (int round = 0; round < 8 && m_window && m_window->isVisible(); ++round) {
            const qsizetype known = m_used.size() + m_pages.size();
            if (beforeRound)
                beforeRound();
            for (const QPointer<QTabWidget> &tabs : topTabs())
                if (tabs)
                    walkTabs(tabs);
            walkControls(false);
            if (m_used.size() + m_pages.size() == known)
                break;
        }
        if (m_window)
            doubleClickRows(m_window, m_watch);
        if (m_window)
            followLinks(m_window, m_watch);
        if (m_depth == 0 && m_window && m_window->isVisible())
            pressKeys(m_window, m_watch);
        if (m_window && closeAtEnd)
            walkControls(true);
    }

private:
    // The page controls of the window that lie in no other page control of it.
    QList<QPointer<QTabWidget>> topTabs() const
    {
        QList<QPointer<QTabWidget>> top;
        for (QTabWidget *tabs : m_window->findChildren<QTabWidget *>()) {
            bool inner = false;
            for (QWidget *p = tabs->parentWidget(); p && p != m_window; p = p->parentWidget())
                inner = inner || qobject_cast<QTabWidget *>(p);
            if (!inner)
                top << tabs;
        }
        return top;
    }

    void walkTabs(QTabWidget *tabs)
    {
        const QPointer<QTabWidget> alive(tabs);
        for (int i = 0; alive && m_window && i < tabs->count(); ++i) {
            QWidget *page = tabs->widget(i);
            m_watch.step = nameOf(m_window) + QStringLiteral(": page ") + nameOf(page);
            if (!showPage(tabs, i))
                continue;
            m_watch.look();
            if (!alive || tabs->currentWidget() != page)
                continue;
            m_pages.insert(page);
            m_watch.pages.insert(nameOf(page));
            walkControls(false);
            // The page controls on this page, while it is shown.
            if (!alive || tabs->currentWidget() != page)
                continue;
            QList<QPointer<QTabWidget>> inners;
            for (QTabWidget *inner : page->findChildren<QTabWidget *>()) {
                bool direct = true;
                for (QWidget *p = inner->parentWidget(); p && p != page; p = p->parentWidget())
                    direct = direct && !qobject_cast<QTabWidget *>(p);
                if (direct)
                    inners << inner;
            }
            for (const QPointer<QTabWidget> &inner : inners)
                if (inner && alive && tabs->currentWidget() == page)
                    walkTabs(inner);
        }
    }

    // The windows opened since the walk began: top-level ones and those of the work area.
    QList<QPointer<QWidget>> openedSince() const
    {
        QList<QPointer<QWidget>> opened;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!m_before.contains(w) && w->isVisible() && !w->isModal() && !w->inherits("QMenu") && w->isWindow())
                opened << w;
        for (QMdiArea *area : mdiAreas())
            for (QMdiSubWindow *sub : area->subWindowList())
                if (!m_before.contains(sub) && sub->isVisible() && sub->widget() && sub->widget() != m_window)
                    opened << sub->widget();
        return opened;
    }
    static QList<QMdiArea *> mdiAreas()
    {
        QList<QMdiArea *> areas;
        for (QWidget *w : QApplication::topLevelWidgets())
            areas << w->findChildren<QMdiArea *>();
        return areas;
    }

    void walkControls(bool closing)
    {
        for (int round = 0; round < 400 && m_window && m_window->isVisible(); ++round) {
            QObject *next = nullptr;
            for (QObject *c : usableControls(m_window, nullptr)) {
                const qsizetype order = m_last.indexOf(c->objectName());
                if (m_used.contains(c) || (order >= 0) != closing)
                    continue;
                if (!next || order < m_last.indexOf(next->objectName()))
                    next = c;
                if (!closing)
                    break;
            }
            if (!next)
                return;
            m_used.insert(next);
            m_watch.noteUse(m_window, next);
            m_watch.step = nameOf(m_window) + QStringLiteral(": ") + nameOf(next);
            if (qEnvironmentVariableIsSet("KIOSK_TRACE"))
                fprintf(stderr, "walk %s\n", qPrintable(m_watch.step));
            use(next);
            QCoreApplication::processEvents();
            m_watch.look();
            if (m_depth < 1)
                for (const QPointer<QWidget> &opened : openedSince()) {
                    if (opened)
                        WindowWalk(opened, m_watch, m_depth + 1, kClosing).walk();
                    if (opened && opened->isVisible())
                        closeWindow(opened);
                }
            for (const QPointer<QWidget> &opened : openedSince())
                if (opened)
                    closeWindow(opened);
        }
    }

    // Closes a window as its close box does (a work-area window by its frame).
    static void closeWindow(QWidget *w)
    {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            sub->close();
        else
            w->close();
    }

    QPointer<QWidget> m_window;
    KioskWatch &m_watch;
    int m_depth;
    QStringList m_last;
    QSet<QWidget *> m_before;
    QSet<QObject *> m_used;
    QSet<QWidget *> m_pages;
};

void walkWindow(QWidget *window, KioskWatch &watch, int depth)
{
    WindowWalk(window, watch, depth, kClosing).walk();
}

// The customer's road to a ration in the horse window, once the shop page is filled in:
// the feeding page, whose first visit asks for the roughage: the first dry roughage ticked
// (it gets the suggested kilos); when the ration has no kilos (after a reset of the walk) a
// feed of the shop's list chosen and given 5 kg.
class CustomerRoad {
public:
    CustomerRoad(ShopCustomerRun &shop, THest &horse, KioskWatch &watch)
        : m_shop(shop), m_window(shop.horseWindow()), m_horse(horse), m_watch(watch)
    {
    }

    // Brings the ration back when the walk reset it.
    void ensureRation()
    {
        if (!m_window || m_horse.ForListe()->KiloFormiddelTotalt() > 0)
            return;
        m_watch.step = QStringLiteral("road: feeds and kilos");
        m_watch.hold = true;
        // Leave the feeding page and enter it again.
        control<QTabWidget>(m_window, "pcForm")->setCurrentWidget(control<QWidget>(m_window, "tsHest"));
        m_shop.chooseRoughage();
        m_watch.hold = false;
        m_watch.look();
        if (m_horse.ForListe()->KiloFormiddelTotalt() > 0)
            return;
        // The feed choice of the feeding page: a feed of the shop's list, then its kilos.
        auto *feedingTabs = control<QTabWidget>(m_window, "pcForing");
        showPage(feedingTabs, feedingTabs->indexOf(control<QWidget>(m_window, "tsSelectFeeds")));
        if (m_horse.ForListe()->AntallFor() == 0) {
            auto *tree = control<QTreeWidget>(m_window, "tvFeeds");
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->childCount() == 0) {
                    emit tree->itemDoubleClicked(*it, 0);
                    break;
                }
            QTest::mouseClick(control<QPushButton>(m_window, "btnForvalgOK"), Qt::LeftButton);
        }
        showPage(feedingTabs, feedingTabs->indexOf(control<QWidget>(m_window, "tsAllocateFeed")));
        auto *grid = control<QTableView>(m_window, "otAllocations");
        if (grid && grid->model()->rowCount() > 0)
            grid->model()->setData(grid->model()->index(0, 1), 5.0, Qt::EditRole);
        m_watch.look();
    }

private:
    ShopCustomerRun &m_shop;
    QPointer<QWidget> m_window;
    THest &m_horse;
    KioskWatch &m_watch;
};

// The pages a customer with a ration reaches in the horse window.
const QStringList kCustomerPages = {
    QStringLiteral("tsShop"),          QStringLiteral("tsHest"),           QStringLiteral("tsHesteInformasjon"),
    QStringLiteral("tsVekt"),          QStringLiteral("tsFeedsAndfeeding"), QStringLiteral("tsSelectFeeds"),
    QStringLiteral("tsAllocateFeed"),  QStringLiteral("tsForplan"),        QStringLiteral("tsRequirements"),
    QStringLiteral("tsNutrientGraphics"), QStringLiteral("tsDiethelp"),    QStringLiteral("tsForplanSoyler"),
    QStringLiteral("tsNutrientContribution"), QStringLiteral("tsMealSheet"), QStringLiteral("tsTreatments")};

// The main window's keys that close a window or the program.
void pressClosingKeys(Tmainform &main, KioskWatch &watch)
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
    // The prints go to PDF files of the test, one a print.
    const DefaultPrinterScope prints(PrintDestination::pdfFile(testRoot() + QStringLiteral("/kiosk-print.pdf")));

    // The staff's set-up on the first shop start; then they leave the customer alone.
    ShopCustomerRun shop;
    ASSERT_TRUE(shop.started());
    shop.staffAway();
    Tmainform &form = shop.main();
    ASSERT_FALSE(ShopStaffPresent());

    // The customer from here on, with the maker's web site at hand for the help pages.
    {
    FakeWebService web;
    web.setReply(QStringLiteral("/index.php/*"), {200, kHelpPage, 0, "text/html; charset=utf-8"});
    const WebSiteScope site(web);
    DesktopUrlRecorder desktop;
    KioskWatch watch(form, run.messages);
    const MailProgramRecorder mails([&watch] { return watch.step; });
    watch.walkDialog = [&watch](QWidget *dialog) { walkWindow(dialog, watch, 1); };

    // The customer start window: its help, a try to close it, then a new customer.
    TfrmShopStart *start = form.frmShopStart();
    watch.step = QStringLiteral("start window: btnShopHelp");
    control<QPushButton>(start, "btnShopHelp")->click();
    watch.look();
    for (const QPointer<QWidget> &viewer : openWindows())
        if (viewer && viewer->inherits("havrion::TInfo_Child") && viewer->isVisible())
            walkWindow(viewer, watch, 1);
    watch.step = QStringLiteral("start window: close box");
    start->mdiFrame()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.frmShopStart(), start) << "the customer closed the start window";
    ASSERT_NE(form.frmShopStart(), nullptr);

    // The customer's horse window: its shop page as it opens, then, with the horse described
    // (with the customer's mail address for the visit's mail) and a ration, every page and
    // what its controls open.
    QWidget *horseWindow = shop.startCustomer();
    ASSERT_NE(horseWindow, nullptr);
    ASSERT_NE(shop.horse(), nullptr);
    THest &horse = *shop.horse();
    {
        WindowWalk shopPage(horseWindow, watch, 0, {QStringLiteral("btnClose")});
        shopPage.closeAtEnd = false;
        shopPage.walk();
    }
    watch.step = QStringLiteral("road: the shop page");
    shop.describeHorse();
    watch.look();
    CustomerRoad road(shop, horse, watch);
    road.ensureRation();
    EXPECT_GT(horse.ForListe()->KiloFormiddelTotalt(), 0.0) << "the customer's road gave no ration";
    {
        WindowWalk horseWalk(horseWindow, watch, 0, {QStringLiteral("btnClose")});
        horseWalk.beforeRound = [&road] { road.ensureRation(); };
        horseWalk.walk();
    }
    for (const QString &page : kCustomerPages)
        EXPECT_TRUE(watch.pages.contains(page)) << "the walk did not reach " << page.toStdString();
    // Not the customer's: the horse's information page with its diary.
    EXPECT_FALSE(watch.pages.contains(QStringLiteral("tsOpplysninger")));

    // The main window's own commands (the work area's windows were walked above).
    for (QObject *c : usableControls(&form, form.mdiArea())) {
        watch.step = QStringLiteral("main window: ") + nameOf(c);
        watch.noteUse(&form, c);
        use(c);
        QCoreApplication::processEvents();
        watch.look();
        for (const QPointer<QWidget> &viewer : openWindows())
            if (viewer && viewer->inherits("havrion::TInfo_Child") && viewer->isVisible()) {
                walkWindow(viewer, watch, 1);
                if (viewer)
                    viewer->close();
            }
    }
    // The main window's tree and lists: what a double-click on a row opens is walked.
    doubleClickRows(&form, watch);
    // Nothing but the customer start window is left in the work area.
    for (QMdiSubWindow *sub : form.mdiArea()->subWindowList())
        if (sub->widget() != form.frmShopStart() && sub->isVisible())
            watch.breach(QStringLiteral("a window left open: ") + nameOf(sub->widget()));
    pressClosingKeys(form, watch);
    watch.step = QStringLiteral("close the main window");
    form.close();
    QCoreApplication::processEvents();
    watch.look();

    // What the walk reached, window by window.
    QStringList reached;
    for (auto it = watch.used.cbegin(); it != watch.used.cend(); ++it)
        reached << it.key() + QStringLiteral(" %1").arg(it.value().size());
    ::testing::Test::RecordProperty("controls_walked", reached.join(QLatin1Char(' ')).toStdString());
    if (qEnvironmentVariableIsSet("KIOSK_TRACE"))
        fprintf(stderr, "walked: %s\npages: %s\n", qPrintable(reached.join(QLatin1String(", "))),
                qPrintable(QStringList(watch.pages.values()).join(QLatin1Char(' '))));

    EXPECT_TRUE(watch.breaches.isEmpty()) << watch.breaches.join(QLatin1Char('\n')).toStdString();
    // Nor the stable's windows, whose prints and diary print ask for the printer in the print
    // dialog.
    for (const char *stableWindow : {"havrion::TStallinfo", "havrion::StableWindow"})
        EXPECT_FALSE(watch.windowClasses.contains(QLatin1String(stableWindow))) << stableWindow;
    QStringList handed;
    for (const QUrl &url : desktop.opened)
        handed << url.toString();
    EXPECT_TRUE(handed.isEmpty()) << "handed to the desktop: " << handed.join(QLatin1Char(' ')).toStdString();
    // The mail program gets the shop's ration mail of the visit's end, to the customer (and,
    // as the customer ticked it, the maker's offers address), and nothing else.
    EXPECT_EQ(mails.steps().join(QLatin1Char('|')).toStdString(), "frmShopTermination: btnEmail_Ration");
    for (const MailProgramRecorder::Handed &h : mails.handed)
        EXPECT_TRUE(h.mail.Recipients.contains(kShopCustomerMail)) << h.during.toStdString();
    EXPECT_TRUE(form.isVisible());
    // The next customer can start.
    ASSERT_NE(form.frmShopStart(), nullptr);
    EXPECT_TRUE(control<QPushButton>(form.frmShopStart(), "btnRestart")->isEnabled());
    EXPECT_FALSE(ShopStaffPresent());
    }

    // The staff come back and close the program with their password, keeping nothing of the walk.
    shop.quit(run.messages);
}

}  // namespace
}  // namespace havrion::test
