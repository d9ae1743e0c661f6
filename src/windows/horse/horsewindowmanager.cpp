/*
 * Ties horse windows to the window manager: one function registers how a horse's window is made,
 * the other finds the window a horse already has open.
 */
#include "windows/horse/horsewindowmanager.h"

#include "foundation/windowopening.h"
#include "widgets/windowmanager.h"

namespace havrion {

void RegisterHorseWindow(WindowManager &windows, HorseWindowServices services)
{
    // The factory runs long after this call returns, so it captures copies of both service sets.
    const WindowServices program = windows.services();
    windows.registerWindow<THest>(
        WindowKind::Own, [program, services](THest &horse) { return new TfrmHorseInfo(horse, program, services); });
}

TfrmHorseInfo *HorseWindowOf(const THest *horse)
{
    return horse ? qobject_cast<TfrmHorseInfo *>(OpenedWindow(*horse)) : nullptr;
}

}  // namespace havrion
