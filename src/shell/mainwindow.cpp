#include "shell/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include "feeds/feedtexts.h"
#include "feeds/forlistereadahead.h"
#include "feeds/opensourcecontroller.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/componenttext.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/programfunctions.h"
#include "foundation/shellstate.h"
#include "foundation/shopmode.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "foundation/webaddresses.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"
#include "platform/desktopshell.h"
#include "platform/httpclient.h"
#include "register/modelregister.h"
#include "register/programclosing.h"
#include "register/programstart.h"
#include "register/registercommands.h"
#include "register/registertexts.h"
#include "register/startswitch.h"
#include "shell/frmhavriondownload.h"
#include "shell/maincommands.h"
#include "shell/maintree.h"
#include "shell/mainwindow_starthooks.h"
#include "shell/programblock.h"
#include "shell/registertreemodel.h"
#include "shell/shelltexts.h"
#include "shell/startcommand.h"
#include "ui_mainwindow.h"
#include "widgets/clicklabel.h"
#include "widgets/imagelist.h"
#include "widgets/mdichildwindow.h"
#include "widgets/windowmanager.h"
#include "widgets/windowplacement.h"
#include "windows/common/frmmail.h"
#include "windows/common/sharedwindows.h"
#include "windows/common/windowtexts.h"
#include "windows/feedlist/forlistewindows.h"
#include "windows/feedlist/frmfeedlistinfo.h"
#include "windows/feedmix/frmfeedcalc_child.h"
#include "windows/find/frmfindhorse_child.h"
#include "windows/horse/horsewindowmanager.h"
#include "windows/horse_xml/frmviewhorsecontrol.h"
#include "windows/person/frmperson_child.h"
#include "windows/requirements/frmuttr_child.h"
#include "windows/settings/frmpreferences.h"
#include "windows/shop/frmshopstart.h"
#include "windows/stable/frmstableinfo.h"
#include "windows/stable/stallinfo.h"

namespace havrion {

namespace {

// The caption of the command and the label that show the folders for documents.
QString ShowFoldersCaption()
{
    return shelltexts::Toon + QLatin1Char(' ') + LowerFirst(foundationtexts::MappenVoorDocumenten);
}

}  // namespace

Tmainform::Tmainform(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::Tmainform>()),
      // The messages the program installed before its main window; the preferences are read
      // later, in FormCreate, and looked up when asked.
      m_services(userMessages()), m_register(std::make_unique<ModelRegister>())
{
    ui->setupUi(this);
    setWindowTitle(foundationtexts::ProductName);
    // The program's horse head, as on the splash: every window without an icon of its own
    // (the contacts, the find window) shows it instead of the toolkit's logo.
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(TImageList::icon(19));
    // The window manager first: the tree and the commands are given the services with it.
    installWindows();
    ui->tvAll->setRegister(*m_register, m_services);
    ui->tvAll->setMdiArea(ui->mdiArea);
    dressForm();
    m_commands = new MainCommands(*m_register, m_services, *ui->tvAll, *ui->mdiArea, this);
    registerWelcomeWindow();
    wireCommands();
    Oversett();
#ifndef QT_NO_SESSIONMANAGER
    // The end of the desktop session closes the program as its close box does; a Cancel
    // keeps the session from ending.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (m_closed || !manager.allowsInteraction())
            return;
        const bool ended = EndSession();
        manager.release();
        if (!ended)
            manager.cancel();
    });
#endif
    installShopMode();
}

QMdiArea *Tmainform::mdiArea() const { return ui->mdiArea; }

