// The main window's welcome window and preferences dialog: the menu items and the label
// that show them, the start's end (VisWelcomescreen) and the switch of the save folder.

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/shopmode.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "register/modelregister.h"
#include "register/preferencescommands.h"
#include "register/startloading.h"
#include "shell/maincommands.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "widgets/clicklabel.h"
#include "widgets/windowmanager.h"
#include "windows/common/info_child.h"
#include "windows/settings/frmpreferences.h"
#include "windows/welcome/frmwelcome_child.h"

namespace havrion {

void Tmainform::wireWelcomeAndPreferences()
{
    m_windows->registerWindow<ModelRegister>(WindowKind::Welcome, [this](ModelRegister &reg) -> QWidget * {
        WelcomeServices services;
        services.newStable = [this] { miMainNewStable->trigger(); };
        services.newFeedlist = [this] { miMainNewFeedlist->trigger(); };
        services.openNode = [this](QObject &object) {
            tvAll->selectObject(&object);
            tvAll->OpenNode(tvAll->registerModel()->indexOf(&object));
        };
        services.deleteHorse = [this](THest &horse) {
            tvAll->DeleteHorseByNode(tvAll->registerModel()->indexOf(&horse));
        };
        services.switchSaveFolder = [this](const QString &folder) { return SwitchSaveFolder(folder); };
        services.updateCommand = [this] { miUpdate->trigger(); };
        services.setShowItemEnabled = [this](bool enabled) { miShowWelcomeWindow->setEnabled(enabled && !ShopMode()); };
        services.showHelp = [](const QString &caption, const QString &url) { VisHelpScreenURL(caption, url); };
        return new TfrmWelcome_Child(reg, std::move(services));
    });

    auto enable = [this](QAction *action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
        action->setEnabled(true);
    };
    enable(miShowWelcomeWindow, [this] { ShowWelcomeWindow(); });
    enable(miChangeSaveFolder, [this] {
        if (TfrmWelcome_Child *welcome = ShowWelcomeWindow())
            welcome->ShowSaveFolderPage();
    });
    connect(lblShowWelcomepage, &TClickLabel::clicked, this, [this] {
        if (TfrmWelcome_Child *welcome = ShowWelcomeWindow())
            welcome->ShowSaveFolderPage();
    });
    const struct {
        QAction *item;
        const char *page;
    } pages[] = {{miCompanyDefinition, "tsConsultant"},     {miNutrients, "tsNutrients"},
                 {miEnergyProteinRules, "tsEnergyProtein"}, {miRequirementCalculation, "tsRequirements"},
                 {miDiagnostics, "tsDiagnostics"},          {miProxySettings, "tsProxy"},
                 {miShowTreatmentsInfo, "tsTreatments"}};
    for (const auto &p : pages) {
        const QString page = QLatin1String(p.page);
        enable(p.item, [this, page] { ShowPreferencesPage(page); });
    }
    enable(miPrinterSetup, [this] { preferencesDialog().btnPrinterSetupClick(); });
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
    if (!errors.isEmpty()) {
        if (TfrmWelcome_Child *welcome = ShowWelcomeWindow()) {
            welcome->SetStartErrors(errors);
            if (HasPreferences())
                preferences().SetShowWelcomeScreen(true);
        }
        return;
    }
    if (shellState().newVersion || (HasPreferences() && preferences().ShowWelcomeScreen()))
        ShowWelcomeWindow();
}

TfrmPreferences &Tmainform::preferencesDialog()
{
    if (!m_preferences) {
        PreferencesServices services;
        services.reg = m_register.get();
        services.showHelp = [](const QString &caption, const QString &url) { VisHelpScreenURL(caption, url); };
        services.userChanged = [this] { SetProgramFunctions(); };
        m_preferences = new TfrmPreferences(std::move(services), this);
    }
    return *m_preferences;
}

void Tmainform::ShowPreferencesPage(const QString &pageName) { preferencesDialog().ShowPage(pageName); }

bool Tmainform::SwitchSaveFolder(const QString &folder)
{
    // Every window over the register's objects closes first, asking about its unsaved
    // changes; one that stays open keeps the folder in use.
    QWidget *welcome = welcomeWindow();
    for (QMdiSubWindow *sub : m_mdi->subWindowList())
        if (sub->widget() != welcome && !sub->close())
            return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Nothing of the old folder is kept by the window past the switch.
    DragHorse = nullptr;
    const Result<SaveFolderSwitch> switched = havrion::SwitchSaveFolder(*m_register, folder);
    if (!switched) {
        userMessages().error(switched.error());
        return false;
    }
    tvAll->registerModel()->UpdatetvAllIcons();
    lblFeedlistInfo->setText(FeedlistInfoText(switched->guaranty));
    SetProgramFunctions();
    if (!switched->errors.isEmpty())
        if (TfrmWelcome_Child *w = ShowWelcomeWindow())
            w->SetStartErrors(switched->errors);
    return true;
}

}  // namespace havrion
