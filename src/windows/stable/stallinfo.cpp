// The stable window's frame, its information page, its horses and its stable commands.

#include "windows/stable/stallinfo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/adresser.h"
#include "foundation/clock.h"
#include "foundation/mailsending.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "platform/rtf.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "ui_stallinfo.h"
#include "widgets/imagelist.h"
#include "widgets/windowmanager.h"
#include "windows/common/info_child.h"
#include "windows/common/reportview.h"
#include "windows/person/frmperson_child.h"

namespace havrion {

namespace T = StallinfoTexts;

namespace {

QAction *menuItem(QMenu *menu, const char *name)
{
    QAction *a = menu->addAction(QString());
    a->setObjectName(QLatin1String(name));
    return a;
}

void notBuilt(QAction *action)
{
    action->setEnabled(false);
    action->setToolTip(T::NietBeschikbaar);
    action->setStatusTip(T::NietBeschikbaar);
}

void setTabShown(QTabWidget *tabs, QWidget *page, bool shown)
{
    const int index = tabs->indexOf(page);
    if (index >= 0 && tabs->isTabVisible(index) != shown)
        tabs->setTabVisible(index, shown);
}

}  // namespace

TStallinfo::TStallinfo(TStall &stall, StallinfoServices services, QWidget *parent)
    : MdiChildWindow(parent), ui(std::make_unique<Ui::TStallinfo>()), OS(&stall), m_services(std::move(services))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmStallChild"));
    setWindowIcon(TImageList::icon(stall.ErModellHestStall() ? 40 : 18));
    {
        const QSignalBlocker quiet(ui->pcStallinfo);
        ui->pcStallinfo->setCurrentWidget(ui->tsOpplysninger);
    }
    ui->pcReports->setCurrentWidget(ui->tsReports);
    ui->cbForlistevalg->hide();
    ui->grbHorseSummaries->hide();
    ui->btnHorseInfo->hide();
    ui->shStartforbud->setFixedSize(18, 18);
    ui->shStartforbud->setStyleSheet(QStringLiteral("background-color: red; border-radius: 9px;"));
    ui->shStartforbud->hide();
    for (TReportView *view : {ui->wbStallenshester, ui->wbStableFeedUse, ui->wbStabletreatments})
        view->setButtonsShown(false);

    buildMenu();
    connect(ui->pcStallinfo, &QTabWidget::currentChanged, this, [this] { pcStallinfoChange(); });
    connect(ui->btnClose, &QPushButton::clicked, this, &TStallinfo::closeFrame);
    connect(ui->eStallNavn, &QLineEdit::editingFinished, this, [this] { eStallNavnExit(); });
    connect(ui->cbStallEier, &QComboBox::activated, this, &TStallinfo::cbStallEierActivated);
    ui->cbStallEier->installEventFilter(this);
    // "R" and a double-click on the owner open the owner in the person register.
    connect(ui->btnRegistrer, &QPushButton::clicked, this, &TStallinfo::cbStallEierDblClick);
    if (ui->cbStallEier->lineEdit())
        ui->cbStallEier->lineEdit()->installEventFilter(this);
    // A contact saved in the person register is offered as an owner at once; the owner
    // shown stays as it is.
    connect(&GlobalAddressBook(), &TAdresser::changed, this, [this] {
        const QSignalBlocker quiet(ui->cbStallEier);
        const QString owner = ui->cbStallEier->currentText();
        ui->cbStallEier->clear();
        ui->cbStallEier->addItems(GlobalAddressBook().NameList());
        ui->cbStallEier->setCurrentIndex(-1);
        ui->cbStallEier->setEditText(owner);
    });
    connect(ui->cbStallForModellhester, &QCheckBox::toggled, this, &TStallinfo::cbStallForModellhesterClick);
    connect(ui->btnVisForliste, &QPushButton::clicked, this, &TStallinfo::btnVisForlisteClick);
    connect(ui->btnNewFeed, &QPushButton::clicked, this, &TStallinfo::btnNewFeedClick);
    connect(ui->cbForlistevalg, &QComboBox::activated, this, &TStallinfo::cbForlistevalgChange);
    connect(ui->btnModelStableHelp, &QPushButton::clicked, this,
            [this] { showHelp(QStringLiteral("/horses/modelhorses")); });
    connect(ui->btnEmailStableInfo, &QPushButton::clicked, this, &TStallinfo::miStableEmailClick);
    connect(ui->btnNyHest, &QPushButton::clicked, this, &TStallinfo::btnNyHestClick);
    connect(ui->btnSlettHest, &QPushButton::clicked, this, &TStallinfo::btnSlettHestClick);
    connect(ui->lbHorseNameList, &QListWidget::itemSelectionChanged, this, [this] {
        ui->btnSlettHest->setEnabled(ui->lbHorseNameList->isVisible() && ui->lbHorseNameList->currentItem());
    });
    connect(ui->lbHorseNameList, &QListWidget::itemDoubleClicked, this, [this] { lbHorseNameListDblClick(); });
    connectOutputs("tsHester", ui->wbStallenshester, [] { return 0; }, false);
    connectMealTimes();
    connectDiary();
    connectFeeding();
    connectReports();

