#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>
#include <cerrno>
#include <functional>
#include <memory>
#include <sys/stat.h>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedtestdata.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "horses_xml/horsecollection.h"
#include "horses_xml/stable.h"
#include "horses_xml/stablepricepassing.h"
#include "horses_xml/xmlmodelio.h"
#include "platform/safesave.h"
#include "support/developerlog.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "support/xmltestsupport.h"
#include "support/xmltestsupport.h"

namespace havrion {
namespace {

// ---- Horse collection ----------------------------------------------------------------------

TEST(HorseCollectionTest, TwoHorsesOfOneNameAreKeptAndListedOnce)
{
    THorseCollection collection;
    THorse a("Twin"), b("Twin"), c("Alpha");
    const int ka = collection.AddHorse(&a);
    const int kb = collection.AddHorse(&b);
    collection.AddHorse(&c);
    EXPECT_NE(ka, kb);
    EXPECT_EQ(collection.Count(), 3);
    EXPECT_TRUE(collection.HasHorse("Twin"));
    EXPECT_FALSE(collection.HasHorse("twin"));
    QStringList names{"old"};
    collection.GetHorseList(names);
    EXPECT_EQ(names, QStringList({"Alpha", "Twin"}));
    const THorse *found = collection.GetHorse(QStringLiteral("Twin"));
    EXPECT_TRUE(found == &a || found == &b);
    EXPECT_EQ(collection.GetHorseName(ka), "Twin");
    collection.Clear();
}

TEST(HorseCollectionTest, RemovingAnAbsentKeyChangesNothingAndRemovalKeepsTheHorse)
{
    THorseCollection collection;
    auto horse = std::make_unique<THorse>("Solo");
    const int key = collection.AddHorse(horse.get());
    QSignalSpy removed(&collection, &THorseCollection::horseRemoved);
    collection.RemoveHorse(key == 0 ? 1 : 0);
    EXPECT_EQ(collection.Count(), 1);
    EXPECT_EQ(removed.count(), 0);
    collection.RemoveHorse(key);
    EXPECT_EQ(collection.Count(), 0);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(horse->HorseName(), "Solo");
    EXPECT_EQ(collection.GetHorse(key), nullptr);
    EXPECT_EQ(collection.GetHorseName(key), "");
}

TEST(HorseCollectionTest, AFullCollectionRefusesInsteadOfDrawingForever)
{
    THorseCollection collection;
    THorse horse("Many");
    for (int i = 0; i < 10000; ++i)
        ASSERT_GE(collection.AddHorse(&horse), 0);
    EXPECT_EQ(collection.AddHorse(&horse), -1);
    EXPECT_EQ(collection.Count(), 10000);
    collection.Clear();
}

TEST(HorseCollectionTest, AHorseFreedElsewhereLeavesTheCollection)
{
    THorseCollection collection;
    auto *horse = new THorse("Gone");
    collection.AddHorse(horse);
    delete horse;
    EXPECT_EQ(collection.Count(), 0);
}

TEST(HorseCollectionTest, WritesAndReadsItsHorses)
{
    THorseCollection empty;
    QStringList lines;
    empty.HorseDictAsXML(lines, 2);
    EXPECT_EQ(lines, QStringList({"  <HorseCollection>", "  </HorseCollection>"}));

    THorseCollection collection;
    THorse a("A"), b("B");
    a.SetHorseOwner("Eier A");
    collection.AddHorse(&a);
    collection.AddHorse(&b);
    lines.clear();
    collection.HorseDictAsXML(lines, 0);
    THorseCollection read;
    read.LoadFromXMLNode(test::parseXml(lines)->root());
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.GetHorse(QStringLiteral("A"))->HorseOwner(), "Eier A");
    EXPECT_NE(read.GetHorse(QStringLiteral("A")), &a);
    EXPECT_EQ(read.GetHorse(QStringLiteral("A"))->parent(), &read);
    collection.Clear();
}

TEST(HorseCollectionTest, CopyIsNotBuilt)
{
    test::ScriptedMessages messages;
    THorseCollection collection;
    const Result<THorse *> copy = collection.GetHorseCopy(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.error(), QStringLiteral("Not Implemented"));
    EXPECT_TRUE(messages.records.empty());
}

// ---- Stable ------------------------------------------------------------------------------------

using test::CollectionScope;

// Each stored field of the stable is set through its setter: a real change is announced
// once, the same value not at all. The collection announces its own fields the same way.
TEST(StableTest, EachSetterAnnouncesOnlyARealChange)
{
    CollectionScope feeds{};
    TStable stable("Stal");
    const std::vector<std::pair<const char *, std::function<void()>>> edits = {
        {"model stable", [&] { stable.SetIsModelHorseStable(true); }},
        {"meal count", [&] { stable.SetNumberOfMeals(2); }},
        {"meal hours", [&] { stable.SetMealHours({"25200", "64800"}); }},
        {"diary", [&] { stable.SetStableDiary({"Hooi bestellen"}); }},
    };
    for (const auto &[what, edit] : edits) {
        QSignalSpy changed(&stable, &StreamedObject::changed);
        edit();
        EXPECT_EQ(changed.count(), 1) << what;
        edit();
        EXPECT_EQ(changed.count(), 1) << what << " again";
    }
    EXPECT_NE(stable.GetCheckSumNow(), stable.StartChecksum());
    stable.TakeStartChecksum();
    EXPECT_EQ(stable.GetCheckSumNow(), stable.StartChecksum());

    THorseCollection collection;
    QSignalSpy collectionChanged(&collection, &THorseCollection::changed);
    collection.SetCollFileName("paarden.xml");
    collection.SetCollFileName("paarden.xml");
    collection.SetLastUpdated(QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
    collection.SetLastUpdated(QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
    EXPECT_EQ(collectionChanged.count(), 2);
    EXPECT_EQ(collection.CollFileName(), "paarden.xml");
}

QString stableFile(const QString &name, const QStringList &lines)
{
    const QString path = test::testRoot() + "/" + name;
    QString text;
    for (const QString &line : lines)
        text += line + "\r\n";
    EXPECT_TRUE(test::writeFileBytes(path, text.toUtf8()));
    return path;
}

const QStringList kStableFixture{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                 "<Stable>",
                                 "  <StableName>Nordstall</StableName>",
                                 "  <StableOwner>Kari &amp; Ola</StableOwner>",
                                 "  <ModelStable>true</ModelStable>",
                                 "  <MealHours>",
                                 "    <Item>25200</Item>",
                                 "    <Item>43200</Item>",
                                 "    <Item>0</Item>",
                                 "  </MealHours>",
                                 "  <StableDiary>",
                                 "    <Item>{\\rtf1\\ansi Notat}</Item>",
                                 "  </StableDiary>",
                                 "  <HorseCollection>",
                                 "    <Horse>",
                                 "      <name>Blakken</name>",
                                 "      <HorseOwner>Kari</HorseOwner>",
                                 "      <HorseContact></HorseContact>",
                                 "    </Horse>",
                                 "    <Horse>",
                                 "      <name>Svarten</name>",
                                 "    </Horse>",
                                 "  </HorseCollection>",
                                 "  <FeedList>",
                                 "    <Name>Voederlijst Nordstall</Name>",
                                 "    <LastUpdated>01/02/2024/08/00</LastUpdated>",
                                 "    <FeedInfo>",
                                 "      <FeedID>5</FeedID>",
                                 "      <Kilo>2.5</Kilo>",
                                 "      <Price>3.75</Price>",
                                 "    </FeedInfo>",
                                 "  </FeedList>",
                                 "</Stable>"};

TEST(StableTest, ANewStableHasFourMealsAndAnEmptyEntryPerKnownFeed)
{
    CollectionScope feeds{{5, TFeedType::hay}, {-3, TFeedType::concentrate}};
    TStable stable("Ny");
    EXPECT_EQ(stable.NumberOfMeals(), 4);
    EXPECT_EQ(stable.MealHours(), QStringList({"28800", "43200", "57600", "72000"}));
    EXPECT_EQ(stable.FeedList().Count(), 2);
    EXPECT_TRUE(stable.FeedList().HasFeed(-3));
    EXPECT_DOUBLE_EQ(stable.FeedList().GetKilo(5), 0);
    EXPECT_EQ(stable.FeedList().FeedListName(), "Voederlijst-Ny");
}

TEST(StableTest, ReadsAHandWrittenFileWithItsHorsesAndStoredFeedValues)
{
    // The new stable's list holds an empty entry for feed 5: the stored kilos must win.
    CollectionScope feeds{{5, TFeedType::hay}, {6, TFeedType::hay}};
    const auto result = ReadStableFile(stableFile("nord.xml", kStableFixture));
    ASSERT_TRUE(result) << result.error().toStdString();
    const auto &stable = *result;
    EXPECT_EQ(stable->StableName(), "Nordstall");
    EXPECT_EQ(stable->StableOwner(), "Kari & Ola");
    EXPECT_TRUE(stable->IsModelHorseStable());
    EXPECT_EQ(stable->NumberOfMeals(), 3);
    EXPECT_EQ(stable->StableDiary(), QStringList({"{\\rtf1\\ansi Notat}"}));
    EXPECT_DOUBLE_EQ(stable->FeedList().GetKilo(5), 2.5);
    EXPECT_DOUBLE_EQ(stable->FeedList().GetPrice(5), 3.75);
    EXPECT_EQ(stable->FeedList().OwnerStable(), stable.get());
    EXPECT_EQ(stable->GetHorseList(), QStringList({"Blakken", "Svarten"}));
    for (const QString &name : stable->GetHorseList()) {
        EXPECT_EQ(stable->GetHorse(name)->OwnerStablePtr(), stable.get());
        EXPECT_EQ(stable->GetHorse(name)->parent(), stable.get());
    }
    EXPECT_EQ(stable->StartChecksum(), stable->GetCheckSumNow());
}

TEST(StableTest, SavedStableReadsBackTheSame)
{
    test::ScriptedMessages messages;
    TStable stable("Sør & <Vest>");
    stable.SetStableOwner("Eier \"E\"");
    stable.SetMealHours({"28800", "43200", "72000"});
    stable.SetStableDiary({"{\\rtf1 a}", "b"});
    stable.FeedList().Add(7, std::make_unique<TFeedInfo>(1.5, 2.5));
    auto *horse = new THorse("Blakken");
    horse->EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2024, 1, 1), 499.6); });
    stable.AddHorse(horse);
    const QString file = test::testRoot() + "/sor.xml";
    ASSERT_TRUE(stable.Savetofile(file));
    const QByteArray bytes = test::readFileBytes(file);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Stable>\r\n"));
    const auto result = ReadStableFile(file);
    ASSERT_TRUE(result) << result.error().toStdString();
    const auto &read = *result;
    EXPECT_EQ(read->NumberOfMeals(), 3);
    EXPECT_EQ(read->StableAsXMLString(), stable.StableAsXMLString());
    EXPECT_EQ(read->GetCheckSumNow(), stable.GetCheckSumNow());
    EXPECT_DOUBLE_EQ(read->GetHorse("Blakken")->LastBodyWeight(), 499.6);
    EXPECT_TRUE(messages.records.empty());
}

