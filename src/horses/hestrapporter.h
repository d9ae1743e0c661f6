#pragma once
// HTML pages about a horse rather than its ration: the status table (who the horse is and
// what adjusts its requirement), the requirements page and the weight development page,
// and the adult training text they share with the horse's other texts.

#include <QString>

#include "foundation/reportblocks.h"

namespace havrion {

class THest;

// Empty for a horse of no defined work intensity; else "Trainingsintensiteit: <work>
// (<1 + training amount>*<maintenance>)".
QString VoksentreningStreng(const THest &hest);

// The status table; with taMedGrovformelding a ration with roughage adds the roughage
// message.
QString FinnStatusAsHTML(const THest &hest, bool taMedGrovformelding);
// The daily requirement per nutrient in two tables side by side (recomputes it first).
QString RequirementsAsHTML(THest &hest);
// Writes the requirements page to report file 3. A horse without a folder or a file that
// cannot be written gives one message (see WriteReportFile).
Result<QString> LagRequirementsAsHTMLFil(THest &hest);
// The list of weighings.
QString VektUtviklingAsHTML(const THest &hest);
// The weight curve picture the horse window saves next to report file 5; empty for a
// horse without a folder.
QString VektUtviklingPictureFileName(const THest &hest);
// The weight page, with that picture when it exists, written to report file 5 (see
// LagRequirementsAsHTMLFil).
Result<QString> LagVektUtviklingAsHTMLFil(THest &hest);

}  // namespace havrion
