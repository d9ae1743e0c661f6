// The preferences dialog's two energy and protein pages: the requirement page chooses the
// setting in force (converting the register's feed lists, stables and horses), the list
// page edits the list of settings.

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "foundation/enproobj.h"
#include "foundation/epsettingrules.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "register/preferencescommands.h"
#include "ui_frmpreferences.h"
#include "windows/common/windowtexts.h"
#include "windows/settings/frmpreferences.h"
#include "windows/settings/preferencestexts.h"

namespace havrion {

namespace P = prefwords;

void TfrmPreferences::setupEnergyProtein()
{
    connect(ui->rgEPObjects, &TRadioGroup::itemIndexChanged, this, &TfrmPreferences::rgEPObjectsClick);
    connect(ui->btnHelpChangeEnergy, &QToolButton::clicked, this, [this] {
        if (m_services.showHelp)
            m_services.showHelp(QString(), m_windowServices.preferences().VendrelArticlesURL(P::EnergySystemArticle));
    });
    connect(ui->lbEPListe, &QListWidget::itemDoubleClicked, this,
            [this] { lbEPListeDblClick(ui->lbEPListe->currentRow()); });
    connect(ui->btnNy, &QPushButton::clicked, this, &TfrmPreferences::btnNyClick);
    connect(ui->btnSlette, &QPushButton::clicked, this, &TfrmPreferences::btnSletteClick);
    connect(ui->btnAccept, &QPushButton::clicked, this, &TfrmPreferences::btnAcceptClick);
    connect(ui->btnUseAsDefault, &QPushButton::clicked, this, &TfrmPreferences::btnUseAsDefaultClick);
    connect(ui->btnCountryReset, &QPushButton::clicked, this, &TfrmPreferences::btnCountryResetClick);
    connect(ui->btnLagreliste, &QPushButton::clicked, this, &TfrmPreferences::btnLagrelisteClick);
    ui->cbEnergyType->addItems(
        {foundationtexts::DigestibleEnergy, foundationtexts::MetabolisableEnergy, foundationtexts::NetEnergy});
    ui->cbEnergyUnit->addItems({QStringLiteral("MCal"), QStringLiteral("MJ"), QStringLiteral("fu")});
    ui->cbRequirementCalc->addItems(
        {QStringLiteral("NRC2007"), QStringLiteral("EURO"), QStringLiteral("DUTCH"), QStringLiteral("GfE2014")});
}

void TfrmPreferences::fillRequirementPage()
{
    const int language = m_windowServices.hasPreferences() ? m_windowServices.preferences().GSpraakNr() : 0;
    ui->lblHelpChangeEnergy->setText(LabelText(ChangeEnergySystemHelp(language)));
    ui->cbCountry->clear();
    ui->cbCountry->addItems(nationalTables().CountryCodeList);
    ui->cbProteinType->clear();
    ui->cbProteinType->addItems(nationalTables().ProteinTypeNames.mid(0, 2));
    InitializingEPScreen = true;
    m_requirementChoices.clear();
    QStringList items;
    if (const TEnProList *list = GlobalEPList()) {
        m_requirementChoices =
            RequirementSystemChoices(*list, language, QFileInfo(nationalTables().NationalIniPath).fileName());
        for (const TEnergyProteinObj *setting : m_requirementChoices)
            items.append(setting->EPObjectShortDescriptionString());
    }
    // The group takes the height its items need from the page's layout, not a height of its
    // own (the items times the font size times 4): a height worked out from the font is too
    // low for long descriptions that wrap, and too high for many settings to fit the page at
    // 1366 x 768.
    ui->rgEPObjects->setItems(items);
    ui->rgEPObjects->setItemIndex(RequirementSystemIndexOf(m_requirementChoices, GlobalEPObject()));
    InitializingEPScreen = false;
    if (const TEnergyProteinObj *inForce = GlobalEPObject())
        ui->lblRationCalculation->setText(LabelText(inForce->EPObjectDescriptionString()));
    setActiveEPLabel();
}

void TfrmPreferences::rgEPObjectsClick(int index)
{
    if (InitializingEPScreen || ui->rgEPObjects->count() == 1 || index < 0 || index >= m_requirementChoices.size())
        return;
    const int language = m_windowServices.preferences().GSpraakNr();
    if (m_windowServices.messages().question(ChangeEnergySystemQuestion(language), true) != UserMessages::Answer::Yes) {
        InitializingEPScreen = true;
        ui->rgEPObjects->setItemIndex(RequirementSystemIndexOf(m_requirementChoices, GlobalEPObject()));
        InitializingEPScreen = false;
        return;
    }
    // The item maps to its setting by index: the setting in force becomes a copy of it and
    // every feed list, stable and horse follows.
    const TEnergyProteinObj *chosen = m_requirementChoices[index];
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList failures;
    if (m_services.reg)
        failures = ConvertRegisterToSetting(*m_services.reg, *chosen, language);
    else
        PutSettingInForce(chosen->Copy(), language);
    QApplication::restoreOverrideCursor();
    if (const TEnergyProteinObj *inForce = GlobalEPObject())
        ui->lblRationCalculation->setText(LabelText(inForce->EPObjectDescriptionString()));
    setActiveEPLabel();
    if (!failures.isEmpty())
        m_windowServices.messages().error(failures.join(QLatin1Char('\r')));
}

void TfrmPreferences::setActiveEPLabel()
{
    const TEnergyProteinObj *inForce = GlobalEPObject();
    ui->lblActiveEPObject->setText(windowtexts::ActiveObject + (inForce ? inForce->Navn() : QString()));
}

void TfrmPreferences::fillEPList(int selected)
{
    const TEnProList *list = GlobalEPList();
    ui->lbEPListe->clear();
    if (!list)
        return;
    ui->lbEPListe->addItems(list->LeverEPObjektNavneliste());
    if (ui->lbEPListe->count() > 0) {
        ui->lbEPListe->setCurrentRow(qBound(0, selected, ui->lbEPListe->count() - 1));
        if (const TEnergyProteinObj *shown = list->GetEPObj(ui->lbEPListe->currentRow()))
            showSettingInFields(*shown);
    }
    ui->btnSlette->setEnabled(list->AntallObjekter() > 1);
    setActiveEPLabel();
}

void TfrmPreferences::showSettingInFields(const TEnergyProteinObj &setting)
{
    const EPFields f =
        FieldsOfSetting(setting, nationalTables().CountryCodeList, m_windowServices.preferences().GSpraakNr());
    ui->edNavn->setText(f.name);
    ui->cbCountry->setCurrentIndex(f.countryLine);
    ui->cbEnergyType->setCurrentIndex(f.basis);
    ui->cbEnergyUnit->setCurrentIndex(f.unit);
    ui->cbRequirementCalc->setCurrentIndex(f.calculation);
    ui->cbProteinType->setCurrentIndex(f.protein);
    ui->edScalingFactor->setText(f.factor);
}

void TfrmPreferences::lbEPListeDblClick(int index)
{
    const TEnProList *list = GlobalEPList();
    if (!list || index < 0 || index >= list->AntallObjekter())
        return;
    if (ui->lbEPListe->currentRow() != index)
        ui->lbEPListe->setCurrentRow(index);
    showSettingInFields(*list->GetEPObj(index));
    ui->grbGlobalInfo->show();
}

void TfrmPreferences::btnNyClick()
{
    TEnProList *list = GlobalEPList();
    if (!list)
        return;
    auto *setting = new TEnergyProteinObj;
    setting->SetNavn(NewSettingName(list->LeverEPObjektNavneliste()));
    list->Add(setting);
    fillEPList(list->AntallObjekter() - 1);
    showSettingInFields(*setting);
    ui->grbGlobalInfo->show();
}

void TfrmPreferences::btnSletteClick()
{
    ui->grbGlobalInfo->hide();
    TEnProList *list = GlobalEPList();
    const int index = ui->lbEPListe->currentRow();
    if (!list || index < 0 || index >= list->AntallObjekter())
        return;
    list->Remove(list->GetEPObj(index));
    fillEPList(0);
}

void TfrmPreferences::btnAcceptClick()
{
    TEnProList *list = GlobalEPList();
    const int index = ui->lbEPListe->currentRow();
    if (!list || index < 0 || index >= list->AntallObjekter())
        return;
    if (SettingNameTakenByOther(*list, index, ui->edNavn->text())) {
        m_windowServices.messages().information(windowtexts::EigenaarBestaatAl);
        ui->edNavn->setFocus();
        return;
    }
    EPFields f;
    f.name = ui->edNavn->text();
    f.countryLine = ui->cbCountry->currentIndex();
    f.basis = ui->cbEnergyType->currentIndex();
    f.unit = ui->cbEnergyUnit->currentIndex();
    f.calculation = ui->cbRequirementCalc->currentIndex();
    f.protein = ui->cbProteinType->currentIndex();
    f.factor = ui->edScalingFactor->text();
    SettingFromFields(*list->GetEPObj(index), f, nationalTables().CountryCodeList);
    fillEPList(index);
    ui->grbGlobalInfo->hide();
}

void TfrmPreferences::btnUseAsDefaultClick()
{
    const TEnProList *list = GlobalEPList();
    const int index = ui->lbEPListe->currentRow();
    if (!list || index < 0 || index >= list->AntallObjekter())
        return;
    PutSettingInForce(list->GetEPObj(index)->Copy(), m_windowServices.preferences().GSpraakNr());
    if (const TEnergyProteinObj *inForce = GlobalEPObject())
        m_windowServices.messages().information(inForce->TestskrivEPObject());
    setActiveEPLabel();
}

void TfrmPreferences::btnCountryResetClick()
{
    const TEnProList *list = GlobalEPList();
    const int line = ui->cbCountry->currentIndex();
    if (!list || line < 0)
        return;
    const TEnergyProteinObj *country = list->LeverLandsObjekt(CountryNumberOfLine(ui->cbCountry->currentText()));
    if (!country)
        return;
    const QString typed = ui->edNavn->text();
    showSettingInFields(*country);
    ui->edNavn->setText(typed);
}

void TfrmPreferences::btnLagrelisteClick()
{
    const TEnProList *list = GlobalEPList();
    if (!list)
        return;
    if (const Outcome written = list->writeToFile(TPreferences::EnergyProteinListPath()); !written) {
        m_windowServices.messages().error(written.error());
    }
}

}  // namespace havrion
