/*
 * Sets TZ unless it already exists, even empty, then has tzset read it.
 */
#include "platform/localtimezone.h"

#include <cstdlib>
#include <ctime>

namespace havrion {

bool PinLocalTimeZone()
{
    if (std::getenv("TZ"))
        return false;
    if (setenv("TZ", ":/etc/localtime", 0) != 0)
        return false;
    tzset();
    return true;
}

}  // namespace havrion