    // The stable's changes come back as one refresh.
    connect(&stall, &StreamedObject::changed, this, &TStallinfo::requestRefresh);
    connect(&stall, &TStall::horseAdded, this, &TStallinfo::requestRefresh);
    connect(&stall, &TStall::horseRemoved, this, &TStallinfo::requestRefresh);
    connect(&stall, &TStall::horseRenamed, this, &TStallinfo::requestRefresh);
    connect(&stall, &TStall::renamed, this, [this] {
        // A rename elsewhere (the tree) reaches the name edit, so the window does not
        // write the old name back.
        if (OS) {
            ui->eStallNavn->setText(stableName());
            setCaption(stableName());
            oversett();
        }
    });
    connect(&stall, &TStall::controlsWanted, this, &TStallinfo::ControlsToStall);
    connect(stall.ForListe(), &StreamedObject::changed, this, &TStallinfo::requestRefresh);
}

TStallinfo::~TStallinfo() = default;

QObject *TStallinfo::modelObject() const { return OS; }

QString TStallinfo::stableName() const { return OS ? OS->stallNavn() : QString(); }

void TStallinfo::opened()
{
    if (!OS)
        return;
    placeAtTopLeft();
    setCaption(stableName());
    OS->StartChecksum = OS->CheckSum();
}

void TStallinfo::activated()
{
    if (!OS)
        return;
    UpdateVisibleTabs();
    ui->grbHorseSummaries->hide();
    if (ui->pcStallinfo->currentWidget() == ui->tsOpplysninger)
        tsOpplysningerShow();
}

void TStallinfo::firstShow() { FormShow(); }

void TStallinfo::buildMenu()
{
    MenuStable = new QMenuBar(this);
    MenuStable->setObjectName(QStringLiteral("MenuStable"));
    MenuStable->setNativeMenuBar(false);
    ui->layFrame->setMenuBar(MenuStable);
    QMenu *stable = MenuStable->addMenu(QString());
    stable->setObjectName(QStringLiteral("miStableMenu"));
    miStable = stable->menuAction();
    miStable->setObjectName(QStringLiteral("miStable"));
    miStableSave = menuItem(stable, "miStableSave");
    miStableSaveAs = menuItem(stable, "miStableSaveAs");
    miStableDelete = menuItem(stable, "miStableDelete");
    miStableEmail = menuItem(stable, "miStableEmail");
    miStableHelp = menuItem(stable, "miStableHelp");
    stable->addSeparator();
    miStableFeedlist = stable->addMenu(QString());
    miStableFeedlist->setObjectName(QStringLiteral("miStableFeedlist"));
    miStableShowFeedlist = menuItem(miStableFeedlist, "miStableShowFeedlist");
    miDeleteAllfeeds = menuItem(miStableFeedlist, "miDeleteAllfeeds");
    miFeedsFromNewList = menuItem(miStableFeedlist, "miFeedsFromNewList");
    miBrands = menuItem(miStableFeedlist, "miBrands");
    stable->addSeparator();
    miStableCreateHorse = menuItem(stable, "miStableCreateHorse");
    miStableImportHorse = menuItem(stable, "miStableImportHorse");
    miStableExportHorse = menuItem(stable, "miStableExportHorse");

    connect(miStableSave, &QAction::triggered, this, &TStallinfo::miStableSaveClick);
    // Saving under another name and the feed-supplier choice are not part of this version.
    notBuilt(miStableSaveAs);
    notBuilt(miBrands);
    connect(miStableDelete, &QAction::triggered, this, &TStallinfo::miStableDeleteClick);
    connect(miStableEmail, &QAction::triggered, this, &TStallinfo::miStableEmailClick);
    connect(miStableHelp, &QAction::triggered, this, [this] { showHelp(QStringLiteral("/stable")); });
    connect(miStableShowFeedlist, &QAction::triggered, this, &TStallinfo::btnVisForlisteClick);
    connect(miDeleteAllfeeds, &QAction::triggered, this, &TStallinfo::miDeleteAllfeedsClick);
    connect(miFeedsFromNewList, &QAction::triggered, this, &TStallinfo::miFeedsFromNewListClick);
    connect(miStableCreateHorse, &QAction::triggered, this, &TStallinfo::btnNyHestClick);
    connect(miStableImportHorse, &QAction::triggered, this, &TStallinfo::miStableImportHorseClick);
    connect(miStableExportHorse, &QAction::triggered, this, &TStallinfo::miStableExportHorseClick);
}

