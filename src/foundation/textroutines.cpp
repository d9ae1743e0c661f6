#include "foundation/textroutines.h"

#include <QBuffer>
#include <QDomNodeList>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/clock.h"
#include "foundation/decimaltext.h"
#include "foundation/foundationtexts.h"
#include "platform/codepage.h"
#include "platform/desktopshell.h"
#include "platform/safesave.h"

namespace havrion {

ConversionError::ConversionError(const QString &message) : std::runtime_error(message.toStdString()) {}

// ---- Numbers -------------------------------------------------------------------

namespace {

QString decimalSeparator() { return QLocale().decimalPoint(); }

// Significant digits of |value| (no leading or trailing zeros) and the number
// of digits before the decimal point: value = 0.d1d2d3... * 10^intDigits.
void decimalDigits(double value, std::string &digits, int &intDigits)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string s(buf, res.ptr);
    const auto e = s.find('e');
    digits.clear();
    for (char c : s.substr(0, e))
        if (c != '.')
            digits.push_back(c);
    intDigits = std::atoi(s.c_str() + e + 1) + 1;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

// Keeps the first `keep` digits, rounding halves away from zero; keep may be 0
// or negative (the value then rounds to 0 or to one unit of the last place).
void roundDigits(std::string &digits, int &intDigits, int keep)
{
    if (keep >= int(digits.size()))
        return;
    if (keep < 0) {
        digits.assign(1, '0');
        return;
    }
    const bool up = digits[size_t(keep)] >= '5';
    digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[size_t(i)] == '9')
            digits[size_t(i--)] = '0';
        if (i >= 0) {
            ++digits[size_t(i)];
        } else {
            digits.insert(digits.begin(), '1');
            ++intDigits;
        }
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        digits.assign(1, '0');
}

// Fixed notation, never an exponent; see FloatToFixedText.
QString fixedNotation(int precision, int decimals, double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    precision = std::clamp(precision, 1, 18);
    decimals = std::clamp(decimals, 0, 18);

    std::string digits = "0";
    int intDigits = 1;
    if (value != 0.0) {
        decimalDigits(value, digits, intDigits);
        roundDigits(digits, intDigits, std::min(precision, intDigits + decimals));
    }
    const bool zero = digits == "0";
    if (zero)
        intDigits = 1;

    auto digitAt = [&](int i) { return i >= 0 && i < int(digits.size()) ? digits[size_t(i)] : '0'; };
    QString out;
    if (value < 0 && !zero)
        out += QLatin1Char('-');
    if (intDigits <= 0) {
        out += QLatin1Char('0');
    } else {
        for (int i = 0; i < intDigits; ++i)
            out += QLatin1Char(digitAt(i));
    }
    // Too many integer digits for the precision: whole number only, as general notation gives it.
    if (intDigits > precision || decimals == 0)
        return out;
    out += decimalSeparator();
    for (int i = 0; i < decimals; ++i)
        out += QLatin1Char(digitAt(intDigits + i));
    return out;
}

// The strict conversion: optional leading blanks, sign, digits with one ".", exponent.
bool strictToDouble(const QString &text, double &value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    std::string s;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        negative = text.at(i++) == QLatin1Char('-');
    auto isDigit = [&](qsizetype k) {
        return k < n && text.at(k) >= QLatin1Char('0') && text.at(k) <= QLatin1Char('9');
    };
    int mantissaDigits = 0;
    while (isDigit(i)) {
        s.push_back(char(text.at(i++).unicode()));
        ++mantissaDigits;
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        s.push_back('.');
        ++i;
        while (isDigit(i)) {
            s.push_back(char(text.at(i++).unicode()));
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        s.push_back('e');
        ++i;
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            s.push_back(char(text.at(i++).unicode()));
        if (!isDigit(i))
            return false;
        while (isDigit(i))
            s.push_back(char(text.at(i++).unicode()));
    }
    if (i != n)
        return false;
    double v = 0;
    const auto res = ReadDecimal(s.data(), s.data() + s.size(), v);
    if (res.ptr != s.data() + s.size())
        return false;
    if (res.ec == std::errc::result_out_of_range) {
        // Too small gives 0; too large does not convert.
        const auto e = s.find('e');
        double mantissa = 0;
        if (e == std::string::npos || std::from_chars(s.data(), s.data() + e, mantissa).ec != std::errc())
            return false;
        const long exponent = std::strtol(s.c_str() + e + 1, nullptr, 10);
        if (std::log10(mantissa) + double(exponent) > 0)
            return false;
        v = 0;
    } else if (res.ec != std::errc()) {
        return false;
    }
    value = negative ? -v : v;
    return true;
}

}  // namespace

QString PadLeftToWidth(const QString &text, int width)
{
    if (text.size() >= width)
        return text.left(std::max(width, 0));
    return QString(width + 1 - text.size(), QLatin1Char(' ')) + text;
}

QString FloatToFixedPadded(int width, int decimals, double value)
{
    return PadLeftToWidth(fixedNotation(width, decimals, value), width);
}

QString FloatToFixedText(int precision, int decimals, double value)
{
    return fixedNotation(precision, decimals, value);
}

QByteArray decimalSeparatorText() { return toWindows1252(decimalSeparator()); }

namespace {

// A value whose shortest decimal form has at most `decimals` decimals, as most stored values
// have: its number of 10^-decimals (not 0), found without the shortest form's digit search;
// 0 otherwise. The decimal grid/10^decimals reads back as the value, and below 10^9 two
// numbers of the grid are further apart than the values near them: the shortest form is that
// number. Only where fixedNotation shows all its integer digits and rounds nothing.
long long onDecimalGrid(double value, int precision, int decimals)
{
    static constexpr double scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    // The powers of ten up to 10^18, each exactly a double.
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                        1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    if (decimals > 6 || !(std::fabs(value) < 1e9) || value == 0.0)
        return 0;
    const int digits = precision - decimals;
    if (std::fabs(value) >= (digits >= 0 ? powers[digits] : std::pow(10.0, digits)))
        return 0;
    const double scale = scales[decimals];
    const long long grid = std::llround(value * scale);
    return grid != 0 && double(grid) / scale == value ? grid : 0;
}

// Room for the longest text: sign, 309 integer digits, separator, 18 decimals.
using FixedText = char[400];

// The text of fixedNotation on bytes, in `text`: the same digits, the same rounding of halves
// away from zero. Returns its length.
qsizetype fixedBytes(FixedText &text, int width, int decimals, double value, QByteArrayView separator)
{
    qsizetype n = 0;
    auto put = [&](char c) {
        if (n < qsizetype(sizeof text))
            text[n++] = c;
    };
    long long grid = 0;
    if (std::isnan(value) || std::isinf(value)) {
        const char *word = std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
        while (*word)
            put(*word++);
    } else if ((grid = onDecimalGrid(value, std::clamp(width, 1, 18), std::clamp(decimals, 0, 18))) != 0) {
        // The digits of the grid number: its whole part, the separator and its decimals.
        unsigned long long whole = static_cast<unsigned long long>(grid < 0 ? -grid : grid);
        char fraction[8];
        for (int i = decimals - 1; i >= 0; --i, whole /= 10)
            fraction[i] = char('0' + whole % 10);
        if (grid < 0)
            put('-');
        char wholeDigits[24];
        const auto end = std::to_chars(wholeDigits, wholeDigits + sizeof wholeDigits, whole).ptr;
        for (const char *c = wholeDigits; c < end; ++c)
            put(*c);
        if (decimals > 0) {
            for (char c : separator)
                put(c);
            for (int i = 0; i < decimals; ++i)
                put(fraction[i]);
        }
    } else {
        const int precision = std::clamp(width, 1, 18);
        decimals = std::clamp(decimals, 0, 18);
        // significant digits: value = 0.d1d2d3... * 10^intDigits
        char digits[32] = {'0'};
        int count = 1;
        int intDigits = 1;
        if (value != 0.0) {
            char buf[64];
            const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
            const char *e = std::find(buf, res.ptr, 'e');
            count = 0;
            for (const char *c = buf; c < e; ++c)
                if (*c != '.')
                    digits[count++] = *c;
            int exponent = 0;
            std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), res.ptr, exponent);
            intDigits = exponent + 1;
            while (count > 1 && digits[count - 1] == '0')
                --count;
            const int keep = std::min(precision, intDigits + decimals);
            if (keep < count) {
                if (keep < 0) {
                    digits[0] = '0';
                    count = 1;
                } else {
                    const bool up = digits[keep] >= '5';
                    count = keep;
                    if (up) {
                        int i = keep - 1;
                        while (i >= 0 && digits[i] == '9')
                            digits[i--] = '0';
                        if (i >= 0) {
                            ++digits[i];
                        } else {
                            std::memmove(digits + 1, digits, size_t(count));
                            digits[0] = '1';
                            ++count;
                            ++intDigits;
                        }
                    }
                    while (count > 0 && digits[count - 1] == '0')
                        --count;
                    if (count == 0) {
                        digits[0] = '0';
                        count = 1;
                    }
                }
            }
        }
        const bool zero = count == 1 && digits[0] == '0';
        if (zero)
            intDigits = 1;
        auto digitAt = [&](int i) { return i >= 0 && i < count ? digits[i] : '0'; };
        if (value < 0 && !zero)
            put('-');
        if (intDigits <= 0) {
            put('0');
        } else {
            for (int i = 0; i < intDigits; ++i)
                put(digitAt(i));
        }
        if (intDigits <= precision && decimals > 0) {
            for (char c : separator)
                put(c);
            for (int i = 0; i < decimals; ++i)
                put(digitAt(intDigits + i));
        }
    }
    return n;
}

}  // namespace

