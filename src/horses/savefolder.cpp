/*
 * Turns stable and horse names into paths below one save root and lists, creates, renames, moves,
 * copies and deletes the folders there. Paths are built by stableFolder and horseFolder, which
 * return an empty string when there is no root, when a name is unusable or when a link leads
 * outside the parent folder; callers take that as a refusal or as nothing to do. The methods share
 * only the root, which is set on construction and ends in a slash. Operations that change the disk
 * check names and targets first, so that most refusals come before anything is touched. Having
 * nothing on disk to work on usually counts as success, since a stable or horse need not have been
 * saved.
 */
#include "horses/savefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/safenames.h"
#include "foundation/shopmode.h"
#include "horses/hestfiler.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"
#include "platform/safesave.h"

namespace havrion {

namespace {

namespace H = hestfiltekster;

// A failed operation on the save folder always gives a reason, "?" when the system gave none.
Outcome folderFailure(const QString &why) { return Fail(why.isEmpty() ? QStringLiteral("?") : why); }

// Makes the folder with its missing parents; the system's reason when that fails, else empty.
QString makeFolder(const QString &folder)
{
    // Cleared first so that an error left by an earlier call is not reported as the reason. If
    // errno is still 0 after a failure, the general text is used.
    errno = 0;
    if (QDir().mkpath(folder))
        return {};
    return errno ? SystemErrorText(errno) : foundationtexts::MapNietGemaakt;
}

QString withoutSlash(QString path)
{
    // "/a/b//" becomes "/a/b", while the root "/" stays. The slash matters for links: with it, a
    // path names the folder the link points to; without it, the link itself.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The extension of the stable and horse files made from a name (".hvs", ".hvr").
constexpr int kExtensionBytes = 4;

// An entry of that path exists, a dangling link included.
bool entryExists(const QString &path)
{
    // exists() follows a link and is false when its target is gone, so isSymLink() is asked as
    // well. Otherwise a dangling link would look like a free name.
    const QFileInfo info(withoutSlash(path));
    return info.exists() || info.isSymLink();
}

QStringList subFolders(const QString &folder)
{
    QStringList names;
    // QDir takes an empty path as the current directory, so without this test the program's
    // working directory would be listed.
    if (folder.isEmpty())
        return names;
    const QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Names that could not be turned back into a path by stableFolder or horseFolder are left out.
    for (const QString &name : entries)
        if (IsSafeFileName(name))
            names.append(name);
    return names;
}

// Moves the file (when there is one) and then the folder; when the folder cannot be
// moved, the file goes back. The error text is the path that could not be moved.
Outcome moveFileAndFolder(const QString &oldFile, const QString &newFile, const QString &fromFolder,
                          const QString &toFolder)
{
    // The new file name still lies in the old folder: the file is renamed in place first and then
    // travels along with its folder. An empty oldFile means that only the folder is moved.
    const bool hadFile = QFileInfo(oldFile).isFile();
    if (hadFile && !QFile::rename(oldFile, newFile))
        return Fail(oldFile);
    // The slashes are taken off so that a linked folder is renamed as a link, not through its
    // target.
    if (!QDir().rename(withoutSlash(fromFolder), withoutSlash(toFolder))) {
        if (hadFile)
            QFile::rename(newFile, oldFile);
        return Fail(fromFolder);
    }
    return {};
}

}  // namespace

SaveFolder::SaveFolder(const QString &root)
{
    // An empty root stays empty and does not become "/". The methods take it as having no save
    // folder.
    if (root.isEmpty())
        return;
    m_root = QDir::fromNativeSeparators(root);
    // Paths are made by plain concatenation, so the root needs its closing slash.
    if (!m_root.endsWith(QLatin1Char('/')))
        m_root += QLatin1Char('/');
}

SaveFolder SaveFolder::active()
{
    // A shop run keeps its stable apart from the user's own save folder.
    if (ShopMode())
        return SaveFolder(ShopSaveDirectory());
    // Without preferences the object has an empty root, and its path methods give empty strings.
    return SaveFolder(HasPreferences() ? preferences().ActiveSaveDirectory() : QString());
}

// ---- Paths -----------------------------------------------------------------------------------

namespace {

// The folder of a safe name (one path step, not "." or "..") in a parent folder, when it
// lies inside the parent. Only a symbolic link can lead out: anything else is inside
// without resolving both paths, which costs a look at every step of them.
QString subFolderInside(const QString &parent, const QString &name)
{
    // With parent "/data/" and name "Noord" this gives "/data/Noord/". The link test below uses
    // the path without the slash, because with it the link would be followed.
    const QString folder = parent + name + QLatin1Char('/');
    if (!QFileInfo(parent + name).isSymLink())
        return folder;
    return IsInsideFolder(folder, parent) ? folder : QString();
}

}  // namespace

QString SaveFolder::stableFolder(const QString &stall) const
{
    // The name is checked before it becomes part of a path; a name with a separator or ".." could
    // otherwise leave the root.
    if (m_root.isEmpty() || !IsSafeFileName(stall))
        return {};
    return subFolderInside(m_root, stall);
}

QString SaveFolder::stableFile(const QString &stall) const
{
    // The file carries the name of its folder: "/data/Noord/Noord.hvs" for stable "Noord".
    // Renaming a stable therefore means renaming both.
    const QString folder = stableFolder(stall);
    return folder.isEmpty() ? QString() : folder + stall + StallTexts::StableFileExtension;
}

QString SaveFolder::horseFolder(const QString &stall, const QString &horse) const
{
    // The stable's folder is checked first, so a link leading outside is noticed at either level.
    const QString parent = stableFolder(stall);
    if (parent.isEmpty() || !IsSafeFileName(horse))
        return {};
    return subFolderInside(parent, horse);
}

QString SaveFolder::horseFile(const QString &stall, const QString &horse) const
{
    // Horse "Bella" in stable "Noord" gives "/data/Noord/Bella/Bella.hvr".
    const QString folder = horseFolder(stall, horse);
    return folder.isEmpty() ? QString() : folder + horse + H::HorseFileExtension;
}

// ---- Checks ----------------------------------------------------------------------------------

Outcome SaveFolder::checkStableName(const QString &stall) const
{
    // Room is kept for the extension, because the name is used for the folder and, four bytes
    // longer, for the file in it.
    if (const Outcome safe = IsSafeFileNameOfRoom(stall, kExtensionBytes); !safe)
        return folderFailure(horsetexts::StallBadName.arg(stall, safe.error()));
    // A name that is fine in itself still fails when there is no root or when its folder is a link
    // leading outside.
    if (m_root.isEmpty() || stableFolder(stall).isEmpty())
        return folderFailure(horsetexts::FolderOutside.arg(m_root + stall));
    return Outcome();
}

Outcome SaveFolder::checkHorseName(const QString &stall, const QString &horse) const
{
    // A missing stable is tested first to give its own message; the loop below would report it as
    // a bad name.
    if (m_root.isEmpty() || stall.isEmpty())
        return folderFailure(horsetexts::PaardZonderStal + horse);
    for (const QString &name : {stall, horse}) {
        if (const Outcome safe = IsSafeFileNameOfRoom(name, kExtensionBytes); !safe)
            return folderFailure(horsetexts::GeenBruikbareNaam + safe.error());
    }
    // Both names are usable here, so an empty path means that the folder of the stable or of the
    // horse is a link leading outside.
    if (horseFolder(stall, horse).isEmpty())
        return folderFailure(horsetexts::GeenBruikbareNaam + m_root + stall + QLatin1Char('/') + horse);
    return Outcome();
}

// ---- On disk ---------------------------------------------------------------------------------

bool SaveFolder::stableFolderExists(const QString &stall) const
{
    const QString folder = stableFolder(stall);
    // isDir() follows links, so a link to a folder inside the root counts as the stable's folder.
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
    // The folder is read through the system calls because the names sought are not valid UTF-8:
    // stat needs their original bytes, which the decoded text no longer holds.
    const QByteArray root = QFile::encodeName(m_root);
    DIR *dir = ::opendir(root.constData());
    if (!dir)
        return found;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Skips "." and ".." along with hidden entries.
        if (name.startsWith('.'))
            continue;
        // A new decoder for each entry, so that an error in one name does not count against the
        // next.
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString decoded = utf8(name);
        if (!utf8.hasError())
            continue;
        struct stat st {};
        // stat follows links, so linked folders are reported too. The decoded name, with
        // replacement characters for the bad bytes, serves only for display.
        if (::stat((root + name).constData(), &st) == 0 && S_ISDIR(st.st_mode))
            found << QDir::toNativeSeparators(m_root + decoded);
    }
    ::closedir(dir);
    // readdir gives the entries in no particular order.
    found.sort();
    return found;
}

// A stable without a usable folder gives an empty path and thus an empty list.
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
        // Folders with ".hvr" anywhere in their name are left out here but not in horseNames, so
        // the two lists can differ for the same stable.
        if (!IsSafeFileName(name) || name.contains(QStringLiteral(".hvr")))
            continue;
        // Only a link goes through horseFile with its check of the target; for other folders the
        // path is put together directly. The horse file itself is not looked for, so an entry may
        // name a file that does not exist.
        const QString file =
            info.isSymLink() ? horseFile(stall, name) : parent + name + QLatin1Char('/') + name + H::HorseFileExtension;
        // Empty for a link that leads out of the stable's folder; such a horse is not listed.
        if (!file.isEmpty())
            entries.append({name, file});
    }
    return entries;
}

