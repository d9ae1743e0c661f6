// An alternative feed-server root chosen in the server dialog: the program says it ends and
// ends through its closing, and the next start talks to the new root.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "e2e/runningprogram.h"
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

TEST(ServerRoot, UsingAnAlternativeAddressEndsTheProgramAndTheNextStartTalksToIt)
{
    const ServerChoiceRestored restored;
    DutchFreshRun run;
    FakeWebService alternative;
    alternative.setReply(QStringLiteral("/feedanalysis/getall/"), {200, "<FeedAnalyses/>"});
    const QString root = alternative.rootUrl();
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
    RunningProgram again(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(ServerChoice(), UserSelectedServer);
    EXPECT_EQ(GetActiveServerURL(), root);
    EXPECT_TRUE(FeedAnalysisListURL().startsWith(root));
}

}  // namespace
}  // namespace havrion::test
