// The horse window's allocation page as the program opens it on a 1366 x 768 screen: the
// nutrient bars say which figures rest on unknown values, every slice of the ration's pie
// carries its label inside the chart, and the page needs no scroll bars.

#include <gtest/gtest.h>

#include <QChartView>
#include <QGraphicsTextItem>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/mainformsize.h"
#include "foundation/nationaltables.h"
#include "horses/hest.h"
#include "horses/hestforing.h"
#include "horses/rasjonsgrafikk.h"
#include "shell/maintree.h"
#include "shell/registertreemodel.h"
#include "widgets/picturelabel.h"
#include "widgets/windowmanager.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horsecharts.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

class HorseAllocationFiguresTest : public WindowTest {
protected:
    // The main window at the size the first start gives it on a 1366 x 768 screen, and
    // Blesen's window opened from the tree as a user opens it, on its allocation page.
    TfrmHorseInfo *openAllocationPage()
    {
        mainWindow().resize(FirstStartMainFormSize(QSize(1366, 768)));
        mainWindow().show();
        THest *horse = world().horse(QStringLiteral("Blesen"));
        horse->SetNyopprettet(false);
        MainTree &tree = mainTree(&mainWindow());
        tree.OpenNode(tree.registerModel()->indexOf(horse));
        auto *window = qobject_cast<TfrmHorseInfo *>(mainWindow().windowManager().windowOf(*horse));
        if (!window)
            return nullptr;
        showPageChain(window->findChild<QWidget *>(QStringLiteral("tsAllocateFeed")), window);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return window;
    }

    // Blesen is fed these feeds of the guaranty list, and nothing else.
    void feedFromGuarantyList(const QList<QPair<QString, double>> &feeds)
    {
        TForListe *guaranty = nullptr;
        for (TForListe *list : reg().GlobaleForlister())
            if (list->ErGarantiForliste())
                guaranty = list;
        ASSERT_NE(guaranty, nullptr);
        THest *horse = world().horse(QStringLiteral("Blesen"));
        while (horse->ForListe()->AntallFor() > 0)
            horse->ForListe()->Remove(horse->ForListe()->GetFor(0));
        for (const auto &[name, kg] : feeds) {
            const TFor *feed = guaranty->FinnForNodeFraNavn(name);
            ASSERT_NE(feed, nullptr) << name.toStdString();
            TFor *given = feed->Autokopier(horse->ForListe());
            given->SetValgt(true);
            given->SetTildeltKg(kg);
            horse->ForListe()->Add(given);
        }
    }
};

// Hay and oats of the guaranty list have no vitamin figures: the bars of vitamins A, D, E,
// B1 and B2 say that their figures are unknown, as the ration report does, and the page
// shows the picture the horse's figures draw.
TEST_F(HorseAllocationFiguresTest, VitaminBarsOfHayAndOatsSayTheirFiguresAreUnknown)
{
    feedFromGuarantyList({{QStringLiteral("Hooi, vroege snede"), 8.0}, {QStringLiteral("Haver"), 2.0}});
    TfrmHorseInfo *window = openAllocationPage();
    ASSERT_NE(window, nullptr);
    THest *horse = world().horse(QStringLiteral("Blesen"));
    const std::vector<RationGraphicRow> rows = RationGraphicRows(horse->RationGraphicFigures());
    int vitamins = 0;
    for (int nutrient = 15; nutrient <= 19; ++nutrient) {
        if (!nationalTables().UseNutrientColumn[size_t(nutrient)])
            continue;
        const QString name = NationalNutrientName(nutrient);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto &r) { return r.name == name; });
        ASSERT_NE(row, rows.end()) << name.toStdString();
        EXPECT_EQ(row->note, QStringLiteral("onbekend ?")) << name.toStdString();
        // Known neither to fall short nor to be optimal: no red bar for B1 and B2.
        EXPECT_EQ(row->kind, BarUnknown) << name.toStdString();
        ++vitamins;
    }
    EXPECT_EQ(vitamins, 5);
    // Energy comes from both feeds' known figures: no mark.
    const QString energy = NationalNutrientName(0);
    const auto energyRow = std::find_if(rows.begin(), rows.end(), [&](const auto &r) { return r.name == energy; });
    ASSERT_NE(energyRow, rows.end());
    EXPECT_TRUE(energyRow->note.isEmpty());

    auto *picture = window->findChild<TPictureLabel *>(QStringLiteral("imgAllocationNutrients"));
    ASSERT_NE(picture, nullptr);
    QImage drawn;
    DrawRationGraphic(drawn, rows);
    EXPECT_EQ(picture->picture().convertToFormat(QImage::Format_RGB32), drawn);
}

