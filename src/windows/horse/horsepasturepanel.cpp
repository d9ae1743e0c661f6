// The pasture box of the horse window's feed choice.

#include "windows/horse/horsepasturepanel.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "feeds/forliste.h"
#include "foundation/preferences.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/hestforing.h"
#include "windows/common/info_child.h"
#include "widgets/radiogroup.h"

namespace havrion {

namespace {
const QString kGeenWeidegras = QStringLiteral("Weidegrassen missen in voederlijst. Begrazing niet toegelaten");
}

HorsePasturePanel::HorsePasturePanel(THest &horse, QWidget *parent) : QGroupBox(parent), m_horse(horse)
{
    setObjectName(QStringLiteral("gbAdjustGrazing"));
    setTitle(QStringLiteral("Paard in de wei"));
    nfBeitetimer = new QSpinBox(this);
    nfBeitetimer->setObjectName(QStringLiteral("nfBeitetimer"));
    nfBeitetimer->setRange(0, 24);
    rgrBeiteRikelighet = new TRadioGroup(this);
    rgrBeiteRikelighet->setObjectName(QStringLiteral("rgrBeiteRikelighet"));
    rgrBeiteRikelighet->setTitle(QStringLiteral("Hoeveelheid gras"));
    rgrBeiteRikelighet->setItems(
        {QStringLiteral("Veel gras"), QStringLiteral("Gemiddeld"), QStringLiteral("Weinig gras")});
    lblDMInntak = new QLabel(this);
    lblDMInntak->setObjectName(QStringLiteral("lblDMInntak"));
    lblFerskvektInntak = new QLabel(this);
    lblFerskvektInntak->setObjectName(QStringLiteral("lblFerskvektInntak"));
    btnBeitehjelp = new QToolButton(this);
    btnBeitehjelp->setObjectName(QStringLiteral("btnBeitehjelp"));
    btnBeitehjelp->setText(QStringLiteral("?"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Graastijd (uren/dag)"), nfBeitetimer);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(rgrBeiteRikelighet);
    layout->addWidget(lblDMInntak);
    layout->addWidget(lblFerskvektInntak);
    layout->addWidget(btnBeitehjelp, 0, Qt::AlignRight);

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
