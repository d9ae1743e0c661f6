// The stable window's frame, its information page, its horses and its stable commands.

#include "windows/stable/stallinfo.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/adresser.h"
#include "foundation/clock.h"
#include "foundation/foundationtexts.h"
#include "foundation/mailsending.h"
#include "foundation/nationaltables.h"
#include "foundation/notices.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/stablemealtimes.h"
#include "horses/stablewindowsource.h"
#include "horses/stall.h"
#include "platform/rtf.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "register/registertexts.h"
#include "ui_stallinfo.h"
#include "widgets/imagelist.h"
#include "widgets/windowmanager.h"
#include "windows/common/info_child.h"
#include "windows/common/reportnotwritten.h"
#include "windows/common/reportview.h"
#include "windows/common/windowtexts.h"
#include "windows/feedlist/forlisteinfo.h"
#include "windows/feedmix/frmgenerateforliste.h"
#include "windows/stable/diarytoolbar.h"
#include "windows/stable/mealtimespanel.h"
#include "windows/stable/stableformparts.h"

namespace havrion {

TStallinfo::TStallinfo(TStall &stall, const WindowServices &services, StallinfoServices windowServices, QWidget *parent)
    : StableWindow(std::make_unique<StallWindowSource>(stall), services, std::make_unique<StallMealTimes>(stall), true,
                   std::move(windowServices), parent),
      OS(&stall)
{
    setObjectName(QStringLiteral("frmStallChild"));
    setWindowIcon(TImageList::icon(stall.ErModellHestStall() ? 40 : 18));
    ui->shStartforbud->setFixedSize(18, 18);
    ui->shStartforbud->setStyleSheet(QStringLiteral("background-color: red; border-radius: 9px;"));

    buildOwnMenu();
    ui->cbStallEier->installEventFilter(this);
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
    connectOutputs(
        "tsHester", ui->wbStallenshester, [] { return 0; }, false);
    connectFeeding();
    connectReports();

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
    connect(stall.ForListe(), &StreamedObject::changed, this, &TStallinfo::requestRefresh);
    for (const THest *horse : stall.Hester())
        watchTreatments(*horse);
    connect(&stall, &TStall::horseAdded, this, [this](THest *horse) { watchTreatments(*horse); });
}

TStallinfo::~TStallinfo() = default;

void TStallinfo::opened()
{
    if (!OS)
        return;
    StableWindow::opened();
    setCaption(stableName());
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

void TStallinfo::buildOwnMenu()
{
    const StableMenu &m = m_menu;
    // Saving under another name is not part of this version.
    MarkNotBuilt(m.miStableSaveAs);
    // The feed suppliers: the stable's list rebuilt by brands of another list; OK saves the
    // stable, and the list's open window shows the list anew, in front.
    connect(m.miBrands, &QAction::triggered, this, [this] {
        if (!OS || !TfrmGenerateForliste::EditByBrands(*OS->ForListe(), m_services.models, m_menu.miBrands->text(), this))
            return;
        if (const Outcome saved = OS->LagreStallen(); !saved)
            services().messages().error(saved.error());
        if (auto *listWindow = OS ? qobject_cast<TForListeInfo *>(OpenedWindow(*OS->ForListe())) : nullptr)
            listWindow->showAgain();
    });
    connect(m.miStableDelete, &QAction::triggered, this, &TStallinfo::miStableDeleteClick);
    connect(m.miStableEmail, &QAction::triggered, this, &TStallinfo::miStableEmailClick);
    connect(m.miStableShowFeedlist, &QAction::triggered, this, &TStallinfo::btnVisForlisteClick);
    connect(m.miFeedsFromNewList, &QAction::triggered, this, &TStallinfo::miFeedsFromNewListClick);
    connect(m.miStableCreateHorse, &QAction::triggered, this, &TStallinfo::btnNyHestClick);
    connect(m.miStableImportHorse, &QAction::triggered, this, &TStallinfo::miStableImportHorseClick);
    connect(m.miStableExportHorse, &QAction::triggered, this, &TStallinfo::miStableExportHorseClick);
}

void TStallinfo::translated()
{
    const QString name = stableName();
    ui->lblTreatmentsUntil->setText(
        TreatmentsUntilText(clock().today(), services().preferencesOrDefaults().ForwardReportingDays()));
    ui->gbReports->setTitle(horsetexts::Rapporten + QStringLiteral(": ") + name);
    ui->lblTreatmentsUntil_tsTreatments->setText(ui->lblTreatmentsUntil->text());
    ui->gbStableTreatments->setTitle(ui->lblTreatmentsUntil->text());
}

void TStallinfo::formShown()
{
    if (ui->pcStallinfo->currentWidget() == ui->tsOpplysninger)
        tsOpplysningerShow();
}

void TStallinfo::notesToControls(QTextDocument &document)
{
    // The notes: our RTF reader for the stored bytes.
    static_cast<void>(readRtf(OS->DiverseOpplysninger(), document));  // refused notes show empty
}

void TStallinfo::notesToStable(const QTextDocument &document)
{
    OS->SetDiverseOpplysninger(writeRtf(document));
}

void TStallinfo::nameToStable() { eStallNavnExit(); }

void TStallinfo::refreshed()
{
    setCaption(stableName());
    const QSignalBlocker quiet(ui->cbStallForModellhester);
    ui->cbStallForModellhester->setChecked(OS->ErModellHestStall());
    if (m_treatmentsChanged && ui->pcStallinfo->currentWidget() == ui->tsStallBehandlinger)
        Generate_tvStallbehandlinger(TreVisning, m_treatmentType);
}

void TStallinfo::horsesShown(bool horses)
{
    ui->btnSlettHest->setEnabled(horses && ui->lbHorseNameList->currentItem());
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
        services().messages().warning(check.message);
        ui->eStallNavn->setText(stableName());
        ui->eStallNavn->setFocus();
        return false;
    }
    // The rename moves file and folder; refused, it tells why and keeps the old name.
    if (const Outcome renamed = OS->RegistrerNyttStallNavn(ui->eStallNavn->text().trimmed()); !renamed) {
        services().messages().error(renamed.error());
        ui->eStallNavn->setText(stableName());
        return false;
    }
    setCaption(stableName());
    m_menu.miStable->setText(registertexts::Stal + QStringLiteral(": ") + stableName());
    return true;
}

void TStallinfo::cbStallEierExit()
{
    if (!ui->cbStallEier->currentText().trimmed().isEmpty())
        return;
    const QStringList &types = nationalTables().AdressTypeNames;
    const int owner = int(TAdrKategori::StableOwner);
    const QString category = owner < types.size() ? types.at(owner) : QString();
    services().messages().information(category + QStringLiteral(": ") + windowtexts::NaamMist);
    ui->cbStallEier->setFocus(Qt::OtherFocusReason);
}

bool TStallinfo::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the owner box for another control is its exit; its own list opening, the menu
    // bar, or another window becoming the active one is none (the focus comes back to the
    // box by itself). The open list takes the focus into its own popup window, first as a
    // popup, then as any other focus move.
    if (watched == ui->cbStallEier && event->type() == QEvent::FocusOut && !closingUnasked()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const QWidget *to = QApplication::focusWidget();
        const bool intoOwnList = to && to->window() == ui->cbStallEier->view()->window();
        if (!intoOwnList && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                             reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
                             reason == Qt::OtherFocusReason))
            cbStallEierExit();
    }
    return MdiChildWindow::eventFilter(watched, event);
}

