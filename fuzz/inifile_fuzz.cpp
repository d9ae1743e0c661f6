// Fuzz target for the INI reader: any bytes must read without a crash, and every
// key the reader lists must be found again, whatever the case of its names.

#include <cstdio>
#include <cstdlib>

#include "platform/inifile.h"
#include "support/asciicase.h"

using havrion::test::swapAsciiCase;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const havrion::IniFile ini = havrion::IniFile::fromBytes(bytes);
    for (const QString &section : ini.sections()) {
        if (!ini.sectionExists(swapAsciiCase(section))) {
            std::fprintf(stderr, "section lost: %s\n", qPrintable(section));
            std::abort();
        }
        for (const QString &key : ini.keys(section)) {
            const QString value = ini.readString(section, key, QStringLiteral("\x01missing"));
            if (value != ini.readString(swapAsciiCase(section), swapAsciiCase(key), QStringLiteral("\x02missing")) ||
                !ini.valueExists(section, key)) {
                std::fprintf(stderr, "key lost: %s/%s\n", qPrintable(section), qPrintable(key));
                std::abort();
            }
            ini.readInteger(section, key, 0);
        }
    }
    return 0;
}
