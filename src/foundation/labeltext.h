#pragma once

#include <QString>

namespace havrion {

// The model's texts break their lines with CR (or CR LF), as the old program's labels
// and message boxes took them; Qt's labels and message boxes want LF. The text with every
// CR LF and every lone CR made one LF. A header of its own, needing Qt Core only: the
// chart library, which links nothing of the program, uses it too.
inline QString LabelText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace havrion
