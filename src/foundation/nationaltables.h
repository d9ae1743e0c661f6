#pragma once
// The national language tables: what a user sees of a country (feed category
// names, breeds with their adult weights, animal categories, work and training
// levels, nutrient names with units and decimals, feed companies) read from the
// national INI file of the program's language, plus the fixed per-nutrient
// tables. Filled once at start by InitNationalTables, before any window exists;
// read directly by the rest of the program afterwards.

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

#include "platform/result.h"

namespace havrion {

// Enumerations stored by member name in horse files.
namespace national {
Q_NAMESPACE
// Blood type of a breed or horse.
enum class TBlodsType { ColdBlood, WarmBlood, FullBlood };
Q_ENUM_NS(TBlodsType)
// Desired growth rate of a young horse.
enum class TWeightGainRate { Normal, Fast };
Q_ENUM_NS(TWeightGainRate)
}  // namespace national
using national::TBlodsType;
using national::TWeightGainRate;

// Roughage kind that picks a template feed.
enum class TTemplateFeedCategory { tfGras, tfGrasClover, tfAlfAlfa, tfSeedHay, tfCategoryMissing };
// Where one analysis value of a feed came from.
enum class TNutrientAnalyse { Analysed, Templated, Userdefined };
// Sort groups of feeds.
enum class TFeedSortOrder { GrovForSortorder, KraftForSortorder, TilskuddsforSortOrder, annetforSortorder };
// Single feed list or mix list.
enum class ForListeTyp { Enkeltforliste, MixForliste };
enum class TMaintLevel_NRC2007 { min, average, elevated };

struct BreedWeightRec {
    QString BreedName;
    QString BreedMaleWeight;    // adult weight of a male, kg, as text
    QString BreedFemaleWeight;  // adult weight of a female, kg, as text
    TBlodsType BreedBloodType = TBlodsType::ColdBlood;
    QString BreedImageFileName;
};

struct FeedCompanyRec {
    QString CompanyName;
    QString CompanyLogoFile;
    QString Companyweb;
    QString CompanyBrands;
};

struct NutrientRec {
    QString Name;  // national display name
    QString WeightUnit;
    int Precision = 2;  // decimals shown
};

constexpr int kStandardNutrientCount = 24;
constexpr int kExtraNutrientCount = 9;

// The tables of the national INI file (empty or 0 until InitNationalTables), the fixed
// per-nutrient tables and the display flags: one object for the whole program.
struct NationalTables {
    std::array<QString, 12> Fortypenavn;
    int iniGSpraaknr = 0;
    QString iniGuarantyfeedfile;
    int CurrencyDecimals = 0;
    QVector<BreedWeightRec> BreedWeights;    // alphabetical by breed name
    QStringList CategoryNames;               // index = TDyreKategori
    QStringList WorkNames;                   // index = TArbeidsIntensitet
    QStringList YoungTrainingNames;          // index = TUngDyrTrening
    QVector<NutrientRec> NationalNutrients;  // index = old analysis index
    QStringList BloodTypeNames;              // index = TBlodsType
    QStringList SexTypeNames;                // index = TKjonn
    QStringList ConditionTypeNames;          // fat, normal, thin
    // Protein-system texts, "CP" and "DCP" until the file renames them.
    QStringList ProteinTypeNames{QStringLiteral("CP"), QStringLiteral("DCP")};
    QStringList AdressTypeNames;  // index = TAdrKategori
    int AdressTypeCount = 0;
    QVector<FeedCompanyRec> FeedCompanyList;
    QStringList CountryCodeList;
    // Energy-unit display texts: "MCal", "MJ" and the feed-unit text of the country.
    std::array<QString, 3> EnergyUnitTexts{QStringLiteral("MCal"), QStringLiteral("MJ"), QStringLiteral("MJ")};

    // Fixed per-nutrient tables (index = old analysis index).
    std::array<double, 30> MinIntakeDivisors{};
    std::array<double, kStandardNutrientCount> MaxIntakeFactors{};
    // Display flags; the preferences store and restore them.
    std::array<bool, kStandardNutrientCount> UseNutrientInRation{};
    std::array<bool, kStandardNutrientCount> UseNutrientColumn{};
    std::array<bool, kExtraNutrientCount> UseExtraNutrient{};

    // Path of the national INI file and of the locale's own INI file (empty when the
    // locale's language is unknown), as chosen by the last InitNationalTables.
    QString NationalIniPath;
    QString LocaleIniPath;
};

// The national tables in force.
NationalTables &nationalTables();

// Empties the tables read from the national files (the state before InitNationalTables);
// the fixed tables and display flags stay as they are.
void ResetNationalTables();

// National name of extra nutrient 0 to 8 for a country; countries without a
// column of their own use the English one. Another number gives the empty text.
QString ExtraNutrientName(int country, int number);

// Safe readers: an index past the end of a national table (a short or
// incomplete INI file) gives the global English name instead of reading out
// of range; an index outside the global names too gives the empty text.
QString FeedTypeName(int category);
QString CategoryName(int index);
QString WorkName(int index);
QString YoungTrainingName(int index);
QString BloodTypeName(int index);
QString SexTypeName(int index);
QString ConditionTypeName(int index);
QString AdressTypeName(int index);
QString NationalNutrientName(int index);
QString NationalNutrientUnit(int index);
int NationalNutrientPrecision(int index);

// The three-letter language abbreviation of a locale as the Windows locale
// data gives it ("NLD", "ENU", "ENG", ...); the C locale gives "ENU". Empty
// for a language the table does not know.
QString LanguageAbbreviation(const QLocale &locale);
// The national INI file name of a locale: its abbreviation in lower case +
// ".ini"; a language the table does not know takes the program's own "nld.ini".
QString NationalIniFileName(const QLocale &locale);
// The telephone code of the locale's territory when it is one of the countries
// the program knows, otherwise 0 (no home country).
int HomeCountryOfLocale(const QLocale &locale);

// Resets every table to its state before start-up and fills them from the
// national file (and, when it differs as text and exists, the guaranty file,
// currency decimals and feed companies from the locale file).
void LoadNationalTables(const QString &nationalIniPath, const QString &localeIniPath);

// Start-up: picks the files for the locale in the resources folder, fills the
// tables, sets the home country and tells whether the program may go on. A
// missing national file fails with the warning to show before the program ends; the tables then
// hold their defaults.
Outcome InitNationalTables(const QString &resourcesDirectory, const QLocale &locale);

// The warning shown when the national INI file is missing.
QString MissingNationalFileMessage(const QString &path);

}  // namespace havrion

namespace havrion {

// The program's start: the national INI file of the system locale must exist
// in the writable data tree or in the shipped one; when it does not, nothing is
// written and the result fails with the warning. Otherwise the data tree is
// seeded (files that could not be placed give the warning TakeDataFolderSeedingWarning
// hands the start; nothing is shown here) and the tables are filled from its
// resources folder.
Outcome StartNationalTables(const QLocale &locale);
// The warning naming the data files StartNationalTables' seeding could not place, for
// the start to show; empty when all were placed. Taken once.
QString TakeDataFolderSeedingWarning();

}  // namespace havrion
