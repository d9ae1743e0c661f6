// A feed list's file: read whole, read on demand (ahead of the first use, a piece at a time,
// and the rest of a large file side by side, forlistesidebyside.cpp), and written.

#include "feeds/forliste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

#include "feeds/feedsreadway.h"
#include "feeds/feedtexts.h"
#include "feeds/forlistepending.h"
#include "feeds/forlistestart.h"
#include "feeds_xml/feedlist.h"
#include "foundation/clock.h"
#include "foundation/componentfilebytes.h"
#include "foundation/componentlinewatch.h"
#include "foundation/directories.h"
#include "foundation/foundationtexts.h"
#include "foundation/packedbytes.h"
#include "foundation/preferences.h"
#include "foundation/programversion.h"
#include "foundation/progress.h"
#include "foundation/safenames.h"
#include "foundation/showntext.h"
#include "foundation/sidebyside.h"
#include "foundation/trimmedlines.h"
#include "foundation/unstoredchanges.h"
#include "platform/memoryroom.h"

namespace havrion {

using namespace feedblocks;

namespace {

// The folder the feed lists live in.
QString feedsFolder()
{
    if (HasPreferences())
        return preferences().FeedsDirectory();
    const QString folder = UserDataFolder() + kFeedsFolderName + QLatin1Char('/');
    QDir().mkpath(folder);
    return folder;
}

// Copies every published property of one list into another of the same class.
void copyPublishedProperties(const TForListe &from, TForListe &to)
{
    const QMetaObject *mo = from.metaObject();
    for (int i = TForListe::staticMetaObject.propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        p.write(&to, p.read(&from));
    }
}

}  // namespace

Outcome TForListe::LoadFromFile(const QString &fileName)
{
    registerFeedListClasses();
    const ComponentFileBytes text(fileName);
    if (!text.outcome())
        return text.outcome();
    if (const Outcome read = LoadFromText(text.bytes(), fileName); !read)
        return read;
    m_filNavn = fileName;
    return {};
}

Outcome TForListe::LoadFromText(const QByteArray &text, const QString &fileName)
{
    registerFeedListClasses();
    {
        FileReadScope reading;
        // The file is read into a scratch list that starts as a copy of this one's
        // properties (so properties the file leaves out keep their values); this list
        // takes the result only when the whole file has been read.
        TForListe scratch(*this, ScratchCopy{});
        if (const Outcome read = ReadComponentFromText(scratch, text, fileName); !read)
            return read;

        copyPublishedProperties(scratch, *this);
        m_forListeType = scratch.m_forListeType;
        Clear();
        TakeFeedsFrom(scratch);
        if (ForListeOwner *eier = listOwner())
            eier->forListeLoaded(this);
    }
    return {};
}

OwedFeedList feedListNow(const QString &name, const QList<TFor *> &feeds)
{
    OwedFeedList now;
    now.name = name;
    now.made = clock().now();
    now.entries.reserve(size_t(feeds.size()));
    for (const TFor *feed : feeds)
        now.entries.push_back({feed->VendrelID(), feed->TildeltKg(), feed->Pris()});
    return now;
}

void fillFeedList(TFeedList &keyed, const OwedFeedList &owed)
{
    keyed.Clear();
    keyed.SetFeedListName(owed.name);
    for (const OwedFeedList::Entry &entry : owed.entries)
        if (!keyed.HasFeed(entry.number))
            keyed.Add(entry.number, std::make_unique<TFeedInfo>(entry.kilo, entry.price));
}

// The keyed forms owed, by list; a list leaves when it is destroyed. Never freed: a list may
// go after the program's statics.
std::unordered_map<const TForListe *, OwedFeedList> &owedFeedLists()
{
    static auto *owed = new std::unordered_map<const TForListe *, OwedFeedList>;
    return *owed;
}

void oweFeedList(const TForListe &list, OwedFeedList owed)
{
    auto &all = owedFeedLists();
    if (all.find(&list) == all.end())
        QObject::connect(&list, &QObject::destroyed, [key = &list] { owedFeedLists().erase(key); });
    all[&list] = std::move(owed);
}

namespace {

// Where the first child block of a list's text begins (the line of its "object",
// "inherited" or "inline" one level in), or -1 when the list has no child block. Only the
// lines from `from` on are looked at (a line's start after the first line; 0: all of them).
qsizetype firstChildBlock(QByteArrayView text, qsizetype from = 0)
{
    qsizetype at = from > 0 ? from - 1 : text.indexOf('\n');
    while (at >= 0) {
        qsizetype word = at + 1;
        while (word < text.size() && (text.at(word) == ' ' || text.at(word) == '\t'))
            ++word;
        const QByteArrayView rest = text.sliced(word);
        for (const char *keyword : {"object", "inherited", "inline"}) {
            const qsizetype n = qsizetype(qstrlen(keyword));
            if (rest.size() > n && qstrnicmp(rest.data(), keyword, n) == 0 && (rest[n] == ' ' || rest[n] == '\t'))
                return at + 1;
        }
        at = text.indexOf('\n', word);
    }
    return -1;
}

// The beginning of a list's file up to its first child block: the list's own lines and at
// least that block's first line (firstChild: where that line begins), or the whole file and
// -1 when it holds no child block. The file is read in pieces, so a list of many feeds is not
// read whole for its own properties.
struct FileHead {
    QByteArray text;
    qsizetype firstChild = -1;
};

Result<FileHead> readHeadBeforeFirstChild(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Fail(
            ComponentFileMessage(foundationtexts::KanBestandNietOpenen.arg(fileName, file.errorString()), fileName));
    constexpr qsizetype Piece = 64 * 1024;
    FileHead head;
    // Each line is looked at once, when it is whole (a keyword may be cut at the end of a
    // piece), and a line past the longest a file holds is refused as it comes in.
    ComponentLineWatch lines;
    qsizetype looked = 0;  // the lines from here on are still to look at
    for (;;) {
        const qsizetype done = head.text.size();
        head.text.resize(done + Piece);
        const qint64 got = file.read(head.text.data() + done, Piece);
        if (got < 0)
            return Fail(
                ComponentFileMessage(foundationtexts::KanBestandNietLezen.arg(fileName, file.errorString()), fileName));
        head.text.resize(done + qsizetype(got));
        if (!lines.take(QByteArrayView(head.text).sliced(done)))
            return Fail(lines.message(fileName));
        if (got == 0) {
            // The end of the file: its last line counts, ended or not.
            head.firstChild = firstChildBlock(head.text, looked);
            return head;
        }
        const qsizetype lastLineEnd = QByteArrayView(head.text).sliced(done).lastIndexOf('\n');
        if (lastLineEnd < 0)
            continue;
        head.firstChild = firstChildBlock(QByteArrayView(head.text).first(done + lastLineEnd + 1), looked);
        if (head.firstChild >= 0)
            return head;
        looked = done + lastLineEnd + 1;
    }
}

}  // namespace

namespace feedblocks {

// A line without its leading and trailing blanks and line end.
QByteArrayView trimmedLine(QByteArrayView line)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!line.isEmpty() && blank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && blank(line.back()))
        line.chop(1);
    return line;
}

