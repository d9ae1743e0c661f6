/*
 * Checks how a breed is read from XML and written back, how a breed list finds, lists and limits
 * its breeds, and how breeds entered by a user are checked and kept on disk. Most XML cases pass
 * lines through test::parseXml and hand the root element to a TBreed. The round trips send the
 * output of AsXML the same way and compare the result. TBreed::CreateTest() supplies the sample
 * breed, so expected texts such as "Norsk Rasenavn" and "UK Breed" depend on its contents.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "foundation/textroutines.h"
#include "horses_xml/breed.h"
#include "horses_xml/breeds.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "support/xmltestsupport.h"

namespace havrion {
namespace {

TEST(BreedTest, ReadsAHandWrittenBreedElement)
{
    const auto xml = test::parseXml(QStringList{
        "<Breed>", "  <Name>Fjord</Name>", "  <MaleWeight>450,5</MaleWeight>", "  <FemaleWeight>430</FemaleWeight>",
        "  <BloodType>Coldblood</BloodType>", "  <NameAlias>", "    <Alias Key=\"47\" Value=\"Fjordhest\" />",
        "    <Alias Key=\"31\" Value=\"Fjordenpaard\" />", "  </NameAlias>", "</Breed>"});
    const TBreed breed(xml->root());
    EXPECT_EQ(breed.GlobalName, "Fjord");
    // The element holds "450,5": a decimal comma must read as 450.5 here, although
    // StoreDefinedBreed refuses one in typed weights.
    EXPECT_DOUBLE_EQ(breed.MaleWeight, 450.5);
    EXPECT_DOUBLE_EQ(breed.FemaleWeight, 430);
    EXPECT_EQ(breed.BloodType, TBloodType::btColdBlood);
    EXPECT_EQ(breed.DisplayName(47), "Fjordhest");
    EXPECT_EQ(breed.DisplayName(31), "Fjordenpaard");
    // No alias exists for country 44, so the display name falls back to the global name.
    EXPECT_EQ(breed.DisplayName(44), "Fjord");
}

TEST(BreedTest, RoundTripKeepsEveryValueAndEscapesMarkup)
{
    TBreed breed = TBreed::CreateTest();
    // Angle brackets, an ampersand and quotes together make the final comparison fail unless the
    // writer escapes them and the reader turns them back.
    breed.GlobalName = "A<b>&\"c\"";
    breed.MaleWeight = 567.4;
    breed.AddAlias(358, "Suomen <hevonen> & co");
    QStringList lines;
    // The second argument is the indent of the outer tag: 2 puts two spaces before <Breed>.
    breed.AsXML(lines, 2);
    EXPECT_EQ(lines.first(), "  <Breed>");
    EXPECT_EQ(lines.last(), "  </Breed>");
    const TBreed read(test::parseXml(lines)->root());
    EXPECT_EQ(read, breed);
}

TEST(BreedTest, ABreedWithoutAliasesWritesAnEmptyNameAliasAndReadsNone)
{
    TBreed breed;
    breed.GlobalName = "Plain";
    QStringList lines;
    breed.AsXML(lines, 0);
    // With indent 0 the child elements stand two spaces in. indexOf gives -1 when the line is
    // missing, and the assertion then stops the test before at + 1 points to an unrelated line.
    const int at = int(lines.indexOf("  <NameAlias>"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.at(at + 1), "  </NameAlias>");
    const TBreed read(test::parseXml(lines)->root());
    EXPECT_EQ(read.AliasCount(), 0);
}

TEST(BreedTest, ACountryNamedTwiceFailsTheRead)
{
    const auto xml = test::parseXml(QStringList{"<Breed><Name>X</Name><NameAlias>", "<Alias Key=\"47\" Value=\"a\"/>",
                                                "<Alias Key=\"47\" Value=\"b\"/>", "</NameAlias></Breed>"});
    TBreed breed;
    // A repeated country key is an error; neither the first nor the last alias wins silently.
    EXPECT_THROW(breed.LoadFromXMLNode(xml->root()), ConversionError);
}

TEST(BreedTest, CountryKeysAndNameValuePairs)
{
    EXPECT_TRUE(TBreed::AliasCountryKey(358).startsWith("[358] "));
    // Country numbers are padded to three digits, so 1 becomes [001].
    EXPECT_TRUE(TBreed::AliasCountryKey(1).startsWith("[001] "));
    const TBreed breed = TBreed::CreateTest();
    EXPECT_TRUE(breed.AliasNameValuePair(47).endsWith("=Norsk Rasenavn"));
    // The sample breed has no name for country 31; the pair is still built, with nothing after the
    // equals sign.
    EXPECT_TRUE(breed.AliasNameValuePair(31).endsWith("="));
    QStringList countries{"999"};
    // The list is added to, not cleared: "999" survives, and the result stands in ascending order
    // with it last.
    breed.GetAliasCountries(countries);
    EXPECT_EQ(countries, QStringList({"044", "047", "999"}));
    QStringList pairs;
    breed.GetAliasNameValuePairs(pairs);
    // The sample breed names two countries, yet nine pairs come back, so countries without an
    // alias are listed too.
    EXPECT_EQ(pairs.size(), 9);
}

TEST(BreedTest, SetBreedValuesReplacesTheNationalNames)
{
    TBreed target;
    // This alias is absent from the sample breed; if the copy merged names instead of replacing
    // them, the comparison would fail.
    target.AddAlias(31, "old");
    target.SetBreedValues(TBreed::CreateTest());
    EXPECT_EQ(target, TBreed::CreateTest());
}

TEST(BreedCollectionTest, FindsAndListsByName)
{
    TBreedCollection collection;
    auto a = std::make_unique<TBreed>(TBreed::CreateTest());
    auto b = std::make_unique<TBreed>();
    b->GlobalName = "Other";
    b->MaleWeight = 1234;
    b->FemaleWeight = 456;
    b->AddAlias(47, "Norsk Rasenavn");
    collection.AddBreed(std::move(a));
    collection.AddBreed(std::move(b));
    EXPECT_TRUE(collection.HasGlobalName("TestBreed"));
    // The lookup is case-sensitive.
    EXPECT_FALSE(collection.HasGlobalName("testbreed"));
    EXPECT_NE(collection.FindByDisplayName("UK Breed", 44), nullptr);
    QStringList names;
    collection.GetDisplayNameList(47, names);
    // Both breeds carry this name for country 47, and it is listed once.
    EXPECT_EQ(names, QStringList({"Norsk Rasenavn"}));
    // The same list is passed again: its old content is replaced, and the names come out sorted
    // although TestBreed was added first.
    collection.GetGlobalNameList(names);
    EXPECT_EQ(names, QStringList({"Other", "TestBreed"}));
    QStringList weights{"first"};
    collection.GetBreedWeightList(44, weights);
    // Unlike the name lists, this one keeps what it held. "Other" has no name for country 44 and
    // shows its global name.
    EXPECT_EQ(weights, QStringList({"first", "Other   (1234 kg / 456 kg)", "UK Breed   (567 kg / 456 kg)"}));
}

TEST(BreedCollectionTest, AFullCollectionRefusesInsteadOfDrawingForever)
{
    TBreedCollection collection;
    for (int i = 0; i < 1000; ++i)
        ASSERT_GE(collection.AddBreed(std::make_unique<TBreed>()), 0);
    // A successful add returns a number from 0 up. The 1001st breed gets -1 and the count stays at
    // 1000.
    EXPECT_EQ(collection.AddBreed(std::make_unique<TBreed>()), -1);
    EXPECT_EQ(collection.Count(), 1000);
}

}  // namespace
}  // namespace havrion

namespace havrion {
namespace {

// One row: both weights as typed text, and whether they should be accepted.
struct DefineCase {
    QString male;
    QString female;
    bool accepted;
};
class StoreDefinedBreedTest : public ::testing::TestWithParam<DefineCase> {};

TEST_P(StoreDefinedBreedTest, WeightsMustBeNumbersFrom100To1200)
{
    TBreed breed;
    const QString message = StoreDefinedBreed(breed, 47, "Lokal", GetParam().male, GetParam().female, "Fullblood");
    EXPECT_EQ(message.isEmpty(), GetParam().accepted) << message.toStdString();
    if (!GetParam().accepted) {
        EXPECT_EQ(message, "Fout: Verwacht volwassen gewicht");
    }
    // The underscored name is stored even when the weights are refused. Blood type and alias
    // follow after the weight check, so a refused breed still has Coldblood and no name for
    // country 47.
    EXPECT_EQ(breed.GlobalName, "_Lokal");
    EXPECT_EQ(breed.BloodType, GetParam().accepted ? TBloodType::btFullBlood : TBloodType::btColdBlood);
    EXPECT_EQ(breed.HasAliasCountry(47), GetParam().accepted);
}

// Both limits are inclusive and leading spaces are allowed. 1200.5 and 99.9 fall just outside,
// while a decimal comma, an empty text and letters do not count as numbers.
INSTANTIATE_TEST_SUITE_P(Rows, StoreDefinedBreedTest,
                         ::testing::Values(DefineCase{"1200", "100", true}, DefineCase{" 567", "  456", true},
                                           DefineCase{"1200.5", "500", false}, DefineCase{"500", "99.9", false},
                                           DefineCase{"500,5", "500", false}, DefineCase{"", "500", false},
                                           DefineCase{"500", "abc", false}));

TEST(StoreDefinedBreedTest, NameRules)
{
    TBreed breed;
    // An empty name is refused before anything is stored, so the global name stays empty.
    EXPECT_EQ(StoreDefinedBreed(breed, 47, "", "500", "500", "Coldblood"), "Naam afstamming ontbrekende ");
    EXPECT_EQ(breed.GlobalName, "");
    // A name that already starts with an underscore gets no second one, and the alias is stored
    // without it: "_Mine" shows as "Mine".
    EXPECT_EQ(StoreDefinedBreed(breed, 47, "_Mine", "500", "480", "Warmblood"), "");
    EXPECT_EQ(breed.GlobalName, "_Mine");
    EXPECT_EQ(breed.DisplayName(47), "Mine");
    EXPECT_DOUBLE_EQ(breed.FemaleWeight, 480);
    // Out of range: the weights stay stored, the rest does not follow.
    TBreed other;
    EXPECT_FALSE(StoreDefinedBreed(other, 47, "X", "1300", "480", "Warmblood").isEmpty());
    EXPECT_DOUBLE_EQ(other.MaleWeight, 1300);
}

}  // namespace
}  // namespace havrion

namespace havrion {
namespace {

TEST(UserBreedsTest, AreKeptInTheirFileBetweenRuns)
{
    test::ScriptedMessages messages;
    TBreedRegister reg;
    auto mine = std::make_unique<TBreed>();
    ASSERT_TRUE(StoreDefinedBreed(*mine, 47, "Min & <rase>", "600", "550", "Warmblood").isEmpty());
    reg.UserBreeds.AddBreed(std::move(mine));
    const QString file = test::testRoot() + "/UserBreeds.xml";
    ASSERT_TRUE(reg.SaveUserBreeds(file));

    TBreedRegister next;
    // This breed is in the list before loading; the count of 1 afterwards shows that loading
    // replaces the list.
    next.UserBreeds.AddBreed(std::make_unique<TBreed>(TBreed::CreateTest()));
    ASSERT_TRUE(next.LoadUserBreeds(file));
    ASSERT_EQ(next.UserBreeds.Count(), 1);
    const TBreed *read = next.UserBreeds.FindByGlobalName("_Min & <rase>");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->DisplayName(47), "Min & <rase>");
    EXPECT_DOUBLE_EQ(read->FemaleWeight, 550);

    // Two aliases with the same key make the file unreadable. The load must name the file in its
    // error and leave the earlier list in place.
    ASSERT_TRUE(test::writeFileBytes(file,
                                     "<Breeds><Breed><Name>x</Name><NameAlias><Alias Key=\"1\"/><Alias Key=\"1\"/>"
                                     "</NameAlias></Breed></Breeds>"));
    const Outcome broken = next.LoadUserBreeds(file);
    EXPECT_FALSE(broken);
    EXPECT_TRUE(broken.error().contains(file)) << broken.error().toStdString();
    EXPECT_EQ(next.UserBreeds.Count(), 1);
    EXPECT_TRUE(messages.records.empty());

    // A file that does not exist is no error: it loads as an empty list, unlike a broken file,
    // which leaves the list alone.
    EXPECT_TRUE(next.LoadUserBreeds(test::testRoot() + "/none.xml"));
    EXPECT_EQ(next.UserBreeds.Count(), 0);
    const QString nowhere = test::testRoot() + "/no/folder/UserBreeds.xml";
    const Outcome saved = reg.SaveUserBreeds(nowhere);
    EXPECT_FALSE(saved);
    // The path may appear with forward slashes or with the platform's own separators, so either
    // form passes.
    EXPECT_TRUE(saved.error().contains(nowhere) || saved.error().contains(QDir::toNativeSeparators(nowhere)))
        << saved.error().toStdString();
    EXPECT_TRUE(messages.records.empty());
}

}  // namespace
}  // namespace havrion
