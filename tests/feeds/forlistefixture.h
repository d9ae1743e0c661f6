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
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "feedtestdata.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"

namespace havrion::test {

struct FeedSpec {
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
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok);
        CreatePreferences();
        shippedVocabulary();
        setClock(&fixed);
    }
    void TearDown() override
    {
        setClock(nullptr);
        DestroyPreferences();
    }

    static TFor *addFeed(TForListe &list, const FeedSpec &spec)
    {
        auto *feed = new TFor(&list);
        feed->SetFornavn(QString::fromUtf8(spec.name));
        feed->SetFortype(spec.category);
        feed->SetTorrStoff(spec.dryMatter);
        feed->SetTildeltKg(spec.kilos);
        feed->SetValgt(spec.selected);
        for (auto [index, value] : spec.values)
            feed->Analyser()->SetAnalyse(index, value);
        feed->SettKalsiumFosfor();
        feed->SynkTForInnlesteVerdierTilFFeedVerdier();
        list.Add(feed);
        return feed;
    }

    static std::unique_ptr<TForListe> listOf(std::initializer_list<FeedSpec> specs)
    {
        auto list = std::make_unique<TForListe>();
        for (const FeedSpec &spec : specs)
            addFeed(*list, spec);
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
