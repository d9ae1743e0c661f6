/*
 * Tests the shop password and the mode in which it is used. A password is turned into a key by
 * DeriveShopPasswordKey and kept in TPreferences as salt, round count and key, against which a
 * tried word is judged. ShopPasswordThrottle sets how long to wait after wrong tries, with the
 * time passed in by the caller. The last tests cover shop mode and the staff flag, which together
 * decide on file dialogs and the mail window; both are shared by the whole process, so tests put
 * shop mode back to off.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QPasswordDigestor>

#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/shoppassword.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// The derivation is PBKDF2 with HMAC-SHA-256 over the password's UTF-8 bytes: the
// published vector of RFC 7914 (section 11) and one with a non-ASCII word.
TEST(ShopPasswordKey, IsPbkdf2WithHmacSha256OverUtf8)
{
    // The published vector has 64 bytes. The first 32 are expected here, since PBKDF2 makes its
    // output block by block and a shorter key is the start of a longer one.
    EXPECT_EQ(DeriveShopPasswordKey(QStringLiteral("passwd"), "salt", 1).toHex(),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    // The ï is one byte in Latin-1 but two in UTF-8, so another encoding would give a different
    // key.
    EXPECT_EQ(DeriveShopPasswordKey(QStringLiteral("w\u00efnkel"),
                                    QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"), 1000)
                  .toHex(),
              "9eafc168d2e6970d48a448be23e2f3f81678c13135ea7fb8926f4fb420519866");
    // PBKDF2 needs at least one round; zero gives an empty key.
    EXPECT_TRUE(DeriveShopPasswordKey(QStringLiteral("passwd"), "salt", 0).isEmpty());
}

// The derivation is the program's own (the core links no network library); it gives what
// Qt Network's PBKDF2 gives, for many rounds and short, long and empty words and salts, and
// the published vector of RFC 7914 with 80,000 rounds.
struct DerivationCase {
    const char *password;
    // Ends at its first zero byte when it becomes a QByteArray, so a salt in this table can't
    // contain one.
    const char *salt;
    int rounds;
};
class ShopPasswordDerivation : public ::testing::TestWithParam<DerivationCase> {};
TEST_P(ShopPasswordDerivation, MatchesQtNetworksPbkdf2)
{
    const DerivationCase &c = GetParam();
    const QString password = QString::fromUtf8(c.password);
    // Qt is asked for the same key length, as keys of different lengths would never compare equal.
    // Hex keeps a failure readable.
    EXPECT_EQ(DeriveShopPasswordKey(password, c.salt, c.rounds).toHex(),
              QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), c.salt, c.rounds,
                                                 ShopPasswordKeyBytes)
                  .toHex());
}
// One round runs no repetition at all and two rounds run the first one, so a count that is off by
// one shows up here. The longest password exceeds the 64-byte block, which HMAC handles by a
// separate path.
INSTANTIATE_TEST_SUITE_P(Table, ShopPasswordDerivation,
                         ::testing::Values(DerivationCase{"passwd", "salt", 1}, DerivationCase{"passwd", "salt", 2},
                                           DerivationCase{"", "salt", 3}, DerivationCase{"Hooi-7", "", 10},
                                           DerivationCase{"w\xc3\xafnkel \xe2\x82\xac", "zout", 4097},
                                           DerivationCase{"a password longer than the sixty-four bytes of one "
                                                          "SHA-256 block, hashed first",
                                                          "0123456789abcdef", 50}));

TEST(ShopPasswordKey, GivesThePublishedVectorOfEightyThousandRounds)
{
    EXPECT_EQ(DeriveShopPasswordKey(QStringLiteral("Password"), "NaCl", 80000).toHex(),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56");
}

struct BytesCase {
    const char *a;
    const char *b;
    bool same;
};
class SameBytes : public ::testing::TestWithParam<BytesCase> {};
TEST_P(SameBytes, ComparesEveryByte)
{
    EXPECT_EQ(SameBytesInConstantTime(GetParam().a, GetParam().b), GetParam().same);
}
// The differences lie in the first byte, in the last byte and in the length, both ways round. A
// comparison that stopped at the shorter text would take abc and abcd for equal.
INSTANTIATE_TEST_SUITE_P(Table, SameBytes,
                         ::testing::Values(BytesCase{"", "", true}, BytesCase{"abc", "abc", true},
                                           BytesCase{"abc", "abd", false}, BytesCase{"xbc", "abc", false},
                                           BytesCase{"abc", "abcd", false}, BytesCase{"abcd", "abc", false},
                                           BytesCase{"", "a", false}));

// gtest makes a new fixture for each test, so m_prefs starts without a password every time.
class ShopPasswordTest : public ::testing::Test {
protected:
    TPreferences m_prefs;
};

TEST_F(ShopPasswordTest, NothingIsAcceptedBeforeAPasswordIsSet)
{
    // No built-in staff word, and the shop's name is no password.
    m_prefs.SetShopName(QStringLiteral("Ruiterhuis"));
    EXPECT_FALSE(HasShopPassword(m_prefs));
    // The empty word is tried too: with no key stored, nothing entered must not match nothing
    // stored.
    for (const char *word : {"", "TULB", "tulb", "Ruiterhuis", "RUITERHUIS"})
        EXPECT_FALSE(ShopPasswordAccepted(m_prefs, QString::fromLatin1(word))) << word;
}

TEST_F(ShopPasswordTest, AnEmptyPasswordIsNeverSetNorAccepted)
{
    // The refusal is reported by the return value and leaves the preferences without a password.
    EXPECT_FALSE(SetShopPassword(m_prefs, QString()));
    EXPECT_FALSE(HasShopPassword(m_prefs));
    ASSERT_TRUE(SetShopPassword(m_prefs, QStringLiteral("hooi en haver")));
    // The empty word stays refused when a real key is stored.
    EXPECT_FALSE(ShopPasswordAccepted(m_prefs, QString()));
}

TEST_F(ShopPasswordTest, TheSetPasswordIsAcceptedExactlyAndOthersRefused)
{
    m_prefs.SetShopName(QStringLiteral("Ruiterhuis"));
    ASSERT_TRUE(SetShopPassword(m_prefs, QStringLiteral("Hooi-7")));
    EXPECT_TRUE(ShopPasswordAccepted(m_prefs, QStringLiteral("Hooi-7")));
    // Near misses: other capitals, a space added and a last character missing, so the word is
    // neither trimmed nor folded to one case. The shop's name is set above to be a real candidate.
    for (const char *word : {"hooi-7", "HOOI-7", "Hooi-7 ", "Hooi-", "TULB", "Ruiterhuis", ""})
        EXPECT_FALSE(ShopPasswordAccepted(m_prefs, QString::fromLatin1(word))) << word;
}

TEST_F(ShopPasswordTest, StoresARandomSaltAndTheSlowKeyNeverTheWord)
{
    ASSERT_TRUE(SetShopPassword(m_prefs, QStringLiteral("Hooi-7")));
    // Copies, because setting the password again below replaces both values.
    const QString firstSalt = m_prefs.ShopPasswordSalt();
    const QString firstHash = m_prefs.ShopPasswordHash();
    // Salt and key are stored as hex, two digits per byte, so they are decoded before their bytes
    // are counted.
    EXPECT_EQ(QByteArray::fromHex(firstSalt.toLatin1()).size(), ShopPasswordSaltBytes);
    EXPECT_EQ(QByteArray::fromHex(firstHash.toLatin1()).size(), ShopPasswordKeyBytes);
    EXPECT_GE(m_prefs.ShopPasswordIterations(), 100000);
    // Derives the key again from the word and the stored salt and round count, which shows that
    // these are all that is needed to check a password later.
    EXPECT_EQ(firstHash, QString::fromLatin1(DeriveShopPasswordKey(QStringLiteral("Hooi-7"),
                                                                   QByteArray::fromHex(firstSalt.toLatin1()),
                                                                   m_prefs.ShopPasswordIterations())
                                                 .toHex()));
    // The same word again: a new salt, so another key.
    ASSERT_TRUE(SetShopPassword(m_prefs, QStringLiteral("Hooi-7")));
    EXPECT_NE(m_prefs.ShopPasswordSalt(), firstSalt);
    EXPECT_NE(m_prefs.ShopPasswordHash(), firstHash);
    EXPECT_TRUE(ShopPasswordAccepted(m_prefs, QStringLiteral("Hooi-7")));
}

TEST_F(ShopPasswordTest, TheStoredPreferencesHoldTheKeyAndReadBackAcceptIt)
{
    ASSERT_TRUE(SetShopPassword(m_prefs, QStringLiteral("Paardenwinkel!")));
    const QString file = test::testRoot() + QStringLiteral("/shoppassword.pref");
    EXPECT_TRUE(m_prefs.WriteToFile(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray stored = f.readAll();
    // Searched without the exclamation mark, so the word is also found if that sign was written
    // differently.
    EXPECT_FALSE(stored.contains("Paardenwinkel")) << stored.constData();
    EXPECT_TRUE(stored.contains(m_prefs.ShopPasswordHash().toLatin1())) << stored.constData();

    // A second object, so what it accepts can come only from the file.
    TPreferences read;
    EXPECT_TRUE(read.Loadfromfile(file));
    EXPECT_TRUE(ShopPasswordAccepted(read, QStringLiteral("Paardenwinkel!")));
    EXPECT_FALSE(ShopPasswordAccepted(read, QStringLiteral("paardenwinkel!")));
    // A damaged key accepts nothing.
    read.SetShopPasswordHash(read.ShopPasswordHash().chopped(2));
    // Two hex digits less is one byte less: 31 bytes that still agree with the start of the right
    // key must not be enough.
    EXPECT_FALSE(ShopPasswordAccepted(read, QStringLiteral("Paardenwinkel!")));
}

// The preferences hold the password's salt and key: only their owner reads the file, also
// when an older file could be read by everyone.
TEST_F(ShopPasswordTest, ThePreferencesFileIsTheOwnersOnly)
{
    ASSERT_TRUE(SetShopPassword(m_prefs, QStringLiteral("Paardenwinkel!")));
    const QString file = test::testRoot() + QStringLiteral("/owneronly.pref");
    {
        // The block closes the file before its permissions are changed and the preferences are
        // written over it.
        QFile older(file);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("old");
    }
    // Readable by group and others, so the check below fails if writing keeps the old file's
    // permissions.
    ASSERT_TRUE(
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(m_prefs.WriteToFile(file));
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Masks out the owner's flags: no right of any kind may remain for group or others.
    EXPECT_EQ(QFile::permissions(file) & others, QFile::Permissions());
    EXPECT_TRUE(QFile::permissions(file) & QFile::ReadOwner);
}

// Each wrong password in a row makes the next try wait longer: a quarter of a second after
// the first, doubling, never more than a minute; the right one starts the count again.
struct DelayCase {
    int failures;
    qint64 delayMs;
};
class ShopPasswordDelay : public ::testing::TestWithParam<DelayCase> {};
TEST_P(ShopPasswordDelay, GrowsWithEachFailureInARow)
{
    EXPECT_EQ(ShopPasswordDelayMs(GetParam().failures), GetParam().delayMs);
}
// The wait is 250 ms times two for each failure after the first: 8 failures give 250 * 128 =
// 32000. The ninth would give 64000 and is held at 60000. With 1000 failures a plain doubling
// would overflow, so the limit has to take effect before that.
INSTANTIATE_TEST_SUITE_P(Table, ShopPasswordDelay,
                         ::testing::Values(DelayCase{0, 0}, DelayCase{1, 250}, DelayCase{2, 500}, DelayCase{3, 1000},
                                           DelayCase{5, 4000}, DelayCase{8, 32000}, DelayCase{9, 60000},
                                           DelayCase{10, 60000}, DelayCase{1000, 60000}));

TEST(ShopPasswordThrottleTest, TenWrongTriesInARowAreNotTakenAtOnce)
{
    ShopPasswordThrottle throttle;
    // The time is just a number of milliseconds handed in, so the test takes minutes of waiting
    // without really waiting.
    qint64 now = 1000;
    EXPECT_EQ(throttle.waitMs(now), 0);
    qint64 waited = 0;
    for (int i = 0; i < 10; ++i) {
        // Each try comes as soon as it is allowed.
        now += throttle.waitMs(now);
        throttle.failed(now);
        // Adds up 250, 500 and so on to 32000, together 63750, and then twice 60000: 183750 ms for
        // ten tries, well above the two minutes asked for below.
        waited += throttle.waitMs(now);
        EXPECT_EQ(throttle.waitMs(now), ShopPasswordDelayMs(i + 1));
    }
    EXPECT_EQ(throttle.failures(), 10);
    EXPECT_GE(waited, 60000 * 2);
    // The wait runs down with the clock.
    EXPECT_EQ(throttle.waitMs(now + 59000), 1000);
    // Once the wait is over it is 0 and doesn't become negative.
    EXPECT_EQ(throttle.waitMs(now + 61000), 0);
    throttle.succeeded();
    EXPECT_EQ(throttle.failures(), 0);
    // The time is still that of the last failure, so the minute is dropped by the right password
    // and not by the clock.
    EXPECT_EQ(throttle.waitMs(now), 0);
    throttle.failed(now);
    EXPECT_EQ(throttle.waitMs(now), 250);
}

struct SwitchCase {
    QStringList arguments;
    bool shop;
};
class ShopSwitch : public ::testing::TestWithParam<SwitchCase> {};
TEST_P(ShopSwitch, OnlyTheSwitchAfterTheProgramNameStartsShopMode)
{
    EXPECT_EQ(ShopModeRequested(GetParam().arguments), GetParam().shop);
}
// The first argument is the program's name and doesn't count, so a list holding just --shop gives
// false, as does an empty list. After it the switch may come anywhere, but must match as a whole.
INSTANTIATE_TEST_SUITE_P(Table, ShopSwitch,
                         ::testing::Values(SwitchCase{{}, false}, SwitchCase{{QStringLiteral("havrion")}, false},
                                           SwitchCase{{QStringLiteral("havrion"), QStringLiteral("--shop")}, true},
                                           SwitchCase{{QStringLiteral("havrion"), QStringLiteral("-platform"),
                                                       QStringLiteral("offscreen"), QStringLiteral("--shop")},
                                                      true},
                                           SwitchCase{{QStringLiteral("--shop")}, false},
                                           SwitchCase{{QStringLiteral("havrion"), QStringLiteral("--shopping")}, false},
                                           SwitchCase{{QStringLiteral("havrion"), QStringLiteral("shop")}, false}));

TEST(ShopModeFlag, IsOneFlagWithItsOwnFolders)
{
    // Relies on shop mode being off at the start; a test that left it on would make this one fail.
    EXPECT_FALSE(ShopMode());
    SetShopMode(true);
    EXPECT_TRUE(ShopMode());
    SetShopMode(false);
    EXPECT_FALSE(ShopMode());
    EXPECT_TRUE(ShopSaveDirectory().startsWith(TPreferences::RootFolder()));
    EXPECT_TRUE(ShopSaveDirectory().endsWith(QStringLiteral("/ShopSave/")));
    EXPECT_EQ(ShopBackupDirectory(), TPreferences::UserAppDataFolder() + QStringLiteral("ShopBackup/"));
}

// A file dialog can delete and rename files: in a shop only the staff get one.
TEST(ShopModeFlag, FileDialogsAreTheStaffsOnlyInAShop)
{
    // Outside a shop the dialog is allowed without the staff flag being set.
    EXPECT_TRUE(FileDialogAllowed());
    SetShopMode(true);
    EXPECT_FALSE(ShopStaffPresent());
    EXPECT_FALSE(FileDialogAllowed());
    SetShopStaffPresent(true);
    EXPECT_TRUE(FileDialogAllowed());
    SetShopStaffPresent(false);
    EXPECT_FALSE(FileDialogAllowed());
    // A new run starts without the staff.
    SetShopStaffPresent(true);
    SetShopMode(false);
    SetShopMode(true);
    // The staff flag was set before the mode went off and on again, so that change must have
    // cleared it.
    EXPECT_FALSE(FileDialogAllowed());
    SetShopMode(false);
    EXPECT_TRUE(FileDialogAllowed());
}

// What a shop's customer may not reach and its staff may: a file dialog and the mail window
// (an own mail to any address, handed to the desktop's mail program).
struct ShopReachRow {
    bool shop;
    bool staff;
    bool allowed;
};

class ShopReach : public ::testing::TestWithParam<ShopReachRow> {
protected:
    // Runs after a failed check as well, so the next test still starts with shop mode off.
    void TearDown() override { SetShopMode(false); }
};

TEST_P(ShopReach, FileDialogAndMailWindowAreTheStaffsOnlyInAShop)
{
    const ShopReachRow row = GetParam();
    SetShopMode(row.shop);
    // Set after the mode, because switching shop mode off and on drops the staff flag, as the test
    // above shows.
    SetShopStaffPresent(row.staff);
    EXPECT_EQ(FileDialogAllowed(), row.allowed);
    EXPECT_EQ(MailWindowAllowed(), row.allowed);
}

// All four combinations: the staff flag makes a difference only in a shop, and only a shop without
// staff is refused.
INSTANTIATE_TEST_SUITE_P(Table, ShopReach,
                         ::testing::Values(ShopReachRow{false, false, true}, ShopReachRow{false, true, true},
                                           ShopReachRow{true, false, false}, ShopReachRow{true, true, true}));

}  // namespace
}  // namespace havrion
