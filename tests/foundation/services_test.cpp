/*
 * Checks the test surroundings and the two replaceable services: user folders lie under the test
 * root, a fixed clock can stand in for the real one, and scripted messages record and answer what
 * the program asks.
 */
#include <gtest/gtest.h>

#include <QStandardPaths>

#include "foundation/clock.h"
#include "foundation/usermessages.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {

TEST(TestEnvironment, UserFoldersLieInTheFreshTestFolder)
{
    const QString root = test::testRoot();
    // Every path starts with an empty text, so an empty root would let the checks below pass
    // without testing anything.
    ASSERT_FALSE(root.isEmpty());
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::HomeLocation).startsWith(root));
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).startsWith(root));
    EXPECT_TRUE(qEnvironmentVariable("TMPDIR").startsWith(root));
}

TEST(Services, FixedClockGivesTodayUntilRemoved)
{
    FixedClock fixed(QDateTime(QDate(2021, 3, 5), QTime(14, 30)));
    setClock(&fixed);
    EXPECT_EQ(clock().today(), QDate(2021, 3, 5));
    // The clock is a local object handed over by address; it must be taken out before it goes
    // away.
    setClock(nullptr);
    EXPECT_EQ(clock().today(), QDate::currentDate());
}

TEST(Services, ScriptedMessagesRecordAndAnswerInOrder)
{
    test::ScriptedMessages messages;
    // One answer for two questions: the second gets Cancel because the list has run out.
    messages.answers = {UserMessages::Answer::Yes};
    userMessages().warning(QStringLiteral("careful"));
    EXPECT_EQ(userMessages().question(QStringLiteral("save?"), true), UserMessages::Answer::Yes);
    EXPECT_EQ(userMessages().question(QStringLiteral("again?"), true), UserMessages::Answer::Cancel);
    EXPECT_EQ(messages.texts(), (QStringList{"careful", "save?", "again?"}));
    EXPECT_EQ(messages.texts(QStringLiteral("warning")), QStringList{"careful"});
}

}  // namespace havrion