// What is wrong with the pie's labels as the chart draws them, nothing when every slice's
// label is drawn whole: its full text in a shown label that lies inside the chart as the
// view shows it, clear of the other labels, with its text's ink in the picture of the view.
QStringList pieLabelFaults(QChartView *view)
{
    QStringList faults;
    auto *pie = qobject_cast<QPieSeries *>(view->chart()->series().value(0));
    if (!pie)
        return {QStringLiteral("no pie")};
    const QImage drawn = view->grab().toImage();
    QStringList wanted;
    for (QPieSlice *slice : pie->slices()) {
        QTextDocument text;
        text.setHtml(slice->label());
        wanted << text.toPlainText();
    }
    const QRectF seen = view->mapToScene(view->viewport()->rect())
                            .boundingRect()
                            .intersected(view->chart()->mapRectToScene(view->chart()->rect()));
    QList<QGraphicsTextItem *> labels;
    for (QGraphicsItem *item : view->scene()->items())
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item);
            text && text->isVisible() && !text->toPlainText().trimmed().isEmpty())
            labels << text;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QGraphicsTextItem *label = labels.at(i);
        const QString text = label->toPlainText();
        const QRectF where = label->sceneBoundingRect();
        if (!wanted.removeOne(text))
            faults << QStringLiteral("drawn, but no slice's whole label: \"%1\"").arg(text);
        if (!seen.contains(where))
            faults << QStringLiteral("\"%1\" runs out of the chart").arg(text);
        for (QGraphicsTextItem *other : labels.mid(i + 1))
            if (other->sceneBoundingRect().intersects(where))
                faults << QStringLiteral("\"%1\" and \"%2\" overlap").arg(text, other->toPlainText());
        // The label's own colour in the picture, where the label lies (the edges of small
        // letters are blended with the background).
        const QRect box = view->mapFromScene(where).boundingRect().intersected(drawn.rect());
        const QColor ink = label->defaultTextColor();
        bool inked = false;
        for (int y = box.top(); y <= box.bottom() && !inked; ++y)
            for (int x = box.left(); x <= box.right() && !inked; ++x) {
                const QColor c = drawn.pixelColor(x, y);
                inked = qAbs(c.red() - ink.red()) + qAbs(c.green() - ink.green()) + qAbs(c.blue() - ink.blue()) < 90;
            }
        if (!inked)
            faults << QStringLiteral("\"%1\" shows no text").arg(text);
    }
    for (const QString &text : wanted)
        faults << QStringLiteral("\"%1\" is not drawn").arg(text);
    return faults;
}

// The labels are drawn whole once the chart has settled.
void expectLabelsDrawnWhole(QChartView *view, const char *where)
{
    (void)QTest::qWaitFor([view] { return pieLabelFaults(view).isEmpty(); });
    const QStringList faults = pieLabelFaults(view);
    EXPECT_TRUE(faults.isEmpty()) << where << ": " << faults.join(QLatin1String("; ")).toStdString();
}

// Blesen's feeds and the kilos of each (hay, oats, minerals).
struct PieFeedsCase {
    const char *name;
    double hay, oats, minerals;
    int slices;
};
void PrintTo(const PieFeedsCase &c, std::ostream *os) { *os << c.name; }

class HorsePieLabelsTest : public HorseAllocationFiguresTest, public ::testing::WithParamInterface<PieFeedsCase> {};

