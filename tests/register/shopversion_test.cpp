#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/foundationtexts.h"
#include "foundation/mailsending.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/shoppassword.h"
#include "horses/hest.h"
#include "horses/savefolder.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/shopversion.h"
#include "support/dutchsavefolder.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// ---- Tables ------------------------------------------------------------------------------------------

struct StartCase {
    const char *shopName;
    const char *shopStable;
    QStringList stables;
    bool passwordStored;
    bool reset;
    bool setup;
};
class ShopStart : public ::testing::TestWithParam<StartCase> {};
TEST_P(ShopStart, ResetsAndAsksForTheSetUpAsTheStableAndSettingsSay)
{
    const StartCase &c = GetParam();
    TPreferences prefs;
    prefs.SetShopName(QString::fromUtf8(c.shopName));
    prefs.SetShopStableName(QString::fromUtf8(c.shopStable));
    if (c.passwordStored) {
        ASSERT_TRUE(SetShopPassword(prefs, QStringLiteral("pw")));
    }
    const ShopStartPlan plan = PlanShopStart(prefs, c.stables);
    EXPECT_EQ(plan.resetStables, c.reset);
    EXPECT_EQ(plan.setupNeeded, c.setup);
    EXPECT_EQ(plan.stablesToRemove, c.reset ? c.stables : QStringList());
}
const QString kShopStable = QStringLiteral("Stal Ruiterhuis");
INSTANTIATE_TEST_SUITE_P(
    Table, ShopStart,
    ::testing::Values(
        // A first shop start: nothing there, nothing set.
        StartCase{"", "", {}, false, true, true},
        // The set shop with its one stable.
        StartCase{"Ruiterhuis", "Stal Ruiterhuis", {kShopStable}, true, false, false},
        // ... whose password was lost: only the set-up.
        StartCase{"Ruiterhuis", "Stal Ruiterhuis", {kShopStable}, false, false, true},
        // Two stables: both go.
        StartCase{"Ruiterhuis", "Stal Ruiterhuis", {kShopStable, QStringLiteral("Mijn stal 1")}, true, true, true},
        // A stable of another name.
        StartCase{"Ruiterhuis", "Stal Ruiterhuis", {QStringLiteral("Mijn stal 1")}, true, true, true},
        // No shop name.
        StartCase{"", "Stal Ruiterhuis", {kShopStable}, true, true, true}));

struct SetupCase {
    const char *shop;
    const char *stable;
    const char *password;
    const char *repeated;
    bool stored;
    ShopSetupFault fault;
};
class ShopSetup : public ::testing::TestWithParam<SetupCase> {};
TEST_P(ShopSetup, ChecksNamesThenThePassword)
{
    const SetupCase &c = GetParam();
    ShopSettings s;
    s.shopName = QString::fromUtf8(c.shop);
    s.stableName = QString::fromUtf8(c.stable);
    EXPECT_EQ(CheckShopSetup(s, QString::fromUtf8(c.password), QString::fromUtf8(c.repeated), c.stored), c.fault);
}
INSTANTIATE_TEST_SUITE_P(Table, ShopSetup,
                         ::testing::Values(SetupCase{"", "", "a", "a", false, ShopSetupFault::ShopNameEmpty},
                                           SetupCase{"  ", "Stal", "a", "a", true, ShopSetupFault::ShopNameEmpty},
                                           SetupCase{"Shop", "", "a", "a", false, ShopSetupFault::StableNameEmpty},
                                           SetupCase{"Shop", "Stal", "", "", false, ShopSetupFault::PasswordMissing},
                                           SetupCase{"Shop", "Stal", "", "", true, ShopSetupFault::None},
                                           SetupCase{"Shop", "Stal", "a", "b", false, ShopSetupFault::PasswordsDiffer},
                                           SetupCase{"Shop", "Stal", "a", "", true, ShopSetupFault::PasswordsDiffer},
                                           SetupCase{"Shop", "Stal", "geheim", "geheim", false, ShopSetupFault::None}));

