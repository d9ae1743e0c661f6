#pragma once
// The program's closing, as far as it decides what is saved and what is deleted: which
// stables and horses still need the save question once their windows are closed, the
// address book, the clean-up of stale stable and horse folders in the default save folder
// and the temporary files of the feed-server exchange. The main window asks the questions
// and runs the steps in order; the rules live here.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "platform/result.h"

class QObject;

namespace havrion {

class TPreferences;

class ModelRegister;

// ---- The save question for objects without a window --------------------------------------------
// The stables and horses of the register that were never stored (no stable or horse file on
// disk) or whose change did not reach their file (UnstoredChanges), then the stables of the
// XML model without their file in the save folder or with an unsaved change (of the stable,
// its horses or its feed list: one question for all), then the feed lists of
// the tree whose change did not, leaving out those in `asked` (the objects whose windows
// asked already); in tree order, a stable before its horses. Their windows are closed, so
// the program's close asks for them.
QList<QObject *> UnsavedObjectsAtClose(const ModelRegister &reg, const QSet<const QObject *> &asked);
// The name the save question starts with: the stable's, the horse's or the feed list's name.
QString CloseQuestionNameOf(const QObject &object);
// Saves the stable (its file; an XML stable whole, horses and feed list included), the horse
// (its file, in its stable's folder) or the feed list (its file in the feeds folder); the reason,
// with the path, when it could not be written. It shows nothing.
Outcome SaveObjectAtClose(QObject &object);

// ---- Address book ---------------------------------------------------------------------------------------
// Writes the process-wide address book to its file when it changed since it was loaded or
// saved, whether or not the run reached the web service; an unchanged book is not
// rewritten. Worked when nothing needed writing or the write succeeded, else the reason
// with the path (it shows nothing).
Outcome SaveAddressBookAtClose();

// ---- Stale folders ---------------------------------------------------------------------------------------
struct CleanupReport {
    QStringList removed;  // folders removed (full paths)
    QStringList kept;     // stale folders left alone because they hold files (full paths)
};
// Removes the stale stable and horse folders of the save folder. Looked at: each folder of
// the save folder whose name contains neither "Feeds" nor "."; in a folder that holds its
// stable file (<entry>/<entry>.hvs), each sub-folder without "." that lacks its horse file
// (<sub>/<sub>.hvr); a folder that holds a stable file of the XML model (<entry>/<entry>.xml,
// as the start looks for it) is the stable's, left whole; otherwise the folder itself. Such a stale folder is removed only when
// nothing at all is in it (no file, hidden ones included, and only empty sub-folders): a
// stale folder that holds a stable or horse file, or any other file, is listed as kept.
CleanupReport CleanupDirectoryStructure(const QString &saveFolder);

// A kept folder holds the user's files (horses of a stable that was never saved, pictures,
// reports), which the program does not delete. The user is asked once whether it is moved
// aside, into a folder of the save folder kept for that; either way it is not named again.
// The folder of the save folder the kept folders are moved into. Its name holds a ".": the
// clean-up never looks into it and no start takes it for a stable.
extern const QString KeptAsideFolderName;
// The kept folders of the report the user was not asked about yet: those he left where they
// are are not named again.
QStringList KeptFoldersToAsk(const QString &saveFolder, const CleanupReport &report);
// The question that names the folders and asks whether they are moved aside; empty when
// there are none.
QString KeptFoldersQuestion(const QString &saveFolder, const QStringList &folders);
// The answer: moved into the aside folder under their place in the save folder (a number
// added where that name is taken, nothing overwritten), or left where they are and not named
// again. The reason, with the path, of the first folder that could not be settled.
Outcome SettleKeptFolders(const QString &saveFolder, const QStringList &folders, bool moveAside);

// ---- Temporary files ------------------------------------------------------------------------------------
// The files of the feed-server exchange that the closing deletes from the temporary folder.
QStringList ExchangeTempFileNames();
// Deletes those of them that are in the folder.
void DeleteExchangeTempFiles(const QString &tempFolder);
// Deletes the pages written into the temporary folder only to be shown in a window (the
// treatment report of the horse windows): they do not outlive the run.
void DeleteShownTempPages(const TPreferences &prefs);

}  // namespace havrion
