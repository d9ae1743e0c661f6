/*
 * Sends notices to a debug category that QtInfoMsg silences by default.
 */
#include "foundation/developernotice.h"

namespace havrion {

Q_LOGGING_CATEGORY(lcDeveloper, "havrion.developer", QtInfoMsg)

void DeveloperNotice(const QString &text) { qCDebug(lcDeveloper).noquote() << text; }

}  // namespace havrion
