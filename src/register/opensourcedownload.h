#pragma once
// The open-source feed list's download (the main window's open-source download command):
// the country's list file is fetched from the resource server into the feeds folder and
// the tree's open-source feed list is read anew from it.

#include <QDate>
#include <QString>

#include "platform/result.h"

namespace havrion {

class HttpClient;
class ModelRegister;
class TForListe;
class TOpenSourceController;

// The diagnostics text shown before the download: the country, whether the list file
// exists, the last download date and the index's last list update (dates dd/mm/yyyy).
QString OpenSourceDiagnosticsText(int country, const QString &listFile, bool exists, const QDate &lastDownload,
                                  const QDate &lastListUpdate);

// The list file is there and the index names no newer list than the one downloaded last:
// the user is asked before it is overwritten.
bool OpenSourceListIsCurrent(bool exists, const QDate &lastListUpdate, const QDate &lastDownload);

// GET of the country's list file from the product-data folder of the resource server into
// the feeds folder (replaced only by a reply that reads as a feed list); then the
// register's open-source feed list is read anew from the file and the preferences'
// OpenSourceLastDownloadDate becomes `today`. Gives the message for the user, the list's
// name and "Download is afgerond", or the failure; a failed request leaves the file and
// the list as they were.
Result<QString> DownloadAndInstallOpenSourceFile(HttpClient &http, ModelRegister &reg, int country, const QDate &today);

}  // namespace havrion
