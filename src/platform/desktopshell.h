#pragma once
// Hands links and documents to the desktop's default handlers, and HTML to the clipboard.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace havrion {

// Longest text handed to the desktop.
constexpr int kMaxShellTextLength = 2047;

// What a link or document text may be opened as: an http, https or mailto
// address, or an existing local file (a path or a file: URL) that is not a
// program. Gives an empty QUrl for anything else, so other schemes and
// executable files never reach the desktop.
QUrl shellTarget(const QString &text);

// Opens the text through shellTarget(); false when refused, when hand-overs are shut, or
// when the desktop failed.
bool openInDesktop(const QString &text);

// Shuts (or opens again) every hand-over of a link or document to the desktop: while shut,
// openInDesktop refuses everything. A shop shuts it while a customer is at the computer,
// so that no customer reaches the desktop's browser (and through it the shop's files).
void SetDesktopHandoverShut(bool shut);
bool DesktopHandoverShut();

// Puts HTML on the clipboard: "text/html" with the fragment, and, under the
// Windows "HTML Format" name, the described form when one is given. No plain text.
void setClipboardHtml(const QString &fragment, const QByteArray &windowsHtmlFormat);

}  // namespace havrion
