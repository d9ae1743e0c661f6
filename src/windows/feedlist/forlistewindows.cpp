#include "windows/feedlist/forlistewindows.h"

#include <QMdiSubWindow>

#include "foundation/windowopening.h"
#include "register/modelregister.h"
#include "widgets/windowmanager.h"

namespace havrion {

ForListeWindows::ForListeWindows(WindowManager &windows, ModelRegister *models, QObject *parent)
    : QObject(parent), m_windows(&windows), m_models(models)
{
    m_services.models = models;
    if (m_models) {
        m_services.addGlobalFeedlist = [this](std::unique_ptr<TForListe> list) {
            if (m_models)
                m_models->AddGlobalFeedlist(std::move(list));
        };
        m_services.deleteFeedlist = [this](TForListe &list) {
            if (!m_models)
                return;
            // The window closes without a question, then the list goes with its file.
            CloseWindows(list);
            list.SlettForlisteFiler();
            m_models->TakeForliste(&list);
        };
    }
    windows.registerWindow<TForListe>(
        WindowKind::Own,
        [this, program = windows.services()](TForListe &list) -> QWidget * {
            // A large list shows the reading of its feeds, which the user may stop: then no
            // window opens and the list stays as it was. So it stays when there was no memory
            // for its feeds, and the user is told.
            if (!list.ReadFeedsUnlessStopped()) {
                if (const Outcome read = list.LastFeedsRead(); !read)
                    program.messages().error(read.error());
                return nullptr;
            }
            return new TForListeInfo(list, program, m_services);
        },
        WindowManager::Place::Mdi, this);
}

ForListeWindows::~ForListeWindows() = default;

TForListeInfo *ForListeWindows::windowOf(const TForListe &list)
{
    return qobject_cast<TForListeInfo *>(OpenedWindow(list));
}

QMdiSubWindow *ForListeWindows::subWindowOf(const TForListeInfo *window)
{
    return window ? window->mdiFrame() : nullptr;
}

TForListeInfo *ForListeWindows::open(TForListe &list)
{
    return m_windows ? qobject_cast<TForListeInfo *>(m_windows->open(list)) : nullptr;
}

}  // namespace havrion
