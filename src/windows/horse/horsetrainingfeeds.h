#pragma once
// The feed table of the horse window's training page (otAllocations2): the horse's feeds
// with their amounts and a spinner, as on the allocation page, and the energy coverage
// picture of the ration against the requirement with its legend. The table reads and
// writes the horse only through its TrainingSource, so the horse window of either model
// generation shows it; a horse that keeps no energy figures shows the table without the
// picture.

#include <QImage>
#include <QWidget>
#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class HorseTrainingFeeds;
}

namespace havrion {

class AllocationModel;
class TrainingSource;

class HorseTrainingFeeds : public QWidget {
    Q_OBJECT
public:
    // The services are its window's: a feed's report opens in a viewer with them.
    HorseTrainingFeeds(std::unique_ptr<TrainingSource> horse, const WindowServices &services,
                       QWidget *parent = nullptr);
    ~HorseTrainingFeeds() override;

    // Entering the training page: the rows follow the horse's feeds; the table and spinner
    // show only while the horse has feeds, the picture also only when the horse keeps the
    // energy figures.
    void fill();
    // The horse changed while the page is shown: the amounts shown again, the current cell
    // kept; the rows made again only when the number of feeds changed.
    void refreshAmounts();
    // Draws the energy coverage picture (only when the horse has feeds and the figures).
    void drawTrainingEnergyBar();
    // One spinner step on the current row.
    void spin(bool up);
    // An amount still in the table's open editor is stored, as Enter stores it.
    void finishEdit();
    AllocationModel *model() const { return m_model; }

signals:
    // An amount was typed into row `row` and stored: the window recomputes the ration and
    // refreshes the feeding and training pages.
    void amountStored(int row);
    // A spinner step changed an amount (the ration result is recomputed already).
    void amountStepped();

private:
    bool showsPicture() const;

    std::unique_ptr<Ui::HorseTrainingFeeds> ui;
    std::unique_ptr<TrainingSource> m_horse;
    WindowServices m_services;
    AllocationModel *m_model;
    QImage m_energyBar;
    int m_rows = 0;  // the rows the table was filled with
};

}  // namespace havrion
