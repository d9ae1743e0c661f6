#pragma once
// The allocation page of the horse window (tsAllocateFeed): kilos per day of the horse's
// feeds (grams for supplements) with a spinner, the nutrient bar picture, the ration profile
// with its diet pie, the dry-matter check and the nutrient ratios. Every figure comes from
// the horse and the rules of hestforing.h.

#include <QAbstractTableModel>
#include <QImage>
#include <QStyledItemDelegate>
#include <QWidget>
#include <memory>

#include "widgets/entergrid.h"
#include "widgets/windowservices.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace Ui {
class HorseAllocationPage;
}

namespace havrion {

class HorseAllocationSource;
class THest;
class THestFeedingSource;
class TPictureLabel;
class TSpinButtons;

// The allocation table: row r is feed r of the horse's list; columns name, amount, unit.
class AllocationModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit AllocationModel(HorseAllocationSource &source, QObject *parent = nullptr);
    // Over a horse of the first model, with a source of its own.
    explicit AllocationModel(THest &horse, QObject *parent = nullptr);
    ~AllocationModel() override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    // The rows follow the horse's list again.
    void reload();
    // Repaints the amounts.
    void refreshAmounts();
    // The unit column's heading (none on the allocation page).
    void setUnitHeading(const QString &heading) { m_unitHeading = heading; }

signals:
    // An amount was stored in the feed of the row.
    void amountStored(int row);

private:
    std::unique_ptr<THestFeedingSource> m_own;
    HorseAllocationSource &m_source;
    QString m_unitHeading;
};

// The amount cell: "####.##", never below 0; its editor is named after the table's field.
class AllocationAmountDelegate : public QStyledItemDelegate {
public:
    AllocationAmountDelegate(const QString &editorName, QObject *parent);
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override;

private:
    QString m_editorName;
};

// The amount grid: Enter on the last row goes back to the first; an open edit can be
// dropped without storing it, or stored as Enter stores it (without moving on).
class AllocationGrid : public TEnterGrid {
    Q_OBJECT
public:
    using TEnterGrid::TEnterGrid;
    void dropEdit();
    void commitEdit();

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
};

class HorseAllocationPage : public QWidget {
    Q_OBJECT
public:
    // The services are its window's: a feed's report opens in a viewer with them.
    HorseAllocationPage(HorseAllocationSource &source, const WindowServices &services, QWidget *parent = nullptr);
    // Over a horse of the first model, with a source of its own.
    HorseAllocationPage(THest &horse, const WindowServices &services, QWidget *parent = nullptr);
    ~HorseAllocationPage() override;

    // Filling the page on entry: requirement and result recomputed, everything shown.
    void fill();
    // The horse or its feeds changed (here or elsewhere): the figures shown again; the
    // current cell stays.
    void refresh();
    // After an amount was stored in row `row`.
    void amountEdited(int row);
    // One spinner step on the current row.
    void spin(bool up);
    // An amount still in the table's open editor is stored, as Enter stores it.
    void finishEdit();
    AllocationModel *model() const { return m_model; }

protected:
    void showEvent(QShowEvent *event) override;

signals:
    // Back to the feed choice.
    void selectMoreFeeds();
    // Amounts changed: the window refreshes its tab visibility and menus.
    void rationChanged();
    // The ration profile was shown for the user's step on the page: the window comes forward.
    void rationProfileShown();

private:
    // The form's controls the page works with.
    AllocationGrid *otAllocations;
    TSpinButtons *Spinner;
    QPushButton *btnSelectMoreFeeds;
    QWidget *pnlNutrients;
    TPictureLabel *imgNutrients;
    QGroupBox *gbRationProfile;
    QLabel *PrisLbl;
    // The ration's pie, made the first time the page shows; nullptr before that and
    // without the chart library.
    QWidget *FeedCompChart = nullptr;
    bool m_chartPlaced = false;
    QGroupBox *gbFeedDMAllocation;
    QLabel *imgTotalDMAllocation;
    QLabel *lblDMinRation;
    QLabel *lblRatio;
    QListWidget *lbNutrientRatios;

    HorseAllocationPage(std::unique_ptr<THestFeedingSource> own, const WindowServices &services, QWidget *parent);
    void setup();
    bool hasKilos() const;
    void showNutrientPanel();
    void showNutrientImage();
    // Shows the ration profile; toFront: then the window comes forward (rationProfileShown).
    void showRationProfile(bool toFront = true);
    void placeFeedCompChart();
    void drawDMAllocation();
    void showNutrientRatios();

    std::unique_ptr<Ui::HorseAllocationPage> ui;
    std::unique_ptr<THestFeedingSource> m_own;  // set when the page made its own source
    HorseAllocationSource &m_source;
    WindowServices m_services;
    AllocationModel *m_model;
    QImage m_dmBar;
};

}  // namespace havrion
