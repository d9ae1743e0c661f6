// The pasture box of the horse window's feed choice.

#include "windows/horse/horsepasturepanel.h"

#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

#include "feeds/forliste.h"
#include "foundation/preferences.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/hestforing.h"
#include "ui_horsepasturepanel.h"
#include "widgets/radiogroup.h"
#include "windows/common/info_child.h"

namespace havrion {

namespace {
const QString kGeenWeidegras = QStringLiteral("Weidegrassen missen in voederlijst. Begrazing niet toegelaten");
}

HorsePasturePanel::HorsePasturePanel(THest &horse, QWidget *parent)
    : QGroupBox(parent), ui(std::make_unique<Ui::HorsePasturePanel>()), m_horse(horse)
{
    ui->setupUi(this);
    nfBeitetimer = ui->nfBeitetimer;
    rgrBeiteRikelighet = ui->rgrBeiteRikelighet;
    lblDMInntak = ui->lblDMInntak;
    lblFerskvektInntak = ui->lblFerskvektInntak;
    btnBeitehjelp = ui->btnBeitehjelp;

    connect(nfBeitetimer, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_filling)
            return;
        m_horse.SetTimerBeiting(value);
        showPastureIntake();
    });
    connect(rgrBeiteRikelighet, &TRadioGroup::itemIndexChanged, this, [this](int item) {
        if (m_filling || item < 0)
            return;
        m_horse.SetBeiteinntaksfaktor(BeiteFaktorForValg(item));
        showPastureIntake();
    });
    connect(btnBeitehjelp, &QToolButton::clicked, this, [] {
        if (HasPreferences())
            VisHelpScreenURL(QStringLiteral("Help"),
                             preferences().LocalInfofilePath() + QStringLiteral("/rations/grazing"));
    });
}

HorsePasturePanel::~HorsePasturePanel() = default;

void HorsePasturePanel::open(bool focusHours)
{
    const bool shownHasOne = m_shown && m_shown->AntallBeitegrasValgt() == 1;
    if (!shownHasOne && m_horse.ForListe()->AntallBeitegrasValgt() == 0) {
        userMessages().information(kGeenWeidegras);
        emit pastureMissing();
    }
    show();
    m_filling = true;
    nfBeitetimer->setValue(std::clamp(m_horse.TimerBeiting(), 0, 24));
    rgrBeiteRikelighet->setItemIndex(BeiteValgForFaktor(m_horse.Beiteinntaksfaktor()));
    m_filling = false;
    if (focusHours)
        nfBeitetimer->setFocus();
    showPastureIntake();
}

void HorsePasturePanel::showPastureIntake()
{
    const PastureIntake intake = ShowPastureIntake(m_horse, m_shown.data());
    lblDMInntak->setText(intake.dmText);
    lblFerskvektInntak->setText(intake.freshText);
}

void HorsePasturePanel::setShownList(TForListe *list) { m_shown = list; }

int HorsePasturePanel::hours() const { return nfBeitetimer->value(); }

}  // namespace havrion
