#include "horses_xml/horsecontroldata.h"

#include "horses_xml/horse.h"

namespace havrion {

void THorseControlData::GetHorseData(const THorse &horse)
{
    HorseName = horse.HorseName;
    HorseOwner = horse.HorseOwner;
}

void THorseControlData::PutHorseData(THorse &horse) const
{
    horse.SetHorseName(HorseName);
    horse.SetHorseOwner(HorseOwner);
}

}  // namespace havrion
