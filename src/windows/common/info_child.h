#pragma once
// The HTML viewer (TInfo_Child) and the three ways to open one. A viewer is a window of
// its own, owned by the main window, made per call and freed when it is closed. Who opens
// one gives the services it works with: their window manager's main window owns it.

#include <QStringList>
#include <QWidget>

#include <memory>

#include "widgets/windowservices.h"

class QTextBrowser;

namespace Ui {
class TInfo_Child;
}

namespace havrion {

class TInfo_Child : public QWidget {
    Q_OBJECT
public:
    // A viewer window belonging to its owner (the main window; nullptr stands alone).
    TInfo_Child(const WindowServices &services, QWidget *owner);
    // Deletes the page file the viewer was given to keep.
    ~TInfo_Child() override;

    // The address a help viewer was opened with (shown below the page); empty for others.
    QString startUrl() const { return m_startUrl; }
    void setStartUrl(const QString &address);

    // Shows a local file; the viewer deletes it when it closes when ownsFile is set.
    bool navigate(const QString &path, bool ownsFile = false);
    void setPrevNextVisible(bool visible);
    // The page file the viewer keeps and deletes at its close (empty when it keeps none).
    QString pageFile() const { return m_ownedFile; }
    QTextBrowser *browser() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The page printed through the print dialog (btnPrint).
    void btnPrintClick();
    // The page as HTML on the clipboard (btnCopy).
    void btnCopyClick();
    void showStartUrl();
    void updateHistoryButtons();

    std::unique_ptr<Ui::TInfo_Child> ui;
    WindowServices m_services;
    QString m_startUrl;
    // Navigation history; the viewer records none, so the buttons stay disabled.
    QStringList m_history;
    int m_historyIndex = -1;
    QString m_ownedFile;
};

// Each opening function below makes its viewer with the main window of the services' window
// manager as owner (none without a window manager), and tells its problems through the
// services' messages. The services are those of the window that opens the viewer.

// Writes program-made HTML to a page file of its own in the temporary folder and shows
// it in a new viewer: a quarter, 45 % or 80 % of the main window wide for size 0, 1 or 2
// (other sizes keep the designed width); the caption when not empty. A page that cannot
// be written is reported to the user and no viewer opens (nullptr).
TInfo_Child *VisHTMLText(const WindowServices &services, const QString &html, const QString &caption, int size,
                         bool showPrevNext);
// Shows a local file in a new viewer with that caption (nullptr, after a message, when
// the file cannot be read).
TInfo_Child *VisHTMLFile(const WindowServices &services, const QString &caption, const QString &path);
// A help page: an address containing "TestPage" gives the "Link not developed!" message;
// a web address opens in the desktop's web browser (the viewer fetches no web pages), so
// no viewer opens; a local page opens in a new viewer captioned and labelled with it.
TInfo_Child *VisHelpScreenURL(const WindowServices &services, const QString &caption, const QString &address);

}  // namespace havrion
