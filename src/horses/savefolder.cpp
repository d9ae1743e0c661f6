#include "horses/savefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>

#include <dirent.h>
#include <sys/stat.h>

#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/safenames.h"
#include "foundation/shopmode.h"
#include "horses/hestfiler.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"

namespace havrion {

namespace {

namespace H = hestfiltekster;

QString withoutSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The extension of the stable and horse files made from a name (".hvs", ".hvr").
constexpr int kExtensionBytes = 4;

// An entry of that path exists, a dangling link included.
bool entryExists(const QString &path)
{
    const QFileInfo info(withoutSlash(path));
    return info.exists() || info.isSymLink();
}

QStringList subFolders(const QString &folder)
{
    QStringList names;
    if (folder.isEmpty())
        return names;
    const QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : entries)
        if (IsSafeFileName(name))
            names.append(name);
    return names;
}

// Moves the file (when there is one) and then the folder; when the folder cannot be
// moved, the file goes back. The error text names what could not be moved.
bool moveFileAndFolder(const QString &oldFile, const QString &newFile, const QString &fromFolder,
                       const QString &toFolder, QString *failed)
{
    const bool hadFile = QFileInfo(oldFile).isFile();
    if (hadFile && !QFile::rename(oldFile, newFile)) {
        *failed = oldFile;
        return false;
    }
    if (!QDir().rename(withoutSlash(fromFolder), withoutSlash(toFolder))) {
        if (hadFile)
            QFile::rename(newFile, oldFile);
        *failed = fromFolder;
        return false;
    }
    return true;
}

}  // namespace

SaveFolder::SaveFolder(const QString &root)
{
    if (root.isEmpty())
        return;
    m_root = QDir::fromNativeSeparators(root);
    if (!m_root.endsWith(QLatin1Char('/')))
        m_root += QLatin1Char('/');
}

SaveFolder SaveFolder::active()
{
    // A shop run keeps its stable apart from the user's own save folder.
    if (ShopMode())
        return SaveFolder(ShopSaveDirectory());
    return SaveFolder(HasPreferences() ? preferences().ActiveSaveDirectory : QString());
}

// ---- Paths -----------------------------------------------------------------------------------

namespace {

// The folder of a safe name (one path step, not "." or "..") in a parent folder, when it
// lies inside the parent. Only a symbolic link can lead out: anything else is inside
// without resolving both paths, which costs a look at every step of them.
QString subFolderInside(const QString &parent, const QString &name)
{
    const QString folder = parent + name + QLatin1Char('/');
    if (!QFileInfo(parent + name).isSymLink())
        return folder;
    return IsInsideFolder(folder, parent) ? folder : QString();
}

}  // namespace

QString SaveFolder::stableFolder(const QString &stall) const
{
    if (m_root.isEmpty() || !IsSafeFileName(stall))
        return {};
    return subFolderInside(m_root, stall);
}

QString SaveFolder::stableFile(const QString &stall) const
{
    const QString folder = stableFolder(stall);
    return folder.isEmpty() ? QString() : folder + stall + StallTexts::StableFileExtension;
}

QString SaveFolder::horseFolder(const QString &stall, const QString &horse) const
{
    const QString parent = stableFolder(stall);
    if (parent.isEmpty() || !IsSafeFileName(horse))
        return {};
    return subFolderInside(parent, horse);
}

QString SaveFolder::horseFile(const QString &stall, const QString &horse) const
{
    const QString folder = horseFolder(stall, horse);
    return folder.isEmpty() ? QString() : folder + horse + H::HorseFileExtension;
}

// ---- Checks ----------------------------------------------------------------------------------

FolderResult SaveFolder::checkStableName(const QString &stall) const
{
    QString why;
    if (!IsSafeFileName(stall, &why) || !FitsInFileName(stall, kExtensionBytes, &why))
        return FolderResult::failure(horsetexts::StallBadName.arg(stall, why));
    if (m_root.isEmpty() || stableFolder(stall).isEmpty())
        return FolderResult::failure(horsetexts::FolderOutside.arg(m_root + stall));
    return FolderResult::success();
}

