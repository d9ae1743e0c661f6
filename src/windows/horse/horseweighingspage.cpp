#include "windows/horse/horseweighingspage.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrinter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "feeds/feedtexts.h"
#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/horsetexts.h"
#include "horses/horsewindowrules.h"
#include "horses/stallinforules.h"
#include "horses/weighingrules.h"
#include "ui_horseweighingspage.h"
#include "windows/common/info_child.h"
#include "windows/common/reportnotwritten.h"
#include "windows/common/reportview.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/horsecharts.h"
#include "windows/horse/horsestoreprompts.h"

namespace havrion {

namespace {

QDate today() { return clock().today(); }

QString dateFormat() { return horsetexts::WeighingDateFormat; }

// The grid's cells: a date cell and a real cell, named as the page's controls.
class WeighingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        if (index.column() == 0) {
            auto *edit = new QDateEdit(parent);
            edit->setObjectName(QStringLiteral("otWeightDatefield"));
            edit->setDisplayFormat(dateFormat());
            return edit;
        }
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("otWeightkgField"));
        return edit;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *date = qobject_cast<QDateEdit *>(editor))
            date->setDate(index.data(Qt::EditRole).toDate());
        else if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setText(index.data(Qt::DisplayRole).toString());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *date = qobject_cast<QDateEdit *>(editor))
            model->setData(index, date->date(), Qt::EditRole);
        else if (auto *line = qobject_cast<QLineEdit *>(editor))
            model->setData(index, line->text(), Qt::EditRole);
    }
};

// The chest girth typed, in whole centimetres; false when the field holds no number.
bool typedChestGirth(const QLineEdit *field, int &cm)
{
    bool ok = false;
    cm = field->text().trimmed().toInt(&ok);
    return ok;
}

}  // namespace

// ---- Weighings model ----------------------------------------------------------------------------

WeighingsModel::WeighingsModel(WeighingsSource &horse, UserMessages &messages, QObject *parent)
    : QAbstractTableModel(parent), m_horse(horse), m_messages(messages), m_rows(horse.count())
{}

int WeighingsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }

int WeighingsModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 2; }

int WeighingsModel::weighingOfRow(int row) const
{
    if (row < 0 || row >= m_rows || row == m_pending)
        return -1;
    const int weighing = m_pending >= 0 && row > m_pending ? row - 1 : row;
    return weighing < m_horse.count() ? weighing : -1;
}

QVariant WeighingsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_horse.alive() || index.row() >= m_rows)
        return {};
    const bool pending = index.row() == m_pending;
    const int row = weighingOfRow(index.row());
    if (!pending && row < 0)
        return {};
    const QDate date = pending ? m_pendingDate : m_horse.date(row);
    const double kg = pending ? m_pendingKg : m_horse.weight(row);
    if (role == Qt::DisplayRole)
        return index.column() == 0 ? date.toString(dateFormat()) : FloatToFixedPadded(5, 0, kg).trimmed();
    if (role == Qt::EditRole)
        return index.column() == 0 ? QVariant(date) : QVariant(kg);
    if (role == Qt::TextAlignmentRole && index.column() == 1)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant WeighingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? feedtexts::Datum : horsetexts::LichGewicht;
}

Qt::ItemFlags WeighingsModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool WeighingsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_horse.alive() || index.row() >= m_rows)
        return false;
    if (index.row() == m_pending) {
        if (index.column() == 0) {
            const QDate date = value.toDate();
            if (!date.isValid())
                return false;
            m_pendingDate = date;
            emit dataChanged(index, index);
            return true;
        }
        double kg = 0;
        if (value.typeId() == QMetaType::Double)
            kg = value.toDouble();
        else if (!ReadUserNumber(value.toString(), kg))
            return false;
        if (const QString problem = WeighingProblem(kg); !problem.isEmpty()) {
            m_messages.warning(problem);
            return false;
        }
        // The horse takes the new weighing with the weight typed: the row now shows it.
        const int at = m_pending;
        m_pending = -1;
        m_horse.insert(at, m_pendingDate, kg);
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), 1));
        return true;
    }
    const int row = weighingOfRow(index.row());
    if (row < 0)
        return false;
    if (index.column() == 0) {
        const QDate date = value.toDate();
        if (!date.isValid() || date == m_horse.date(row))
            return false;
        m_horse.setDate(row, date);
    } else {
        double kg = 0;
        if (value.typeId() == QMetaType::Double)
            kg = value.toDouble();
        else if (!ReadUserNumber(value.toString(), kg))
            return false;
        const QString problem = WeighingProblem(kg);
        if (!problem.isEmpty()) {
            m_messages.warning(problem);
            return false;
        }
        if (kg == m_horse.weight(row))
            return false;
        m_horse.setWeight(row, kg);
    }
    emit dataChanged(index, index);
    return true;
}

