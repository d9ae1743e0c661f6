#pragma once
// TfrmShopSplash: the shop's splash. It is made at a shop start and never shown: it holds
// the picture the customer start window shows (its mode buttons stay disabled, since the
// window never shows).

#include <QPixmap>
#include <QWidget>
#include <memory>

namespace Ui {
class TfrmShopSplash;
}

namespace havrion {

class TfrmShopSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfrmShopSplash(QWidget *parent = nullptr);
    ~TfrmShopSplash() override;

    // The splash picture (imgSplash) and the product logo (imgHavrion).
    void setPictures(const QPixmap &splash, const QPixmap &logo);
    QPixmap splashPicture() const { return m_splash; }

private:
    std::unique_ptr<Ui::TfrmShopSplash> ui;
    QPixmap m_splash;
};

}  // namespace havrion
