// The starter feed collection of the data tree: data/Feeds/<country>/GlobalFeedCollection.xml
// for every country the national tables select (31 and 44). The table below is the source;
// HAVRION_WRITE_FEEDCOLLECTION=1 writes the shipped files from it with the program's writer.
// Figures per kg dry matter; see data/README.md for their sources and marks.

#include <gtest/gtest.h>

#include <QDir>
#include <array>
#include <cmath>
#include <limits>

#include "feeds_xml/feedcollection.h"
#include "foundation/epcalculations.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

using namespace havrion;

namespace {

constexpr double NA = std::numeric_limits<double>::quiet_NaN();  // not known: no nutrient

// A DE the source gives in MJ, kept in the table's Mcal so that the stored MJ is the source's.
constexpr double mj(double megajoules) { return megajoules / MJPerMCal; }

// Column order of the figures.
const char *const kNutrients[] = {"Energy",  "Protein",    "Lysine",    "Starch",    "Sugar",    "Fat",    "Fibre",
                                  "Calcium", "Phosphorus", "Magnesium", "Potassium", "Sodium",   "Chlor",  "Sulphur",
                                  "Copper",  "Zinc",       "Manganese", "Iron",      "Selenium", "Cobalt", "Iodine"};
constexpr int kFigures = 21;
using Figures = std::array<double, kFigures>;  // DE in Mcal first; the rest as the vocabulary's units

struct StarterFeed {
    const char *english;
    const char *dutch;
    TFeedType type;
    bool carotenRich;
    double dryMatter;
    Figures figures;
};

// The rows of the starter table. Every figure is traced in data/README.md to a published
// table and row (sources F1 to F23 there); NA marks a figure no source gives, which the
// feed leaves out. Dry matter and the figures of the example supplement stay with the
// reason written in data/README.md.
const StarterFeed kHayEarly = {
    "Grass hay, early cut", "Hooi, vroege snede", TFeedType::hay, false, 87, {1.984, 130,  NA,   NA,    NA,   NA,  NA,
                                                                              4.0,   2.0,  2.1,  18.6,  0.83, 5.0, 1.0,
                                                                              8.0,   29.8, 87.8, 207.8, NA,   0.5, NA}};
const StarterFeed kHayLate = {
    "Grass hay, late cut", "Hooi, late snede", TFeedType::hay, false, 84.9, {1.8, 70,   NA,   NA,    NA,   NA,  NA,
                                                                             4.7, 2.4,  2.1,  18.6,  0.83, 5.0, 1.0,
                                                                             8.0, 29.8, 87.8, 207.8, NA,   0.5, NA}};
const StarterFeed kLucerne = {
    "Lucerne hay", "Luzernehooi", TFeedType::hay, true, 84, {2.646, 200, NA,  NA, NA, NA, NA,  15.0, 3.0, 3.0, 26,
                                                             1.0,   5.0, 3.0, 4,  13, 23, 159, NA,   0.2, NA}};
const StarterFeed kHaylage = {
    "Grass haylage", "Voordroogkuil", TFeedType::haylage, false, 62.7, {NA, 111, NA, NA, NA, NA, NA, NA, NA, NA, NA,
                                                                        NA, NA,  NA, NA, NA, NA, NA, NA, NA, NA}};
const StarterFeed kStraw = {
    "Cereal straw", "Stro", TFeedType::hay,
    false,          89,     {1.62, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA}};
const StarterFeed kPasture = {
    "Pasture grass", "Weidegras", TFeedType::pasture, true, 20, {2.425, 260,  NA,   NA,    NA,   NA,  NA,
                                                                 6.0,   4.0,  2.5,  20.7,  0.91, NA,  2.4,
                                                                 9.1,   37.4, 95.0, 315.6, NA,   0.6, NA}};

struct NumberedFeed {
    int number;  // kept when a feed is dropped, so that the others keep theirs
    StarterFeed feed;
};

const NumberedFeed kGenericFeeds[] = {
    {990001, kHayEarly},
    {990002, kHayLate},
    {990003, kLucerne},
    {990004, kHaylage},
    {990005, kStraw},
    {990006, kPasture},
    {990007,
     {"Oats", "Haver", TFeedType::grain, false, 88, {mj(13.15), 123, 5.28, 447, 16, 52, 112, 1.2,  3.6, 1.2, 5.0,
                                                     0.4,       1.0, 2.0,  11,  45, 51, 107, 0.03, 0.1, 0.3}}},
    {990008,
     {"Barley", "Gerst", TFeedType::grain, false, 87, {mj(14.60), 125, 4.6, 606, 18, 25, 57, 0.7,  3.9, 1.5, 6.0,
                                                       0.2,       2.0, 2.0, 7,   38, 22, 90, 0.03, 0.1, 0.3}}},
    {990009,
     {"Maize", "Ma\u00efs", TFeedType::grain, false, 87, {mj(15.62), 107, 3.1, 702, 20, 46, 26, 0.5,  3.2, 1.0, 4.0,
                                                          0.13,      NA,  1.0, 3,   25, 9,  57, 0.01, NA,  0.4}}},
    {990010, {"Wheat bran", "Tarwezemelen", TFeedType::concentrate, false, 88, {NA,  170,  NA, 230, 70, 40, NA,
                                                                                1.0, 11.0, NA, NA,  NA, NA, NA,
                                                                                NA,  NA,   NA, 155, NA, NA, NA}}},
    {990011,
     {"Sugar beet pulp, unmolassed",
      "Bietenpulp, zonder melasse",
      TFeedType::concentrate,
      false,
      90,
      {NA, 91, NA, NA, NA, NA, NA, 7.2, 2.0, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA}}},
    {990012,
     {"Sugar beet pulp, molassed",
      "Bietenpulp, gemelasseerd",
      TFeedType::concentrate,
      false,
      89,
      {NA, 101, NA, NA, NA, 6, 205, 6.1, 1.1, 1.4, 17.8, NA, NA, NA, NA, NA, NA, NA, NA, NA, NA}}},
    {990013,
     {"Soybean meal 48", "Sojaschroot 48", TFeedType::concentrate, false, 90, {NA,  528, 32.9, NA,  NA,  11,  43,
                                                                               3.0, 6.9, 3.0,  25,  1.0, NA,  3.7,
                                                                               18,  70,  51,   247, NA,  0.1, NA}}},
    {990014,
     {"Linseed meal, expeller", "Lijnzaadschilfers", TFeedType::concentrate, false, 91, {mj(12.70), 354, NA,  72,  43,
                                                                                         107,       97,  4.3, 9.3, 5.2,
                                                                                         11.3,      0.7, 0.4, 3.9, 18.6,
                                                                                         66,        39,  194, NA,  0.5,
                                                                                         NA}}},
    {990015,
     {"Linseed, whole", "Lijnzaad, heel", TFeedType::concentrate, false, 91, {mj(15.98), 248, 9.93, 0,   37,  365,
                                                                              73,        2.8, 5.4,  5.6, 8.0, 0.9,
                                                                              NA,        NA,  NA,   NA,  NA,  NA,
                                                                              0.10,      NA,  0.4}}},
    {990016,
     {"Vegetable oil", "Plantaardige olie", TFeedType::concentrate, false, 99.9, {mj(37.3), 0, 0, 0, 0, 999, 0,
                                                                                  0,        0, 0, 0, 0, 0,   0,
                                                                                  0,        0, 0, 0, 0, 0,   0}}},
    {990017,
     {"Beet molasses", "Bietenmelasse", TFeedType::concentrate, false, 77, {mj(13.63), 129, 3.23, 0,   628, 2,  5,  5.4,
                                                                            0.3,       0.2, 46.0, 7.3, NA,  NA, NA, NA,
                                                                            NA,        NA,  0.30, NA,  0.8}}},
    {990018,
     {"Mineral and vitamin supplement (example)",
      "Mineralen- en vitaminemengsel (voorbeeld)",
      TFeedType::vitminmix,
      false,
      97,
      {0, 0, 0, 0, 0, 0, 0, 160, 60, 40, 0, 60, 90, 0, 1000, 3000, 2500, 1500, 15, 10, 30}}},
    {990019, {"Salt", "Zout", TFeedType::vitminmix, false, 99.5, {0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                  393, 607, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {990020, {"Limestone", "Voederkalk", TFeedType::vitminmix, false, 99, {0, 0, 0, 0, 0, 0, 0, 400, 0, 0, 0,
                                                                           0, 0, 0, 0, 0, 0, 0, 0,   0, 0}}},
    {990021,
     {"Dicalcium phosphate", "Dicalciumfosfaat", TFeedType::vitminmix, false, 98, {0, 0, 0, 0, 0, 0, 0, 233, 180, 0, 0,
                                                                                   0, 0, 0, 0, 0, 0, 0, 0,   0,   0}}},
    {990022, {"Magnesium oxide", "Magnesiumoxide", TFeedType::vitminmix, false, 98, {0, 0, 0, 0, 0, 0, 0, 0, 0, 603, 0,
                                                                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
};

// Vitamins of the example supplement (IU per kg).
const std::pair<const char *, double> kSupplementVitamins[] = {
    {"Vitamin_A", 400000}, {"Vitamin_D", 50000}, {"Vitamin_E", 6000}};

// A figure either row leaves out (NA) stays NA, so the blend leaves it out too.
StarterFeed blend(const char *english, const char *dutch, const StarterFeed &a, double shareA, const StarterFeed &b)
{
    StarterFeed mixed{english, dutch, a.type, a.carotenRich, shareA * a.dryMatter + (1 - shareA) * b.dryMatter, {}};
    for (int i = 0; i < kFigures; ++i)
        mixed.figures[size_t(i)] = shareA * a.figures[size_t(i)] + (1 - shareA) * b.figures[size_t(i)];
    return mixed;
}

// Grass hay of a cut kept as haylage: the dry matter and sugar of grass haylage.
StarterFeed asHaylage(const char *english, const char *dutch, const StarterFeed &hay)
{
    StarterFeed haylage = hay;
    haylage.english = english;
    haylage.dutch = dutch;
    haylage.type = TFeedType::haylage;
    haylage.dryMatter = kHaylage.dryMatter;
    haylage.figures[4] = kHaylage.figures[4];
    return haylage;
}

struct TemplateFeed {
    TFeedTemplate kind;
    StarterFeed feed;
};

std::vector<TemplateFeed> templateFeeds()
{
    const StarterFeed hayMedium = blend("", "", kHayEarly, 0.5, kHayLate);
    auto named = [](StarterFeed f, const char *english, const char *dutch) {
        f.english = english;
        f.dutch = dutch;
        return f;
    };
    using T = TFeedTemplate;
    return {
        {T::TemplateFeed_HayEarlyCut, named(kHayEarly, "Template: hay, early cut", "Sjabloon: hooi, vroege snede")},
        {T::TemplateFeed_HayMediumCut,
         named(hayMedium, "Template: hay, medium cut", "Sjabloon: hooi, middelvroege snede")},
        {T::TemplateFeed_HayLateCut, named(kHayLate, "Template: hay, late cut", "Sjabloon: hooi, late snede")},
        {T::TemplateFeed_Straw, named(kStraw, "Template: straw", "Sjabloon: stro")},
        {T::TemplateFeed_HaylageEarlyCut,
         asHaylage("Template: haylage, early cut", "Sjabloon: voordroog, vroege snede", kHayEarly)},
        {T::TemplateFeed_HaylageMediumCut,
         named(kHaylage, "Template: haylage, medium cut", "Sjabloon: voordroog, middelvroege snede")},
        {T::TemplateFeed_HaylageLateCut,
         asHaylage("Template: haylage, late cut", "Sjabloon: voordroog, late snede", kHayLate)},
        {T::TemplateFeed_Pasture, named(kPasture, "Template: pasture", "Sjabloon: weidegras")},
        {T::TemplateFeed_HayCloverEarlyCut,
         blend("Template: clover hay, early cut", "Sjabloon: klaverhooi, vroege snede", kHayEarly, 0.7, kLucerne)},
        {T::TemplateFeed_HayCloverMediumCut,
         blend("Template: clover hay, medium cut", "Sjabloon: klaverhooi, middelvroege snede", hayMedium, 0.7,
               kLucerne)},
        {T::TemplateFeed_AlfAlfa, named(kLucerne, "Template: lucerne", "Sjabloon: luzerne")},
    };
}

constexpr int kTemplateNumberBase = 990000;  // + the template's picture number (100 to 110)
const QDateTime kUpdated(QDate(2026, 12, 13), QTime(0, 0));

FeedPtr makeFeed(const StarterFeed &s, int country, int number, TFeedTemplate kind)
{
    auto feed = std::make_shared<TFeed>();
    feed->SetFeedName(QString::fromUtf8(country == 31 ? s.dutch : s.english));
    feed->BrandID = -1;  // generic: the brand is kept by name
    feed->SetBrandName(QStringLiteral("GENERIC"));
    // Shipped as the feed server ships its generic feeds: guaranty feeds of the generic
    // brand, which a feed list takes in the guaranty categories.
    feed->SetFeedSource(TFeedSource::guaranty);
    feed->SetFeedType(s.type);
    feed->SetFeedTemplate(kind);
    feed->SetOrigin(44);  // values under NRC 2007: digestible energy in MJ, crude protein
    feed->SetDryMatter(s.dryMatter);
    feed->SetCarotenRich(s.carotenRich);
    // A figure the tables do not give is absent from the feed, not zero: say so to the user.
    feed->SetUserText(
        country == 31
            ? QStringLiteral("Waarden uit gepubliceerde voedertabellen; een ontbrekende waarde is onbekend, niet nul")
            : QStringLiteral("Values from published feed tables; a missing value is unknown, not zero"));
    feed->SetLastUpDated(kUpdated);
    feed->SetVendrelID(number);
    for (int i = 0; i < kFigures; ++i) {
        double value = s.figures[size_t(i)];
        if (std::isnan(value))
            continue;
        if (i == 0)
            value *= MJPerMCal;
        const QString name = QString::fromLatin1(kNutrients[i]);
        feed->AddNutrient(name, TNutrient(name, value, TNutrientSource::nsAnalysed));
    }
    if (s.type == TFeedType::vitminmix && s.figures[7] == 160)
        for (const auto &[name, value] : kSupplementVitamins)
            feed->AddNutrient(QString::fromLatin1(name),
                              TNutrient(QString::fromLatin1(name), value, TNutrientSource::nsAnalysed));
    return feed;
}

void fillStarterCollection(TFeedCollection &collection, int country)
{
    for (const NumberedFeed &g : kGenericFeeds)
        collection.AddFeed(g.number, makeFeed(g.feed, country, g.number, TFeedTemplate::TemplateFeed_NotTemplate));
    for (const TemplateFeed &t : templateFeeds()) {
        const int templateNumber = kTemplateNumberBase + TemplatePictureNumber(t.kind);
        collection.AddFeed(templateNumber, makeFeed(t.feed, country, templateNumber, t.kind));
    }
}

QString shippedPath(int country)
{
    return QStringLiteral(HAVRION_SOURCE_DATA_DIR "/Feeds/%1/GlobalFeedCollection.xml").arg(country);
}

}  // namespace

TEST(ShippedFeedCollection, FilesAreTheWritersFormOfTheStarterTable)
{
    // The shipped files were written with "." as the decimal separator.
    const test::LocaleScope writer{QLocale::c()};
    for (int country : {31, 44}) {
        TFeedCollection expected;
        fillStarterCollection(expected, country);
        expected.SetCollFileName(shippedPath(country));
        // HAVRION_WRITE_FEEDCOLLECTION=1 writes the shipped files from the table.
        if (qEnvironmentVariableIntValue("HAVRION_WRITE_FEEDCOLLECTION") == 1) {
            QDir().mkpath(QFileInfo(shippedPath(country)).path());
            ASSERT_TRUE(expected.SaveToFile());
        }
        EXPECT_EQ(test::readFileBytes(shippedPath(country)),
                  TFeedCollection::EncodeCollectionFile(expected.CollectionClearText()))
            << country;
    }
}

TEST(ShippedFeedCollection, LoadsWithTemplatesAndGenericFeeds)
{
    test::ScriptedMessages messages;
    for (int country : {31, 44}) {
        TFeedCollection shipped;
        shipped.SetCollFileName(shippedPath(country));
        ASSERT_TRUE(shipped.HasSavedEncryptedCollectionFile()) << country;
        ASSERT_TRUE(shipped.LoadFromFile()) << country;
        EXPECT_EQ(shipped.Count(), int(std::size(kGenericFeeds)) + 11);

        // One feed of every template kind, numbered after its picture number.
        for (int ordinal = 1; ordinal <= 11; ++ordinal) {
            const auto kind = TFeedTemplate(ordinal);
            const FeedPtr feed = shipped.GetFeed(kTemplateNumberBase + TemplatePictureNumber(kind));
            ASSERT_NE(feed, nullptr) << ordinal;
            EXPECT_EQ(feed->FeedTemplate(), kind);
            EXPECT_TRUE(InFeedClass(RoughageFeedClass, int(feed->FeedType())));
            EXPECT_EQ(feed->BrandName(), QStringLiteral("GENERIC"));
        }
        // Spot checks against the reference table.
        const FeedPtr barley = shipped.GetFeed(country == 31 ? QStringLiteral("Gerst") : QStringLiteral("Barley"));
        ASSERT_NE(barley, nullptr);
        EXPECT_DOUBLE_EQ(barley->DryMatter(), 87);
        EXPECT_NEAR(barley->NutrientValue(QStringLiteral("Energy")), 14.60, 0.0005);
        EXPECT_DOUBLE_EQ(barley->NutrientValue(QStringLiteral("Starch")), 606);
        const FeedPtr salt = shipped.GetFeed(country == 31 ? QStringLiteral("Zout") : QStringLiteral("Salt"));
        ASSERT_NE(salt, nullptr);
        EXPECT_DOUBLE_EQ(salt->NutrientValue(QStringLiteral("Sodium")), 393);
        EXPECT_EQ(salt->FeedType(), TFeedType::vitminmix);
        const FeedPtr molassed = shipped.GetFeed(990012);
        EXPECT_FALSE(molassed->HasNutrient(QStringLiteral("Lysine")));  // unknown is not zero
    }
    EXPECT_NE(GlobalEPCalculations().GetDefaultCountryEPObject(44), nullptr);
    EXPECT_TRUE(messages.records.empty());
}

TEST(ShippedFeedCollection, SeedsAFeedsFolderWithoutACollection)
{
    const QString feeds = test::testRoot() + QStringLiteral("/Documents/Havrion/Feeds/44/");
    QDir(feeds).removeRecursively();
    ASSERT_TRUE(SeedGlobalFeedCollectionFile(feeds, 44).ok());
    const QString file = feeds + TFeedCollection::CollectionFileName;
    EXPECT_EQ(test::readFileBytes(file), test::readFileBytes(shippedPath(44)));

    ASSERT_TRUE(test::writeFileBytes(file, "own"));
    EXPECT_TRUE(SeedGlobalFeedCollectionFile(feeds, 44).ok());
    EXPECT_EQ(test::readFileBytes(file), QByteArray("own"));  // never replaced
    EXPECT_FALSE(SeedGlobalFeedCollectionFile(test::testRoot() + QStringLiteral("/Feeds/99/"), 99).ok());
}

// Figures the starter table took from a source in another unit or basis, recomputed here from
// the source's own value with the program's factors (Mcal to MJ by MJPerMCal, per lb to per
// kg, % to g/kg, as fed to dry matter) and compared with the shipped files. The table keeps
// the converted figure rounded to the source's precision; the tolerance is that rounding
// plus the three decimals the file keeps.
namespace {

constexpr double KgPerLb = 0.45359237;    // the international pound, exact by definition
constexpr double kFileRounding = 0.0005;  // the file keeps three decimals

enum class SourceUnit {
    MJPerKgDM,     // DE, MJ per kg dry matter
    McalPerLbDM,   // DE, Mcal per lb dry matter
    PercentDM,     // % of dry matter
    PercentAsFed,  // % of the feed as fed, at the source's dry matter
    MassFraction,  // element / formula mass (stoichiometry)
};

struct SourceFigure {
    const char *source;  // the data/README.md reference
    int feedNumber;
    const char *nutrient;
    double value;
    SourceUnit unit;
    double sourceDryMatter;  // % (PercentAsFed only)
    double tolerance;        // in the stored unit
};

double storedFromSource(const SourceFigure &f)
{
    switch (f.unit) {
    case SourceUnit::MJPerKgDM: return f.value;
    case SourceUnit::McalPerLbDM: return f.value / KgPerLb * MJPerMCal;
    case SourceUnit::PercentDM: return f.value * 10;
    case SourceUnit::PercentAsFed: return f.value * 10 / (f.sourceDryMatter / 100);
    case SourceUnit::MassFraction: return f.value * 1000;
    }
    return 0;
}

const SourceFigure kSourceFigures[] = {
    {"F18 Table 1, Bermudagrass hay", 990001, "Energy", 0.9, SourceUnit::McalPerLbDM, 0, 0.0005 * MJPerMCal},
    {"F18 Table 1, legume hay", 990003, "Energy", 1.2, SourceUnit::McalPerLbDM, 0, 0.0005 * MJPerMCal},
    {"F18 Table 1, legume hay", 990003, "Protein", 20, SourceUnit::PercentDM, 0, 0},
    {"F18 Table 1, legume hay", 990003, "Calcium", 1.5, SourceUnit::PercentDM, 0, 0},
    {"F18 Table 1, cool-season grass pasture", 990006, "Energy", 1.1, SourceUnit::McalPerLbDM, 0, 0.0005 * MJPerMCal},
    {"F17 Table A-13, alfalfa early bloom", 990003, "Potassium", 2.6, SourceUnit::PercentDM, 0, 0},
    {"F24 oats, as fed at 880 g DM: CP 108 g", 990007, "Protein", 10.8, SourceUnit::PercentAsFed, 88, 0.5},
    {"F24 oats, as fed at 880 g DM: fat 46 g", 990007, "Fat", 4.6, SourceUnit::PercentAsFed, 88, 0.5},
    {"F24 whole linseed, as fed at 910 g DM: CP 226 g", 990015, "Protein", 22.6, SourceUnit::PercentAsFed, 91, 0.5},
    {"F24 oats, DE horse", 990007, "Energy", 13.15, SourceUnit::MJPerKgDM, 0, 0},
    {"F24 barley, DE horse", 990008, "Energy", 14.60, SourceUnit::MJPerKgDM, 0, 0},
    {"F24 soya oil, DE horse", 990016, "Energy", 37.3, SourceUnit::MJPerKgDM, 0, 0},
    {"NaCl: Na 22.990 / 58.443", 990019, "Sodium", 22.990 / 58.443, SourceUnit::MassFraction, 0, 0.5},
    {"CaCO3: Ca 40.078 / 100.086", 990020, "Calcium", 40.078 / 100.086, SourceUnit::MassFraction, 0, 0.5},
    {"CaHPO4.2H2O: P 30.974 / 172.088", 990021, "Phosphorus", 30.974 / 172.088, SourceUnit::MassFraction, 0, 0.5},
    {"MgO: Mg 24.305 / 40.304", 990022, "Magnesium", 24.305 / 40.304, SourceUnit::MassFraction, 0, 0.5},
};

}  // namespace

TEST(ShippedFeedCollection, ConvertedFiguresFollowTheCitedSources)
{
    // Spot values worked by hand, so that a wrong factor cannot pass on both sides.
    EXPECT_NEAR(storedFromSource(kSourceFigures[1]), 11.0716, 0.0001);  // 1.2 Mcal/lb DM
    EXPECT_NEAR(storedFromSource(kSourceFigures[6]), 122.73, 0.01);     // 10.8 % at 88 % DM

    for (int country : {31, 44}) {
        TFeedCollection shipped;
        shipped.SetCollFileName(shippedPath(country));
        ASSERT_TRUE(shipped.LoadFromFile()) << country;
        for (const SourceFigure &f : kSourceFigures) {
            const FeedPtr feed = shipped.GetFeed(f.feedNumber);
            ASSERT_NE(feed, nullptr) << f.source;
            const QString nutrient = QString::fromLatin1(f.nutrient);
            ASSERT_TRUE(feed->HasNutrient(nutrient)) << f.source << " " << f.nutrient;
            EXPECT_NEAR(feed->NutrientValue(nutrient), storedFromSource(f), f.tolerance + kFileRounding)
                << country << " " << f.source << " " << f.nutrient;
        }
    }
}

TEST(ShippedFeedCollection, FiguresNoSourceGivesAreLeftOut)
{
    TFeedCollection shipped;
    shipped.SetCollFileName(shippedPath(44));
    ASSERT_TRUE(shipped.LoadFromFile());
    const std::pair<int, const char *> leftOut[] = {
        {990004, "Energy"}, {990005, "Protein"},  {990010, "Energy"}, {990011, "Energy"}, {990013, "Energy"},
        {990014, "Lysine"}, {990001, "Selenium"}, {990001, "Iodine"}, {990009, "Chlor"},  {990015, "Copper"},
    };
    for (const auto &[number, nutrient] : leftOut) {
        const FeedPtr feed = shipped.GetFeed(number);
        ASSERT_NE(feed, nullptr) << number;
        EXPECT_FALSE(feed->HasNutrient(QString::fromLatin1(nutrient))) << number << " " << nutrient;
    }
}
