// The stable window's treatment summary, the report files of its horses and the stable's
// treatments.

#include "windows/stable/stallinfo.h"

#include <QFile>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "feeds/feedtexts.h"
#include "foundation/clock.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"
#include "horses/treatmentsystem.h"
#include "ui_stallinfo.h"
#include "widgets/imagelist.h"
#include "windows/common/info_child.h"
#include "windows/common/reportview.h"
#include "windows/horse/frmhorseinfo.h"

namespace havrion {

namespace {

// Tree item roles: what a node stands for.
constexpr int kHorseRole = Qt::UserRole;     // reports tree: the horse index; treatments: THest*
constexpr int kFileRole = Qt::UserRole + 1;  // reports tree: the file index
constexpr int kTreatmentRole = Qt::UserRole + 2;

void expandAll(QTreeWidgetItem *item)
{
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i)
        expandAll(item->child(i));
}

}  // namespace

void TStallinfo::connectReports()
{
    connect(ui->lbRapport, &QListWidget::itemDoubleClicked, this, [this] { lbRapportDblClick(); });
    connect(ui->tvReports, &QTreeWidget::itemSelectionChanged, this, [this] { tvReportsClick(); });
    connect(ui->tvReports, &QTreeWidget::itemDoubleClicked, this, [this] { tvReportsDblClick(); });
    connect(ui->btnDeleteReports, &QPushButton::clicked, this, &TStallinfo::btnDeleteReportsClick);
    connect(ui->tvStabletreatments, &QTreeWidget::itemDoubleClicked, this, [this] { tvStabletreatmentsDblClick(); });
    connectOutputs(
        "tsTreatmentReport", ui->wbStabletreatments, [] { return 4; }, true);
    // The vaccination planning (its tab is not shown in this version).
    for (int i = 0; i < 3; ++i)
        ui->cbVaccine->addItem(VaccineName(i));
    for (int m = 1; m <= 12; ++m)
        ui->cbAdultMonth->addItem(QLocale().standaloneMonthName(m));
    ui->cbAdultMonth->setCurrentIndex(10);  // November
    connect(ui->btnPlanVaccinations, &QPushButton::clicked, this, &TStallinfo::btnPlanVaccinationsClick);
}

// ---- Treatment summary -------------------------------------------------------------------------------

void TStallinfo::tsOpplysningerShow()
{
    if (!OS || OS->AntallHester() == 0)
        return;
    const StableTreatmentSummary summary =
        SummariseStableTreatments(*OS, clock().today(), services().preferencesOrDefaults().ForwardReportingDays());
    ui->lbRapport->clear();
    ui->lbRapport->addItems(summary.lines);
    ui->grbHorseSummaries->setVisible(summary.shown);
    ui->shStartforbud->setVisible(summary.shown && summary.quarantine > 0);
    ui->shStartforbud->setToolTip(summary.startBanHint);
    showStableReport(0, ui->wbStallenshester);
}

void TStallinfo::lbRapportDblClick()
{
    const int index = ui->lbRapport->currentRow();
    if (index < 0)
        return;  // nothing chosen: nothing to show
    const SummaryLineChoice choice =
        ChooseSummaryLine(ui->lbRapport->item(index)->text(), index, ui->lblTreatmentsUntil->text());
    TreVisning = choice.view;
    {
        const QSignalBlocker quiet(ui->pcStallinfo);
        ui->pcStallinfo->setCurrentWidget(ui->tsStallBehandlinger);
    }
    if (choice.notRequired) {
        services().messages().information(choice.message);
        enterTreatmentsPage(false);
    } else {
        Generate_tvReports();
        Generate_tvStallbehandlinger(choice.view, choice.treatmentType);
        showStableReport(4, ui->wbStabletreatments);
        ui->pcReports->setCurrentWidget(ui->tsTreatmentsTreeView);
    }
    ui->lblTreatmentsUntil_tsTreatments->setText(choice.label);
}

void TStallinfo::enterTreatmentsPage(bool)
{
    Generate_tvReports();
    TreVisning = TVisningstype::PerHorse;
    Generate_tvStallbehandlinger(TVisningstype::PerHorse, int(TTreatmentType::Vet));
    showStableReport(4, ui->wbStabletreatments);
}

// ---- Reports tree -------------------------------------------------------------------------------------

