#pragma once
// The rules of the preferences dialog that decide a text, a list or a file: the treatment
// register's entries, the folder list and storage test of the diagnostics page, the proxy
// page's save, and the consultant's default name.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "foundation/proxyparams.h"
#include "platform/result.h"

namespace havrion {

// One register entry from the work lists: "name%comment#" per name, comments by index
// (a missing comment is empty).
QString BuildTreatmentEntry(const QStringList &names, const QStringList &comments);
// The work lists' register entry for a type, or the register unchanged when it has no
// comments at all (the entry is not rewritten then). The register grows to hold the type.
QStringList RegisterWithTreatmentEntry(QStringList treatmentRegister, int type, const QStringList &names,
                                       const QStringList &comments);
// The question before the register is saved to its file.
QString SaveTreatmentRegisterQuestion(const QString &fileName);
// The register as its file holds it: one entry a line (CR LF). The reason when it failed.
Outcome SaveTreatmentRegister(const QString &fileName, const QStringList &treatmentRegister);

// The folders of the diagnostics page, in order: key and folder.
QList<QPair<QString, QString>> DiagnosticFolders();
// Writes "test.txt" holding the folder's path into the folder and deletes it again; the
// message that tells how it went.
QString TestStorageFolder(const QString &folder);

// The proxy page's "Save settings": the fields are the default settings exactly (port as
// its decimal text) while user settings exist.
bool ProxyFieldsAreDefaults(const QString &server, const QString &port, const QString &user, const QString &password);
// The question before the user settings are dropped.
QString DeleteProxyQuestion(const TProxyParams &user);
// The fields as new user settings (server, user and password trimmed), or the reason when
// the port is no whole number from 0 to 65535.
Result<TProxyParams> ProxyFromFields(const QString &server, const QString &port, const QString &user,
                                     const QString &password);

// The user name of the installation: the login name of the system.
QString InstallationUserName();

// Writes the preferences in force to their file; the message naming the file when it
// failed (or when no preferences are in force).
Outcome WritePreferencesFile();

}  // namespace havrion
