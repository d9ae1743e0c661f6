// The main window's shop mode: the start of a shop run, the shop stable, a new customer,
// the staff's access to the set-up, the end of a customer's visit and the shop's closing
// (the staff's password, then the shop backup). The rules are the core's
// (register/shopversion.h); this file wires them to the shop windows.

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "foundation/componenttext.h"
#include "foundation/notices.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/shoppassword.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "register/startswitch.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "register/shopversion.h"
#include "shell/frmsplash.h"
#include "shell/maincommands.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/programblock.h"
#include "shell/shelltexts.h"
#include "ui_mainwindow.h"
#include "widgets/clicklabel.h"
#include "widgets/mdichildwindow.h"
#include "widgets/windowmanager.h"
#include "windows/common/windowtexts.h"
#include "windows/settings/frmpreferences.h"
#include "windows/shop/frmshopkeeper.h"
#include "windows/shop/frmshopmealtimes.h"
#include "windows/shop/frmshopsplash.h"
#include "windows/shop/frmshopstart.h"
#include "windows/shop/frmshoptermination.h"
#include "windows/shop/passworddlg.h"
#include "windows/shop/shophorsewindow.h"

namespace havrion {

// The shop windows of the run and the main window's closing filter.
class Tmainform::ShopWindows : public QObject {
public:
    explicit ShopWindows(Tmainform &main) : QObject(&main), m_main(main) {}

    QPointer<TfrmShopKeeper> keeper;
    QPointer<TfrmShopTermination> termination;
    QPointer<TfrmShopMealTimes> mealTimes;
    QPointer<TfrmShopSplash> splash;
    // The run's wrong staff passwords in a row: each makes the next try wait longer.
    ShopPasswordThrottle throttle;
    // The close under way is the system's (CloseAsTheSystemAsks), not a user's.
    bool systemClose = false;

