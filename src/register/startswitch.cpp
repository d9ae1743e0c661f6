#include "register/startswitch.h"

namespace havrion {

Q_LOGGING_CATEGORY(lcStart, "havrion.start", QtWarningMsg)

bool StartAtOnceRequested(const QStringList &arguments)
{
    // The first argument is the program itself.
    return arguments.indexOf(QLatin1String(StartAtOnceSwitch), 1) >= 0;
}

}  // namespace havrion
