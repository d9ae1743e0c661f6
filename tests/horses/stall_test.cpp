#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <memory>
#include <vector>

#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/enproobj.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/hestberegning.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "support/localescope.h"
#include "support/recordingwindows.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// The stable's node of the main tree: keeps its children and records what it was asked.
class RecordingTree : public StableTree {
public:
    // A horse's node. It refers to the horse without owning it, so removing a node leaves the
    // horse alive.
    struct Child : HestTreeNode {
        QString text;
        THest *horse = nullptr;
        void setNodeText(const QString &t) override { text = t; }
    };
    struct ListNode : ForListeTreeNode {
        QString text;
        void setNodeText(const QString &t) override { text = t; }
    };

    // Copies the current names first and then attaches the two nodes, one to the stable and one to
    // its feed list. Later renames reach the texts through setNodeText().
    explicit RecordingTree(TStall &stall)
    {
        text = stall.stallNavn();
        listNode.text = stall.ForListe()->ForlisteNavn();
        stall.AttachTreeNode(this);
        stall.ForListe()->AttachTreeNode(&listNode);
    }

    void setNodeText(const QString &t) override { text = t; }
    HestTreeNode *addHorseNode(const QString &t, THest *horse) override
    {
        auto child = std::make_unique<Child>();
        child->text = t;
        child->horse = horse;
        children.push_back(std::move(child));
        // The pointer stays valid while the vector grows, because each child is allocated on its
        // own. It ends when deleteNode() drops the child.
        return children.back().get();
    }
    void deleteNode(HestTreeNode *node) override
    {
        // Compares addresses, so a node that is not a child removes nothing, though the call is
        // still counted.
        std::erase_if(children, [node](const auto &c) { return c.get() == node; });
        ++deleted;
    }
    void selectNode(HestTreeNode *node) override { selected = node; }
    void UpdatetvAllIcons() override { ++iconRefreshes; }

    // A child that carries no horse (the tree may hold other objects).
    void addForeignChild(const QString &t) { addHorseNode(t, nullptr); }

    QString text;
    ListNode listNode;
    std::vector<std::unique_ptr<Child>> children;
    HestTreeNode *selected = nullptr;
    int iconRefreshes = 0;
    int deleted = 0;
};

// A horse window that records the refreshes of its feeding page.
class StallTest : public ::testing::Test {
protected:
    // Order matters: the preferences must exist before the save folder is set in them. The folder
    // is emptied first because the tests share its path, and names left by an earlier test would
    // count as taken.
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        m_save = test::testRoot() + QStringLiteral("/stall_save/");
        QDir(m_save).removeRecursively();
        QDir().mkpath(m_save);
        preferences().SetActiveSaveDirectory(m_save);
        setClock(&m_clock);
        registerStableClasses();
    }
    void TearDown() override
    {
        // The clock is a member of this fixture, so the global pointer to it has to be cleared
        // before the fixture is destroyed.
        setClock(nullptr);
        DestroyPreferences();
    }

    // Fills the feed in before handing it to the list. The returned pointer is the list's own
    // feed, so a test can keep it and watch for later changes.
    static TFor *addFeed(TForListe &list, const QString &name, double kg, double price = 0, bool selected = true)
    {
        auto *feed = new TFor(&list);
        feed->SetFornavn(name);
        feed->SetTildeltKg(kg);
        feed->SetPris(price);
        feed->SetValgt(selected);
        list.Add(feed);
        return feed;
    }

    // A horse file of that name, written outside the save folder.
    QString horseFile(const QString &name, int meals = 0, const QStringList &times = {})
    {
        THest horse;
        horse.SetNavn(name);
        horse.SetHestNoMeals(meals);
        horse.SetHFTider(times);
        // One feed, so that an imported horse has a list with something in it.
        addFeed(*horse.ForListe(), QStringLiteral("Hooi"), 7.5);
        const QString folder = test::testRoot() + QStringLiteral("/import/");
        QDir().mkpath(folder);
        const QString path = folder + name + QStringLiteral(".hvr");
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function returns
        // the path.
        EXPECT_TRUE(horse.WriteToFile(path));
        return path;
    }

    QString m_save;
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
    // Records what would have been shown to the user. Many tests check that it stays empty,
    // because reasons belong in the returned Outcome.
    test::ScriptedMessages m_messages;
};

TEST_F(StallTest, NewStableWritesTheGoldenFile)
{
    // The written bytes are compared with a stored file, so the locale is pinned while the stable
    // is written.
    test::LocaleScope c(QLocale::c());
    TStall stall;
    EXPECT_EQ(stall.ForListe()->ForlisteNavn(), QStringLiteral("Voederlijst_Ny Stall"));
    EXPECT_TRUE(stall.StableMealChartEnabled());
    ASSERT_TRUE(stall.LagreStallen());
    EXPECT_EQ(stall.StallFilPath(), m_save + QStringLiteral("Ny Stall/Ny Stall.hvs"));
    const QByteArray written = test::readFileBytes(stall.StallFilPath());
    const QByteArray expected = test::readFileBytes(QStringLiteral(HAVRION_TEST_DATA_DIR "/horses/nystall.hvs"));
    // Without this, a missing or empty expected file would show up as a confusing difference in
    // content.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(written, expected) << written.toStdString();
    // Saving brings the start checksum level with the current one, so a freshly saved stable shows
    // no change.
    EXPECT_EQ(stall.StartChecksum(), stall.CheckSum());
}