bool startsWithWord(QByteArrayView line, QByteArrayView word)
{
    const qsizetype n = word.size();
    return line.size() >= n && qstrnicmp(line.data(), n, word.data(), n) == 0 &&
           (line.size() == n || line[n] == ' ' || line[n] == '\t' || line[n] == '[');
}

// The letter in lower case (other bytes as they are, none of them a letter then).
constexpr char lowerLetter(char c) { return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c; }

// A line that opens a block (an object or an item of a collection) or closes one. Most
// lines are told by their first letter alone (a file of many feeds is mostly other lines).
bool opensBlock(QByteArrayView line)
{
    if (line.isEmpty())
        return false;
    switch (lowerLetter(line.front())) {
    case 'o': return startsWithWord(line, "object");
    case 'i':
        return startsWithWord(line, "inherited") || startsWithWord(line, "inline") || startsWithWord(line, "item");
    default: return false;
    }
}

bool closesBlock(QByteArrayView line)
{
    if ((line.size() != 3 && line.size() != 4) || lowerLetter(line.front()) != 'e')
        return false;
    return line.compare("end", Qt::CaseInsensitive) == 0 || line.compare("end>", Qt::CaseInsensitive) == 0;
}

FeedBlockLine takeFeedBlockLine(QByteArrayView line, int &depth)
{
    if (opensBlock(line)) {
        ++depth;
        return FeedBlockLine::Within;
    }
    if (closesBlock(line)) {
        --depth;
        return depth == 1 ? FeedBlockLine::FeedEnd : depth == 0 ? FeedBlockLine::ListEnd : FeedBlockLine::Within;
    }
    return depth == 1 ? FeedBlockLine::Stray : FeedBlockLine::Within;
}

}  // namespace feedblocks

