#pragma once
// The charts of the horse window's pages (the ration's pie on the allocation page, the
// weight chart on the weighings page) are drawn by Qt Charts. Qt Charts and the OpenGL
// libraries it needs are large, and only these two pages use them, so they are not
// linked into the program: the chart views live in a small library of our own
// (libhavrion_horsecharts.so, a Qt plugin beside the program) that is loaded the first
// time a page with a chart shows; each page makes its chart then, so a horse window that
// is never turned to those pages neither loads the library nor keeps a chart. When it
// cannot be loaded the page stays usable and shows why there is no chart where the chart
// would be.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <vector>

#include "platform/result.h"

class QWidget;

namespace havrion {

struct DietPieSlice;
struct WeightChart;

// What the chart library offers the pages. The views it makes are QChartViews.
class HorseChartMaker {
public:
    virtual ~HorseChartMaker() = default;
    // An empty pie chart view, without legend or background.
    virtual QWidget *newPieChart(QWidget *parent) = 0;
    // The pie's slices, in order, each with its label shown.
    virtual void setPieSlices(QWidget *pieChart, const std::vector<DietPieSlice> &slices) = 0;
    // An empty weight chart view, antialiased.
    virtual QWidget *newWeightChart(QWidget *parent) = 0;
    // Draws the weight chart's figures into the view (its former chart is deleted).
    virtual void setWeightChart(QWidget *weightChart, const WeightChart &chart) = 0;
    // The weight chart drawn at a fixed size, apart from any window.
    virtual QImage weightChartPicture(const WeightChart &chart, const QSize &size) = 0;
};

// The chart library's file name, without folder.
QString HorseChartLibraryName();

// The folders the program looks in for the chart library, in order: the installed
// library folder beside the program's own, then the build tree's.
QStringList HorseChartLibraryFolders();

// Loads the chart library from the first of the folders that holds it; the reason when
// none holds a library that loads and offers the charts. Not kept: each call loads anew.
Result<HorseChartMaker *> LoadHorseCharts(const QStringList &folders);

// The chart library from the program's folders, loaded on the first call; later calls give
// the same answer.
const Result<HorseChartMaker *> &HorseCharts();

// Puts view (a chart view made by the loaded charts) into holder's layout, named name;
// without a view (the charts could not be loaded) a label there tells why, named
// name + "Missing". Returns the view.
QWidget *PlaceHorseChart(QWidget *view, QWidget *holder, const QString &name, const QString &missingReason);

// What the user reads where a chart would be, or on writing its picture, when the chart
// library cannot be loaded.
QString HorseChartMissingText(const QString &reason);

}  // namespace havrion

#define HavrionHorseChartMaker_iid "org.havrion.HorseChartMaker/1"
Q_DECLARE_INTERFACE(havrion::HorseChartMaker, HavrionHorseChartMaker_iid)
