#pragma once
// Inside the feed list's own files (forliste.cpp, forlistefile.cpp, forlistesidebyside.cpp),
// not for use elsewhere: the feeds of a list still in its file, what their read owes the
// list's keyed form, and how the lines of a list's feed blocks are told apart.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "feeds/forliste.h"
#include "foundation/packedbytes.h"

namespace havrion {

struct TForListe::PendingFeeds {
    // The file the feeds are read from when first asked for; its text is not held meanwhile.
    QString fileName;
    std::function<void(TForListe &, const QString &)> unreadable;
    bool prepareFeedList = false;
    // A feed-list block deferred by its owner: its text, packed (then fileName names the
    // file it was cut from), and the number of its first line there.
    std::shared_ptr<PackedBytes> block;
    int firstLine = 1;
    // For a deferred block: a number of its own, which stands for its feeds in CheckSum
    // until they are made (the block does not change while it waits).
    quint32 blockNumber = 0;
    // The read ahead of the first use (ReadFeedsAhead) while it goes on: the file open past
    // the part read, the list's own lines (each piece of feed blocks is read after them, as
    // in the file), the bytes read but not yet taken, and the feeds read so far, a list per
    // piece, in file order.
    struct Ahead {
        QFile file;
        QByteArray head;
        int headLines = 0;
        // The list's own lines (head), then the bytes read but not yet taken: a piece's text
        // is cut from it as it stands, without copying the piece.
        QByteArray buffer;
        int bufferLine = 1;  // the file's number of the first line after the head
        QByteArray spare;    // the text of the last piece read: its room serves the next buffer
        QByteArray indent;   // the blanks before the first feed block's first line
        std::vector<std::unique_ptr<TForListe>> pieces;
        bool complete = false;
    };
    std::unique_ptr<Ahead> ahead;
    bool aheadGivenUp = false;
    // The bytes of the file still to read: all of it, or what follows the part a read ahead
    // has taken.
    qint64 bytesLeft() const
    {
        if (!ahead)
            return QFileInfo(fileName).size();
        if (ahead->complete)
            return 0;
        return std::max<qint64>(QFileInfo(fileName).size() - ahead->file.pos(), 0) + ahead->buffer.size();
    }
    // The read ahead ends; the whole file's read reads the feeds.
    AheadStep giveUpAhead()
    {
        ahead.reset();
        aheadGivenUp = true;
        return AheadStep::GivenUp;
    }
};

// What PrepareFeedList would have put into the keyed form of a list when the feeds of the list,
// loaded on demand, were read: the keyed form is made of it when first asked for (FeedList),
// as it was then. A list of tens of thousands of feeds is seldom asked for it.
struct OwedFeedList {
    struct Entry {
        int number = 0;  // the feed's VendrelID
        double kilo = 0;
        double price = 0;
    };
    QString name;
    QDateTime made;              // when it would have been made
    std::vector<Entry> entries;  // every feed's, in list order
};

OwedFeedList feedListNow(const QString &name, const QList<TFor *> &feeds);
void fillFeedList(TFeedList &keyed, const OwedFeedList &owed);
// The keyed forms owed, by list; a list leaves when it is destroyed.
std::unordered_map<const TForListe *, OwedFeedList> &owedFeedLists();
void oweFeedList(const TForListe &list, OwedFeedList owed);

namespace feedblocks {

// A line without its leading and trailing blanks and line end.
QByteArrayView trimmedLine(QByteArrayView line);
// A line that opens a block (an object or an item of a collection).
bool opensBlock(QByteArrayView line);
// A line of a list's feed blocks, read with `depth` the levels open (1: one level inside the
// list, between two feeds): a feed block opens one level inside the list and ends with the
// line that closes it there. Anything else at that level (the list's own lines after a feed)
// is another layout, left to the file's whole read.
enum class FeedBlockLine { Within, FeedEnd, ListEnd, Stray };
FeedBlockLine takeFeedBlockLine(QByteArrayView line, int &depth);

}  // namespace feedblocks

}  // namespace havrion
