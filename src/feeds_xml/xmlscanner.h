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
//
// The bytes come either whole or from a source in pieces; a source is read as far as
// the reader needs, and only a window of the document stays in memory (the construct
// being read, and everything from a kept position on).

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <string>
#include <vector>

namespace havrion {

// The bytes of a document in pieces.
class XmlSource {
public:
    virtual ~XmlSource() = default;
    // Copies the next bytes into the buffer (at most capacity of them); 0 at the end.
    virtual qsizetype read(char *buffer, qsizetype capacity) = 0;
    // How many bytes the source expects to give in all, or -1 when it cannot tell: a small
    // document gets a window of its own size instead of the full first window.
    virtual qsizetype sizeHint() const { return -1; }
};

class XmlScanner {
public:
    enum class Encoding { Utf8, Windows1252 };

    XmlScanner(const QByteArray &bytes, Encoding encoding);
    // Reads the document from the source, which must outlive the reader.
    XmlScanner(XmlSource &source, Encoding encoding);

    // Moves to the next start element inside the current element. False at the current
    // element's end (the reader then stands after it), at the end of the document or on
    // an error.
    bool readNextStartElement();
    // The text of the current start element including that of its child elements; the
    // reader then stands after the element's end.
    QString readElementText();
    void skipCurrentElement();
    // When the current element holds plain text only (no child, reference, CDATA, comment
    // or carriage return) and its end tag is at hand: its undecoded bytes (valid until the
    // next read) and the reader stands after the element. Otherwise false, nothing is
    // read, and readElementText reads the element.
    bool readPlainElementText(QByteArrayView &raw);
    // Decodes bytes of the document (no references) in its encoding.
    QString decode(QByteArrayView raw) const;
    Encoding encoding() const { return m_encoding; }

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
    // The reader's position in the document, and the line (from 1) of a position at or
    // after the kept position (see keepFrom).
    qsizetype position() const { return m_base + m_pos; }
    qint64 lineNumberAt(qsizetype position) const;
    // Keeps the document from that position on in memory (for lineNumberAt) until the next
    // call; -1 keeps nothing more than the reader needs.
    void keepFrom(qsizetype position) { m_keep = position; }

    // A decoded text that is repeated often (names, source texts) is shared.
    QString internedText(QByteArrayView raw);

private:
    struct Attribute {
        QByteArrayView name;
        QByteArrayView rawValue;
    };

    bool fail(const QString &message);
    // A failure because the bytes ran out: with more to come, the construct is read again.
    bool failAtEnd(const QString &message);
    bool atEnd() const { return m_pos >= m_size; }
    bool startsWith(QByteArrayView literal) const;
    bool canGrow() const { return m_source && !m_sourceDone; }
    // Brings more of the source into the window, keeping it from the position on (and from
    // the kept position). False when the source has no more.
    bool more(qsizetype keepFrom);
    // At a '<': at least a few bytes in the window, so that the kind of construct shows.
    void lookAhead();
    // Runs a parse of one construct from the current position; when it ran out of bytes and
    // the source has more, the window grows and the construct is parsed again.
    template <class Parse>
    bool whole(Parse parse);
    // Skips a comment, processing instruction, document type or CDATA at '<'; CDATA
    // text is appended to *text when given. False on an error.
    bool skipSpecial(QString *text, bool &skipped);
    bool parseName(QByteArrayView &name);
    bool parseStartTag();
    bool parseEndTag();
    bool appendText(QByteArrayView raw, QString &out, bool attributeValue);
    void appendDecoded(QByteArrayView raw, QString &out) const;

    void pushOpen(QByteArrayView name);
    void popOpen();
    QByteArrayView topOpen() const;
    size_t openCount() const { return m_openStarts.size(); }

    QByteArray m_bytes;          // the whole document
    std::vector<char> m_window;  // or the window of a source
    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    qsizetype m_base = 0;    // position in the document of m_data[0]
    qint64 m_baseLines = 0;  // line ends before m_data[0]
    qsizetype m_keep = -1;
    XmlSource *m_source = nullptr;
    bool m_sourceDone = true;
    Encoding m_encoding;
    std::string m_openNames;           // names of the open elements, one after the other
    std::vector<size_t> m_openStarts;  // where each begins
    bool m_pendingEnd = false;         // the current start element closed itself
    bool m_rootDone = false;
    QByteArrayView m_name;
    std::vector<Attribute> m_attributes;
    QString m_error;
    qsizetype m_errorPos = -1;
    bool m_failedAtEnd = false;
    QHash<QByteArray, QString> m_interned;
};

}  // namespace havrion