void WeighingsModel::addPending(int index, const QDate &date, double kg)
{
    dropPending();
    const int row = qBound(0, index, m_rows);
    beginInsertRows({}, row, row);
    m_pending = row;
    m_pendingDate = date;
    m_pendingKg = kg;
    ++m_rows;
    endInsertRows();
}

void WeighingsModel::dropPending()
{
    if (m_pending < 0)
        return;
    beginRemoveRows({}, m_pending, m_pending);
    m_pending = -1;
    --m_rows;
    endRemoveRows();
}

void WeighingsModel::reload()
{
    // The same rows: their cells are told, so a cell being edited stays open.
    const int count = (m_horse.alive() ? m_horse.count() : 0) + (m_pending >= 0 ? 1 : 0);
    if (m_rows == count) {
        if (m_rows > 0)
            emit dataChanged(index(0, 0), index(m_rows - 1, 1));
        return;
    }
    beginResetModel();
    m_pending = -1;
    m_rows = m_horse.alive() ? m_horse.count() : 0;
    endResetModel();
}

// ---- Page -----------------------------------------------------------------------------------------

HorseWeighingsPage::HorseWeighingsPage(std::unique_ptr<WeighingsSource> horse, const WindowServices &services,
                                       QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HorseWeighingsPage>()), m_horse(std::move(horse)),
      m_model(new WeighingsModel(*m_horse, services.messages(), this)), m_services(services)
{
    ui->setupUi(this);
    ui->otWeights->setModel(m_model);
    ui->otWeights->setItemDelegate(new WeighingDelegate(ui->otWeights));
    ui->otWeights->setColumnWidth(0, 95);
    ui->otWeights->setColumnWidth(1, 100);
    ui->otWeights->verticalHeader()->setDefaultSectionSize(22);

    // The chart's place keeps the chart's size from the start, so that the page is laid
    // out alike before and after the chart is made (placeWeightChart).
    m_chartPlace = new QWidget(ui->grbVektgrafikk);
    m_chartPlace->setMinimumSize(360, 200);
    // The chart and the grid take the height the page has left; the height they would like
    // would make the page's scroll area scroll at the window's opening size.
    m_chartPlace->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    auto *chartLayout = new QVBoxLayout(m_chartPlace);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    ui->grbVektgrafikk->layout()->addWidget(m_chartPlace);
    // The chart's group is as wide as the chart needs, whatever the length of its caption
    // (showChartCaption).
    const QMargins margins = ui->grbVektgrafikk->layout()->contentsMargins();
    ui->grbVektgrafikk->setMinimumWidth(m_chartPlace->minimumWidth() + margins.left() + margins.right() + 8);
    ui->grbVektgrafikk->installEventFilter(this);

    ui->gbWeightHelp->hide();
    ui->paBodyWeight->hide();
    ui->grbVektgrafikk->hide();
    ui->imgGirth->setPixmap(QPixmap::fromImage(GirthPicture()));
    ui->btnPrintBodyWeights->setEnabled(false);
    ui->wbBodyWeight->setButtonsShown(false);
    ui->weightCorrectionSpinner->setRepeat(400, 100);
    // What the horse's model does not keep or send is not offered.
    for (QWidget *w : {static_cast<QWidget *>(ui->btnSorter), static_cast<QWidget *>(ui->btnEmailBodyWeights)}) {
        const bool built = w == ui->btnSorter ? m_horse->canSort() : m_horse->canMail();
        if (!built) {
            w->setEnabled(false);
            w->setToolTip(windowtexts::NietBeschikbaar);
        }
    }

    for (int i = 0; i < nationalTables().ConditionTypeNames.size(); ++i)
        ui->cbHull->addItem(ConditionTypeName(i));
    for (const BreedWeightRec &b : nationalTables().BreedWeights)
        ui->cbBreedWeights->addItem(
            QStringLiteral("%1   (%2 kg / %3 kg)").arg(b.BreedName, b.BreedMaleWeight, b.BreedFemaleWeight));
    // Without a named breed in the national table the breed row is left out.
    const bool breedChoice = BreedChoiceShown(nationalTables().BreedWeights);
    ui->lblBreedWeights->setVisible(breedChoice);
    ui->cbBreedWeights->setVisible(breedChoice);

    connect(ui->otWeights, &TEnterGrid::cellStored, this, &HorseWeighingsPage::cellStored);
    // A new row's edit ends with its editor closed or with another cell made the current one;
    // what becomes of the row is settled once the grid is done with that.
    const auto settleLater = [this] {
        QMetaObject::invokeMethod(this, &HorseWeighingsPage::settleNewWeighing, Qt::QueuedConnection);
    };
    connect(ui->otWeights->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, settleLater);
    connect(ui->otWeights->selectionModel(), &QItemSelectionModel::currentChanged, this, settleLater);
    ui->otWeights->setEnterOrder([this](const QModelIndex &from) {
        const auto [row, column] = WeighingEnterCell(from.row(), from.column(), m_model->rowCount());
        return m_model->index(row, column);
    });
    connect(ui->btnAddVekt, &QPushButton::clicked, this, &HorseWeighingsPage::btnAddVektClick);
    connect(ui->btnDeleteWeight, &QPushButton::clicked, this, &HorseWeighingsPage::btnDeleteWeightClick);
    connect(ui->btnSorter, &QPushButton::clicked, this, &HorseWeighingsPage::btnSorterClick);
    connect(ui->TurboMeter, &QSlider::valueChanged, this, &HorseWeighingsPage::TurboMeterChange);
    ui->TurboMeter->setSelectionRule(TurboSelection);
    connect(ui->weightCorrectionSpinner, &TSpinButtons::upClicked, this,
            [this] { ui->TurboMeter->setValue(TurboStep(ui->TurboMeter->value(), true)); });
    connect(ui->weightCorrectionSpinner, &TSpinButtons::downClicked, this,
            [this] { ui->TurboMeter->setValue(TurboStep(ui->TurboMeter->value(), false)); });
    connect(ui->lblKorr0, &TClickLabel::clicked, this, [this] { ui->TurboMeter->setValue(0); });
    connect(ui->btnVisVektRapport, &QPushButton::clicked, this, &HorseWeighingsPage::btnVisVektRapportClick);
    connect(ui->btnPrintBodyWeights, &QPushButton::clicked, this, &HorseWeighingsPage::btnPrintBodyWeightsClick);
    connect(ui->btnClipCopy_BodyWeights, &QPushButton::clicked, this, &HorseWeighingsPage::btnClipCopyClick);
    connect(ui->btnSaveBodyWeights, &QPushButton::clicked, this, &HorseWeighingsPage::saveRequested);
    connect(ui->btnEmailBodyWeights, &QPushButton::clicked, this, &HorseWeighingsPage::btnEmailClick);
    connect(ui->btnShowWeightHelp, &QPushButton::clicked, this, &HorseWeighingsPage::btnShowWeightHelpClick);
    connect(ui->btnWeighthelp, &QPushButton::clicked, this, [this] {
        VisHelpScreenURL(m_services, windowtexts::Gewichtshelp,
                         m_services.preferences().LocalInfofilePath() + QStringLiteral("/horses/weight-calculator"));
    });
    connect(ui->btnEstimate, &QPushButton::clicked, this, &HorseWeighingsPage::btnEstimateClick);
    connect(ui->btnCalculate, &QPushButton::clicked, this, &HorseWeighingsPage::btnCalculateClick);
    // A chest girth typed reaches the horse as the field is left.
    connect(ui->nfChestGirth, &QLineEdit::editingFinished, this, [this] {
        if (int cm = 0; typedChestGirth(ui->nfChestGirth, cm) && m_horse->alive())
            m_horse->setChestGirth(cm);
    });
    connect(ui->btnWeightHelpClose, &QPushButton::clicked, this, &HorseWeighingsPage::btnWeightHelpCloseClick);
    connect(ui->cbBreedWeights, &QComboBox::currentIndexChanged, this, &HorseWeighingsPage::cbBreedWeightsChange);
}

