#pragma once
// What the feed-list window of the XML model hands on beyond its list: its feeds as a list
// of the feed-mixing window, the mail of a feed's complete analysis (shared with the
// first-generation window), and a feed made from a downloaded analysis taken into the
// global collection and the list.

#include <QString>
#include <memory>

namespace havrion {

class TFeed;
class TFeedCollection;
class TFeedList;
class TFor;
class TForListe;

// A feed of the collection as a feed list takes it (TFor::SetValuesFromTFeed): its values per
// kilo of feed, energy and protein converted from the system of its origin country into the
// setting in force. What the XML model shows of a feed's figures is taken from it, so a feed
// shows the same figures in both models.
std::unique_ptr<TFor> FeedAsListFeed(const TFeed &feed);

// The list's feeds that the collection holds, in the list's order, as a feed list the
// feed-mixing window mixes from: one feed per entry, filled from the collection's feed
// (energy and protein in the setting in force) with the list's price, the list named
// after the keyed list. The collection's feeds are not touched.
std::unique_ptr<TForListe> KeyedListForMixing(const TFeedList &list, const TFeedCollection &collection);

// The mail of a feed's complete analysis: the subject "<name>: Nütrient samenstelling",
// and the attachment written in the folder: the feed's name + ".htm", or "voeder.htm" when
// the name cannot be a file name (a path, a hidden or overlong name).
QString FeedAnalysisMailSubject(const QString &feedName);
QString FeedAnalysisMailFile(const QString &folder, const QString &feedName);

// The producer download page is offered for a list that is not the guaranty list, and only
// while the program is on-line (off-line nothing can be downloaded).
bool KeyedDownloadPageOffered(bool online, bool guarantyList);

// A feed made from a downloaded analysis joins the collection and the list: a copy of it
// becomes an own feed ("MYFEED", own source) under the collection's first free own number
// (GetFirstFreeUserFeedID, also its VendrelID), and the list gets an entry for it (no
// kilos, the price, selected). The number; 0 when the collection has no free own number.
int AddDownloadedOwnFeed(TFeedList &list, TFeedCollection &collection, const TFeed &feed, double price);

}  // namespace havrion
