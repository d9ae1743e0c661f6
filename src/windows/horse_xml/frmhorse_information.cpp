// The XML horse window's information page (registration data, notes, diary) and
// treatments page: the horse window's shared page classes over the XML horse's sources.

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

#include "horses/horseinformation.h"
#include "horses_xml/horse.h"
#include "horses_xml/horserecordsources.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/horseinfoform.h"
#include "windows/horse/horseinformationpage.h"
#include "windows/horse/horsetreatmentspage.h"
#include "windows/horse_xml/frmhorse.h"

namespace havrion {

void TfrmHorse::buildInformationPages()
{
    m_information = new HorseInformationPage(HorseXmlInformationSource(*HO), services());
    ui->lay_tsHesteOpplysninger->addWidget(m_information, 2, 0, 1, 5);
    ui->lay_tsHesteOpplysninger->setRowStretch(2, 1);
    m_treatments = new HorseTreatmentsPage(HorseXmlTreatmentsSource(*HO), services());
    ui->lay_tsTreatments->addWidget(m_treatments, 1);
    if (m_services.editTreatmentRegister)
        m_treatments->setEditRegister(m_services.editTreatmentRegister);

    InstallUelnCheck(ui->edUELN, services().messages());
    connect(ui->btnUELN, &QPushButton::clicked, this,
            [this] { VisHelpScreenURL(services(), windowtexts::UelnCaption, UelnInformationAddress); });
    connect(ui->btnAddToDiary, &QPushButton::clicked, this,
            [this] { m_information->addToDiary(DiaryAddition::HorseInformation); });
    // The ration page's button, where the feeding pages give one.
    if (auto *toDiary = findChild<QPushButton *>(QStringLiteral("btnAddRationToDiary")))
        connect(toDiary, &QPushButton::clicked, this, [this] { m_information->addToDiary(DiaryAddition::Ration); });
    // The XML horse keeps no date it came to the stable.
    horseScreenControlNotBuilt(ui->dtpInnPaStall);
    // The report summary stays hidden, as in the first window.
    ui->pcInformasjon->setTabVisible(ui->pcInformasjon->indexOf(ui->tsReportSummary), false);
}

void TfrmHorse::informationToControls()
{
    if (!HO)
        return;
    for (auto [edit, text] : {std::pair{ui->edUELN, HO->Data().RegNo}, std::pair{ui->eFar, HO->Data().FathersName},
                              std::pair{ui->eMor, HO->Data().MothersName}}) {
        if (!edit->isModified())
            edit->setText(text);
    }
    m_information->loadFromHorse();
}

void TfrmHorse::controlsToInformation()
{
    if (!HO)
        return;
    HO->EditData([this](TAnimalData &data) {
        for (auto [edit, field] : {std::pair{ui->edUELN, &data.RegNo}, std::pair{ui->eFar, &data.FathersName},
                                   std::pair{ui->eMor, &data.MothersName}}) {
            edit->setModified(false);
            *field = edit->text();
        }
    });
    m_information->storeIntoHorse();
    if (ui->pcForm->currentWidget() == ui->tsTreatments && m_treatments->editorOpen())
        m_treatments->btnControlsToTreatmentClick();
}

void TfrmHorse::enterTreatmentsPage()
{
    // The tree rebuilt (its grouping alternates) and the buttons set.
    m_treatments->setShowTreatmentDateMode(ShowTreatmentDateMode);
    m_treatments->btnGenerateTreeClick();
    ShowTreatmentDateMode = m_treatments->showTreatmentDateMode();
}

}  // namespace havrion
