#include "shell/frmhavriondownload.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "feeds/feedtexts.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/shellstate.h"
#include "foundation/textroutines.h"
#include "foundation/webaddresses.h"
#include "shell/shelltexts.h"
#include "widgets/windowplacement.h"

namespace havrion {

TfrmHavrionDownload::TfrmHavrionDownload(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHavrionDownload"));
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    wbNew = new QTextBrowser(this);
    wbNew->setObjectName(QStringLiteral("wbNew"));
    wbNew->setOpenExternalLinks(true);
    btnDownloadNow = new QPushButton(shelltexts::Ja, this);
    btnDownloadNow->setObjectName(QStringLiteral("btnDownloadNow"));
    btnDownloadLater = new QPushButton(feedtexts::Annuleer, this);
    btnDownloadLater->setObjectName(QStringLiteral("btnDownloadLater"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnDownloadNow);
    buttons->addWidget(btnDownloadLater);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(wbNew, 1);
    layout->addLayout(buttons);
    connect(btnDownloadNow, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnDownloadLater, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 480);
}

QString TfrmHavrionDownload::DownloadPageURL()
{
    const int country = HasPreferences() ? preferences().GSpraakNr() : 0;
    return webServiceSettings().webRoot + QStringLiteral("index.php/") + LanguageCodeOfCountry(country) +
           QStringLiteral("/program/download/latest-version");
}

void TfrmHavrionDownload::Oversett()
{
    const QString head = shelltexts::NieuweVersieNuBeschikbaar + QStringLiteral(" (") + shelltexts::Versie +
                         QStringLiteral(": ") + shellState().serverVersionText + QLatin1Char(')');
    setWindowTitle(head);
    Label1->setText(head + QLatin1Char('\n') + shelltexts::UVersie + QLatin1Char(' ') +
                    ShellState::ProgramVersionText() + QStringLiteral("\n\n") +
                    TranslateButtonWord(shelltexts::KlikYesOmTeBeeindigen, ButtonYes) + QLatin1Char('\n') +
                    TranslateButtonWord(shelltexts::KlikCancelOmVerderTeGaan, ButtonCancel));
    // The page is named, not fetched: the program opens no page of the network by itself.
    const QString url = DownloadPageURL();
    wbNew->setHtml(QStringLiteral("<p><a href=\"%1\">%1</a></p>").arg(url.toHtmlEscaped()));
}

void TfrmHavrionDownload::showEvent(QShowEvent *event)
{
    Oversett();
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

}  // namespace havrion
