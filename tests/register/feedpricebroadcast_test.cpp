#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <memory>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "horses/hest.h"
#include "horses/hestberegning.h"
#include "horses/stall.h"
#include "register/feedpricebroadcast.h"
#include "register/modelregister.h"
#include "support/dutchsavefolder.h"
#include "support/savedstable.h"
#include "support/scriptedmessages.h"

namespace havrion {
namespace {

TFor *addFeed(TForListe &list, const QString &name, double price)
{
    auto *feed = new TFor(&list);
    feed->SetFornavn(name);
    feed->SetPris(price);
    list.Add(feed);
    return feed;
}

class FeedPriceBroadcastTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(test::StartDutchSaveFolder(QStringLiteral("feedprices"), m_clock).isEmpty());
        registerStableClasses();
        // A loose list with the feed, one without it, the guaranty list, and a stable whose
        // list and horses have the feed.
        m_own = m_reg.AddGlobalFeedlist(listNamed("Eigen", {"Hooi", "Brok"}));
        m_other = m_reg.AddGlobalFeedlist(listNamed("Ander", {"Hooi"}));
        m_without = m_reg.AddGlobalFeedlist(listNamed("Zonder", {"Kuil"}));
        auto guaranty = listNamed("Garantie", {"Hooi"});
        guaranty->SetErGarantiForliste(true);
        m_guaranty = m_reg.AddGlobalFeedlist(std::move(guaranty));
        m_stall = test::AddSavedStable(m_reg, "Zonnehoeve", {"Blesen", "Storm"},
                                       [](TStall &stall) { addFeed(*stall.ForListe(), "Hooi", 0.2); });
        for (THest *horse : m_stall->Hester())
            addFeed(*horse->ForListe(), "Hooi", 0.2);
    }
    void TearDown() override
    {
        m_reg.Clear();
        setClock(nullptr);
        DestroyPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
    }
    static std::unique_ptr<TForListe> listNamed(const QString &name, const QStringList &feeds)
    {
        auto list = std::make_unique<TForListe>();
        list->SetForlisteNavn(name);
        for (const QString &feed : feeds)
            addFeed(*list, feed, 0.2);
        return list;
    }
    static double priceIn(const TForListe &list, const char *feed)
    {
        return list.FinnForNodeFraNavn(QLatin1String(feed))->Pris();
    }

    FixedClock m_clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
    test::ScriptedMessages m_messages;
    ModelRegister m_reg;
    TForListe *m_own = nullptr;
    TForListe *m_other = nullptr;
    TForListe *m_without = nullptr;
    TForListe *m_guaranty = nullptr;
    TStall *m_stall = nullptr;
};

TEST_F(FeedPriceBroadcastTest, TargetsLeaveOutTheListItselfAndGuarantyLists)
{
    const QList<TForListe *> targets = PriceBroadcastTargets(m_reg, *m_own);
    EXPECT_EQ(targets, (QList<TForListe *>{m_other, m_without, m_stall->ForListe()}));
    EXPECT_EQ(PriceBroadcastName(*m_other), "Ander");
    EXPECT_EQ(PriceBroadcastName(*m_stall->ForListe()), m_stall->ForListe()->ForlisteNavn());
    // A stable's list without a name is shown by its stable.
    m_stall->ForListe()->SetForlisteNavn(QString());
    EXPECT_EQ(PriceBroadcastName(*m_stall->ForListe()), "[Zonnehoeve]");
}

