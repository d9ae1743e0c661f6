#pragma once
// The mail window: the user picks a stable's horses, the reports of each horse and of
// the stable, the data files and the owners as recipients; composing and sending is
// TMailComposer's.

#include <QWidget>

#include "horses/mailcomposition.h"
#include "widgets/windowservices.h"

#include <memory>

namespace Ui {
class TfrmMail;
}

namespace havrion {

class TfrmMail : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMail(const WindowServices &services, QWidget *parent = nullptr);
    ~TfrmMail() override;

    // Shows the window for the horse (or nullptr) / the stable (or nullptr), with an
    // attachment (may be empty).
    void Horsemail(THest *Hest, const QString &AttachFile);
    void Stablemail(TStall *Stall, const QString &AttachFile);
    // The box of today's rations is hidden in shop mode.
    void setShopMode(bool shop);

    void btnExecuteClick();
    void btnNullStillClick();
    void btnCloseClick();

    TMailComposer &composer() { return m_composer; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void toControls();
    void fromControls();

    TMailComposer m_composer;
    std::unique_ptr<Ui::TfrmMail> ui;
    WindowServices m_services;
};

}  // namespace havrion
