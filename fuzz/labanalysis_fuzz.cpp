// Fuzz target for laboratory analysis files (the laboratory form and both laboratories'
// export forms) through the import into a feed: any input must fill the feed or be
// refused with the feed unchanged, never crash.

#include "componentfiles.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/labanalysis.h"
#include "feeds/labimport.h"

using namespace havrion;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUpComponentFiles();
    registerFeedListClasses();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = fuzz::inputFile(input, QStringLiteral("analysis.xml"));

    TLabAnalysis analysis;
    if (const Outcome read = ReadAnyLabAnalysisFile(path, 31, analysis); !read && read.error().isEmpty())
        fuzz::failure("a refused analysis file gives no reason");
    LabDateFromText(QString::fromUtf8(input.left(64)));

    TFor feed;
    const QByteArray before = WriteComponentToText(feed);
    Outcome filled;
    try {
        filled = LoadFeedAnalysisFromXML(feed, path, 31);
    } catch (const std::exception &e) {
        fuzz::failure("the import threw", QString::fromUtf8(e.what()));
    }
    if (!filled && WriteComponentToText(feed) != before)
        fuzz::failure("a refused analysis changed the feed", QString::fromUtf8(before),
                      QString::fromUtf8(WriteComponentToText(feed)));
    return 0;
}
