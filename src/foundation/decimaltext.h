#pragma once
// Reading a decimal number from text ("12.5", "0.034", "1.2E-5"): std::from_chars in its
// general format, the one place the program says how its files' numbers are read. The
// result, the end pointer and the error are std::from_chars's.
//
// A reader of its own was measured against it in one run over the numbers of the program's
// files (a 2,000-feed list in the component text form and the collection's feeds): it was
// not 1.5 times faster, too little to keep a second implementation of a standard routine.

#include <charconv>

namespace havrion {

inline std::from_chars_result ReadDecimal(const char *first, const char *last, double &value)
{
    return std::from_chars(first, last, value, std::chars_format::general);
}

}  // namespace havrion
