// Fuzz target for stable files through the program's loader: any input must load or be
// refused, never crash; a stable that loads saves into a file that loads back the same.

#include "componentfiles.h"
#include "horses/stall.h"

using namespace havrion;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUpComponentFiles();
    registerStableClasses();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = fuzz::inputFile(input, QStringLiteral("fuzz.hvs"));

    TStall stable;
    if (!stable.LoadFromFile(path))
        return 0;  // refused, with its reason
    // Saved over the input file: the objects remember the file they were read from.
    const QString savedPath = path;
    if (!stable.writeToFile(savedPath))
        return 0;  // a refusal to save is no fault
    TStall back;
    if (const Outcome loaded = back.LoadFromFile(savedPath); !loaded)
        fuzz::failure("a saved stable does not load", loaded.error(), QString::fromUtf8(fuzz::readBytes(savedPath)));
    fuzz::expectSameText(WriteComponentToText(stable), WriteComponentToText(back));
    return 0;
}
