#include "platform/desktopshell.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace havrion {

namespace {

bool isOpenableLocalFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isAbsolute() || !info.isFile())
        return false;
    // Programs and desktop entries would run rather than open.
    if (info.isExecutable() || info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        return false;
    return true;
}

}  // namespace

QUrl shellTarget(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > kMaxShellTextLength)
        return {};
    const QUrl url(t, QUrl::TolerantMode);
    if (url.isValid() && !url.isRelative()) {
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            return url.host().isEmpty() ? QUrl() : url;
        if (scheme == QLatin1String("mailto"))
            return url.path().isEmpty() ? QUrl() : url;
        if (scheme == QLatin1String("file"))
            return url.isLocalFile() && isOpenableLocalFile(url.toLocalFile()) ? url : QUrl();
        // A one-letter "scheme" is a drive, not an address; nothing else is allowed.
        if (scheme.size() > 1)
            return {};
    }
    if (isOpenableLocalFile(t))
        return QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath());
    return {};
}

namespace {
bool g_handoverShut = false;
}  // namespace

void SetDesktopHandoverShut(bool shut) { g_handoverShut = shut; }

bool DesktopHandoverShut() { return g_handoverShut; }

bool openInDesktop(const QString &text)
{
    if (g_handoverShut)
        return false;
    const QUrl url = shellTarget(text);
    if (url.isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

void setClipboardHtml(const QString &fragment, const QByteArray &windowsHtmlFormat)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;  // no clipboard without a GUI application
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    auto *data = new QMimeData;
    data->setHtml(fragment);
    if (!windowsHtmlFormat.isEmpty())
        data->setData(QStringLiteral("application/x-qt-windows-mime;value=\"HTML Format\""), windowsHtmlFormat);
    clipboard->setMimeData(data);
}

}  // namespace havrion
