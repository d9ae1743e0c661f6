#include "windows/shop/frmshoptermination.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextBrowser>
#include <QPushButton>
#include <algorithm>

#include "foundation/foundationtexts.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "register/shopversion.h"
#include "ui_frmshoptermination.h"
#include "windows/common/directprint.h"
#include "windows/common/reportnotwritten.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/mealchartprint.h"
#include "windows/shop/shopwindowtexts.h"

namespace havrion {

namespace T = ShopWindowTexts;

namespace {
const QString blank(QLatin1Char(' '));
}

TfrmShopTermination::TfrmShopTermination(const WindowServices &services, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmShopTermination>()), m_services(services)
{
    ui->setupUi(this);
    ui->wbPrint->setServices(services);
    ui->wbPrint->setButtonsShown(false);
    ui->wbPrint->hide();
    connect(ui->btnPrint_Ration, &QPushButton::clicked, this, &TfrmShopTermination::btnPrint_RationClick);
    connect(ui->btnEmail_Ration, &QPushButton::clicked, this, &TfrmShopTermination::btnEmail_RationClick);
    connect(ui->btnDone, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->edEmailAdress, &QLineEdit::textChanged, this, &TfrmShopTermination::edEmailAdressChange);
}

TfrmShopTermination::~TfrmShopTermination() = default;

void TfrmShopTermination::setHorse(THest *horse, const ShopCustomerMail &customer)
{
    AHorse = horse;
    m_customer = customer;
}

void TfrmShopTermination::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QString print = windowtexts::Print + blank + LowerFirst(foundationtexts::Rantsoen);
    const QString send = windowtexts::Verstuur + blank + LowerFirst(foundationtexts::Email);
    setWindowTitle(print + QStringLiteral(" - ") + send + QStringLiteral(" - ") + windowtexts::Sluiten);
    ui->edEmailAdress->setText(m_customer.address);
    if (ShopMailAddressGiven(m_customer.address)) {
        ui->lblemailadress->setText(windowtexts::EmailOntvanger);
    } else {
        ui->lblemailadress->setText(windowtexts::GeefEmailadres);
        ui->edEmailAdress->setFocus();
    }
    ui->btnPrint_Ration->setText(print);
    ui->btnPrint_Ration->setEnabled(AHorse != nullptr);
    ui->btnEmail_Ration->setText(send);
    edEmailAdressChange();
    // The dialog is as high as its texts and buttons need: the print view stays hidden.
    const int height = hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height();
    resize(width(), std::max(height, minimumSizeHint().height()));
}

void TfrmShopTermination::edEmailAdressChange()
{
    ui->btnEmail_Ration->setEnabled(AHorse && ShopMailAddressGiven(ui->edEmailAdress->text()));
}

void TfrmShopTermination::btnPrint_RationClick()
{
    if (!AHorse)
        return;
    // The ration and the meal chart go to the default printer, without the print dialog. A
    // print that did not happen was told; the window stays, so that the customer can have
    // the ration mailed instead.
    const Result<QString> report = WriteShopRationReport(*AHorse);
    if (!TellIfReportNotWritten(m_services.messages(), report) || !ui->wbPrint->showFile(report.value()) ||
        !PrintOnDefaultPrinter(*ui->wbPrint->browser()->document(), m_services.messages()))
        return;
    if (QFileInfo::exists(AHorse->PathHorseInfoFileName(4)) && !PrintMealchart(m_services.messages(), *AHorse))
        return;
    accept();
}

void TfrmShopTermination::btnEmail_RationClick()
{
    if (!AHorse)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Outcome sent = SendShopTerminationMail(*AHorse, ui->edEmailAdress->text(), m_customer);
    QApplication::restoreOverrideCursor();
    Tell(m_services.messages(), ShopTerminationMailNotices(sent));
}

}  // namespace havrion
