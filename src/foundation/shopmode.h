#pragma once
// The shop mode: the program runs as a shop for customers (one customer's horse at a
// time). One flag for the whole run; the program's start sets it from its command line
// (ShopModeRequested) before any window exists, and every part of the program reads it.

#include <QString>
#include <QStringList>

namespace havrion {

bool ShopMode();
void SetShopMode(bool on);

// In shop mode: the staff are at the computer (they gave the password; the set-up window
// is open). A shop run starts without them. Outside shop mode always true.
bool ShopStaffPresent();
void SetShopStaffPresent(bool present);
// A file dialog may be shown: outside shop mode always, in shop mode to the staff only, so
// that no customer reaches the shop's files (a file dialog can delete and rename them).
bool FileDialogAllowed();
// The mail window may be opened: a mail of one's own, to any address, with files of one's
// choice, handed to the desktop's mail program. Outside shop mode always, in shop mode to the
// staff only: a shop's customer gets the shop's ration mail of the visit's end instead.
bool MailWindowAllowed();

// The command-line switch that starts a run in shop mode.
inline constexpr const char *ShopModeSwitch = "--shop";
// True when the program's arguments (the program's name first) hold ShopModeSwitch.
bool ShopModeRequested(const QStringList &arguments);

// Shop mode keeps its one stable in a save folder of its own, so that a shop run never
// sees (nor deletes) the stables of an ordinary run: the root folder + "ShopSave/".
QString ShopSaveDirectory();
// The backup folder written when a shop run closes: the user application-data folder +
// "ShopBackup/".
QString ShopBackupDirectory();

}  // namespace havrion
