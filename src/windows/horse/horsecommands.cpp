/*
 * Runs the horse menu's commands: each asks or reports through UserMessages and leaves the work to
 * THest, the report writer or the reset rules. The bool results tell the caller whether the step
 * went through. The ration sheet leaves in two ways: saving asks the user for a file name, while
 * mailing lets the horse write its own report file.
 */
#include "windows/horse/horsecommands.h"

#include <QDir>

#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/rationview.h"
#include "windows/common/reportnotwritten.h"
#include "windows/horse/horsestoreprompts.h"

namespace havrion {

bool SaveHorseFromWindow(UserMessages &messages, THest &horse)
{
    if (const Outcome saved = horse.LagrehestiStallen(); !saved) {
        messages.error(saved.error());
        return false;
    }
    messages.information(horse.Navn() + QLatin1Char(' ') + LowerFirst(horsetexts::Opgeslagen));
    return true;
}

bool SaveRationSheetToFile(UserMessages &messages, THest &horse, bool nutrientErrorText)
{
    return SaveRationSheetToFile(messages, horse.Hestedir(), horse.HorseInfoFileName(horsereport::RationSheet),
                                 horse.ForplanAsHTML(nutrientErrorText));
}

bool SaveRationSheetToFile(UserMessages &messages, const QString &folder, const QString &baseName, const QString &html)
{
    // With folder /a/b and base name x the dialog starts at /a/b/x, without a folder at plain x.
    const QString start = folder.isEmpty() ? baseName : QDir(folder).filePath(baseName);
    const QString fileName =
        messages.saveFileName(QStringLiteral("Bewaar bestand rantsoen in"), start, QStringLiteral("*.htm"));
    // An empty name means the user cancelled, so this ends without a message.
    if (fileName.isEmpty())
        return false;
    return TellIfReportNotWritten(messages, WriteReportFile(fileName, html + QStringLiteral("\r\n")));
}

void MailRationSheet(UserMessages &messages, const TPreferences &settings, THest &horse)
{
    const Result<QString> written = horse.LagForplanAsHTMLFil(settings.NutrientErrorsInPrint());
    // The value may be read only after this check, since a failed result holds no file name.
    if (TellIfReportNotWritten(messages, written))
        MailHorseReport(horse, written.value());
}

bool ConfirmAndResetHorse(UserMessages &messages, THest &horse, HorseReset reset)
{
    if (messages.question(HorseResetQuestion(reset, horse.Navn()), false) != UserMessages::Answer::Yes)
        return false;
    // Reached on Yes only; any other answer leaves the horse as it was.
    ApplyHorseReset(horse, reset);
    return true;
}

bool ConfirmHorseDelete(UserMessages &messages, const THest &horse)
{
    return messages.question(HorseDeleteQuestion(horse.Navn()), false) == UserMessages::Answer::Yes;
}

}  // namespace havrion
