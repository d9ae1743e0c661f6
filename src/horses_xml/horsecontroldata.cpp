#include "horses_xml/horsecontroldata.h"

#include "horses_xml/horse.h"
#include "horses_xml/horsexmltexts.h"

namespace havrion {

void THorseControlData::GetHorseData(const THorse &horse)
{
    HorseName = horse.HorseName();
    HorseOwner = horse.HorseOwner();
}

QString THorseControlData::Problem() const
{
    for (const QString &text : {HorseName, HorseOwner}) {
        QString shown;
        bool refused = false;
        for (QChar c : text) {
            const bool control = c.category() == QChar::Other_Control;
            refused = refused || control;
            shown += control ? QChar(QChar::ReplacementCharacter) : c;
        }
        if (refused)
            return horsexmltexts::ControlCharacter.arg(shown);
    }
    return QString();
}

void THorseControlData::PutHorseData(THorse &horse) const
{
    horse.SetHorseName(HorseName);
    horse.SetHorseOwner(HorseOwner);
}

}  // namespace havrion
