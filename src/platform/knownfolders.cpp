#include "platform/knownfolders.h"
#include "platform/platformtexts.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <sys/stat.h>

#include <utility>

#include "platform/result.h"
#include "platform/safesave.h"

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

QString documentsFolder() { return withSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)); }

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

namespace {

QByteArray sha256Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The hash of a file's bytes; empty when it cannot be read.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex();
}

Outcome writeWhole(const QString &path, const QByteArray &bytes)
{
    // Through the save helper, whose failure names the system's reason ("Het bestand is te groot").
    if (const Outcome saved = SaveFileBytes(path, bytes, SaveKind::UserData); !saved)
        return saved;
    // The program refreshes what it wrote into the tree: it must stay writable.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {};
}

// The seed record and the stamps beside it are lines "value<TAB>name", the name in UTF-8.
QList<std::pair<QByteArray, QString>> readTabbedLines(const QString &path)
{
    QList<std::pair<QByteArray, QString>> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0)
            entries.append({line.left(tab), QString::fromUtf8(line.mid(tab + 1))});
    }
    return entries;
}

QByteArray tabbedLine(const QByteArray &value, const QString &name) { return value + '\t' + name.toUtf8() + '\n'; }

using SeedRecord = QMap<QString, QByteArray>;  // path below the tree -> hash as placed

SeedRecord readSeedRecord(const QString &path)
{
    SeedRecord record;
    for (const auto &[value, name] : readTabbedLines(path)) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty())
            record.insert(trimmed, value.trimmed().toLower());
    }
    return record;
}

Outcome writeSeedRecord(const QString &path, const SeedRecord &record)
{
    QByteArray text;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        text += tabbedLine(it.value(), it.key());
    return writeWhole(path, text);
}

// What the file system tells of a file without reading it. Two equal stamps of a file
// that had settled (no change for a while before the first was taken) mean the same bytes.
struct FileStamp {
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;

    bool operator==(const FileStamp &) const = default;
    bool valid() const { return size >= 0; }
    QByteArray text() const
    {
        return QByteArray::number(size) + ' ' + QByteArray::number(modifiedNs) + ' ' + QByteArray::number(changedNs) +
               ' ' + QByteArray::number(inode) + ' ' + QByteArray::number(device);
    }
    static FileStamp fromText(const QList<QByteArray> &fields, qsizetype first)
    {
        FileStamp s;
        if (fields.size() < first + 5)
            return s;
        bool ok[5] = {};
        s.size = fields.at(first).toLongLong(&ok[0]);
        s.modifiedNs = fields.at(first + 1).toLongLong(&ok[1]);
        s.changedNs = fields.at(first + 2).toLongLong(&ok[2]);
        s.inode = fields.at(first + 3).toULongLong(&ok[3]);
        s.device = fields.at(first + 4).toULongLong(&ok[4]);
        for (bool b : ok)
            if (!b)
                return {};
        return s;
    }
};

FileStamp stampOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    FileStamp s;
    s.size = st.st_size;
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    s.inode = st.st_ino;
    s.device = st.st_dev;
    return s;
}

// A file written shortly before a stamp is taken may be written again within the same tick
// of the file system's clock without its stamp showing it: such a file is compared in full.
// Any later write gives it a later modification time. The tick is a few milliseconds where
// times carry nanoseconds, up to two seconds where they come in whole seconds.
bool settled(const FileStamp &s, qint64 nowNs)
{
    constexpr qint64 second = 1000000000;
    const qint64 settle = s.modifiedNs % second == 0 ? 2 * second : second / 20;
    return s.valid() && s.modifiedNs < nowNs - settle;
}

// The stamps of the last seeding, beside the record: per file below the tree, the shipped
// file's and the placed file's stamps and the hash the record held, as they were when
// the two were last compared and nothing was left to do.
struct SeedStamp {
    FileStamp shipped;
    FileStamp placed;
    QByteArray recorded;
    bool operator==(const SeedStamp &) const = default;
};
using SeedStamps = QMap<QString, SeedStamp>;

constexpr char kStampsFileName[] = ".seeded-stamps";

SeedStamps readSeedStamps(const QString &path)
{
    SeedStamps stamps;
    for (const auto &[value, name] : readTabbedLines(path)) {
        const QList<QByteArray> fields = value.split(' ');
        SeedStamp stamp{FileStamp::fromText(fields, 0), FileStamp::fromText(fields, 5),
                        fields.size() == 11 ? fields.at(10) : QByteArray()};
        if (stamp.shipped.valid() && stamp.placed.valid() && !name.isEmpty())
            stamps.insert(name, stamp);
    }
    return stamps;
}

void writeSeedStamps(const QString &path, const SeedStamps &stamps)
{
    QByteArray text;
    for (auto it = stamps.cbegin(); it != stamps.cend(); ++it)
        text += tabbedLine(it->shipped.text() + ' ' + it->placed.text() + ' ' + it->recorded, it.key());
    // Only a shortcut: without it the next seeding compares in full.
    static_cast<void>(writeWhole(path, text));
}

}  // namespace