void TStallinfo::cbStallForModellhesterClick(bool checked)
{
    if (!OS)
        return;
    OS->SetErModellHestStall(checked);
    setWindowIcon(TImageList::icon(checked ? 40 : 18));
    if (OS->StallOwnerNode())
        OS->StallOwnerNode()->UpdatetvAllIcons();
}

// ---- Feed list -------------------------------------------------------------------------------------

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

void TStallinfo::miFeedsFromNewListClick()
{
    if (!OS || !m_services.models)
        return;
    QStringList names = m_services.models->Navneliste_AlleForlister();
    names.removeAll(OS->ForListe()->ForlisteNavn());
    if (names.isEmpty()) {
        services().messages().information(foundationtexts::Fout + QLatin1Char(' ') + feedtexts::Voederlijst +
                                          QLatin1Char(' ') + feedtexts::Ontbrekende);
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
        services().messages().information(feedtexts::PaardNietGeselecteerd);
        return;
    }
    const QString name = item->text();
    if (services().messages().question(feedtexts::BevestigVerwijdering + QLatin1Char(' ') + name, false) ==
        UserMessages::Answer::Yes)
        if (const Outcome deleted = OS->SlettHest(name); !deleted) {
            services().messages().error(deleted.error());
            services().messages().error(HorseNotDeletedMessage(name));
        }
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
        const QString file = services().messages().openFileName(
            windowtexts::ZoekPaard, services().preferencesOrDefaults().ActiveSaveDirectory(), windowtexts::HorseFilter);
        if (file.isEmpty() || !QFileInfo(file).isFile())
            break;
        QFile in(file);
        const bool horseFile = in.open(QIODevice::ReadOnly) && in.readLine().contains("THest");
        if (horseFile) {
            if (const Outcome imported = OS->ImportHorse(file); !imported) {
                services().messages().error(imported.error());
                services().messages().information(windowtexts::KanNietGeimporteerd);
                return;
            }
            break;
        }
        if (services().messages().question(
                windowtexts::GeenPaardenbestand + QStringLiteral(". ") + windowtexts::ProbeerOpnieuw, false) !=
            UserMessages::Answer::Yes)
            break;
    }
    // Also after Cancel: the main tree opened up whole, as the main window's import leaves
    // it, and the list shown again with its last horse selected.
    if (m_services.expandTree)
        m_services.expandTree();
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
        services().messages().information(feedtexts::PaardNietGeselecteerd);
        ui->lbHorseNameList->setFocus();
        return;
    }
    if (const Outcome saved = horse->LagrehestiStallen(); !saved)
        services().messages().error(saved.error());
    OpenMail(*horse, horse->Hestedir() + horse->HorseObjectFilename());
}

