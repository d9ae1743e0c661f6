#include "platform/httpnetwork.h"

#include <QCoreApplication>
#include <QThread>

#include "platform/ownlibraryfolders.h"
#include "platform/platformtexts.h"

namespace havrion {

QString HttpNetworkLibraryName() { return QStringLiteral("libhavrion_httpnetwork.so"); }

QStringList HttpNetworkLibraryFolders()
{
    return OwnLibraryFolders(QStringLiteral(HAVRION_HTTP_LIBRARY_RELATIVE_DIR),
                             QStringLiteral(HAVRION_HTTP_LIBRARY_BUILD_DIR), QStringLiteral(HAVRION_BUILD_ROOT));
}

HttpNetworkLoad LoadHttpNetwork(const QStringList &folders)
{
    const Result<OwnLibrary> library = LoadOwnLibrary(HttpNetworkLibraryName(), folders);
    if (!library)
        return Fail(library.error());
    QObject *plugin = library->plugin;
    // The maker may be loaded on a preparing thread that ends soon after: it belongs to
    // the application's thread, where the clients use it.
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && plugin->thread() == QThread::currentThread() && plugin->thread() != app->thread())
        plugin->moveToThread(app->thread());
    HttpNetworkMaker *maker = qobject_cast<HttpNetworkMaker *>(plugin);
    if (!maker)
        return Fail(platformtexts::GeenNetwerklaag.arg(library->file));
    return maker;
}

const HttpNetworkLoad &HttpNetworkLibrary(const QStringList &folders)
{
    static const HttpNetworkLoad library = LoadHttpNetwork(folders);
    return library;
}

const HttpNetworkLoad &HttpNetworkLibrary() { return HttpNetworkLibrary(HttpNetworkLibraryFolders()); }

}  // namespace havrion
