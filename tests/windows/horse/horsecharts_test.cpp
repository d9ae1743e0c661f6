#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QFile>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QXYSeries>
#include <dlfcn.h>
#include <zlib.h>

#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/hestforing.h"
#include "horses/weighingrules.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horsecharts.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion {
namespace {

// The library the program finds (built beside the tests) draws both charts.
TEST(HorseChartLibraryTest, TheProgramsFoldersHoldTheLibraryThatDrawsBothCharts)
{
    const Result<HorseChartMaker *> &charts = HorseCharts();
    ASSERT_TRUE(charts) << charts.error().toStdString();
    EXPECT_EQ(&HorseCharts(), &charts) << "loaded once";

    QWidget holder;
    new QVBoxLayout(&holder);
    QWidget *pie = PlaceHorseChart(charts.value()->newPieChart(&holder), &holder, QStringLiteral("Pie"), QString());
    auto *view = qobject_cast<QChartView *>(pie);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), QStringLiteral("Pie"));
    EXPECT_EQ(holder.layout()->indexOf(view), 0);
    charts.value()->setPieSlices(pie, {{QStringLiteral("Hooi\r80 %"), 80, QColor(Qt::green)},
                                       {QStringLiteral("Haver"), 20, QColor(Qt::yellow)}});
    auto *series = qobject_cast<QPieSeries *>(view->chart()->series().value(0));
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->count(), 2);
    EXPECT_EQ(series->slices().at(0)->label(), QStringLiteral("Hooi<br>80 %"));  // rich text: a drawn line break
    EXPECT_EQ(series->slices().at(0)->color(), QColor(Qt::green));
    EXPECT_TRUE(series->slices().at(1)->isLabelVisible());
    charts.value()->setPieSlices(pie, {{QStringLiteral("Hooi"), 100, QColor(Qt::green)}});
    EXPECT_EQ(series->count(), 1) << "the slices are replaced, not added to";

    WeightChart figures;
    figures.shown = true;
    figures.title = QStringLiteral("Blesen");
    figures.leftMax = 600;
    figures.bottomMax = QDate(2026, 12, 13);
    figures.weighings = {{QDate(2026, 1, 10), 510}, {QDate(2026, 6, 1), 525}, {QDate(2026, 6, 3), 525}};
    figures.markedWeighings = 2;
    figures.bottomMin = QDate(2026, 1, 10);
    figures.dateFormat = QStringLiteral("MM.yy");
    figures.dateTicks = 4;
    QWidget *weight = charts.value()->newWeightChart(&holder);
    charts.value()->setWeightChart(weight, figures);
    auto *weightView = qobject_cast<QChartView *>(weight);
    ASSERT_NE(weightView, nullptr);
    EXPECT_EQ(weightView->chart()->title(), QStringLiteral("Blesen"));
    ASSERT_EQ(weightView->chart()->series().size(), 1);
    EXPECT_EQ(weightView->chart()->series().at(0)->name(), QStringLiteral("Series1"));
    // The weighings have their circles; the point that only carries the line on has none.
    auto *line = qobject_cast<QXYSeries *>(weightView->chart()->series().at(0));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->pointsVisible());
    EXPECT_FALSE(line->pointConfiguration(1).contains(QXYSeries::PointConfiguration::Visibility));
    EXPECT_EQ(line->pointConfiguration(2).value(QXYSeries::PointConfiguration::Visibility), QVariant(false));
    const QList<QAbstractAxis *> dates = weightView->chart()->axes(Qt::Horizontal);
    ASSERT_EQ(dates.size(), 1);
    auto *dateAxis = qobject_cast<QDateTimeAxis *>(dates.first());
    ASSERT_NE(dateAxis, nullptr);
    EXPECT_EQ(dateAxis->format(), QStringLiteral("MM.yy"));
    EXPECT_EQ(dateAxis->tickCount(), 4);
    EXPECT_EQ(dateAxis->min().date(), QDate(2026, 1, 10));
    EXPECT_EQ(dateAxis->max().date(), QDate(2026, 12, 13));
    const QImage picture = charts.value()->weightChartPicture(figures, QSize(400, 250));
    EXPECT_EQ(picture.size(), QSize(400, 250));
}

// What the pie draws as its slices' labels (the texts of the label items in its scene).
QStringList drawnLabels(QChartView *view)
{
    QStringList texts;
    for (QGraphicsItem *item : view->scene()->items())
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible())
            texts << text->toPlainText();
    return texts;
}