void AppendFixedPadded(QByteArray &out, int width, int decimals, double value, const QByteArray &separator)
{
    // The steps of fixedNotation and PadLeftToWidth on bytes: the same cut and padding.
    FixedText text;
    const qsizetype n = fixedBytes(text, width, decimals, value, separator);
    if (n >= width) {
        out.append(text, std::max(width, 0));
    } else {
        // the blanks written in place (QByteArray::append of a repeated byte inserts, which
        // costs more than the whole number)
        const qsizetype at = out.size();
        const qsizetype pad = width + 1 - n;
        out.resize(at + pad + n);
        std::memset(out.data() + at, ' ', size_t(pad));
        std::memcpy(out.data() + at + pad, text, size_t(n));
    }
}

char *WriteFixedTrimmed(char *to, int width, int decimals, double value, QByteArrayView separator)
{
    FixedText text;
    const qsizetype n = std::min(fixedBytes(text, width, decimals, value, separator), qsizetype(std::max(width, 0)));
    const char *from = text;
    const char *end = text + n;
    while (from < end && *from == ' ')
        ++from;
    while (end > from && end[-1] == ' ')
        --end;
    std::memcpy(to, from, size_t(end - from));
    return to + (end - from);
}

bool TryTextToFloat(const QString &text, double &value)
{
    QString t = text;
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    if (comma >= 0)
        t[comma] = QLatin1Char('.');
    return strictToDouble(t, value);
}

