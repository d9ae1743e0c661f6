#include "feeds_xml/feedcollection.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <future>
#include <limits>
#include <system_error>
#include <vector>

#include "feeds_xml/feedfiles.h"
#include "feeds_xml/feedxmltexts.h"
#include "feeds_xml/xmlscanner.h"
#include "foundation/directories.h"
#include "foundation/foundationtexts.h"
#include "foundation/htmlfragments.h"
#include "foundation/textroutines.h"
#include "platform/codepage.h"
#include "platform/knownfolders.h"
#include "platform/safesave.h"

namespace havrion {

const QString TFeedCollection::CollectionFileName = QStringLiteral("GlobalFeedCollection.xml");

namespace {

constexpr qsizetype Base64LineLength = 76;
const QString kCrLf = QStringLiteral("\r\n");
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

std::unique_ptr<TFeedCollection> g_collection;

QByteArray withoutBom(const QByteArray &bytes)
{
    return bytes.startsWith(kUtf8Bom) ? bytes.mid(kUtf8Bom.size()) : bytes;
}

QString notLoaded(const QString &fileName)
{
    return QStringLiteral("Error in ") + fileName + QLatin1Char('\r') +
           QStringLiteral("Could not load feed collection xml-file");
}

// The whole file, or the collection's reason naming it.
Result<QByteArray> readFile(const QString &fileName)
{
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    return Fail(notLoaded(fileName));
}

bool isBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
           c == '=';
}

// The value of each Base64 character; 0x80 for every other byte.
struct Base64Table {
    unsigned char value[256];
    constexpr Base64Table() : value()
    {
        for (int c = 0; c < 256; ++c)
            value[c] = 0x80;
        for (int c = 'A'; c <= 'Z'; ++c)
            value[c] = static_cast<unsigned char>(c - 'A');
        for (int c = 'a'; c <= 'z'; ++c)
            value[c] = static_cast<unsigned char>(c - 'a' + 26);
        for (int c = '0'; c <= '9'; ++c)
            value[c] = static_cast<unsigned char>(c - '0' + 52);
        value[int('+')] = 62;
        value[int('/')] = 63;
    }
};
constexpr Base64Table kBase64;

// The decoded bytes of a Base64 file, read in pieces. Decodes as QByteArray::fromBase64 does:
// every byte outside the alphabet ("=", line ends, a byte-order mark) is passed over and the
// characters count as one stream of six-bit groups.
class Base64FileSource final : public XmlSource {
public:
    // The raw buffer holds up to 1 MB of the file at a time, less for a smaller file.
    explicit Base64FileSource(QFile &file)
        : m_file(file), m_raw(size_t(std::clamp(file.size(), qint64(4096), qint64(1) << 20)))
    {}

    // Four characters give three bytes; line ends and padding make the decoded text smaller.
    qsizetype sizeHint() const override { return qsizetype(m_file.size() / 4 * 3 + 3); }

    qsizetype read(char *buffer, qsizetype capacity) override
    {
        unsigned char *out = reinterpret_cast<unsigned char *>(buffer);
        unsigned char *const outEnd = out + capacity;
        const unsigned char *const raw = reinterpret_cast<const unsigned char *>(m_raw.data());
        while (out < outEnd) {
            if (m_at == m_size && !fill())
                break;
            const unsigned char *p = raw + m_at;
            const unsigned char *const end = raw + m_size;
            if (m_bitCount == 0) {
                // As many whole groups as the input holds and the output takes.
                for (qsizetype groups = std::min((end - p) / 4, (outEnd - out) / 3); groups > 0; --groups) {
                    const unsigned a = kBase64.value[p[0]], b = kBase64.value[p[1]], c = kBase64.value[p[2]],
                                   d = kBase64.value[p[3]];
                    if ((a | b | c | d) & 0x80)
                        break;
                    const unsigned v = a << 18 | b << 12 | c << 6 | d;
                    out[0] = static_cast<unsigned char>(v >> 16);
                    out[1] = static_cast<unsigned char>(v >> 8);
                    out[2] = static_cast<unsigned char>(v);
                    out += 3;
                    p += 4;
                }
            }
            // One character at a time (a line end, the last groups, a full output), only up to
            // the end of a group of four characters: from there the four at a time go on, so
            // that the line ends do not leave the rest of the file to this path.
            while (p < end && out < outEnd) {
                const unsigned v = kBase64.value[*p++];
                if (v & 0x80) {
                    if (m_bitCount == 0)
                        break;
                    continue;
                }
                m_bits = (m_bits << 6) | v;
                m_bitCount += 6;
                if (m_bitCount >= 8) {
                    m_bitCount -= 8;
                    *out++ = static_cast<unsigned char>(m_bits >> m_bitCount);
                    m_bits &= (1u << m_bitCount) - 1;
                }
                if (m_bitCount == 0)
                    break;
            }
            m_at = p - raw;
        }
        return out - reinterpret_cast<unsigned char *>(buffer);
    }

