#include <gtest/gtest.h>

#include <QFile>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/forlistegenerator.h"
#include "foundation/clock.h"
#include "support/dutchsavefolder.h"
#include "support/scriptedmessages.h"

namespace havrion {
namespace {

struct FeedRow {
    const char *name;
    const char *brand;
    int category;
};

class ForlisteGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(test::StartDutchSaveFolder(QStringLiteral("generator"), m_clock).isEmpty());
        registerFeedListClasses();
        // The target: a generic hay, an own oats (category 3), a branded muesli (category 7).
        fill(target, {{"Hooi", "GENERIC", 1}, {"Eigen haver", "MYFEED", 3}, {"Muesli", "Acme", 7}});
        target.SetForlisteNavn(QStringLiteral("Stal"));
        // The source: a generic feed, two brands; "Muesli" of Acme is also in the target.
        fill(source, {{"Stro", "GENERIC", 6},
                      {"Brok", "Acme", 7},
                      {"Muesli", "Acme", 7},
                      {"Pellet", "Zorro", 8},
                      {"Mineraal", "Zorro", 9}});
        source.SetForlisteNavn(QStringLiteral("Bron"));
        source.GetFor(2)->SetPris(9.5);  // differs from the target's Muesli
    }
    void TearDown() override
    {
        setClock(nullptr);
        DestroyPreferences();
    }
    static void fill(TForListe &list, std::initializer_list<FeedRow> rows)
    {
        for (const FeedRow &row : rows) {
            auto *feed = new TFor(&list);
            feed->SetFornavn(QString::fromUtf8(row.name));
            feed->SetBrand(QString::fromUtf8(row.brand));
            feed->SetFortype(row.category);
            list.Add(feed);
        }
    }
    static QStringList names(const TForListe &list)
    {
        QStringList out;
        for (const TFor *feed : list.Liste())
            out << feed->Fornavn();
        return out;
    }

    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
    TForListe target;
    TForListe source;
};

TEST_F(ForlisteGeneratorTest, OffersTheSourcesBrandsWithoutTheGenericOne)
{
    EXPECT_EQ(GeneratorBrands(source), (QStringList{QStringLiteral("Acme"), QStringLiteral("Zorro")}));
    EXPECT_EQ(GeneratorBrandCountText(source, {QStringLiteral("Zorro")}),
              QStringLiteral("1 Merken Geselecteerd (2 Voeder(s))"));
    EXPECT_EQ(GeneratorBrandsTitle(QStringLiteral("Bron")), QStringLiteral("Klik voor selectie: Merken van Bron"));
    EXPECT_EQ(GeneratorSelectionsTitle(QStringLiteral("Stal")), QStringLiteral("Selectie voederalternatieven in Stal"));
}

// The keep choices and the ticked brands decide what the target holds afterwards.
struct GeneratorCase {
    const char *what;
    bool generics;
    bool own;
    bool brands;
    QStringList ticked;
    QStringList expected;
    bool emptyTarget = false;
};

class GeneratorCases : public ForlisteGeneratorTest, public ::testing::WithParamInterface<GeneratorCase> {};

TEST_P(GeneratorCases, TheTargetHoldsWhatItKeepsAndTheNewBrandFeeds)
{
    const GeneratorCase &c = GetParam();
    if (c.emptyTarget)
        target.Clear();
    ForlisteGeneratorChoice choice;
    choice.maintainGenerics = c.generics;
    choice.maintainOwnFeeds = c.own;
    choice.maintainBrands = c.brands;
    choice.brands = c.ticked;
    GenerateForliste(target, source, choice);
    EXPECT_EQ(names(target), c.expected) << c.what;
    for (const TFor *feed : target.Liste())
        EXPECT_FALSE(feed->Valgt()) << c.what;
    for (const TFor *feed : source.Liste())
        EXPECT_FALSE(feed->Valgt()) << c.what;
    EXPECT_EQ(source.Count(), 5) << c.what;
    for (const TFor *feed : target.Liste())
        EXPECT_EQ(feed->parent(), &target) << c.what;
}

