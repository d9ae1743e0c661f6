// Fuzz target for the XML reader of the feed collection: any input must read or stop with
// an error, never crash; what loads as a collection writes back into text that loads again,
// and after one pass (which settles number forms and line ends) to the same text.

#include <cstdio>
#include <cstdlib>

#include "feeds/feedcollection.h"
#include "feeds/xmlscanner.h"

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
