#pragma once
// THorseControlData: the working copy of a horse's name and owner that the control-data
// window edits; it is written back into the horse when the window closes.

#include <QString>

namespace havrion {

class THorse;

namespace HorseControlTexts {
inline const QString FormCreate = QStringLiteral("FormCreate - Anything to do??");
inline const QString DefineHorse = QStringLiteral("Show Horse definition screen");
inline const QString HorseBreed = QStringLiteral("Show Horse Breed screen");
inline const QString CancelClick = QStringLiteral("Leaving CancelClick - But will not close");
inline const QString CloseQueryDone = QStringLiteral("FormCloseQuery done");
inline const QString FormCloseStart = QStringLiteral("FormClose start");
inline const QString ControlCharacter = QStringLiteral("\"%1\" cannot be stored: it holds a control character");
}  // namespace HorseControlTexts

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
