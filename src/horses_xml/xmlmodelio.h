#pragma once
// What the readers and writers of the XML horse model share: the value forms of dates,
// reals, integers and Booleans in its files, child look-up, the stored-form checksum and
// writing or reading a whole file.

#include <QDate>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include "platform/result.h"
#include "platform/safesave.h"

class QTextDocument;

namespace havrion {

// "dd/mm/yyyy"; a date that is not set is written as 30/12/1899, the day 0 stands for.
QString XmlDateText(const QDate &date);
// Reads "dd/mm/yyyy"; 30/12/1899 reads as a date that is not set. Throws ConversionError.
QDate XmlTextDate(const QString &text);
// The shortest text that reads back as the same double, "." as separator; 0 for a value
// that is no finite number.
QString XmlRealText(double value);
// An integer; the empty text gives 0. Throws ConversionError for any other non-number.
int XmlTextInt(const QString &text);
// "True" and "False" in any case, or a number (0 false). Throws ConversionError otherwise.
bool XmlTextBool(const QString &text);
// The text of the first child element of that name; empty when there is none.
QString XmlChildText(const QDomElement &node, const QString &name);
// True when the node has at least one child node.
bool XmlHasChildren(const QDomElement &node);
// A checksum of stored lines: changes whenever one of them changes.
int XmlLinesChecksum(const QStringList &lines);

// Text values as the model's files hold them, so that every text reads back as it was
// written: & < > " as entities; CR, LF and TAB as character references (a parser turns a
// CR into LF and, inside an attribute, each of them into a blank); a text of blanks only
// (which a parser drops) as a CDATA section; characters that XML 1.0 cannot hold (control
// characters, lone surrogates, U+FFFE and U+FFFF) left out, since a file holding one
// cannot be read at all.
QString XmlModelText(const QString &value);
QString XmlModelAttributeText(const QString &value);
// Start tag, XmlModelText of the value, end tag.
QString XmlModelElement(const QString &name, const QString &value);
// name="XmlModelAttributeText of the value" and a blank.
QString XmlModelAttribute(const QString &name, const QString &value);
// XmlWriteStringList with the items as XmlModelText.
void XmlModelWriteStringList(QStringList &lines, const QStringList &items, const QString &outerName,
                             const QString &itemName, int indent);
// The characters a text of the model can hold in its file: the text without those that
// XML 1.0 cannot hold.
QString XmlStorableText(const QString &value);

// Notes kept as lines of RTF (the stable diary, the horse's memos): the lines joined are the
// RTF document. Old notes that are plain text show as plain text.
void LinesToRichText(const QStringList &lines, QTextDocument &document);
QStringList RichTextToLines(const QTextDocument &document);

// The stable diary: its notes kept as plain text lines. A diary stored as lines of RTF (the
// stable files of earlier versions) still reads, and keeps its stored lines until its text
// is edited (DiaryTextChanged).
void DiaryLinesToDocument(const QStringList &lines, QTextDocument &document);
QStringList DocumentToDiaryLines(const QTextDocument &document);
// True when the document's text differs from the text of the stored lines.
bool DiaryTextChanged(const QStringList &lines, const QTextDocument &document);

// Writes the XML declaration and the lines, ended by CR LF, as UTF-8 with byte-order mark,
// through the save helper.
Outcome SaveXmlLines(const QString &fileName, const QStringList &lines);
// No file of the model nests its elements more than a dozen levels deep or comes near a few
// megabytes. A file beyond these limits is refused before it is parsed: the document parser
// takes hours over elements nested a million deep, and the memory of the machine over a
// file of gigabytes. Both limits leave room for lists many times larger than any kept.
inline constexpr int XmlModelMaxDepth = 256;
inline constexpr qint64 XmlModelMaxFileSize = qint64(64) * 1024 * 1024;
// Reads and parses a file, or gives the reason (file, line and column for bad XML). A
// UTF-8 file that older versions wrote with control characters inside a text (which XML
// cannot hold) is read without them.
Result<QDomDocument> ReadXmlDocument(const QString &fileName);

}  // namespace havrion
