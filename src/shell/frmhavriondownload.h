#pragma once
// The new-version notice: shows that a newer program version is on the server, with the
// maker's download page; the main window acts on OK.

#include <QDialog>
#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class TfrmHavrionDownload;
}

namespace havrion {

class TfrmHavrionDownload : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHavrionDownload(const WindowServices &services, QWidget *parent = nullptr);
    ~TfrmHavrionDownload() override;

    // The texts for the server's version text; the page address is shown, not fetched.
    void Oversett();
    // The maker's download page of the country's language.
    QString DownloadPageURL() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmHavrionDownload> ui;
    WindowServices m_services;
};

}  // namespace havrion
