#pragma once
// Hands links and documents to the desktop's default handlers, and HTML to the clipboard.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

namespace havrion {

// Longest text handed to the desktop.
constexpr int kMaxShellTextLength = 2047;

// What a link or document text may be opened as: an http, https or mailto
// address, or an existing local file (a path or a file: URL) that is not a
// program. A mailto address is the address alone: a plain address (IsPlainMailAddress),
// no query ("?subject=", "?attach=") and no fragment. Gives an empty QUrl for anything
// else, so other schemes, executable files and mail-program instructions never reach the
// desktop.
QUrl shellTarget(const QString &text);

// How a hand-over to the desktop ended.
enum class DesktopOpen {
    Refused,  // not a target (shellTarget), or hand-overs are shut
    Opened,
    Failed,  // the desktop could not open it
};
DesktopOpen handToDesktop(const QString &text);

// Opens the text through shellTarget(); false when refused, when hand-overs are shut, or
// when the desktop failed.
bool openInDesktop(const QString &text);

// The desktop's short warning sound. The program installs its toolkit's sound at start;
// without one, nothing sounds. An empty function takes it out again.
void SetBeep(std::function<void()> beep);
void Beep();

// Shuts (or opens again) every hand-over of a link or document to the desktop: while shut,
// openInDesktop refuses everything. A shop shuts it while a customer is at the computer,
// so that no customer reaches the desktop's browser (and through it the shop's files).
void SetDesktopHandoverShut(bool shut);
bool DesktopHandoverShut();

// Puts HTML on the clipboard: "text/html" with the fragment, and, under the
// Windows "HTML Format" name, the described form when one is given. No plain text.
void setClipboardHtml(const QString &fragment, const QByteArray &windowsHtmlFormat);

}  // namespace havrion