    bool failed() const { return m_failed; }

private:
    bool fill()
    {
        const qint64 got = m_file.read(m_raw.data(), qint64(m_raw.size()));
        m_at = 0;
        m_size = got > 0 ? qsizetype(got) : 0;
        if (got < 0)
            m_failed = true;
        return m_size > 0;
    }

    QFile &m_file;
    std::vector<char> m_raw;
    qsizetype m_at = 0;
    qsizetype m_size = 0;
    unsigned m_bits = 0;
    int m_bitCount = 0;
    bool m_failed = false;
};

}  // namespace

// ---- Contents ----------------------------------------------------------------------

bool TFeedCollection::AddFeed(int feedNumber, FeedPtr feed)
{
    if (!feed)
        return false;
    // Files list the feeds in number order: appending needs no search.
    const bool last = FeedDict.empty() || FeedDict.rbegin()->first < feedNumber;
    if (!last && FeedDict.count(feedNumber) != 0)
        return false;
    // The file keys each feed by the number it carries: a feed stored under a number
    // carries that number, or the next start would find it under another (or lose it).
    feed->SetVendrelID(feedNumber);
    FeedDict.emplace_hint(last ? FeedDict.end() : FeedDict.lower_bound(feedNumber), feedNumber, std::move(feed));
    return true;
}

void TFeedCollection::Clear()
{
    FeedDict.clear();
    ReportList.clear();
    FeedOrderList.clear();
}

FeedPtr TFeedCollection::GetFeed(int feedNumber) const
{
    const auto it = FeedDict.find(feedNumber);
    return it == FeedDict.end() ? nullptr : it->second;
}

FeedPtr TFeedCollection::GetFeed(const QString &name) const
{
    for (const auto &entry : FeedDict)
        if (entry.second->FeedName() == name)
            return entry.second;
    return nullptr;
}

std::unique_ptr<TFeed> TFeedCollection::GetFeedCopy(int feedNumber) const
{
    const FeedPtr feed = GetFeed(feedNumber);
    return feed ? feed->GetFeedCopy() : nullptr;
}

void TFeedCollection::GetFeedNameList(QStringList &list) const
{
    list.clear();
    for (const auto &entry : FeedDict)
        list << entry.second->FeedName();
}

void TFeedCollection::GetFeedIDList(QStringList &list) const
{
    list.clear();
    for (const auto &entry : FeedDict) {
        const int number = entry.first;
        const QString digits = QString::number(std::abs(qint64(number))).rightJustified(6, QLatin1Char('0'));
        list << (number < 0 ? QStringLiteral("-") : QStringLiteral("0")) + digits;
    }
    list.sort();
}

int TFeedCollection::GetFirstFreeUserFeedID() const
{
    if (FeedDict.empty())
        return -1;
    const int smallest = FeedDict.begin()->first;
    if (smallest > std::numeric_limits<int>::min())
        return std::min(smallest, 0) - 1;
    // Nothing lies below the smallest number: the highest free number below 0 instead.
    int candidate = -1;
    for (auto it = FeedDict.upper_bound(-1); it != FeedDict.begin();) {
        --it;
        if (it->first < candidate)
            break;
        if (candidate == std::numeric_limits<int>::min())
            return 0;  // every number below 0 is taken
        --candidate;
    }
    return candidate;
}

