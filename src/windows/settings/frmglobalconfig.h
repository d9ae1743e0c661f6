#pragma once
// The global configuration window: for the work session the user chooses the country,
// the energy and protein setting of that country, the feed server and whether feed
// updates from the server are switched off. It only collects the choices; the caller
// applies them (ApplyGlobalConfigChoice).

#include <QDialog>
#include <memory>

#include "foundation/globalconfig.h"
#include "widgets/windowservices.h"

namespace Ui {
class TfrmGlobalConfig;
}

namespace havrion {

class TEnProList;

class TfrmGlobalConfig : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGlobalConfig(const WindowServices &services, QWidget *parent = nullptr);
    ~TfrmGlobalConfig() override;

    // Fills the countries with the current country chosen, sets the check box and shows
    // the window modally; true when it closed with OK.
    bool ShowGlobalConfig(const TEnProList &list, bool disableFeedUpdates);
    // The choices as they stand.
    GlobalConfigChoice choice() const;
    // The feed server is not offered: the default server stays chosen, its box hidden.
    void hideFeedServer();

private:
    void rgCountryClick(int index);
    void rgEPSystemsClick(int index);
    void FillEPSystems();
    void btnOKClick();

    std::unique_ptr<Ui::TfrmGlobalConfig> ui;
    WindowServices m_services;
    const TEnProList *m_list = nullptr;
    int SelectedCountry = 0;
    QString SelectedEPObjectNavn;
};

}  // namespace havrion
