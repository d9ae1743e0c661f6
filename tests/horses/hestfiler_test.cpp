/*
 * Exercises what a horse does on disk and by mail: naming its reports, saving, renaming and
 * deleting its folder, building the shop mail and reading its file back. HestFilerTest gives a
 * test a new save folder, the stable "Stal A" and an unsaved horse "Blesen"; tests call the horse,
 * then compare the folders, the returned error text and m_messages, which stays empty because
 * failures are returned and not shown. HestFeedsOnDemandTest builds on it for feeds made at first
 * access, and HestReadLaterTest adds a clock that moves between save and read. The fixed clock
 * supplies the dates in file names.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "feeds/for.h"
#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/mailsending.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/hest.h"
#include "support/localescope.h"
#include "support/recordingwindows.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// A day above 12 makes the order of day and month visible: the file names hold 24122026 under the
// Norwegian locale and 122426 under the American one.
const QDate kToday(2026, 12, 24);

// Keeps the text the horse gives its tree node, so a test can tell whether a rename reached the
// node.
class Node : public HestTreeNode {
public:
    void setNodeText(const QString &t) override { text = t; }
    QString text;
};

// A horse in the stable "Stal A" of a fresh save folder.
class HestFilerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables are Dutch while m_locale is Norwegian: the expected titles, such as
        // "Rantsoen", follow the tables, and the dates follow the locale.
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        // Counts up within the process, so that the first test works in hestfiler1, the next in
        // hestfiler2, and no test meets the files of an earlier one.
        static int run = 0;
        m_root = test::testRoot() + QStringLiteral("/hestfiler%1").arg(++run);
        // The closing slash matters, since paths are made by joining strings: m_save + "Stal A/" +
        // "Blesen/".
        m_save = m_root + QStringLiteral("/save/");
        QDir().mkpath(m_save);
        preferences().SetActiveSaveDirectory(m_save);
        setClock(&m_clock);
        registerHorseClasses();
        // The stall is a plain QObject here; the horse learns the stable's name from this
        // property, and tests change it to move the horse's path.
        m_stall.setProperty("stallNavn", QStringLiteral("Stal A"));
        m_horse = new THest(&m_stall);
        m_horse->SetNavn(QStringLiteral("Blesen"));
        m_horse->SetOwnerNode(&m_node);
    }
    void TearDown() override
    {
        // Goes first, while the clock and the preferences are still in place. As a child of
        // m_stall the horse leaves its parent when deleted, so the stall does not delete it a
        // second time.
        delete m_horse;
        setClock(nullptr);
        DestroyPreferences();
    }

    QString stable() const { return m_save + QStringLiteral("Stal A/"); }
    // The names in a folder, sorted.
    static QStringList entries(const QString &folder)
    {
        // Hidden and System are needed for the comparisons to mean anything: without them a dot
        // file or a dangling link would be missing from the list. A folder that does not exist
        // gives an empty list.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    test::ScriptedMessages m_messages;
    test::LocaleScope m_locale{QLocale(QStringLiteral("nb_NO"))};
    FixedClock m_clock{QDateTime(kToday, QTime(9, 0))};
    QObject m_stall;
    Node m_node;
    THest *m_horse = nullptr;
    QString m_root;
    QString m_save;
};

TEST_F(HestFilerTest, ReportFileNamesFollowTheNumbering)
{
    // A name is the number padded to two places, a title, the horse's name, the date and "_00".
    // Number 0, the diary, has no date and ends in .rtf. Numbers without a title of their own,
    // here 10 and -1, fall back to "Other". The blank at the end of some titles is part of the
    // name on disk.
    const std::pair<int, const char *> cases[] = {
        {0, "00Journaal_Blesen.rtf"},
        {1, "01Rantsoen_Blesen_24122026_00.htm"},
        {2, "02Grafiek voor rantsoen_Blesen_24122026_00.htm"},
        {7, "07Behandeling _Blesen_24122026_00.htm"},
        {8, "08Rantsoen in het kort _Blesen_24122026_00.htm"},
        {9, "09Rantsoen_Ext_Blesen_24122026_00.htm"},
        {10, "10Other_Blesen_24122026_00.htm"},
        {-1, "-1Other_Blesen_24122026_00.htm"},
    };
    for (const auto &[n, name] : cases)
        EXPECT_EQ(m_horse->HorseInfoFileName(n), QString::fromUtf8(name)) << n;
    EXPECT_EQ(m_horse->HorseObjectFilename(), QStringLiteral("Blesen.hvr"));

    // A short date format with "/" loses its slashes too.
    test::LocaleScope us(QLocale(QStringLiteral("en_US")));
    // The inner scope takes over from m_locale for the rest of the test: 12/24/26 without its
    // slashes gives 122426.
    EXPECT_EQ(m_horse->HorseInfoFileName(3), QStringLiteral("03Behoefte_Blesen_122426_00.htm"));
    EXPECT_EQ(m_horse->PathHorseInfoFileName(3), stable() + QStringLiteral("Blesen/03Behoefte_Blesen_122426_00.htm"));
}

TEST_F(HestFilerTest, SavingWritesTheHorseFileIntoItsFolderAndTakesTheChecksum)
{
    m_horse->SetRaseNavn(QStringLiteral("Fjord"));
    m_horse->MarkUnsaved();
    ASSERT_TRUE(m_horse->LagrehestiStallen());
    const QString file = stable() + QStringLiteral("Blesen/Blesen.hvr");
    ASSERT_TRUE(QFileInfo::exists(file));
    // A save that succeeds takes the present state as the baseline for later comparisons, so both
    // checksums agree right after it.
    EXPECT_EQ(m_horse->StartChecksum(), m_horse->CheckSum());
    // Read into a second horse, so the breed must come from the file and not from memory. take()
    // moves the pointer out of the result.
    auto back = LoadHorseFile(file).take();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->RaseNavn(), QStringLiteral("Fjord"));
    EXPECT_TRUE(m_messages.records.empty());
}

TEST_F(HestFilerTest, NamesThatWouldLeaveTheSaveFolderAreRefusedBeforeAnythingIsWritten)
{
    // Pairs of stable name and horse name, where one bad part is enough to refuse the path. Joined
    // as it stands, "Stal A/" with "../../outside" would climb past the save folder and end in
    // m_root/outside, which is why m_root is listed at the end as well.
    const std::pair<const char *, const char *> cases[] = {
        {"Stal A", "../../outside"}, {"Stal A", ".."}, {"..", "Blesen"},
        {"Stal A", "a\\b"},          {"Stal A", ""},   {"", "Blesen"},
        {"Stal A", "line\nfeed"},
    };
    for (const auto &[stall, navn] : cases) {
        m_stall.setProperty("stallNavn", QString::fromUtf8(stall));
        m_horse->SetNavn(QString::fromUtf8(navn));
        m_horse->MarkNotCompared();
        m_messages.records.clear();
        // An empty path is how Hestedir() reports a name it refuses; a caller has to test for it
        // before adding a file name.
        EXPECT_TRUE(m_horse->Hestedir().isEmpty()) << stall << "/" << navn;
        const Outcome saved = m_horse->LagrehestiStallen();
        EXPECT_FALSE(saved) << stall << "/" << navn;
        EXPECT_FALSE(saved.error().isEmpty()) << stall << "/" << navn;
        // A successful save replaces the start checksum with CheckSum(). Still finding 1 shows
        // that the refused save did not make the horse count as saved.
        EXPECT_EQ(m_horse->StartChecksum(), 1);
        EXPECT_TRUE(m_horse->PathHorseInfoFileName(1).isEmpty());
        EXPECT_FALSE(m_horse->WriteDiaryFile());
    }
    EXPECT_EQ(entries(m_root), QStringList{QStringLiteral("save")});
    EXPECT_TRUE(entries(m_save).isEmpty());
}

TEST_F(HestFilerTest, AFolderThatCannotBeCreatedIsReportedAndNothingIsSaved)
{
    QDir().mkpath(stable());
    // A plain file with the name of the horse's folder makes creating that folder fail, without
    // depending on access rights.
    ASSERT_TRUE(test::writeFileBytes(stable() + QStringLiteral("Blesen"), "a file in the way"));
    const Outcome saved = m_horse->LagrehestiStallen();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(m_messages.records.empty());
    // The folder's reason, then which horse was not saved.
    const QStringList errors = saved.error().split(QLatin1Char('\n'));
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(
        errors[0].startsWith(QStringLiteral("Error: Storage directory for Blesen could not be created\rPath: ")));
    EXPECT_EQ(errors[1], QStringLiteral("Error: Cannot save  Blesen in normal stable directory. Saving Cancelled!"));
    m_messages.records.clear();
    // The diary goes into the same folder and fails on the same obstacle, but it returns a Result
    // with its own reason, which must name the horse.
    const Result<QString> diary = m_horse->WriteDiaryFile();
    EXPECT_FALSE(diary);
    EXPECT_TRUE(diary.error().contains(QStringLiteral("Blesen"))) << diary.error().toStdString();
    EXPECT_TRUE(m_messages.records.empty());
}

TEST_F(HestFilerTest, DiaryIsWrittenUnchanged)
{
    // The length is spelled out because the memo holds a zero byte, where a constructor without a
    // length would stop. The 16 covers the 15 bytes written and the literal's closing zero. The
    // line ending, the zero and 0xFF would show any text-mode or encoding step on the way to disk.
    m_horse->SetDiaryMemo(QByteArray("{\\rtf1 dag\r\n\x00\xff}", 16));
    EXPECT_TRUE(m_horse->WriteDiaryFile());
    EXPECT_EQ(test::readFileBytes(stable() + QStringLiteral("Blesen/00Journaal_Blesen.rtf")), m_horse->DiaryMemo());
}

TEST_F(HestFilerTest, AskingForPathsAndBuildingTheShopMailTouchNoDisk)
{
    EXPECT_EQ(m_horse->Hestedir(), stable() + QStringLiteral("Blesen/"));
    EXPECT_EQ(m_horse->PathHorseInfoFileName(1), stable() + QStringLiteral("Blesen/") + m_horse->HorseInfoFileName(1));
    // Asking for the horse file as well still writes nothing, since this call just builds the
    // message; SendShopEmail() is the one that writes a horse file for the mail.
    m_horse->ShopMailMessage({QStringLiteral("klant@voorbeeld.nl")}, true, true);
    EXPECT_TRUE(entries(m_save).isEmpty());
    EXPECT_TRUE(m_messages.records.empty());
    // A name that cannot be a folder gives no path, and still no message.
    m_horse->SetNavn(QStringLiteral("../weg"));
    EXPECT_TRUE(m_horse->Hestedir().isEmpty());
    EXPECT_TRUE(m_messages.records.empty());
    EXPECT_EQ(entries(m_root), QStringList{QStringLiteral("save")});
}

TEST_F(HestFilerTest, RenameOntoAnotherHorsesNameIsRefusedWhetherOrNotAFolderExists)
{
    struct Case {
        const char *what;
        bool otherSaved;  // the other horse has its folder
        bool ownSaved;    // the renamed horse has its folder
    };
    // With neither horse saved there is no folder to reveal the clash, so the rename has to look
    // at the other horses in the stable as well as at the disk.
    const Case cases[] = {{"neither saved", false, false}, {"other saved", true, false}, {"both saved", true, true}};
    for (const Case &c : cases) {
        QDir(stable()).removeRecursively();
        // A child of the stall for one round only; its destruction at the end of the round takes
        // it out of the stable again.
        THest storm(&m_stall);
        storm.SetNavn(QStringLiteral("Storm"));
        storm.SetRaseNavn(QStringLiteral("Fries"));
        m_horse->SetNavn(QStringLiteral("Blesen"));
        if (c.otherSaved) {
            ASSERT_TRUE(storm.LagrehestiStallen());
        }
        if (c.ownSaved) {
            ASSERT_TRUE(m_horse->LagrehestiStallen());
        }
        // Taken before the rename attempt and compared after the later save, so that a write into
        // Storm's file would show even though the rename was refused.
        const QByteArray stormFile = test::readFileBytes(stable() + QStringLiteral("Storm/Storm.hvr"));
        m_messages.records.clear();
        const Outcome renamed = m_horse->RegistrerNyttNavn(QStringLiteral("Storm"));
        EXPECT_FALSE(renamed) << c.what;
        EXPECT_FALSE(renamed.error().isEmpty()) << c.what;
        EXPECT_TRUE(m_messages.records.empty()) << c.what;
        EXPECT_EQ(m_horse->Navn(), QStringLiteral("Blesen")) << c.what;
        // Saving the renamed horse afterwards leaves the other's file alone.
        EXPECT_TRUE(m_horse->LagrehestiStallen()) << c.what;
        EXPECT_EQ(test::readFileBytes(stable() + QStringLiteral("Storm/Storm.hvr")), stormFile) << c.what;
    }
    // A folder left behind by no horse of the stable is taken as well.
    QDir(stable()).removeRecursively();
    // By now the stall has no second horse, so the folder alone must be reason enough to refuse
    // the name.
    QDir().mkpath(stable() + QStringLiteral("Oud"));
    m_messages.records.clear();
    const Outcome renamed = m_horse->RegistrerNyttNavn(QStringLiteral("Oud"));
    EXPECT_FALSE(renamed);
    EXPECT_FALSE(renamed.error().isEmpty());
    EXPECT_TRUE(m_messages.records.empty());
}

TEST_F(HestFilerTest, RenameMovesFileAndFolderAndTheNodeShowsTheNewName)
{
    ASSERT_TRUE(m_horse->LagrehestiStallen());
    ASSERT_TRUE(m_horse->WriteDiaryFile().ok());
    ASSERT_TRUE(m_horse->RegistrerNyttNavn(QStringLiteral("Storm")));
    EXPECT_EQ(m_horse->Navn(), QStringLiteral("Storm"));
    EXPECT_EQ(m_node.text, QStringLiteral("Storm"));
    EXPECT_EQ(entries(stable()), QStringList{QStringLiteral("Storm")});
    // The folder and the .hvr file take the new name, but the diary keeps the old one in its file
    // name. Code that looks for the diary through the horse's present name will not find this
    // file.
    EXPECT_EQ(entries(stable() + QStringLiteral("Storm")),
              (QStringList{QStringLiteral("00Journaal_Blesen.rtf"), QStringLiteral("Storm.hvr")}));
    EXPECT_TRUE(m_messages.records.empty());

    // A horse that never had a folder just takes the name.
    ASSERT_TRUE(m_horse->RegistrerNyttNavn(QStringLiteral("Storm")));
    // Made without a parent, so it belongs to no stable and has no folder to move; the rename
    // changes the name alone.
    THest loose;
    loose.SetNavn(QStringLiteral("Los"));
    EXPECT_TRUE(loose.RegistrerNyttNavn(QStringLiteral("Vrij")));
    EXPECT_EQ(loose.Navn(), QStringLiteral("Vrij"));
}

TEST_F(HestFilerTest, AFailedRenameGivesItsReasonShowsNothingAndChangesNothing)
{
    struct Case {
        const char *what;
        std::function<void()> prepare;
        QString newName;
    };
    const QString blesen = stable() + QStringLiteral("Blesen/");
    // The obstacles sit at different places: the new folder's name, the new file's name inside the
    // old folder, and the name itself. The dangling link has its own case because
    // QFileInfo::exists() follows links and calls such a link absent, although the name is taken.
    const Case cases[] = {
        {"target folder exists", [&] { QDir().mkpath(stable() + QStringLiteral("Storm")); }, QStringLiteral("Storm")},
        {"target file exists", [&] { test::writeFileBytes(blesen + QStringLiteral("Storm.hvr"), "x"); },
         QStringLiteral("Storm")},
        {"target is a dangling link",
         [&] { QFile::link(m_root + QStringLiteral("/nowhere"), stable() + QStringLiteral("Storm")); },
         QStringLiteral("Storm")},
        {"name with a slash", [] {}, QStringLiteral("../Storm")},
        {"empty name", [] {}, QString()},
    };
    for (const Case &c : cases) {
        QDir(stable()).removeRecursively();
        // One horse and one node serve all rounds, so name, text and folder are put back before
        // the next obstacle is prepared.
        m_horse->SetNavn(QStringLiteral("Blesen"));
        m_node.text = QStringLiteral("Blesen");
        ASSERT_TRUE(m_horse->LagrehestiStallen());
        c.prepare();
        // Listed after prepare(), so the obstacle counts as part of the state that the failed
        // rename has to leave as it was.
        const QStringList before = entries(stable());
        const QStringList inside = entries(blesen);
        m_messages.records.clear();
        const Outcome renamed = m_horse->RegistrerNyttNavn(c.newName);
        // The rename must be undone or never begun as a whole: name, node text, stable folder and
        // horse folder are all compared, so a half-done move of file or folder would show.
        EXPECT_FALSE(renamed) << c.what;
        EXPECT_FALSE(renamed.error().isEmpty()) << c.what;
        EXPECT_TRUE(m_messages.records.empty()) << c.what;
        EXPECT_EQ(m_horse->Navn(), QStringLiteral("Blesen")) << c.what;
        EXPECT_EQ(m_node.text, QStringLiteral("Blesen")) << c.what;
        EXPECT_EQ(entries(stable()), before) << c.what;
        EXPECT_EQ(entries(blesen), inside) << c.what;
        EXPECT_TRUE(QFileInfo::exists(blesen + QStringLiteral("Blesen.hvr"))) << c.what;
    }
}

TEST_F(HestFilerTest, DeleteRemovesTheFilesAndTheFolder)
{
    ASSERT_TRUE(m_horse->LagrehestiStallen());
    ASSERT_TRUE(m_horse->WriteDiaryFile().ok());
    EXPECT_TRUE(m_horse->SlettHesteFiler());
    EXPECT_FALSE(QFileInfo::exists(stable() + QStringLiteral("Blesen")));
    // Deleting ends at the horse's own folder; the stable's folder stays even when it has become
    // empty.
    EXPECT_TRUE(QFileInfo(stable()).isDir());

    // No folder, or no stable: nothing to do.
    EXPECT_TRUE(m_horse->SlettHesteFiler());
    THest loose;
    loose.SetNavn(QStringLiteral("Los"));
    EXPECT_TRUE(loose.SlettHesteFiler());
    EXPECT_TRUE(m_messages.records.empty());
}

// A folder holding something the delete does not handle must stay complete. Were files removed one
// by one until the obstacle was met, the horse file could be gone while the call reports failure.
TEST_F(HestFilerTest, DeleteTouchesNothingOutsideTheHorseFolderAndIsAllOrNothing)
{
    const QString outside = m_root + QStringLiteral("/outside/");
    QDir().mkpath(outside);
    ASSERT_TRUE(test::writeFileBytes(outside + QStringLiteral("keep.txt"), "keep"));
    const QString blesen = stable() + QStringLiteral("Blesen");

    struct Case {
        const char *what;
        std::function<void()> prepare;
    };
    // In the first case the horse's folder is itself a link, so deleting through it would reach
    // keep.txt in another folder. The other two put a subfolder or a hidden file beside a saved
    // horse file. An ASSERT inside these lambdas leaves the lambda, not the test.
    const Case cases[] = {
        {"folder is a link to elsewhere", [&] { QFile::link(outside, blesen); }},
        {"folder holds a subfolder",
         [&] {
             ASSERT_TRUE(m_horse->LagrehestiStallen());
             QDir().mkpath(blesen + QStringLiteral("/sub"));
         }},
        {"folder holds a hidden file",
         [&] {
             ASSERT_TRUE(m_horse->LagrehestiStallen());
             test::writeFileBytes(blesen + QStringLiteral("/.hidden"), "h");
         }},
    };
    for (const Case &c : cases) {
        // Clears the last round's folder, link included: removeRecursively() removes a symbolic
        // link itself and does not follow it, so keep.txt survives the clean-up.
        QDir(stable()).removeRecursively();
        // The link case saves no horse, so nothing else would create the folder in which the link
        // is placed.
        QDir().mkpath(stable());
        c.prepare();
        // For the link case this lists the target folder, so keep.txt is part of the comparison
        // from the start.
        const QStringList before = entries(blesen);
        m_messages.records.clear();
        const Outcome removed = m_horse->SlettHesteFiler();
        EXPECT_FALSE(removed) << c.what;
        EXPECT_FALSE(removed.error().isEmpty()) << c.what;
        EXPECT_TRUE(m_messages.records.empty()) << c.what;
        EXPECT_EQ(entries(blesen), before) << c.what;
        EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("keep.txt"))) << c.what;
    }
}

// The check both reports and repairs: it returns a message for the user and changes the horse to
// maintenance with, for two categories, a new date.
TEST_F(HestFilerTest, CategoryCheckCorrectsOutOfDateDataAtItsBounds)
{
    using K = TDyreKategori;
    struct Case {
        K kategori;
        int daysAgo;
        const char *text;  // nullptr: left alone
    };
    // Pairs on either side of a bound: 1100, 375 and 515 days are the last ones accepted, and one
    // day more triggers the correction. Maintenance has no bound here, so even 5000 days leave it
    // alone.
    const Case cases[] = {
        {K::Ungdyr, 1100, nullptr},
        {K::Ungdyr, 1101, "Paard te oud voor de geselecteerde categorie. Automatisch tot onderhoud herdefinieerd"},
        {K::Drektig, 375, nullptr},
        {K::Drektig, 376, "Te lange dracht! Pas aan; onderhoud is geselecteerd"},
        {K::Lakterende, 515, nullptr},
        {K::Lakterende, 516, "Te lange lactatie periode! Onderhoud is geselecteerd"},
        {K::Vedlikehold, 5000, nullptr},
    };
    for (const Case &c : cases) {
        THest h(&m_stall);
        h.SetNavn(QStringLiteral("Blesen"));
        h.SetKategori(c.kategori);
        const QDate date = kToday.addDays(-c.daysAgo);
        // The young horse alone is measured by its birth date. The others are given an age of
        // eight years, so a message can come just from the mating or foaling date.
        h.SetFodselsdato(c.kategori == K::Ungdyr ? date : kToday.addYears(-8));
        h.SetParringsDato(date);
        h.SetPartusDato(date);
        const QString message = h.KontrollerKategoridata();
        if (!c.text) {
            EXPECT_TRUE(message.isEmpty()) << int(c.kategori) << " " << c.daysAgo;
            EXPECT_EQ(h.Kategori(), c.kategori);
            continue;
        }
        EXPECT_EQ(message, QStringLiteral("Blesen [Stal A]   ") + QString::fromUtf8(c.text));
        EXPECT_EQ(h.Kategori(), K::Vedlikehold);
        // The dates expected after a correction. For a young horse of 1101 days the birth date
        // moves to 1825 days ago; for a pregnancy of 376 days the mating date becomes today; after
        // 516 days of lactation the foaling date stays as it was.
        const QDate expected[] = {kToday.addDays(-1825), kToday, date};
        const QDate actual[] = {h.Fodselsdato(), h.ParringsDato(), h.PartusDato()};
        // Picks the one date that belongs to the category: 0 for birth, 1 for mating, 2 for
        // foaling. The other two are not compared.
        const int changed = c.kategori == K::Ungdyr ? 0 : c.kategori == K::Drektig ? 1 : 2;
        EXPECT_EQ(actual[changed], expected[changed]) << c.text;
    }
}

TEST_F(HestFilerTest, ShopMailGoesToTheGivenRecipientsWithTheRationReports)
{
    preferences().SetShopName(QStringLiteral("Ruiterwinkel"));
    const QString folder = stable() + QStringLiteral("Blesen/");
    MailMessage mail = m_horse->ShopMailMessage({QStringLiteral("klant@voorbeeld.nl")});
    EXPECT_EQ(mail.Recipients, QStringList{QStringLiteral("klant@voorbeeld.nl")});
    // The ration report is listed although no such file was written in this test, so its presence
    // is not checked while the message is built. The meal chart below does depend on its file.
    EXPECT_EQ(mail.Attachments, QStringList{folder + QStringLiteral("01Rantsoen_Blesen_24122026_00.htm")});
    EXPECT_EQ(mail.Subject, QStringLiteral("Email van Ruiterwinkel"));
    EXPECT_TRUE(mail.Body.startsWith(QStringLiteral(
        "U hebt een email ontvangen van Havrion met data over rantsoen en paard  Ruiterwinkel. \rU moet")));
    EXPECT_TRUE(mail.Body.contains(QStringLiteral("\r\rMeet een vriendlijke groet van het Havrion team.           "
                                                  "Relevante informatie -  ")));

    // The meal chart when it exists; the horse file and the two extra addresses on request.
    QDir().mkpath(folder);
    // The chart is found by the name HorseInfoFileName(4) gives, date included, so the file has to
    // carry exactly that name.
    test::writeFileBytes(folder + m_horse->HorseInfoFileName(4), "m");
    preferences().SetShopRationmailToAdvisor(true);
    preferences().SetShopAdvisorMail(QStringLiteral("advies@voorbeeld.nl"));
    mail = m_horse->ShopMailMessage({QStringLiteral("klant@voorbeeld.nl")}, true, true);
    EXPECT_EQ(mail.Recipients, (QStringList{QStringLiteral("klant@voorbeeld.nl"), QStringLiteral("winkel@havrion.nl"),
                                            QStringLiteral("advies@voorbeeld.nl")}));
    // The order is fixed: ration report, meal chart, horse file. The horse file is listed by its
    // path in the horse's folder, although this test never saved the horse.
    EXPECT_EQ(mail.Attachments, (QStringList{folder + QStringLiteral("01Rantsoen_Blesen_24122026_00.htm"),
                                             folder + QStringLiteral("04Maaltijd menu_Blesen_24122026_00.htm"),
                                             folder + QStringLiteral("Blesen.hvr")}));

    // An address that is no plain address stops the mail with the error message as its
    // reason; nothing is shown here.
    const Outcome sent = m_horse->SendShopEmail({QStringLiteral("-x@y.nl")});
    EXPECT_FALSE(sent);
    EXPECT_TRUE(sent.error().startsWith(QStringLiteral("Fout Email afbreken"))) << sent.error().toStdString();
    EXPECT_TRUE(m_messages.records.empty());
}

// The shop's mail with the horse file asked for carries the horse as it is now, written for
// the mail, also when the horse was never saved or its name can be no file name; the horse's
// own folder stays untouched.
TEST_F(HestFilerTest, ShopMailWithTheHorseFileWritesTheHorseForTheMailOnly)
{
    QList<MailMessage> sent;
    // The transport is shared by the process and this one holds a reference to the local list, so
    // it has to be taken out again before the test ends. An empty Outcome means the mail was
    // accepted.
    SetMailTransport([&sent](const MailMessage &m) {
        sent.append(m);
        return Outcome();
    });
    for (const char *name : {"Blesen", "../weg"}) {
        sent.clear();
        m_horse->SetNavn(QString::fromUtf8(name));
        m_horse->SetEierNavn(QStringLiteral("Jan"));
        ASSERT_TRUE(m_horse->SendShopEmail({QStringLiteral("klant@voorbeeld.nl")}, true)) << name;
        ASSERT_EQ(sent.size(), 1) << name;
        QStringList horseFiles;
        // Found by its ending, because the name and place of a horse file written for the mail are
        // not fixed here and "../weg" cannot be used as a file name.
        for (const QString &attachment : sent.first().Attachments)
            if (attachment.endsWith(QLatin1String(".hvr")))
                horseFiles << attachment;
        ASSERT_EQ(horseFiles.size(), 1) << name;
        const Result<std::unique_ptr<THest>> read = LoadHorseFile(horseFiles.first());
        ASSERT_TRUE(read) << read.error().toStdString();
        // The name inside the file is the full one, also when it could not serve as the file's own
        // name.
        EXPECT_EQ((*read)->Navn(), QString::fromUtf8(name));
        EXPECT_EQ((*read)->EierNavn(), QStringLiteral("Jan"));
        EXPECT_TRUE(entries(m_save).isEmpty()) << name;
    }
    EXPECT_TRUE(m_messages.records.empty());
    SetMailTransport({});
    // Waits until the attachments have been read back, since the horse files written for the mails
    // are temporary.
    RemoveTemporaryMailFiles();
}

TEST_F(HestFilerTest, HorseMailOpensTheMailWindowForTheHorse)
{
    // Has to exist before HorseMail() is called, because it records the request that would
    // otherwise open a window.
    test::RecordingWindows windows;
    m_horse->HorseMail();
    ASSERT_EQ(windows.mailed.size(), 1);
    EXPECT_EQ(windows.mailed.first().first, m_horse);
    EXPECT_TRUE(windows.mailed.first().second.isEmpty());
}

// A horse read from its file makes its feeds when they are first asked for; until then the
// horse holds no feed object. Asked for, they are the feeds written, and the horse writes the
// same file again. A feed block that does not read gives the feeds before it and tells why,
// with the file's own line; a fault after the block names the line the whole file names.
class HestFeedsOnDemandTest : public HestFilerTest {
protected:
    // Saves the fixture's horse with the feeds "Voer 0", "Voer 1" and "Voer 2" at 1.5, 2.5 and 3.5
    // kilos and gives back the file's path. EXPECT is used for the save because ASSERT does not
    // compile in a function that returns a value.
    QString savedWithFeeds()
    {
        for (int i = 0; i < 3; ++i) {
            auto *feed = new TFor;
            feed->SetFornavn(QStringLiteral("Voer %1").arg(i));
            feed->SetTildeltKg(1.5 + i);
            m_horse->ForListe()->Add(feed);
        }
        m_horse->VektListe()->Add(kToday, 512);
        EXPECT_TRUE(m_horse->LagrehestiStallen());
        return stable() + QStringLiteral("Blesen/Blesen.hvr");
    }
    static QByteArray bytesOf(const QString &file)
    {
        // A file that cannot be opened gives empty bytes, the same as an empty file.
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // The line (from 1) of the n-th occurrence (from 0) of the text.
    static int lineOf(const QByteArray &bytes, const QByteArray &text, int n = 0)
    {
        qsizetype at = -1;
        for (int i = 0; i <= n; ++i)
            at = bytes.indexOf(text, at + 1);
        return at < 0 ? -1 : int(bytes.first(at).count('\n')) + 1;
    }
};

TEST_F(HestFeedsOnDemandTest, FeedsAreMadeWhenFirstAskedForAndTheHorseWritesTheSameFile)
{
    // Written once as a read horse writes itself (its feeds brought up to date by the read).
    const QString file = savedWithFeeds();
    {
        auto first = LoadHorseFile(file).take();
        ASSERT_TRUE(first);
        ASSERT_TRUE(first->WriteToFile(file));
    }
    const QByteArray written = bytesOf(file);
    auto back = LoadHorseFile(file).take();
    ASSERT_TRUE(back);
    // These two checks must come before anything asks for a feed, because even AntallFor() makes
    // the feeds and ends the pending state.
    EXPECT_TRUE(back->ForListe()->FeedsPending());
    EXPECT_TRUE(back->findChildren<TFor *>().isEmpty());
    // The weighings are there straight after the read, and counting them does not make the feeds.
    EXPECT_EQ(back->VektListe()->count(), m_horse->VektListe()->count());
    ASSERT_EQ(back->ForListe()->AntallFor(), 3);
    EXPECT_FALSE(back->ForListe()->FeedsPending());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back->ForListe()->GetFor(i)->Fornavn(), QStringLiteral("Voer %1").arg(i));
        // Compared exactly, since 1.5, 2.5 and 3.5 have exact binary forms and must come through
        // the text unchanged.
        EXPECT_EQ(back->ForListe()->GetFor(i)->TildeltKg(), 1.5 + i);
    }
    EXPECT_EQ(WriteComponentToText(*back), written);
    EXPECT_TRUE(m_messages.records.empty());
}

TEST_F(HestFeedsOnDemandTest, AFeedBlockThatDoesNotReadGivesTheFeedsBeforeItAndItsLine)
{
    const QString file = savedWithFeeds();
    QByteArray bytes = bytesOf(file);
    // Taken before the damage: afterwards the second "TildeltKg" in the file would be the one of
    // the third feed. It lies in the second feed, so just the first feed can still be read.
    const int line = lineOf(bytes, "TildeltKg", 1);
    // The wrong property name is as long as the right one, so no byte or line after it moves.
    bytes.replace(bytes.indexOf("TildeltKg", bytes.indexOf("TildeltKg") + 1), 9, "TildeltKx");
    write(file, bytes);
    auto back = LoadHorseFile(file).take();
    // The read of the horse succeeds in spite of the damage, because the feed block is not parsed
    // until the feeds are asked for.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ForListe()->AntallFor(), 1);
    // The reason goes back to whoever asks; the core tells the user nothing itself.
    const Outcome feeds = back->ForListe()->FeedBlockRead();
    ASSERT_FALSE(feeds);
    EXPECT_TRUE(feeds.error().contains(file)) << feeds.error().toStdString();
    EXPECT_TRUE(feeds.error().contains(QString::number(line))) << feeds.error().toStdString();
    EXPECT_TRUE(m_messages.records.empty());
}

// The feeds past the fault are still in the file: a save of the horse must not write the
// file without them. It is refused with the reason, and the file keeps every byte.
TEST_F(HestFeedsOnDemandTest, AHorseWhoseFeedBlockDidNotReadIsNotWrittenOverItsFile)
{
    const QString file = savedWithFeeds();
    QByteArray bytes = bytesOf(file);
    bytes.replace(bytes.indexOf("TildeltKg", bytes.indexOf("TildeltKg") + 1), 9, "TildeltKx");
    write(file, bytes);
    auto back = LoadHorseFile(file).take();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ForListe()->AntallFor(), 1);
    const Outcome saved = back->WriteToFile(file);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(saved.error().contains(file)) << saved.error().toStdString();
    // Compared with the damaged bytes, which are what the file held when the save was tried.
    EXPECT_EQ(bytesOf(file), bytes);
}

TEST_F(HestFeedsOnDemandTest, AFaultAfterTheFeedBlockNamesTheFilesOwnLine)
{
    const QString file = savedWithFeeds();
    QByteArray bytes = bytesOf(file);
    // The weighing list stands after the feed block, so its class name is broken to make the read
    // fail past the part that is put off.
    bytes.replace(bytes.indexOf("object TVektListe"), 17, "object TVektListX");
    write(file, bytes);
    const Result<std::unique_ptr<THest>> deferred = LoadHorseFile(file);
    ASSERT_FALSE(deferred);
    // Reads the whole file in one pass as the yardstick. Equal error texts show that the lines of
    // the postponed feed block are still counted when a later fault is reported.
    THest whole;
    const Outcome read = LoadComponentFromFile(whole, file);
    ASSERT_FALSE(read);
    EXPECT_EQ(deferred.error(), read.error());
    EXPECT_TRUE(deferred.error().contains(QString::number(lineOf(bytes, "TVektListX"))))
        << deferred.error().toStdString();
}

// ---- What a read leaves as it found it ---------------------------------------------------------

// How far the clock moved between the save and the read, and the horse saved.
struct LaterReadCase {
    // Goes into the test's name through the generator at the end, so it may hold letters, digits
    // and underscores but no blanks, and has to differ from case to case.
    const char *name;
    qint64 seconds;
    bool young;
};

void PrintTo(const LaterReadCase &c, std::ostream *out) { *out << c.name; }

class HestReadLaterTest : public HestFeedsOnDemandTest, public ::testing::WithParamInterface<LaterReadCase> {
protected:
    // The feed list's change date as the save wrote it: some day before today.
    static QDateTime listDate() { return QDateTime(kToday.addDays(-40), QTime(14, 25, 36, 789)); }

    QString saved()
    {
        // Gives the horse the values of a growing animal. An age of 400 days stays far below the
        // 1100-day bound of this category, also after the clock has moved on a few days.
        if (GetParam().young) {
            m_horse->SetKategori(TDyreKategori::Ungdyr);
            m_horse->SetFodselsdato(kToday.addDays(-400));
            m_horse->SetForventetVoksenvekt(520);
            m_horse->SetSistetilvekst(0.61);
        }
        // Set before the feeds are added, yet expected in the file as it is: adding feeds to the
        // list must not put a new date in its place.
        m_horse->ForListe()->SetEndretDato(listDate());
        return savedWithFeeds();
    }
    // The moves add up. With 24 * 3600 + 60 = 86460 seconds, three calls take the clock from 24
    // December 09:00 to 27 December 09:03, so both the day and the time of day differ at each
    // step.
    void moveClock() { m_clock.set(m_clock.now().addSecs(GetParam().seconds)); }
    // The horse as the start reads it: in its stable, not compared until a window asks.
    std::unique_ptr<THest> readAsTheStartReadsIt(const QString &file)
    {
        std::unique_ptr<THest> horse = LoadHorseFile(file).take();
        if (horse) {
            // The parent gives the horse its stable and thereby its path, which
            // LagrehestiStallen() needs. The unique_ptr still deletes it, and it leaves the
            // stall's children on the way out. A failed read comes back as null.
            horse->setParent(&m_stall);
            horse->MarkNotCompared();
        }
        return horse;
    }
    // One line of the feed-list block: the first one at its indent naming that property.
    static QByteArray listLine(const QByteArray &bytes, const QByteArray &property)
    {
        // The line feed followed by exactly four blanks keeps deeper properties of the same name
        // from matching, for instance those of a feed inside the list. The result starts with that
        // line feed and stops before the next.
        const qsizetype at = bytes.indexOf("\n    " + property + " = ");
        return at < 0 ? QByteArray() : bytes.mid(at, bytes.indexOf('\n', at + 1) - at);
    }
};

TEST_P(HestReadLaterTest, TheFeedListKeepsTheChangeDateItsFileHoldsThroughAReadAndASave)
{
    const QString file = saved();
    const QByteArray stored = bytesOf(file);
    // Without this guard a property missing from both files would compare as two empty arrays and
    // pass.
    ASSERT_FALSE(listLine(stored, "EndretDato").isEmpty());
    moveClock();
    std::unique_ptr<THest> back = readAsTheStartReadsIt(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ForListe()->EndretDato(), listDate()) << "before its feeds are made";
    // Asking for the count makes the feeds, so the date is checked on both sides of that step.
    ASSERT_EQ(back->ForListe()->AntallFor(), 3);
    EXPECT_EQ(back->ForListe()->EndretDato(), listDate()) << "after its feeds are made";
    // Moved once more so that a save stamping the list with the present time could not produce the
    // stored date by chance.
    moveClock();
    ASSERT_TRUE(back->LagrehestiStallen());
    const QByteArray written = bytesOf(file);
    for (const QByteArray &property : {QByteArray("EndretDato"), QByteArray("Versjonstekst")})
        EXPECT_EQ(listLine(written, property), listLine(stored, property)) << property.constData();
    moveClock();
    std::unique_ptr<THest> again = readAsTheStartReadsIt(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ForListe()->EndretDato(), listDate());
}

TEST_P(HestReadLaterTest, AHorseReadAndLeftAsItWasIsUnchangedHoweverFarTheClockMoved)
{
    const QString file = saved();
    moveClock();
    std::unique_ptr<THest> back = readAsTheStartReadsIt(file);
    ASSERT_TRUE(back);
    moveClock();
    // Asked after the clock has moved again, so a value that follows today's date, and not an
    // edit, would show up here as a change.
    EXPECT_FALSE(back->IsModified());
    // The horse as shown: its feeds made and its result computed.
    back->Beregnet();
    EXPECT_FALSE(back->IsModified());
    // Guards against an IsModified() that answers false whatever happens, which would let the
    // checks above pass for nothing.
    back->Setbrystmal(back->brystmal() + 1);
    EXPECT_TRUE(back->IsModified()) << "an edit still counts";
}

INSTANTIATE_TEST_SUITE_P(ClockMoves, HestReadLaterTest,
                         ::testing::Values(LaterReadCase{"AnHourLater", 3600, false},
                                           LaterReadCase{"TheNextDay", 24 * 3600 + 60, false},
                                           LaterReadCase{"AYoungHorseAnHourLater", 3600, true},
                                           LaterReadCase{"AYoungHorseTheNextDay", 24 * 3600 + 60, true}),
                         [](const ::testing::TestParamInfo<LaterReadCase> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace havrion