FolderResult SaveFolder::checkHorseName(const QString &stall, const QString &horse) const
{
    if (m_root.isEmpty() || stall.isEmpty())
        return FolderResult::failure(horsetexts::NoStable + horse);
    for (const QString &name : {stall, horse}) {
        QString why;
        if (!IsSafeFileName(name, &why) || !FitsInFileName(name, kExtensionBytes, &why))
            return FolderResult::failure(horsetexts::BadName + why);
    }
    if (horseFolder(stall, horse).isEmpty())
        return FolderResult::failure(horsetexts::BadName + m_root + stall + QLatin1Char('/') + horse);
    return FolderResult::success();
}

// ---- On disk ---------------------------------------------------------------------------------

bool SaveFolder::stableFolderExists(const QString &stall) const
{
    const QString folder = stableFolder(stall);
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

bool SaveFolder::horseFolderExists(const QString &stall, const QString &horse) const
{
    const QString folder = horseFolder(stall, horse);
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

QStringList SaveFolder::stableNames() const { return subFolders(m_root); }

QStringList SaveFolder::unreadableStableFolders() const
{
    QStringList found;
    if (m_root.isEmpty())
        return found;
    const QByteArray root = QFile::encodeName(m_root);
    DIR *dir = ::opendir(root.constData());
    if (!dir)
        return found;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))
            continue;
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString decoded = utf8(name);
        if (!utf8.hasError())
            continue;
        struct stat st {};
        if (::stat((root + name).constData(), &st) == 0 && S_ISDIR(st.st_mode))
            found << QDir::toNativeSeparators(m_root + decoded);
    }
    ::closedir(dir);
    found.sort();
    return found;
}

QStringList SaveFolder::horseNames(const QString &stall) const { return subFolders(stableFolder(stall)); }

QList<SaveFolder::HorseEntry> SaveFolder::horseEntries(const QString &stall) const
{
    QList<HorseEntry> entries;
    const QString parent = stableFolder(stall);
    if (parent.isEmpty())
        return entries;
    // The listing tells which entries are links; the rest lie inside the stable's folder.
    const QFileInfoList folders = QDir(parent).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : folders) {
        const QString name = info.fileName();
        if (!IsSafeFileName(name) || name.contains(QStringLiteral(".hvr")))
            continue;
        const QString file =
            info.isSymLink() ? horseFile(stall, name) : parent + name + QLatin1Char('/') + name + H::HorseFileExtension;
        if (!file.isEmpty())
            entries.append({name, file});
    }
    return entries;
}

FolderResult SaveFolder::createStableFolder(const QString &stall) const
{
    if (FolderResult check = checkStableName(stall); !check)
        return check;
    const QString folder = stableFolder(stall);
    if (!QDir().mkpath(folder))
        return FolderResult::failure(horsetexts::FolderNotCreated1 + stall + horsetexts::FolderNotCreated2 +
                                     QLatin1Char('\r') + horsetexts::FolderNotCreatedPath + folder + QLatin1Char('\r') +
                                     horsetexts::StallFolderNotCreatedRights);
    return FolderResult::success();
}

FolderResult SaveFolder::createHorseFolder(const QString &stall, const QString &horse) const
{
    if (FolderResult check = checkHorseName(stall, horse); !check)
        return check;
    const QString folder = horseFolder(stall, horse);
    if (!QDir().mkpath(folder)) {
        const QChar cr(QLatin1Char('\r'));
        return FolderResult::failure(horsetexts::FolderNotCreated1 + horse + horsetexts::FolderNotCreated2 + cr +
                                     horsetexts::FolderNotCreatedPath + folder + cr +
                                     horsetexts::FolderNotCreatedRights + cr + horsetexts::FolderNotCreatedAdmin);
    }
    return FolderResult::success();
}

