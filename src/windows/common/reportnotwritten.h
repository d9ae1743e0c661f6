#pragma once
// A report that could not be written: the writers give the reason and show nothing, the
// window that asked for the report tells the user.

#include "foundation/reportblocks.h"
#include "foundation/usermessages.h"

namespace havrion {

// Shows the reason of a report that was not written through the window's messages; a
// written report (or one that was not asked for and so has no reason) shows nothing.
// Returns whether it was written.
inline bool TellIfReportNotWritten(UserMessages &messages, const Result<QString> &written)
{
    if (!written && !written.error().isEmpty())
        messages.error(written.error());
    return written.ok();
}

}  // namespace havrion
