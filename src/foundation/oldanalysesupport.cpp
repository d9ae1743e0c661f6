/*
 * Translates between nutrient names and their fixed indices through lookup tables built once from
 * a single name array. Each TOldAnalyseSupport copies those tables when constructed, so its
 * lookups only search its own maps, and a missing key ends in LookupError.
 */
#include "foundation/oldanalysesupport.h"

namespace havrion {

// The position in this array is the index, so inserting or reordering a name renumbers every later
// one. The spelling is the exact lookup key.
const std::array<const char *, OldAnalysisCount> OldAnalysisNames = {
    "Energy",      "Protein",   "Lysine",     "Calcium",   "Phosphorus", "Magnesium",  "CalciumPhosporus",
    "Sodium",      "Iron",      "Copper",     "Manganese", "Zinc",       "Selenium",   "Cobalt",
    "Iodine",      "Vitamin_A", "Vitamin_D",  "Vitamin_E", "Vitamin_B1", "Vitamin_B2", "Vitamin_B6",
    "Vitamin_B12", "Niacin",    "Folic_acid", "Biotin",    "Fibre",      "Starch",     "Fat",
    "Sugar",       "Potassium", "Chlor",      "Sulphur",   "Vitamin_C"};

namespace {

[[noreturn]] void notFound() { throw LookupError(QStringLiteral("Item not found")); }

}  // namespace

namespace {

// The tables, made once: every horse holds a copy, which shares their names.
struct OldAnalysisTables {
    std::map<QString, int> index;
    std::map<int, QString> names;
    std::map<int, QString> extNames;
    QStringList list;

    OldAnalysisTables()
    {
        list.reserve(OldAnalysisCount);
        for (int i = 0; i < OldAnalysisCount; ++i) {
            const QString name = QString::fromLatin1(OldAnalysisNames[size_t(i)]);
            index[name] = i;
            names[i] = name;
            list << name;
            // Extra numbers restart at 0: "Biotin" at index 24 becomes 0, "Vitamin_C" at 32
            // becomes 8.
            if (i >= FirstExtraNutrient)
                extNames[i - FirstExtraNutrient] = name;
        }
        // A second key for index 4, added to this map alone, so looking up 4 still gives
        // "Phosphorus" and the list keeps 33 names.
        index[QStringLiteral("Phosporus")] = 4;
    }
};

const OldAnalysisTables &oldAnalysisTables()
{
    // Built on the first call; C++ makes this initialisation thread-safe.
    static const OldAnalysisTables tables;
    return tables;
}

}  // namespace

TOldAnalyseSupport::TOldAnalyseSupport()
    : IndexDict(oldAnalysisTables().index), NameDict(oldAnalysisTables().names),
      ExtNameDict(oldAnalysisTables().extNames), AnalysesNameList(oldAnalysisTables().list)
{}

int TOldAnalyseSupport::GetOldAnalysisIndex(const QString &name) const
{
    auto it = IndexDict.find(name);
    if (it == IndexDict.end())
        notFound();
    return it->second;
}

QString TOldAnalyseSupport::GetNutrientNameFromIndex(int index) const
{
    auto it = NameDict.find(index);
    if (it == NameDict.end())
        notFound();
    return it->second;
}

QString TOldAnalyseSupport::GetExtendedNutrientNameFromIndex(int number) const
{
    auto it = ExtNameDict.find(number);
    if (it == ExtNameDict.end())
        notFound();
    return it->second;
}

}  // namespace havrion
