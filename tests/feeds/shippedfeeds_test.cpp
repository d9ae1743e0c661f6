// The starter feed collection of the data tree: data/Feeds/<country>/GlobalFeedCollection.xml
// for every country the national tables select (31 and 44). The table below is the source;
// HAVRION_WRITE_FEEDCOLLECTION=1 writes the shipped files from it with the program's writer.
// Figures per kg dry matter; see data/README.md for their sources and marks.

#include <gtest/gtest.h>

#include <QDir>
#include <array>
#include <cmath>
#include <limits>

#include "feeds/feedcollection.h"
#include "foundation/epcalculations.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

using namespace havrion;

namespace {

constexpr double NA = std::numeric_limits<double>::quiet_NaN();  // not known: no nutrient

// Column order of the figures.
const char *const kNutrients[] = {"Energy",  "Protein",   "Lysine",     "Starch",    "Sugar",  "Fat",    "Fibre",
                                  "Calcium", "Phosphorus", "Magnesium", "Potassium", "Sodium", "Chlor",  "Sulphur",
                                  "Copper",  "Zinc",      "Manganese",  "Iron",      "Selenium", "Cobalt", "Iodine"};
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

// The reference rows (rows 1 to 20 of the feed sheet).
const StarterFeed kHayEarly = {"Grass hay, early cut", "Hooi, vroege snede", TFeedType::hay, false, 88,
                               {2.2, 120, 4.5, 20, 120, 25, 290, 4.5, 3.0, 1.8, 22, 0.5, 6, 2.0, 8, 30, 70, 150, 0.05, 0.2, 0.2}};
const StarterFeed kHayLate = {"Grass hay, late cut", "Hooi, late snede", TFeedType::hay, false, 90,
                              {1.8, 75, 2.8, 15, 90, 18, 350, 3.5, 2.0, 1.5, 15, 0.3, 4, 1.5, 6, 25, 60, 150, 0.05, 0.2, 0.1}};
const StarterFeed kLucerne = {"Lucerne hay", "Luzernehooi", TFeedType::hay, true, 89,
                              {2.4, 190, 9.0, 20, 60, 20, 280, 14.0, 2.6, 3.0, 23, 1.2, 5, 2.8, 9, 25, 35, 250, 0.1, 0.3, 0.2}};
const StarterFeed kHaylage = {"Grass haylage", "Voordroogkuil", TFeedType::haylage, false, 55,
                              {2.2, 115, 4.0, 15, 60, 30, 300, 5.0, 3.0, 1.8, 25, 1.0, 7, 2.2, 8, 30, 70, 200, 0.05, 0.2, 0.2}};
const StarterFeed kStraw = {"Cereal straw", "Stro", TFeedType::hay, false, 89,
                            {1.6, 40, 1.0, 5, 15, 13, 420, 3.0, 0.8, 1.0, 12, 1.0, 4, 1.5, 4, 10, 40, 150, 0.03, 0.1, 0.1}};
const StarterFeed kPasture = {"Pasture grass", "Weidegras", TFeedType::pasture, true, 20,
                              {2.5, 200, 9.0, 15, 150, 40, 220, 5.5, 4.0, 2.0, 30, 1.0, 8, 3.0, 9, 35, 80, 200, 0.05, 0.2, 0.2}};

const StarterFeed kGenericFeeds[] = {
    kHayEarly,
    kHayLate,
    kLucerne,
    kHaylage,
    kStraw,
    kPasture,
    {"Oats", "Haver", TFeedType::grain, false, 88,
     {3.2, 130, 4.5, 420, 15, 50, 130, 0.8, 3.9, 1.4, 5.0, 0.3, 1.0, 2.0, 5, 35, 45, 80, 0.1, 0.06, 0.1}},
    {"Barley", "Gerst", TFeedType::grain, false, 87,
     {3.7, 125, 4.6, 606, 18, 25, 57, 0.7, 3.9, 1.5, 6.0, 0.2, 1.5, 1.4, 5, 30, 18, 60, 0.1, 0.05, 0.05}},
    {"Maize", "Ma\u00efs", TFeedType::grain, false, 87,
     {3.9, 107, 3.1, 702, 20, 46, 26, 0.5, 3.2, 1.2, 3.7, 0.13, 0.6, 1.2, 2.5, 22, 7, 35, 0.07, 0.04, 0.05}},
    {"Wheat bran", "Tarwezemelen", TFeedType::concentrate, false, 88,
     {3.3, 170, 6.5, 200, 60, 45, 110, 1.5, 11.5, 4.5, 13, 0.1, 0.8, 2.3, 12, 90, 120, 150, 0.5, 0.1, 0.05}},
    {"Sugar beet pulp, unmolassed", "Bietenpulp, zonder melasse", TFeedType::concentrate, false, 90,
     {2.8, 91, 5.0, 5, 60, 6, 205, 7.2, 1.0, 2.5, 7, 2.0, 1.5, 2.5, 8, 20, 60, 400, 0.1, 0.1, 0.1}},
    {"Sugar beet pulp, molassed", "Bietenpulp, gemelasseerd", TFeedType::concentrate, false, 89,
     {2.9, 101, NA, 5, 200, 6, 205, 6.1, 1.1, 1.4, 17.8, 3.0, 3.0, 2.5, 8, 20, 50, 300, 0.1, 0.1, 0.1}},
    {"Soybean meal 48", "Sojaschroot 48", TFeedType::concentrate, false, 90,
     {3.8, 528, 32.9, 30, 90, 11, 43, 3.0, 6.9, 3.0, 23, 0.1, 0.5, 3.7, 17, 55, 40, 150, 0.2, 0.1, 0.1}},
    {"Linseed meal, expeller", "Lijnzaadschilfers", TFeedType::concentrate, false, 91,
     {3.2, 354, 13, 72, 43, 107, 97, 4.3, 9.3, 5.2, 11.3, 0.7, 0.4, 3.9, 18.6, 66, 39, 250, 0.5, 0.3, 0.1}},
    {"Linseed, whole", "Lijnzaad, heel", TFeedType::concentrate, false, 92,
     {5.0, 240, 9.5, 30, 40, 380, 70, 2.5, 6.0, 4.0, 8.5, 0.6, 0.5, 2.5, 12, 45, 30, 100, 0.3, 0.1, 0.1}},
    {"Vegetable oil", "Plantaardige olie", TFeedType::concentrate, false, 100,
     {9.0, 0, 0, 0, 0, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Beet molasses", "Bietenmelasse", TFeedType::concentrate, false, 78,
     {3.3, 100, 0.3, 0, 650, 2, 0, 1.2, 0.3, 0.3, 50, 8, 12, 4, 5, 20, 15, 100, 0, 0.5, 0}},
    {"Mineral and vitamin supplement (example)", "Mineralen- en vitaminemengsel (voorbeeld)", TFeedType::vitminmix,
     false, 97, {0, 0, 0, 0, 0, 0, 0, 160, 60, 40, 0, 60, 90, 0, 1000, 3000, 2500, 1500, 15, 10, 30}},
    {"Salt", "Zout", TFeedType::vitminmix, false, 99.5,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 393, 607, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Limestone", "Voederkalk", TFeedType::vitminmix, false, 99,
     {0, 0, 0, 0, 0, 0, 0, 380, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Dicalcium phosphate", "Dicalciumfosfaat", TFeedType::vitminmix, false, 98,
     {0, 0, 0, 0, 0, 0, 0, 233, 180, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Magnesium oxide", "Magnesiumoxide", TFeedType::vitminmix, false, 98,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 550, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

// Vitamins of the example supplement (IU per kg).
const std::pair<const char *, double> kSupplementVitamins[] = {
    {"Vitamin_A", 400000}, {"Vitamin_D", 50000}, {"Vitamin_E", 6000}};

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
        {T::TemplateFeed_HayMediumCut, named(hayMedium, "Template: hay, medium cut", "Sjabloon: hooi, middelvroege snede")},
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
         blend("Template: clover hay, medium cut", "Sjabloon: klaverhooi, middelvroege snede", hayMedium, 0.7, kLucerne)},
        {T::TemplateFeed_AlfAlfa, named(kLucerne, "Template: lucerne", "Sjabloon: luzerne")},
    };
}

constexpr int kFirstGenericNumber = 990001;
constexpr int kTemplateNumberBase = 990000;  // + the template's picture number (100 to 110)
const QDateTime kUpdated(QDate(2026, 12, 13), QTime(0, 0));

FeedPtr makeFeed(const StarterFeed &s, int country, int number, TFeedTemplate kind)
{
    auto feed = std::make_shared<TFeed>();
    feed->SetFeedName(QString::fromUtf8(country == 31 ? s.dutch : s.english));
    feed->BrandID = -1;  // generic: the brand is kept by name
    feed->SetBrandName(QStringLiteral("GENERIC"));
    feed->SetFeedSource(TFeedSource::publicsource);
    feed->SetFeedType(s.type);
    feed->SetFeedTemplate(kind);
    feed->SetOrigin(44);  // values under NRC 2007: digestible energy in MJ, crude protein
    feed->SetDryMatter(s.dryMatter);
    feed->SetCarotenRich(s.carotenRich);
    feed->SetUserText(country == 31 ? QStringLiteral("Gemiddelde waarden uit openbare voedertabellen")
                                    : QStringLiteral("Typical values from public feed tables"));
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
            feed->AddNutrient(QString::fromLatin1(name), TNutrient(QString::fromLatin1(name), value, TNutrientSource::nsAnalysed));
    return feed;
}

void fillStarterCollection(TFeedCollection &collection, int country)
{
    int number = kFirstGenericNumber;
    for (const StarterFeed &s : kGenericFeeds) {
        collection.AddFeed(number, makeFeed(s, country, number, TFeedTemplate::TemplateFeed_NotTemplate));
        ++number;
    }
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
        EXPECT_NEAR(barley->NutrientValue(QStringLiteral("Energy")), 3.7 * MJPerMCal, 0.0005);
        EXPECT_DOUBLE_EQ(barley->NutrientValue(QStringLiteral("Starch")), 606);
        const FeedPtr salt = shipped.GetFeed(country == 31 ? QStringLiteral("Zout") : QStringLiteral("Salt"));
        ASSERT_NE(salt, nullptr);
        EXPECT_DOUBLE_EQ(salt->NutrientValue(QStringLiteral("Sodium")), 393);
        EXPECT_EQ(salt->FeedType(), TFeedType::vitminmix);
        const FeedPtr molassed = shipped.GetFeed(kFirstGenericNumber + 11);
        EXPECT_FALSE(molassed->HasNutrient(QStringLiteral("Lysine")));  // unknown is not zero
    }
    EXPECT_NE(GlobalEPCalculations().GetDefaultCountryEPObject(44), nullptr);
    EXPECT_TRUE(messages.records.empty());
}

TEST(ShippedFeedCollection, SeedsAFeedsFolderWithoutACollection)
{
    const QString feeds = test::testRoot() + QStringLiteral("/Documents/Havrion/Feeds/44/");
    QDir(feeds).removeRecursively();
    ASSERT_TRUE(SeedGlobalFeedCollectionFile(feeds, 44));
    const QString file = feeds + TFeedCollection::CollectionFileName;
    EXPECT_EQ(test::readFileBytes(file), test::readFileBytes(shippedPath(44)));

    ASSERT_TRUE(test::writeFileBytes(file, "own"));
    EXPECT_TRUE(SeedGlobalFeedCollectionFile(feeds, 44));
    EXPECT_EQ(test::readFileBytes(file), QByteArray("own"));  // never replaced
    EXPECT_FALSE(SeedGlobalFeedCollectionFile(test::testRoot() + QStringLiteral("/Feeds/99/"), 99));
}