void TStallinfo::oversett()
{
    if (!OS)
        return;
    const QString name = stableName();
    miStable->setText(name);
    miStableHelp->setText(T::Help);
    miStableSave->setText(T::Opslaan + QLatin1Char(' ') + T::Stal);
    miStableSaveAs->setText(QStringLiteral("Bewaar stal als ..."));
    miStableDelete->setText(T::Verwijder + QLatin1Char(' ') + T::Stal);
    miStableCreateHorse->setText(QStringLiteral("Nieuw paard"));
    miStableImportHorse->setText(QStringLiteral("Importeer paard van bestand"));
    miStableExportHorse->setText(QStringLiteral("Exporteer paard"));
    miBrands->setText(QStringLiteral("Selecteer voerleveranciers") + QLatin1Char(' ') + name);
    miStableEmail->setText(T::ZendInformatie);
    miStableFeedlist->setTitle(QStringLiteral("Voederlijst stal"));
    miStableShowFeedlist->setText(QStringLiteral("Toon") + QLatin1Char(' ') + LowerFirst(QStringLiteral("Voederlijst stal")));
    miDeleteAllfeeds->setText(T::VerwijderAlle + QLatin1Char(' ') + LowerFirst(T::VoederS));
    miFeedsFromNewList->setText(QStringLiteral("Selecteer nieuw") + QLatin1Char(' ') + LowerFirst(T::Voederlijst));
    updateFeedListCaption();
    ui->lblTreatmentsUntil->setText(
        TreatmentsUntilText(clock().today(), preferencesOrDefaults().ForwardReportingDays));
    ui->gbReports->setTitle(T::Rapporten + QStringLiteral(": ") + name);
    ui->lblTreatmentsUntil_tsTreatments->setText(ui->lblTreatmentsUntil->text());
    ui->gbStableTreatments->setTitle(ui->lblTreatmentsUntil->text());
    // The meal table's headings.
    ui->otMealTimes->setHorizontalHeaderLabels(
        {UpperFirst(QStringLiteral("Voedering")) + QStringLiteral(" nr"), QStringLiteral("Tijd")});
}

void TStallinfo::FormShow()
{
    if (!OS)
        return;
    const QScopedValueRollback<bool> filling(m_filling, true);
    {
        const QSignalBlocker quiet(ui->cbStallEier);
        ui->cbStallEier->clear();
        ui->cbStallEier->addItems(GlobalAddressBook().NameList());
        ui->cbStallEier->setCurrentIndex(-1);
    }
    {
        const QSignalBlocker quiet(ui->cbStallForModellhester);
        ui->cbStallForModellhester->setChecked(OS->ErModellHestStall());
    }
    StallToControls();
    reDivOpplysningerSelectionChange();
    fillHorseList();
    oversett();
    {
        const QSignalBlocker quiet(ui->nfNoMeals);
        ui->nfNoMeals->setValue(std::max(1, OS->StallNoMeals()));
    }
    UpdateVisibleTabs();
    fillMealTable();
    setTabShown(ui->pcReports, ui->tsStablePlanning, false);
    if (ui->pcStallinfo->currentWidget() == ui->tsOpplysninger)
        tsOpplysningerShow();
}