TEST_F(StallTest, RoundTripKeepsStableFeedsAndHorses)
{
    TStall stall;
    RecordingTree tree(stall);
    ASSERT_TRUE(stall.RegistrerNyttStallNavn(QStringLiteral("Zuidhoeve")));
    stall.SetStallEier(QStringLiteral("Jan de Vries – eigenaar"));
    stall.SetStallNoMeals(3);
    stall.SetSFTider({QStringLiteral("25200"), QStringLiteral("43200"), QStringLiteral("68400")});
    stall.SetErModellHestStall(true);
    // Each byte value once, including zero, quotes and line ends, to prove that the writer and the
    // reader carry any byte unharmed.
    QByteArray notes;
    for (int i = 0; i < 256; ++i)
        notes.append(char(i));
    stall.SetDiverseOpplysninger(notes);
    addFeed(*stall.ForListe(), QStringLiteral("Hooi"), 0);
    addFeed(*stall.ForListe(), QStringLiteral("Haver"), 0);
    THest *first = stall.OpprettNyHest();
    THest *second = stall.OpprettNyHest();
    addFeed(*second->ForListe(), QStringLiteral("Wortelen"), 1.5);
    // Two separate steps: the first writes the stable's own file, the second a folder and a file
    // for each horse.
    ASSERT_TRUE(stall.LagreStallen());
    ASSERT_TRUE(stall.LagreStallenshester());

    const QString folder = m_save + QStringLiteral("Zuidhoeve/");
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Zuidhoeve.hvs")));
    for (const THest *horse : {first, second})
        EXPECT_TRUE(
            QFileInfo::exists(folder + horse->Navn() + QLatin1Char('/') + horse->Navn() + QStringLiteral(".hvr")))
            << horse->Navn().toStdString();

    TStall back;
    EXPECT_TRUE(back.LoadFromFile(folder + QStringLiteral("Zuidhoeve.hvs")));
    EXPECT_FALSE(FileReadInProgress());
    // The stable's own block as written, and the same feeds.
    const auto ownBlock = [](const TStall &s) {
        ComponentBlock block = *ParseComponentText(WriteComponentToText(s), QStringLiteral("stall"));
        block.children.clear();
        return WriteComponentBlock(block).toStdString();
    };
    EXPECT_EQ(ownBlock(back), ownBlock(stall));
    QStringList names, namesBack;
    stall.ForListe()->GetFeedNamesAsStringList(names);
    back.ForListe()->GetFeedNamesAsStringList(namesBack);
    EXPECT_EQ(namesBack, names);
    // The loaded text is compared with one generated afresh, not with the original list's stored
    // text.
    EXPECT_EQ(back.ForListe()->EPString(), stall.ForListe()->GenerateEPString());
    // The list keeps the name it was created with; the loader's tree gives it the stable's.
    EXPECT_EQ(back.ForListe()->ForlisteNavn(), QStringLiteral("Voederlijst_Ny Stall"));
    EXPECT_EQ(back.ForListe()->AntallFor(), 2);

    // A horse file read back gives the same horse.
    QString error;
    // The second horse, the one that was given Wortelen.
    Result<std::unique_ptr<THest>> horseRead = LoadHorseFile(folder + QStringLiteral("Mijn paard2/Mijn paard2.hvr"));
    error = horseRead.error();
    auto horse = horseRead.take();
    ASSERT_TRUE(horse) << error.toStdString();
    EXPECT_EQ(horse->ForListe()->GetFor(0)->Fornavn(), QStringLiteral("Wortelen"));

    // Reading into a stable that already holds feeds appends the file's feeds.
    EXPECT_TRUE(back.LoadFromFile(folder + QStringLiteral("Zuidhoeve.hvs")));
    // Loading does not clear the list first: 2 feeds plus the file's 2 make 4. A caller who wants
    // a clean copy has to load into a new stable.
    EXPECT_EQ(back.ForListe()->AntallFor(), 4);
}

TEST_F(StallTest, DamagedFileIsReportedWithItsPath)
{
    const QString path = m_save + QStringLiteral("kapot.hvs");
    // The name comes before the faulty value, where a text stands in place of the number of meals.
    ASSERT_TRUE(test::writeFileBytes(path, "object TStall\r\n  stallNavn = 'Half'\r\n  StallNoMeals = 'x'\r\nend\r\n"));
    TStall stall;
    const Outcome read = stall.LoadFromFile(path);
    EXPECT_FALSE(read);
    EXPECT_TRUE(read.error().contains(path)) << read.error().toStdString();
    // The reading flag has to be cleared on failure too, or the program would go on as if a file
    // were still being read.
    EXPECT_FALSE(FileReadInProgress());
    // Nothing is rolled back: what was read before the fault stays in the object, so a failed
    // stable should be thrown away.
    EXPECT_EQ(stall.stallNavn(), QStringLiteral("Half"));
}

TEST_F(StallTest, NewHorsesTakeTheFirstFreeNumber)
{
    TStall stall;
    RecordingTree tree(stall);
    EXPECT_EQ(stall.OpprettNyHest()->Navn(), QStringLiteral("Mijn paard1"));
    THest *second = stall.OpprettNyHest();
    EXPECT_EQ(stall.OpprettNyHest()->Navn(), QStringLiteral("Mijn paard3"));
    // The node goes first, because its address is asked from the horse. After the delete that call
    // would read freed memory.
    tree.deleteNode(second->OwnerNode());
    delete second;
    // The gap left by number 2 is filled before a number 4 is used. The new horse still goes to
    // the end of the list, so the order is 1, 3, 2.
    EXPECT_EQ(stall.OpprettNyHest()->Navn(), QStringLiteral("Mijn paard2"));
    EXPECT_EQ(stall.Hesteliste(), QStringList({QStringLiteral("Mijn paard1"), QStringLiteral("Mijn paard3"),
                                               QStringLiteral("Mijn paard2")}));
    // One refresh for each of the four horses created; removing one added none.
    EXPECT_EQ(tree.iconRefreshes, 4);
    // Without a tree the stable keeps its horses all the same.
    TStall loose;
    THest *first = loose.OpprettNyHest();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Navn(), QStringLiteral("Mijn paard1"));
    EXPECT_EQ(first->parent(), &loose);
    // The two ways to reach a horse differ here: StallensHestObjekt() works on the stable's own
    // list and finds it, while StallensHest() gives null without a tree.
    EXPECT_EQ(first->OwnerNode(), nullptr);
    EXPECT_EQ(loose.OpprettNyHest()->Navn(), QStringLiteral("Mijn paard2"));
    EXPECT_EQ(loose.AntallHester(), 2);
    EXPECT_EQ(loose.StallensHestObjekt(0), first);
    EXPECT_EQ(loose.HestObjektFraNavn(QStringLiteral("Mijn paard1")), first);
    EXPECT_EQ(loose.StallensHest(0), nullptr);
    // A horse deleted from outside leaves the list.
    delete first;
    EXPECT_EQ(loose.Hesteliste(), QStringList{QStringLiteral("Mijn paard2")});
}

