#pragma once
// The HTML viewer (TInfo_Child) and the three ways to open one. A viewer is a window of
// its own, owned by the main window, made per call and freed when it is closed.

#include <QStringList>
#include <QWidget>

class QLabel;
class QTextBrowser;
class QToolButton;
class QFrame;

namespace havrion {

class TReportView;

class TInfo_Child : public QWidget {
    Q_OBJECT
public:
    explicit TInfo_Child(QWidget *owner);
    // Deletes the page file the viewer was given to keep.
    ~TInfo_Child() override;

    // The address a help viewer was opened with.
    QString StartURL;
    // Navigation history; the viewer records none, so the buttons stay disabled.
    QStringList HistoryList;
    int HistoryIndex = -1;

    // Shows a local file; the viewer deletes it when it closes when ownsFile is set.
    bool navigate(const QString &path, bool ownsFile = false);
    void setPrevNextVisible(bool visible);
    QString pageFile() const { return m_ownedFile; }
    TReportView *view() const { return m_view; }
    QTextBrowser *browser() const;

    // The page printed through the print dialog (btnPrint).
    void btnPrintClick();
    // The page as HTML on the clipboard.
    void btnCopyClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateHistoryButtons();

    QToolButton *btnPrint;
    QToolButton *btnCopy;
    QToolButton *btnPrev;
    QToolButton *btnForward;
    QToolButton *btnTest;
    QToolButton *btnClose;
    TReportView *m_view;
    QFrame *paURL;
    QLabel *lblDocURL;
    QString m_ownedFile;
};

// The window viewers belong to (the main window); nullptr leaves them without owner.
void SetViewerOwner(QWidget *mainWindow);
QWidget *ViewerOwner();

// Writes program-made HTML to a page file of its own in the temporary folder and shows
// it in a new viewer: a quarter, 45 % or 80 % of the main window wide for size 0, 1 or 2
// (other sizes keep the designed width); the caption when not empty. A page that cannot
// be written is reported to the user and no viewer opens (nullptr).
TInfo_Child *VisHTMLText(const QString &html, const QString &caption, int size, bool showPrevNext);
// Shows a local file in a new viewer with that caption (nullptr, after a message, when
// the file cannot be read).
TInfo_Child *VisHTMLFile(const QString &caption, const QString &path);
// A help page: an address containing "TestPage" gives the "Link not developed!" message;
// a web address opens in the desktop's web browser (the viewer fetches no web pages), so
// no viewer opens; a local page opens in a new viewer captioned and labelled with it.
TInfo_Child *VisHelpScreenURL(const QString &caption, const QString &address);

}  // namespace havrion