Outcome SaveFolder::createStableFolder(const QString &stall) const
{
    if (Outcome check = checkStableName(stall); !check)
        return check;
    const QString folder = stableFolder(stall);
    // A folder that already exists is no failure, so this can be called just to make sure it is
    // there. The message puts its parts on separate lines, with the system's reason last.
    if (const QString reason = makeFolder(folder); !reason.isEmpty())
        return folderFailure(horsetexts::FolderNotCreated1 + stall + horsetexts::FolderNotCreated2 + QLatin1Char('\r') +
                             horsetexts::FolderNotCreatedPath + folder + QLatin1Char('\r') +
                             horsetexts::StallFolderNotCreatedRights + QLatin1Char('\r') + reason);
    return Outcome();
}

Outcome SaveFolder::createHorseFolder(const QString &stall, const QString &horse) const
{
    if (Outcome check = checkHorseName(stall, horse); !check)
        return check;
    const QString folder = horseFolder(stall, horse);
    // Missing parents are made as well, so the stable's folder need not exist before its first
    // horse.
    if (const QString reason = makeFolder(folder); !reason.isEmpty()) {
        const QChar cr(QLatin1Char('\r'));
        return folderFailure(horsetexts::FolderNotCreated1 + horse + horsetexts::FolderNotCreated2 + cr +
                             horsetexts::FolderNotCreatedPath + folder + cr + horsetexts::FolderNotCreatedRights + cr +
                             horsetexts::FolderNotCreatedAdmin + cr + reason);
    }
    return Outcome();
}