HorseWeighingsPage::~HorseWeighingsPage()
{
    // The grid reads the page's source to the end: the widgets go before it.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

void HorseWeighingsPage::setConditionChoices(const QStringList &items, std::function<double(int, double)> factor)
{
    ui->cbHull->clear();
    ui->cbHull->addItems(items);
    m_conditionFactor = std::move(factor);
}

void HorseWeighingsPage::enter()
{
    if (!m_horse->alive())
        return;
    // The page's own show step.
    {
        const QSignalBlocker quiet(ui->cbBreedWeights);
        ui->cbHull->setCurrentIndex(1);
        ui->cbBreedWeights->setCurrentIndex(m_horse->breedWeightLineOnShow(breedWeightLines()));
    }
    refresh();
}

void HorseWeighingsPage::refresh()
{
    if (!m_horse->alive())
        return;
    if (m_horse->count() == 0)
        m_horse->insert(0, today(), 500);
    // The frame's entry step.
    {
        const QSignalBlocker quiet(ui->TurboMeter);
        ui->TurboMeter->setValue(TurboPosition(m_horse->maintenanceFactor()));
    }
    ui->lblAktuellTurbo->setText(TurboText(ui->TurboMeter->value()));
    ui->gbVektKorreksjon->setVisible(!m_horse->young());
    m_model->reload();
    GenerateWeightGraph();
    // A weighing being typed keeps its cell; else the last weighing is the active one.
    QWidget *focus = QApplication::focusWidget();
    const bool typing = focus && focus != ui->otWeights && ui->otWeights->isAncestorOf(focus);
    const int rows = m_model->rowCount();
    if (rows > 0 && !typing)
        ui->otWeights->setCurrentIndex(m_model->index(rows - 1, 1));
}

void HorseWeighingsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_chartPlaced)
        return;
    placeWeightChart();
    GenerateWeightGraph();
}

