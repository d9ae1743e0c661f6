#include "foundation/oldanalysesupport.h"

namespace havrion {

const std::array<const char *, OldAnalysisCount> OldAnalysisNames = {
    "Energy",      "Protein",   "Lysine",     "Calcium",   "Phosphorus", "Magnesium",  "CalciumPhosporus",
    "Sodium",      "Iron",      "Copper",     "Manganese", "Zinc",       "Selenium",   "Cobalt",
    "Iodine",      "Vitamin_A", "Vitamin_D",  "Vitamin_E", "Vitamin_B1", "Vitamin_B2", "Vitamin_B6",
    "Vitamin_B12", "Niacin",    "Folic_acid", "Biotin",    "Fibre",      "Starch",     "Fat",
    "Sugar",       "Potassium", "Chlor",      "Sulphur",   "Vitamin_C"};

namespace {

[[noreturn]] void notFound() { throw LookupError(QStringLiteral("Item not found")); }

}  // namespace

TOldAnalyseSupport::TOldAnalyseSupport()
{
    for (int index = 0; index < OldAnalysisCount; ++index) {
        const QString name = QString::fromLatin1(OldAnalysisNames[index]);
        IndexDict[name] = index;
        NameDict[index] = name;
        AnalysesNameList << name;
        if (index >= FirstExtraNutrient)
            ExtNameDict[index - FirstExtraNutrient] = name;
    }
    IndexDict[QStringLiteral("Phosporus")] = 4;
}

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
