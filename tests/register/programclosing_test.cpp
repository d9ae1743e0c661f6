#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "foundation/adresser.h"
#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "horses/treatment.h"
#include "horses/treatmentediting.h"
#include "register/modelregister.h"
#include "register/programclosing.h"
#include "support/dutchsavefolder.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// ---- Stale folders -------------------------------------------------------------------------------

struct CleanupCase {
    const char *name;
    // Entries made in the save folder: a path ending in "/" is a folder, else a file.
    std::vector<const char *> made;
    std::vector<const char *> removed;  // folders the clean-up removes
    std::vector<const char *> kept;     // stale folders it reports and leaves
    std::vector<const char *> stay;     // entries that are still there afterwards
};

class CleanupTest : public ::testing::TestWithParam<CleanupCase> {};

TEST_P(CleanupTest, RemovesOnlyEmptyLeftoversAndReportsTheRest)
{
    const CleanupCase &c = GetParam();
    static int run = 0;
    const QString root = test::testRoot() + QStringLiteral("/cleanup%1/").arg(++run);
    QDir().mkpath(root);
    for (const char *entry : c.made) {
        const QString path = root + QString::fromUtf8(entry);
        if (path.endsWith(QLatin1Char('/'))) {
            ASSERT_TRUE(QDir().mkpath(path)) << entry;
        } else {
            QDir().mkpath(QFileInfo(path).absolutePath());
            ASSERT_TRUE(test::writeFileBytes(path, "x")) << entry;
        }
    }
    const CleanupReport report = CleanupDirectoryStructure(root);
    QStringList removed, kept;
    for (const char *f : c.removed)
        removed.append(root + QString::fromUtf8(f));
    for (const char *f : c.kept)
        kept.append(root + QString::fromUtf8(f));
    EXPECT_EQ(report.removed, removed) << c.name;
    EXPECT_EQ(report.kept, kept) << c.name;
    for (const char *f : c.removed)
        EXPECT_FALSE(QFileInfo::exists(root + QString::fromUtf8(f))) << c.name << ": " << f;
    for (const char *f : c.stay)
        EXPECT_TRUE(QFileInfo::exists(root + QString::fromUtf8(f))) << c.name << ": " << f;
    EXPECT_EQ(KeptFoldersQuestion(root, KeptFoldersToAsk(root, report)).isEmpty(), kept.isEmpty());
}

