#pragma once
// A small pull reader for XML held in memory, made for the large files the program
// writes itself (the feed collection holds tens of megabytes of XML). It reads elements,
// attributes, text, character and the five predefined entity references, comments,
// processing instructions, CDATA sections and a document type declaration (skipped), and
// checks that the document is well-formed as far as it is read. It does not validate.
//
// Its calls follow QXmlStreamReader: readNextStartElement, readElementText,
// skipCurrentElement, name, attribute, hasError, errorString, lineNumber.
// The bytes are either UTF-8 or Windows-1252; markup is ASCII in both.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <vector>

namespace havrion {

class XmlScanner {
public:
    enum class Encoding { Utf8, Windows1252 };

    XmlScanner(const QByteArray &bytes, Encoding encoding);

    // Moves to the next start element inside the current element. False at the current
    // element's end (the reader then stands after it), at the end of the document or on
    // an error.
    bool readNextStartElement();
    // The text of the current start element including that of its child elements; the
    // reader then stands after the element's end.
    QString readElementText();
    void skipCurrentElement();

    // The current start element's name.
    QByteArrayView name() const { return m_name; }
    bool hasAttribute(QByteArrayView attributeName) const;
    // The decoded value of an attribute of the current start element; empty when absent.
    QString attribute(QByteArrayView attributeName);
    // The undecoded bytes of an attribute's value; empty when absent.
    QByteArrayView rawAttribute(QByteArrayView attributeName) const;
    // As attribute, sharing one text for values that repeat (names, source texts).
    QString internedAttribute(QByteArrayView attributeName);

    bool hasError() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    // Line (from 1) of the reader's position, or of the error.
    qint64 lineNumber() const;
    // The reader's position in the bytes, and the line (from 1) of a position.
    qsizetype position() const { return m_pos; }
    qint64 lineNumberAt(qsizetype position) const;

    // A decoded text that is repeated often (names, source texts) is shared.
    QString internedText(QByteArrayView raw);

private:
    struct Attribute {
        QByteArrayView name;
        QByteArrayView rawValue;
    };

    bool fail(const QString &message);
    bool atEnd() const { return m_pos >= m_size; }
    bool startsWith(const char *literal) const;
    // Skips a comment, processing instruction, document type or CDATA at '<'; CDATA
    // text is appended to *text when given. False on an error.
    bool skipSpecial(QString *text, bool &skipped);
    bool parseName(QByteArrayView &name);
    bool parseStartTag();
    bool parseEndTag();
    bool appendText(QByteArrayView raw, QString &out, bool attributeValue);
    QString decode(QByteArrayView raw) const;

    QByteArray m_bytes;
    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    Encoding m_encoding;
    std::vector<QByteArrayView> m_open;  // names of the open elements
    bool m_pendingEnd = false;           // the current start element closed itself
    bool m_rootDone = false;
    QByteArrayView m_name;
    std::vector<Attribute> m_attributes;
    QString m_error;
    qsizetype m_errorPos = -1;
    QHash<QByteArray, QString> m_interned;
};

}  // namespace havrion
