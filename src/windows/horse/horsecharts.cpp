#include "windows/horse/horsecharts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QPluginLoader>
#include <QWidget>

#include "platform/ownlibraryfolders.h"

namespace havrion {

QString HorseChartMissingText(const QString &reason)
{
    return QCoreApplication::translate("windowtexts", "De grafiek kan niet worden getoond: %1").arg(reason);
}

QString HorseChartLibraryName() { return QStringLiteral("libhavrion_horsecharts.so"); }

QStringList HorseChartLibraryFolders()
{
    return OwnLibraryFolders(QStringLiteral(HAVRION_CHART_LIBRARY_RELATIVE_DIR),
                             QStringLiteral(HAVRION_CHART_LIBRARY_BUILD_DIR), QStringLiteral(HAVRION_BUILD_ROOT));
}

Result<HorseChartMaker *> LoadHorseCharts(const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString file = QDir(folder).filePath(HorseChartLibraryName());
        if (!QFileInfo::exists(file))
            continue;
        QPluginLoader loader(file);
        QObject *plugin = loader.instance();
        if (!plugin)
            return Fail(loader.errorString());
        if (auto *maker = qobject_cast<HorseChartMaker *>(plugin))
            return maker;
        return Fail(QStringLiteral("%1 does not offer the horse window's charts").arg(file));
    }
    return Fail(
        QStringLiteral("%1 was not found in %2").arg(HorseChartLibraryName(), folders.join(QStringLiteral(", "))));
}

const Result<HorseChartMaker *> &HorseCharts()
{
    static const Result<HorseChartMaker *> charts = LoadHorseCharts(HorseChartLibraryFolders());
    return charts;
}

QWidget *PlaceHorseChart(QWidget *view, QWidget *holder, const QString &name, const QString &missingReason)
{
    if (view) {
        view->setObjectName(name);
        holder->layout()->addWidget(view);
        return view;
    }
    auto *missing = new QLabel(HorseChartMissingText(missingReason), holder);
    missing->setObjectName(name + QStringLiteral("Missing"));
    missing->setWordWrap(true);
    missing->setAlignment(Qt::AlignCenter);
    holder->layout()->addWidget(missing);
    return nullptr;
}

}  // namespace havrion
