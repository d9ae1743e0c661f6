#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include "feeds/forliste.h"
#include "feeds_xml/feedcollection.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "horses/stall.h"
#include "platform/httpclient.h"
#include "register/modelregister.h"
#include "shell/mainwindow.h"
#include "shell/startcommand.h"
#include "support/fakewebservice.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "windows/common/frmprogress.h"
#include "windows/common/sharedwindows.h"
#include "windows/welcome/frmwelcome_child.h"

namespace havrion {
namespace {

// The main window's start command over a save folder, with the progress window in service.
class StartCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        static int run = 0;
        m_save = test::testRoot() + QStringLiteral("/startcommand%1/").arg(++run);
        QDir().mkpath(m_save);
        preferences().SetActiveSaveDirectory(m_save);
        setClock(&m_clock);
        registerStableClasses();
        ResetGlobalFeedCollection();
        ResetShellState();
    }
    void TearDown() override
    {
        ResetGlobalFeedCollection();
        setClock(nullptr);
        DestroyPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
    }

    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
    QString m_save;
};

// A window that counts its paintings.
class PaintCounter : public QWidget {
public:
    int painted = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++painted; }
};

// The start command shows the wait cursor, and lets the shown windows paint first, while it
// reads a save folder with stables (a thousand of them take seconds). For one without (a new
// user's, which holds the feeds' folder only, reads in an instant) it leaves the cursor alone
// and the windows paint once, after the reading, as they are then. Seen at a message the
// reading shows: a damaged breeds file's.
TEST_F(StartCommandTest, WaitCursorAndFirstPaintOnlyWhileStablesAreRead)
{
    struct Case {
        const char *what;
        QString stableFile;  // below the save folder, when given
    };
    const Case cases[] = {
        {"no stable", {}},
        {"a stable", QStringLiteral("Stal een/Stal een.hvs")},
        {"a stable of the XML model", QStringLiteral("Stal twee/Stal twee") + XmlStableFileExtension},
    };
    QDir().mkpath(m_save + QStringLiteral("Feeds/31"));
    QFile collection(m_save + QStringLiteral("Feeds/31/GlobalFeedCollection.xml"));
    ASSERT_TRUE(collection.open(QIODevice::WriteOnly));
    collection.close();
    for (const Case &c : cases) {
        for (const QString &stable : {QStringLiteral("Stal een"), QStringLiteral("Stal twee")})
            QDir(m_save + stable).removeRecursively();
        if (!c.stableFile.isEmpty()) {
            QDir().mkpath(QFileInfo(m_save + c.stableFile).path());
            QFile stable(m_save + c.stableFile);
            ASSERT_TRUE(stable.open(QIODevice::WriteOnly)) << c.what;
        }
        QFile breeds(m_save + QStringLiteral("UserBreeds.xml"));
        ASSERT_TRUE(breeds.open(QIODevice::WriteOnly));
        breeds.write("<Breeds><Breed");
        breeds.close();
        PaintCounter window;
        window.resize(200, 100);
        window.show();
        std::optional<bool> waitingMeanwhile;
        std::optional<bool> paintedMeanwhile;
        m_messages.whileShown = [&](const test::ScriptedMessages::Record &) {
            if (!waitingMeanwhile) {
                waitingMeanwhile = QApplication::overrideCursor() &&
                                   QApplication::overrideCursor()->shape() == Qt::WaitCursor;
                paintedMeanwhile = window.painted > 0;
            }
        };
        ModelRegister reg;
        (void)RunStartCommand(reg, m_messages, 1000);
        m_messages.whileShown = nullptr;
        ASSERT_TRUE(waitingMeanwhile.has_value()) << c.what << ": the damaged breeds file was not told";
        EXPECT_EQ(*waitingMeanwhile, !c.stableFile.isEmpty()) << c.what;
        EXPECT_EQ(*paintedMeanwhile, !c.stableFile.isEmpty()) << c.what;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.painted > 0; }, 5000)) << c.what << ": never painted";
    }
}

