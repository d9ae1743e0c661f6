#pragma once
// HTML pages about a horse rather than its ration: the status table (who the horse is and
// what adjusts its requirement), the requirements page and the weight development page,
// and the adult training text they share with the horse's other texts.

#include <QString>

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
// Writes the requirements page to report file 3; throws std::runtime_error (with the
// path) when the horse has no folder or the file cannot be written.
bool LagRequirementsAsHTMLFil(THest &hest);
// The list of weighings.
QString VektUtviklingAsHTML(const THest &hest);
// The weight page, with the weight curve picture the horse window saved when it exists,
// written to report file 5. Returns the picture's path (whether or not it exists); throws
// std::runtime_error as LagRequirementsAsHTMLFil.
QString LagVektUtviklingAsHTMLFil(THest &hest);

}  // namespace havrion