// Texts that a parser would change or refuse go through a save and a load as they were
// typed, but for the control characters XML cannot hold, which are left out: the file
// always reads.
struct SurvivingText {
    const char *what;
    QString typed;
    QString read;
};

class StableTextsSurviveTest : public ::testing::TestWithParam<SurvivingText> {};

TEST_P(StableTextsSurviveTest, EveryFieldReadsBackAsWrittenAndTheFileReads)
{
    test::ScriptedMessages messages;
    const SurvivingText c = GetParam();
    TStable stable("Stal");
    stable.SetStableOwner(c.typed);
    stable.SetStableDiary({c.typed, QStringLiteral("b")});
    auto *horse = new THorse(c.typed);
    horse->SetHorseOwner(c.typed);
    horse->SetHorseContactPerson(c.typed);
    horse->EditData([&](TAnimalData &data) { data.FathersName = c.typed; });
    horse->EditBreed([&](TBreed &breed) { breed.GlobalName = c.typed; });
    horse->EditBreed([&](TBreed &breed) { breed.SetAliasName(31, c.typed); });
    horse->EditUserInfo([&](THorseUserInfo &info) { info.slHorseDiary = {c.typed}; });
    stable.AddHorse(horse);
    const QString file = test::testRoot() + QStringLiteral("/texts_%1.xml").arg(QLatin1String(c.what));
    ASSERT_TRUE(stable.Savetofile(file));
    const auto result = ReadStableFile(file);
    ASSERT_TRUE(result) << result.error().toStdString();
    const auto &read = *result;
    EXPECT_EQ(read->StableOwner(), c.read);
    EXPECT_EQ(read->StableDiary(), QStringList({c.read, QStringLiteral("b")}));
    ASSERT_EQ(read->Horses().Count(), 1);
    const THorse *back = read->Horses().HorsesInOrder().first();
    EXPECT_EQ(back->HorseName(), c.read);
    EXPECT_EQ(back->HorseOwner(), c.read);
    EXPECT_EQ(back->HorseContactPerson(), c.read);
    EXPECT_EQ(back->Data().FathersName, c.read);
    EXPECT_EQ(back->Breed().GlobalName, c.read);
    EXPECT_EQ(back->Breed().DisplayName(31), c.read);
    EXPECT_EQ(back->UserInfo().slHorseDiary, QStringList{c.read});
    // What was read is written to the same bytes again.
    EXPECT_EQ(read->StableAsXMLString(), (*ReadStableFile(file))->StableAsXMLString());
    EXPECT_TRUE(messages.records.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StableTextsSurviveTest,
    ::testing::Values(SurvivingText{"control", QStringLiteral("Ka\u0001ri\u000Bson"), QStringLiteral("Karison")},
                      SurvivingText{"blanks", QStringLiteral("   "), QStringLiteral("   ")},
                      SurvivingText{"nbsp", QStringLiteral("\u00A0"), QStringLiteral("\u00A0")},
                      SurvivingText{"cr", QStringLiteral("a\rb"), QStringLiteral("a\rb")},
                      SurvivingText{"crlf", QStringLiteral("a\r\nb "), QStringLiteral("a\r\nb ")},
                      SurvivingText{"lf", QStringLiteral("Noord\nZuid"), QStringLiteral("Noord\nZuid")},
                      SurvivingText{"tab", QStringLiteral("a\tb"), QStringLiteral("a\tb")},
                      SurvivingText{"markup", QStringLiteral("]]> <x> & \"y\""), QStringLiteral("]]> <x> & \"y\"")}),
    [](const ::testing::TestParamInfo<SurvivingText> &info) { return std::string(info.param.what); });

// Older versions wrote control characters as they were: such a file reads, without them.
TEST(StableTest, AnOlderFileWithControlCharactersReads)
{
    const QString file = test::testRoot() + "/older_control.xml";
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Stable>\r\n"
              "  <StableName>Stal</StableName>\r\n  <StableOwner>Ka\x01ri\x0B</StableOwner>\r\n"
              "  <ModelStable>False</ModelStable>\r\n"
              "  <HorseCollection>\r\n    <Horse>\r\n      <name>Blakken</name>\r\n"
              "      <HorseOwner>\x1F</HorseOwner>\r\n    </Horse>\r\n  </HorseCollection>\r\n</Stable>\r\n");
    out.close();
    const auto result = ReadStableFile(file);
    ASSERT_TRUE(result) << result.error().toStdString();
    const auto &read = *result;
    EXPECT_EQ(read->StableOwner(), "Kari");
    EXPECT_TRUE(read->HasHorse("Blakken"));
}

