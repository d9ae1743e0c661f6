#pragma once
// The list of save folders of the welcome window: the folders in which the user keeps
// stables and horses, one of which is the active one (the preferences' ActiveSaveDirectory).
// The list lives in "Havrion_Save.txt" in the user's documents data folder, one line
// "name=path" a folder, the first line being the default folder.
//
// Every rule the window applies lives here: the list file, the path of a new alternative
// folder, which row is the active one, whether a row may be deleted, whether a folder is a
// program save folder that may be deleted from disk, and the faulty-horse lines of the
// start.

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/result.h"

namespace havrion {

namespace savefoldertexts {
extern const QString ListFileName;
}  // namespace savefoldertexts

struct SaveFolderEntry {
    QString name;
    QString path;  // ends with "/"
    bool operator==(const SaveFolderEntry &) const = default;
};

// "<documents data folder>Havrion_Save.txt".
QString SaveFolderListFileName();
// The entries of the lines ("name=path"; a line without "=" is a path without a name).
QList<SaveFolderEntry> SaveFolderEntriesFromLines(const QStringList &lines);
QStringList SaveFolderLines(const QList<SaveFolderEntry> &entries);
// The list of the file; when the file is missing or unreadable, the one default line
// "Standaard=<defaultFolder>".
QList<SaveFolderEntry> LoadSaveFolderList(const QString &fileName, const QString &defaultFolder);
// Writes the lines with Windows line ends; the reason (naming the file) when it failed.
Outcome SaveSaveFolderList(const QString &fileName, const QList<SaveFolderEntry> &entries);

// The row that shows the active folder: the last whose path equals it; -1 when none.
int ActiveSaveFolderRow(const QList<SaveFolderEntry> &entries, const QString &active);

// The new alternative folder for a picked folder: a picked path inside a "Havrion" tree is
// cut before that folder (*cut tells), then "Havrion/Save/" is appended.
QString NewAlternativeSaveFolder(const QString &picked, bool *cut = nullptr);
// The warning for a cut path.
QString CutPathWarning(const QString &newPath);
// The refusal of a path the list holds already; empty when the path is new.
QString SaveFolderTakenMessage(const QList<SaveFolderEntry> &entries, const QString &path);

// The label of the active folder: "Directory voor gebruiksgegevens: " CR, the folder and
// "(Gebruiker selectie)" or "(Standaard)".
QString ActiveSaveFolderLabel(const QString &active, const QString &defaultFolder);

// What deleting a row of the list does.
enum class SaveFolderDeletion {
    Refused,       // the first row or the active folder: refusalMessage
    RowOnly,       // the folder is not on disk: the row goes
    NotProgram,    // the folder is no program save folder: only the row goes, the disk stays
    AskThenDelete  // question(): on Yes the folder goes from disk, then the row
};
SaveFolderDeletion SaveFolderDeletionOf(const QList<SaveFolderEntry> &entries, int row, const QString &active);
QString SaveFolderRefusalMessage(const SaveFolderEntry &entry);
QString SaveFolderDeleteQuestion(const SaveFolderEntry &entry);

// A program save folder: a folder named "Save" in a folder named "Havrion", not a link,
// holding only what the program writes there (stable and horse folders with their files,
// the feeds folder, the user's breeds), every file of the program's own kinds.
bool IsProgramSaveFolder(const QString &path);
// Deletes a program save folder with everything in it, and then its "Havrion" folder when
// that is left empty; the reason when it is no program save folder or a file could not be
// deleted.
Outcome DeleteProgramSaveFolder(const QString &path);

// The faulty-horse lines of the start ("<horse> [<stable>]   <text>").
bool ErrorLineMarked(const QString &line);
QString MarkErrorLine(const QString &line);
// The text before the first "[", trimmed (the mark left out).
QString ErrorLineHorseName(const QString &line);
// The text between the first "[" and the first "]"; empty when there is none.
QString ErrorLineStableName(const QString &line);

}  // namespace havrion
