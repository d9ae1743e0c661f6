// Fuzz target for the nutrient vocabulary file: any input must load or be refused, never
// crash; a vocabulary that loads saves into a file that loads back the same; a download
// is accepted only when it loads.

#include "foundation/nutrientorganizer.h"
#include "foundation/textroutines.h"
#include "fuzzsupport.h"

using namespace havrion;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = fuzz::inputFile(input, QStringLiteral("NutrientOrganizer.xml"));

    const QString acceptedPath = fuzz::root() + QStringLiteral("work/accepted.xml");
    if (const Outcome accepted = AcceptNutrientOrganizerDownload(input, acceptedPath); !accepted) {
        if (QFile::exists(acceptedPath))
            fuzz::failure("a refused download was written", accepted.error());
    } else {
        TNutrientOrganizer download;
        try {
            const Result<QStringList> loaded = download.LoadfromXMLFile(acceptedPath);
            if (!loaded || !loaded->isEmpty())
                fuzz::failure("an accepted download does not load whole", loaded.error(),
                              loaded ? loaded->join(QLatin1Char('\n')) : QString());
        } catch (const ConversionError &e) {
            fuzz::failure("an accepted download does not load", QString::fromUtf8(e.what()));
        }
    }

    TNutrientOrganizer organizer;
    try {
        if (!organizer.LoadfromXMLFile(path))
            return 0;
    } catch (const ConversionError &) {
        return 0;
    }
    const QString savedPath = fuzz::root() + QStringLiteral("work/saved.xml");
    if (const Outcome saved = organizer.SaveToXMLFile(savedPath); !saved)
        fuzz::failure("a vocabulary does not save", saved.error());
    TNutrientOrganizer back;
    try {
        if (const Result<QStringList> loaded = back.LoadfromXMLFile(savedPath); !loaded)
            fuzz::failure("a saved vocabulary does not load", loaded.error(),
                          QString::fromUtf8(organizer.toXmlBytes()));
    } catch (const ConversionError &e) {
        fuzz::failure("a saved vocabulary does not load", QString::fromUtf8(e.what()),
                      QString::fromUtf8(organizer.toXmlBytes()));
    }
    if (back.toXmlBytes() != organizer.toXmlBytes())
        fuzz::failure("a saved vocabulary reads back different", QString::fromUtf8(organizer.toXmlBytes()),
                      QString::fromUtf8(back.toXmlBytes()));
    return 0;
}
