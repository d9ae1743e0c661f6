#pragma once
// The pasture box of the feed-choice page (gbAdjustGrazing): grazing hours, abundance of
// grass and the intake it gives, as dry matter and as fresh weight of the chosen grass.

#include <QGroupBox>
#include <QPointer>
#include <memory>

class QLabel;
class QSpinBox;
class QToolButton;

namespace Ui {
class HorsePasturePanel;
}

namespace havrion {

class TForListe;
class THest;
class TRadioGroup;

class HorsePasturePanel : public QGroupBox {
    Q_OBJECT
public:
    HorsePasturePanel(THest &horse, QWidget *parent = nullptr);
    ~HorsePasturePanel() override;

    // The list shown for choice (nullptr when none); its last selected grass gets the intake.
    void setShownList(TForListe *list);
    // Opens the box (btnBeiteClick); treeHint is called when no grass is chosen anywhere.
    void open(bool focusHours);
    // Refreshes the intake labels (ShowPastureIntake).
    void showPastureIntake();
    int hours() const;

    QSpinBox *nfBeitetimer;
    TRadioGroup *rgrBeiteRikelighet;
    QLabel *lblDMInntak;
    QLabel *lblFerskvektInntak;
    QToolButton *btnBeitehjelp;

signals:
    // No pasture grass chosen: the page points the user at the generic roughages.
    void pastureMissing();

private:
    std::unique_ptr<Ui::HorsePasturePanel> ui;
    THest &m_horse;
    QPointer<TForListe> m_shown;
    bool m_filling = false;
};

}  // namespace havrion
