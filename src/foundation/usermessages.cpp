#include "foundation/usermessages.h"

namespace havrion {
namespace {

class SilentMessages final : public UserMessages {
public:
    void information(const QString &) override {}
    void warning(const QString &) override {}
    void error(const QString &) override {}
    Answer question(const QString &, bool withCancel) override { return withCancel ? Answer::Cancel : Answer::No; }
    bool inputText(const QString &, const QString &, QString &) override { return false; }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString folderName(const QString &, const QString &) override { return {}; }
};

SilentMessages g_silent;
UserMessages *g_current = &g_silent;

}  // namespace

UserMessages &userMessages() { return *g_current; }

void setUserMessages(UserMessages *messages) { g_current = messages ? messages : &g_silent; }

}  // namespace havrion
