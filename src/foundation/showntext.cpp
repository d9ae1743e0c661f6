#include "foundation/showntext.h"

#include <algorithm>

namespace havrion {

QString ShownText(const QString &text, qsizetype lineChars)
{
    lineChars = std::max<qsizetype>(lineChars, 3);
    if (text.size() <= lineChars)
        return text;
    QString shown;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        while (end < text.size() && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        if (end - at <= lineChars) {
            shown += QStringView(text).sliced(at, end - at);
        } else {
            // Its beginning and its end (where a path has its file name) around an ellipsis.
            qsizetype tail = lineChars / 3;
            qsizetype head = lineChars - tail - 1;
            if (text.at(at + head - 1).isHighSurrogate())
                --head;
            if (tail > 0 && text.at(end - tail).isLowSurrogate())
                --tail;
            shown += QStringView(text).sliced(at, head);
            shown += QChar(0x2026);
            shown += QStringView(text).sliced(end - tail, tail);
        }
        // The line's end as it stands: CR LF, or one LF or CR.
        qsizetype next = end;
        if (next < text.size())
            next +=
                text.at(next) == QLatin1Char('\r') && next + 1 < text.size() && text.at(next + 1) == QLatin1Char('\n')
                    ? 2
                    : 1;
        shown += QStringView(text).sliced(end, next - end);
        at = next;
    }
    return shown;
}

}  // namespace havrion
