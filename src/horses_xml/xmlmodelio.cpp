/*
 * Turns values into the text of the model's XML files and back, and writes and reads those files
 * whole. On the way out the element and attribute helpers escape the values, callers collect the
 * results as lines, and SaveXmlLines joins them into one block of bytes. On the way in
 * ReadXmlDocument checks size, then nesting, then parses, and reports trouble as a failed result,
 * whereas the integer and Boolean readers throw. Notes travel between stored lines and a text
 * document. The functions share no state.
 */
#include "horses_xml/xmlmodelio.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>
#include <utility>

#include "foundation/componenttext.h"
#include "foundation/foundationtexts.h"
#include "foundation/htmlfragments.h"
#include "foundation/textroutines.h"
#include "horses_xml/horsexmltexts.h"
#include "platform/rtf.h"

namespace havrion {

QString XmlDateText(const QDate &date) { return DateToText(date.isValid() ? date : DelphiToDate(0)); }

QDate XmlTextDate(const QString &text)
{
    const QDate date = TextToDate(text);
    return date == DelphiToDate(0) ? QDate() : date;
}

QString XmlRealText(double value)
{
    // A value that is no number is written as 0, the value it always read back as: the
    // readers refuse a text that is no number.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // The shortest form writes 0.1 as 0.1 without a tail of rounding digits, and QString::number
    // ignores the user's locale, so the separator stays a dot.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

int XmlTextInt(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    // Fractions such as 12.5 and values beyond the int range such as 3000000000 fail here too, and
    // throw instead of being cut.
    const int value = t.toInt(&ok);
    if (!ok)
        throw ConversionError(foundationtexts::GeenGeheelGetal.arg(text));
    return value;
}

bool XmlTextBool(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Other numbers than 0 count as true, so -1 does as well. Unlike in XmlTextInt, an empty text
    // is an error here.
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (!ok)
        throw ConversionError(foundationtexts::GeenWaarheidswaarde.arg(text));
    return number != 0.0;
}

// A missing element and an empty one look the same to the caller.
QString XmlChildText(const QDomElement &node, const QString &name) { return node.firstChildElement(name).text(); }

bool XmlHasChildren(const QDomElement &node) { return !node.isNull() && node.hasChildNodes(); }

// The line break between the lines is part of the sum, so the lines ab and c give other bytes than
// a and bc.
int XmlLinesChecksum(const QStringList &lines) { return ChecksumOfBytes(lines.join(QLatin1Char('\n')).toUtf8()); }

namespace {

// Expects whole code points: the surrogate range D800 to DFFF is refused, so halves of a UTF-16
// pair must be joined before they are tested.
bool xmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Escapes the text; a CR always as a reference, LF and TAB when asked (in attributes).
QString escapedModelText(const QString &value, bool referLineBreaks, bool referTabs)
{
    QString out;
    out.reserve(value.size());
    const QString kept = XmlStorableText(value);
    // One pass over the original characters, so the ampersand of an entity just written is not
    // escaped again. Both halves of a surrogate pair go through the default case unchanged.
    for (QChar c : kept) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\r': out += QLatin1String("&#13;"); break;
        case '\n':
            if (referLineBreaks)
                out += QLatin1String("&#10;");
            else
                out += c;
            break;
        case '\t':
            if (referTabs)
                out += QLatin1String("&#9;");
            else
                out += c;
            break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

QString XmlStorableText(const QString &value)
{
    bool clean = true;
    for (char32_t c : value.toUcs4())
        clean = clean && xmlCharacter(c);
    // The loop alone would miss a lone surrogate, because toUcs4 has already replaced it with
    // U+FFFD, which XML allows; isValidUtf16 catches it.
    if (clean && value.isValidUtf16())
        return value;
    QString out;
    for (char32_t c : value.toUcs4())
        if (xmlCharacter(c))
            out += QString::fromUcs4(&c, 1);
    return out;
}

QString XmlModelText(const QString &value)
{
    if (!value.isEmpty() && value.trimmed().isEmpty()) {
        // Blanks only: a CDATA section keeps them (a CR in it still reads as LF).
        const QString kept = XmlStorableText(value);
        // The section cannot be ended early by its own content, which is blanks only. A text of
        // just a form feed counts as blank but loses that character, so it falls through and is
        // written as empty.
        if (!kept.isEmpty())
            return QStringLiteral("<![CDATA[") + kept + QStringLiteral("]]>");
    }
    return escapedModelText(value, false, false);
}

QString XmlModelAttributeText(const QString &value) { return escapedModelText(value, true, true); }

QString XmlModelElement(const QString &name, const QString &value)
{
    return XmlStartTag(name) + XmlModelText(value) + XmlEndTag(name);
}

QString XmlModelAttribute(const QString &name, const QString &value)
{
    return name + QLatin1String("=\"") + XmlModelAttributeText(value) + QLatin1String("\" ");
}

void XmlModelWriteStringList(QStringList &lines, const QStringList &items, const QString &outerName,
                             const QString &itemName, int indent)
{
    lines.append(SpaceString(indent) + XmlStartTag(outerName));
    const QString inner = SpaceString(indent + 2);
    for (const QString &item : items)
        lines.append(inner + XmlModelElement(itemName, item));
    lines.append(SpaceString(indent) + XmlEndTag(outerName));
}

void LinesToRichText(const QStringList &lines, QTextDocument &document)
{
    // a refused document is left empty
    static_cast<void>(readRtf(lines.join(QStringLiteral("\r\n")).toUtf8(), document));
}

QStringList RichTextToLines(const QTextDocument &document) { return TextBytesToLines(writeRtf(document)); }

void DiaryLinesToDocument(const QStringList &lines, QTextDocument &document)
{
    const QString text = lines.join(QStringLiteral("\r\n"));
    // The form is judged from the joined text on each call; no mark for it is stored beside the
    // lines.
    if (isRtf(text.toUtf8()))
        LinesToRichText(lines, document);
    else
        document.setPlainText(lines.join(QLatin1Char('\n')));
}

QStringList DocumentToDiaryLines(const QTextDocument &document)
{
    const QString text = document.toPlainText();
    // Splitting an empty text would give one empty line, so an empty diary is returned as no lines
    // at all.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

bool DiaryTextChanged(const QStringList &lines, const QTextDocument &document)
{
    // The stored lines go through the same conversion as the shown diary, so both texts are
    // normalised alike and RTF markup does not count as a difference. A change of formatting alone
    // is no change.
    QTextDocument stored;
    DiaryLinesToDocument(lines, stored);
    return stored.toPlainText() != document.toPlainText();
}

Outcome SaveXmlLines(const QString &fileName, const QStringList &lines)
{
    QString text = QString(XMLHeaderLine) + QStringLiteral("\r\n");
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    // The file is built completely in memory and handed over in one piece. The declaration is
    // added here, so the lines must not bring their own.
    return SaveFileBytes(fileName, QByteArray("\xEF\xBB\xBF") + text.toUtf8(), SaveKind::UserData);
}

namespace {

// The place where the document's elements first nest deeper than XmlModelMaxDepth; nothing
// when they never do. A document that is not well-formed is left to the parser, which names
// its fault.
std::optional<std::pair<qint64, qint64>> tooDeep(const QByteArray &bytes)
{
    // The stream reader builds no tree, so this pass copes with nesting that would burden the
    // document parser. A syntax error also makes atEnd true and ends the loop without a result.
    QXmlStreamReader xml(bytes);
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            // Depth 256 still passes and the 257th nested element is refused. An empty element
            // counts up and down again, so a long row of siblings adds no depth.
            if (++depth > XmlModelMaxDepth)
                return std::pair(xml.lineNumber(), xml.columnNumber());
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    return std::nullopt;
}

}  // namespace

Result<QDomDocument> ReadXmlDocument(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(foundationtexts::KanBestandNietOpenen.arg(QDir::toNativeSeparators(fileName), file.errorString()));
    // Tested before readAll, so an oversized file is not brought into memory. The limit is
    // 67108864 bytes, and a file of exactly that size is accepted.
    if (file.size() > XmlModelMaxFileSize)
        return Fail(horsexmltexts::FileTooLarge.arg(QDir::toNativeSeparators(fileName))
                        .arg(file.size())
                        .arg(XmlModelMaxFileSize));
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    QByteArray bytes = file.readAll();
    if (const auto deep = tooDeep(bytes))
        return Fail(foundationtexts::OpRegelEnKolom.arg(QDir::toNativeSeparators(fileName))
                        .arg(deep->first)
                        .arg(deep->second)
                        .arg(foundationtexts::ObjectenTeDiep));
    bool parsed = document.setContent(bytes, &message, &line, &column);
    // Older versions wrote control characters of a text as they were. In UTF-8 those bytes
    // stand only for themselves, so a file without a UTF-16 or UTF-32 mark is read again
    // without them.
    const bool wide =
        bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArray(2, 0));
    // In UTF-16 the letter A is the bytes 41 and 00, so dropping control bytes would tear ordinary
    // text apart.
    if (!parsed && !wide) {
        QByteArray cleaned;
        cleaned.reserve(bytes.size());
        for (char b : bytes) {
            // Where char is signed, the bytes of accented letters are negative and would fall
            // below 0x20; as unsigned values they are kept.
            const auto u = static_cast<unsigned char>(b);
            if (u >= 0x20 || u == 0x9 || u == 0xA || u == 0xD)
                cleaned += b;
        }
        // With the same size nothing was removed, and a second parse would only fail again.
        if (cleaned.size() != bytes.size()) {
            int cleanLine = 0;
            int cleanColumn = 0;
            QString cleanMessage;
            // The second attempt has its own message and position, so if it fails too, the error
            // reported still describes the file as it is on disk.
            if (document.setContent(cleaned, &cleanMessage, &cleanLine, &cleanColumn))
                parsed = true;
        }
    }
    if (!parsed) {
        return Fail(
            foundationtexts::OpRegelEnKolom.arg(QDir::toNativeSeparators(fileName)).arg(line).arg(column).arg(message));
    }
    return document;
}

}  // namespace havrion
