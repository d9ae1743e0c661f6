/*
 * Holds the single start-state object of the process and forwards its static accessors to the
 * globals that own the server choice, the settings and the address book.
 */
#include "foundation/shellstate.h"

#include "foundation/adresser.h"
#include "foundation/enproobj.h"
#include "foundation/shopmode.h"
#include "foundation/webaddresses.h"

namespace havrion {

namespace {
ShellState g_state;
}  // namespace

quint8 ShellState::serverChoice() { return ServerChoice(); }
TEnergyProteinObj *ShellState::settingInForce() { return GlobalEPObject(); }
TEnProList *ShellState::settingsList() { return GlobalEPList(); }
TAdresser &ShellState::addressBook() { return GlobalAddressBook(); }

ShellState &shellState() { return g_state; }
void ResetShellState()
{
    // Only the fields of the object return to their defaults; what the accessors reach is left as
    // it is.
    g_state = ShellState();
    SetShopMode(false);
}

}  // namespace havrion
