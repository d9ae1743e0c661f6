#include "windows/settings/frmservers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/componenttext.h"
#include "foundation/preferences.h"
#include "foundation/usermessages.h"
#include "foundation/webaddresses.h"
#include "foundation/webservice.h"
#include "platform/httpclient.h"

namespace havrion {
namespace {

const char *const kExplanation =
    "Server configuration for the Havrion Feed Center\n\n"
    "Havrion loads and updates its feeds from a server database. When the feed server cannot be reached "
    "through the ordinary addresses, an alternative address can be provided through this page.\n\n"
    "Only use this page with an address you received from Havrion. With an address that does not exist, "
    "Havrion reports that it works off-line.\n\n"
    "Select the default address again when the situation is normal.";

}  // namespace

TfrmServers::TfrmServers(QWidget *parent, HttpClient *http) : QDialog(parent), m_http(http ? http : &vendrelHttp())
{
    setObjectName(QStringLiteral("frmServers"));
    setWindowTitle(QStringLiteral("Havrion Servers "));
    setModal(true);

    meInfo = new QPlainTextEdit(QString::fromUtf8(kExplanation), this);
    meInfo->setObjectName(QStringLiteral("meInfo"));
    meInfo->setReadOnly(true);

    auto *group = new QGroupBox(QStringLiteral("Server root-address for Havrion Feed Center "), this);
    group->setObjectName(QStringLiteral("gbServerRoot"));
    lblDefault = new QLabel(group);
    lblDefault->setObjectName(QStringLiteral("lblDefault"));
    lblCurrent = new QLabel(group);
    lblCurrent->setObjectName(QStringLiteral("lblCurrent"));
    auto *edLabel = new QLabel(QStringLiteral("Alternative address (consult Havrion!)"), group);
    edRootURL = new QLineEdit(group);
    edRootURL->setObjectName(QStringLiteral("edRootURL"));
    edLabel->setBuddy(edRootURL);
    btnReset = new QPushButton(QStringLiteral("Reset address to default"), group);
    btnReset->setObjectName(QStringLiteral("btnReset"));
    btnTest = new QPushButton(QStringLiteral("Test address"), group);
    btnTest->setObjectName(QStringLiteral("btnTest"));
    btnUseAlternative = new QPushButton(QStringLiteral("Use alternative address"), group);
    btnUseAlternative->setObjectName(QStringLiteral("btnUseAlternative"));
    btnUseAlternative->setEnabled(false);
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnReset);
    buttons->addWidget(btnTest);
    buttons->addWidget(btnUseAlternative);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(lblDefault);
    groupLayout->addWidget(lblCurrent);
    groupLayout->addWidget(edLabel);
    groupLayout->addWidget(edRootURL);
    groupLayout->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(meInfo, 1);
    layout->addWidget(group);
    layout->addWidget(btnClose, 0, Qt::AlignRight);

    connect(btnTest, &QPushButton::clicked, this, &TfrmServers::btnTestClick);
    connect(btnUseAlternative, &QPushButton::clicked, this, &TfrmServers::btnUseAlternativeClick);
    connect(btnReset, &QPushButton::clicked, this, &TfrmServers::btnResetClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // Only a tested address may be used: any edit calls for a new test.
    connect(edRootURL, &QLineEdit::textEdited, this, [this] { btnUseAlternative->setEnabled(false); });
    refreshCurrent();
}

void TfrmServers::showEvent(QShowEvent *event)
{
    refreshCurrent();
    QDialog::showEvent(event);
}

void TfrmServers::refreshCurrent()
{
    lblDefault->setText(QStringLiteral("Default root: ") + ProductionServerURL());
    lblCurrent->setText(QStringLiteral("Current root: ") + GetActiveServerURL());
}

QString TfrmServers::rootFromEdit()
{
    QString root = edRootURL->text();
    if (!root.isEmpty() && !root.endsWith(QLatin1Char('/'))) {
        root += QLatin1Char('/');
        edRootURL->setText(root);
    }
    return root;
}

void TfrmServers::btnTestClick()
{
    const QString root = rootFromEdit();
    const bool ok = FetchFeedAnalysisList(*m_http, root).ok;
    btnUseAlternative->setEnabled(ok);
    if (!ok) {
        userMessages().warning(QStringLiteral("Alternative server: \"") + root +
                               QStringLiteral("\"\n\nAddress is not correct, or server not found\n"
                                              "Please retype address, or contact Havrion for help"));
        return;
    }
    userMessages().information(QStringLiteral("The server: \"") + root +
                               QStringLiteral("\" responded !\n"
                                              "Click the button \"Use alternative server\" to change. \n\n"
                                              "Havrion will terminate, and save your changes for future use\n"
                                              "You must restart Havrion !"));
}

void TfrmServers::btnUseAlternativeClick()
{
    const QString root = rootFromEdit();
    // The running program moves to the new server only once the choice is stored.
    if (HasPreferences()) {
        const QString before = preferences().ServerRootURL;
        preferences().ServerRootURL = root;
        if (const Outcome written = preferences().WriteToFile(TPreferences::PreferenceFileName()); !written) {
            // Not saved: the program goes on with the server it had, and the user may try again.
            preferences().ServerRootURL = before;
            userMessages().error(written.error());
            return;
        }
    }
    SetServerChoice(UserSelectedServer);
    SetUserServerRootURL(root);
    userMessages().information(QStringLiteral("New server adress is saved. Havrion terminates"));
    accept();
    emit terminateRequested();
}

void TfrmServers::btnResetClick()
{
    edRootURL->setText(ProductionServerURL());
    btnUseAlternative->setEnabled(false);
    SetServerChoice(ProductionServer);
    SetUserServerRootURL(QString());
    if (HasPreferences())
        preferences().ServerRootURL.clear();
    refreshCurrent();
}

}  // namespace havrion