void Tmainform::dressForm()
{
    // Each command with its caption; Oversett sets only the captions that follow the program's state.
    const std::pair<QMenu *, QString> menus[] = {
        {ui->miFile1, feedtexts::Bestand},
        {ui->miConfigurations, shelltexts::Configuraties},
        {ui->miPreferences, windowtexts::ConfigureerProgramma},
        {ui->miMail, UpperFirst(foundationtexts::Email)},
        {ui->miWindow, shelltexts::Schermen},
        {ui->miHelp, windowtexts::Help},
        {ui->miModelHorses, registertexts::ModelPaardenstal},
    };
    for (const auto &[menu, title] : menus)
        menu->setTitle(title);
    const QChar blank = QLatin1Char(' ');
    const std::pair<QAction *, QString> items[] = {
        {ui->miMainNewStable, shelltexts::MaakNieuweStal},
        {ui->miMainNewFeedlist, windowtexts::MaakNieuweVoerlijst},
        {ui->miNewFeedMix,
         windowtexts::Maak + blank + LowerFirst(foundationtexts::Nieuwe) + blank + LowerFirst(feedtexts::Voedermix)},
        {ui->miSaveStableAndHorses, shelltexts::BewaarStalEnPaarden},
        {ui->miMainDeleteStable, foundationtexts::Verwijder + blank + registertexts::Stal.toLower()},
        {ui->miBackupData, registertexts::BackupData + QStringLiteral(" (") + shelltexts::Stallen +
                               QStringLiteral(", ") + LowerFirst(horsetexts::Paarden) + QLatin1Char(')')},
        {ui->miChangeSaveFolder, ShowFoldersCaption()},
        {ui->miImportStable, shelltexts::ImporteerStal},
        // The XML model's stable import sits beside the stable import.
        {ui->miImportXmlStable, shelltexts::ImporteerXmlStal},
        {ui->miImportFeedlist, shelltexts::ImporteerVoederlijst},
        {ui->miUpdate, windowtexts::UpdateVanInternet},
        {ui->FileExitItem, windowtexts::Sluiten},
        {ui->miContacts, windowtexts::Contacten},
        {ui->miCompanyDefinition, windowtexts::InformatieOver + blank + LowerFirst(windowtexts::Bedrijf) +
                                      QStringLiteral(", ") + LowerFirst(windowtexts::UniversiteitSchool)},
        {ui->miNutrients, feedxmltexts::Nutrient},
        {ui->miRequirementCalculation, windowtexts::BerekeningBehoefte},
        {ui->miEnergyProteinRules, windowtexts::EnergyProteinRules},
        {ui->miDiagnostics, windowtexts::Diagnostiek},
        {ui->miProxySettings, shelltexts::ProxySettings},
        // The requirement editor, as the tool bar's requirement button.
        {ui->miRequirementEditor, horsetexts::Behoefte},
        {ui->miShowEPObject, shelltexts::BerekeningEnergieEiwit},
        {ui->miShowTreatmentsInfo, foundationtexts::InformatieBehandeling},
        {ui->miPrinterSetup, windowtexts::Printerinstelling},
        {ui->miHavrionServer, registertexts::HavrionServer},
        {ui->miEnkElepost, shelltexts::StandardEmail},
        {ui->miEpoststalloghester, UpperFirst(foundationtexts::Email) + blank + LowerFirst(registertexts::Stal) +
                                       QLatin1Char('/') + LowerFirst(horsetexts::Paard)},
        {ui->miCascadeWindows, shelltexts::RuimBeeldschermenOp},
        {ui->miShowWelcomeWindow, shelltexts::Toon + blank + LowerFirst(shelltexts::StarthelpScherm)},
        {ui->miAbout, shelltexts::BetreftHavrion},
        {ui->miStartInformation, shelltexts::InformatieOmOpTeBeginnen},
        {ui->miNorms, shelltexts::Normen},
        {ui->miDigestion, shelltexts::VerteringEnMetabolisme},
        {ui->miOpprettModellStall, windowtexts::Maak + blank + LowerFirst(registertexts::ModelPaardenstal)},
        {ui->miOpprettModellhester, windowtexts::Maak + blank + LowerFirst(shelltexts::ModelPaarden)},
        {ui->miSlettModellhester, foundationtexts::Verwijder + blank + LowerFirst(shelltexts::ModelPaarden)},
        {ui->miOpenSourceListDownload, feedtexts::Download + QStringLiteral(": ") + registertexts::OpenSource + blank +
                                           LowerFirst(feedtexts::Voederlijst)},
        {ui->miOpenSourceInfo,
         windowtexts::Help + QStringLiteral(": ") + registertexts::OpenSource + blank + LowerFirst(feedtexts::Voeders)},
    };
    for (const auto &[action, text] : items)
        action->setText(text);
    ui->FileExitItem->setShortcut(QKeySequence::Quit);

    // The tool bar: each button shows its action and is named after it (actX shows as btnX).
    const struct {
        QAction *action;
        QString text;
        QString toolTip;
        int image;
    } tools[] = {
        {ui->actStartHelp, windowtexts::Help, windowtexts::Help, -1},
        {ui->actMyPage, shelltexts::MijnPagina, QString(), -1},
        {ui->actShopKeeper, shelltexts::ShopAdmin, QString(), -1},
        {ui->actExtra, shelltexts::Extra, QString(), -1},
        {ui->actNewStable, shelltexts::NieuweStal, shelltexts::NieuweStal, 18},
        {ui->actNewHorse, windowtexts::NieuwPaard, windowtexts::NieuwPaard, 19},
        {ui->actBehov, horsetexts::Behoefte, QString(), -1},
        {ui->actFindHorse, windowtexts::Zoeken, shelltexts::VindEenPaard, -1},
        {ui->actSaveOpenWindowsData, shelltexts::SluitVenster, shelltexts::BewaarDataOpenSchermen, -1},
        {ui->actOpenSource, registertexts::OpenSource, shelltexts::KlikOpenSource, 20},
        {ui->actClose, shelltexts::SluitHavrionAf, shelltexts::SluitHavrionAf, -1},
    };
    for (const auto &tool : tools) {
        tool.action->setText(tool.text);
        tool.action->setToolTip(tool.toolTip);
        if (tool.image >= 0)
            tool.action->setIcon(TImageList::icon(tool.image));
        QWidget *button = ui->ToolBar2->widgetForAction(tool.action);
        button->setObjectName(QStringLiteral("btn") + tool.action->objectName().mid(3));
        // Reached with the Tab key too, as the window's other controls are.
        button->setFocusPolicy(Qt::TabFocus);
    }
    // The open-source button opens its menu at once.
    auto *openSource = qobject_cast<QToolButton *>(ui->ToolBar2->widgetForAction(ui->actOpenSource));
    openSource->setMenu(ui->PopOpenSource);
    openSource->setPopupMode(QToolButton::InstantPopup);
    // The language box shows the system's language only.
    m_language = new QComboBox(ui->ToolBar2);
    m_language->setObjectName(QStringLiteral("cbLanguage"));
    m_language->setEnabled(false);
    ui->ToolBar2->insertWidget(ui->actBehov, m_language)->setObjectName(QStringLiteral("actLanguage"));

    ui->pcNavigate->setTabText(ui->pcNavigate->indexOf(ui->tsVersion), shelltexts::Versie);
    ui->lblShowWelcomepage->setText(ShowFoldersCaption());
    ui->lblResetFeedDownload->setText(shelltexts::HerstelVoederdownload);
    // In the status bar: the run works off-line because no server is configured.
    m_offline = new QLabel(shelltexts::OfflineGeenServer, this);
    m_offline->setObjectName(QStringLiteral("lblOffline"));
    m_offline->hide();
    ui->StatusBar1->addPermanentWidget(m_offline);

    // A window that reaches past the work area is scrolled to, as in the classic MDI client
    // (the form's scroll-bar policies). Without scroll bars the area's minimum size would be
    // its largest window's, and the main window would grow to it whenever a big window opens
    // (wider than a small screen, and at the start laid out and painted a second time once
    // the welcome window opens). The area paints its whole background itself: the main window
    // need not fill it first.
    ui->mdiArea->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // A window that closes gives the front back to the one in use before it (the stable
    // whose "R" opened the contacts), as the classic MDI client does, not to the oldest one.
    ui->mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    ui->splMain->setStretchFactor(0, 0);
    ui->splMain->setStretchFactor(1, 1);
    ui->splMain->setSizes({260, 764});
    // The tree has the keyboard when the window first shows, not the first link label.
    ui->tvAll->setFocus();
}

