#pragma once
// THorseControlData: the working copy of a horse's name and owner that the control-data
// window edits; it is written back into the horse when the window closes.

#include <QString>

namespace havrion {

class THorse;

struct THorseControlData {
    QString HorseName;
    QString HorseOwner;

    void GetHorseData(const THorse &horse);
    // Why the typed name or owner cannot be stored (a control character, which the
    // stable file cannot keep); empty when both can.
    QString Problem() const;
    // Writes name and owner back through the horse's setters.
    void PutHorseData(THorse &horse) const;
};

}  // namespace havrion
