#pragma once

#include <QStringList>

namespace havrion {

// The items of the horse windows' choice boxes, as the national tables in force give them:
// the first six categories, three blood types, two sexes and four young-horse trainings
// (fewer when a table is shorter). Both horse windows show these.
struct HorseChoiceItems {
    QStringList categories;
    QStringList bloodTypes;
    QStringList sexes;
    QStringList youngTrainings;
};
HorseChoiceItems NationalHorseChoiceItems();

}  // namespace havrion