Outcome SaveFolder::renameStable(const QString &oldName, const QString &newName, const QStringList &siblings) const
{
    // Comes before the name check, so a stable may keep a name that would be refused as a new one.
    if (newName == oldName)
        return Outcome();
    if (const Outcome safe = IsSafeNewName(newName); !safe)
        return folderFailure(horsetexts::StallBadName.arg(newName, safe.error()));
    // Without a save folder there is nothing to move, and the new name is accepted.
    if (m_root.isEmpty())
        return Outcome();
    const QString newFolder = stableFolder(newName);
    if (newFolder.isEmpty())
        return folderFailure(horsetexts::FolderOutside.arg(m_root + newName));
    // The siblings are names given by the caller. They are compared besides the disk, because a
    // stable in use need not have a folder yet.
    if (siblings.contains(newName))
        return folderFailure(horsetexts::StallRenameTargetExists.arg(newName, newFolder));
    const QString oldFolder = stableFolder(oldName);
    const bool hasFolder = !oldFolder.isEmpty() && entryExists(oldFolder);
    // Tested even when the old stable has no folder: otherwise the renamed stable would take over
    // a folder left by another one.
    if (entryExists(newFolder)) {
        // A different spelling of the same name on a case-insensitive disk is the same folder.
        const bool sameFolder =
            hasFolder && QFileInfo(newFolder).canonicalFilePath() == QFileInfo(oldFolder).canonicalFilePath();
        if (!sameFolder)
            return folderFailure(horsetexts::StallRenameTargetExists.arg(newName, newFolder));
    }
    // A stable that was never saved is renamed without touching the disk.
    if (!hasFolder)
        return Outcome();
    // From "Noord" to "Zuid", "/data/Noord/Noord.hvs" first becomes "/data/Noord/Zuid.hvs"; then
    // "/data/Noord/" becomes "/data/Zuid/".
    if (const Outcome moved =
            moveFileAndFolder(oldFolder + oldName + StallTexts::StableFileExtension,
                              oldFolder + newName + StallTexts::StableFileExtension, oldFolder, newFolder);
        !moved)
        return folderFailure(horsetexts::StallRenameFailed.arg(oldName, newName, moved.error()));
    return Outcome();
}

