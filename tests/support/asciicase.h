#pragma once
// The spelling of a name in the other case, for checks that look names up regardless of case.

#include <QString>

namespace havrion::test {

// The name with the case of its ASCII letters swapped; every other character kept.
inline QString swapAsciiCase(QString name)
{
    for (QChar &c : name) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
        else if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return name;
}

}  // namespace havrion::test
