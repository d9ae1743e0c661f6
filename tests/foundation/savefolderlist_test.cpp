/*
 * Covers the list of save folders and what may be done with its rows: making a new path from a
 * picked folder, reading and writing the list, finding the active row and deleting a folder. Tests
 * that need real files start from freshFolder, and most deletion tests fill it with
 * programSaveFolder and then change one thing. SaveFolderDeletionOf gives the verdict for a row,
 * IsProgramSaveFolder judges what is on disk, and DeleteProgramSaveFolder removes it. The last
 * tests read horse and stable names back from error lines, with and without their mark.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/savefolderlist.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// Gives an empty folder whose path ends in a slash, so callers can append a name directly. The
// counter keeps two calls with the same name apart: the first call with "none" gives
// savefolders1/none/ under the test root. Anything left at that path is removed first.
QString freshFolder(const QString &name)
{
    static int run = 0;
    const QString folder = test::testRoot() + QStringLiteral("/savefolders%1/%2/").arg(++run).arg(name);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

// In these cases cut is true when the picked path already has a Havrion folder in it. The result
// then ends at that folder's Save, so /home/jo/Havrion/Save/Stal A gives /home/jo/Havrion/Save/
// and no save folder nested in another.
struct NewFolderCase {
    const char *picked;
    const char *expected;
    bool cut;
};

class NewAlternativeFolder : public ::testing::TestWithParam<NewFolderCase> {};

TEST_P(NewAlternativeFolder, IsTheHavrionSaveFolderOfThePickedFolder)
{
    // Starts as false, so the cases that expect true pass only if the function sets it.
    bool cut = false;
    EXPECT_EQ(NewAlternativeSaveFolder(QString::fromUtf8(GetParam().picked), &cut),
              QString::fromUtf8(GetParam().expected));
    EXPECT_EQ(cut, GetParam().cut);
}

// The results end in one slash whether or not the picked path had one, and backslashes come back
// as forward slashes.
INSTANTIATE_TEST_SUITE_P(Paths, NewAlternativeFolder,
                         ::testing::Values(NewFolderCase{"/media/usb", "/media/usb/Havrion/Save/", false},
                                           NewFolderCase{"/media/usb/", "/media/usb/Havrion/Save/", false},
                                           NewFolderCase{"/media/usb/Havrion/Save", "/media/usb/Havrion/Save/", true},
                                           NewFolderCase{"/media/usb/Havrion", "/media/usb/Havrion/Save/", true},
                                           NewFolderCase{"/home/jo/Havrion/Save/Stal A", "/home/jo/Havrion/Save/",
                                                         true},
                                           NewFolderCase{"D:\\Data\\Havrion\\Save", "D:/Data/Havrion/Save/", true}));

TEST(SaveFolderList, AMissingFileGivesTheOneDefaultLine)
{
    // freshFolder makes the folder but not the file, so the list consists of the path given as
    // second argument, under the label Standaard.
    const QList<SaveFolderEntry> entries =
        LoadSaveFolderList(freshFolder(QStringLiteral("none")) + QStringLiteral("Havrion_Save.txt"),
                           QStringLiteral("/home/jo/Havrion/Save/"));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0], (SaveFolderEntry{QStringLiteral("Standaard"), QStringLiteral("/home/jo/Havrion/Save/")}));
}

TEST(SaveFolderList, IsWrittenWithWindowsLineEndsAndReadBack)
{
    const QString file = freshFolder(QStringLiteral("roundtrip")) + QStringLiteral("Havrion_Save.txt");
    // The é checks that a label outside ASCII survives being written and read.
    const QList<SaveFolderEntry> entries = {{QStringLiteral("Standaard"), QStringLiteral("/home/jo/Havrion/Save/")},
                                            {QStringLiteral("Stick é"), QStringLiteral("/media/usb/Havrion/Save/")}};
    const Outcome saved = SaveSaveFolderList(file, entries);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    // Reads the raw bytes, because reading as text could hide the \r before each \n.
    const QByteArray bytes = test::readFileBytes(file);
    EXPECT_TRUE(bytes.contains("Standaard=/home/jo/Havrion/Save/\r\n"));
    // The default path /x/ is in neither entry, so a fallback to the default line can't pass for a
    // list that was read.
    EXPECT_EQ(LoadSaveFolderList(file, QStringLiteral("/x/")), entries);
}

TEST(SaveFolderList, AFileThatCannotBeWrittenIsReportedWithItsPath)
{
    // An ordinary file stands where the list's folder should be. Writing below it fails for every
    // user, while missing write permission would not stop an administrator.
    const QString blocker = freshFolder(QStringLiteral("blocked")) + QStringLiteral("file");
    ASSERT_TRUE(test::writeFileBytes(blocker, "x"));
    const QString file = blocker + QStringLiteral("/Havrion_Save.txt");
    const Outcome refused = SaveSaveFolderList(file, {{QStringLiteral("a"), QStringLiteral("/b/")}});
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains(QStringLiteral("Havrion_Save.txt"))) << refused.error().toStdString();
}

TEST(SaveFolderList, TheActiveRowIsTheLastWithThatPath)
{
    const QList<SaveFolderEntry> entries = {{QStringLiteral("a"), QStringLiteral("/x/")},
                                            {QStringLiteral("b"), QStringLiteral("/y/")},
                                            {QStringLiteral("c"), QStringLiteral("/x/")}};
    // Rows count from 0. Both row 0 and row 2 hold /x/, and the later one wins.
    EXPECT_EQ(ActiveSaveFolderRow(entries, QStringLiteral("/x/")), 2);
    // A path without its closing slash still finds the row that has one.
    EXPECT_EQ(ActiveSaveFolderRow(entries, QStringLiteral("/y")), 1);
    EXPECT_EQ(ActiveSaveFolderRow(entries, QStringLiteral("/z/")), -1);
}

TEST(SaveFolderList, APathTheListHoldsIsRefused)
{
    const QList<SaveFolderEntry> entries = {{QStringLiteral("a"), QStringLiteral("/x/Havrion/Save/")}};
    // A non-empty text means the path is taken and is the message to show; an empty text means the
    // path is free.
    EXPECT_EQ(SaveFolderTakenMessage(entries, QStringLiteral("/x/Havrion/Save/")),
              QStringLiteral("Directory voor gebruiksgegevens bestaat al.\r\rSelecteer nieuw directory..."));
    EXPECT_TRUE(SaveFolderTakenMessage(entries, QStringLiteral("/y/Havrion/Save/")).isEmpty());
}

TEST(SaveFolderList, TheActiveLabelSaysWhetherTheFolderIsTheDefault)
{
    // The first argument is the active folder and the second the default one; the words in
    // brackets depend on whether they are equal.
    EXPECT_EQ(ActiveSaveFolderLabel(QStringLiteral("/d/"), QStringLiteral("/d/")),
              QStringLiteral("Directory voor gebruiksgegevens: \r/d/  (Standaard)"));
    EXPECT_EQ(ActiveSaveFolderLabel(QStringLiteral("/e/"), QStringLiteral("/d/")),
              QStringLiteral("Directory voor gebruiksgegevens: \r/e/  (Gebruiker selectie)"));
}

// A save folder "<root>/Havrion/Save/" with a stable and a horse as the program writes them.
QString programSaveFolder(const QString &root)
{
    // The root must end in a slash, since the names are appended to it directly.
    const QString save = root + QStringLiteral("Havrion/Save/");
    // mkpath also makes the missing parent folders, which the file writes below need.
    QDir().mkpath(save + QStringLiteral("Stal A/Blesen"));
    QDir().mkpath(save + QStringLiteral("Feeds/31"));
    // The four endings hvs, hvr, htm and hvf are all accepted as program files: the "program" case
    // below expects true for this tree.
    test::writeFileBytes(save + QStringLiteral("Stal A/Stal A.hvs"), "object TStall\r\nend\r\n");
    test::writeFileBytes(save + QStringLiteral("Stal A/Blesen/Blesen.hvr"), "object THest\r\nend\r\n");
    test::writeFileBytes(save + QStringLiteral("Stal A/Blesen/rantsoen.htm"), "<html></html>");
    test::writeFileBytes(save + QStringLiteral("Feeds/31/Winter.hvf"), "object TForListe\r\nend\r\n");
    return save;
}

TEST(SaveFolderDeletion, TheFirstRowAndTheActiveFolderAreRefused)
{
    const QString root = freshFolder(QStringLiteral("refused"));
    const QString save = programSaveFolder(root);
    const QList<SaveFolderEntry> entries = {{QStringLiteral("Standaard"), QStringLiteral("/d/")},
                                            {QStringLiteral("Stick"), save}};
    // Row 0 is refused because of its position: its path /d/ is not the active one here.
    EXPECT_EQ(SaveFolderDeletionOf(entries, 0, QStringLiteral("/other/")), SaveFolderDeletion::Refused);
    EXPECT_EQ(SaveFolderDeletionOf(entries, 1, save), SaveFolderDeletion::Refused);
    // The same row 1 that was just refused may go once another folder is active, but only after
    // the user has been asked, as its folder exists on disk.
    EXPECT_EQ(SaveFolderDeletionOf(entries, 1, QStringLiteral("/d/")), SaveFolderDeletion::AskThenDelete);
    EXPECT_EQ(SaveFolderRefusalMessage(entries[1]),
              QStringLiteral("De opslagmap is actief en kan niet verwijderd worden\r\"Stick\"  -  ") + save);
}

TEST(SaveFolderDeletion, AMissingFolderLosesOnlyItsRow)
{
    const QList<SaveFolderEntry> entries = {{QStringLiteral("Standaard"), QStringLiteral("/d/")},
                                            {QStringLiteral("Gone"), QStringLiteral("/no/such/Havrion/Save/")}};
    // With no folder on disk there is nothing to ask about or delete, so just the line in the list
    // goes.
    EXPECT_EQ(SaveFolderDeletionOf(entries, 1, QStringLiteral("/d/")), SaveFolderDeletion::RowOnly);
}

// The label is both the name of the fresh folder and the end of the test name, so it must be
// unique and hold only letters and digits.
struct ProgramFolderCase {
    const char *label;
    const char *subPath;    // relative to the root: the folder asked about
    const char *extraFile;  // relative to that folder; empty: none
    bool program;
};

class ProgramSaveFolder : public ::testing::TestWithParam<ProgramFolderCase> {};

TEST_P(ProgramSaveFolder, OnlyAHavrionSaveFolderOfProgramFilesCounts)
{
    const QString root = freshFolder(QString::fromUtf8(GetParam().label));
    programSaveFolder(root);
    // A folder with a foreign file beside Havrion; it serves the "documents" case and also lies
    // below the folder of the "root" case.
    QDir().mkpath(root + QStringLiteral("Documents/Letters"));
    test::writeFileBytes(root + QStringLiteral("Documents/Letters/brief.odt"), "x");
    const QString folder = root + QString::fromUtf8(GetParam().subPath);
    // Looks at the first character to see whether a file is wanted, so extraFile may be empty but
    // not null.
    if (*GetParam().extraFile) {
        ASSERT_TRUE(test::writeFileBytes(folder + QString::fromUtf8(GetParam().extraFile), "x"));
    }
    EXPECT_EQ(IsProgramSaveFolder(folder), GetParam().program);
}

// One foreign file is enough to refuse the folder, at the top or inside a stable. "notsave" asks
// about the parent, which holds nothing but program files yet is not the save folder itself. A
// case with an extra file needs the slash at the end of subPath, or run.sh would land beside the
// folder as Saverun.sh.
INSTANTIATE_TEST_SUITE_P(Folders, ProgramSaveFolder,
                         ::testing::Values(ProgramFolderCase{"program", "Havrion/Save/", "", true},
                                           ProgramFolderCase{"withoutslash", "Havrion/Save", "", true},
                                           ProgramFolderCase{"userfile", "Havrion/Save/", "Stal A/notes.odt", false},
                                           ProgramFolderCase{"userexe", "Havrion/Save/", "run.sh", false},
                                           ProgramFolderCase{"notsave", "Havrion/", "", false},
                                           ProgramFolderCase{"documents", "Documents/", "", false},
                                           ProgramFolderCase{"root", "", "", false}),
                         [](const ::testing::TestParamInfo<ProgramFolderCase> &info) {
                             return std::string(info.param.label);
                         });

TEST(SaveFolderDeletion, ALinkInsideTheFolderMakesItNoProgramFolder)
{
    const QString root = freshFolder(QStringLiteral("link"));
    const QString save = programSaveFolder(root);
    QDir().mkpath(root + QStringLiteral("Precious"));
    // The link looks like a second stable but leads to a folder outside the save folder.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("Precious"), save + QStringLiteral("Stal B")));
    EXPECT_FALSE(IsProgramSaveFolder(save));
    // Called although the check above said no: the deletion must refuse by itself and not rely on
    // its caller having asked.
    const Outcome refused = DeleteProgramSaveFolder(save);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains(save)) << refused.error().toStdString();
    // Both the link's target and the stable's own file must survive, so the refusal has to come
    // before anything is removed.
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("Precious")));
    EXPECT_TRUE(QFileInfo::exists(save + QStringLiteral("Stal A/Stal A.hvs")));
}

TEST(SaveFolderDeletion, DeletesTheSaveFolderAndAnEmptiedHavrionFolderOnly)
{
    const QString root = freshFolder(QStringLiteral("delete"));
    const QString save = programSaveFolder(root);
    const Outcome deleted = DeleteProgramSaveFolder(save);
    ASSERT_TRUE(deleted) << deleted.error().toStdString();
    EXPECT_FALSE(QFileInfo::exists(save));
    // Save was the only thing in Havrion, so that folder is empty afterwards and goes too; the
    // root above it stays.
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("Havrion")));
    EXPECT_TRUE(QFileInfo::exists(root));

    // A Havrion folder holding more than the save folder stays.
    const QString other = freshFolder(QStringLiteral("keep"));
    const QString save2 = programSaveFolder(other);
    // The extra file lies beside Save, not in it, so the save folder still counts as the program's
    // and may be deleted.
    ASSERT_TRUE(test::writeFileBytes(other + QStringLiteral("Havrion/havrion.pref"), "x"));
    ASSERT_TRUE(DeleteProgramSaveFolder(save2));
    EXPECT_FALSE(QFileInfo::exists(save2));
    EXPECT_TRUE(QFileInfo::exists(other + QStringLiteral("Havrion/havrion.pref")));
}

TEST(SaveFolderDeletion, TheQuestionNamesTheFolder)
{
    const QString q = SaveFolderDeleteQuestion({QStringLiteral("Stick"), QStringLiteral("/media/usb/Havrion/Save/")});
    // Only the start and the end of the question are fixed here; the text between them may change
    // without failing this test.
    EXPECT_TRUE(q.startsWith(QStringLiteral("Verwijderen van mappen voor Havrion documenten\"Stick\"  -  "
                                            "/media/usb/Havrion/Save/\r\r")));
    EXPECT_TRUE(q.endsWith(QStringLiteral("Verwijder nu ?")));
}

struct ErrorLineCase {
    const char *line;
    const char *horse;
    const char *stable;
};

class StartErrorLine : public ::testing::TestWithParam<ErrorLineCase> {};

TEST_P(StartErrorLine, NamesTheHorseAndItsStable)
{
    const QString line = QString::fromUtf8(GetParam().line);
    EXPECT_EQ(ErrorLineHorseName(line), QString::fromUtf8(GetParam().horse));
    EXPECT_EQ(ErrorLineStableName(line), QString::fromUtf8(GetParam().stable));
    // The mark is put before the horse's name, so reading the name must skip it. For a line that
    // is marked already, MarkErrorLine changes nothing and this repeats the first check.
    EXPECT_EQ(ErrorLineHorseName(MarkErrorLine(line)), QString::fromUtf8(GetParam().horse));
}

// The horse is the text before the bracket without its outer spaces, the stable the text inside
// it, and what follows is ignored: "Blesen [Stal A]   Geboortedatum" gives Blesen and Stal A.
// Without brackets the whole line is the horse and the stable is empty.
INSTANTIATE_TEST_SUITE_P(Lines, StartErrorLine,
                         ::testing::Values(ErrorLineCase{"Blesen [Stal A]   Geboortedatum", "Blesen", "Stal A"},
                                           ErrorLineCase{" ** Tinka [Oost]   x", "Tinka", "Oost"},
                                           ErrorLineCase{"Zonder stal", "Zonder stal", ""},
                                           ErrorLineCase{"Bles  [Noord]", "Bles", "Noord"}));

TEST(StartErrorLine, IsMarkedOnce)
{
    const QString marked = MarkErrorLine(QStringLiteral("Bles [A]   x"));
    EXPECT_EQ(marked, QStringLiteral(" ** Bles [A]   x"));
    EXPECT_TRUE(ErrorLineMarked(marked));
    // Marking again must not add a second pair of stars.
    EXPECT_EQ(MarkErrorLine(marked), marked);
}

}  // namespace
}  // namespace havrion
