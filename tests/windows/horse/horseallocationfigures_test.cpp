// The horse window's allocation page as the program opens it on a 1366 x 768 screen: the
// nutrient bars say which figures rest on unknown values, every slice of the ration's pie
// carries its label inside the chart, and the page needs no scroll bars.

#include <gtest/gtest.h>

#include <QChartView>
#include <QGraphicsTextItem>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPieSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/mainformsize.h"
#include "foundation/nationaltables.h"
#include "horses/hest.h"
#include "horses/rasjonsgrafikk.h"
#include "shell/maintree.h"
#include "shell/registertreemodel.h"
#include "widgets/picturelabel.h"
#include "widgets/windowmanager.h"
#include "windows/horse/frmhorseinfo.h"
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

// What the pie draws as its slices' labels, each with where it lies in the chart's scene.
QList<QGraphicsTextItem *> drawnLabels(QChartView *view)
{
    QList<QGraphicsTextItem *> labels;
    for (QGraphicsItem *item : view->scene()->items())
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item);
            text && text->isVisible() && !text->toPlainText().isEmpty())
            labels << text;
    return labels;
}

// Hay 8 kg, oats 2 kg and a mineral mix of 100 g: the pie's three slices each show their
// label whole inside the chart, where the user sees it: in the window as it opens, and with
// the least room the page gives the chart.
TEST_F(HorseAllocationFiguresTest, EveryPieSliceShowsItsLabelInsideTheChart)
{
    world().horse(QStringLiteral("Blesen"))->ForListe()->FinnForNodeFraNavn(QStringLiteral("Haver"))->SetTildeltKg(2.0);
    TfrmHorseInfo *window = openAllocationPage();
    ASSERT_NE(window, nullptr);
    auto *view = window->findChild<QChartView *>(QStringLiteral("FeedCompChart"));
    ASSERT_NE(view, nullptr);
    auto *pie = qobject_cast<QPieSeries *>(view->chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(pie->count(), 3);
    const auto insideView = [view] {
        const QRectF seen = view->mapToScene(view->viewport()->rect()).boundingRect();
        QStringList outside;
        const QList<QGraphicsTextItem *> labels = drawnLabels(view);
        for (QGraphicsTextItem *label : labels)
            if (!seen.contains(label->sceneBoundingRect()))
                outside << label->toPlainText();
        return labels.size() == 3 && outside.isEmpty();
    };
    QTRY_VERIFY2(insideView(), "a slice's label lies outside the chart");
    QWidget *pane = view->parentWidget();
    ASSERT_NE(pane, nullptr);
    pane->setFixedSize(pane->minimumSize());
    QTRY_VERIFY2(insideView(), "with the least room, a slice's label lies outside the chart");
    QStringList texts;
    for (QGraphicsTextItem *label : drawnLabels(view))
        texts << label->toPlainText();
    const QString all = texts.join(QLatin1Char('|'));
    for (const char *part : {"Ruwvoer", "Krachtvoer", "Graan", "Vitaminen en mineralen"})
        EXPECT_TRUE(all.contains(QLatin1String(part))) << part << " in " << all.toStdString();
}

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
