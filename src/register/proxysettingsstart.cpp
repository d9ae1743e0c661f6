#include "register/proxysettingsstart.h"

#include "foundation/proxyparams.h"
#include "foundation/usermessages.h"

namespace havrion {

void LoadUserProxySettings(UserMessages &messages)
{
    Result<std::unique_ptr<TProxyParams>> read = ReadUserProxySettings();
    if (!read) {
        messages.error(read.error());
        SetUserProxyParams(nullptr);
        return;
    }
    std::unique_ptr<TProxyParams> params = read.take();
    if (!params)
        return;
    if (messages.question(UserProxySettingsQuestion(*params), false) == UserMessages::Answer::Yes)
        SetUserProxyParams(std::move(params));
    else
        SetUserProxyParams(nullptr);
}

}  // namespace havrion
