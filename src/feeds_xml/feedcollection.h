#pragma once
// The global feed collection: every feed the program knows, keyed by its feed number
// (the feed's VendrelID: server feeds positive, the user's own feeds negative from -1).
// Feeds are shared objects: removing, replacing or clearing never destroys a feed that
// another part of the program still holds.
//
// Its file "GlobalFeedCollection.xml" holds the collection XML converted to the system
// code page (Windows-1252) and stored as standard Base64 text in lines of 76 characters
// (a plain encoding, no key). The file is decoded and parsed in memory; a load never
// writes it.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <map>
#include <memory>

#include "feeds_xml/feed.h"
#include "platform/result.h"

namespace havrion {

using FeedPtr = std::shared_ptr<TFeed>;

class TFeedCollection {
public:
    static const QString CollectionFileName;

    TFeedCollection();
    // Waits for a read begun by BeginLoadFromFile.
    ~TFeedCollection();
    TFeedCollection(const TFeedCollection &) = delete;
    TFeedCollection &operator=(const TFeedCollection &) = delete;

    int Count() const { return int(FeedDict.size()); }
    // Stores the feed under the number when the number is absent and returns true (the
    // feed then carries the number as its VendrelID); otherwise the stored feed stays and
    // the given one is not taken.
    bool AddFeed(int feedNumber, FeedPtr feed);
    void Removefeed(int feedNumber) { FeedDict.erase(feedNumber); }
    // Removes all feeds, the report lines and the feed orders.
    void Clear();
    FeedPtr GetFeed(int feedNumber) const;
    bool HasFeed(int feedNumber) const { return FeedDict.count(feedNumber) != 0; }
    // The first feed, in the collection's order, of exactly that name; null when none.
    FeedPtr GetFeed(const QString &name) const;
    bool HasFeed(const QString &name) const { return GetFeed(name) != nullptr; }
    // A copy the caller owns; null when the number is absent.
    std::unique_ptr<TFeed> GetFeedCopy(int feedNumber) const;
    // Clears the list and adds every feed's name in the collection's order.
    void GetFeedNameList(QStringList &list) const;
    // Clears the list and fills it sorted with every number as "0000123" / "-000005".
    void GetFeedIDList(QStringList &list) const;
    // The number for a new own feed: one below the smallest key, at most -1. When the
    // smallest key is the smallest int, the highest free number below 0 (0 when none is).
    int GetFirstFreeUserFeedID() const;
    // Feed numbers in the collection's order.
    QList<int> FeedNumbers() const;
    const std::map<int, FeedPtr> &Feeds() const { return FeedDict; }

    // ---- The file ----
    QString CollFileName() const { return FCollFilename; }
    void SetCollFileName(const QString &fileName) { FCollFilename = fileName; }
    // A collection read from a file it must not change (the shipped starter collection,
    // when the feeds folder could not take a copy): SaveToFile then writes nothing.
    void SetFileReadOnly(bool readOnly) { FFileReadOnly = readOnly; }
    bool FileReadOnly() const { return FFileReadOnly; }
    // True while the file was found but could not be read: the collection then does not
    // hold what the file holds, and a save would replace the file with less.
    bool CollFileLoadFailed() const { return !FFailedLoadFile.isEmpty() && FFailedLoadFile == FCollFilename; }
    // The collection XML (each line ended by CR LF).
    QString CollectionClearText() const;
    // The file's bytes for a clear text: Base64 of its Windows-1252 bytes.
    static QByteArray EncodeCollectionFile(const QString &clearText);
    // The clear text of a file's bytes (a UTF-8 byte-order mark is skipped).
    static QString DecodeCollectionFile(const QByteArray &fileBytes);
    // Writes the file through a save file. False with the reason (naming the path) in
    // errorString() on failure, and when the file exists but its last load failed (it is
    // never saved over then). False with an empty errorString() for a read-only file,
    // which is never written: there is nothing to tell.
    bool SaveToFile() const;
    // Reads the file and, only when all of it read, replaces the collection's feeds with
    // its feeds (the report lines and feed orders are cleared then). A file that cannot be
    // read or parsed gives false, its reason naming it in errorString(), and leaves the
    // collection as it was. The file is not written.
    bool LoadFromFile();
    // LoadFromFile on a thread of its own: the file is read into a collection of the thread's
    // own and the call returns at once. FinishLoadFromFile takes what was read; until then the
    // collection holds what it held, and the process-wide accessors below (GlobalFeedCollection,
    // EnsureGlobalFeedCollection) finish the read before they give the collection out, so that
    // nobody sees it half loaded. Call both on the same thread.
    void BeginLoadFromFile();
    // Waits for the read that BeginLoadFromFile began and takes it as LoadFromFile would: the
    // result is LoadFromFile's. With no read pending (none begun, or taken already), the
    // result of the last read taken (true when there was none).
    bool FinishLoadFromFile() { return m_pending ? takePendingRead() : m_lastReadLoaded; }
    bool LoadPending() const { return m_pending != nullptr; }
    // Reads the file as clear collection XML (no Base64) and adds its feeds to the
    // collection (stored numbers win) when all of it read.
    bool LoadFromFileClearText();
    // Reads a clear collection text as LoadFromFileClearText; `origin` names it in the reason.
    bool LoadFromClearText(const QString &clearText, const QString &origin);
    // Why the last load or save that gave false failed; nothing is shown by the collection,
    // its caller tells the user.
    const QString &errorString() const { return FError; }
    bool HasSavedCollectionFile() const;
    // The file exists and decodes to a text that begins with the XML declaration line.
    bool HasSavedEncryptedCollectionFile() const;

