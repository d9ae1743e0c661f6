#include "platform/ownlibraryfolders.h"

#include <QCoreApplication>
#include <QDir>

namespace havrion {

QStringList OwnLibraryFolders(const QString &installedRelativeToProgram, const QString &builtIn,
                              const QString &buildRoot)
{
    const QString program = QDir::cleanPath(QCoreApplication::applicationDirPath());
    QStringList folders{QDir::cleanPath(program + QLatin1Char('/') + installedRelativeToProgram)};
    const QString built = QDir::cleanPath(builtIn);
    if (program.startsWith(QDir::cleanPath(buildRoot) + QLatin1Char('/')) && !folders.contains(built))
        folders.append(built);
    return folders;
}

}  // namespace havrion