TEST_F(StallTest, CopiesGetNumberedNamesThatNeverClash)
{
    TStall stall;
    RecordingTree tree(stall);
    THest *blesen = stall.OpprettNyHest();
    blesen->SetNavn(QStringLiteral("Blesen"));
    // The node text is set by hand to match the new name, so that tree and horse agree before
    // copying.
    tree.children.front()->text = QStringLiteral("Blesen");
    THest *copy = stall.OpprettKopiHest(*blesen);
    EXPECT_EQ(copy->Navn(), QStringLiteral("Blesen_Kopieer1"));
    EXPECT_EQ(copy->StartChecksum(), 1);
    // A copy is not marked as newly created, unlike what its route through the stable might
    // suggest.
    EXPECT_FALSE(copy->Nyopprettet());
    EXPECT_EQ(tree.selected, copy->OwnerNode());
    // Copying a copy goes back to the base name: the result is number 2 of Blesen, not a name with
    // the suffix twice.
    EXPECT_EQ(stall.OpprettKopiHest(*copy)->Navn(), QStringLiteral("Blesen_Kopieer2"));
    // A second copy of Blesen: Blesen_Kopieer1 and 2 are taken.
    EXPECT_EQ(stall.OpprettKopiHest(*blesen)->Navn(), QStringLiteral("Blesen_Kopieer3"));
}

// A name is taken when a horse has it or when a folder with it is left on disk. With the horse
// Blesen and a left folder Blesen1, the import therefore becomes Blesen2.
TEST_F(StallTest, ImportedHorseWithATakenNameGetsTheNextFreeName)
{
    struct Case {
        QStringList present;  // horses in the stable
        QStringList folders;  // folders left in the stable folder
        QString expected;
    };
    const std::vector<Case> cases = {
        {{}, {}, QStringLiteral("Blesen")},
        {{QStringLiteral("Storm")}, {}, QStringLiteral("Blesen")},
        {{QStringLiteral("Blesen"), QStringLiteral("Blesen1")}, {}, QStringLiteral("Blesen2")},
        {{QStringLiteral("Blesen")}, {QStringLiteral("Blesen1")}, QStringLiteral("Blesen2")},
        {{}, {QStringLiteral("Blesen")}, QStringLiteral("Blesen1")},
    };
    // Written once, outside the save folder, so it survives the clearing at the start of each
    // round.
    const QString file = horseFile(QStringLiteral("Blesen"));
    for (const Case &c : cases) {
        // Folders from the round before would count as taken names and shift the expected number.
        QDir(m_save).removeRecursively();
        TStall stall;
        RecordingTree tree(stall);
        for (const QString &name : c.present) {
            THest *horse = stall.OpprettNyHest();
            horse->SetNavn(name);
            horse->OwnerNode()->setNodeText(name);
            // A list name of its own makes the present horse's file differ from the imported one,
            // so overwriting it would be noticed.
            horse->ForListe()->SetForlisteNavn(QStringLiteral("mine"));
            ASSERT_TRUE(stall.LagreStallenshester());
        }
        for (const QString &folder : c.folders)
            QDir().mkpath(m_save + QStringLiteral("Ny Stall/") + folder);
        // The bytes before the import. If the import keeps the name Blesen, the file is its own
        // and is compared with itself; otherwise it must still equal these bytes.
        const QByteArray before = test::readFileBytes(m_save + QStringLiteral("Ny Stall/Blesen/Blesen.hvr"));

        ASSERT_TRUE(stall.ImportHorse(file));
        // An imported horse is added at the end, so the last one is the one just imported.
        THest *imported = stall.StallensHestObjekt(stall.AntallHester() - 1);
        EXPECT_EQ(imported->Navn(), c.expected);
        EXPECT_EQ(stall.Hesteliste().last(), c.expected);
        EXPECT_EQ(imported->parent(), &stall);
        EXPECT_EQ(imported->OwnerStallNode(), &tree);
        const QString saved =
            m_save + QStringLiteral("Ny Stall/") + c.expected + QLatin1Char('/') + c.expected + ".hvr";
        EXPECT_TRUE(QFileInfo::exists(saved)) << saved.toStdString();
        // A horse already in the stable keeps its file.
        EXPECT_EQ(test::readFileBytes(m_save + QStringLiteral("Ny Stall/Blesen/Blesen.hvr")),
                  c.expected == QStringLiteral("Blesen") ? test::readFileBytes(saved) : before);
    }
}

TEST_F(StallTest, ImportRefusesFilesThatAreNoHorse)
{
    TStall stall;
    RecordingTree tree(stall);
    const QString path = m_save + QStringLiteral("not-a-horse.hvr");
    // Well-formed text with the wrong class at the top: this reaches the check of the type, not a
    // reading error.
    ASSERT_TRUE(test::writeFileBytes(path, "object TForListe\r\nend\r\n"));
    const Outcome notAHorse = stall.ImportHorse(path);
    EXPECT_FALSE(notAHorse);
    EXPECT_EQ(stall.AntallHester(), 0);
    // The caller is given why nothing happened; the import itself shows nothing.
    EXPECT_TRUE(notAHorse.error().contains(path));
    EXPECT_TRUE(notAHorse.error().contains(QStringLiteral("THest")));

    // A horse whose name would leave the stable folder is refused with its reason.
    THest evil;
    // Put together with the stable folder, this name would lead two levels up. The file itself
    // reads well, so the refusal must come from the name.
    evil.SetNavn(QStringLiteral("../../elders"));
    const QString evilPath = m_save + QStringLiteral("evil.hvr");
    EXPECT_TRUE(evil.WriteToFile(evilPath));
    const Outcome escaping = stall.ImportHorse(evilPath);
    EXPECT_FALSE(escaping);
    EXPECT_TRUE(escaping.error().contains(QStringLiteral("../../elders"))) << escaping.error().toStdString();
    EXPECT_EQ(stall.AntallHester(), 0);

    // A damaged horse file gives a reason naming it.
    const QString damaged = m_save + QStringLiteral("damaged.hvr");
    // The text value is never closed, so reading stops inside the file.
    ASSERT_TRUE(test::writeFileBytes(damaged, "object THest\r\n  Navn = 'x\r\n"));
    const Outcome broken = stall.ImportHorse(damaged);
    EXPECT_FALSE(broken);
    EXPECT_TRUE(broken.error().contains(damaged)) << broken.error().toStdString();
    EXPECT_EQ(stall.AntallHester(), 0);
    EXPECT_TRUE(m_messages.records.empty());
}

