#pragma once
// The main window's size at the first start, before the user has sized it.

#include <QSize>

namespace havrion {

// The main window's size on a screen of `screen` when no size was saved yet: nearly the
// whole screen, room left for the desktop's panels.
QSize FirstStartMainFormSize(QSize screen);

}  // namespace havrion
