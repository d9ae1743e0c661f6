#include "platform/defaultprinter.h"

#include <utility>

namespace havrion {
namespace {
PrintDestinationLookup &lookupSlot()
{
    static PrintDestinationLookup lookup;
    return lookup;
}
}  // namespace

const PrintDestinationLookup &InstalledPrintDestinationLookup() { return lookupSlot(); }

PrintDestinationLookup InstallPrintDestinationLookup(PrintDestinationLookup lookup)
{
    return std::exchange(lookupSlot(), std::move(lookup));
}

}  // namespace havrion
