// One kilo edit on the horse window's allocation page, as the user makes it: the amount
// stored in the cell, the ration result recomputed and the page refreshed (nutrient bar
// picture, ration profile with its diet pie, dry-matter bar and nutrient ratios), with the
// page's widgets painted offscreen. A ration of 20 feeds. Target: under 16 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/vekt.h"
#include "horses/behovsliste.h"
#include "horses/hest.h"
#include "windows/horse/horsewindow_allocation.h"

namespace havrion {
namespace {

struct AllocationBench {
    QTemporaryDir dir;
    QObject stall;
    THest *horse = nullptr;
    std::unique_ptr<HorseAllocationPage> page;
    AllocationBench()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "allocation_bench";
        static char *argv[] = {name, nullptr};
        static QApplication app(argc, argv);
        InitNationalTables(QStringLiteral(HAVRION_DATA_DIR "/Resources"), QLocale(QStringLiteral("nl_NL")));
        CreatePreferences();
        preferences().ActiveSaveDirectory = dir.path() + QLatin1Char('/');
        registerHorseClasses();
        RegisterBehovsListeClasses();
        GlobalBehovsListe().clear();
        GlobalBehovsListe().LoadFromFile(QStringLiteral(HAVRION_DATA_DIR "/Resources/behovsliste.txt"));
        stall.setProperty("stallNavn", QStringLiteral("Stal"));
        horse = new THest(&stall);
        horse->SetNavn(QStringLiteral("Bench"));
        horse->VektListe()->Add(QDate::currentDate(), 520);
        horse->Fodselsdato = QDate::currentDate().addYears(-9);
        const char *nutrients[] = {"Energy", "Protein", "Calcium", "Phosphorus", "Magnesium", "Sodium",
                                   "Potassium", "Chlor", "Fibre", "Starch", "Sugar", "Fat"};
        for (int f = 0; f < 20; ++f) {
            auto *feed = new TFor;
            feed->SetFornavn(QStringLiteral("Voer %1").arg(f));
            feed->SetFortype(f < 6 ? 1 : f < 14 ? 3 : 9);
            feed->SetTorrStoff(88);
            for (int n = 0; n < 12; ++n)
                feed->SetNutrientValue(QLatin1String(nutrients[n]), 1.0 + n + f);
            feed->SetValgt(true);
            feed->SetTildeltKg(f < 6 ? 1.5 : f < 14 ? 0.3 : 0.02);
            feed->SetPris(0.3 + f * 0.1);
            horse->ForListe()->Add(feed);
        }
        page = std::make_unique<HorseAllocationPage>(*horse);
        page->resize(1000, 700);
        page->show();
        page->fill();
        QApplication::processEvents();
    }
    ~AllocationBench()
    {
        page.reset();
        delete horse;
    }
};

void BM_KiloEditOnAllocationPage(benchmark::State &state)
{
    AllocationBench bench;
    AllocationModel &model = *bench.page->model();
    const QModelIndex cell = model.index(0, 1);
    double kg = 1.5;
    for (auto _ : state) {
        kg = kg == 1.5 ? 1.75 : 1.5;
        if (!model.setData(cell, kg, Qt::EditRole))
            state.SkipWithError("the amount was refused");
        // The refreshed page painted, as the screen shows it.
        bench.page->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_KiloEditOnAllocationPage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace havrion
