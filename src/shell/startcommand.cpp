#include "shell/startcommand.h"

#include <QApplication>
#include <QCursor>

#include "feeds/opensourcecontroller.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/usermessages.h"
#include "horses/modelregister.h"
#include "horses/startloading.h"
#include "platform/httpclient.h"

namespace havrion {

StartCommandResult RunStartCommand(ModelRegister &reg)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    StartLoading loader(reg);
    const ShellState &state = shellState();
    const int country = HasPreferences() ? preferences().GSpraakNr : 0;
    loader.feedSystem.online = state.online;
    loader.feedSystem.userNumber = state.userNumber;
    loader.feedSystem.http = &vendrelHttp();
    loader.feedSystem.disableFeedUpdate = HasPreferences() && preferences().DisableFeedUpdateFromVendrel;
    loader.feedSystem.guarantyName =
        state.guarantyFeedListName.isEmpty() ? GuarantyFeedListName(country) : state.guarantyFeedListName;
    loader.feedSystem.country = country;
    loader.openSourceFileName = state.openSourceFileName.isEmpty()
                                    ? TOpenSourceController::OpenSourceFeedListFileName(country)
                                    : state.openSourceFileName;
    loader.InitialiserMain2();

    QApplication::restoreOverrideCursor();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    StartCommandResult result;
    result.errors = loader.Errors;
    result.guaranty = loader.Garantiforliste;
    result.feedlistInfo = FeedlistInfoText(loader.Garantiforliste);
    // The welcome window's error page will list these; until then, one message.
    if (!result.errors.isEmpty())
        userMessages().warning(result.errors.join(QLatin1Char('\n')));
    return result;
}

}  // namespace havrion
