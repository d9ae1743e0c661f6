#pragma once
// The world of the ration benchmarks: the shipped national tables (Dutch) and requirement
// list, the preferences with a save folder, and a horse of 520 kg and nine years in a
// stand-in stable, fed a ration of three groups of feeds (roughage, concentrate and
// supplements) that each carry all twelve main nutrients. The benchmark program defines
// HAVRION_DATA_DIR (the source tree's data folder) and makes its own application object.

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QString>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/vekt.h"
#include "horses/behovsliste.h"
#include "horses/hest.h"

namespace havrion::bench {

// How many feeds of each group, their feed types and their daily kilos.
struct BenchRation {
    struct Group {
        int feeds;
        int type;
        double kg;
    };
    Group roughage;
    Group concentrate;
    Group supplement;
};

// National tables, preferences (save folder saveFolder), horse classes and the shipped
// requirement list.
inline void InitRationWorld(const QString &saveFolder)
{
    if (const Outcome tables =
            InitNationalTables(QStringLiteral(HAVRION_DATA_DIR "/Resources"), QLocale(QStringLiteral("nl_NL")));
        !tables)
        qFatal("%s", qPrintable(tables.error()));
    CreatePreferences();
    preferences().SetActiveSaveDirectory(saveFolder + QLatin1Char('/'));
    registerHorseClasses();
    RegisterBehovsListeClasses();
    GlobalBehovsListe().clear();
    static_cast<void>(GlobalBehovsListe().LoadFromFile(QStringLiteral(HAVRION_DATA_DIR "/Resources/behovsliste.txt")));
}

// The horse "Bench" owned by stall (named "Stal"), its feeds "Voer 0", "Voer 1", ... in
// the order roughage, concentrate, supplements, all selected, priced 0.30 and 0.10 more
// for every next feed.
inline THest *MakeBenchHorse(QObject &stall, const BenchRation &ration)
{
    stall.setProperty("stallNavn", QStringLiteral("Stal"));
    auto *horse = new THest(&stall);
    horse->SetNavn(QStringLiteral("Bench"));
    horse->VektListe()->Add(QDate::currentDate(), 520);
    horse->SetFodselsdato(QDate::currentDate().addYears(-9));
    const char *nutrients[] = {"Energy",    "Protein", "Calcium", "Phosphorus", "Magnesium", "Sodium",
                               "Potassium", "Chlor",   "Fibre",   "Starch",     "Sugar",     "Fat"};
    int f = 0;
    for (const BenchRation::Group &group : {ration.roughage, ration.concentrate, ration.supplement})
        for (int i = 0; i < group.feeds; ++i, ++f) {
            auto *feed = new TFor;
            feed->SetFornavn(QStringLiteral("Voer %1").arg(f));
            feed->SetFortype(group.type);
            feed->SetTorrStoff(88);
            for (int n = 0; n < 12; ++n)
                feed->SetNutrientValue(QLatin1String(nutrients[n]), 1.0 + n + f);
            feed->SetValgt(true);
            feed->SetTildeltKg(group.kg);
            feed->SetPris(0.3 + f * 0.1);
            horse->ForListe()->Add(feed);
        }
    return horse;
}

}  // namespace havrion::bench