// Horses are written in the order they were added or read, so that an unchanged stable is
// written to the same bytes, save after save.
TEST(StableTest, AnUnchangedStableIsWrittenToTheSameBytes)
{
    test::ScriptedMessages messages;
    TStable stable("Stal");
    const QStringList names{"Eerste", "Tweede", "Derde", "Vierde", "Vijfde"};
    for (const QString &name : names)
        stable.AddHorse(new THorse(name));
    const QString file = test::testRoot() + "/unchanged.xml";
    ASSERT_TRUE(stable.Savetofile(file));
    const QByteArray first = test::readFileBytes(file);
    for (int cycle = 0; cycle < 10; ++cycle) {
        const auto result = ReadStableFile(file);
        ASSERT_TRUE(result);
        const auto &read = *result;
        QStringList order;
        for (const THorse *horse : read->Horses().HorsesInOrder())
            order << horse->HorseName();
        EXPECT_EQ(order, names);
        EXPECT_EQ(read->GetCheckSumNow(), stable.GetCheckSumNow());
        ASSERT_TRUE(read->Savetofile(file));
        EXPECT_EQ(test::readFileBytes(file), first) << "cycle " << cycle;
    }
}

// ---- What a read takes from the clock --------------------------------------------------------

// A stable file whose feed lists (the stable's own and its horse's) hold their change date in
// one of the ways files hold it, or not at all.
struct StoredListDateCase {
    const char *name;
    QString lastUpdated;  // the element's line, or none
    bool dated;           // the file holds a date
};

