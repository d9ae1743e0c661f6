#pragma once
// How the feeds of a list's file are read, chosen before a byte of them is read: from the
// size of what is left to read and the room the process has (platform/memoryroom.h). A read
// that runs out of memory halfway may end the program where no handler catches it (a
// container's growth, a thread's set-up or end), so a read is begun only where it fits.

#include <QtGlobal>

#include "platform/memoryroom.h"

namespace havrion {

enum class FeedsReadWay {
    SideBySide,    // pieces of the file on threads of their own, several at a time
    PieceByPiece,  // one piece at a time, on the calling thread, starting no thread
    Refused,       // not read: the list stays unread and says there is no memory for it
};

// The memory a read of `fileBytes` of feed blocks takes at its peak, margin included, with
// `threads` threads side by side (those beyond the calling one are started for the read).
struct FeedsReadNeed {
    qint64 addressSpace = 0;
    qint64 resident = 0;
};
FeedsReadNeed FeedsReadNeeds(qint64 fileBytes, FeedsReadWay way, int threads);

// The first way whose need fits the room (side by side, then piece by piece), else Refused.
// A room the system does not tell (-1) does not limit.
FeedsReadWay ChooseFeedsReadWay(qint64 fileBytes, const MemoryRoom &room, int threads);

}  // namespace havrion
