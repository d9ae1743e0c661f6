#include "shell/frmhavriondownload.h"

#include "feeds/feedtexts.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/shellstate.h"
#include "foundation/textroutines.h"
#include "foundation/webaddresses.h"
#include "shell/shelltexts.h"
#include "ui_frmhavriondownload.h"
#include "widgets/windowplacement.h"

namespace havrion {

TfrmHavrionDownload::TfrmHavrionDownload(const WindowServices &services, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmHavrionDownload>()), m_services(services)
{
    ui->setupUi(this);
    // Its links go to the desktop through the program's one hand-over, which a shop shuts
    // for its customers.
    connect(ui->wbNew, &QTextBrowser::anchorClicked, this, [](const QUrl &link) { OpenLink(link.toString()); });
    ui->btnDownloadNow->setText(shelltexts::Ja);         // OK
    ui->btnDownloadLater->setText(feedtexts::Annuleer);  // Cancel
    connect(ui->btnDownloadNow, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnDownloadLater, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmHavrionDownload::~TfrmHavrionDownload() = default;

QString TfrmHavrionDownload::DownloadPageURL() const
{
    const int country = m_services.hasPreferences() ? m_services.preferences().GSpraakNr() : 0;
    return webServiceSettings().webRoot + QStringLiteral("index.php/") + LanguageCodeOfCountry(country) +
           QStringLiteral("/program/download/latest-version");
}

void TfrmHavrionDownload::Oversett()
{
    const QString head = shelltexts::NieuweVersieNuBeschikbaar + QStringLiteral(" (") + shelltexts::Versie +
                         QStringLiteral(": ") + shellState().serverVersionText + QLatin1Char(')');
    setWindowTitle(head);
    ui->Label1->setText(head + QLatin1Char('\n') + shelltexts::UVersie + QLatin1Char(' ') +
                        ShellState::ProgramVersionText() + QStringLiteral("\n\n") +
                        TranslateButtonWord(shelltexts::KlikYesOmTeBeeindigen, ButtonYes) + QLatin1Char('\n') +
                        TranslateButtonWord(shelltexts::KlikCancelOmVerderTeGaan, ButtonCancel));
    // The page is named, not fetched: the program opens no page of the network by itself.
    const QString url = DownloadPageURL();
    ui->wbNew->setHtml(QStringLiteral("<p><a href=\"%1\">%1</a></p>").arg(url.toHtmlEscaped()));
}

void TfrmHavrionDownload::showEvent(QShowEvent *event)
{
    Oversett();
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

}  // namespace havrion
