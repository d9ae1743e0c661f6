#pragma once
// How the program shows a figure to the user, wherever it stands (grids, labels, hints,
// messages, reports): a price with two decimals and the regional decimal separator, a date
// and a date-time in the user's short date format. Files keep their own forms
// (textroutines.h: DateToText, FloatToFixedText).

#include <QDate>
#include <QDateTime>
#include <QString>

namespace havrion {

// "2,40" for 2.4 (up to 8 significant digits).
QString PriceText(double price);
// The date in the user's short date format ("15-12-2026" in Dutch, "15/12/2026" in British).
QString ShownDate(const QDate &date);
QString ShownDateTime(const QDateTime &dateTime);

}  // namespace havrion
