#pragma once
// Feeds from the maker's feed server. Each user has a list of feed orders on the
// server; at an online start the program fetches that list, removes the feeds the
// server reports as gone, and downloads every feed that the global collection lacks
// or holds in an older version.
//
// A download replaces a stored feed only when its reply was a feed document that
// read completely; otherwise the stored feed stays. The problems of one run are
// gathered and shown once, together, when the run ends.

#include <QString>
#include <QStringList>

#include "feeds_xml/feed.h"
#include "foundation/programversion.h"
#include "platform/result.h"

namespace havrion {

class HttpClient;
class TFeedCollection;

// The data version the program gives when it asks for its order list.
extern const QString FeedOrderListVersion;

// "TemplateID" of a server feed: 100 to 110 are the template feeds 1 to 11; any other
// text is no template.
TFeedTemplate TemplateIDToFeedTemplate(const QString &text);

// Fills the feed from one feed reply of the server. The reason, and the feed unchanged,
// when the reply is an error reply, is not XML, or does not carry a complete "Feed"
// document; the feed must then not be stored. The reply and its decoded feed are kept
// as "VendrelReturn.xml" and "tempfeed.xml" in the user temporary folder.
Outcome LoadfromVendrelFeed(TFeed &feed, const QString &reply);

// One update of the global collection from the feed server.
class TVendrelFeedUpdate {
public:
    TVendrelFeedUpdate(TFeedCollection &collection, HttpClient &http, qint64 userNumber);

    // The whole update: orders, removals, downloads. Progress goes to progress(); the
    // problems of the run are left in Errors for the caller to tell, nothing is shown.
    void DownloadAuthorizedVendrelFeeds();
    // Clears the orders, fetches the server list and records the orders. False when
    // no list was received.
    bool MakeFeedOrdersFromVendrel();
    // Downloads and stores every pending order.
    void GetAndStoreVendrelFeedsForUser();

    // Set when this update found pending orders and ran the downloads.
    bool VendrelUpdateDone = false;
    // Set when a feed was removed because the server reported it gone.
    bool ForceNewGuarantyFeedlist = false;
    // The problems of this run, in the order they happened.
    QStringList Errors;
    // Number of feeds stored by this run.
    int StoredFeeds = 0;

    // Folder of the two list files (with a trailing separator): TempDirectory of the
    // preferences, or the user temporary folder before the preferences exist.
    QString TempDirectory;
    // "VendrelFeedlist.xml" and "FeedOrderList.txt" in that folder.
    QString FeedListFileName() const;
    QString FeedOrderFileName() const;

private:
    void processFeedOrderEntry(const QDomElement &entry);
    void saveFeedOrderList();

    TFeedCollection &m_collection;
    HttpClient &m_http;
    qint64 m_userNumber;
};

}  // namespace havrion