TEST(ShopSetupText, NamesBothLabelsAndTheRule)
{
    EXPECT_EQ(
        ShopSetupFaultText(ShopSetupFault::ShopNameEmpty, QStringLiteral("Winkel naam"), QStringLiteral("Stalnaam")),
        QStringLiteral("Winkel naam en Stalnaam kan niet leeg zijn"));
    EXPECT_EQ(ShopSetupFaultText(ShopSetupFault::StableNameEmpty, QStringLiteral("A"), QStringLiteral("B")),
              QStringLiteral("A en B kan niet leeg zijn"));
    EXPECT_TRUE(ShopSetupFaultText(ShopSetupFault::None, QStringLiteral("A"), QStringLiteral("B")).isEmpty());
    EXPECT_FALSE(ShopSetupFaultText(ShopSetupFault::PasswordMissing, {}, {}).isEmpty());
    EXPECT_EQ(ProposedShopStableName(QStringLiteral("Ruiterhuis")), QStringLiteral("Stal Ruiterhuis"));
}

TEST(ShopSetupStore, KeepsTheKeyNotTheWordAndAnEmptyEntryKeepsTheOldPassword)
{
    TPreferences prefs;
    ShopSettings s{QStringLiteral(" Ruiterhuis "),     QStringLiteral("Stal Ruiterhuis"), QStringLiteral("Anna"),
                   QStringLiteral("anna@example.org"), QStringLiteral("0612345678"),      true};
    StoreShopSettings(prefs, s, QStringLiteral("geheim"));
    EXPECT_EQ(prefs.ShopName(), QStringLiteral("Ruiterhuis"));
    EXPECT_EQ(prefs.ShopStableName(), QStringLiteral("Stal Ruiterhuis"));
    EXPECT_EQ(prefs.ShopAdvisorMail(), QStringLiteral("anna@example.org"));
    EXPECT_TRUE(prefs.ShopRationmailToAdvisor());
    EXPECT_FALSE(prefs.ShopPasswordHash().contains(QStringLiteral("geheim")));
    EXPECT_TRUE(ShopPasswordAccepted(prefs, QStringLiteral("geheim")));
    StoreShopSettings(prefs, s, QString());
    EXPECT_TRUE(ShopPasswordAccepted(prefs, QStringLiteral("geheim")));
    const ShopSettings back = ShopSettingsOf(prefs);
    EXPECT_EQ(back.advisorName, QStringLiteral("Anna"));
    EXPECT_EQ(back.advisorMobile, QStringLiteral("0612345678"));
}

struct TimeCase {
    const char *seconds;
    const char *text;
};
class ShopMealTime : public ::testing::TestWithParam<TimeCase> {};
TEST_P(ShopMealTime, ShowsSecondsAsHoursAndMinutesAndReadsThemBack)
{
    EXPECT_EQ(ShopMealTimeText(QString::fromLatin1(GetParam().seconds)), QString::fromLatin1(GetParam().text));
}
INSTANTIATE_TEST_SUITE_P(Table, ShopMealTime,
                         ::testing::Values(TimeCase{"0", "00:00"}, TimeCase{"28800", "08:00"},
                                           TimeCase{"45900", "12:45"}, TimeCase{"86399", "23:59"},
                                           TimeCase{"86400", "00:00"}, TimeCase{"-5", "00:00"},
                                           TimeCase{"abc", "00:00"}));

TEST(ShopMealTimeEntry, ReadsTimesOfDayOnly)
{
    EXPECT_EQ(ShopMealTimeSeconds(QStringLiteral("08:00")), 28800);
    EXPECT_EQ(ShopMealTimeSeconds(QStringLiteral("7:30")), 27000);
    EXPECT_EQ(ShopMealTimeSeconds(QStringLiteral("23:59")), 86340);
    EXPECT_EQ(ShopMealTimeSeconds(QStringLiteral("24:00")), -1);
    EXPECT_EQ(ShopMealTimeSeconds(QStringLiteral("12:60")), -1);
    EXPECT_EQ(ShopMealTimeSeconds(QString()), -1);
}