void PrintTo(const StoredListDateCase &c, std::ostream *out) { *out << c.name; }

class StoredListDateTest : public ::testing::TestWithParam<StoredListDateCase> {
protected:
    void SetUp() override { setClock(&m_clock); }
    void TearDown() override { setClock(nullptr); }

    QString file() const
    {
        const QString date = GetParam().lastUpdated;
        QStringList lines{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                          "<Stable>",
                          "  <StableName>Datumstal</StableName>",
                          "  <ModelStable>false</ModelStable>",
                          "  <HorseCollection>",
                          "    <Horse>",
                          "      <name>Blakken</name>",
                          "      <FeedList>",
                          "        <Name>Blakken</Name>"};
        if (!date.isNull())
            lines << "        " + date;
        lines << "        <FeedInfo><FeedID>5</FeedID><Kilo>1.5</Kilo><Price>2</Price></FeedInfo>"
              << "      </FeedList>"
              << "    </Horse>"
              << "  </HorseCollection>"
              << "  <FeedList>"
              << "    <Name>Voederlijst Datumstal</Name>";
        if (!date.isNull())
            lines << "    " + date;
        lines << "    <FeedInfo><FeedID>5</FeedID><Kilo>2.5</Kilo><Price>3</Price></FeedInfo>"
              << "  </FeedList>"
              << "</Stable>";
        return stableFile(QStringLiteral("dates.xml"), lines);
    }
    void moveClock() { m_clock.set(m_clock.now().addDays(3).addSecs(4321)); }
    static QList<QDateTime> datesOf(const TStable &stable)
    {
        return {stable.FeedList().LastUpdated(), stable.GetHorse(QStringLiteral("Blakken"))->FeedList().LastUpdated()};
    }

    FixedClock m_clock{QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12))};
};

