#include "windows/horse/horsewindowmanager.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "horses/hest.h"
#include "windows/horse/horsewindow.h"

namespace havrion {

TfrmHorseInfo *HorseWindowOf(QMdiArea *area, const THest *horse)
{
    if (!area || !horse)
        return nullptr;
    for (QMdiSubWindow *sub : area->subWindowList()) {
        auto *window = qobject_cast<TfrmHorseInfo *>(sub->widget());
        if (window && window->HO == horse)
            return window;
    }
    return nullptr;
}

void InstallHorseWindows(QMdiArea *area)
{
    HorseWindowHooks hooks = horseWindowHooks();
    QPointer<QMdiArea> mdi(area);
    hooks.createHorseInfo = [mdi](THest &horse) -> HorseWindow * {
        if (!mdi)
            return nullptr;
        if (TfrmHorseInfo *open = HorseWindowOf(mdi, &horse)) {
            open->bringToFront();
            return open;
        }
        auto *window = new TfrmHorseInfo(nullptr, &horse);
        QMdiSubWindow *sub = mdi->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowIcon(window->windowIcon());
        sub->show();
        window->ensureShown();
        mdi->setActiveSubWindow(sub);
        return window;
    };
    SetHorseWindowHooks(hooks);
}

}  // namespace havrion
