#include "windows/common/reportview.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QPrinter>
#include <QResizeEvent>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/foundationtexts.h"
#include "foundation/leanframedtables.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/reportviewhtml.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/horsetexts.h"
#include "platform/codepage.h"
#include "platform/desktopshell.h"
#include "widgets/mdichildwindow.h"
#include "windows/common/directprint.h"
#include "windows/common/windowtexts.h"

namespace havrion {
namespace {

const char *const kReportFilter = "HTML|*.htm;*.html";

QString readPageFile(const QString &path)
{
    // Report files are written in the report code page.
    const Result<QString> page = ReadReportFile(path);
    return page ? *page : QString();
}

}  // namespace

// The view's browser: a report file is read as the page the viewer lays out quickest (the
// same picture, see LeanFramedTables), with a left and a right table side by side in one
// row as a web browser floats them (ReportViewHtml); the bytes of the page and of the local pictures it
// loaded are kept, so that a page shown again unchanged is not laid out again.
class TReportBrowser final : public QTextBrowser {
public:
    explicit TReportBrowser(QWidget *parent) : QTextBrowser(parent)
    {
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        connect(document(), &QTextDocument::contentsChanged, this, [this] { ++m_edits; });
    }

    QVariant loadResource(int type, const QUrl &name) override
    {
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (type == QTextDocument::ImageResource && !url.isLocalFile())
            return remotePicture(url);
        if (!url.isLocalFile() || (type != QTextDocument::HtmlResource && type != QTextDocument::ImageResource)) {
            // A picture found elsewhere (through the search paths): its file is not watched.
            m_untrackedPicture = m_untrackedPicture || type == QTextDocument::ImageResource;
            return QTextBrowser::loadResource(type, name);
        }
        QFile file(url.toLocalFile());
        if (!file.open(QIODevice::ReadOnly)) {
            m_untrackedPicture = m_untrackedPicture || type == QTextDocument::ImageResource;
            return QTextBrowser::loadResource(type, name);
        }
        const QByteArray bytes = file.readAll();
        if (type == QTextDocument::ImageResource) {
            m_pictures.append({file.fileName(), bytes});
            return fittedPicture(bytes);
        }
        m_page = url;
        m_pageBytes = bytes;
        m_pictures.clear();
        m_remotePictures.clear();
        m_untrackedPicture = false;
        m_html = QString();
        // Decoded as the browser decodes a page: by its declared character set, else UTF-8.
        QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
        if (!decoder.isValid())
            decoder = QStringDecoder(QStringDecoder::Utf8);
        return LeanFramedTables(ReportViewHtml(decoder.decode(bytes)));
    }

    // After a page was shown: what the document now holds is that page.
    void pageShown()
    {
        m_revision = document()->revision();
        m_htmlSource = source();
        m_shownDocument = document();
        m_shownEdits = m_edits;
    }

    // Before a page made in memory is set: the page and search paths it is shown with; the
    // pictures it loads are noted from here on.
    void htmlToBeShown(const QString &page, const QStringList &searchPaths)
    {
        m_page.clear();
        m_pageBytes.clear();
        m_pictures.clear();
        m_remotePictures.clear();
        m_untrackedPicture = false;
        m_html = page;
        m_htmlSearchPaths = searchPaths;
    }

    // True when the browser shows that page made in memory, with the same search paths, and
    // no picture it loaded has changed since (a picture not read from a file of its own
    // counts as changed).
    bool showsUnchangedHtml(const QString &page, const QStringList &searchPaths) const
    {
        if (m_html.isNull() || page != m_html || searchPaths != m_htmlSearchPaths || source() != m_htmlSource ||
            this->searchPaths() != searchPaths || document() != m_shownDocument || m_edits != m_shownEdits ||
            m_untrackedPicture)
            return false;
        return picturesUnchanged();
    }

    // True when the browser shows url from its file and neither the file nor a local
    // picture it loaded has changed since.
    bool showsUnchanged(const QUrl &url) const
    {
        if (m_page.isEmpty() || url != m_page || source() != url || document()->revision() != m_revision)
            return false;
        if (!sameBytes(url.toLocalFile(), m_pageBytes))
            return false;
        return picturesUnchanged();
    }

    // A new width lays the page out again, which may show or hide the vertical scroll bar
    // and so change the view's width once more (then the width follows it).
    void fitWrapWidth()
    {
        constexpr int kInset = 4;
        for (int tries = 0; tries < 3; ++tries) {
            const int width = std::max(0, viewport()->width() - kInset);
            if (lineWrapColumnOrWidth() == width)
                return;
            setLineWrapColumnOrWidth(width);
        }
    }

protected:
    // The page is laid out a few pixels inside the view: a table as wide as the page comes
    // out up to a pixel or so wider than the width it was given, which brought a sideways
    // scroll bar for nothing.
    void resizeEvent(QResizeEvent *event) override
    {
        QTextBrowser::resizeEvent(event);
        fitWrapWidth();
    }

private:
    // A picture wider than the view (a chart drawn for the printed page) is shown at the
    // view's width, so that it is seen whole.
    QVariant fittedPicture(const QByteArray &bytes) const
    {
        const int room = lineWrapColumnOrWidth() - 2 * int(document()->documentMargin());
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        if (room <= 0 || reader.size().width() <= room)
            return bytes;
        const QImage picture = reader.read();
        return picture.isNull() ? QVariant(bytes) : QVariant(picture.scaledToWidth(room, Qt::SmoothTransformation));
    }

