#include "foundation/horsechoiceitems.h"

#include "foundation/nationaltables.h"

namespace havrion {

HorseChoiceItems NationalHorseChoiceItems()
{
    const NationalTables &tables = nationalTables();
    return {tables.CategoryNames.mid(0, 6), tables.BloodTypeNames.mid(0, 3), tables.SexTypeNames.mid(0, 2),
            tables.YoungTrainingNames.mid(0, 4)};
}

}  // namespace havrion
