#pragma once
// The horse windows in the program's window manager: THest::OpprettfrmHorseInfo opens a
// horse's window through it, as an MDI child of the main window's MDI area. A horse has one
// window at most; asking again brings the open one to the front.

#include "windows/horse/frmhorseinfo.h"

namespace havrion {

class WindowManager;

// Registers the horse window (made with these services) with the window manager.
void RegisterHorseWindow(WindowManager &windows, HorseWindowServices services = {});
// The open window of the horse, nullptr when none.
TfrmHorseInfo *HorseWindowOf(const THest *horse);

}  // namespace havrion
