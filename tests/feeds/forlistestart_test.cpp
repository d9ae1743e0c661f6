/*
 * Checks that two ways of noticing a changed feed list agree: the start held by KeepForListeStart
 * and asked through ForListeChangedSinceStart, and a comparison of the list's checksums. The
 * fixture builds a list of three feeds and one meal; open() keeps the start and returns the
 * checksum, an edit follows, and changedAgreeing() demands the same verdict from both ways. Two
 * tests walk the Qt properties of feed and list, and a parameterised suite tries named edits. The
 * rest cover starting afresh, several lists side by side, and lists whose feeds are still unread
 * in their file. open() has to come before the edit, or there is nothing to compare with.
 */
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <cmath>
#include <functional>

#include "feeds/forliste.h"
#include "feeds/forlistestart.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// The start of a list's close question kept when its window opens (no checksum made then)
// tells a change exactly when the list's checksum does.
class ForListeStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on
        // half-started tables.
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        preferences().SetActiveSaveDirectory(test::testRoot() + QStringLiteral("/save/"));
        registerFeedListClasses();
        list.SetForlisteNavn(QStringLiteral("Winter"));
        list.SetVersjon(2.5);
        // The feeds differ by index so that a mix-up shows: feed 1 gets price 1.25 + 1 = 2.25, 0.5
        // kilos, energy 2.1 and protein 91. Later tests lean on feed 0 having price 1.25.
        for (int i = 0; i < 3; ++i) {
            auto *feed = new TFor;
            feed->SetFornavn(QStringLiteral("Voer %1").arg(i));
            feed->SetPris(1.25 + i);
            feed->SetTildeltKg(0.5 * i);
            feed->SetFordeling({QStringLiteral("0.5"), QStringLiteral("1.0")});
            feed->SetBrand(QStringLiteral("Merk"));
            feed->SetLastUpDated(QDateTime(QDate(2025, 3, 1 + i), QTime(8, 15)));
            feed->SetNutrientValue(QStringLiteral("Energy"), 2.0 + 0.1 * i);
            feed->SetNutrientValue(QStringLiteral("Protein"), 90 + i);
            list.Add(feed);
        }
        list.SetFordeling({{QDateTime(QDate(2025, 1, 1), QTime(7, 0)), 1.5}});
    }
    // Runs before the fixture's members are destroyed, so the preferences go while the list still
    // exists.
    void TearDown() override { DestroyPreferences(); }

    // The list counts as saved as it stands (as it does when it joins the register): the
    // start is kept; the checksum of that moment to compare with.
    int open()
    {
        KeepForListeStart(list);
        return list.CheckSum();
    }
    // The kept start and the checksum agree on whether the list changed; that answer.
    bool changedAgreeing(int checkSumAtOpen)
    {
        // The kept start is asked first, so its answer cannot lean on a checksum made just for the
        // comparison.
        const bool kept = ForListeChangedSinceStart(list);
        // An EXPECT, because the ASSERT macros return without a value and so do not compile in a
        // function that returns one. A disagreement is reported and the test goes on.
        EXPECT_EQ(kept, list.CheckSum() != checkSumAtOpen);
        return kept;
    }
    TFor &feed(int i) { return *list.Liste().at(i); }

    TForListe list;
};

// A value of the same type that differs from the one given.
QVariant otherValue(const QVariant &value)
{
    // The steps are coarse on purpose: 1.5 on a double, as from 2.25 to 3.75, is far above the
    // small differences that do not count as a change. A type without a case gives an invalid
    // QVariant, which the feed test treats as a failure and the list test as a reason to skip.
    switch (value.metaType().id()) {
    case QMetaType::Int: return value.toInt() + 1;
    case QMetaType::Double: return value.toDouble() + 1.5;
    case QMetaType::Bool: return !value.toBool();
    case QMetaType::QString: return value.toString() + QStringLiteral("x");
    case QMetaType::QStringList: return value.toStringList() + QStringList{QStringLiteral("2.5")};
    case QMetaType::QDateTime: return value.toDateTime().addDays(1);
    default: return QVariant();
    }
}

TEST_F(ForListeStartTest, EveryStoredValueOfAFeedCountsAndSettingItBackDoesNot)
{
    const QMetaObject &mo = TFor::staticMetaObject;
    // Starting at propertyOffset() leaves out inherited properties such as objectName. A property
    // newly declared in TFor is picked up without a change here.
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        const QMetaProperty p = mo.property(i);
        SCOPED_TRACE(p.name());
        // The start is kept anew in each round, so a property is judged by itself and not by what
        // earlier rounds did.
        const int atOpen = open();
        const QVariant original = p.read(&feed(1));
        const QVariant other = otherValue(original);
        // A property of a type that otherValue() does not know ends the test here, so a new type
        // needs a case there first.
        ASSERT_TRUE(other.isValid()) << "no changed value made for this type";
        ASSERT_TRUE(p.write(&feed(1), other));
        EXPECT_TRUE(changedAgreeing(atOpen));
        // Writing the original back must clear the change: what counts is the value now held, not
        // that a setter was called.
        ASSERT_TRUE(p.write(&feed(1), original));
        EXPECT_FALSE(changedAgreeing(atOpen));
    }
}

