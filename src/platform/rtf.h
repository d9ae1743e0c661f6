#pragma once
// Rich text as RTF bytes: the horse diary, the stable notes and the horse memos are
// kept as the bytes of an RTF document. The reader fills a QTextDocument from them,
// the writer turns a QTextDocument back into RTF.
//
// The reader takes the part of RTF that notes and diaries hold and that common word
// processors write: font and colour tables, paragraphs with alignment and indents,
// bold, italic, underline, strike-out, font, size, colour and highlight, tabs, line
// breaks, special characters, "\'hh" in the document's code page and "\uN" with its
// fallback count. Destinations marked "\*" and the known non-text destinations
// (style sheet, document information, pictures, headers, ...) are skipped; any other
// unknown control word is ignored. Broken RTF (unbalanced braces, cut-off text) is
// read as far as it goes. Bytes that are not RTF at all are read as plain text in
// Windows-1252 (UTF-8 when they begin with its byte-order mark), so old plain memos
// still show.

#include <QByteArray>
#include <QString>

#include "platform/result.h"

class QTextDocument;

namespace havrion {

// Deepest nesting of groups the reader accepts; deeper documents are refused.
inline constexpr int kRtfMaxGroupDepth = 512;

// Largest document the reader accepts, in bytes.
inline constexpr qsizetype kRtfMaxBytes = 32 * 1024 * 1024;

// True when the bytes are an RTF document: they begin with "{\rtf" after blanks
// (and maybe more "{"), or hold nothing but opening braces.
bool isRtf(const QByteArray &bytes);

// Replaces the content of the document by the text of the bytes (RTF or plain
// text). A refused document (too large, nested too deeply) leaves the document
// empty and gives the reason; nothing else makes the reader fail.
Outcome readRtf(const QByteArray &bytes, QTextDocument &document);

// The document as RTF: font and colour tables, then one "\par"-ended paragraph per
// block. Only 7-bit bytes are written: a character of Windows-1252 as "\'hh", any
// other as "\uN?".
QByteArray writeRtf(const QTextDocument &document);

}  // namespace havrion
