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
#include <QScreen>
#include <QSessionManager>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "feeds/feedtexts.h"
#include "feeds/opensourcecontroller.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/componenttext.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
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
#include "windows/stable/frmstableinfo.h"
#include "windows/stable/stallinfo.h"

namespace havrion {

namespace {

QAction *addItem(QMenu *menu, const char *name, const QString &text)
{
    auto *a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    a->setEnabled(false);  // enabled once its command is part of the program
    return a;
}

QMenu *addMenu(QMenuBar *bar, const char *name, const QString &title)
{
    QMenu *m = bar->addMenu(title);
    m->setObjectName(QLatin1String(name));
    // A command that cannot be used says why in its tooltip.
    m->setToolTipsVisible(true);
    return m;
}

QToolButton *addButton(QToolBar *bar, const char *name, int image, const QString &text, const QString &toolTip,
                       QAction **carrier = nullptr)
{
    auto *b = new QToolButton(bar);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(toolTip);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (image >= 0)
        b->setIcon(TImageList::icon(image));
    b->setEnabled(false);
    QAction *a = bar->addWidget(b);
    if (carrier)
        *carrier = a;
    return b;
}

// The caption of the command and the label that show the folders for documents.
QString ShowFoldersCaption()
{
    return shelltexts::Toon + QLatin1Char(' ') + LowerFirst(foundationtexts::MappenVoorDocumenten);
}

}  // namespace

Tmainform::Tmainform(QWidget *parent)
    : QMainWindow(parent), m_mdi(new QMdiArea(this)), m_register(std::make_unique<ModelRegister>())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(foundationtexts::ProductName);
    // The program's horse head, as on the splash: every window without an icon of its own
    // (the contacts, the find window) shows it instead of the toolkit's logo.
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(TImageList::icon(19));
    buildMenus();
    buildToolBar();
    buildNavigation();
    m_commands = new MainCommands(*m_register, *tvAll, *m_mdi, this);
    m_commands->wire(*this);
    lblOffline = new QLabel(shelltexts::OfflineGeenServer, this);
    lblOffline->setObjectName(QStringLiteral("lblOffline"));
    lblOffline->hide();
    statusBar()->addPermanentWidget(lblOffline);
    resize(1024, 720);
    Oversett();
    installWindows();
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
    wireWelcomeAndPreferences();
    installShopMode();
}

void Tmainform::installWindows()
{
    // One manager maps the model's objects to their windows in this window's MDI area; the
    // model, the tree, the menus and the other windows open windows only through it.
    m_windows = new WindowManager(m_mdi, this);
    m_windows->install();
    RegisterHorseWindow(*m_windows, {[](THest &horse, const QString &attachment) { OpenMail(horse, attachment); },
                                     [this] { ShowPreferencesPage(QStringLiteral("tsTreatments")); }});
    RegisterRequirementEditor(*m_windows, {m_register.get()});
    auto *feedListWindows = new ForListeWindows(*m_windows, m_register.get(), this);
    feedListWindows->setNewFeedlistCommand([this] { miMainNewFeedlist->trigger(); });
    feedListWindows->setEditEPSetting([this](int index) {
        ShowPreferencesPage(QStringLiteral("tsEnergyProtein"));
        preferencesDialog().lbEPListeDblClick(index);
    });
    RegisterHorseXmlWindows(*m_windows, this, [this] { ShowPreferencesPage(QStringLiteral("tsTreatments")); });
    // The XML model's feed lists (a top list and a stable's list) open in their own window.
    RegisterFeedListInfoWindow(*m_windows, {m_register.get()});
    // The feed-mixing window; a horse a mix went to opens as its tree node does.
    RegisterFeedCalcWindow(*m_windows, {m_register.get(), [this](QObject &object) {
                                            tvAll->selectObject(&object);
                                            tvAll->OpenNode(tvAll->registerModel()->indexOf(&object));
                                        }});
    RegisterStableWindow(*m_windows, {m_register.get(), [this] { SetProgramFunctions(); }});
    RegisterXmlStableWindow(*m_windows, {m_register.get(), [this] { SetProgramFunctions(); }});
    // The find window opens what it found as a double-click in the tree does.
    RegisterFindWindow(*m_windows, {[this](QObject &object) {
        tvAll->selectObject(&object);
        tvAll->OpenNode(tvAll->registerModel()->indexOf(&object));
    }});
    // The person register over the address book: Configurations > Contacts and the owner boxes.
    RegisterPersonWindow(*m_windows);
    miContacts->setEnabled(true);
    connect(miContacts, &QAction::triggered, this, [] { OpenPersonRegister(); });
    btnFindHorse->setEnabled(true);
    connect(btnFindHorse, &QToolButton::clicked, this, &Tmainform::btnFindHorseClick);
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
    const StartCommandResult started = RunStartCommand(*m_register);
    lblFeedlistInfo->setText(started.feedlistInfo);
    lblFeedlistInfo->show();
    SetProgramFunctions();
    if (ShopMode())
        StartShopMode();
    else
        VisWelcomescreen(started.errors);
    // Said once the start's own events have been handled: the window waits for the user.
    QTimer::singleShot(0, this, [] { qCInfo(lcStart) << MainWindowReadyLine; });
}