void TStallinfo::StallToControls()
{
    ui->eStallNavn->setText(stableName());
    {
        const QSignalBlocker quiet(ui->cbStallEier);
        ui->cbStallEier->setEditText(OS->StallEier());
    }
    // The notes: our RTF reader for the stored bytes; untouched notes are not written back.
    const QSignalBlocker quiet(ui->reDivOpplysninger);
    readRtf(OS->DiverseOpplysninger, *ui->reDivOpplysninger->document());
    ui->reDivOpplysninger->document()->setModified(false);
}

void TStallinfo::ControlsToStall()
{
    if (!OS)
        return;
    if (ui->eStallNavn->text().trimmed() != stableName())
        eStallNavnExit();
    OS->SetStallEier(ui->cbStallEier->currentText().trimmed());
    if (ui->reDivOpplysninger->document()->isModified()) {
        SetStored(*OS, OS->DiverseOpplysninger, writeRtf(*ui->reDivOpplysninger->document()));
        ui->reDivOpplysninger->document()->setModified(false);
    }
    OS->SetErModellHestStall(ui->cbStallForModellhester->isChecked());
}

void TStallinfo::refresh()
{
    if (!OS)
        return;
    setCaption(stableName());
    if (!ui->eStallNavn->hasFocus())
        ui->eStallNavn->setText(stableName());
    {
        const QSignalBlocker quiet(ui->cbStallForModellhester);
        ui->cbStallForModellhester->setChecked(OS->ErModellHestStall());
    }
    {
        const QSignalBlocker quiet(ui->nfNoMeals);
        ui->nfNoMeals->setValue(std::max(1, OS->StallNoMeals()));
    }
    UpdateVisibleTabs();
    if (!m_inMealTimes)
        fillMealTable();
    updateFeedListCaption();
}

void TStallinfo::UpdateVisibleTabs()
{
    if (!OS)
        return;
    const bool horses = OS->AntallHester() > 0;
    for (QWidget *page : {ui->tsHester, ui->tsForing, ui->tsStallBehandlinger})
        setTabShown(ui->pcStallinfo, page, horses);
    setTabShown(ui->pcReports, ui->tsReports, horses);
    ui->lbHorseNameList->setVisible(horses);
    fillHorseList();
    ui->btnSlettHest->setEnabled(horses && ui->lbHorseNameList->currentItem());
    ui->otMealTimes->setVisible(OS->StallNoMeals() > 0);
    if (m_services.programFunctionsChanged)
        m_services.programFunctionsChanged();
}

void TStallinfo::fillHorseList()
{
    const QString selected = ui->lbHorseNameList->currentItem() ? ui->lbHorseNameList->currentItem()->text() : QString();
    const QStringList names = OS ? OS->Hesteliste() : QStringList();
    QStringList shown;
    for (int i = 0; i < ui->lbHorseNameList->count(); ++i)
        shown.append(ui->lbHorseNameList->item(i)->text());
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    if (shown == sorted)
        return;
    const QSignalBlocker quiet(ui->lbHorseNameList);
    ui->lbHorseNameList->clear();
    ui->lbHorseNameList->addItems(names);
    ui->lbHorseNameList->sortItems();
    const auto again = ui->lbHorseNameList->findItems(selected, Qt::MatchExactly);
    if (!again.isEmpty())
        ui->lbHorseNameList->setCurrentItem(again.first());
}

void TStallinfo::pcStallinfoChange()
{
    QWidget *page = ui->pcStallinfo->currentWidget();
    if (page == ui->tsOpplysninger) {
        ui->cbForlistevalg->hide();
        tsOpplysningerShow();
    } else if (page == ui->tsHester) {
        showStableReport(0, ui->wbStallenshester);
    } else if (page == ui->tsDagbok) {
        ui->FontSize->setValue(10);
    } else if (page == ui->tsForing) {
        enterFeedingPage();
    } else if (page == ui->tsStallBehandlinger) {
        enterTreatmentsPage(false);
    }
}

// ---- Name and owner ---------------------------------------------------------------------------------