    // The customer start window: the window manager's window of the register.
    TfrmShopStart *start() const
    {
        return m_main.m_windows->windowOf<TfrmShopStart>(m_main.Register(), WindowKind::ShopStart);
    }
    void minimizeStart()
    {
        if (QMdiSubWindow *frame = start() ? start()->mdiFrame() : nullptr)
            frame->showMinimized();
    }
    // Raises the start window, or opens it again when it was closed.
    void restoreStart() { m_main.m_windows->open(m_main.Register(), WindowKind::ShopStart); }
    // The set-up window's end: the staff leave, the customer start window comes back.
    void leaveStaffAccess()
    {
        SetShopStaffPresent(false);
        m_main.ui->actExtra->setEnabled(false);
        // What the staff opened from the set-up (the preferences) goes with them.
        if (m_main.m_preferences)
            m_main.m_preferences->hide();
        m_main.ui->actExtra->setVisible(false);
        m_main.hideTreeForCustomers();
        restoreStart();
    }

protected:
    // A shop run closes only with the staff's password, and writes its backup first.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_main && event->type() == QEvent::Close && ShopMode() && !m_closing) {
            // The system's close (a logout, a shutdown, a signal) comes from no one at the
            // kiosk and asks no password: no staff is there to give it while a session ends,
            // and a run that waited for one would be killed with nothing written.
            if (!systemClose && !TPasswordDlg::askStaff(m_main.m_services, &m_main, throttle)) {
                event->ignore();
                return true;
            }
            if (m_main.m_services.hasPreferences()) {
                const Result<QStringList> backup =
                    WriteShopBackup(m_main.Register(), m_main.m_services.preferences(), ShopBackupDirectory());
                if (!backup)
                    m_main.m_services.messages().warning(backup.error());
            }
            // The ordinary closing follows; a second close event (its own) is not asked again.
            m_closing = true;
            QTimer::singleShot(0, this, [this] { m_closing = false; });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Tmainform &m_main;
    bool m_closing = false;
};

namespace {

// Every item of the menu and of its submenus.
void collectItems(const QMenu *menu, QList<QAction *> &items)
{
    for (QAction *item : menu->actions()) {
        items << item;
        if (item->menu())
            collectItems(item->menu(), items);
    }
}

}  // namespace

void Tmainform::CloseAsTheSystemAsks()
{
    if (m_shop)
        m_shop->systemClose = true;
    close();
    if (m_shop)
        m_shop->systemClose = false;
}

void Tmainform::installShopMode()
{
    m_shop = new ShopWindows(*this);
    installEventFilter(m_shop);
    // The customer start window, over the shop splash's picture (StartShopMode makes the
    // splash before it opens the window).
    m_windows->registerWindow<ModelRegister>(WindowKind::ShopStart, [this](ModelRegister &) -> QWidget * {
        if (!m_shop->splash)
            return nullptr;
        auto *start = new TfrmShopStart(m_shop->splash->splashPicture(), m_windows->services());
        connect(start, &TfrmShopStart::restartRequested, this, [this] {
            ResetShopVersion();
            hideTreeForCustomers();
        });
        return start;
    });
    // A customer's horse window: the meal-times button, and at its close the end of the visit.
    connect(m_windows, &WindowManager::windowOpened, this, [this](QObject *object, QWidget *window) {
        auto *horse = qobject_cast<THest *>(object);
        auto *child = qobject_cast<MdiChildWindow *>(window);
        if (!ShopMode() || !horse || !child)
            return;
        PlugShopMealTimes(window, *horse, [this](THest &h) {
            TfrmShopMealTimes &times = frmShopMealTimes();
            times.setHorse(&h);
            times.exec();
        });
        QPointer<THest> customer(horse);
        QPointer<MdiChildWindow> shown(child);
        connect(child, &MdiChildWindow::windowClosed, this, [this, customer, shown] {
            const ShopCustomerMail mail = ShopCustomerMailChoices(shown);
            const auto endVisit = [this, customer, mail] {
                if (customer && ShopVisitComplete(*customer)) {
                    TfrmShopTermination &end = frmShopTermination();
                    end.setHorse(customer, mail);
                    end.exec();
                }
                m_shop->restoreStart();
            };
            // The program's closing closes the window: the visit ends now, before the closing
            // goes on to its next question. Ended later, its window came over that question,
            // which could not be answered until the visit's window was closed.
            if (m_closing) {
                endVisit();
                return;
            }
            // After the window has gone: a horse removed with its window (a new customer,
            // the staff's access) ends no visit.
            QTimer::singleShot(0, this, endVisit);
        });
    });
    SetShopFunctions();
}

void Tmainform::SetShopFunctions()
{
    if (!m_shop)
        return;
    const bool shop = ShopMode();
    ui->actShopKeeper->setVisible(shop);
    ui->actShopKeeper->setEnabled(shop);
    // The set-up window's OK: the staff's only, while they are there.
    ui->actExtra->setEnabled(shop && ShopStaffPresent());
    if (!shop)
        return;
    // The extra button (the set-up's OK) reads as the new customer it leads to, twice as
    // wide as its text.
    // The tool bar holds the staff's button and the close: a customer cannot hide it (a right
    // click on it offers no menu of the bars).
    ui->ToolBar2->setContextMenuPolicy(Qt::PreventContextMenu);
    ui->ToolBar2->toggleViewAction()->setEnabled(false);
    const QString extra = shelltexts::Start + QLatin1Char(' ') + LowerFirst(windowtexts::NieuwPaard);
    ui->actExtra->setText(extra);
    if (QWidget *button = ui->ToolBar2->widgetForAction(ui->actExtra))
        button->setFixedWidth(2 * button->fontMetrics().horizontalAdvance(extra));
    // A shop keeps one stable and a customer stays in it: the stable, horse and file
    // commands, the Configurations, Mail, Window and Model horses menus, the open windows'
    // save and My page are neither shown nor usable (nor their keys). The staff reach what
    // they need from the set-up window.
    const auto shut = [](QAction *action) {
        action->setVisible(false);
        action->setEnabled(false);
    };
    for (QAction *item : ui->miFile1->actions())
        if (item != ui->FileExitItem && !item->isSeparator())
            shut(item);
    for (QMenu *menu : {ui->miConfigurations, ui->miMail, ui->miWindow, ui->miModelHorses}) {
        shut(menu->menuAction());
        QList<QAction *> items;
        collectItems(menu, items);
        for (QAction *item : items)
            item->setEnabled(false);
    }
    for (QAction *tool :
         {ui->actNewStable, ui->actNewHorse, ui->actBehov, ui->actFindHorse, ui->actSaveOpenWindowsData, ui->actMyPage})
        shut(tool);
    for (TClickLabel *label : {ui->lblShowWelcomepage, ui->lblResetFeedDownload}) {
        label->setEnabled(false);
        label->hide();
    }
}

TfrmShopKeeper &Tmainform::frmShopKeeper()
{
    if (!m_shop->keeper) {
        ShopKeeperServices services;
        services.notAvailable = windowtexts::NogNietBeschikbaar;
        services.selectIncludedFeeds = [this] {
            TStall *stall = m_services.hasPreferences() ? ShopStable(Register(), m_services.preferences()) : nullptr;
            if (!stall) {
                m_services.messages().information(windowtexts::ProbeerLater + QLatin1Char('\r') +
                                                  QStringLiteral("Voederlijst stal ontbrekende "));
                return;
            }
            ui->tvAll->selectObject(stall->ForListe());
            windowManager().open(*stall->ForListe());
        };
        // The staff's links call the commands themselves: their menu items are shut in a shop.
        services.importFeedlist = [this] { Commands().miImportFeedlistClick(); };
        services.selectVisibleNutrients = [this] { ShowPreferencesPage(QStringLiteral("tsNutrients")); };
        services.printerSetup = [this] { preferencesDialog().btnPrinterSetupClick(); };
        m_shop->keeper = new TfrmShopKeeper(m_services, services, this);
        connect(m_shop->keeper, &TfrmShopKeeper::saved, this, [this] {
            if (!m_services.hasPreferences())
                return;
            if (const Result<bool> renamed =
                    RenameSoleStableToShopStable(Register(), m_services.preferences().ShopStableName());
                !renamed)
                m_services.messages().error(renamed.error());
            // The staff's set-up (the password's key among it) is kept at once.
            if (const Outcome written = m_services.preferences().WriteToFile(TPreferences::PreferenceFileName());
                !written) {
                m_services.messages().error(written.error());
            }
            m_shop->leaveStaffAccess();
        });
    }
    return *m_shop->keeper;
}

TfrmShopTermination &Tmainform::frmShopTermination()
{
    if (!m_shop->termination)
        m_shop->termination = new TfrmShopTermination(m_services, this);
    return *m_shop->termination;
}

TfrmShopMealTimes &Tmainform::frmShopMealTimes()
{
    if (!m_shop->mealTimes)
        m_shop->mealTimes = new TfrmShopMealTimes(this);
    return *m_shop->mealTimes;
}

TfrmShopStart *Tmainform::frmShopStart() const { return m_shop ? m_shop->start() : nullptr; }

// The customers see no tree (its menu exports, imports and deletes); the work area takes its
// room at once, so that the start window opened next is sized to the area they see.
void Tmainform::hideTreeForCustomers()
{
    ui->grbNavigate->hide();
    ui->splMain->refresh();
}

bool Tmainform::StartShopMode()
{
    if (!m_services.hasPreferences())
        return false;
    TPreferences &prefs = m_services.preferences();
    // The shop's splash holds the picture of the customer start window.
    if (!m_shop->splash) {
        m_shop->splash = new TfrmShopSplash(this);
        QPixmap picture;
        if (HasProgramBlock())
            picture = frmSplash().picture();
        if (picture.isNull())
            picture = TfrmSplash::drawnSplash(QSize(800, 500));
        m_shop->splash->setPictures(picture, QPixmap());
    }
    const ShopStartPlan plan = PlanShopStart(prefs, Register().LeverStallNavneListe());
    if (plan.resetStables) {
        if (!plan.stablesToRemove.isEmpty()) {
            // Nothing is removed without the staff: their password, or their yes while no
            // password is set.
            const bool agreed = HasShopPassword(prefs)
                                    ? TPasswordDlg::askStaff(m_services, this, m_shop->throttle)
                                    : m_services.messages().question(shelltexts::RemoveStables + QLatin1Char('\n') +
                                                                         plan.stablesToRemove.join(QLatin1Char('\n')),
                                                                     false) == UserMessages::Answer::Yes;
            if (!agreed) {
                m_services.messages().information(shelltexts::StablesKept);
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
                return false;
            }
            Tell(m_services.messages(), RemoveAllStables(Register()));
        }
        prefs.SetShopName(QString());
        prefs.SetShopStableName(QString());
    }
    if (plan.setupNeeded) {
        SetShopStaffPresent(true);
        ui->actExtra->setEnabled(true);
        ui->actExtra->setVisible(true);
        qCInfo(lcStart).noquote() << StartWindowLine << frmShopKeeper().windowTitle();
        frmShopKeeper().exec();
        ui->actExtra->setVisible(false);
        ui->actExtra->setEnabled(false);
        SetShopStaffPresent(false);
    }
    InitializeShopVersion();
    hideTreeForCustomers();
    m_shop->restoreStart();
    return true;
}

void Tmainform::InitializeShopVersion()
{
    setWindowTitle(shelltexts::Havrion + shelltexts::Shop);
    if (m_services.hasPreferences() && !ShopStable(Register(), m_services.preferences()) &&
        !m_services.preferences().ShopStableName().isEmpty()) {
        if (const QString notice = MissingGuarantyListNotice(Register()); !notice.isEmpty())
            m_services.messages().information(notice);
        if (const Result<TStall *> stall = CreateShopStable(Register(), m_services.preferences().ShopStableName());
            stall)
            ui->tvAll->selectObject(*stall);
        else
            m_services.messages().error(stall.error());
    }
    SetProgramFunctions();
}

void Tmainform::ResetShopVersion()
{
    setWindowTitle(shelltexts::Shopversion);
    if (!m_services.hasPreferences())
        return;
    TStall *stall = ShopStable(Register(), m_services.preferences());
    if (!stall) {
        m_services.messages().information(shelltexts::StableNotFound);
        InitializeShopVersion();
        stall = ShopStable(Register(), m_services.preferences());
        if (!stall)
            return;
    }
    ui->tvAll->expandAll();
    const Reported<THest *> started = StartShopCustomer(*stall);
    Tell(m_services.messages(), started.notices);
    THest *horse = started.value;
    if (!horse)
        return;
    ui->tvAll->selectObject(horse);
    ShowShopCustomerStart(windowManager().windowOf(*horse), ShopIntroFile(m_services.preferences().GSpraakNr()));
    m_shop->minimizeStart();
}

void Tmainform::btnShopKeeperClick()
{
    if (!ShopMode())
        return;
    m_shop->minimizeStart();
    if (!TPasswordDlg::askStaff(m_services, this, m_shop->throttle)) {
        m_shop->restoreStart();
        return;
    }
    // The current customer's horse leaves the tree.
    if (auto *horse = qobject_cast<THest *>(ui->tvAll->selectedObject()))
        Tell(m_services.messages(), DeleteHorse(*horse));
    SetShopStaffPresent(true);
    ui->actExtra->setEnabled(true);
    ui->actExtra->setVisible(true);
    frmShopKeeper().show();
    m_shop->minimizeStart();
    ui->grbNavigate->show();
}

void Tmainform::btnExtraClick()
{
    if (ShopMode() && m_shop->keeper && m_shop->keeper->isVisible())
        m_shop->keeper->btnOKClick();
}

}  // namespace havrion
