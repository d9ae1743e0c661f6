#include "windows/shop/frmshopstart.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "ui_frmshopstart.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"
#include "windows/shop/shopwindowtexts.h"

namespace havrion {

namespace T = ShopWindowTexts;

TfrmShopStart::TfrmShopStart(const QPixmap &picture, const WindowServices &services, QWidget *parent)
    : MdiChildWindow(services, parent), ui(std::make_unique<Ui::TfrmShopStart>()), m_picture(picture)
{
    ui->setupUi(this);
    connect(ui->btnRestart, &QPushButton::clicked, this, &TfrmShopStart::btnRestartClick);
    connect(ui->btnShopHelp, &QPushButton::clicked, this, &TfrmShopStart::btnShopHelpClick);
    showPicture();
}

TfrmShopStart::~TfrmShopStart() = default;

QSize TfrmShopStart::openingFrameSize(const QSize &area) const { return area * 0.9; }

void TfrmShopStart::opened()
{
    QMdiSubWindow *frame = mdiFrame();
    const QMdiArea *area = frame ? frame->mdiArea() : nullptr;
    if (!area)
        return;
    // No close box and no system menu (whose Close would be a control that does nothing):
    // the customer minimizes and restores the window, and never loses it.
    frame->setSystemMenu(nullptr);
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinMaxButtonsHint);
    frame->show();
    const QSize room = area->maximumViewportSize();
    frame->move((room.width() - frame->width()) / 2, qRound(room.height() * 0.01));
}

void TfrmShopStart::closeEvent(QCloseEvent *event)
{
    if (ShopMode()) {
        event->ignore();
        return;
    }
    MdiChildWindow::closeEvent(event);
}

void TfrmShopStart::resizeEvent(QResizeEvent *event)
{
    MdiChildWindow::resizeEvent(event);
    showPicture();
}

void TfrmShopStart::showPicture()
{
    if (m_picture.isNull())
        return;
    const QSize room = ui->imgSeasonHorses->size().expandedTo(QSize(1, 1));
    ui->imgSeasonHorses->setPixmap(m_picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmShopStart::btnRestartClick()
{
    if (QMdiSubWindow *frame = mdiFrame())
        frame->showMinimized();
    emit restartRequested();
}

void TfrmShopStart::btnShopHelpClick()
{
    VisHelpScreenURL(services(), windowtexts::Help + QStringLiteral(": ") + windowtexts::KlantModus,
                     services().preferencesOrDefaults().VendrelArticlesURL(T::ShopCustomerArticle));
}

}  // namespace havrion
