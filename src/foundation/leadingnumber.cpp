#include "foundation/leadingnumber.h"

#include <charconv>
#include <cmath>

#include "foundation/decimaltext.h"

namespace havrion {

namespace {

inline bool asciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

double LeadingReal(const char *begin, const char *end)
{
    const char *p = begin;
    while (p < end && *p == ' ')
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    const char *start = p;
    int mantissa = 0;
    while (p < end && asciiDigit(char16_t(*p))) {
        ++p;
        ++mantissa;
    }
    if (p < end && *p == '.') {
        ++p;
        while (p < end && asciiDigit(char16_t(*p))) {
            ++p;
            ++mantissa;
        }
    }
    if (mantissa == 0)
        return 0.0;
    const char *numberEnd = p;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        if (p < end && asciiDigit(char16_t(*p))) {
            while (p < end && asciiDigit(char16_t(*p)))
                ++p;
            numberEnd = p;
        }
    }
    // The number is correctly rounded; a value too large or too small for a double
    // (a non-zero number that would read as 0) gives 0.
    double value = 0;
    const auto res = ReadDecimal(start, numberEnd, value);
    if (res.ec != std::errc() || res.ptr != numberEnd || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}

double LeadingReal(const QString &text)
{
    // Only ASCII can belong to the number: the characters up to the first other one.
    char buffer[128];
    std::string longText;
    const qsizetype n = text.size();
    qsizetype length = 0;
    while (length < n && text.at(length).unicode() < 128)
        ++length;
    char *bytes = buffer;
    if (length > qsizetype(sizeof buffer)) {
        longText.resize(size_t(length));
        bytes = longText.data();
    }
    for (qsizetype i = 0; i < length; ++i)
        bytes[i] = char(text.at(i).unicode());
    return LeadingReal(bytes, bytes + length);
}

}  // namespace havrion
