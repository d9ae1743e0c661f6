#pragma once
// SaveFolder: the layout of the save folder and everything that creates, moves or deletes
// inside it. Stables and horses ask it for their paths and leave the disk to it.
//
//   <save folder>/<stable>/<stable>.hvs               the stable file
//   <save folder>/<stable>/<report files>             the stable's reports
//   <save folder>/<stable>/<horse>/<horse>.hvr        the horse file
//   <save folder>/<stable>/<horse>/<report files>     the horse's reports, diary, picture
//
// A name becomes part of a path only after it was checked: a usable folder name (see
// IsSafeFileName) whose folder stays inside its parent. Path queries never touch the disk;
// they give an empty text for a name that cannot be used. The operations that do touch the
// disk (create, rename, delete) report a failure with the text the caller shows.

#include <QString>
#include <QStringList>

#include "platform/result.h"

namespace havrion {

class SaveFolder {
public:
    // The folder at root (either separator; empty: no save folder).
    explicit SaveFolder(const QString &root);
    // The save folder of the preferences in force (ActiveSaveDirectory), none without them;
    // in shop mode the shop's own save folder (ShopSaveDirectory).
    static SaveFolder active();

    // The folder with a trailing "/"; empty when there is none.
    const QString &root() const { return m_root; }
    bool isValid() const { return !m_root.isEmpty(); }

    // ---- Paths (never touch the disk) --------------------------------------------------
    // The stable's folder with a trailing "/"; empty when there is no save folder or the
    // name cannot be a folder name.
    QString stableFolder(const QString &stall) const;
    // <stable folder><stall>.hvs; empty as stableFolder.
    QString stableFile(const QString &stall) const;
    // The horse's folder inside its stable's folder, with a trailing "/"; empty when either
    // name cannot be used.
    QString horseFolder(const QString &stall, const QString &horse) const;
    // <horse folder><horse>.hvr; empty as horseFolder.
    QString horseFile(const QString &stall, const QString &horse) const;

    // ---- Name checks --------------------------------------------------------------------
    // A usable stable name: the reason in the error otherwise.
    Outcome checkStableName(const QString &stall) const;
    // Usable stable and horse names (a horse without stable cannot be placed).
    Outcome checkHorseName(const QString &stall, const QString &horse) const;

    // ---- On disk ------------------------------------------------------------------------------
    bool stableFolderExists(const QString &stall) const;
    bool horseFolderExists(const QString &stall, const QString &horse) const;
    // The stable folders of the save folder, sorted by name (entries starting with "."
    // and names that cannot be used left out).
    QStringList stableNames() const;
    // The folders of the save folder whose names are not valid UTF-8: they cannot be
    // reached by any name and are left out of stableNames. Each as its full path, the
    // bytes that are no UTF-8 shown as U+FFFD.
    QStringList unreadableStableFolders() const;
    // The horse folders of a stable folder, sorted by name.
    QStringList horseNames(const QString &stall) const;
    // A horse folder of a stable with the path of its horse file (which need not exist).
    struct HorseEntry {
        QString name;
        QString file;
    };
    // The horse folders of a stable folder as horseNames gives them (none whose name starts
    // with "." or holds ".hvr"), each with horseFile's path, from one listing of the stable's
    // folder: only a folder that is a symbolic link is looked at again (it must lead inside).
    QList<HorseEntry> horseEntries(const QString &stall) const;

    // Creates the folder (with its parents) when missing.
    Outcome createStableFolder(const QString &stall) const;
    Outcome createHorseFolder(const QString &stall, const QString &horse) const;

    // Renames a stable: its file and its folder move, or nothing does. Refused when the new
    // name cannot be used, is one of siblings (the other stables), or a folder or link of
    // that name exists already. A stable without a folder only has its name checked.
    Outcome renameStable(const QString &oldName, const QString &newName, const QStringList &siblings) const;
    // The same for a horse of the stable (siblings: the stable's other horses).
    Outcome renameHorse(const QString &stall, const QString &oldName, const QString &newName,
                        const QStringList &siblings) const;

    // Moves a horse's folder into another stable's folder under newName: the horse file
    // "<oldName>.hvr" takes the new name, then the folder moves. Refused when the new name
    // cannot be used, is one of siblings (the target stable's horses), or a folder or link
    // of that name is in the target stable's folder already: nothing is ever overwritten.
    // A horse without a folder only has its names checked.
    Outcome moveHorse(const QString &fromStall, const QString &oldName, const QString &toStall, const QString &newName,
                      const QStringList &siblings) const;
    // The same checks, but the plain files of the horse folder (not those beginning with
    // ".") are copied into a new folder and the old folder stays as it is; the horse file
    // is copied under the new name. A copy that fails leaves no new folder behind.
    Outcome copyHorse(const QString &fromStall, const QString &oldName, const QString &toStall, const QString &newName,
                      const QStringList &siblings) const;

    // Deletes the plain files of the stable folder (not those beginning with ".") and the
    // folder; sub-folders stay, and so does the folder then. Success when it is gone or
    // never was.
    Outcome removeStableFolder(const QString &stall) const;
    // Deletes the horse folder with its files, all or nothing: a folder that holds a
    // sub-folder or a hidden entry, or is a link, is left untouched. Success when it is gone
    // or never was.
    Outcome removeHorseFolder(const QString &stall, const QString &horse) const;

private:
    // The checks of moveHorse and copyHorse; the target folder in *target.
    Outcome checkHorseTarget(const QString &toStall, const QString &newName, const QStringList &siblings,
                             QString *target) const;

    QString m_root;
};

}  // namespace havrion
