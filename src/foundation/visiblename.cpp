#include "foundation/visiblename.h"

namespace havrion {

QString VisibleName(const QString &name)
{
    QString shown;
    shown.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20)
            shown += QChar(char16_t(0x2400 + u));  // the Control Pictures block: U+2400 + the code
        else if (u == 0x7f)
            shown += QChar(char16_t(0x2421));
        else if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("<U+%1>").arg(QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0')));
        else
            shown += c;
    }
    return shown;
}

}  // namespace havrion