// A read takes no date from the clock: a list keeps the date its file holds, and one whose file
// holds none has none (unknown), read after read however far the clock moved; the second read
// is the first one again (same checksum, not modified). A save of the lists as read writes the
// dates the file held, and no date where it held none.
TEST_P(StoredListDateTest, AReadOfAnUnchangedFileGivesTheSameDatesWhenTheClockMoved)
{
    CollectionScope feeds{{5, TFeedType::hay}};
    const QString path = file();
    const auto first = ReadStableFile(path);
    ASSERT_TRUE(first) << first.error().toStdString();
    const QList<QDateTime> dates = datesOf(**first);
    for (const QDateTime &date : dates)
        EXPECT_EQ(date.isValid(), GetParam().dated) << date.toString().toStdString();
    moveClock();
    const auto second = ReadStableFile(path);
    ASSERT_TRUE(second);
    EXPECT_EQ(datesOf(**second), dates);
    EXPECT_EQ((*second)->GetCheckSumNow(), (*first)->GetCheckSumNow());
    EXPECT_EQ((*second)->StableAsXMLString().toStdString(), (*first)->StableAsXMLString().toStdString());
    EXPECT_FALSE((*second)->FeedList().IsModified());

    moveClock();
    ASSERT_TRUE((*second)->Savetofile(path));
    const QByteArray written = test::readFileBytes(path);
    if (!GetParam().dated) {
        EXPECT_FALSE(QRegularExpression(QStringLiteral("<LastUpdated>[^<]+</LastUpdated>"))
                         .match(QString::fromUtf8(written))
                         .hasMatch())
            << written.toStdString();
    }
    moveClock();
    const auto third = ReadStableFile(path);
    ASSERT_TRUE(third);
    EXPECT_EQ(datesOf(**third), dates);
    EXPECT_EQ((*third)->GetCheckSumNow(), (*first)->GetCheckSumNow());
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoredListDateTest,
    ::testing::Values(StoredListDateCase{"without the element", QString(), false},
                      StoredListDateCase{"with the element empty", QStringLiteral("<LastUpdated></LastUpdated>"), false},
                      StoredListDateCase{"with the element blank", QStringLiteral("<LastUpdated>  </LastUpdated>"), false},
                      StoredListDateCase{"with a date", QStringLiteral("<LastUpdated>02/01/2025/03/04</LastUpdated>"),
                                         true}),
    [](const ::testing::TestParamInfo<StoredListDateCase> &info) {
        return QString::fromLatin1(info.param.name).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

TEST(StableTest, LoadFromFileReplacesTheContentOnlyWhenTheFileReads)
{
    test::ScriptedMessages messages;
    CollectionScope feeds{};
    TStable stable("Before");
    stable.AddHorse(new THorse("Old"));
    QSignalSpy changed(&stable, &StreamedObject::changed);
    const QString lower = stableFile("lower.xml", QStringList(kStableFixture).replaceInStrings("Stable>", "stable>"));
    const Outcome wrong = stable.LoadFromFile(lower);
    EXPECT_FALSE(wrong);
    EXPECT_EQ(wrong.error(), "Error in " + lower + "\rWrong DocumentElement stable");
    EXPECT_TRUE(messages.records.empty());
    EXPECT_EQ(stable.StableName(), "Before");
    EXPECT_TRUE(stable.HasHorse("Old"));

    const QString badBool =
        stableFile("bool.xml", QStringList(kStableFixture).replaceInStrings("<ModelStable>true", "<ModelStable>maybe"));
    EXPECT_FALSE(stable.LoadFromFile(badBool));
    EXPECT_EQ(stable.StableName(), "Before");

    const QString broken = stableFile("broken.xml", QStringList{"<Stable><StableName>x</Stable>"});
    EXPECT_FALSE(stable.LoadFromFile(broken));
    EXPECT_EQ(changed.count(), 0);

    ASSERT_TRUE(stable.LoadFromFile(stableFile("good.xml", kStableFixture)));
    EXPECT_EQ(stable.StableName(), "Nordstall");
    EXPECT_FALSE(stable.HasHorse("Old"));
    EXPECT_EQ(stable.AntallHester(), 2);
    EXPECT_EQ(stable.GetHorse("Svarten")->OwnerStablePtr(), &stable);
    EXPECT_EQ(stable.FeedList().OwnerStable(), &stable);
    EXPECT_EQ(changed.count(), 1);
}

TEST(StableTest, FirstFreeHorseName)
{
    TStable stable("S");
    EXPECT_EQ(stable.GetFirstFreeHorsename("X"), "X");
    stable.AddHorse(new THorse("X"));
    stable.AddHorse(new THorse("X1"));
    EXPECT_EQ(stable.GetFirstFreeHorsename("X"), "X2");
    EXPECT_EQ(stable.GetFirstFreeHorsename("X1"), "X11");
}

TEST(StableTest, ChecksumCoversNameOwnerDiaryAndHorses)
{
    TStable stable("S");
    const int start = stable.GetCheckSumNow();
    stable.SetStableDiary(stable.StableDiary() + QStringList{"note"});
    const int withDiary = stable.GetCheckSumNow();
    EXPECT_NE(withDiary, start);
    stable.SetStableOwner("Owner");
    EXPECT_NE(stable.GetCheckSumNow(), withDiary);
    const int withOwner = stable.GetCheckSumNow();
    stable.AddHorse(new THorse("H"));
    EXPECT_NE(stable.GetCheckSumNow(), withOwner);
    const int withHorse = stable.GetCheckSumNow();
    stable.GetHorse("H")->EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2024, 1, 1), 400); });
    EXPECT_NE(stable.GetCheckSumNow(), withHorse);
}

TEST(StableTest, XmlStringAndTestReport)
{
    TStable stable("S");
    EXPECT_TRUE(stable.StableAsXMLString().startsWith("  <Stable>"));
    stable.FeedList().SetFeedListName(QString());
    QStringList lines;
    stable.StableAsXML(lines, 0);
    EXPECT_TRUE(lines.contains("    <Name>Voederlijst S</Name>"));
    EXPECT_TRUE(stable.Testreport().startsWith("Testreport S\r\nStableOwner \r\n#Feeds 0\r\n#Mealhours 4"));
}

TEST(StableTest, DiaryIsKeptAsRichText)
{
    TStable stable("S");
    QSignalSpy changed(&stable, &StreamedObject::changed);
    const QByteArray rtf = "{\\rtf1\\ansi\r\n{\\b Vet}\\par\r\n}";
    stable.SetDiaryRtf(rtf);
    EXPECT_EQ(stable.StableDiary().size(), 3);
    EXPECT_EQ(stable.DiaryRtf(), rtf);
    stable.SetDiaryRtf(rtf);
    EXPECT_EQ(changed.count(), 1);
}

// ---- Saving into the save folder ---------------------------------------------------------------

class StableSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saveFolder =
            test::testRoot() + "/save_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        QDir().mkpath(saveFolder);
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        preferences().SetActiveSaveDirectory(saveFolder);
    }
    void TearDown() override { DestroyPreferences(); }

    QString saveFolder;
    test::ScriptedMessages messages;
};