TEST_F(FeedPriceBroadcastTest, PriceReachesTickedListsStablesAndHorses)
{
    struct Case {
        bool horses;
        double horsePrice;
    };
    for (const Case c : {Case{false, 0.2}, Case{true, 0.35}}) {
        for (THest *horse : m_stall->Hester())
            horse->ForListe()->FinnForNodeFraNavn("Hooi")->SetPris(0.2);
        QList<QPointer<TForListe>> ticked{m_other, m_without, m_stall->ForListe()};
        const Result<FeedPriceStored> outcome = StoreFeedPrice(*m_own, "Hooi", 0.35, ticked, c.horses);
        ASSERT_TRUE(outcome.ok()) << outcome.error().toStdString();
        EXPECT_TRUE(outcome->stored);
        EXPECT_EQ(outcome->listsChanged, 2);  // the list without the feed is not written
        EXPECT_DOUBLE_EQ(priceIn(*m_own, "Hooi"), 0.35);
        EXPECT_DOUBLE_EQ(priceIn(*m_own, "Brok"), 0.2);
        EXPECT_DOUBLE_EQ(priceIn(*m_other, "Hooi"), 0.35);
        EXPECT_DOUBLE_EQ(priceIn(*m_stall->ForListe(), "Hooi"), 0.35);
        EXPECT_DOUBLE_EQ(priceIn(*m_guaranty, "Hooi"), 0.2);
        for (THest *horse : m_stall->Hester())
            EXPECT_DOUBLE_EQ(priceIn(*horse->ForListe(), "Hooi"), c.horsePrice);
    }
    // The ticked loose list is saved in its file with the new price.
    TForListe back;
    EXPECT_TRUE(back.LoadFromFile(m_other->GenerateDefaultFileName()));
    EXPECT_DOUBLE_EQ(priceIn(back, "Hooi"), 0.35);
    EXPECT_FALSE(QFile::exists(m_without->GenerateDefaultFileName()));
}

TEST_F(FeedPriceBroadcastTest, StableListPassesThePriceToItsHorses)
{
    QSignalSpy feeding(&m_stall->Hester().first()->Beregning(), &THestBeregning::changed);
    const Result<FeedPriceStored> outcome = StoreFeedPrice(*m_stall->ForListe(), "Hooi", 0.5, {}, true);
    ASSERT_TRUE(outcome.ok()) << outcome.error().toStdString();
    EXPECT_TRUE(outcome->stored);
    for (THest *horse : m_stall->Hester())
        EXPECT_DOUBLE_EQ(priceIn(*horse->ForListe(), "Hooi"), 0.5);
    // The horse's figures announce the new price once, window or not.
    QCoreApplication::processEvents();
    EXPECT_EQ(feeding.count(), 1);
}

TEST_F(FeedPriceBroadcastTest, AFeedTheListLacksChangesNothing)
{
    const Result<FeedPriceStored> outcome = StoreFeedPrice(*m_own, "Onbekend", 9.0, {m_other}, true);
    ASSERT_TRUE(outcome.ok()) << outcome.error().toStdString();
    EXPECT_FALSE(outcome->stored);
    EXPECT_EQ(outcome->listsChanged, 0);
    EXPECT_DOUBLE_EQ(priceIn(*m_other, "Hooi"), 0.2);
}

// A ticked list that cannot be saved (a folder stands where its file goes) keeps the price
// and does not stop the next one; the result fails, naming the list and the reason.
TEST_F(FeedPriceBroadcastTest, AListThatCannotBeSavedIsNamedAndTheOthersAreSaved)
{
    const QString blocked = m_other->GenerateDefaultFileName();
    QFile::remove(blocked);
    ASSERT_TRUE(QDir().mkpath(blocked));
    const Result<FeedPriceStored> outcome = StoreFeedPrice(*m_own, "Hooi", 0.4, {m_other, m_stall->ForListe()}, false);
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error().startsWith(QStringLiteral("Ander: "))) << outcome.error().toStdString();
    EXPECT_FALSE(outcome.error().contains(QLatin1Char('\n'))) << "one line for the one list";
    EXPECT_DOUBLE_EQ(priceIn(*m_own, "Hooi"), 0.4);
    EXPECT_DOUBLE_EQ(priceIn(*m_other, "Hooi"), 0.4);
    EXPECT_DOUBLE_EQ(priceIn(*m_stall->ForListe(), "Hooi"), 0.4);
    QDir(blocked).removeRecursively();
}

}  // namespace
}  // namespace havrion
