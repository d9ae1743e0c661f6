#pragma once
// The feed side of the program start: the process-wide feed collection loaded from its
// file in the feeds folder, brought up to date from the feed server when the program is
// online, saved, and the guaranty feed list built from it (every feed of the collection
// in a fixed order: generic roughages, generic concentrates, generic supplements, then
// the branded feeds brand by brand).

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/result.h"

namespace havrion {

class HttpClient;
class TForListe;

namespace feedsystemtexts {
extern const QString CollectionFileName;
}  // namespace feedsystemtexts

// What the start hands to the feed-system start, and what it learns from it.
struct FeedSystemStart {
    // The web service answered the start-up probe.
    bool online = false;
    // The preferences' switch that turns the server update off.
    bool disableFeedUpdate = false;
    // The client of the server update (required when online).
    HttpClient *http = nullptr;
    qint64 userNumber = 0;
    // The guaranty feed list's name (by the country in force).
    QString guarantyName;
    // The starter collection of this country is given to a feeds folder without a
    // collection file (0: none).
    int country = 0;

    // Set when the server update of this start delivered feeds.
    bool VendrelUpdateDone = false;
    // Set when the server reported a feed gone: the guaranty list must be rebuilt.
    bool ForceNewGuarantyFeedlist = false;
    // What went wrong with the collection file and its server update, in the order it
    // happened, each one error for the start to show (the collection shows nothing).
    QStringList Errors;
    // Set while the collection file is read on a thread of its own (see
    // OpenGlobalFeedCollection); FinishGlobalFeedCollectionOpen clears it.
    bool collectionReading = false;
};

// How OpenGlobalFeedCollection reads the collection file.
enum class CollectionRead {
    Now,           // before it returns
    InBackground,  // on a thread of its own, finished by FinishGlobalFeedCollectionOpen
};

// The guaranty feed list's name for a country number.
QString GuarantyFeedListName(int country);

// Opens the process-wide feed collection (created when missing): the collection file of
// the feeds folder is read when it is a valid collection file. When the feeds folder
// cannot take the starter collection, the shipped one is read where it lies (read-only)
// and the reason is given, a warning for the user; the collection is open all the same.
// The report lines go to the collection's ReportList.
// InBackground, when the feeds folder took its collection (no reason to give), the file is
// read on a thread of its own and the call returns at once (collectionReading set): the
// caller goes on with work that needs no feed of the collection, and
// FinishGlobalFeedCollectionOpen adds what the read reports (its report line or its error).
// The collection is never seen half read: asking for it (GlobalFeedCollection) waits for
// the read. Otherwise the file is read at once.
Outcome OpenGlobalFeedCollection(FeedSystemStart &start, CollectionRead read = CollectionRead::Now);
// Waits for a read that OpenGlobalFeedCollection left on its thread, and adds its report
// line to the collection, or its reason to start.Errors, as a read at once would have.
void FinishGlobalFeedCollectionOpen(FeedSystemStart &start);
// Whether UpdateGlobalFeedCollection brings the collection up to date from the server:
// online, with updates on and a client.
bool FeedCollectionUpdateRuns(const FeedSystemStart &start);
// Updates the open collection from the server and saves it; offline or with updates
// disabled the collection is neither updated nor written (nor read: a read on its thread
// goes on).
void UpdateGlobalFeedCollection(FeedSystemStart &start);
// OpenGlobalFeedCollection, then UpdateGlobalFeedCollection; the reason is the opening's.
Outcome LoadGlobalFeedCollection(FeedSystemStart &start);

// The collection's feed names (its own order, at most 30, then "Feeds 30.... not shown"),
// each ended by a line break.
QString FeedNameListText();

// A new guaranty feed list from the process-wide collection (an empty list without one);
// the caller owns it.
std::unique_ptr<TForListe> MakeGarantiforliste(const QString &guarantyName);

}  // namespace havrion
