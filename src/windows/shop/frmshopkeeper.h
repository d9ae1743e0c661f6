#pragma once
// TfrmShopKeeper: the shop staff's set-up window: the shop's and its stable's names, the
// feeding advisor, the staff password (required while none is stored), the shop's logo and
// links to the configuration the shop needs. It has no close box: it is left through its
// OK button, which stores the set-up (register/shopversion.h) and tells the main window.

#include <QDialog>
#include <functional>
#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class TfrmShopKeeper;
}

class QLabel;

namespace havrion {

// What the set-up's links ask of the program; a link without its command is disabled with
// notAvailable as its hint.
struct ShopKeeperServices {
    std::function<void()> selectIncludedFeeds;
    std::function<void()> selectVisibleNutrients;
    std::function<void()> importFeedlist;
    std::function<void()> printerSetup;
    QString notAvailable;
};

class TfrmShopKeeper : public QDialog {
    Q_OBJECT
public:
    explicit TfrmShopKeeper(const WindowServices &services, ShopKeeperServices keeper = {}, QWidget *parent = nullptr);
    ~TfrmShopKeeper() override;

    // The OK step (also the main window's extra button in shop mode): checks and stores the
    // set-up and closes the window; false (the window stays, the faulty field has the focus)
    // when the set-up is not complete.
    bool btnOKClick();

signals:
    // The set-up was stored and the window closed.
    void saved();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void edShopNameExit();
    void btnNewPictureClick();
    void btnShopHelpClick();
    void showLogos();

    std::unique_ptr<Ui::TfrmShopKeeper> ui;
    ShopKeeperServices m_services;
    WindowServices m_windowServices;
    bool m_leaving = false;
};

}  // namespace havrion