FolderResult SaveFolder::renameStable(const QString &oldName, const QString &newName, const QStringList &siblings) const
{
    if (newName == oldName)
        return FolderResult::success();
    QString why;
    if (!IsSafeNewName(newName, &why))
        return FolderResult::failure(horsetexts::StallBadName.arg(newName, why));
    if (m_root.isEmpty())
        return FolderResult::success();
    const QString newFolder = stableFolder(newName);
    if (newFolder.isEmpty())
        return FolderResult::failure(horsetexts::FolderOutside.arg(m_root + newName));
    if (siblings.contains(newName))
        return FolderResult::failure(horsetexts::StallRenameTargetExists.arg(newName, newFolder));
    const QString oldFolder = stableFolder(oldName);
    const bool hasFolder = !oldFolder.isEmpty() && entryExists(oldFolder);
    if (entryExists(newFolder)) {
        // A different spelling of the same name on a case-insensitive disk is the same folder.
        const bool sameFolder =
            hasFolder && QFileInfo(newFolder).canonicalFilePath() == QFileInfo(oldFolder).canonicalFilePath();
        if (!sameFolder)
            return FolderResult::failure(horsetexts::StallRenameTargetExists.arg(newName, newFolder));
    }
    if (!hasFolder)
        return FolderResult::success();
    QString failed;
    if (!moveFileAndFolder(oldFolder + oldName + StallTexts::StableFileExtension,
                           oldFolder + newName + StallTexts::StableFileExtension, oldFolder, newFolder, &failed))
        return FolderResult::failure(horsetexts::StallRenameFailed.arg(oldName, newName, failed));
    return FolderResult::success();
}

FolderResult SaveFolder::renameHorse(const QString &stall, const QString &oldName, const QString &newName,
                                     const QStringList &siblings) const
{
    if (newName == oldName)
        return FolderResult::success();
    QString why;
    if (!IsSafeNewName(newName, &why))
        return FolderResult::failure(horsetexts::BadName + why);
    if (siblings.contains(newName))
        return FolderResult::failure(horsetexts::RenameTargetExists + newName);
    // A horse without stable, or in a stable that cannot have a folder, has no files.
    if (m_root.isEmpty() || stableFolder(stall).isEmpty())
        return FolderResult::success();
    const QString newFolder = horseFolder(stall, newName);
    if (newFolder.isEmpty())
        return FolderResult::failure(horsetexts::BadName + m_root + stall + QLatin1Char('/') + newName);
    if (entryExists(newFolder))
        return FolderResult::failure(horsetexts::RenameTargetExists + withoutSlash(newFolder));
    const QString oldFolder = horseFolder(stall, oldName);
    if (oldFolder.isEmpty() || !QFileInfo(oldFolder).isDir())
        return FolderResult::success();
    const QString oldFile = oldFolder + oldName + H::HorseFileExtension;
    const QString newFile = oldFolder + newName + H::HorseFileExtension;
    if (QFileInfo(oldFile).isFile() && entryExists(newFile))
        return FolderResult::failure(horsetexts::RenameTargetExists + newFile);
    QString failed;
    if (!moveFileAndFolder(oldFile, newFile, oldFolder, newFolder, &failed))
        return FolderResult::failure(horsetexts::RenameFailed + withoutSlash(failed));
    return FolderResult::success();
}

FolderResult SaveFolder::checkHorseTarget(const QString &toStall, const QString &newName, const QStringList &siblings,
                                          QString *target) const
{
    QString why;
    if (!IsSafeNewName(newName, &why))
        return FolderResult::failure(horsetexts::BadName + why);
    if (siblings.contains(newName))
        return FolderResult::failure(horsetexts::RenameTargetExists + newName);
    if (m_root.isEmpty())
        return FolderResult::success();
    if (FolderResult check = checkHorseName(toStall, newName); !check)
        return check;
    *target = horseFolder(toStall, newName);
    if (entryExists(*target))
        return FolderResult::failure(horsetexts::RenameTargetExists + withoutSlash(*target));
    return FolderResult::success();
}

