#include "platform/desktopshell.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/mailhandover.h"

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

// The address alone, as a mailto address; empty when the text after the scheme is not a
// plain address (so a query that tells the mail program to attach a file, or any other
// instruction, never reaches it).
QUrl mailTarget(const QString &text)
{
    const QString address = text.mid(text.indexOf(QLatin1Char(':')) + 1);
    if (!IsPlainMailAddress(address))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return url;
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
            return mailTarget(t);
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

DesktopOpen handToDesktop(const QString &text)
{
    if (g_handoverShut)
        return DesktopOpen::Refused;
    const QUrl url = shellTarget(text);
    if (url.isEmpty())
        return DesktopOpen::Refused;
    return QDesktopServices::openUrl(url) ? DesktopOpen::Opened : DesktopOpen::Failed;
}

bool openInDesktop(const QString &text) { return handToDesktop(text) == DesktopOpen::Opened; }

namespace {
std::function<void()> &beepSlot()
{
    static std::function<void()> beep;
    return beep;
}
}  // namespace

void SetBeep(std::function<void()> beep) { beepSlot() = std::move(beep); }

void Beep()
{
    if (const std::function<void()> &beep = beepSlot())
        beep();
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