Outcome SaveFolder::renameHorse(const QString &stall, const QString &oldName, const QString &newName,
                                const QStringList &siblings) const
{
    if (newName == oldName)
        return Outcome();
    if (const Outcome safe = IsSafeNewName(newName); !safe)
        return folderFailure(horsetexts::GeenBruikbareNaam + safe.error());
    // Compared before looking at the disk, so a double name is also refused for a horse that has
    // no files.
    if (siblings.contains(newName))
        return folderFailure(horsetexts::HernoemenBestaatAl + newName);
    // A horse without stable, or in a stable that cannot have a folder, has no files.
    if (m_root.isEmpty() || stableFolder(stall).isEmpty())
        return Outcome();
    const QString newFolder = horseFolder(stall, newName);
    if (newFolder.isEmpty())
        return folderFailure(horsetexts::GeenBruikbareNaam + m_root + stall + QLatin1Char('/') + newName);
    if (entryExists(newFolder))
        return folderFailure(horsetexts::HernoemenBestaatAl + withoutSlash(newFolder));
    const QString oldFolder = horseFolder(stall, oldName);
    // A horse that was never saved has nothing to rename, which counts as success.
    if (oldFolder.isEmpty() || !QFileInfo(oldFolder).isDir())
        return Outcome();
    const QString oldFile = oldFolder + oldName + H::HorseFileExtension;
    const QString newFile = oldFolder + newName + H::HorseFileExtension;
    // A file with the new name may already lie in the old folder. QFile::rename would not replace
    // it; testing here names that file in the message. Without an old horse file nothing is
    // renamed, so there can be no clash.
    if (QFileInfo(oldFile).isFile() && entryExists(newFile))
        return folderFailure(horsetexts::HernoemenBestaatAl + newFile);
    if (const Outcome moved = moveFileAndFolder(oldFile, newFile, oldFolder, newFolder); !moved)
        return folderFailure(horsetexts::HernoemenMislukt + withoutSlash(moved.error()));
    return Outcome();
}

// Shared checks of moveHorse and copyHorse. Success with an untouched target means that there is
// no save folder; the callers pass in an empty string and recognise the case by it. Otherwise the
// target is the new folder, at which nothing exists yet.
Outcome SaveFolder::checkHorseTarget(const QString &toStall, const QString &newName, const QStringList &siblings,
                                     QString *target) const
{
    if (const Outcome safe = IsSafeNewName(newName); !safe)
        return folderFailure(horsetexts::GeenBruikbareNaam + safe.error());
    if (siblings.contains(newName))
        return folderFailure(horsetexts::HernoemenBestaatAl + newName);
    if (m_root.isEmpty())
        return Outcome();
    if (Outcome check = checkHorseName(toStall, newName); !check)
        return check;
    *target = horseFolder(toStall, newName);
    if (entryExists(*target))
        return folderFailure(horsetexts::HernoemenBestaatAl + withoutSlash(*target));
    return Outcome();
}

Outcome SaveFolder::moveHorse(const QString &fromStall, const QString &oldName, const QString &toStall,
                              const QString &newName, const QStringList &siblings) const
{
    QString newFolder;
    if (Outcome check = checkHorseTarget(toStall, newName, siblings, &newFolder); !check)
        return check;
    const QString oldFolder = horseFolder(fromStall, oldName);
    // With no save folder, or no folder for the horse, the move concerns only the caller's data
    // and succeeds here.
    if (newFolder.isEmpty() || oldFolder.isEmpty() || !QFileInfo(oldFolder).isDir())
        return Outcome();
    // A rename does not create missing parents, so the stable's folder has to exist first. This
    // waits until the source is known to exist, so that a horse without files leaves no empty
    // stable folder behind.
    if (Outcome created = createStableFolder(toStall); !created)
        return created;
    const QString oldFile = oldFolder + oldName + H::HorseFileExtension;
    const QString newFile = oldFolder + newName + H::HorseFileExtension;
    // With an unchanged name the file keeps its place in the folder, and finding it there is no
    // clash.
    if (newName != oldName && QFileInfo(oldFile).isFile() && entryExists(newFile))
        return folderFailure(horsetexts::HernoemenBestaatAl + newFile);
    // The empty path for an unchanged name makes moveFileAndFolder skip the file and move only the
    // folder.
    if (const Outcome moved =
            moveFileAndFolder(newName != oldName ? oldFile : QString(), newFile, oldFolder, newFolder);
        !moved)
        return folderFailure(horsetexts::HernoemenMislukt + withoutSlash(moved.error()));
    return Outcome();
}