FolderResult SaveFolder::moveHorse(const QString &fromStall, const QString &oldName, const QString &toStall,
                                   const QString &newName, const QStringList &siblings) const
{
    QString newFolder;
    if (FolderResult check = checkHorseTarget(toStall, newName, siblings, &newFolder); !check)
        return check;
    const QString oldFolder = horseFolder(fromStall, oldName);
    if (newFolder.isEmpty() || oldFolder.isEmpty() || !QFileInfo(oldFolder).isDir())
        return FolderResult::success();
    if (FolderResult created = createStableFolder(toStall); !created)
        return created;
    const QString oldFile = oldFolder + oldName + H::HorseFileExtension;
    const QString newFile = oldFolder + newName + H::HorseFileExtension;
    if (newName != oldName && QFileInfo(oldFile).isFile() && entryExists(newFile))
        return FolderResult::failure(horsetexts::RenameTargetExists + newFile);
    QString failed;
    if (!moveFileAndFolder(newName != oldName ? oldFile : QString(), newFile, oldFolder, newFolder, &failed))
        return FolderResult::failure(horsetexts::RenameFailed + withoutSlash(failed));
    return FolderResult::success();
}

FolderResult SaveFolder::copyHorse(const QString &fromStall, const QString &oldName, const QString &toStall,
                                   const QString &newName, const QStringList &siblings) const
{
    QString newFolder;
    if (FolderResult check = checkHorseTarget(toStall, newName, siblings, &newFolder); !check)
        return check;
    const QString oldFolder = horseFolder(fromStall, oldName);
    if (newFolder.isEmpty() || oldFolder.isEmpty() || !QFileInfo(oldFolder).isDir())
        return FolderResult::success();
    if (FolderResult created = createHorseFolder(toStall, newName); !created)
        return created;
    const QFileInfoList entries = QDir(oldFolder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().startsWith(QLatin1Char('.')))
            continue;
        const QString name =
            entry.fileName() == oldName + H::HorseFileExtension ? newName + H::HorseFileExtension : entry.fileName();
        if (!QFile::copy(entry.absoluteFilePath(), newFolder + name)) {
            QDir(withoutSlash(newFolder)).removeRecursively();
            return FolderResult::failure(horsetexts::RenameFailed + entry.absoluteFilePath());
        }
    }
    return FolderResult::success();
}

FolderResult SaveFolder::removeStableFolder(const QString &stall) const
{
    const QString folder = stableFolder(stall);
    if (folder.isEmpty())
        return FolderResult::success();
    QDir dir(folder);
    if (!dir.exists())
        return FolderResult::success();
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        if (!entry.fileName().startsWith(QLatin1Char('.')))
            QFile::remove(entry.absoluteFilePath());
    if (QDir().rmdir(folder))
        return FolderResult::success();
    return FolderResult::failure(foundationtexts::Fout + QStringLiteral(": ") + foundationtexts::VerwijderenVan +
                                 QLatin1Char(' ') + QDir::toNativeSeparators(folder));
}

FolderResult SaveFolder::removeHorseFolder(const QString &stall, const QString &horse) const
{
    if (m_root.isEmpty() || stall.isEmpty())
        return FolderResult::success();
    if (FolderResult check = checkHorseName(stall, horse); !check)
        return check;
    const QString folderPath = withoutSlash(horseFolder(stall, horse));
    const QFileInfo folderInfo(folderPath);
    if (!folderInfo.exists() && !folderInfo.isSymLink())
        return FolderResult::success();
    if (!folderInfo.isDir() || folderInfo.isSymLink())
        return FolderResult::failure(horsetexts::DeleteFailed + folderPath);
    const QFileInfoList entries =
        QDir(folderPath).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The folder can only be removed when it holds nothing but files the deletion takes;
    // otherwise nothing is deleted at all.
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().startsWith(QLatin1Char('.')) || (entry.isDir() && !entry.isSymLink()))
            return FolderResult::failure(horsetexts::DeleteFailed + folderPath + QLatin1Char('\r') +
                                         entry.absoluteFilePath());
    }
    for (const QFileInfo &entry : entries)
        QFile::remove(folderPath + QLatin1Char('/') + entry.fileName());
    if (!QDir().rmdir(folderPath))
        return FolderResult::failure(horsetexts::DeleteFailed + folderPath);
    return FolderResult::success();
}

}  // namespace havrion
