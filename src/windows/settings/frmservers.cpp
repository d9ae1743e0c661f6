#include "windows/settings/frmservers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/componenttext.h"
#include "foundation/preferences.h"
#include "foundation/usermessages.h"
#include "foundation/webaddresses.h"
#include "foundation/webservice.h"
#include "platform/httpclient.h"

#include "ui_frmservers.h"

namespace havrion {
TfrmServers::TfrmServers(const WindowServices &services, QWidget *parent, HttpClient *http)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmServers>()), m_services(services),
      m_http(http ? http : &vendrelHttp())
{
    ui->setupUi(this);

    connect(ui->btnTest, &QPushButton::clicked, this, &TfrmServers::btnTestClick);
    connect(ui->btnUseAlternative, &QPushButton::clicked, this, &TfrmServers::btnUseAlternativeClick);
    connect(ui->btnReset, &QPushButton::clicked, this, &TfrmServers::btnResetClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // Only a tested address may be used: any edit calls for a new test.
    connect(ui->edRootURL, &QLineEdit::textEdited, this, [this] { ui->btnUseAlternative->setEnabled(false); });
    refreshCurrent();
}

TfrmServers::~TfrmServers() = default;

void TfrmServers::showEvent(QShowEvent *event)
{
    refreshCurrent();
    QDialog::showEvent(event);
}

void TfrmServers::refreshCurrent()
{
    ui->lblDefault->setText(QStringLiteral("Default root: ") + ProductionServerURL());
    ui->lblCurrent->setText(QStringLiteral("Current root: ") + GetActiveServerURL());
}

QString TfrmServers::rootFromEdit()
{
    QString root = ui->edRootURL->text();
    if (!root.isEmpty() && !root.endsWith(QLatin1Char('/'))) {
        root += QLatin1Char('/');
        ui->edRootURL->setText(root);
    }
    return root;
}

void TfrmServers::btnTestClick()
{
    const QString root = rootFromEdit();
    const bool ok = FetchFeedAnalysisList(*m_http, root).ok;
    ui->btnUseAlternative->setEnabled(ok);
    if (!ok) {
        m_services.messages().warning(QStringLiteral("Alternative server: \"") + root +
                                      QStringLiteral("\"\n\nAddress is not correct, or server not found\n"
                                                     "Please retype address, or contact Havrion for help"));
        return;
    }
    m_services.messages().information(QStringLiteral("The server: \"") + root +
                                      QStringLiteral("\" responded !\n"
                                                     "Click the button \"Use alternative server\" to change. \n\n"
                                                     "Havrion will terminate, and save your changes for future use\n"
                                                     "You must restart Havrion !"));
}

void TfrmServers::btnUseAlternativeClick()
{
    const QString root = rootFromEdit();
    // The running program moves to the new server only once the choice is stored.
    if (m_services.hasPreferences()) {
        const QString before = m_services.preferences().ServerRootURL();
        m_services.preferences().SetServerRootURL(root);
        if (const Outcome written = m_services.preferences().WriteToFile(TPreferences::PreferenceFileName());
            !written) {
            // Not saved: the program goes on with the server it had, and the user may try again.
            m_services.preferences().SetServerRootURL(before);
            m_services.messages().error(written.error());
            return;
        }
    }
    SetServerChoice(UserSelectedServer);
    SetUserServerRootURL(root);
    m_services.messages().information(QStringLiteral("New server adress is saved. Havrion terminates"));
    accept();
    emit terminateRequested();
}

void TfrmServers::btnResetClick()
{
    ui->edRootURL->setText(ProductionServerURL());
    ui->btnUseAlternative->setEnabled(false);
    SetServerChoice(ProductionServer);
    SetUserServerRootURL(QString());
    if (m_services.hasPreferences())
        m_services.preferences().SetServerRootURL({});
    refreshCurrent();
}

}  // namespace havrion
