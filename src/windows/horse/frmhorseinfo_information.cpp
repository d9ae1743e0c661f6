// The horse window's information page (registration number check, notes, diary) and
// treatments page: their widgets (horseinformationpage.*, horsetreatmentspage.*) put into
// their pages, and the window's steps that reach them.

#include "windows/horse/frmhorseinfo.h"

#include <QLineEdit>
#include <QPushButton>

#include "horses/horseinformation.h"
#include "horses/horsepagesources.h"
#include "horses/treatment.h"
#include "ui_frmhorseinfo.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/horseinformationpage.h"
#include "windows/horse/horserationpage.h"
#include "windows/horse/horsetreatmentspage.h"

namespace havrion {

// Puts the information and treatments pages into the horse window and passes data between them and
// the horse. Loading refills the information page; storing writes it back, together with a
// treatment still open in the editor. The ration page has to be made first, because its diary
// button is looked up once here and stays unconnected while m_ration is null. The load and store
// steps skip a page whose pointer is null.
void TfrmHorseInfo::plugInformationAndTreatmentPages()
{
    m_information = new HorseInformationPage(HestInformationSource(*HO), services());
    ui->lay_tsHesteOpplysninger->addWidget(m_information, 2, 0, 1, 5);
    ui->lay_tsHesteOpplysninger->setRowStretch(2, 1);
    m_treatments = new HorseTreatmentsPage(HestTreatmentsSource(*HO), services());
    ui->lay_tsTreatments->addWidget(m_treatments, 1);
    if (m_services.editTreatmentRegister)
        m_treatments->setEditRegister(m_services.editTreatmentRegister);
    connect(m_treatments, &HorseTreatmentsPage::startBanChanged, this, &TfrmHorseInfo::UpdateStartBanMark);

    InstallUelnCheck(ui->edUELN, services().messages());
    connect(ui->btnUELN, &QPushButton::clicked, this,
            [this] { VisHelpScreenURL(services(), windowtexts::UelnCaption, UelnInformationAddress); });
    connect(ui->btnAddToDiary, &QPushButton::clicked, this,
            [this] { m_information->addToDiary(DiaryAddition::HorseInformation); });
    if (auto *toDiary = m_ration ? m_ration->findChild<QPushButton *>(QStringLiteral("btnAddRationToDiary")) : nullptr)
        connect(toDiary, &QPushButton::clicked, this, [this] { m_information->addToDiary(DiaryAddition::Ration); });
}

void TfrmHorseInfo::GenerateTreatmentTree()
{
    // The mode goes to the page before the tree is built and is read back afterwards, so the
    // window's copy ends up the same as the page's.
    m_treatments->setShowTreatmentDateMode(ShowTreatmentDateMode);
    m_treatments->btnGenerateTreeClick();
    ShowTreatmentDateMode = m_treatments->showTreatmentDateMode();
}

void TfrmHorseInfo::ShowTreatmentsPage(bool editSelected)
{
    showPage(ui->tsTreatments);
    pcFormChange();
    // The selection is read from the horse's treatment list, not from the tree. With nothing
    // selected the page is shown without opening the editor.
    if (editSelected && m_treatments && HO && HO->TreatmentListe()->SelectedTreatment())
        m_treatments->tvTreatmentsDblClick(nullptr);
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
    // An open editor is stored only while the treatments page is the current one. The start ban
    // mark is renewed because the stored treatment may change it.
    if (m_treatments && ui->pcForm->currentWidget() == ui->tsTreatments && m_treatments->editorOpen()) {
        m_treatments->btnControlsToTreatmentClick();
        UpdateStartBanMark();
    }
}

void TfrmHorseInfo::SelectDominantTreatmentNode()
{
    const TTreatmentObj *dominant = HO ? HO->TreatmentListe()->DominantTreatment_HorseOKToStartDate() : nullptr;
    // The node is found by its text, not by the treatment itself. Without a dominant treatment the
    // tree's selection is left alone.
    if (dominant && m_treatments)
        m_treatments->selectNodesWithText(dominant->Nodetekst());
}

}  // namespace havrion
