#pragma once
// A date written out with its day and month names, as the long dates of the program's texts
// and reports are (shownfigures.cpp).

#include <QDate>
#include <QString>

namespace havrion {

// "zaterdag 19 december 2026": in the language of the program's own texts whatever the
// locale, so that a line such as "Rantsoen ..." never mixes two languages.
QString ShownLongDate(const QDate &date);

}  // namespace havrion
