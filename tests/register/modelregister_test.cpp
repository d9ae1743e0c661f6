#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <memory>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// A save folder with the stables "Oost" (Blesen, Storm) and "West" (Bles), and two feed
// list files in a feeds folder, written through the model itself.
class ModelRegisterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        static int run = 0;
        const QString root = test::testRoot() + QStringLiteral("/register%1/").arg(++run);
        m_save = root + QStringLiteral("save/");
        m_feeds = root + QStringLiteral("feeds/");
        QDir().mkpath(m_save);
        QDir().mkpath(m_feeds);
        preferences().SetActiveSaveDirectory(m_save);
        setClock(&m_clock);
        registerStableClasses();
    }
    void TearDown() override
    {
        setClock(nullptr);
        DestroyPreferences();
        // Later tests start from the default preferences.
        QFile::remove(TPreferences::PreferenceFileName());
    }

    void writeStable(const QString &name, const QStringList &horses, const QString &owner = {})
    {
        TStall stall;
        stall.SetstallNavn(name);
        auto *hay = new TFor(stall.ForListe());
        hay->SetFornavn(QStringLiteral("Hooi"));
        stall.ForListe()->Add(hay);
        for (const QString &horseName : horses) {
            THest *horse = stall.OpprettNyHest();
            horse->SetNavn(horseName);
            horse->SetEierNavn(owner);
        }
        ASSERT_TRUE(stall.LagreStallen());
        ASSERT_TRUE(stall.LagreStallenshester());
    }
    void writeFeedList(const QString &name)
    {
        TForListe list;
        list.SetForlisteNavn(name);
        EXPECT_TRUE(list.writeToFile(m_feeds + name + FeedListExtension));
    }

    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
    QString m_save;
    QString m_feeds;
};