void Tmainform::wireCommands()
{
    MainCommands *commands = m_commands;
    using Page = MainCommands::Page;
    // A command that is wired is enabled; the ones whose use hangs on the program's state
    // (new horse, update, the stable or horse mail, the open-source download) are enabled
    // by SetProgramFunctions.
    const auto on = [this](QAction *action, auto handler, bool enable = true) {
        connect(action, &QAction::triggered, this, handler);
        if (enable)
            action->setEnabled(true);
    };
    const auto onLink = [this](TClickLabel *label, auto handler) {
        connect(label, &TClickLabel::clicked, this, handler);
    };

    // ---- File
    on(ui->miMainNewStable, [commands] { commands->miMainNewStableClick(); });
    on(ui->actNewStable, [commands] { commands->miMainNewStableClick(); });
    on(
        ui->actNewHorse, [commands] { commands->miOpprettHestClick(); }, false);
    on(ui->miMainNewFeedlist, [commands] { commands->miMainNewFeedlistClick(); });
    on(ui->miNewFeedMix, [commands] { commands->miNewFeedMixClick(); });
    on(ui->miSaveStableAndHorses, [commands] { commands->miSaveStableAndHorsesClick(); });
    on(ui->miMainDeleteStable, [commands] { commands->miMainDeleteStableClick(); });
    on(ui->actSaveOpenWindowsData, [commands] { commands->btnSaveOpenWindowsDataClick(); });
    on(ui->miBackupData, [commands] { commands->miBackupDataClick(); });
    on(ui->miChangeSaveFolder, [this] { showSaveFolderPage(); });
    onLink(ui->lblShowWelcomepage, [this] { showSaveFolderPage(); });
    on(ui->miImportStable, [commands] { commands->miImportStableClick(); });
    on(ui->miImportXmlStable, [commands] { commands->miImportXmlStableClick(); });
    on(ui->miImportFeedlist, [commands] { commands->miImportFeedlistClick(); });
    on(
        ui->miUpdate, [this, commands] { commands->showNewVersionArticle(ui->miUpdate->text()); }, false);
    onLink(ui->lblGetNewVersion, [this, commands] {
        commands->showNewVersionArticle(ui->miUpdate->text());
        ExitForHavrionDownload();
    });
    on(ui->FileExitItem, [this] { close(); });
    on(ui->actClose, [this] { close(); });

    // ---- Configurations
    on(ui->miContacts, [] { OpenPersonRegister(); });
    const struct {
        QAction *item;
        const char *page;
    } pages[] = {{ui->miCompanyDefinition, "tsConsultant"},     {ui->miNutrients, "tsNutrients"},
                 {ui->miEnergyProteinRules, "tsEnergyProtein"}, {ui->miRequirementCalculation, "tsRequirements"},
                 {ui->miDiagnostics, "tsDiagnostics"},          {ui->miProxySettings, "tsProxy"},
                 {ui->miShowTreatmentsInfo, "tsTreatments"}};
    for (const auto &p : pages) {
        const QString page = QLatin1String(p.page);
        on(p.item, [this, page] { ShowPreferencesPage(page); });
    }
    on(ui->miPrinterSetup, [this] { preferencesDialog().btnPrinterSetupClick(); });
    on(ui->miDisableFeedUpdateFromVendrel, [commands] { commands->miDisableFeedUpdateFromVendrelClick(); });
    onLink(ui->lblResetFeedDownload, [commands] { commands->miDisableFeedUpdateFromVendrelClick(); });
    connect(commands, &MainCommands::feedUpdateSwitched, this, [this] {
        ui->miDisableFeedUpdateFromVendrel->setText(FeedUpdateMenuCaption());
        ui->lblResetFeedDownload->setVisible(m_services.hasPreferences() &&
                                             m_services.preferences().DisableFeedUpdateFromVendrel());
    });
    on(ui->miShowEPObject, [commands] { commands->miShowEPObjectClick(); });
    on(ui->miRequirementEditor, [] { OpenRequirementEditor(); });
    on(ui->actBehov, [] { OpenRequirementEditor(); });
    on(ui->miHavrionServer, [this, commands] { commands->miHavrionServerClick(this); });
    // The program ends through its closing: every open window first asks about its unsaved
    // changes, so that none is lost, and a Cancel there keeps the program running (with the
    // new root, which is stored already).
    connect(commands, &MainCommands::programEndRequested, this, [this] {
        if (!m_closed && !close())
            return;
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });

    // ---- Mail and windows
    on(ui->miEnkElepost, [commands] { commands->miEnkElepostClick(); });
    on(
        ui->miEpoststalloghester, [commands] { commands->miEpoststalloghesterClick(); }, false);
    on(ui->miCascadeWindows, [commands] { commands->miCascadeWindowsClick(); });
    connect(ui->miWindow, &QMenu::aboutToShow, this, &Tmainform::fillWindowList);
    on(ui->miShowWelcomeWindow, [this] { ShowWelcomeWindow(); });
    on(ui->actFindHorse, [this] { btnFindHorseClick(); });

    // ---- Help and web pages
    on(ui->miAbout, [commands] { commands->miAboutClick(Page::About); });
    on(ui->miStartInformation, [commands] { commands->miAboutClick(Page::StartInformation); });
    on(ui->miNorms, [commands] { commands->miAboutClick(Page::Norms); });
    on(ui->miDigestion, [commands] { commands->miAboutClick(Page::Digestion); });
    on(ui->actStartHelp, [commands] { commands->miAboutClick(Page::StartInformation); });
    on(ui->actMyPage, [commands] { commands->btnMyPageClick(shellState().userNumber); });
    on(ui->miOpenSourceInfo, [commands] { commands->miOpenSourceInfoClick(); });
    on(
        ui->miOpenSourceListDownload, [this, commands] { commands->miOpenSourceListDownloadClick(*this); }, false);
    onLink(ui->lblCurrentInfopage,
           [this, commands] { commands->lblCurrentInfopageClick(ui->lblCurrentInfopage->text()); });

    // ---- Model horses
    on(ui->miOpprettModellStall, [commands] { commands->miOpprettModellStallClick(); });
    on(ui->miOpprettModellhester, [commands] { commands->miOpprettModellhesterClick(); });
    on(ui->miSlettModellhester, [commands] { commands->miSlettModellhesterClick(); });

    // ---- Shop mode: the staff's button and the set-up window's OK (enabled by SetShopFunctions)
    on(
        ui->actShopKeeper, [this] { btnShopKeeperClick(); }, false);
    on(
        ui->actExtra, [this] { btnExtraClick(); }, false);

    connect(commands, &MainCommands::programFunctionsChanged, this, &Tmainform::SetProgramFunctions);
    ui->tvAll->setOpenSourceRemoved([this] { InitializeOpenSourceHandling(); });
}