int seedFolder(const QString &from, const QString &to, bool *complete, QStringList *failures)
{
    const QDir source(from);
    if (complete)
        *complete = false;
    if (from.isEmpty() || !source.exists())
        return -1;
    QStringList problems;
    if (!QDir().mkpath(to))
        problems << platformtexts::MapNietTeMaken.arg(to);
    const QString recordPath = QDir(to).filePath(QLatin1String(SeedRecordFileName));
    SeedRecord record = readSeedRecord(recordPath);
    bool recordChanged = false;
    const QString stampsPath = QDir(to).filePath(QLatin1String(kStampsFileName));
    const SeedStamps oldStamps = readSeedStamps(stampsPath);
    SeedStamps stamps;
    const qint64 nowNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
    int written = 0;
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = source.relativeFilePath(file);
        // The notes on the tree are no data; a record in the source belongs to no one here.
        if (relative == QLatin1String("README.md") || relative == QLatin1String(SeedRecordFileName) ||
            relative == QLatin1String(kStampsFileName))
            continue;
        const QString target = QDir(to).filePath(relative);
        // Both files as they were when they were last compared with nothing left to do:
        // that comparison stands.
        const auto stampNow = [&] {
            const SeedStamp s{stampOf(file), stampOf(target), record.value(relative)};
            return settled(s.shipped, nowNs) && settled(s.placed, nowNs) ? s : SeedStamp();
        };
        const SeedStamp before = stampNow();
        const auto known = oldStamps.constFind(relative);
        if (before.shipped.valid() && known != oldStamps.cend() && *known == before) {
            stamps.insert(relative, before);
            continue;
        }
        // Once the file is dealt with and nothing more is to do, its stamps are kept.
        bool dealtWith = false;
        const auto keepStamps = qScopeGuard([&] {
            const SeedStamp after = dealtWith ? stampNow() : SeedStamp();
            if (after.shipped.valid())
                stamps.insert(relative, after);
        });
        QFile shippedFile(file);
        if (!shippedFile.open(QIODevice::ReadOnly)) {
            problems << QStringLiteral("%1: %2").arg(file, shippedFile.errorString());
            continue;
        }
        const QByteArray shipped = shippedFile.readAll();
        const QByteArray shippedHash = sha256Hex(shipped);
        const QFileInfo targetInfo(target);
        if (targetInfo.exists()) {
            if (!targetInfo.isFile()) {
                problems << platformtexts::GeenBestand.arg(target);
                continue;
            }
            const QByteArray localHash = fileHash(target);
            if (localHash.isEmpty()) {
                problems << platformtexts::BestandNietTeLezen.arg(target);
                continue;
            }
            if (localHash == shippedHash) {
                // Equal to what ships, so untouched: from now on it is known as placed.
                if (record.value(relative) != shippedHash) {
                    record.insert(relative, shippedHash);
                    recordChanged = true;
                }
                dealtWith = true;
                continue;
            }
            // Changed since it was placed, or placed by someone else: it stays.
            if (!record.contains(relative) || record.value(relative) != localHash) {
                dealtWith = true;
                continue;
            }
        } else if (!QDir().mkpath(targetInfo.path())) {
            problems << platformtexts::MapNietTeMaken.arg(targetInfo.path());
            continue;
        }
        if (const Outcome written = writeWhole(target, shipped); !written) {
            problems << QStringLiteral("%1: %2").arg(target, written.error());
            continue;
        }
        record.insert(relative, shippedHash);
        recordChanged = true;
        ++written;
        dealtWith = true;
    }
    if (recordChanged) {
        if (const Outcome written = writeSeedRecord(recordPath, record); !written)
            problems << QStringLiteral("%1: %2").arg(recordPath, written.error());
    }
    if (stamps != oldStamps)
        writeSeedStamps(stampsPath, stamps);
    if (complete)
        *complete = problems.isEmpty();
    if (failures)
        *failures += problems;
    return written;
}

QString dataFolderPath()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) +
           QStringLiteral("havrion/");
}

namespace {
QMutex &dataFolderMutex()
{
    static QMutex mutex;
    return mutex;
}
QStringList &dataFolderFailures()
{
    static QStringList failures;
    return failures;
}
}  // namespace

QString dataFolder()
{
    const QString folder = dataFolderPath();
    static QSet<QString> seeded;
    const QMutexLocker lock(&dataFolderMutex());
    if (!seeded.contains(folder) || !QFileInfo(folder).isDir()) {
        QDir().mkpath(folder);
        seedFolder(dataSourceFolder(), folder, nullptr, &dataFolderFailures());
        seeded.insert(folder);
    }
    return folder;
}

QStringList takeDataFolderSeedingFailures()
{
    const QMutexLocker lock(&dataFolderMutex());
    return std::exchange(dataFolderFailures(), {});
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
        const QStringList entries =
            QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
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