TEST_F(ModelRegisterTest, BuildsStablesHorsesAndFeedListsFromTheSaveFolderWithoutATree)
{
    writeStable(QStringLiteral("West"), {QStringLiteral("Bles")}, QStringLiteral("Piet"));
    writeStable(QStringLiteral("Oost"), {QStringLiteral("Storm"), QStringLiteral("Blesen")}, QStringLiteral("Anna"));
    writeFeedList(QStringLiteral("Winter"));
    writeFeedList(QStringLiteral("Zomer"));
    // A folder without a stable file, and a hidden one, are no stables.
    QDir().mkpath(m_save + QStringLiteral("Leeg"));
    QDir().mkpath(m_save + QStringLiteral(".cache"));

    // As the program starts: the feed lists of the feeds folder, then the save folder.
    ModelRegister reg;
    QSignalSpy added(&reg, &ModelRegister::topObjectAdded);
    for (const QString &name : {QStringLiteral("Winter"), QStringLiteral("Zomer")}) {
        const Outcome read = reg.LegginnForliste(m_feeds + name + FeedListExtension);
        EXPECT_TRUE(read) << read.error().toStdString();
    }
    QStringList checks, errors;
    reg.LoadSaveFolder(SaveFolder(m_save), &checks, &errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(checks.isEmpty());
    EXPECT_EQ(added.count(), 4);

    // Feed lists go before the stables; stables in name order, horses in name order.
    EXPECT_EQ(reg.Navneliste_GlobaleForlister(), (QStringList{QStringLiteral("Winter"), QStringLiteral("Zomer")}));
    EXPECT_EQ(reg.LeverStallNavneListe(), (QStringList{QStringLiteral("Oost"), QStringLiteral("West")}));
    EXPECT_EQ(reg.AntallStallerRegistrert(), 2);
    EXPECT_EQ(qobject_cast<TForListe *>(reg.topObjects().first())->ForlisteNavn(), QStringLiteral("Winter"));
    EXPECT_EQ(reg.LeverHesteNavnListe(QStringLiteral("Oost")),
              (QStringList{QStringLiteral("Blesen"), QStringLiteral("Storm")}));
    EXPECT_EQ(reg.LeverAntallHester_prStall(QStringLiteral("West")), 1);
    EXPECT_EQ(reg.LeverTotalHesteNavnListe(true),
              (QStringList{QStringLiteral("Blesen  [Oost]"), QStringLiteral("Storm  [Oost]"),
                           QStringLiteral("Bles  [West]")}));
    EXPECT_EQ(reg.LeverTotalOwnersList(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Piet")}));
    EXPECT_EQ(reg.LeverHesterPrEier(QStringLiteral("Anna")),
              (QStringList{QStringLiteral("Blesen"), QStringLiteral("Storm")}));
    EXPECT_EQ(reg.Navneliste_AlleForlister(),
              (QStringList{QStringLiteral("Winter"), QStringLiteral("Zomer"), QStringLiteral("Voederlijst_Oost"),
                           QStringLiteral("Voederlijst_West")}));

    TStall *oost = reg.LeverStallNode(QStringLiteral("Oost"));
    ASSERT_TRUE(oost);
    EXPECT_EQ(oost->parent(), &reg);
    EXPECT_EQ(oost->StallOwnerNode(), nullptr);
    EXPECT_EQ(oost->ForListe()->AntallFor(), 1);
    THest *storm = reg.LeverHesteNode_prStall(QStringLiteral("Oost"), QStringLiteral("Storm"));
    ASSERT_TRUE(storm);
    EXPECT_EQ(storm->parent(), oost);
    EXPECT_EQ(storm->StallNavn(), QStringLiteral("Oost"));
    EXPECT_EQ(reg.LeverHesteNode_prStall(QStringLiteral("West"), QStringLiteral("Storm")), nullptr);
    EXPECT_EQ(reg.LeverHesteNode_prStall(QString(), QStringLiteral("Storm")), nullptr);
    EXPECT_EQ(reg.LeverForlisteNode(QStringLiteral("Zomer")), reg.GlobaleForlister().at(1));
    EXPECT_EQ(reg.LeverForlisteNode(QStringLiteral("Voederlijst_West")),
              reg.LeverStallNode(QStringLiteral("West"))->ForListe());
    EXPECT_EQ(reg.LeverForlisteNode(QStringLiteral("Bles")),
              reg.LeverHesteNode_prStall(QStringLiteral("West"), QStringLiteral("Bles")));
    EXPECT_EQ(reg.LeverForlisteNode(QStringLiteral("Niets")), nullptr);
    EXPECT_TRUE(reg.FeedListInTree(oost->ForListe()));
    EXPECT_FALSE(reg.FeedListInTree(storm->ForListe()));
    EXPECT_FALSE(reg.ModellStallFinnes());
    EXPECT_TRUE(m_messages.records.empty());
}

// A stable folder whose name is not valid UTF-8 is listed with the unreadable files; the
// other stables load.
TEST_F(ModelRegisterTest, AStableFolderWhoseNameIsNotUtf8IsListedAsUnreadable)
{
    writeStable(QStringLiteral("West"), {QStringLiteral("Bles")});
    const QByteArray raw = QFile::encodeName(m_save) + "Stal\xFF";
    ASSERT_EQ(::mkdir(raw.constData(), 0755), 0);
    ASSERT_EQ(::link(QFile::encodeName(m_save + QStringLiteral("West/West.hvs")).constData(),
                     (raw + "/Stal\xFF.hvs").constData()),
              0);
    ModelRegister reg;
    QStringList checks, errors;
    reg.LoadSaveFolder(SaveFolder(m_save), &checks, &errors);
    EXPECT_EQ(reg.LeverStallNavneListe(), QStringList{QStringLiteral("West")});
    ASSERT_EQ(errors.size(), 1) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors.first().contains(QStringLiteral("Stal\uFFFD"))) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains(QStringLiteral("geen geldige UTF-8"))) << errors.first().toStdString();
}

TEST_F(ModelRegisterTest, AStableLoadsWithItsHorsesAndWithoutATree)
{
    writeStable(QStringLiteral("Oost"), {QStringLiteral("Storm"), QStringLiteral("Blesen")});
    // A damaged horse file is left out with its reason; a folder named like a horse file
    // and a folder without a horse file are no horses.
    QDir().mkpath(m_save + QStringLiteral("Oost/Kapot"));
    ASSERT_TRUE(
        test::writeFileBytes(m_save + QStringLiteral("Oost/Kapot/Kapot.hvr"), "object THest\r\n  Navn = 'x\r\n"));
    QDir().mkpath(m_save + QStringLiteral("Oost/Oud.hvr"));
    QDir().mkpath(m_save + QStringLiteral("Oost/Leeg"));
    // Nor is a folder whose horse file is a folder.
    QDir().mkpath(m_save + QStringLiteral("Oost/Map/Map.hvr"));

    QStringList checks, errors;
    Result<std::unique_ptr<TStall>> read =
        LoadStableFolder(SaveFolder(m_save), QStringLiteral("Oost"), &checks, &errors);
    ASSERT_TRUE(read && *read) << read.error().toStdString();
    std::unique_ptr<TStall> stall = read.take();
    EXPECT_EQ(stall->Hesteliste(), (QStringList{QStringLiteral("Blesen"), QStringLiteral("Storm")}));
    EXPECT_EQ(stall->StallensHestObjekt(1)->parent(), stall.get());
    EXPECT_EQ(stall->ForListe()->ForlisteNavn(), QStringLiteral("Voederlijst_Oost"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("Kapot.hvr")));
    // New horses of a loaded stable number on from what it holds.
    EXPECT_EQ(stall->OpprettNyHest()->Navn(), QStringLiteral("Mijn paard1"));
    EXPECT_EQ(stall->AntallHester(), 3);

    // No stable file: no stable and no error; a damaged stable file: the reason.
    const Result<std::unique_ptr<TStall>> none =
        LoadStableFolder(SaveFolder(m_save), QStringLiteral("Geen"), &checks, &errors);
    EXPECT_TRUE(none.ok());
    EXPECT_FALSE(*none);
    QDir().mkpath(m_save + QStringLiteral("Stuk"));
    ASSERT_TRUE(
        test::writeFileBytes(m_save + QStringLiteral("Stuk/Stuk.hvs"), "object TStall\r\n  StallNoMeals = 'x'\r\n"));
    const Result<std::unique_ptr<TStall>> damaged =
        LoadStableFolder(SaveFolder(m_save), QStringLiteral("Stuk"), &checks, &errors);
    EXPECT_FALSE(damaged);
    EXPECT_TRUE(damaged.error().contains(QStringLiteral("Stuk.hvs"))) << damaged.error().toStdString();
}

TEST_F(ModelRegisterTest, FeedListsTakeTheirPlaceInTreeOrder)
{
    const auto list = [](const QString &name, bool guaranty = false) {
        auto l = std::make_unique<TForListe>();
        l->SetForlisteNavn(name);
        l->SetErGarantiForliste(guaranty);
        return l;
    };
    const auto stall = [](const QString &name) {
        auto s = std::make_unique<TStall>();
        s->SetstallNavn(name);
        return s;
    };
    const auto order = [](const ModelRegister &r) {
        QStringList names;
        for (QObject *o : r.topObjects())
            names.append(qobject_cast<TStall *>(o) ? qobject_cast<TStall *>(o)->stallNavn()
                                                   : qobject_cast<TForListe *>(o)->ForlisteNavn());
        return names;
    };
    ModelRegister reg;
    // No feed list at the top yet: a list goes last, even after a stable.
    reg.AddStall(stall(QStringLiteral("S1")));
    reg.AddGlobalFeedlist(list(QStringLiteral("L1")));
    reg.AddGlobalFeedlist(list(QStringLiteral("L2")));
    EXPECT_EQ(order(reg), (QStringList{QStringLiteral("S1"), QStringLiteral("L1"), QStringLiteral("L2")}));

    ModelRegister other;
    other.AddGlobalFeedlist(list(QStringLiteral("L1")));
    other.AddGlobalFeedlist(list(QStringLiteral("L2")));  // only lists: last
    other.AddStall(stall(QStringLiteral("S1")));
    other.AddGlobalFeedlist(list(QStringLiteral("L3")));              // before the first stable
    other.AddGlobalFeedlist(list(QStringLiteral("Garantie"), true));  // first of all
    EXPECT_EQ(order(other), (QStringList{QStringLiteral("Garantie"), QStringLiteral("L1"), QStringLiteral("L2"),
                                         QStringLiteral("L3"), QStringLiteral("S1")}));
    // Two stables of one name: the first is found by name, the last holds the horses looked
    // up by stable and horse name.
    TStall *second = other.AddStall(stall(QStringLiteral("S1")));
    THest *horse = second->OpprettNyHest();
    EXPECT_EQ(other.LeverStallNode(QStringLiteral("S1")), other.Staller().first());
    EXPECT_EQ(other.LeverHesteNode_prStall(QStringLiteral("S1"), horse->Navn()), horse);
}

TEST_F(ModelRegisterTest, StructuralChangesAreAnnouncedInPairs)
{
    ModelRegister reg;
    QStringList events;
    QObject::connect(&reg, &ModelRegister::topObjectAboutToBeAdded,
                     [&](int i) { events << QStringLiteral("+top?%1").arg(i); });
    QObject::connect(&reg, &ModelRegister::topObjectAdded,
                     [&](QObject *, int i) { events << QStringLiteral("+top%1").arg(i); });
    QObject::connect(&reg, &ModelRegister::topObjectAboutToBeRemoved,
                     [&](QObject *, int i) { events << QStringLiteral("-top?%1").arg(i); });
    QObject::connect(&reg, &ModelRegister::topObjectRemoved, [&](QObject *) { events << QStringLiteral("-top"); });
    QObject::connect(&reg, &ModelRegister::topObjectRenamed, [&](QObject *) { events << QStringLiteral("~top"); });
    QObject::connect(&reg, &ModelRegister::horseAboutToBeAdded,
                     [&](TStall *, int i) { events << QStringLiteral("+horse?%1").arg(i); });
    QObject::connect(&reg, &ModelRegister::horseAdded,
                     [&](TStall *, THest *, int i) { events << QStringLiteral("+horse%1").arg(i); });
    QObject::connect(&reg, &ModelRegister::horseAboutToBeRemoved,
                     [&](TStall *, THest *, int i) { events << QStringLiteral("-horse?%1").arg(i); });
    QObject::connect(&reg, &ModelRegister::horseRemoved,
                     [&](TStall *, THest *) { events << QStringLiteral("-horse"); });
    QObject::connect(&reg, &ModelRegister::horseRenamed,
                     [&](TStall *, THest *) { events << QStringLiteral("~horse"); });

    TStall *stall = reg.AddStall(std::make_unique<TStall>());
    THest *first = stall->OpprettNyHest();
    stall->OpprettNyHest();
    ASSERT_TRUE(first->RegistrerNyttNavn(QStringLiteral("Storm")));
    ASSERT_TRUE(stall->RegistrerNyttStallNavn(QStringLiteral("Oost")));
    ASSERT_TRUE(stall->SlettHest(QStringLiteral("Storm")));
    delete stall->StallensHestObjekt(0);
    std::unique_ptr<TStall> taken = reg.TakeStall(stall);
    EXPECT_EQ(events, (QStringList{QStringLiteral("+top?0"), QStringLiteral("+top0"), QStringLiteral("+horse?0"),
                                   QStringLiteral("+horse0"), QStringLiteral("+horse?1"), QStringLiteral("+horse1"),
                                   QStringLiteral("~horse"), QStringLiteral("~top"), QStringLiteral("-horse?0"),
                                   QStringLiteral("-horse"), QStringLiteral("-horse?0"), QStringLiteral("-horse"),
                                   QStringLiteral("-top?0"), QStringLiteral("-top")}));
    // A stable taken out no longer reports to the register.
    events.clear();
    taken->OpprettNyHest();
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ModelRegisterTest, AHorseAndItsStableKnowTheirRegisterUntilTheyLeaveIt)
{
    ModelRegister reg;
    TStall *stall = reg.AddStall(std::make_unique<TStall>());
    THest *horse = stall->OpprettNyHest();
    EXPECT_EQ(RegisterOf(horse), &reg);
    EXPECT_EQ(RegisterOf(stall), &reg);
    EXPECT_EQ(RegisterOf(&reg), nullptr);  // a register belongs to no register
    EXPECT_EQ(RegisterOf(nullptr), nullptr);

    std::unique_ptr<TStall> taken = reg.TakeStall(stall);
    EXPECT_EQ(RegisterOf(horse), nullptr);
}

}  // namespace
}  // namespace havrion
