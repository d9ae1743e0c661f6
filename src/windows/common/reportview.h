#pragma once
// A report page with its three commands: print (through the print dialog), copy (the
// page as HTML on the clipboard) and store (the page as an HTML file the user names).
// The page is a file shown by a QTextBrowser; the browser fetches nothing from the web:
// remote links open in the desktop's web browser.

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

#include "widgets/windowservices.h"

class QPrinter;
class QTextBrowser;
class QToolButton;

namespace havrion {

class TReportView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool buttons READ hasButtons WRITE setButtons)
public:
    // With buttons false the view shows only the page; the owner offers the commands.
    explicit TReportView(QWidget *parent = nullptr, bool buttons = true);

    QTextBrowser *browser() const { return m_browser; }
    // A view inside an MDI window works with that window's services (its messages, the
    // settings); a view elsewhere (a viewer, a dialog) is given them.
    void setServices(const WindowServices &services) { m_services = services; }
    // The services given or those of the window the view lies in; nullptr for a view on its
    // own, which then asks nothing and tells nothing.
    const WindowServices *services() const;
    // Shows or hides the view's own buttons (a view made in a form whose page carries
    // the commands itself).
    void setButtonsShown(bool shown);
    // A view without its own print, copy and store buttons (a form's "buttons" false): the
    // page around it has its own.
    void setButtons(bool buttons);
    bool hasButtons() const { return m_btnPrint != nullptr; }

    // Asked first for every link clicked on the page (resolved against the page): true
    // when it opened the link itself. Nothing is asked without a handler.
    using LinkHandler = std::function<bool(const QUrl &url)>;
    void setLinkHandler(LinkHandler handler) { m_linkHandler = std::move(handler); }

    // Shows a local file (a path or a file: URL). False when it cannot be read.
    bool showFile(const QString &path);
    // Shows a page made in memory; its relative links and pictures are looked up in the
    // folder. Nothing is written.
    void showHtml(const QString &html, const QString &folder);
    QUrl source() const;
    // The HTML of the page: the file's own text when it was a file, else the document's.
    QString pageHtml() const;

    // The print dialog, then the page on the chosen printer. False when cancelled.
    bool print();
    // The page on a printer the caller set up.
    void printTo(QPrinter *printer) const;
    // The page as HTML on the clipboard.
    void copyHtml() const;
    // Asks for a file name (through UserMessages) and writes the page there.
    bool store();
    // Writes the page to that file; a failure gives a message (false).
    bool storeTo(const QString &fileName) const;

    // Captions of the view's own buttons (they follow the language words).
    static QString printCaption();
    static QString copyCaption();
    static QString storeCaption();

signals:
    // A link the view does not open itself (a remote or mail address) was handed on.
    void externalLinkOpened(const QUrl &url);

private:
    void anchorClicked(const QUrl &url);

    QTextBrowser *m_browser;
    LinkHandler m_linkHandler;
    std::optional<WindowServices> m_services;
    QToolButton *m_btnPrint = nullptr;
    QToolButton *m_btnCopy = nullptr;
    QToolButton *m_btnStore = nullptr;
};

}  // namespace havrion
