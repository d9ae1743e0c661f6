/*
 * Thin layer that passes data folder and file lookups on to the platform's folder functions.
 */
#include "foundation/datatree.h"

#include <QFileInfo>

#include "platform/knownfolders.h"

namespace havrion {

QString DataTreeFolder() { return dataFolderPath(); }

QString ShippedDataFolder() { return dataSourceFolder(); }

// Needs both a non-negative result and the complete flag, which starts false.
bool SeedDataTree()
{
    bool complete = false;
    return seedFolder(dataSourceFolder(), dataFolderPath(), &complete) >= 0 && complete;
}

QString FindFileIgnoringCase(const QString &folder, const QString &name)
{
    return findFileIgnoringCase(folder, name);
}

// A bare file name is looked up in ".", the current folder.
QString ExistingPathIgnoringCase(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    return findFileIgnoringCase(info.path(), info.fileName());
}

}  // namespace havrion