const CleanupCase kCleanupCases[] = {
    {"empty stable folder without stable file goes with its empty horse folders",
     {"Oud/", "Oud/Bles/", "Oud/Tinka/"},
     {"Oud/"},
     {},
     {}},
    {"empty horse folder without horse file goes, its stable stays",
     {"Stal/Stal.hvs", "Stal/Bles/Bles.hvr", "Stal/Weg/"},
     {"Stal/Weg/"},
     {},
     {"Stal/Stal.hvs", "Stal/Bles/Bles.hvr"}},
    {"stable folder without stable file but with a horse file is kept",
     {"Nieuw/Bles/Bles.hvr"},
     {},
     {"Nieuw/"},
     {"Nieuw/Bles/Bles.hvr"}},
    {"stable folder without stable file but with a report is kept",
     {"Oud/rapport.htm"},
     {},
     {"Oud/"},
     {"Oud/rapport.htm"}},
    {"stable folder holding only a hidden file is kept", {"Oud/.notities"}, {}, {"Oud/"}, {"Oud/.notities"}},
    {"horse folder without horse file but with a picture is kept",
     {"Stal/Stal.hvs", "Stal/Bles/foto.jpg"},
     {},
     {"Stal/Bles/"},
     {"Stal/Bles/foto.jpg"}},
    {"horse folder holding another horse's file is kept",
     {"Stal/Stal.hvs", "Stal/Bles/Oud.hvr"},
     {},
     {"Stal/Bles/"},
     {"Stal/Bles/Oud.hvr"}},
    {"a folder named Feeds and names with Feeds are never touched",
     {"Feeds/", "MyFeeds/"},
     {},
     {},
     {"Feeds/", "MyFeeds/"}},
    {"names with a dot are never touched",
     {"Stal.oud/", "Stal/Stal.hvs", "Stal/Bles.bak/"},
     {},
     {},
     {"Stal.oud/", "Stal/Bles.bak/"}},
    {"a stable with its file and horses is left whole",
     {"Stal/Stal.hvs", "Stal/rapport.htm", "Stal/Bles/Bles.hvr", "Stal/Bles/dagboek.rtf"},
     {},
     {},
     {"Stal/Stal.hvs", "Stal/rapport.htm", "Stal/Bles/Bles.hvr", "Stal/Bles/dagboek.rtf"}},
    {"files of the save folder itself stay", {"HorseOwners.txt"}, {}, {}, {"HorseOwners.txt"}},
    {"a stable of the XML model is left whole",
     {"Weidestal/Weidestal.xml", "Weidestal/rapport.htm", "Weidestal/horses/"},
     {},
     {},
     {"Weidestal/Weidestal.xml", "Weidestal/rapport.htm", "Weidestal/horses/"}},
    {"an XML file of another name holds no stable", {"Oud/Ander.xml"}, {}, {"Oud/"}, {"Oud/Ander.xml"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CleanupTest, ::testing::ValuesIn(kCleanupCases));

// ---- Kept folders: asked once, moved aside or left ---------------------------------------------

struct KeptCase {
    const char *name;
    std::vector<const char *> made;  // as in CleanupCase
    bool moveAside;
    std::vector<const char *> stay;  // entries there after the answer
    std::vector<const char *> gone;  // entries no longer there
};

class KeptFoldersTest : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptFoldersTest, AreAskedAboutOnceAndKeepTheirFiles)
{
    const KeptCase &c = GetParam();
    static int run = 0;
    const QString root = test::testRoot() + QStringLiteral("/kept%1/").arg(++run);
    QDir().mkpath(root);
    for (const char *entry : c.made) {
        const QString path = root + QString::fromUtf8(entry);
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(test::writeFileBytes(path, "x")) << entry;
    }
    const QStringList asked = KeptFoldersToAsk(root, CleanupDirectoryStructure(root));
    ASSERT_FALSE(asked.isEmpty()) << c.name;
    const QString question = KeptFoldersQuestion(root, asked);
    for (const QString &folder : asked)
        EXPECT_TRUE(question.contains(QDir::toNativeSeparators(folder))) << c.name;
    EXPECT_TRUE(question.contains(QDir::toNativeSeparators(root + KeptAsideFolderName))) << c.name;
    ASSERT_TRUE(SettleKeptFolders(root, asked, c.moveAside)) << c.name;
    for (const char *f : c.stay)
        EXPECT_TRUE(QFileInfo::exists(root + QString::fromUtf8(f))) << c.name << ": " << f;
    for (const char *f : c.gone)
        EXPECT_FALSE(QFileInfo::exists(root + QString::fromUtf8(f))) << c.name << ": " << f;
    // The next close asks about none of them.
    EXPECT_EQ(KeptFoldersToAsk(root, CleanupDirectoryStructure(root)), QStringList()) << c.name;
}

const KeptCase kKeptCases[] = {
    {"a stable folder with horses but no stable file goes aside whole",
     {"Nieuw/Bles/Bles.hvr", "Nieuw/Tinka/Tinka.hvr"},
     true,
     {"Set aside.kept/Nieuw/Bles/Bles.hvr", "Set aside.kept/Nieuw/Tinka/Tinka.hvr"},
     {"Nieuw"}},
    {"a horse folder goes aside under its stable's name, the stable stays",
     {"Stal/Stal.hvs", "Stal/Bles/foto.jpg"},
     true,
     {"Stal/Stal.hvs", "Set aside.kept/Stal/Bles/foto.jpg"},
     {"Stal/Bles"}},
    {"a name taken in the aside folder gets a number",
     {"Oud/rapport.htm", "Set aside.kept/Oud/eerder.htm"},
     true,
     {"Set aside.kept/Oud/eerder.htm", "Set aside.kept/Oud (2)/rapport.htm"},
     {"Oud"}},
    {"a folder left where it is stays",
     {"Oud/rapport.htm", "Nieuw/Bles/Bles.hvr"},
     false,
     {"Oud/rapport.htm", "Nieuw/Bles/Bles.hvr"},
     {"Set aside.kept"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeptFoldersTest, ::testing::ValuesIn(kKeptCases));

// A folder left where it is stays unnamed when another one is left later; one that is gone
// and comes back is asked about again.
TEST(KeptFoldersLeft, StayUnnamedWhileTheyAreThere)
{
    const QString root = test::testRoot() + QStringLiteral("/keptleft/");
    QDir(root).removeRecursively();
    QDir().mkpath(root);
    const auto make = [&root](const char *file) {
        const QString path = root + QString::fromUtf8(file);
        QDir().mkpath(QFileInfo(path).absolutePath());
        return test::writeFileBytes(path, "x");
    };
    const auto ask = [&root] { return KeptFoldersToAsk(root, CleanupDirectoryStructure(root)); };
    ASSERT_TRUE(make("Oud/rapport.htm"));
    ASSERT_TRUE(SettleKeptFolders(root, ask(), false));
    ASSERT_TRUE(make("Nieuw/foto.jpg"));
    EXPECT_EQ(ask(), QStringList{root + QStringLiteral("Nieuw/")});
    ASSERT_TRUE(SettleKeptFolders(root, ask(), false));
    EXPECT_EQ(ask(), QStringList());
    QDir(root + QStringLiteral("Oud")).removeRecursively();
    ASSERT_TRUE(make("Later/foto.jpg"));
    ASSERT_TRUE(SettleKeptFolders(root, ask(), false));
    ASSERT_TRUE(make("Oud/rapport.htm"));
    EXPECT_EQ(ask(), QStringList{root + QStringLiteral("Oud/")});
}

TEST(CleanupOutside, AMissingSaveFolderIsNoError)
{
    const CleanupReport report = CleanupDirectoryStructure(test::testRoot() + QStringLiteral("/nowhere/"));
    EXPECT_TRUE(report.removed.isEmpty());
    EXPECT_TRUE(report.kept.isEmpty());
}

// ---- Address book ----------------------------------------------------------------------------------

struct AddressBookCase {
    const char *name;
    bool online;
    bool changed;
    bool written;
};

class AddressBookAtCloseTest : public ::testing::TestWithParam<AddressBookCase> {};

TEST_P(AddressBookAtCloseTest, WrittenWhenChangedWhetherOnlineOrNot)
{
    const AddressBookCase &c = GetParam();
    test::ScriptedMessages messages;
    static int run = 0;
    const QString file = test::testRoot() + QStringLiteral("/book%1/HorseOwners.txt").arg(++run);
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Lines ended by LF alone: a rewrite would end them by CR LF.
    const QByteArray stored = "%Anna%%%%%%%%%%1\n";
    ASSERT_TRUE(test::writeFileBytes(file, stored));
    TAdresser &book = GlobalAddressBook();
    ASSERT_TRUE(book.LoadAdressesfromFile(file));
    shellState().online = c.online;
    if (c.changed) {
        TAdrRec record;
        record.navn = QStringLiteral("Bert");
        ASSERT_TRUE(book.AddRecord(record));
    }
    EXPECT_TRUE(SaveAddressBookAtClose());
    const QByteArray after = test::readFileBytes(file);
    if (c.written) {
        EXPECT_NE(after, stored) << c.name;
        EXPECT_TRUE(after.contains("Bert")) << c.name;
        EXPECT_FALSE(book.isChanged());
    } else {
        EXPECT_EQ(after, stored) << c.name;
    }
    book.setAdresseListe({});
    ResetShellState();
}

const AddressBookCase kAddressBookCases[] = {
    {"offline, changed", false, true, true},
    {"online, changed", true, true, true},
    {"offline, unchanged", false, false, false},
    {"online, unchanged", true, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, AddressBookAtCloseTest, ::testing::ValuesIn(kAddressBookCases));

// ---- Unsaved stables and horses --------------------------------------------------------------------

class UnsavedAtCloseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_save = test::StartDutchSaveFolder(QStringLiteral("closing"), m_clock);
        ASSERT_FALSE(m_save.isEmpty());
    }
    void TearDown() override
    {
        m_reg.Clear();
        setClock(nullptr);
        DestroyPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
    }
    TStall *addStable(const QString &name, bool saved)
    {
        auto stall = std::make_unique<TStall>();
        stall->SetstallNavn(name);
        TStall *added = m_reg.AddStall(std::move(stall));
        if (saved) {
            EXPECT_TRUE(added->LagreStallen());
        }
        return added;
    }
    THest *addHorse(TStall *stall, const QString &name, bool saved)
    {
        auto *horse = new THest;
        horse->SetNavn(name);
        stall->AddHest(horse);
        if (saved) {
            EXPECT_TRUE(horse->LagrehestiStallen());
        }
        return horse;
    }

    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(10, 0))};
    QString m_save;
    ModelRegister m_reg;
};