TEST(ShopMealCount, TheSameCountKeepsTheTimesAnyOtherResetsThemToMidnight)
{
    const QStringList times{QStringLiteral("28800"), QStringLiteral("64800")};
    EXPECT_EQ(ShopMealTimesForCount(times, 2, 2), times);
    EXPECT_EQ(ShopMealTimesForCount(times, 2, 3), QStringList({"0", "0", "0"}));
    EXPECT_EQ(ShopMealTimesForCount(times, 2, 1), QStringList({"0"}));

    THest horse;
    horse.SetHestNoMeals(2);
    horse.SetHFTider(times);
    EXPECT_TRUE(SetShopMealCount(horse, 2));
    EXPECT_EQ(horse.HFTider(), times);
    EXPECT_FALSE(SetShopMealCount(horse, 0));
    EXPECT_FALSE(SetShopMealCount(horse, 9));
    EXPECT_EQ(horse.HestNoMeals(), 2);
    EXPECT_TRUE(SetShopMealCount(horse, 4));
    EXPECT_EQ(horse.HestNoMeals(), 4);
    EXPECT_EQ(horse.HFTider(), QStringList({"0", "0", "0", "0"}));
    EXPECT_TRUE(SetShopMealTime(horse, 3, 72000));
    EXPECT_EQ(horse.HFTider().at(3), QStringLiteral("72000"));
    EXPECT_FALSE(SetShopMealTime(horse, 4, 100));
    EXPECT_FALSE(SetShopMealTime(horse, 0, 86400));
}

TEST(ShopMealTable, ShowsAtMostSixRows)
{
    // Rows = heading + meals: five or fewer meals fit exactly, six or more keep six rows.
    const int expected[][2] = {{2, 2}, {5, 5}, {6, 6}, {7, 6}, {9, 6}};
    for (const auto &e : expected)
        EXPECT_EQ(ShopMealTableVisibleRows(e[0]), e[1]) << e[0];
}

TEST(ShopBackupName, AddsTheExtensionOnce)
{
    EXPECT_EQ(ShopBackupFeedListFileName(QStringLiteral("Garantievoederlijst")),
              QStringLiteral("Garantievoederlijst.hvf"));
    EXPECT_EQ(ShopBackupFeedListFileName(QStringLiteral("Garantie.hvf")), QStringLiteral("Garantie.hvf"));
    EXPECT_EQ(ShopBackupFeedListFileName(QStringLiteral("a.hvf.old")), QStringLiteral("a.hvf.old"));
}

// ---- Over a register and real folders ----------------------------------------------------------------

class ShopRegisterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ordinary = test::StartDutchSaveFolder(QStringLiteral("shopversion"), m_clock);
        ASSERT_FALSE(m_ordinary.isEmpty());
        registerStableClasses();
        registerHorseClasses();
        QDir(ShopSaveDirectory()).removeRecursively();
        SetMailTransport([this](const MailMessage &m) {
            m_sent.append(m);
            return Outcome();
        });
    }
    void TearDown() override
    {
        SetMailTransport({});
        RemoveTemporaryMailFiles();
        m_reg.Clear();
        SetShopMode(false);
        setClock(nullptr);
        DestroyPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
    }
    // A guaranty list of three feeds in the register.
    TForListe *addGuaranty()
    {
        auto list = std::make_unique<TForListe>();
        list->SetForlisteNavn(QStringLiteral("Garantievoederlijst"));
        list->SetErGarantiForliste(true);
        for (const char *name : {"Hooi", "Haver", "Mineralen"}) {
            auto *feed = new TFor(list.get());
            feed->SetFornavn(QString::fromLatin1(name));
            list->Add(feed);
        }
        return m_reg.AddGlobalFeedlist(std::move(list));
    }

    FixedClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(10, 0))};
    test::ScriptedMessages m_messages;
    QString m_ordinary;
    ModelRegister m_reg;
    QList<MailMessage> m_sent;
};

