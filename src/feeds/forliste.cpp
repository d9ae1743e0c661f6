#include "feeds/forliste.h"
#include "foundation/componentfilebytes.h"
#include "foundation/foundationtexts.h"
#include "foundation/packedbytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMetaProperty>
#include <QSet>
#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <map>
#include <new>
#include <unordered_map>
#include <vector>

#include "feeds/feedtexts.h"
#include "feeds/forlistestart.h"
#include "feeds_xml/feedlist.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/clock.h"
#include "foundation/directories.h"
#include "foundation/preferences.h"
#include "foundation/progress.h"
#include "foundation/programversion.h"
#include "foundation/safenames.h"
#include "foundation/sidebyside.h"
#include "foundation/textroutines.h"
#include "foundation/trimmedlines.h"
#include "foundation/unstoredchanges.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"

namespace havrion {

const QString FeedListExtension = QStringLiteral(".hvf");
const QString MixListExtension = QStringLiteral(".mix");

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

int countryInForce() { return HasPreferences() ? preferences().GSpraakNr() : nationalTables().iniGSpraaknr; }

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

QStringList &RoughageOrderList()
{
    static QStringList list;
    return list;
}

// ---- Lifecycle ---------------------------------------------------------------------

TForListe::TForListe(QObject *owner) : StreamedObject(owner)
{
    const ForListeOwner *eier = listOwner();
    if (!eier || eier->forListeOwnerKind() != ForListeOwner::Stable)
        m_navn = feedtexts::Voederlijst;
    m_spraakNr = countryInForce();
    m_versjon = ProgramVersion;
    m_versjonstekst = QLocale().toString(clock().today(), QLocale::ShortFormat);
    m_endretDato = clock().now();
    m_endret = true;
    m_epString = GlobalEPObject() ? GlobalEPObject()->GenerateEPString() : GenerateEPString();
    SetEPPropertiesFromEPString();
}

TForListe::TForListe(const TForListe &from, ScratchCopy) : StreamedObject(nullptr)
{
    // A new list's own texts (date, setting) are not made: the copy replaces them anyway.
    copySettingsFrom(from, SettingsCopy::Scratch);
}

TForListe::~TForListe() { freeFeeds(); }

void TForListe::freeFeeds()
{
    // From the first: a feed leaving its parent is looked for from the front of the
    // parent's children, so a long list goes in linear time.
    // Feeds not read yet are not read to be freed.
    m_pending.reset();
    const QList<TFor *> feeds = std::exchange(m_feeds, {});
    m_inListe.clear();
    for (TFor *feed : feeds)
        delete feed;
}

ForListeOwner *TForListe::listOwner() const { return dynamic_cast<ForListeOwner *>(parent()); }

bool TForListe::frmForListeChildAktiv() const { return OpenedWindow(*this) != nullptr; }

void TForListe::Clear()
{
    if (m_feeds.isEmpty() && !m_pending)
        return;
    const bool announce = !FileReadInProgress();
    if (announce)
        emit feedsAboutToBeReset();
    freeFeeds();
    if (announce)
        emit feedsReset();
    NotifyStoredChange(*this);
}

bool TForListe::Add(TFor *feed)
{
    // A feed in the list twice would be freed twice.
    if (!feed || m_inListe.contains(feed))
        return false;
    const bool announce = !FileReadInProgress();
    const int index = int(feedsRead().size());
    if (announce)
        emit feedAboutToBeAdded(index);
    if (feed->parent() != this)
        feed->setParent(this);
    feedsRead().append(feed);
    m_inListe.insert(feed);
    if (announce)
        emit feedAdded(feed, index);
    NotifyStoredChange(*this);
    return true;
}

void TForListe::Remove(TFor *feed)
{
    if (TFor *taken = takeOut(feed)) {
        delete taken;
        NotifyStoredChange(*this);
    }
}

TFor *TForListe::takeOut(TFor *feed)
{
    if (!feed || !m_inListe.contains(feed))
        return nullptr;
    const bool announce = !FileReadInProgress();
    const int index = int(feedsRead().indexOf(feed));
    if (announce)
        emit feedAboutToBeRemoved(feed, index);
    m_inListe.remove(feed);
    feedsRead().removeAt(index);
    if (announce)
        emit feedRemoved(feed);
    return feed;
}

void TForListe::TakeFeedsFrom(TForListe &other)
{
    if (&other == this)
        return;
    const QList<TFor *> feeds = std::exchange(other.feedsRead(), {});
    other.m_inListe.clear();
    feedsRead().reserve(feedsRead().size() + feeds.size());
    m_inListe.reserve(m_inListe.size() + feeds.size());
    for (TFor *feed : feeds)
        Add(feed);
}

bool TForListe::AbsorbLoadedBlock(QObject *child)
{
    auto *block = qobject_cast<TForListe *>(child);
    if (!block)
        return false;
    if (block != this) {
        TakeFeedsFrom(*block);
        m_endretDato = block->m_endretDato;
        m_versjonstekst = block->m_versjonstekst;
        delete block;
    }
    return true;
}

TFor *TForListe::Take(TFor *feed)
{
    if (!takeOut(feed))
        return nullptr;
    feed->setParent(nullptr);
    NotifyStoredChange(*this);
    return feed;
}

QList<StreamedObject *> TForListe::streamedChildren() const
{
    if (m_ownBlockOnly)
        return {};
    QList<StreamedObject *> children;
    children.reserve(feedsRead().size());
    for (TFor *feed : feedsRead())
        children.append(feed);
    return children;
}

void TForListe::childLoaded(StreamedObject *child)
{
    if (auto *feed = qobject_cast<TFor *>(child))
        Add(feed);
}

void TForListe::loaded()
{
    if (m_epString.isEmpty())
        m_epString = GenerateEPString();
    m_forListeType = m_forBlanding ? ForListeTyp::MixForliste : ForListeTyp::Enkeltforliste;
    SynkAlleTForTilVer3();
}

// ---- Access and navigation ------------------------------------------------------------

TFor *TForListe::GetFor(int index) const
{
    return index >= 0 && index < feedsRead().size() ? feedsRead().at(index) : nullptr;
}

void TForListe::SetFor(int index, TFor *feed)
{
    if (!feed)
        return;
    if (index >= 0 && index < feedsRead().size()) {
        TFor *old = feedsRead().at(index);
        if (old == feed || m_inListe.contains(feed))
            return;
        if (feed->parent() != this)
            feed->setParent(this);
        feedsRead()[index] = feed;
        m_inListe.remove(old);
        m_inListe.insert(feed);
        delete old;
        NotifyStoredChange(*this);
    } else {
        Add(feed);
    }
}

TFor *TForListe::FinnForNodeFraNavn(const QString &name) const
{
    for (TFor *feed : feedsRead())
        if (feed->Fornavn() == name)
            return feed;
    return nullptr;
}

TFor *TForListe::GetForByFornummer(int number) const
{
    for (TFor *feed : feedsRead())
        if (feed->Fornummer() == number)
            return feed;
    return nullptr;
}

int TForListe::NodeNr(const TFor *feed) const
{
    if (!feed)
        return -1;
    for (int i = int(feedsRead().size()) - 1; i >= 0; --i)
        if (feedsRead().at(i)->Fornavn() == feed->Fornavn())
            return i;
    return -1;
}

QString TForListe::NodeNrStreng(const TFor *feed) const
{
    const int nr = NodeNr(feed);
    return nr < 0 ? QString() : QStringLiteral("%1/%2").arg(nr + 1).arg(Count());
}

TFor *TForListe::GetNextFor(const TFor *feed) const
{
    const int i = int(feedsRead().indexOf(const_cast<TFor *>(feed)));
    return i >= 0 ? GetFor(i + 1) : nullptr;
}

TFor *TForListe::GetPrevFor(const TFor *feed) const
{
    const int i = int(feedsRead().indexOf(const_cast<TFor *>(feed)));
    return i > 0 ? GetFor(i - 1) : nullptr;
}

TFor *TForListe::ValgtForNr(int n) const
{
    for (TFor *feed : feedsRead())
        if (feed->Valgt() && n-- == 0)
            return feed;
    return nullptr;
}

TFor *TForListe::ForIndex(TForKlasse klasse, int n) const
{
    for (TFor *feed : feedsRead())
        if (IForKlasse(klasse, feed->Fortype()) && n-- == 0)
            return feed;
    return nullptr;
}

int TForListe::LengsteFornavn() const
{
    int longest = 0;
    for (const TFor *feed : feedsRead())
        longest = std::max(longest, int(feed->Fornavn().size()));
    return longest;
}

ForListeTreeNode *TForListe::OwnerStall_Node() const
{
    const ForListeOwner *eier = listOwner();
    return eier && eier->forListeOwnerKind() == ForListeOwner::Stable ? eier->ownerTreeNode() : nullptr;
}

// ---- Name lists ------------------------------------------------------------------------

void TForListe::GetFeedNamesAsStringList(QStringList &list) const
{
    for (const TFor *feed : feedsRead())
        list.append(feed->Fornavn());
}

void TForListe::GetFortypet_StringList(int category, QStringList &list) const
{
    list.clear();
    TForKlasse klasse = 0;
    for (TForKlasse k : {GrovforKategorier, KraftforKategorier, TilskuddsforKategorier})
        if (IForKlasse(k, category))
            klasse = k;
    for (const TFor *feed : feedsRead())
        if (IForKlasse(klasse, feed->Fortype()))
            list.append(feed->Fornavn());
}

void TForListe::GetBrandsAsStringList(QStringList &list) const
{
    list.clear();
    for (const TFor *feed : feedsRead()) {
        QString brand = feed->Brand();
        if (brand == GenericBrand)
            brand = feedxmltexts::AlgemeenVoeder;
        if (!list.contains(brand, Qt::CaseInsensitive))
            list.append(brand);
    }
    list.sort(Qt::CaseInsensitive);
}

int TForListe::NoBrands() const
{
    QStringList brands;
    GetBrandsAsStringList(brands);
    return int(brands.size()) - 1;
}

void TForListe::GenerateGenericFeedList(TForKlasse klasse, QStringList &list) const
{
    list.clear();
    for (const TFor *feed : feedsRead())
        if (feed->Brand() == GenericBrand && IForKlasse(klasse, feed->Fortype()))
            list.append(feed->Fornavn());
    list.sort();
}

void TForListe::GenerateGenericRoughageOrderList() const
{
    QStringList &order = RoughageOrderList();
    order.clear();
    // One block: the generic feeds the filter admits, best number first. Equal numbers
    // keep the order of the list.
    auto appendBlock = [&](auto admits, auto number) {
        std::vector<std::pair<QString, double>> block;
        QSet<QString> seen;
        for (TFor *feed : feedsRead()) {
            if (feed->Brand() != GenericBrand || !admits(*feed) || seen.contains(feed->Fornavn()))
                continue;
            seen.insert(feed->Fornavn());
            block.emplace_back(feed->Fornavn(), number(*feed));
        }
        std::stable_sort(block.begin(), block.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
        for (const auto &entry : block)
            order.append(entry.first);
    };
    auto perDryMatter = [](TFor &feed) {
        return feed.TorrStoff() != 0 ? feed.GetNutrientValue(QStringLiteral("Energy")) / feed.TorrStoff() : 0.0;
    };
    auto asFed = [](TFor &feed) { return feed.GetNutrientValue(QStringLiteral("Energy")); };
    appendBlock([](TFor &feed) { return IForKlasse(BeiteKategorier, feed.Fortype()); }, perDryMatter);
    appendBlock([](TFor &feed) { return feed.Fortype() == 6 && feed.TorrStoff() > 75; }, perDryMatter);
    appendBlock([](TFor &feed) { return feed.Fortype() == 2 || (feed.Fortype() == 6 && feed.TorrStoff() <= 75); },
                asFed);
}

// ---- Files -----------------------------------------------------------------------------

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
    // The read ahead ends; the whole file's read reads the feeds.
    AheadStep giveUpAhead()
    {
        ahead.reset();
        aheadGivenUp = true;
        return AheadStep::GivenUp;
    }
};

namespace {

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

// Where the first child block of a list's text begins (the line of its "object",
// "inherited" or "inline" one level in), or -1 when the list has no child block.
qsizetype firstChildBlock(const QByteArray &text)
{
    qsizetype at = text.indexOf('\n');
    while (at >= 0) {
        qsizetype word = at + 1;
        while (word < text.size() && (text.at(word) == ' ' || text.at(word) == '\t'))
            ++word;
        const QByteArrayView rest = QByteArrayView(text).sliced(word);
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
    for (;;) {
        const qsizetype done = head.text.size();
        head.text.resize(done + Piece);
        const qint64 got = file.read(head.text.data() + done, Piece);
        if (got < 0)
            return Fail(
                ComponentFileMessage(foundationtexts::KanBestandNietLezen.arg(fileName, file.errorString()), fileName));
        head.text.resize(done + qsizetype(got));
        if (got == 0) {
            // The end of the file: its last line counts, ended or not.
            head.firstChild = firstChildBlock(head.text);
            return head;
        }
        // Only whole lines are looked at: a keyword may be cut at the end of a piece.
        const qsizetype lastLineEnd = head.text.lastIndexOf('\n');
        if (lastLineEnd < 0)
            continue;
        head.firstChild = firstChildBlock(head.text.first(lastLineEnd + 1));
        if (head.firstChild >= 0)
            return head;
    }
}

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

// A line of a list's feed blocks, read with `depth` the levels open (1: one level inside the
// list, between two feeds): a feed block opens one level inside the list and ends with the
// line that closes it there. Anything else at that level (the list's own lines after a feed)
// is another layout, left to the file's whole read.
enum class FeedBlockLine { Within, FeedEnd, ListEnd, Stray };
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
            progress().start(feedtexts::VoederlijstInlezen.arg(listName), Steps);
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
    while (blocks < std::max(feeds, 1)) {
        const qsizetype lineEnd = ahead.buffer.indexOf('\n', at);
        if (lineEnd < 0) {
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
    bool lastOfFile = false;
    for (qsizetype want = head + qsizetype(std::max(pieces, 1)) * pieceBytes; end < 0; want += pieceBytes) {
        const qsizetype had = ahead.buffer.size();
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
        const qsizetype partial = lineStartAt(bytes, bytes.size());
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

bool TForListe::ReadFeedsAhead(int feeds)
{
    if (!m_pending || m_pending->block)
        return false;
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
    try {
        FileReadScope reading;
        // A read ahead under way reads the rest of the file the same way; its feeds are taken
        // when all of them read. One that gave up leaves the file to the whole read below.
        // A large file is read so too, read ahead or not, showing how far the reading is.
        // Its pieces are read several at a time, side by side. The user may stop such a read
        // between two of these steps, when the caller lets it stop.
        ReadingProgress shown(m_navn, pending.fileName, mayStop);
        AheadStep ahead = pending.aheadGivenUp ? AheadStep::GivenUp
                          : pending.ahead      ? (pending.ahead->complete ? AheadStep::Done : AheadStep::More)
                          : shown.shown()      ? AheadStep::More
                                               : AheadStep::GivenUp;
        while (ahead == AheadStep::More) {
            ahead = readAheadSideBySide(pending, FinishingPiecesAtOnce, FinishingPieceBytes);
            if (pending.ahead)
                shown.readTo(pending.ahead->file.isOpen() ? pending.ahead->file.pos() : shown.size());
            if (ahead == AheadStep::More && shown.stopAsked())
                return PendingRead::Stopped;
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
    QByteArray text;
    if (m_pending->block) {
        text = m_pending->block->bytes();
    } else {
        Result<QByteArray> read = ReadComponentFile(m_pending->fileName);
        if (!read)
            return true;
        text = read.take();
    }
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
    if (!IsSafeFileName(m_navn))
        return QString();
    const QString folder = feedsFolder();
    const QString path =
        folder + m_navn + (m_forListeType == ForListeTyp::MixForliste ? MixListExtension : FeedListExtension);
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

// ---- Energy and protein text -------------------------------------------------------------

QString TForListe::GenerateEPString() const { return havrion::GenerateEPString(m_ep); }

void TForListe::SetEPPropertiesFromEPString()
{
    if (m_epString.isEmpty())
        return;
    // Cut at the first four "_"; the protein part is the rest. The parts are views of the
    // text: every list made or read passes here.
    std::array<QStringView, 5> parts;
    QStringView rest = m_epString;
    int count = 0;
    for (; count < 4; ++count) {
        const qsizetype cut = rest.indexOf(QLatin1Char('_'));
        if (cut < 0)
            break;
        parts[size_t(count)] = rest.left(cut);
        rest = rest.mid(cut + 1);
    }
    parts[size_t(count)] = rest;

    static const char *const systems[] = {"NRC2007", "EURO", "DUTCH", "GfE2014"};
    static const char *const bases[] = {"DE", "ME", "NE"};
    static const char *const units[] = {"MCAL", "MJ", "FU"};
    for (int i = 0; i < 4; ++i)
        if (parts[0].compare(QLatin1String(systems[i]), Qt::CaseInsensitive) == 0)
            m_ep.EnergiBeregning = TEnergyCalculation(i);
    for (int i = 0; i < 3; ++i)
        if (parts[1].compare(QLatin1String(bases[i]), Qt::CaseInsensitive) == 0)
            m_ep.EnergiBasis = TEnergyBasis(i);
    for (int i = 0; i < 3; ++i)
        if (parts[2].compare(QLatin1String(units[i]), Qt::CaseInsensitive) == 0)
            m_ep.EnergiEnhet = TEnergyUnit(i);
    QString factorText = parts[3].toString();
    const int comma = int(factorText.indexOf(QLatin1Char(',')));
    if (comma >= 0)
        factorText[comma] = QLatin1Char('.');
    double factor = 0.0;
    if (!TryTextToFloat(factorText, factor) || factor == 0.0 || !IsValidEnergyFactor(factor))
        factor = 1.0;
    m_ep.EnergiFaktor = factor;
    if (parts[4] == QLatin1String("CP"))
        m_ep.ProteinBeregning = TProteinCalculationSystem::CP;
    else if (parts[4] == QLatin1String("DCP"))
        m_ep.ProteinBeregning = TProteinCalculationSystem::DCP;
    m_epString = GenerateEPString();
}

QString TForListe::InfoStreng() const { return FeedListInfoText(feedxmltexts::LaatstGewijzigd, m_endretDato, m_ep); }

QString TForListe::ProteinInfoStreng() const { return ProteinSystemShortName(m_ep.ProteinBeregning); }

QString TForListe::EnergiRecordStreng() const { return EnergyRecordDescription(m_ep); }

// ---- Copies ------------------------------------------------------------------------------

void TForListe::copySettingsFrom(const TForListe &other, SettingsCopy kind)
{
    m_navn = other.m_navn;
    m_spraakNr = other.m_spraakNr;
    m_erGaranti = other.m_erGaranti;
    m_versjon = other.m_versjon;
    m_endretDato = other.m_endretDato;
    m_forBlanding = other.m_forBlanding;
    m_filNavn = other.m_filNavn;
    m_dyreartNr = other.m_dyreartNr;
    m_ep = other.m_ep;
    m_forblandingstype = other.m_forblandingstype;
    m_garantiVersjon = other.m_garantiVersjon;
    if (kind == SettingsCopy::Scratch) {
        // Every published property as it stands, but no energy and protein text: a file
        // without one gets the text of its five fields. The list's type and split over
        // meals are not the file's; the scratch list leaves them at a new list's.
        m_versjonstekst = other.m_versjonstekst;
        m_endret = other.m_endret;
        m_epString.clear();
        return;
    }
    // A copy is a changed list of its own version text and energy and protein text; it
    // takes the list's type and split over meals.
    m_endret = true;
    m_forListeType = other.m_forListeType;
    m_fordeling = other.m_fordeling;
}

std::unique_ptr<TForListe> TForListe::AutoKopier(bool onlySelected) const
{
    auto copy = std::make_unique<TForListe>();
    copy->copySettingsFrom(*this);
    for (const TFor *feed : feedsRead())
        if (!onlySelected || feed->Valgt())
            copy->Add(feed->Autokopier(copy.get()));
    return copy;
}

void TForListe::KopierVerdierFra(const TForListe &other)
{
    if (&other == this)
        return;
    copySettingsFrom(other);
    Clear();
    for (const TFor *feed : other.feedsRead())
        Add(feed->Autokopier(this));
}

std::unique_ptr<TForListe> TForListe::NewMixListFrom(const TForListe &source)
{
    auto mix = std::make_unique<TForListe>();
    mix->m_forListeType = ForListeTyp::MixForliste;
    mix->m_forBlanding = true;
    mix->m_forblandingstype = 11;
    mix->m_navn = source.m_navn.contains(feedtexts::MixPrefix) ? source.m_navn : feedtexts::MixPrefix + source.m_navn;
    if (source.m_forListeType == ForListeTyp::MixForliste)
        for (const TFor *feed : source.feedsRead())
            mix->Add(feed->Autokopier(mix.get()));
    return mix;
}

// ---- Keyed list and windows -----------------------------------------------------------------

TFeedList &TForListe::FeedList() const
{
    feedsRead();
    const bool made = !m_feedList;
    if (made)
        m_feedList = std::make_unique<TFeedList>();
    auto &owed = owedFeedLists();
    if (const auto found = owed.find(this); found != owed.end()) {
        const OwedFeedList taken = std::move(found->second);
        owed.erase(found);
        fillFeedList(*m_feedList, taken);
        if (made)
            m_feedList->SetLastUpdated(taken.made);
    }
    return *m_feedList;
}

void TForListe::PrepareFeedList()
{
    if (m_pending) {
        m_pending->prepareFeedList = true;  // done when the feeds are read
        return;
    }
    owedFeedLists().erase(this);
    if (!m_feedList)
        m_feedList = std::make_unique<TFeedList>();
    fillFeedList(*m_feedList, feedListNow(m_navn, m_feeds));
}

int TForListe::CheckSum() const
{
    // Everything the list stores, its feeds included, except the date of the last change
    // (setting it when a window closes is not an edit). The text is hashed as it is
    // written, never held whole: a guaranty list holds tens of thousands of feeds.
    if (m_pending && m_pending->block) {
        // Feeds still in their owner's file are not made for this: the list's own lines and
        // the block's number stand for them. ChecksumAsMade gives what such a checksum is
        // once they are made.
        m_standInGiven = true;
        m_ownBlockOnly = true;
        quint32 hash = ContinueChecksumWithText(ChecksumStart, *this, "EndretDato");
        m_ownBlockOnly = false;
        hash = ContinueChecksum(hash, "feeds in block ");
        hash = ContinueChecksum(hash, QByteArray::number(m_pending->blockNumber));
        return int(hashMeals(hash));
    }
    quint32 hash = hashMeals(ContinueChecksumWithText(ChecksumStart, *this, "EndretDato"));
    for (const TFor *feed : feedsRead())
        hash = ContinueChecksum(hash, FormatComponentReal(feed->Ufordelt()));
    return int(hash);
}

quint32 TForListe::hashMeals(quint32 hash) const
{
    for (const TForForDeling &meal : m_fordeling)
        hash = ContinueChecksum(hash,
                                DateTimeToText(meal.tid).toLatin1() + ' ' + FormatComponentReal(meal.mengde) + "\r\n");
    return hash;
}

int TForListe::ChecksumAsMade(int sum) const
{
    return m_checksumsAsMade && sum == m_checksumsAsMade->first ? m_checksumsAsMade->second : sum;
}

void TForListe::OpprettfrmForListeChild() { OpenWindow(*this); }

QString TForListe::WindowCaption() const
{
    QString prefix;
    const ForListeOwner *eier = listOwner();
    if (eier && eier->forListeOwnerKind() == ForListeOwner::Horse)
        prefix = eier->forListeOwnerName();
    else if (m_erGaranti)
        prefix = feedtexts::Garantievoederlijst + QStringLiteral(": ");
    return prefix + QLatin1Char(' ') + m_navn;
}

void TForListe::OpprettfrmFeedCalc_Child()
{
    OpenWindow(*this, WindowKind::FeedMix);
    m_filNavn = GenerateDefaultFileName();
}

void TForListe::DaterEndringen() { m_endretDato = QDateTime(clock().today(), QTime(0, 0)); }

// ---- Operations that are not there: their placeholder is the reason ------------------------------------------------

Outcome TForListe::SpraakNavn() const { return Fail(QStringLiteral("TForliste.SpraakNavn")); }
Outcome TForListe::DyreArtsNavn() const { return Fail(QStringLiteral("TForliste.Dyreartsnavn")); }
Outcome TForListe::PrintEnAnalyse(int) const
{
    return Fail(QStringLiteral("Ikke implementert utskrift av en f\u00f4ranalyse"));
}
Outcome TForListe::SammenlignAnalyser() const { return Fail(QStringLiteral("TForliste.Sammenlignanalyser")); }
Outcome TForListe::PrintAnalyseverdier() const { return Fail(QStringLiteral("tforliste.printanalyseverdier")); }
bool TForListe::ForFordelingSatt() const { return true; }
Result<QString> TForListe::FeedListInfoFileName(int) const { return Fail(feedtexts::NogNietGeimplementeerd); }
Result<QString> TForListe::PathFeedListInfoFileName(int) const { return Fail(feedtexts::NogNietGeimplementeerd); }

// ------------------------------------------------------------------------------------------

void registerFeedListClasses()
{
    static const bool registered = [] {
        registerForClasses();
        ComponentRegistry::registerClass<TForListe>();
        return true;
    }();
    (void)registered;
}

}  // namespace havrion
