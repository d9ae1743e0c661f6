#pragma once
// Where the program looks for a library of its own that it loads when first needed (the
// chart plugin, the network library).

#include <QString>
#include <QStringList>

#include "platform/result.h"

class QObject;

namespace havrion {

// The installed library folder, given relative to the installed program's folder, and the
// folder the build puts the library in (below buildRoot). The second only for a program that runs from the build
// tree itself: an installed program loads no code from a build folder that may not be there,
// or may be someone else's.
QStringList OwnLibraryFolders(const QString &installedRelativeToProgram, const QString &builtIn,
                              const QString &buildRoot);

// A library of the program's own, loaded: its plugin object and the file it came from.
struct OwnLibrary {
    QObject *plugin = nullptr;
    QString file;
};

// Loads the library `name` from the first of the folders that holds it. Fails with the
// loader's reason when that file does not load, or with "<name> was not found in <folders>".
Result<OwnLibrary> LoadOwnLibrary(const QString &name, const QStringList &folders);

}  // namespace havrion
