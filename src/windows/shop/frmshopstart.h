#pragma once
// TfrmShopStart: the customer start window of a shop run, a child of the main window's MDI
// area with a large picture and the button that starts a new customer. It exists only in
// shop mode, as the window manager's shop-start window of the register; it shows no model
// object, so it never asks a close question. In shop mode nobody closes it (it has no close
// box, and a close is refused): it goes with the main window.

#include <QPixmap>
#include <memory>

#include "widgets/mdichildwindow.h"

namespace Ui {
class TfrmShopStart;
}

namespace havrion {

class TfrmShopStart : public MdiChildWindow {
    Q_OBJECT
public:
    TfrmShopStart(const QPixmap &picture, const WindowServices &services, QWidget *parent = nullptr);
    ~TfrmShopStart() override;

    QObject *modelObject() const override { return nullptr; }
    // The window opens over most of the work area, centred at its top.
    QSize openingFrameSize(const QSize &area) const override;
    void opened() override;

signals:
    // btnRestart: a new customer starts (the window minimizes first).
    void restartRequested();

protected:
    bool isModified() const override { return false; }
    QString closeQuestionName() const override { return QString(); }
    bool saveOnClose() override { return true; }
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void btnRestartClick();
    void btnShopHelpClick();
    void showPicture();

    std::unique_ptr<Ui::TfrmShopStart> ui;
    QPixmap m_picture;
};

}  // namespace havrion
