#include "register/proxysettingsstart.h"

#include "foundation/notices.h"
#include "foundation/proxyparams.h"
#include "foundation/usermessages.h"

namespace havrion {

void LoadUserProxySettings(UserMessages &messages)
{
    Result<Reported<std::unique_ptr<TProxyParams>>> read = ReadUserProxySettings();
    if (!read) {
        messages.error(read.error());
        SetUserProxyParams(nullptr);
        return;
    }
    Reported<std::unique_ptr<TProxyParams>> found = read.take();
    // A file that is no proxy-settings file is told, and the question still comes, with
    // empty settings: Yes then means no proxy.
    Tell(messages, found.notices);
    std::unique_ptr<TProxyParams> params = std::move(found.value);
    if (!params)
        return;
    if (messages.question(UserProxySettingsQuestion(*params), false) == UserMessages::Answer::Yes)
        SetUserProxyParams(std::move(params));
    else
        SetUserProxyParams(nullptr);
}

}  // namespace havrion
