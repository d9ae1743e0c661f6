#pragma once
// Notices meant for the program's developers (an operation that this model does not have
// yet, a command whose design is open): they go to the debug logging category
// "havrion.developer", never to the user. Switch them on with
// QT_LOGGING_RULES="havrion.developer.debug=true".

#include <QLoggingCategory>
#include <QString>

namespace havrion {

Q_DECLARE_LOGGING_CATEGORY(lcDeveloper)

void DeveloperNotice(const QString &text);

}  // namespace havrion
