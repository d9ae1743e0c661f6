#pragma once
// The preferences dialog TfrmPreferences ("Configureer programma"): edits the process-wide
// preferences in place (consultant, nutrient selections, treatment register, forward
// reporting days), chooses the energy and protein setting in force and edits the list of
// settings, lists the program's folders and tests that they can be written, and edits the
// user's proxy settings. Created once, kept hidden, shown (not modal) on a chosen page.
//
// The rules live in the core (foundation/preferencesrules.h, foundation/epsettingrules.h,
// register/preferencescommands.h); the dialog wires them to its controls.

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class TfrmPreferences;
}

namespace havrion {

class HttpClient;
class ModelRegister;
class TEnergyProteinObj;

struct PreferencesServices {
    // The register whose feed lists, stables and horses follow a change of the setting in force.
    ModelRegister *reg = nullptr;
    // The client that takes the proxy settings; nullptr: the program's client.
    HttpClient *http = nullptr;
    // Shows a help page in a viewer (caption, address).
    std::function<void(const QString &, const QString &)> showHelp;
    // The printer set-up dialog; left empty, the system's page set-up dialog.
    std::function<void(QWidget *)> printerSetup;
    // The user's number towards the web service changed (the commands that need it follow).
    std::function<void()> userChanged;
};

class TfrmPreferences : public QDialog {
    Q_OBJECT
public:
    TfrmPreferences(const WindowServices &services, PreferencesServices preferencesServices, QWidget *parent = nullptr);
    ~TfrmPreferences() override;

    // The dialog shown (not modal) on the page of that objectName, whose page step runs.
    void ShowPage(const QString &pageName);
    // Writes the work lists into the register entry of the type.
    void BuildTreatmentRegister(int treatmentTypeNo);
    // Shows the setting of the list at that index in the fields (the feed-list window's call).
    void lbEPListeDblClick(int index);
    void btnPrinterSetupClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void SetProgramFunctions();
    void pcPrefsChange(QWidget *page);
    void fillFromPreferences();

    // Consultant page.
    void LoadLogo();
    void refreshLogoGroup();
    void btnVelgLogoClick(bool remove);
    // Nutrient page.
    void showNutrientSelection(bool ration);
    void btnStoreSelectionClick();
    // Requirement and energy/protein pages (frmpreferences_ep.cpp).
    void setupEnergyProtein();
    void fillRequirementPage();
    void rgEPObjectsClick(int index);
    void fillEPList(int selected);
    void showSettingInFields(const TEnergyProteinObj &setting);
    void btnNyClick();
    void btnSletteClick();
    void btnAcceptClick();
    void btnUseAsDefaultClick();
    void btnCountryResetClick();
    void btnLagrelisteClick();
    void setActiveEPLabel();
    // Treatment page.
    void cbTreatmentTypesChange();
    void editTreatment();
    void btnSaveTreatmentClick();
    void btnAddTreatmentClick();
    void btnDeleteTreatmentClick();
    void btnSaveTreatmentRegisterClick();
    // Diagnostics page.
    void btnListPathsClick();
    void btnTestStorageClick();
    // Proxy page.
    void showProxy(bool defaults);
    void btnSaveUserProxySettingsClick();
    // The user of the web service (on the proxy page).
    void showUser();
    void btnSaveUserClick();

    std::unique_ptr<Ui::TfrmPreferences> ui;
    PreferencesServices m_services;
    WindowServices m_windowServices;
    bool ControllingRation = false;
    // The names and comments of the treatment type shown on the treatment page.
    QStringList m_treatmentNames;
    QStringList m_treatmentComments;
    bool InitializingEPScreen = false;
    QWidget *m_previousPage = nullptr;
    QList<TEnergyProteinObj *> m_requirementChoices;
};

}  // namespace havrion
