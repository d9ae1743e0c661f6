/*
 * Checks how a save folder is backed up to a dated folder and how stables and feed lists are
 * brought back in, for both the older file formats and the XML ones. The first tests are pure name
 * rules: which date folder a backup goes to and which copy name an import takes. The others share
 * a fixture that makes a fresh save folder, a fixed clock and a register, and work on real files.
 * They save through the register, copy or back up those files, import them from another folder,
 * and compare file trees or raw bytes. Refusals must come back as reasons in the result, so
 * several tests also require that no message was shown.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "feeds/forliste.h"
#include "feeds_xml/feedlist.h"
#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "register/backupimport.h"
#include "register/modelregister.h"
#include "support/dutchsavefolder.h"
#include "support/savedstable.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// The expected names below spell this date out as Save_14_12_2026, so changing it means changing
// those strings too. The fixture's clock stands on the same day.
const QDate kToday(2026, 12, 14);

TEST(BackupNames, TheDateFolderHasTwoDigitDayAndMonth)
{
    // 5 March shows the zero padding, 05_03, which the two-digit day and month of kToday could not
    // show.
    EXPECT_EQ(BackupDateFolderName(QDate(2026, 3, 5)), QStringLiteral("Save_05_03_2026/"));
    EXPECT_EQ(BackupDateFolderName(kToday), QStringLiteral("Save_14_12_2026/"));
    // The folder is given without a closing slash: one is put before the date folder and one after
    // it.
    EXPECT_EQ(ChosenBackupTarget(QStringLiteral("/media/stick"), kToday),
              QStringLiteral("/media/stick/Save_14_12_2026/"));
}

struct TargetCase {
    const char *backupFolder;
    const char *target;
};

class DefaultBackupTargetTest : public ::testing::TestWithParam<TargetCase> {};

// Today is passed in as an argument, so this rule is tested without the fixture's clock or any
// folder on disk.
TEST_P(DefaultBackupTargetTest, IsTodaysDateFolderOfTheBackupFolder)
{
    EXPECT_EQ(DefaultBackupTarget(QString::fromUtf8(GetParam().backupFolder), kToday),
              QString::fromUtf8(GetParam().target));
}

// The first two cases differ only in the closing slash and must agree. A folder that already is
// today's date folder is returned as it stands, so a second backup on one day does not nest.
// Yesterday's Save_13_12_2026 is treated like any other folder and gets today's folder inside it.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultBackupTargetTest,
                         ::testing::Values(TargetCase{"/home/a/Backup/", "/home/a/Backup/Save_14_12_2026/"},
                                           TargetCase{"/home/a/Backup", "/home/a/Backup/Save_14_12_2026/"},
                                           TargetCase{"/home/a/Backup/Save_14_12_2026/",
                                                      "/home/a/Backup/Save_14_12_2026/"},
                                           TargetCase{"/home/a/Backup/Save_13_12_2026/",
                                                      "/home/a/Backup/Save_13_12_2026/Save_14_12_2026/"}));

struct CopyNameCase {
    const char *name;
    // The names already in use; the result must not be one of them.
    QStringList taken;
    const char *expected;
};

class ImportedStableNameTest : public ::testing::TestWithParam<CopyNameCase> {};

TEST_P(ImportedStableNameTest, TakesTheNextFreeCopyName)
{
    const CopyNameCase &c = GetParam();
    EXPECT_EQ(ImportedStableName(QString::fromUtf8(c.name), c.taken), QString::fromUtf8(c.expected)) << c.name;
}

// A name that is free is kept, even one that looks like a copy: Stal_copy3 stays Stal_copy3. A
// taken copy name counts on from its stem, so Stal_copy1 becomes Stal_copy2 and not
// Stal_copy1_copy1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportedStableNameTest,
    ::testing::Values(CopyNameCase{"Stal", {"Andere"}, "Stal"}, CopyNameCase{"Stal", {"Stal"}, "Stal_copy1"},
                      CopyNameCase{"Stal", {"Stal", "Stal_copy1"}, "Stal_copy2"},
                      CopyNameCase{"Stal_copy3", {"Stal", "Stal_copy1", "Stal_copy2"}, "Stal_copy3"},
                      CopyNameCase{"Stal_copy1", {"Stal", "Stal_copy1"}, "Stal_copy2"}));

// ---- Backup and import over real folders --------------------------------------------------------

class BackupImportTest : public ::testing::Test {
protected:
    // A failed assertion here makes gtest skip the test's body, but TearDown still runs and so
    // must cope with a half-finished setup.
    void SetUp() override
    {
        m_save = test::StartDutchSaveFolder(QStringLiteral("backup"), m_clock);
        ASSERT_FALSE(m_save.isEmpty());
        registerStableClasses();
    }
    // The register is emptied first, while the clock and the preferences still exist. The clock is
    // reset because m_clock dies with the fixture, and the preferences file is removed last so
    // that the next test does not read this one's settings.
    void TearDown() override
    {
        m_reg.Clear();
        setClock(nullptr);
        DestroyPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
    }
    // Each stable gets the same owner, which the restore test reads back to see that the stable's
    // own data survived and not just its name.
    TStall *addStable(ModelRegister &reg, const QString &name, const QStringList &horses)
    {
        return test::AddSavedStable(reg, name, horses,
                                    [](TStall &stall) { stall.SetStallEier(QStringLiteral("J. de Vries")); });
    }
    // Every file below the folder, relative to it, sorted.
    static QStringList filesBelow(const QString &folder)
    {
        QStringList files;
        // Hidden files are listed too, so a dot file that was copied by mistake, or a trial file
        // left behind, shows up in the comparison. Empty folders do not appear, since only files
        // are asked for.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(folder).relativeFilePath(it.next()));
        // The iterator promises no order, and the callers compare whole lists.
        files.sort();
        return files;
    }
    QString newFolder(const QString &name)
    {
        // The counter is shared by all tests of the process, so asking twice for one name, as the
        // feed-list tests do with "lists", gives two separate folders. The path ends in a slash,
        // and callers append file names to it directly.
        static int run = 0;
        const QString folder = test::testRoot() + QStringLiteral("/%1%2/").arg(name).arg(++run);
        QDir().mkpath(folder);
        return folder;
    }

    // Declared first and therefore destroyed last, after the register. Tests that expect silence
    // check that its records are empty.
    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(kToday, QTime(10, 0))};
    QString m_save;
    // The register of the running test; a test that restores into an empty tree makes a second one
    // of its own.
    ModelRegister m_reg;
};

// The save folder is filled with files that must be copied and files that must not. The expected
// list then serves for both backups, so a second run may neither add a file nor start another
// folder.
TEST_F(BackupImportTest, ABackupCopiesTwoLevelsAndTwiceADayOverwritesTheSameDateFolder)
{
    addStable(m_reg, QStringLiteral("Stal A"), {QStringLiteral("Blesen"), QStringLiteral("Tinka")});
    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("HorseOwners.txt"), "%Anna\r\n"));
    // A hidden file, absent from the expected list below.
    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral(".verborgen"), "x"));
    // A folder named with a dot is a folder all the same; deeper than a horse is not copied.
    QDir().mkpath(m_save + QStringLiteral("Stal A/Blesen/oud/"));
    // Three folders down, one deeper than a horse's own files, so this one must be absent as well.
    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("Stal A/Blesen/oud/diep.txt"), "x"));
    QDir().mkpath(m_save + QStringLiteral("Stal.B/"));
    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("Stal.B/notitie"), "x"));

    // Only the parent folder exists at this point; the backup has to make the date folder itself.
    const QString target = DefaultBackupTarget(newFolder(QStringLiteral("backups")), kToday);
    const Result<BackupCopy> made = BackupSaveFolder(m_save, target);
    ASSERT_TRUE(made) << made.error().toStdString();
    const BackupCopy &first = *made;
    EXPECT_TRUE(first.failures.isEmpty()) << first.failures.join(QLatin1Char('|')).toStdString();
    // Written in the order filesBelow sorts: "Stal A" comes before "Stal.B" because a space sorts
    // before a dot.
    const QStringList expected = {QStringLiteral("HorseOwners.txt"), QStringLiteral("Stal A/Blesen/Blesen.hvr"),
                                  QStringLiteral("Stal A/Stal A.hvs"), QStringLiteral("Stal A/Tinka/Tinka.hvr"),
                                  QStringLiteral("Stal.B/notitie")};
    EXPECT_EQ(filesBelow(target), expected);
    // The count is of files, five here, without the folders made for them.
    EXPECT_EQ(first.copied, expected.size());

    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("HorseOwners.txt"), "%Bert\r\n"));
    // The first target is handed in as the backup folder. It already ends in today's date folder,
    // so it comes back unchanged and the second backup lands on top of the first.
    const BackupCopy second = BackupSaveFolder(m_save, DefaultBackupTarget(target, kToday)).take();
    EXPECT_TRUE(second.failures.isEmpty());
    EXPECT_EQ(filesBelow(target), expected);
    // A backup that skipped files already present would still give %Anna here.
    EXPECT_EQ(test::readFileBytes(target + QStringLiteral("HorseOwners.txt")), QByteArray("%Bert\r\n"));
    EXPECT_TRUE(BackupDoneText(m_save, target, second).startsWith(QStringLiteral("Backup data volbracht!\nVan:\n")));
}

// One file that fails does not turn the whole backup into an error: the result still holds a
// BackupCopy, with the failure in its list.
TEST_F(BackupImportTest, AFileThatCannotBeCopiedIsReportedAndTheRestIsCopied)
{
    addStable(m_reg, QStringLiteral("Stal A"), {QStringLiteral("Blesen")});
    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("HorseOwners.txt"), "%Anna\r\n"));
    const QString target = newFolder(QStringLiteral("blocked"));
    // A folder where the file should go.
    QDir().mkpath(target + QStringLiteral("HorseOwners.txt/"));
    const BackupCopy result = BackupSaveFolder(m_save, target).take();
    // Exactly one entry, beginning with the full path of the source file. The stable's files come
    // through, and the closing text repeats the entry for the user.
    ASSERT_EQ(result.failures.size(), 1);
    EXPECT_TRUE(result.failures.first().startsWith(m_save + QStringLiteral("HorseOwners.txt")));
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("Stal A/Blesen/Blesen.hvr")).isFile());
    EXPECT_TRUE(BackupDoneText(m_save, target, result).contains(result.failures.first()));
}

TEST_F(BackupImportTest, ATargetThatCannotBeMadeCopiesNothingAndSaysSo)
{
    addStable(m_reg, QStringLiteral("Stal A"), {QStringLiteral("Blesen")});
    // A regular file stands where a parent folder is needed, so making the target fails whatever
    // rights the test runs with.
    const QString blocker = newFolder(QStringLiteral("blocker")) + QStringLiteral("file");
    ASSERT_TRUE(test::writeFileBytes(blocker, "a file where the folder should be"));
    const QString target = blocker + QStringLiteral("/backup/");
    const Result<BackupCopy> done = BackupSaveFolder(m_save, target);
    // Unlike a single file that fails, a missing target is an error of the whole call, and its
    // text names the full target, closing slash included.
    EXPECT_FALSE(done);
    EXPECT_EQ(done.error(), QStringLiteral("Kan niet werden aangemakt ") + target);
}

// A round trip: save folder to backup, backup to an empty save folder, then both the registers and
// the file trees are compared.
TEST_F(BackupImportTest, ABackupImportedIntoAnEmptySaveFolderGivesTheSameTree)
{
    addStable(m_reg, QStringLiteral("Stal A"), {QStringLiteral("Blesen"), QStringLiteral("Tinka")});
    addStable(m_reg, QStringLiteral("Stal B"), {QStringLiteral("Ster")});
    // A photo beside a horse and a report beside a stable. The final comparison of the trees
    // requires the import to bring such extra files along too.
    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("Stal A/Tinka/foto.jpg"), "jpeg"));
    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("Stal A/rapport.htm"), "<html/>"));
    const QString target = newFolder(QStringLiteral("restore")) + BackupDateFolderName(kToday);
    ASSERT_TRUE(BackupSaveFolder(m_save, target)->failures.isEmpty());
    const QStringList before = filesBelow(m_save);

    // An empty save folder, the backup's stables imported with their horses.
    const QString empty = newFolder(QStringLiteral("empty"));
    // Switched before importing, because imports write to the active save folder, and stables
    // stored in the old one would make both names count as taken.
    preferences().SetActiveSaveDirectory(empty);
    // A separate register, since m_reg still holds both stables and would force copy names.
    ModelRegister restored;
    for (const QString &stable : {QStringLiteral("Stal A"), QStringLiteral("Stal B")}) {
        const Result<TStall *> imported =
            ImportStableFile(restored, target + stable + QLatin1Char('/') + stable + ".hvs");
        ASSERT_TRUE(imported) << imported.error().toStdString();
        // The horses are a second step, which gets the imported stable and the file it came from.
        // An empty list means nothing went wrong.
        EXPECT_TRUE(ImportStableHorses(**imported, target + stable + QLatin1Char('/') + stable + ".hvs").isEmpty());
    }
    EXPECT_EQ(restored.LeverStallNavneListe(), m_reg.LeverStallNavneListe());
    EXPECT_EQ(restored.LeverTotalHesteNavnListe(true), m_reg.LeverTotalHesteNavnListe(true));
    EXPECT_EQ(restored.LeverStallNode(QStringLiteral("Stal A"))->StallEier(), QStringLiteral("J. de Vries"));
    EXPECT_EQ(filesBelow(empty), before);
    restored.Clear();
}

TEST_F(BackupImportTest, AStableImportedUnderATakenNameTakesTheNextCopyNameAndOverwritesNothing)
{
    addStable(m_reg, QStringLiteral("Stal A"), {QStringLiteral("Blesen")});
    // Occupies the first copy name, so the import has to go on to Stal A_copy2.
    addStable(m_reg, QStringLiteral("Stal A_copy1"), {});
    const QString stableFile = m_save + QStringLiteral("Stal A/Stal A.hvs");
    // Raw bytes are kept from before the import, so even a rewrite with the same meaning but other
    // bytes would be noticed.
    const QByteArray stored = test::readFileBytes(stableFile);
    const QByteArray horse = test::readFileBytes(m_save + QStringLiteral("Stal A/Blesen/Blesen.hvr"));
    // The stable's own file imported again, from another place.
    const QString elsewhere = newFolder(QStringLiteral("other")) + QStringLiteral("Stal A/");
    // The copy keeps the layout of a save folder, with Blesen/Blesen.hvr below the folder of the
    // stable file, because the horses are looked up from that file's place.
    QDir().mkpath(elsewhere + QStringLiteral("Blesen/"));
    QFile::copy(stableFile, elsewhere + QStringLiteral("Stal A.hvs"));
    QFile::copy(m_save + QStringLiteral("Stal A/Blesen/Blesen.hvr"), elsewhere + QStringLiteral("Blesen/Blesen.hvr"));
    const Result<TStall *> imported = ImportStableFile(m_reg, elsewhere + QStringLiteral("Stal A.hvs"));
    ASSERT_TRUE(imported) << imported.error().toStdString();
    EXPECT_EQ((*imported)->stallNavn(), QStringLiteral("Stal A_copy2"));
    EXPECT_TRUE(ImportStableHorses(**imported, elsewhere + QStringLiteral("Stal A.hvs")).isEmpty());
    // The horse must be stored under the stable's new name, while the originals checked next stay
    // byte for byte the same.
    EXPECT_TRUE(QFileInfo(m_save + QStringLiteral("Stal A_copy2/Blesen/Blesen.hvr")).isFile());
    EXPECT_EQ(test::readFileBytes(stableFile), stored);
    EXPECT_EQ(test::readFileBytes(m_save + QStringLiteral("Stal A/Blesen/Blesen.hvr")), horse);
}

TEST_F(BackupImportTest, TheTargetIsMadeAndTriedWithoutLeavingAFile)
{
    // Neither a nor b exists yet, so the whole chain of folders has to be made.
    const QString target = newFolder(QStringLiteral("prepare")) + QStringLiteral("a/b/") + BackupDateFolderName(kToday);
    ASSERT_TRUE(PrepareBackupTarget(target));
    EXPECT_TRUE(QFileInfo(target).isDir());
    // Whatever was written to try the folder must be gone again, hidden files included, as
    // filesBelow lists those.
    EXPECT_TRUE(filesBelow(target).isEmpty());
    // A user's file of any name stays as it was.
    ASSERT_TRUE(test::writeFileBytes(target + QStringLiteral("test.txt"), "mine"));
    ASSERT_TRUE(PrepareBackupTarget(target));
    EXPECT_EQ(filesBelow(target), QStringList{QStringLiteral("test.txt")});
    EXPECT_EQ(test::readFileBytes(target + QStringLiteral("test.txt")), QByteArray("mine"));
    // A file where the folder should be.
    const QString blocked = newFolder(QStringLiteral("prepare")) + QStringLiteral("file");
    ASSERT_TRUE(test::writeFileBytes(blocked, "x"));
    // The parent is a regular file, so the folder cannot be made and the answer must be false.
    EXPECT_FALSE(PrepareBackupTarget(blocked + QStringLiteral("/Save_14_12_2026/")));
}

TEST_F(BackupImportTest, AMissingStableFileIsNamed)
{
    // The reason holds the full path on a line of its own; the expected text is built by joining
    // the file name and the closing words in one literal.
    const Result<TStall *> imported = ImportStableFile(m_reg, m_save + QStringLiteral("nergens.hvs"));
    EXPECT_FALSE(imported);
    EXPECT_EQ(imported.error(),
              QStringLiteral("Bestand niet gevonden\n") + m_save + QStringLiteral("nergens.hvs\n\nProbeer opnieuw!"));
}

TEST_F(BackupImportTest, AFeedListImportedUnderATakenNameKeepsTheOtherListsFile)
{
    auto list = std::make_unique<TForListe>();
    list->SetForlisteNavn(QStringLiteral("Winter"));
    // Asked for before the list is moved into the register, after which the pointer is empty. The
    // name follows from the list's name, so the copy gets a file of its own.
    const QString file = list->GenerateDefaultFileName();
    EXPECT_TRUE(list->writeToFile(file));
    m_reg.AddGlobalFeedlist(std::move(list));
    const QByteArray stored = test::readFileBytes(file);
    const QString elsewhere = newFolder(QStringLiteral("lists")) + QStringLiteral("Winter.hvf");
    ASSERT_TRUE(QFile::copy(file, elsewhere));
    const Result<TForListe *> read = ImportFeedListFile(m_reg, elsewhere);
    ASSERT_TRUE(read) << read.error().toStdString();
    TForListe *imported = *read;
    // The list in the register holds the name Winter, so the import takes the first copy name and
    // is stored under it, leaving the first file's bytes alone.
    EXPECT_EQ(imported->ForlisteNavn(), QStringLiteral("Winter_copy1"));
    EXPECT_FALSE(imported->ErGarantiForliste());
    EXPECT_TRUE(QFileInfo(imported->GenerateDefaultFileName()).isFile());
    EXPECT_EQ(test::readFileBytes(file), stored);
}

// A stable whose folder cannot be made is not kept: the reason comes back and nothing is shown.
TEST_F(BackupImportTest, AStableThatCannotBeSavedLeavesTheTreeWithItsReason)
{
    addStable(m_reg, QStringLiteral("Stal A"), {});
    const QString elsewhere = newFolder(QStringLiteral("blocked")) + QStringLiteral("Stal A/");
    QDir().mkpath(elsewhere);
    ASSERT_TRUE(QFile::copy(m_save + QStringLiteral("Stal A/Stal A.hvs"), elsewhere + QStringLiteral("Stal A.hvs")));
    // Stal A is taken, so the import picks Stal A_copy1. A plain file of that name does not count
    // as a stable and so does not push the choice on to _copy2, but it does stop the folder from
    // being made.
    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("Stal A_copy1"), "a file where the folder belongs"));
    const int before = m_reg.Staller().size();
    const Result<TStall *> imported = ImportStableFile(m_reg, elsewhere + QStringLiteral("Stal A.hvs"));
    QFile::remove(m_save + QStringLiteral("Stal A_copy1"));
    EXPECT_FALSE(imported);
    EXPECT_FALSE(imported.error().isEmpty());
    // The number of stables and the lookup by the name it would have had both show that no
    // half-imported stable stays behind.
    EXPECT_EQ(m_reg.Staller().size(), before);
    EXPECT_EQ(m_reg.LeverStallNode(QStringLiteral("Stal A_copy1")), nullptr);
    EXPECT_TRUE(m_messages.records.empty());
}

// Each refusal of a feed-list import gives its reason, leaves the tree as it was and shows nothing.
TEST_F(BackupImportTest, ARefusedFeedListImportGivesItsReasonAndShowsNothing)
{
    auto list = std::make_unique<TForListe>();
    list->SetForlisteNavn(QStringLiteral("Zomer"));
    // Written to disk only and never added to the register, so the name Zomer is still free when
    // it is imported.
    const QString source = newFolder(QStringLiteral("lists")) + QStringLiteral("Zomer.hvf");
    ASSERT_TRUE(list->writeToFile(source));
    const QString notAList = newFolder(QStringLiteral("lists")) + QStringLiteral("notes.hvf");
    ASSERT_TRUE(test::writeFileBytes(notAList, "no feed list"));

    // In the last case the name is free in the register but its file exists on disk. The import
    // must then refuse with that file's path, not overwrite it and not pick a copy name.
    const struct {
        const char *what;
        QString file;
        QString blocker;  // a file put where the imported list's file belongs
        QString reason;   // the start of the reason, or empty for any
    } cases[] = {
        {"missing file", newFolder(QStringLiteral("lists")) + QStringLiteral("none.hvf"), {}, {}},
        {"not a feed list", notAList, {}, {}},
        {"its file name taken on disk", source, list->GenerateDefaultFileName(),
         QStringLiteral("\"%1\" bestaat al").arg(list->GenerateDefaultFileName())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Put down just for its own case and removed straight after the import, so the other cases
        // run without it.
        if (!c.blocker.isEmpty()) {
            ASSERT_TRUE(test::writeFileBytes(c.blocker, "someone else's file"));
        }
        const int before = m_reg.GlobaleForlister().size();
        const Result<TForListe *> imported = ImportFeedListFile(m_reg, c.file);
        if (!c.blocker.isEmpty())
            QFile::remove(c.blocker);
        EXPECT_FALSE(imported);
        EXPECT_FALSE(imported.error().isEmpty());
        // With no reason given in the table, any text that is not empty will do.
        if (!c.reason.isEmpty()) {
            EXPECT_TRUE(imported.error().startsWith(c.reason)) << imported.error().toStdString();
        }
        EXPECT_EQ(m_reg.GlobaleForlister().size(), before);
    }
    EXPECT_TRUE(m_messages.records.empty());
}

}  // namespace
}  // namespace havrion

namespace havrion {
namespace {

// A stable of either model whose name the tree has is imported only under a new name,
// and only when the user accepts it; a folder of the save folder holding a stable counts.
TEST_F(BackupImportTest, AStableOfATakenNameIsOfferedUnderAFreeOne)
{
    addStable(m_reg, QStringLiteral("Stal A"), {QStringLiteral("Blesen")});
    // Saved to the save folder but never added to m_reg, so its name can be found only by looking
    // at the folders on disk. That is why the next check expects both names.
    TStable xml(QStringLiteral("Weide"));
    ASSERT_TRUE(xml.LagreStallen());
    EXPECT_EQ(TakenStableNames(m_reg), (QStringList{"Stal A", "Weide"}));

    const QString elsewhere = newFolder(QStringLiteral("twice")) + QStringLiteral("Stal A/");
    QDir().mkpath(elsewhere);
    ASSERT_TRUE(QFile::copy(m_save + QStringLiteral("Stal A/Stal A.hvs"), elsewhere + QStringLiteral("Stal A.hvs")));
    QStringList offered;
    // Notes which name was taken and which was offered, then refuses. The tests can so check the
    // question as well as what a refusal leads to.
    const auto decline = [&offered](const QString &name, const QString &free) {
        offered << name + QLatin1Char('>') + free;
        return false;
    };
    const Result<TStall *> declined = ImportStableFile(m_reg, elsewhere + QStringLiteral("Stal A.hvs"), decline);
    EXPECT_FALSE(declined);
    // An empty error sets the user's own "no" apart from a real failure, which carries a reason.
    EXPECT_TRUE(declined.error().isEmpty());
    EXPECT_EQ(offered, QStringList{QStringLiteral("Stal A>Stal A_copy1")});
    // Still only Stal A: a declined import adds nothing to the tree.
    EXPECT_EQ(m_reg.Staller().size(), 1);

    // The XML stable's file, read for an import: offered as well; accepted, its file is
    // the new name's.
    const QString weideFile = m_save + QStringLiteral("Weide/Weide.xml");
    offered.clear();
    EXPECT_TRUE(ReadImportedXmlStable(m_reg, weideFile, decline).error().isEmpty());
    EXPECT_EQ(offered, QStringList{QStringLiteral("Weide>Weide_copy1")});
    Result<std::unique_ptr<TStable>> accepted =
        ReadImportedXmlStable(m_reg, weideFile, [](const QString &, const QString &) { return true; });
    ASSERT_TRUE(accepted) << accepted.error().toStdString();
    TStable &copy = **accepted;
    EXPECT_EQ(copy.StableName(), QStringLiteral("Weide_copy1"));
    // The start checksum belongs to the renamed stable, so the new name alone does not make it
    // look changed.
    EXPECT_EQ(copy.StartChecksum(), copy.GetCheckSumNow());
    // Read before the horse is added and saved, to show that the saving goes to the copy's file
    // and not to the file it was read from.
    const QByteArray weide = test::readFileBytes(weideFile);
    auto *horse = new THorse(QStringLiteral("Appel"));
    copy.AddHorse(horse);
    // Saving the horse is enough to write it into its stable's file; the copy is read back below
    // from Weide_copy1.xml with Appel in it.
    ASSERT_TRUE(horse->LagreHest());
    EXPECT_EQ(test::readFileBytes(weideFile), weide);
    const Result<std::unique_ptr<TStable>> stored =
        ReadStableFile(m_save + QStringLiteral("Weide_copy1/Weide_copy1.xml"));
    ASSERT_TRUE(stored) << stored.error().toStdString();
    EXPECT_EQ((*stored)->StableName(), QStringLiteral("Weide_copy1"));
    EXPECT_TRUE((*stored)->HasHorse(QStringLiteral("Appel")));
    EXPECT_TRUE(m_messages.records.empty());
}

// A feed list of the XML model is imported as the feeds folder's list of a free name.
TEST_F(BackupImportTest, AnXmlFeedListIsImportedUnderAFreeNameIntoTheFeedsFolder)
{
    // This list is in the register only. Its name alone makes the import of another Zomer go to
    // Zomer_copy1.
    auto taken = std::make_unique<TFeedList>();
    taken->SetFeedListName(QStringLiteral("Zomer"));
    m_reg.AddGlobalFeedlist(std::move(taken));
    TFeedList list;
    list.SetFeedListName(QStringLiteral("Zomer"));
    // One entry with a weight of 6.5, looked up again after the import to show that the contents
    // came along with the new name.
    list.Add(-907, std::make_unique<TFeedInfo>(6.5, 0.21));
    const QString source = newFolder(QStringLiteral("xmllists")) + QStringLiteral("Zomer.xml");
    ASSERT_TRUE(list.SaveToFile(source));
    const Result<XmlFeedListNode *> imported = ImportXmlFeedListFile(m_reg, source);
    ASSERT_TRUE(imported) << imported.error().toStdString();
    EXPECT_EQ((*imported)->list().FeedListName(), QStringLiteral("Zomer_copy1"));
    EXPECT_DOUBLE_EQ((*imported)->list().GetInfo(-907)->Kilo(), 6.5);
    // The import itself must write the list to the feeds folder, under the new name; the test
    // saves nothing there.
    const QString target = preferences().FeedsDirectory() + QStringLiteral("Zomer_copy1.xml");
    const Result<std::unique_ptr<TFeedList>> written = ReadXmlFeedListFile(target);
    ASSERT_TRUE(written) << written.error().toStdString();
    // The read succeeding and the list being there are checked separately, because the next line
    // dereferences the pointer.
    ASSERT_NE(*written, nullptr);
    EXPECT_EQ((*written)->FeedListName(), QStringLiteral("Zomer_copy1"));

    // An XML file that holds no feed list is refused with its name.
    THorse horse(QStringLiteral("Los"));
    const QString notAList = newFolder(QStringLiteral("xmllists")) + QStringLiteral("paard.xml");
    // A horse's file is proper XML but holds another kind of object, so the refusal has to come
    // from the contents and not from a failed parse.
    ASSERT_TRUE(horse.Savetofile(notAList));
    const Result<XmlFeedListNode *> refused = ImportXmlFeedListFile(m_reg, notAList);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains(notAList)) << refused.error().toStdString();
    EXPECT_TRUE(m_messages.records.empty());
}

}  // namespace
}  // namespace havrion
