/*
 * Checks how the national ini files become the tables behind nationalTables(), and how a locale
 * picks its file. LoadNationalTables reads a national file and lays a locale's file over it;
 * InitNationalTables finds both in a given folder, and StartNationalTables does the same start
 * with the program's own data folder. The tables are one shared state that a load fills anew, so a
 * test loads first and reads after. The name functions read the same tables and fall back to
 * built-in names. The NationalStart tests also depend on the data folder on disk, which the start
 * fills with the program's files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "foundation/countries.h"
#include "foundation/nationaltables.h"
#include "platform/knownfolders.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// Gives each test a folder of its own, so that no ini file of another test is found there.
class NationalTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The slash at the end lets the tests append a file name directly.
        folder = QDir(test::testRoot()).filePath(QStringLiteral("resources-%1").arg(++counter)) + QLatin1Char('/');
        QDir().mkpath(folder);
    }

    // Returns the full path. The file is closed when the function ends, so its text is complete on
    // disk before a load reads it.
    QString write(const QString &name, const QByteArray &text)
    {
        QFile file(folder + name);
        // The fatal ASSERT_ form can't be used in a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return folder + name;
    }

    QString folder;
    static inline int counter = 0;
};

// One file with the exceptions worked in: CRLF line ends, a section name in other capitals, breeds
// out of order, an unknown blood type, a count of zero, a precision that is no number and names
// that are missing.
TEST_F(NationalTablesTest, ReadsEveryTableOfTheNationalFile)
{
    const QString path = write(
        "nld.ini",
        "[FeedType_Names]\r\nFortypenavn0=Eigen weidegras\r\nFortypenavn11=Overige voeders\r\n"
        "[Energyrecord]\r\nGSpraaknr=31\r\nGuarantyfeedfile=Garantievoer\r\nCurrencyDecimals=2\r\n"
        "[Breeds]\r\nNumberOfBreeds=3\r\n"
        "Breed0Name=Shetland\r\nBreed0MaleWeight=200\r\nBreed0FemaleWeight=180\r\nBreed0BloodType=Pony\r\nBreed0Image="
        "shet.jpg\r\n"
        "Breed1Name=Arabian\r\nBreed1MaleWeight=450\r\nBreed1FemaleWeight=420\r\nBreed1BloodType=fullblood\r\n"
        "Breed2Name=fjord\r\nBreed2MaleWeight=500\r\nBreed2FemaleWeight=450\r\nBreed2BloodType=ColdBlood\r\n"
        "[Categories]\r\nNumberOfCategories=2\r\nCategory0Name=Jong paard\r\nCategory1Name=Onderhoud\r\n"
        "[WorkNames]\r\nNumberOfNames=0\r\n"
        "[Nutrient]\r\nNumberOfNutrients=24\r\nNutrient0Name=Energie\r\nNutrient0WeightUnit=EWpa\r\nNutrient0Precision="
        "1\r\n"
        "Nutrient5Name=Magnesium\r\nNutrient5Precision=x\r\n"
        "[ProteinTypeNames]\r\nNumberOfNames=2\r\nProteinTypeName0=RE\r\n"
        "[AdressTypeNames]\r\nNumberOfNames=2\r\nAdressTypeName0=Onbekend\r\nAdressTypeName1=Eigenaar\r\n"
        "[FeedCompanies]\r\nNumberOfFeedCompanies=1\r\nCompany0Name=Voer BV\r\nCompany0web=http://voer.example\r\n");
    // An empty second path means that no locale file is laid over the national one.
    LoadNationalTables(path, QString());

    EXPECT_EQ(nationalTables().Fortypenavn[0], "Eigen weidegras");
    EXPECT_EQ(nationalTables().Fortypenavn[11], "Overige voeders");
    EXPECT_EQ(nationalTables().iniGSpraaknr, 31);
    EXPECT_EQ(nationalTables().iniGuarantyfeedfile, "Garantievoer");
    ASSERT_EQ(nationalTables().BreedWeights.size(), 3);
    // The breeds are sorted by name without regard to case. The file order Shetland, Arabian,
    // fjord becomes Arabian, fjord, Shetland; a case-sensitive order would put fjord last.
    EXPECT_EQ(nationalTables().BreedWeights[0].BreedName, "Arabian");
    EXPECT_EQ(nationalTables().BreedWeights[0].BreedBloodType, TBlodsType::FullBlood);
    EXPECT_EQ(nationalTables().BreedWeights[1].BreedName, "fjord");
    EXPECT_EQ(nationalTables().BreedWeights[1].BreedBloodType, TBlodsType::ColdBlood);
    EXPECT_EQ(nationalTables().BreedWeights[2].BreedName, "Shetland");
    // "Pony" is not a known blood type and becomes WarmBlood, while "fullblood" above is matched
    // in spite of its small letters.
    EXPECT_EQ(nationalTables().BreedWeights[2].BreedBloodType, TBlodsType::WarmBlood);
    EXPECT_EQ(nationalTables().BreedWeights[2].BreedFemaleWeight, "180");
    EXPECT_EQ(nationalTables().BreedWeights[2].BreedImageFileName, "shet.jpg");
    EXPECT_EQ(nationalTables().CategoryNames, (QStringList{"Jong paard", "Onderhoud"}));
    // A count of 0 in the file is taken as it stands and gives an empty list.
    EXPECT_TRUE(nationalTables().WorkNames.isEmpty());
    EXPECT_EQ(nationalTables().SexTypeNames, QStringList{QString()});  // missing section: count 1, empty text
    ASSERT_EQ(nationalTables().NationalNutrients.size(), 24);
    EXPECT_EQ(nationalTables().NationalNutrients[0].WeightUnit, "EWpa");
    EXPECT_EQ(nationalTables().NationalNutrients[0].Precision, 1);
    // Both an unreadable precision, the "x" of nutrient 5, and an absent one, as for nutrient 6,
    // become 2.
    EXPECT_EQ(nationalTables().NationalNutrients[5].Precision, 2);
    EXPECT_EQ(nationalTables().NationalNutrients[6].Precision, 2);
    // The count is 2 but only the first name is given, so the second one is the built-in "DCP".
    EXPECT_EQ(nationalTables().ProteinTypeNames, (QStringList{"RE", "DCP"}));
    EXPECT_EQ(nationalTables().AdressTypeCount, 2);
    ASSERT_EQ(nationalTables().FeedCompanyList.size(), 1);
    EXPECT_EQ(nationalTables().FeedCompanyList[0].Companyweb, "http://voer.example");
    // This text is not in the file above. The load with country 31 gives it, where the defaults
    // with country 47 give "FEh".
    EXPECT_EQ(nationalTables().EnergyUnitTexts[2], "EWep");
    ASSERT_EQ(nationalTables().CountryCodeList.size(), 14);
    EXPECT_EQ(nationalTables().CountryCodeList.first(), "1 Canada, USA");
    EXPECT_EQ(nationalTables().CountryCodeList.last(), "00 Unknown");
}

// Names that differ only in case are one breed, and the later entry replaces the name and the
// weight of the earlier one.
TEST_F(NationalTablesTest, DuplicateBreedNamesShareOneEntry)
{
    const QString path = write(
        "nld.ini",
        "[Breeds]\nNumberOfBreeds=2\nBreed0Name=Fjord\nBreed0MaleWeight=1\nBreed1Name=FJORD\nBreed1MaleWeight=2\n");
    LoadNationalTables(path, QString());
    // The list keeps the size the file states. Two entries with one name fill one record, and the
    // record left over stands empty at the end.
    ASSERT_EQ(nationalTables().BreedWeights.size(), 2);
    EXPECT_EQ(nationalTables().BreedWeights[0].BreedName, "FJORD");
    EXPECT_EQ(nationalTables().BreedWeights[0].BreedMaleWeight, "2");
    EXPECT_TRUE(nationalTables().BreedWeights[1].BreedName.isEmpty());
}

// A missing file is no error for LoadNationalTables itself; refusing the start is left to
// InitNationalTables.
TEST_F(NationalTablesTest, MissingFileGivesDefaults)
{
    LoadNationalTables(folder + "none.ini", QString());
    EXPECT_EQ(nationalTables().iniGSpraaknr, 47);
    EXPECT_EQ(nationalTables().CurrencyDecimals, 2);
    // Without a stated count, one record is made, here and for the nutrients.
    EXPECT_EQ(nationalTables().BreedWeights.size(), 1);
    EXPECT_EQ(nationalTables().NationalNutrients.size(), 1);
    EXPECT_EQ(nationalTables().NationalNutrients[0].Precision, 2);
    EXPECT_EQ(nationalTables().EnergyUnitTexts[2], "FEh");
    // EXPECT_EQ compares doubles exactly, so the tables must hold these very values and not
    // rounded results of a calculation.
    EXPECT_EQ(nationalTables().MinIntakeDivisors[6], 1.19);
    EXPECT_EQ(nationalTables().MinIntakeDivisors[29], 0.0);
    EXPECT_EQ(nationalTables().MaxIntakeFactors[12], 0.325);
    EXPECT_TRUE(nationalTables().UseNutrientInRation[23] && nationalTables().UseNutrientColumn[0]);
    EXPECT_FALSE(nationalTables().UseExtraNutrient[0]);
}

// The locale file wins only where it has something to say: it gives no country and no number of
// decimals, so 31 and 2 stay from the national file.
TEST_F(NationalTablesTest, LocaleFileOverridesGuarantyCurrencyAndCompanies)
{
    const QString national =
        write("nld.ini", "[EnergyRecord]\nGSpraaknr=31\nGuarantyfeedfile=nl\nCurrencyDecimals=2\n"
                         "[FeedCompanies]\nNumberOfFeedCompanies=2\nCompany0Name=A\nCompany1Name=B\n");
    write("ENG.ini", "[energyrecord]\nGuarantyfeedfile=uk\n[FeedCompanies]\nCompany0Name=C\n");
    LoadNationalTables(national, folder + "ENG.ini");
    EXPECT_EQ(nationalTables().iniGSpraaknr, 31);
    EXPECT_EQ(nationalTables().iniGuarantyfeedfile, "uk");
    EXPECT_EQ(nationalTables().CurrencyDecimals, 2);
    // The company list is replaced, not merged. The locale file has the section but no count,
    // which counts as one company, so A and B give way to C.
    ASSERT_EQ(nationalTables().FeedCompanyList.size(), 1);
    EXPECT_EQ(nationalTables().FeedCompanyList[0].CompanyName, "C");

    // The same file named in upper case: nothing changes.
    LoadNationalTables(national, folder + "NLD.ini");
    // The value "uk" and company C of the load before are gone, so a load keeps nothing of the
    // previous one.
    EXPECT_EQ(nationalTables().iniGuarantyfeedfile, "nl");
    EXPECT_EQ(nationalTables().FeedCompanyList.size(), 2);
}

// Looks a name up in two steps: first in the loaded list, then in the built-in English names. With
// one category loaded, index 0 gives the Dutch name, index 1 the built-in "Maintenance", and 99 or
// -1, outside both, an empty text.
TEST_F(NationalTablesTest, IndexPastTheEndFallsBackToTheGlobalName)
{
    const QString path =
        write("nld.ini", "[Categories]\nNumberOfCategories=1\nCategory0Name=Jong paard\n"
                         "[Nutrient]\nNumberOfNutrients=2\nNutrient0Name=Energie\nNutrient1Name=Eiwit\n");
    LoadNationalTables(path, QString());
    EXPECT_EQ(CategoryName(0), "Jong paard");
    EXPECT_EQ(CategoryName(1), "Maintenance");
    EXPECT_EQ(CategoryName(99), "");
    EXPECT_EQ(CategoryName(-1), "");
    EXPECT_EQ(NationalNutrientName(1), "Eiwit");
    EXPECT_EQ(NationalNutrientName(3), "Calcium");
    EXPECT_EQ(NationalNutrientName(40), "");
    // An index outside the list gives the same precision, 2, as a nutrient without one.
    EXPECT_EQ(NationalNutrientPrecision(30), 2);
    // The file has no sections for feed, sex and address types, so these names come from the
    // built-in lists.
    EXPECT_EQ(FeedTypeName(4), "Own supplement");
    EXPECT_EQ(SexTypeName(2), "Gelding");
    EXPECT_EQ(AdressTypeName(5), "Farrier");
}

// Australia (61) and Ireland (353) get the English names. Number 8 still has a name; 9 and -1 fall
// outside the list and give an empty text.
TEST(ExtraNutrientNames, ByCountryWithEnglishForOthers)
{
    struct Case {
        int country, number;
        const char *expected;
    };
    const Case cases[] = {{61, 2, "Starch"},           {46, 1, "Fiber"},     {31, 2, "Zetmel"}, {353, 8, "Vitamin C"},
                          {33, 3, "Matières grasses"}, {358, 0, "Biotiini"}, {44, 9, ""},       {44, -1, ""}};
    for (const Case &c : cases)
        EXPECT_EQ(ExtraNutrientName(c.country, c.number), QString::fromUtf8(c.expected))
            << c.country << "/" << c.number;
}

// Follows each locale through three functions: its abbreviation, its file name and its home
// country. The file is the abbreviation in small letters with ".ini".
TEST(LanguageMapping, LocalesGiveWindowsAbbreviationsAndFiles)
{
    struct Case {
        const char *locale;
        const char *abbreviation;
        const char *file;
        int homeCountry;
    };
    // "C" shares the file of en_US but has no home country, hence 0. The United States and Canada
    // share the number 1. Japanese has no abbreviation here, and its file name falls back to
    // nld.ini.
    const Case cases[] = {
        {"C", "ENU", "enu.ini", 0},      {"en_US", "ENU", "enu.ini", 1},   {"en_GB", "ENG", "eng.ini", 44},
        {"nl_NL", "NLD", "nld.ini", 31}, {"nl_BE", "NLB", "nlb.ini", 32},  {"en_IE", "ENI", "eni.ini", 353},
        {"en_AU", "ENA", "ena.ini", 61}, {"en_CA", "ENC", "enc.ini", 1},   {"nb_NO", "NOR", "nor.ini", 47},
        {"sv_SE", "SVE", "sve.ini", 46}, {"da_DK", "DAN", "dan.ini", 45},  {"de_DE", "DEU", "deu.ini", 49},
        {"es_ES", "ESP", "esp.ini", 34}, {"fi_FI", "FIN", "fin.ini", 358}, {"ja_JP", "", "nld.ini", 0},
    };
    for (const Case &c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(LanguageAbbreviation(locale), QString::fromLatin1(c.abbreviation)) << c.locale;
        EXPECT_EQ(NationalIniFileName(locale), QString::fromLatin1(c.file)) << c.locale;
        EXPECT_EQ(HomeCountryOfLocale(locale), c.homeCountry) << c.locale;
    }
}

// Tries the same folder twice, first empty and then with the file in it, which shows that a
// refused start can be repeated once the file is there.
TEST_F(NationalTablesTest, MissingNationalFileRefusesTheStart)
{
    const Outcome result = InitNationalTables(folder, QLocale(QStringLiteral("nl_NL")));
    EXPECT_FALSE(result.ok());
    // The message names the full path of the file that was looked for.
    EXPECT_TRUE(
        result.error().startsWith("Havrion could not find the expected initialisation file " + folder + "nld.ini\r"));
    EXPECT_TRUE(result.error().endsWith("\r\rHavrion will now terminate"));
    EXPECT_EQ(nationalTables().iniGSpraaknr, 47);  // the tables hold their defaults

    write("nld.ini", "[EnergyRecord]\nGSpraaknr=31\n");
    const Outcome found = InitNationalTables(folder, QLocale(QStringLiteral("nl_NL")));
    EXPECT_TRUE(found.ok());
    EXPECT_EQ(nationalTables().iniGSpraaknr, 31);
    // The national path has the file name in small letters and the locale path has it in capitals.
    // They differ only in case, which a load takes as one and the same file.
    EXPECT_EQ(nationalTables().NationalIniPath, folder + "nld.ini");
    EXPECT_EQ(nationalTables().LocaleIniPath, folder + "NLD.ini");
}

// Runs on the files that come with the program. Breeds and categories have only a lower limit, so
// more may be added, but the nutrients must number exactly 24.
TEST(NationalStart, ShippedFilesLetTheProgramStartOnTheSupportedLocales)
{
    for (const char *name : {"C", "en_US", "en_GB", "nl_NL"}) {
        const Outcome result = StartNationalTables(QLocale(QString::fromLatin1(name)));
        EXPECT_TRUE(result.ok()) << name << ": " << result.error().toStdString();
        EXPECT_GE(nationalTables().BreedWeights.size(), 25) << name;
        EXPECT_EQ(nationalTables().NationalNutrients.size(), 24) << name;
        EXPECT_GE(nationalTables().CategoryNames.size(), 7) << name;
        // toInt gives 0 for a text that is empty or no number, so this finds a missing weight and
        // also the empty record that a breed listed twice leaves behind.
        for (const BreedWeightRec &breed : nationalTables().BreedWeights)
            EXPECT_GT(breed.BreedFemaleWeight.toInt(), 0) << name << " " << breed.BreedName.toStdString();
    }
    // The start itself places the program's files in the data folder.
    EXPECT_TRUE(QFileInfo::exists(dataFolderPath() + "Resources/nld.ini"));
    EXPECT_EQ(HomeCountry(), 31);  // the last locale, nl_NL
}

}  // namespace
}  // namespace havrion

namespace havrion {
namespace {

TEST(NationalStart, UnknownLanguageFileRefusesWithoutWritingAnything)
{
    // The folder is removed first, so if it exists afterwards, this start has made it.
    QDir(dataFolderPath()).removeRecursively();
    const Outcome result = StartNationalTables(QLocale(QStringLiteral("de_DE")));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error().contains("deu.ini"));
    EXPECT_FALSE(QFileInfo::exists(dataFolderPath()));
}

// The start shows the warning (BeginProgramStart); the tables only hand it over.
TEST(NationalStart, DataFilesThatCouldNotBePlacedAreHandedToTheStart)
{
    // A data tree of its own, where a file stands in the place of the feeds folder.
    struct DataHome {
        // Saves the variable before it is changed below. The destructor puts it back even when a
        // failed ASSERT_ leaves the test early.
        QByteArray saved = qgetenv("XDG_DATA_HOME");
        ~DataHome() { qputenv("XDG_DATA_HOME", saved); }
    } restore;
    // The program seeds a data folder once while it runs: a repeated case takes a folder
    // of its own.
    static int run = 0;
    const QString otherHome = test::testRoot() + QStringLiteral("/blocked-data-%1").arg(++run);
    QDir(otherHome).removeRecursively();
    // Must be set before dataFolderPath() is used, so that the blocking file lands in the new data
    // tree.
    qputenv("XDG_DATA_HOME", otherHome.toLocal8Bit());
    ASSERT_TRUE(QDir().mkpath(dataFolderPath()));
    // A plain file with the name of the folder keeps the folder from being made, so the feeds
    // can't be placed.
    ASSERT_TRUE(test::writeFileBytes(dataFolderPath() + QStringLiteral("Feeds"), "in the way"));
    test::ScriptedMessages messages;
    (void)TakeDataFolderSeedingWarning();
    const Outcome result = StartNationalTables(QLocale(QStringLiteral("nl_NL")));
    // Feeds that can't be placed do not stop the start; the trouble is only reported in the
    // warning.
    EXPECT_TRUE(result.ok()) << result.error().toStdString();
    const QString warning = TakeDataFolderSeedingWarning();
    EXPECT_TRUE(warning.startsWith(
        QStringLiteral("Enkele gegevensbestanden van het programma konden niet geplaatst worden in %1/havrion/:\n")
            .arg(otherHome)))
        << warning.toStdString();
    EXPECT_TRUE(warning.contains(otherHome + QStringLiteral("/havrion/Feeds"))) << warning.toStdString();
    EXPECT_TRUE(TakeDataFolderSeedingWarning().isEmpty());  // taken once
    EXPECT_TRUE(messages.records.empty());
    EXPECT_EQ(nationalTables().iniGSpraaknr, 31);  // the rest of the tree is there
}

TEST(NationalStart, DutchFileCarriesTheDutchTexts)
{
    ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
    EXPECT_EQ(nationalTables().iniGSpraaknr, 31);
    EXPECT_EQ(nationalTables().EnergyUnitTexts[2], "EWep");
    EXPECT_EQ(nationalTables().CategoryNames[1], "Onderhoud");
    // Searches by the letters before the "ë". A file read in the wrong encoding is then still
    // found here and fails on the full name below, where the difference shows.
    const auto andalusian = std::find_if(nationalTables().BreedWeights.cbegin(), nationalTables().BreedWeights.cend(),
                                         [](const BreedWeightRec &b) { return b.BreedName.startsWith("Andalusi"); });
    // Stops the test before the end iterator would be read.
    ASSERT_NE(andalusian, nationalTables().BreedWeights.cend());
    EXPECT_EQ(andalusian->BreedName, QString::fromUtf8("Andalusiër (PRE)"));
    EXPECT_EQ(nationalTables().AdressTypeCount, 11);
}

}  // namespace
}  // namespace havrion