TEST_F(StallTest, ImportWhoseSaveFailsReportsFailureAndKeepsNoHorse)
{
    TStall stall;
    RecordingTree tree(stall);
    // A file where the stable folder belongs: the horse folder cannot be made.
    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("Ny Stall"), "in the way"));
    const Outcome imported = stall.ImportHorse(horseFile(QStringLiteral("Blesen")));
    EXPECT_FALSE(imported);
    EXPECT_TRUE(imported.error().contains(QStringLiteral("Blesen"))) << imported.error().toStdString();
    EXPECT_TRUE(m_messages.records.empty());
    // The horse was read but could not be saved, so it has to leave the stable again together with
    // its tree node. Otherwise the user would see a horse that has no file.
    EXPECT_EQ(stall.AntallHester(), 0);
    EXPECT_TRUE(tree.children.empty());
}

TEST_F(StallTest, RenameOntoAnotherStablesNameIsRefusedWhetherOrNotAFolderExists)
{
    for (const bool otherSaved : {false, true}) {
        QDir(m_save).removeRecursively();
        QDir().mkpath(m_save);
        // The shared parent is how one stable can know of the other. In the round where the other
        // is unsaved there is no folder to give the clash away. The parent also deletes both at
        // the end of the round.
        QObject owner;
        auto *other = new TStall(&owner);
        // Sets the name alone, without the checks and the moving of files that
        // RegistrerNyttStallNavn() does.
        other->SetstallNavn(QStringLiteral("Weide"));
        other->SetStallEier(QStringLiteral("Ander"));
        auto *stall = new TStall(&owner);
        if (otherSaved) {
            ASSERT_TRUE(other->LagreStallen());
        }
        const QByteArray otherFile = test::readFileBytes(m_save + QStringLiteral("Weide/Weide.hvs"));
        m_messages.records.clear();
        const Outcome renamed = stall->RegistrerNyttStallNavn(QStringLiteral("Weide"));
        EXPECT_FALSE(renamed) << otherSaved;
        EXPECT_FALSE(renamed.error().isEmpty()) << otherSaved;
        EXPECT_TRUE(m_messages.records.empty()) << otherSaved;
        EXPECT_EQ(stall->stallNavn(), QStringLiteral("Ny Stall"));
        // After the refusal the stable must still save under its old name and leave the other's
        // file as it was.
        EXPECT_TRUE(stall->LagreStallen()) << otherSaved;
        EXPECT_EQ(test::readFileBytes(m_save + QStringLiteral("Weide/Weide.hvs")), otherFile) << otherSaved;
    }
    // A stable without an owner checks the folder all the same.
    QDir().mkpath(m_save + QStringLiteral("Bezet"));
    // Without a parent there are no other stables to ask, so an existing folder is the only thing
    // that can refuse the name.
    TStall loose;
    EXPECT_FALSE(loose.RegistrerNyttStallNavn(QStringLiteral("Bezet")));
    EXPECT_TRUE(loose.RegistrerNyttStallNavn(QStringLiteral("Vrij")));
}

