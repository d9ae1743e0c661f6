#include "windows/shop/passworddlg.h"

#include <QElapsedTimer>
#include <QPushButton>

#include "foundation/preferences.h"
#include "foundation/shoppassword.h"
#include "foundation/usermessages.h"
#include "ui_passworddlg.h"
#include "windows/shop/shopwindowtexts.h"

namespace havrion {

namespace T = ShopWindowTexts;

TPasswordDlg::TPasswordDlg(const WindowServices &services, ShopPasswordThrottle &throttle, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TPasswordDlg>()), m_services(services), m_throttle(throttle)
{
    ui->setupUi(this);
    ui->lblWait->hide();
    connect(ui->OKBtn, &QPushButton::clicked, this, &TPasswordDlg::OKBtnClick);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    m_waitTick.setInterval(200);
    connect(&m_waitTick, &QTimer::timeout, this, &TPasswordDlg::refreshWait);
}

TPasswordDlg::~TPasswordDlg() = default;

qint64 TPasswordDlg::steadyNowMs()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // Never 0: a throttle's "no wait" moment lies before every reading.
    return started.elapsed() + 1;
}

bool TPasswordDlg::askStaff(const WindowServices &services, QWidget *parent, ShopPasswordThrottle &throttle)
{
    TPasswordDlg dialog(services, throttle, parent);
    return dialog.exec() == QDialog::Accepted;
}

void TPasswordDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->Password->clear();
    ui->Password->setFocus();
    refreshWait();
}

void TPasswordDlg::refreshWait()
{
    const qint64 wait = m_throttle.waitMs(steadyNowMs());
    ui->OKBtn->setEnabled(wait == 0);
    ui->lblWait->setVisible(wait > 0);
    if (wait > 0) {
        ui->lblWait->setText(ShopWindowTexts::WachtVoorNieuwePoging.arg((wait + 999) / 1000));
        if (!m_waitTick.isActive())
            m_waitTick.start();
    } else
        m_waitTick.stop();
}

void TPasswordDlg::OKBtnClick()
{
    // Return in the edit comes here too: nothing is tried while the wait runs.
    if (m_throttle.waitMs(steadyNowMs()) > 0)
        return;
    const bool accepted =
        m_services.hasPreferences() && ShopPasswordAccepted(m_services.preferences(), ui->Password->text());
    ui->Password->clear();
    if (accepted) {
        m_throttle.succeeded();
        accept();
        return;
    }
    m_throttle.failed(steadyNowMs());
    reject();
    m_services.messages().warning(ShopWindowTexts::WachtwoordOnjuist);
}

}  // namespace havrion