namespace {

// The bytes the read ahead takes from the file at a time. A use of the list that finishes a
// read ahead reads the rest in steps of up to eight pieces of about a megabyte each, side by
// side (the rest of the file is not held whole).
constexpr qint64 AheadPieceBytes = 64 * 1024;
constexpr qsizetype FinishingPieceBytes = 1024 * 1024;
constexpr int FinishingPiecesAtOnce = 8;

// The progress of reading the feeds of a large file (LargeListFileBytes and more): a step for
// each hundredth of the file, shown while the reading goes on and gone when it ends. A read
// that may stop offers the user to stop it.
class ReadingProgress {
public:
    ReadingProgress(const QString &listName, const QString &fileName, bool mayStop)
        : m_size(QFileInfo(fileName).size()), m_shown(m_size >= LargeListFileBytes), m_mayStop(m_shown && mayStop)
    {
        if (m_shown)
            progress().start(feedtexts::VoederlijstInlezen.arg(ShownText(listName)), Steps);
        if (m_mayStop)
            progress().offerCancel();
    }
    ~ReadingProgress()
    {
        if (m_shown)
            progress().dismiss();
    }
    ReadingProgress(const ReadingProgress &) = delete;
    ReadingProgress &operator=(const ReadingProgress &) = delete;

    bool shown() const { return m_shown; }
    qint64 size() const { return m_size; }
    // The user asked to stop a read that may stop.
    bool stopAsked() const { return m_mayStop && progress().cancelRequested(); }
    // The file read up to `position`.
    void readTo(qint64 position)
    {
        if (!m_shown || m_size <= 0)
            return;
        const int reached = int(std::min<qint64>(Steps, position * Steps / m_size));
        const auto megabytes = [](qint64 bytes) { return QString::number(bytes / (1024 * 1024)); };
        while (m_steps < reached) {
            ++m_steps;
            if (m_steps == reached)
                progress().step(feedtexts::MegabytesGelezen.arg(megabytes(position), megabytes(m_size)));
            else
                progress().step(QString());
        }
    }

private:
    static constexpr int Steps = 100;
    const qint64 m_size;
    const bool m_shown;
    const bool m_mayStop;
    int m_steps = 0;
};

}  // namespace

CutFeedListBlock CutOwnerFeedListBlock(const QByteArray &text)
{
    static constexpr QByteArrayView Begin = "  object TForListe";
    static constexpr QByteArrayView End = "  end";
    CutFeedListBlock cut;
    qsizetype begin = -1;
    qsizetype end = -1;
    int line = 1;
    int beginLine = 0;
    int lines = 0;
    for (qsizetype at = 0; at < text.size(); ++line) {
        qsizetype next = text.indexOf('\n', at);
        next = next < 0 ? text.size() : next + 1;
        QByteArrayView content = QByteArrayView(text).sliced(at, next - at);
        while (!content.isEmpty() && (content.back() == '\n' || content.back() == '\r'))
            content.chop(1);
        if (content == Begin) {
            if (begin >= 0)
                return {};  // a second block
            begin = at;
            beginLine = line;
        } else if (begin >= 0 && end < 0 && content == End) {
            end = next;
            lines = line - beginLine + 1;
        }
        at = next;
    }
    if (begin < 0 || end < 0)
        return {};
    cut.block = text.sliced(begin, end - begin);
    cut.rest = text.first(begin) + QByteArray(lines, '\n') + text.sliced(end);
    cut.firstLine = beginLine;
    return cut;
}

Result<QByteArray> ReadFeedListHead(const QString &fileName)
{
    Result<FileHead> read = readHeadBeforeFirstChild(fileName);
    if (!read)
        return Fail(read.error());
    FileHead head = read.take();
    if (head.firstChild >= 0)
        head.text.truncate(head.firstChild);
    return head.text;
}