void Tmainform::installWindows()
{
    // One manager maps the model's objects to their windows in this window's MDI area; the
    // model, the tree, the menus and the other windows open windows only through it.
    m_windows = new WindowManager(ui->mdiArea, m_services, this);
    m_services = m_windows->services();
    m_windows->install();
    RegisterHorseWindow(*m_windows, {[](THest &horse, const QString &attachment) { OpenMail(horse, attachment); },
                                     [this] { ShowPreferencesPage(QStringLiteral("tsTreatments")); }});
    RegisterRequirementEditor(*m_windows, {m_register.get()});
    auto *feedListWindows = new ForListeWindows(*m_windows, m_register.get(), this);
    feedListWindows->setNewFeedlistCommand([this] { ui->miMainNewFeedlist->trigger(); });
    feedListWindows->setEditEPSetting([this](int index) {
        ShowPreferencesPage(QStringLiteral("tsEnergyProtein"));
        preferencesDialog().lbEPListeDblClick(index);
    });
    RegisterHorseXmlWindows(*m_windows, [this] { ShowPreferencesPage(QStringLiteral("tsTreatments")); });
    // The XML model's feed lists (a top list and a stable's list) open in their own window.
    RegisterFeedListInfoWindow(*m_windows, {m_register.get()});
    // The feed-mixing window; a horse a mix went to opens as its tree node does.
    RegisterFeedCalcWindow(*m_windows, {m_register.get(), [this](QObject &object) {
                                            ui->tvAll->selectObject(&object);
                                            ui->tvAll->OpenNode(ui->tvAll->registerModel()->indexOf(&object));
                                        }});
    RegisterStableWindow(*m_windows,
                         {m_register.get(), [this] { SetProgramFunctions(); }, [this] { ui->tvAll->expandAll(); }});
    RegisterXmlStableWindow(*m_windows,
                            {m_register.get(), [this] { SetProgramFunctions(); }, [this] { ui->tvAll->expandAll(); }});
    // The find window opens what it found as a double-click in the tree does.
    RegisterFindWindow(*m_windows, {[this](QObject &object) {
        ui->tvAll->selectObject(&object);
        ui->tvAll->OpenNode(ui->tvAll->registerModel()->indexOf(&object));
    }});
    // The person register over the address book: Configurations > Contacts and the owner boxes.
    RegisterPersonWindow(*m_windows);
    // The mail window (one of the shared windows, once they are made) for a horse.
    m_windows->setMail(
        [](QObject &object, const QString &attachment) {
            if (!HasSharedWindows())
                return false;
            if (auto *stall = qobject_cast<TStall *>(&object)) {
                frmMail().Stablemail(stall, attachment);
                return true;
            }
            auto *horse = qobject_cast<THest *>(&object);
            if (!horse)
                return false;
            frmMail().Horsemail(horse, attachment);
            return true;
        },
        [] { return HasSharedWindows(); });
}

