#include "windows/common/info_child.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include "foundation/infoviewer.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "platform/desktopshell.h"
#include "platform/knownfolders.h"
#include "widgets/windowmanager.h"
#include "widgets/windowplacement.h"
#include "windows/common/reportview.h"
#include "windows/common/windowtexts.h"

#include "ui_info_child.h"

namespace havrion {
namespace {

QString tempDirectory(const WindowServices &services)
{
    return services.hasPreferences() ? services.preferences().TempDirectory() : tempFolder();
}

// The main window of the services' window manager, which owns the viewers.
QWidget *ownerOf(const WindowServices &services)
{
    QMdiArea *area = services.windows() ? services.windows()->mdiArea() : nullptr;
    return area ? area->window() : nullptr;
}

bool isWebAddress(const QString &address)
{
    const QString scheme = QUrl(address.trimmed()).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

}  // namespace

TInfo_Child::TInfo_Child(const WindowServices &services, QWidget *owner)
    : QWidget(owner, Qt::Window), ui(std::make_unique<Ui::TInfo_Child>()), m_services(services)
{
    ui->setupUi(this);
    ui->wbPage->setServices(services);
    setAttribute(Qt::WA_DeleteOnClose);
    // The command captions follow the language words (again at each show).
    ui->btnPrint->setText(TReportView::printCaption());
    ui->btnCopy->setText(TReportView::copyCaption());
    ui->btnClose->setText(CloseScreenCaption());
    ui->wbPage->browser()->setObjectName(QStringLiteral("WB1"));

    connect(ui->btnPrint, &QToolButton::clicked, this, &TInfo_Child::btnPrintClick);
    connect(ui->btnCopy, &QToolButton::clicked, this, &TInfo_Child::btnCopyClick);
    connect(ui->btnClose, &QToolButton::clicked, this, &QWidget::close);
    connect(ui->btnTest, &QToolButton::clicked, this, [this] {
        VisHTMLFile(m_services, QStringLiteral("FileTest"), tempDirectory(m_services) + QStringLiteral("test.html"));
    });

    resize(kViewerDesignedWidth, kViewerDesignedHeight);
}

TInfo_Child::~TInfo_Child()
{
    if (!m_ownedFile.isEmpty())
        QFile::remove(m_ownedFile);
}

QTextBrowser *TInfo_Child::browser() const { return ui->wbPage->browser(); }

void TInfo_Child::setStartUrl(const QString &address)
{
    m_startUrl = address;
    showStartUrl();
}

bool TInfo_Child::navigate(const QString &path, bool ownsFile)
{
    if (ownsFile) {
        if (!m_ownedFile.isEmpty() && m_ownedFile != path)
            QFile::remove(m_ownedFile);
        m_ownedFile = path;
    }
    return ui->wbPage->showFile(path);
}

void TInfo_Child::setPrevNextVisible(bool visible)
{
    ui->btnPrev->setVisible(visible);
    ui->btnForward->setVisible(visible);
}

void TInfo_Child::btnPrintClick() { ui->wbPage->print(); }

void TInfo_Child::btnCopyClick() { ui->wbPage->copyHtml(); }

void TInfo_Child::showEvent(QShowEvent *event)
{
    ui->btnPrint->setText(TReportView::printCaption());
    ui->btnClose->setText(CloseScreenCaption());
    ui->btnTest->hide();
    showStartUrl();
    updateHistoryButtons();
    QWidget::showEvent(event);
}

// A help viewer keeps showing its address; other viewers have none.
void TInfo_Child::showStartUrl()
{
    ui->lblDocURL->setText(m_startUrl);
    ui->paURL->setVisible(!m_startUrl.isEmpty());
}

void TInfo_Child::updateHistoryButtons()
{
    ui->btnPrev->setEnabled(m_historyIndex > 0 && m_historyIndex < m_history.size());
    ui->btnForward->setEnabled(m_historyIndex >= 0 && m_historyIndex + 1 < m_history.size());
}

TInfo_Child *VisHTMLText(const WindowServices &services, const QString &html, const QString &caption, int size,
                         bool showPrevNext)
{
    const Result<QString> page = WriteViewerPage(tempDirectory(services), html);
    if (!page.ok()) {
        services.messages().error(page.error());
        return nullptr;
    }
    auto *viewer = new TInfo_Child(services, ownerOf(services));
    if (QWidget *owner = viewer->parentWidget())
        viewer->resize(ViewerWidth(owner->width(), size), viewer->height());
    viewer->setPrevNextVisible(showPrevNext);
    if (!caption.isEmpty())
        viewer->setWindowTitle(caption);
    CentreOnScreen(viewer);
    viewer->show();
    viewer->navigate(page.value(), true);
    return viewer;
}

TInfo_Child *VisHTMLFile(const WindowServices &services, const QString &caption, const QString &path)
{
    const QString local = path.startsWith(QLatin1String("file:")) ? QUrl(path).toLocalFile() : path;
    if (!QFileInfo(local).isFile() || !QFileInfo(local).isReadable()) {
        services.messages().error(windowtexts::PaginaNietGetoond.arg(QDir::toNativeSeparators(local)));
        return nullptr;
    }
    auto *viewer = new TInfo_Child(services, ownerOf(services));
    viewer->setWindowTitle(caption);
    CentreOnScreen(viewer);
    viewer->show();
    viewer->navigate(local);
    return viewer;
}

TInfo_Child *VisHelpScreenURL(const WindowServices &services, const QString &caption, const QString &address)
{
    if (IsTestPageAddress(address)) {
        services.messages().information(LinkNotDevelopedMessage(address));
        return nullptr;
    }
    QString local = address.startsWith(QLatin1String("file:")) ? QUrl(address).toLocalFile() : address;
    if (isWebAddress(address)) {
        // Web pages go to the desktop's browser; while hand-overs to the desktop are shut (a
        // shop's customer) a help page is fetched and shown here, and a mail address is not
        // followed.
        if (!DesktopHandoverShut()) {
            if (!openInDesktop(address))
                services.messages().warning(windowtexts::WebpaginaNietGeopend.arg(address));
            return nullptr;
        }
        if (QUrl(address.trimmed()).scheme().toLower() == QLatin1String("mailto"))
            return nullptr;
        const Result<QString> fetched = FetchViewerPage(tempDirectory(services), address.trimmed());
        if (!fetched) {
            services.messages().warning(fetched.error());
            return nullptr;
        }
        local = fetched.value();
    }
    if (!QFileInfo(local).isFile()) {
        services.messages().error(windowtexts::PaginaNietGetoond.arg(address));
        return nullptr;
    }
    auto *viewer = new TInfo_Child(services, ownerOf(services));
    viewer->setStartUrl(address);
    viewer->setWindowTitle(caption);
    const QString national = services.hasPreferences() ? services.preferences().NationalWebPage() : QString();
    viewer->resize(HelpViewerWidth(address, national), viewer->height());
    CentreOnScreen(viewer);
    viewer->show();
    viewer->navigate(local, local != address && isWebAddress(address));
    return viewer;
}

}  // namespace havrion
