// The stable window of the XML model: the stable form over a TStable.

#include "windows/stable/frmstableinfo.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>

#include "foundation/clock.h"
#include "foundation/developernotice.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/usermessages.h"
#include "horses/stall.h"
#include "horses/stallinforules.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "horses_xml/stableinforules.h"
#include "horses_xml/xmlmodelio.h"
#include "register/modelregister.h"
#include "register/registertexts.h"
#include "ui_stallinfo.h"
#include "widgets/imagelist.h"
#include "widgets/windowmanager.h"
#include "windows/common/reportview.h"
#include "windows/common/windowtexts.h"
#include "windows/stable/mealtimespanel.h"
#include "windows/stable/stableformparts.h"

namespace havrion {

TfrmStableInfo::TfrmStableInfo(TStable &stable, const WindowServices &services, StableInfoServices windowServices,
                               QWidget *parent)
    : StableWindow(std::make_unique<XmlStableWindowSource>(stable), services,
                   std::make_unique<XmlStableMealTimes>(stable), false, std::move(windowServices), parent),
      OS(&stable)
{
    setObjectName(QStringLiteral("frmStableInfo"));
    // The stable's picture, as in the tree (not the toolkit's default).
    setWindowIcon(TImageList::icon(stable.IsModelHorseStable() ? 40 : 18));
    {
        const QSignalBlocker quiet(ui->FontSize);
        ui->FontSize->setValue(10);
    }
    disableWhatThisModelLacks();
}

TfrmStableInfo::~TfrmStableInfo() = default;

void TfrmStableInfo::disableWhatThisModelLacks()
{
    // Commands of the stable form that the XML model does not have (yet).
    for (QAction *action : {m_menu.miStableSaveAs, m_menu.miStableDelete, m_menu.miStableEmail, m_menu.miBrands,
                            m_menu.miStableShowFeedlist, m_menu.miFeedsFromNewList, m_menu.miStableCreateHorse,
                            m_menu.miStableImportHorse, m_menu.miStableExportHorse})
        MarkNotBuilt(action);
    for (QWidget *control :
         {static_cast<QWidget *>(ui->btnVisForliste), static_cast<QWidget *>(ui->btnNewFeed),
          static_cast<QWidget *>(ui->btnNyHest), static_cast<QWidget *>(ui->btnSlettHest),
          static_cast<QWidget *>(ui->btnModelStableHelp), static_cast<QWidget *>(ui->btnEmailStableInfo),
          static_cast<QWidget *>(ui->btnStableFeedReq), static_cast<QWidget *>(ui->btnStableMealChart),
          static_cast<QWidget *>(ui->btnHorseRations_Summary), static_cast<QWidget *>(ui->btnDeleteReports)})
        MarkNotBuilt(control);
    for (const char *page : {"tsHester", "tsForing", "tsTreatmentReport"})
        for (const char *kind : {"btnPrint_", "btnClipCopy_", "btnStore_", "btnEmail_"})
            if (auto *button = findChild<QPushButton *>(QLatin1String(kind) + QLatin1String(page)))
                MarkNotBuilt(button);
    // The horses and feeding pages' reports are not written for this model: their views say
    // so instead of staying blank.
    for (TReportView *view : {ui->wbStallenshester, ui->wbStableFeedUse})
        view->browser()->setPlainText(windowtexts::NietBeschikbaar);
    // The treatments page shows the horses' treatments; the report files of the horse
    // folders and the treatment list are not written for this model (their pages stay hidden).
    ui->pcReports->setCurrentWidget(ui->tsTreatmentsTreeView);
    connect(ui->tvStabletreatments, &QTreeWidget::itemDoubleClicked, this, &TfrmStableInfo::tvStabletreatmentsDblClick);
}

void TfrmStableInfo::horsesShown(bool)
{
    SetTabShown(ui->pcReports, ui->tsReports, false);
    SetTabShown(ui->pcReports, ui->tsStabletreatmentReport, false);
}

void TfrmStableInfo::enterTreatmentsPage()
{
    if (!OS || OS->AntallHester() == 0)
        return;
    QList<TreatmentTreeHorse> horses;
    for (THorse *horse : OS->Horses().HorsesInOrder())
        horses.append({horse, horse->HorseName(), horse->TreatmentList()});
    showTreatmentTree(StableTreatmentTree(stableName(), horses, TVisningstype::PerHorse, int(TTreatmentType::Vet)));
    ui->pcReports->setCurrentWidget(ui->tsTreatmentsTreeView);
}

void TfrmStableInfo::tvStabletreatmentsDblClick()
{
    QObject *chosen = nullptr;
    TTreatmentObj *treatment = nullptr;
    auto *horse = treatmentTreeChoice(chosen, treatment) ? qobject_cast<THorse *>(chosen) : nullptr;
    if (!horse)
        return;
    if (treatment)
        horse->TreatmentList()->SelectTreatment(treatment, false);
    horse->InitfrmHorseScreen();
    showHorseTreatmentsPage(*horse);
}

void TfrmStableInfo::opened()
{
    if (!OS)
        return;
    StableWindow::opened();
    m_storedFile = StableFilePath(*OS);
    StableToControls();
    setCaption(stableName());
}

void TfrmStableInfo::reopened() { FormShow(); }

void TfrmStableInfo::formShown() { setCaption(StableInfoCaption(stableName())); }

void TfrmStableInfo::notesToControls(QTextDocument &document)
{
    // The diary lines hold plain text (older stables: RTF).
    DiaryLinesToDocument(OS->StableDiary(), document);
}

void TfrmStableInfo::notesToStable(const QTextDocument &document)
{
    // Stored lines stay as they are until the diary's text is edited.
    if (!DiaryTextChanged(OS->StableDiary(), document))
        return;
    OS->SetStableDiary(DocumentToDiaryLines(document));
}

void TfrmStableInfo::nameToStable()
{
    // The name becomes the stable's folder: it must be usable and not another stable's.
    const QString typed = ui->eStallNavn->text().trimmed();
    QStringList others;
    if (m_services.models) {
        for (const TStall *stall : m_services.models->Staller())
            others.append(stall->stallNavn());
        for (const TStable *stable : m_services.models->XmlStables())
            if (stable != OS)
                others.append(stable->StableName());
    }
    const StableNameCheck check = CheckStableName(stableName(), typed, others);
    if (check.ok) {
        OS->SetStableName(typed);
    } else {
        services().messages().warning(check.message);
        ui->eStallNavn->setText(stableName());
    }
}

void TfrmStableInfo::translated()
{
    const QString until =
        TreatmentsUntilText(clock().today(), services().preferencesOrDefaults().ForwardReportingDays());
    ui->lblTreatmentsUntil->setText(until);
    ui->lblTreatmentsUntil_tsTreatments->setText(until);
    ui->btnEmailStableInfo->setText(foundationtexts::Email + QLatin1Char(' ') + registertexts::Stal.toLower());
}

void TfrmStableInfo::pcStallinfoChange()
{
    QWidget *page = ui->pcStallinfo->currentWidget();
    if (page == ui->tsOpplysninger)
        ui->cbForlistevalg->hide();
    else if (page == ui->tsHester)
        DeveloperNotice(windowtexts::HorsesReportNotImplemented);
    else if (page == ui->tsForing)
        enterFeedingPage();
    else if (page == ui->tsStallBehandlinger)
        enterTreatmentsPage();
}

void TfrmStableInfo::saved() { m_storedFile = StableFilePath(*OS); }

void TfrmStableInfo::restoreStored()
{
    // No: the stable and its diary as stored. A stable that was never saved keeps its
    // changes, and they still count as unsaved.
    RestoreStableFromFile(*OS, m_storedFile);
}

void TfrmStableInfo::stableReleased() { OS = nullptr; }

// ---- Registration -------------------------------------------------------------------------------------

void RegisterXmlStableWindow(WindowManager &windows, StableInfoServices services)
{
    const WindowServices program = windows.services();
    windows.registerWindow<TStable>(WindowKind::Own, [program, services](TStable &stable) {
        return new TfrmStableInfo(stable, program, services);
    });
}

}  // namespace havrion
