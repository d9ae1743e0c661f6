#pragma once
// A horse or a stable takes a new name by moving its file, then its folder, at once and
// before it is saved. A program ended between the two moves leaves a folder whose file has
// the other name; the start gives that file the folder's name back, so that the folder's
// horse or stable is read as the folder names it.

#include <QString>

namespace havrion {

class SaveFolder;

// A horse folder without the horse file of its name that holds one horse file of another
// name: that file takes the folder's name (nothing is overwritten; two or more such files
// leave no way to tell which is the horse's). True when the folder holds the horse file of
// its name afterwards.
bool SettleRenamedHorseFile(const SaveFolder &folder, const QString &stall, const QString &horse);
// The same for a stable folder and its stable file.
bool SettleRenamedStableFile(const SaveFolder &folder, const QString &stall);

}  // namespace havrion
