#pragma once
// The Windows-1252 code page, used for files kept in "the system's code page"
// (report files, the feed collection's inner text, older text files).

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace havrion {

// Every byte decodes to one character. The five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the control character of
// the same number, so that any byte sequence survives a decode/encode round trip.
QString fromWindows1252(const QByteArray &bytes);

// Characters outside the code page become '?' (one per character, also for a
// character outside the Basic Multilingual Plane).
QByteArray toWindows1252(const QString &text);
// toWindows1252 appended to `out`, for text written in many pieces into one buffer.
void appendWindows1252(QByteArray &out, QStringView text);
// toWindows1252 written at `to`, which has room for text.size() bytes (no character takes more
// than one); returns the end of the bytes written.
char *writeWindows1252(char *to, QStringView text);

// As toWindows1252, but characters outside the code page become numeric
// character references "&#N;" (N the decimal code point), for HTML text.
QByteArray toWindows1252Html(const QString &text);

// True when the character has a byte of its own in Windows-1252.
bool isWindows1252Char(char32_t codePoint);

}  // namespace havrion