    // ---- Feed orders of the server update ----
    void ClearFeedorders() { FeedOrderList.clear(); }
    void AddFeedOrder(const QString &order) { FeedOrderList << order; }
    bool FeedOrderPending() const { return !FeedOrderList.isEmpty(); }

    QDateTime LastUpdated() const { return FLastUpdated; }
    void SetLastUpdated(const QDateTime &value) { FLastUpdated = value; }
    bool FeedsExpressedPerKgDM() const { return FFeedsExpressedPerKgDM; }

    QStringList FeedOrderList;
    QStringList ReportList;

private:
    // The collection XML in pieces, in order: the head, each feed, the tail.
    void forEachClearTextPiece(const std::function<void(QStringView)> &take) const;

    struct PendingRead;
    bool takePendingRead();
    // Takes the feeds of a read of the file when all of it read (LoadFromFile's ending).
    bool takeRead(TFeedCollection &read, const Outcome &outcome);
    // Records the outcome of reading the collection file: a failure is remembered while
    // the file is there.
    bool noteLoad(const Outcome &read);
    // Reads a clear collection text into a scratch collection and adds its feeds when all read.
    Outcome addRead(const QByteArray &utf8, const QString &origin);

    std::map<int, FeedPtr> FeedDict;
    QString FCollFilename;
    mutable QString FError;
    QString FFailedLoadFile;
    QDateTime FLastUpdated;
    bool FFeedsExpressedPerKgDM = true;
    bool FFileReadOnly = false;
    std::unique_ptr<PendingRead> m_pending;
    bool m_lastReadLoaded = true;
};

// Gives a feeds folder without a collection file the starter collection of the country
// from the data tree ("Feeds/<country>/GlobalFeedCollection.xml"); an existing file is
// never replaced. Works when the folder then holds a collection file; otherwise the outcome
// gives the reason (no starter collection for the country, or the system's reason the
// folder or the copy could not be made), and no partial file is left.
Outcome SeedGlobalFeedCollectionFile(const QString &feedsFolder, int country);
// The starter collection of the country in the data tree; empty when there is none.
QString StarterGlobalFeedCollectionFile(int country);

// The process-wide collection: null until the feed system start creates it.
// Saves the collection's file; the reason when a save that was due failed (a read-only
// collection is never written, and that is no failure to tell).
Outcome SaveFeedCollection(const TFeedCollection &collection);

TFeedCollection *GlobalFeedCollection();
// Creates the process-wide collection when there is none; returns it.
TFeedCollection &EnsureGlobalFeedCollection();
// Ends the process-wide collection (tests, program end).
void ResetGlobalFeedCollection();

}  // namespace havrion
