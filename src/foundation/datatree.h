#pragma once
// The shared data tree (national INI files, treatment registers, nutrient
// vocabulary, pictures...). It ships under share/havrion/ (or data/ of the
// source tree when run from a build) and is used from a writable copy in
// $XDG_DATA_HOME/havrion/, seeded on first start.

#include <QString>

namespace havrion {

// The writable data tree, ending with "/": $XDG_DATA_HOME/havrion/.
QString DataTreeFolder();
// The tree that ships with the program: the source tree's data/ when it
// exists (a build-tree run), otherwise the installed share/havrion/.
QString ShippedDataFolder();
// Copies every shipped file that the writable tree lacks; files already there
// (refreshed or edited by the program) are kept. Returns false when a file
// could not be copied.
bool SeedDataTree();
// The path of an existing file in a folder whose name equals the given name
// without regard to case (exact match first); empty when there is none.
QString FindFileIgnoringCase(const QString &folder, const QString &name);
// The path itself when it exists, else its case-insensitive match in its
// folder, else the empty text.
QString ExistingPathIgnoringCase(const QString &path);

}  // namespace havrion
