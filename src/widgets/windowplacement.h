#pragma once
// Where a window stands when it is shown: centred on its screen, or centred on the window
// that owns it (a dialog over the main window). The frame counts, so the whole window,
// title bar included, sits in the middle; a window larger than the area keeps its top-left
// corner inside it.

#include <QSize>

class QMdiArea;
class QWidget;

namespace havrion {

// Centres the window on the available area of its screen (the primary screen when it has
// none yet).
void CentreOnScreen(QWidget *window);

// Centres the window on the window of `owner`; on the screen when there is no owner or the
// owner is not shown.
void CentreOnOwner(QWidget *window, const QWidget *owner);

// Places a window at the top left of its area: the MDI frame it sits in at the top left
// of the MDI area, a window of its own at 0, 0.
void PlaceAtTopLeft(QWidget *window);

// Gives the MDI frame the window sits in the size asked for (its present size when none is
// given), within its MDI area, and moves it inside the area: no part of a window opens
// behind the area's scroll bars. The frame gets at least its layout's least size where the
// area has room for it, and never less than its minimum size. A window of its own is
// resized as asked.
void ResizeFrameInArea(QWidget *window, QSize size = {});

// Cascades the area's windows, each from its place in the cascade no larger than the area
// has room for (shrunk towards its layout's least size, then moved in where even that does
// not fit): a cascaded window never reaches past the area's edge.
void CascadeInsideArea(QMdiArea *area);

// The width a window of its own needs for its whole title in its title bar: the caption as
// the window system shows it (the program's name after it) in a bold face, beside the
// title bar's icon and its three buttons; no more than its screen's width.
int TitleBarWidth(const QWidget *window);

// How much wider and taller the window would have to be for each of its shown scroll
// areas to show its content whole (0 where it does already).
QSize ScrolledContentLack(const QWidget *window);

}  // namespace havrion
