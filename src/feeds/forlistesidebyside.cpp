// The rest of a large feed list's file read in pieces side by side: each piece whole feed
// blocks, read on a thread of its own into a list of its own.

#include "feeds/forliste.h"

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <memory>
#include <vector>

#include "feeds/forlistepending.h"
#include "foundation/componentlinewatch.h"
#include "foundation/sidebyside.h"

namespace havrion {

using namespace feedblocks;

namespace {

// Where the line holding `at` begins.
qsizetype lineStartAt(QByteArrayView text, qsizetype at)
{
    while (at > 0 && text[at - 1] != '\n')
        --at;
    return at;
}

// Whether the line from `at` opens a feed block as the list's first one does: after the same
// blanks. A block deeper in is written further in.
bool opensFeedBlockAt(QByteArrayView text, qsizetype at, QByteArrayView indent)
{
    const QByteArrayView rest = text.sliced(at);
    if (!rest.startsWith(indent) ||
        (rest.size() > indent.size() && (rest[indent.size()] == ' ' || rest[indent.size()] == '\t')))
        return false;
    qsizetype end = rest.indexOf('\n');
    return opensBlock(trimmedLine(end < 0 ? rest : rest.first(end)));
}

// The first line from `from` on (a line's start) that opens a feed block so, before `until`;
// -1 when there is none.
qsizetype nextFeedBlock(QByteArrayView text, qsizetype from, qsizetype until, QByteArrayView indent)
{
    for (qsizetype at = from; at < until;) {
        if (opensFeedBlockAt(text, at, indent))
            return at;
        const qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            break;
        at = end + 1;
    }
    return -1;
}

// Whether the lines of `range` are whole feed blocks one level inside the list, as a read of
// the feeds one after the other takes them: every line at that level opens a block, and the
// last one closes one. In the last range of the file the list's own end may come, and what
// follows it is left to the piece's read.
bool wholeFeedBlocks(QByteArrayView range, bool lastOfFile)
{
    int depth = 1;
    for (qsizetype at = 0; at < range.size();) {
        qsizetype end = range.indexOf('\n', at);
        end = end < 0 ? range.size() : end;
        const FeedBlockLine taken = takeFeedBlockLine(trimmedLine(range.sliced(at, end - at)), depth);
        at = end + 1;
        if (taken == FeedBlockLine::ListEnd)
            return lastOfFile;
        if (taken == FeedBlockLine::Stray)
            return false;
    }
    return depth == 1 || lastOfFile;
}

}  // namespace

TForListe::AheadStep TForListe::readAheadSideBySide(PendingFeeds &pending, int pieces, qsizetype pieceBytes) const
{
    if (const AheadStep state = beginAheadStep(pending); state != AheadStep::More)
        return state;
    PendingFeeds::Ahead &ahead = *pending.ahead;
    const qsizetype head = ahead.head.size();
    const QByteArrayView indent(ahead.indent);

    // The next bytes of the file, about a piece's worth for each piece, after what is left of
    // the last step; up to a feed block's first line, which the next step begins with (unless
    // the file ends in them). Until that line comes, more is read.
    qsizetype end = -1;
    qsizetype looked = head;  // the lines from here on are still to look at
    // Where the last line of the buffer begins: only the bytes read since are looked at for
    // its end, so that a long line is not gone through again for each read.
    qsizetype partial = lineStartAt(QByteArrayView(ahead.buffer), ahead.buffer.size());
    bool lastOfFile = false;
    for (qsizetype want = head + qsizetype(std::max(pieces, 1)) * pieceBytes; end < 0; want += pieceBytes) {
        const qsizetype had = ahead.buffer.size();
        // A line past the longest a file holds is left to the whole read, which refuses it.
        if (had - partial > ComponentMaxLineBytes)
            return pending.giveUpAhead();
        if (had < want) {
            ahead.buffer.resize(want);
            const qint64 got = ahead.file.read(ahead.buffer.data() + had, want - had);
            ahead.buffer.resize(had + qsizetype(std::max<qint64>(got, 0)));
            if (got < 0 || ahead.file.error() != QFileDevice::NoError)
                return pending.giveUpAhead();
        }
        if (ahead.file.atEnd()) {
            const QByteArray rest = ahead.file.readAll();  // a file that grew meanwhile
            if (ahead.file.error() != QFileDevice::NoError)
                return pending.giveUpAhead();
            ahead.buffer.append(rest);
            end = ahead.buffer.size();
            lastOfFile = true;
            break;
        }
        // The last feed block's first line whose line is whole and not the first one.
        const QByteArrayView bytes(ahead.buffer);
        if (const qsizetype lastEnd = bytes.sliced(std::min(had, bytes.size())).lastIndexOf('\n'); lastEnd >= 0)
            partial = std::min(had, bytes.size()) + lastEnd + 1;
        for (qsizetype at = partial; at >= looked && at > head; at = lineStartAt(bytes, at - 1)) {
            if (at < partial && opensFeedBlockAt(bytes, at, indent)) {
                end = at;
                break;
            }
        }
        looked = partial;
    }

    // The ranges: from a feed block's first line near each piece's share of the bytes to the
    // next one's.
    const QByteArrayView bytes(ahead.buffer);
    std::vector<qsizetype> starts{head};
    const qsizetype share = std::max<qsizetype>((end - head) / std::max(pieces, 1), 1);
    for (int i = 1; i < pieces; ++i) {
        const qsizetype from = std::max(starts.back() + 1, head + i * share);
        if (from >= end)
            break;
        const qsizetype at =
            nextFeedBlock(bytes, lineStartAt(bytes, from) == from ? from : bytes.indexOf('\n', from) + 1, end, indent);
        if (at < 0)
            break;
        starts.push_back(at);
    }
    starts.push_back(end);

    // Each range is checked and read on a thread of its own, into a list of its own; nothing
    // else runs on this thread meanwhile (no window event, no other read).
    const size_t count = starts.size() - 1;
    std::vector<std::unique_ptr<TForListe>> read(count);
    std::vector<std::function<void()>> jobs;
    jobs.reserve(count);
    int line = ahead.bufferLine;
    for (size_t i = 0; i < count; ++i) {
        const QByteArrayView range = bytes.sliced(starts[i], starts[i + 1] - starts[i]);
        const bool last = lastOfFile && i + 1 == count;
        const int firstLine = line - ahead.headLines;
        jobs.push_back([this, &read, &ahead, range, last, firstLine, fileName = pending.fileName, i] {
            if (!wholeFeedBlocks(range, last))
                return;
            QByteArray text;
            text.reserve(ahead.head.size() + range.size() + 5);
            text.append(ahead.head).append(range);
            if (!last)
                text.append("end\r\n");
            read[i] = readAheadPiece(text, firstLine, fileName);
        });
        line += int(range.count('\n'));
    }
    RunSideBySide(jobs, SideBySideThreads(int(count)));
    for (const std::unique_ptr<TForListe> &piece : read)
        if (!piece)
            return pending.giveUpAhead();
    for (std::unique_ptr<TForListe> &piece : read)
        ahead.pieces.push_back(std::move(piece));
    if (lastOfFile) {
        ahead.buffer = QByteArray();
        ahead.file.close();
        ahead.complete = true;
        return AheadStep::Done;
    }
    // What follows the ranges waits after the list's own lines for the next step.
    QByteArray next;
    next.reserve(head + bytes.size() - end + pieceBytes);
    next.append(ahead.head).append(bytes.sliced(end));
    ahead.buffer = std::move(next);
    ahead.bufferLine = line;
    return AheadStep::More;
}

}  // namespace havrion
