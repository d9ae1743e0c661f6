#include "windows/shop/frmshopkeeper.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/shoppassword.h"
#include "foundation/usermessages.h"
#include "register/shopversion.h"
#include "ui_frmshopkeeper.h"
#include "widgets/clicklabel.h"
#include "widgets/windowplacement.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"
#include "windows/shop/shopwindowtexts.h"

namespace havrion {

namespace T = ShopWindowTexts;

namespace {

void wireLink(TClickLabel *label, const std::function<void()> &command, const QString &notAvailable)
{
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xc0));
    label->setPalette(blue);
    if (!command) {
        label->setEnabled(false);
        label->setToolTip(notAvailable);
        return;
    }
    label->setCursor(Qt::PointingHandCursor);
    QObject::connect(label, &TClickLabel::clicked, label, command);
}

QPixmap pictureOf(const QString &file)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

TfrmShopKeeper::TfrmShopKeeper(const WindowServices &services, ShopKeeperServices keeper, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TfrmShopKeeper>()), m_services(std::move(keeper)), m_windowServices(services)
{
    ui->setupUi(this);
    wireLink(ui->lblSelectIncludedFeeds, m_services.selectIncludedFeeds, m_services.notAvailable);
    wireLink(ui->lblSelectVisibleNutrients, m_services.selectVisibleNutrients, m_services.notAvailable);
    wireLink(ui->lblImportFeedlist, m_services.importFeedlist, m_services.notAvailable);
    wireLink(ui->lblPrintersetup, m_services.printerSetup, m_services.notAvailable);
    connect(ui->edShopName, &QLineEdit::editingFinished, this, &TfrmShopKeeper::edShopNameExit);
    // Enter in the shop's name goes on to the stable's name.
    connect(ui->edShopName, &QLineEdit::returnPressed, this, [this] { ui->edShopStableName->setFocus(); });
    connect(ui->btnNewPicture, &QPushButton::clicked, this, &TfrmShopKeeper::btnNewPictureClick);
    connect(ui->btnShopHelp, &QPushButton::clicked, this, &TfrmShopKeeper::btnShopHelpClick);
    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmShopKeeper::btnOKClick);
    showLogos();
}

TfrmShopKeeper::~TfrmShopKeeper() = default;

void TfrmShopKeeper::showLogos()
{
    const int country = m_windowServices.hasPreferences() ? m_windowServices.preferences().GSpraakNr() : 0;
    const QString product = ShopProductLogoFile(country);
    if (QFileInfo::exists(product))
        ui->ShopImage0->setPixmap(pictureOf(product).scaled(160, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        ui->ShopImage0->setText(foundationtexts::ProductName);
    const QString shop = m_windowServices.hasPreferences() ? ShopLogoFile(m_windowServices.preferences()) : QString();
    if (!shop.isEmpty() && QFileInfo::exists(shop))
        ui->ShopImage->setPixmap(pictureOf(shop).scaled(160, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmShopKeeper::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_leaving = false;
    CentreOnScreen(this);
    const ShopSettings s = ShopSettingsOf(m_windowServices.preferencesOrDefaults());
    ui->edShopName->setText(s.shopName);
    ui->edShopStableName->setText(s.stableName);
    ui->edShopAdvisor->setText(s.advisorName);
    ui->edShopAdvisorMail->setText(s.advisorMail);
    ui->edShopAdvisorMobile->setText(s.advisorMobile);
    ui->cbShop_RationmailToAdvisor->setChecked(s.rationmailToAdvisor);
    ui->edShopPassword->clear();
    ui->edShopPasswordRepeat->clear();
    const QString blankLine = QStringLiteral("\n\n");
    ui->meShopKeeper->setPlainText(windowtexts::Memo1 + blankLine + windowtexts::Memo2 + blankLine +
                                   windowtexts::Memo3 + blankLine + windowtexts::Memo4 + blankLine +
                                   windowtexts::Memo5 + blankLine + windowtexts::Memo6);
    ui->edShopName->setFocus();
}

void TfrmShopKeeper::edShopNameExit()
{
    if (ui->edShopStableName->text().isEmpty() && !ui->edShopName->text().trimmed().isEmpty())
        ui->edShopStableName->setText(ProposedShopStableName(ui->edShopName->text().trimmed()));
}

bool TfrmShopKeeper::btnOKClick()
{
    edShopNameExit();
    ShopSettings s;
    s.shopName = ui->edShopName->text();
    s.stableName = ui->edShopStableName->text();
    s.advisorName = ui->edShopAdvisor->text();
    s.advisorMail = ui->edShopAdvisorMail->text();
    s.advisorMobile = ui->edShopAdvisorMobile->text();
    s.rationmailToAdvisor = ui->cbShop_RationmailToAdvisor->isChecked();
    const QString password = ui->edShopPassword->text();
    const ShopSetupFault fault =
        CheckShopSetup(s, password, ui->edShopPasswordRepeat->text(),
                       m_windowServices.hasPreferences() && HasShopPassword(m_windowServices.preferences()));
    if (fault != ShopSetupFault::None || !m_windowServices.hasPreferences()) {
        m_windowServices.messages().warning(
            ShopSetupFaultText(fault, ui->lblShopName->text(), ui->lblShopStablename->text()));
        switch (fault) {
        case ShopSetupFault::ShopNameEmpty: ui->edShopName->setFocus(); break;
        case ShopSetupFault::StableNameEmpty: ui->edShopStableName->setFocus(); break;
        default:
            // The password is typed again, both times.
            ui->edShopPassword->clear();
            ui->edShopPasswordRepeat->clear();
            ui->edShopPassword->setFocus();
            break;
        }
        return false;
    }
    StoreShopSettings(m_windowServices.preferences(), s, password);
    ui->edShopPassword->clear();
    ui->edShopPasswordRepeat->clear();
    m_leaving = true;
    accept();
    emit saved();
    return true;
}

void TfrmShopKeeper::closeEvent(QCloseEvent *event)
{
    // Left through its OK button only.
    if (m_leaving)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void TfrmShopKeeper::reject()
{
    // Escape does not leave the set-up either.
}

void TfrmShopKeeper::btnNewPictureClick()
{
    const QString file =
        m_windowServices.messages().openFileName(windowtexts::SelecteerLogo, TPreferences::Logosdirectory(),
                                                 QStringLiteral("Images (*.jpg *.jpeg *.png *.bmp *.gif)"));
    if (file.isEmpty())
        return;
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        ui->ShopImage->clear();
        return;
    }
    ui->ShopImage->setPixmap(
        QPixmap::fromImage(picture).scaled(160, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (m_windowServices.hasPreferences())
        StoreShopLogo(m_windowServices.preferences(), picture, file);
}

void TfrmShopKeeper::btnShopHelpClick()
{
    VisHelpScreenURL(m_windowServices, windowtexts::ShopKeeperHelp,
                     m_windowServices.preferencesOrDefaults().VendrelArticlesURL(T::ShopKeeperArticle));
}

}  // namespace havrion