QList<int> TFeedCollection::FeedNumbers() const
{
    QList<int> numbers;
    numbers.reserve(qsizetype(FeedDict.size()));
    for (const auto &entry : FeedDict)
        numbers << entry.first;
    return numbers;
}

// ---- The file ----------------------------------------------------------------------

namespace {

// The Base64 characters of each twelve bits: two characters for every value.
struct Base64Pairs {
    char pair[4096][2];
    constexpr Base64Pairs() : pair()
    {
        constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int v = 0; v < 4096; ++v) {
            pair[v][0] = alphabet[v >> 6];
            pair[v][1] = alphabet[v & 63];
        }
    }
};
constexpr Base64Pairs kBase64Pairs;

// The four characters of three bytes.
inline char *encodeGroup(const unsigned char *in, char *out)
{
    const unsigned v = unsigned(in[0]) << 16 | unsigned(in[1]) << 8 | in[2];
    std::memcpy(out, kBase64Pairs.pair[v >> 12], 2);
    std::memcpy(out + 2, kBase64Pairs.pair[v & 0xFFF], 2);
    return out + 4;
}

// The eight characters of six bytes, read as eight (in[0] to in[7]).
inline char *encodeTwoGroups(const unsigned char *in, char *out)
{
    const quint64 v = qFromBigEndian<quint64>(in) >> 16;
    char chars[8];
    std::memcpy(chars, kBase64Pairs.pair[v >> 36], 2);
    std::memcpy(chars + 2, kBase64Pairs.pair[v >> 24 & 0xFFF], 2);
    std::memcpy(chars + 4, kBase64Pairs.pair[v >> 12 & 0xFFF], 2);
    std::memcpy(chars + 6, kBase64Pairs.pair[v & 0xFFF], 2);
    std::memcpy(out, chars, 8);
    return out + 8;
}

// The file's form of its Windows-1252 bytes, made piece by piece: Base64 in lines of 76
// characters, each full line ended by CR LF, and a CR LF after the last. 57 bytes make
// one full line, so the pieces are encoded in whole lines and only the last may be short.
// The buffers are kept for the whole file: a save of many megabytes allocates (and the
// system maps) them once.
class Base64Lines {
public:
    explicit Base64Lines(const SavePieceWriter &write) : m_write(write) { m_pending.reserve(PieceBytes + 64 * 1024); }

    void add(QStringView text)
    {
        appendWindows1252(m_pending, text);
        took();
    }

    // The text's bytes not encoded yet, for a writer that appends to them and then calls took().
    QByteArray &pending() { return m_pending; }
    void took()
    {
        if (m_pending.size() >= PieceBytes)
            encode(false);
    }

    // False when a piece could not be written.
    bool finish()
    {
        encode(true);
        return m_written;
    }

private:
    static constexpr qsizetype LineBytes = Base64LineLength / 4 * 3;
    static constexpr qsizetype PieceBytes = LineBytes * 4096;

