/*
 * Keeps two flags for the whole process, shop mode and staff presence, and answers the permission
 * questions from both through ShopStaffPresent. Each setter changes its flags first and then
 * passes the new answer on to the desktop handover, which would otherwise keep the old state.
 */
#include "foundation/shopmode.h"

#include "foundation/preferences.h"
#include "platform/desktopshell.h"

namespace havrion {
namespace {
bool g_shopMode = false;
bool g_staffPresent = false;

// A shop's customer reaches nothing of the desktop through the program.
void shutDesktopForCustomers() { SetDesktopHandoverShut(!ShopStaffPresent()); }

}  // namespace

bool ShopMode() { return g_shopMode; }

void SetShopMode(bool on)
{
    g_shopMode = on;
    // Cleared when the mode goes on and when it goes off, so staff presence does not carry over
    // from one shop run to the next.
    g_staffPresent = false;
    shutDesktopForCustomers();
}

bool ShopStaffPresent() { return !g_shopMode || g_staffPresent; }

void SetShopStaffPresent(bool present)
{
    g_staffPresent = present;
    shutDesktopForCustomers();
}

bool FileDialogAllowed() { return ShopStaffPresent(); }

bool MailWindowAllowed() { return ShopStaffPresent(); }

bool ShopModeRequested(const QStringList &arguments)
{
    // The first argument is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments.at(i) == QLatin1String(ShopModeSwitch))
            return true;
    return false;
}

QString ShopSaveDirectory() { return TPreferences::RootFolder() + QStringLiteral("ShopSave/"); }

QString ShopBackupDirectory() { return TPreferences::UserAppDataFolder() + QStringLiteral("ShopBackup/"); }

}  // namespace havrion
