#pragma once
// The XML model in the window tests' world: the stable "Weide" with the horses Zwerver,
// Appel and Appel1, written to a file and imported through File > import XML stable as
// the user imports it; its feed list holds three feeds of the user's own (keys and adding
// order out of name order). horseScreenPage opens Zwerver's horse window on a page.

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <memory>

#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "shell/mainwindow.h"
#include "widgets/windowmanager.h"
#include "windows/horse_xml/frmhorse.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion::test {

struct XmlFeed {
    int number;
    const char *name;
    TFeedType type;
    double price;
};
inline const XmlFeed kXmlFeeds[] = {
    {-905, "Mineralen", TFeedType::vitminmix, 2.4},
    {-907, "Hooi", TFeedType::hay, 0.18},
    {-903, "Krachtvoer", TFeedType::concentrate, 0.35},
    {-909, "Weide", TFeedType::pasture, 0},
};

// Imports the stable file through File > import XML stable, as the user imports it.
inline TStable *importXmlStableFile(WindowWorld &w, const QString &file)
{
    QAction *import = control<QAction>(&w.mainWindow(), "miImportXmlStable");
    if (!import)
        return nullptr;
    w.messages().fileNames = {file};
    import->trigger();
    const QList<TStable *> stables = w.mainWindow().Register().XmlStables();
    w.messages().records.clear();
    return stables.isEmpty() ? nullptr : stables.last();
}

// Imports the stable "Weide" into the world's main window (once: a second call finds it).
inline TStable *importXmlStable(WindowWorld &w)
{
    for (TStable *stable : w.mainWindow().Register().XmlStables())
        if (stable->StableName() == QStringLiteral("Weide"))
            return stable;
    TFeedCollection &collection = EnsureGlobalFeedCollection();
    for (const XmlFeed &f : kXmlFeeds) {
        auto feed = std::make_shared<TFeed>();
        feed->SetFeedName(QString::fromUtf8(f.name));
        feed->SetFeedType(f.type);
        feed->SetDryMatter(f.type == TFeedType::pasture ? 20 : 88);
        collection.AddFeed(f.number, feed);
    }
    const QString file = w.saveFolder() + QStringLiteral("/weide.xml");
    {
        TStable stable(QStringLiteral("Weide"));
        stable.SetStableOwner(QStringLiteral("Anna"));
        // A new stable lists every feed of the collection already: the prices go into those entries.
        for (const XmlFeed &f : kXmlFeeds) {
            stable.FeedList().Add(f.number, std::make_unique<TFeedInfo>());
            stable.FeedList().SetPrice(f.number, f.price);
        }
        for (const char *name : {"Zwerver", "Appel", "Appel1"})
            stable.AddHorse(new THorse(QString::fromUtf8(name)));
        if (!stable.Savetofile(file))
            return nullptr;
    }
    return importXmlStableFile(w, file);
}

// Zwerver's window, maximised in the main window, on the page of that objectName; with
// fed set, the horse has the stable's three feeds with kilos.
inline TfrmHorse *horseScreenPage(WindowWorld &w, const char *page, bool fed = true)
{
    TStable *stable = importXmlStable(w);
    THorse *horse = stable ? stable->GetHorse(QStringLiteral("Zwerver")) : nullptr;
    if (!horse)
        return nullptr;
    if (fed && horse->FeedList().Count() == 0) {
        const double kilos[] = {0.05, 8.0, 1.5};
        for (int i = 0; i < 3; ++i)
            horse->FeedList().Add(kXmlFeeds[i].number, std::make_unique<TFeedInfo>(kilos[i], kXmlFeeds[i].price));
        horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
        horse->EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2026, 12, 1), 480); });
    }
    horse->InitfrmHorseScreen();
    auto *window = w.mainWindow().windowManager().windowOf<TfrmHorse>(*horse, WindowKind::Own);
    if (!window)
        return nullptr;
    w.mainWindow().show();
    window->parentWidget()->showMaximized();
    showPageChain(window->findChild<QWidget *>(QLatin1String(page)), window);
    return window;
}

// The page of that objectName in Zwerver's window (see horseScreenPage).
inline QWidget *horseScreenPageOf(WindowWorld &w, const char *page)
{
    TfrmHorse *window = horseScreenPage(w, page);
    return window ? window->findChild<QWidget *>(QLatin1String(page)) : nullptr;
}

}  // namespace havrion::test