// Number and times must both equal the stable's. Otherwise both are cleared; the horse does not
// take over the stable's values.
TEST_F(StallTest, ImportedHorseKeepsItsMealTimesOnlyWhenTheyAreTheStables)
{
    const QStringList stable3 = {QStringLiteral("28800"), QStringLiteral("43200"), QStringLiteral("72000")};
    struct Case {
        int stallMeals;
        int horseMeals;
        QStringList horseTimes;
        bool kept;
    };
    // The second case differs in one time by one, the fourth agrees in number but has too few
    // times. With zero meals on both sides the times differ, so nothing is kept.
    const std::vector<Case> cases = {
        {3, 3, stable3, true},
        {3, 3, {QStringLiteral("28800"), QStringLiteral("43200"), QStringLiteral("72001")}, false},
        {3, 2, {QStringLiteral("28800"), QStringLiteral("43200")}, false},
        {3, 3, {QStringLiteral("28800")}, false},
        {0, 0, {}, false},
        {3, 0, {}, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        TStall stall;
        RecordingTree tree(stall);
        stall.SetStallNoMeals(c.stallMeals);
        stall.SetSFTider(stable3);
        // A new name each round, because the save folder is not cleared here and a folder from the
        // round before would make the import add a number.
        const QString name = QStringLiteral("Paard%1x").arg(++n);
        ASSERT_TRUE(stall.ImportHorse(horseFile(name, c.horseMeals, c.horseTimes)));
        const THest *horse = stall.StallensHestObjekt(0);
        EXPECT_EQ(horse->HestNoMeals(), c.kept ? c.horseMeals : 0) << n;
        EXPECT_EQ(horse->HFTider(), c.kept ? c.horseTimes : QStringList()) << n;
    }
}

TEST_F(StallTest, ImportConvertsAHorseListKeptUnderAnotherSetting)
{
    // The horse files: one in MCal, one in MJ, one without the setting's text.
    THest horse;
    horse.SetNavn(QStringLiteral("Blesen"));
    TFor *feed = addFeed(*horse.ForListe(), QStringLiteral("Haver"), 2);
    feed->SetFortype(3);
    feed->Analyser()->SetAnalyse(0, 3.0);
    // Has to follow the change of the analysis: it brings the feed's nutrient values in line with
    // it, so the file does not hold two different energy values.
    feed->SynkTForInnlesteVerdierTilFFeedVerdier();
    const QString folder = test::testRoot() + QStringLiteral("/import-ep/");
    QDir().mkpath(folder);
    EXPECT_TRUE(horse.WriteToFile(folder + QStringLiteral("mcal.hvr")));
    const QByteArray mcalText = test::readFileBytes(folder + QStringLiteral("mcal.hvr"));
    ASSERT_TRUE(mcalText.contains("EPString = 'NRC2007_DE_MCal_1.00_CP'"));
    QByteArray noEp = mcalText;
    // Must match the line exactly, indentation and line end included. The next check fails if
    // nothing was replaced.
    noEp.replace("    EPString = 'NRC2007_DE_MCal_1.00_CP'\r\n", "");
    ASSERT_NE(noEp, mcalText);
    ASSERT_TRUE(test::writeFileBytes(folder + QStringLiteral("none.hvr"), noEp));

    auto mj = std::make_unique<TEnergyProteinObj>();
    TEnergiRec rec;
    rec.EnergiEnhet = TEnergyUnit::MJ;
    mj->SetEnergiRec(rec);
    // Read before the object is moved away, since mj is null after that. The horse files above
    // were written earlier, so they still carry the MCal setting.
    const QString inForce = mj->GenerateEPString();
    SetGlobalEPObject(std::move(mj));

    struct Case {
        QString file;
        bool converted;
    };
    for (const Case &c : {Case{QStringLiteral("mcal.hvr"), true}, Case{QStringLiteral("none.hvr"), false}}) {
        TStall stall;
        RecordingTree tree(stall);
        ASSERT_TRUE(stall.ImportHorse(folder + c.file));
        const TForListe &list = *stall.StallensHestObjekt(0)->ForListe();
        const double energy = list.GetFor(0)->GetNutrientValue(QStringLiteral("Energy"));
        // The energy is held in two places, as a nutrient value and as the first analysis; a
        // conversion has to change both.
        EXPECT_DOUBLE_EQ(list.GetFor(0)->Analyser()->GetAnalyse(0), energy);
        if (c.converted) {
            EXPECT_EQ(list.EPString(), inForce);
            // One MCal is 4.184 MJ, so 3 becomes about 12.55. The limit of 12 proves the
            // conversion without depending on the exact factor.
            EXPECT_GT(energy, 3.0 * 4.0) << energy;
        } else {
            // Without the setting's text there is nothing to convert from, so the value is taken
            // as it stands.
            EXPECT_DOUBLE_EQ(energy, 3.0);
        }
    }
    // TearDown() does not reset this global setting, so it is put back here for the tests that
    // follow.
    SetGlobalEPObject(nullptr);
}

TEST_F(StallTest, FeedNeedSumsTheHorsesRations)
{
    TStall stall;
    RecordingTree tree(stall);
    TFor *hay = addFeed(*stall.ForListe(), QStringLiteral("Hooi"), 0, 0, false);
    // Old figures of 99 and 5 that must be overwritten, not added to. Luzerne is in no horse's
    // list, so it drops to 0 and loses its selection.
    hay->SetStallBehov(99);
    TFor *unused = addFeed(*stall.ForListe(), QStringLiteral("Luzerne"), 0, 0, true);
    unused->SetStallBehov(5);
    THest *a = stall.OpprettNyHest();
    addFeed(*a->ForListe(), QStringLiteral("Hooi"), 8);
    addFeed(*a->ForListe(), QStringLiteral("Haver"), 2);
    THest *b = stall.OpprettNyHest();
    addFeed(*b->ForListe(), QStringLiteral("Hooi"), 6.5);
    addFeed(*b->ForListe(), QStringLiteral("Wortelen"), 1, 0, false);

    // The second run must give the same figures, which shows that needs start from zero each time
    // and that feeds copied in the first run are not added again.
    for (int run = 0; run < 2; ++run) {
        stall.BeregnStallensForbehov();
        const TForListe &list = *stall.ForListe();
        ASSERT_EQ(list.AntallFor(), 4);
        struct Want {
            QString name;
            // Hooi is 8 + 6.5 = 14.5. Wortelen counts with 1 although the horse has it unselected.
            double need;
            bool selected;
        };
        // A feed copied from a horse keeps the horse's selection on the first run; on the
        // second it is the stable's own feed and selected by the sum.
        const std::vector<Want> want = {{QStringLiteral("Hooi"), 14.5, true},
                                        {QStringLiteral("Luzerne"), 0, false},
                                        {QStringLiteral("Haver"), 2, true},
                                        {QStringLiteral("Wortelen"), 1, run == 1}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(list.GetFor(i)->Fornavn(), want[i].name);
            EXPECT_DOUBLE_EQ(list.GetFor(i)->StallBehov(), want[i].need) << want[i].name.toStdString();
            EXPECT_EQ(list.GetFor(i)->Valgt(), want[i].selected) << want[i].name.toStdString() << " run " << run;
        }
    }
}

TEST_F(StallTest, PriceBroadcastReachesEveryHorseAndItsWindow)
{
    test::RecordingWindows windows;
    TStall stall;
    RecordingTree tree(stall);
    THest *withHay = stall.OpprettNyHest();
    addFeed(*withHay->ForListe(), QStringLiteral("Hooi"), 8, 0.10);
    // The same feed twice in one horse: the new price has to reach both rows.
    addFeed(*withHay->ForListe(), QStringLiteral("Hooi"), 2, 0.10);
    THest *without = stall.OpprettNyHest();
    addFeed(*without->ForListe(), QStringLiteral("Haver"), 2, 0.40);
    ASSERT_EQ(windows.opened.size(), 2);
    // Changes are announced through the event loop. Without this, the announcements from building
    // the horses would be counted by the spies below.
    QCoreApplication::processEvents();  // what the set-up changed is announced first
    QSignalSpy withHayRefreshed(&withHay->Beregning(), &THestBeregning::changed);
    QSignalSpy withoutRefreshed(&without->Beregning(), &THestBeregning::changed);

    TFor price;
    price.SetFornavn(QStringLiteral("Hooi"));
    price.SetPris(0.25);
    // The result lists what went wrong, so empty means success. A null feed is accepted and
    // changes nothing.
    EXPECT_TRUE(stall.BroadcastForpris(&price).isEmpty());
    EXPECT_TRUE(stall.BroadcastForpris(nullptr).isEmpty());

    EXPECT_DOUBLE_EQ(withHay->ForListe()->GetFor(0)->Pris(), 0.25);
    EXPECT_DOUBLE_EQ(withHay->ForListe()->GetFor(1)->Pris(), 0.25);
    EXPECT_DOUBLE_EQ(without->ForListe()->GetFor(0)->Pris(), 0.40);
    const QString folder = m_save + QStringLiteral("Ny Stall/");
    // The horse whose price changed is saved at once. The other has no folder at all, which shows
    // that it was left alone.
    EXPECT_TRUE(QFileInfo::exists(folder + withHay->Navn() + QLatin1Char('/') + withHay->Navn() + ".hvr"));
    EXPECT_FALSE(QFileInfo::exists(folder + without->Navn()));
    // The horse with the feed announces its new figures once; the other has none.
    QCoreApplication::processEvents();
    // Two rows changed but one announcement came: changes made before the event loop runs are
    // gathered into one.
    EXPECT_EQ(withHayRefreshed.count(), 1);
    EXPECT_EQ(withoutRefreshed.count(), 0);
    // 10 kilograms at 0.25 and 2 at 0.40 make 3.30; at the old price of hay it was 1.80.
    EXPECT_DOUBLE_EQ(stall.DagsForKostnad(), 10 * 0.25 + 2 * 0.40);
}

TEST_F(StallTest, ChangedFeedReachesTheHorsesThatHaveIt)
{
    TStall stall;
    RecordingTree tree(stall);
    THest *a = stall.OpprettNyHest();
    TFor *first = addFeed(*a->ForListe(), QStringLiteral("Brok"), 1, 0.5);
    TFor *second = addFeed(*a->ForListe(), QStringLiteral("Brok"), 1, 0.5);
    THest *b = stall.OpprettNyHest();
    addFeed(*b->ForListe(), QStringLiteral("Hooi"), 1, 0.1);

    TFor changed;
    changed.SetFornavn(QStringLiteral("Brok"));
    changed.SetTorrStoff(90);
    changed.SetPris(0.75);
    EXPECT_TRUE(stall.UpdateHorsesFeedlists(&changed).isEmpty());
    EXPECT_DOUBLE_EQ(first->TorrStoff(), 90);
    EXPECT_DOUBLE_EQ(first->Pris(), 0.75);
    // Only the first feed with the name is replaced in a horse, unlike BroadcastForpris(), which
    // changes the price in each matching row.
    EXPECT_DOUBLE_EQ(second->Pris(), 0.5);
    EXPECT_TRUE(QFileInfo::exists(m_save + QStringLiteral("Ny Stall/") + a->Navn()));
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("Ny Stall/") + b->Navn()));
}