TForListe::AheadStep TForListe::beginAheadStep(PendingFeeds &pending) const
{
    if (pending.aheadGivenUp)
        return AheadStep::GivenUp;
    if (pending.ahead)
        return pending.ahead->complete ? AheadStep::Done : AheadStep::More;
    Result<FileHead> read = readHeadBeforeFirstChild(pending.fileName);
    if (!read)
        return pending.giveUpAhead();
    const FileHead head = read.take();
    if (head.firstChild < 0)
        return pending.giveUpAhead();
    auto ahead = std::make_unique<PendingFeeds::Ahead>();
    ahead->file.setFileName(pending.fileName);
    if (!ahead->file.open(QIODevice::ReadOnly) || !ahead->file.seek(head.text.size()))
        return pending.giveUpAhead();
    ahead->head = head.text.first(head.firstChild);
    ahead->headLines = int(ahead->head.count('\n'));
    ahead->buffer = head.text;
    ahead->bufferLine = ahead->headLines + 1;
    qsizetype word = head.firstChild;
    while (word < head.text.size() && (head.text.at(word) == ' ' || head.text.at(word) == '\t'))
        ++word;
    ahead->indent = head.text.sliced(head.firstChild, word - head.firstChild);
    pending.ahead = std::move(ahead);
    return AheadStep::More;
}

TForListe::AheadStep TForListe::readAheadStep(PendingFeeds &pending, int feeds) const
{
    if (const AheadStep state = beginAheadStep(pending); state != AheadStep::More)
        return state;
    PendingFeeds::Ahead &ahead = *pending.ahead;

    // Whole feed blocks from the start of the buffer (takeFeedBlockLine).
    int depth = 1;
    int blocks = 0;
    int lines = 0;
    int cutLines = 0;
    qsizetype at = ahead.head.size();
    qsizetype cut = at;
    bool last = false;
    qsizetype looked = at;  // the line from `at` has no end before this
    while (blocks < std::max(feeds, 1)) {
        const qsizetype lineEnd = ahead.buffer.indexOf('\n', std::max(at, looked));
        if (lineEnd < 0) {
            // A line past the longest a file holds is left to the whole read, which refuses it.
            if (ahead.buffer.size() - at > ComponentMaxLineBytes)
                return pending.giveUpAhead();
            looked = ahead.buffer.size();
            // Read straight into the buffer's room (it grows by half its size or more).
            const qsizetype had = ahead.buffer.size();
            ahead.buffer.resize(had + AheadPieceBytes);
            const qint64 got = ahead.file.read(ahead.buffer.data() + had, AheadPieceBytes);
            ahead.buffer.resize(had + qsizetype(std::max<qint64>(got, 0)));
            if (got < 0 || ahead.file.error() != QFileDevice::NoError)
                return pending.giveUpAhead();
            if (got == 0) {
                last = true;  // the end of the file before the list's end
                break;
            }
            continue;
        }
        const QByteArrayView line = trimmedLine(QByteArrayView(ahead.buffer).sliced(at, lineEnd - at));
        at = lineEnd + 1;
        ++lines;
        const FeedBlockLine taken = takeFeedBlockLine(line, depth);
        if (taken == FeedBlockLine::Stray)
            return pending.giveUpAhead();
        if (taken == FeedBlockLine::FeedEnd) {
            ++blocks;
            cut = at;
            cutLines = lines;
        } else if (taken == FeedBlockLine::ListEnd) {
            last = true;
            break;
        }
    }

    // The piece is read as the list with these feeds; the last piece runs to the end of the
    // file, so that what follows the feeds is read as the whole file's read reads it.
    // The text is the buffer itself (the head, then the piece); what follows the piece goes
    // after the head into the next buffer, made in the room of the last piece's text.
    QByteArray text;
    const int firstLine = ahead.bufferLine - ahead.headLines;
    if (last) {
        const QByteArray rest = ahead.file.readAll();
        if (ahead.file.error() != QFileDevice::NoError)
            return pending.giveUpAhead();
        text = std::exchange(ahead.buffer, QByteArray());
        text.append(rest);
        ahead.spare = QByteArray();
        ahead.file.close();
    } else {
        QByteArray next = std::exchange(ahead.spare, QByteArray());
        next.resize(0);
        next.reserve(ahead.buffer.capacity());
        next.append(ahead.head);
        next.append(QByteArrayView(ahead.buffer).sliced(cut));
        text = std::exchange(ahead.buffer, std::move(next));
        text.truncate(cut);
        text.append("end\r\n");
        ahead.bufferLine += cutLines;
    }
    std::unique_ptr<TForListe> piece = readAheadPiece(text, firstLine, pending.fileName);
    if (!piece)
        return pending.giveUpAhead();
    if (!last)
        ahead.spare = std::move(text);
    ahead.pieces.push_back(std::move(piece));
    if (!last)
        return AheadStep::More;
    ahead.complete = true;
    return AheadStep::Done;
}