void Tmainform::ExitForHavrionDownload()
{
    if (!HasProgramBlock() || frmHavrionDownload().exec() != QDialog::Accepted)
        return;
    userMessages().information(shelltexts::HavrionWordtAfgesloten + QLatin1Char('\n') +
                               shelltexts::DownloadNieuwsteVersie);
    openInDesktop(TfrmHavrionDownload::DownloadPageURL());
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
    const QList<QMdiSubWindow *> subs = m_mdi->subWindowList(QMdiArea::CreationOrder);
    QList<QPointer<QMdiSubWindow>> guarded(subs.cbegin(), subs.cend());
    for (auto it = guarded.crbegin(); it != guarded.crend(); ++it) {
        QMdiSubWindow *sub = *it;
        if (!sub)
            continue;
        QPointer<QWidget> window = sub->widget();
        QObject *object = window ? m_windows->objectOf(window) : nullptr;
        if (!sub->close())
            return false;
        auto *child = qobject_cast<MdiChildWindow *>(window.data());
        if (object && child && child->closeQuestionAsked())
            asked.insert(object);
    }
    // The same question for every stable and horse that was never stored.
    for (QObject *object : UnsavedObjectsAtClose(*m_register, asked)) {
        switch (userMessages().question(CloseQuestionText(CloseQuestionNameOf(*object)), true)) {
        case UserMessages::Answer::Yes:
            if (const Outcome saved = SaveObjectAtClose(*object); !saved) {
                userMessages().error(saved.error());
                return false;
            }
            break;
        case UserMessages::Answer::No: break;
        default: return false;
        }
    }
    // 2. The address book, when it changed.
    if (const Outcome saved = SaveAddressBookAtClose(); !saved)
        userMessages().error(saved.error());
    // 3. The preferences file, now: the new-version notice below still reads the settings.
    QString defaultSave, temp;
    if (HasPreferences()) {
        TPreferences &prefs = preferences();
        defaultSave = prefs.DefaultSaveDirectory();
        temp = prefs.TempDirectory();
        if (const Outcome written = prefs.WriteToFile(TPreferences::PreferenceFileName()); !written) {
            userMessages().error(written.error());
        }
    }
    // 4. Stale stable and horse folders of the default save folder.
    const QString kept = CleanupKeptText(CleanupDirectoryStructure(defaultSave));
    if (!kept.isEmpty())
        userMessages().information(kept);
    // 5. The feed-server exchange's temporary files.
    DeleteExchangeTempFiles(temp);
    m_closed = true;
    // 6. The new-version notice.
    if (shellState().newVersion)
        ExitForHavrionDownload();
    return true;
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

void Tmainform::buildMenus()
{
    // Each command with its caption; Oversett sets only the captions that follow the program's state.
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuMain"));
    miFile1 = addMenu(bar, "miFile1", feedtexts::Bestand);
    miMainNewStable = addItem(miFile1, "miMainNewStable", shelltexts::MaakNieuweStal);
    miMainNewFeedlist = addItem(miFile1, "miMainNewFeedlist", windowtexts::MaakNieuweVoerlijst);
    miNewFeedMix = addItem(miFile1, "miNewFeedMix",
                           windowtexts::Maak + QLatin1Char(' ') + LowerFirst(foundationtexts::Nieuwe) +
                               QLatin1Char(' ') + LowerFirst(feedtexts::Voedermix));
    miSaveStableAndHorses = addItem(miFile1, "miSaveStableAndHorses", shelltexts::BewaarStalEnPaarden);
    miMainDeleteStable = addItem(miFile1, "miMainDeleteStable",
                                 foundationtexts::Verwijder + QLatin1Char(' ') + registertexts::Stal.toLower());
    miFile1->addSeparator();
    miBackupData = addItem(miFile1, "miBackupData",
                           registertexts::BackupData + QStringLiteral(" (") + shelltexts::Stallen +
                               QStringLiteral(", ") + LowerFirst(horsetexts::Paarden) + QLatin1Char(')'));
    miChangeSaveFolder = addItem(miFile1, "miChangeSaveFolder", ShowFoldersCaption());
    miImportStable = addItem(miFile1, "miImportStable", shelltexts::ImporteerStal);
    miImportFeedlist = addItem(miFile1, "miImportFeedlist", shelltexts::ImporteerVoederlijst);
    miUpdate = addItem(miFile1, "miUpdate", windowtexts::UpdateVanInternet);
    miFile1->addSeparator();
    FileExitItem = addItem(miFile1, "FileExitItem", windowtexts::Sluiten);
    FileExitItem->setEnabled(true);
    FileExitItem->setShortcut(QKeySequence::Quit);
    connect(FileExitItem, &QAction::triggered, this, &QWidget::close);

    miConfigurations = addMenu(bar, "miConfigurations", shelltexts::Configuraties);
    miContacts = addItem(miConfigurations, "miContacts", windowtexts::Contacten);
    miPreferences = miConfigurations->addMenu(windowtexts::ConfigureerProgramma);
    miPreferences->setObjectName(QStringLiteral("miPreferences"));
    miCompanyDefinition = addItem(miPreferences, "miCompanyDefinition",
                                  windowtexts::InformatieOver + QLatin1Char(' ') + LowerFirst(windowtexts::Bedrijf) +
                                      QStringLiteral(", ") + LowerFirst(windowtexts::UniversiteitSchool));
    miNutrients = addItem(miPreferences, "miNutrients", feedxmltexts::Nutrient);
    miRequirementCalculation = addItem(miPreferences, "miRequirementCalculation", windowtexts::BerekeningBehoefte);
    miEnergyProteinRules = addItem(miPreferences, "miEnergyProteinRules", windowtexts::EnergyProteinRules);
    miDiagnostics = addItem(miPreferences, "miDiagnostics", windowtexts::Diagnostiek);
    miProxySettings = addItem(miPreferences, "miProxySettings", shelltexts::ProxySettings);
    miDisableFeedUpdateFromVendrel = addItem(miConfigurations, "miDisableFeedUpdateFromVendrel", QString());
    miShowEPObject = addItem(miConfigurations, "miShowEPObject", shelltexts::BerekeningEnergieEiwit);
    miShowTreatmentsInfo = addItem(miConfigurations, "miShowTreatmentsInfo", foundationtexts::InformatieBehandeling);
    miPrinterSetup = addItem(miConfigurations, "miPrinterSetup", windowtexts::Printerinstelling);
    miHavrionServer = addItem(miConfigurations, "miHavrionServer", registertexts::HavrionServer);

    miMail = addMenu(bar, "miMail", UpperFirst(foundationtexts::Email));
    miEnkElepost = addItem(miMail, "miEnkElepost", shelltexts::StandardEmail);
    miEpoststalloghester =
        addItem(miMail, "miEpoststalloghester",
                UpperFirst(foundationtexts::Email) + QLatin1Char(' ') + LowerFirst(registertexts::Stal) +
                    QLatin1Char('/') + LowerFirst(horsetexts::Paard));

    miWindow = addMenu(bar, "miWindow", shelltexts::Schermen);
    miCascadeWindows = addItem(miWindow, "miCascadeWindows", shelltexts::RuimBeeldschermenOp);
    miCascadeWindows->setEnabled(true);
    connect(miCascadeWindows, &QAction::triggered, m_mdi, [this] { CascadeInsideArea(m_mdi); });
    miShowWelcomeWindow = addItem(miWindow, "miShowWelcomeWindow",
                                  shelltexts::Toon + QLatin1Char(' ') + LowerFirst(shelltexts::StarthelpScherm));

    miHelp = addMenu(bar, "miHelp", windowtexts::Help);
    miAbout = addItem(miHelp, "miAbout", shelltexts::BetreftHavrion);
    miStartInformation = addItem(miHelp, "miStartInformation", shelltexts::InformatieOmOpTeBeginnen);
    miNorms = addItem(miHelp, "miNorms", shelltexts::Normen);
    miDigestion = addItem(miHelp, "miDigestion", shelltexts::VerteringEnMetabolisme);

    miModelHorses = addMenu(bar, "miModelHorses", registertexts::ModelPaardenstal);
    miOpprettModellStall = addItem(miModelHorses, "miOpprettModellStall",
                                   windowtexts::Maak + QLatin1Char(' ') + LowerFirst(registertexts::ModelPaardenstal));
    miOpprettModellhester = addItem(miModelHorses, "miOpprettModellhester",
                                    windowtexts::Maak + QLatin1Char(' ') + LowerFirst(shelltexts::ModelPaarden));
    miSlettModellhester = addItem(miModelHorses, "miSlettModellhester",
                                  foundationtexts::Verwijder + QLatin1Char(' ') + LowerFirst(shelltexts::ModelPaarden));
}

void Tmainform::buildToolBar()
{
    ToolBar2 = addToolBar(QString());
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setMovable(false);
    ToolBar2->setIconSize(QSize(24, 24));
    btnStartHelp = addButton(ToolBar2, "btnStartHelp", -1, windowtexts::Help, windowtexts::Help);
    btnMyPage = addButton(ToolBar2, "btnMyPage", -1, shelltexts::MijnPagina, QString(), &actMyPage);
    btnShopKeeper = addButton(ToolBar2, "btnShopKeeper", -1, shelltexts::ShopAdmin, QString(), &actShopKeeper);
    btnExtra = addButton(ToolBar2, "btnExtra", -1, shelltexts::Extra, QString(), &actExtra);
    btnNewStable = addButton(ToolBar2, "btnNewStable", 18, shelltexts::NieuweStal, shelltexts::NieuweStal);
    btnNewHorse = addButton(ToolBar2, "btnNewHorse", 19, windowtexts::NieuwPaard, windowtexts::NieuwPaard);
    cbLanguage = new QComboBox(ToolBar2);
    cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
    cbLanguage->setEnabled(false);  // shows the system's language only
    actLanguage = ToolBar2->addWidget(cbLanguage);
    btnBehov = addButton(ToolBar2, "btnBehov", -1, horsetexts::Behoefte, QString(), &actBehov);
    btnFindHorse =
        addButton(ToolBar2, "btnFindHorse", -1, windowtexts::Zoeken, shelltexts::VindEenPaard, &actFindHorse);
    btnSaveOpenWindowsData = addButton(ToolBar2, "btnSaveOpenWindowsData", -1, shelltexts::SluitVenster,
                                       shelltexts::BewaarDataOpenSchermen, &actSaveOpenWindowsData);
    btnOpenSource =
        addButton(ToolBar2, "btnOpenSource", 20, registertexts::OpenSource, shelltexts::KlikOpenSource, &actOpenSource);
    PopOpenSource = new QMenu(btnOpenSource);
    PopOpenSource->setObjectName(QStringLiteral("PopOpenSource"));
    PopOpenSource->setToolTipsVisible(true);
    miOpenSourceListDownload = addItem(PopOpenSource, "miOpenSourceListDownload",
                                       feedtexts::Download + QStringLiteral(": ") + registertexts::OpenSource +
                                           QLatin1Char(' ') + LowerFirst(feedtexts::Voederlijst));
    miOpenSourceInfo = addItem(PopOpenSource, "miOpenSourceInfo",
                               windowtexts::Help + QStringLiteral(": ") + registertexts::OpenSource + QLatin1Char(' ') +
                                   LowerFirst(feedtexts::Voeders));
    btnOpenSource->setMenu(PopOpenSource);
    btnOpenSource->setPopupMode(QToolButton::InstantPopup);
    btnOpenSource->setEnabled(true);
    actOpenSource->setVisible(false);  // shown when the country has open-source lists
    actShopKeeper->setVisible(false);  // shop mode only
    actExtra->setVisible(false);
    btnClose = addButton(ToolBar2, "btnClose", -1, windowtexts::Sluiten, shelltexts::SluitHavrionAf);
    btnClose->setEnabled(true);
    connect(btnClose, &QToolButton::clicked, this, &QWidget::close);
}

void Tmainform::buildNavigation()
{
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splMain"));
    grbNavigate = new QWidget(splitter);
    grbNavigate->setObjectName(QStringLiteral("grbNavigate"));
    auto *nav = new QVBoxLayout(grbNavigate);
    nav->setContentsMargins(2, 2, 2, 2);
    pcNavigate = new QTabWidget(grbNavigate);
    pcNavigate->setObjectName(QStringLiteral("pcNavigate"));
    tsVersion = new QWidget;
    tsVersion->setObjectName(QStringLiteral("tsVersion"));
    auto *page = new QVBoxLayout(tsVersion);
    lblHavrionVersion = new QLabel(tsVersion);
    lblHavrionVersion->setObjectName(QStringLiteral("lblHavrionVersion"));
    lblFeedlistInfo = new QLabel(tsVersion);
    lblFeedlistInfo->setObjectName(QStringLiteral("lblFeedlistInfo"));
    lblGetNewVersion = new TClickLabel(QString(), tsVersion);
    lblGetNewVersion->setObjectName(QStringLiteral("lblGetNewVersion"));
    lblGetNewVersion->setWordWrap(true);
    QPalette notice = lblGetNewVersion->palette();
    notice.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
    lblGetNewVersion->setPalette(notice);
    QFont bold = lblGetNewVersion->font();
    bold.setBold(true);
    lblGetNewVersion->setFont(bold);
    lblGetNewVersion->hide();
    lblCurrentInfopage = new TClickLabel(QString(), tsVersion);
    lblCurrentInfopage->setObjectName(QStringLiteral("lblCurrentInfopage"));
    lblShowWelcomepage = new TClickLabel(ShowFoldersCaption(), tsVersion);
    lblShowWelcomepage->setObjectName(QStringLiteral("lblShowWelcomepage"));
    lblShowWelcomepage->setWordWrap(true);
    lblResetFeedDownload = new TClickLabel(shelltexts::HerstelVoederdownload, tsVersion);
    lblResetFeedDownload->setObjectName(QStringLiteral("lblResetFeedDownload"));
    lblResetFeedDownload->hide();
    for (QLabel *l : {lblHavrionVersion, lblFeedlistInfo, static_cast<QLabel *>(lblGetNewVersion),
                      static_cast<QLabel *>(lblCurrentInfopage), static_cast<QLabel *>(lblShowWelcomepage),
                      static_cast<QLabel *>(lblResetFeedDownload)})
        page->addWidget(l);
    page->addStretch(1);
    pcNavigate->addTab(tsVersion, shelltexts::Versie);
    nav->addWidget(pcNavigate);
    tvAll = new MainTree(*m_register, grbNavigate);
    tvAll->setMdiArea(m_mdi);
    nav->addWidget(tvAll, 1);
    splitter->addWidget(grbNavigate);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    // A window that reaches past the work area is scrolled to, as in the classic MDI client.
    // Without scroll bars the area's minimum size would be its largest window's, and the
    // main window would grow to it whenever a big window opens (wider than a small screen,
    // and at the start laid out and painted a second time once the welcome window opens).
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The area paints its whole background itself: the main window need not fill it first.
    m_mdi->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    splitter->addWidget(m_mdi);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 764});
    setCentralWidget(splitter);
    // The tree has the keyboard when the window first shows, not the first link label.
    tvAll->setFocus();
}