TEST_F(StartCommandTest, FreshStartHasNoStablesAndNoMessage)
{
    Tmainform w;
    const SharedWindows shared(w.services(), &w);
    w.InitialiserMain2();
    EXPECT_EQ(w.Register().AntallStallerRegistrert(), 0);
    EXPECT_TRUE(m_messages.records.empty()) << m_messages.texts().join(QLatin1Char('\n')).toStdString();
    // Only the guaranty list of the starter feeds can be there.
    for (const TForListe *list : w.Register().GlobaleForlister())
        EXPECT_TRUE(list->ErGarantiForliste());
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblFeedlistInfo"))->text().isEmpty(),
              w.Register().GlobaleForlister().isEmpty());
}

TEST_F(StartCommandTest, LoadsTheSaveFolderAndListsItsErrorsOnTheWelcomeWindow)
{
    {
        TStall stall;
        stall.SetstallNavn(QStringLiteral("Oost"));
        stall.OpprettNyHest()->SetNavn(QStringLiteral("Storm"));
        stall.OpprettNyHest()->SetNavn(QStringLiteral("Bles"));
        ASSERT_TRUE(stall.LagreStallen());
        ASSERT_TRUE(stall.LagreStallenshester());
    }
    const QString broken = m_save + QStringLiteral("Oost/Bles/Bles.hvr");
    ASSERT_TRUE(test::writeFileBytes(broken, "object THest\r\n  Navn = \r\n"));

    Tmainform w;
    const SharedWindows shared(w.services(), &w);
    w.InitialiserMain2();
    EXPECT_EQ(w.Register().LeverHesteNavnListe(QStringLiteral("Oost")), QStringList{QStringLiteral("Storm")});
    EXPECT_TRUE(m_messages.records.empty()) << m_messages.texts().join(QLatin1Char('\n')).toStdString();
    // The error list is on the welcome window's error page, which is the page shown.
    TfrmWelcome_Child *welcome = w.welcomeWindow();
    ASSERT_NE(welcome, nullptr);
    auto *errors = welcome->findChild<QListWidget *>(QStringLiteral("lbErrors"));
    ASSERT_NE(errors, nullptr);
    ASSERT_EQ(errors->count(), 1);
    EXPECT_TRUE(errors->item(0)->text().contains(QStringLiteral("Bles.hvr")));
    EXPECT_EQ(welcome->findChild<QTabWidget *>(QStringLiteral("pcWelcome"))->currentWidget()->objectName(),
              QStringLiteral("tsErrors"));
    EXPECT_EQ(test::readFileBytes(broken), QByteArray("object THest\r\n  Navn = \r\n"));
}