void Tmainform::InitialiserMain2()
{
    if (shellState().newVersion)
        ExitForHavrionDownload();
    const StartCommandResult started = RunStartCommand(*m_register, m_services.messages());
    ui->lblFeedlistInfo->setText(started.feedlistInfo);
    ui->lblFeedlistInfo->show();
    SetProgramFunctions();
    if (ShopMode())
        StartShopMode();
    else
        VisWelcomescreen(started.errors);
    // The guaranty list's feeds are read while the window waits for the user, so that the
    // list's first open does not wait for them.
    m_readAhead = std::make_unique<ForListeReadAhead>(started.guaranty);
    // Said once the start's own events have been handled: the window waits for the user.
    QTimer::singleShot(0, this, [] { qCInfo(lcStart) << MainWindowReadyLine; });
}

void Tmainform::ExitForHavrionDownload()
{
    if (!HasProgramBlock() || frmHavrionDownload().exec() != QDialog::Accepted)
        return;
    m_services.messages().information(shelltexts::HavrionWordtAfgesloten + QLatin1Char('\n') +
                                      shelltexts::DownloadNieuwsteVersie);
    openInDesktop(frmHavrionDownload().DownloadPageURL());
    // The program's closing first (unless it runs already): every open window asks about
    // its unsaved changes, and one that stays open keeps the program running.
    if (!m_closed && !close())
        return;
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool Tmainform::FormClose()
{
    if (m_closed)
        return true;
    if (m_closing)
        return false;
    m_closing = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_closing};

    // 1. The open windows, the last first; each asks about its object's changes. A window
    // that stays open (Cancel, or a save that failed) keeps the program open.
    QSet<const QObject *> asked;
    const QList<QMdiSubWindow *> subs = ui->mdiArea->subWindowList(QMdiArea::CreationOrder);
    QList<QPointer<QMdiSubWindow>> guarded(subs.cbegin(), subs.cend());
    for (auto it = guarded.crbegin(); it != guarded.crend(); ++it) {
        QMdiSubWindow *sub = *it;
        if (!sub)
            continue;
        QPointer<QWidget> window = sub->widget();
        // A shop's customer start window goes with the main window only: a close cancelled
        // further on leaves it there for the next customer.
        if (window && window == frmShopStart())
            continue;
        QObject *object = window ? m_windows->objectOf(window) : nullptr;
        if (!sub->close())
            return false;
        auto *child = qobject_cast<MdiChildWindow *>(window.data());
        if (object && child && child->closeQuestionAsked())
            asked.insert(object);
    }
    // The same question for every stable and horse that was never stored.
    for (QObject *object : UnsavedObjectsAtClose(*m_register, asked)) {
        switch (m_services.messages().question(CloseQuestionText(CloseQuestionNameOf(*object)), true)) {
        case UserMessages::Answer::Yes:
            if (const Outcome saved = SaveObjectAtClose(*object); !saved) {
                m_services.messages().error(saved.error());
                return false;
            }
            break;
        case UserMessages::Answer::No: break;
        default: return false;
        }
    }
    // 2. The address book, when it changed.
    if (const Outcome saved = SaveAddressBookAtClose(); !saved)
        m_services.messages().error(saved.error());
    // 3. The preferences file, now: the new-version notice below still reads the settings.
    QString defaultSave, temp;
    if (m_services.hasPreferences()) {
        TPreferences &prefs = m_services.preferences();
        defaultSave = prefs.DefaultSaveDirectory();
        temp = prefs.TempDirectory();
        if (const Outcome written = prefs.WriteToFile(TPreferences::PreferenceFileName()); !written) {
            m_services.messages().error(written.error());
        }
    }
    // 4. Stale stable and horse folders of the default save folder. Those that hold files
    // stay (the user's files are not deleted); he is asked once whether they go aside.
    const QStringList kept = KeptFoldersToAsk(defaultSave, CleanupDirectoryStructure(defaultSave));
    if (!kept.isEmpty()) {
        const bool aside = m_services.messages().question(KeptFoldersQuestion(defaultSave, kept), false) ==
                           UserMessages::Answer::Yes;
        if (const Outcome settled = SettleKeptFolders(defaultSave, kept, aside); !settled)
            m_services.messages().error(settled.error());
    }
    // 5. The feed-server exchange's temporary files, and the pages written there only to be
    // shown.
    DeleteExchangeTempFiles(temp);
    if (m_services.hasPreferences())
        DeleteShownTempPages(m_services.preferences());
    m_closed = true;
    // 6. The new-version notice.
    if (shellState().newVersion)
        ExitForHavrionDownload();
    return true;
}