Outcome SaveFolder::copyHorse(const QString &fromStall, const QString &oldName, const QString &toStall,
                              const QString &newName, const QStringList &siblings) const
{
    QString newFolder;
    if (Outcome check = checkHorseTarget(toStall, newName, siblings, &newFolder); !check)
        return check;
    const QString oldFolder = horseFolder(fromStall, oldName);
    if (newFolder.isEmpty() || oldFolder.isEmpty() || !QFileInfo(oldFolder).isDir())
        return Outcome();
    // This also makes the stable's folder when it is missing.
    if (Outcome created = createHorseFolder(toStall, newName); !created)
        return created;
    // Only files directly in the horse's folder are copied; subfolders and entries starting with a
    // dot are not.
    const QFileInfoList entries = QDir(oldFolder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().startsWith(QLatin1Char('.')))
            continue;
        // Copying "Bella" as "Luna" turns "Bella.hvr" into "Luna.hvr"; other files keep their
        // names.
        const QString name =
            entry.fileName() == oldName + H::HorseFileExtension ? newName + H::HorseFileExtension : entry.fileName();
        // QFile::copy does not overwrite, so a second file arriving under the same new name ends
        // the copy as a failure.
        if (!QFile::copy(entry.absoluteFilePath(), newFolder + name)) {
            // The whole folder may go, because checkHorseTarget found nothing at that path and it
            // was made by this call. A stable folder made along with it stays.
            QDir(withoutSlash(newFolder)).removeRecursively();
            return folderFailure(horsetexts::HernoemenMislukt + entry.absoluteFilePath());
        }
    }
    return Outcome();
}

Outcome SaveFolder::removeStableFolder(const QString &stall) const
{
    const QString folder = stableFolder(stall);
    // No usable folder, or none on disk, means there is nothing to remove.
    if (folder.isEmpty())
        return Outcome();
    QDir dir(folder);
    if (!dir.exists())
        return Outcome();
    // Takes files only, and not those starting with a dot. The folders of the horses are left
    // alone, so they have to be removed before the stable.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        if (!entry.fileName().startsWith(QLatin1Char('.')))
            QFile::remove(entry.absoluteFilePath());
    // rmdir removes only an empty folder. If a horse's folder or a dot file is left, the call
    // fails, and the stable's own files are already gone by then.
    if (QDir().rmdir(folder))
        return Outcome();
    return folderFailure(foundationtexts::Fout + QStringLiteral(": ") + foundationtexts::VerwijderenVan +
                         QLatin1Char(' ') + QDir::toNativeSeparators(folder));
}

Outcome SaveFolder::removeHorseFolder(const QString &stall, const QString &horse) const
{
    if (m_root.isEmpty() || stall.isEmpty())
        return Outcome();
    if (Outcome check = checkHorseName(stall, horse); !check)
        return check;
    // Without the slash, so that isSymLink() below sees a link itself and not the folder behind
    // it.
    const QString folderPath = withoutSlash(horseFolder(stall, horse));
    const QFileInfo folderInfo(folderPath);
    // A folder already gone counts as success; a dangling link goes on and is refused below.
    if (!folderInfo.exists() && !folderInfo.isSymLink())
        return Outcome();
    // A linked folder is refused, because deleting its entries would empty the folder it points
    // to.
    if (!folderInfo.isDir() || folderInfo.isSymLink())
        return folderFailure(horsetexts::MapNietVerwijderd + folderPath);
    // Hidden and system entries are listed too, since any entry left over would keep rmdir from
    // removing the folder.
    const QFileInfoList entries =
        QDir(folderPath).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The folder can only be removed when it holds nothing but files the deletion takes;
    // otherwise nothing is deleted at all.
    for (const QFileInfo &entry : entries) {
        // A link to a folder is accepted, because QFile::remove takes away the link and not its
        // target.
        if (entry.fileName().startsWith(QLatin1Char('.')) || (entry.isDir() && !entry.isSymLink()))
            return folderFailure(horsetexts::MapNietVerwijderd + folderPath + QLatin1Char('\r') +
                                 entry.absoluteFilePath());
    }
    // The single results are not looked at: a file that could not be deleted makes the rmdir below
    // fail, which is reported.
    for (const QFileInfo &entry : entries)
        QFile::remove(folderPath + QLatin1Char('/') + entry.fileName());
    if (!QDir().rmdir(folderPath))
        return folderFailure(horsetexts::MapNietVerwijderd + folderPath);
    return Outcome();
}

}  // namespace havrion
