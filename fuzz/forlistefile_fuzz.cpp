// Fuzz target for feed-list files (".hvf", ".mix") through the program's loader: any input
// must load or be refused, never crash; a list that loads saves into a file that loads
// back the same.

#include "componentfiles.h"
#include "feeds/forliste.h"

using namespace havrion;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUpComponentFiles();
    registerFeedListClasses();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = fuzz::inputFile(input, QStringLiteral("fuzz.hvf"));

    TForListe list;
    if (!list.LoadFromFile(path))
        return 0;  // refused, with its reason
    // Saved over the input file: the objects remember the file they were read from.
    const QString savedPath = path;
    if (!list.writeToFile(savedPath))
        return 0;  // a refusal to save (an unsafe name, say) is no fault
    TForListe back;
    if (const Outcome loaded = back.LoadFromFile(savedPath); !loaded)
        fuzz::failure("a saved feed list does not load", loaded.error(),
                      QString::fromUtf8(fuzz::readBytes(savedPath)));
    fuzz::expectSameText(WriteComponentToText(list), WriteComponentToText(back));
    return 0;
}