// The chart is made the first time the page shows: a window that is never turned to this
// page loads no chart library and leaves no chart behind.
void HorseWeighingsPage::placeWeightChart()
{
    m_chartPlaced = true;
    const Result<HorseChartMaker *> &charts = HorseCharts();
    VektGraf = PlaceHorseChart(charts ? charts.value()->newWeightChart(m_chartPlace) : nullptr, m_chartPlace,
                               QStringLiteral("VektGraf"), charts.error());
}

void HorseWeighingsPage::GenerateWeightGraph()
{
    if (!m_horse->alive())
        return;
    const WeightChart c = WeightChartOf(*m_horse, today());
    const bool replaced = ui->gbWeightHelp->isVisibleTo(this) || ui->paBodyWeight->isVisibleTo(this);
    ui->grbVektgrafikk->setVisible(c.shown && !replaced);
    if (!c.shown)
        return;
    m_chartCaption = c.caption;
    showChartCaption();
    if (VektGraf)
        HorseCharts().value()->setWeightChart(VektGraf, c);
}

bool HorseWeighingsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->grbVektgrafikk && event->type() == QEvent::Resize)
        showChartCaption();
    return QWidget::eventFilter(watched, event);
}

void HorseWeighingsPage::showChartCaption()
{
    // A group box's title cannot wrap, and as its title it would make the chart as wide as a
    // long caption (a young horse's names both curves and today's theoretical weight): where
    // the group is narrower the title is shortened, and the whole caption is its hint.
    QGroupBox *group = ui->grbVektgrafikk;
    const int room = group->width() - 24;
    const bool shortened =
        group->isVisible() && room > 0 && group->fontMetrics().horizontalAdvance(m_chartCaption) > room;
    group->setTitle(shortened ? group->fontMetrics().elidedText(m_chartCaption, Qt::ElideRight, room)
                              : m_chartCaption);
    group->setToolTip(shortened ? m_chartCaption : QString());
}

bool HorseWeighingsPage::chartShown() const { return m_horse->alive() && ui->grbVektgrafikk->isVisibleTo(this); }

QImage HorseWeighingsPage::chartPicture() const
{
    // Drawn at a fixed size from the horse, so the picture does not depend on the
    // window's size or on the page being in view.
    const Result<HorseChartMaker *> &charts = HorseCharts();
    return charts ? charts.value()->weightChartPicture(WeightChartOf(*m_horse, today()), QSize(800, 500)) : QImage();
}

