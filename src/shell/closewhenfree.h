#pragma once
// The close a termination asks for (a signal) while a step of the program may be waiting in
// a window of its own (a box, the staff's set-up of a new shop, the staff's password): that
// window ends as its Cancel ends it (unsaved), and the close comes once the step has gone on
// to its end. The close is not run inside the step, which would go on over a closed program;
// boxes shown after that show as ever (the close's own questions among them).

#include <functional>

namespace havrion {

// Runs `close` at once when no window waits in a loop of its own over the program's loop;
// else ends that window and tries again a moment later.
void CloseWhenFree(std::function<void()> close);

}  // namespace havrion