TEST_F(ForListeStartTest, EveryStoredValueOfTheListCountsButTheDateOfItsLastChange)
{
    const QMetaObject &mo = TForListe::staticMetaObject;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        const QMetaProperty p = mo.property(i);
        const QVariant original = p.read(&list);
        const QVariant other = otherValue(original);
        if (!other.isValid())
            continue;  // the energy and protein setting's enumerations
        SCOPED_TRACE(p.name());
        const int atOpen = open();
        ASSERT_TRUE(p.write(&list, other));
        // qstrcmp gives 0 for equal names, so the expected answer is false for EndretDato and true
        // for any other property that gets this far.
        EXPECT_EQ(changedAgreeing(atOpen), qstrcmp(p.name(), "EndretDato") != 0);
        ASSERT_TRUE(p.write(&list, original));
        EXPECT_FALSE(changedAgreeing(atOpen));
    }
}

// One row of the edit table: a label, the edit, and whether it must count as a change. The label
// also becomes the test's name, so it has to be unique and made of letters, digits and spaces.
struct Edit {
    const char *what;
    std::function<void(TForListe &)> apply;
    bool changes;
};

class ForListeStartEdits : public ForListeStartTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(ForListeStartEdits, ChangeAsTheChecksumSeesIt)
{
    const int atOpen = open();
    GetParam().apply(list);
    EXPECT_EQ(changedAgreeing(atOpen), GetParam().changes);
}

// Each row runs on a freshly set-up list. The smallest price edit moves 1.25 to the next double,
// about 2e-16 higher, which must not count, whereas 3.5 must.
INSTANTIATE_TEST_SUITE_P(
    Edits, ForListeStartEdits,
    ::testing::Values(
        Edit{"nothing", [](TForListe &) {}, false},
        Edit{"price", [](TForListe &l) { l.Liste().at(0)->SetPris(3.5); }, true},
        Edit{"price below what the file keeps",
             [](TForListe &l) { l.Liste().at(0)->SetPris(std::nextafter(1.25, 2.0)); }, false},
        Edit{"tick", [](TForListe &l) { l.Liste().at(2)->SetValgt(true); }, true},
        Edit{"analysis value", [](TForListe &l) { l.Liste().at(1)->Analyser()->SetAnalyse(1, 99.0); }, true},
        Edit{"analysis value below three decimals",
             [](TForListe &l) {
                 TAnalyseArray &a = *l.Liste().at(1)->Analyser();
                 // Adds to the value already there, so the difference is exactly the tiny step:
                 // 0.000001 disappears when three decimals are kept.
                 a.SetAnalyse(1, a.GetAnalyse(1) + 1e-6);
             },
             false},
        Edit{"nutrient value", [](TForListe &l) { l.Liste().at(1)->SetNutrientValue(QStringLiteral("Protein"), 120); },
             true},
        Edit{"kilos not yet split", [](TForListe &l) { l.Liste().at(0)->SetUfordelt(0.75); }, true},
        Edit{"meal split",
             [](TForListe &l) {
                 // This is a copy, so changing it does nothing to the list until SetFordeling
                 // hands it back.
                 ForFordelingsArr meals = l.Fordeling();
                 meals[0].mengde = 2.0;
                 l.SetFordeling(meals);
             },
             true},
        Edit{"meal added",
             [](TForListe &l) {
                 ForFordelingsArr meals = l.Fordeling();
                 meals.append({QDateTime(QDate(2025, 1, 1), QTime(12, 0)), 1});
                 l.SetFordeling(meals);
             },
             true},
        Edit{"feed added", [](TForListe &l) { l.Add(new TFor); }, true},
        Edit{"feed removed", [](TForListe &l) { l.Remove(l.Liste().at(1)); }, true},
        Edit{"last feed taken out and put back",
             [](TForListe &l) {
                 // It has to be the last feed: Add puts it at the end again, so the order is as
                 // before. A feed from the middle would come back in another place. Take hands the
                 // feed over alive for the Add that follows.
                 TFor *last = l.Take(l.Liste().at(2));
                 l.Add(last);
             },
             false},
        Edit{"list renamed and named back",
             [](TForListe &l) {
                 const QString name = l.ForlisteNavn();
                 l.SetForlisteNavn(QStringLiteral("Zomer"));
                 l.SetForlisteNavn(name);
             },
             false},
        Edit{"date of the last change", [](TForListe &l) { l.DaterEndringen(); }, false}),
    [](const ::testing::TestParamInfo<Edit> &info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so "meal split"
        // becomes meal_split.
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        return name.toStdString();
    });