void Tmainform::Oversett()
{
    setWindowTitle(ServerChoice() == ProductionServer
                       ? foundationtexts::ProductName
                       : shelltexts::FeedServerCaption + GetActiveServerURL() + QStringLiteral(" ***"));
    lblHavrionVersion->setText(shelltexts::ProgrammaVersie + QStringLiteral(":\n") + ShellState::ProgramVersionText());
    lblCurrentInfopage->setText(horsetexts::ShopMailRelevant + QLatin1Char(' ') +
                                UpperFirst(QLocale::system().standaloneMonthName(QDate::currentDate().month())));
    const bool disabled = HasPreferences() && preferences().DisableFeedUpdateFromVendrel();
    miDisableFeedUpdateFromVendrel->setText(disabled ? registertexts::FeedUpdateOn : registertexts::FeedUpdateOff);
    lblResetFeedDownload->setVisible(disabled);
    SetProgramFunctions();
}

void Tmainform::SetProgramFunctions()
{
    lblOffline->setVisible(shellState().offlineByConfiguration);
    miUpdate->setEnabled(false);  // the update article's viewer command is not part of the program yet
    const bool shop = ShopMode();
    actShopKeeper->setVisible(shop);
    if (m_commands)
        m_commands->SetProgramFunctions(*this);
    SetShopFunctions();
}

void Tmainform::centreOnScreen() { CentreOnScreen(this); }

void Tmainform::mousePressEvent(QMouseEvent *event)
{
    QMainWindow::mousePressEvent(event);
    emit FormClick();
}

}  // namespace havrion
