#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

#include "horses/cutrenames.h"
#include "horses/horsetexts.h"
#include "horses/savefolder.h"
#include "platform/safesave.h"
#include "support/testenv.h"

namespace havrion {
namespace {

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int run = 0;
        m_root = test::testRoot() + QStringLiteral("/savefolder%1/").arg(++run);
        m_save = m_root + QStringLiteral("save/");
        QDir().mkpath(m_save);
    }

    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    QString m_root;
    QString m_save;
};

TEST_F(SaveFolderTest, PathsFollowTheLayoutAndNeverTouchTheDisk)
{
    const QString missing = m_root + QStringLiteral("not-there");
    const SaveFolder folder(missing);
    EXPECT_EQ(folder.root(), missing + QLatin1Char('/'));
    EXPECT_EQ(folder.stableFolder(QStringLiteral("Stal A")), missing + QStringLiteral("/Stal A/"));
    EXPECT_EQ(folder.stableFile(QStringLiteral("Stal A")), missing + QStringLiteral("/Stal A/Stal A.hvs"));
    EXPECT_EQ(folder.horseFolder(QStringLiteral("Stal A"), QStringLiteral("Blesen")),
              missing + QStringLiteral("/Stal A/Blesen/"));
    EXPECT_EQ(folder.horseFile(QStringLiteral("Stal A"), QStringLiteral("Blesen")),
              missing + QStringLiteral("/Stal A/Blesen/Blesen.hvr"));
    EXPECT_FALSE(folder.stableFolderExists(QStringLiteral("Stal A")));
    EXPECT_TRUE(folder.stableNames().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missing));

    EXPECT_EQ(SaveFolder(QStringLiteral("/data/save")).root(), QStringLiteral("/data/save/"));
    EXPECT_FALSE(SaveFolder(QString()).isValid());
    EXPECT_TRUE(SaveFolder(QString()).stableFolder(QStringLiteral("Stal A")).isEmpty());
}

TEST_F(SaveFolderTest, NamesThatCannotBeFoldersGiveNoPathAndAReason)
{
    const SaveFolder folder(m_save);
    const std::pair<const char *, const char *> cases[] = {
        {"..", "Blesen"},        {"a/b", "Blesen"},  {"", "Blesen"}, {".verborgen", "Blesen"}, {"Stal A", ".."},
        {"Stal A", "../../weg"}, {"Stal A", "a\\b"}, {"Stal A", ""}, {"Stal A", "x\ny"},
    };
    for (const auto &[stall, horse] : cases) {
        const QString s = QString::fromUtf8(stall), h = QString::fromUtf8(horse);
        EXPECT_TRUE(folder.horseFolder(s, h).isEmpty()) << stall << "/" << horse;
        EXPECT_TRUE(folder.horseFile(s, h).isEmpty()) << stall << "/" << horse;
        const Outcome check = folder.checkHorseName(s, h);
        EXPECT_FALSE(check.ok()) << stall << "/" << horse;
        EXPECT_FALSE(check.error().isEmpty());
        EXPECT_FALSE(folder.createHorseFolder(s, h).ok());
    }
    EXPECT_FALSE(folder.checkStableName(QStringLiteral("..")).ok());
    EXPECT_TRUE(folder.checkStableName(QStringLiteral("Stal A")).ok());
    EXPECT_TRUE(entries(m_save).isEmpty());
}