TEST_F(ShopRegisterTest, TheShopStableTakesTheGuarantyFeedsAndLivesInTheShopsOwnFolder)
{
    // The user's own stable in the ordinary save folder.
    {
        ModelRegister own;
        auto stall = std::make_unique<TStall>();
        stall->SetstallNavn(QStringLiteral("Mijn stal 1"));
        ASSERT_TRUE(own.AddStall(std::move(stall))->LagreStallen());
    }
    const QString ownFile = m_ordinary + QStringLiteral("Mijn stal 1/Mijn stal 1.hvs");
    ASSERT_TRUE(QFileInfo::exists(ownFile));

    SetShopMode(true);
    EXPECT_EQ(SaveFolder::active().root(), ShopSaveDirectory());
    // The shop's start sees none of the user's stables...
    m_reg.LoadSaveFolder(SaveFolder::active());
    EXPECT_EQ(m_reg.AntallStallerRegistrert(), 0);
    addGuaranty();
    TStall *stall = CreateShopStable(m_reg, kShopStable).take(nullptr);
    ASSERT_NE(stall, nullptr);
    ASSERT_EQ(stall->ForListe()->AntallFor(), 3);
    EXPECT_EQ(stall->ForListe()->GetFor(0)->Fornavn(), QStringLiteral("Hooi"));
    EXPECT_EQ(stall->ForListe()->GetFor(2)->Fornavn(), QStringLiteral("Mineralen"));
    EXPECT_EQ(stall->ForListe()->ForlisteNavn(), QStringLiteral("Voederlijst_Stal Ruiterhuis"));
    EXPECT_TRUE(QFileInfo::exists(ShopSaveDirectory() + QStringLiteral("Stal Ruiterhuis/Stal Ruiterhuis.hvs")));
    // ... and removing the shop's stables leaves them alone.
    EXPECT_TRUE(RemoveAllStables(m_reg).isEmpty());
    EXPECT_EQ(m_reg.AntallStallerRegistrert(), 0);
    EXPECT_FALSE(QFileInfo::exists(ShopSaveDirectory() + QStringLiteral("Stal Ruiterhuis")));
    EXPECT_TRUE(QFileInfo::exists(ownFile));
}

TEST_F(ShopRegisterTest, WithoutAGuarantyListTheShopStableStartsEmptyAndTheUserIsToBeTold)
{
    SetShopMode(true);
    EXPECT_EQ(MissingGuarantyListNotice(m_reg),
              QStringLiteral("Garantievoederlijst ontbrekende ! Kopieer voer van bestaande voederlijsten"));
    TStall *stall = CreateShopStable(m_reg, kShopStable).take(nullptr);
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(stall->ForListe()->AntallFor(), 0);
    EXPECT_TRUE(m_messages.records.empty());  // the shop's start tells it
    addGuaranty();
    EXPECT_TRUE(MissingGuarantyListNotice(m_reg).isEmpty());
}

TEST_F(ShopRegisterTest, AShopStableThatCannotBeSavedGivesTheReasonAndShowsNothing)
{
    SetShopMode(true);
    ASSERT_TRUE(QDir().mkpath(ShopSaveDirectory()));
    ASSERT_TRUE(test::writeFileBytes(ShopSaveDirectory() + kShopStable, "a file where the folder belongs"));
    const Result<TStall *> made = CreateShopStable(m_reg, kShopStable);
    QFile::remove(ShopSaveDirectory() + kShopStable);
    EXPECT_FALSE(made);
    EXPECT_FALSE(made.error().isEmpty());
    EXPECT_TRUE(m_messages.records.empty());
}