std::unique_ptr<TForListe> TForListe::readAheadPiece(const QByteArray &text, int firstLine,
                                                     const QString &fileName) const
{
    // Made on the calling thread, so that its feeds are made there too; handed to this list's
    // thread once read. Only this list's settings are read meanwhile, and nothing changes
    // them while its pieces read.
    std::unique_ptr<TForListe> piece(new TForListe(*this, ScratchCopy{}));
    {
        FileReadScope reading;
        if (const Outcome read = ReadComponentFromText(*piece, text, fileName, firstLine); !read) {
            if (ReadFoundNoMemory(read))
                throw std::bad_alloc();
            return nullptr;
        }
    }
    if (piece->thread() != thread())
        piece->moveToThread(thread());
    return piece;
}

bool TForListe::ReadFeedsAhead(int feeds)
{
    if (!m_pending || m_pending->block)
        return false;
    // A read ahead begins only where the file's feeds fit, read a piece at a time; else the
    // first use finds the room the program then has, and reads them or says why it cannot.
    if (!m_pending->ahead && !m_pending->aheadGivenUp &&
        ChooseFeedsReadWay(m_pending->bytesLeft(), MeasureMemoryRoom(), 1) == FeedsReadWay::Refused) {
        m_pending->giveUpAhead();
        return false;
    }
    AheadStep step = AheadStep::GivenUp;
    try {
        step = readAheadStep(*m_pending, feeds);
    } catch (const std::bad_alloc &) {
        // No memory to read ahead: the first use reads the feeds, or says why it cannot.
        step = m_pending->giveUpAhead();
    }
    switch (step) {
    case AheadStep::More:
        return true;
    case AheadStep::Done:
        readPendingFeeds();  // the feeds read ahead join the list
        return false;
    case AheadStep::GivenUp:
        break;
    }
    return false;
}

Outcome TForListe::LoadFromFileOnDemand(const QString &fileName,
                                        std::function<void(TForListe &, const QString &)> unreadable)
{
    registerFeedListClasses();
    Result<FileHead> read = readHeadBeforeFirstChild(fileName);
    if (!read)
        return read.outcome();
    const FileHead head = read.take();
    if (head.firstChild < 0) {
        // No feed in the file: read whole (the head is the whole file then).
        if (const Outcome whole = LoadFromText(head.text, fileName); !whole)
            return whole;
        m_filNavn = fileName;
        return {};
    }
    // The list's own properties are the lines before its first feed; the same lines,
    // closed, read as a list without feeds.
    if (const Outcome properties = LoadFromText(head.text.first(head.firstChild) + "end\r\n", fileName); !properties)
        return properties;
    m_filNavn = fileName;
    if (!m_feeds.isEmpty()) {
        // A feed before the line taken for the first one: a file of another layout, read whole.
        return LoadFromFile(fileName);
    }
    auto pending = std::make_unique<PendingFeeds>();
    pending->fileName = fileName;
    pending->unreadable = std::move(unreadable);
    m_pending = std::move(pending);
    return {};
}

void TForListe::DeferFeedBlock(const QByteArray &blockText, const QString &sourceName, int firstLine)
{
    // Feeds already deferred are read first, so that the feeds keep their order.
    feedsRead();
    takeStoredDates(blockText);
    auto pending = std::make_unique<PendingFeeds>();
    pending->fileName = sourceName;
    // The fastest packing: a feed's block is mostly the same names and hexadecimal digits,
    // and packs to a sixth or less.
    pending->block = PackedBytes::make(blockText);
    pending->firstLine = firstLine;
    static std::atomic<quint32> blocks{0};
    pending->blockNumber = ++blocks;
    m_pending = std::move(pending);
}

void TForListe::takeStoredDates(const QByteArray &blockText)
{
    // The block's own lines are those before its first feed; only they are parsed now.
    static constexpr QByteArrayView FirstFeed = "\n    object ";
    const qsizetype feeds = blockText.indexOf(FirstFeed);
    QByteArray head = feeds < 0 ? blockText : blockText.first(feeds + 1) + "  end\r\n";
    const Result<ComponentBlock> own = ParseComponentText(head, QString());
    if (!own)
        return;  // the feeds' read gives the fault when they are asked for
    // What the block does not hold, it holds as nothing: the list holds nothing either.
    double date = 0;
    const ComponentProperty *changed = own->property("EndretDato");
    m_endretDato = changed && changed->value.toReal(&date) ? DelphiToDateTime(date) : QDateTime();
    const ComponentProperty *made = own->property("Versjonstekst");
    m_versjonstekst = made && made->value.isString() ? made->value.string : QString();
}

