/*
 * Holds the texts and figures that differ per country, read from an ini file chosen by the system
 * locale, with English names built in for what the file does not give. StartNationalTables is the
 * way in at program start: it checks that the file exists, has the data folder filled and goes on
 * to InitNationalTables, which forms the file names, calls LoadNationalTables and sets the home
 * country. Loading empties the one shared NationalTables object and fills it again. The name
 * functions read that object by index, so their answers change with each load.
 */
#include "foundation/nationaltables.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <utility>

#include "foundation/countries.h"
#include "foundation/directories.h"
#include "foundation/foundationtexts.h"
#include "platform/inifile.h"
#include "platform/knownfolders.h"

namespace havrion {

// The single instance, made at the first call; the readers, the reset and the name functions here
// all work on it through this reference.
NationalTables &nationalTables()
{
    static NationalTables tables;
    return tables;
}

namespace {

const QString kProductWebHost = QStringLiteral("www.havrion.example");

// Global (English) names, used where a national table has no entry.
const QStringList kFeedTypeNames{"Own pasture",    "Own hay",     "Own haylage", "Own concentrate",
                                 "Own supplement", "Feed mix",    "Roughage",    "Concentrates",
                                 "Grain",          "Supplements", "Pasture",     "Other feeds"};
// The place in each of these lists is the index callers pass, the same as in the national lists,
// so entries must keep their order. CategoryName(0) gives "Young horse" as long as no national
// categories are loaded.
const QStringList kCategoryNames{"Young horse",    "Maintenance",       "Work",     "Pregnant mare",
                                 "Lactating mare", "Breeding stallion", "Undefined"};
const QStringList kWorkNames{"Light", "Moderate", "Hard", "Intense"};
const QStringList kYoungTrainingNames{"No training", "Light training", "Moderate training", "Intense training"};
const QStringList kBloodTypeNames{"Coldblood", "Warmblood", "Thoroughbred"};
const QStringList kSexTypeNames{"Stallion", "Mare", "Gelding"};
const QStringList kConditionTypeNames{"Fat", "Normal", "Thin"};
const QStringList kAdressTypeNames{"Unspecified", "Horse owner",   "Stable owner",  "Trainer",
                                   "Vet",         "Farrier",       "Feed retailer", "Equipment",
                                   "Consultant",  "My category 1", "My category 2"};
// From "Biotin" at index 24 on, the names follow the same order as the columns of kExtraNames.
const QStringList kNutrientNames{
    "Energy",      "Protein",   "Lysine",     "Calcium",   "Phosphorus", "Magnesium",  "CalciumPhosporus",
    "Sodium",      "Iron",      "Copper",     "Manganese", "Zinc",       "Selenium",   "Cobalt",
    "Iodine",      "Vitamin_A", "Vitamin_D",  "Vitamin_E", "Vitamin_B1", "Vitamin_B2", "Vitamin_B6",
    "Vitamin_B12", "Niacin",    "Folic_acid", "Biotin",    "Fibre",      "Starch",     "Fat",
    "Sugar",       "Potassium", "Chlor",      "Sulphur",   "Vitamin_C"};

// One country's names for the extra nutrients, found by position. The country numbers are those
// HomeCountryOfLocale returns.
struct ExtraNames {
    int country;
    const char *names[kExtraNutrientCount];
};

// Stored as UTF-8 source text.
const ExtraNames kExtraNames[] = {
    {1, {"Biotin", "Fiber", "Starch", "Fat", "Sugar", "Potassium", "Chlor", "Sulphur", "Vitamin C"}},
    {31, {"Biotine", "Fiber", "Zetmel", "Vet", "Suiker", "Kalium", "Chloor", "Zwavel", "Vitamin C"}},
    {33, {"Biotine", "Fibre", "l´amidon", "Matières grasses", "Sucre", "Potassium", "Chlor", "Soufre", "Vitamine C"}},
    {44, {"Biotin", "Fibre", "Starch", "Fat", "Sugar", "Potassium", "Chlor", "Sulphur", "Vitamin C"}},
    {45, {"Biotin", "Træstof", "Stivelse", "Fedt", "Sukker", "Kalium", "Klor", "Svovl", "Vitamin C"}},
    {46, {"Biotin", "Fiber", "Stärkelse", "Fett", "Socker", "Kalium", "Klor", "Svavel", "Vitamin C"}},
    {47, {"Biotin", "Fiber", "Stivelse", "Fett", "Sukker", "Kalium", "Klor", "Svovel", "Vitamin C"}},
    {49, {"Biotin", "Faser", "Stärke", "Fett", "Zucker", "Kalium", "Chlor", "Schwefel", "Vitamin C"}},
    {358, {"Biotiini", "Kuitu", "Tärkkelys", "Rasva", "sokeri", "Kalium", "Chlor", "Rikki", "C-vitamiini"}},
};

// The path itself when it exists, else its match in its folder ignoring case; empty when none.
QString ExistingPathIgnoringCase(const QString &path)
{
    // An empty path stays empty without a search in any folder; callers take an empty result as
    // "no such file".
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    return findFileIgnoringCase(info.path(), info.fileName());
}

// The national table decides for each index it covers, even when its text there is blank; the
// global list only serves indexes beyond its end. With three national work names, index 1 comes
// from the file and index 3 gives the global "Intense". A negative index, or one past both lists,
// gives an empty string.
QString nameAt(const QStringList &table, int index, const QStringList &global)
{
    if (index >= 0 && index < table.size())
        return table[index];
    if (index >= 0 && index < global.size())
        return global[index];
    return QString();
}

// A list of count names under one section; a count of 0 or less gives an empty list.
QStringList readNames(const IniFile &ini, const QString &section, const QString &countKey, const QString &keyPattern)
{
    QStringList names;
    // Keys are numbered from 0: with a count of 2, "WorkName%1" reads WorkName0 and WorkName1.
    // Without a count in the file one name is read.
    const int count = ini.readInteger(section, countKey, 1);
    for (int i = 0; i < count; ++i)
        names.append(ini.readString(section, keyPattern.arg(i)));
    return names;
}

// Case does not matter. Any text other than the two tested here, an empty one included, counts as
// warmblood.
TBlodsType bloodTypeOfText(const QString &text)
{
    const QString upper = text.toUpper();
    if (upper == QLatin1String("COLDBLOOD"))
        return TBlodsType::ColdBlood;
    if (upper == QLatin1String("FULLBLOOD"))
        return TBlodsType::FullBlood;
    return TBlodsType::WarmBlood;
}

// Works in two passes, because a breed's place in the sorted list is known only when all names are
// read: the first collects and sorts the names, the second reads each breed's other values into
// its place.
void readBreeds(const IniFile &ini)
{
    const QString section = QStringLiteral("Breeds");
    const int count = ini.readInteger(section, QStringLiteral("NumberOfBreeds"), 1);
    nationalTables().BreedWeights.clear();
    if (count <= 0)
        return;
    // Sorted names without regard to case; an equal name is kept once.
    QStringList names;
    QStringList sorted;
    for (int i = 0; i < count; ++i) {
        // The reference points into names and holds only until the next emplace_back, so it is not
        // kept beyond this round.
        const QString &name = names.emplace_back(ini.readString(section, QStringLiteral("Breed%1Name").arg(i)));
        const auto pos = std::lower_bound(sorted.begin(), sorted.end(), name, [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        // Inserting at the lower bound keeps the list sorted for the next search. The second pass
        // must compare in the same way, or it would look in the wrong place.
        if (pos == sorted.end() || pos->compare(name, Qt::CaseInsensitive) != 0)
            sorted.insert(pos, name);
    }
    // Sized by the count in the file, not by the number of different names. For "Welsh", "Arab",
    // "welsh" the sorted names are "Arab" and "Welsh": the first breed goes to 1, the second to 0,
    // and the third to 1 again, replacing the first. Entry 2 keeps its default values.
    nationalTables().BreedWeights.resize(count);
    for (int i = 0; i < count; ++i) {
        const QString &name = names.at(i);
        const auto pos = std::lower_bound(sorted.cbegin(), sorted.cend(), name, [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        // The position is always inside the list, since the first pass put every name, or one
        // equal but for case, into sorted.
        BreedWeightRec &rec = nationalTables().BreedWeights[int(pos - sorted.cbegin())];
        rec.BreedName = name;
        rec.BreedMaleWeight = ini.readString(section, QStringLiteral("Breed%1MaleWeight").arg(i));
        rec.BreedFemaleWeight = ini.readString(section, QStringLiteral("Breed%1FemaleWeight").arg(i));
        rec.BreedBloodType = bloodTypeOfText(ini.readString(section, QStringLiteral("Breed%1BloodType").arg(i)));
        rec.BreedImageFileName = ini.readString(section, QStringLiteral("Breed%1Image").arg(i));
    }
}

// The nutrients keep the order of the file, so the number in the key is the index that
// NationalNutrientName, NationalNutrientUnit and NationalNutrientPrecision take.
void readNutrients(const IniFile &ini)
{
    const QString section = QStringLiteral("Nutrient");
    const int count = ini.readInteger(section, QStringLiteral("NumberOfNutrients"), 1);
    nationalTables().NationalNutrients.clear();
    for (int i = 0; i < count; ++i) {
        NutrientRec rec;
        rec.Name = ini.readString(section, QStringLiteral("Nutrient%1Name").arg(i));
        rec.WeightUnit = ini.readString(section, QStringLiteral("Nutrient%1WeightUnit").arg(i));
        // Two decimals when the file gives none, the same as NationalNutrientPrecision answers for
        // an unknown index.
        rec.Precision = ini.readInteger(section, QStringLiteral("Nutrient%1Precision").arg(i), 2);
        nationalTables().NationalNutrients.append(rec);
    }
}

void readFeedCompanies(const IniFile &ini)
{
    const QString section = QStringLiteral("FeedCompanies");
    const int count = ini.readInteger(section, QStringLiteral("NumberOfFeedCompanies"), 1);
    // Cleared first because LoadNationalTables may call this a second time for the locale's file:
    // its companies then replace the national ones instead of being added to them.
    nationalTables().FeedCompanyList.clear();
    for (int i = 0; i < count; ++i) {
        FeedCompanyRec rec;
        rec.CompanyName = ini.readString(section, QStringLiteral("Company%1Name").arg(i));
        rec.CompanyLogoFile = ini.readString(section, QStringLiteral("Company%1LogoFile").arg(i));
        rec.Companyweb = ini.readString(section, QStringLiteral("Company%1web").arg(i));
        rec.CompanyBrands = ini.readString(section, QStringLiteral("Company%1Brands").arg(i));
        nationalTables().FeedCompanyList.append(rec);
    }
}

// The energy unit's text for a country number: 31 gives "EWep", while 44 has no line of its own
// and gets "MJ".
QString feedUnitText(int country)
{
    switch (country) {
    case 1: return QStringLiteral("MCal");
    case 31: return QStringLiteral("EWep");
    case 33: return QStringLiteral("UFC");
    case 45: return QStringLiteral("fe");
    case 47: return QStringLiteral("FEh");
    default: return QStringLiteral("MJ");
    }
}

// Empties what is read from the files. The ini paths, the energy unit texts and the tables of
// fillFixedTables are left as they are.
void resetTables()
{
    nationalTables().Fortypenavn.fill(QString());
    nationalTables().iniGSpraaknr = 0;
    nationalTables().iniGuarantyfeedfile.clear();
    nationalTables().CurrencyDecimals = 0;
    nationalTables().BreedWeights.clear();
    nationalTables().CategoryNames.clear();
    nationalTables().WorkNames.clear();
    nationalTables().YoungTrainingNames.clear();
    nationalTables().NationalNutrients.clear();
    nationalTables().BloodTypeNames.clear();
    nationalTables().SexTypeNames.clear();
    nationalTables().ConditionTypeNames.clear();
    // Set back to the built-in pair rather than cleared: LoadNationalTables goes by this list's
    // size and uses its entries as defaults, so an empty list would take no names from the file.
    nationalTables().ProteinTypeNames = QStringList{QStringLiteral("CP"), QStringLiteral("DCP")};
    nationalTables().AdressTypeNames.clear();
    nationalTables().AdressTypeCount = 0;
    nationalTables().FeedCompanyList.clear();
    nationalTables().CountryCodeList.clear();
}

void fillFixedTables()
{
    // The divisors from position 24 on are 0, so code that divides by one has to test it first.
    nationalTables().MinIntakeDivisors = {1.0,  1.0, 1.0, 1.2, 1.2,  1.25, 1.19, 1.25, 1.25, 1.3,
                                          1.25, 1.3, 1.3, 1.3, 1.15, 1.3,  1.3,  1.2,  1.0,  1.0,
                                          1.0,  1.0, 1.0, 1.0, 0.0,  0.0,  0.0,  0.0,  0.0,  0.0};
    nationalTables().MaxIntakeFactors = {1.15,   2.0,   10.0,   4.0,    6.0,    3.0,    1.81,   4.0,
                                         250.0,  130.0, 200.0,  150.0,  0.325,  2.0,    2.0,    10000.0,
                                         1500.0, 500.0, 2000.0, 1000.0, 1000.0, 1000.0, 1000.0, 1000.0};
    // These switches go back to their starting values at every load, so a choice made in between
    // does not outlast it.
    nationalTables().UseNutrientInRation.fill(true);
    nationalTables().UseNutrientColumn.fill(true);
    nationalTables().UseExtraNutrient.fill(false);
}

}  // namespace

void ResetNationalTables() { resetTables(); }

QString ExtraNutrientName(int country, int number)
{
    if (number < 0 || number >= kExtraNutrientCount)
        return QString();
    // The row of country 44 is the stand-by until the country's own row turns up, before or after
    // it. For 358 row 44 is taken first and then replaced; for 31 the own row comes first and row
    // 44 no longer counts; 32 has no row and keeps the names of 44. The row of 44 must stay in the
    // table, since the pointer is used without a test.
    const ExtraNames *column = nullptr;
    for (const ExtraNames &names : kExtraNames) {
        if (names.country == country)
            column = &names;
        else if (names.country == 44 && !column)
            column = &names;
    }
    // The names are UTF-8 bytes; read as Latin-1, "Stärke" would come out garbled.
    return QString::fromUtf8(column->names[number]);
}

// Unlike nameAt, this also falls back to the English name when the national entry is there but
// blank. The national array has a fixed size, so a name missing from the file shows as an empty
// text and not as a shorter list.
QString FeedTypeName(int category)
{
    if (category >= 0 && category < int(nationalTables().Fortypenavn.size()) &&
        !nationalTables().Fortypenavn[size_t(category)].isEmpty())
        return nationalTables().Fortypenavn[size_t(category)];
    return nameAt({}, category, kFeedTypeNames);
}

QString CategoryName(int index) { return nameAt(nationalTables().CategoryNames, index, kCategoryNames); }
QString WorkName(int index) { return nameAt(nationalTables().WorkNames, index, kWorkNames); }
QString YoungTrainingName(int index) { return nameAt(nationalTables().YoungTrainingNames, index, kYoungTrainingNames); }
QString BloodTypeName(int index) { return nameAt(nationalTables().BloodTypeNames, index, kBloodTypeNames); }
QString SexTypeName(int index) { return nameAt(nationalTables().SexTypeNames, index, kSexTypeNames); }
QString ConditionTypeName(int index) { return nameAt(nationalTables().ConditionTypeNames, index, kConditionTypeNames); }
QString AdressTypeName(int index) { return nameAt(nationalTables().AdressTypeNames, index, kAdressTypeNames); }

// A nutrient in the national list keeps its name from there even when that is blank; the built-in
// names serve only the indexes past the list's end.
QString NationalNutrientName(int index)
{
    if (index >= 0 && index < nationalTables().NationalNutrients.size())
        return nationalTables().NationalNutrients[index].Name;
    return nameAt({}, index, kNutrientNames);
}

// There is no built-in unit to fall back on: an index outside the national list gives an empty
// text.
QString NationalNutrientUnit(int index)
{
    return index >= 0 && index < nationalTables().NationalNutrients.size()
               ? nationalTables().NationalNutrients[index].WeightUnit
               : QString();
}

int NationalNutrientPrecision(int index)
{
    return index >= 0 && index < nationalTables().NationalNutrients.size()
               ? nationalTables().NationalNutrients[index].Precision
               : 2;
}

// Gives the three-letter code that names the locale's ini file, or an empty string for a language
// not in the table.
QString LanguageAbbreviation(const QLocale &locale)
{
    struct Entry {
        QLocale::Language language;
        QLocale::Territory territory;  // AnyTerritory: every other territory of the language
        const char *abbreviation;
    };
    // The abbreviations the Windows locale data gives for these locales.
    static const Entry table[] = {
        {QLocale::C, QLocale::AnyTerritory, "ENU"},
        {QLocale::Dutch, QLocale::Belgium, "NLB"},
        {QLocale::Dutch, QLocale::AnyTerritory, "NLD"},
        {QLocale::English, QLocale::UnitedKingdom, "ENG"},
        {QLocale::English, QLocale::Australia, "ENA"},
        {QLocale::English, QLocale::Canada, "ENC"},
        {QLocale::English, QLocale::Ireland, "ENI"},
        {QLocale::English, QLocale::NewZealand, "ENZ"},
        {QLocale::English, QLocale::SouthAfrica, "ENS"},
        {QLocale::English, QLocale::AnyTerritory, "ENU"},
        {QLocale::Danish, QLocale::AnyTerritory, "DAN"},
        {QLocale::NorwegianBokmal, QLocale::AnyTerritory, "NOR"},
        {QLocale::NorwegianNynorsk, QLocale::AnyTerritory, "NON"},
        {QLocale::Swedish, QLocale::Finland, "SVF"},
        {QLocale::Swedish, QLocale::AnyTerritory, "SVE"},
        {QLocale::Finnish, QLocale::AnyTerritory, "FIN"},
        {QLocale::German, QLocale::Austria, "DEA"},
        {QLocale::German, QLocale::Switzerland, "DES"},
        {QLocale::German, QLocale::AnyTerritory, "DEU"},
        {QLocale::French, QLocale::Belgium, "FRB"},
        {QLocale::French, QLocale::Canada, "FRC"},
        {QLocale::French, QLocale::Switzerland, "FRS"},
        {QLocale::French, QLocale::AnyTerritory, "FRA"},
        {QLocale::Spanish, QLocale::AnyTerritory, "ESP"},
        {QLocale::Italian, QLocale::AnyTerritory, "ITA"},
        {QLocale::Icelandic, QLocale::AnyTerritory, "ISL"},
    };
    // The first fitting row wins, so rows for one territory must stand before the AnyTerritory row
    // of their language. Dutch in Belgium stops at "NLB"; Dutch anywhere else passes that row and
    // gets "NLD". With the two swapped, "NLB" would never be reached.
    for (const Entry &e : table)
        if (e.language == locale.language() &&
            (e.territory == QLocale::AnyTerritory || e.territory == locale.territory()))
            return QString::fromLatin1(e.abbreviation);
    return QString();
}

QString NationalIniFileName(const QLocale &locale)
{
    // A language without an abbreviation gets the Dutch file. The name is in lower case, so
    // British English gives "eng.ini".
    const QString abbreviation = LanguageAbbreviation(locale);
    return (abbreviation.isEmpty() ? QStringLiteral("nld") : abbreviation.toLower()) + QStringLiteral(".ini");
}

// Goes by the territory alone, not the language: French and English in Canada both give 1. A
// territory not listed gives 0.
int HomeCountryOfLocale(const QLocale &locale)
{
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada: return 1;
    case QLocale::Netherlands: return 31;
    case QLocale::Belgium: return 32;
    case QLocale::France: return 33;
    case QLocale::Spain: return 34;
    case QLocale::Italy: return 39;
    case QLocale::UnitedKingdom: return 44;
    case QLocale::Denmark: return 45;
    case QLocale::Sweden: return 46;
    case QLocale::Norway: return 47;
    case QLocale::Germany: return 49;
    case QLocale::Australia: return 61;
    case QLocale::Ireland: return 353;
    case QLocale::Finland: return 358;
    default: return 0;
    }
}

// The order matters: the tables are emptied and the fixed ones set before anything is read, and
// the locale's file comes after the national one because it replaces some of its values.
void LoadNationalTables(const QString &nationalIniPath, const QString &localeIniPath)
{
    resetTables();
    fillFixedTables();
    nationalTables().NationalIniPath = nationalIniPath;
    nationalTables().LocaleIniPath = localeIniPath;

    // Empty when no such file is found. Reading goes on all the same, and reporting the missing
    // file is left to InitNationalTables and StartNationalTables.
    const QString nationalFile = ExistingPathIgnoringCase(nationalIniPath);
    const IniFile ini(nationalFile);
    // Every slot is written, so a name from an earlier load cannot stay behind.
    for (int i = 0; i < int(nationalTables().Fortypenavn.size()); ++i)
        nationalTables().Fortypenavn[size_t(i)] =
            ini.readString(QStringLiteral("FeedType_Names"), QStringLiteral("Fortypenavn%1").arg(i));
    const QString energy = QStringLiteral("EnergyRecord");
    nationalTables().iniGSpraaknr = ini.readInteger(energy, QStringLiteral("GSpraaknr"), 47);
    nationalTables().iniGuarantyfeedfile = ini.readString(energy, QStringLiteral("Guarantyfeedfile"));
    nationalTables().CurrencyDecimals = ini.readInteger(energy, QStringLiteral("CurrencyDecimals"), 2);

    readBreeds(ini);
    nationalTables().CategoryNames = readNames(ini, "Categories", "NumberOfCategories", "Category%1Name");
    nationalTables().WorkNames = readNames(ini, "WorkNames", "NumberOfNames", "WorkName%1");
    nationalTables().YoungTrainingNames = readNames(ini, "YoungTrainingNames", "NumberOfNames", "YoungTraining%1Name");
    readNutrients(ini);
    nationalTables().BloodTypeNames = readNames(ini, "BloodTypeNames", "NumberOfNames", "BloodTypeName%1");
    nationalTables().SexTypeNames = readNames(ini, "SexTypeNames", "NumberOfNames", "SexTypeName%1");
    nationalTables().ConditionTypeNames = readNames(ini, "ConditionTypeNames", "NumberOfNames", "ConditionTypeName%1");
    // The file may rename the two protein-system texts; a missing name keeps the built-in one.
    const int proteinCount = ini.readInteger("ProteinTypeNames", "NumberOfNames", 1);
    // Bounded by the list as well as by the count, so a larger count in the file adds no further
    // names.
    for (int i = 0; i < proteinCount && i < nationalTables().ProteinTypeNames.size(); ++i)
        nationalTables().ProteinTypeNames[i] = ini.readString(
            "ProteinTypeNames", QStringLiteral("ProteinTypeName%1").arg(i), nationalTables().ProteinTypeNames[i]);
    nationalTables().AdressTypeNames = readNames(ini, "AdressTypeNames", "NumberOfNames", "AdressTypeName%1");
    // Kept equal to the list's length; code that changes AdressTypeNames has to set this too.
    nationalTables().AdressTypeCount = int(nationalTables().AdressTypeNames.size());
    readFeedCompanies(ini);

    if (!localeIniPath.isEmpty() && localeIniPath != nationalIniPath) {
        // The locale's file is often the national file itself under another case of its
        // name ("NLD.ini" for "nld.ini"): read once, it already gave these values.
        const QString localeFile = ExistingPathIgnoringCase(localeIniPath);
        if (!localeFile.isEmpty() && localeFile != nationalFile) {
            // Only the three settings read here come from the locale's file; names, breeds and
            // nutrients stay national. They are replaced as a whole: when the national file says 0
            // decimals and the locale's file says nothing, the result is 2, not 0.
            const IniFile local(localeFile);
            nationalTables().iniGuarantyfeedfile = local.readString(energy, QStringLiteral("Guarantyfeedfile"));
            nationalTables().CurrencyDecimals = local.readInteger(energy, QStringLiteral("CurrencyDecimals"), 2);
            readFeedCompanies(local);
        }
    }

    // Has to follow the reading of GSpraaknr, which picks the unit. The number comes from the
    // national file, not from the home country.
    nationalTables().EnergyUnitTexts[2] = feedUnitText(nationalTables().iniGSpraaknr);
    nationalTables().CountryCodeList =
        QStringList{"1 Canada, USA",     "31 Netherlands", "32 Belgium",  "33 France", "39 Italy",
                    "44 United Kingdom", "45 Danmark",     "46 Sverige",  "47 Norge",  "49 Deutschland",
                    "61 Australia",      "353 Ireland",    "358 Finland", "00 Unknown"};
}

// Lines are parted by a carriage return alone, so whatever shows the text must break lines at that
// character.
QString MissingNationalFileMessage(const QString &path)
{
    return QStringLiteral("Havrion could not find the expected initialisation file ") + path + QLatin1Char('\r') +
           QStringLiteral("Please check that you have downloaded and installed the language version you planned") +
           QLatin1Char('\r') + QStringLiteral("For help use our web pages ") + kProductWebHost +
           QStringLiteral(". You can also email us.") + QStringLiteral("\r\r") +
           QStringLiteral("Havrion will now terminate");
}

// For British English and the folder "res" the two paths are "res/eng.ini" and "res/ENG.ini". They
// differ as text, but when both lead to the same file LoadNationalTables reads it once.
Outcome InitNationalTables(const QString &resourcesDirectory, const QLocale &locale)
{
    QString folder = resourcesDirectory;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString abbreviation = LanguageAbbreviation(locale);
    const QString national = folder + NationalIniFileName(locale);
    // An empty path tells LoadNationalTables that there is no locale file to read on top.
    const QString local = abbreviation.isEmpty() ? QString() : folder + abbreviation + QStringLiteral(".ini");
    LoadNationalTables(national, local);
    SetHomeCountry(HomeCountryOfLocale(locale));
    // Tested last, so the tables hold their defaults and the home country is set even when this
    // returns a failure.
    if (ExistingPathIgnoringCase(national).isEmpty())
        return Fail(MissingNationalFileMessage(national));
    return {};
}

}  // namespace havrion

namespace havrion {

namespace {
// The warning of the last start's seeding, until the start takes it.
QString &seedingWarning()
{
    // Written by StartNationalTables only when seeding failed somewhere, and emptied by
    // TakeDataFolderSeedingWarning.
    static QString warning;
    return warning;
}
}  // namespace

// Looks for the national file both in the data folder and in the folder it is filled from, before
// any filling is done. A file present only in the source is enough, since seeding is what brings
// it over.
Outcome StartNationalTables(const QLocale &locale)
{
    const QString name = NationalIniFileName(locale);
    const QString resources = dataFolderPath() + kResourcesFolderName + QLatin1Char('/');
    if (findFileIgnoringCase(resources, name).isEmpty() &&
        findFileIgnoringCase(dataSourceFolder() + kResourcesFolderName, name).isEmpty()) {
        // The tables are still set up, so the name functions have defined values to work with
        // while the failure is shown. The home country is not set on this way out.
        LoadNationalTables(resources + name, QString());
        return Fail(MissingNationalFileMessage(resources + name));
    }
    const QString resourcesFolder = CommonResourcesFolder();  // seeds the data tree
    // Must come after CommonResourcesFolder, whose seeding produces these failures. They do not
    // stop the start: they are kept as a warning, one failure per line, and loading goes on.
    const QStringList seeding = takeDataFolderSeedingFailures();
    if (!seeding.isEmpty())
        seedingWarning() =
            foundationtexts::DatabestandenNietGeplaatst.arg(dataFolderPath(), seeding.join(QLatin1Char('\n')));
    return InitNationalTables(resourcesFolder, locale);
}

// Hands the warning over and empties the slot in one step, so a second call returns an empty text
// and the user is not told twice.
QString TakeDataFolderSeedingWarning() { return std::exchange(seedingWarning(), QString()); }

}  // namespace havrion
