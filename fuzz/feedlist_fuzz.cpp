// Fuzz target for the keyed feed list XML ("FeedList"): any input must read or be refused,
// never crash; a list that reads writes a file text that reads back the same.

#include <QDomDocument>

#include "feeds_xml/feedlist.h"
#include "foundation/textroutines.h"
#include "fuzzsupport.h"

using namespace havrion;

namespace {

// The list read from an XML text; false when the text is refused.
bool readList(const QString &text, TFeedList &list)
{
    QDomDocument document;
    if (!document.setContent(text))
        return false;
    try {
        list.LoadFromXMLNode(document.documentElement());
    } catch (const ConversionError &) {
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    TFeedList list;
    if (!readList(QString::fromUtf8(input), list))
        return 0;
    list.InfoStreng();
    list.RationPriceInfo();
    const QString text = list.FileText();
    const QString savedPath = fuzz::root() + QStringLiteral("work/saved_hvf.xml");
    fuzz::workFolder();
    if (!list.SaveToFile(savedPath))
        fuzz::failure("a feed list does not save", text);
    TFeedList back;
    if (!readList(text, back))
        fuzz::failure("a written feed list does not read", text);
    if (back.FileText() != text)
        fuzz::failure("a written feed list reads back different", text, back.FileText());
    return 0;
}