bool TForListe::ReadFeedsUnlessStopped()
{
    return !m_pending || readPendingFeeds(true);
}

bool TForListe::readPendingFeeds(bool mayStop) const
{
    // A checksum given while the block stood for the feeds is kept, with the one the list
    // has once they are made.
    const bool givesStandIn = m_standInGiven && m_pending->block;
    const int standIn = givesStandIn ? CheckSum() : 0;
    std::unique_ptr<PendingFeeds> pending = std::move(m_pending);
    auto &self = const_cast<TForListe &>(*this);
    QString why;
    if (pending->block) {
        // The block read as its owner's read reads it: into a list of its own whose feeds
        // join this one (its own settings do not); what was read before an error stays.
        FileReadScope reading;
        TForListe block;
        const Outcome read =
            ReadComponentFromText(block, pending->block->bytes(), pending->fileName, pending->firstLine);
        self.TakeFeedsFrom(block);
        self.SynkAlleTForTilVer3();
        if (!read)
            m_unreadBlock = read.error();  // for FeedBlockRead: the caller tells the user
    } else {
        switch (readPendingFile(*pending, mayStop, why)) {
        case PendingRead::Read: break;
        case PendingRead::Stopped:
            // Stopped: the pieces read go and the list stays as it was, its feeds still to
            // read from the file at their next use.
            pending->ahead.reset();
            m_pending = std::move(pending);
            return false;
        case PendingRead::NoMemory:
            // No memory for the feeds: the list stays unread (nothing of them taken, nothing
            // built in their place, its file as it was) and says why; the user may close
            // other windows and open it again.
            pending->ahead.reset();
            pending->aheadGivenUp = false;
            m_pending = std::move(pending);
            m_noMemory = feedtexts::GeenGeheugenVoorVoer.arg(m_navn, QDir::toNativeSeparators(m_pending->fileName));
            return false;
        }
    }
    if (givesStandIn)
        m_checksumsAsMade = {standIn, CheckSum()};
    if (!why.isEmpty()) {
        if (pending->unreadable)
            pending->unreadable(self, why);
        else
            m_unreadBlock = why;  // the file still holds the feeds: not written over
    }
    // (A file's feeds that read were kept so as they joined the list.)
    if (pending->block || !why.isEmpty())
        keepReadFeeds(*pending);
    return true;
}

void TForListe::keepReadFeeds(const PendingFeeds &pending) const
{
    if (pending.prepareFeedList)
        oweFeedList(*this, feedListNow(m_navn, m_feeds));
    KeepReadFeedsInStart(*this);
}

