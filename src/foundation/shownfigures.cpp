#include "foundation/shownfigures.h"
#include "foundation/shownlongdate.h"

#include <QLocale>
#include <QRegularExpression>

#include "foundation/countries.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"

namespace havrion {

QString ShownNumber(double value, int decimals) { return FloatToFixedText(15, decimals, value); }

QString PriceText(double price) { return FloatToFixedText(8, 2, price); }

QString ShownDateFormat()
{
    // A year of one to three letters (a short year, or as many digits as it has) becomes
    // four digits, so that no shown date leaves the century to guess.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)y{1,3}(?!y)"));
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // A month written as a name would be the locale's word in the Dutch windows ("Dec"): such
    // a locale gets the program's own numeric date.
    if (format.contains(QLatin1String("MMM")))
        return QStringLiteral("dd-MM-yyyy");
    format.replace(shortYear, QStringLiteral("yyyy"));
    return format;
}

QString ShownDate(const QDate &date) { return QLocale().toString(date, ShownDateFormat()); }

QString ShownDateTime(const QDateTime &dateTime)
{
    return ShownDate(dateTime.date()) + QLatin1Char(' ') +
           QLocale().toString(dateTime.time(), QLocale().timeFormat(QLocale::ShortFormat));
}

QString ShownDateLongTime(const QDateTime &dateTime)
{
    return ShownDate(dateTime.date()) + QLatin1Char(' ') + QLocale().toString(dateTime.time(), QLocale::LongFormat);
}

QString ShownLongDate(const QDate &date)
{
    // The program's texts are Dutch in every locale (the language of its windows).
    static const QLocale programTexts(QLocale::Dutch, QLocale::Netherlands);
    return programTexts.toString(date, QLocale::LongFormat);
}

int ShownCountry() { return HasPreferences() ? preferences().GSpraakNr() : nationalTables().iniGSpraaknr; }

QString ShownCurrency() { return CurrencySymbol(ShownCountry()); }

}  // namespace havrion
