#pragma once
// The default printer while a test's scope lives: a PDF file, or no printer at all. The
// program's print code runs as it is; only the look-up of the system's default printer is
// replaced.

#include <QString>

#include "platform/defaultprinter.h"

namespace havrion::test {

class DefaultPrinterScope {
public:
    explicit DefaultPrinterScope(const PrintDestination &destination)
    {
        InstallPrintDestinationLookup([destination] { return destination; });
    }
    ~DefaultPrinterScope() { InstallPrintDestinationLookup({}); }
    DefaultPrinterScope(const DefaultPrinterScope &) = delete;
    DefaultPrinterScope &operator=(const DefaultPrinterScope &) = delete;
};

}  // namespace havrion::test