// The ration's pie as the window on a 1366 x 768 screen draws it: every slice's label
// is readable, in the window as it opens and with the least room the page gives the
// chart.
TEST_P(HorsePieLabelsTest, EverySliceLabelIsDrawnWholeInsideTheChart)
{
    const PieFeedsCase &c = GetParam();
    TForListe *feeds = world().horse(QStringLiteral("Blesen"))->ForListe();
    feeds->FinnForNodeFraNavn(QStringLiteral("Weidehooi"))->SetTildeltKg(c.hay);
    feeds->FinnForNodeFraNavn(QStringLiteral("Haver"))->SetTildeltKg(c.oats);
    feeds->FinnForNodeFraNavn(QStringLiteral("Mineralenmix"))->SetTildeltKg(c.minerals);
    TfrmHorseInfo *window = openAllocationPage();
    ASSERT_NE(window, nullptr);
    auto *view = window->findChild<QChartView *>(QStringLiteral("FeedCompChart"));
    ASSERT_NE(view, nullptr);
    auto *pie = qobject_cast<QPieSeries *>(view->chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(pie->count(), c.slices);
    expectLabelsDrawnWhole(view, "in the window as it opens");
    QWidget *pane = view->parentWidget();
    ASSERT_NE(pane, nullptr);
    pane->setFixedSize(pane->minimumSize());
    expectLabelsDrawnWhole(view, "with the least room");
}

const PieFeedsCase kPieFeedsCases[] = {
    {"HayOatsAndMinerals", 8.0, 1.5, 0.1, 3},
    {"MoreOats", 8.0, 2.0, 0.1, 3},
    {"EvenHayAndOats", 4.0, 4.0, 0.0, 2},
    {"HayOnly", 8.0, 0.0, 0.0, 1},
    {"EachAThird", 3.0, 3.0, 3.0, 3},
};

INSTANTIATE_TEST_SUITE_P(Rations, HorsePieLabelsTest, ::testing::ValuesIn(kPieFeedsCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Slices the chart draws in the window's view, each a share in per cent.
struct PieSlicesCase {
    const char *name;
    std::vector<double> percents;
};
void PrintTo(const PieSlicesCase &c, std::ostream *os) { *os << c.name; }

class HorsePieSlicesTest : public HorseAllocationFiguresTest, public ::testing::WithParamInterface<PieSlicesCase> {};

// Whatever the slices, the pie in the window's view draws every label whole: one big
// slice and small ones beside it, equal slices, one slice, many slices.
TEST_P(HorsePieSlicesTest, EverySliceLabelIsDrawnWholeInTheWindowsView)
{
    TfrmHorseInfo *window = openAllocationPage();
    ASSERT_NE(window, nullptr);
    auto *view = window->findChild<QChartView *>(QStringLiteral("FeedCompChart"));
    ASSERT_NE(view, nullptr);
    const Result<HorseChartMaker *> &charts = HorseCharts();
    ASSERT_TRUE(charts);
    const QStringList names = {QStringLiteral("Ruwvoer"), QStringLiteral("Krachtvoer,\rGraan"),
                               QStringLiteral("Vitaminen en mineralen"), QStringLiteral("Ruwvoer, kuil"),
                               QStringLiteral("Krachtvoer,\rbrok"), QStringLiteral("Mineralen, extra")};
    const QColor colours[] = {Qt::darkGreen, Qt::yellow, Qt::blue, Qt::green, Qt::darkYellow, Qt::cyan};
    std::vector<DietPieSlice> slices;
    for (size_t i = 0; i < GetParam().percents.size(); ++i)
        slices.push_back({names.value(int(i)), GetParam().percents[i], colours[i]});
    charts.value()->setPieSlices(view, slices);
    expectLabelsDrawnWhole(view, "in the window's view");
}

const PieSlicesCase kPieSlicesCases[] = {
    {"OneBigTwoSmall", {83.0, 15.9, 1.1}},
    {"TwoSmallFirst", {1.1, 15.9, 83.0}},
    {"EqualThirds", {33.3, 33.3, 33.3}},
    {"OneSlice", {100.0}},
    {"ManySlices", {40.0, 20.0, 15.0, 12.0, 8.0, 5.0}},
    {"ManySmallSlices", {90.0, 2.0, 2.0, 2.0, 2.0, 2.0}},
};

INSTANTIATE_TEST_SUITE_P(Slices, HorsePieSlicesTest, ::testing::ValuesIn(kPieSlicesCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The allocation page of a window opened as the program opens it, with three feeds, fits
// its frame: its scroll area shows neither scroll bar.
TEST_F(HorseAllocationFiguresTest, TheAllocationPageFitsWithoutScrollBars)
{
    TfrmHorseInfo *window = openAllocationPage();
    ASSERT_NE(window, nullptr);
    auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("saAllocateFeed"));
    ASSERT_NE(scroll, nullptr);
    ASSERT_TRUE(scroll->isVisible());
    const QRect area = mainWindow().mdiArea()->viewport()->rect();
    EXPECT_TRUE(area.contains(window->parentWidget()->geometry()));
    const QSize least = scroll->widget()->minimumSizeHint().expandedTo(scroll->widget()->minimumSize());
    const QString sizes = QStringLiteral("page needs %1 x %2, gets %3 x %4")
                              .arg(least.width())
                              .arg(least.height())
                              .arg(scroll->viewport()->width())
                              .arg(scroll->viewport()->height());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << sizes.toStdString();
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << sizes.toStdString();
}

}  // namespace
}  // namespace havrion::test
