#include "windows/shop/frmshopmealtimes.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "register/shopversion.h"
#include "ui_frmshopmealtimes.h"
#include "windows/common/windowtexts.h"
#include "windows/shop/shopwindowtexts.h"

namespace havrion {

namespace T = ShopWindowTexts;

// The meal table over the horse's meal times: column 0 the meal number, column 1 its time.
class ShopMealTimesModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setHorse(THest *horse)
    {
        beginResetModel();
        m_horse = horse;
        endResetModel();
    }
    void reload()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_horse ? 0 : int(m_horse->HFTider().size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return section == 0 ? UpperFirst(windowtexts::Voedering) + QLatin1Char(' ') + windowtexts::Nr
                            : windowtexts::Tijd;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_horse || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        if (index.column() == 0)
            return index.row() + 1;
        return ShopMealTimeText(m_horse->HFTider().value(index.row()));
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (index.column() == 1)
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!m_horse || role != Qt::EditRole || index.column() != 1)
            return false;
        const int seconds = ShopMealTimeSeconds(value.toString());
        if (!SetShopMealTime(*m_horse, index.row(), seconds))
            return false;
        emit dataChanged(index, index);
        return true;
    }

private:
    QPointer<THest> m_horse;
};

TfrmShopMealTimes::TfrmShopMealTimes(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmShopMealTimes>()), m_model(new ShopMealTimesModel(this))
{
    ui->setupUi(this);
    ui->otMealTimesShop->setModel(m_model);
    ui->otMealTimesShop->verticalHeader()->hide();
    ui->otMealTimesShop->horizontalHeader()->setStretchLastSection(true);
    ui->otMealTimesShop->setEditTriggers(QAbstractItemView::AllEditTriggers);
    ui->otMealTimesShop->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->otMealTimesShop->installEventFilter(this);
    connect(ui->nfNoMealsShop, &QSpinBox::valueChanged, this, &TfrmShopMealTimes::nfNoMealsShopChange);
    connect(ui->btnContinue, &QPushButton::clicked, this, &QDialog::accept);
    // Enter in an edited time: stored by the delegate, then on to the next meal.
    connect(ui->otMealTimesShop->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                if (hint != QAbstractItemDelegate::SubmitModelCache)
                    return;
                const int row = ui->otMealTimesShop->currentIndex().row();
                QTimer::singleShot(0, this, [this, row] { editNextRow(row); });
            });
}

TfrmShopMealTimes::~TfrmShopMealTimes() = default;

void TfrmShopMealTimes::setHorse(THest *horse)
{
    Hest = horse;
    m_model->setHorse(horse);
}

void TfrmShopMealTimes::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_filling = true;
    ui->nfNoMealsShop->setValue(Hest ? qBound(1, Hest->HestNoMeals(), 8) : 1);
    m_filling = false;
    m_model->reload();
    fitTable();
}

void TfrmShopMealTimes::nfNoMealsShopChange(int count)
{
    if (m_filling || !Hest)
        return;
    if (count != Hest->HestNoMeals())
        SetShopMealCount(*Hest, count);
    m_model->reload();
    fitTable();
    ui->otMealTimesShop->setFocus();
}

void TfrmShopMealTimes::fitTable()
{
    QTableView *table = ui->otMealTimesShop;
    const int rowHeight = table->verticalHeader()->defaultSectionSize();
    const int rows = ShopMealTableVisibleRows(m_model->rowCount() + 1);
    table->setFixedHeight(rowHeight * rows + 5);
}

void TfrmShopMealTimes::editNextRow(int row)
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    const QModelIndex next = m_model->index((row + 1) % rows, 1);
    ui->otMealTimesShop->setCurrentIndex(next);
    ui->otMealTimesShop->scrollTo(next);
}

bool TfrmShopMealTimes::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->otMealTimesShop && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // (An open editor takes its own Enter: the table sees it only between edits.)
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            editNextRow(ui->otMealTimesShop->currentIndex().row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace havrion
