/*
 * Lists the folders that may hold a library of the program's own and loads it from there as a Qt
 * plugin. The order of the list decides which copy wins.
 */
#include "platform/ownlibraryfolders.h"
#include "platform/platformtexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace havrion {

QStringList OwnLibraryFolders(const QString &installedRelativeToProgram, const QString &builtIn,
                              const QString &buildRoot)
{
    const QString program = QDir::cleanPath(QCoreApplication::applicationDirPath());
    QStringList folders{QDir::cleanPath(program + QLatin1Char('/') + installedRelativeToProgram)};
    const QString built = QDir::cleanPath(builtIn);
    // The added "/" keeps a program in "/a/build2" from counting as one below "/a/build".
    if (program.startsWith(QDir::cleanPath(buildRoot) + QLatin1Char('/')) && !folders.contains(built))
        folders.append(built);
    return folders;
}

Result<OwnLibrary> LoadOwnLibrary(const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString file = QDir(folder).filePath(name);
        if (!QFileInfo::exists(file))
            continue;
        QPluginLoader loader(file);
        QObject *plugin = loader.instance();
        // The first file found decides: when it does not load, later folders are not tried.
        if (!plugin)
            return Fail(loader.errorString());
        // The plugin outlives the local loader, whose destructor does not unload the library.
        return OwnLibrary{plugin, file};
    }
    return Fail(platformtexts::NietGevondenIn.arg(name, folders.join(QStringLiteral(", "))));
}

}  // namespace havrion