// A save ended half-way (the program killed while it wrote) leaves the save's temporary
// file beside the intact file; the start removes such files and lists none of them as
// damage. Files that only look alike stay.
TEST_F(StartCommandTest, RemovesTheTemporaryFilesOfKilledSavesBesideIntactFilesAndNothingElse)
{
    {
        TStall stall;
        stall.SetstallNavn(QStringLiteral("Stal"));
        stall.OpprettNyHest()->SetNavn(QStringLiteral("Paard A"));
        ASSERT_TRUE(stall.LagreStallen());
        ASSERT_TRUE(stall.LagreStallenshester());
        TForListe list;
        list.SetForlisteNavn(QStringLiteral("Winter"));
        ASSERT_TRUE(list.writeToFile(list.GenerateDefaultFileName()));
    }
    const QString stable = m_save + QStringLiteral("Stal/Stal.hvs");
    const QString horse = m_save + QStringLiteral("Stal/Paard A/Paard A.hvr");
    const QString feedList = preferences().FeedsDirectory() + QStringLiteral("Winter.hvf");
    // Names as a killed save leaves them: the file + "." + six letters or digits.
    const QStringList removed = {stable + QStringLiteral(".Ab3dEf"), horse + QStringLiteral(".Xy9kQ2"),
                                 feedList + QStringLiteral(".aBcDeF")};
    const QStringList kept = {
        stable + QStringLiteral(".Xy9kQ"),                 // five characters
        stable + QStringLiteral(".Xy9kQ2a"),               // seven
        stable + QStringLiteral(".Xy-kQ2"),                // not a letter or digit
        m_save + QStringLiteral("Stal/Ander.hvs.Xy9kQ2"),  // no such file beside it
        m_save + QStringLiteral("Stal/notities.txt"),
        horse + QStringLiteral("x.Xy9kQ2"),
    };
    for (const QString &file : removed + kept)
        ASSERT_TRUE(test::writeFileBytes(file, "half")) << file.toStdString();
    // A folder of such a name is no file of a save.
    ASSERT_TRUE(QDir().mkpath(horse + QStringLiteral(".Qw12Er")));

    Tmainform w;
    const SharedWindows shared(w.services(), &w);
    w.InitialiserMain2();
    EXPECT_EQ(w.Register().LeverHesteNavnListe(QStringLiteral("Stal")), QStringList{QStringLiteral("Paard A")});
    for (const QString &file : removed)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    for (const QString &file : kept)
        EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    EXPECT_TRUE(QFileInfo(horse + QStringLiteral(".Qw12Er")).isDir());
    EXPECT_TRUE(QFileInfo(stable).isFile());
    EXPECT_TRUE(QFileInfo(horse).isFile());
    EXPECT_TRUE(QFileInfo(feedList).isFile());
    // Nothing of it is damage.
    EXPECT_TRUE(m_messages.records.empty()) << m_messages.texts().join(QLatin1Char('\n')).toStdString();
    if (TfrmWelcome_Child *welcome = w.welcomeWindow()) {
        // The errors page is made only for errors to show.
        const auto *errors = welcome->findChild<QListWidget *>(QStringLiteral("lbErrors"));
        EXPECT_TRUE(!errors || errors->count() == 0);
    }
}

// A stable or horse folder whose name holds control characters (a CR LF at its end) cannot
// be loaded: the start lists it with its name made visible, never skips it without a word,
// and the error page's explanation fits damaged files.
TEST_F(StartCommandTest, ListsFoldersWithControlCharactersInTheirNamesVisibly)
{
    {
        TStall stall;
        stall.SetstallNavn(QStringLiteral("Oost"));
        stall.OpprettNyHest()->SetNavn(QStringLiteral("Storm"));
        ASSERT_TRUE(stall.LagreStallen());
        ASSERT_TRUE(stall.LagreStallenshester());
    }
    const QByteArray horseFile = test::readFileBytes(m_save + QStringLiteral("Oost/Storm/Storm.hvr"));
    const QString oddHorse = QStringLiteral("Bles\r\n");
    ASSERT_TRUE(QDir().mkpath(m_save + QStringLiteral("Oost/") + oddHorse));
    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("Oost/%1/%1.hvr").arg(oddHorse), horseFile));
    const QString oddStable = QStringLiteral("West\t");
    ASSERT_TRUE(QDir().mkpath(m_save + oddStable));
    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("%1/%1.hvs").arg(oddStable),
                                     test::readFileBytes(m_save + QStringLiteral("Oost/Oost.hvs"))));

    Tmainform w;
    const SharedWindows shared(w.services(), &w);
    w.InitialiserMain2();
    EXPECT_EQ(w.Register().LeverHesteNavnListe(QStringLiteral("Oost")), QStringList{QStringLiteral("Storm")});
    TfrmWelcome_Child *welcome = w.welcomeWindow();
    ASSERT_NE(welcome, nullptr);
    auto *errors = welcome->findChild<QListWidget *>(QStringLiteral("lbErrors"));
    ASSERT_NE(errors, nullptr);
    QStringList lines;
    for (int row = 0; row < errors->count(); ++row)
        lines << errors->item(row)->text();
    const std::string listed = lines.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(lines.size(), 2) << listed;
    EXPECT_EQ(lines.filter(QStringLiteral("Oost/Bles\u240D\u240A")).size(), 1) << listed;
    EXPECT_EQ(lines.filter(QStringLiteral("West\u2409")).size(), 1) << listed;
    for (const QString &line : lines)
        for (const QChar c : line)
            EXPECT_NE(c.category(), QChar::Other_Control) << listed;
    // The page's explanation speaks of files that could not be read, with no stray "\r".
    const QString explanation = welcome->findChild<QLabel *>(QStringLiteral("lblErrorInfo"))->text();
    EXPECT_TRUE(explanation.contains(QStringLiteral("bestanden"))) << explanation.toStdString();
    EXPECT_FALSE(explanation.contains(QStringLiteral("\\r"))) << explanation.toStdString();
}

