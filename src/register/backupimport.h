#pragma once
// The File menu's copies out and in: the backup of the active save folder into a dated
// folder, the import of a stable folder (with its horses when asked) and the import of a
// feed-list file. What is a file and what a folder is asked of the file system; every file
// is written through a temporary name; names that come from the copied files go through the
// safe-name rule and nothing is written outside the target folder.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/result.h"

namespace havrion {

class ModelRegister;
class TForListe;
class TStable;
class TStall;
class XmlFeedListNode;

// ---- Backup ------------------------------------------------------------------------------------------
// "Save_" + two-digit day + "_" + two-digit month + "_" + year + "/".
QString BackupDateFolderName(const QDate &day);
// The default target: the backup folder, cut before today's date folder name when it holds
// one, up to its last "/", followed by today's date folder name.
QString DefaultBackupTarget(const QString &backupFolder, const QDate &day);
// A folder the user picked + "/" + today's date folder name.
QString ChosenBackupTarget(const QString &folder, const QDate &day);

// Makes the target folder with its parents when missing and tries it with a temporary file
// of the program's own (removed again); false when the folder cannot be made or written.
bool PrepareBackupTarget(const QString &target);

// What a backup copied.
struct BackupCopy {
    int copied = 0;        // files copied
    QStringList failures;  // "<file>: <reason>" of each file that could not be copied
};
// Copies the save folder into the target (created with its parents): its own files, its
// folders (stables) with their files, and their folders (horses) with their files; nothing
// deeper. Entries whose names begin with "." and links are passed over. A file of the same
// name in the target is replaced, through a temporary file, so a failed copy leaves the
// earlier one whole; a copy that fails is listed and the others go on. Fails, copying
// nothing, when the target folder cannot be made.
Result<BackupCopy> BackupSaveFolder(const QString &source, const QString &target);
// The message after the backup: "Backup data volbracht!", source and target, then the files
// that could not be copied.
QString BackupDoneText(const QString &source, const QString &target, const BackupCopy &result);

// ---- Import --------------------------------------------------------------------------------------------
// The name an imported stable takes: its own when no stable of `taken` has it; otherwise the
// base (the part before "_copy", or the whole name) + "_copy" + the first number that makes
// a name not taken.
QString ImportedStableName(const QString &name, const QStringList &taken);

// The stable names an import must not take: every stable of the tree (both models) and
// every folder of the active save folder that holds a stable file of either model.
QStringList TakenStableNames(const ModelRegister &reg);
// Asked when an imported stable's name is taken: true to import it under freeName.
using ImportNameOffer = std::function<bool(const QString &name, const QString &freeName)>;

// Copies every file of the source folder that the target folder does not hold yet into it
// (files only; names beginning with "." and names that fail the safe-name rule are passed
// over, and each copy goes through a temporary file). `skip` tells files left out. The
// files that could not be copied are listed.
QStringList CopyMissingFiles(const QString &sourceFolder, const QString &targetFolder,
                             const std::function<bool(const QString &name)> &skip = {});

// Reads the stable file into a new stable of the register under ImportedStableName and gives
// the stable as it joined the register. Refused, with what the user is told, when the file
// is missing, unreadable, under another energy and protein setting than the one in force, or
// its name fails the safe-name rule. The feed list takes the setting in force. Its stable
// folder is made and the stable saved; a stable that cannot be saved leaves the tree again
// and the reason is given. Nothing is shown.
// With a name already taken (TakenStableNames) the stable is offered under its free name
// first (offer; none accepts); declined, nothing is imported and the reason is empty.
Result<TStall *> ImportStableFile(ModelRegister &reg, const QString &file, const ImportNameOffer &offer = {});
// Reads a stable file of the XML model for the tree: a stable whose name is taken is
// offered under ImportedStableName first, and takes it (SetFileName) when accepted. The
// stable, not yet in the register; the reason when the file cannot be read or its name
// cannot be a folder name; an empty reason when the offer was declined. Nothing is shown.
Result<std::unique_ptr<TStable>> ReadImportedXmlStable(const ModelRegister &reg, const QString &file,
                                                      const ImportNameOffer &offer);
// The horses of the imported stable's source folder (each sub-folder holding its horse
// file) join the stable, with the other files of their folders; then the folder's other
// files as ImportStableFolderFiles. Horses that cannot be imported are named in the result.
QStringList ImportStableHorses(TStall &stall, const QString &sourceStableFile);
// The other files of the imported stable's source folder (its reports, pictures and notes;
// not its stable file) that the stable's folder does not have yet join it, with or without
// the horses; the stable and its horses are then saved. What failed is named in the result.
QStringList ImportStableFolderFiles(TStall &stall, const QString &sourceStableFile);

// Reads a feed-list or mix-list file, converts it to the setting in force when it was kept
// under another one, clears its guaranty mark, gives it a name no list of the tree has
// (the "_copy" rule), adds it to the tree and writes it under its default file name. The
// list, or the reason (a list that cannot be written leaves the tree again); nothing is shown.
Result<TForListe *> ImportFeedListFile(ModelRegister &reg, const QString &file);
// The same for a feed-list file of the XML model: a name no list of the tree has, written
// as the feeds folder's list of that name. The list's node, or the reason (also for an XML
// file that holds no feed list); nothing is shown.
Result<XmlFeedListNode *> ImportXmlFeedListFile(ModelRegister &reg, const QString &file);

}  // namespace havrion
