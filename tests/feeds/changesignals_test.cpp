#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <functional>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// Each stored edit of a feed announces itself once; setting the value it already has
// announces nothing.
TEST(FeedChangeSignals, EachStoredEditEmitsOnce)
{
    struct Case {
        const char *what;
        std::function<void(TFor &)> edit;
        bool steps = false;  // a second call changes the value again
    };
    const Case cases[] = {
        {"Fornavn", [](TFor &f) { f.SetFornavn(QStringLiteral("Haver")); }},
        {"Fornummer", [](TFor &f) { f.SetFornummer(12); }},
        {"Pris", [](TFor &f) { f.SetPris(0.35); }},
        {"Valgt", [](TFor &f) { f.SetValgt(!f.Valgt()); }, true},
        {"TildeltKg", [](TFor &f) { f.SetTildeltKg(2.5); }},
        {"StallBehov", [](TFor &f) { f.SetStallBehov(7); }},
        {"Beholdning", [](TFor &f) { f.SetBeholdning(100); }},
        {"Enhetsvekt", [](TFor &f) { f.SetEnhetsvekt(25); }},
        {"KanIkkeEndres", [](TFor &f) { f.SetKanIkkeEndres(!f.KanIkkeEndres()); }, true},
        {"KommersieltFor", [](TFor &f) { f.SetKommersieltFor(!f.KommersieltFor()); }, true},
        {"Fordeling",
         [](TFor &f) {
             f.SetFordeling({QStringLiteral("1"), QStringLiteral("1.5")});
         }},
        {"VendrelID", [](TFor &f) { f.SetVendrelID(77); }},
        {"NutrAn", [](TFor &f) { f.SetNutrAnString(QStringLiteral("12")); }},
        {"Brand", [](TFor &f) { f.SetBrand(QStringLiteral("Merk")); }},
        {"TorrStoff", [](TFor &f) { f.SetTorrStoff(f.TorrStoff() + 1); }, true},
        {"KarotenRikt", [](TFor &f) { f.SetKarotenRikt(!f.KarotenRikt()); }, true},
        {"Origin", [](TFor &f) { f.SetOrigin(f.Origin() + 1); }, true},
        {"UserText", [](TFor &f) { f.SetUserText(QStringLiteral("eigen")); }},
        {"FeedUrl", [](TFor &f) { f.SetFeedUrl(QStringLiteral("http://example.invalid/f")); }},
        {"LastUpDated", [](TFor &f) { f.SetLastUpDated(QDateTime(QDate(2024, 5, 1), QTime(8, 0))); }},
    };
    for (const Case &c : cases) {
        TFor feed;
        QSignalSpy spy(&feed, &StreamedObject::changed);
        c.edit(feed);
        EXPECT_EQ(spy.count(), 1) << c.what;
        if (c.steps)
            continue;
        c.edit(feed);
        EXPECT_EQ(spy.count(), 1) << c.what << " (same value again)";
    }
}

TEST(FeedChangeSignals, ListEditsEmitOnceAndReadingEmitsNothing)
{
    TForListe list;
    QSignalSpy spy(&list, &StreamedObject::changed);
    list.SetForlisteNavn(QStringLiteral("Winter"));
    EXPECT_EQ(spy.count(), 1);
    list.SetForlisteNavn(QStringLiteral("Winter"));
    EXPECT_EQ(spy.count(), 1);
    auto *hay = new TFor(&list);
    hay->SetFornavn(QStringLiteral("Hooi"));
    list.Add(hay);
    EXPECT_EQ(spy.count(), 2);
    auto *oats = new TFor(&list);
    oats->SetFornavn(QStringLiteral("Haver"));
    list.Add(oats);
    list.Remove(oats);
    EXPECT_EQ(spy.count(), 4);

    // Reading, naming, checksums and the file's own write announce nothing.
    spy.clear();
    QSignalSpy feedSpy(hay, &StreamedObject::changed);
    QStringList names;
    list.GetFeedNamesAsStringList(names);
    list.CheckSum();
    list.RasjonsPris();
    const QString file = test::testRoot() + QStringLiteral("/signals-winter.hvf");
    EXPECT_TRUE(list.writeToFile(file));
    spy.clear();
    feedSpy.clear();

    // A list read from a file announces nothing while it is read.
    TForListe read;
    QSignalSpy readSpy(&read, &StreamedObject::changed);
    EXPECT_TRUE(read.LoadFromFile(file));
    EXPECT_EQ(read.AntallFor(), 1);
    EXPECT_EQ(readSpy.count(), 0);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(feedSpy.count(), 0);
}

}  // namespace
}  // namespace havrion