TEST_F(StallTest, NewLoadedAndRenamedStablesNameTheirFeedListAlike)
{
    EXPECT_EQ(StableFeedListName(QStringLiteral("Weide")), QStringLiteral("Voederlijst_Weide"));
    TStall created;
    EXPECT_EQ(created.ForListe()->ForlisteNavn(), StableFeedListName(created.stallNavn()));

    // A stable stored with its list in the older form "Voederlijst-" + name still loads,
    // with its feeds, and its list takes the one form.
    {
        // A scope of its own, so the old stable is gone before its folder is loaded.
        TStall old;
        old.SetstallNavn(QStringLiteral("Oud"));
        old.ForListe()->SetForlisteNavn(QStringLiteral("Voederlijst-Oud"));
        addFeed(*old.ForListe(), QStringLiteral("Hooi"), 8);
        ASSERT_TRUE(old.LagreStallen());
    }
    QStringList checks, errors;
    Result<std::unique_ptr<TStall>> read =
        LoadStableFolder(SaveFolder(m_save), QStringLiteral("Oud"), &checks, &errors);
    // Both layers are checked: the result may carry an error, and the pointer inside it may be
    // empty.
    ASSERT_TRUE(read && *read) << read.error().toStdString();
    std::unique_ptr<TStall> loaded = read.take();
    EXPECT_EQ(loaded->ForListe()->ForlisteNavn(), QStringLiteral("Voederlijst_Oud"));
    EXPECT_EQ(loaded->ForListe()->AntallFor(), 1);

    // Renamed, it is named as a stable of the new name loaded from its folder.
    ASSERT_TRUE(loaded->RegistrerNyttStallNavn(QStringLiteral("Nieuw")));
    EXPECT_EQ(loaded->ForListe()->ForlisteNavn(), QStringLiteral("Voederlijst_Nieuw"));
    ASSERT_TRUE(loaded->LagreStallen());
    Result<std::unique_ptr<TStall>> readAgain =
        LoadStableFolder(SaveFolder(m_save), QStringLiteral("Nieuw"), &checks, &errors);
    ASSERT_TRUE(readAgain && *readAgain) << readAgain.error().toStdString();
    std::unique_ptr<TStall> again = readAgain.take();
    EXPECT_EQ(again->ForListe()->ForlisteNavn(), loaded->ForListe()->ForlisteNavn());
}

TEST_F(StallTest, RenameMovesFileAndFolderOrChangesNothing)
{
    TStall stall;
    RecordingTree tree(stall);
    THest *horse = stall.OpprettNyHest();
    ASSERT_TRUE(stall.LagreStallen());
    ASSERT_TRUE(stall.LagreStallenshester());

    // One call has to change five things together: the stable's name, the list's name, both nodes,
    // the file and the folder that holds the horses.
    ASSERT_TRUE(stall.RegistrerNyttStallNavn(QStringLiteral("Weide")));
    EXPECT_EQ(stall.stallNavn(), QStringLiteral("Weide"));
    EXPECT_EQ(tree.text, QStringLiteral("Weide"));
    EXPECT_EQ(stall.ForListe()->ForlisteNavn(), QStringLiteral("Voederlijst_Weide"));
    EXPECT_EQ(tree.listNode.text, QStringLiteral("Voederlijst_Weide"));
    EXPECT_TRUE(QFileInfo::exists(m_save + QStringLiteral("Weide/Weide.hvs")));
    // The horse's folder moved along inside the stable's folder; its own name did not change.
    EXPECT_TRUE(QFileInfo::exists(m_save + QStringLiteral("Weide/Mijn paard1/Mijn paard1.hvr")));
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("Ny Stall")));

    // A target that exists already, and names that cannot be folder names: a reason, nothing
    // shown, and names, nodes, file and folder stay as they were.
    QDir().mkpath(m_save + QStringLiteral("Bezet"));
    // An existing folder, a path that leads out of the save folder, an empty name and a name that
    // starts with a dot.
    for (const QString &bad :
         {QStringLiteral("Bezet"), QStringLiteral("../Buiten"), QString(), QStringLiteral(".verborgen")}) {
        const size_t before = m_messages.records.size();
        const Outcome renamed = stall.RegistrerNyttStallNavn(bad);
        EXPECT_FALSE(renamed) << bad.toStdString();
        EXPECT_FALSE(renamed.error().isEmpty()) << bad.toStdString();
        EXPECT_EQ(m_messages.records.size(), before);
        EXPECT_EQ(stall.stallNavn(), QStringLiteral("Weide"));
        EXPECT_EQ(tree.text, QStringLiteral("Weide"));
        EXPECT_EQ(stall.ForListe()->ForlisteNavn(), QStringLiteral("Voederlijst_Weide"));
        EXPECT_TRUE(QFileInfo::exists(m_save + QStringLiteral("Weide/Weide.hvs")));
    }
    // A refused rename must not have written into the folder that was in the way, under either
    // name.
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("Bezet/Weide.hvs")));
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("Bezet/Bezet.hvs")));
    EXPECT_EQ(horse->parent(), &stall);
}

