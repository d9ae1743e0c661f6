#pragma once
// The pictures of an MDI window's title-bar commands (restore, minimise, maximise, close)
// in the Fusion style's look, drawn by the program. Every MDI frame asks its style for these
// four while it is made, for its system menu; the Fusion style reads them from the
// toolkit's picture files each time, the drawn ones cost nothing until a menu or a
// maximised window's buttons show them, and each size is drawn once for all windows.

#include <QIcon>
#include <QStyle>

namespace havrion {

// The drawn picture of that title-bar command; a null icon for any other standard picture.
QIcon TitleBarIcon(QStyle::StandardPixmap which);

}  // namespace havrion
