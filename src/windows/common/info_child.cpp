#include "windows/common/info_child.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/infoviewer.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "platform/desktopshell.h"
#include "platform/knownfolders.h"
#include "widgets/windowplacement.h"
#include "windows/common/reportview.h"
#include "windows/common/windowtexts.h"

namespace havrion {
namespace {

QPointer<QWidget> g_owner;

QString tempDirectory() { return HasPreferences() ? preferences().TempDirectory() : tempFolder(); }

bool isWebAddress(const QString &address)
{
    const QString scheme = QUrl(address.trimmed()).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

}  // namespace

void SetViewerOwner(QWidget *mainWindow) { g_owner = mainWindow; }
QWidget *ViewerOwner() { return g_owner; }

TInfo_Child::TInfo_Child(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("Info_Child"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto makeButton = [this](const char *name, const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    btnPrint = makeButton("btnPrint", TReportView::printCaption());
    btnCopy = makeButton("btnCopy", TReportView::copyCaption());
    btnPrev = makeButton("btnPrev", QStringLiteral("<"));
    btnForward = makeButton("btnForward", QStringLiteral(">"));
    btnPrev->setToolTip(QStringLiteral("Vorige "));
    btnForward->setToolTip(QStringLiteral("Volgende "));
    btnTest = makeButton("btnTest", QStringLiteral("Test"));
    btnClose = makeButton("btnClose", CloseScreenCaption());

    auto *toolBar = new QHBoxLayout;
    toolBar->setContentsMargins(4, 4, 4, 0);
    toolBar->addWidget(btnPrint);
    toolBar->addWidget(btnCopy);
    toolBar->addWidget(btnPrev);
    toolBar->addWidget(btnForward);
    toolBar->addWidget(btnTest);
    toolBar->addStretch(1);
    toolBar->addWidget(btnClose);

    m_view = new TReportView(this, false);
    m_view->browser()->setObjectName(QStringLiteral("WB1"));

    paURL = new QFrame(this);
    paURL->setObjectName(QStringLiteral("paURL"));
    lblDocURL = new QLabel(paURL);
    lblDocURL->setObjectName(QStringLiteral("lblDocURL"));
    lblDocURL->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *urlLayout = new QHBoxLayout(paURL);
    urlLayout->setContentsMargins(4, 2, 4, 2);
    urlLayout->addWidget(lblDocURL, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(toolBar);
    layout->addWidget(m_view, 1);
    layout->addWidget(paURL);

    connect(btnPrint, &QToolButton::clicked, this, &TInfo_Child::btnPrintClick);
    connect(btnCopy, &QToolButton::clicked, this, &TInfo_Child::btnCopyClick);
    connect(btnClose, &QToolButton::clicked, this, &QWidget::close);
    connect(btnTest, &QToolButton::clicked, this,
            [] { VisHTMLFile(QStringLiteral("FileTest"), tempDirectory() + QStringLiteral("test.html")); });

    resize(kViewerDesignedWidth, kViewerDesignedHeight);
}

TInfo_Child::~TInfo_Child()
{
    if (!m_ownedFile.isEmpty())
        QFile::remove(m_ownedFile);
}

QTextBrowser *TInfo_Child::browser() const { return m_view->browser(); }

bool TInfo_Child::navigate(const QString &path, bool ownsFile)
{
    if (ownsFile) {
        if (!m_ownedFile.isEmpty() && m_ownedFile != path)
            QFile::remove(m_ownedFile);
        m_ownedFile = path;
    }
    return m_view->showFile(path);
}

void TInfo_Child::setPrevNextVisible(bool visible)
{
    btnPrev->setVisible(visible);
    btnForward->setVisible(visible);
}

void TInfo_Child::btnPrintClick() { m_view->print(); }

void TInfo_Child::btnCopyClick() { m_view->copyHtml(); }

void TInfo_Child::showEvent(QShowEvent *event)
{
    btnPrint->setText(TReportView::printCaption());
    btnClose->setText(CloseScreenCaption());
    btnTest->hide();
    // A help viewer keeps showing its address; other viewers have none.
    lblDocURL->setText(StartURL);
    paURL->setVisible(!StartURL.isEmpty());
    updateHistoryButtons();
    QWidget::showEvent(event);
}

void TInfo_Child::updateHistoryButtons()
{
    btnPrev->setEnabled(HistoryIndex > 0 && HistoryIndex < HistoryList.size());
    btnForward->setEnabled(HistoryIndex >= 0 && HistoryIndex + 1 < HistoryList.size());
}

TInfo_Child *VisHTMLText(const QString &html, const QString &caption, int size, bool showPrevNext)
{
    const Result<QString> page = WriteViewerPage(tempDirectory(), html);
    if (!page.ok()) {
        userMessages().error(page.error());
        return nullptr;
    }
    auto *viewer = new TInfo_Child(g_owner);
    if (g_owner)
        viewer->resize(ViewerWidth(g_owner->width(), size), viewer->height());
    viewer->setPrevNextVisible(showPrevNext);
    if (!caption.isEmpty())
        viewer->setWindowTitle(caption);
    CentreOnScreen(viewer);
    viewer->show();
    viewer->navigate(page.value(), true);
    return viewer;
}

TInfo_Child *VisHTMLFile(const QString &caption, const QString &path)
{
    const QString local = path.startsWith(QLatin1String("file:")) ? QUrl(path).toLocalFile() : path;
    if (!QFileInfo(local).isFile() || !QFileInfo(local).isReadable()) {
        userMessages().error(windowtexts::PaginaNietGetoond.arg(QDir::toNativeSeparators(local)));
        return nullptr;
    }
    auto *viewer = new TInfo_Child(g_owner);
    viewer->setWindowTitle(caption);
    CentreOnScreen(viewer);
    viewer->show();
    viewer->navigate(local);
    return viewer;
}

TInfo_Child *VisHelpScreenURL(const QString &caption, const QString &address)
{
    if (IsTestPageAddress(address)) {
        userMessages().information(LinkNotDevelopedMessage(address));
        return nullptr;
    }
    if (isWebAddress(address)) {
        if (!openInDesktop(address))
            userMessages().warning(windowtexts::WebpaginaNietGeopend.arg(address));
        return nullptr;
    }
    const QString local = address.startsWith(QLatin1String("file:")) ? QUrl(address).toLocalFile() : address;
    if (!QFileInfo(local).isFile()) {
        userMessages().error(windowtexts::PaginaNietGetoond.arg(address));
        return nullptr;
    }
    auto *viewer = new TInfo_Child(g_owner);
    viewer->StartURL = address;
    viewer->setWindowTitle(caption);
    const QString national = HasPreferences() ? preferences().NationalWebPage() : QString();
    viewer->resize(HelpViewerWidth(address, national), viewer->height());
    CentreOnScreen(viewer);
    viewer->show();
    viewer->navigate(local);
    return viewer;
}

}  // namespace havrion