// ---- Stable commands ---------------------------------------------------------------------------------

void TStallinfo::miStableDeleteClick()
{
    if (!OS || !m_services.models)
        return;
    if (services().messages().question(feedtexts::BevestigVerwijdering + QLatin1Char(' ') + stableName(), false) !=
        UserMessages::Answer::Yes)
        return;
    // The window goes first; the stable, its horses, nodes and files after it.
    QPointer<TStall> stall(OS);
    ModelRegister *models = m_services.models;
    std::function<void()> changed = m_services.programFunctionsChanged;
    closeUnasked();
    if (stall) {
        CloseWindows(*stall->ForListe());
        Tell(services().messages(), DeleteStable(*models, *stall));
    }
    if (changed)
        changed();
}

void TStallinfo::miStableEmailClick()
{
    if (OS)
        OS->StableMail();
}

// ---- Reports and their outputs ------------------------------------------------------------------

void TStallinfo::showStableReport(int n, TReportView *view)
{
    if (!OS)
        return;
    const Result<QString> written = OS->Store_StallInfoFileAsHTML(n);
    if (TellIfReportNotWritten(services().messages(), written))
        view->showFile(written.value());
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
        Tell(services().messages(), SendMapi_RapWareMail(QString(), QString(), attachments, QStringList()).notices);
    });
}

void TStallinfo::storeReport(int report, bool treatments)
{
    if (!OS)
        return;
    const QString title = foundationtexts::Opslaan + QLatin1Char(' ') +
                          LowerFirst(treatments ? horsetexts::LijstVanBehandelingen : windowtexts::InformatieOver) +
                          QLatin1Char(' ') + stableName();
    const QString html = EncodeHtmlLetters(OS->StallReportAsHTML(report));
    const QString chosen =
        services().messages().saveFileName(title, OS->PathStableInfoFileName(report), windowtexts::HtmlFilter);
    if (chosen.isEmpty())
        return;
    const QString file = StoreFileNameWithHtm(chosen);
    if (QFileInfo::exists(file) &&
        services().messages().question(OverwriteQuestion(file), false) != UserMessages::Answer::Yes)
        return;
    QSaveFile out(file);
    // Written as every report is, in the code page its page declares.
    if (!out.open(QIODevice::WriteOnly) || out.write(ReportFileBytes(html + QLatin1Char('\n'))) < 0 || !out.commit())
        services().messages().error(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), out.errorString()));
}

// ---- Closing ------------------------------------------------------------------------------------------

void TStallinfo::restoreStored()
{
    // The stored name, folder, file name and fields come back; the horses and the feed
    // list stay as they are. A stable without a readable file keeps its changes, and they
    // still count as unsaved.
    if (const Result<bool> restored = RestoreStallFromFile(*OS); !restored)
        services().messages().error(restored.error());
}

void TStallinfo::stableReleased() { OS = nullptr; }

// ---- Registration -------------------------------------------------------------------------------------

void RegisterStableWindow(WindowManager &windows, StallinfoServices services)
{
    const WindowServices program = windows.services();
    windows.registerWindow<TStall>(
        WindowKind::Own, [program, services](TStall &stall) { return new TStallinfo(stall, program, services); });
}

TStallinfo *StableWindowOf(const TStall *stall)
{
    return stall ? qobject_cast<TStallinfo *>(OpenedWindow(*stall)) : nullptr;
}

}  // namespace havrion
