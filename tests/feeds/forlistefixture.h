#pragma once
// A small fixture of the feed-list calculation and report tests: national tables of the
// Dutch build, preferences, a fixed clock, "." as decimal separator, and a helper that
// adds a feed with the values it is given (per kilo of feed).

#include <gtest/gtest.h>

#include <QLocale>
#include <initializer_list>
#include <utility>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedtestdata.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"

namespace havrion::test {

struct FeedDef {
    const char *name;
    int category;
    double dryMatter;
    double kilos;
    bool selected;
    std::initializer_list<std::pair<int, double>> values;  // old analysis index, value
};

class ForListeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        shippedVocabulary();
        setClock(&fixed);
    }
    void TearDown() override
    {
        setClock(nullptr);
        DestroyPreferences();
    }

    static TFor *addFeed(TForListe &list, const FeedDef &def)
    {
        auto *feed = new TFor(&list);
        feed->SetFornavn(QString::fromUtf8(def.name));
        feed->SetFortype(def.category);
        feed->SetTorrStoff(def.dryMatter);
        feed->SetTildeltKg(def.kilos);
        feed->SetValgt(def.selected);
        for (auto [index, value] : def.values)
            feed->Analyser()->SetAnalyse(index, value);
        feed->SettKalsiumFosfor();
        feed->SynkTForInnlesteVerdierTilFFeedVerdier();
        list.Add(feed);
        return feed;
    }

    static std::unique_ptr<TForListe> listOf(std::initializer_list<FeedDef> defs)
    {
        auto list = std::make_unique<TForListe>();
        for (const FeedDef &def : defs)
            addFeed(*list, def);
        return list;
    }

    static QStringList names(const TForListe &list)
    {
        QStringList result;
        list.GetFeedNamesAsStringList(result);
        return result;
    }

    FixedClock fixed{QDateTime(QDate(2024, 2, 1), QTime(9, 30))};
    LocaleScope locale{QLocale::c()};
    ScriptedMessages messages;
};

}  // namespace havrion::test
