#include "platform/knownfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>

namespace havrion {

namespace {

QString withSlash(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

bool isFolder(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

}  // namespace

QString documentsFolder()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString dataSourceFolder()
{
    const QString source = QStringLiteral(HAVRION_SOURCE_DATA_DIR);
    // An installed program finds its data beside its bin folder, wherever the package
    // put it (a .deb installs under /usr, a build installs under the configured prefix).
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/havrion");
        if (isFolder(beside) && QFileInfo(QCoreApplication::applicationDirPath()).fileName() == QLatin1String("bin"))
            return withSlash(QDir::cleanPath(beside));
    }
    const QString installed = QStringLiteral(HAVRION_INSTALL_DATA_DIR);
    // The installed program lives in <prefix>/bin, its data in <prefix>/share/havrion.
    const QString installedBin = QFileInfo(installed + QStringLiteral("/../../bin")).canonicalFilePath();
    const bool runsInstalled = QCoreApplication::instance() && !installedBin.isEmpty() &&
                               QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath() == installedBin;
    const QString first = runsInstalled ? installed : source;
    const QString second = runsInstalled ? source : installed;
    if (isFolder(first))
        return withSlash(QDir::cleanPath(first));
    if (isFolder(second))
        return withSlash(QDir::cleanPath(second));
    return {};
}

int seedFolder(const QString &from, const QString &to, bool *complete)
{
    const QDir source(from);
    if (complete)
        *complete = false;
    if (from.isEmpty() || !source.exists())
        return -1;
    bool ok = QDir().mkpath(to);
    int copied = 0;
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = source.relativeFilePath(file);
        if (relative == QLatin1String("README.md"))  // notes on the tree, not data
            continue;
        const QString target = QDir(to).filePath(relative);
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).path());
        if (QFile::copy(file, target)) {
            // The tree is refreshed by the program: its copy must be writable.
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            ++copied;
        } else {
            ok = false;
        }
    }
    if (complete)
        *complete = ok;
    return copied;
}

QString dataFolderPath()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) + QStringLiteral("havrion/");
}

QString dataFolder()
{
    const QString folder = dataFolderPath();
    static QMutex mutex;
    static QSet<QString> seeded;
    const QMutexLocker lock(&mutex);
    if (!seeded.contains(folder) || !QFileInfo(folder).isDir()) {
        QDir().mkpath(folder);
        seedFolder(dataSourceFolder(), folder);
        seeded.insert(folder);
    }
    return folder;
}

QString programFolder()
{
    if (!QCoreApplication::instance())
        return {};
    return withSlash(QCoreApplication::applicationDirPath());
}

QString tempFolder() { return withSlash(QDir::tempPath()); }

QString findFileIgnoringCase(const QString &folder, const QString &name)
{
    QString path = QDir::cleanPath(folder);
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part == QLatin1String(".."))
            return {};  // look-ups stay inside the folder
        const QString exact = path + QLatin1Char('/') + part;
        if (QFileInfo::exists(exact)) {
            path = exact;
            continue;
        }
        QString found;
        const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        if (found.isEmpty())
            return {};
        path += QLatin1Char('/') + found;
    }
    return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace havrion