double TextToFloat(const QString &text)
{
    double v = 0;
    return TryTextToFloat(text, v) ? v : 0.0;
}

bool IsNumberText(const QString &text)
{
    if (text.isEmpty())
        return false;
    double v = 0;
    if (!strictToDouble(text, v))
        return false;
    const QChar last = text.back();
    return last.isDigit() || last == QLatin1Char(' ') || last == QLatin1Char(',') || last == QLatin1Char('.');
}

QString RepeatChar(QChar c, int count) { return count > 0 ? QString(count, c) : QString(); }

QString SpaceString(int count) { return RepeatChar(QLatin1Char(' '), count); }

QString UpperFirst(const QString &text)
{
    QString out = text;
    if (!out.isEmpty() && out[0] >= QLatin1Char('a') && out[0] <= QLatin1Char('z'))
        out[0] = QChar(out[0].unicode() - 'a' + 'A');
    return out;
}

QString LowerFirst(const QString &text)
{
    QString out = text;
    if (!out.isEmpty() && out[0] >= QLatin1Char('A') && out[0] <= QLatin1Char('Z'))
        out[0] = QChar(out[0].unicode() - 'A' + 'a');
    return out;
}

namespace {

LanguageWords &wordsInForce()
{
    static LanguageWords words;
    return words;
}

}  // namespace