bool HorseWeighingsPage::SaveWeightGraphFile(bool tell)
{
    if (!chartShown()) {
        if (tell)
            m_services.messages().information(windowtexts::GraphicsMustBeVisible);
        return false;
    }
    const QImage picture = chartPicture();
    if (picture.isNull()) {
        // Without the chart library there is no chart to write.
        m_services.messages().warning(HorseChartMissingText(HorseCharts().error()));
        return false;
    }
    QGuiApplication::clipboard()->setImage(picture);
    const QString base = WeightGraphBaseName(*m_horse);
    if (!base.isEmpty()) {
        if (const Outcome written = WriteWeightGraphPictures(picture, base); !written) {
            m_services.messages().warning(written.error());
            return false;
        }
    }
    return true;
}

void HorseWeighingsPage::setChestGirth(int cm) { ui->nfChestGirth->setText(QString::number(cm)); }

QString HorseWeighingsPage::chestGirthText() const { return ui->nfChestGirth->text(); }

QStringList HorseWeighingsPage::breedWeightLines() const
{
    QStringList lines;
    for (int i = 0; i < ui->cbBreedWeights->count(); ++i)
        lines << ui->cbBreedWeights->itemText(i);
    return lines;
}

void HorseWeighingsPage::setBreedWeightIndex(int index)
{
    const QSignalBlocker quiet(ui->cbBreedWeights);
    ui->cbBreedWeights->setCurrentIndex(index);
}

void HorseWeighingsPage::hideReport()
{
    if (!ui->paBodyWeight->isVisibleTo(this))
        return;
    ui->paBodyWeight->hide();
    ui->btnVisVektRapport->setText(windowtexts::ToonRapport);
    GenerateWeightGraph();
}

int HorseWeighingsPage::activeWeighing() const
{
    const QModelIndex current = ui->otWeights->currentIndex();
    return current.isValid() ? m_model->weighingOfRow(current.row()) : -1;
}

