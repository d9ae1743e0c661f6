#pragma once
// The register-wide work of the welcome window and the preferences dialog: switching the
// active save folder, and putting another energy and protein setting in force with every
// feed list, stable and horse of the register converted to it.

#include <QString>
#include <QStringList>

#include "platform/result.h"

namespace havrion {

class ModelRegister;
class TEnergyProteinObj;
class TForListe;
class UserMessages;

// What the register holds after a switch of the save folder.
struct SaveFolderSwitch {
    // The new folder's start error list (faulty horses, unreadable files).
    QStringList errors;
    // The guaranty feed list in the register after the switch; nullptr when none.
    TForListe *guaranty = nullptr;
};

// Takes the folder into use as the active save folder: the folder is created when missing,
// the guaranty feed list file is copied into its feeds folder, and its feed lists, stables
// and horses are loaded aside; only when that succeeded does the register let go of what
// it held and take the new folder's objects. A folder that cannot be created or read (or
// whose loading fails) leaves the register and ActiveSaveDirectory as they were, and the
// reason names the folder. The loading's messages (and a guaranty file that could not be
// copied) go to `messages`, as the start's do.
// The caller has closed the windows over the register's objects and let go of its own
// references to them.
Result<SaveFolderSwitch> SwitchSaveFolder(ModelRegister &reg, const QString &folder, UserMessages &messages);

// Makes a copy of the setting the one in force, then converts every feed list of the
// register (but the guaranty list), every stable's list and every horse's list to it and
// saves them (a stable's list with its stable, a horse in its stable with its requirement
// and ration result computed anew, a loose list to its own file). The reasons of saves
// that failed are returned.
QStringList ConvertRegisterToSetting(ModelRegister &reg, const TEnergyProteinObj &setting, int countryNo);

}  // namespace havrion