const LanguageWords &languageWords() { return wordsInForce(); }

void setLanguageWords(const LanguageWords &words) { wordsInForce() = words; }

QString TranslateButtonWord(const QString &text, int selector)
{
    const LanguageWords &w = languageWords();
    QString english;
    QString national;
    switch (selector) {
    case ButtonCancel:
        english = QStringLiteral("Cancel");
        national = w.cancel;
        break;
    case ButtonYes:
        english = QStringLiteral("Yes");
        national = w.yes;
        break;
    case ButtonNo:
        english = QStringLiteral("No");
        national = w.no;
        break;
    default: return text;
    }
    // The first occurrence that stands as a word of its own ("No" in "Not" is no button word).
    qsizetype from = 0;
    while ((from = text.indexOf(english, from)) >= 0) {
        const qsizetype end = from + english.size();
        const bool wordBefore = from > 0 && text.at(from - 1).isLetterOrNumber();
        const bool wordAfter = end < text.size() && text.at(end).isLetterOrNumber();
        if (!wordBefore && !wordAfter)
            return text.left(from) + national + text.mid(end);
        from = end;
    }
    return text;
}

int TextCharSum(const QString &text)
{
    quint32 sum = 0;  // wraps like the 32-bit sum it stands in for
    for (QChar c : text)
        sum += c.unicode();
    return int(sum);
}

QString IncrementTrailingDigit(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QChar last = text.back();
    if (last >= QLatin1Char('1') && last <= QLatin1Char('9'))
        return text.left(text.size() - 1) + QString::number(last.unicode() - '0' + 1);
    return text + QLatin1Char('1');
}

QString NextCopyName(const QString &name, const QString &marker)
{
    if (marker.isEmpty())
        return IncrementTrailingDigit(name);
    const qsizetype at = name.indexOf(marker);
    if (at >= 0)
        return name.left(at) + IncrementTrailingDigit(name.mid(at));
    return name + IncrementTrailingDigit(marker);
}

QString CloseScreenCaption() { return languageWords().close + QLatin1Char(' ') + LowerFirst(languageWords().screen); }

int CurrentYear() { return clock().today().year(); }

int AgeInMonths(const QDate &date) { return AgeInMonths(date, clock().today()); }

int AgeInMonths(const QDate &date, const QDate &today)
{
    // Moving today back n months lands in the month n months before today's; while that
    // month lies after the date's month, the result is after the date. So the search can
    // start one month short of the months between the two.
    int from = 1;
    if (date.isValid() && today.isValid() && date.year() > 0 && today.year() > 0) {
        const int months = (today.year() - date.year()) * 12 + today.month() - date.month();
        if (months > 37)
            return 36;
        from = std::max(1, months - 1);
    }
    for (int n = from; n <= 36; ++n)
        if (today.addMonths(-n) < date)
            return n;
    return 36;
}

// ---- Dates and Booleans --------------------------------------------------------