void TStallinfo::Generate_tvReports()
{
    if (!OS)
        return;
    const QSignalBlocker quiet(ui->tvReports);
    ui->tvReports->clear();
    m_reports = StableReports(*OS);
    if (m_reports.hasStable) {
        auto *root = new QTreeWidgetItem(ui->tvReports, {stableName()});
        root->setIcon(0, TImageList::icon(18));
        for (int h = 0; h < m_reports.horses.size(); ++h) {
            const StableReportHorse &horse = m_reports.horses.at(h);
            auto *node = new QTreeWidgetItem(root, {horse.name});
            node->setIcon(0, TImageList::icon(19));
            node->setData(0, kHorseRole, h);
            node->setData(0, kFileRole, -1);
            for (int f = 0; f < horse.files.size(); ++f) {
                auto *file = new QTreeWidgetItem(node, {horse.files.at(f)});
                file->setIcon(0, TImageList::icon(6));
                file->setData(0, kHorseRole, h);
                file->setData(0, kFileRole, f);
            }
        }
        expandAll(root);
    }
    ui->btnDeleteReports->setText(foundationtexts::Verwijder + QLatin1Char(' ') + LowerFirst(horsetexts::Rapport));
    // Nothing is chosen in the new tree yet.
    const ReportDeleteChoice nothing = ReportDeleteFor(m_reports, false, -1, -1);
    ui->btnDeleteReports->setEnabled(nothing.enabled);
    ui->btnDeleteReports->setToolTip(nothing.reason);
}

bool TStallinfo::reportSelection(bool &root, int &horse, int &file) const
{
    const QTreeWidgetItem *item = ui->tvReports->currentItem();
    if (!item || ui->tvReports->selectedItems().isEmpty())
        return false;
    root = item->parent() == nullptr;
    horse = root ? -1 : item->data(0, kHorseRole).toInt();
    file = root ? -1 : item->data(0, kFileRole).toInt();
    return true;
}

void TStallinfo::tvReportsClick()
{
    bool root = false;
    int horse = -1, file = -1;
    // Without a selection the three stay "nothing chosen".
    reportSelection(root, horse, file);
    const ReportDeleteChoice choice = ReportDeleteFor(m_reports, root, horse, file);
    ui->btnDeleteReports->setEnabled(choice.enabled);
    ui->btnDeleteReports->setToolTip(choice.reason);
    if (choice.kind == ReportDeleteChoice::Kind::None)
        return;
    ui->btnDeleteReports->setText(choice.caption);
    if (root) {
        // The selection moves on to the first horse with reports; the button keeps the
        // root's meaning (all reports).
        QTreeWidgetItem *top = ui->tvReports->topLevelItem(0);
        if (top && choice.horse >= 0 && choice.horse < top->childCount()) {
            const QSignalBlocker quiet(ui->tvReports);
            ui->tvReports->setCurrentItem(top->child(choice.horse));
            ui->tvReports->setProperty("rootChosen", true);
        }
    } else {
        ui->tvReports->setProperty("rootChosen", false);
    }
}

void TStallinfo::tvReportsDblClick()
{
    bool root = false;
    int horse = -1, file = -1;
    if (!OS || !reportSelection(root, horse, file) || root || file < 0 || horse >= m_reports.horses.size())
        return;
    const StableReportHorse &h = m_reports.horses.at(horse);
    const QString path = StableReportPath(*OS, h.name, h.files.value(file));
    if (!IsStableReportFile(*OS, path))
        return;
    // Read in the code page the reports are written in.
    if (const Result<QString> page = ReadReportFile(path))
        VisHTMLText(services(), *page, QStringLiteral("Test"), 1, false);
}

void TStallinfo::btnDeleteReportsClick()
{
    if (!OS)
        return;
    bool root = false;
    int horse = -1, file = -1;
    if (!reportSelection(root, horse, file))
        return;
    if (ui->tvReports->property("rootChosen").toBool() && file < 0) {
        root = true;
        horse = -1;
    }
    const ReportDeleteChoice choice = ReportDeleteFor(m_reports, root, horse, file);
    const QStringList files = ReportFilesOf(*OS, m_reports, choice, file);
    if (files.isEmpty())
        return;
    // Asked first; only the report files of this stable's horse folders go.
    if (services().messages().question(feedtexts::BevestigVerwijdering + QLatin1Char(' ') +
                                           ui->btnDeleteReports->text().toLower() + QStringLiteral(" (") +
                                           QString::number(files.size()) + QLatin1Char(')'),
                                       false) != UserMessages::Answer::Yes)
        return;
    DeleteStableReports(*OS, files);
    ui->tvReports->setProperty("rootChosen", false);
    Generate_tvReports();
}

// ---- Treatments --------------------------------------------------------------------------------------

