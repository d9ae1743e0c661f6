#include "windows/shop/frmshopsplash.h"

#include "ui_frmshopsplash.h"

namespace havrion {

TfrmShopSplash::TfrmShopSplash(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmShopSplash>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    hide();
}

TfrmShopSplash::~TfrmShopSplash() = default;

void TfrmShopSplash::setPictures(const QPixmap &splash, const QPixmap &logo)
{
    m_splash = splash;
    ui->imgSplash->setPixmap(splash);
    ui->imgHavrion->setPixmap(logo);
}

}  // namespace havrion