QString TwoDigits(int value)
{
    return value >= 0 && value <= 9 ? QLatin1Char('0') + QString::number(value) : QString::number(value);
}

QString DateToText(const QDate &date)
{
    if (!date.isValid())
        return {};
    // The reader takes the year from four characters: years before 1000 keep their zeros.
    const int year = date.year();
    return TwoDigits(date.day()) + QLatin1Char('/') + TwoDigits(date.month()) + QLatin1Char('/') +
           (year > 0 ? QString::number(year).rightJustified(4, QLatin1Char('0')) : QString::number(year));
}

namespace {

int fieldNumber(const QString &text, qsizetype from, qsizetype length)
{
    const QString field = text.mid(from, length);
    if (field.isEmpty())
        return -1;
    int v = 0;
    for (QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

[[noreturn]] void notADate(const QString &text) { throw ConversionError(foundationtexts::GeenDatum.arg(text)); }

}  // namespace

std::optional<QDate> TryTextToDate(const QString &text)
{
    const int day = fieldNumber(text, 0, 2);
    const int month = fieldNumber(text, 3, 2);
    const int year = fieldNumber(text, 6, 4);
    if (day < 0 || month < 0 || year <= 0)
        return std::nullopt;
    const QDate d(year, month, day);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QDate TextToDate(const QString &text)
{
    const std::optional<QDate> d = TryTextToDate(text);
    if (!d)
        notADate(text);
    return *d;
}

QString DateTimeToText(const QDateTime &dateTime)
{
    const QTime t = dateTime.time();
    return DateToText(dateTime.date()) + QLatin1Char('/') + TwoDigits(t.hour()) + QLatin1Char('/') +
           TwoDigits(t.minute());
}

QDateTime TextToDateTime(const QString &text)
{
    const QString t = text.trimmed();
    const QDate date = TextToDate(t);
    QTime time(0, 0);
    if (t.size() != 10) {
        const int hour = fieldNumber(t, 11, 2);
        const int minute = fieldNumber(t, 14, 2);
        time = QTime(hour, minute);
        if (hour < 0 || minute < 0 || !time.isValid())
            throw ConversionError(foundationtexts::GeenDatumTijd.arg(text));
    }
    return QDateTime(date, time);
}

QString BoolToText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

bool TextToBool(const QString &text) { return text.trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0; }

// ---- XML and HTML text builders ------------------------------------------------

QString XmlEscape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QString XmlStartTag(const QString &name) { return QLatin1Char('<') + name + QLatin1Char('>'); }

QString XmlEndTag(const QString &name) { return QLatin1String("</") + name + QLatin1Char('>'); }

QString XmlElement(const QString &name, const QString &value)
{
    return XmlStartTag(name) + XmlEscape(value) + XmlEndTag(name);
}

QString XmlOpenTag(const QString &name) { return QLatin1Char('<') + name + QLatin1Char(' '); }

QString XmlAttribute(const QString &name, const QString &value)
{
    return name + QLatin1String("=\"") + XmlEscape(value) + QLatin1String("\" ");
}

QString XmlTagClose() { return QStringLiteral(">"); }

QString XmlEmptyTagClose() { return QStringLiteral("/>"); }

QString XmlLineEnd() { return QStringLiteral(" \r"); }

void XmlWriteStringList(QStringList &lines, const QStringList &items, const QString &outerName, const QString &itemName,
                        int indent)
{
    lines.append(SpaceString(indent) + XmlStartTag(outerName));
    const QString inner = SpaceString(indent + 2);
    for (const QString &item : items)
        lines.append(inner + XmlElement(itemName, item));
    lines.append(SpaceString(indent) + XmlEndTag(outerName));
}

void XmlReadStringList(const QDomNode &node, QStringList *list)
{
    if (!list)
        return;
    list->clear();
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            list->append(child.toElement().text());
        else if (child.isText())  // CDATA sections are text nodes too
            list->append(child.nodeValue());
    }
}

namespace {

// Length of the character or entity reference that starts at `at` ("&amp;",
// "&#38;", "&#x26;"), or 0 when the "&" there begins none.
qsizetype referenceLength(const QString &text, qsizetype at)
{
    static const char *const named[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    for (const char *n : named) {
        const QLatin1String entity(n);
        if (QStringView(text).mid(at).startsWith(entity))
            return entity.size();
    }
    qsizetype i = at + 1;
    if (i >= text.size() || text.at(i) != QLatin1Char('#'))
        return 0;
    ++i;
    const bool hex = i < text.size() && (text.at(i) == QLatin1Char('x') || text.at(i) == QLatin1Char('X'));
    if (hex)
        ++i;
    const qsizetype digitsFrom = i;
    while (i < text.size() && (hex ? isxdigit(text.at(i).unicode()) && text.at(i).unicode() < 128
                                   : text.at(i).isDigit() && text.at(i).unicode() < 128))
        ++i;
    if (i == digitsFrom || i >= text.size() || text.at(i) != QLatin1Char(';'))
        return 0;
    return i + 1 - at;
}

}  // namespace

QByteArray EscapeAmpersandUTF8(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && referenceLength(text, i) == 0)
            out += QLatin1String("&amp;");
        else
            out += text.at(i);
    }
    return out.toUtf8();
}

QString EncodeHtmlLetters(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case 0xC4: out += QLatin1String("&Auml;"); break;
        case 0xC5: out += QLatin1String("&Aring;"); break;
        case 0xC6: out += QLatin1String("&AElig;"); break;
        case 0xD6: out += QLatin1String("&Ouml;"); break;
        case 0xD8: out += QLatin1String("&Oslash;"); break;
        case 0xE4: out += QLatin1String("&auml;"); break;
        case 0xE5: out += QLatin1String("&aring;"); break;
        case 0xE6: out += QLatin1String("&aelig;"); break;
        case 0xF4: out += QLatin1String("&ocirc;"); break;
        case 0xF6: out += QLatin1String("&ouml;"); break;
        case 0xF8: out += QLatin1String("&oslash;"); break;
        default: out += c;
        }
    }
    return out;
}

