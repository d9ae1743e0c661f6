/*
 * Exercises the commands behind the feed list screens without a window: saving under a new name,
 * taking over an energy and protein setting, deciding which pages to offer, storing an edited feed
 * and choosing the web page of a feed. The commands hand back results, questions and notices as
 * values, so the tests look at those and at the list afterwards. Storing works on a separate copy
 * of the shown feed. A changed name first yields a question, and the same call is then repeated
 * with the user's answer. Where nothing may change, the list's checksum is compared before and
 * after.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "feeds/forlistecommands.h"
#include "feeds/forlisteep.h"
#include "forlistefixture.h"
#include "foundation/analysearray.h"
#include "foundation/oldanalysesupport.h"

namespace havrion {
namespace {

using Answer = UserMessages::Answer;

class ForListeCommands : public test::ForListeFixture {
protected:
    // Hooi starts unselected and the other two selected, which the page and removal tests rely on.
    // Mineraal has no energy or protein, so it also covers a feed without those figures in the
    // conversion.
    std::unique_ptr<TForListe> threeFeeds()
    {
        return listOf({{"Hooi", 1, 85, 8, false, {{0, 1.7}, {1, 25.5}, {7, 0.4}}},
                       {"Brok", 3, 88, 1, true, {{0, 2.6}, {1, 88}, {7, 2.0}}},
                       {"Mineraal", 4, 95, 0.1, true, {{7, 80}}}});
    }
};

TEST_F(ForListeCommands, SaveAsProposesTheFirstFreeNumber)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(ProposedSaveAsName(dir.path()), QStringLiteral("MijnVoederlijst1"));
    QFile one(QDir(dir.path()).filePath(QStringLiteral("MijnVoederlijst1.hvf")));
    // The proposal depends on the file being there, not on its content, so an empty file is enough
    // to take number 1.
    ASSERT_TRUE(one.open(QIODevice::WriteOnly));
    one.close();
    EXPECT_EQ(ProposedSaveAsName(dir.path()), QStringLiteral("MijnVoederlijst2"));
}

TEST_F(ForListeCommands, SaveAsFileAndListName)
{
    struct Case {
        const char *chosen;
        bool ok;
        const char *file;
        const char *name;
    };
    // The extension is added unless it is already there in either case, and it alone is cut from
    // the list name: "Zomer.2026" keeps its inner dot and is not mistaken for a file with an
    // extension. A file name that starts with a dot is refused, as for ".hvf", where no list name
    // would remain.
    const Case cases[] = {
        {"/v/Zomer", true, "/v/Zomer.hvf", "Zomer"},
        {"/v/Zomer.hvf", true, "/v/Zomer.hvf", "Zomer"},
        {"/v/Zomer.2026.hvf", true, "/v/Zomer.2026.hvf", "Zomer.2026"},
        {"/v/Zomer.2026", true, "/v/Zomer.2026.hvf", "Zomer.2026"},
        {"/v/Zomer.HVF", true, "/v/Zomer.HVF", "Zomer"},
        {"/v/.hvf", false, "", ""},
        {"/v/.verborgen", false, "", ""},
    };
    for (const Case &c : cases) {
        const Result<SaveAsTarget> target = ResolveSaveAsTarget(QString::fromUtf8(c.chosen));
        EXPECT_EQ(target.ok(), c.ok) << c.chosen;
        if (c.ok) {
            EXPECT_EQ(target->fileName, QString::fromUtf8(c.file)) << c.chosen;
            EXPECT_EQ(target->listName, QString::fromUtf8(c.name)) << c.chosen;
        } else {
            // A refusal must carry a text, since the target itself holds nothing to show.
            EXPECT_FALSE(target.error().isEmpty()) << c.chosen;
        }
    }
}

// The copy drops the guaranty mark and its version number, takes the current file version and gets
// the clock's time as its date. The original keeps its mark, and the feeds are copied, so a later
// change to one list does not reach the other.
TEST_F(ForListeCommands, SaveAsCopyIsAnOrdinaryListOfThisVersion)
{
    auto list = threeFeeds();
    list->SetErGarantiForliste(true);
    list->SetGarantiForlisteVersjon(7);
    list->SetVersjon(2.1);
    auto copy = MakeSaveAsCopy(*list, QStringLiteral("Kopie"));
    EXPECT_EQ(copy->ForlisteNavn(), QStringLiteral("Kopie"));
    EXPECT_FALSE(copy->ErGarantiForliste());
    EXPECT_EQ(copy->GarantiForlisteVersjon(), 0);
    EXPECT_DOUBLE_EQ(copy->Versjon(), 2.35);
    EXPECT_EQ(copy->EndretDato(), fixed.now());
    EXPECT_EQ(names(*copy), names(*list));
    EXPECT_NE(copy->GetFor(0), list->GetFor(0));
    EXPECT_TRUE(list->ErGarantiForliste());
}

TEST_F(ForListeCommands, SettingAlreadyInForceChangesNothing)
{
    auto list = threeFeeds();
    const int before = list->CheckSum();
    // False means nothing was converted. The checksum shows that not even a rounding difference
    // was left behind.
    EXPECT_FALSE(TakeEnergyProteinSetting(*list, list->EnergiRecord()));
    EXPECT_EQ(list->CheckSum(), before);
}

TEST_F(ForListeCommands, AnotherSettingConvertsEveryFeedOnce)
{
    const TEnergiRec from{TEnergyCalculation::nrc2007, TEnergyBasis::DE, TEnergyUnit::MCal, 1.0,
                          TProteinCalculationSystem::CP};
    const TEnergiRec to{TEnergyCalculation::dutch, TEnergyBasis::NE, TEnergyUnit::MJ, 1.0,
                        TProteinCalculationSystem::DCP};
    // Both lists start from the same setting and the same feeds. The reference is converted once
    // directly, so a command that converted a feed twice, or skipped one, would give other
    // figures.
    auto list = threeFeeds();
    list->SetEnergiRecordData(from);
    auto reference = threeFeeds();
    reference->SetEnergiRecordData(from);
    ASSERT_TRUE(reference->SynkroniserEnergiBeregninger(to, to.ProteinBeregning));

    ASSERT_TRUE(TakeEnergyProteinSetting(*list, to));
    EXPECT_TRUE(list->IdenticalEPCalculation(to));
    // The stored description has to follow the new setting, or the list would name one setting
    // while holding figures in another.
    EXPECT_EQ(list->EPString(), list->GenerateEPString());
    for (int i = 0; i < list->AntallFor(); ++i)
        for (const char *nutrient : {"Energy", "Protein"})
            EXPECT_NEAR(list->GetFor(i)->GetNutrientValue(QLatin1String(nutrient)),
                        reference->GetFor(i)->GetNutrientValue(QLatin1String(nutrient)), 1e-9)
                << i << nutrient;
    // A second choice of the same setting converts nothing more.
    const double energy = list->GetFor(1)->GetNutrientValue(QStringLiteral("Energy"));
    // Guards against a test that passes without any conversion: 2.6 is the figure the feed started
    // with.
    EXPECT_NE(energy, 2.6);
    EXPECT_FALSE(TakeEnergyProteinSetting(*list, to));
    EXPECT_EQ(list->GetFor(1)->GetNutrientValue(QStringLiteral("Energy")), energy);
}

TEST_F(ForListeCommands, PagesOffered)
{
    struct Case {
        const char *what;
        bool feeds, guaranty, selected, mix;
        bool prices, priceField, brandList, feedsTab, newFeed;
    };
    // Prices need feeds and no guaranty mark, but the price field stays on an empty ordinary list.
    // The feeds tab follows the selection, which is why the mix row, with nothing selected, has
    // none. The mix type itself takes away the button for a new feed.
    const Case cases[] = {
        {"ordinary list", true, false, false, false, true, true, true, false, true},
        {"guaranty list", true, true, false, false, false, false, true, false, false},
        {"empty list", false, false, false, false, false, true, false, false, true},
        {"empty guaranty list", false, true, false, false, false, false, false, false, false},
        {"selected feeds", true, false, true, false, true, true, true, true, true},
        {"mix list", true, false, false, true, true, true, true, false, false},
    };
    for (const Case &c : cases) {
        auto list = c.feeds ? threeFeeds() : std::make_unique<TForListe>();
        // The feeds come with two of them selected, so the rows without a selection have to clear
        // it first.
        if (!c.selected)
            list->SlettValg();
        list->SetErGarantiForliste(c.guaranty);
        if (c.mix)
            list->SetForListeType(ForListeTyp::MixForliste);
        const ForListePages pages = OfferedPages(*list, false);
        EXPECT_EQ(pages.pricesTab, c.prices) << c.what;
        EXPECT_EQ(pages.priceField, c.priceField) << c.what;
        EXPECT_EQ(pages.brandListTab, c.brandList) << c.what;
        EXPECT_EQ(pages.feedsTab, c.feedsTab) << c.what;
        EXPECT_EQ(pages.feedEditTab, c.feedsTab) << c.what;
        EXPECT_EQ(pages.selectionCommands, c.feedsTab) << c.what;
        EXPECT_EQ(pages.newFeedButton, c.newFeed) << c.what;
        // With the second argument true the edit tab is offered in every row, even for an empty or
        // guaranty list.
        EXPECT_TRUE(OfferedPages(*list, true).feedEditTab) << c.what;
    }
    EXPECT_EQ(SelectedFeedsCaption(2), QStringLiteral("2 Geselecteerde voeders"));
}

TEST_F(ForListeCommands, SelectedFeedsAreNamedAndRemovedInListOrder)
{
    auto list = threeFeeds();
    // The text starts with a space and ends with a comma, because each name is written as space,
    // name, comma.
    EXPECT_EQ(SelectedFeedNamesText(*list), QStringLiteral(" Brok, Mineraal,"));
    EXPECT_EQ(RemoveSelectedFeeds(*list), 2);
    EXPECT_EQ(names(*list), QStringList{QStringLiteral("Hooi")});
    EXPECT_EQ(RemoveSelectedFeeds(*list), 0);
}

// The editor's copy of the list's first feed.
class FeedEditorStore : public ForListeCommands {
protected:
    void SetUp() override
    {
        ForListeCommands::SetUp();
        reset();
    }
    // Starts over with an untouched list. The pointer and the copy are taken anew after the list
    // is replaced, as the old pointer refers to a feed of the previous list.
    void reset()
    {
        list = threeFeeds();
        shown = list->GetFor(0);
        // Copied without a parent, so that the unique_ptr is the copy's sole owner.
        edit.reset(shown->Autokopier(nullptr));
    }
    std::unique_ptr<TForListe> list;
    TFor *shown = nullptr;
    std::unique_ptr<TFor> edit;
};

TEST_F(FeedEditorStore, UnchangedCopyStoresNothing)
{
    const int before = list->CheckSum();
    EXPECT_EQ(StoreEditedFeed(*list, shown, *edit).result, FeedStoreResult::Unchanged);
    EXPECT_EQ(list->CheckSum(), before);
    EXPECT_EQ(list->GetFor(0), shown);
}

// The editor's view per kg of dry matter converts the copy's analysis there and back; OK
// with nothing edited stores nothing, whatever the figures and the dry matter.
struct DryMatterViewCase {
    // Becomes the name of the test instance, so it may hold letters and digits but no spaces.
    const char *name;
    double dryMatter;
    double value;
    double edit;  // added to the first figure in the dry-matter view; 0: nothing edited
    FeedStoreResult result;
};

class FeedEditorDryMatterView : public FeedEditorStore, public ::testing::WithParamInterface<DryMatterViewCase> {};

TEST_P(FeedEditorDryMatterView, OnlyARealEditIsStored)
{
    const DryMatterViewCase &c = GetParam();
    list = listOf({{"Hooi", 1, c.dryMatter, 8, false, {{0, c.value}, {1, 25.5}, {3, 3.5}, {4, 2.2}, {7, 0.4}}}});
    shown = list->GetFor(0);
    // As a feed read from its file: the calcium to phosphorus ratio not worked out yet.
    shown->Analyser()->SetAnalyse(CalciumPhosphorusIndex, 0);
    // Copied after the ratio is cleared, so both feeds start with 0 there. A ratio filled in on
    // the copy during the conversions must not pass for an edit.
    edit.reset(shown->Autokopier(nullptr));
    const int before = list->CheckSum();
    edit->PrKiloTilTs();
    // The edit is made in the dry-matter view. At 86.5 % dry matter, 0.01 there is about 0.00865
    // per kilo of feed, which must still count as a change, whereas the last-bit differences of a
    // round trip must not.
    if (c.edit != 0.0) {
        const QString key = edit->OldAnalyseSupport().GetNutrientNameFromIndex(0);
        edit->SetNutrientValue(key, edit->GetNutrientValue(key) + c.edit);
        edit->SynkTForAnalyserFraFFeedVerdier();
    }
    edit->TSTilPrKilo();
    // The check for a change and the store have to agree, or the editor could ask about changes
    // that are then not stored.
    EXPECT_EQ(FeedEditorChanged(*shown, *edit), c.result == FeedStoreResult::Stored);
    EXPECT_EQ(StoreEditedFeed(*list, shown, *edit).result, c.result);
    EXPECT_EQ(list->CheckSum() == before, c.result == FeedStoreResult::Unchanged);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FeedEditorDryMatterView,
    ::testing::Values(DryMatterViewCase{"RoundTripChangesTheLastBits", 86.5, 7.1, 0.0, FeedStoreResult::Unchanged},
                      DryMatterViewCase{"RoundTripExact", 88.0, 12.3, 0.0, FeedStoreResult::Unchanged},
                      DryMatterViewCase{"SmallestShownEdit", 86.5, 7.1, 0.01, FeedStoreResult::Stored}),
    [](const ::testing::TestParamInfo<DryMatterViewCase> &info) { return std::string(info.param.name); });

// An editor field shows a figure rounded; the stored figure stays while the field shows it.
TEST(FeedEditorFields, TheStoredFigureStaysWhileTheFieldShowsIt)
{
    struct Case {
        double stored;
        double shown;
        int decimals;
        double result;
    };
    // The shown figure is compared with the stored one rounded to the field's decimals. 85.37
    // shows as 85.4, so 85.4 returns the stored 85.37. 85.3 cannot come from that rounding and is
    // taken as typed.
    const Case cases[] = {
        {85.37, 85.4, 1, 85.37},  // dry matter, untouched
        {85.37, 85.3, 1, 85.3},   // dry matter, edited
        {86.0, 86.0, 1, 86.0},    // exact
        {1.234, 1.23, 2, 1.234},  // price, untouched
        {1.234, 1.24, 2, 1.24},   // price, edited
        {0.18, 0.18, 2, 0.18},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(EditedFigure(c.stored, c.shown, c.decimals), c.result) << c.stored << " shown " << c.shown;
}

TEST_F(FeedEditorStore, CategoryCaroteneAndPropertiesTextChangesAreStored)
{
    struct Case {
        const char *what;
        void (*change)(TFor &);
        bool (*check)(const TFor &);
    };
    // The carotene row flips the value and then expects true, so it depends on a new feed starting
    // with it off. The category row likewise needs a start other than 2.
    const Case cases[] = {
        {"category", [](TFor &f) { f.SetFortype(2); }, [](const TFor &f) { return f.Fortype() == 2; }},
        {"carotene", [](TFor &f) { f.SetKarotenRikt(!f.KarotenRikt()); },
         [](const TFor &f) { return f.KarotenRikt(); }},
        {"properties", [](TFor &f) { f.SetUserText(QStringLiteral("Goed hooi")); },
         [](const TFor &f) { return f.UserText() == QStringLiteral("Goed hooi"); }},
    };
    for (const Case &c : cases) {
        // Each row needs a fresh list and copy, because the previous row has already stored its
        // change.
        reset();
        c.change(*edit);
        const FeedStore store = StoreEditedFeed(*list, shown, *edit);
        EXPECT_EQ(store.result, FeedStoreResult::Stored) << c.what;
        ASSERT_NE(store.stored, nullptr) << c.what;
        EXPECT_TRUE(store.notices.isEmpty()) << c.what;
        // Looked up by name rather than by index, since storing can move the feed to the end of
        // the list.
        EXPECT_TRUE(c.check(*list->FinnForNodeFraNavn(QStringLiteral("Hooi")))) << c.what;
        EXPECT_EQ(list->AntallFor(), 3) << c.what;
    }
}

// The first call carries no answer, so it returns the question and leaves the list alone. With Yes
// the edited copy is added at the end as a new feed, and the original stays where it was.
TEST_F(FeedEditorStore, RenameYesKeepsBothFeeds)
{
    edit->SetFornavn(QStringLiteral("Hooi 2026"));
    const FeedStore asked = StoreEditedFeed(*list, shown, *edit);
    EXPECT_EQ(asked.result, FeedStoreResult::AskRename);
    EXPECT_TRUE(asked.question.startsWith(QStringLiteral("Voeder(s) \"Hooi 2026\": De naam is verandert!\n\nKlik op \"")))
        << asked.question.toStdString();
    EXPECT_EQ(names(*list), (QStringList{"Hooi", "Brok", "Mineraal"}));
    const FeedStore store = StoreEditedFeed(*list, shown, *edit, Answer::Yes);
    EXPECT_EQ(store.result, FeedStoreResult::Stored);
    EXPECT_EQ(names(*list), (QStringList{"Hooi", "Brok", "Mineraal", "Hooi 2026"}));
    EXPECT_EQ(store.notices.texts(Notice::Kind::Information),
              QStringList{QStringLiteral("Nieuw voeder \"Hooi 2026\" is toegevoegd aan voederlijst Voederlijst!")});
}

// Yes would create a second "Brok", so it is turned down with a warning and the list stays as it
// was. The editor remains open for another name.
TEST_F(FeedEditorStore, RenameYesToANameTheListHasKeepsTheEditorOpen)
{
    edit->SetFornavn(QStringLiteral("Brok"));
    const int before = list->CheckSum();
    const FeedStore store = StoreEditedFeed(*list, shown, *edit, Answer::Yes);
    EXPECT_EQ(store.result, FeedStoreResult::KeepOpen);
    EXPECT_EQ(list->CheckSum(), before);
    EXPECT_EQ(store.notices.texts(Notice::Kind::Warning).size(), 1);
}

// The other edits are kept and just the new name is dropped, so the price of 0.5 arrives under
// "Hooi". The stored feed stands last instead of first, so indices taken before the store no
// longer fit.
TEST_F(FeedEditorStore, RenameNoStoresUnderTheOldName)
{
    edit->SetFornavn(QStringLiteral("Ander hooi"));
    edit->SetPris(0.5);
    const FeedStore store = StoreEditedFeed(*list, shown, *edit, Answer::No);
    EXPECT_EQ(store.result, FeedStoreResult::Stored);
    EXPECT_EQ(names(*list), (QStringList{"Brok", "Mineraal", "Hooi"}));
    EXPECT_DOUBLE_EQ(list->GetFor(2)->Pris(), 0.5);
    EXPECT_EQ(store.stored, list->GetFor(2));
    EXPECT_EQ(store.notices.texts(Notice::Kind::Information),
              QStringList{QStringLiteral("\"Ander hooi\" opgeslagen als \"Hooi\"")});
}

// Cancel gives the same result as a refused name but changes nothing in the list, and the edited
// copy is still there to go on with.
TEST_F(FeedEditorStore, RenameCancelKeepsTheEditorOpen)
{
    edit->SetFornavn(QStringLiteral("Ander hooi"));
    EXPECT_EQ(StoreEditedFeed(*list, shown, *edit, Answer::Cancel).result, FeedStoreResult::KeepOpen);
    EXPECT_EQ(names(*list), (QStringList{"Hooi", "Brok", "Mineraal"}));
}

// A name of spaces counts as missing. It is caught before the rename question, although the name
// does differ from the old one.
TEST_F(FeedEditorStore, EmptyNameKeepsTheEditorOpen)
{
    edit->SetFornavn(QStringLiteral("  "));
    const FeedStore store = StoreEditedFeed(*list, shown, *edit);
    EXPECT_EQ(store.result, FeedStoreResult::KeepOpen);
    EXPECT_EQ(store.notices.texts(Notice::Kind::Information), QStringList{QStringLiteral("Voedernaam ontbrekende ")});
}

TEST_F(FeedEditorStore, NewFeedIsAddedUnlessTheNameIsTaken)
{
    TFor fresh(list.get());
    fresh.SetFornavn(QStringLiteral("Brok"));
    fresh.SetPris(9.0);
    // A null second argument marks a new feed. There is no old name to fall back on, so a taken
    // name is refused with a warning instead of leading to a question, and the existing "Brok"
    // keeps its price of 0 rather than getting 9.
    const FeedStore taken = StoreEditedFeed(*list, nullptr, fresh);
    EXPECT_EQ(taken.result, FeedStoreResult::KeepOpen);
    EXPECT_EQ(taken.notices.texts(Notice::Kind::Warning).size(), 1);
    EXPECT_DOUBLE_EQ(list->FinnForNodeFraNavn(QStringLiteral("Brok"))->Pris(), 0.0);
    fresh.SetFornavn(QStringLiteral("Luzerne"));
    const FeedStore added = StoreEditedFeed(*list, nullptr, fresh);
    EXPECT_EQ(added.result, FeedStoreResult::Stored);
    EXPECT_EQ(added.notices.texts(Notice::Kind::Information).size(), 1);
    EXPECT_EQ(list->AntallFor(), 4);
    // The list stores a copy. The local feed has the list as its parent but was not counted among
    // its feeds, and it ends with this test.
    EXPECT_NE(list->GetFor(3), &fresh);
}

}  // namespace
}  // namespace havrion

namespace havrion {
namespace {

TEST(ForListeAnalysisGrid, HiddenNutrientsShortenTheGrid)
{
    // The table is shared by the whole program, so it is put back at the end. The checks between
    // are EXPECT and not ASSERT, because an early return would leave the changed table to later
    // tests.
    const auto saved = nationalTables().UseNutrientInRation;
    nationalTables().UseNutrientInRation.fill(true);
    EXPECT_EQ(ShownNutrientRows().size(), 24);
    nationalTables().UseNutrientInRation[2] = false;
    nationalTables().UseNutrientInRation[23] = false;
    const QList<int> rows = ShownNutrientRows();
    // Two of the 24 rows are hidden. Row 2 drops out between 1 and 3, and row 23 was the last, so
    // the list now ends with 22.
    EXPECT_EQ(rows.size(), 22);
    EXPECT_EQ(rows.mid(0, 3), (QList<int>{0, 1, 3}));
    EXPECT_EQ(rows.last(), 22);
    nationalTables().UseNutrientInRation = saved;
}

// ---- The feed's web page ------------------------------------------------------------------

const QVector<FeedCompanyRec> &companies()
{
    // Row order matters: the first and the last company both list the same "Pro" brand, and the
    // earlier one must win. The third row has a local file as its address, to show that the search
    // and the decision to open are separate steps.
    static const QVector<FeedCompanyRec> table{
        {QStringLiteral("Havens"), QString(), QStringLiteral("https://www.havens.nl"),
         QStringLiteral("Havens, Havens Pro")},
        {QStringLiteral("Dodson"), QString(), QStringLiteral("https://www.dodson.example"),
         QStringLiteral("DODSON & HORRELL, D&H")},
        {QStringLiteral("Local"), QString(), QStringLiteral("file:///etc/passwd"), QStringLiteral("LOCALMILL")},
        {QStringLiteral("Second"), QString(), QStringLiteral("http://second.example"), QStringLiteral("HAVENS PRO")},
    };
    return table;
}

TEST(FeedCompanyTable, FirstCompanyWhoseBrandListContainsTheBrandIgnoringCase)
{
    struct Case {
        const char *brand;
        // The brand may be part of an entry, as "Horrell" is. Empty and blank brands need a rule
        // of their own, since an empty text is contained in every brand list and would otherwise
        // find the first company.
        const char *web;
    } cases[] = {
        {"HAVENS", "https://www.havens.nl"},
        {"havens pro", "https://www.havens.nl"},  // the first company in table order
        {"d&h", "https://www.dodson.example"},
        {"Horrell", "https://www.dodson.example"},
        {"LOCALMILL", "file:///etc/passwd"},  // the table's text; whether it opens is decided later
        {"Unknown", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FindFeedCompanyWeb(companies(), QString::fromUtf8(c.brand)), QString::fromUtf8(c.web)) << c.brand;
    EXPECT_EQ(FindFeedCompanyWeb({}, QStringLiteral("HAVENS")), QString());
}

TEST(FeedWebPageAddress, OnlyHttpAndHttpsAddressesWithAHost)
{
    // Spaces around the address and capitals in the scheme are accepted.
    for (const char *yes : {"http://www.havrion.nl/nl/news/myfeeds", "https://www.havens.nl", " HTTPS://x.example/a "})
        EXPECT_TRUE(IsWebPageAddress(QString::fromUtf8(yes))) << yes;
    for (const char *no :
         {"", "news/myfeeds", "www.havens.nl", "file:///etc/passwd", "/etc/passwd", "mailto:info@havens.nl",
          "javascript:alert(1)", "http://", "ftp://x.example/a", "C:\\feeds\\page.htm"})
        EXPECT_FALSE(IsWebPageAddress(QString::fromUtf8(no))) << no;
}

// One feed and what is expected of it. Either caption and address are filled or message is, never
// both.
struct WebPageCase {
    const char *what;
    const char *brand;
    const char *feedUrl;
    bool commercial;
    bool locked;
    const char *label;
    const char *caption;  // empty: a message instead of a page
    const char *address;
    const char *message;
};

class FeedWebPageRule : public ::testing::TestWithParam<WebPageCase> {};

TEST_P(FeedWebPageRule, LabelAndWhatAClickOpens)
{
    const WebPageCase &c = GetParam();
    TFor feed;
    feed.SetFornavn(QStringLiteral("Brok"));
    feed.SetBrand(QString::fromUtf8(c.brand));
    feed.SetFeedUrl(QString::fromUtf8(c.feedUrl));
    feed.SetKommersieltFor(c.commercial);
    feed.SetKanIkkeEndres(c.locked);
    EXPECT_EQ(FeedUrlLabel(feed), QString::fromUtf8(c.label));
    const FeedWebPage page = FeedWebPageFor(feed, QStringLiteral("http://www.havrion.nl/nl/"), companies());
    EXPECT_EQ(page.caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(page.address, QString::fromUtf8(c.address));
    EXPECT_EQ(page.message, QString::fromUtf8(c.message));
    // A message and a page exclude each other, so a caller can decide on opensPage alone.
    EXPECT_EQ(page.opensPage(), page.message.isEmpty());
}

const char kMissing[] = "URL ontbrekende /niet gevonden";
const char kUnpaid[] = "Niet betaald voeder. Webpagina niet getoond";

// Locked feeds without a usable address get the page of the company that carries their brand. A
// local file address counts as none, so it leads to that lookup and is not opened. Unlocked feeds
// get no lookup: they open their own web address or show the unpaid message. An own feed with an
// address is refused as well, although its label shows that address.
const WebPageCase kWebPageCases[] = {
    {"Generic", "GENERIC", "", false, false, "ALGEMEEN VOEDER", "ALGEMEEN VOEDER",
     "http://www.havrion.nl/nl/news/genericfeeds", ""},
    {"OwnWithoutAddress", "MYFEED", "", false, false, "Mijn voeders", "Mijn voeders",
     "http://www.havrion.nl/nl/news/myfeeds", ""},
    // An own feed shows its address, but the program opens no page of an unpaid feed.
    {"OwnWithAddress", "MYFEED", "https://mine.example", false, false, "https://mine.example", "", "", kUnpaid},
    {"BrandWithPage", "HAVENS", "https://www.havens.nl/brok", false, false, "HAVENS", "Brok",
     "https://www.havens.nl/brok", ""},
    {"LockedWithoutPageFindsItsCompany", "Havens", "", true, true, "Havens", "https://www.havens.nl",
     "https://www.havens.nl", ""},
    {"LockedCompanyByAnyOfItsBrands", "D&H", "", true, true, "D&H", "https://www.dodson.example",
     "https://www.dodson.example", ""},
    {"LockedOfNoCompany", "NOBODY", "", true, true, "NOBODY", "", "", kMissing},
    {"LockedCompanyWithoutWebPage", "LOCALMILL", "", true, true, "LOCALMILL", "", "", kMissing},
    {"LockedLocalAddressCountsAsNone", "HAVENS", "file:///etc/passwd", true, true, "HAVENS", "https://www.havens.nl",
     "https://www.havens.nl", ""},
    {"CommercialNotLocked", "HAVENS", "", true, false, "HAVENS", "", "", kUnpaid},
    {"LocalAddressOfAnUnlockedFeed", "HAVENS", "/etc/passwd", false, false, "HAVENS", "", "", kUnpaid},
    {"MailAddressIsNoPage", "HAVENS", "mailto:x@havens.nl", false, false, "HAVENS", "", "", kUnpaid},
};

// The name generator makes a failing row appear under its own name instead of a number.
INSTANTIATE_TEST_SUITE_P(Feeds, FeedWebPageRule, ::testing::ValuesIn(kWebPageCases),
                         [](const ::testing::TestParamInfo<WebPageCase> &info) {
                             return std::string(info.param.what);
                         });

TEST(EPSettingSummary, NamesTheChosenSettingAndNothingForAnIndexTheListLacks)
{
    TEnProList settings;
    for (auto [name, unit] : {std::pair{"NRC MCal", TEnergyUnit::MCal}, std::pair{"Eigen MJ", TEnergyUnit::MJ}}) {
        auto *setting = new TEnergyProteinObj;
        setting->SetNavn(QString::fromUtf8(name));
        setting->SetEnergiEnhet(unit);
        settings.Add(setting);
    }
    const QString second = EPSettingSummary(settings, 1);
    // The summary starts with the setting's name, closed by a carriage return without a line feed.
    EXPECT_TRUE(second.startsWith(QStringLiteral("Eigen MJ\r"))) << second.toStdString();
    EXPECT_EQ(second, settings.GetEPObj(1)->TestskrivEPObject());
    EXPECT_NE(second, EPSettingSummary(settings, 0));
    // With two settings the valid indices are 0 and 1. -1, the usual value for no choice in a
    // list, and 2, just past the end, both give an empty text.
    EXPECT_EQ(EPSettingSummary(settings, -1), QString());
    EXPECT_EQ(EPSettingSummary(settings, 2), QString());
}

// With an empty base the general page has no scheme or host left, so the address check rejects it
// and the user gets the message for a missing page.
TEST(FeedWebPageNational, APageThatIsNoWebAddressIsMissing)
{
    TFor feed;
    feed.SetBrand(GenericBrand);
    const FeedWebPage page = FeedWebPageFor(feed, QString(), companies());
    EXPECT_FALSE(page.opensPage());
    EXPECT_EQ(page.message, QString::fromUtf8(kMissing));
}

}  // namespace
}  // namespace havrion
