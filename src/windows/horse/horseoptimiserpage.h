#pragma once
// The optimiser page of the horse window (tsOptimize): the nutrient table of requirement,
// limits, ration and optimised ration, the horse's feeds with their amounts, and the
// least-cost ration of the horse's feeds. The window keeps the page's tab hidden.

#include <QWidget>
#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class HorseOptimiserPage;
}

namespace havrion {

class AllocationModel;
class THest;

class HorseOptimiserPage : public QWidget {
    Q_OBJECT
public:
    HorseOptimiserPage(THest &horse, const WindowServices &services, QWidget *parent = nullptr);
    ~HorseOptimiserPage() override;

    // Fills both tables from the horse.
    void fill();
    // Computes the least-cost ration and shows it; the horse's amounts stay.
    void SimplexClick();

private:
    void fillOpt();
    void fillRation();
    // An amount typed in otOptRation went into the horse's feed: the nutrient table follows.
    void amountStored();

    std::unique_ptr<Ui::HorseOptimiserPage> ui;
    THest &m_horse;
    AllocationModel *m_ration;
    double GrovforTsIRasjonen = 0;
    double TotalTsIRasjonen = 0;
    WindowServices m_services;
};

}  // namespace havrion
