#pragma once
// The benchmarks' save folder of a user with many stables: n stables of 10 horses each (10
// feeds a horse, 20 a stable), 50 feed lists of 200 feeds in the feeds folder, and a
// collection of 20,000 feeds. Written under the preferences in force (their save folder,
// feeds folder and country).

#include <QDate>
#include <QString>

#include "feedcollection_benchdata.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedcollection.h"
#include "foundation/preferences.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "register/startloading.h"

namespace havrion::bench {

constexpr int kSaveFolderCollectionFeeds = 20000;
constexpr int kSaveFolderFeedLists = 50;
constexpr int kSaveFolderFeedsPerList = 200;

inline TFor *saveFolderFeed(QObject *owner, int k)
{
    auto *feed = new TFor(owner);
    feed->SetValuesFromTFeed(benchFeed(k).get());
    feed->SetVersjon(CurrentFeedDefinitionVersion);
    feed->SetTildeltKg(0.5 + k % 5);
    feed->SetValgt(k % 2 == 0);
    return feed;
}

// Writes the collection file, the feed lists and the stables with their horses.
inline void writeSaveFolder(int stables)
{
    const QString feeds = preferences().FeedsDirectory();
    writeCollectionFile(feeds + TFeedCollection::CollectionFileName, kSaveFolderCollectionFeeds);
    for (int l = 0; l < kSaveFolderFeedLists; ++l) {
        TForListe list;
        list.SetForlisteNavn(QStringLiteral("Lijst %1").arg(l));
        for (int f = 0; f < kSaveFolderFeedsPerList; ++f)
            list.Add(saveFolderFeed(&list, (l * 397 + f * 13) % kSaveFolderCollectionFeeds));
        static_cast<void>(list.writeToFile(list.GenerateDefaultFileName()));
    }
    for (int s = 0; s < stables; ++s) {
        TStall stall;
        stall.SetstallNavn(QStringLiteral("Stal %1").arg(s, 4, 10, QLatin1Char('0')));
        for (int f = 0; f < 20; ++f)
            stall.ForListe()->Add(saveFolderFeed(stall.ForListe(), (s * 31 + f * 7) % kSaveFolderCollectionFeeds));
        for (int h = 0; h < 10; ++h) {
            auto *horse = new THest;
            horse->SetNavn(QStringLiteral("Paard %1").arg(h));
            horse->VektListe()->Add(QDate(2026, 1, 1), 480 + h);
            for (int f = 0; f < 10; ++f)
                horse->ForListe()->Add(
                    saveFolderFeed(horse->ForListe(), (s * 31 + f * 7) % kSaveFolderCollectionFeeds));
            stall.AddHest(horse);
        }
        for (const Outcome &saved : {stall.LagreStallen(), stall.LagreStallenshester()})
            if (!saved)
                qFatal("%s", qPrintable(saved.error()));
    }
}

}  // namespace havrion::bench