const QString Hooi = QStringLiteral("Hooi"), Eigen = QStringLiteral("Eigen haver"), Muesli = QStringLiteral("Muesli"),
              Brok = QStringLiteral("Brok"), Pellet = QStringLiteral("Pellet"), Mineraal = QStringLiteral("Mineraal"),
              Acme = QStringLiteral("Acme"), Zorro = QStringLiteral("Zorro");

INSTANTIATE_TEST_SUITE_P(
    FiveCases, GeneratorCases,
    ::testing::Values(
        // Nothing kept: exactly the source feeds of the ticked brands, one per name.
        GeneratorCase{"nothing kept", false, false, false, {Acme, Zorro}, {Brok, Muesli, Pellet, Mineraal}},
        // Keeping the brands removes no target feed; a name already there is not added again.
        GeneratorCase{"brands kept", false, false, true, {Acme}, {Hooi, Eigen, Muesli, Brok}},
        // Generic and own feeds kept; the target's own Muesli goes, the source's comes in.
        GeneratorCase{"generics and own kept", true, true, false, {Acme}, {Hooi, Eigen, Brok, Muesli}},
        // Generic source feeds are never added, whatever is ticked.
        GeneratorCase{
            "generic brand ticked", false, false, false, {QStringLiteral("GENERIC"), Zorro}, {Pellet, Mineraal}},
        // A target without feeds only takes the new ones.
        GeneratorCase{"empty target", true, true, false, {Zorro}, {Pellet, Mineraal}, true}));

TEST_F(ForlisteGeneratorTest, AFeedOfTheSameNameStaysTheTargetsOwn)
{
    const TFor *own = target.FinnForNodeFraNavn(Muesli);
    ForlisteGeneratorChoice choice;
    choice.maintainBrands = true;
    choice.brands = {Acme};
    GenerateForliste(target, source, choice);
    EXPECT_EQ(target.FinnForNodeFraNavn(Muesli), own);
    EXPECT_EQ(own->Pris(), 0.0);
}

// Cancelling the dialog leaves the list exactly as it stood: an untouched list keeps its very
// feeds; a list changed before the cancel comes back in its order with every stored value.
TEST_F(ForlisteGeneratorTest, CancelLeavesOrPutsTheListBackExactly)
{
    target.GetFor(1)->SetTildeltKg(2.5);
    target.GetFor(2)->SetUfordelt(1.25);
    target.GetFor(0)->SetLastUpDated(QDateTime(QDate(2020, 1, 2), QTime(3, 4)));
    const QList<TFor *> feeds = target.Liste();
    const int sum = target.CheckSum();
    {
        ForlisteBrandEdit edit(target);
        EXPECT_FALSE(edit.finish(false));
    }
    EXPECT_EQ(target.Liste(), feeds);
    EXPECT_EQ(target.CheckSum(), sum);

    const QStringList before = names(target);
    {
        ForlisteBrandEdit edit(target);
        ForlisteGeneratorChoice choice;
        choice.maintainGenerics = choice.maintainOwnFeeds = false;
        choice.brands = {Zorro};
        GenerateForliste(target, source, choice);
        ASSERT_NE(names(target), before);
        EXPECT_TRUE(edit.finish(false));
    }
    EXPECT_EQ(names(target), before);
    EXPECT_EQ(target.CheckSum(), sum);
    EXPECT_EQ(target.GetFor(0)->LastUpDated(), QDateTime(QDate(2020, 1, 2), QTime(3, 4)));

    // Leaving the session without an answer counts as a cancel; OK keeps the result.
    {
        ForlisteBrandEdit edit(target);
        target.Remove(target.GetFor(0));
    }
    EXPECT_EQ(names(target), before);
    {
        ForlisteBrandEdit edit(target);
        target.Remove(target.GetFor(0));
        EXPECT_FALSE(edit.finish(true));
    }
    EXPECT_EQ(target.Count(), 2);
}

TEST_F(ForlisteGeneratorTest, AListIsNotGeneratedFromItself)
{
    ForlisteGeneratorChoice choice;
    choice.maintainGenerics = choice.maintainOwnFeeds = false;
    choice.brands = {Acme};
    GenerateForliste(target, target, choice);
    EXPECT_EQ(target.Count(), 3);
}

}  // namespace
}  // namespace havrion