// ---- Files ---------------------------------------------------------------------

namespace {

enum class TextEncoding { Windows1252, Utf8, Utf16LE, Utf16BE };

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

Outcome writeBytes(const QString &fileName, const QByteArray &bytes)
{
    if (const Outcome saved = SaveFileBytes(fileName, bytes, SaveKind::UserData); !saved)
        return Fail(foundationtexts::KanBestandNietSchrijven.arg(fileName, saved.error()));
    return {};
}

// The text of file bytes and the encoding found from their byte-order mark.
QString decodeTextBytes(const QByteArray &bytes, TextEncoding &encoding)
{
    if (bytes.startsWith(kUtf8Bom)) {
        encoding = TextEncoding::Utf8;
        return QString::fromUtf8(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool le = bytes.startsWith("\xFF\xFE");
        encoding = le ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
        QStringDecoder decode(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return decode(bytes.mid(2));
    }
    encoding = TextEncoding::Windows1252;
    return fromWindows1252(bytes);
}

// CR LF, LF or CR end a line; a final line break adds no empty line.
QStringList splitTextLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\r') || text.at(i) == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

// The lines of a text file and the encoding found from its byte-order mark. False when
// the file cannot be read.
bool readTextLines(const QString &fileName, QStringList &lines, TextEncoding &encoding)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    lines = splitTextLines(decodeTextBytes(file.readAll(), encoding));
    return true;
}

QString joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    return text;
}

QByteArray encodeText(const QString &text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return kUtf8Bom + text.toUtf8();
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const bool le = encoding == TextEncoding::Utf16LE;
        QStringEncoder encode(le ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
        return QByteArray(le ? "\xFF\xFE" : "\xFE\xFF", 2) + QByteArray(encode(text));
    }
    case TextEncoding::Windows1252: break;
    }
    return toWindows1252(text);
}

}  // namespace

