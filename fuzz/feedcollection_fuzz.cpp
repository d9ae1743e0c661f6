// Fuzz target for the XML reader of the feed collection: any input must read or stop with
// an error, never crash, and read the same handed over in pieces as whole; what loads as a collection writes back into
// text that loads again, and after one pass (which settles number forms and line ends) to the same text.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "feeds_xml/feedcollection.h"
#include "feeds_xml/xmlscanner.h"

using namespace havrion;

namespace {

[[noreturn]] void failure(const char *what, const QString &a, const QString &b = QString())
{
    fprintf(stderr, "%s\n--- first:\n%s\n--- second:\n%s\n", what, qPrintable(a), qPrintable(b));
    abort();
}

// Walks the whole document: elements of the first two levels are entered, deeper ones
// are read as text; attributes are read on the way.
void walk(const QByteArray &input, XmlScanner::Encoding encoding)
{
    XmlScanner scanner(input, encoding);
    int depth = 0;
    for (int steps = 0; steps < 1000000; ++steps) {
        if (scanner.readNextStartElement()) {
            scanner.attribute("Name");
            scanner.internedAttribute("Source");
            if (depth >= 2)
                scanner.readElementText();
            else
                ++depth;
        } else {
            if (scanner.hasError() || depth == 0)
                break;
            --depth;
        }
    }
    if (scanner.hasError() && scanner.errorString().isEmpty())
        abort();
    scanner.lineNumber();
}

// The input handed over in pieces of a few bytes (their sizes taken from the input).
class PieceSource final : public XmlSource {
public:
    explicit PieceSource(const QByteArray &bytes) : m_bytes(bytes) {}
    qsizetype read(char *buffer, qsizetype capacity) override
    {
        const qsizetype piece =
            m_bytes.isEmpty() ? 1 : 1 + (static_cast<unsigned char>(m_bytes[m_at % m_bytes.size()]) % 13);
        const qsizetype n = std::min({piece, capacity, m_bytes.size() - m_at});
        memcpy(buffer, m_bytes.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

// What a reader reports on its way: elements, attributes, texts, and the error with its line.
QString trace(XmlScanner &scanner)
{
    QString out;
    int depth = 0;
    for (int steps = 0; steps < 100000; ++steps) {
        if (scanner.readNextStartElement()) {
            out += QString::fromUtf8(scanner.name().toByteArray()) + QLatin1Char('|') + scanner.attribute("Name") +
                   QLatin1Char('|') + QString::number(scanner.position()) + QLatin1Char('\n');
            QByteArrayView raw;
            if (depth >= 2 && scanner.readPlainElementText(raw))
                out += QStringLiteral("text ") + scanner.decode(raw) + QLatin1Char('\n');
            else if (depth >= 2)
                out += QStringLiteral("text ") + scanner.readElementText() + QLatin1Char('\n');
            else
                ++depth;
        } else {
            out += QStringLiteral("end\n");
            if (scanner.hasError() || depth == 0)
                break;
            --depth;
        }
    }
    return out + scanner.errorString() + QString::number(scanner.lineNumber());
}

// Read in pieces, a document reads as it reads whole.
void compareWholeAndPieces(const QByteArray &input)
{
    XmlScanner whole(input, XmlScanner::Encoding::Utf8);
    PieceSource source(input);
    XmlScanner pieces(source, XmlScanner::Encoding::Utf8);
    const QString expected = trace(whole);
    const QString actual = trace(pieces);
    if (actual != expected)
        failure("read in pieces differs", expected, actual);
}

QString loadAndWrite(const QString &clearText, const char *what, bool mustLoad)
{
    TFeedCollection collection;
    if (!collection.LoadFromClearText(clearText, QString::fromLatin1(what))) {
        if (mustLoad)
            failure("written collection does not load", clearText);
        return QString();
    }
    return collection.CollectionClearText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    walk(input, XmlScanner::Encoding::Utf8);
    walk(input, XmlScanner::Encoding::Windows1252);
    compareWholeAndPieces(input);

    // The stored form: decoding any bytes gives a text; a text survives its own file form
    // as far as the code page holds its characters.
    const QString decoded = TFeedCollection::DecodeCollectionFile(input);
    if (TFeedCollection::DecodeCollectionFile(TFeedCollection::EncodeCollectionFile(decoded)) != decoded)
        failure("file form does not round-trip", decoded);

    try {
        const QString once = loadAndWrite(QString::fromUtf8(input), "fuzz", false);
        if (once.isNull())
            return 0;
        const QString twice = loadAndWrite(once, "once", true);
        const QString thrice = loadAndWrite(twice, "twice", true);
        if (thrice != twice)
            failure("collection text not stable", twice, thrice);
    } catch (const std::exception &e) {
        failure(e.what(), QString::fromUtf8(input));
    }
    return 0;
}
