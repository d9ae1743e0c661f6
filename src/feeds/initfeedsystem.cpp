/*
 * Opens the process-wide feed collection, updates it from the server, saves it, and builds the
 * guaranty list from it. LoadGlobalFeedCollection does the opening and the update in one go; a
 * caller that opens in the background calls FinishGlobalFeedCollectionOpen to collect the result
 * of the read. A FeedSystemStart goes through these steps, carrying the settings in and the errors
 * and flags out, while report lines gather in the collection. MakeGarantiforliste reads the
 * collection as it stands, so it belongs after the update.
 */
#include "feeds/initfeedsystem.h"

#include <QDir>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <map>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedxmltexts.h"
#include "feeds_xml/vendrelfeedupdate.h"
#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/progress.h"
#include "foundation/textroutines.h"

namespace havrion {

namespace feedsystemtexts {

const QString CollectionFileName = QStringLiteral("GlobalFeedCollection.xml");

}  // namespace feedsystemtexts

namespace T = feedsystemtexts;

namespace {

bool lessIgnoringCase(const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

// Each name once, compared without regard to case (the first spelling met is kept),
// sorted without regard to case.
QStringList sortedUniqueIgnoringCase(const QStringList &names)
{
    // The key is the folded name and emplace leaves an existing key alone, so of "Hay" and "HAY"
    // the one met first stays, in its own spelling.
    std::map<QString, QString> byFolded;
    for (const QString &name : names)
        byFolded.emplace(name.toCaseFolded(), name);
    QStringList result;
    result.reserve(qsizetype(byFolded.size()));
    for (const auto &entry : byFolded)
        result.append(entry.second);
    // The map is ordered by folded key; this sort sets the order by the same comparison that is
    // used for brands and feed names below.
    std::stable_sort(result.begin(), result.end(), lessIgnoringCase);
    return result;
}

// What a read of the collection file reports: its line in the collection's report, or
// its reason among the start's errors.
void noteCollectionRead(FeedSystemStart &start, TFeedCollection &collection, bool loaded)
{
    if (loaded)
        collection.ReportList.append(
            QStringLiteral("FeedCollection loaded from local file with %1 feeds").arg(collection.Count()));
    else
        start.Errors << collection.errorString();
}

}  // namespace

QString GuarantyFeedListName(int country)
{
    // Numbers 44 and 353 share one list name. A number without a case, 0 included, gets the
    // general English name, so the result is never empty through an unknown country.
    switch (country) {
    case 31: return feedtexts::GarantieVoeders;
    case 33: return QStringLiteral("Aliments certifiés");
    case 34: return QStringLiteral("Alimentos garantizada");
    case 44:
    case 353: return QStringLiteral("UK Ireland Guaranty Feeds");
    case 45: return QStringLiteral("Danmarkslisten");
    case 46: return QStringLiteral("Sverigelistan");
    case 47: return QStringLiteral("Norgeslisten");
    case 49: return QStringLiteral("Deutsche Futtermittel");
    case 358: return QStringLiteral("Rehut");
    default: return QStringLiteral("Guaranty Feeds");
    }
}

QString FeedNameListText()
{
    QStringList names;
    // Asking for the collection waits for a read still running on its thread. Without a collection
    // the text is empty.
    if (const TFeedCollection *collection = GlobalFeedCollection())
        collection->GetFeedNameList(names);
    // Exactly 30 names are shown in full; with 31 the last one gives way to the note, which
    // becomes the final line.
    if (names.size() > 30) {
        names = names.mid(0, 30);
        names.append(feedtexts::NotShown);
    }
    QString text;
    for (const QString &name : std::as_const(names))
        text += name + QStringLiteral("\r\n");
    return text;
}

// Settles which file to use, then reads it. The returned outcome speaks only of the file's place;
// a failed read goes to start.Errors, at once or when the background read is finished.
Outcome OpenGlobalFeedCollection(FeedSystemStart &start, CollectionRead read)
{
    TFeedCollection &collection = EnsureGlobalFeedCollection();
    // The collection may have been opened before, so its old feeds go first, and the read-only
    // mark of an earlier opening is taken back below.
    collection.Clear();
    const QString folder = HasPreferences() ? preferences().FeedsDirectory() : QString();
    // The name is joined on without a separator, so the folder has to end with one.
    QString collectionFile = folder + T::CollectionFileName;
    collection.SetFileReadOnly(false);
    Outcome seeded;
    Outcome placed;
    // Without a folder or a country no seeding is tried, and seeded keeps its default, which
    // counts as success.
    if (!folder.isEmpty() && start.country != 0)
        seeded = SeedGlobalFeedCollectionFile(folder, start.country);
    if (!seeded) {
        // The feeds folder cannot take the starter collection (read-only, full): the
        // shipped one is read where it lies and never written, so the guaranty feeds stay.
        const QString shipped = StarterGlobalFeedCollectionFile(start.country);
        QString message = feedtexts::CollectionNotCopied.arg(seeded.error());
        if (!shipped.isEmpty()) {
            collectionFile = shipped;
            collection.SetFileReadOnly(true);
            message += QLatin1Char('\r') + feedtexts::ShippedCollectionUsed;
        }
        collection.ReportList.append(message);
        placed = Fail(message);
    }
    // The name must be set before the next call, which takes no path and looks at the collection's
    // own file. If that check fails, nothing is read and the collection stays empty.
    collection.SetCollFileName(collectionFile);
    if (collection.HasSavedEncryptedCollectionFile()) {
        // A reason of the collection's place must follow the read's own errors: with one,
        // the file is read at once.
        if (read == CollectionRead::InBackground && placed) {
            collection.BeginLoadFromFile();
            start.collectionReading = true;
        } else {
            noteCollectionRead(start, collection, collection.LoadFromFile());
        }
    }
    return placed;
}

void FinishGlobalFeedCollectionOpen(FeedSystemStart &start)
{
    // Makes the call harmless after a read at once. The flag is cleared before reporting, so a
    // second call adds no second report line or error.
    if (!start.collectionReading)
        return;
    start.collectionReading = false;
    TFeedCollection &collection = EnsureGlobalFeedCollection();
    noteCollectionRead(start, collection, collection.FinishLoadFromFile());
}

// The check on the client is needed because UpdateGlobalFeedCollection dereferences it without
// looking again.
bool FeedCollectionUpdateRuns(const FeedSystemStart &start)
{
    return start.online && !start.disableFeedUpdate && start.http;
}

void UpdateGlobalFeedCollection(FeedSystemStart &start)
{
    // Leaves before the collection is touched, so a background read is not held up when there is
    // nothing to update.
    if (!FeedCollectionUpdateRuns(start))
        return;
    TFeedCollection &collection = EnsureGlobalFeedCollection();

    progress().start(feedtexts::UpdatenVoer, 0);
    TVendrelFeedUpdate update(collection, *start.http, start.userNumber);
    update.DownloadAuthorizedVendrelFeeds();
    // All reasons of one update are joined into a single entry, as each entry of Errors is shown
    // as one error.
    if (!update.Errors.isEmpty())
        start.Errors << update.Errors.join(QLatin1Char('\r'));
    // This flag is overwritten with the result of this update, while the one below is only ever
    // raised: a rebuild already asked for is not cancelled by an update that does not need one.
    start.VendrelUpdateDone = update.VendrelUpdateDone;
    if (update.ForceNewGuarantyFeedlist)
        start.ForceNewGuarantyFeedlist = true;
    progress().step(start.guarantyName + QLatin1Char(' ') + LowerFirst(feedtexts::Compleet) + QStringLiteral(": ") +
                    QString::number(collection.Count()) + QLatin1Char(' ') + feedtexts::GarantieVoeders);
    progress().finish();

    collection.ReportList.append(
        QStringLiteral("FeedCollection has %1 feeds AFTER VendrelUPDATE").arg(collection.Count()) + QLatin1Char('\r') +
        FeedNameListText());
    // A collection whose file could not be read is never saved over that file (the
    // collection refuses and gives the reason); a read-only one is never written.
    if (const Outcome saved = SaveFeedCollection(collection); !saved)
        start.Errors << saved.error();
}

Outcome LoadGlobalFeedCollection(FeedSystemStart &start)
{
    // Reads at once, so no finishing call is needed. The update follows even when the opening gave
    // a reason, since the shipped collection may be open in memory.
    Outcome opened = OpenGlobalFeedCollection(start);
    UpdateGlobalFeedCollection(start);
    return opened;
}

// Works in two stages: all feeds go into a local working list, which can sort and group them, and
// copies are then added to the result in the final order. Copies are needed because the working
// list ends with this function.
std::unique_ptr<TForListe> MakeGarantiforliste(const QString &guarantyName)
{
    TForListe working;
    QHash<QString, TFor *> firstByName;
    if (const TFeedCollection *collection = GlobalFeedCollection()) {
        QStringList names;
        collection->GetFeedNameList(names);
        // The first feed of each exact name, in the collection's order.
        QHash<QString, const TFeed *> feedByName;
        for (const auto &entry : collection->Feeds())
            if (!feedByName.contains(entry.second->FeedName()))
                feedByName.insert(entry.second->FeedName(), entry.second.get());
        // Names that differ only in case give one feed, the one with the spelling met first.
        for (const QString &name : sortedUniqueIgnoringCase(names)) {
            auto *feed = new TFor(&working);
            feed->SetValuesFromTFeed(feedByName.value(name));
            working.Add(feed);
            if (!firstByName.contains(feed->Fornavn()))
                firstByName.insert(feed->Fornavn(), feed);
        }
    }
    // Called once all feeds are in and before the counts, name lists and brands are asked for.
    working.PrepareFeedList();

    auto result = std::make_unique<TForListe>();
    // A name that has no feed in the working list is passed over without a report.
    auto copy = [&](const QString &name) {
        if (const TFor *feed = firstByName.value(name))
            result->Add(feed->Autokopier(result.get()));
    };
    QStringList names;
    // The roughage order comes back through the shared RoughageOrderList(), not through a
    // parameter. Without roughages it is neither generated nor read, so names left there from
    // another list cannot slip in.
    if (working.AntallGrovfor() > 0) {
        working.GenerateGenericRoughageOrderList();
        for (const QString &name : std::as_const(RoughageOrderList()))
            copy(name);
    }
    working.GenerateGenericFeedList(KraftforKategorier, names);
    for (const QString &name : std::as_const(names))
        copy(name);
    working.GenerateGenericFeedList(TilskuddsforKategorier, names);
    for (const QString &name : std::as_const(names))
        copy(name);

    // Branded feeds, brand by brand: roughages, then concentrates, then supplements,
    // each in name order.
    QStringList brands;
    working.GetBrandsAsStringList(brands);
    // Generic feeds were copied above and would appear twice if their brand stayed in. Feeds of
    // the second brand removed here are not added by this part either.
    brands.removeAll(GenericBrand);
    brands.removeAll(feedxmltexts::AlgemeenVoeder);
    std::stable_sort(brands.begin(), brands.end(), lessIgnoringCase);
    QHash<QString, QList<const TFor *>> byBrand;
    for (const TFor *feed : working.Liste())
        byBrand[feed->Brand()].append(feed);
    for (const QString &brand : std::as_const(brands)) {
        QList<const TFor *> feeds = byBrand.value(brand);
        std::stable_sort(feeds.begin(), feeds.end(),
                         [](const TFor *a, const TFor *b) { return lessIgnoringCase(a->Fornavn(), b->Fornavn()); });
        // The class is the outer loop, so within a brand it goes before the name: concentrate "A"
        // and roughage "B" come out as "B", "A". A branded feed in none of the three classes is
        // not copied.
        for (const TForKlasse klasse : {GrovforKategorier, KraftforKategorier, TilskuddsforKategorier})
            for (const TFor *feed : std::as_const(feeds))
                if (IForKlasse(klasse, feed->Fortype()))
                    result->Add(feed->Autokopier(result.get()));
    }

    result->SetErGarantiForliste(true);
    result->SetForlisteNavn(guarantyName);
    result->SetGarantiForlisteVersjon(11000);
    result->SetEndretDato(clock().now());
    // The result is prepared in its own right after the last feed is added; the earlier call was
    // for the working list only.
    result->PrepareFeedList();
    return result;
}

}  // namespace havrion
