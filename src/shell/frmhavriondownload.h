#pragma once
// The new-version notice: shows that a newer program version is on the server, with the
// maker's download page; the main window acts on OK.

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace havrion {

class TfrmHavrionDownload : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHavrionDownload(QWidget *parent = nullptr);

    // The texts for the server's version text; the page address is shown, not fetched.
    void Oversett();
    // The maker's download page of the country's language.
    static QString DownloadPageURL();

    QLabel *Label1;
    QTextBrowser *wbNew;
    QPushButton *btnDownloadNow;    // OK
    QPushButton *btnDownloadLater;  // Cancel

protected:
    void showEvent(QShowEvent *event) override;
};

}  // namespace havrion
