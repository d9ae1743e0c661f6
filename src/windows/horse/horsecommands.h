#pragma once
// Commands of the horse window's menu that work on the horse alone: save the horse, save
// the ration sheet to a file of the user's choice, mail the ration sheet, and the
// questions before a reset or a delete. Page changes after a reset stay with the window.

#include <QString>

#include "horses/horsereset.h"

namespace havrion {

class THest;
class TPreferences;
class UserMessages;

// Writes the horse into its stable folder, takes the new start checksum and says so
// ("<name> opgeslagen"). False when the write failed (the reason was shown).
bool SaveHorseFromWindow(UserMessages &messages, THest &horse);
// Asks for a file (starting in the horse's folder with report 1's name) and writes the
// ration sheet there. False when cancelled or not written (the reason was shown).
bool SaveRationSheetToFile(UserMessages &messages, THest &horse, bool nutrientErrorText);
// The same for any horse: asks for a file, starting in folder with baseName, and writes the
// ration sheet's html there.
bool SaveRationSheetToFile(UserMessages &messages, const QString &folder, const QString &baseName, const QString &html);
// Writes report 1 with the settings' nutrient-error setting and opens the mail window for
// the horse with it attached.
void MailRationSheet(UserMessages &messages, const TPreferences &settings, THest &horse);
// Asks before the reset; on Yes runs it. False when the user said No.
bool ConfirmAndResetHorse(UserMessages &messages, THest &horse, HorseReset reset);
// Asks before deleting the horse; true on Yes only.
bool ConfirmHorseDelete(UserMessages &messages, const THest &horse);

}  // namespace havrion