TForListe::PendingRead TForListe::readPendingFile(PendingFeeds &pending, bool mayStop, QString &why) const
{
    auto &self = const_cast<TForListe &>(*this);
    m_noMemory.clear();
    // The way of the read is chosen before it begins, from what is left of the file and the
    // room the process has: a read that finds no memory halfway may end the program where
    // nothing can catch it (a container's growth, a thread's start or end). Where even one
    // piece at a time does not fit, nothing is read.
    const FeedsReadWay way =
        ChooseFeedsReadWay(pending.bytesLeft(), MeasureMemoryRoom(), SideBySideThreads(FinishingPiecesAtOnce));
    if (way == FeedsReadWay::Refused)
        return PendingRead::NoMemory;
    try {
        FileReadScope reading;
        // A read ahead under way reads the rest of the file the same way; its feeds are taken
        // when all of them read. One that gave up leaves the file to the whole read below.
        // A large file is read so too, read ahead or not, showing how far the reading is.
        // Its pieces are read several at a time, side by side, where there is room for that;
        // else a read ahead goes on a piece at a time, and a large file is read whole, which
        // reads it a piece at a time too. The user may stop such a read between two of these
        // steps, when the caller lets it stop.
        ReadingProgress shown(m_navn, pending.fileName, mayStop);
        const bool sideBySide = way == FeedsReadWay::SideBySide;
        AheadStep ahead = pending.aheadGivenUp          ? AheadStep::GivenUp
                          : pending.ahead               ? (pending.ahead->complete ? AheadStep::Done : AheadStep::More)
                          : shown.shown() && sideBySide ? AheadStep::More
                                                        : AheadStep::GivenUp;
        try {
            while (ahead == AheadStep::More) {
                ahead = readAheadSideBySide(pending, sideBySide ? FinishingPiecesAtOnce : 1, FinishingPieceBytes);
                if (pending.ahead)
                    shown.readTo(pending.ahead->file.isOpen() ? pending.ahead->file.pos() : shown.size());
                if (ahead == AheadStep::More && shown.stopAsked())
                    return PendingRead::Stopped;
            }
        } catch (const std::bad_alloc &) {
            // No memory left for the pieces: they go, and the whole read below, which holds
            // less at a time, reads the file or finds no memory either.
            ahead = pending.giveUpAhead();
        }
        if (ahead == AheadStep::Done) {
            for (const std::unique_ptr<TForListe> &piece : pending.ahead->pieces)
                self.TakeFeedsFrom(*piece);
        } else {
            // The whole file into a scratch list, as LoadFromText reads it, but piece by piece
            // (the file of twenty thousand feeds is not whole in memory); only its feeds are
            // taken, and only when all of it read: the list's own properties were read before
            // and may have changed since.
            TForListe scratch(self, ScratchCopy{});
            if (const Outcome read = LoadComponentFromFile(scratch, pending.fileName); read)
                self.TakeFeedsFrom(scratch);
            else if (ReadFoundNoMemory(read))
                throw std::bad_alloc();
            else
                why = read.error();
        }
        if (why.isEmpty())
            keepReadFeeds(pending);
    } catch (const std::bad_alloc &) {
        // Whatever joined the list goes again: the list is as it was before the read.
        owedFeedLists().erase(this);
        const QList<TFor *> taken = std::exchange(m_feeds, {});
        self.m_inListe.clear();
        for (TFor *feed : taken)
            delete feed;
        why.clear();
        return PendingRead::NoMemory;
    }
    return PendingRead::Read;
}

bool TForListe::PendingFeedsMayHold(const QSet<int> &vendrelIds) const
{
    if (!m_pending)
        return true;
    // Whether the lines of the text give a number among vendrelIds, or one in another form.
    const auto mayHold = [&vendrelIds](QByteArrayView text) {
        static constexpr QByteArrayView Name = "VendrelID";
        TrimmedLines lines(text);
        for (QByteArrayView line; lines.next(line);) {
            if (line.size() <= Name.size() || qstrnicmp(line.data(), Name.data(), Name.size()) != 0)
                continue;
            QByteArrayView rest = line.sliced(Name.size()).trimmed();
            if (!rest.startsWith('='))
                continue;
            bool number = false;
            const int id = rest.sliced(1).trimmed().toInt(&number);
            if (!number || vendrelIds.contains(id))
                return true;
        }
        return false;
    };
    if (m_pending->block)
        return mayHold(m_pending->block->bytes());
    // The file is looked through a piece at a time, in whole lines: a large list's file is not
    // held whole (there may be no room for it).
    QFile file(m_pending->fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return true;
    constexpr qsizetype Piece = 1024 * 1024;
    QByteArray text;
    text.reserve(2 * Piece);  // a piece and what is left of the last one's last line
    for (;;) {
        const qsizetype kept = text.size();
        text.resize(kept + Piece);
        const qint64 got = file.read(text.data() + kept, Piece);
        if (got < 0)
            return true;
        text.resize(kept + qsizetype(got));
        if (got == 0)
            return mayHold(text);  // the last line, ended or not
        const qsizetype lastEnd = QByteArrayView(text).sliced(kept).lastIndexOf('\n');
        if (lastEnd < 0) {
            // A line past the longest a file holds: the file does not read.
            if (text.size() > ComponentMaxLineBytes)
                return true;
            continue;
        }
        const qsizetype looked = kept + lastEnd + 1;
        if (mayHold(QByteArrayView(text).first(looked)))
            return true;
        // The rest of the last line moves to the front, in the same room.
        std::memmove(text.data(), text.constData() + looked, size_t(text.size() - looked));
        text.resize(text.size() - looked);
    }
}

Outcome TForListe::writeToFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return Fail(ComponentFileMessage(feedtexts::LijstNaamGeenBestandsnaam.arg(m_navn), fileName));
    // The feeds past a fault in the list's own file are only there: that file is kept whole.
    if (const Outcome feeds = FeedBlockRead();
        !feeds && (fileName == m_filNavn || fileName == GenerateDefaultFileName()))
        return Fail(feedtexts::VoerNietGelezenNietOpgeslagen.arg(fileName, feeds.error()));
    m_versjon = ProgramVersion;
    m_epString = GenerateEPString();
    const Outcome written = WriteComponentToFile(*this, fileName);
    // Only the list's own file tells whether its change is stored (an export is no save).
    if (fileName == m_filNavn || fileName == GenerateDefaultFileName()) {
        if (written) {
            NoteStoredChange(*this);
            KeepForListeStart(*this);
        } else {
            NoteUnstoredChange(*this);
        }
    }
    return written;
}

