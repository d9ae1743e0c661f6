/*
 * Checks TFor, a feed that keeps its nutrient values twice: in the analysis array behind
 * Analyser(), addressed by index, and in the embedded feed behind Feed(), addressed by nutrient
 * name. Many cases change one side, run a conversion, copy, file or XML step, and then compare the
 * two with expectInStep. A test that writes straight into the array calls
 * SynkTForInnlesteVerdierTilFFeedVerdier before it relies on the embedded feed;
 * SynkTForAnalyserFraFFeedVerdier carries values the other way. Some tests also depend on
 * process-wide state, the locale and the global energy and protein setting, which they set
 * themselves.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QMetaProperty>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds_xml/feedtestdata.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/componenttext.h"
#include "foundation/directories.h"
#include "foundation/enproobj.h"
#include "foundation/htmlfragments.h"
#include "foundation/vendrelfeedio.h"
#include "platform/codepage.h"
#include "support/developerlog.h"
#include "support/localescope.h"
#include "support/qtprinters.h"
#include "support/scriptedmessages.h"

namespace havrion {
namespace {

// Energy, calcium, phosphorus, sodium, potassium, chlorine and sulphur of a small feed.
std::unique_ptr<TFor> sampleFor(const QString &name = QStringLiteral("Hooi"))
{
    auto feed = std::make_unique<TFor>();
    feed->SetFornavn(name);
    // Each pair is an analysis index and its value per kg feed. Index 1 is protein; 29, 30 and 31
    // are potassium, chlorine and sulphur. The expected numbers in the tests below are worked out
    // from these values, so a change here shifts them too.
    for (auto [index, value] :
         {std::pair{0, 2.1}, {1, 95.0}, {3, 4.5}, {4, 3.0}, {7, 1.2}, {29, 18.0}, {30, 6.0}, {31, 2.0}})
        feed->Analyser()->SetAnalyse(index, value);
    // Fills index 6, the calcium to phosphorus ratio, from indexes 3 and 4: 4.5 / 3.0 = 1.5. It
    // has to follow the loop, and the synchronisation has to come last so that the embedded feed
    // receives the ratio as well.
    feed->SettKalsiumFosfor();
    feed->SynkTForInnlesteVerdierTilFFeedVerdier();
    return feed;
}

// The analysis array and the embedded feed hold the same values at every analysis index
// that the embedded feed carries.
void expectInStep(const TFor &feed)
{
    const QStringList names = feed.GetAnalysesNames();
    // The position of a name in the list is its analysis index. A name the embedded feed does not
    // carry is skipped, so an array entry without a counterpart is no failure. The index is
    // printed with a mismatch.
    for (int i = 0; i < names.size(); ++i) {
        if (feed.Feed().HasNutrient(names[i])) {
            EXPECT_DOUBLE_EQ(feed.Feed().NutrientValue(names[i]), feed.Analyser()->GetAnalyse(i)) << i;
        }
    }
}

TEST(For, NewFeedDefaults)
{
    TFor feed;
    EXPECT_EQ(feed.Fortype(), 1);
    EXPECT_EQ(feed.TorrStoff(), 85);
    // One flag character per analysis index, 33 in all, each starting as 0.
    EXPECT_EQ(feed.NutrAn(), QString(33, QLatin1Char('0')));
    EXPECT_TRUE(feed.HasStarch());
    EXPECT_FALSE(feed.HarAnalyser());
    EXPECT_EQ(feed.IconNo(), 30);
    EXPECT_EQ(feed.EndringsCaption(), feedxmltexts::MijnVoeder);
    EXPECT_FALSE(feed.CannotbeChanged());
}

TEST(For, NutrAnFlags)
{
    TFor feed;
    feed.SetNutrAn(6, TNutrientAnalyse::Userdefined);
    // Six zeros, the 2 that stands for Userdefined at index 6, and 26 zeros make up the 33 flags.
    EXPECT_EQ(feed.NutrAn(), QString(6, QLatin1Char('0')) + QLatin1Char('2') + QString(26, QLatin1Char('0')));
    // Index 32 is the last flag. Reading beyond it falls back to that flag, while writing beyond
    // it, or reading a negative index, throws.
    feed.SetNutrAn(32, TNutrientAnalyse::Templated);
    EXPECT_EQ(feed.GetNutrAn(40), TNutrientAnalyse::Templated);  // past the end: the last flag
    EXPECT_THROW(feed.SetNutrAn(33, TNutrientAnalyse::Analysed), std::out_of_range);
    EXPECT_THROW(feed.GetNutrAn(-1), std::out_of_range);

    // The flag of the ratio at index 6 is derived from those of calcium (3) and phosphorus (4).
    // With both Userdefined it becomes Userdefined; once phosphorus is Analysed the same call
    // turns it into Templated.
    feed.SetNutrAn(3, TNutrientAnalyse::Userdefined);
    feed.SetNutrAn(4, TNutrientAnalyse::Userdefined);
    feed.SetCalciumPhosphorNutrientAnalysisDefinition();
    EXPECT_EQ(feed.GetNutrAn(6), TNutrientAnalyse::Userdefined);
    feed.SetNutrAn(4, TNutrientAnalyse::Analysed);
    feed.SetCalciumPhosphorNutrientAnalysisDefinition();
    EXPECT_EQ(feed.GetNutrAn(6), TNutrientAnalyse::Templated);

    // The flags are a mixture at this point, which counts as locked; setting the definition to
    // Userdefined lifts that.
    EXPECT_TRUE(feed.HasLockedNutrients());
    feed.SetNutrientDefinition(TNutrientAnalyse::Userdefined);
    EXPECT_FALSE(feed.HasLockedNutrients());
    // A short stored text is filled up to one flag per index.
    feed.SetNutrAnString(QStringLiteral("12"));
    EXPECT_EQ(feed.NutrAn().size(), 33);
    // The second character of the stored "12" lands at index 1, so the filling up happens behind
    // the stored flags and does not shift them.
    EXPECT_EQ(feed.GetNutrAn(1), TNutrientAnalyse::Userdefined);
}

TEST(For, DryMatterConversionsKeepBothViewsInStep)
{
    TFor feed;
    // At 50 % dry matter, 10 per kg dry matter is 5 per kg feed, and converting back gives 10
    // again. Both conversions must change the array and the embedded feed together, since no
    // synchronising call stands between them and expectInStep.
    feed.SetTorrStoff(50);
    feed.Analyser()->SetAnalyse(0, 10);
    feed.SynkTForInnlesteVerdierTilFFeedVerdier();
    feed.TSTilPrKilo();
    EXPECT_DOUBLE_EQ(feed.Analyser()->GetAnalyse(0), 5);
    expectInStep(feed);
    feed.PrKiloTilTs();
    EXPECT_DOUBLE_EQ(feed.Analyser()->GetAnalyse(0), 10);
    expectInStep(feed);

    feed.SetTorrStoff(0);  // nothing to convert with
    feed.TSTilPrKilo();
    EXPECT_DOUBLE_EQ(feed.Analyser()->GetAnalyse(0), 10);

    auto other = sampleFor();
    // Moving from 85 to 90 % dry matter scales protein from 95 to about 100.6. The ratio at index
    // 6 must not be scaled: calcium and phosphorus grow by the same factor, so it stays equal to
    // the freshly calculated one.
    other->KorrigerTilNyttTorrstoff(90);
    EXPECT_EQ(other->TorrStoff(), 90);
    EXPECT_DOUBLE_EQ(other->Analyser()->GetAnalyse(1), 95.0 * 90 / 85);
    EXPECT_DOUBLE_EQ(other->Analyser()->GetAnalyse(6), other->BeregnKalsiumFosforForhold());
    expectInStep(*other);
}

TEST(For, NutrientValuesThroughTheEmbeddedFeed)
{
    auto feed = sampleFor();
    EXPECT_DOUBLE_EQ(feed->GetNutrientValue(QStringLiteral("CalciumPhosporus")), 1.5);
    // The flag in the list feed and the source of the embedded nutrient describe the same thing,
    // so after this flag and the new value the source has to read nsUserdefined.
    feed->SetNutrAn(1, TNutrientAnalyse::Userdefined);
    feed->SetNutrientValue(QStringLiteral("Protein"), 101);
    feed->SetNutrientValue(QStringLiteral("Phosporus"), 4.5);  // the old spelling names phosphorus
    EXPECT_EQ(feed->Feed().GetNutrient(QStringLiteral("Protein"))->NutrientSource(), TNutrientSource::nsUserdefined);
    // Writing phosphorus recalculates the ratio at once: calcium 4.5 over the new 4.5 gives 1.0
    // instead of 1.5.
    EXPECT_DOUBLE_EQ(feed->GetNutrientValue(QStringLiteral("CalciumPhosporus")), 1.0);
    feed->SynkTForAnalyserFraFFeedVerdier();
    EXPECT_DOUBLE_EQ(feed->Analyser()->GetAnalyse(1), 101);
    EXPECT_DOUBLE_EQ(feed->Analyser()->GetAnalyse(4), 4.5);
    EXPECT_EQ(feed->GetNutrAn(1), TNutrientAnalyse::Userdefined);
    // A nutrient name that is not known throws instead of being ignored or added.
    EXPECT_THROW(feed->SetNutrientValue(QStringLiteral("Unobtainium"), 1), LookupError);

    TFor target;
    // The target starts as a new feed and gets no synchronising call of its own, so the update has
    // to fill both of its views.
    target.UpdateNutrientValuesFromSourceFeed(*feed);
    EXPECT_DOUBLE_EQ(target.Analyser()->GetAnalyse(1), 101);
    EXPECT_DOUBLE_EQ(target.Analyser()->GetAnalyse(29), 18);
    expectInStep(target);
}

TEST(For, CategoriesSourcesAndIcons)
{
    TFor feed;
    struct TypeCase {
        const char *text;
        bool locked;
        int category;
    };
    // The lock takes part in the choice: "Pasture" is category 0 when unlocked and 10 when locked.
    // It therefore has to be set before GetForType is asked. A text that matches no type gives 11.
    for (const TypeCase &c : {TypeCase{"Grain", true, 8},
                              {"Haylage", true, 6},
                              {"Pasture", false, 0},
                              {"Pasture", true, 10},
                              {"Vitamin/Mineral", false, 4},
                              {"Something", false, 11}}) {
        feed.SetKanIkkeEndres(c.locked);
        EXPECT_EQ(feed.GetForType(QString::fromLatin1(c.text)), c.category) << c.text;
    }

    struct SourceCase {
        bool locked, commercial;
        const char *source;
    };
    // The lock outranks the commercial flag: a locked feed is "Guaranty" either way, and only for
    // an unlocked feed does the commercial flag decide between "Publicsource" and "Ownersource".
    for (const SourceCase &c : {SourceCase{true, false, "Guaranty"},
                                {true, true, "Guaranty"},
                                {false, true, "Publicsource"},
                                {false, false, "Ownersource"}}) {
        feed.SetKanIkkeEndres(c.locked);
        feed.SetKommersieltFor(c.commercial);
        EXPECT_EQ(feed.FeedSourceName(), QString::fromLatin1(c.source));
    }
    feed.SetBrand(feedxmltexts::AlgemeenVoeder);
    // The last row above left the feed unlocked, so the lock found here was set from the text:
    // this is the reverse of FeedSourceName.
    feed.SetDistribution(QStringLiteral("Guaranty"));
    EXPECT_TRUE(feed.KanIkkeEndres());
    EXPECT_FALSE(feed.KommersieltFor());

    struct IconCase {
        int category;
        const char *brand;
        bool locked, commercial, analysed;
        int icon;
    };
    // The icon depends on more than the category. The two rows of category 8 differ only in having
    // an analysis, which gives 34 instead of 46. Each row uses a new feed, so that no flag or
    // analysis value carries over.
    for (const IconCase &c : {IconCase{3, "X", true, true, false, 31},
                              {6, "GENERIC", false, false, false, 26},
                              {9, "X", true, true, false, 24},
                              {7, "X", false, true, false, 67},
                              {8, "X", false, false, true, 34},
                              {8, "X", false, false, false, 46},
                              {11, "X", true, true, false, 25},
                              {5, "GENERIC", true, true, true, 0}}) {
        TFor f;
        f.SetFortype(c.category);
        f.SetBrand(QString::fromLatin1(c.brand));
        f.SetKanIkkeEndres(c.locked);
        f.SetKommersieltFor(c.commercial);
        if (c.analysed)
            f.Analyser()->SetAnalyse(0, 1);
        EXPECT_EQ(f.IconNo(), c.icon) << c.category << c.brand;
    }

    TFor f;
    f.SetFortype(2);
    // A new feed has 85 % dry matter, so the 35 shows that the default of category 2 replaced it.
    f.SettDefaultTorrstoff();
    EXPECT_EQ(f.TorrStoff(), 35);
    f.SetFortype(6);
    f.SettDefaultTorrstoff();
    EXPECT_EQ(f.TorrStoff(), 35);
    EXPECT_EQ(f.FeedTypeName(), QStringLiteral("Hay"));
    EXPECT_EQ(f.CategorySortOrder(), TFeedSortOrder::GrovForSortorder);
    f.SetFortype(5);
    EXPECT_EQ(f.CategorySortOrder(), TFeedSortOrder::annetforSortorder);
    // The brand is kept as a constant and translated only when its display text is asked for.
    f.SetBrand(GenericBrand);
    EXPECT_EQ(f.GetBrandText(), feedxmltexts::AlgemeenVoeder);
    f.SetBrand(MyFeedBrand);
    EXPECT_EQ(f.GetBrandText(), feedxmltexts::MijnVoeders);
}

TEST(For, FillingFromACollectionFeed)
{
    test::shippedVocabulary();
    // The setting in force: digestible energy in MJ, crude protein.
    auto setting = std::make_unique<TEnergyProteinObj>();
    setting->SetEnergiRec(
        TEnergiRec{TEnergyCalculation::nrc2007, TEnergyBasis::DE, TEnergyUnit::MJ, 1.0, TProteinCalculationSystem::CP});
    // The setting is handed over to a global that outlives this test, which is why the test ends
    // by setting it to null again; otherwise later tests would convert energy under it.
    SetGlobalEPObject(std::move(setting));

    auto source = test::sampleFeed(QStringLiteral("Duits hooi"), 77);
    source->SetFeedTemplate(TFeedTemplate::TemplateFeed_HayEarlyCut);
    source->SetOrigin(49);  // values in MJ DE of the French system, roughage energy times 1.25
    // The factor of 1.25 turns 8 into 10 MJ DE per kg dry matter, and 80 % dry matter turns that
    // into 8 per kg feed. Template, origin, energy and dry matter all have to be in place before
    // SetValuesFromTFeed reads the source.
    source->SetNutrient(QStringLiteral("Energy"), TNutrient(QStringLiteral("Energy"), 8, TNutrientSource::nsAnalysed));
    source->SetDryMatter(80);
    TFor feed;
    feed.SetValuesFromTFeed(source.get());
    EXPECT_EQ(feed.Fornavn(), QStringLiteral("Duits hooi"));
    EXPECT_EQ(feed.Fortype(), 6);
    EXPECT_TRUE(feed.KanIkkeEndres());
    EXPECT_EQ(feed.Fornummer(), TemplatePictureNumber(TFeedTemplate::TemplateFeed_HayEarlyCut));
    EXPECT_EQ(feed.VendrelID(), 77);
    EXPECT_EQ(feed.TorrStoff(), 80);
    EXPECT_DOUBLE_EQ(feed.Analyser()->GetAnalyse(0), 10.0 * 80 / 100);  // 10 MJ DE per kg DM, per kg feed
    EXPECT_DOUBLE_EQ(feed.Analyser()->GetAnalyse(3), 4.5 * 0.8);
    // Unlike the amounts, the ratio is not multiplied by the dry matter share: calcium goes from
    // 4.5 to 3.6 per kg feed, but the ratio stays 1.5.
    EXPECT_DOUBLE_EQ(feed.Analyser()->GetAnalyse(6), 1.5);
    EXPECT_EQ(feed.GetNutrAn(4), TNutrientAnalyse::Userdefined);
    expectInStep(feed);

    struct TypeCase {
        TFeedType type;
        TFeedSource source;
        int category;
    };
    // The type and the source of the collection feed are varied together. The source object is
    // reused and changed for each row, while the receiving feed is new each time, so its category
    // can come only from this row.
    for (const TypeCase &c : {TypeCase{TFeedType::roots, TFeedSource::guaranty, 6},
                              {TFeedType::medical, TFeedSource::guaranty, 1},
                              {TFeedType::grain, TFeedSource::ownersource, 3},
                              {TFeedType::pasture, TFeedSource::publicsource, 0}}) {
        source->SetFeedType(c.type);
        source->SetFeedSource(c.source);
        TFor fresh;
        fresh.SetValuesFromTFeed(source.get());
        EXPECT_EQ(fresh.Fortype(), c.category) << int(c.type);
    }
    TFor untouched;
    // A null source is accepted and leaves the feed as it was, here with its empty name.
    untouched.SetValuesFromTFeed(nullptr);
    EXPECT_EQ(untouched.Fornavn(), QString());
    SetGlobalEPObject(nullptr);
}

TEST(For, DCAB)
{
    // The result is compared as text, and QString::number writes a decimal point whatever the
    // locale, so the locale is fixed to one that does the same.
    test::LocaleScope c(QLocale::c());
    auto feed = sampleFor();
    // Values per kg feed at 85 % dry matter.
    const double f = 100.0 / 85;
    // Potassium and sodium count as positive, chlorine and sulphur as negative, each divided by
    // its own weight. With f bringing the values to kg dry matter this is (0.5416 + 0.0614 -
    // 0.1988 - 0.1471) * 1000, or about 257.1. The plus sign is part of the expected text.
    const double dcab = (18 * f / 39.1 + 1.2 * f / 23 - (6 * f / 35.5 + 2 * f / 16)) * 1000;
    EXPECT_EQ(feed->DCABInFeed(), QStringLiteral("+") + QString::number(dcab, 'f', 1));
    // With potassium at 1 the negative side wins and the result is about -254.4.
    feed->Analyser()->SetAnalyse(29, 1);
    feed->SynkTForInnlesteVerdierTilFFeedVerdier();
    EXPECT_TRUE(feed->DCABInFeed().startsWith(QLatin1Char('-')));
    // A potassium value of 0 counts as not known: although the other three minerals still have
    // values, a text takes the place of the number.
    feed->Analyser()->SetAnalyse(29, 0);
    feed->SynkTForInnlesteVerdierTilFFeedVerdier();
    EXPECT_EQ(feed->DCABInFeed(), feedxmltexts::KanNietBerekendWorden);
}

TEST(For, MealsAndAmounts)
{
    TFor feed;
    feed.SetTildeltKg(5);
    feed.SetTorrStoff(80);
    // The meals are texts. Both the comma and the point are read as decimal signs, and "x" counts
    // as nothing, so 5 - 1.5 - 2.0 leaves 1.5 kg undivided.
    feed.SetFordeling({QStringLiteral("1,5"), QStringLiteral("2.0"), QStringLiteral("x")});
    EXPECT_DOUBLE_EQ(feed.IkkefordeltMengde(), 1.5);
    // 80 % of the 5 kg is 4 kg dry matter.
    EXPECT_DOUBLE_EQ(feed.TorrstoffMengde(), 4);
    EXPECT_DOUBLE_EQ(feed.GrovforTSKonsentrasjon(), 0.8);
    // Category 3 is not treated as roughage, so its roughage concentration is 0 where the new
    // feed's category 1 gave 0.8.
    feed.SetFortype(3);
    EXPECT_EQ(feed.GrovforTSKonsentrasjon(), 0);
}

TEST(For, AutokopierCopiesTheStoredFieldsAndSynchronises)
{
    auto feed = sampleFor();
    feed->SetPris(1.25);
    feed->SetValgt(true);
    feed->SetFordeling({QStringLiteral("2")});
    feed->SetBrand(QStringLiteral("Merk"));
    feed->SetUserText(QStringLiteral("tekst"));
    feed->SetVendrelID(-4);
    feed->SetLastUpDated(QDateTime(QDate(2024, 1, 2), QTime(3, 4)));
    feed->SetNutrAn(2, TNutrientAnalyse::Templated);
    // Autokopier returns a plain pointer; no parent is passed, so the unique_ptr takes over
    // deleting the copy.
    std::unique_ptr<TFor> copy(feed->Autokopier(nullptr));
    // The copy does not take over the date of the last change. Clearing it in the original lets
    // the two stored texts be equal while the other stored fields are still compared.
    feed->SetLastUpDated(QDateTime());
    EXPECT_EQ(WriteComponentToText(*copy), WriteComponentToText(*feed));
    expectInStep(*copy);
    // The flag set at index 2 belongs to lysine and has to reach the copy's embedded nutrient as
    // its source.
    EXPECT_EQ(copy->Feed().GetNutrient(QStringLiteral("Lysine"))->NutrientSource(), TNutrientSource::nsTemplated);
    EXPECT_TRUE(copy->ErIdentiskMed(*feed));
    // One value changed in the array, from 2.0 to 2.5 and without synchronising, is enough to make
    // the feeds differ.
    copy->Analyser()->SetAnalyse(31, 2.5);
    EXPECT_FALSE(copy->ErIdentiskMed(*feed));
}

TEST(For, AutokopierKeepsValuesSetThroughTheEmbeddedFeed)
{
    auto feed = sampleFor();
    feed->SetNutrientValue(QStringLiteral("Protein"), 123);
    feed->SetNutrientValue(QStringLiteral("Calcium"), 7.5);
    // No synchronising call follows the two writes, so this holds only if SetNutrientValue also
    // updates the array.
    expectInStep(*feed);
    std::unique_ptr<TFor> copy(feed->Autokopier(nullptr));
    EXPECT_DOUBLE_EQ(copy->GetNutrientValue(QStringLiteral("Protein")), 123);
    EXPECT_DOUBLE_EQ(copy->GetNutrientValue(QStringLiteral("Calcium")), 7.5);
    expectInStep(*copy);
}

// The horse's information list and the reports name a feed by its embedded feed: a new
// name must reach it at once, not only at the next read of the file.
TEST(For, ANewNameReachesTheEmbeddedFeed)
{
    TFor feed;
    feed.SetFornavn(QStringLiteral("Weidehooi"));
    EXPECT_EQ(feed.Feed().FeedName(), QStringLiteral("Weidehooi"));
    // This feed was already synchronised under the name "Hooi", so the new name has to replace an
    // older one in the embedded feed.
    auto edited = sampleFor();
    edited->SetFornavn(QStringLiteral("Haver geplet"));
    EXPECT_EQ(edited->Feed().FeedName(), QStringLiteral("Haver geplet"));
    std::unique_ptr<TFor> copy(edited->Autokopier(nullptr));
    EXPECT_EQ(copy->Feed().FeedName(), QStringLiteral("Haver geplet"));
}

// A new feed's analysis array holds only energy and protein: values of later nutrients
// set through the embedded feed must still reach it, or a copy loses them.
TEST(For, AutokopierOfANewFeedKeepsEveryValueSetThroughTheEmbeddedFeed)
{
    TFor feed;
    // Makes sure the case is the intended one: phosphorus has index 4, so the array must be too
    // short for it beforehand and has to grow when the value is set.
    ASSERT_LT(feed.Analyser()->count(), 5);
    feed.SetNutrientValue(QStringLiteral("Calcium"), 3.5);
    feed.SetNutrientValue(QStringLiteral("Phosphorus"), 2.2);
    feed.SetNutrientValue(QStringLiteral("Selenium"), 0.4);
    expectInStep(feed);
    std::unique_ptr<TFor> copy(feed.Autokopier(nullptr));
    EXPECT_DOUBLE_EQ(copy->GetNutrientValue(QStringLiteral("Calcium")), 3.5);
    EXPECT_DOUBLE_EQ(copy->GetNutrientValue(QStringLiteral("Phosphorus")), 2.2);
    EXPECT_DOUBLE_EQ(copy->GetNutrientValue(QStringLiteral("Selenium")), 0.4);
    EXPECT_DOUBLE_EQ(copy->Analyser()->GetAnalyse(4), 2.2);
    expectInStep(*copy);
}

TEST(For, StoredFormRoundTripsAndKeepsTheViewsInStep)
{
    // Registration comes first because ComponentFromText has to create a TFor from the class named
    // in the text.
    registerForClasses();
    test::LocaleScope dutch(QLocale(QLocale::Dutch, QLocale::Netherlands));  // "," in the analysis lines
    // Quotes and accented letters in the name, together with a decimal comma in the locale, are
    // what writing and reading must both handle in the same way.
    auto feed = sampleFor(QStringLiteral("Hooi 'extra' \u00e9\u00e9n"));
    feed->SetFordeling({QStringLiteral("1,5"), QStringLiteral("2")});
    feed->SetLastUpDated(QDateTime(QDate(2023, 6, 1), QTime(12, 0)));
    const QByteArray text = WriteComponentToText(*feed);
    EXPECT_FALSE(text.contains("TAnalyseArray"));  // the array is the binary property, not a child
    auto read = ComponentFromText(text, QStringLiteral("feed"));
    ASSERT_TRUE(read) << read.error().toStdString();
    auto *back = qobject_cast<TFor *>(read->get());
    ASSERT_NE(back, nullptr);
    // Writing the feed that was read gives the same bytes, so no stored field is lost or
    // reformatted on the way.
    EXPECT_EQ(WriteComponentToText(*back), text);
    back->SynkTForInnlesteVerdierTilFFeedVerdier();
    expectInStep(*back);
    EXPECT_EQ(back->Fornavn(), feed->Fornavn());
    EXPECT_EQ(back->CheckSum(), feed->CheckSum());
}

// A new feed starts at 85 % dry matter: a feed of 0 % keeps its 0 through the stored form.
TEST(For, ADryMatterOfZeroComesBackAsZero)
{
    registerForClasses();
    auto feed = sampleFor(QStringLiteral("Water"));
    // Were 0 left out of the stored text as if it were a default, the feed read back would keep
    // its starting value of 85.
    feed->SetTorrStoff(0);
    auto read = ComponentFromText(WriteComponentToText(*feed), QStringLiteral("feed"));
    ASSERT_TRUE(read) << read.error().toStdString();
    auto *back = qobject_cast<TFor *>(read->get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->TorrStoff(), 0);
}

TEST(For, OldFeedXmlIsEscapedOnceAndReadsBack)
{
    test::LocaleScope c(QLocale::c());
    auto feed = sampleFor(QStringLiteral("Hooi & \"stro\" <fijn>"));
    // This text already contains an entity as plain characters. It must be escaped like any other
    // text, so that a parser gives back exactly these characters and not "A&B".
    feed->SetUserText(QStringLiteral("A&amp;B"));
    const QString xml = feed->FeedAsOldTForXML(true);
    EXPECT_TRUE(xml.contains(QStringLiteral("<FeedName>Hooi &amp; &quot;stro&quot; &lt;fijn&gt;</FeedName>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Nutrient Name=\"Potassium\" Value=\"18.000\" Source=\"Analysed\"/>")));
    // The ratio is derived from two other nutrients and is left out of this form, which lists the
    // server's nutrients only.
    EXPECT_FALSE(xml.contains(QStringLiteral("CalciumPhosporus")));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(xml));
    EXPECT_EQ(doc.documentElement().firstChildElement(QStringLiteral("FeedName")).text(), feed->Fornavn());
    EXPECT_EQ(doc.documentElement().firstChildElement(QStringLiteral("UserText")).text(), QStringLiteral("A&amp;B"));
    EXPECT_EQ(doc.documentElement().firstChildElement(QStringLiteral("Nutrients")).childNodes().size(),
              ServerNutrientNames().size());

    // The embedded feed's XML, saved: a blank and CR first, the name escaped once.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    feed->SaveToFile(buffer);
    EXPECT_TRUE(buffer.data().startsWith(" \r<Feed>"));
    EXPECT_TRUE(buffer.data().contains("Hooi &amp; "));
    EXPECT_TRUE(buffer.data().contains("A&amp;amp;B"));  // a text holding "&amp;" keeps it
    // Escaping a second time would turn the user text into this sequence.
    EXPECT_FALSE(buffer.data().contains("&amp;amp;amp;"));

    // Read back into another feed through the embedded feed.
    QDomDocument embedded;
    ASSERT_TRUE(embedded.setContent(feed->TforAsTFeedXML(true)));
    TFor other;
    other.LoadFromXMLFeedNode(embedded.documentElement());
    // Loading the node fills the embedded feed; this call then brings the values into the array,
    // where potassium at index 29 is checked.
    other.SynkTForAnalyserFraFFeedVerdier();
    EXPECT_DOUBLE_EQ(other.Analyser()->GetAnalyse(29), 18);
}

TEST(For, EditorValues)
{
    auto feed = sampleFor();
    feed->SetTorrStoff(50);
    // Protein goes from 95 to 190 at 50 % dry matter. TakeEditorValues expects values in this form
    // and converts them back with the new dry matter of 40 %, which gives 76 per kg feed.
    feed->PrKiloTilTs();  // the editor shows values per kg dry matter
    const double perDm = feed->Analyser()->GetAnalyse(1);
    feed->TakeEditorValues(
        {QStringLiteral("Nieuw"), QStringLiteral("u"), 40, true, 0.5, 3, true, QStringLiteral("merk")});
    EXPECT_EQ(feed->Fornavn(), QStringLiteral("Nieuw"));
    EXPECT_EQ(feed->TorrStoff(), 40);
    EXPECT_DOUBLE_EQ(feed->Analyser()->GetAnalyse(1), perDm * 0.4);
    EXPECT_EQ(feed->Fortype(), 3);
    // The brand is stored in capitals, whatever was typed.
    EXPECT_EQ(feed->Brand(), QStringLiteral("MERK"));
    EXPECT_TRUE(feed->KarotenRikt());
}

// Changes one published property to another value of its type.
void changeProperty(QObject &object, const QMetaProperty &p)
{
    const QVariant value = p.read(&object);
    QVariant changed;
    switch (value.metaType().id()) {
    case QMetaType::QString: changed = value.toString() + QLatin1Char('x'); break;
    case QMetaType::Int: changed = value.toInt() + 1; break;
    case QMetaType::Double: changed = value.toDouble() + 1.5; break;
    case QMetaType::Bool: changed = !value.toBool(); break;
    case QMetaType::QStringList: changed = value.toStringList() << QStringLiteral("7"); break;
    case QMetaType::QDateTime:
        changed =
            value.toDateTime().isValid() ? value.toDateTime().addDays(1) : QDateTime(QDate(2020, 1, 1), QTime(0, 0));
        break;
    default:
        // An enum has a meta type of its own and so matches none of the cases above. It is
        // switched between 0 and 1, which changes the value whatever it was.
        if (p.isEnumType()) {
            const int v = value.toInt();
            changed = QVariant::fromValue(v == 0 ? 1 : 0);
            ASSERT_TRUE(p.write(&object, changed)) << p.name();
            return;
        }
        // A published property of a type not handled here fails the test, so a new kind of
        // property cannot pass unchecked.
        FAIL() << "no change for " << p.name();
    }
    // A letter added at the end would not be a flag, so for this property the first flag is
    // changed from 0 to 2 and the length stays the same.
    if (QLatin1String(p.name()) == QLatin1String("NutrAn"))
        changed = QString(value.toString()).replace(0, 1, QLatin1Char('2'));
    ASSERT_TRUE(p.write(&object, changed)) << p.name();
}

TEST(For, CheckSumNoticesEveryStoredEdit)
{
    const QMetaObject &mo = TFor::staticMetaObject;
    // Starting at propertyOffset leaves out what is inherited, such as objectName. Each property
    // gets a new sample feed, so a different checksum can come only from that one change.
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        auto feed = sampleFor();
        const int before = feed->CheckSum();
        changeProperty(*feed, mo.property(i));
        EXPECT_NE(feed->CheckSum(), before) << mo.property(i).name();
    }
    auto feed = sampleFor();
    int before = feed->CheckSum();
    // Index 25 is not filled by sampleFor, and even this small value has to count in the checksum.
    feed->Analyser()->SetAnalyse(25, 0.001);
    EXPECT_NE(feed->CheckSum(), before);
    before = feed->CheckSum();
    feed->SetUfordelt(0.5);
    EXPECT_NE(feed->CheckSum(), before);
}

TEST(For, FileReadScopeIsClearedWhenAReadFails)
{
    EXPECT_FALSE(FileReadInProgress());
    try {
        // The scopes are nested so that the exception unwinds both, inner first. Reading must
        // count as ended after that, or later code would still believe a file is being read.
        FileReadScope outer;
        FileReadScope inner;
        EXPECT_TRUE(FileReadInProgress());
        throw std::runtime_error("read failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(FileReadInProgress());
}

// Filling a list feed from a feed of the collection converts its energy; for a feed whose name
// holds "Test" the conversion leaves a trace for the developers in their log, and nothing for
// the user, whose own feed may be called so too.
TEST(For, ATestFeedsEnergyConversionIsTracedInTheDevelopersLogOnly)
{
    test::shippedVocabulary();
    auto setting = std::make_unique<TEnergyProteinObj>();
    setting->SetEnergiRec(
        TEnergiRec{TEnergyCalculation::nrc2007, TEnergyBasis::DE, TEnergyUnit::MJ, 1.0, TProteinCalculationSystem::CP});
    SetGlobalEPObject(std::move(setting));
    test::ScriptedMessages messages;
    struct Case {
        const char *name;
        bool traced;
    };
    // The match on "Test" is case-sensitive: "testhooi" leaves no trace.
    for (const Case &c : {Case{"Testhooi", true}, Case{"Weidehooi", false}, Case{"testhooi", false}}) {
        // Each round has its own log, because the rows after the traced one expect it to be empty.
        test::DeveloperLog log;
        auto source = test::sampleFeed(QString::fromUtf8(c.name), 77);
        source->SetOrigin(49);
        source->SetNutrient(QStringLiteral("Energy"), TNutrient(QStringLiteral("Energy"), 8, TNutrientSource::nsAnalysed));
        TFor feed;
        feed.SetValuesFromTFeed(source.get());
        // 8 times 1.25 is 10 MJ DE per kg dry matter, and the sample feed's 88 % dry matter makes
        // that 8.8 per kg feed. The result is the same whether or not the conversion is traced.
        EXPECT_DOUBLE_EQ(feed.Feed().NutrientValue(QStringLiteral("Energy")), 10.0 * 88 / 100) << c.name;
        if (c.traced) {
            // The count is asserted, not just expected, because the entries are then read by
            // position.
            ASSERT_EQ(test::DeveloperLog::lines().size(), 2) << c.name;
            const QString first = test::DeveloperLog::lines().at(0);
            EXPECT_TRUE(first.startsWith(QStringLiteral("Testhooi\r"))) << first.toStdString();
            EXPECT_TRUE(first.contains(QStringLiteral("Energy Before = 10 DE MJ"))) << first.toStdString();
            EXPECT_TRUE(first.contains(QStringLiteral("Energy After = 10 DE MJ"))) << first.toStdString();
            const QString second = test::DeveloperLog::lines().at(1);
            EXPECT_TRUE(second.startsWith(QStringLiteral("TFor.SetValuesFromTFeed(ATFeed: TFeed) \r"))) << second.toStdString();
            for (const char *part : {"ATfeed.GetEnergyRecord = ", "OriginEnergyRecord = ", "UserEPCalculation = "})
                EXPECT_TRUE(second.contains(QLatin1String(part))) << part;
        } else {
            EXPECT_TRUE(test::DeveloperLog::lines().isEmpty()) << c.name;
        }
    }
    EXPECT_TRUE(messages.records.empty());
    SetGlobalEPObject(nullptr);
}

// A feed-server reply read into the list feed's own feed: kept as "tempfeed.xml", its content
// decoded into "tempfeed2.xml" and read from there. A reply that gives no feed leaves the feed
// as it was, with the reason; nothing is shown.
TEST(For, AFeedServerReplyFillsTheEmbeddedFeed)
{
    test::ScriptedMessages messages;
    auto served = test::sampleFeed(QStringLiteral("Luzerne"), 812);
    const QString feedXml = QString(XMLHeaderLine) + QStringLiteral("\r\n") + served->FeedAsXMLString();
    const auto reply = [](const QString &content) {
        return QStringLiteral("<?xml version=\"1.0\"?>\r\n<feed name=\"Luzerne\" brand_id=\"0\">\r\n  <content>") +
               content + QStringLiteral("</content>\r\n</feed>\r\n");
    };
    // The feed's XML is turned into Windows-1252 bytes first and only then into Base64, the form
    // in which the reply carries its content.
    const QString good = reply(QString::fromLatin1(toWindows1252(feedXml).toBase64()));
    const QString folder = UserTempFolder();

    TFor feed;
    ASSERT_TRUE(feed.LoadfromVendrelFeed(good));
    EXPECT_EQ(feed.Feed().FeedName(), QStringLiteral("Luzerne"));
    EXPECT_EQ(feed.Feed().VendrelID(), 812);
    EXPECT_EQ(feed.Feed().UserText(), QStringLiteral("Early cut"));
    EXPECT_DOUBLE_EQ(feed.Feed().DryMatter(), 88);
    QFile kept(folder + QStringLiteral("tempfeed.xml"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().contains("<feed name=\"Luzerne\" brand_id=\"0\">"));
    QFile decoded(folder + QStringLiteral("tempfeed2.xml"));
    ASSERT_TRUE(decoded.open(QIODevice::ReadOnly));
    EXPECT_TRUE(decoded.readAll().contains("<FeedName>Luzerne</FeedName>"));

    struct Case {
        const char *what;
        QString reply;
        QString reason;
    };
    // The reason tells how far the reading came. A reply without usable feed content names
    // tempfeed.xml; content that decodes well but is no feed names tempfeed2.xml, the file written
    // from it. An error reply has a message of its own.
    const Case cases[] = {
        {"an error reply", QStringLiteral("<reply><error>no such feed</error></reply>"),
         QStringLiteral("Error encountered. Download of feed terminated")},
        {"no XML", QStringLiteral("Service unavailable"), folder + QStringLiteral("tempfeed.xml") + feedxmltexts::NotAFeedFile},
        {"no content", QStringLiteral("<feed name=\"X\"/>"), folder + QStringLiteral("tempfeed.xml") + feedxmltexts::NotAFeedFile},
        {"content that is no feed", reply(QString::fromLatin1(QByteArray("<Brand/>").toBase64())),
         folder + QStringLiteral("tempfeed2.xml") + feedxmltexts::NotAFeedFile},
    };
    for (const Case &c : cases) {
        TFor unchanged;
        unchanged.SetFornavn(QStringLiteral("Eigen hooi"));
        // The name is set first so that the embedded feed has something to lose. Its XML before
        // and after the failed read must be identical, which also rules out a half-filled feed.
        const QString before = unchanged.TforAsTFeedXML(false);
        const Outcome read = unchanged.LoadfromVendrelFeed(c.reply);
        EXPECT_FALSE(read) << c.what;
        EXPECT_EQ(read.error(), c.reason) << c.what;
        EXPECT_EQ(unchanged.TforAsTFeedXML(false), before) << c.what;
    }
    EXPECT_TRUE(messages.records.empty());
}

}  // namespace
}  // namespace havrion