    // The logos folder's copy of a picture on the web, empty when there is none.
    QString localCopy(const QUrl &url) const
    {
        // The settings of the view's window; a view standing on its own (a page made before
        // its window) takes the program's. No settings object is made here: making one puts
        // the default nutrient choice in force over the user's.
        const auto *view = qobject_cast<const TReportView *>(parentWidget());
        const WindowServices *services = view ? view->services() : nullptr;
        const TPreferences &prefs = services ? services->preferencesOrDefaults() : preferencesOrDefaults();
        return LocalCopyOfLogo(url.toString(), prefs.VendrelLogosResourceURL(QString()),
                               TPreferences::Logosdirectory());
    }

    // A picture on the web: the logos folder's copy of a logo, otherwise nothing to see (the
    // view fetches nothing, and a broken picture's grey box is no help to anyone).
    QVariant remotePicture(const QUrl &url)
    {
        const QString local = localCopy(url);
        // Another copy, or one that comes later, shows another logo: the page is not
        // unchanged then.
        m_remotePictures.append({url, local});
        QFile file(local);
        if (!local.isEmpty() && file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            m_pictures.append({file.fileName(), bytes});
            return bytes;
        }
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }

    // Every picture the page loaded would load as it did: the same bytes from the same file,
    // the same local copy of a picture on the web (or still none).
    bool picturesUnchanged() const
    {
        for (const auto &[path, bytes] : m_pictures)
            if (!sameBytes(path, bytes))
                return false;
        for (const auto &[url, local] : m_remotePictures)
            if (localCopy(url) != local)
                return false;
        return true;
    }

    static bool sameBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.size() == bytes.size() && file.readAll() == bytes;
    }

    QUrl m_page;
    QByteArray m_pageBytes;
    QList<std::pair<QString, QByteArray>> m_pictures;
    // The pictures on the web the page showed and the local copy each was shown from (empty
    // for none).
    QList<std::pair<QUrl, QString>> m_remotePictures;
    bool m_untrackedPicture = false;  // a picture of the page was found without a file of its own
    QString m_html;                   // the page made in memory on view (null: none)
    QStringList m_htmlSearchPaths;
    QUrl m_htmlSource;  // the browser's address while it showed that page
    int m_revision = -1;
    // The document shown and the count of its content changes then, against a change made
    // to it from outside after the page was set.
    const QTextDocument *m_shownDocument = nullptr;
    quint64 m_edits = 0;
    quint64 m_shownEdits = 0;
};

QString TReportView::printCaption() { return windowtexts::Print; }
QString TReportView::copyCaption() { return horsetexts::Kopieer; }
QString TReportView::storeCaption() { return foundationtexts::Opslaan; }

TReportView::TReportView(QWidget *parent, bool buttons) : QWidget(parent), m_browser(new TReportBrowser(this))
{
    setObjectName(QStringLiteral("reportView"));
    m_browser->setObjectName(QStringLiteral("browser"));
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &TReportView::anchorClicked);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (buttons) {
        auto *bar = new QHBoxLayout;
        auto makeButton = [this, bar](const char *name, const QString &text) {
            auto *b = new QToolButton(this);
            b->setObjectName(QLatin1String(name));
            b->setText(text);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            bar->addWidget(b);
            return b;
        };
        m_btnPrint = makeButton("btnPrint", printCaption());
        m_btnCopy = makeButton("btnCopy", copyCaption());
        m_btnStore = makeButton("btnStore", storeCaption());
        bar->addStretch(1);
        layout->addLayout(bar);
        connect(m_btnPrint, &QToolButton::clicked, this, [this] { print(); });
        connect(m_btnCopy, &QToolButton::clicked, this, [this] { copyHtml(); });
        connect(m_btnStore, &QToolButton::clicked, this, [this] { store(); });
    }
    layout->addWidget(m_browser, 1);
}

void TReportView::setButtons(bool buttons)
{
    if (buttons || !m_btnPrint)
        return;
    for (QToolButton **b : {&m_btnPrint, &m_btnCopy, &m_btnStore}) {
        delete *b;
        *b = nullptr;
    }
    // The emptied button bar above the browser goes too.
    if (QLayoutItem *bar = layout()->itemAt(0); bar && bar->layout()) {
        layout()->removeItem(bar);
        delete bar;
    }
}

void TReportView::setButtonsShown(bool shown)
{
    for (QToolButton *b : {m_btnPrint, m_btnCopy, m_btnStore})
        if (b)
            b->setVisible(shown);
}