    // Encodes and writes the whole lines pending, or all that is pending and the closing
    // line end; what is left (less than a line) stays pending.
    void encode(bool last)
    {
        const qsizetype fullLines = m_pending.size() / LineBytes;
        const qsizetype rest = last ? m_pending.size() - fullLines * LineBytes : 0;
        // A last line of 55 or 56 bytes is full too: padded, it fills 76 characters.
        const qsizetype restChars = (rest + 2) / 3 * 4;
        const bool restFillsLine = restChars == Base64LineLength;
        m_piece.resize(fullLines * (Base64LineLength + 2) + restChars + (restFillsLine ? 2 : 0) + (last ? 2 : 0));
        const auto *in = reinterpret_cast<const unsigned char *>(m_pending.constData());
        char *out = m_piece.data();
        for (qsizetype line = 0; line < fullLines; ++line) {
            // Two groups at a time from eight bytes read at once (the last two of them belong to
            // the next pair), and the line's last group alone.
            for (int pair = 0; pair < LineBytes / 6; ++pair, in += 6)
                out = encodeTwoGroups(in, out);
            out = encodeGroup(in, out);
            in += 3;
            *out++ = '\r';
            *out++ = '\n';
        }
        qsizetype left = rest;
        for (; left >= 3; left -= 3, in += 3)
            out = encodeGroup(in, out);
        if (left > 0) {
            // One or two bytes: their characters, padded with "=" to a group of four.
            const unsigned char group[3] = {in[0], left == 2 ? in[1] : static_cast<unsigned char>(0), 0};
            encodeGroup(group, out);
            if (left == 1)
                out[2] = '=';
            out[3] = '=';
            out += 4;
        }
        if (restFillsLine) {
            *out++ = '\r';
            *out++ = '\n';
        }
        if (last) {
            *out++ = '\r';
            *out++ = '\n';
        }
        const qsizetype used = fullLines * LineBytes + rest;
        const qsizetype tail = m_pending.size() - used;
        std::memmove(m_pending.data(), m_pending.constData() + used, size_t(tail));
        m_pending.resize(tail);
        m_written = m_write(m_piece) && m_written;
    }

    const SavePieceWriter &m_write;
    QByteArray m_pending;  // the text's bytes not encoded yet
    QByteArray m_piece;    // the encoded form of the last piece
    bool m_written = true;
};

// The text before the feeds and after them.
QString collectionHead() { return XMLHeaderLine + kCrLf + QStringLiteral("<FeedCollection>") + kCrLf; }
QString collectionTail() { return QStringLiteral("</FeedCollection>") + kCrLf; }

}  // namespace

void TFeedCollection::forEachClearTextPiece(const std::function<void(QStringView)> &take) const
{
    // One string for every piece: each feed's text is made in the room of the one before.
    QString piece = collectionHead();
    take(piece);
    for (const auto &entry : FeedDict) {
        piece.resize(0);
        entry.second->AppendFeedAsXMLString(piece);
        piece += kCrLf;
        take(piece);
    }
    take(collectionTail());
}

QString TFeedCollection::CollectionClearText() const
{
    QString text;
    text.reserve(qsizetype(FeedDict.size()) * 2600 + 128);
    forEachClearTextPiece([&text](QStringView piece) { text += piece; });
    return text;
}

QByteArray TFeedCollection::EncodeCollectionFile(const QString &clearText)
{
    QByteArray file;
    const SavePieceWriter append = [&file](QByteArrayView piece) {
        file.append(piece);
        return true;
    };
    Base64Lines lines(append);
    lines.add(clearText);
    lines.finish();
    return file;
}

QString TFeedCollection::DecodeCollectionFile(const QByteArray &fileBytes)
{
    return fromWindows1252(QByteArray::fromBase64(withoutBom(fileBytes)));
}

bool TFeedCollection::SaveToFile() const
{
    FError.clear();
    if (FFileReadOnly)
        return false;
    if (CollFileLoadFailed() && QFile::exists(FCollFilename)) {
        FError =
            QStringLiteral("Error in ") + FCollFilename + QLatin1Char('\r') + feedxmltexts::CollectieNietOpgeslagen;
        return false;
    }
    // Written as it is made, feed by feed: the collection's text is never whole in memory.
    // Each feed goes straight into the code page's bytes.
    const Outcome written = WriteFileInPieces(FCollFilename, [this](const SavePieceWriter &write) {
        Base64Lines lines(write);
        lines.add(collectionHead());
        const FeedBytesWriter feeds;
        for (const auto &entry : FeedDict) {
            feeds.append(*entry.second, lines.pending());
            lines.pending().append("\r\n", 2);
            lines.took();
        }
        lines.add(collectionTail());
        lines.finish();
    });
    FError = written.error();
    return written.ok();
}

bool TFeedCollection::HasSavedCollectionFile() const
{
    return !FCollFilename.isEmpty() && QFile::exists(FCollFilename);
}

