#include "windows/settings/frmglobalconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/enproobj.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/usermessages.h"
#include "widgets/radiogroup.h"

namespace havrion {

TfrmGlobalConfig::TfrmGlobalConfig(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGlobalConfig"));
    setWindowTitle(QStringLiteral("Havrion Global Configuration Variables"));
    setModal(true);
    Label1 =
        new QLabel(QStringLiteral("Select Country and Requirement calculation system for the work session. "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    lblUserName = new QLabel(this);
    lblUserName->setObjectName(QStringLiteral("lblUserName"));
    imgConsultantLogo = new QLabel(this);
    imgConsultantLogo->setObjectName(QStringLiteral("imgConsultantLogo"));
    if (HasPreferences()) {
        const QString logo = preferences().KonsulentLogoFilNavn;
        QPixmap picture;
        if (!logo.isEmpty() && QFileInfo(logo).isFile() && picture.load(logo))
            imgConsultantLogo->setPixmap(picture.scaled(160, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    rgCountry = new TRadioGroup(this);
    rgCountry->setObjectName(QStringLiteral("rgCountry"));
    rgCountry->setTitle(QStringLiteral("Country"));
    rgEPSystems = new TRadioGroup(this);
    rgEPSystems->setObjectName(QStringLiteral("rgEPSystems"));
    rgEPSystems->setTitle(QStringLiteral("Available Energy/Protein systems"));
    cbFeedServer = new QComboBox(this);
    cbFeedServer->setObjectName(QStringLiteral("cbFeedServer"));
    cbFeedServer->addItems({QStringLiteral("Vendrel (Default)"), QStringLiteral("Devel (Testing)")});
    cbFeedServer->setCurrentIndex(0);
    chbDisableFeedUpdatesFromServer = new QCheckBox(QStringLiteral("Disable Feed Updates from Server"), this);
    chbDisableFeedUpdatesFromServer->setObjectName(QStringLiteral("chbDisableFeedUpdatesFromServer"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto *top = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    texts->addWidget(Label1);
    texts->addWidget(lblUserName);
    top->addLayout(texts, 1);
    top->addWidget(imgConsultantLogo);
    auto *groups = new QHBoxLayout;
    groups->addWidget(rgCountry);
    groups->addWidget(rgEPSystems, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cbFeedServer);
    buttons->addWidget(chbDisableFeedUpdatesFromServer);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(groups, 1);
    layout->addLayout(buttons);

    connect(rgCountry, &TRadioGroup::itemIndexChanged, this, &TfrmGlobalConfig::rgCountryClick);
    connect(rgEPSystems, &TRadioGroup::itemIndexChanged, this, &TfrmGlobalConfig::rgEPSystemsClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmGlobalConfig::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmGlobalConfig::ShowGlobalConfig(const TEnProList &list, bool disableFeedUpdates)
{
    m_list = &list;
    const ShellState &state = shellState();
    lblUserName->setText(QStringLiteral("User: ") + QString::number(state.userNumber) + QLatin1Char(' ') +
                         state.userName);
    SelectedCountry = 0;
    SelectedEPObjectNavn.clear();
    const QStringList countries = CountryItems();
    rgCountry->setItems(countries);
    const int current = HasPreferences() ? preferences().GSpraakNr : 0;
    for (int i = 0; i < countries.size(); ++i)
        if (CountryOfItem(countries[i]) == current)
            rgCountry->setItemIndex(i);  // runs the country's handler, as a click does
    chbDisableFeedUpdatesFromServer->setChecked(disableFeedUpdates);
    const bool ok = exec() == QDialog::Accepted;
    m_list = nullptr;
    return ok;
}

GlobalConfigChoice TfrmGlobalConfig::choice() const
{
    return {SelectedCountry, SelectedEPObjectNavn, cbFeedServer->currentIndex(),
            chbDisableFeedUpdatesFromServer->isChecked()};
}

void TfrmGlobalConfig::rgCountryClick(int index)
{
    if (index < 0)
        return;
    SelectedCountry = CountryOfItem(rgCountry->items().value(index));
    FillEPSystems();
}

void TfrmGlobalConfig::FillEPSystems()
{
    SelectedEPObjectNavn.clear();
    const QStringList items = m_list ? EPSystemItemsOfCountry(*m_list, SelectedCountry) : QStringList();
    rgEPSystems->setItems(items);
    rgEPSystems->setVisible(!items.isEmpty());
    if (items.isEmpty())
        userMessages().information(QStringLiteral("No energy/protein system avalable for selected country"));
    else if (items.size() == 1)
        rgEPSystems->setItemIndex(0);
}

void TfrmGlobalConfig::rgEPSystemsClick(int index)
{
    SelectedEPObjectNavn.clear();
    if (index >= 0 && m_list)
        SelectedEPObjectNavn = EPObjectNameOfItem(*m_list, rgEPSystems->items().value(index));
}

void TfrmGlobalConfig::btnOKClick()
{
    if (rgEPSystems->count() > 1 && rgEPSystems->itemIndex() < 0) {
        userMessages().information(QStringLiteral("Select energy/protein system, or quit by pressing Cancel"));
        return;
    }
    accept();
}

}  // namespace havrion
