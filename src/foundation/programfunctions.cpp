#include "foundation/programfunctions.h"

#include "foundation/foundationtexts.h"

namespace havrion {

namespace {
ProgramFunction refused(const QString &reason) { return {false, reason}; }
}  // namespace

ProgramFunction UpdateFunction(bool online, bool newVersion)
{
    // The server told of the newer version at the start; the run may have gone off-line since.
    if (newVersion)
        return {true, {}};
    return refused(online ? foundationtexts::GeenNieuweVersie : foundationtexts::AlleenOnline);
}

ProgramFunction OpenSourceDownloadFunction(bool online, bool downloadAllowed)
{
    if (!online)
        return refused(foundationtexts::AlleenOnline);
    if (!downloadAllowed)
        return refused(foundationtexts::NietVoorDitLand);
    return {true, {}};
}

ProgramFunction MyPageFunction(qint64 userNumber)
{
    if (userNumber <= 0)
        return refused(foundationtexts::GeenGebruikersnummer);
    return {true, {}};
}

}  // namespace havrion