bool TFeedCollection::HasSavedEncryptedCollectionFile() const
{
    if (!HasSavedCollectionFile())
        return false;
    QFile file(FCollFilename);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the beginning is decoded: a whole number of Base64 groups covering the declaration.
    QByteArray head;
    const QByteArray start = withoutBom(file.read(4096));
    for (char c : start) {
        if (isBase64Char(c))
            head += c;
        if (head.size() == 64)
            break;
    }
    return fromWindows1252(QByteArray::fromBase64(head)).startsWith(XMLHeaderLine);
}

namespace {

// Reads the feeds of a "FeedCollection" document into an empty collection; the reason names
// the origin.
Outcome readCollection(XmlScanner &reader, TFeedCollection &collection, const QString &origin)
{
    const QString errorIn = QStringLiteral("Error in ") + origin + QLatin1Char('\r');
    if (!reader.readNextStartElement())
        return Fail(notLoaded(origin));
    if (reader.name() != QLatin1String("FeedCollection"))
        return Fail(errorIn + QStringLiteral("Wrong DocumentElement ") + reader.internedText(reader.name()));
    FeedElementReader feeds;
    while (reader.readNextStartElement()) {
        if (reader.name() != "Feed") {
            reader.skipCurrentElement();
            continue;
        }
        const qsizetype start = reader.position();
        reader.keepFrom(start);  // for the line of a fault in the feed
        auto feed = std::make_shared<TFeed>();
        try {
            if (!feeds.read(reader, *feed))
                break;
        } catch (const ConversionError &e) {
            return Fail(
                errorIn +
                QStringLiteral("Feed at line %1: %2").arg(reader.lineNumberAt(start)).arg(QString::fromUtf8(e.what())));
        }
        reader.keepFrom(-1);
        const int number = feed->VendrelID();
        collection.AddFeed(number, std::move(feed));
    }
    if (reader.hasError())
        return Fail(errorIn + QStringLiteral("%1 (line %2)").arg(reader.errorString()).arg(reader.lineNumber()));
    return {};
}

}  // namespace

bool TFeedCollection::noteLoad(const Outcome &read)
{
    FError = read.error();
    if (read)
        FFailedLoadFile.clear();
    else if (QFile::exists(FCollFilename))
        FFailedLoadFile = FCollFilename;
    return read.ok();
}

Outcome TFeedCollection::addRead(const QByteArray &utf8, const QString &origin)
{
    XmlScanner reader(utf8, XmlScanner::Encoding::Utf8);
    TFeedCollection read;
    if (Outcome parsed = readCollection(reader, read, origin); !parsed)
        return parsed;
    for (auto &entry : read.FeedDict)
        AddFeed(entry.first, std::move(entry.second));
    return {};
}

bool TFeedCollection::LoadFromClearText(const QString &clearText, const QString &origin)
{
    const Outcome read = addRead(clearText.toUtf8(), origin);
    FError = read.error();
    return read.ok();
}

namespace {

// Reads the collection's file into an empty collection: one pass over the file in pieces,
// decoded as it is read, parsed as it is decoded. The clear text stays in the code page's
// bytes; only the values become text.
Outcome readCollectionFile(const QString &fileName, TFeedCollection &into)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Fail(notLoaded(fileName));
    Base64FileSource source(file);
    XmlScanner reader(source, XmlScanner::Encoding::Windows1252);
    if (Outcome parsed = readCollection(reader, into, fileName); !parsed)
        return parsed;
    if (source.failed())
        return Fail(notLoaded(fileName));
    return {};
}

}  // namespace

// A read of the file on a thread of its own: the thread fills `read` and `outcome`, and
// nothing else; `done` is ready when it has.
struct TFeedCollection::PendingRead {
    TFeedCollection read;
    Outcome outcome;
    std::future<void> done;
};

TFeedCollection::TFeedCollection() = default;

TFeedCollection::~TFeedCollection()
{
    if (m_pending)
        m_pending->done.wait();
}

bool TFeedCollection::LoadFromFile()
{
    FinishLoadFromFile();  // one read at a time
    TFeedCollection read;
    const Outcome outcome = readCollectionFile(FCollFilename, read);
    return takeRead(read, outcome);
}