void Tmainform::fillWindowList()
{
    for (QAction *item : ui->miWindow->actions())
        if (item->property("windowListItem").toBool())
            delete item;
    const QList<QMdiSubWindow *> subs = ui->mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (subs.isEmpty())
        return;
    QAction *separator = ui->miWindow->addSeparator();
    separator->setProperty("windowListItem", true);
    QMdiSubWindow *active = ui->mdiArea->activeSubWindow();
    int number = 0;
    for (QMdiSubWindow *sub : subs) {
        ++number;
        // The first nine get their number as the key.
        const QString title = sub->windowTitle().replace(QLatin1Char('&'), QStringLiteral("&&"));
        const QString text = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(title)
                                         : QStringLiteral("%1 %2").arg(number).arg(title);
        QAction *item = ui->miWindow->addAction(text);
        item->setObjectName(QStringLiteral("miWindowListItem%1").arg(number));
        item->setProperty("windowListItem", true);
        item->setCheckable(true);
        item->setChecked(sub == active);
        QPointer<QMdiSubWindow> target(sub);
        connect(item, &QAction::triggered, this, [this, target] {
            if (!target)
                return;
            if (target->isMinimized())
                target->showNormal();
            ui->mdiArea->setActiveSubWindow(target);
            target->raise();
        });
    }
}