bool TReportView::showFile(const QString &path)
{
    const QUrl url = path.startsWith(QLatin1String("file:")) ? QUrl(path) : QUrl::fromLocalFile(path);
    if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isReadable())
        return false;
    // A report is mostly longer than the view: laid out with its scroll bar from the start,
    // it is laid out once, not once more when the scroll bar appears and narrows the page.
    // A page that fits is laid out again without it when the bar goes.
    // The page on view, unchanged in its file and pictures, stays as it is laid out.
    if (static_cast<TReportBrowser *>(m_browser)->showsUnchanged(url))
        return true;
    const Qt::ScrollBarPolicy policy = m_browser->verticalScrollBarPolicy();
    const bool barFirst = policy == Qt::ScrollBarAsNeeded && m_browser->isVisible();
    if (barFirst)
        m_browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A report written again under the same name is read again, with its pictures: the
    // browser only scrolls when it is handed the address it already shows.
    if (m_browser->source() == url)
        m_browser->reload();
    else
        m_browser->setSource(url, QTextDocument::HtmlResource);
    if (barFirst) {
        m_browser->setVerticalScrollBarPolicy(policy);
        static_cast<TReportBrowser *>(m_browser)->fitWrapWidth();
    }
    static_cast<TReportBrowser *>(m_browser)->pageShown();
    return true;
}

void TReportView::showHtml(const QString &html, const QString &folder)
{
    auto *browser = static_cast<TReportBrowser *>(m_browser);
    const QString page = LeanFramedTables(ReportViewHtml(html));
    const QStringList searchPaths = folder.isEmpty() ? QStringList() : QStringList{folder};
    // The same page on view, its pictures unchanged, stays as it is laid out (a window shows
    // its page again on every visit and after every change it hears of).
    if (browser->showsUnchangedHtml(page, searchPaths))
        return;
    m_browser->setSource(QUrl());
    m_browser->setSearchPaths(searchPaths);
    // Laid out with its scroll bar from the start, as a file is (see showFile).
    const Qt::ScrollBarPolicy policy = m_browser->verticalScrollBarPolicy();
    const bool barFirst = policy == Qt::ScrollBarAsNeeded && m_browser->isVisible();
    if (barFirst)
        m_browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    browser->htmlToBeShown(page, searchPaths);
    m_browser->setHtml(page);
    if (barFirst) {
        m_browser->setVerticalScrollBarPolicy(policy);
        browser->fitWrapWidth();
    }
    browser->pageShown();
}

QUrl TReportView::source() const { return m_browser->source(); }

QString TReportView::pageHtml() const
{
    const QUrl url = m_browser->source();
    if (url.isLocalFile()) {
        const QString text = readPageFile(url.toLocalFile());
        if (!text.isEmpty())
            return text;
    }
    return m_browser->toHtml();
}

bool TReportView::print()
{
    return PrintShownPage(*m_browser->document(), this, services() ? services()->messages() : userMessages());
}

void TReportView::printTo(QPrinter *printer) const
{
    if (printer)
        PrintPage(*m_browser->document(), *printer);
}

void TReportView::copyHtml() const { CopyHtmlToClipboard(pageHtml()); }

const WindowServices *TReportView::services() const
{
    if (m_services)
        return &*m_services;
    // The services of the MDI window the view lies in.
    for (const QWidget *widget = parentWidget(); widget; widget = widget->parentWidget())
        if (auto *window = qobject_cast<const MdiChildWindow *>(widget))
            return &window->services();
    return nullptr;
}

bool TReportView::store()
{
    const WindowServices *services = this->services();
    if (!services)
        return false;
    QString folder;
    if (services->hasPreferences())
        folder = services->preferences().ActiveSaveDirectory();
    const QString fileName =
        services->messages().saveFileName(storeCaption(), folder, QString::fromLatin1(kReportFilter));
    if (fileName.isEmpty())
        return false;
    return storeTo(fileName);
}

bool TReportView::storeTo(const QString &fileName) const
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = ReportFileBytes(pageHtml());
        if (file.write(bytes) == bytes.size() && file.commit())
            return true;
    }
    if (const WindowServices *services = this->services())
        services->messages().error(
            windowtexts::PaginaNietBewaard.arg(QDir::toNativeSeparators(fileName), file.errorString()));
    return false;
}

void TReportView::anchorClicked(const QUrl &link)
{
    if (link.scheme().isEmpty() && link.path().isEmpty() && link.hasFragment()) {
        m_browser->scrollToAnchor(link.fragment());
        return;
    }
    const QUrl url = m_browser->source().resolved(link);
    if (m_linkHandler && m_linkHandler(url))
        return;
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("htm") || suffix == QLatin1String("html")) {
            showFile(path);
            return;
        }
    }
    // Web pages, mail addresses and other documents go to the desktop.
    if (openInDesktop(url.toString()))
        emit externalLinkOpened(url);
}

}  // namespace havrion
