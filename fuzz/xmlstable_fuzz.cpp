// Fuzz target for the stable and horse files of the XML model through their readers: any
// input must read or be refused, never crash; a stable or horse that reads saves into a
// file that reads back the same.

#include <QStringList>

#include "fuzzsupport.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"

using namespace havrion;

namespace {

QString horseText(const THorse &horse)
{
    QStringList lines;
    horse.HorseAsXML(lines, 0);
    return lines.join(QLatin1Char('\n'));
}

void stableRoundTrip(const QString &path)
{
    const Result<std::unique_ptr<TStable>> stable = ReadStableFile(path);
    if (!stable)
        return;  // refused, with its reason
    const QString savedPath = fuzz::root() + QStringLiteral("work/saved_stable.xml");
    if (!(*stable)->Savetofile(savedPath))
        return;  // a refusal to save is no fault
    const Result<std::unique_ptr<TStable>> back = ReadStableFile(savedPath);
    if (!back)
        fuzz::failure("a saved stable does not read", back.error(), QString::fromUtf8(fuzz::readBytes(savedPath)));
    if ((*back)->StableAsXMLString() != (*stable)->StableAsXMLString())
        fuzz::failure("a saved stable reads back different", (*stable)->StableAsXMLString(),
                      (*back)->StableAsXMLString());
}

void horseRoundTrip(const QString &path)
{
    const Result<std::unique_ptr<THorse>> horse = ReadHorseFile(path);
    if (!horse)
        return;  // refused, with its reason
    const QString savedPath = fuzz::root() + QStringLiteral("work/saved_horse.xml");
    if (!(*horse)->Savetofile(savedPath))
        return;  // a refusal to save is no fault
    const Result<std::unique_ptr<THorse>> back = ReadHorseFile(savedPath);
    if (!back)
        fuzz::failure("a saved horse does not read", back.error(), QString::fromUtf8(fuzz::readBytes(savedPath)));
    if (horseText(**back) != horseText(**horse))
        fuzz::failure("a saved horse reads back different", horseText(**horse), horseText(**back));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    // Each reader gets every input: a stable file holds horses, a horse file a feed list.
    const QString path = fuzz::inputFile(input, QStringLiteral("fuzz.xml"));
    stableRoundTrip(path);
    horseRoundTrip(path);
    return 0;
}
