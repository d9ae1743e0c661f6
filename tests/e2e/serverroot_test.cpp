// An alternative feed-server root chosen in the server dialog: the program says it ends and
// ends through its closing, and the next start talks to the new root.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "e2e/runningprogram.h"
#include "foundation/shellstate.h"
#include "foundation/webaddresses.h"
#include "support/fakewebservice.h"
#include "support/modalanswer.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

// The server choice is the process's: the next test starts from the production server.
struct ServerChoiceRestored {
    ~ServerChoiceRestored()
    {
        SetServerChoice(ProductionServer);
        SetUserServerRootURL(QString());
    }
};

// A run in which the user chooses the alternative root in the server dialog, tests it (it
// answers) and uses it: the program says it ends and has ended.
void chooseAlternativeRoot(DutchFreshRun &run, const QString &root)
{
    RunningProgram program(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(program.ok());
    ASSERT_TRUE(program.main().isVisible());
    const QString before = GetActiveServerURL();
    ASSERT_NE(before, root);
    bool answered = false;
    answerNextModal(
        [&](QWidget *dialog) {
            auto *edit = control<QLineEdit>(dialog, "edRootURL");
            edit->setText(root);
            QTest::mouseClick(control<QPushButton>(dialog, "btnTest"), Qt::LeftButton);
            auto *use = control<QPushButton>(dialog, "btnUseAlternative");
            EXPECT_TRUE(use->isEnabled());
            QTest::mouseClick(use, Qt::LeftButton);
            answered = true;
        },
        QStringLiteral("frmServers"));
    run.messages.records.clear();
    control<QAction>(&program.main(), "miHavrionServer")->trigger();
    ASSERT_TRUE(answered);
    EXPECT_EQ(run.messages.texts(QStringLiteral("information")).last(),
              QStringLiteral("New server adress is saved. Havrion terminates"));
    // The program has closed as its close box closes it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(program.main().isVisible());
}

TEST(ServerRoot, UsingAnAlternativeAddressEndsTheProgramAndTheNextStartTalksToIt)
{
    const ServerChoiceRestored restored;
    DutchFreshRun run;
    FakeWebService alternative;
    alternative.setReply(QStringLiteral("/feedanalysis/getall/"), {200, "<FeedAnalyses/>"});
    const QString root = alternative.rootUrl();
    ASSERT_NO_FATAL_FAILURE(chooseAlternativeRoot(run, root));
    RunningProgram again(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(ServerChoice(), UserSelectedServer);
    EXPECT_EQ(GetActiveServerURL(), root);
    EXPECT_TRUE(FeedAnalysisListURL().startsWith(root));
    EXPECT_TRUE(control<QLabel>(&again.main(), "lblOffline")->isHidden());
}

// The stored root no longer answers at the next start: the run goes on off-line, and the
// status bar says why, as it does for a run without a server.
TEST(ServerRoot, AStartWhoseStoredRootDoesNotAnswerSaysWhyItIsOffline)
{
    const ServerChoiceRestored restored;
    DutchFreshRun run;
    QString root;
    {
        FakeWebService alternative;
        alternative.setReply(QStringLiteral("/feedanalysis/getall/"), {200, "<FeedAnalyses/>"});
        root = alternative.rootUrl();
        ASSERT_NO_FATAL_FAILURE(chooseAlternativeRoot(run, root));
    }
    run.messages.records.clear();
    RunningProgram again(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(GetActiveServerURL(), root);
    EXPECT_FALSE(shellState().online);
    const QString offline = QStringLiteral("Havrion kon internet niet te bereiken. U zult offline te werken!");
    EXPECT_EQ(run.messages.texts().count(offline), 1) << run.messages.texts().join(QLatin1Char('|')).toStdString();
    auto *status = control<QLabel>(&again.main(), "lblOffline");
    EXPECT_FALSE(status->isHidden());
    EXPECT_EQ(status->text(), offline);
}

}  // namespace
}  // namespace havrion::test
