#pragma once
// The horse window's captions and hints from the language texts, control by control
// (the window's translation step sets them). Texts that depend on the horse are taken
// from it at the moment of the call.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace havrion {

class THest;

struct HorseControlText {
    QString control;                   // the control's object name
    std::optional<QString> caption;    // caption, text or group title
    std::optional<QString> hint;       // tool tip
    std::optional<QStringList> items;  // the texts of a radio group's items
};

// Every control text of the frame and the horse, feeding, information and treatment
// pages, in the order the step sets them. The page tabs, the menu and the shop page are
// set by the window's own steps.
QList<HorseControlText> HorseWindowControlTexts(const THest &horse);
// The items of the desired growth rate: normal and fast.
QStringList HorseGrowthRateItems();

}  // namespace havrion
