/*
 * Runs the confirmations, the saving and the ration sheet export of a horse's menu against the
 * horse Blesen of the fixture world. Replies and file names are put into messages() before a call,
 * since the functions take their answers from there. Afterwards the tests look at the returned
 * flag and at the texts shown, the horse or the written file.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "feeds/forliste.h"
#include "horses/hest.h"
#include "windows/horse/horsecommands.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

class HorseMenuTest : public WindowTest {
protected:
    THest *blesen() { return world().horse(QStringLiteral("Blesen")); }
};

TEST_F(HorseMenuTest, ResetAsksFirstAndNoLeavesTheAmounts)
{
    THest *h = blesen();
    const double kilos = h->ForListe()->KiloFormiddelTotalt();
    ASSERT_GT(kilos, 0.0);
    messages().answers = {UserMessages::Answer::No};
    EXPECT_FALSE(ConfirmAndResetHorse(messages(), *h, HorseReset::FeedAmounts));
    EXPECT_DOUBLE_EQ(h->ForListe()->KiloFormiddelTotalt(), kilos);
    ASSERT_EQ(messages().texts(QStringLiteral("question")).size(), 1);

    messages().answers = {UserMessages::Answer::Yes};
    EXPECT_TRUE(ConfirmAndResetHorse(messages(), *h, HorseReset::FeedAmounts));
    EXPECT_DOUBLE_EQ(h->ForListe()->KiloFormiddelTotalt(), 0.0);
    // The reset clears amounts, not the choice: the three feeds remain in the list with nothing
    // allotted.
    EXPECT_EQ(h->ForListe()->AntallFor(), 3);
}

TEST_F(HorseMenuTest, DeleteOnlyOnYes)
{
    messages().answers = {UserMessages::Answer::No};
    EXPECT_FALSE(ConfirmHorseDelete(messages(), *blesen()));
    messages().answers = {UserMessages::Answer::Yes};
    EXPECT_TRUE(ConfirmHorseDelete(messages(), *blesen()));
    // value(0) yields an empty string when no question was recorded, so that case fails here
    // without an index out of range.
    EXPECT_EQ(messages().texts(QStringLiteral("question")).value(0), QStringLiteral("Bevestig verwijdering Blesen"));
}

TEST_F(HorseMenuTest, SaveHorseTakesTheChecksumAndSaysSo)
{
    THest *h = blesen();
    h->SetAgentMessage(QStringLiteral("x"));
    h->MarkUnsaved();
    ASSERT_TRUE(SaveHorseFromWindow(messages(), *h));
    // Saving must take the start checksum anew, so it equals the checksum of the changed horse.
    EXPECT_EQ(h->StartChecksum(), h->CheckSum());
    EXPECT_EQ(messages().texts(QStringLiteral("information")), QStringList{QStringLiteral("Blesen opgeslagen")});
}

TEST_F(HorseMenuTest, RationSheetGoesToTheChosenFile)
{
    const QString target = world().saveFolder + QStringLiteral("/rantsoen.htm");
    messages().fileNames = {target};
    ASSERT_TRUE(SaveRationSheetToFile(messages(), *blesen(), false));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Opened without QIODevice::Text, so the line ending is compared as the raw bytes on disk.
    EXPECT_TRUE(file.readAll().endsWith("\r\n"));
    messages().fileNames.clear();
    EXPECT_FALSE(SaveRationSheetToFile(messages(), *blesen(), false));
}

}  // namespace
}  // namespace havrion::test
