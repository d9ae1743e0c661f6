/*
 * Keeps the save folders as pairs of name and path, turns them into text lines and back, and
 * decides what may happen to a row and to its folder on disk. Paths read from the list get forward
 * slashes and a closing slash, and a path looked up in the list gets the same form first, so plain
 * text equality finds its row. Deleting takes two steps: SaveFolderDeletionOf classifies a row
 * without changing anything, and DeleteProgramSaveFolder tests the folder once more before
 * removing it. The last functions take names out of the faulty-horse lines.
 */
#include "foundation/savefolderlist.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "platform/safesave.h"

namespace havrion {

namespace savefoldertexts {

const QString ListFileName = QStringLiteral("Havrion_Save.txt");

}  // namespace savefoldertexts

namespace T = savefoldertexts;

namespace {

// An empty path stays empty; adding the slash would turn it into the root folder.
QString withSlash(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// The kinds of file the program writes into a save folder: stables, horses, feed lists and
// mixes, the reports with their pictures, diaries and notes, the user's breeds.
bool isProgramFile(const QFileInfo &file)
{
    static const QStringList kinds = {QStringLiteral("hvs"),  QStringLiteral("hvr"), QStringLiteral("hvf"),
                                      QStringLiteral("mix"),  QStringLiteral("hve"), QStringLiteral("htm"),
                                      QStringLiteral("html"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("png"),  QStringLiteral("bmp"), QStringLiteral("gif"),
                                      QStringLiteral("txt"),  QStringLiteral("rtf"), QStringLiteral("xml"),
                                      QStringLiteral("css"),  QStringLiteral("bak"), QStringLiteral("tmp")};
    // suffix() is the part after the last dot, so "a.hvs.bak" counts as "bak" and a file without
    // an extension is not accepted. Lower case lets "JPG" match.
    return kinds.contains(file.suffix().toLower());
}

}  // namespace

// The name is joined on directly, so the folder text has to end in a slash.
QString SaveFolderListFileName() { return TPreferences::UserMyDocumentsFolder() + T::ListFileName; }

QList<SaveFolderEntry> SaveFolderEntriesFromLines(const QStringList &lines)
{
    QList<SaveFolderEntry> entries;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        // Only the first "=" splits the line, so a path may hold one itself: "A=/x=y" gives the
        // name "A" and the path "/x=y/". The path is trimmed, the name is kept as written.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            entries.append({QString(), withSlash(line.trimmed())});
        else
            entries.append({line.left(eq), withSlash(line.mid(eq + 1).trimmed())});
    }
    return entries;
}

QStringList SaveFolderLines(const QList<SaveFolderEntry> &entries)
{
    QStringList lines;
    for (const SaveFolderEntry &e : entries)
        lines.append(e.name + QLatin1Char('=') + e.path);
    return lines;
}

QList<SaveFolderEntry> LoadSaveFolderList(const QString &fileName, const QString &defaultFolder)
{
    QStringList lines;
    QList<SaveFolderEntry> entries;
    if (QFileInfo::exists(fileName) && LoadTextLines(fileName, lines))
        entries = SaveFolderEntriesFromLines(lines);
    // A file that can be read but holds only blank lines ends here too, so the caller gets at
    // least one row.
    if (entries.isEmpty())
        entries.append({foundationtexts::Standaard, withSlash(defaultFolder)});
    return entries;
}

Outcome SaveSaveFolderList(const QString &fileName, const QList<SaveFolderEntry> &entries)
{
    QByteArray bytes;
    for (const QString &line : SaveFolderLines(entries))
        bytes += line.toUtf8() + "\r\n";
    // A byte-order mark tells the reader the lines are UTF-8 (a folder name may be any text).
    const Outcome saved = SaveFileBytes(fileName, QByteArray("\xEF\xBB\xBF") + bytes);
    if (!saved)
        return Fail(CannotWriteMessage(fileName, saved.error()));
    return {};
}

int ActiveSaveFolderRow(const QList<SaveFolderEntry> &entries, const QString &active)
{
    const QString wanted = withSlash(active);
    int row = -1;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].path == wanted)
            row = i;
    return row;
}

QString NewAlternativeSaveFolder(const QString &picked, bool *cut)
{
    QString path = picked;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // For "C:\Docs\Havrion\Save" the cut leaves "C:/Docs/", the loop below takes off the last
    // slash, and the result is "C:/Docs/Havrion/Save/". Without the cut a second "Havrion/Save"
    // would be nested in the first.
    const qsizetype at = path.indexOf(QStringLiteral("/Havrion"));
    if (cut)
        *cut = at >= 0;
    if (at >= 0)
        path = path.left(at + 1);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path + QStringLiteral("/Havrion/Save/");
}

QString CutPathWarning(const QString &newPath)
{
    return QStringLiteral("\" /Havrion\" ") + LowerFirst(foundationtexts::VerwijderdVanPath) + QStringLiteral("\r\r") +
           foundationtexts::Nieuwe + QStringLiteral(" path: ") + newPath;
}

QString SaveFolderTakenMessage(const QList<SaveFolderEntry> &entries, const QString &path)
{
    for (const SaveFolderEntry &e : entries)
        if (e.path == withSlash(path))
            return foundationtexts::DirectoryVoorGebruiksgegevens + QLatin1Char(' ') + foundationtexts::BestaatAl +
                   QStringLiteral(".\r\r") + foundationtexts::SelecteerNieuw + QLatin1Char(' ') +
                   foundationtexts::Directory + QStringLiteral("...");
    return QString();
}

