#pragma once
// The weighings page of the horse window (tsVekt): the horse's dated weighings in a grid,
// the weight chart, the maintenance correction, the chest-girth help and the weight
// report with its outputs. What the chart shows and which weights are allowed come from
// horses/weighingrules.h; the page draws and wires. It reads and writes the horse only
// through a WeighingsSource, so the horse window of either model generation shows it.

#include <QAbstractTableModel>
#include <QDate>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class HorseWeighingsPage;
}

namespace havrion {

class WeighingsSource;

// The weighings of a horse, one row each in list order: date and weight. A weight typed
// into a cell is checked by the body-weight rule first. A new weighing whose weight the rule
// refuses (an adult's starts at 0 kg) is a row of the grid only: the horse takes it when a
// weight the rule allows is typed into it, so a refused weight is never the horse's.
class WeighingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    WeighingsModel(WeighingsSource &horse, UserMessages &messages, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    // The list changed underneath (added, deleted, sorted, another horse state). A new row
    // not yet taken stays while the horse's list is as long as before, else it goes.
    void reload();

    // A new row before the weighing at `index` (the end: count) that the horse does not hold yet.
    void addPending(int index, const QDate &date, double kg);
    // The new row goes without the horse taking it.
    void dropPending();
    // The grid row of the new row, -1 when there is none.
    int pendingRow() const { return m_pending; }
    // The list index of the weighing a grid row shows, -1 for the new row or no row.
    int weighingOfRow(int row) const;

private:
    WeighingsSource &m_horse;
    UserMessages &m_messages;
    int m_rows;  // the rows the views know of
    int m_pending = -1;
    QDate m_pendingDate;
    double m_pendingKg = 0;
};

class HorseWeighingsPage : public QWidget {
    Q_OBJECT
public:
    explicit HorseWeighingsPage(std::unique_ptr<WeighingsSource> horse, const WindowServices &services,
                                QWidget *parent = nullptr);
    ~HorseWeighingsPage() override;

    // The window enters the page: its own show step, the correction from the horse, the
    // grid, the chart, the active cell on the last weighing.
    void enter();
    // The horse changed while the page is shown: as enter(), but the weight help's choices
    // (the condition, the breed line) stay as the user left them.
    void refresh();
    // Draws the chart from the horse (hidden when the horse has too few weighings).
    void GenerateWeightGraph();
    // Writes the chart pictures into the horse's folder and puts the chart on the
    // clipboard; false (and told when `tell`) when the chart is hidden.
    bool SaveWeightGraphFile(bool tell = true);
    // The chart is drawn (not replaced by the report or the weight help, and the horse
    // has weighings enough).
    bool chartShown() const;
    // The chest girth edit of the weight help.
    void setChestGirth(int cm);
    QString chestGirthText() const;
    // The breed of the weight help's breed-weight list (the breed chosen on the definition
    // page); the list's own step does not run.
    void setBreedWeightIndex(int index);
    // Hides the report panel (leaving the page).
    void hideReport();
    // The body-condition choices of the weight help and the factor each gives (in place of
    // the national condition names and HoldFaktorOfCondition).
    void setConditionChoices(const QStringList &items, std::function<double(int, double)> factor);

signals:
    // A weighing was typed, added, deleted or sorted: the window refreshes what depends
    // on the weight.
    void weighingsChanged();
    // A breed chosen in the weight help gives a young horse this expected adult weight text.
    void adultWeightChosen(const QString &kg);
    // The weight help closed (a young horse's weight of today follows the last weighing).
    void weightHelpClosed();
    // The save button: the window saves the horse.
    void saveRequested();
    // The mail button (only where the horse's weighings can be mailed; the chart picture
    // is written first).
    void mailRequested();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeWeightChart();
    // The texts of the breed-weight list's lines.
    QStringList breedWeightLines() const;
    // The chart group's title: the chart's caption, shortened where the group is narrower.
    void showChartCaption();
    void btnAddVektClick();
    void btnDeleteWeightClick();
    void btnSorterClick();
    void cellStored();
    // A new row left without a weight the horse takes goes (the edit that was to give it one
    // has ended).
    void settleNewWeighing();
    void TurboMeterChange(int position);
    void btnVisVektRapportClick();
    void btnPrintBodyWeightsClick();
    void btnClipCopyClick();
    void btnEmailClick();
    void btnShowWeightHelpClick();
    void btnEstimateClick();
    void btnCalculateClick();
    void cbBreedWeightsChange(int index);
    void btnWeightHelpCloseClick();
    // The list index of the active grid row's weighing, -1 when none.
    int activeWeighing() const;
    QImage chartPicture() const;

    std::unique_ptr<Ui::HorseWeighingsPage> ui;
    std::unique_ptr<WeighingsSource> m_horse;
    WeighingsModel *m_model;
    // The weight chart, made the first time the page shows; nullptr before that and
    // without the chart library.
    QWidget *VektGraf = nullptr;
    QWidget *m_chartPlace;  // the chart's place in its group, sized as the chart
    bool m_chartPlaced = false;
    WindowServices m_services;
    std::function<double(int, double)> m_conditionFactor;
    QString m_chartCaption;
};

}  // namespace havrion
