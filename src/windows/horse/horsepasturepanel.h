#pragma once
// The pasture box of the feed-choice page (gbAdjustGrazing): grazing hours, abundance of
// grass and the intake it gives, as dry matter and as fresh weight of the chosen grass.

#include <QGroupBox>
#include <memory>

#include "widgets/windowservices.h"

class QLabel;
class QSpinBox;
class QToolButton;

namespace Ui {
class HorsePasturePanel;
}

namespace havrion {

class HorsePastureSource;
class TRadioGroup;

class HorsePasturePanel : public QGroupBox {
    Q_OBJECT
public:
    HorsePasturePanel(HorsePastureSource &source, const WindowServices &services, QWidget *parent = nullptr);
    ~HorsePasturePanel() override;

    // Opens the box (btnBeiteClick); treeHint is called when no grass is chosen anywhere.
    void open(bool focusHours);
    // Refreshes the intake labels (ShowPastureIntake).
    void showPastureIntake();
    int hours() const;
    // Puts the focus on the hours (the choice's OK asks for them).
    void focusHours();

signals:
    // No pasture grass chosen: the page points the user at the generic roughages.
    void pastureMissing();

private:
    std::unique_ptr<Ui::HorsePasturePanel> ui;
    HorsePastureSource &m_source;
    bool m_filling = false;
    WindowServices m_services;
};

}  // namespace havrion
