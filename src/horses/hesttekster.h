#pragma once
// Short texts about a horse for the horse window, the stable reports and the ration
// sheets: status line, information and feeding panels, feed cost, care activities due
// and the consultant's message block. The adult training text is VoksentreningStreng
// (hestrapporter.h).

#include <QString>
#include <QStringList>

namespace havrion {

class THest;

// "Voederkosten <price> <currency>/dag", or "Voederkosten niet berekend" for a price of 0.
QString ByggForPrisStreng(const THest &hest);

// The care activities due: the planned dates (joined by "<br>") of the treatments not
// done and planned no later than today + the preference ForwardReportingDays, by type,
// and the start-ban date of the dominant treatment. True when any text is set; then the
// empty ones become "-". False leaves all six empty.
bool HasFutureActivities(const THest &hest, QString &WormingDay, QString &ShoeingDay, QString &Vaccinationday,
                         QString &StartForbudDay, QString &VeterinaryDay, QString &OwnDay);

// The status line: the category name and what belongs to the category.
QString finnStatus(const THest &hest);
// Appends the information lines (with endringsMelding the birth line is left out).
void LeverHesteInfoStrenger(const THest &hest, QStringList &AList, bool EndringsMelding);
// Recomputes the requirement; when aList is given and the feed list is not empty, appends
// the ration and what it delivers of energy and protein.
void LeverHesteForStrenger(THest &hest, QStringList *aList);
// The consultant's message as an HTML block; empty for an empty message. The message is
// shown as text (escaped).
QString ConsultantRationMessage(const QString &AgentMessage);

}  // namespace havrion
