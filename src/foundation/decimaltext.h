#pragma once
// Reading a decimal number from text, as std::from_chars does in its general format, but
// quick for the numbers the program's files are full of ("12.5", "0.034", "1.2E-5").
// A number of at most 19 significant digits whose value is a whole number below 2^53
// times or divided by a power of ten up to 10^22 is exact in one multiplication or
// division, which rounds correctly; any other text goes to std::from_chars. The result,
// the end pointer and the error are those of std::from_chars in every case.

#include <charconv>
#include <cstdint>

namespace havrion {

inline std::from_chars_result ReadDecimal(const char *first, const char *last, double &value)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char *p = first;
    const bool negative = p < last && *p == '-';
    if (negative)
        ++p;
    std::uint64_t mantissa = 0;
    int significant = 0;  // digits from the first non-zero one on
    int exponent = 0;
    bool anyDigit = false;
    for (; p < last && unsigned(*p - '0') < 10; ++p) {
        anyDigit = true;
        if (significant || *p != '0')
            ++significant;
        mantissa = mantissa * 10 + unsigned(*p - '0');
    }
    if (p < last && *p == '.') {
        ++p;
        for (; p < last && unsigned(*p - '0') < 10; ++p) {
            anyDigit = true;
            if (significant || *p != '0')
                ++significant;
            mantissa = mantissa * 10 + unsigned(*p - '0');
            --exponent;
        }
    }
    if (!anyDigit || significant > 19)
        return std::from_chars(first, last, value, std::chars_format::general);
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char *q = p + 1;
        const bool negativeExponent = q < last && *q == '-';
        if (q < last && (*q == '-' || *q == '+'))
            ++q;
        if (q == last || unsigned(*q - '0') >= 10)
            return std::from_chars(first, last, value, std::chars_format::general);
        int written = 0;
        for (; q < last && unsigned(*q - '0') < 10; ++q) {
            if (written > 1000)
                return std::from_chars(first, last, value, std::chars_format::general);
            written = written * 10 + (*q - '0');
        }
        exponent += negativeExponent ? -written : written;
        p = q;
    }
    if (mantissa > (std::uint64_t(1) << 53) || exponent < -22 || exponent > 22)
        return std::from_chars(first, last, value, std::chars_format::general);
    double result = double(mantissa);
    if (exponent < 0)
        result /= kPowers[-exponent];
    else
        result *= kPowers[exponent];
    value = negative ? -result : result;
    return {p, std::errc()};
}

}  // namespace havrion