TEST_F(StableSaveTest, SavesIntoItsFolderAndTakesTheChecksum)
{
    TStable stable("Stall A");
    auto *horse = new THorse("Blakken");
    stable.AddHorse(horse);
    ASSERT_TRUE(stable.LagreStallen());
    EXPECT_TRUE(QFile::exists(saveFolder + "Stall A/Stall A.xml"));
    EXPECT_EQ(stable.StartChecksum(), stable.GetCheckSumNow());
    EXPECT_EQ(horse->HorseDirectory(), saveFolder + "Stall A/horses/Blakken/");
    EXPECT_TRUE(QDir(saveFolder + "Stall A/horses/Blakken").exists());
    EXPECT_EQ(horse->PathHorseInfoFileName(0), saveFolder + "Stall A/horses/Blakken/00Journaal_Blakken.rtf");
    horse->SetHorseOwner("Changed");
    EXPECT_TRUE(horse->IsModified());
    EXPECT_TRUE(horse->LagreHest());
    EXPECT_FALSE(horse->IsModified()) << "the horse as saved counts as saved";
    EXPECT_TRUE((*ReadStableFile(saveFolder + "Stall A/Stall A.xml"))->GetHorse("Blakken")->HorseOwner() == "Changed");
}

// The feed list's save writes the list and the horses given, over what the file holds; the
// stable's and the other horses' unsaved edits stay unsaved, and a stable without a file yet
// is saved whole.
TEST_F(StableSaveTest, TheFeedListsSaveWritesTheListAndTheGivenHorsesOnly)
{
    TStable fresh("Nieuw");
    fresh.SetStableOwner("Eigenaar");
    ASSERT_TRUE(fresh.LagreForlisteIStallfilen());
    EXPECT_FALSE(fresh.FeedList().IsModified());
    EXPECT_EQ((*ReadStableFile(saveFolder + "Nieuw/Nieuw.xml"))->StableOwner(), "Eigenaar");

    TStable stable("Stall B");
    auto *blakken = new THorse("Blakken");
    auto *storm = new THorse("Storm");
    stable.AddHorse(blakken);
    stable.AddHorse(storm);
    stable.FeedList().Add(-907, std::make_unique<TFeedInfo>(0, 0.18));
    ASSERT_TRUE(stable.LagreStallen());
    EXPECT_TRUE(stable.HorseStored(*blakken));
    EXPECT_EQ(HorsesWithNothingUnsaved(stable), (QList<const THorse *>{blakken, storm}));

    stable.SetStableOwner("Niet opgeslagen");
    storm->SetHorseOwner("Niet opgeslagen");
    EXPECT_FALSE(stable.HorseStored(*storm));
    EXPECT_EQ(HorsesWithNothingUnsaved(stable), QList<const THorse *>{blakken});
    stable.FeedList().SetPrice(-907, 0.31);
    blakken->FeedList().Add(-907, std::make_unique<TFeedInfo>(8, 0.31));
    storm->FeedList().Add(-907, std::make_unique<TFeedInfo>(6, 0.31));
    ASSERT_TRUE(stable.LagreForlisteIStallfilen({blakken}));

    const std::unique_ptr<TStable> stored = ReadStableFile(saveFolder + "Stall B/Stall B.xml").take();
    ASSERT_NE(stored, nullptr);
    EXPECT_DOUBLE_EQ(stored->FeedList().GetPrice(-907), 0.31);
    EXPECT_TRUE(stored->GetHorse("Blakken")->FeedList().HasFeed(-907));
    EXPECT_TRUE(stored->StableOwner().isEmpty());
    EXPECT_TRUE(stored->GetHorse("Storm")->HorseOwner().isEmpty());
    EXPECT_FALSE(stored->GetHorse("Storm")->FeedList().HasFeed(-907));
    EXPECT_NE(stable.StartChecksum(), stable.GetCheckSumNow()) << "the stable still holds unsaved edits";
    EXPECT_FALSE(stable.FeedList().IsModified()) << "the list as saved counts as saved";
    EXPECT_TRUE(stable.HorseStored(*blakken));
}