TEST_F(StallTest, FailedDeletionsAreReportedAndKeepTheHorse)
{
    TStall stall;
    RecordingTree tree(stall);
    // Stands first in the tree and has no horse, so code that takes every child for a horse would
    // trip over it.
    tree.addForeignChild(QStringLiteral("iets anders"));
    THest *kept = stall.OpprettNyHest();
    THest *stuck = stall.OpprettNyHest();
    ASSERT_TRUE(stall.LagreStallen());
    ASSERT_TRUE(stall.LagreStallenshester());
    // A folder inside the horse folder keeps it from being removed.
    QDir().mkpath(m_save + QStringLiteral("Ny Stall/Mijn paard2/sub"));

    // Nothing is shown here: the reasons go back to the caller.
    const Outcome stuckDeleted = stall.SlettHest(QStringLiteral("Mijn paard2"));
    EXPECT_FALSE(stuckDeleted);
    EXPECT_TRUE(stuckDeleted.error().startsWith(QStringLiteral("Kan de map niet verwijderen: ")))
        << stuckDeleted.error().toStdString();
    EXPECT_EQ(HorseNotDeletedMessage(QStringLiteral("Mijn paard2")),
              QStringLiteral("Fout: Verwijderen van Mijn paard2"));
    // When the folder cannot be removed, the horse stays in the stable, so memory and disk still
    // agree.
    EXPECT_EQ(stall.AntallHester(), 2);
    EXPECT_EQ(stall.HestObjektFraNavn(QStringLiteral("Mijn paard2")), stuck);

    EXPECT_TRUE(stall.SlettHest(QStringLiteral("Mijn paard1")));
    EXPECT_EQ(stall.Hesteliste(), QStringList{QStringLiteral("Mijn paard2")});
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("Ny Stall/Mijn paard1")));
    Q_UNUSED(kept);
    // A name that no horse has counts as success: there is nothing left to delete.
    EXPECT_TRUE(stall.SlettHest(QStringLiteral("Niemand")));

    // The stable folder still holds a horse folder: its reason, not removed.
    const Outcome stableRemoved = stall.SlettStallFiler();
    EXPECT_FALSE(stableRemoved);
    EXPECT_TRUE(stableRemoved.error().startsWith(QStringLiteral("Fout: Verwijderen van ")));
    EXPECT_TRUE(QFileInfo::exists(m_save + QStringLiteral("Ny Stall/Mijn paard2")));

    // Deleting all horses removes every horse node, gives the folder's reason and the
    // horse's line for the one that stays on disk and leaves the child that carries no horse.
    const QStringList reasons = stall.SlettStallensHester();
    // Unlike SlettHest(), this removes the horse from memory even when its folder stays behind,
    // which is why the reasons must reach the caller.
    EXPECT_EQ(stall.AntallHester(), 0);
    ASSERT_EQ(tree.children.size(), 1u);
    EXPECT_EQ(tree.children.front()->text, QStringLiteral("iets anders"));
    ASSERT_EQ(reasons.size(), 2);
    // The same reason as the single deletion gave, followed by the line that names the horse.
    EXPECT_EQ(reasons.at(0), stuckDeleted.error());
    EXPECT_EQ(reasons.at(1), QStringLiteral("Fout: Verwijderen van Mijn paard2"));
    EXPECT_TRUE(m_messages.records.empty());
}

TEST_F(StallTest, StableDeletesOnlyInsideItsOwnFolder)
{
    // Two files that must survive: one reached through a link from the stable folder, and one
    // lying beside that folder.
    const QString outside = test::testRoot() + QStringLiteral("/outside.txt");
    ASSERT_TRUE(test::writeFileBytes(outside, "keep"));
    const QString loose = m_save + QStringLiteral("loose.txt");
    ASSERT_TRUE(test::writeFileBytes(loose, "keep"));

    TStall stall;
    ASSERT_TRUE(stall.LagreStallen());
    const QString folder = m_save + QStringLiteral("Ny Stall/");
    ASSERT_TRUE(QFile::link(outside, folder + QStringLiteral("link.txt")));
    ASSERT_TRUE(test::writeFileBytes(folder + QStringLiteral(".keep"), "x"));
    ASSERT_TRUE(test::writeFileBytes(folder + QStringLiteral("report.htm"), "x"));

    EXPECT_FALSE(stall.SlettStallFiler());  // ".keep" stays, so the folder does
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Ny Stall.hvs")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("report.htm")));
    // The link itself is removed, but its target outside is not followed; the next line checks
    // that its content is still there.
    EXPECT_FALSE(QFileInfo(folder + QStringLiteral("link.txt")).isSymLink());
    EXPECT_EQ(test::readFileBytes(outside), QByteArray("keep"));

    // A stable whose name is no folder name deletes nothing at all.
    for (const QString &name : {QString(), QStringLiteral(".."), QStringLiteral("../..")}) {
        // Set directly, because RegistrerNyttStallNavn() would refuse such names. Joined to the
        // save folder they would point at that folder itself or above it.
        stall.SetstallNavn(name);
        // Reports success, since having nothing to delete is not an error.
        EXPECT_TRUE(stall.SlettStallFiler());
        EXPECT_TRUE(QFileInfo::exists(loose)) << name.toStdString();
        EXPECT_TRUE(QFileInfo::exists(outside));
    }
}

TEST_F(StallTest, CheckSumFollowsStableDataNotHorseData)
{
    TStall stall;
    RecordingTree tree(stall);
    THest *horse = stall.OpprettNyHest();
    const int base = stall.CheckSum();
    // Asking twice gives the same sum, so calculating it changes nothing.
    EXPECT_EQ(stall.CheckSum(), base);

    // A horse's owner and feeds belong to its own file, so editing them must not mark the stable
    // as changed.
    horse->SetEierNavn(QStringLiteral("Iemand"));
    addFeed(*horse->ForListe(), QStringLiteral("Hooi"), 3);
    EXPECT_EQ(stall.CheckSum(), base);

    // One edit for each kind of stable data. The last one must give no change and is recognised by
    // its position, so new edits have to go in before it.
    const std::vector<std::function<void(TStall &)>> edits = {
        [](TStall &s) {
            QStringList times = s.SFTider();
            times[1] = QStringLiteral("43260");
            s.SetSFTider(times);
        },
        [](TStall &s) { s.SetDiverseOpplysninger("{\\rtf1 x}"); },
        [](TStall &s) { s.SetStallEier(QStringLiteral("B")); },
        [](TStall &s) { s.SetStallNoMeals(2); },
        [](TStall &s) { s.SetErModellHestStall(true); },
        [](TStall &s) { s.OpprettNyHest(); },
        [](TStall &s) { addFeed(*s.ForListe(), QStringLiteral("Haver"), 1); },
        [](TStall &s) { s.ForListe()->SetEndretDato(QDateTime(QDate(2020, 1, 1), QTime(1, 0))); },
    };
    for (size_t i = 0; i < edits.size(); ++i) {
        // A fresh stable for each edit, so that the sum before is not affected by the edits
        // already tried.
        TStall other;
        RecordingTree otherTree(other);
        other.OpprettNyHest();
        other.ForListe()->SetEndretDato(stall.ForListe()->EndretDato());
        const int before = other.CheckSum();
        edits[i](other);
        // The date of the list's last change alone is no edit.
        if (i + 1 == edits.size())
            EXPECT_EQ(other.CheckSum(), before);
        else
            EXPECT_NE(other.CheckSum(), before) << "edit " << i;
    }
}

