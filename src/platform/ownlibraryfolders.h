#pragma once
// Where the program looks for a library of its own that it loads when first needed (the
// chart plugin, the network library).

#include <QString>
#include <QStringList>

namespace havrion {

// The installed library folder, given relative to the installed program's folder, and the
// folder the build puts the library in (below buildRoot). The second only for a program that runs from the build
// tree itself: an installed program loads no code from a build folder that may not be there,
// or may be someone else's.
QStringList OwnLibraryFolders(const QString &installedRelativeToProgram, const QString &builtIn,
                              const QString &buildRoot);

}  // namespace havrion