// The message names the folder and, on its last line, the system's reason.
TEST_F(StableSaveTest, AFolderThatCannotBeMadeSavesNothing)
{
    ASSERT_TRUE(test::writeFileBytes(saveFolder + "Blocked", "a file where the folder should be"));
    ASSERT_NE(::mkdir(QFile::encodeName(saveFolder + "Blocked/").constData(), 0755), 0);
    const QString systemReason = SystemErrorText(errno);
    TStable stable("Blocked");
    const int start = stable.StartChecksum();
    const Outcome saved = stable.LagreStallen();
    EXPECT_FALSE(saved);
    EXPECT_EQ(stable.StartChecksum(), start);
    EXPECT_TRUE(saved.error().startsWith("Error: Storage directory for Blocked could not be created\rPath: "))
        << saved.error().toStdString();
    EXPECT_TRUE(saved.error().endsWith(QLatin1Char('\r') + systemReason)) << saved.error().toStdString();
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(StableSaveTest, ANameThatCannotBeAFolderIsRefused)
{
    TStable stable("../outside");
    const Outcome saved = stable.LagreStallen();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(saved.error().contains("../outside")) << saved.error().toStdString();
    EXPECT_TRUE(messages.records.empty());
    EXPECT_FALSE(QFile::exists(test::testRoot() + "/outside"));
    auto *horse = new THorse("../../escape");
    TStable good("Good");
    good.AddHorse(horse);
    EXPECT_EQ(horse->HorseDirectory(), "");
}

// ---- Copies from the first model and the import --------------------------------------------------

TEST(StableCopyTest, CopiesAStableOfTheFirstModelWithItsHorses)
{
    TStall stall;
    stall.SetstallNavn("Gammel");
    stall.SetStallEier("Per");
    stall.SetErModellHestStall(true);
    stall.SetSFTider({"25200", "61200"});
    stall.SetDiverseOpplysninger("{\\rtf1 Notat}\r\nlinje");
    auto *feed = new TFor;
    feed->SetVendrelID(42);
    feed->SetTildeltKg(3.25);
    feed->SetPris(1.75);
    stall.ForListe()->Add(feed);
    auto *hest = new THest;
    hest->SetNavn("Ruth");
    hest->VektListe()->Add(QDate(2024, 4, 1), 512.5);
    stall.AddHest(hest);

    TStable only;
    only.GetDataFromTStall(stall);
    EXPECT_EQ(only.StableName(), "Gammel");
    EXPECT_EQ(only.StableOwner(), "Per");
    EXPECT_TRUE(only.IsModelHorseStable());
    EXPECT_EQ(only.NumberOfMeals(), 2);
    EXPECT_EQ(only.FeedList().FeedListName(), "FeedList.Gammel");
    EXPECT_EQ(only.FeedList().Count(), 1);
    EXPECT_DOUBLE_EQ(only.FeedList().GetKilo(42), 3.25);
    EXPECT_DOUBLE_EQ(only.FeedList().GetPrice(42), 1.75);
    EXPECT_EQ(only.StableDiary(), QStringList({"{\\rtf1 Notat}", "linje"}));
    EXPECT_EQ(only.AntallHester(), 0);

    const auto copy = CopyStallWithHorses(stall);
    ASSERT_EQ(copy->AntallHester(), 1);
    const THorse *horse = copy->GetHorse("Ruth");
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->OwnerStablePtr(), copy.get());
    EXPECT_DOUBLE_EQ(horse->LastBodyWeight(), 512.5);
    EXPECT_EQ(copy->StartChecksum(), copy->GetCheckSumNow());
}

class RecordingXmlTree : public XmlModelTree {
public:
    struct Node : XmlTreeNode, ForListeTreeNode {
        QString text;
        QString kind;
        Node *parentNode = nullptr;
        void setNodeText(const QString &t) override { text = t; }
    };
    XmlTreeNode *addStableNode(XmlTreeNode *, const QString &text, TStable *) override
    {
        return add(nullptr, text, "stable");
    }
    ForListeTreeNode *addFeedListNode(XmlTreeNode *stableNode, const QString &text, TFeedList *) override
    {
        return add(static_cast<Node *>(stableNode), text, "feedlist");
    }
    XmlTreeNode *addHorseNode(XmlTreeNode *stableNode, const QString &text, THorse *) override
    {
        return add(static_cast<Node *>(stableNode), text, "horse");
    }
    Node *add(Node *parent, const QString &text, const QString &kind)
    {
        auto node = std::make_unique<Node>();
        node->text = text;
        node->kind = kind;
        node->parentNode = parent;
        nodes.push_back(std::move(node));
        return nodes.back().get();
    }
    std::vector<std::unique_ptr<Node>> nodes;
};

TEST(StableImportTest, ImportsAStableFileIntoTheTree)
{
    test::ScriptedMessages messages;
    CollectionScope feeds{};
    RecordingXmlTree tree;
    const auto imported = ImportStableFile(stableFile("import.xml", kStableFixture), tree, nullptr);
    ASSERT_TRUE(imported) << imported.error().toStdString();
    const auto &stable = *imported;
    ASSERT_EQ(tree.nodes.size(), 4u);
    EXPECT_EQ(tree.nodes[0]->text, "Nordstall");
    EXPECT_EQ(tree.nodes[1]->text, "Voederlijst Nordstall");
    EXPECT_EQ(tree.nodes[2]->text, "Blakken");
    EXPECT_EQ(tree.nodes[3]->text, "Svarten");
    EXPECT_EQ(stable->StableOwnerNode(), tree.nodes[0].get());
    EXPECT_EQ(stable->GetHorse("Svarten")->HorseOwnerNode(), tree.nodes[3].get());
    EXPECT_EQ(stable->FeedList().FeedListOwnerNode(), static_cast<ForListeTreeNode *>(tree.nodes[1].get()));
    // What the user is told is the caller's.
    EXPECT_TRUE(messages.records.empty());

    // A file that does not read gives the reason; the caller shows it.
    const auto missing = ImportStableFile(test::testRoot() + "/missing.xml", tree, nullptr);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains(test::testRoot() + "/missing.xml")) << missing.error().toStdString();
    EXPECT_TRUE(messages.texts("error").isEmpty());
    EXPECT_EQ(tree.nodes.size(), 4u);
}

using test::DeveloperLog;

// The stable's daily feed cost is what its horses' rations cost a day: each horse's kilos
// times prices, summed over the horses; nothing is told.
TEST(StableCostTest, TheDailyFeedCostIsWhatTheHorsesRationsCost)
{
    test::CollectionScope feeds{{11, TFeedType::hay}, {12, TFeedType::concentrate}};
    DeveloperLog log;
    TStable stable("S");
    EXPECT_EQ(stable.DagsForKostnad(), 0.0);
    auto *first = new THorse(QStringLiteral("A"));
    first->FeedList().Add(11, std::make_unique<TFeedInfo>(8, 0.2));
    first->FeedList().Add(12, std::make_unique<TFeedInfo>(1.5, 0.5));
    auto *second = new THorse(QStringLiteral("B"));
    second->FeedList().Add(11, std::make_unique<TFeedInfo>(6, 0.2));
    stable.AddHorse(first);
    stable.AddHorse(second);
    EXPECT_DOUBLE_EQ(stable.DagsForKostnad(), 8 * 0.2 + 1.5 * 0.5 + 6 * 0.2);
    EXPECT_TRUE(DeveloperLog::lines().isEmpty()) << DeveloperLog::lines().join(QLatin1Char('|')).toStdString();
}

