#include "shell/startcommand.h"

#include <QApplication>
#include <QCursor>

#include "foundation/preferences.h"
#include "foundation/progress.h"
#include "foundation/proxyparams.h"
#include "foundation/shellstate.h"
#include "foundation/usermessages.h"
#include "horses/savefolder.h"
#include "platform/httpclient.h"
#include "register/modelregister.h"
#include "register/programstart.h"
#include "register/startloading.h"

namespace havrion {

StartCommandResult RunStartCommand(ModelRegister &reg, UserMessages &messages, int requestBudgetMs)
{
    // The Start's requests (the usage log, the feed update) share one time budget, as the
    // main window's start does: a slow server costs the Start that much at most, and the
    // run goes on off-line.
    const HttpBudget budget(vendrelHttp(), requestBudgetMs);
    // The usage log of an online run with a user number: a post that fails is told and the
    // start goes on; the reply is not used.
    const ShellState &state = shellState();
    if (state.online && state.userNumber != 0)
        if (const Result<std::optional<int>> posted =
                PostUsageLog(vendrelHttp(), state.userNumber, ShellState::ProgramVersionText());
            !posted)
            messages.error(posted.error());

    // The wait cursor while the save folder's stables and their horses are read, which takes
    // seconds for a thousand stables; the shown windows paint first, so that the main window
    // is seen meanwhile. A save folder without stables (a new user's) reads in an instant:
    // the cursor is not changed for it (making the wait cursor reads the cursor theme's
    // files), and the windows paint once, after the reading, as the start leaves them,
    // instead of once before it and again for what the reading changed.
    const bool waits = SaveFolderHoldsStables(SaveFolder::active());
    if (waits) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const UserDataStart loaded = LoadUserData(reg, messages);
    GoOfflineWhenSpent(budget, messages);
    // The progress window served the long steps; the start closes it when they are done.
    progress().dismiss();
    if (waits) {
        QApplication::restoreOverrideCursor();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    StartCommandResult result;
    result.errors = loaded.errors;
    result.guaranty = loaded.guaranty;
    result.feedlistInfo = FeedlistInfoText(loaded.guaranty);
    return result;
}

}  // namespace havrion
