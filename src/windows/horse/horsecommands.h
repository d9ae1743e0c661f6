#pragma once
// Commands of the horse window's menu that work on the horse alone: save the horse, save
// the ration sheet to a file of the user's choice, mail the ration sheet, and the
// questions before a reset or a delete. Page changes after a reset stay with the window.

#include <QString>

#include "horses/horsereset.h"

namespace havrion {

class THest;

// Writes the horse into its stable folder, takes the new start checksum and says so
// ("<name> opgeslagen"). False when the write failed (the reason was shown).
bool SaveHorseFromWindow(THest &horse);
// Asks for a file (starting in the horse's folder with report 1's name) and writes the
// ration sheet there. False when cancelled or not written (the reason was shown).
bool SaveRationSheetToFile(THest &horse, bool nutrientErrorText);
// The same for any horse: asks for a file, starting in folder with baseName, and writes the
// ration sheet's html there.
bool SaveRationSheetToFile(const QString &folder, const QString &baseName, const QString &html);
// Writes report 1 with the preference's nutrient-error setting and opens the mail window
// for the horse with it attached.
void MailRationSheet(THest &horse);
// Asks before the reset; on Yes runs it. False when the user said No.
bool ConfirmAndResetHorse(THest &horse, HorseReset reset);
// Asks before deleting the horse; true on Yes only.
bool ConfirmHorseDelete(const THest &horse);

}  // namespace havrion
