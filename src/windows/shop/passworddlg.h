#pragma once
// TPasswordDlg: the shop staff's password, asked before the set-up window opens and before
// a shop run closes. The entry is checked against the stored key (foundation/shoppassword.h);
// a wrong or empty one says so and ends the dialog with Cancel. After a wrong password the
// next try waits (ShopPasswordThrottle): OK stays disabled and the dialog counts down,
// painted as ever, until the wait is over.

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class TPasswordDlg;
}

namespace havrion {

class ShopPasswordThrottle;

class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    // The throttle counts the run's wrong passwords in a row; it outlives the dialog.
    TPasswordDlg(const WindowServices &services, ShopPasswordThrottle &throttle, QWidget *parent = nullptr);
    ~TPasswordDlg() override;

    // Shows the dialog modally; true when the staff's password was given.
    static bool askStaff(const WindowServices &services, QWidget *parent, ShopPasswordThrottle &throttle);
    // The milliseconds of the steady clock the throttle is given.
    static qint64 steadyNowMs();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OKBtnClick();
    // OK and the waiting text by the throttle's wait now; ticks on until the wait is over.
    void refreshWait();

    std::unique_ptr<Ui::TPasswordDlg> ui;
    WindowServices m_services;
    ShopPasswordThrottle &m_throttle;
    QTimer m_waitTick;
};

}  // namespace havrion