void TFeedCollection::BeginLoadFromFile()
{
    FinishLoadFromFile();  // one read at a time
    auto pending = std::make_unique<PendingRead>();
    const auto readFile = [read = pending.get(), fileName = FCollFilename] {
        read->outcome = readCollectionFile(fileName, read->read);
    };
    try {
        pending->done = std::async(std::launch::async, readFile);
    } catch (const std::system_error &) {
        // No thread to be had (a process at its limits): the file is read now, and taken
        // as from a thread.
        readFile();
        std::promise<void> ready;
        ready.set_value();
        pending->done = ready.get_future();
    }
    m_pending = std::move(pending);
}

bool TFeedCollection::takePendingRead()
{
    const std::unique_ptr<PendingRead> pending = std::move(m_pending);
    pending->done.get();  // a failure to allocate on the thread comes out here, as it would in LoadFromFile
    m_lastReadLoaded = takeRead(pending->read, pending->outcome);
    return m_lastReadLoaded;
}

bool TFeedCollection::takeRead(TFeedCollection &read, const Outcome &outcome)
{
    if (!outcome)
        return noteLoad(outcome);
    Clear();
    FeedDict.swap(read.FeedDict);
    return noteLoad({});
}

bool TFeedCollection::LoadFromFileClearText()
{
    const Result<QByteArray> bytes = readFile(FCollFilename);
    if (!bytes)
        return noteLoad(bytes.outcome());
    return noteLoad(addRead(bytes.value(), FCollFilename));
}

QString StarterGlobalFeedCollectionFile(int country)
{
    const QString name = kFeedsFolderName + QStringLiteral("/%1/").arg(country) + TFeedCollection::CollectionFileName;
    const QString placed = findFileIgnoringCase(dataFolder(), name);
    if (!placed.isEmpty())
        return placed;
    // The data folder could not take its copy (a full disk, a file-size limit): the shipped
    // tree has it, to be read where it lies.
    const QString shipped = dataSourceFolder();
    return shipped.isEmpty() ? QString() : findFileIgnoringCase(shipped, name);
}

Outcome SeedGlobalFeedCollectionFile(const QString &feedsFolder, int country)
{
    auto fail = [](const QString &reason) { return Outcome(Fail(reason)); };
    const QString target = QDir(feedsFolder).filePath(TFeedCollection::CollectionFileName);
    if (QFile::exists(target))
        return {};
    const QString starter = StarterGlobalFeedCollectionFile(country);
    if (starter.isEmpty())
        return fail(feedxmltexts::GeenCollectieVoorLand.arg(country));
    errno = 0;
    if (!QDir().mkpath(feedsFolder))
        return fail(foundationtexts::KanNietAanmaken.arg(
            QDir::toNativeSeparators(feedsFolder), errno ? SystemErrorText(errno) : foundationtexts::MapNietGemaakt));
    QFile source(starter);
    if (!source.open(QIODevice::ReadOnly))
        return fail(foundationtexts::KanNietLezen.arg(QDir::toNativeSeparators(starter), source.errorString()));
    // Written through the save helper: a full disk leaves no half collection behind.
    const Outcome saved = SaveFileBytes(target, source.readAll(), SaveKind::UserData);
    return saved ? Outcome() : fail(CannotWriteMessage(target, saved.error()));
}

// ---- The process-wide collection ----------------------------------------------------

Outcome SaveFeedCollection(const TFeedCollection &collection)
{
    if (collection.SaveToFile() || collection.errorString().isEmpty())
        return {};
    return Fail(collection.errorString());
}

TFeedCollection *GlobalFeedCollection()
{
    if (g_collection)
        g_collection->FinishLoadFromFile();
    return g_collection.get();
}

TFeedCollection &EnsureGlobalFeedCollection()
{
    if (!g_collection)
        g_collection = std::make_unique<TFeedCollection>();
    g_collection->FinishLoadFromFile();
    return *g_collection;
}

void ResetGlobalFeedCollection() { g_collection.reset(); }

}  // namespace havrion
