#pragma once
// Reading a decimal number from text ("12.5", "0.034", "1.2E-5"): std::from_chars in its
// general format, the one place the program says how its files' numbers are read. The
// result, the end pointer and the error are std::from_chars's.
//
// The form the program writes most ("0.160714285714285700": digits, a point, digits, at
// most 19 significant digits of which at most 16 are not trailing zeros) is read without
// it: its digits as an integer below 2^53 divided by a power of ten up to 10^22 is one
// correctly rounded division of two exact numbers, the same double std::from_chars gives
// (the fast path of Clinger's algorithm). Every other form goes to std::from_chars.

#include <charconv>
#include <cstdint>

namespace havrion {

inline std::from_chars_result ReadDecimal(const char *first, const char *last, double &value)
{
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char *p = first;
    const bool negative = p < last && *p == '-';
    if (negative)
        ++p;
    std::uint64_t digits = 0;
    int significant = 0;  // digits counted into `digits` from the first non-zero one
    int decimals = 0;     // of the fraction's digits counted into `digits`
    const char *integerStart = p;
    for (; p < last && *p >= '0' && *p <= '9'; ++p) {
        digits = digits * 10 + std::uint64_t(*p - '0');
        significant += digits != 0;
    }
    bool fast = p != integerStart;
    if (fast && p < last && *p == '.') {
        const char *fractionStart = ++p;
        int zeros = 0;  // zeros not yet counted: trailing zeros of the fraction change nothing
        for (; p < last && *p >= '0' && *p <= '9'; ++p) {
            if (*p == '0') {
                ++zeros;
                continue;
            }
            for (; zeros > 0; --zeros, ++decimals) {
                digits *= 10;
                significant += digits != 0;
            }
            digits = digits * 10 + std::uint64_t(*p - '0');
            ++significant;
            ++decimals;
        }
        fast = p != fractionStart;
    }
    // An exponent, or more than 19 significant digits (which may have overflowed), goes the
    // general way.
    fast = fast && significant <= 19 && !(p < last && (*p == 'e' || *p == 'E'));
    if (fast && digits <= (std::uint64_t(1) << 53) && decimals <= 22) {
        const double magnitude = double(digits) / kPowersOfTen[decimals];
        value = negative ? -magnitude : magnitude;
        return {p, std::errc()};
    }
    return std::from_chars(first, last, value, std::chars_format::general);
}

}  // namespace havrion