TEST_F(StallTest, WindowOpensThroughTheWindowOpeningAndFollowsTheHorseList)
{
    // Has to exist before a window is opened, since it takes the place of the real window opening
    // and records each request.
    test::RecordingWindows windows;
    TStall stall;
    RecordingTree tree(stall);
    EXPECT_FALSE(stall.frmStallChildAktiv());
    stall.OpprettfrmStallChild();
    ASSERT_EQ(windows.opened.size(), 1);
    EXPECT_EQ(windows.opened.first().object, &stall);
    EXPECT_EQ(windows.opened.first().kind, WindowKind::Own);
    EXPECT_TRUE(stall.frmStallChildAktiv());
    // An import announces the new horse, which an open window shows.
    QSignalSpy added(&stall, &TStall::horseAdded);
    ASSERT_TRUE(stall.ImportHorse(horseFile(QStringLiteral("Storm"))));
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(stall.Hesteliste(), QStringList{QStringLiteral("Storm")});
}

TEST_F(StallTest, ADestroyedStableClosesItsWindowsWithoutAQuestion)
{
    test::RecordingWindows windows;
    auto stall = std::make_unique<TStall>();
    // Kept as an address to look for in the list of closed windows; it is not followed after the
    // stable is destroyed.
    const TStall *gone = stall.get();
    stall->OpprettfrmStallChild();
    stall.reset();
    EXPECT_TRUE(windows.closed.contains(gone));
}

TEST_F(StallTest, EPStringIsReadFromTheFeedListBlock)
{
    TStall stall;
    ASSERT_TRUE(stall.LagreStallen());
    EXPECT_EQ(*GetEPStringFromForlisteFile(stall.StallFilPath()), stall.ForListe()->GenerateEPString());
    const QString none = m_save + QStringLiteral("none.hvs");
    // A feed list without the setting's text gives an empty text, not an error.
    ASSERT_TRUE(test::writeFileBytes(none, "object TStall\r\n  object TForListe\r\n  end\r\nend\r\n"));
    EXPECT_TRUE(GetEPStringFromForlisteFile(none)->isEmpty());
}

// A text value far beyond any a stable holds (a name of a gigabyte) is refused with the
// file and the reason, on one line or in pieces over many; a value at the limit reads.
struct ValueLimitCase {
    const char *name;
    qsizetype chars;
    bool inPieces;  // the writer's form: pieces of 64 characters joined by "+"
    bool refused;
};

// Shows the case name in failure output, not the raw bytes of the struct.
void PrintTo(const ValueLimitCase &c, std::ostream *os) { *os << c.name; }

// StallTest is already a Test, so the parameter comes from the interface class. Deriving from
// TestWithParam as well would bring in a second Test base.
class StallValueLimit : public StallTest, public ::testing::WithParamInterface<ValueLimitCase> {};

TEST_P(StallValueLimit, ANameFarBeyondAnyRealOneIsRefused)
{
    const ValueLimitCase &c = GetParam();
    TStall stall;
    // A short name that is swapped for the long value in the finished text, so the rest of the
    // file is just as the writer makes it.
    stall.SetstallNavn(QStringLiteral("Noord"));
    QByteArray text = WriteComponentToText(stall);
    QByteArray value;
    if (c.inPieces) {
        const QByteArray piece = "'" + QByteArray(64, 'N') + "'";
        const qsizetype pieces = c.chars / 64;
        // Whole pieces only. This is why the refused case goes 64 characters past the limit here,
        // while on one line a single character is enough.
        ASSERT_EQ(pieces * 64, c.chars);
        value.reserve(pieces * 70);
        for (qsizetype n = 0; n < pieces; ++n) {
            if (n > 0)
                value += " +\r\n    ";
            value += piece;
        }
    } else {
        value = "'" + QByteArray(c.chars, 'N') + "'";
    }
    // If the name were written differently, the replacement would do nothing and the cases at the
    // limit would test a short name.
    ASSERT_TRUE(text.contains("'Noord'"));
    text.replace("'Noord'", value);
    const QString file = m_save + QStringLiteral("Lang.hvs");
    ASSERT_TRUE(test::writeFileBytes(file, text));

    TStall back;
    const Outcome read = back.LoadFromFile(file);
    // read converts to true on success, so its negation is compared with refused. left(300) keeps
    // the failure output short if the error text is long.
    EXPECT_EQ(!read, c.refused) << read.error().left(300).toStdString();
    if (c.refused) {
        // The reason has to give the limit itself, filled into the message text.
        EXPECT_TRUE(read.error().contains(foundationtexts::TekstTeLang.arg(ComponentMaxStringChars)))
            << read.error().left(300).toStdString();
        // The path may be written with either kind of separator, so both forms are accepted.
        EXPECT_TRUE(read.error().contains(file) || read.error().contains(QDir::toNativeSeparators(file)))
            << read.error().left(300).toStdString();
    } else {
        // At the limit nothing may be cut off, and joined pieces must add up to the full length.
        EXPECT_EQ(back.stallNavn().size(), c.chars);
    }
}

// The limit itself still reads and the next possible length is refused, once for each of the two
// ways of writing a value. A limit applied to single pieces would let the last case through.
INSTANTIATE_TEST_SUITE_P(
    Values, StallValueLimit,
    ::testing::Values(ValueLimitCase{"one_line_at_the_limit", ComponentMaxStringChars, false, false},
                      ValueLimitCase{"one_line_past_the_limit", ComponentMaxStringChars + 1, false, true},
                      ValueLimitCase{"pieces_at_the_limit", ComponentMaxStringChars, true, false},
                      ValueLimitCase{"pieces_past_the_limit", ComponentMaxStringChars + 64, true, true}),
    [](const ::testing::TestParamInfo<ValueLimitCase> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion
