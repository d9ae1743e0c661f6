#pragma once
// The kilos of a feed a file may give.

#include <QString>

namespace havrion {

// The most kilos of one feed a ration holds a day: the most the windows take (their amount
// fields end at 9,999.99). A file the program wrote from what a window took reads again.
inline constexpr double MostKilosPerDay = 9999.99;

// Why kilos of a feed that a file gives cannot be taken: below 0, or more than any ration
// holds (MostKilosPerDay); `written` is the kilos as the file gives them. Empty when they can.
QString RefusedKilos(double kilos, const QString &written);

namespace feedxmltexts {
// A file's kilos of a feed past what any ration holds: %1 the kilos as the file gives them,
// %2 the most a ration holds (with the file's other messages in feedxmltexts.cpp).
extern const QString TeVeelKilos;
}  // namespace feedxmltexts

}  // namespace havrion
