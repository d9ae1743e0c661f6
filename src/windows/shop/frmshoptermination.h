#pragma once
// TfrmShopTermination: the end of a shop customer's visit. The customer prints the ration
// (and the meal chart when the horse has one) or has it mailed to the address given (the
// shop's advisor gets a copy when the set-up says so), then closes the window.

#include <QDialog>
#include <QPointer>
#include <memory>

#include "register/shopversion.h"
#include "widgets/windowservices.h"

namespace Ui {
class TfrmShopTermination;
}

namespace havrion {

class THest;

class TfrmShopTermination : public QDialog {
    Q_OBJECT
public:
    explicit TfrmShopTermination(const WindowServices &services, QWidget *parent = nullptr);
    ~TfrmShopTermination() override;

    // The customer's horse (AHorse) and what the customer gave for the mail on the horse's
    // shop page; set before the window shows.
    void setHorse(THest *horse, const ShopCustomerMail &customer);
    THest *horse() const { return AHorse; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnPrint_RationClick();
    void btnEmail_RationClick();
    void edEmailAdressChange();

    std::unique_ptr<Ui::TfrmShopTermination> ui;
    WindowServices m_services;
    QPointer<THest> AHorse;
    ShopCustomerMail m_customer;
};

}  // namespace havrion