TEST_F(ForListeStartTest, ACheckSumGivenOrTheListKeptAgainStartsAfresh)
{
    const int atOpen = open();
    feed(0).SetPris(7);
    EXPECT_TRUE(ForListeChangedSinceStart(list));
    // Saved: the list as it stands is the start.
    list.TakeStartChecksum();
    // The start is now the list with price 7, so the edit made before the save no longer counts.
    EXPECT_FALSE(ForListeChangedSinceStart(list));
    feed(0).SetPris(1.25);  // the price of the window's start, but not of the save
    EXPECT_TRUE(ForListeChangedSinceStart(list));
    // The contents are again those of the opening, yet the list counts as changed, because the
    // start has moved on to price 7.
    EXPECT_EQ(list.CheckSum(), atOpen);
    // Keeping again makes 1.25 the start, which shows that the latest of the two calls decides.
    KeepForListeStart(list);
    EXPECT_FALSE(ForListeChangedSinceStart(list));
    feed(2).SetFornavn(QStringLiteral("Haver"));
    EXPECT_TRUE(ForListeChangedSinceStart(list));
}

TEST_F(ForListeStartTest, EachListKeepsItsOwnStartAndAListGoneLeavesNoneBehind)
{
    auto other = std::make_unique<TForListe>();
    other->Add(new TFor);
    // Two starts exist at once from here: this one is kept before the fixture list's, and the
    // later keep must not replace it.
    KeepForListeStart(*other);
    const int atOpen = open();
    other->Liste().at(0)->SetPris(4);
    EXPECT_TRUE(ForListeChangedSinceStart(*other));
    EXPECT_FALSE(changedAgreeing(atOpen));
    // Destroyed before the next list is made, so that a start left behind under the old address
    // could be mistaken for the new list's.
    other.reset();
    // A new list, perhaps where the old one was, starts from its own checksum.
    TForListe fresh;
    fresh.TakeStartChecksum();
    EXPECT_FALSE(ForListeChangedSinceStart(fresh));
    fresh.Add(new TFor);
    EXPECT_TRUE(ForListeChangedSinceStart(fresh));
}

// A list read from its file on demand counts as read as it stands without its feeds being
// read for that: they count as the file holds them, and from their read on each of their
// edits counts.
struct PendingCase {
    // Used unaltered as the test's name, so it may hold no spaces, unlike the labels of Edit.
    const char *name;
    std::function<void(TForListe &)> edit;  // after the start was kept
    bool changed;
};

// GoogleTest finds this by argument-dependent lookup and prints the name on a failure instead of
// the bytes of the struct.
void PrintTo(const PendingCase &c, std::ostream *out) { *out << c.name; }

class ForListeStartPendingFeeds : public ForListeStartTest, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(ForListeStartPendingFeeds, TheFeedsCountAsReadAndAreNotReadForTheStart)
{
    const QString file = test::testRoot() + QStringLiteral("/pending.hvf");
    ASSERT_TRUE(list.writeToFile(file));
    TForListe read;
    ASSERT_TRUE(read.LoadFromFileOnDemand(file));
    // If the feeds had been read already, the check after keeping the start would prove nothing.
    ASSERT_TRUE(read.FeedsPending());
    KeepForListeStart(read);
    EXPECT_TRUE(read.FeedsPending()) << "the start reads no feed";
    // The edits that call Liste() cause the feeds to be read only now, after the start was kept.
    // That reading by itself must not count as a change, as the FeedsReadUntouched case shows.
    GetParam().edit(read);
    EXPECT_EQ(ForListeChangedSinceStart(read), GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ForListeStartPendingFeeds,
    ::testing::Values(PendingCase{"Untouched", [](TForListe &) {}, false},
                      PendingCase{"FeedsReadUntouched", [](TForListe &l) { l.Liste(); }, false},
                      PendingCase{"FeedPriceEdited", [](TForListe &l) { l.Liste().at(1)->SetPris(9.5); }, true},
                      PendingCase{"FeedPriceSetBack",
                                  [](TForListe &l) {
                                      const double price = l.Liste().at(1)->Pris();
                                      // For this feed the price goes from 2.25 to 3.25 and back,
                                      // so an edit was made but no difference is left.
                                      l.Liste().at(1)->SetPris(price + 1);
                                      l.Liste().at(1)->SetPris(price);
                                  },
                                  false},
                      PendingCase{"FeedAdded", [](TForListe &l) { l.Add(new TFor); }, true},
                      PendingCase{"ListRenamedOnly", [](TForListe &l) { l.SetForlisteNavn(QStringLiteral("Zomer")); },
                                  true}),
    [](const ::testing::TestParamInfo<PendingCase> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion
