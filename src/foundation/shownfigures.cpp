#include "foundation/shownfigures.h"

#include <QLocale>

#include "foundation/textroutines.h"

namespace havrion {

QString PriceText(double price) { return FloatToFixedText(8, 2, price); }

QString ShownDate(const QDate &date) { return QLocale().toString(date, QLocale::ShortFormat); }

QString ShownDateTime(const QDateTime &dateTime) { return QLocale().toString(dateTime, QLocale::ShortFormat); }

}  // namespace havrion
