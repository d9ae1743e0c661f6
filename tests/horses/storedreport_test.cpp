/*
 * Runs the storing of a report page under a description the user types, against real files but
 * with the dialogs replaced by queued answers. StoreReportWithDescription asks for a description,
 * refuses a bad one and asks again, puts it into the file name, and asks before it overwrites. It
 * returns a path, a cancelled result or an error: a cancel is an ok result with an empty path,
 * while a missing folder and a failed write are errors. The tests compare what the prompts
 * recorded with the files found in the test's own folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <deque>

#include "horses/storedreport.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// The "_00" before the extension is the part a description replaces, so the expected names below
// keep everything up to "13122026_" and then go on with the description.
const QString kBase = QStringLiteral("03Behoefte_Bella_13122026_00.htm");

// Answers are taken from the front of the queues. A queue that has run out means cancel, so a
// store that keeps asking comes to an end instead of looping.
class ScriptedPrompts final : public ReportStorePrompts {
public:
    std::deque<QString> descriptions;  // an empty deque cancels the dialog
    std::deque<Overwrite> overwrites;
    QStringList questions;
    QStringList told;
    QStringList captions;

    // The caption is recorded before the queue is looked at, so a cancelled dialog counts as well:
    // one queued description that is refused leaves two captions.
    bool askDescription(const QString &caption, const QString &, QString &description) override
    {
        captions << caption;
        if (descriptions.empty())
            return false;
        description = descriptions.front();
        descriptions.pop_front();
        return true;
    }
    // Without a queued answer the file on disk is left alone, so a test that forgets to script
    // this question ends as cancelled.
    Overwrite askOverwrite(const QString &question) override
    {
        questions << question;
        if (overwrites.empty())
            return Overwrite::Cancel;
        const Overwrite o = overwrites.front();
        overwrites.pop_front();
        return o;
    }
    void tell(const QString &message) override { told << message; }
};

class StoredReportTest : public ::testing::Test {
protected:
    // The counter is static and lives in this base SetUp, so the parameterized tests derived from
    // this fixture share it. Each run gets a new folder, storedreport1, storedreport2 and so on,
    // and the tests that expect an empty folder rely on that.
    void SetUp() override
    {
        static int run = 0;
        m_dir = test::testRoot() + QStringLiteral("/storedreport%1").arg(++run);
        QDir().mkpath(m_dir);
    }
    // A file that can't be opened reads as empty, so comparing with non-empty text also proves
    // that the file exists.
    QByteArray contents(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString m_dir;
};

TEST_F(StoredReportTest, NameReplacesTheZeroEndingByTheDescription)
{
    EXPECT_EQ(StoredReportName(kBase, QStringLiteral("voor dierenarts")),
              QStringLiteral("03Behoefte_Bella_13122026_voor dierenarts.htm"));
    // Cut before the first "_00" only.
    EXPECT_EQ(StoredReportName(QStringLiteral("09Rantsoen_A_00_B_00.htm"), QStringLiteral("x")),
              QStringLiteral("09Rantsoen_A_x.htm"));
}

TEST_F(StoredReportTest, StoresTheTextAsOneLineInTheHorseFolder)
{
    ScriptedPrompts prompts;
    prompts.descriptions = {QStringLiteral("voor dierenarts")};
    const Result<StoredReport> r =
        StoreReportWithDescription(QStringLiteral("<html>caf\u00e9</html>"), kBase, m_dir, prompts);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->path, m_dir + QStringLiteral("/03Behoefte_Bella_13122026_voor dierenarts.htm"));
    EXPECT_FALSE(r->cancelled());
    // The é is stored as the single byte e9, not as the two bytes of UTF-8, and one line feed is
    // added after the text.
    EXPECT_EQ(contents(r->path), QByteArray("<html>caf\xe9</html>\n"));
    EXPECT_EQ(prompts.captions, QStringList{QStringLiteral("bestand Beschrijving")});
    EXPECT_TRUE(prompts.questions.isEmpty());
}

TEST_F(StoredReportTest, CancellingTheDescriptionStoresNothing)
{
    ScriptedPrompts prompts;
    // The prompts have no description queued, so the first dialog is cancelled.
    const Result<StoredReport> r = StoreReportWithDescription(QStringLiteral("<p>"), kBase, m_dir, prompts);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_TRUE(r->cancelled());
    EXPECT_TRUE(r->path.isEmpty());
    EXPECT_TRUE(QDir(m_dir).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(prompts.told.isEmpty());
}

TEST_F(StoredReportTest, SecondStoreAsksAndCancelLeavesTheFirstFile)
{
    ScriptedPrompts first;
    first.descriptions = {QStringLiteral("a")};
    const QString path = StoreReportWithDescription(QStringLiteral("first"), kBase, m_dir, first).take().path;
    ASSERT_FALSE(path.isEmpty());

    ScriptedPrompts second;
    // The same description gives the same file name, and that is what brings up the overwrite
    // question.
    second.descriptions = {QStringLiteral("a")};
    second.overwrites = {ReportStorePrompts::Overwrite::Cancel};
    const Result<StoredReport> r = StoreReportWithDescription(QStringLiteral("second"), kBase, m_dir, second);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_TRUE(r->cancelled());
    ASSERT_EQ(second.questions.size(), 1);
    // The lines of the question are separated by bare carriage returns. Start, path and end are
    // compared separately.
    EXPECT_TRUE(second.questions.first().startsWith(
        QStringLiteral("Bestand naam bestaat al! Opgeslagen waarden veranderen??\r\r")));
    EXPECT_TRUE(second.questions.first().contains(path));
    EXPECT_TRUE(second.questions.first().endsWith(
        QStringLiteral("Overschrijven?= Yes\rAnnuleer = Cancel\rNieuwe naam = Retry")));
    EXPECT_EQ(contents(path), QByteArray("first\n"));
}

TEST_F(StoredReportTest, RetryAsksForAnotherNameAndYesReplaces)
{
    ScriptedPrompts first;
    first.descriptions = {QStringLiteral("a")};
    const QString pathA = StoreReportWithDescription(QStringLiteral("first"), kBase, m_dir, first).take().path;

    ScriptedPrompts retry;
    // "a" is already taken, the scripted Retry opens the description dialog a second time, and "b"
    // is free. Were "b" taken as well, the empty overwrite queue would cancel.
    retry.descriptions = {QStringLiteral("a"), QStringLiteral("b")};
    retry.overwrites = {ReportStorePrompts::Overwrite::Retry};
    const Result<StoredReport> r = StoreReportWithDescription(QStringLiteral("second"), kBase, m_dir, retry);
    EXPECT_EQ(retry.captions.size(), 2);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->path, m_dir + QStringLiteral("/03Behoefte_Bella_13122026_b.htm"));
    EXPECT_EQ(contents(pathA), QByteArray("first\n"));
    EXPECT_EQ(contents(r->path), QByteArray("second\n"));

    ScriptedPrompts yes;
    yes.descriptions = {QStringLiteral("a")};
    yes.overwrites = {ReportStorePrompts::Overwrite::Yes};
    EXPECT_EQ(StoreReportWithDescription(QStringLiteral("third"), kBase, m_dir, yes).take().path, pathA);
    // The old text is replaced, not added to: nothing of "first" is left in the file.
    EXPECT_EQ(contents(pathA), QByteArray("third\n"));
}

class RefusedDescriptionTest : public StoredReportTest, public ::testing::WithParamInterface<QString> {};

TEST_P(RefusedDescriptionTest, IsRefusedAndAskedAgainWithoutWritingOutsideTheFolder)
{
    // The validator's own message is kept, because the store has to tell the user exactly this
    // text, and once.
    const Outcome valid = IsValidReportDescription(GetParam());
    EXPECT_FALSE(valid);
    EXPECT_FALSE(valid.error().isEmpty());
    ScriptedPrompts prompts;
    prompts.descriptions = {GetParam()};  // then the dialog is cancelled
    const Result<StoredReport> r = StoreReportWithDescription(QStringLiteral("x"), kBase, m_dir, prompts);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_TRUE(r->cancelled());
    // The first dialog gave the refused description, the second one was cancelled.
    EXPECT_EQ(prompts.captions.size(), 2);
    EXPECT_EQ(prompts.told, QStringList{valid.error()});
    // Folders are listed too, since a description such as "a/b" could otherwise leave a subfolder
    // behind. The "." and ".." entries are left out because they would make the list non-empty.
    EXPECT_TRUE(QDir(m_dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(QDir(m_dir + QStringLiteral("/..")).entryList({QStringLiteral("03Behoefte*")}).isEmpty());
}

// Empty and blank text, both kinds of slash, two dots alone or inside a word, and a line break are
// refused.
INSTANTIATE_TEST_SUITE_P(Descriptions, RefusedDescriptionTest,
                         ::testing::Values(QString(), QStringLiteral("   "), QStringLiteral("a/b"),
                                           QStringLiteral("/../../x"), QStringLiteral("a\\b"), QStringLiteral(".."),
                                           QStringLiteral("x..y"), QStringLiteral("a\nb")));

TEST_F(StoredReportTest, OrdinaryDescriptionsAreAccepted)
{
    // A single dot is fine: "v1.2" passes where "x..y" is refused.
    for (const QString &d :
         {QStringLiteral("voor dierenarts"), QStringLiteral("v1.2"), QStringLiteral("Bella's winter")})
        EXPECT_TRUE(IsValidReportDescription(d)) << d.toStdString();
}

TEST_F(StoredReportTest, AFailedWriteSaysSoWithThePath)
{
    ScriptedPrompts prompts;
    prompts.descriptions = {QStringLiteral("a")};
    // A folder that cannot be made: a file stands where its parent would be.
    QFile blocker(m_dir + QStringLiteral("/blocker"));
    // Opening for writing creates the file, which then blocks a folder of that name.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString missing = m_dir + QStringLiteral("/blocker/not-there");
    const Result<StoredReport> r = StoreReportWithDescription(QStringLiteral("x"), kBase, missing, prompts);
    ASSERT_FALSE(r.ok());
    // The text after the opening bracket isn't compared, only that the message names the full path
    // of the file.
    EXPECT_TRUE(r.error().startsWith(QStringLiteral("Het bestand kon niet worden opgeslagen: ") + missing +
                                     QStringLiteral("/03Behoefte_Bella_13122026_a.htm (")))
        << r.error().toStdString();
    EXPECT_TRUE(prompts.told.isEmpty());  // the caller tells
}

TEST_F(StoredReportTest, AHorseWithoutAFolderStoresNothingAndSaysWhy)
{
    ScriptedPrompts prompts;
    prompts.descriptions = {QStringLiteral("a")};
    const Result<StoredReport> r = StoreReportWithDescription(QStringLiteral("x"), kBase, QString(), prompts);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), QStringLiteral("Het paard heeft geen map om het rapport in te bewaren."));
    // The folder is checked before the dialog opens, so the queued "a" is never asked for.
    EXPECT_TRUE(prompts.captions.isEmpty());
    EXPECT_TRUE(prompts.told.isEmpty());
}

}  // namespace
}  // namespace havrion