// Every slice of the ration's pie shows its label, the two-line concentrate label too.
TEST(HorsePieChartTest, EverySliceShowsItsLabel)
{
    const Result<HorseChartMaker *> &charts = HorseCharts();
    ASSERT_TRUE(charts) << charts.error().toStdString();
    QWidget holder;
    new QVBoxLayout(&holder);
    QWidget *pie = PlaceHorseChart(charts.value()->newPieChart(&holder), &holder, QStringLiteral("Pie"), QString());
    auto *view = qobject_cast<QChartView *>(pie);
    ASSERT_NE(view, nullptr);
    holder.resize(700, 450);
    holder.show();
    charts.value()->setPieSlices(pie, DietPieSlices(10.0, 6.0, 3.0, 1.0, 31));
    QCoreApplication::processEvents();
    const QStringList labels = drawnLabels(view);
    for (const char *part : {"Ruwvoer", "Krachtvoer", "Graan"})
        EXPECT_TRUE(labels.join(QLatin1Char('|')).contains(QLatin1String(part)))
            << part << " in " << labels.join(QLatin1Char('|')).toStdString();
}

// The horse window's charts, each on its page.
struct ChartPageCase {
    const char *name;
    const char *page;   // the page the chart is on
    const char *chart;  // the chart view's objectName
};
void PrintTo(const ChartPageCase &c, std::ostream *os) { *os << c.name; }

class HorseChartPageTest : public test::WindowTest, public ::testing::WithParamInterface<ChartPageCase> {};

// A horse window makes a chart the first time the chart's page shows: opened and closed on
// its first page it makes none (and leaves none behind); turned to the page, the chart is
// there and draws the horse's figures of the moment.
TEST_P(HorseChartPageTest, TheChartIsMadeWhenItsPageFirstShows)
{
    const ChartPageCase &c = GetParam();
    THest *horse = world().horse(QStringLiteral("Blesen"));
    ASSERT_NE(horse, nullptr);
    horse->VektListe()->Add(QDate(2026, 1, 5), 505);  // weighings enough for the weight chart
    mainWindow().show();
    TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsHesteInformasjon");
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->findChildren<QChartView *>(), QList<QChartView *>());

    test::showPageChain(window->findChild<QWidget *>(QLatin1String(c.page)), window);
    QCoreApplication::processEvents();
    auto *view = window->findChild<QChartView *>(QLatin1String(c.chart));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(view->chart()->series().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(HorseWindow, HorseChartPageTest,
                         ::testing::Values(ChartPageCase{"RationPie", "tsAllocateFeed", "FeedCompChart"},
                                           ChartPageCase{"WeightChart", "tsVekt", "VektGraf"}),
                         [](const auto &info) { return std::string(info.param.name); });

// A folder without a usable library: the load gives the reason, and the page gets a plain
// label telling it where the chart would be.
struct MissingLibraryCase {
    const char *name;
    enum { NoFile, TextFile, OtherLibrary } file;
    const char *reasonHas;  // part of the reason, empty: any reason
};

class HorseChartLibraryMissingTest : public ::testing::TestWithParam<MissingLibraryCase> {};

TEST_P(HorseChartLibraryMissingTest, GivesTheReasonAndAPlainPage)
{
    const MissingLibraryCase &c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(HorseChartLibraryName());
    if (c.file == MissingLibraryCase::TextFile) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a library\n");
    } else if (c.file == MissingLibraryCase::OtherLibrary) {
        // A real shared library that is no Qt plugin: the one zlib's compress() lives in.
        Dl_info where{};
        ASSERT_NE(dladdr(reinterpret_cast<void *>(&compress), &where), 0);
        ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(where.dli_fname), file));
    }

    const Result<HorseChartMaker *> charts = LoadHorseCharts({folder.path()});
    ASSERT_FALSE(charts);
    EXPECT_FALSE(charts.error().isEmpty());
    EXPECT_TRUE(charts.error().contains(QString::fromUtf8(c.reasonHas))) << charts.error().toStdString();

    QWidget holder;
    new QVBoxLayout(&holder);
    EXPECT_EQ(PlaceHorseChart(nullptr, &holder, QStringLiteral("VektGraf"), charts.error()), nullptr);
    auto *missing = holder.findChild<QLabel *>(QStringLiteral("VektGrafMissing"));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->text(), HorseChartMissingText(charts.error()));
    EXPECT_EQ(holder.findChild<QChartView *>(), nullptr);
}

const MissingLibraryCase kMissingLibraryCases[] = {
    {"NoFile", MissingLibraryCase::NoFile, "libhavrion_horsecharts.so is niet gevonden"},
    {"TextFile", MissingLibraryCase::TextFile, "libhavrion_horsecharts.so"},
    {"OtherLibrary", MissingLibraryCase::OtherLibrary, ""},
};

INSTANTIATE_TEST_SUITE_P(Folders, HorseChartLibraryMissingTest, ::testing::ValuesIn(kMissingLibraryCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion
