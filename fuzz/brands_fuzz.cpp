// Fuzz target for the brand files: the server's brand list and the saved collection.
// Any input must read or be refused, never crash; a list that reads saves into a
// collection file that reads back the same.

#include "feeds_xml/brands.h"
#include "fuzzsupport.h"

using namespace havrion;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString folder = fuzz::workFolder();

    // The input as the saved collection file.
    {
        QFile file(folder + TBrands::CollFilename);
        if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
            fuzz::failure("cannot write the input");
    }
    TBrands collection;
    collection.SetTempDirectory(folder);
    if (const Outcome loaded = collection.LoadFromXMLFile(); !loaded && collection.Count() != 0)
        fuzz::failure("a refused collection file left brands", loaded.error(), collection.CollectionXML());
    collection.CollectionXML();

    // The input as the server's brand list.
    TBrands brands;
    brands.SetTempDirectory(folder);
    if (!brands.LoadFromVendrelXML(input))
        return 0;  // refused, with its reason
    if (const Outcome saved = brands.SaveToXMLFile(); !saved)
        fuzz::failure("a brand list does not save", saved.error());
    TBrands back;
    back.SetTempDirectory(folder);
    if (const Outcome loaded = back.LoadFromXMLFile(); !loaded)
        fuzz::failure("a saved brand collection does not load", loaded.error(), brands.CollectionXML());
    if (back.CollectionXML() != brands.CollectionXML())
        fuzz::failure("a saved brand collection reads back different", brands.CollectionXML(), back.CollectionXML());
    return 0;
}
