#pragma once
// The start's proxy step: the user's saved proxy settings, used when the user agrees.

namespace havrion {

class UserMessages;

// When the user's file exists, asks whether to use it and keeps it in UserProxyParams on
// Yes. A file that is no proxy-settings file gives an error message with its path, then
// the question with empty settings (Yes: no proxy). A port that cannot be read gives an
// error message with its path and no question; the default settings then stay. The
// question and the messages go to `messages`.
void LoadUserProxySettings(UserMessages &messages);

}  // namespace havrion