// A stable or horse folder that is a symbolic link is followed: one that leads out of the save
// folder (or out of its stable) gives no path, one that stays inside does.
TEST_F(SaveFolderTest, FoldersThatLinkOutOfTheSaveFolderGiveNoPath)
{
    const SaveFolder folder(m_save);
    const QString outside = m_root + QStringLiteral("elders/");
    QDir().mkpath(outside + QStringLiteral("Blesen"));
    QDir().mkpath(m_save + QStringLiteral("Stal A/Storm"));
    QDir().mkpath(m_save + QStringLiteral("Stal B"));
    ASSERT_TRUE(QFile::link(outside, m_save + QStringLiteral("Uit")));
    ASSERT_TRUE(QFile::link(m_save + QStringLiteral("Stal A"), m_save + QStringLiteral("Binnen")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("Blesen"), m_save + QStringLiteral("Stal A/Weg")));
    ASSERT_TRUE(QFile::link(m_save + QStringLiteral("Stal B"), m_save + QStringLiteral("Stal A/Buur")));

    EXPECT_TRUE(folder.stableFolder(QStringLiteral("Uit")).isEmpty());
    EXPECT_TRUE(folder.stableFile(QStringLiteral("Uit")).isEmpty());
    EXPECT_TRUE(folder.horseFile(QStringLiteral("Uit"), QStringLiteral("Blesen")).isEmpty());
    EXPECT_EQ(folder.stableFolder(QStringLiteral("Binnen")), m_save + QStringLiteral("Binnen/"));
    EXPECT_EQ(folder.horseFolder(QStringLiteral("Binnen"), QStringLiteral("Storm")),
              m_save + QStringLiteral("Binnen/Storm/"));

    EXPECT_TRUE(folder.horseFolder(QStringLiteral("Stal A"), QStringLiteral("Weg")).isEmpty());
    EXPECT_FALSE(folder.checkHorseName(QStringLiteral("Stal A"), QStringLiteral("Weg")).ok());
    EXPECT_TRUE(folder.horseFolder(QStringLiteral("Stal A"), QStringLiteral("Buur")).isEmpty())
        << "a horse folder leads into another stable";
    EXPECT_EQ(folder.horseFile(QStringLiteral("Stal A"), QStringLiteral("Storm")),
              m_save + QStringLiteral("Stal A/Storm/Storm.hvr"));
}

// The horses of a stable from one listing of its folder, sorted by name, each with the path
// horseFile gives; a link that leads out of the stable, a hidden folder, a ".hvr" folder and a
// plain file are no horses.
TEST_F(SaveFolderTest, HorseEntriesAreTheHorseFoldersWithTheirFiles)
{
    const SaveFolder folder(m_save);
    const QString outside = m_root + QStringLiteral("elders/");
    QDir().mkpath(outside + QStringLiteral("Blesen"));
    for (const char *name : {"Storm", "Anna", "Zwart bles", ".verborgen", "oud.hvr"})
        QDir().mkpath(m_save + QStringLiteral("Stal A/") + QString::fromUtf8(name));
    QDir().mkpath(m_save + QStringLiteral("Stal A/Anna/Binnen"));
    QFile plain(m_save + QStringLiteral("Stal A/los bestand"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("Blesen"), m_save + QStringLiteral("Stal A/Weg")));
    ASSERT_TRUE(QFile::link(m_save + QStringLiteral("Stal A/Anna/Binnen"), m_save + QStringLiteral("Stal A/Kort")));

    QStringList names;
    for (const SaveFolder::HorseEntry &entry : folder.horseEntries(QStringLiteral("Stal A"))) {
        names << entry.name;
        EXPECT_EQ(entry.file, folder.horseFile(QStringLiteral("Stal A"), entry.name)) << qPrintable(entry.name);
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Anna"), QStringLiteral("Kort"), QStringLiteral("Storm"),
                                  QStringLiteral("Zwart bles")}));
    EXPECT_TRUE(folder.horseEntries(QStringLiteral("Stal X")).isEmpty());
    EXPECT_TRUE(folder.horseEntries(QStringLiteral("..")).isEmpty());
    EXPECT_TRUE(SaveFolder(QString()).horseEntries(QStringLiteral("Stal A")).isEmpty());
}

struct CutRenameCase {
    const char *name;
    QStringList files;    // in the horse folder "Blesen"
    bool settled;         // the folder holds Blesen.hvr afterwards
    QStringList after;
};

void PrintTo(const CutRenameCase &c, std::ostream *os) { *os << c.name; }

class SettleRenamedHorseFileTest : public SaveFolderTest, public ::testing::WithParamInterface<CutRenameCase> {};

