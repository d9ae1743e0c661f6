// The main window's welcome window and preferences dialog: the welcome window's opening, the
// start's end (VisWelcomescreen) and the switch of the save folder.

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "feeds/forlistereadahead.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/shopmode.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "register/modelregister.h"
#include "register/preferencescommands.h"
#include "register/startloading.h"
#include "register/startswitch.h"
#include "shell/maincommands.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "ui_mainwindow.h"
#include "widgets/clicklabel.h"
#include "widgets/windowmanager.h"
#include "windows/common/info_child.h"
#include "windows/settings/frmpreferences.h"
#include "windows/welcome/frmwelcome_child.h"

namespace havrion {

void Tmainform::registerWelcomeWindow()
{
    m_windows->registerWindow<ModelRegister>(WindowKind::Welcome, [this](ModelRegister &reg) -> QWidget * {
        WelcomeServices services;
        services.newStable = [this] { ui->miMainNewStable->trigger(); };
        services.newFeedlist = [this] { ui->miMainNewFeedlist->trigger(); };
        services.openNode = [this](QObject &object) {
            ui->tvAll->selectObject(&object);
            ui->tvAll->OpenNode(ui->tvAll->registerModel()->indexOf(&object));
        };
        services.deleteHorse = [this](THest &horse) {
            ui->tvAll->DeleteHorseByNode(ui->tvAll->registerModel()->indexOf(&horse));
        };
        services.switchSaveFolder = [this](const QString &folder) { return SwitchSaveFolder(folder); };
        services.updateCommand = [this] { ui->miUpdate->trigger(); };
        services.setShowItemEnabled = [this](bool enabled) {
            ui->miShowWelcomeWindow->setEnabled(enabled && !ShopMode());
        };
        services.showHelp = [this](const QString &caption, const QString &url) {
            VisHelpScreenURL(m_services, caption, url);
        };
        return new TfrmWelcome_Child(reg, m_windows->services(), std::move(services));
    });
}

void Tmainform::showSaveFolderPage()
{
    if (TfrmWelcome_Child *welcome = ShowWelcomeWindow())
        welcome->ShowSaveFolderPage();
}

TfrmWelcome_Child *Tmainform::welcomeWindow() const
{
    return m_windows ? m_windows->windowOf<TfrmWelcome_Child>(*m_register, WindowKind::Welcome) : nullptr;
}

TfrmWelcome_Child *Tmainform::ShowWelcomeWindow()
{
    // A shop's customers get no welcome window: it makes stables and switches folders.
    if (ShopMode())
        return nullptr;
    return qobject_cast<TfrmWelcome_Child *>(m_windows->open(*m_register, WindowKind::Welcome));
}

void Tmainform::VisWelcomescreen(const QStringList &errors)
{
    for (const QString &error : errors)
        qCInfo(lcStart).noquote() << StartProblemLine << error;
    if (!errors.isEmpty()) {
        if (TfrmWelcome_Child *welcome = ShowWelcomeWindow()) {
            welcome->SetStartErrors(errors);
            if (m_services.hasPreferences())
                m_services.preferences().SetShowWelcomeScreen(true);
        }
        return;
    }
    if (shellState().newVersion || (m_services.hasPreferences() && m_services.preferences().ShowWelcomeScreen()))
        ShowWelcomeWindow();
}

TfrmPreferences &Tmainform::preferencesDialog()
{
    if (!m_preferences) {
        PreferencesServices services;
        services.reg = m_register.get();
        services.showHelp = [this](const QString &caption, const QString &url) {
            VisHelpScreenURL(m_services, caption, url);
        };
        services.userChanged = [this] { SetProgramFunctions(); };
        m_preferences = new TfrmPreferences(m_services, std::move(services), this);
    }
    return *m_preferences;
}

void Tmainform::ShowPreferencesPage(const QString &pageName)
{
    // A shop's settings are the staff's: a customer reaches none of them.
    if (!ShopStaffPresent())
        return;
    preferencesDialog().ShowPage(pageName);
}

bool Tmainform::SwitchSaveFolder(const QString &folder)
{
    // Every window over the register's objects closes first, asking about its unsaved
    // changes; one that stays open keeps the folder in use.
    QWidget *welcome = welcomeWindow();
    for (QMdiSubWindow *sub : ui->mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (sub->widget() != welcome && !sub->close())
            return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Nothing of the old folder is kept past the switch: not a horse dragged in the tree.
    ui->tvAll->registerModel()->endDrag();
    const Result<SaveFolderSwitch> switched = havrion::SwitchSaveFolder(*m_register, folder, m_services.messages());
    if (!switched) {
        m_services.messages().error(switched.error());
        return false;
    }
    ui->tvAll->registerModel()->UpdatetvAllIcons();
    ui->lblFeedlistInfo->setText(FeedlistInfoText(switched->guaranty));
    m_readAhead = std::make_unique<ForListeReadAhead>(switched->guaranty);
    SetProgramFunctions();
    if (!switched->errors.isEmpty())
        if (TfrmWelcome_Child *w = ShowWelcomeWindow())
            w->SetStartErrors(switched->errors);
    return true;
}

}  // namespace havrion