// The start command posts the usage log of an online run with a user number; a reply that
// is no number says nothing. When the loading is done the progress window is closed.
TEST_F(StartCommandTest, PostsTheUsageLogIgnoresItsFailureAndClosesTheProgressWindow)
{
    test::FakeWebService web;
    test::UseFakeWebService use{web};
    web.setReply(QStringLiteral("/use_log/add/*"), {200, "dank"});
    shellState().online = true;
    shellState().userNumber = 12;
    preferences().SetDisableFeedUpdateFromVendrel(true);  // no feed downloads in this test
    Tmainform w;
    const SharedWindows shared(w.services(), &w);
    w.InitialiserMain2();
    QStringList posted;
    for (const auto &r : web.requests())
        if (r.path.startsWith(QStringLiteral("/use_log/add/")))
            posted << r.path;
    EXPECT_EQ(posted.size(), 1);
    EXPECT_TRUE(m_messages.records.empty()) << m_messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(frmProgress().isVisible());

    // Off-line, or without a user number, nothing is posted.
    ResetShellState();
    shellState().userNumber = 12;
    web.clearRequests();
    Tmainform offline;
    offline.InitialiserMain2();
    for (const auto &r : web.requests())
        EXPECT_FALSE(r.path.startsWith(QStringLiteral("/use_log/"))) << r.path.toStdString();
}

// A usage log the server refuses: the start says so, with the reason, and goes on.
TEST_F(StartCommandTest, AFailedUsageLogPostIsToldAndTheStartGoesOn)
{
    test::FakeWebService web;
    test::UseFakeWebService use{web};
    web.setResponder([](const test::FakeWebService::Request &request) {
        if (!request.path.startsWith(QStringLiteral("/use_log/")))
            return std::optional<test::FakeWebService::Reply>();
        return std::optional<test::FakeWebService::Reply>(test::FakeWebService::Reply{500, QByteArray("refused")});
    });
    shellState().online = true;
    shellState().userNumber = 12;
    preferences().SetDisableFeedUpdateFromVendrel(true);  // no feed downloads in this test
    Tmainform w;
    const SharedWindows shared(w.services(), &w);
    w.InitialiserMain2();
    const QStringList told = m_messages.texts();
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("Error encountered during POST: ")))
        << told.first().toStdString();
    EXPECT_GT(told.first().size(), QStringLiteral("Error encountered during POST: ").size());
    EXPECT_TRUE(shellState().online);
    EXPECT_FALSE(frmProgress().isVisible());
}

// A server that trickles: the Start's requests (the usage log, the feed update) share one
// time budget; once it is spent the run goes on off-line, told once.
TEST_F(StartCommandTest, ASlowServerCostsTheStartItsBudgetAndNoMore)
{
    test::FakeWebService web;
    test::UseFakeWebService use{web};
    web.setResponder([](const test::FakeWebService::Request &) {
        test::FakeWebService::Reply slow{200, QByteArray(200, ' ')};
        slow.trickleMs = 200;  // 40 s a reply without the budget
        return std::optional<test::FakeWebService::Reply>(slow);
    });
    shellState().online = true;
    shellState().userNumber = 12;
    Tmainform w;
    const SharedWindows shared(w.services(), &w);
    RunStartCommand(w.Register(), w.services().messages(), 1000);
    EXPECT_FALSE(shellState().online);
    EXPECT_EQ(
        m_messages.texts().count(QStringLiteral("Havrion kon internet niet te bereiken. U zult offline te werken!")), 1)
        << m_messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(web.requests().isEmpty());
    // The client's own deadline is back for the rest of the run.
    EXPECT_FALSE(vendrelHttp().hasBudget());
}

}  // namespace
}  // namespace havrion