TEST_F(ShopRegisterTest, ANewCustomerGetsAFreshHorseWithTheStablesMealTimes)
{
    SetShopMode(true);
    TStall *stall = CreateShopStable(m_reg, kShopStable).take(nullptr);
    ASSERT_NE(stall, nullptr);
    stall->SetStallNoMeals(3);
    stall->SetSFTider({QStringLiteral("25200"), QStringLiteral("43200"), QStringLiteral("64800"), QStringLiteral("1")});
    const Reported<THest *> started = StartShopCustomer(*stall);
    THest *first = started.value;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(started.notices.isEmpty());
    first->SetNavn(QStringLiteral("Bles"));
    ASSERT_TRUE(first->LagrehestiStallen());
    const QString firstFolder = first->Hestedir();
    ASSERT_TRUE(QFileInfo::exists(firstFolder));

    const Reported<THest *> next = StartShopCustomer(*stall);
    THest *second = next.value;
    EXPECT_TRUE(next.notices.isEmpty());
    ASSERT_EQ(stall->AntallHester(), 1);
    EXPECT_EQ(stall->StallensHestObjekt(0), second);
    EXPECT_FALSE(QFileInfo::exists(firstFolder));
    EXPECT_EQ(second->HestNoMeals(), 3);
    EXPECT_EQ(second->HFTider(), QStringList({"25200", "43200", "64800"}));
}

TEST_F(ShopRegisterTest, TheSetUpRenamesTheOneStableAndItsList)
{
    SetShopMode(true);
    ASSERT_TRUE(CreateShopStable(m_reg, kShopStable));
    const Result<bool> sameName = RenameSoleStableToShopStable(m_reg, kShopStable);  // already so named
    ASSERT_TRUE(sameName);
    EXPECT_FALSE(*sameName);
    const Result<bool> renamedOnce = RenameSoleStableToShopStable(m_reg, QStringLiteral("Stal Hoefslag"));
    ASSERT_TRUE(renamedOnce) << renamedOnce.error().toStdString();
    ASSERT_TRUE(*renamedOnce);
    TStall *renamed = m_reg.LeverStallNode(QStringLiteral("Stal Hoefslag"));
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->ForListe()->ForlisteNavn(), QStringLiteral("Stal Stal Hoefslag"));
    EXPECT_TRUE(QFileInfo::exists(ShopSaveDirectory() + QStringLiteral("Stal Hoefslag/Stal Hoefslag.hvs")));
    EXPECT_FALSE(QFileInfo::exists(ShopSaveDirectory() + QStringLiteral("Stal Ruiterhuis")));
    // Two stables: nothing is renamed.
    ASSERT_TRUE(CreateShopStable(m_reg, QStringLiteral("Tweede")));
    const Result<bool> twoStables = RenameSoleStableToShopStable(m_reg, QStringLiteral("Stal Derde"));
    ASSERT_TRUE(twoStables);
    EXPECT_FALSE(*twoStables);
    EXPECT_TRUE(m_messages.records.empty());
}

TEST_F(ShopRegisterTest, AStableThatCannotBeRenamedGivesTheReasonAndShowsNothing)
{
    SetShopMode(true);
    ASSERT_TRUE(CreateShopStable(m_reg, kShopStable));
    const QString blocker = ShopSaveDirectory() + QStringLiteral("Stal Hoefslag");
    ASSERT_TRUE(test::writeFileBytes(blocker, "a file where the folder belongs"));
    const Result<bool> renamed = RenameSoleStableToShopStable(m_reg, QStringLiteral("Stal Hoefslag"));
    QFile::remove(blocker);
    EXPECT_FALSE(renamed);
    EXPECT_FALSE(renamed.error().isEmpty());
    EXPECT_NE(m_reg.LeverStallNode(kShopStable), nullptr);
    EXPECT_TRUE(m_messages.records.empty());
}