TEST_F(UnsavedAtCloseTest, NeverStoredStablesAndHorsesAreAskedForInTreeOrderOnce)
{
    TStall *stored = addStable(QStringLiteral("Stal A"), true);
    addHorse(stored, QStringLiteral("Blesen"), true);
    THest *newHorse = addHorse(stored, QStringLiteral("Mijn paard 1"), false);
    TStall *fresh = addStable(QStringLiteral("Ny Stall"), false);
    THest *freshHorse = addHorse(fresh, QStringLiteral("Mijn paard 1"), true);  // its folder, not the stable file

    EXPECT_EQ(UnsavedObjectsAtClose(m_reg, {}), (QList<QObject *>{newHorse, fresh}));
    // A horse whose window asked already is not asked again.
    EXPECT_EQ(UnsavedObjectsAtClose(m_reg, {newHorse}), (QList<QObject *>{fresh}));
    EXPECT_EQ(CloseQuestionNameOf(*fresh), QStringLiteral("Ny Stall"));
    EXPECT_EQ(CloseQuestionNameOf(*newHorse), QStringLiteral("Mijn paard 1"));

    for (QObject *object : UnsavedObjectsAtClose(m_reg, {}))
        EXPECT_TRUE(SaveObjectAtClose(*object));
    EXPECT_TRUE(UnsavedObjectsAtClose(m_reg, {}).isEmpty());
    EXPECT_TRUE(QFileInfo(m_save + QStringLiteral("Ny Stall/Ny Stall.hvs")).isFile());
    EXPECT_TRUE(QFileInfo(m_save + QStringLiteral("Stal A/Mijn paard 1/Mijn paard 1.hvr")).isFile());
    EXPECT_NE(freshHorse, nullptr);
}