Outcome SaveTextAsUTF8(const QString &fileName, const QString &text)
{
    return writeBytes(fileName, encodeText(text + QLatin1String("\r\n"), TextEncoding::Utf8));
}

Outcome ConvertFileToUTF8(const QString &fileName)
{
    QStringList lines;
    TextEncoding encoding;
    if (!QFileInfo(fileName).isFile() || !readTextLines(fileName, lines, encoding))
        return Fail(foundationtexts::FileNotFound + fileName);
    return writeBytes(fileName, encodeText(joinLines(lines), TextEncoding::Utf8));
}

QStringList TextBytesToLines(const QByteArray &bytes)
{
    TextEncoding encoding;
    return splitTextLines(decodeTextBytes(bytes, encoding));
}

QByteArray LinesToWindows1252(const QStringList &lines) { return toWindows1252(joinLines(lines)); }

bool LoadTextLines(const QString &fileName, QStringList &lines)
{
    TextEncoding encoding;
    return readTextLines(fileName, lines, encoding);
}

QString FileTextWithName(const QString &fileName)
{
    QStringList lines;
    TextEncoding encoding;
    if (!QFileInfo(fileName).isFile() || !readTextLines(fileName, lines, encoding))
        return {};
    return fileName + QLatin1Char('\r') + joinLines(lines);
}

Outcome CopyTextFile(const QString &from, const QString &to)
{
    QStringList lines;
    TextEncoding encoding;
    if (!QFileInfo(from).isFile() || !readTextLines(from, lines, encoding))
        return Fail(foundationtexts::KanNietLezenZonderReden.arg(from));
    return writeBytes(to, encodeText(joinLines(lines), encoding));
}

Outcome JpegToBmp(const QString &fileName)
{
    QImage image;
    if (!image.load(fileName, "JPEG"))
        return Fail(foundationtexts::KanAfbeeldingNietLezen.arg(fileName));
    const QFileInfo info(fileName);
    const QString bmp = info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1String(".bmp");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP"))
        return Fail(foundationtexts::KanNietSchrijvenZonderReden.arg(bmp));
    const Outcome saved = SaveFileBytes(bmp, bytes, SaveKind::UserData);
    if (!saved)
        return Fail(CannotWriteMessage(bmp, saved.error()));
    return {};
}

bool OpenLink(const QString &text)
{
    const DesktopOpen opened = handToDesktop(text);
    if (opened == DesktopOpen::Failed)
        Beep();
    return opened == DesktopOpen::Opened;
}

QByteArray ClipboardHtmlText(const QString &fragment)
{
    // Offsets are byte offsets into the UTF-8 text; no HTML context is given. Both offset
    // fields have one width, fixed before either is filled in: six digits, more only when
    // the text needs them, so that filling a field never moves what follows it.
    const QByteArray body = fragment.toUtf8() + "\r\n";
    auto header = [](int width, qsizetype start, qsizetype end) {
        auto digits = [width](qsizetype n) { return QByteArray::number(n).rightJustified(width, '0'); };
        return "Version:0.9\r\nStartHTML:-1\r\nEndHTML:-1\r\nStartFragment:" + digits(start) +
               "\r\nEndFragment:" + digits(end) + "\r\n";
    };
    int width = 6;
    qsizetype limit = 1000000;
    while (header(width, 0, 0).size() + body.size() >= limit) {
        ++width;
        limit *= 10;
    }
    const qsizetype start = header(width, 0, 0).size();
    return header(width, start, start + body.size()) + body;
}

void CopyHtmlToClipboard(const QString &fragment) { setClipboardHtml(fragment, ClipboardHtmlText(fragment)); }

}  // namespace havrion