bool TStallinfo::eStallNavnExit()
{
    if (!OS || m_filling)
        return true;
    QStringList others;
    if (m_services.models)
        for (const TStall *stall : m_services.models->Staller())
            if (stall != OS)
                others.append(stall->stallNavn());
    const StableNameCheck check = CheckStableName(stableName(), ui->eStallNavn->text(), others);
    if (!check.changed)
        return true;
    if (!check.ok) {
        userMessages().warning(check.message);
        ui->eStallNavn->setText(stableName());
        ui->eStallNavn->setFocus();
        return false;
    }
    // The rename moves file and folder; refused, it tells why and keeps the old name.
    if (!OS->RegistrerNyttStallNavn(ui->eStallNavn->text().trimmed())) {
        ui->eStallNavn->setText(stableName());
        return false;
    }
    setCaption(stableName());
    miStable->setText(T::Stal + QStringLiteral(": ") + stableName());
    return true;
}

void TStallinfo::cbStallEierActivated(int index)
{
    // The chosen line is the owner's name (the book may have changed since the box was filled).
    if (index < 0 || index >= ui->cbStallEier->count())
        return;
    ui->cbStallEier->setEditText(ui->cbStallEier->itemText(index));
}

void TStallinfo::cbStallEierDblClick()
{
    OpenOwnerInPersonRegister(ui->cbStallEier->currentText(), TAdrKategori::StableOwner, true);
}

void TStallinfo::cbStallEierExit()
{
    if (!ui->cbStallEier->currentText().trimmed().isEmpty())
        return;
    const QStringList &types = nationalTables().AdressTypeNames;
    const int owner = int(TAdrKategori::StableOwner);
    const QString category = owner < types.size() ? types.at(owner) : QString();
    userMessages().information(category + QStringLiteral(": ") + T::NaamMist);
}

bool TStallinfo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->cbStallEier && event->type() == QEvent::FocusOut && !closingUnasked())
        cbStallEierExit();
    if (watched == ui->cbStallEier->lineEdit() && event->type() == QEvent::MouseButtonDblClick) {
        cbStallEierDblClick();
        return true;
    }
    return MdiChildWindow::eventFilter(watched, event);
}

void TStallinfo::cbStallForModellhesterClick(bool checked)
{
    if (!OS)
        return;
    OS->SetErModellHestStall(checked);
    setWindowIcon(TImageList::icon(checked ? 40 : 18));
    if (OS->StallOwnerNode)
        OS->StallOwnerNode->UpdatetvAllIcons();
}

// ---- Feed list -------------------------------------------------------------------------------------

void TStallinfo::updateFeedListCaption(const QString &prefix)
{
    if (!OS)
        return;
    const int feeds = OS->ForListe()->AntallFor();
    if (prefix.isEmpty())
        ui->gbStallensForliste->setTitle(QString::number(feeds) + QLatin1Char(' ') + T::Voeders);
    else
        ui->gbStallensForliste->setTitle(prefix + QStringLiteral(": ") + QString::number(feeds) + QLatin1Char(' ') +
                                         T::VoederS);
}

void TStallinfo::btnVisForlisteClick()
{
    if (OS && OS->ForListe())
        OS->ForListe()->OpprettfrmForListeChild();
}

void TStallinfo::btnNewFeedClick()
{
    btnVisForlisteClick();
    QObject *window = OS ? OpenedWindow(*OS->ForListe()) : nullptr;
    if (!window)
        return;
    auto *pages = window->findChild<QTabWidget *>(QStringLiteral("pcForm"));
    auto *newFeed = window->findChild<QWidget *>(QStringLiteral("tsNewFeed"));
    if (pages && newFeed && pages->indexOf(newFeed) >= 0)
        pages->setCurrentWidget(newFeed);
}

void TStallinfo::miDeleteAllfeedsClick()
{
    if (!OS)
        return;
    TForListe *list = OS->ForListe();
    for (int i = list->AntallFor() - 1; i >= 0; --i)
        list->Remove(list->GetFor(i));
    updateFeedListCaption();
}

void TStallinfo::miFeedsFromNewListClick()
{
    if (!OS || !m_services.models)
        return;
    QStringList names = m_services.models->Navneliste_AlleForlister();
    names.removeAll(OS->ForListe()->ForlisteNavn());
    if (names.isEmpty()) {
        userMessages().information(T::Fout + QLatin1Char(' ') + T::Voederlijst + QLatin1Char(' ') + T::Ontbrekende);
        return;
    }
    const QSignalBlocker quiet(ui->cbForlistevalg);
    ui->cbForlistevalg->clear();
    ui->cbForlistevalg->addItems(names);
    ui->cbForlistevalg->setCurrentIndex(0);
    ui->cbForlistevalg->show();
    ui->cbForlistevalg->setFocus();
}

