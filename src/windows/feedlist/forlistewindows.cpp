#include "windows/feedlist/forlistewindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "horses/modelregister.h"

namespace havrion {

ForListeWindows::ForListeWindows(QMdiArea *area, ModelRegister *models, QObject *parent)
    : QObject(parent), m_area(area), m_models(models)
{
    if (m_models) {
        m_services.addGlobalFeedlist = [this](std::unique_ptr<TForListe> list) {
            if (m_models)
                m_models->AddGlobalFeedlist(std::move(list));
        };
        m_services.deleteFeedlist = [this](TForListe &list) {
            if (!m_models)
                return;
            // The window closes without a question, then the list goes with its file.
            list.StartCheckSum = list.CheckSum();
            if (TForListeInfo *window = windowOf(list)) {
                if (QMdiSubWindow *sub = subWindowOf(window))
                    sub->close();
                else
                    window->close();
            }
            list.SlettForlisteFiler();
            m_models->TakeForliste(&list);
        };
    }
    ForListeWindowHooks hooks = forListeWindowHooks();
    hooks.createForListeInfo = [this](TForListe &list) -> ForListeWindow * { return createOrRaise(list); };
    SetForListeWindowHooks(std::move(hooks));
}

ForListeWindows::~ForListeWindows()
{
    ForListeWindowHooks hooks = forListeWindowHooks();
    hooks.createForListeInfo = nullptr;
    SetForListeWindowHooks(std::move(hooks));
}

TForListeInfo *ForListeWindows::windowOf(const TForListe &list)
{
    return dynamic_cast<TForListeInfo *>(list.frmForListeChild());
}

QMdiSubWindow *ForListeWindows::subWindowOf(const TForListeInfo *window)
{
    return window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
}

TForListeInfo *ForListeWindows::open(TForListe &list)
{
    list.OpprettfrmForListeChild();
    return windowOf(list);
}

TForListeInfo *ForListeWindows::createOrRaise(TForListe &list)
{
    if (TForListeInfo *open = windowOf(list)) {
        if (QMdiSubWindow *sub = subWindowOf(open)) {
            sub->showNormal();
            if (m_area)
                m_area->setActiveSubWindow(sub);
        }
        open->raise();
        return open;
    }
    if (!m_area)
        return nullptr;
    auto *window = new TForListeInfo(m_area, list, m_services);
    QMdiSubWindow *sub = m_area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(window->windowIcon());
    connect(m_area, &QMdiArea::subWindowActivated, window, [window, sub](QMdiSubWindow *active) {
        if (active == sub)
            window->FormActivate();
    });
    sub->show();
    window->FormActivate();
    return window;
}

}  // namespace havrion