void HorseWeighingsPage::settleNewWeighing()
{
    const int row = m_model->pendingRow();
    if (row < 0)
        return;
    // Its editor still open on that row: a closed editor is hidden at once.
    bool editing = false;
    for (const QWidget *editor : ui->otWeights->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        editing = editing || (!editor->isHidden() && editor->objectName().startsWith(QLatin1String("otWeight")));
    const bool typing = editing && ui->otWeights->currentIndex().row() == row;
    if (!typing)
        m_model->dropPending();
}

void HorseWeighingsPage::cellStored()
{
    GenerateWeightGraph();
    emit weighingsChanged();
}

void HorseWeighingsPage::btnAddVektClick()
{
    if (!m_horse->alive())
        return;
    m_model->dropPending();
    // Grid row r shows weighing r - 1: the new weighing goes right after the active one.
    const int active = activeWeighing();
    const int count = m_horse->count();
    const int index = NewWeighingIndex(count, active < 0 ? count : active + 1);
    const double kg = NewWeighingKg(*m_horse);
    // A weight the rule refuses (an adult's new weighing starts at 0 kg) is not given to the
    // horse: the row waits in the grid for the weight the user types.
    const bool taken = WeighingProblem(kg).isEmpty();
    if (taken) {
        m_horse->insert(index, today(), kg);
        m_model->reload();
    } else {
        m_model->addPending(index, today(), kg);
    }
    const QModelIndex cell = m_model->index(index, 1);
    ui->otWeights->setFocus();
    ui->otWeights->setCurrentIndex(cell);
    ui->otWeights->edit(cell);
    if (!taken)
        return;
    GenerateWeightGraph();
    emit weighingsChanged();
}

void HorseWeighingsPage::btnDeleteWeightClick()
{
    // The new row the horse has not taken goes by itself.
    if (m_model->pendingRow() >= 0 && ui->otWeights->currentIndex().row() == m_model->pendingRow()) {
        m_model->dropPending();
        return;
    }
    m_model->dropPending();
    const int active = activeWeighing();
    if (active < 0 || !m_horse->alive() || !m_horse->remove(active)) {
        m_services.messages().information(windowtexts::GeenGegevensOmTeWissen);
        return;
    }
    m_model->reload();
    const int rows = m_model->rowCount();
    if (rows > 0)
        ui->otWeights->setCurrentIndex(m_model->index(qMin(qMax(active - 1, 0), rows - 1), 1));
    if (m_horse->young())
        m_horse->updateTodaysYoungWeight();
    GenerateWeightGraph();
    emit weighingsChanged();
}

void HorseWeighingsPage::btnSorterClick()
{
    if (!m_horse->alive() || !m_horse->canSort())
        return;
    m_model->dropPending();
    m_horse->sortByDate();
    m_model->reload();
    GenerateWeightGraph();
    emit weighingsChanged();
}

void HorseWeighingsPage::TurboMeterChange(int position)
{
    ui->lblAktuellTurbo->setText(TurboText(position));
    if (m_horse->alive())
        m_horse->setMaintenanceFactor(TurboFraction(position));
}

void HorseWeighingsPage::btnVisVektRapportClick()
{
    if (!m_horse->alive())
        return;
    if (chartShown())
        SaveWeightGraphFile(false);
    const Result<QString> written = m_horse->writeWeightReport();
    TellIfReportNotWritten(m_services.messages(), written);
    if (ui->paBodyWeight->isVisibleTo(this)) {
        hideReport();
        return;
    }
    ui->grbVektgrafikk->hide();
    ui->gbWeightHelp->hide();
    ui->paBodyWeight->show();
    ui->btnPrintBodyWeights->setEnabled(true);
    ui->btnVisVektRapport->setText(windowtexts::VerbergRapport);
    if (written)
        ui->wbBodyWeight->showFile(written.value());
}

void HorseWeighingsPage::btnPrintBodyWeightsClick()
{
    btnVisVektRapportClick();
    QPrinter printer(QPrinter::HighResolution);
    PrintHorseDocument(m_services.messages(), ui->wbBodyWeight->browser()->document(), &printer, this, true);
}

void HorseWeighingsPage::btnClipCopyClick()
{
    // Without the curve in view there is nothing to copy: the user is told so.
    if (!chartShown()) {
        m_services.messages().information(windowtexts::GraphicsMustBeVisible);
        return;
    }
    QGuiApplication::clipboard()->setImage(chartPicture());
}

void HorseWeighingsPage::btnEmailClick()
{
    if (!m_horse->alive() || !m_horse->canMail())
        return;
    if (chartShown())
        SaveWeightGraphFile(false);
    emit mailRequested();
}

void HorseWeighingsPage::btnShowWeightHelpClick()
{
    ui->paBodyWeight->hide();
    ui->btnVisVektRapport->setText(windowtexts::ToonRapport);
    ui->grbVektgrafikk->hide();
    ui->gbWeightHelp->show();
    {
        const QSignalBlocker quiet(ui->cbBreedWeights);
        ui->cbBreedWeights->setCurrentIndex(BreedWeightIndex(breedWeightLines(), m_horse->breedName()));
    }
    btnEstimateClick();
}

void HorseWeighingsPage::btnEstimateClick()
{
    const int active = activeWeighing();
    if (!m_horse->alive() || active < 0 || active >= m_horse->count() || m_horse->weight(active) == 0)
        return;
    const int cm = m_horse->estimateChestGirth(m_horse->weight(active));
    ui->nfChestGirth->setText(FloatToFixedPadded(4, 0, cm).trimmed());
}

void HorseWeighingsPage::btnCalculateClick()
{
    m_model->dropPending();
    int cm = 0;
    if (!typedChestGirth(ui->nfChestGirth, cm) || !m_horse->alive())
        return;
    m_horse->setChestGirth(cm);
    const QString problem = ChestGirthProblem(cm);
    if (!problem.isEmpty()) {
        m_services.messages().warning(problem);
        return;
    }
    const int condition = ui->cbHull->currentIndex();
    m_horse->setConditionFactor(m_conditionFactor ? m_conditionFactor(condition, m_horse->conditionFactor())
                                                  : HoldFaktorOfCondition(condition, m_horse->conditionFactor()));
    const int active = activeWeighing();
    if (active < 0 || active >= m_horse->count())
        return;
    m_horse->setWeight(active, m_horse->bodyWeightFromChestGirth());
    m_model->reload();
    ui->otWeights->setCurrentIndex(m_model->index(active, 1));
    emit weighingsChanged();
}

void HorseWeighingsPage::cbBreedWeightsChange(int index)
{
    if (!m_horse->alive())
        return;
    const QString kg = m_horse->adultWeightOfBreedItem(index);
    if (!kg.isEmpty())
        emit adultWeightChosen(kg);
}

void HorseWeighingsPage::btnWeightHelpCloseClick()
{
    ui->gbWeightHelp->hide();
    GenerateWeightGraph();
    emit weightHelpClosed();
}

}  // namespace havrion
