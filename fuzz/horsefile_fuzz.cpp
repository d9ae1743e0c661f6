// Fuzz target for horse files through the program's loader: any input must load or be
// refused, never crash; a horse that loads saves into a file that loads back the same.

#include "componentfiles.h"
#include "horses/hest.h"

using namespace havrion;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUpComponentFiles();
    registerHorseClasses();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = fuzz::inputFile(input, QStringLiteral("fuzz.hvr"));

    const Result<std::unique_ptr<THest>> horse = LoadHorseFile(path);
    if (!horse)
        return 0;  // refused, with its reason
    // Saved over the input file: the objects remember the file they were read from.
    const QString savedPath = path;
    if (!(*horse)->WriteToFile(savedPath))
        return 0;  // a refusal to save (an unsafe name, say) is no fault
    const Result<std::unique_ptr<THest>> back = LoadHorseFile(savedPath);
    if (!back)
        fuzz::failure("a saved horse does not load", back.error(), QString::fromUtf8(fuzz::readBytes(savedPath)));
    fuzz::expectSameText(WriteComponentToText(**horse), WriteComponentToText(**back));
    return 0;
}
