/*
 * Covers mixing feeds into one: setting and stepping the kilos, the texts shown, the proposed
 * type, and storing the result as a single feed or as a mix list of its own. Most tests fill the
 * fixture's mix through add and pass it to free functions that compute from its feeds or change
 * them. Saving goes in two steps: a plan first says what a typed name would lead to, and the write
 * follows separately. The last part links copies in a mix to the feeds they came from, so that a
 * change in a feed reaches its copy field by field.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <functional>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/countries.h"
#include "foundation/safenames.h"
#include "horses/feedmixing.h"
#include "horses/stall.h"
#include "support/dutchsavefolder.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"

namespace havrion {
namespace {

class FeedMixingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(test::StartDutchSaveFolder(QStringLiteral("feedmixing"), m_clock).isEmpty());
        registerStableClasses();
        TForListe source;
        source.SetForlisteNavn(QStringLiteral("Winter"));
        // The source has no feeds, so the mix starts empty; its name is derived from the source
        // and becomes Mix_Winter, which the saving test relies on.
        mix = TForListe::NewMixListFrom(source);
    }
    void TearDown() override
    {
        // The mix is released while the clock and the preferences still exist. Left to the
        // member's destructor, it would outlive both.
        mix.reset();
        setClock(nullptr);
        DestroyPreferences();
    }
    // The mix keeps the feed; the returned pointer is only for reading and changing it, and is of
    // no use after the mix is cleared.
    TFor *add(const QString &name, int category, double kilos, double price = 0.0)
    {
        auto *feed = new TFor(mix.get());
        feed->SetFornavn(name);
        feed->SetFortype(category);
        feed->SetTildeltKg(kilos);
        feed->SetPris(price);
        feed->SetValgt(true);
        mix->Add(feed);
        return feed;
    }

    // The expected texts have decimal commas, which depend on this locale and not on the
    // machine's.
    test::LocaleScope m_locale{QLocale(QStringLiteral("nl_NL"))};
    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
    std::unique_ptr<TForListe> mix;
};

TEST_F(FeedMixingTest, ATotalRescalesEveryFeedKeepingTheProportions)
{
    TFor *hay = add(QStringLiteral("Hooi"), 1, 2.0);
    TFor *oats = add(QStringLiteral("Haver"), 3, 3.0);
    // The feeds weigh 2 + 3 = 5 kg, so a total of 10 doubles each: 4 and 6.
    EXPECT_TRUE(RescaleMixTotal(*mix, 10.0));
    EXPECT_DOUBLE_EQ(hay->TildeltKg(), 4.0);
    EXPECT_DOUBLE_EQ(oats->TildeltKg(), 6.0);
    EXPECT_DOUBLE_EQ(mix->KiloFormiddelTotalt(), 10.0);
    // A total of 0, or a mix without kilos, leaves the kilos alone.
    EXPECT_FALSE(RescaleMixTotal(*mix, 0.0));
    EXPECT_DOUBLE_EQ(hay->TildeltKg(), 4.0);
    // Without kilos there are no proportions to keep and the factor would be a division by zero,
    // so the call returns false and leaves the zeros.
    hay->SetTildeltKg(0);
    oats->SetTildeltKg(0);
    EXPECT_FALSE(RescaleMixTotal(*mix, 5.0));
    EXPECT_DOUBLE_EQ(mix->KiloFormiddelTotalt(), 0.0);
}

// item is the chosen entry in the list of step sizes, and expected the kilos after one step.
struct StepCase {
    double kilos;
    int item;
    bool up;
    double expected;
};
class MixSteps : public FeedMixingTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MixSteps, TheSpinnerStepsByTheChosenAmountNeverBelowZero)
{
    TFor *feed = add(QStringLiteral("Hooi"), 1, GetParam().kilos);
    StepMixFeed(*feed, MixStep(GetParam().item), GetParam().up);
    EXPECT_NEAR(feed->TildeltKg(), GetParam().expected, 1e-12);
    // The tolerance above would let a tiny negative rest through; a step that reaches the bottom
    // must give exactly 0.
    if (GetParam().expected == 0.0) {
        EXPECT_EQ(feed->TildeltKg(), 0.0);
    }
}

// Items 0, 1 and 2 step by 1, 0.1 and 0.01 kg. Going down from 0.05 by 0.1 would give -0.05 and
// stops at 0 instead. Item 7 is not one of these three and steps by 1 kg as well: 1.0 becomes 2.0.
INSTANTIATE_TEST_SUITE_P(Steps, MixSteps,
                         ::testing::Values(StepCase{2.0, 0, true, 3.0}, StepCase{2.0, 1, false, 1.9},
                                           StepCase{2.0, 2, true, 2.01}, StepCase{0.5, 0, false, 0.0},
                                           StepCase{0.05, 1, false, 0.0}, StepCase{0.0, 2, false, 0.0},
                                           StepCase{1.0, 7, true, 2.0}));

TEST_F(FeedMixingTest, AMixWithoutKilosShowsZeroPercentAStarAndNoSavePage)
{
    // Both feeds have a price but no weight, so a share and a price per kilo would each divide by
    // zero.
    add(QStringLiteral("Hooi"), 1, 0.0, 0.4);
    add(QStringLiteral("Haver"), 3, 0.0, 0.6);
    for (const TFor *feed : mix->Liste())
        EXPECT_EQ(MixPercentText(feed->TildeltKg(), mix->KiloFormiddelTotalt()), QStringLiteral("     0%"));
    EXPECT_EQ(MixPriceText(*mix, 31), QStringLiteral("*"));
    // The mixing page needs only a feed in the mix, while the save page needs kilos too.
    EXPECT_TRUE(ShowsMixingPage(*mix));
    EXPECT_FALSE(ShowsSavePage(*mix));
    mix->Clear();
    EXPECT_FALSE(ShowsMixingPage(*mix));
}

TEST_F(FeedMixingTest, PercentAndPriceTexts)
{
    add(QStringLiteral("Hooi"), 1, 2.0, 0.5);
    add(QStringLiteral("Haver"), 3, 3.0, 1.0);
    // The sign is never cut off by the padding.
    EXPECT_EQ(MixPercentText(2.0, 5.0), QStringLiteral("   40,00%"));
    EXPECT_EQ(MixPercentText(5.0, 5.0), QStringLiteral("  100,00%"));
    EXPECT_TRUE(ShowsSavePage(*mix));
    // The symbol is looked up with the same 31 that MixPriceText gets, so the expected text
    // follows whatever symbol is in use.
    const QString currency = CurrencySymbol(31);
    // 2 x 0.5 + 3 x 1.0 = 4.00 for 5 kg: 0.80 a kilo.
    EXPECT_EQ(MixPriceText(*mix, 31), QStringLiteral("Kosten voedermix 0,80 %1/kg.   5,0 kg = 4,00 %1").arg(currency));
    EXPECT_EQ(MixHeadingText(0, 31), QStringLiteral("Voedernaam"));
    // The headings above the figures are padded with leading spaces, as the figures themselves
    // are.
    EXPECT_EQ(MixHeadingText(2, 31), QStringLiteral("     %"));
    EXPECT_EQ(MixHeadingText(3, 31), QStringLiteral("    kg"));
}

// The feed categories in the mix, in the order they are added, with the type entry expected to be
// proposed.
struct TypeCase {
    std::vector<int> categories;
    int expected;
};
class MixTypes : public FeedMixingTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(MixTypes, TheProposedTypeFollowsTheFeedsClasses)
{
    for (int category : GetParam().categories)
        add(QStringLiteral("F%1").arg(category), category, 1.0);
    EXPECT_EQ(DefaultMixTypeItem(*mix), GetParam().expected);
}

// The order of adding does not decide: category 1 comes last in the first row, yet leads to entry
// 0 ahead of the 3 and the 9. With 9 beside it, 7 gives entry 1 and 4 gives entry 2. Category 11
// alone ends at entry 2 too.
INSTANTIATE_TEST_SUITE_P(Types, MixTypes,
                         ::testing::Values(TypeCase{{9, 3, 1}, 0}, TypeCase{{9, 7}, 1}, TypeCase{{4, 9}, 2},
                                           TypeCase{{11}, 2}));

TEST_F(FeedMixingTest, TheMixFeedTakesTheTypeAndTheName)
{
    add(QStringLiteral("Hooi"), 1, 2.0, 0.5);
    add(QStringLiteral("Haver"), 3, 3.0, 1.0);
    // The second argument is an entry in the type list, not a category: entry 1 becomes category 3
    // in the feed.
    std::unique_ptr<TFor> feed = BuildMixFeed(*mix, 1, QStringLiteral("Paardenvoeders"));
    ASSERT_TRUE(feed);
    // The new feed has no parent, so the unique_ptr is its only owner until a list is given its
    // values.
    EXPECT_EQ(feed->parent(), nullptr);
    EXPECT_EQ(feed->Fortype(), 3);
    EXPECT_EQ(feed->Fornavn(), QStringLiteral("Paardenvoeders"));
    // The price is per kilo of the mix: 2 x 0.5 + 3 x 1.0 = 4.00 over 5 kg.
    EXPECT_DOUBLE_EQ(feed->Pris(), 0.8);
    // With no entry chosen, -1 is passed through, so a caller can tell that from a real category.
    EXPECT_EQ(MixTypeCategory(-1), -1);
    EXPECT_EQ(MixTypeCategory(2), 4);

    const Result<QString> written = WriteMixPage(MixPrintPage(*mix));
    // The result holds either the path of the written page or a reason, so it has to be tested
    // before value is used.
    ASSERT_TRUE(written) << written.error().toStdString();
    const QString page = written.value();
    EXPECT_TRUE(page.endsWith(QStringLiteral("tempmix.html")));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Haver"));
}

// A mix stored as a feed: replacing leaves the list unsaved; adding sorts the list and saves
// it with its stable.
TEST_F(FeedMixingTest, StoringTheMixFeedInAStablesList)
{
    add(QStringLiteral("Hooi"), 1, 2.0, 0.5);
    TStall stall;
    stall.SetstallNavn(QStringLiteral("Oost"));
    TForListe &list = *stall.ForListe();
    // The oats are in the list first, so the mix feed can only reach index 0 through sorting.
    auto *oats = new TFor(&list);
    oats->SetFornavn(QStringLiteral("Haver"));
    oats->SetFortype(3);
    list.Add(oats);
    std::unique_ptr<TFor> feed = BuildMixFeed(*mix, 0, QStringLiteral("Mix hooi"));
    ASSERT_TRUE(AddMixFeed(list, *feed));
    EXPECT_EQ(list.GetFor(0)->Fornavn(), QStringLiteral("Mix hooi"));  // roughage first
    ASSERT_TRUE(QFileInfo::exists(stall.StallFilPath()));
    // The file's time after the add is kept, to show further down that replacing did not write the
    // file again.
    const QDateTime written = QFileInfo(stall.StallFilPath()).lastModified();

    feed->SetPris(7.0);
    // The feed of that name is exchanged, so the count stays at 2. The new one stands at the end,
    // behind the oats, because replacing does not sort as adding did.
    ReplaceMixFeed(list, *feed);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetFor(1)->Fornavn(), QStringLiteral("Mix hooi"));
    EXPECT_DOUBLE_EQ(list.GetFor(1)->Pris(), 7.0);
    EXPECT_EQ(QFileInfo(stall.StallFilPath()).lastModified(), written);

    // Left out are the list named in the second argument and the Mix_ list, since a mix feed goes
    // into ordinary feed lists. The empty name is kept as a target.
    EXPECT_EQ(MixFeedTargets({QStringLiteral("Garantievoederlijst"), QStringLiteral("Mix_Winter"),
                              QStringLiteral("Winter"), QString()},
                             QStringLiteral("Garantievoederlijst")),
              (QStringList{QStringLiteral("Winter"), QString()}));
}

// Saving as a mix list: the first save writes the mix's own file whatever name is typed;
// then a new name makes a copy, a taken name is refused, the own name asks to replace, and a
// name that cannot be a file name writes nothing.
TEST_F(FeedMixingTest, SavingAsAMixListRoundTrip)
{
    add(QStringLiteral("Hooi"), 1, 2.0, 0.5);
    add(QStringLiteral("Haver"), 3, 3.0, 1.0);
    // Entry 1 stands for category 3 here too, the same mapping as in BuildMixFeed.
    SetMixListType(*mix, 1);
    EXPECT_EQ(mix->Forblandingstype(), 3);
    // In these checks the argument of take differs from the expected plan, so a fallback value
    // cannot pass for the right answer.
    EXPECT_EQ(PlanMixListSave(*mix, QStringLiteral("Anders"), {}).take(MixListSave::NameTaken), MixListSave::WriteOwn);
    // From here on the mix has a file of its own, and that changes what the plans below answer.
    ASSERT_TRUE(WriteMixList(*mix));
    EXPECT_TRUE(mix->ForListeFilNavn().endsWith(QStringLiteral("/Mix_Winter.mix")));

    TForListe read;
    EXPECT_TRUE(read.LoadFromFile(mix->ForListeFilNavn()));
    EXPECT_EQ(read.ForListeType(), ForListeTyp::MixForliste);
    EXPECT_EQ(read.ForlisteNavn(), QStringLiteral("Mix_Winter"));
    EXPECT_EQ(read.Forblandingstype(), 3);
    ASSERT_EQ(read.Count(), 2);
    // Index 1 is Haver: the order of the feeds, their kilos and their prices must all survive the
    // file.
    EXPECT_DOUBLE_EQ(read.GetFor(1)->TildeltKg(), 3.0);
    EXPECT_DOUBLE_EQ(read.GetFor(1)->Pris(), 1.0);
    // Reopened, the mix starts with the stored feeds.
    EXPECT_EQ(TForListe::NewMixListFrom(read)->Count(), 2);

    // Spaces around the typed name are dropped before comparing, so this is the mix's own name and
    // leads to a question, not to a second file.
    EXPECT_EQ(PlanMixListSave(*mix, QStringLiteral(" Mix_Winter "), {}).take(MixListSave::WriteOwn),
              MixListSave::AskReplace);
    // No file of this name was written; it is taken because the caller lists it among the existing
    // names.
    EXPECT_EQ(PlanMixListSave(*mix, QStringLiteral("Winter"), {QStringLiteral("Winter")}).take(MixListSave::WriteOwn),
              MixListSave::NameTaken);
    // A path upwards, a leading dot, a separator and an empty name are all refused. The reason is
    // the one IsSafeNewName gives for the trimmed name, so the user reads the same text wherever a
    // name is checked.
    for (const QString &bad :
         {QStringLiteral("../weg"), QStringLiteral(".verborgen"), QStringLiteral("a/b"), QString()}) {
        const Result<MixListSave> plan = PlanMixListSave(*mix, bad, {});
        EXPECT_FALSE(plan) << bad.toStdString();
        EXPECT_EQ(plan.error(), IsSafeNewName(bad.trimmed()).error()) << bad.toStdString();
        EXPECT_FALSE(plan.error().isEmpty()) << bad.toStdString();
    }
    ASSERT_EQ(PlanMixListSave(*mix, QStringLiteral("Zomer mix"), {}).take(MixListSave::WriteOwn),
              MixListSave::WriteCopy);
    std::unique_ptr<TForListe> copy = MixListCopy(*mix, QStringLiteral("Zomer mix"));
    ASSERT_TRUE(WriteMixList(*copy));
    EXPECT_TRUE(QFileInfo::exists(copy->ForListeFilNavn()));
    // Its file now stands in the way of a second copy of that name.
    EXPECT_EQ(PlanMixListSave(*mix, QStringLiteral("Zomer mix"), {}).take(MixListSave::WriteOwn),
              MixListSave::NameTaken);

    // A mix whose own name cannot be a file name is refused before anything is written.
    mix->SetForlisteNavn(QStringLiteral("Mix_../../buiten"));
    // The typed name is acceptable here, so the refusal can only come from the mix's own name.
    const Result<MixListSave> ownRefused = PlanMixListSave(*mix, QStringLiteral("x"), {});
    EXPECT_FALSE(ownRefused);
    EXPECT_FALSE(ownRefused.error().isEmpty());
    // Writing checks the name again and does not rely on a plan having been made first.
    const Outcome refused = WriteMixList(*mix);
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.error().isEmpty());

    EXPECT_EQ(MixListSavedText(QStringLiteral("Zomer mix")),
              QStringLiteral("Zomer mix opgeslagen\nDubbelklik om te tonen"));
    EXPECT_EQ(MixListNameTakenText(QStringLiteral("Winter")),
              QStringLiteral("Voederlijst Winter bestaat al\nGeef nieuwe naam aan!"));
}

TEST_F(FeedMixingTest, TheBrandNodeNamesEveryFeedsBrand)
{
    // Each row sets a brand and two flags and expects the node's text and image. The plain image
    // is the 35 passed in; only a commercial feed that is not locked gets 67. An empty brand, one
    // of spaces, and GENERIC all show the general name.
    const struct {
        const char *brand;
        bool commercial, locked;
        QString text;
        int image;
    } rows[] = {
        {"Acme", false, false, QStringLiteral("Acme"), 35},
        {"Acme", true, false, QStringLiteral("Acme"), 67},
        {"Acme", true, true, QStringLiteral("Acme"), 35},
        {"GENERIC", false, false, QStringLiteral("ALGEMEEN VOEDER"), 35},
        {"", false, false, QStringLiteral("ALGEMEEN VOEDER"), 35},
        {"  ", false, false, QStringLiteral("ALGEMEEN VOEDER"), 35},
    };
    for (const auto &r : rows) {
        TFor feed;
        feed.SetBrand(QString::fromUtf8(r.brand));
        feed.SetKommersieltFor(r.commercial);
        feed.SetKanIkkeEndres(r.locked);
        const MixTreeNode node = MixBrandNode(feed, 35);
        EXPECT_EQ(node.text, r.text) << "'" << r.brand << "'";
        EXPECT_EQ(node.image, r.image) << "'" << r.brand << "'";
    }
}

TEST_F(FeedMixingTest, AHorseEntryNamesTheHorseAndItsStable)
{
    QString horse, stable;
    ASSERT_TRUE(SplitHorseEntry(QStringLiteral("Bles  [Oost]"), horse, stable));
    EXPECT_EQ(horse, QStringLiteral("Bles"));
    EXPECT_EQ(stable, QStringLiteral("Oost"));
    // Brackets may occur in both names. The split is at the two spaces before a bracket, and only
    // the closing bracket at the very end is dropped, so "Stal [2]" keeps its own.
    ASSERT_TRUE(SplitHorseEntry(QStringLiteral("Grote [Bles]  [Stal [2]]"), horse, stable));
    EXPECT_EQ(horse, QStringLiteral("Grote [Bles]"));
    EXPECT_EQ(stable, QStringLiteral("Stal [2]"));
    EXPECT_FALSE(SplitHorseEntry(QStringLiteral("Bles"), horse, stable));
    // An entry needs both parts: a name without a stable and a stable without a name are refused.
    EXPECT_FALSE(SplitHorseEntry(QStringLiteral("  [Oost]"), horse, stable));
}


// ---- The mix keeps up with the feeds it was picked from ------------------------------------

struct OriginCase {
    // The label, the edit to make, and the four values the copy must have afterwards, whether or
    // not the edit touched them.
    const char *what;
    std::function<void(TFor &origin, TFor &copy)> change;
    const char *name;
    double price;
    double kilos;
    double dryMatter;
};

// The test framework finds this by argument type in the same namespace and prints the label for a
// failing row instead of its raw bytes.
void PrintTo(const OriginCase &c, std::ostream *os) { *os << c.what; }

class MixOriginsTest : public FeedMixingTest, public ::testing::WithParamInterface<OriginCase> {
protected:
    void SetUp() override
    {
        // The base has to run first, because it creates the mix that the copy goes into.
        FeedMixingTest::SetUp();
        list = std::make_unique<TForListe>();
        origin = new TFor(list.get());
        origin->SetFornavn(QStringLiteral("Haver"));
        origin->SetFortype(3);
        origin->SetPris(0.30);
        origin->SetTildeltKg(2.0);
        origin->SetTorrStoff(88.0);
        list->Add(origin);
        copy = origin->Autokopier(mix.get());
        mix->Add(copy);
        // The link is made once the copy already equals its origin, so only later changes have to
        // be passed on.
        origins.follow(*copy, *origin);
    }
    void TearDown() override
    {
        // The origins go first, while their copies still exist, and the base then releases the
        // mix. The follower is a member and outlives both, so it must cope with feeds vanishing on
        // either side.
        list.reset();
        FeedMixingTest::TearDown();
    }
    std::unique_ptr<TForListe> list;
    TFor *origin = nullptr;
    TFor *copy = nullptr;
    MixFeedOrigins origins;
};

TEST_P(MixOriginsTest, TheCopyTakesWhatChangedInItsOrigin)
{
    const OriginCase &c = GetParam();
    c.change(*origin, *copy);
    EXPECT_EQ(copy->Fornavn(), QString::fromUtf8(c.name));
    EXPECT_DOUBLE_EQ(copy->Pris(), c.price);
    EXPECT_DOUBLE_EQ(copy->TildeltKg(), c.kilos);
    EXPECT_DOUBLE_EQ(copy->TorrStoff(), c.dryMatter);
}

// Each row starts from Haver at 0.30, 2 kg and 88 dry matter. Only the field that changed in the
// origin is handed over, never the whole feed, which is what keeps values typed in the mix.
INSTANTIATE_TEST_SUITE_P(
    Changes, MixOriginsTest,
    ::testing::Values(
        OriginCase{"a new name", [](TFor &o, TFor &) { o.SetFornavn(QStringLiteral("Haver geplet")); }, "Haver geplet",
                   0.30, 2.0, 88.0},
        OriginCase{"a new price", [](TFor &o, TFor &) { o.SetPris(0.35); }, "Haver", 0.35, 2.0, 88.0},
        OriginCase{"new dry matter", [](TFor &o, TFor &) { o.SetTorrStoff(90.0); }, "Haver", 0.30, 2.0, 90.0},
        OriginCase{"the list's kilos stay out of the mix",
                   [](TFor &o, TFor &c) {
                       // The two amounts differ, so it shows which one wins: the copy stays at 5
                       // although its origin goes to 7.
                       c.SetTildeltKg(5.0);
                       o.SetTildeltKg(7.0);
                   },
                   "Haver", 0.30, 5.0, 88.0},
        OriginCase{"a price typed in the mix stays when the name changes",
                   [](TFor &o, TFor &c) {
                       // The copy's price now differs from its origin's 0.30. Passing on the name
                       // must not bring that old price along.
                       c.SetPris(0.40);
                       o.SetFornavn(QStringLiteral("Zwarte haver"));
                   },
                   "Zwarte haver", 0.40, 2.0, 88.0},
        OriginCase{"a price typed in the mix gives way to a new price of its feed",
                   [](TFor &o, TFor &c) {
                       // The origin's own price changes this time, so 0.33 replaces the typed
                       // 0.40: the latest price change wins.
                       c.SetPris(0.40);
                       o.SetPris(0.33);
                   },
                   "Haver", 0.33, 2.0, 88.0}));

TEST_F(MixOriginsTest, AFeedGoneOnEitherSideIsFollowedNoMore)
{
    // The copy leaves the mix: a later change of its feed touches nothing.
    mix->Remove(copy);
    // Cleared because the feed has left the mix and the pointer must not be used again.
    copy = nullptr;
    origin->SetPris(0.50);
    EXPECT_EQ(mix->Count(), 0);

    // The feed leaves its list: the copy stays as it was.
    TFor *second = origin->Autokopier(mix.get());
    mix->Add(second);
    // One origin can be followed again by a new copy after an earlier one has gone.
    origins.follow(*second, *origin);
    EXPECT_EQ(origins.originOf(*second), origin);
    list->Remove(origin);
    origin = nullptr;
    EXPECT_EQ(origins.originOf(*second), nullptr);
    // The copy was made after the price went to 0.50 and keeps it; losing the origin resets
    // nothing.
    EXPECT_DOUBLE_EQ(second->Pris(), 0.50);
}

TEST_F(MixOriginsTest, AMixMadeFromAMixListFollowsItsFeedsInOrder)
{
    TForListe recipe;
    recipe.SetForlisteNavn(QStringLiteral("Mix_Winter"));
    recipe.SetForListeType(ForListeTyp::MixForliste);
    for (const char *name : {"Hooi", "Haver"}) {
        auto *feed = new TFor(&recipe);
        feed->SetFornavn(QString::fromUtf8(name));
        feed->SetPris(0.20);
        recipe.Add(feed);
    }
    std::unique_ptr<TForListe> made = TForListe::NewMixListFrom(recipe);
    ASSERT_EQ(made->Count(), 2);
    MixFeedOrigins follower;
    // Pairs the feeds by position, so both lists must have the same feeds in the same order when
    // this is called, as they do straight after NewMixListFrom.
    follower.followInOrder(*made, recipe);
    // One feed gets a new price and the other a new name, in reverse order, so a wrong pairing
    // would show: Hooi must take the name yet keep its 0.20, and only Haver goes to 0.25.
    recipe.GetFor(1)->SetPris(0.25);
    recipe.GetFor(0)->SetFornavn(QStringLiteral("Weidehooi"));
    EXPECT_EQ(made->GetFor(0)->Fornavn(), QStringLiteral("Weidehooi"));
    EXPECT_DOUBLE_EQ(made->GetFor(0)->Pris(), 0.20);
    EXPECT_DOUBLE_EQ(made->GetFor(1)->Pris(), 0.25);
}

}  // namespace
}  // namespace havrion
