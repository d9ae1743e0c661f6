#pragma once
// The feed table of the horse window's training page (otAllocations2): the horse's feeds
// with their amounts and a spinner, as on the allocation page, and the energy coverage
// picture of the ration against the requirement with its legend. The figures come from
// the rules of hestforing.h.

#include <QImage>
#include <QWidget>
#include <memory>

class QFrame;
class QLabel;

namespace Ui {
class HorseTrainingFeeds;
}

namespace havrion {

class AllocationGrid;
class AllocationModel;
class THest;
class TSpinButtons;

class HorseTrainingFeeds : public QWidget {
    Q_OBJECT
public:
    explicit HorseTrainingFeeds(THest &horse, QWidget *parent = nullptr);
    ~HorseTrainingFeeds() override;

    // Entering the training page: the rows follow the horse's feeds; the table, spinner and
    // picture show only while the horse has feeds.
    void fill();
    // Draws the energy coverage picture (only when the horse has feeds).
    void drawTrainingEnergyBar();
    // One spinner step on the current row.
    void spin(bool up);
    AllocationModel *model() const { return m_model; }

    AllocationGrid *otAllocations2;
    TSpinButtons *Spinner2;
    QWidget *paTraining;
    QLabel *imgTraining;
    QLabel *lblRoughage;
    QLabel *lblConcentrate;
    QFrame *shRoughage;
    QFrame *shConcentrate;

signals:
    // An amount was typed into row `row` and stored: the window recomputes the ration and
    // refreshes the feeding and training pages.
    void amountStored(int row);
    // A spinner step changed an amount (the ration result is recomputed already).
    void amountStepped();

private:
    std::unique_ptr<Ui::HorseTrainingFeeds> ui;
    THest &m_horse;
    AllocationModel *m_model;
    QImage m_energyBar;
};

}  // namespace havrion
