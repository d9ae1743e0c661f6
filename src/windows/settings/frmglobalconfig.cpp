/*
 * Collects the country, energy/protein system and feed server for a session in a modal dialog and
 * hands them back as one value. Choosing a country refills the systems of that country, and
 * choosing a system stores its object name. Setting an index from code runs the same handlers as a
 * click, so the opening fill and a choice by the user take one path. The list of systems is
 * borrowed for the duration of ShowGlobalConfig, and the handlers check it for null.
 */
#include "windows/settings/frmglobalconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "foundation/enproobj.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/usermessages.h"
#include "widgets/radiogroup.h"

#include "ui_frmglobalconfig.h"

namespace havrion {

TfrmGlobalConfig::TfrmGlobalConfig(const WindowServices &services, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmGlobalConfig>()), m_services(services)
{
    ui->setupUi(this);
    if (m_services.hasPreferences()) {
        const QString logo = m_services.preferences().KonsulentLogoFilNavn();
        QPixmap picture;
        if (!logo.isEmpty() && QFileInfo(logo).isFile() && picture.load(logo))
            ui->imgConsultantLogo->setPixmap(picture.scaled(160, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    connect(ui->rgCountry, &TRadioGroup::itemIndexChanged, this, &TfrmGlobalConfig::rgCountryClick);
    connect(ui->rgEPSystems, &TRadioGroup::itemIndexChanged, this, &TfrmGlobalConfig::rgEPSystemsClick);
    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmGlobalConfig::btnOKClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmGlobalConfig::~TfrmGlobalConfig() = default;

bool TfrmGlobalConfig::ShowGlobalConfig(const TEnProList &list, bool disableFeedUpdates)
{
    m_list = &list;
    const ShellState &state = shellState();
    ui->lblUserName->setText(QStringLiteral("User: ") + QString::number(state.userNumber) + QLatin1Char(' ') +
                         state.userName);
    // The dialog object can be shown more than once, so choices of an earlier showing are dropped
    // before the fill.
    SelectedCountry = 0;
    SelectedEPObjectNavn.clear();
    const QStringList countries = CountryItems();
    ui->rgCountry->setItems(countries);
    const int current = m_services.hasPreferences() ? m_services.preferences().GSpraakNr() : 0;
    for (int i = 0; i < countries.size(); ++i)
        if (CountryOfItem(countries[i]) == current)
            ui->rgCountry->setItemIndex(i);  // runs the country's handler, as a click does
    ui->chbDisableFeedUpdatesFromServer->setChecked(disableFeedUpdates);
    const bool ok = exec() == QDialog::Accepted;
    // The list belongs to the caller and is not kept after the dialog has closed; choice() does
    // not need it.
    m_list = nullptr;
    return ok;
}

GlobalConfigChoice TfrmGlobalConfig::choice() const
{
    return {SelectedCountry, SelectedEPObjectNavn, ui->cbFeedServer->currentIndex(),
            ui->chbDisableFeedUpdatesFromServer->isChecked()};
}

// choice() still reads the hidden box, so index 0 is set and not just left to chance.
void TfrmGlobalConfig::hideFeedServer()
{
    ui->cbFeedServer->setCurrentIndex(0);
    ui->cbFeedServer->hide();
}

void TfrmGlobalConfig::rgCountryClick(int index)
{
    if (index < 0)
        return;
    SelectedCountry = CountryOfItem(ui->rgCountry->items().value(index));
    FillEPSystems();
}

void TfrmGlobalConfig::FillEPSystems()
{
    // The former system belongs to the former country. If it stayed, choice() could return a pair
    // that does not fit together.
    SelectedEPObjectNavn.clear();
    const QStringList items = m_list ? EPSystemItemsOfCountry(*m_list, SelectedCountry) : QStringList();
    ui->rgEPSystems->setItems(items);
    ui->rgEPSystems->setVisible(!items.isEmpty());
    // A single system leaves nothing to choose and is selected at once, which also runs
    // rgEPSystemsClick and stores its name.
    if (items.isEmpty())
        m_services.messages().information(QStringLiteral("No energy/protein system avalable for selected country"));
    else if (items.size() == 1)
        ui->rgEPSystems->setItemIndex(0);
}

void TfrmGlobalConfig::rgEPSystemsClick(int index)
{
    SelectedEPObjectNavn.clear();
    if (index >= 0 && m_list)
        SelectedEPObjectNavn = EPObjectNameOfItem(*m_list, ui->rgEPSystems->items().value(index));
}

void TfrmGlobalConfig::btnOKClick()
{
    // Only a real choice, two systems or more, can hold OK back. A country without systems is
    // accepted with an empty system name.
    if (ui->rgEPSystems->count() > 1 && ui->rgEPSystems->itemIndex() < 0) {
        m_services.messages().information(QStringLiteral("Select energy/protein system, or quit by pressing Cancel"));
        return;
    }
    accept();
}

}  // namespace havrion
