#pragma once
// The folders the desktop gives us. Every folder path ends with "/".

#include <QString>

namespace havrion {

// The user's documents folder (XDG documents directory).
QString documentsFolder();

// The program's shared data tree, $XDG_DATA_HOME/havrion/. Created on first use
// (and whenever it has gone) and seeded from dataSourceFolder(): files missing
// in the tree are copied, existing ones are never overwritten.
QString dataFolder();
// The path of the data tree, neither created nor seeded.
QString dataFolderPath();

// The read-only copy of the data tree the program ships with: the installed
// share/havrion when the program runs installed, else the source tree's data
// folder (run from the build tree), else whichever of the two exists. Empty when none does.
QString dataSourceFolder();

// The folder of the program file.
QString programFolder();

// The temporary folder.
QString tempFolder();

// Copies every file below `from` into the same place below `to`, creating
// folders; files that exist in `to` are kept as they are. Gives the number of
// files copied, or -1 when `from` is no folder. *complete (when given) tells
// whether every missing file could be copied.
int seedFolder(const QString &from, const QString &to, bool *complete = nullptr);

// The path of `name` (which may hold "/"-separated subfolders) below `folder`,
// each part matched ignoring case when no exact match exists. Empty when the
// file is not there.
QString findFileIgnoringCase(const QString &folder, const QString &name);

}  // namespace havrion