void TStallinfo::cbForlistevalgChange(int index)
{
    if (!OS || !m_services.models || index < 0)
        return;
    auto *source = qobject_cast<TForListe *>(m_services.models->LeverForlisteNode(ui->cbForlistevalg->itemText(index)));
    if (source && source != OS->ForListe()) {
        TForListe *list = OS->ForListe();
        for (int i = list->AntallFor() - 1; i >= 0; --i)
            list->Remove(list->GetFor(i));
        for (int i = 0; i < source->AntallFor(); ++i)
            list->Add(source->GetFor(i)->Autokopier(list));
        updateFeedListCaption(list->ForlisteNavn());
    }
    ui->cbForlistevalg->hide();
}

// ---- Horses --------------------------------------------------------------------------------------------

THest *TStallinfo::selectedHorse() const
{
    const QListWidgetItem *item = ui->lbHorseNameList->currentItem();
    return item && OS ? OS->HestObjektFraNavn(item->text()) : nullptr;
}

void TStallinfo::btnNyHestClick()
{
    if (!OS)
        return;
    OS->OpprettNyHest();
    UpdateVisibleTabs();
}

void TStallinfo::btnSlettHestClick()
{
    const QListWidgetItem *item = ui->lbHorseNameList->currentItem();
    if (!OS || !item || item->text().isEmpty()) {
        userMessages().information(T::PaardNietGeselecteerd);
        return;
    }
    const QString name = item->text();
    if (userMessages().question(T::BevestigVerwijdering + QLatin1Char(' ') + name, false) == UserMessages::Answer::Yes)
        OS->SlettHest(name);
    UpdateVisibleTabs();
}

void TStallinfo::lbHorseNameListDblClick()
{
    if (THest *horse = selectedHorse())
        horse->OpprettfrmHorseInfo();
}

void TStallinfo::miStableImportHorseClick()
{
    if (!OS)
        return;
    for (;;) {
        const QString file = userMessages().openFileName(T::ZoekPaard, preferencesOrDefaults().ActiveSaveDirectory,
                                                         T::HorseFilter);
        if (file.isEmpty() || !QFileInfo(file).isFile())
            break;
        QFile in(file);
        const bool horseFile = in.open(QIODevice::ReadOnly) && in.readLine().contains("THest");
        if (horseFile) {
            if (!OS->ImportHorse(file)) {
                userMessages().information(T::KanNietGeimporteerd);
                return;
            }
            break;
        }
        if (userMessages().question(T::GeenPaardenbestand + QStringLiteral(". ") + T::ProbeerOpnieuw, false) !=
            UserMessages::Answer::Yes)
            break;
    }
    // Also after Cancel: the list shown again, its last horse selected.
    ui->lbHorseNameList->show();
    fillHorseList();
    if (ui->lbHorseNameList->count() > 0)
        ui->lbHorseNameList->setCurrentRow(ui->lbHorseNameList->count() - 1);
    UpdateVisibleTabs();
}

void TStallinfo::miStableExportHorseClick()
{
    THest *horse = selectedHorse();
    if (!horse) {
        userMessages().information(T::PaardNietGeselecteerd);
        ui->lbHorseNameList->setFocus();
        return;
    }
    horse->LagrehestiStallen();
    OpenMail(*horse, horse->Hestedir() + horse->HorseObjectFilename());
}

// ---- Stable commands ---------------------------------------------------------------------------------

void TStallinfo::miStableSaveClick()
{
    if (!OS)
        return;
    ControlsToStall();
    OS->LagreStallen();
}

void TStallinfo::miStableDeleteClick()
{
    if (!OS || !m_services.models)
        return;
    if (userMessages().question(T::BevestigVerwijdering + QLatin1Char(' ') + stableName(), false) !=
        UserMessages::Answer::Yes)
        return;
    // The window goes first; the stable, its horses, nodes and files after it.
    QPointer<TStall> stall(OS);
    ModelRegister *models = m_services.models;
    std::function<void()> changed = m_services.programFunctionsChanged;
    closeUnasked();
    if (stall) {
        CloseWindows(*stall->ForListe());
        DeleteStable(*models, *stall);
    }
    if (changed)
        changed();
}

