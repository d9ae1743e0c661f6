#include "horses_xml/xmlmodelio.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

#include "foundation/componenttext.h"
#include "foundation/htmlfragments.h"
#include "foundation/textroutines.h"
#include "platform/rtf.h"

namespace havrion {

QString XmlDateText(const QDate &date) { return DateToText(date.isValid() ? date : DelphiToDate(0)); }

QDate XmlTextDate(const QString &text)
{
    const QDate date = TextToDate(text);
    return date == DelphiToDate(0) ? QDate() : date;
}

QString XmlRealText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

int XmlTextInt(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int value = t.toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

bool XmlTextBool(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
    return number != 0.0;
}

QString XmlChildText(const QDomElement &node, const QString &name) { return node.firstChildElement(name).text(); }

bool XmlHasChildren(const QDomElement &node) { return !node.isNull() && node.hasChildNodes(); }

int XmlLinesChecksum(const QStringList &lines) { return ChecksumOfBytes(lines.join(QLatin1Char('\n')).toUtf8()); }

void LinesToRichText(const QStringList &lines, QTextDocument &document)
{
    readRtf(lines.join(QStringLiteral("\r\n")).toUtf8(), document);
}

QStringList RichTextToLines(const QTextDocument &document) { return TextBytesToLines(writeRtf(document)); }

SaveResult SaveXmlLines(const QString &fileName, const QStringList &lines)
{
    QString text = QString(XMLHeaderLine) + QStringLiteral("\r\n");
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return SaveFileBytes(fileName, QByteArray("\xEF\xBB\xBF") + text.toUtf8(), SaveKind::UserData);
}

bool ReadXmlDocument(const QString &fileName, QDomDocument &document, QString &error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot open %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString());
        return false;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(file.readAll(), &message, &line, &column)) {
        error = QStringLiteral("%1 (line %2, column %3): %4")
                    .arg(QDir::toNativeSeparators(fileName))
                    .arg(line)
                    .arg(column)
                    .arg(message);
        return false;
    }
    return true;
}

}  // namespace havrion
