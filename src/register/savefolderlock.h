#pragma once
// One run at a time on a save folder. Two runs on one folder would each save from their own
// older state, and the later save would drop the other's edit without a word; so the run
// holds a lock file in its save folder, and a second run on it is told that the folder is
// in use and ends. A lock left by a run that was killed (its process is gone) is taken over.

#include <QString>

#include "platform/result.h"

namespace havrion {

// The lock file in the save folder; its leading "." keeps it out of the folder walk, the
// backups and the clean-up at closing.
inline constexpr const char *SaveFolderLockFileName = ".havrion.lock";

// Takes the lock of `folder` for this run and lets go of a lock this run held on another
// folder. Fails, with the text for the user, only when another run that is still running
// holds it. A folder where no lock can be written (a read-only disk) is not locked: no run
// can save there either.
Outcome LockSaveFolder(const QString &folder);
// Lets go of the run's lock (at the end of the run).
void UnlockSaveFolder();

}  // namespace havrion
