#pragma once
// The program's version, written here and nowhere else: shown (splash, main window, the
// application's version), stored in feed-list and horse files, sent with the usage log and
// with the request for the feed order list. The build takes the package's version from
// this line too.

#include <QString>

namespace havrion {

inline constexpr char ProgramVersionDigits[] = "2.35";

namespace programversion_detail {
// The number the text writes: its digits as a whole number over the power of ten of its
// decimals, one correctly rounded division, so the same double as the literal.
constexpr double number(const char *text)
{
    double whole = 0;
    double scale = 1;
    bool decimals = false;
    for (; *text; ++text) {
        if (*text == '.') {
            decimals = true;
            continue;
        }
        whole = whole * 10 + (*text - '0');
        if (decimals)
            scale *= 10;
    }
    return whole / scale;
}
}  // namespace programversion_detail

inline constexpr double ProgramVersion = programversion_detail::number(ProgramVersionDigits);

inline QString ProgramVersionText() { return QString::fromLatin1(ProgramVersionDigits); }

}  // namespace havrion