QString ActiveSaveFolderLabel(const QString &active, const QString &defaultFolder)
{
    // Both sides get the same form, so a backslash or a missing final slash does not make the
    // default folder look like the user's own choice.
    const bool isDefault = withSlash(active) == withSlash(defaultFolder);
    return foundationtexts::DirectoryVoorGebruiksgegevens + QStringLiteral(": \r") + active + QStringLiteral("  (") +
           (isDefault ? foundationtexts::Standaard : foundationtexts::GebruikerSelectie) + QLatin1Char(')');
}

SaveFolderDeletion SaveFolderDeletionOf(const QList<SaveFolderEntry> &entries, int row, const QString &active)
{
    // The range tests must come before entries[row] is read. A negative row, as
    // ActiveSaveFolderRow gives when nothing matches, is refused together with row 0.
    if (row <= 0 || row >= entries.size() || entries[row].path == withSlash(active))
        return SaveFolderDeletion::Refused;
    const QFileInfo info(entries[row].path);
    if (!info.exists() && !info.isSymLink())
        return SaveFolderDeletion::RowOnly;
    if (!IsProgramSaveFolder(entries[row].path))
        return SaveFolderDeletion::NotProgram;
    return SaveFolderDeletion::AskThenDelete;
}

QString SaveFolderRefusalMessage(const SaveFolderEntry &entry)
{
    return foundationtexts::ActiveCannotBeDeleted + QStringLiteral("\r\"") + entry.name + QStringLiteral("\"  -  ") +
           entry.path;
}

QString SaveFolderDeleteQuestion(const SaveFolderEntry &entry)
{
    return foundationtexts::VerwijderenVan + QLatin1Char(' ') + LowerFirst(foundationtexts::MappenVoorDocumenten) +
           QLatin1Char('"') + entry.name + QStringLiteral("\"  -  ") + entry.path + QStringLiteral("\r\r") +
           foundationtexts::MayHoldHorses + QStringLiteral("\r\r") + foundationtexts::Verwijder + QLatin1Char(' ') +
           foundationtexts::Nu + QStringLiteral(" ?");
}

// Stops at the first entry that does not fit, so one foreign file at any depth keeps the whole
// folder from being deleted. An empty folder with the right names passes, since the walk finds
// nothing to refuse.
bool IsProgramSaveFolder(const QString &path)
{
    const QString folder = withSlash(path);
    QString bare = folder;
    // The final slash goes so that isSymLink looks at the folder itself and not at what a link
    // points to. Chopping an empty text does nothing, so the test for empty can follow.
    bare.chop(1);
    const QFileInfo info(bare);
    if (folder.isEmpty() || info.isSymLink() || !info.isDir())
        return false;
    const QDir dir(bare);
    if (dir.dirName() != QStringLiteral("Save"))
        return false;
    QDir parent = dir;
    if (!parent.cdUp() || parent.dirName() != QStringLiteral("Havrion"))
        return false;
    // Hidden and System bring dot files, pipes, sockets and broken links into the walk. Left out,
    // they would not be noticed here and would still go with the folder.
    QDirIterator it(bare, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // Links are tested first because isDir() and isFile() follow them: a link to a folder
        // would otherwise pass as a plain folder.
        if (entry.isSymLink())
            return false;
        if (entry.isDir())
            continue;
        if (!entry.isFile() || !isProgramFile(entry))
            return false;
    }
    return true;
}

Outcome DeleteProgramSaveFolder(const QString &path)
{
    auto fail = [&path](const QString &why) { return Outcome(Fail(why + QStringLiteral("\r") + path)); };
    // Tested here whatever the caller found out before, because removeRecursively makes no
    // distinction between files.
    if (!IsProgramSaveFolder(path))
        return fail(foundationtexts::NotAProgramFolder);
    QString bare = withSlash(path);
    bare.chop(1);
    QDir save(bare);
    // removeRecursively carries on past an entry it cannot delete, so after a failure the folder
    // may be partly emptied.
    if (!save.removeRecursively())
        return fail(foundationtexts::DeletionFailed);
    // The result of the rmdir below is not looked at: the save folder is gone by then, and a
    // parent that stays behind does not turn the deletion into a failure.
    QDir parent(bare);
    parent.cdUp();
    // The "Havrion" folder goes only when nothing else is left in it.
    if (parent.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        QDir().rmdir(parent.absolutePath());
    return {};
}

bool ErrorLineMarked(const QString &line) { return line.startsWith(foundationtexts::Marked); }

// A marked line comes back unchanged, so marking twice leaves one mark.
QString MarkErrorLine(const QString &line) { return ErrorLineMarked(line) ? line : foundationtexts::Marked + line; }

QString ErrorLineHorseName(const QString &line)
{
    // The mark is cut off by its own length so that it does not end up in the name. "Bles [Noord]
    // text" gives "Bles"; a line without "[" is taken whole.
    QString text = ErrorLineMarked(line) ? line.mid(foundationtexts::Marked.size()) : line;
    const qsizetype open = text.indexOf(QLatin1Char('['));
    return (open < 0 ? text : text.left(open)).trimmed();
}

QString ErrorLineStableName(const QString &line)
{
    const qsizetype open = line.indexOf(QLatin1Char('['));
    const qsizetype close = line.indexOf(QLatin1Char(']'));
    // A missing "]" gives -1 and so fails the same test as one that stands before the "[". In
    // "Bles [Noord]" open is 5 and close is 11, so 5 characters from position 6 give "Noord".
    if (open < 0 || close <= open)
        return QString();
    return line.mid(open + 1, close - open - 1);
}

}  // namespace havrion
