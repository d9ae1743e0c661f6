#include "windows/horse/horsewindowmanager.h"

#include "foundation/windowopening.h"
#include "widgets/windowmanager.h"

namespace havrion {

void RegisterHorseWindow(WindowManager &windows, HorseWindowServices services)
{
    windows.registerWindow<THest>(WindowKind::Own,
                                  [services](THest &horse) { return new TfrmHorseInfo(horse, services); });
}

TfrmHorseInfo *HorseWindowOf(const THest *horse)
{
    return horse ? qobject_cast<TfrmHorseInfo *>(OpenedWindow(*horse)) : nullptr;
}

}  // namespace havrion
