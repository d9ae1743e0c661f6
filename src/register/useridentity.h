#pragma once
// The user of this installation towards the maker's web service as the preferences dialog
// edits it (ReadUserIdentity in programstart.h reads it at the start).

#include <QString>

#include "platform/result.h"
#include "register/programstart.h"

namespace havrion {

// The user's entries: the number as typed (blanks dropped; empty means none) and the name.
// The reason when the number is not a positive whole number.
Result<UserIdentity> UserIdentityFromEntries(const QString &numberText, const QString &name);
// Writes the identity to the file (UTF-8, the form ReadUserIdentity reads) and makes it the
// run's: the usage log, My page and the splash use it from now on.
Outcome SaveUserIdentity(const QString &iniFile, const UserIdentity &identity);

}  // namespace havrion
