/*
 * Checks the arithmetic of a feed list against hand-worked figures: sums over the selected feeds
 * or over the whole mixture, the single feed a mix results in, rounding, unit switches, selection,
 * counting, sorting and sub-lists. Four constant definitions describe the usual ration, and listOf
 * builds a new list from them, so a test may change its list without touching another. Expected
 * values are mostly written as the sums they come from, with nutrients per kilo of feed and dry
 * matter in percent. The last tests correct one list from another, matching analyses by server
 * number and prices by feed name.
 */
#include <gtest/gtest.h>

#include <functional>

#include "feeds/forlisteberegning.h"
#include "forlistefixture.h"

namespace havrion {
namespace {

using test::FeedDef;

// Indices: 0 energy, 3 calcium, 4 phosphorus, 7 sodium, 8 iron, 15 vitamin A.
const FeedDef Hay{"Hooi", 1, 85, 10, true, {{0, 2.0}, {3, 4.0}, {4, 2.0}, {7, 1.0}, {8, 100}, {15, 1000}}};
const FeedDef Oats{"Haver", 3, 88, 3, true, {{0, 3.0}, {3, 1.0}, {4, 3.0}, {8, 50}, {15, 2000}}};
// Being unselected, this feed tells the two kinds of sum apart. Its 0.1 kg at 100 sodium would add
// 10 to the hay's 10 and double the salt figure if a sum over selected feeds let it in.
const FeedDef Mineral{"Mineraal", 4, 93, 0.1, false, {{7, 100}, {8, 1000}, {15, 500000}}};
// Also unselected: 5 kg at 20 % adds 1.0 kg of dry matter and 2.5 of energy to the mixture
// figures, and nothing to the ration's.
const FeedDef Pasture{"Weide", 0, 20, 5, false, {{0, 0.5}}};

class ForListeBeregning : public test::ForListeFixture {
protected:
    std::unique_ptr<TForListe> ration()
    {
        auto list = listOf({Hay, Oats, Mineral, Pasture});
        list->GetFor(0)->SetPris(0.3);
        list->GetFor(1)->SetPris(0.5);
        // Priced although unselected, so that its 4.0 * 0.1 = 0.4 would show up in a ration price
        // that should stay at 3.0 + 1.5 = 4.5.
        list->GetFor(2)->SetPris(4.0);
        return list;
    }
};

TEST_F(ForListeBeregning, SumsOfTheRationAndOfTheMixture)
{
    const auto list = ration();
    struct Case {
        const char *what;
        std::function<double(const TForListe &)> sum;
        double expected;
    };
    // The two ratio figures differ on purpose. GiMengdeStoff weights each feed's own ratio by its
    // kilos, 4/2 * 10 + 1/3 * 3 = 21, while InnholdPrKilo divides total calcium by total
    // phosphorus, 43 / 29 or about 1.48. The "true" sums weigh by feed: the hay's vitamin A is
    // left out altogether and its iron counts for half, giving 500 + 150 + 100 = 750.
    const Case cases[] = {
        // Selected feeds only: hay and oats.
        {"Total_DM", [](auto &l) { return l.GiMengdeStoff("Total_DM"); }, 85 * 10 / 100.0 + 88 * 3 / 100.0},
        {"Roughage_DM", [](auto &l) { return l.GiMengdeStoff("Roughage_DM"); }, 8.5},
        {"Energy", [](auto &l) { return l.GiMengdeStoff("Energy"); }, 2.0 * 10 + 3.0 * 3},
        {"ratio", [](auto &l) { return l.GiMengdeStoff("CalciumPhosporus"); }, 4.0 / 2.0 * 10 + 1.0 / 3.0 * 3},
        {"roughage energy", [](auto &l) { return l.GiMengdeStoffIGrovfor("Energy"); }, 20},
        {"concentrate DM", [](auto &l) { return l.GiMengdeKraftfor(); }, 2.64},
        {"supplement DM (unselected)", [](auto &l) { return l.GiMengdeTilskuddsFor(); }, 0},
        {"salt", [](auto &l) { return l.SaltInnhold(); }, 1.0 * 10 * 2.457},
        {"price", [](auto &l) { return l.RasjonsPris(); }, 0.3 * 10 + 0.5 * 3},
        // All feeds.
        {"kilos", [](auto &l) { return l.KiloFormiddelTotalt(); }, 18.1},
        {"vitamin A", [](auto &l) { return l.GetTrueVitA(); }, 2000 * 3 + 500000 * 0.1},
        {"iron", [](auto &l) { return l.GetTrueIron(); }, 100 * 10 * 0.5 + 50 * 3 + 1000 * 0.1},
        {"mixture DM", [](auto &l) { return l.BlandingsTorrstoff(); }, (8.5 + 2.64 + 0.093 + 1.0) * 100 / 18.1},
        {"energy per kilo", [](auto &l) { return l.InnholdPrKilo("Energy"); }, (20 + 9 + 2.5) / 18.1},
        {"ratio per kilo", [](auto &l) { return l.InnholdPrKilo("CalciumPhosporus"); }, (40.0 + 3.0) / (20.0 + 9.0)},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(c.sum(*list), c.expected, 1e-9) << c.what;
    EXPECT_TRUE(messages.records.empty());
}

// An empty list has no kilos to divide by, so the results are fixed fallbacks: 100 % dry matter,
// and 0 for a nutrient or the ratio.
TEST_F(ForListeBeregning, EmptyAndDegenerateMixtures)
{
    TForListe empty;
    EXPECT_EQ(empty.BlandingsTorrstoff(), 100.0);
    EXPECT_EQ(empty.InnholdPrKilo(QStringLiteral("Energy")), 0.0);
    EXPECT_EQ(empty.InnholdPrKilo(QStringLiteral("CalciumPhosporus")), 0.0);

    // Without phosphorus the ratio is 0 instead of a division by zero, while calcium alone still
    // comes out as 300 * 1 / 1.
    const auto noPhosphorus = listOf({{"Kalk", 4, 95, 1, true, {{3, 300}}}});
    EXPECT_EQ(noPhosphorus->InnholdPrKilo(QStringLiteral("CalciumPhosporus")), 0.0);
    EXPECT_EQ(noPhosphorus->InnholdPrKilo(QStringLiteral("Calcium")), 300.0);

    // Dry-matter names cannot be summed over roughage alone.
    const auto list = ration();
    list->SetForlisteNavn(QStringLiteral("Winter"));
    EXPECT_EQ(list->GiMengdeStoffIGrovfor(QStringLiteral("Total_DM")), 0.0);
    EXPECT_EQ(list->GiMengdeStoffIGrovfor(QStringLiteral("Roughage_DM")), 0.0);
    EXPECT_TRUE(messages.records.empty());  // a calculation shows nothing

    // The hay holds 8.5 kg of dry matter, but with nothing selected the ration sum is 0.
    const auto unselected = listOf({{"Hooi", 1, 85, 10, false, {}}});
    EXPECT_EQ(unselected->GiMengdeStoff(QStringLiteral("Total_DM")), 0.0);
}

TEST_F(ForListeBeregning, ResultantFeedOfAMix)
{
    const auto list = ration();
    // A list not marked as a mix gives no resulting feed, so callers must expect null.
    EXPECT_EQ(list->ResultantForNode(), nullptr);

    list->SetForBlanding(true);
    list->SetForlisteNavn(QStringLiteral("Mix_Winter"));
    // The caller owns the returned feed, which is why it goes straight into a unique_ptr.
    std::unique_ptr<TFor> mix(list->ResultantForNode());
    ASSERT_NE(mix, nullptr);
    EXPECT_EQ(list->AntallFor(), 4);  // the mix feed is not part of the list
    EXPECT_EQ(mix->Fornavn(), QStringLiteral("Mix_Winter"));
    EXPECT_EQ(mix->Brand(), QStringLiteral("MYFEED"));
    EXPECT_NEAR(mix->TorrStoff(), (8.5 + 2.64 + 0.093 + 1.0) * 100 / 18.1, 1e-9);
    EXPECT_NEAR(mix->Analyser()->GetAnalyse(0), 31.5 / 18.1, 1e-9);
    // Iron counts in full here, 1250 over 18.1 kg. The halving of the hay's iron in GetTrueIron
    // does not apply to the mix's analysis.
    EXPECT_NEAR(mix->GetNutrientValue(QStringLiteral("Iron")), (1000 + 150 + 100) / 18.1, 1e-9);
    // The price counts the selected feeds, the kilos all feeds.
    EXPECT_NEAR(mix->Pris(), 4.5 / 18.1, 1e-12);
    // The mix has one status character per position, 33 in all, and each of them is '2', whatever
    // the source feeds carried.
    EXPECT_EQ(mix->NutrAn(), QString(33, QLatin1Char('2')));

    TForListe emptyMix;
    // A mix without feeds still yields a feed object, with price 0 rather than a division by zero
    // kilos.
    emptyMix.SetForBlanding(true);
    std::unique_ptr<TFor> nothing(emptyMix.ResultantForNode());
    EXPECT_EQ(nothing->Pris(), 0.0);
    EXPECT_EQ(nothing->TorrStoff(), 100.0);
}

TEST(RundOppTilNesteSteg, GrowsToTheNextWholeStep)
{
    struct Case {
        double amount, step, expected;
    };
    // A positive amount already on a step moves a whole step further, so 1000 on 250 gives 1250
    // and 20 on 5 gives 25. Zero and negative amounts, and a step of 0, return the amount
    // unchanged.
    const Case cases[] = {
        {1000, 250, 1250},  // on a step: the next one
        {1100, 250, 1250},   {520, 50, 550}, {20, 5, 25}, {1005, 5, 1010},
        {1004.999, 5, 1005}, {0, 5, 0},      {-3, 5, -3}, {7, 0, 7},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RundOppTilNesteSteg(c.amount, c.step), c.expected) << c.amount << " on " << c.step;
}

TEST_F(ForListeBeregning, RoundingOfAmounts)
{
    // The step depends on category and horse weight. In category 1 a 500 kg horse gets steps of
    // 250 g, so 1.1 becomes 1.25, and a 300 kg horse steps of 100 g, so 1.0 becomes 1.1. Category
    // 3 uses 50 g at 250 kg and 100 g at 301 kg. Categories 5 and 11 keep their amount.
    struct Case {
        int category;
        double horseWeight, kilos, expected;
    };
    // Amounts in kilos whose gram values are not exact in binary (1.005 * 1000 is just
    // below 1005) still count whole steps, and the results are the decimal amounts.
    const Case cases[] = {
        {1, 500, 1.0, 1.25},    {1, 500, 1.1, 1.25},   {6, 500, 2.3, 2.5},    {1, 300, 1.0, 1.1},
        {10, 250, 0.7, 0.8},    {3, 250, 0.52, 0.55},  {3, 301, 0.3, 0.4},    {8, 500, 0.7, 0.8},
        {4, 250, 0.02, 0.025},  {9, 500, 1.005, 1.01}, {4, 500, 0.035, 0.04}, {4, 500, 0.0349, 0.035},
        {5, 500, 1.234, 1.234}, {11, 500, 0.33, 0.33}, {1, 500, 0, 0},
    };
    for (const Case &c : cases) {
        auto list = listOf({{"Voer", c.category, 85, c.kilos, true, {}}});
        list->RundAvForVerdier(c.horseWeight);
        // Compared exactly, not within a tolerance, so a result a few bits off the decimal amount
        // fails.
        EXPECT_EQ(list->GetFor(0)->TildeltKg(), c.expected)
            << "category " << c.category << ", " << c.horseWeight << " kg horse, " << c.kilos;
    }

    // Supplements held in grams are rounded in grams.
    auto grams = listOf({{"Mineraal", 4, 93, 0.02, true, {}}, {"Hooi", 1, 85, 1.0, true, {}}});
    // The switch must precede the rounding: 0.02 kg becomes 20 g and then 25 g, while the hay
    // stays in kilos and goes from 1.0 to 1.25.
    grams->SettTilskuddsforTilGram();
    grams->RundAvForVerdier(500);
    EXPECT_EQ(grams->GetFor(0)->TildeltKg(), 25.0);
    EXPECT_EQ(grams->GetFor(1)->TildeltKg(), 1.25);
}

// The list remembers which unit it is in, so a repeated call converts nothing. Converting twice
// would turn 0.1 kg into 100000 instead of 100. The hay's amount is never touched.
TEST_F(ForListeBeregning, SupplementUnitsSwitchOnce)
{
    auto list = listOf({Hay, Mineral});
    list->SettTilskuddsforTilGram();
    list->SettTilskuddsforTilGram();
    EXPECT_TRUE(list->TilskuddsforIgram());
    EXPECT_DOUBLE_EQ(list->GetFor(1)->TildeltKg(), 100.0);
    EXPECT_EQ(list->GetFor(0)->TildeltKg(), 10.0);
    list->SettTilskuddsforTilKilo();
    list->SettTilskuddsforTilKilo();
    EXPECT_FALSE(list->TilskuddsforIgram());
    EXPECT_DOUBLE_EQ(list->GetFor(1)->TildeltKg(), 0.1);
}

TEST_F(ForListeBeregning, SelectionAndAmounts)
{
    auto list = ration();
    list->GetFor(0)->SetBrand(QStringLiteral("Molen"));
    list->GetFor(2)->SetBrand(QStringLiteral("Molen"));
    // Replaces the selection instead of adding to it: the oats were selected before, yet the count
    // is 2, for the hay and the mineral. A brand that matches nothing therefore leaves the list
    // without selected feeds.
    list->SelectBrandedFeeds(QStringLiteral("Molen"));
    EXPECT_EQ(list->AntallValgteFor(), 2);
    EXPECT_TRUE(list->GetFor(2)->Valgt());
    list->SelectBrandedFeeds(QStringLiteral("molen"));  // exact match only
    EXPECT_EQ(list->AntallValgteFor(), 0);
    list->VelgAlle();
    EXPECT_EQ(list->AntallValgteFor(), 4);
    list->SlettValg();
    EXPECT_EQ(list->AntallValgteFor(), 0);

    // The last namesake gives selection and kilos; feeds without one keep theirs.
    auto other = listOf({{"Hooi", 1, 85, 4, false, {}}, {"Hooi", 1, 85, 6, true, {}}});
    // The first namesake offers 4 kilos unselected and the second 6 kilos selected, and the second
    // one wins. The oats have no namesake and stay at 3.
    list->Kopiervalg(*other);
    EXPECT_TRUE(list->GetFor(0)->Valgt());
    EXPECT_EQ(list->GetFor(0)->TildeltKg(), 6.0);
    EXPECT_EQ(list->GetFor(1)->TildeltKg(), 3.0);

    list->NullstillForMengder();
    EXPECT_EQ(list->KiloFormiddelTotalt(), 0.0);
}

TEST_F(ForListeBeregning, CountsAndFinds)
{
    auto list = listOf({Hay,
                        Oats,
                        Mineral,
                        Pasture,
                        {"Gras", 10, 18, 4, true, {}},
                        {"Mix", 5, 50, 1, true, {}},
                        {"Graan", 8, 87, 1, false, {}},
                        {"1", 11, 80, 0, false, {}}});
    // Categories 0, 1 and 10 make up the three roughages here and 3 and 8 the two concentrates.
    // Selection plays no part in these counts.
    EXPECT_EQ(list->AntallGrovfor(), 3);
    EXPECT_EQ(list->AntallKraftfor(), 2);
    EXPECT_EQ(list->AntallTilskuddsfor(), 1);
    EXPECT_EQ(list->AntallEgneFor(), 4);
    EXPECT_EQ(list->AntallValgteFor(), 4);
    EXPECT_EQ(list->AntallBeitegras(), 2);
    EXPECT_EQ(list->AntallBeitegrasValgt(), 1);
    // Returns the list's own feed, not a copy, and null once no pasture is selected.
    EXPECT_EQ(list->ValgtBeitegrasNode(), list->GetFor(4));
    list->GetFor(4)->SetValgt(false);
    EXPECT_EQ(list->ValgtBeitegrasNode(), nullptr);

    EXPECT_TRUE(list->UfordeltForFinnes());  // nothing split over meals yet
    // One meal holding the full amount counts as completely divided, also for the feed with 0
    // kilos.
    for (TFor *feed : list->Liste())
        feed->SetFordeling({QString::number(feed->TildeltKg())});
    EXPECT_FALSE(list->UfordeltForFinnes());
    // Shares of 1 and 1,5 make 2.5, short of the oats' 3 kilos, so the list has an undivided feed
    // again.
    list->GetFor(1)->SetFordeling({QStringLiteral("1"), QStringLiteral("1,5")});
    EXPECT_TRUE(list->UfordeltForFinnes());

    list->GetFor(0)->SetBrand(QStringLiteral("GENERIC"));
    list->GetFor(1)->SetBrand(QStringLiteral("MYFEED"));
    list->GetFor(2)->SetBrand(QStringLiteral("Molen"));
    list->GetFor(3)->SetBrand(QStringLiteral("Paard&Co"));
    EXPECT_EQ(list->NoGenericFeeds(), 1);
    EXPECT_EQ(list->NoBrandedFeeds(), 6);  // empty brands count as branded
    // Brands are compared without regard to case here, unlike in SelectBrandedFeeds, which wants
    // an exact match.
    EXPECT_EQ(list->NoBrandedFeedsFromList({QStringLiteral("MOLEN"), QStringLiteral("paard&co")}), 2);

    // The feed at index 7 is itself called "1" and still gets "2", so a feed's own name counts as
    // taken.
    EXPECT_EQ(list->GiEForNavnStreng(7), QStringLiteral("2"));
    auto numbered = listOf({{"1", 1, 85, 0, false, {}}, {"2", 1, 85, 0, false, {}}});
    EXPECT_EQ(numbered->GiEForNavnStreng(0), QStringLiteral("3"));
}

TEST_F(ForListeBeregning, AutoSorterGroupsInFiveClassesThenTheRest)
{
    auto three = listOf({Oats, Pasture, Hay});
    three->AutoSorter();
    EXPECT_EQ(names(*three), (QStringList{"Weide", "Hooi", "Haver"}));

    // The groups come out as categories 10 and 0, then 2 and 6, then 7 and 3, then 8, then 9 and
    // 4, with 5 and 11 left over. Within a group the list order stays: min2 comes before min1. The
    // grain follows the oats although it stood earlier, because category 8 is a group of its own.
    auto all = listOf({{"mix", 5, 50, 0, false, {}},
                       {"min2", 9, 90, 0, false, {}},
                       {"grain", 8, 87, 0, false, {}},
                       {"conc", 7, 88, 0, false, {}},
                       {"other", 11, 80, 0, false, {}},
                       {"haylage", 2, 35, 0, false, {}},
                       {"gpasture", 10, 15, 0, false, {}},
                       {"min1", 4, 93, 0, false, {}},
                       {"hay", 6, 85, 0, false, {}},
                       {"pasture", 0, 20, 0, false, {}},
                       {"oats", 3, 88, 0, false, {}}});
    all->AutoSorter();
    EXPECT_EQ(names(*all), (QStringList{"gpasture", "pasture", "haylage", "hay", "conc", "oats", "grain", "min2",
                                        "min1", "mix", "other"}));
}

TEST_F(ForListeBeregning, SubListsHoldCopiesInTheListsSetting)
{
    auto list = ration();
    TEnergiRec rec{TEnergyCalculation::fransk, TEnergyBasis::NE, TEnergyUnit::fe, 0.9, TProteinCalculationSystem::DCP};
    list->SetEnergiRecordData(rec);
    // No feed has category 5 or 11, and the result is null rather than an empty list.
    EXPECT_FALSE(list->LagSubForliste(feedClassOf({5, 11})));

    // The sub-list has no parent, so the caller must delete it. Categories alone decide what goes
    // in: the unselected pasture is taken too.
    std::unique_ptr<TForListe> sub(list->LagSubForliste(GrovforKategorier));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->parent(), nullptr);
    EXPECT_EQ(names(*sub), (QStringList{"Hooi", "Weide"}));
    EXPECT_NE(sub->GetFor(0), list->GetFor(0));
    EXPECT_EQ(sub->GetFor(0)->TildeltKg(), 10.0);
    EXPECT_TRUE(sub->IdenticalEPCalculation(rec));
}

// Prepares a list to correct and a reference that tempts the matching to go wrong: two reference
// feeds share number 41 with different figures, and one has no number at all.
class KorrigerAnalyser : public ForListeBeregning {
protected:
    void SetUp() override
    {
        ForListeBeregning::SetUp();
        list = listOf({{"Mijn hooi", 1, 85, 8, true, {{0, 2.0}}},
                       {"Brok", 7, 88, 2, true, {{0, 3.0}, {1, 120}}},
                       {"Eigen brok", 3, 88, 1, false, {{0, 2.5}}}});
        list->GetFor(1)->SetVendrelID(41);
        list->GetFor(1)->SetPris(0.8);
        // Without a server number and with a conspicuous energy of 9.9, this feed would overwrite
        // the own feeds' 2.0 and 2.5 if a missing number were treated as a match.
        reference = listOf({{"Eigen", 3, 90, 0, false, {{0, 9.9}}},
                            {"Brok (nieuw)", 9, 91, 0, false, {{0, 3.3}, {1, 130}}},
                            {"Brok (oud)", 7, 80, 0, false, {{0, 1.0}}}});
        reference->GetFor(1)->SetVendrelID(41);
        reference->GetFor(2)->SetVendrelID(41);
        TFor *source = reference->GetFor(1);
        source->SetEnhetsvekt(25);
        source->SetFornummer(7);
        source->SetKarotenRikt(true);
        source->SetKanIkkeEndres(true);
        source->SetKommersieltFor(true);
        source->SetOrigin(31);
        source->SetUserText(QStringLiteral("Nieuw recept"));
        source->SetFeedUrl(QStringLiteral("http://molen.example/brok"));
        source->SetNutrAnString(QStringLiteral("1") + QString(32, QLatin1Char('0')));
        reference->SetEndretDato(QDateTime(QDate(2025, 6, 1), QTime(8, 0)));
    }
    std::unique_ptr<TForListe> list, reference;
};

// The first feed with number 41 is used, so energy becomes 3.3 and not the 1.0 of the second.
// Names play no part: "Brok" takes its figures from "Brok (nieuw)".
TEST_F(KorrigerAnalyser, TakesAnalysisAndDescriptionOfTheFirstFeedWithTheNumber)
{
    list->KorrigerAnalyser(*reference);
    const TFor &brok = *list->GetFor(1);
    EXPECT_NEAR(brok.GetNutrientValue(QStringLiteral("Energy")), 3.3, 1e-12);
    EXPECT_NEAR(brok.Analyser()->GetAnalyse(1), 130, 1e-12);
    EXPECT_EQ(brok.TorrStoff(), 91);
    EXPECT_EQ(brok.Enhetsvekt(), 25);
    EXPECT_EQ(brok.Fornummer(), 7);
    EXPECT_TRUE(brok.KarotenRikt());
    EXPECT_TRUE(brok.KanIkkeEndres());
    EXPECT_TRUE(brok.KommersieltFor());
    EXPECT_EQ(brok.Origin(), 31);
    EXPECT_EQ(brok.UserText(), QStringLiteral("Nieuw recept"));
    EXPECT_EQ(brok.FeedUrl(), QStringLiteral("http://molen.example/brok"));
    EXPECT_EQ(brok.GetNutrAn(0), TNutrientAnalyse::Templated);
    // Name, category, price, selection and kilos stay.
    EXPECT_EQ(brok.Fornavn(), QStringLiteral("Brok"));
    EXPECT_EQ(brok.Fortype(), 7);
    EXPECT_EQ(brok.Pris(), 0.8);
    EXPECT_TRUE(brok.Valgt());
    EXPECT_EQ(brok.TildeltKg(), 2.0);
    // Own feeds carry no server number: they match nothing, not even a feed with 0.
    EXPECT_EQ(list->GetFor(0)->GetNutrientValue(QStringLiteral("Energy")), 2.0);
    EXPECT_EQ(list->GetFor(2)->GetNutrientValue(QStringLiteral("Energy")), 2.5);
    EXPECT_EQ(list->GetFor(2)->TorrStoff(), 88);
    EXPECT_EQ(list->EndretDato(), reference->EndretDato());
}

// A different SpraakNr stops the correction before anything changes, the list's date included. An
// empty list likewise keeps its own date instead of taking the reference's.
TEST_F(KorrigerAnalyser, ListsOfAnotherCountryOrEmptyListsStayAsTheyAre)
{
    const QDateTime before = list->EndretDato();
    reference->SetSpraakNr(list->SpraakNr() + 1);
    list->KorrigerAnalyser(*reference);
    EXPECT_EQ(list->GetFor(1)->GetNutrientValue(QStringLiteral("Energy")), 3.0);
    EXPECT_EQ(list->EndretDato(), before);

    reference->SetSpraakNr(list->SpraakNr());
    TForListe empty;
    const QDateTime emptyBefore = empty.EndretDato();
    empty.KorrigerAnalyser(*reference);
    EXPECT_EQ(empty.EndretDato(), emptyBefore);
}

TEST_F(KorrigerAnalyser, PricesAndMissingFeedsFromAnotherList)
{
    TFor source;
    source.SetFornavn(QStringLiteral("Brok"));
    source.SetPris(1.25);
    // Matches by name and reports whether a feed was found, so a false result means no price was
    // changed.
    EXPECT_TRUE(list->KorrigerEnForPris(source));
    EXPECT_EQ(list->GetFor(1)->Pris(), 1.25);
    source.SetFornavn(QStringLiteral("Onbekend"));
    EXPECT_FALSE(list->KorrigerEnForPris(source));

    auto prices =
        listOf({{"Brok", 7, 88, 0, false, {}}, {"Brok", 7, 88, 0, false, {}}, {"Nieuw", 3, 88, 0, false, {}}});
    prices->GetFor(0)->SetPris(2);
    prices->GetFor(1)->SetPris(3);
    list->GetFor(0)->SetPris(0.4);
    // With two donors called "Brok" the later price, 3, is the one that stays. "Mijn hooi" has no
    // donor and keeps 0.4.
    list->KorrigerForPriser(*prices);
    EXPECT_EQ(list->GetFor(1)->Pris(), 3.0);
    EXPECT_EQ(list->GetFor(0)->Pris(), 0.4);

    // Donor names are compared against the list as it grows.
    list->AddNonExistingFeeds(*prices);
    EXPECT_EQ(names(*list), (QStringList{"Mijn hooi", "Brok", "Eigen brok", "Nieuw"}));
    EXPECT_EQ(list->GetFor(3)->parent(), list.get());

    // An empty list is left empty: nothing is added to it, even though every donor would be
    // missing from it.
    TForListe empty;
    empty.AddNonExistingFeeds(*prices);
    EXPECT_EQ(empty.AntallFor(), 0);
}

}  // namespace
}  // namespace havrion