void TStallinfo::Generate_tvStallbehandlinger(TVisningstype view, int type)
{
    m_treatmentType = type;
    m_treatmentsChanged = false;
    if (!OS || OS->AntallHester() == 0)
        return;
    showTreatmentTree(StableTreatmentTree(*OS, view, type));
}

void TStallinfo::watchTreatments(const THest &horse)
{
    connect(horse.TreatmentListe(), &StreamedObject::changed, this, [this] {
        m_treatmentsChanged = true;
        requestRefresh();
    });
}

void TStallinfo::tvStabletreatmentsDblClick()
{
    QObject *chosen = nullptr;
    TTreatmentObj *treatment = nullptr;
    auto *horse = treatmentTreeChoice(chosen, treatment) ? qobject_cast<THest *>(chosen) : nullptr;
    if (!horse)
        return;
    if (treatment)
        horse->TreatmentListe()->SelectTreatment(treatment, false);
    horse->OpprettfrmHorseInfo();
    // The horse window on its treatments page; a treatment opens there in the editor.
    if (auto *window = qobject_cast<TfrmHorseInfo *>(OpenedWindow(*horse)))
        window->ShowTreatmentsPage(treatment != nullptr);
}

// ---- The treatment tree of both stable windows ---------------------------------------------------------

namespace {

void addTreatmentNodes(QTreeWidgetItem *parent, const TreatmentTreeNode &node)
{
    for (const TreatmentTreeNode &child : node.children) {
        auto *item = new QTreeWidgetItem(parent, {child.text});
        if (child.image >= 0)
            item->setIcon(0, TImageList::icon(child.image));
        item->setData(0, kHorseRole, QVariant::fromValue<QObject *>(child.horse));
        item->setData(0, kTreatmentRole, QVariant::fromValue<QObject *>(child.treatment));
        addTreatmentNodes(item, child);
        if (child.expand)
            item->setExpanded(true);
    }
}

}  // namespace

void StableWindow::showTreatmentTree(const TreatmentTreeNode &tree)
{
    const QSignalBlocker quiet(ui->tvStabletreatments);
    ui->tvStabletreatments->clear();
    auto *root = new QTreeWidgetItem(ui->tvStabletreatments, {tree.text});
    root->setIcon(0, TImageList::icon(tree.image));
    addTreatmentNodes(root, tree);
    root->setExpanded(true);
    if (tree.expand)
        expandAll(root);
    // The chosen type's node shows everything below it.
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->isExpanded())
            expandAll(root->child(i));
}

bool StableWindow::treatmentTreeChoice(QObject *&horse, TTreatmentObj *&treatment) const
{
    const QTreeWidgetItem *item = ui->tvStabletreatments->currentItem();
    horse = nullptr;
    treatment = nullptr;
    if (!item || !item->parent())
        return false;
    treatment = qobject_cast<TTreatmentObj *>(item->data(0, kTreatmentRole).value<QObject *>());
    horse = item->data(0, kHorseRole).value<QObject *>();
    // A treatment's horse is the node above it that carries one.
    if (treatment)
        for (const QTreeWidgetItem *up = item->parent(); up && !horse; up = up->parent())
            horse = up->data(0, kHorseRole).value<QObject *>();
    return horse != nullptr;
}

void StableWindow::showHorseTreatmentsPage(const QObject &horse)
{
    if (QObject *window = OpenedWindow(horse)) {
        auto *pages = window->findChild<QTabWidget *>(QStringLiteral("pcForm"));
        auto *treatments = window->findChild<QWidget *>(QStringLiteral("tsTreatments"));
        if (pages && treatments && pages->indexOf(treatments) >= 0)
            pages->setCurrentWidget(treatments);
    }
}

void TStallinfo::btnPlanVaccinationsClick()
{
    if (!OS)
        return;
    const int vaccine = std::max(0, ui->cbVaccine->currentIndex());
    const QString month = ui->cbAdultMonth->currentText();
    TTreatmentSystemObj system;
    const int select = vaccine + (ui->cbHerpes->isChecked() ? 4 : 0);
    ui->lbSchedule->clear();
    ui->lbSchedule->addItems(system.StableSchedule(select, ui->cbWellVaccinated->isChecked() ? 1 : 0, month));
    PlanStableVaccinations(*OS, vaccine, ui->cbHerpes->isChecked(), ui->cbWellVaccinated->isChecked(), month);
    Generate_tvStallbehandlinger(TVisningstype::PerHorse, int(TTreatmentType::Vacc));
}

}  // namespace havrion