// ---- Temporary files -----------------------------------------------------------------------------

TEST(ExchangeTempFiles, OnlyTheExchangeFilesAreDeleted)
{
    const QString folder = test::testRoot() + QStringLiteral("/closingtemp/");
    QDir().mkpath(folder);
    for (const QString &name : ExchangeTempFileNames())
        ASSERT_TRUE(test::writeFileBytes(folder + name, "x"));
    ASSERT_TRUE(test::writeFileBytes(folder + QStringLiteral("rapport.htm"), "x"));
    DeleteExchangeTempFiles(folder);
    for (const QString &name : ExchangeTempFileNames())
        EXPECT_FALSE(QFileInfo::exists(folder + name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("rapport.htm")));
    EXPECT_EQ(ExchangeTempFileNames().size(), 5);
}

// The treatment report a horse window showed goes at the end of the run; the folder's other
// files stay.
TEST(ShownTempPages, TheShownTreatmentPageIsDeleted)
{
    const bool had = HasPreferences();
    if (!had)
        CreatePreferences();
    const QString page = preferences().TempTreatmentHTMLFile();
    const QString other = QFileInfo(page).absolutePath() + QStringLiteral("/rapport.htm");
    QDir().mkpath(QFileInfo(page).absolutePath());
    TTreatmentList list(nullptr);
    ASSERT_TRUE(WriteShownTreatmentPage(list, nullptr).ok());
    ASSERT_TRUE(QFileInfo::exists(page));
    ASSERT_TRUE(test::writeFileBytes(other, "x"));
    DeleteShownTempPages(preferences());
    EXPECT_FALSE(QFileInfo::exists(page));
    EXPECT_TRUE(QFileInfo::exists(other));
    QFile::remove(other);
    if (!had)
        DiscardPreferences();
}

}  // namespace
}  // namespace havrion
