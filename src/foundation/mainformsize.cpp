#include "foundation/mainformsize.h"

#include <cmath>

namespace havrion {

QSize FirstStartMainFormSize(QSize screen)
{
    // Halves round to the even number.
    return {int(std::nearbyint(screen.width() * 0.95)), int(std::nearbyint(screen.height() * 0.92))};
}

}  // namespace havrion
