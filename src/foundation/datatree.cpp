#include "foundation/datatree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace havrion {

QString DataTreeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/havrion/");
}

QString ShippedDataFolder()
{
    const QString source = QStringLiteral(HAVRION_SOURCE_DATA_DIR);
    if (QFileInfo(source).isDir())
        return source + QLatin1Char('/');
    return QStringLiteral(HAVRION_INSTALL_DATA_DIR) + QLatin1Char('/');
}

bool SeedDataTree()
{
    const QString from = ShippedDataFolder();
    const QString to = DataTreeFolder();
    bool ok = QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(from).relativeFilePath(source);
        if (relative == QLatin1String("README.md"))
            continue;
        const QString target = to + relative;
        if (QFileInfo::exists(target))
            continue;
        ok = QDir().mkpath(QFileInfo(target).path()) && ok;
        ok = QFile::copy(source, target) && ok;
        // Shipped files may be read-only; the copy must be writable.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    }
    return ok;
}

QString FindFileIgnoringCase(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

QString ExistingPathIgnoringCase(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    return FindFileIgnoringCase(info.path(), info.fileName());
}

}  // namespace havrion