bool Tmainform::EndSession() { return m_closed || close(); }

void Tmainform::closeEvent(QCloseEvent *event)
{
    if (!FormClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void Tmainform::btnFindHorseClick()
{
    const bool wasOpen = m_windows->windowOf(*m_register, WindowKind::Find) != nullptr;
    auto *find = qobject_cast<TfrmFindHorse_Child *>(m_windows->open(*m_register, WindowKind::Find));
    // An open window shows the tree as it is now, as a new one does.
    if (find && wasOpen)
        find->FormShow();
}

HttpClient &Tmainform::Vendrelhttp() const { return vendrelHttp(); }

void Tmainform::Oversett()
{
    setWindowTitle(ServerChoice() == ProductionServer
                       ? foundationtexts::ProductName
                       : shelltexts::FeedServerCaption + GetActiveServerURL() + QStringLiteral(" ***"));
    ui->lblHavrionVersion->setText(shelltexts::ProgrammaVersie + QStringLiteral(":\n") +
                                   ShellState::ProgramVersionText());
    ui->lblCurrentInfopage->setText(horsetexts::ShopMailRelevant + QLatin1Char(' ') +
                                    UpperFirst(QLocale::system().standaloneMonthName(QDate::currentDate().month())));
    const bool disabled = m_services.hasPreferences() && m_services.preferences().DisableFeedUpdateFromVendrel();
    ui->miDisableFeedUpdateFromVendrel->setText(disabled ? registertexts::FeedUpdateOn : registertexts::FeedUpdateOff);
    ui->lblResetFeedDownload->setVisible(disabled);
    SetProgramFunctions();
}

void Tmainform::SetProgramFunctions()
{
    // Off-line by the configuration or because the server did not answer the start: the
    // status bar says which.
    switch (OfflineReasonOf(shellState())) {
    case OfflineReason::NoServer: m_offline->setText(shelltexts::OfflineGeenServer); break;
    case OfflineReason::NoAnswer: m_offline->setText(feedxmltexts::Offline); break;
    case OfflineReason::None: break;
    }
    m_offline->setVisible(OfflineReasonOf(shellState()) != OfflineReason::None);
    ui->actNewHorse->setEnabled(m_register->AntallStallerRegistrert() > 0);
    // A command the run's state rules out says why in its tooltip.
    const auto apply = [](QAction *action, const ProgramFunction &function) {
        action->setEnabled(function.enabled);
        action->setToolTip(function.enabled ? QString() : function.reason);
    };
    apply(ui->miUpdate, UpdateFunction(shellState().online, shellState().newVersion));
    apply(ui->miOpenSourceListDownload, OpenSourceDownloadFunction(shellState().online, m_openSourceDownloadAllowed));
    // The mail windows of a stable or horse come through the window manager.
    ui->miEpoststalloghester->setEnabled(CanOpenMail());
    // My page is the page of the user's number (entered in the preferences dialog).
    const ProgramFunction myPage = MyPageFunction(shellState().userNumber);
    ui->actMyPage->setEnabled(myPage.enabled);
    ui->actMyPage->setToolTip(myPage.enabled ? shelltexts::MijnPagina : myPage.reason);
    SetShopFunctions();
}

void Tmainform::centreOnScreen() { CentreOnScreen(this); }

void Tmainform::mousePressEvent(QMouseEvent *event)
{
    QMainWindow::mousePressEvent(event);
    emit FormClick();
}

}  // namespace havrion
