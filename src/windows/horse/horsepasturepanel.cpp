// The pasture box of the horse window's feed choice.

#include "windows/horse/horsepasturepanel.h"

#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "foundation/preferences.h"
#include "foundation/usermessages.h"
#include "horses/feedingpagesources.h"
#include "ui_horsepasturepanel.h"
#include "widgets/radiogroup.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"

namespace havrion {

namespace {
const QString kGeenWeidegras = QStringLiteral("Weidegrassen missen in voederlijst. Begrazing niet toegelaten");
}

HorsePasturePanel::HorsePasturePanel(HorsePastureSource &source, const WindowServices &services, QWidget *parent)
    : QGroupBox(parent), ui(std::make_unique<Ui::HorsePasturePanel>()), m_source(source), m_services(services)
{
    ui->setupUi(this);
    // Each change of the hours goes straight to the source and the intake is read back. Changes
    // made by open() are skipped through m_filling, as they came from the source.
    connect(ui->nfBeitetimer, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_filling)
            return;
        m_source.setPastureHours(value);
        showPastureIntake();
    });
    connect(ui->rgrBeiteRikelighet, &TRadioGroup::itemIndexChanged, this, [this](int item) {
        // A negative index means that no abundance is chosen, so there is no factor to store.
        if (m_filling || item < 0)
            return;
        m_source.setPastureFactor(BeiteFaktorForValg(item));
        showPastureIntake();
    });
    connect(ui->btnBeitehjelp, &QToolButton::clicked, this, [this] {
        if (m_services.hasPreferences())
            VisHelpScreenURL(m_services, windowtexts::Help,
                             m_services.preferences().LocalInfofilePath() + QStringLiteral("/rations/grazing"));
    });
}

HorsePasturePanel::~HorsePasturePanel() = default;

void HorsePasturePanel::open(bool focusHours)
{
    // A missing pasture grass is told and signalled, but the box still opens.
    if (m_source.pastureGrassMissing()) {
        m_services.messages().information(kGeenWeidegras);
        emit pastureMissing();
    }
    show();
    // Without this guard, setting the hours would write them back and refresh the intake while the
    // abundance buttons still showed their old choice.
    m_filling = true;
    ui->nfBeitetimer->setValue(m_source.pastureHours());
    ui->rgrBeiteRikelighet->setItemIndex(BeiteValgForFaktor(m_source.pastureFactor()));
    m_filling = false;
    if (focusHours)
        ui->nfBeitetimer->setFocus();
    // The handlers were held off during filling, so the labels need this explicit refresh, even
    // when neither value changed.
    showPastureIntake();
}

void HorsePasturePanel::showPastureIntake()
{
    const PastureIntake intake = m_source.pastureIntake();
    ui->lblDMInntak->setText(intake.dmText);
    ui->lblFerskvektInntak->setText(intake.freshText);
}

int HorsePasturePanel::hours() const { return ui->nfBeitetimer->value(); }

void HorsePasturePanel::focusHours() { ui->nfBeitetimer->setFocus(); }

}  // namespace havrion