QString TForListe::GenerateDefaultFileName() const
{
    const QString extension = m_forListeType == ForListeTyp::MixForliste ? MixListExtension : FeedListExtension;
    // A name longer than a file name can be names no file: its path is not built (a damaged
    // file's name may run to megabytes, each character a byte of the name at least).
    if (m_navn.size() > FileNameLimitBytes || !IsSafeFileNameOfRoom(m_navn, int(QFile::encodeName(extension).size())))
        return QString();
    const QString folder = feedsFolder();
    const QString path = folder + m_navn + extension;
    return IsInsideFolder(path, folder) ? path : QString();
}

Outcome TForListe::RegistrerNyttNavn(const QString &newName)
{
    if (const Outcome safe = IsSafeFileName(newName); !safe)
        return Fail(feedtexts::BadFeedListName.arg(newName, safe.error()));
    if (newName == m_navn)
        return {};
    const QString oldName = m_navn;
    const QString oldFile = m_filNavn;
    m_navn = newName;
    const QString newFile = GenerateDefaultFileName();
    m_navn = oldName;
    // Another list's file under the new name would be overwritten by the next save. A
    // different spelling of this list's own file on a case-insensitive disk is no other list.
    const bool ownFile = !oldFile.isEmpty() && QFileInfo(oldFile).isFile();
    if (!newFile.isEmpty() && QFileInfo::exists(newFile) &&
        (!ownFile || QFileInfo(newFile).canonicalFilePath() != QFileInfo(oldFile).canonicalFilePath())) {
        return Fail(feedtexts::LijstNaamBestaatAl.arg(newName, newFile, oldName));
    }
    // Only the list's own file in the feeds folder is moved; the name changes only when it moved.
    // Feeds not read yet are read from the file before it moves.
    if (ownFile && !newFile.isEmpty() && oldFile != newFile)
        feedsRead();
    if (ownFile && !newFile.isEmpty() && oldFile != newFile && IsInsideFolder(oldFile, feedsFolder()) &&
        !QFile::rename(oldFile, newFile)) {
        return Fail(feedtexts::LijstNietHernoemd.arg(oldName, newName, oldFile));
    }
    m_navn = newName;
    m_filNavn = newFile;
    if (m_ownerNode)
        m_ownerNode->setNodeText(newName);
    // The moved file still holds the old name, which the next start would read.
    if (ownFile)
        NoteUnstoredChange(*this);
    return {};
}

bool TForListe::SlettForlisteFiler()
{
    if (m_filNavn.isEmpty() || !QFileInfo::exists(m_filNavn))
        return true;
    // Feeds not read yet come from the file: read before it goes.
    feedsRead();
    // The list deletes only its own file inside the feeds folder, whatever a file says.
    const QString suffix = QFileInfo(m_filNavn).suffix().toLower();
    if (!IsInsideFolder(m_filNavn, feedsFolder()) || !QFileInfo(m_filNavn).isFile() ||
        (QLatin1Char('.') + suffix != FeedListExtension && QLatin1Char('.') + suffix != MixListExtension))
        return false;
    return QFile::remove(m_filNavn);
}

void TForListe::SynkAlleTForTilVer3()
{
    for (TFor *feed : std::as_const(feedsRead())) {
        feed->SetVersjon(ProgramVersion);
        feed->SynkTForInnlesteVerdierTilFFeedVerdier();
        if (feed->Feed().LastUpDatedUnset())
            feed->SetLastUpDated(m_endretDato);
    }
}

}  // namespace havrion
