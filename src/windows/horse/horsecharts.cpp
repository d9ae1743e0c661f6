#include "windows/horse/horsecharts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QPluginLoader>
#include <QWidget>

namespace havrion {

QString HorseChartMissingText(const QString &reason)
{
    return QCoreApplication::translate("windowtexts", "De grafiek kan niet worden getoond: %1").arg(reason);
}

QString HorseChartLibraryName() { return QStringLiteral("libhavrion_horsecharts.so"); }

QStringList HorseChartLibraryFolders()
{
    // Both folders come from the build: the installed library folder relative to the
    // installed program's, and the folder the build puts the library in. The second only
    // for a program that runs from the build tree itself: an installed program loads no code
    // from a build folder that may not be there, or may be someone else's.
    const QString program = QDir::cleanPath(QCoreApplication::applicationDirPath());
    QStringList folders{QDir::cleanPath(program + QStringLiteral("/" HAVRION_CHART_LIBRARY_RELATIVE_DIR))};
    const QString buildRoot = QDir::cleanPath(QStringLiteral(HAVRION_BUILD_ROOT));
    const QString built = QDir::cleanPath(QStringLiteral(HAVRION_CHART_LIBRARY_BUILD_DIR));
    if (program.startsWith(buildRoot + QLatin1Char('/')) && !folders.contains(built))
        folders.append(built);
    return folders;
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
