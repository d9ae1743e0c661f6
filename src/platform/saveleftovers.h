#pragma once
// What a save that never finished leaves: the save helper writes a temporary file beside
// the file it replaces, named as the file + "." + six letters or digits, and renames it
// over the file at the end. A process ended half-way (a kill, a power cut) leaves that
// temporary file behind, while the file itself still holds its previous contents.

#include <QString>

#include "platform/backgroundwork.h"

namespace havrion {

// True when `name` is a temporary name of a save of `fileName` (both names without folder).
bool IsSaveLeftoverName(const QString &name, const QString &fileName);

// Removes the temporary files that saves of fileName left, while the file itself is there:
// only regular files whose names IsSaveLeftoverName accepts; nothing else in the folder is
// touched. Gives how many went.
int RemoveSaveLeftovers(const QString &fileName);

// RemoveSaveLeftovers for many files, on a thread of its own while the caller reads on (a
// start looks into the folder of each of thousands of files). Every file added has had its
// leftovers removed when finish() returns, as when the sweep ends. Without a thread to be
// had, each file's leftovers are removed when it is added.
class SaveLeftoverSweep {
public:
    void add(const QString &fileName)
    {
        if (!m_work.give([fileName] { RemoveSaveLeftovers(fileName); }))
            RemoveSaveLeftovers(fileName);
    }
    void finish() { m_work.finish(); }

private:
    BackgroundWork m_work;
};

}  // namespace havrion