TEST_F(ShopRegisterTest, TheEndOfAVisitWritesTheRationAndMailsItWithTheAdvisorsCopy)
{
    SetShopMode(true);
    preferences().SetShopName(QStringLiteral("Ruiterhuis"));
    preferences().SetShopAdvisorMail(QStringLiteral("advies@example.org"));
    preferences().SetShopRationmailToAdvisor(true);
    addGuaranty();
    TStall *stall = CreateShopStable(m_reg, kShopStable).take(nullptr);
    ASSERT_NE(stall, nullptr);
    THest *horse = StartShopCustomer(*stall).value;
    ASSERT_NE(horse, nullptr);
    horse->SetNavn(QStringLiteral("Bles"));
    EXPECT_FALSE(ShopVisitComplete(*horse));
    horse->SetEierNavn(QStringLiteral("Jan"));
    EXPECT_FALSE(ShopVisitComplete(*horse));  // no feed chosen
    TFor *feed = stall->ForListe()->GetFor(0)->Autokopier(horse->ForListe());
    feed->SetValgt(true);
    horse->ForListe()->Add(feed);
    EXPECT_TRUE(ShopVisitComplete(*horse));

    EXPECT_FALSE(ShopMailAddressGiven(QStringLiteral("  ")));
    const Outcome noAddress = SendShopTerminationMail(*horse, QString());
    EXPECT_FALSE(noAddress);
    EXPECT_TRUE(noAddress.error().isEmpty());  // nothing to tell
    EXPECT_TRUE(m_sent.isEmpty());
    ASSERT_TRUE(SendShopTerminationMail(*horse, QStringLiteral(" jan@example.org ")));
    ASSERT_EQ(m_sent.size(), 1);
    EXPECT_EQ(m_sent.first().Recipients, QStringList({"jan@example.org", "advies@example.org"}));
    EXPECT_TRUE(m_sent.first().Subject.endsWith(QStringLiteral("Ruiterhuis")));
    ASSERT_FALSE(m_sent.first().Attachments.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(m_sent.first().Attachments.first()));
    EXPECT_TRUE(QFileInfo::exists(horse->PathHorseInfoFileName(1)));
}

// What the termination window tells after "Verstuur email": the mail program has it, or the
// reason it has not; nothing when no address was given.
TEST(ShopTerminationMail, TellsTheHandOverOrItsReason)
{
    const struct {
        Outcome sent;
        QStringList information, errors;
    } cases[] = {
        {Outcome(), {foundationtexts::HandedOver}, {}},
        {Fail(QStringLiteral("geen e-mailprogramma")), {}, {QStringLiteral("geen e-mailprogramma")}},
        {Fail(QString()), {}, {}},
    };
    for (const auto &c : cases) {
        const Notices told = ShopTerminationMailNotices(c.sent);
        EXPECT_EQ(told.texts(Notice::Kind::Information), c.information);
        EXPECT_EQ(told.texts(Notice::Kind::Error), c.errors);
        EXPECT_TRUE(told.texts(Notice::Kind::Warning).isEmpty());
    }
}

TEST_F(ShopRegisterTest, TheBackupHoldsTheGuarantyListAndTheShopStable)
{
    SetShopMode(true);
    preferences().SetShopStableName(kShopStable);
    addGuaranty();
    ASSERT_TRUE(CreateShopStable(m_reg, kShopStable));
    const QString folder = test::testRoot() + QStringLiteral("/backup-a/b/");
    const Result<QStringList> written = WriteShopBackup(m_reg, preferences(), folder);
    ASSERT_TRUE(written) << written.error().toStdString();
    EXPECT_EQ(*written, QStringList({folder + QStringLiteral("Garantievoederlijst.hvf"),
                                     folder + QStringLiteral("Stal Ruiterhuis.hvs")}));
    for (const QString &file : *written)
        EXPECT_GT(QFileInfo(file).size(), 0) << file.toStdString();

    // A folder that cannot be made: nothing is written and the reason names the folder.
    const QString blocker = test::testRoot() + QStringLiteral("/backup-blocker");
    ASSERT_TRUE(test::writeFileBytes(blocker, "a file where the folder should be"));
    const Result<QStringList> refused = WriteShopBackup(m_reg, preferences(), blocker + QStringLiteral("/b/"));
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.error().endsWith(blocker + QStringLiteral("/b/"))) << refused.error().toStdString();
}

}  // namespace
}  // namespace havrion
