#pragma once
// How the program shows a figure to the user, wherever it stands (grids, labels, hints,
// messages, reports, date fields): a number with its decimals and the regional decimal
// separator, a price with two decimals, a date and a date-time in the user's short date
// format, and the currency of the country in force. Windows show figures through these
// routines and compute none themselves. Files keep their own forms (textroutines.h:
// DateToText, FloatToFixedText).

#include <QDate>
#include <QDateTime>
#include <QString>

namespace havrion {

// "1,44" for 1.44 with two decimals (up to 15 significant digits).
QString ShownNumber(double value, int decimals);
// "2,40" for 2.4 (up to 8 significant digits).
QString PriceText(double price);
// The user's short date format with the year in four digits ("dd-MM-yyyy" in Dutch,
// "dd/MM/yyyy" in British, "d MMM yyyy" in the C locale): the form of every shown date and
// of the date fields.
QString ShownDateFormat();
// The date in that format ("15-12-2026" in Dutch, "15/12/2026" in British).
QString ShownDate(const QDate &date);
QString ShownDateTime(const QDateTime &dateTime);
// The shown date with the time to the second in the locale's long time format, as a file's
// change moment is shown ("15-12-2026 09:05:07 UTC").
QString ShownDateLongTime(const QDateTime &dateTime);
// The country whose figures are shown: the user's country of the preferences once they
// are loaded, before that the country of the national file.
int ShownCountry();
// The currency symbol of that country ("€", "£", "$", "kr").
QString ShownCurrency();

}  // namespace havrion
