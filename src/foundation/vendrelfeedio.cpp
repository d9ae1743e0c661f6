#include "foundation/vendrelfeedio.h"

#include "foundation/foundationtexts.h"
#include "foundation/textroutines.h"
#include "platform/codepage.h"

namespace havrion {
namespace {

constexpr int Base64LineLength = 76;

// A whole number of decimal digits only.
int digitsToInt(const QString &digits, const QString &whole)
{
    bool ok = !digits.isEmpty();
    for (const QChar ch : digits)
        ok = ok && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    const int value = ok ? digits.toInt(&ok) : 0;
    if (!ok)
        throw ConversionError(foundationtexts::GeenServertijd.arg(whole));
    return value;
}

}  // namespace

QString DecodeBase64Text(const QString &text) { return fromWindows1252(QByteArray::fromBase64(text.toLatin1())); }

QString EncodeBase64Text(const QString &text)
{
    const QByteArray encoded = toWindows1252(text).toBase64();
    QStringList lines;
    for (qsizetype at = 0; at < encoded.size(); at += Base64LineLength)
        lines << QString::fromLatin1(encoded.mid(at, Base64LineLength));
    return lines.join(QStringLiteral("\r\n"));
}

QDateTime DecodeServerDateTime(const QString &text)
{
    const qsizetype dash1 = text.indexOf(QLatin1Char('-'));
    const qsizetype dash2 = dash1 < 0 ? -1 : text.indexOf(QLatin1Char('-'), dash1 + 1);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (dash1 < 0 || dash2 < 0 || blank < 0)
        throw ConversionError(foundationtexts::GeenServertijd.arg(text));
    const int day = digitsToInt(text.left(dash1), text);
    const int month = digitsToInt(text.mid(dash1 + 1, dash2 - dash1 - 1), text);
    const int year = digitsToInt(text.mid(dash2 + 1, 4), text);
    const QString time = text.mid(blank + 1);
    const int hour = digitsToInt(time.left(2), text);
    const int minute = digitsToInt(time.mid(3), text);
    const QDate date(year, month, day);
    const QTime clock(hour, minute);
    if (!date.isValid() || year < FirstServerYear || !clock.isValid() || time.mid(2, 1) != QLatin1String(":"))
        throw ConversionError(foundationtexts::GeenServertijd.arg(text));
    return QDateTime(date, clock);
}

const QStringList &ServerNutrientNames()
{
    static const QStringList names = {
        QStringLiteral("Energy"),     QStringLiteral("Protein"),    QStringLiteral("Lysine"),
        QStringLiteral("Calcium"),    QStringLiteral("Phosphorus"), QStringLiteral("Magnesium"),
        QStringLiteral("Sodium"),     QStringLiteral("Iron"),       QStringLiteral("Copper"),
        QStringLiteral("Manganese"),  QStringLiteral("Zinc"),       QStringLiteral("Selenium"),
        QStringLiteral("Cobalt"),     QStringLiteral("Iodine"),     QStringLiteral("Vitamin_A"),
        QStringLiteral("Vitamin_D"),  QStringLiteral("Vitamin_E"),  QStringLiteral("Vitamin_B1"),
        QStringLiteral("Vitamin_B2"), QStringLiteral("Vitamin_B6"), QStringLiteral("Vitamin_B12"),
        QStringLiteral("Niacin"),     QStringLiteral("Folic_acid"), QStringLiteral("Biotin"),
        QStringLiteral("Fibre"),      QStringLiteral("Starch"),     QStringLiteral("Fat"),
        QStringLiteral("Sugar"),      QStringLiteral("Potassium"),  QStringLiteral("Chlor"),
        QStringLiteral("Sulphur"),    QStringLiteral("Vitamin_C"),
    };
    return names;
}

}  // namespace havrion
