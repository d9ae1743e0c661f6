#pragma once
// The horse windows of the main window: THest.OpprettfrmHorseInfo opens a horse's window
// through the hook installed here, as an MDI child of the main window's MDI area. A horse
// has one window at most; asking again brings the open one to the front.

class QMdiArea;

namespace havrion {

class THest;
class TfrmHorseInfo;

// Installs the horse-window hook (other hooks stay as they are).
void InstallHorseWindows(QMdiArea *area);
// The open window of the horse in the MDI area, nullptr when none.
TfrmHorseInfo *HorseWindowOf(QMdiArea *area, const THest *horse);

}  // namespace havrion