void TStallinfo::miStableEmailClick()
{
    if (OS)
        OS->StableMail();
}

void TStallinfo::showHelp(const QString &page)
{
    VisHelpScreenURL(T::Help, preferencesOrDefaults().LocalInfofilePath() + page);
}

// ---- Reports and their outputs ------------------------------------------------------------------

void TStallinfo::showStableReport(int n, TReportView *view)
{
    if (!OS)
        return;
    const ReportResult written = OS->Store_StallInfoFileAsHTML(n);
    if (written)
        view->showFile(written.path);
}

void TStallinfo::connectOutputs(const char *suffix, TReportView *view, std::function<int()> report, bool treatments)
{
    const QString s = QLatin1String(suffix);
    auto button = [this, &s](const char *kind) { return findChild<QPushButton *>(QLatin1String(kind) + s); };
    connect(button("btnPrint_"), &QPushButton::clicked, this, [this, view] {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        dialog.setObjectName(QStringLiteral("printDialog"));
        if (dialog.exec() == QDialog::Accepted)
            view->printTo(&printer);
    });
    connect(button("btnClipCopy_"), &QPushButton::clicked, this, [this, report] {
        if (OS)
            CopyHtmlToClipboard(EncodeHtmlLetters(OS->StallReportAsHTML(report())));
    });
    connect(button("btnStore_"), &QPushButton::clicked, this,
            [this, report, treatments] { storeReport(report(), treatments); });
    connect(button("btnEmail_"), &QPushButton::clicked, this, [this, report] {
        if (!OS)
            return;
        const QString file = OS->PathStableInfoFileName(report());
        QStringList attachments;
        if (!file.isEmpty() && QFileInfo(file).isFile())
            attachments.append(file);
        SendMapi_RapWareMail(QString(), QString(), attachments, QStringList());
    });
}

void TStallinfo::storeReport(int report, bool treatments)
{
    if (!OS)
        return;
    const QString title = T::Opslaan + QLatin1Char(' ') +
                          LowerFirst(treatments ? T::LijstVanBehandelingen : T::InformatieOver) + QLatin1Char(' ') +
                          stableName();
    const QString html = EncodeHtmlLetters(OS->StallReportAsHTML(report));
    const QString chosen = userMessages().saveFileName(title, OS->PathStableInfoFileName(report), T::HtmlFilter);
    if (chosen.isEmpty())
        return;
    const QString file = StoreFileNameWithHtm(chosen);
    if (QFileInfo::exists(file) &&
        userMessages().question(OverwriteQuestion(file), false) != UserMessages::Answer::Yes)
        return;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(html.toUtf8() + '\n') < 0 || !out.commit())
        userMessages().error(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), out.errorString()));
}

// ---- Closing ------------------------------------------------------------------------------------------

void TStallinfo::prepareClose()
{
    // Meal times changed while the focus stayed in the table still reach the horses.
    if (m_inMealTimes || HesteSynkKreves)
        syncMealTimes(true);
    ControlsToStall();
}

bool TStallinfo::isModified() const { return OS && OS->CheckSum() != OS->StartChecksum; }

QString TStallinfo::closeQuestionName() const { return OS ? stableName() : QString(); }

bool TStallinfo::saveOnClose()
{
    if (!OS)
        return true;
    ControlsToStall();
    return OS->LagreStallen();
}

void TStallinfo::discardOnClose() { m_discard = true; }

void TStallinfo::windowClosing()
{
    if (m_discard && OS) {
        // The stored name, folder, file name and fields come back; the horses and the feed
        // list stay as they are.
        // A stable without a readable file keeps its changes, and they still count as unsaved.
        if (RestoreStallFromFile(*OS))
            OS->StartChecksum = OS->CheckSum();
    }
    disconnect(qApp, nullptr, this, nullptr);
    OS = nullptr;
}

// ---- Registration -------------------------------------------------------------------------------------

void RegisterStableWindow(WindowManager &windows, StallinfoServices services)
{
    windows.registerWindow<TStall>(WindowKind::Own,
                                   [services](TStall &stall) { return new TStallinfo(stall, services); });
}

TStallinfo *StableWindowOf(const TStall *stall)
{
    return stall ? qobject_cast<TStallinfo *>(OpenedWindow(*stall)) : nullptr;
}

}  // namespace havrion
