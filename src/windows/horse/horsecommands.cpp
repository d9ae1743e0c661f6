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

bool SaveHorseFromWindow(THest &horse)
{
    if (const Outcome saved = horse.LagrehestiStallen(); !saved) {
        userMessages().error(saved.error());
        return false;
    }
    userMessages().information(horse.Navn() + QLatin1Char(' ') + LowerFirst(horsetexts::Opgeslagen));
    return true;
}

bool SaveRationSheetToFile(THest &horse, bool nutrientErrorText)
{
    return SaveRationSheetToFile(horse.Hestedir(), horse.HorseInfoFileName(horsereport::RationSheet),
                                 horse.ForplanAsHTML(nutrientErrorText));
}

bool SaveRationSheetToFile(const QString &folder, const QString &baseName, const QString &html)
{
    const QString start = folder.isEmpty() ? baseName : QDir(folder).filePath(baseName);
    const QString fileName =
        userMessages().saveFileName(QStringLiteral("Bewaar bestand rantsoen in"), start, QStringLiteral("*.htm"));
    if (fileName.isEmpty())
        return false;
    return TellIfReportNotWritten(WriteReportFile(fileName, html + QStringLiteral("\r\n")));
}

void MailRationSheet(THest &horse)
{
    const Result<QString> written = horse.LagForplanAsHTMLFil(preferencesOrDefaults().NutrientErrorsInPrint());
    if (TellIfReportNotWritten(written))
        MailHorseReport(horse, written.value());
}

bool ConfirmAndResetHorse(THest &horse, HorseReset reset)
{
    if (userMessages().question(HorseResetQuestion(reset, horse.Navn()), false) != UserMessages::Answer::Yes)
        return false;
    ApplyHorseReset(horse, reset);
    return true;
}

bool ConfirmHorseDelete(const THest &horse)
{
    return userMessages().question(HorseDeleteQuestion(horse.Navn()), false) == UserMessages::Answer::Yes;
}

}  // namespace havrion
