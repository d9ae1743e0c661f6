// The optimiser page of the horse window.

#include "windows/horse/horseoptimiserpage.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/analysearray.h"
#include "foundation/nationaltables.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/hestforing.h"
#include "horses/horsetexts.h"
#include "horses/rasjonsoptimering.h"
#include "ui_horseoptimiserpage.h"
#include "windows/horse/horseallocationpage.h"
#include "windows/horse/requirementweight.h"

namespace havrion {
namespace {

// The fixed-width text can carry padding, which would shift the figures in the cells; trimming
// removes it.
QString number(double value) { return FloatToFixedText(8, 2, value).trimmed(); }

// Cells are enabled but neither selectable nor editable. The table owns its items and deletes the
// old one when a cell is set again, so refilling needs no clearing first.
void setCell(QTableWidget *table, int row, int column, const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    table->setItem(row, column, item);
}

}  // namespace

HorseOptimiserPage::HorseOptimiserPage(THest &horse, const WindowServices &services, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HorseOptimiserPage>()), m_horse(horse), m_services(services)
{
    ui->setupUi(this);
    // Two buttons without an action and without a caption a user could read: kept, out of sight.
    for (QPushButton *idle : {ui->Button2, ui->Button3})
        idle->setVisible(false);
    // The row count is set once, here. fillOpt() writes kOptimiserNutrients rows and two
    // dry-matter rows below them, so kOptimiserConstraints has to cover that sum.
    ui->otOpt->setRowCount(kOptimiserConstraints);
    // The horse's feeds with their amounts, typed as on the allocation page: Enter stores
    // the amount and goes to the next feed, from the last back to the first.
    m_ration = new AllocationModel(m_horse, this);
    m_ration->setUnitHeading(horsetexts::Eenheid);
    ui->otOptRation->setModel(m_ration);
    // The view does not take ownership of a column delegate; giving it the table as parent is what
    // frees it.
    ui->otOptRation->setItemDelegateForColumn(
        1, new AllocationAmountDelegate(QStringLiteral("otOptRationNumField"), ui->otOptRation));
    connect(m_ration, &AllocationModel::amountStored, this, &HorseOptimiserPage::amountStored);
    connect(ui->Simplex, &QPushButton::clicked, this, &HorseOptimiserPage::SimplexClick);
}

HorseOptimiserPage::~HorseOptimiserPage() = default;

void HorseOptimiserPage::fill()
{
    fillOpt();
    fillRation();
}

// Columns 1 to 5 are requirement, lower limit, upper limit, present ration and optimised ration.
// Cells with no such value, such as the requirement of the two dry-matter rows, are left unset.
void HorseOptimiserPage::fillOpt()
{
    const TForListe &list = *m_horse.ForListe();
    for (int i = 0; i < kOptimiserNutrients; ++i) {
        setCell(ui->otOpt, i, 0, NationalNutrientName(i));
        setCell(ui->otOpt, i, 1, number(m_horse.Behov()->GetAnalyse(i)));
        setCell(ui->otOpt, i, 2, number(m_horse.Mininntak()->GetAnalyse(i)));
        setCell(ui->otOpt, i, 3, number(m_horse.Maxinntak()->GetAnalyse(i)));
        setCell(ui->otOpt, i, 4, number(m_horse.Resultat()->GetAnalyse(i)));
        setCell(ui->otOpt, i, 5, number(m_horse.Optimalisert()->GetAnalyse(i)));
    }
    const double maxIntake = m_horse.MaxForTs();
    const int r = kOptimiserNutrients;
    setCell(ui->otOpt, r, 0, QStringLiteral("GrovforTsTxt"));
    setCell(ui->otOpt, r, 2, number(m_horse.MinGrovforTs()));
    setCell(ui->otOpt, r, 3, number(maxIntake));
    setCell(ui->otOpt, r, 4, number(list.GiMengdeStoff(QStringLiteral("Roughage_DM"))));
    // The optimised dry-matter figures come from this page's own members, not from the horse, and
    // read 0 until SimplexClick() has found an optimum.
    setCell(ui->otOpt, r, 5, number(GrovforTsIRasjonen));
    setCell(ui->otOpt, r + 1, 0, QStringLiteral("TotalTsTxt"));
    setCell(ui->otOpt, r + 1, 3, number(maxIntake));
    setCell(ui->otOpt, r + 1, 4, number(list.GiMengdeStoff(QStringLiteral("Total_DM"))));
    setCell(ui->otOpt, r + 1, 5, number(TotalTsIRasjonen));
    ui->otOpt->resizeColumnsToContents();
}

void HorseOptimiserPage::fillRation()
{
    m_ration->reload();
    ui->otOptRation->resizeColumnsToContents();
}

// The horse is recalculated before the table reads its result. The feed table is not reloaded, as
// its model has just stored the amount itself.
void HorseOptimiserPage::amountStored()
{
    m_horse.Beregnet();
    fillOpt();
}

// Recalculates first so that the optimiser starts from current requirements and limits.
void HorseOptimiserPage::SimplexClick()
{
    m_horse.Beregnet();
    TellIfWeightBelowZero(m_services.messages(), m_horse);
    const RationOptimum optimum = OptimaliserRasjon(m_horse);
    // Without an optimum the solver's text is shown and the page keeps its earlier label,
    // dry-matter figures and tables.
    if (optimum.status != SimplexOptimum) {
        m_services.messages().information(optimum.text);
        return;
    }
    ui->lblOptimertRasjon->setText(LabelText(optimum.text).trimmed());
    // Both figures must be stored before fill(), which reads them for the last two rows.
    GrovforTsIRasjonen = optimum.roughageDM;
    TotalTsIRasjonen = optimum.totalDM;
    fill();
}

}  // namespace havrion
