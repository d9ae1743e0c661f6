// The horse window's information page (registration number check, notes, diary) and
// treatments page: their widgets (horseinformationpage.*, horsetreatmentspage.*) put into
// their pages, and the window's steps that reach them.

#include "windows/horse/frmhorseinfo.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include "foundation/usermessages.h"
#include "horses/horseinformation.h"
#include "horses/treatment.h"
#include "ui_frmhorseinfo.h"
#include "windows/common/info_child.h"
#include "windows/horse/horseinformationpage.h"
#include "windows/horse/horserationpage.h"
#include "windows/horse/horsetreatmentspage.h"

namespace havrion {

namespace {

// The UELN check when the focus leaves the edit for another control of the program (not
// when a message box or a popup takes it, nor while the window goes away): the error, and
// the focus back in the edit. The value stays as typed.
class UelnCheckOnLeave : public QObject {
public:
    explicit UelnCheckOnLeave(QLineEdit *edit) : QObject(edit), m_edit(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_edit && event->type() == QEvent::FocusOut && !m_busy && m_edit->isVisible()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                const QScopedValueRollback<bool> guard(m_busy, true);
                const QString problem = UelnProblemText(m_edit->text());
                if (!problem.isEmpty()) {
                    userMessages().error(problem);
                    m_edit->setFocus();
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_edit;
    bool m_busy = false;
};

}  // namespace

void TfrmHorseInfo::plugInformationAndTreatmentPages()
{
    m_information = new HorseInformationPage(*HO);
    ui->lay_tsHesteOpplysninger->addWidget(m_information, 2, 0, 1, 5);
    ui->lay_tsHesteOpplysninger->setRowStretch(2, 1);
    m_treatments = new HorseTreatmentsPage(*HO);
    ui->lay_tsTreatments->addWidget(m_treatments, 1);
    if (m_services.editTreatmentRegister)
        m_treatments->setEditRegister(m_services.editTreatmentRegister);
    connect(m_treatments, &HorseTreatmentsPage::startBanChanged, this, &TfrmHorseInfo::UpdateStartBanMark);

    new UelnCheckOnLeave(ui->edUELN);
    connect(ui->btnUELN, &QPushButton::clicked, this,
            [] { VisHelpScreenURL(HorseInformationTexts::UelnCaption, UelnInformationAddress); });
    connect(ui->btnAddToDiary, &QPushButton::clicked, this,
            [this] { m_information->addToDiary(DiaryAddition::HorseInformation); });
    if (auto *toDiary = m_ration ? m_ration->findChild<QPushButton *>(QStringLiteral("btnAddRationToDiary")) : nullptr)
        connect(toDiary, &QPushButton::clicked, this, [this] { m_information->addToDiary(DiaryAddition::Ration); });
}

void TfrmHorseInfo::GenerateTreatmentTree()
{
    m_treatments->setShowTreatmentDateMode(ShowTreatmentDateMode);
    m_treatments->btnGenerateTreeClick();
    ShowTreatmentDateMode = m_treatments->showTreatmentDateMode();
}

void TfrmHorseInfo::FillInformationPage()
{
    if (m_information)
        m_information->loadFromHorse();
}

void TfrmHorseInfo::informationToControls()
{
    if (m_information)
        m_information->loadFromHorse();
}

void TfrmHorseInfo::controlsToInformation()
{
    if (m_information)
        m_information->storeIntoHorse();
    if (m_treatments && ui->pcForm->currentWidget() == ui->tsTreatments && m_treatments->editorOpen()) {
        m_treatments->btnControlsToTreatmentClick();
        UpdateStartBanMark();
    }
}

void TfrmHorseInfo::SelectDominantTreatmentNode()
{
    const TTreatmentObj *dominant = HO ? HO->TreatmentListe()->DominantTreatment_HorseOKToStartDate : nullptr;
    if (dominant && m_treatments)
        m_treatments->selectNodesWithText(dominant->Nodetekst());
}

}  // namespace havrion