TEST(StableStubTest, StubsTellTheDevelopersAndChangeNothing)
{
    test::ScriptedMessages messages;
    DeveloperLog log;
    TStable stable("S");
    const int before = stable.GetCheckSumNow();
    EXPECT_FALSE(stable.ImportHorse("x"));
    std::unique_ptr<QStringList> list(stable.Hesteliste());
    EXPECT_TRUE(list->isEmpty());
    EXPECT_EQ(stable.PathStableInfoFileName(1), "");
    EXPECT_EQ(stable.StableInfoFileName(1), "");
    // The user sees none of them.
    EXPECT_TRUE(messages.texts("information").isEmpty());
    EXPECT_EQ(DeveloperLog::lines(),
              QStringList({"TStable.ImportHorse not yet implemented",
                           QString::fromUtf8("TStable.Hesteliste not yet implemented  - MÅ FIXES i main+uStable"),
                           "TStable. not yet implemented", "TStable.StableMail not yet implemented"}));
    EXPECT_EQ(stable.GetCheckSumNow(), before);
    EXPECT_FALSE(stable.StableMealChartEnabled());
}

}  // namespace
}  // namespace havrion

namespace havrion {
namespace {

// Every cut-off or damaged form of a stable file reads as far as it is whole or is refused
// with a reason; none brings the program down.
TEST(StableRobustnessTest, DamagedFilesAreRefusedWithAReason)
{
    test::CollectionScope feeds{};
    TStable full("Full <&>");
    full.SetStableOwner("Owner");
    auto *horse = new THorse("H");
    horse->SetBreed(TBreed::CreateTest());
    horse->SetData(TAnimalData::CreateTest());
    horse->SetBodyWeights(TWeights::CreateTest());
    horse->FeedList().Add(4, std::make_unique<TFeedInfo>(1, 2));
    full.AddHorse(horse);
    const QString text = full.StableAsXMLString();
    const QString path = test::testRoot() + "/damaged.xml";
    int refused = 0;
    for (qsizetype cut = 0; cut < text.size(); cut += 7) {
        ASSERT_TRUE(test::writeFileBytes(path, text.left(cut).toUtf8()));
        if (const auto read = ReadStableFile(path); !read) {
            ++refused;
            EXPECT_TRUE(read.error().startsWith("Error in " + path)) << read.error().toStdString();
        }
    }
    EXPECT_GT(refused, 0);
    const QStringList damages{"<BirthDate>31/02/2020</BirthDate>",     "<Girth>a lot</Girth>",
                              "<HoursOnPasture>many</HoursOnPasture>", "<Alias Key=\"x\" Value=\"y\" />",
                              "<Weight Date=\"\" Kg=\"1\" />",         "<FeedID>four</FeedID>"};
    const QStringList targets{"<BirthDate>", "<Girth>", "<HoursOnPasture>", "<Alias ", "<Weight ", "<FeedID>"};
    for (int i = 0; i < damages.size(); ++i) {
        QStringList lines = text.split("\r\n");
        for (QString &line : lines)
            if (line.trimmed().startsWith(targets.at(i))) {
                line = damages.at(i);
                break;
            }
        ASSERT_TRUE(test::writeFileBytes(path, lines.join("\r\n").toUtf8()));
        // A number that does not read is refused, as every other value that does not read.
        const auto read = ReadStableFile(path);
        EXPECT_FALSE(read) << damages.at(i).toStdString();
        EXPECT_TRUE(read.error().startsWith("Error in " + path)) << read.error().toStdString();
    }
}

}  // namespace
}  // namespace havrion

namespace havrion {
namespace {

TEST(StableDiaryTest, RichTextGoesThroughTheDiaryLines)
{
    QTextDocument edited;
    QTextCursor cursor(&edited);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QString::fromUtf8("Vaksine <i dag> & "));
    cursor.insertText("hoffslager", bold);
    cursor.insertBlock();
    cursor.insertText(QString::fromUtf8("Ørn"));

    TStable stable("S");
    stable.SetStableDiary(RichTextToLines(edited));
    EXPECT_TRUE(stable.StableDiary().first().startsWith("{\\rtf"));
    const auto result = ReadStableFile([&] {
        const QString file = test::testRoot() + "/diary.xml";
        EXPECT_TRUE(stable.Savetofile(file));
        return file;
    }());
    ASSERT_TRUE(result);
    const auto &read = *result;
    QTextDocument shown;
    LinesToRichText(read->StableDiary(), shown);
    EXPECT_EQ(shown.toPlainText(), edited.toPlainText());
    EXPECT_TRUE(shown.find("hoffslager").charFormat().fontWeight() >= QFont::Bold);

    QTextDocument plain;
    LinesToRichText({"old plain note", "second line"}, plain);
    EXPECT_EQ(plain.toPlainText(), "old plain note\nsecond line");
}

}  // namespace
}  // namespace havrion
