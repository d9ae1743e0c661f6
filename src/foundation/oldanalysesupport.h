#pragma once
// The old analysis index: the fixed numbering 0..32 of the nutrients shared by every
// per-nutrient array, and the translation between that index and the global names.

#include <QString>
#include <QStringList>
#include <array>
#include <map>

#include "foundation/lookuperror.h"

namespace havrion {

inline constexpr int OldAnalysisCount = 33;       // indices 0..32
inline constexpr int StandardNutrientCount = 24;  // indices 0..23
inline constexpr int ExtraNutrientCount = 9;      // indices 24..32, extra numbers 0..8
inline constexpr int FirstExtraNutrient = 24;
inline constexpr int CalciumPhosphorusIndex = 6;  // the derived ratio

// The global names in index order.
extern const std::array<const char *, OldAnalysisCount> OldAnalysisNames;

class TOldAnalyseSupport {
public:
    TOldAnalyseSupport();

    // Index of a name (exact, case-sensitive; "Phosporus" gives 4). LookupError "Item not found".
    int GetOldAnalysisIndex(const QString &name) const;
    // Name of an index 0..32; LookupError otherwise.
    QString GetNutrientNameFromIndex(int index) const;
    // Name of extra nutrient 0..8 ("Biotin" .. "Vitamin_C"); LookupError otherwise.
    QString GetExtendedNutrientNameFromIndex(int number) const;
    // The 33 names in index order.
    const QStringList &GetNameList() const { return AnalysesNameList; }

    std::map<QString, int> IndexDict;
    std::map<int, QString> NameDict;
    std::map<int, QString> ExtNameDict;
    QStringList AnalysesNameList;
};

}  // namespace havrion
