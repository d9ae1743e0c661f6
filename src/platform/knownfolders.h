#pragma once
// The folders the desktop gives us. Every folder path ends with "/".

#include <QString>
#include <QStringList>

namespace havrion {

// The user's documents folder (XDG documents directory).
QString documentsFolder();

// The program's shared data tree, $XDG_DATA_HOME/havrion/. Created on first use
// (and whenever it has gone) and seeded from dataSourceFolder() as seedFolder does.
QString dataFolder();
// The problems of the seeding dataFolder() did since the last call, one text a file
// (empty when all went well); the list is cleared.
QStringList takeDataFolderSeedingFailures();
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

// The record of a seeded tree, in the tree's top folder: one line per seeded file,
// the SHA-256 of the file as it was placed, a tab and its path below the tree.
inline constexpr char SeedRecordFileName[] = ".seeded";

// Copies every file below `from` into the same place below `to`, creating folders,
// and records what it placed (SeedRecordFileName). A file that exists in `to` is
// replaced by a different shipped one only when it is still as it was placed (its
// hash is the recorded one); a file the user or the program changed, or one of
// unknown origin, is kept. Gives the number of files written, or -1 when `from` is no
// folder. *complete (when given) tells whether every file that should be written
// was; *failures (when given) receives one text per problem.
// A file whose shipped copy and placed copy both look as they did when they were last
// compared with nothing left to do (size, times, file number) is not read again; the
// stamps of that comparison lie beside the record. A file written just before (within the
// file system's clock tick) is always compared in full.
int seedFolder(const QString &from, const QString &to, bool *complete = nullptr, QStringList *failures = nullptr);

// The path of `name` (which may hold "/"-separated subfolders) below `folder`,
// each part matched ignoring case when no exact match exists. Empty when the
// file is not there.
QString findFileIgnoringCase(const QString &folder, const QString &name);

}  // namespace havrion
