#pragma once
// The stand-in horse picture ("cavehorse.jpg" of the shipped images folder): shown for a horse
// without a picture of its own. The program draws it itself; the shipped JPEG is this
// drawing (tests/horses/horsepicture_test.cpp checks it and writes it anew on request).

#include <QImage>

namespace havrion {

// A horse's outline in profile, walking to the left over a meadow under a pale sky, 320 x 240
// pixels, as a cave painting would show it.
QImage DrawStandInHorse();

}  // namespace havrion
