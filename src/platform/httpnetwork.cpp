#include "platform/httpnetwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QThread>

#include "platform/ownlibraryfolders.h"

namespace havrion {

QString HttpNetworkLibraryName() { return QStringLiteral("libhavrion_httpnetwork.so"); }

QStringList HttpNetworkLibraryFolders()
{
    return OwnLibraryFolders(QStringLiteral(HAVRION_HTTP_LIBRARY_RELATIVE_DIR),
                             QStringLiteral(HAVRION_HTTP_LIBRARY_BUILD_DIR), QStringLiteral(HAVRION_BUILD_ROOT));
}

HttpNetworkLoad LoadHttpNetwork(const QStringList &folders)
{
    HttpNetworkLoad load;
    for (const QString &folder : folders) {
        const QString file = QDir(folder).filePath(HttpNetworkLibraryName());
        if (!QFileInfo::exists(file))
            continue;
        QPluginLoader loader(file);
        QObject *plugin = loader.instance();
        if (!plugin) {
            load.error = loader.errorString();
            return load;
        }
        // The maker may be loaded on a preparing thread that ends soon after: it belongs to
        // the application's thread, where the clients use it.
        const QCoreApplication *app = QCoreApplication::instance();
        if (app && plugin->thread() == QThread::currentThread() && plugin->thread() != app->thread())
            plugin->moveToThread(app->thread());
        load.maker = qobject_cast<HttpNetworkMaker *>(plugin);
        if (!load.maker)
            load.error = QStringLiteral("%1 does not offer the network layer").arg(file);
        return load;
    }
    load.error =
        QStringLiteral("%1 was not found in %2").arg(HttpNetworkLibraryName(), folders.join(QStringLiteral(", ")));
    return load;
}

const HttpNetworkLoad &HttpNetworkLibrary(const QStringList &folders)
{
    static const HttpNetworkLoad library = LoadHttpNetwork(folders);
    return library;
}

const HttpNetworkLoad &HttpNetworkLibrary() { return HttpNetworkLibrary(HttpNetworkLibraryFolders()); }

}  // namespace havrion
