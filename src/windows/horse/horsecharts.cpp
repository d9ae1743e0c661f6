/*
 * Finds the plugin library that draws the charts, checks that it offers the HorseChartMaker
 * interface and keeps the outcome for the rest of the run. PlaceHorseChart then puts either the
 * finished view or a label with the reason into the page's layout.
 */
#include "windows/horse/horsecharts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QWidget>

#include "platform/ownlibraryfolders.h"
#include "windows/common/windowtexts.h"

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
    const Result<OwnLibrary> library = LoadOwnLibrary(HorseChartLibraryName(), folders);
    if (!library)
        return Fail(library.error());
    // The cast matches the interface id of Q_DECLARE_INTERFACE, so a plugin with another id gives
    // nullptr and ends in the error below.
    if (auto *maker = qobject_cast<HorseChartMaker *>(library->plugin))
        return maker;
    return Fail(windowtexts::GeenGrafiekenBibliotheek.arg(library->file));
}

const Result<HorseChartMaker *> &HorseCharts()
{
    // A failure is kept as well: a library installed later is found only after a restart.
    static const Result<HorseChartMaker *> charts = LoadHorseCharts(HorseChartLibraryFolders());
    return charts;
}

QWidget *PlaceHorseChart(QWidget *view, QWidget *holder, const QString &name, const QString &missingReason)
{
    if (view) {
        view->setObjectName(name);
        // The holder must already have a layout; addWidget makes the view a child of it.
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
