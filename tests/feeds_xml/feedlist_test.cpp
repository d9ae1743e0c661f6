/*
 * Exercises a feed list keyed by feed number: totals, selections, name and brand lists, XML
 * reading and writing, check sums, change signals and description texts. The list's entries carry
 * kilos, price and meals, while names, types, brands and dry matter are looked up by number in a
 * global collection. The fixture fills that collection before each test and resets it afterwards,
 * and a test decides for itself whether to fill its list. Locale, clock, language number and the
 * energy and protein setting are further shared state, so a test that changes one puts it back or
 * unsets it before it ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>

#include "feeds_xml/feedlist.h"
#include "feeds_xml/feedtestdata.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

using namespace havrion;

namespace {

struct FeedDef {
    // Serves as the key in the collection and, through fillList(), also as the kilos of the entry,
    // so totals can be worked out by hand.
    int number;
    const char *name;
    TFeedType type;
    // The spelling matters: "B" and "b" differ only in case, and "GENERIC" and "MYFEED" come back
    // as Dutch texts in the list of brands.
    const char *brand;
    // Percent of the feed's weight: 2 kilos of oats at 87 count as 2 * 0.87 = 1.74 kilos of dry
    // matter.
    double dryMatter;
};

// Feeds 1..8 in the global collection; number 99 is never in it.
const FeedDef kFeeds[] = {
    {1, "Hay", TFeedType::hay, "GENERIC", 88},     {2, "oats", TFeedType::grain, "GENERIC", 87},
    {3, "Pasture", TFeedType::pasture, "B", 20},   {4, "Balancer", TFeedType::vitminmix, "MYFEED", 97},
    {5, "Gut aid", TFeedType::digestive, "B", 90}, {6, "Salve", TFeedType::medical, "B", 90},
    {7, "Barley", TFeedType::grain, "b", 87},      {8, "Hay", TFeedType::haylage, "GENERIC", 55},
};

class KeyedFeedList : public ::testing::Test {
protected:
    // The feeds must be in the global collection before a test asks the list for names, types or
    // dry matter, because the entries made in fillList() hold just a number, kilos and a price.
    void SetUp() override
    {
        TFeedCollection &collection = EnsureGlobalFeedCollection();
        for (const FeedDef &s : kFeeds) {
            auto feed = std::make_shared<TFeed>();
            feed->SetFeedName(QString::fromLatin1(s.name));
            feed->SetVendrelID(s.number);
            feed->SetFeedType(s.type);
            feed->SetBrandName(QString::fromLatin1(s.brand));
            feed->SetDryMatter(s.dryMatter);
            collection.AddFeed(s.number, feed);
        }
    }
    // The collection outlives the fixture, so it is reset here to keep one test's feeds out of the
    // next. A test may already have reset it itself.
    void TearDown() override { ResetGlobalFeedCollection(); }

    // Every feed of the collection with kilos = number, price 0.5, plus the unknown 99.
    void fillList()
    {
        for (const FeedDef &s : kFeeds)
            list.Add(s.number, std::make_unique<TFeedInfo>(s.number, 0.5));
        // Ten kilos at price 2 without a feed behind them. Whether a total counts this entry shows
        // in the sum: it adds 10 to the kilos, and would add 20 to the price if it were counted.
        list.Add(99, std::make_unique<TFeedInfo>(10, 2));
    }

    TFeedList list;
};

}  // namespace

TEST_F(KeyedFeedList, TotalsSkipEntriesWithoutAFeed)
{
    const test::LocaleScope english{QLocale::c()};  // the figures below are written with "."
    EXPECT_EQ(list.RationPriceInfo(), QStringLiteral("Voederkosten niet berekend"));
    fillList();
    // Add reports a number already listed by returning false and drops the new values, so entry 1
    // stays at 1 kilo and price 0.5.
    EXPECT_FALSE(list.Add(1, std::make_unique<TFeedInfo>(100, 100)));  // the first entry of a number stays
    EXPECT_DOUBLE_EQ(list.GetKilo(1), 1);
    // Plain kilos need no feed data, so the unknown 99 counts here: 1 + 2 + ... + 8 = 36, plus its
    // 10. Dry matter and price below leave it out.
    EXPECT_DOUBLE_EQ(list.TotalKiloFeed(), 36 + 10);
    EXPECT_DOUBLE_EQ(list.TotalKiloDM(),
                     0.88 + 2 * 0.87 + 3 * 0.2 + 4 * 0.97 + 5 * 0.9 + 6 * 0.9 + 7 * 0.87 + 8 * 0.55);
    // Roughage here is hay (1), pasture (3) and haylage (8): 0.88 + 0.6 + 4.4 = 5.88.
    EXPECT_DOUBLE_EQ(list.TotalKiloDMFromFeedClass(RoughageFeedClass), 0.88 + 3 * 0.2 + 8 * 0.55);
    // 36 known kilos at 0.5 give 18; the 20 that entry 99 would cost is left out because it has no
    // feed.
    EXPECT_DOUBLE_EQ(list.RationPrice(), 18);
    EXPECT_EQ(list.GetFeedCount(ConcentrateFeedClass), 2);
    EXPECT_EQ(list.GetFeedCount(TFeedType::grain), 2);
    EXPECT_TRUE(list.HasPastureFeed());
    EXPECT_EQ(list.GetFeed(99), nullptr);
    // Feeds 1 and 8 are both called "Hay". A lookup by name gives the one with the higher number,
    // and GetInfoByString below must agree with it.
    EXPECT_EQ(list.GetFeed(QStringLiteral("Hay"))->VendrelID(), 8);  // the last entry of that name
    EXPECT_EQ(list.GetInfoByString(QStringLiteral("Hay")), list.GetInfo(8));
    // A single feed of that name is enough for true, since "oats" occurs once in the list. The
    // comparison is case sensitive, as the next line shows.
    EXPECT_TRUE(list.IsFeedNameDuplicated(QStringLiteral("oats")));
    EXPECT_FALSE(list.IsFeedNameDuplicated(QStringLiteral("Oats")));

    // The language number lives in a table shared with other tests, so it is saved here and put
    // back after the check.
    const int saved = nationalTables().iniGSpraaknr;
    nationalTables().iniGSpraaknr = 31;
    EXPECT_EQ(list.RationPriceInfo(), QStringLiteral("Voederkosten 18.00 \u20ac/dag"));
    nationalTables().iniGSpraaknr = saved;

    // SetPrice changes an existing entry but never creates one: after the call for 50 the list
    // still lacks that number, and GetPrice answers 0 for it.
    list.SetPrice(1, 3);
    list.SetPrice(50, 3);  // not listed: nothing
    EXPECT_DOUBLE_EQ(list.GetPrice(1), 3);
    EXPECT_DOUBLE_EQ(list.GetPrice(50), 0);
    EXPECT_FALSE(list.HasFeed(50));
    list.ClearKilos();
    EXPECT_DOUBLE_EQ(list.TotalKiloFeed(), 0);

    // The entries stay in the list, but the feed behind a number is looked up in the collection at
    // the time of the call. With the collection reset, feed 1 is no longer found.
    ResetGlobalFeedCollection();
    EXPECT_EQ(list.GetFeed(1), nullptr);
    EXPECT_DOUBLE_EQ(list.RationPrice(), 0);
}

TEST_F(KeyedFeedList, SelectionsByClassBrandAndTransfer)
{
    fillList();
    list.SelectFeed(2);
    // Replaces the earlier selection, so 2 drops out. Feed 4 itself is not selected either, only 5
    // and 6 that go with it.
    list.SelectAllFeedClassIdenticalFeeds(4);
    QStringList ids;
    list.GetIDsOfSelectedFeedsAsStringList(ids);
    EXPECT_EQ(ids, (QStringList{"5", "6"}));
    // No feed has number 0, yet the call selects three entries, the haylage among them.
    list.SelectAllFeedClassIdenticalFeeds(0);
    EXPECT_EQ(list.SelectedCount(), 3);
    EXPECT_EQ(list.SelectedCount(TFeedType::haylage), 1);
    // Starting from a grain leaves nothing selected, neither 7 itself nor the other grain, 2, and
    // the three entries selected before are released.
    list.SelectAllFeedClassIdenticalFeeds(7);
    EXPECT_EQ(list.SelectedCount(), 0);

    // Brand matching is case sensitive: Barley with brand "b" is not selected. The names are then
    // appended in number order behind what the caller's list already held.
    list.SelectBrandedFeeds(QStringLiteral("B"));
    QStringList names = {QStringLiteral("kept")};
    list.GetNamesOfSelectedFeedsAsStringList(names);
    EXPECT_EQ(names, (QStringList{"kept", "Pasture", "Gut aid", "Salve"}));
    // Adds to the selection instead of replacing it, so 3, 5, 6 and 99 go together. An entry
    // without a feed can be selected and removed like the others.
    list.SelectFeed(99);
    list.RemoveSelectedFeeds();
    EXPECT_EQ(list.FeedNumbers(), (QList<int>{1, 2, 4, 7, 8}));

    TFeedList other;
    other.Add(1, std::make_unique<TFeedInfo>(50, 50));
    other.Add(3, std::make_unique<TFeedInfo>(2.5, 1.5));
    other.GetInfo(3)->SetMeals({QStringLiteral("1")});
    // Takes over the numbers that other lacks, 2, 4, 7 and 8, although nothing in the source list
    // is selected at this point. Afterwards all six entries of other are selected, including 3,
    // which the source does not have.
    other.TransferFeedSelections(list);
    EXPECT_EQ(other.FeedNumbers(), (QList<int>{1, 2, 3, 4, 7, 8}));
    EXPECT_DOUBLE_EQ(other.GetKilo(1), 50);  // a listed number keeps its entry
    EXPECT_EQ(other.SelectedCount(), 6);
    // The copy keeps the price but carries neither meals nor selection, although entry 3 was given
    // a meal and is one of the six selected.
    EXPECT_TRUE(other.GetInfoCopy(3)->Meals().isEmpty());
    EXPECT_DOUBLE_EQ(other.GetInfoCopy(3)->Price(), 1.5);
    EXPECT_FALSE(other.GetInfoCopy(3)->Selected());
}

TEST_F(KeyedFeedList, NameAndBrandLists)
{
    fillList();
    QStringList brands = {QStringLiteral("stale")};
    // Unlike the name and ID lists, this one replaces what the caller passed in, so "stale" is
    // gone. "B" and "b" become one brand here, though SelectBrandedFeeds tells them apart.
    list.GetBrandsAsStringList(brands);
    EXPECT_EQ(brands, (QStringList{"ALGEMEEN VOEDER", "B", "Mijn voeders"}));

    QStringList names;
    list.GetFeedNamesTypeSortedAsStringList(names);
    // Grouped by type: pasture, then hay and haylage, then grain, then the supplements. Within the
    // grains Barley comes before oats, although its number is higher.
    EXPECT_EQ(names, (QStringList{"Pasture", "Hay", "Hay", "Barley", "oats", "Balancer", "Gut aid", "Salve"}));

    QStringList ids = {QStringLiteral("first")};
    list.GetFeedIDsTypeSortedAsStringList(ids);
    // The order follows the feed names across types and ignores case: Balancer, Barley, Gut aid,
    // Hay, Hay, oats, Pasture, Salve. The two Hays stand in number order, and the caller's "first"
    // stays in front.
    EXPECT_EQ(ids, (QStringList{"first", "4", "7", "5", "1", "8", "2", "3", "6"}));

    QStringList grains;
    list.GetFeedNamesAsStringList(grains, TFeedType::grain);
    // Filtered by type but not sorted by name: oats is number 2 and Barley number 7.
    EXPECT_EQ(grains, (QStringList{"oats", "Barley"}));
}

TEST_F(KeyedFeedList, MealAllocationsTakeTheFirstTenLines)
{
    TFeedInfo info(4, 2);
    QStringList meals;
    // Gives "1,5" to "12,5": twelve lines, two more than the allocations take, written with a
    // decimal comma.
    for (int i = 1; i <= 12; ++i)
        meals << QString::number(i) + QStringLiteral(",5");
    info.SetMeals(meals);
    info.SetTempMealAllocation();
    EXPECT_DOUBLE_EQ(info.TempMealAllocations[9], 10.5);
    // The first ten lines count: 1 + ... + 10 = 55 plus ten halves = 60. The price below uses the
    // entry's own 4 kilos at 2, not these 60.
    EXPECT_DOUBLE_EQ(info.TotalMealAllocation(), 55 + 5);
    EXPECT_DOUBLE_EQ(info.PriceForAllocation(), 8);
    info.SetSelected(true);
    info.ClearValues();
    EXPECT_TRUE(info.Meals().isEmpty());
    EXPECT_FALSE(info.Selected());
    EXPECT_DOUBLE_EQ(info.TotalMealAllocation(), 60);  // the allocations are kept
    // The allocations are a snapshot of the meal lines and follow a change only when they are
    // taken again, which is why the total was still 60 after the meals were cleared.
    info.SetTempMealAllocation();
    EXPECT_DOUBLE_EQ(info.TotalMealAllocation(), 0);
}

TEST_F(KeyedFeedList, XmlRoundTripAndDuplicates)
{
    const test::LocaleScope english{QLocale::c()};  // the figures below are written with "."
    fillList();
    list.SetFeedListName(QStringLiteral("Stable & co"));
    list.SetLastUpdated(QDateTime(QDate(2025, 1, 2), QTime(3, 4)));
    list.GetInfo(2)->SetMeals(QStringList{"1.5", "2"});
    QStringList lines;
    list.AsXML(lines, 0);
    // The name is escaped, and the fourth line holds just the indent that separates the heading
    // from the entries.
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"<FeedList>", "  <Name>Stable &amp; co</Name>",
                                            "  <LastUpdated>02/01/2025/03/04</LastUpdated>", "  "}));
    // An entry without meals still gets an empty Meals element in this form; SaveToFile writes no
    // Meals at all.
    EXPECT_EQ(lines.mid(4, 6), (QStringList{"  <FeedInfo>", "    <FeedID>1</FeedID>", "    <Kilo>1.00000</Kilo>",
                                            "    <Price>0.50000</Price>", "    <Meals>", "    </Meals>"}));

    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(lines.join("\n")));
    TFeedList read;
    // Listed before the read, to show that reading goes by the same rule as Add: the entry already
    // there wins over the 3 kilos in the XML.
    read.Add(3, std::make_unique<TFeedInfo>(77, 7));
    read.LoadFromXMLNode(doc.documentElement());
    EXPECT_EQ(read.FeedListName(), list.FeedListName());
    EXPECT_EQ(read.LastUpdated(), list.LastUpdated());
    EXPECT_EQ(read.FeedNumbers(), list.FeedNumbers());
    EXPECT_DOUBLE_EQ(read.GetKilo(3), 77);  // listed before: kept
    EXPECT_DOUBLE_EQ(read.GetKilo(99), 10);
    EXPECT_EQ(read.GetInfo(2)->Meals(), (QStringList{"1.5", "2"}));

    // One entry for each edge case, in reading order: a number, the same number again, an empty
    // number, text that is no number, and a valid entry after the failure.
    ASSERT_TRUE(doc.setContent(QStringLiteral("<FeedList><Name>x</Name><LastUpdated>01/01/2020</LastUpdated>"
                                              "<FeedInfo><FeedID>4</FeedID><Kilo>1</Kilo></FeedInfo>"
                                              "<FeedInfo><FeedID>4</FeedID><Kilo>2</Kilo></FeedInfo>"
                                              "<FeedInfo><FeedID></FeedID><Kilo>3</Kilo></FeedInfo>"
                                              "<FeedInfo><FeedID>x</FeedID><Kilo>4</Kilo></FeedInfo>"
                                              "<FeedInfo><FeedID>5</FeedID><Kilo>5</Kilo></FeedInfo></FeedList>")));
    TFeedList dup;
    EXPECT_THROW(dup.LoadFromXMLNode(doc.documentElement()), ConversionError);
    // The read keeps what it had added before it threw. The empty number became 0, the second 4
    // was dropped in favour of the first with 1 kilo, and 5 was never reached.
    EXPECT_EQ(dup.FeedNumbers(), (QList<int>{0, 4}));
    EXPECT_DOUBLE_EQ(dup.GetKilo(4), 1);
}

// Kilos and prices are written with the user's decimal separator: a list written on a Dutch
// desktop reads back the same on an English one, and the other way round.
TEST_F(KeyedFeedList, AListWrittenUnderOneLocaleReadsBackUnderAnother)
{
    const std::pair<QLocale, QLocale> cases[] = {{QLocale(QLocale::Dutch), QLocale::c()},
                                                 {QLocale::c(), QLocale(QLocale::Dutch)}};
    for (const auto &[writer, reader] : cases) {
        SCOPED_TRACE(writer.name().toStdString() + " to " + reader.name().toStdString());
        TFeedList written;
        // A number that is not in the collection: writing and reading entries needs no feed behind
        // them.
        written.Add(-3, std::make_unique<TFeedInfo>(2.25, 0.35));
        QStringList lines;
        {
            // The block ends the writer's locale before the reader's is set, so the two scopes do
            // not nest.
            const test::LocaleScope scope{writer};
            written.AsXML(lines, 0);
        }
        // Makes sure the writer's own separator is in the text, "2,25000" for Dutch and "2.25000"
        // for the C locale. Otherwise the read below would prove nothing about a foreign one.
        EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("<Kilo>2") + writer.decimalPoint() + QStringLiteral("25000")));
        const test::LocaleScope scope{reader};
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(lines.join('\n')));
        TFeedList read;
        read.LoadFromXMLNode(doc.documentElement());
        EXPECT_DOUBLE_EQ(read.GetKilo(-3), 2.25);
        EXPECT_DOUBLE_EQ(read.GetPrice(-3), 0.35);
    }
}

TEST_F(KeyedFeedList, WriteOnlyFileForm)
{
    const test::LocaleScope english{QLocale::c()};  // the figures below are written with "."
    list.SetFeedListName(QStringLiteral("Mine"));
    list.SetLastUpdated(QDateTime(QDate(2025, 1, 2), QTime(3, 4)));
    list.Add(-3, std::make_unique<TFeedInfo>(2.25, 1));
    // Given a meal on purpose: the expected bytes below contain no Meals element, so this form of
    // the file does not store it.
    list.GetInfo(-3)->SetMeals({QStringLiteral("1")});
    const QString folder = test::testRoot() + QStringLiteral("/keyed");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + list.DefaultFileName();
    EXPECT_TRUE(list.IsModified());
    ASSERT_TRUE(list.SaveToFile(path));
    EXPECT_FALSE(list.IsModified()) << "the list as written counts as saved";
    // Compared as bytes because the layout is part of the form: a UTF-8 byte order mark first,
    // then lines that end in a space and a carriage return without a line feed. The last line has
    // no ending.
    EXPECT_EQ(test::readFileBytes(path), QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?> \r"
                                                    "<FeedList> \r"
                                                    "  <Name>Mine</Name> \r"
                                                    "  <LastUpdated>02/01/2025/03/04</LastUpdated> \r"
                                                    " \r"
                                                    "  <FeedInfo> \r"
                                                    "    <FeedID>-3</FeedID> \r"
                                                    "    <Kilo>2.25000</Kilo> \r"
                                                    "    <Price>1.00000</Price> \r"
                                                    "  </FeedInfo> \r"
                                                    "</FeedList>"));
    // Created before the failing save to record any message shown. The failure has to come back in
    // the Outcome, with the path in its text, and not as a message to the user.
    test::ScriptedMessages messages;
    const QString hidden = folder + QStringLiteral("/.hidden_hvf.xml");
    const Outcome saved = list.SaveToFile(hidden);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(saved.error().contains(hidden)) << saved.error().toStdString();
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(KeyedFeedList, CheckSumNoticesEveryStoredEdit)
{
    // Builds a new list with the same content on each call, so every edit below starts from the
    // same state and its sum can be compared with base.
    auto listOf = [](double kilo) {
        auto list = std::make_unique<TFeedList>();
        list->SetFeedListName(QStringLiteral("Stal"));
        list->SetLastUpdated(QDateTime(QDate(2025, 6, 1), QTime(12, 0)));
        list->Add(7, std::make_unique<TFeedInfo>(kilo, 0.5));
        list->Add(9, std::make_unique<TFeedInfo>(1.0, 0.25));
        list->GetInfo(9)->SetMeals({QStringLiteral("0.5"), QStringLiteral("0.5")});
        return list;
    };
    const int base = listOf(2.0)->CheckSumNow();
    EXPECT_EQ(listOf(2.0)->CheckSumNow(), base);  // equal lists, equal sums
    // Each edit touches one stored value. Some go through the entry instead of the list, and the
    // added entry has default values, so its mere presence must alter the sum.
    const std::vector<std::pair<const char *, std::function<void(TFeedList &)>>> edits = {
        {"name", [](TFeedList &l) { l.SetFeedListName(QStringLiteral("Wei")); }},
        {"last updated", [](TFeedList &l) { l.SetLastUpdated(QDateTime(QDate(2025, 6, 2), QTime(12, 0))); }},
        {"kilo", [](TFeedList &l) { l.GetInfo(7)->SetKilo(2.5); }},
        {"price", [](TFeedList &l) { l.SetPrice(9, 0.3); }},
        {"meal", [](TFeedList &l) { l.GetInfo(9)->SetMeals({QStringLiteral("0.5"), QStringLiteral("0.75")}); }},
        {"entry added", [](TFeedList &l) { l.Add(11, std::make_unique<TFeedInfo>()); }},
        {"entry removed", [](TFeedList &l) { l.Remove(7); }},
    };
    for (const auto &[what, edit] : edits) {
        auto list = listOf(2.0);
        edit(*list);
        EXPECT_NE(list->CheckSumNow(), base) << what;
    }
}

// A window follows the list through changed(): every stored edit is announced once, also
// an edit of many entries at once; an edit that stores nothing new, a selection and a read
// announce nothing.
TEST_F(KeyedFeedList, EveryStoredEditIsAnnouncedOnce)
{
    auto listOf = [] {
        auto list = std::make_unique<TFeedList>();
        list->SetFeedListName(QStringLiteral("Stal"));
        list->SetLastUpdated(QDateTime(QDate(2025, 6, 1), QTime(12, 0)));
        list->Add(7, std::make_unique<TFeedInfo>(2.0, 0.5));
        list->Add(9, std::make_unique<TFeedInfo>(1.0, 0.25));
        return list;
    };
    // Each row is one edit on a fresh list and the number of signals it must cause. Edits that
    // touch several entries expect 1, and those that leave the stored values as they were expect
    // 0.
    const struct {
        const char *what;
        std::function<void(TFeedList &)> edit;
        int announced;
    } edits[] = {
        {"name", [](TFeedList &l) { l.SetFeedListName(QStringLiteral("Wei")); }, 1},
        {"last updated", [](TFeedList &l) { l.SetLastUpdated(QDateTime(QDate(2025, 6, 2), QTime(12, 0))); }, 1},
        {"kilo", [](TFeedList &l) { l.GetInfo(7)->SetKilo(2.5); }, 1},
        {"price", [](TFeedList &l) { l.SetPrice(9, 0.3); }, 1},
        {"meals", [](TFeedList &l) { l.GetInfo(9)->SetMeals({QStringLiteral("0.5"), QStringLiteral("0.5")}); }, 1},
        {"entry added", [](TFeedList &l) { l.Add(11, std::make_unique<TFeedInfo>()); }, 1},
        {"entry removed", [](TFeedList &l) { l.Remove(7); }, 1},
        {"every entry removed", [](TFeedList &l) { l.Clear(); }, 1},
        {"every kilo cleared", [](TFeedList &l) { l.ClearKilos(); }, 1},
        {"every value cleared", [](TFeedList &l) { l.ClearValues(); }, 1},
        {"selected entries removed",
         [](TFeedList &l) {
             // Selecting is silent, so the single announcement comes from the removal, although it
             // takes out two entries.
             l.SelectAllFeeds();
             l.RemoveSelectedFeeds();
         },
         1},
        {"entries of another list taken",
         [](TFeedList &l) {
             TFeedList other;
             other.Add(11, std::make_unique<TFeedInfo>(1, 1));
             other.Add(12, std::make_unique<TFeedInfo>(1, 1));
             // Two entries are taken over, but a follower is told once, after one call.
             l.TransferFeedSelections(other);
         },
         1},
        {"the same name", [](TFeedList &l) { l.SetFeedListName(QStringLiteral("Stal")); }, 0},
        {"the same kilo", [](TFeedList &l) { l.GetInfo(7)->SetKilo(2.0); }, 0},
        {"the same price", [](TFeedList &l) { l.SetPrice(9, 0.25); }, 0},
        {"the same meals", [](TFeedList &l) { l.GetInfo(9)->SetMeals({}); }, 0},
        {"a number listed already", [](TFeedList &l) { l.Add(7, std::make_unique<TFeedInfo>(5, 5)); }, 0},
        {"a number not listed removed", [](TFeedList &l) { l.Remove(99); }, 0},
        {"a selection",
         [](TFeedList &l) {
             l.SelectFeed(7);
             l.ClearFeedSelections();
         },
         0},
        {"kilos cleared twice",
         [](TFeedList &l) {
             // The second call finds the kilos already at 0 and changes nothing, so the pair
             // counts as one announcement.
             l.ClearKilos();
             l.ClearKilos();
         },
         1},
        {"a read",
         [](TFeedList &l) {
             QDomDocument doc;
             ASSERT_TRUE(doc.setContent(QStringLiteral("<FeedList><Name>Zomer</Name><FeedInfo><FeedID>3</FeedID>"
                                                       "<Kilo>1</Kilo><Price>1</Price></FeedInfo></FeedList>")));
             l.LoadFromXMLNode(doc.documentElement());
             // Proves that the read really changed the list, so that the expected 0 means a silent
             // read and not one that did nothing.
             ASSERT_EQ(l.FeedListName(), QStringLiteral("Zomer"));
         },
         0},
    };
    for (const auto &e : edits) {
        auto list = listOf();
        int announced = 0;
        // Connected after listOf has filled the list, so the signals of that preparation are not
        // counted.
        QObject::connect(list.get(), &TFeedList::changed, [&announced] { ++announced; });
        e.edit(*list);
        EXPECT_EQ(announced, e.announced) << e.what;
    }
}

// The list holds the time of its last change as its file keeps it, to the minute: made or
// set, its seconds are dropped, so the info text reads the same before a save and after the
// file is read again.
struct StampCase {
    const char *what;
    // Used twice: as the clock's time while one list is made, and as the value passed to
    // SetLastUpdated on another.
    QDateTime given;
    // The given time with seconds and milliseconds cut off, not rounded: 23:59:59.999 stays 23:59
    // on the same day.
    QDateTime held;
    const char *stored;  // the text of the "LastUpdated" element
};

// GoogleTest uses this to name the case in its output; without it the struct would be printed as
// raw bytes.
void PrintTo(const StampCase &c, std::ostream *out) { *out << c.what; }

// Milliseconds are included so that a leftover fraction of a minute makes the comparison fail, and
// the std::string prints readably when it does.
std::string iso(const QDateTime &moment) { return moment.toString(Qt::ISODateWithMs).toStdString(); }

class KeyedFeedListStamp : public KeyedFeedList, public ::testing::WithParamInterface<StampCase> {};

TEST_P(KeyedFeedListStamp, MadeOrSetTheListHoldsTheMinuteItsFileKeeps)
{
    const StampCase &c = GetParam();
    FixedClock fixed(c.given);
    // The clock is set just while the list is constructed, which is when it takes its time. It
    // points to a local object, so it must be unset before that object goes out of scope.
    setClock(&fixed);
    TFeedList made;
    setClock(nullptr);
    list.SetLastUpdated(c.given);
    for (const TFeedList *held : {&made, &list}) {
        EXPECT_EQ(iso(held->LastUpdated()), iso(c.held)) << (held == &made ? "made" : "set");
        QStringList lines;
        held->AsXML(lines, 0);
        // The third line, after the root element and the name. The name line is written even
        // though neither list has a name.
        EXPECT_EQ(lines.value(2), QStringLiteral("  <LastUpdated>%1</LastUpdated>").arg(QLatin1String(c.stored)));
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(lines.join("\n")));
        TFeedList read;
        read.LoadFromXMLNode(doc.documentElement());
        EXPECT_EQ(iso(read.LastUpdated()), iso(held->LastUpdated()));
        EXPECT_EQ(read.InfoStreng().toStdString(), held->InfoStreng().toStdString());
    }
}

// The names of the cases become part of the test names, where GoogleTest allows letters, digits
// and underscores but no spaces; hence "last_second_of_the_day".
INSTANTIATE_TEST_SUITE_P(Moments, KeyedFeedListStamp,
                         ::testing::Values(StampCase{"seconds", QDateTime(QDate(2026, 12, 13), QTime(14, 37, 42, 345)),
                                                     QDateTime(QDate(2026, 12, 13), QTime(14, 37)), "13/12/2026/14/37"},
                                           StampCase{"last_second_of_the_day",
                                                     QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)),
                                                     QDateTime(QDate(2026, 12, 31), QTime(23, 59)), "31/12/2026/23/59"},
                                           StampCase{"whole_minute", QDateTime(QDate(2025, 1, 2), QTime(3, 4)),
                                                     QDateTime(QDate(2025, 1, 2), QTime(3, 4)), "02/01/2025/03/04"},
                                           StampCase{"midnight", QDateTime(QDate(2025, 1, 2), QTime(0, 0, 30)),
                                                     QDateTime(QDate(2025, 1, 2), QTime(0, 0)), "02/01/2025/00/00"}),
                         [](const ::testing::TestParamInfo<StampCase> &info) { return std::string(info.param.what); });

TEST_F(KeyedFeedList, TextsAndWindowCaption)
{
    FixedClock fixed(QDateTime(QDate(2025, 6, 1), QTime(12, 0)));
    setClock(&fixed);
    TFeedList fresh;
    setClock(nullptr);
    EXPECT_EQ(fresh.LastUpdated(), QDateTime(QDate(2025, 6, 1), QTime(12, 0)));
    EXPECT_TRUE(fresh.InfoStreng().startsWith(QStringLiteral("Laatst gewijzigd: ")));
    // The list is described in the setting in force, as the first-generation lists are.
    TEnergiRec dutch;
    dutch.EnergiBeregning = TEnergyCalculation::dutch;
    dutch.EnergiBasis = TEnergyBasis::NE;
    dutch.EnergiEnhet = TEnergyUnit::fe;
    dutch.ProteinBeregning = TProteinCalculationSystem::DCP;
    // SetGlobalEPObject takes over the object it is given, so a copy of the present one is kept to
    // put back below. It stays null if there was none.
    std::unique_ptr<TEnergyProteinObj> before = GlobalEPObject() ? GlobalEPObject()->Copy() : nullptr;
    auto setting = std::make_unique<TEnergyProteinObj>();
    setting->SetEnergiRec(dutch);
    SetGlobalEPObject(std::move(setting));
    EXPECT_TRUE(
        fresh.InfoStreng().endsWith(QLatin1Char('\r') + EnergyRecordDescription(dutch) + QStringLiteral("\rDCP")));
    EXPECT_EQ(fresh.ProteinInfoStreng(), QStringLiteral("DCP"));
    // Without a global setting the protein text falls back to "CP", and the info text must still
    // be free of the "Fix" marker that error texts carry.
    SetGlobalEPObject(nullptr);
    EXPECT_EQ(fresh.ProteinInfoStreng(), QStringLiteral("CP"));
    EXPECT_FALSE(fresh.InfoStreng().contains(QStringLiteral("Fix")));
    SetGlobalEPObject(std::move(before));

    fresh.SetFeedListName(QStringLiteral("L"));
    EXPECT_EQ(fresh.WindowCaption(), QStringLiteral("LVer225  TFeedList.ShowfrmFeedListInfo "));

    test::ScriptedMessages messages;
    const Outcome mixing = fresh.OpprettfrmFeedCalc_Child();
    // The call fails through its Outcome and shows no message to the user.
    EXPECT_FALSE(mixing);
    EXPECT_EQ(mixing.error(), QStringLiteral("225 - Fix I TFeedList.opprettFrmFeedCalc_Child"));
    EXPECT_TRUE(messages.records.empty());

    // A list read from an element without a date shows its change date as unknown.
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<FeedList><Name>x</Name><FeedInfo><FeedID>1</FeedID></FeedInfo></FeedList>")));
    TFeedList undated;
    undated.LoadFromXMLNode(doc.documentElement());
    // The read replaces the time the list took when it was made, so a missing element leaves an
    // invalid date and not the moment of construction.
    EXPECT_FALSE(undated.LastUpdated().isValid());
    EXPECT_TRUE(undated.InfoStreng().startsWith(QStringLiteral("Laatst gewijzigd: onbekend\r")))
        << undated.InfoStreng().toStdString();
    // Apart from the first line, which holds the date, both lists must give the same description,
    // since it comes from the shared setting and not from the file.
    EXPECT_TRUE(undated.InfoStreng().endsWith(fresh.InfoStreng().mid(fresh.InfoStreng().indexOf(QLatin1Char('\r')))));
}
