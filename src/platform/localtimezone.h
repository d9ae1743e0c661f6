#pragma once
// The local time zone, read once per run.
//
// Without TZ in the environment the C library looks at /etc/localtime on disk again at
// every local-time conversion, and Qt converts each local QDateTime it makes: loading a
// save folder makes thousands of them (every date of every feed and horse file), each with
// a file check. TZ=":/etc/localtime" names the same zone and lets the library keep what it
// read. A TZ that is already set is left as it is.
//
// Called first thing in main(), before any other thread runs (it changes the environment).
// Returns whether it set TZ. A change of the system's time zone is seen at the next start.

namespace havrion {

bool PinLocalTimeZone();

}  // namespace havrion