// A horse folder whose one horse file has another name (a rename cut off after moving the
// file) gets it back under the folder's name; anything else is left as it is.
TEST_P(SettleRenamedHorseFileTest, TheOneHorseFileTakesTheFoldersName)
{
    const QString horse = m_save + QStringLiteral("Stal A/Blesen/");
    ASSERT_TRUE(QDir().mkpath(horse));
    for (const QString &file : GetParam().files) {
        QFile f(horse + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file.toUtf8());
    }
    const SaveFolder folder(m_save);
    EXPECT_EQ(SettleRenamedHorseFile(folder, QStringLiteral("Stal A"), QStringLiteral("Blesen")), GetParam().settled);
    EXPECT_EQ(entries(horse), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SettleRenamedHorseFileTest,
    ::testing::Values(
        CutRenameCase{"OwnFile", {"Blesen.hvr"}, true, {"Blesen.hvr"}},
        CutRenameCase{"OtherName", {"Storm.hvr", "00Journaal_Blesen.rtf"}, true, {"00Journaal_Blesen.rtf", "Blesen.hvr"}},
        CutRenameCase{"TwoOthers", {"Storm.hvr", "Vos.hvr"}, false, {"Storm.hvr", "Vos.hvr"}},
        CutRenameCase{"NoHorseFile", {"00Journaal_Blesen.rtf"}, false, {"00Journaal_Blesen.rtf"}}),
    [](const ::testing::TestParamInfo<CutRenameCase> &info) { return std::string(info.param.name); });

TEST_F(SaveFolderTest, CreateListAndRemove)
{
    const SaveFolder folder(m_save);
    ASSERT_TRUE(folder.createHorseFolder(QStringLiteral("Stal B"), QStringLiteral("Storm")).ok());
    ASSERT_TRUE(folder.createHorseFolder(QStringLiteral("Stal A"), QStringLiteral("Blesen")).ok());
    ASSERT_TRUE(folder.createStableFolder(QStringLiteral("Stal A")).ok());
    QDir().mkpath(m_save + QStringLiteral(".hidden"));
    EXPECT_EQ(folder.stableNames(), (QStringList{QStringLiteral("Stal A"), QStringLiteral("Stal B")}));
    EXPECT_EQ(folder.horseNames(QStringLiteral("Stal A")), QStringList{QStringLiteral("Blesen")});
    EXPECT_TRUE(folder.horseFolderExists(QStringLiteral("Stal A"), QStringLiteral("Blesen")));

    // A stable folder that still holds a horse stays, and says so.
    EXPECT_FALSE(folder.removeStableFolder(QStringLiteral("Stal A")).ok());
    EXPECT_TRUE(folder.removeHorseFolder(QStringLiteral("Stal A"), QStringLiteral("Blesen")).ok());
    EXPECT_TRUE(folder.removeStableFolder(QStringLiteral("Stal A")).ok());
    EXPECT_TRUE(folder.removeStableFolder(QStringLiteral("Stal A")).ok());
    EXPECT_EQ(folder.stableNames(), QStringList{QStringLiteral("Stal B")});
}

// Renames are refused when the new name belongs to a sibling or a folder of that name
// exists, whether or not the object has a folder of its own yet.
TEST_F(SaveFolderTest, RenameOntoATakenNameIsRefusedWithOrWithoutAFolder)
{
    const SaveFolder folder(m_save);
    struct Case {
        const char *what;
        bool ownFolder;
        bool targetFolder;
        bool sibling;
        bool ok;
    };
    const Case cases[] = {
        {"free name, own folder", true, false, false, true},
        {"free name, no folder", false, false, false, true},
        {"target folder, own folder", true, true, false, false},
        {"target folder, no folder", false, true, false, false},
        {"sibling without folder, no folder", false, false, true, false},
        {"sibling without folder, own folder", true, false, true, false},
        {"sibling with folder, no folder", false, true, true, false},
    };
    for (const Case &c : cases) {
        QDir(m_save).removeRecursively();
        QDir().mkpath(m_save);
        const QStringList siblings = c.sibling ? QStringList{QStringLiteral("Storm")} : QStringList();
        if (c.ownFolder) {
            ASSERT_TRUE(folder.createHorseFolder(QStringLiteral("Stal A"), QStringLiteral("Blesen")).ok());
            ASSERT_TRUE(
                test::writeFileBytes(folder.horseFile(QStringLiteral("Stal A"), QStringLiteral("Blesen")), "b"));
        }
        if (c.targetFolder) {
            ASSERT_TRUE(folder.createHorseFolder(QStringLiteral("Stal A"), QStringLiteral("Storm")).ok());
        }
        const QStringList before = entries(m_save + QStringLiteral("Stal A"));
        const Outcome horse =
            folder.renameHorse(QStringLiteral("Stal A"), QStringLiteral("Blesen"), QStringLiteral("Storm"), siblings);
        EXPECT_EQ(horse.ok(), c.ok) << "horse: " << c.what;
        EXPECT_EQ(horse.error().isEmpty(), c.ok) << "horse: " << c.what;
        if (!c.ok) {
            EXPECT_EQ(entries(m_save + QStringLiteral("Stal A")), before) << c.what;
        } else if (c.ownFolder) {
            EXPECT_TRUE(QFileInfo::exists(m_save + QStringLiteral("Stal A/Storm/Storm.hvr"))) << c.what;
        }

        // The same for stables, one level up.
        QDir(m_save).removeRecursively();
        QDir().mkpath(m_save);
        if (c.ownFolder) {
            ASSERT_TRUE(folder.createStableFolder(QStringLiteral("Stal A")).ok());
            ASSERT_TRUE(test::writeFileBytes(folder.stableFile(QStringLiteral("Stal A")), "s"));
        }
        if (c.targetFolder) {
            ASSERT_TRUE(folder.createStableFolder(QStringLiteral("Storm")).ok());
        }
        const QStringList stablesBefore = entries(m_save);
        const Outcome stable = folder.renameStable(QStringLiteral("Stal A"), QStringLiteral("Storm"), siblings);
        EXPECT_EQ(stable.ok(), c.ok) << "stable: " << c.what;
        if (!c.ok) {
            EXPECT_EQ(entries(m_save), stablesBefore) << c.what;
        } else if (c.ownFolder) {
            EXPECT_TRUE(QFileInfo::exists(m_save + QStringLiteral("Storm/Storm.hvs"))) << c.what;
        }
    }
}

// A stable or horse folder that cannot be made is refused with the message that names the
// folder and the rights, and the system's own reason after it.
TEST_F(SaveFolderTest, AFolderThatCannotBeMadeGivesTheSystemsReason)
{
    const SaveFolder folder(m_save);
    // A file lies where the stable's folder goes (root is not kept out of a read-only folder,
    // so the tests block the folder this way).
    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("Stal A"), "x"));
    const QByteArray path = QFile::encodeName(m_save + QStringLiteral("Stal A/"));
    ASSERT_NE(::mkdir(path.constData(), 0755), 0);
    const QString systemReason = SystemErrorText(errno);

    const Outcome stable = folder.createStableFolder(QStringLiteral("Stal A"));
    ASSERT_FALSE(stable);
    EXPECT_TRUE(stable.error().startsWith(horsetexts::FolderNotCreated1 + QStringLiteral("Stal A"))) << stable.error().toStdString();
    EXPECT_TRUE(stable.error().endsWith(horsetexts::StallFolderNotCreatedRights + QLatin1Char('\r') + systemReason))
        << stable.error().toStdString();

    const Outcome horse = folder.createHorseFolder(QStringLiteral("Stal A"), QStringLiteral("Blesen"));
    ASSERT_FALSE(horse);
    EXPECT_TRUE(horse.error().startsWith(horsetexts::FolderNotCreated1 + QStringLiteral("Blesen"))) << horse.error().toStdString();
    EXPECT_FALSE(horse.error().section(QLatin1Char('\r'), -1).isEmpty()) << horse.error().toStdString();
    EXPECT_NE(horse.error().section(QLatin1Char('\r'), -1), horsetexts::FolderNotCreatedAdmin) << horse.error().toStdString();
}

}  // namespace
}  // namespace havrion
