/*
 * Holds a feed's properties and nutrient values, converts them between units, reads and writes
 * them as XML and turns them into HTML reports. One process-wide table numbers the nutrient names,
 * and a feed stores its values in arrays indexed by those numbers; names for which the table has
 * no room go to a sorted list, and walks merge the two by name. Reading has a DOM path and a
 * faster scanner path that must give the same feed, and writing has a list of lines and a direct
 * stream that must give the same text. Both readers take brand names from the global brand
 * collection, so that is loaded first.
 */
#include "feeds_xml/feed.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

#include "feeds_xml/brands.h"
#include "feeds_xml/feedxmltexts.h"
#include "feeds_xml/xmlscanner.h"
#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/decimaltext.h"
#include "foundation/foundationtexts.h"
#include "foundation/htmlfragments.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/reportblocks.h"
#include "foundation/textroutines.h"
#include "platform/codepage.h"

namespace havrion {

// FeedIcon compares a feed's brand name with the first of these. The second is the name
// GetBrandName returns for a number the brand collection lacks, so a feed read with an unknown
// brand number ends up with it.
const QString GenericBrand = QStringLiteral("GENERIC");
const QString MyFeedBrand = QStringLiteral("MYFEED");

namespace {

const QString kFeed = QStringLiteral("Feed");
const QString kNutrients = QStringLiteral("Nutrients");
const QString kNutrient = QStringLiteral("Nutrient");

// The stored texts first (the usual case), then the lenient comparison.
TNutrientSource sourceOfText(const QString &text)
{
    if (text == QLatin1String("Analysed"))
        return TNutrientSource::nsAnalysed;
    if (text == QLatin1String("Templated"))
        return TNutrientSource::nsTemplated;
    if (text == QLatin1String("Userdefined"))
        return TNutrientSource::nsUserdefined;
    return NutrientSourceFromText(text);
}

// The plain decimal forms the writer produces ("-12.345", "0,5"), read as TextToFloat reads
// them; anything else is left to TextToFloat.
std::optional<double> plainDecimal(QByteArrayView raw)
{
    // The text is copied so that a decimal comma can be replaced by a point before ReadDecimal
    // sees it. A text of 40 bytes or more does not fit and is left to the slower path.
    char buffer[40];
    if (raw.isEmpty() || raw.size() >= qsizetype(sizeof buffer))
        return std::nullopt;
    // A minus is accepted in the first place only. A plus, a blank or an exponent ends in the
    // loop's last branch and so goes to TextToFloat, as does a second separator: "0,5" becomes
    // "0.5" here, but "1.234,5" is refused at the comma.
    const qsizetype start = raw[0] == '-' ? 1 : 0;
    buffer[0] = raw[0];
    bool point = false;
    int digits = 0;
    for (qsizetype k = start; k < raw.size(); ++k) {
        const char c = raw[k];
        if (c >= '0' && c <= '9') {
            ++digits;
            buffer[k] = c;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
            buffer[k] = '.';
        } else {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto result = ReadDecimal(buffer, buffer + raw.size(), value);
    // The digit count turns away texts such as "-" or ",", and the end pointer makes sure the
    // whole text was used and not just its beginning.
    if (digits == 0 || result.ec != std::errc() || result.ptr != buffer + raw.size())
        return std::nullopt;
    return value;
}

QString element(const char *name, const QString &value) { return XmlElement(QString::fromLatin1(name), value); }

bool isAsciiName(QByteArrayView raw)
{
    // An ampersand starts a reference that has to be decoded, and blanks and bytes from 0x80 up
    // need the text route too. For names that pass, the raw bytes are the characters, so they can
    // be looked up without making a string.
    for (char c : raw)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '&' || c == ' ' || c == '\t' || c == '\r' || c == '\n')
            return false;
    return true;
}

// The process-wide table of nutrient names and their keys. Two threads may use it at once
// (the feed collection is read on a thread of its own while the start reads the feed lists
// and stables), so it is built for that without slowing its look-ups: a key, once given,
// never changes, and its name stays where it was written (the arrays never move); the
// indexes by name and the keys in name order are an unchangeable snapshot, replaced
// whole (under a lock) when a name is added, and read through one atomic pointer. Names
// are added rarely and at most NutrientKeyLimit times, so the snapshots replaced are kept
// until the end (a reader may still hold one) at little cost.
class NutrientKeyTable {
public:
    NutrientKeyTable()
    {
        // Filled without the lock, because no other thread can reach the table while it is being
        // built. The names in OldAnalysisNames get keys 0, 1, 2 and on in their order in that
        // list, before any name from a feed.
        auto first = std::make_unique<Lookup>();
        for (const char *name : OldAnalysisNames)
            write(QString::fromLatin1(name), *first);
        first->sortKeys(m_names.get(), size());
        m_lookup.store(first.get(), std::memory_order_release);
        m_snapshots.push_back(std::move(first));
    }

    int find(const QString &name) const { return lookup().index.value(name, -1); }
    // The key of the name, given one when there is room; -1 when the table is full.
    int findOrAdd(const QString &name)
    {
        // The usual case, a known name, takes no lock. Only a miss goes on to add, which searches
        // again under the lock.
        const int key = find(name);
        return key >= 0 ? key : add(name);
    }
    // The same for a name given as ASCII bytes without blanks or references.
    int findOrAddAscii(QByteArrayView raw)
    {
        const Lookup &now = lookup();
        // The byte array borrows the caller's bytes and is used for this one look-up, which saves
        // a copy for each nutrient read. It must not be stored; add makes a string of its own from
        // the bytes.
        const auto it = now.ascii.constFind(QByteArray::fromRawData(raw.data(), raw.size()));
        if (it != now.ascii.constEnd())
            return it.value();
        return add(QString::fromLatin1(raw.data(), raw.size()));
    }
    // Lets FeedElementReader::keyOf check a guessed key with one comparison of bytes, without
    // hashing the name.
    bool asciiIs(int key, QByteArrayView raw) const { return m_ascii[size_t(key)] == raw; }
    // The acquire here pairs with the release at the end of write: a thread that sees a count of n
    // can read names 0 to n - 1 complete.
    size_t size() const { return m_size.load(std::memory_order_acquire); }
    const QString &name(int key) const { return m_names[size_t(key)]; }
    // The keys in the order of their names.
    const std::vector<int> &sorted() const { return lookup().sorted; }

private:
    // One snapshot of the indexes. It is changed only while the thread making it still has it to
    // itself; once its address is in m_lookup, readers use it without a lock and it must stay as
    // it is.
    struct Lookup {
        QHash<QString, int> index;
        QHash<QByteArray, int> ascii;  // the names that are plain ASCII, by their bytes
        std::vector<int> sorted;       // every key, in the order of its name
        void sortKeys(const QString *names, size_t count)
        {
            sorted.resize(count);
            for (size_t k = 0; k < sorted.size(); ++k)
                sorted[k] = int(k);
            std::sort(sorted.begin(), sorted.end(), [names](int a, int b) { return names[a] < names[b]; });
        }
    };

    const Lookup &lookup() const { return *m_lookup.load(std::memory_order_acquire); }

    // Gives the name the next key: its name and bytes are written, and the indexes entered.
    int write(const QString &name, Lookup &into)
    {
        // The caller has made sure that the name is new and that there is room, and is either the
        // constructor or holds m_adding. The next key is simply the number of names so far.
        const int key = int(m_size.load(std::memory_order_relaxed));
        m_names[size_t(key)] = name;
        const QByteArray latin = name.toLatin1();
        // toLatin1 puts a question mark for a character it cannot hold, so a Greek letter would
        // come out as "?" and pass the ASCII test. Comparing the text made from the bytes with the
        // name itself keeps such names out of the byte index.
        const bool ascii = isAsciiName(latin) && QString::fromLatin1(latin) == name;
        m_ascii[size_t(key)] = ascii ? latin : QByteArray();
        into.index.insert(name, key);
        if (ascii)
            into.ascii.insert(latin, key);
        // The count is raised last, after name and bytes are in their places. Raising it earlier
        // would let another thread read a name that is still being written.
        m_size.store(size_t(key) + 1, std::memory_order_release);
        return key;
    }

    // Adds a name that the caller did not find; -1 when the table is full. Another thread
    // may have added it meanwhile: then its key.
    int add(const QString &name)
    {
        // The caller's search ran without the lock, so the name is looked up once more here.
        // Without that, two threads that miss the same name together would give it two keys, and a
        // value stored under one would not be found under the other.
        const std::lock_guard<std::mutex> adding(m_adding);
        const Lookup &now = lookup();
        if (const auto it = now.index.constFind(name); it != now.index.constEnd())
            return it.value();
        if (size() >= size_t(NutrientKeyLimit))
            return -1;
        // The new name goes into a copy of the indexes, so threads reading the present snapshot
        // are not disturbed. The order is copy, write, sort, then publish: a reader sees either
        // the old snapshot or the finished new one.
        auto next = std::make_unique<Lookup>(now);
        const int key = write(name, *next);
        next->sortKeys(m_names.get(), size());
        m_lookup.store(next.get(), std::memory_order_release);
        // The table owns the snapshots through this list. Replaced ones stay in it because a
        // reader takes no lock and leaves no sign of when it is done with one.
        m_snapshots.push_back(std::move(next));
        return key;
    }

    // Allocated once at full size, so a name keeps its address and the references that name()
    // hands out stay valid while other names are added.
    const std::unique_ptr<QString[]> m_names = std::make_unique<QString[]>(NutrientKeyLimit);
    const std::unique_ptr<QByteArray[]> m_ascii = std::make_unique<QByteArray[]>(NutrientKeyLimit);
    std::atomic<size_t> m_size{0};
    std::atomic<const Lookup *> m_lookup{nullptr};
    std::mutex m_adding;                               // one adding thread at a time
    std::vector<std::unique_ptr<Lookup>> m_snapshots;  // every snapshot made, the newest last
};

// Built on the first call. The language lets one thread build a local static while others that
// arrive meanwhile wait for it.
NutrientKeyTable &keyTable()
{
    static NutrientKeyTable table;
    return table;
}

// The order of the sorted list of extra nutrients. Searching, inserting and the merge in
// forEachNutrient all depend on the list being in this same name order, without duplicates.
bool otherBefore(const auto &entry, const QString &key) { return entry.name < key; }

// Whole numbers as XmlTextToInt reads them, for the plain forms the writer produces.
std::optional<int> plainInt(QByteArrayView raw)
{
    const qsizetype start = !raw.isEmpty() && raw[0] == '-' ? 1 : 0;
    // At most nine digits, so the largest value, 999999999, fits an int and the loop needs no
    // overflow check. An empty text, a lone minus and longer numbers are left to XmlTextToInt,
    // which converts them or throws.
    if (raw.size() <= start || raw.size() - start > 9)
        return std::nullopt;
    int value = 0;
    for (qsizetype k = start; k < raw.size(); ++k) {
        if (raw[k] < '0' || raw[k] > '9')
            return std::nullopt;
        value = value * 10 + (raw[k] - '0');
    }
    return start ? -value : value;
}

int twoDigits(const char *p)
{
    // The value 0 to 99, or -1 when either character is not a digit. The caller sees to it that
    // two characters can be read at p.
    return p[0] >= '0' && p[0] <= '9' && p[1] >= '0' && p[1] <= '9' ? (p[0] - '0') * 10 + (p[1] - '0') : -1;
}

// "dd/mm/yyyy" or "dd/mm/yyyy/hh/nn" read as TextToDateTime reads them, when the text is
// plain ASCII of exactly that length; false for anything else.
bool plainDateTime(QByteArrayView raw, QDate &date, QTime &time)
{
    if (raw.size() != 10 && raw.size() != 16)
        return false;
    for (char c : raw)
        if (static_cast<unsigned char>(c) >= 0x80 || c == ' ' || c == '\t' || c == '\r' || c == '\n')
            return false;
    const char *p = raw.data();
    // The fields are read at fixed places. In "05/03/2024/07/09" the day 05 is at 0, the month 03
    // at 3, the year in two halves 20 and 24 at 6 and 8, the hour 07 at 11 and the minute 09 at
    // 14.
    const int day = twoDigits(p);
    const int month = twoDigits(p + 3);
    const int high = twoDigits(p + 6);
    const int low = twoDigits(p + 8);
    if (day < 0 || month < 0 || high < 0 || low < 0 || high * 100 + low <= 0)
        return false;
    // Both results are written before the checks below are done, so after a false return the
    // caller must not use them. A date that does not exist, such as 31 February, is caught by
    // isValid at the end.
    date = QDate(high * 100 + low, month, day);
    time = QTime(0, 0);
    if (raw.size() == 16) {
        const int hour = twoDigits(p + 11);
        const int minute = twoDigits(p + 14);
        if (hour < 0 || minute < 0)
            return false;
        time = QTime(hour, minute);
    }
    return date.isValid() && time.isValid();
}

}  // namespace

// Midnight of 30 December 1899, day zero of Delphi's date-time count. Here it means "not updated":
// an empty "Updated" text is read as this moment, and LastUpDatedUnset recognises it.
QDateTime ZeroDateTime()
{
    // Built once: a local date-time looks the time zone up when it is made.
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    return zero;
}

// An invalid date-time, or a year that does not fit four digits, gives an empty text. Both feed
// readers turn an empty text into ZeroDateTime, so such a time comes back as unset.
QString UpdatedText(const QDateTime &updated)
{
    const QDate date = updated.date();
    if (!updated.isValid() || date.year() < 1 || date.year() > 9999)
        return QString();
    return DateTimeToText(updated);
}

// Blanks around the number are allowed. Anything else, an empty text included, throws with the
// text and the element's name in the message; since a missing element reads as empty text, a feed
// without "BrandID", "Origin" or "VendrelID" is refused through this function.
int XmlTextToInt(const QString &text, const QString &elementName)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(foundationtexts::GeenGeheelGetal.arg(text) + foundationtexts::VanElement.arg(elementName));
    return value;
}

// ---- FeedElementData ----------------------------------------------------------------

QString FeedElementData::text(const char *name) const
{
    // A missing element and an empty one both give an empty text; has() tells them apart.
    const auto it = texts.find(QLatin1String(name));
    return it == texts.end() ? QString() : it->second;
}

bool FeedElementData::has(const char *name) const { return texts.find(QLatin1String(name)) != texts.end(); }

FeedElementData FeedElementData::fromNode(const QDomElement &feedNode)
{
    FeedElementData data;
    for (QDomElement child = feedNode.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        // The first child of a name counts and later ones are passed over. FeedElementReader::read
        // keeps the same rule through its seen array.
        if (data.texts.count(name))
            continue;
        if (name == kNutrients) {
            // The empty entry only marks that "Nutrients" was met, so that a second such element
            // is skipped by the check above and has() can report it.
            data.texts.emplace(name, QString());
            // The numbers stay as text here and the number field stays empty; LoadFeedFromXMLData
            // converts them, so a bad number shows up there and not while the nodes are walked.
            for (QDomElement n = child.firstChildElement(kNutrient); !n.isNull(); n = n.nextSiblingElement(kNutrient))
                data.nutrients.push_back({n.attribute(QStringLiteral("Name")), n.attribute(QStringLiteral("Value")),
                                          n.attribute(QStringLiteral("Source")), std::nullopt});
        } else {
            data.texts.emplace(name, child.text());
        }
    }
    return data;
}

// ---- TFeed: contents ---------------------------------------------------------------

TFeed::TFeed(const TNutrientOrganizer *organizer)
    : m_organizer(organizer ? organizer : &GlobalNutrientOrganizer()), m_updatedDate(1899, 12, 30), m_updatedTime(0, 0),
      m_updatedOther(ZeroDateTime())
{}

// Visits the nutrients in name order by merging two sorted sequences: the table's sorted keys that
// are present in this feed, and the list of extra names. For a non-const feed the callback gets
// references to the stored values and may change them in place, but it must not add or remove
// nutrients, since that could move or shift what is being walked.
template <class Feed, class F>
void TFeed::forEachNutrient(Feed &feed, F f)
{
    const NutrientKeyTable &table = keyTable();
    auto other = feed.m_otherNutrients.begin();
    const auto otherEnd = feed.m_otherNutrients.end();
    // m_nutrientCount covers both stores, so when it equals the size of the list no slot is in use
    // and the walk over the table can be left out.
    if (feed.m_nutrientCount > int(feed.m_otherNutrients.size())) {
        for (int key : table.sorted()) {
            // The arrays may be shorter than the table, as names can be added to the table by
            // other feeds after these arrays were sized. A key beyond their end is simply absent
            // from this feed.
            if (size_t(key) >= feed.m_values.size() || !feed.m_present[size_t(key)])
                continue;
            const QString &name = table.name(key);
            for (; other != otherEnd && other->name < name; ++other)
                f(other->name, other->value, other->source);
            f(name, feed.m_values[size_t(key)], feed.m_sources[size_t(key)]);
        }
    }
    for (; other != otherEnd; ++other)
        f(other->name, other->value, other->source);
}

const QString &NutrientKeyName(int key) { return keyTable().name(key); }

// Only looks the name up; -1 when it has no key. Unlike SetNutrient it does not use up a place in
// the table.
int TFeed::NutrientKey(const QString &name) { return keyTable().find(name); }

// The one place that puts a value in a slot, so that m_values and m_sources keep equal length and
// m_nutrientCount goes up once per nutrient, not once per write. The key must come from the table.
void TFeed::setSlot(int key, double value, TNutrientSource source)
{
    if (size_t(key) >= m_values.size()) {
        // room for every key the table holds now, not one more slot each time
        if (m_values.capacity() <= size_t(key)) {
            // When 200 names are known and key 10 is the first one set, room for 200 slots is
            // taken while only 11 are made. Later keys then need no new allocation.
            m_values.reserve(std::max(size_t(key) + 1, keyTable().size()));
            m_sources.reserve(m_values.capacity());
        }
        m_values.resize(size_t(key) + 1);
        m_sources.resize(size_t(key) + 1);
    }
    m_values[size_t(key)] = value;
    m_sources[size_t(key)] = quint8(source);
    if (!m_present[size_t(key)]) {
        m_present.set(size_t(key));
        ++m_nutrientCount;
    }
}

// Keeps the value of a nutrient that is already there and returns false; SetNutrient overwrites
// it.
bool TFeed::AddNutrient(const QString &key, const TNutrient &nutrient)
{
    if (HasNutrient(key))
        return false;
    SetNutrient(key, nutrient);
    return true;
}

void TFeed::SetNutrient(const QString &key, const TNutrient &nutrient)
{
    const int slot = keyTable().findOrAdd(key);
    if (slot >= 0) {
        setSlot(slot, nutrient.Value(), nutrient.NutrientSource());
        return;
    }
    // Reached only when the table is full and lacks the name. A full table gives out no more keys
    // and withdraws none, so a name in this list does not get a key later, and a nutrient is in
    // one of the two stores but not in both.
    const auto it = std::lower_bound(m_otherNutrients.begin(), m_otherNutrients.end(), key, otherBefore<OtherNutrient>);
    if (it != m_otherNutrients.end() && it->name == key) {
        it->value = nutrient.Value();
        it->source = quint8(nutrient.NutrientSource());
        return;
    }
    m_otherNutrients.insert(it, OtherNutrient{key, nutrient.Value(), quint8(nutrient.NutrientSource())});
    ++m_nutrientCount;
}

void TFeed::ReserveNutrientKeys(int keys)
{
    // Only capacity is taken; the feed's contents and count stay the same. Useful before a run of
    // SetNutrientAt calls.
    if (keys > 0 && m_values.capacity() < size_t(keys)) {
        m_values.reserve(size_t(keys));
        m_sources.reserve(size_t(keys));
    }
}

void TFeed::SetNutrientAt(int key, double value, TNutrientSource source)
{
    // A key the table has not given out, -1 included, is ignored without a sign to the caller. The
    // check also keeps setSlot from growing the arrays to a meaningless size.
    if (key >= 0 && size_t(key) < keyTable().size())
        setSlot(key, value, source);
}

void TFeed::RemoveNutrient(const QString &key)
{
    const int slot = keyTable().find(key);
    if (slot >= 0) {
        if (size_t(slot) < m_values.size() && m_present[size_t(slot)]) {
            // The slot stays in the arrays and only its presence bit decides whether the nutrient
            // exists. Value and source are put back to zero, so an absent slot holds nothing of
            // the old nutrient.
            m_present.reset(size_t(slot));
            m_values[size_t(slot)] = 0.0;
            m_sources[size_t(slot)] = 0;
            --m_nutrientCount;
        }
        return;
    }
    const auto it = std::lower_bound(m_otherNutrients.begin(), m_otherNutrients.end(), key, otherBefore<OtherNutrient>);
    if (it != m_otherNutrients.end() && it->name == key) {
        m_otherNutrients.erase(it);
        --m_nutrientCount;
    }
}

// Shares the search with the non-const version. The cast changes nothing in the feed, and the
// result is handed on as the const kind.
TConstFeedNutrient TFeed::GetNutrient(const QString &key) const { return const_cast<TFeed *>(this)->GetNutrient(key); }

TFeedNutrient TFeed::GetNutrient(const QString &key)
{
    const int slot = keyTable().find(key);
    if (slot >= 0)
        return NutrientAt(slot);
    if (m_otherNutrients.empty())
        return {};
    const auto it = std::lower_bound(m_otherNutrients.begin(), m_otherNutrients.end(), key, otherBefore<OtherNutrient>);
    if (it == m_otherNutrients.end() || it->name != key)
        return {};
    // The result is made from addresses inside the list, as NutrientAt makes it from addresses
    // inside the arrays. Adding or removing a nutrient can move them, so a caller uses the result
    // before it changes the feed's nutrients and looks it up again afterwards.
    return TFeedNutrient(-1, &it->name, &it->value, &it->source);
}

TConstFeedNutrient TFeed::NutrientAt(int key) const { return const_cast<TFeed *>(this)->NutrientAt(key); }

TFeedNutrient TFeed::NutrientAt(int key)
{
    // The presence bit is tested as well as the range, because slots below the feed's largest key
    // exist without holding a nutrient. An absent one gives an empty result, which tests as false.
    if (key < 0 || size_t(key) >= m_values.size() || !m_present[size_t(key)])
        return {};
    return TFeedNutrient(key, nullptr, &m_values[size_t(key)], &m_sources[size_t(key)]);
}

QStringList TFeed::NutrientKeys() const
{
    QStringList keys;
    keys.reserve(m_nutrientCount);
    forEachNutrient(*this, [&keys](const QString &key, const double &, const quint8 &) { keys << key; });
    return keys;
}

// Zero for an absent nutrient as well as for one whose value is zero; HasNutrient tells the
// difference.
double TFeed::NutrientValue(const QString &key) const
{
    const TConstFeedNutrient n = GetNutrient(key);
    return n ? n->Value() : 0.0;
}

QDateTime TFeed::LastUpDated() const
{
    // The update time has two forms. For a local time, date and time are kept apart, and
    // m_updatedMade tells whether m_updatedOther holds the joined date-time too. The fast reader
    // sets the parts alone, and the costlier join is then made here, at each call, when someone
    // asks for it.
    return m_updatedMade ? m_updatedOther : QDateTime(m_updatedDate, m_updatedTime);
}

bool TFeed::LastUpDatedUnset() const
{
    // A time that is not local exists only in m_updatedOther, so it is judged there, by its Delphi
    // number being zero. For a local one the separate date and time usually settle it, and the
    // joined date-time is built only in the last step.
    if (!m_updatedLocal)
        return !m_updatedOther.isValid() || DateTimeToDelphi(m_updatedOther) == 0;
    if (!m_updatedDate.isValid())
        return true;
    // a date without a valid time is that date at midnight
    if (m_updatedDate == QDate(1899, 12, 30) && (!m_updatedTime.isValid() || m_updatedTime == QTime(0, 0)))
        return true;
    return !(m_updatedMade ? m_updatedOther : QDateTime(m_updatedDate, m_updatedTime)).isValid();
}

bool TFeed::LastUpDatedEquals(const QDateTime &v) const
{
    // Two valid local date-times are the same moment exactly when their dates and times are
    // equal; a valid one equals no invalid one.
    if (m_updatedLocal && v.isValid() && v.timeSpec() == Qt::LocalTime)
        return m_updatedDate == v.date() && (m_updatedTime.isValid() ? m_updatedTime : QTime(0, 0)) == v.time();
    return LastUpDated() == v;
}

void TFeed::SetLastUpDated(const QDateTime &v)
{
    // An invalid or non-local value leaves the separate parts empty, and the other methods then go
    // to m_updatedOther because m_updatedLocal is false. The five members must be set together, as
    // here and in FeedElementReader::read.
    m_updatedLocal = v.isValid() && v.timeSpec() == Qt::LocalTime;
    m_updatedMade = true;
    m_updatedDate = m_updatedLocal ? v.date() : QDate();
    m_updatedTime = m_updatedLocal ? v.time() : QTime();
    m_updatedOther = v;
}

// Gives what UpdatedText gives, but puts it together from the separate parts, so that saving many
// feeds needs no local date-time for each. writeFeedElement has a third form of the same text; a
// change of format has to be made in all of them.
QString TFeed::updatedText() const
{
    if (!m_updatedLocal)
        return UpdatedText(m_updatedOther);
    if (!m_updatedDate.isValid() || m_updatedDate.year() < 1 || m_updatedDate.year() > 9999 || !m_updatedTime.isValid())
        return QString();
    return DateToText(m_updatedDate) + QLatin1Char('/') + TwoDigits(m_updatedTime.hour()) + QLatin1Char('/') +
           TwoDigits(m_updatedTime.minute());
}

std::unique_ptr<TFeed> TFeed::GetFeedCopy() const
{
    // The copy gets the global organizer, not the one this feed was made with. The members are
    // copied one by one, so a new member of TFeed must be added here or copies lose it.
    auto copy = std::make_unique<TFeed>(&GlobalNutrientOrganizer());
    copy->intFeedName = intFeedName;
    copy->intBrandName = intBrandName;
    copy->intFeedSource = intFeedSource;
    copy->intOrigin = intOrigin;
    copy->intFeedType = intFeedType;
    copy->intFeedTemplate = intFeedTemplate;
    copy->intDryMatter = intDryMatter;
    copy->intCarotenRich = intCarotenRich;
    copy->intUserText = intUserText;
    copy->intFeedUrl = intFeedUrl;
    copy->m_updatedDate = m_updatedDate;
    copy->m_updatedTime = m_updatedTime;
    copy->m_updatedOther = m_updatedOther;
    copy->m_updatedLocal = m_updatedLocal;
    copy->m_updatedMade = m_updatedMade;
    copy->intVendrelID = intVendrelID;
    copy->BrandID = BrandID;
    copy->m_values = m_values;
    copy->m_sources = m_sources;
    copy->m_present = m_present;
    copy->m_otherNutrients = m_otherNutrients;
    copy->m_nutrientCount = m_nutrientCount;
    return copy;
}

// ---- Values ------------------------------------------------------------------------

void TFeed::ExpressPerKGFeed()
{
    // Scales the stored values themselves: at 40 percent dry matter, 500 per kg dry matter becomes
    // 500 * 40 / 100 = 200 per kg feed. The feed does not record which basis its values are in, so
    // the caller has to know; a second call scales them again. With a dry matter of 0 the values
    // become 0 and cannot be turned back.
    forEachNutrient(*this, [this](const QString &, double &value, quint8 &) { value = value * intDryMatter / 100.0; });
}

void TFeed::ExpressPerKGDM()
{
    // The reverse of ExpressPerKGFeed: 200 at 40 percent becomes 200 * 100 / 40 = 500. A dry
    // matter of zero would mean dividing by zero, so the values are then left as they are.
    if (intDryMatter == 0.0)
        return;
    forEachNutrient(*this, [this](const QString &, double &value, quint8 &) { value = value * 100.0 / intDryMatter; });
}

// Converts for the answer only and leaves the stored value alone; it takes that value to be per kg
// feed. Zero when the nutrient is absent or the dry matter is 0.
double TFeed::GetNutrientDMValue(const QString &key) const
{
    const TConstFeedNutrient n = GetNutrient(key);
    if (!n || intDryMatter == 0.0)
        return 0.0;
    return n->Value() * 100.0 / intDryMatter;
}

QString TFeed::valueText(const QString &key, double value) const
{
    // A nutrient the organizer knows is shown with the number of decimals set there, any other
    // with two.
    if (m_organizer->HasNutrientElement(key))
        return FloatToFixedText(3, m_organizer->GetDec(key), value);
    return FloatToFixedText(5, 2, value);
}

QString TFeed::GetNutrientValueText(const QString &key) const
{
    const TConstFeedNutrient n = GetNutrient(key);
    return n ? valueText(key, n->Value()) : QStringLiteral("0");
}

QString TFeed::GetNutrientDMValueText(const QString &key) const
{
    return HasNutrient(key) ? valueText(key, GetNutrientDMValue(key)) : QStringLiteral("0");
}

QString TFeed::GetNutrientUnitText(const QString &key) const
{
    if (!HasNutrient(key) || !m_organizer->HasNutrientElement(key))
        return {};
    return m_organizer->GetUnit(key);
}

double TFeed::CaPRatio() const
{
    const TConstFeedNutrient ca = GetNutrient(QStringLiteral("Calcium"));
    const TConstFeedNutrient p = GetNutrient(QStringLiteral("Phosphorus"));
    // The ratio is 0 when either nutrient is missing or phosphorus is 0, so 0 also stands for "no
    // ratio".
    if (!ca || !p || p->Value() == 0.0)
        return 0.0;
    return ca->Value() / p->Value();
}

QString TFeed::DCABInFeedText() const
{
    // Each dry-matter value is divided by its own constant, then the two sums are subtracted and
    // multiplied by 1000. With potassium 39.1, sodium 2.3, chloride 7.1 and sulphur 3.2 that is (1
    // + 0.1 - (0.2 + 0.2)) * 1000 = 700, shown with a plus and one decimal.
    const double chloride = GetNutrientDMValue(QStringLiteral("Chlor")) / 35.5;
    const double sulphur = GetNutrientDMValue(QStringLiteral("Sulphur")) / 16.0;
    const double potassium = GetNutrientDMValue(QStringLiteral("Potassium")) / 39.1;
    const double sodium = GetNutrientDMValue(QStringLiteral("Sodium")) / 23.0;
    // One missing or zero value is enough to give the "cannot be calculated" text, as
    // GetNutrientDMValue does not tell the two apart. A dry matter of 0 leads here too.
    if (chloride == 0.0 || sulphur == 0.0 || potassium == 0.0 || sodium == 0.0)
        return feedxmltexts::KanNietBerekendWorden;
    const double dcab = (potassium + sodium - (chloride + sulphur)) * 1000.0;
    // The sign is put in front by hand so that a positive result gets its plus; the number itself
    // is therefore written from the absolute value, with its padding removed.
    return QString(dcab >= 0 ? QLatin1Char('+') : QLatin1Char('-')) +
           FloatToFixedPadded(7, 1, std::fabs(dcab)).trimmed();
}

int TFeed::FeedIcon() const
{
    // Each source has a block of four icons and the feed class picks one in it, with classes above
    // 3 sharing the last. A guaranty feed of class 2 gets 22 + 2 = 24, or 26 + 2 = 28 when its
    // brand is the generic one, the same icon as a public feed of that class.
    const int row = std::min(FeedClassOfType(intFeedType), 3);  // 0 roughage .. 3 diet and medicinal
    switch (intFeedSource) {
    case TFeedSource::guaranty: return (intBrandName == GenericBrand ? 26 : 22) + row;
    case TFeedSource::publicsource: return 26 + row;
    case TFeedSource::ownersource: return 30 + row;
    }
    return 26 + row;
}

QString TFeed::GetNutrientFontColor(const QString &key) const
{
    const QString black = QStringLiteral("<font color=\"black\">");
    const TConstFeedNutrient n = GetNutrient(key);
    // Only in the user's own feeds does the colour tell where a value came from. For other feeds,
    // and for a nutrient the feed lacks, it is black.
    if (intFeedSource != TFeedSource::ownersource || !n)
        return black;
    switch (n->NutrientSource()) {
    case TNutrientSource::nsTemplated: return QStringLiteral("<font color=\"grey\">");
    case TNutrientSource::nsUserdefined: return QStringLiteral("<font color=\"green\">");
    case TNutrientSource::nsAnalysed: break;
    }
    return black;
}

TEnergyRecord TFeed::GetEnergyRecord() const
{
    const TEnergyProteinCalculation *ep = CountryEPCalculation(intOrigin);
    // CountryEPCalculation gives null for a country it has no calculation for; the answer is then
    // a default record, and GetProteinCalculationSystem answers CP.
    return ep ? ep->EnergyRecord() : TEnergyRecord{};
}

TProteinCalculationSystem TFeed::GetProteinCalculationSystem() const
{
    const TEnergyProteinCalculation *ep = CountryEPCalculation(intOrigin);
    return ep ? ep->ProteinCalculationSystem : TProteinCalculationSystem::CP;
}

// ---- XML ---------------------------------------------------------------------------

void TFeed::FeedAsXML(QStringList &lines, int indent) const
{
    // Appends to the caller's list. The order and form of the elements must stay equal to those in
    // writeFeedElement, which writes the same text at an indent of 2 without building a list.
    const QString outer = SpaceString(indent);
    const QString inner = SpaceString(indent + 2);
    lines << outer + XmlStartTag(kFeed);
    lines << inner + element("FeedName", intFeedName);
    // A brand kept by name (number -1) is stored by name, or it would be lost.
    if (BrandID == -1)
        lines << inner + element("Brand", intBrandName);
    lines << inner + element("BrandID", QString::number(BrandID));
    lines << inner + element("FeedTemplate", FeedTemplateToText(intFeedTemplate));
    lines << inner + element("FeedSource", FeedSourceToText(intFeedSource));
    lines << inner + element("Origin", QString::number(intOrigin));
    lines << inner + element("FeedType", FeedTypeToText(intFeedType));
    lines << inner + element("DryMatter", FloatToFixedPadded(6, 2, intDryMatter).trimmed());
    lines << inner + element("CarotenRich", BoolToText(intCarotenRich));
    lines << inner + element("UserText", intUserText);
    lines << inner + element("FeedURL", intFeedUrl);
    lines << inner + element("Updated", updatedText());
    lines << inner + element("VendrelID", QString::number(intVendrelID));
    lines << inner + XmlStartTag(kNutrients);
    const QString nutrientIndent = SpaceString(indent + 4);
    forEachNutrient(*this, [&](const QString &name, const double &value, const quint8 &source) {
        lines << nutrientIndent + TNutrient(name, value, TNutrientSource(source)).NutrientAsXML();
    });
    lines << inner + XmlEndTag(kNutrients);
    lines << outer + XmlEndTag(kFeed);
    // Lines the caller had added before get the same treatment: a bare "&" is escaped.
    for (QString &line : lines)
        if (line.contains(QLatin1Char('&')))
            line = QString::fromUtf8(EscapeAmpersandUTF8(line));
}

namespace {

// The value in an element's or attribute's text: escaped as XmlEscape does, and then as a
// line of FeedAsXML is (a bare "&" escaped, by way of UTF-8).
void appendXmlText(QString &out, const QString &value)
{
    // Most texts hold none of the four characters, and one pass over them avoids both escapes and
    // the conversion to UTF-8 and back.
    const bool plain = std::none_of(value.cbegin(), value.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'&' || u == u'<' || u == u'>' || u == u'"';
    });
    if (plain) {
        out += value;
        return;
    }
    const QString escaped = XmlEscape(value);
    out += escaped.contains(QLatin1Char('&')) ? QString::fromUtf8(EscapeAmpersandUTF8(escaped)) : escaped;
}

bool isAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c > 0; });
}

// The decimal separator of the numbers a feed's element holds, in the code page.
struct DecimalSeparator {
    // A reference, not a copy: the byte array has to outlive the writer that was given this
    // struct. AppendFeedAsXMLString keeps it in a local and FeedBytesWriter in a member.
    const QByteArray &bytes;
    bool ascii;  // else the numbers are made as text
};

// The element's text in a string (FeedAsXMLString).
class FeedTextOut {
public:
    FeedTextOut(QString &text, DecimalSeparator separator) : m_text(text), m_separator(separator) {}

    template <size_t N>
    void ascii(const char (&text)[N])
    {
        ascii(text, N - 1);
    }
    void ascii(const char *text, qsizetype size) { m_text += QLatin1String(text, size); }
    void escaped(const QString &value) { appendXmlText(m_text, value); }
    void integer(long long value)
    {
        // The longest long long, with its minus, takes 20 characters, so to_chars has room for any
        // value.
        char digits[24];
        m_text += QLatin1String(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
    // FloatToFixedPadded(width, decimals, value).trimmed().
    void fixed(int width, int decimals, double value)
    {
        // A separator that is not plain ASCII cannot be added as Latin-1 bytes, so the number is
        // then made as text and takes the same way as other texts.
        if (!m_separator.ascii) {
            escaped(FloatToFixedPadded(width, decimals, value).trimmed());
            return;
        }
        // Working space that is kept between numbers, so that not every number of a feed allocates
        // anew.
        m_number.resize(std::max(width, 0));
        char *const start = m_number.data();
        m_text += QLatin1String(start, WriteFixedTrimmed(start, width, decimals, value, m_separator.bytes));
    }

private:
    QString &m_text;
    DecimalSeparator m_separator;
    QByteArray m_number;
};

// The element's text as Windows-1252 bytes appended to a byte array, written in place: the
// array is grown ahead of what is written and cut to it at the end.
class FeedBytesOut {
public:
    // While this object lives the array is longer than its real contents, and m_at marks where
    // those end. Nobody else may use or resize the array until the destructor has cut it.
    FeedBytesOut(QByteArray &bytes, DecimalSeparator separator) : m_bytes(bytes), m_separator(separator)
    {
        const qsizetype used = bytes.size();
        bytes.resize(used + 4096);
        m_at = bytes.data() + used;
        m_end = bytes.data() + bytes.size();
    }
    // Cuts off the unused room, also when an exception ends the writing early. Copying is
    // forbidden below because two objects would each cut the same array at their own place.
    ~FeedBytesOut() { m_bytes.resize(m_at - m_bytes.constData()); }
    FeedBytesOut(const FeedBytesOut &) = delete;
    FeedBytesOut &operator=(const FeedBytesOut &) = delete;

    template <size_t N>
    Q_ALWAYS_INLINE void ascii(const char (&text)[N])
    {
        ascii(text, N - 1);
    }
    Q_ALWAYS_INLINE void ascii(const char *text, qsizetype size)
    {
        room(size);
        std::memcpy(m_at, text, size_t(size));
        m_at += size;
    }
    // XmlEscape's entities for the four characters it escapes, every other character as its
    // byte in the code page ("?" when it has none).
    void escaped(QStringView value)
    {
        room(value.size() * 6);  // "&quot;" is the longest a character becomes
        const char16_t *units = value.utf16();
        const qsizetype n = value.size();
        // After the room taken above the array is not grown again in this method, so a plain local
        // pointer will do; m_at is brought up to date at the end.
        char *to = m_at;
        for (qsizetype i = 0; i < n;) {
            // Four characters at a time while none of them is outside ASCII or escaped.
            for (quint64 four; i + 4 <= n; i += 4, to += 4) {
                std::memcpy(&four, units + i, 8);
                if (!plainAscii(four))
                    break;
                // Drops the zero high byte of each unit and closes up the low ones. For "ABCD" on
                // a little-endian machine, 0x0044004300420041 becomes 0x44434241.
                const quint32 bytes = quint32((four & 0xFF) | (four >> 8 & 0xFF00) | (four >> 16 & 0xFF0000) |
                                              (four >> 24 & 0xFF000000));
                std::memcpy(to, &bytes, 4);  // in the characters' order on either byte order
            }
            if (i == n)
                break;
            const char16_t u = units[i];
            if (u >= 0x80) {
                // The characters up to the next ASCII one: a pair of surrogates stays whole.
                qsizetype end = i + 1;
                while (end < n && units[end] >= 0x80)
                    ++end;
                // The whole run goes to the code page conversion in one call. Unit by unit, a
                // character made of two surrogates would be seen as two unknown ones.
                to = writeWindows1252(to, value.sliced(i, end - i));
                i = end;
                continue;
            }
            switch (u) {
            case u'&': to = put(to, "&amp;"); break;
            case u'<': to = put(to, "&lt;"); break;
            case u'>': to = put(to, "&gt;"); break;
            case u'"': to = put(to, "&quot;"); break;
            default: *to++ = char(u);
            }
            ++i;
        }
        m_at = to;
    }
    void integer(long long value)
    {
        room(24);
        m_at = std::to_chars(m_at, m_end, value).ptr;
    }
    // FloatToFixedPadded(width, decimals, value).trimmed().
    void fixed(int width, int decimals, double value)
    {
        if (!m_separator.ascii) {
            escaped(FloatToFixedPadded(width, decimals, value).trimmed());
            return;
        }
        room(std::max(width, 0));
        m_at = WriteFixedTrimmed(m_at, width, decimals, value, m_separator.bytes);
    }

private:
    // True when none of the four UTF-16 units in `four` is outside ASCII or one of the
    // characters XmlEscape escapes: '"' (0x22), '&' (0x26), '<' (0x3C), '>' (0x3E).
    static bool plainAscii(quint64 four)
    {
        constexpr quint64 ones = 0x0001000100010001ull;
        constexpr quint64 highs = 0x8000800080008000ull;
        // One test for all four units: any bit above the lowest seven means that at least one is
        // outside ASCII. The steps below count on this having been ruled out.
        if (four & 0xFF80FF80FF80FF80ull)
            return false;
        // Each unit is below 0x80 now: x & 0xFB is 0x22 only for 0x22 and 0x26, x & 0xFD is
        // 0x3C only for 0x3C and 0x3E. A unit of zero after the comparison is one of them.
        const quint64 quoteOrAmp = (four & (0xFB * ones)) ^ (0x22 * ones);
        const quint64 angle = (four & (0xFD * ones)) ^ (0x3C * ones);
        // Subtracting 1 from a unit that is zero borrows and sets its top bit, while a unit from 1
        // to 0x7F keeps it clear. The borrow may also mark a higher unit, but only when a lower
        // one really is zero, so the yes or no for the group stays right. For "&": 0x26 & 0xFB is
        // 0x22, and with 0x22 taken out by the exclusive or it is 0.
        const auto hasZero = [](quint64 x) { return ((x - ones) & ~x & highs) != 0; };
        return !hasZero(quoteOrAmp) && !hasZero(angle);
    }
    template <size_t N>
    static char *put(char *to, const char (&text)[N])
    {
        std::memcpy(to, text, N - 1);
        return to + N - 1;
    }
    void room(qsizetype n)
    {
        if (m_end - m_at < n)
            grow(n);
    }
    void grow(qsizetype n)
    {
        const qsizetype used = m_at - m_bytes.constData();
        // At least doubles, so a long save does not copy the array again and again. Growing can
        // move the data, which is why both pointers are set anew from the used length.
        m_bytes.resize(std::max(used + n, m_bytes.size() * 2));
        m_at = m_bytes.data() + used;
        m_end = m_bytes.data() + m_bytes.size();
    }

    QByteArray &m_bytes;
    DecimalSeparator m_separator;
    char *m_at;
    char *m_end;
};

// A line of one element: its start tag as it stands in the line ("    <name>"), the value
// written by `value`, and its end tag with the line end ("</name>" and CR LF).
template <class Out, size_t StartSize, size_t EndSize, class Value>
void elementLine(Out &out, const char (&start)[StartSize], const char (&end)[EndSize], Value value)
{
    out.ascii(start);
    value();
    out.ascii(end);
}

// Two digits of a number from 0 to 99.
char *twoDigits(char *to, int value)
{
    to[0] = char('0' + value / 10);
    to[1] = char('0' + value % 10);
    return to + 2;
}

}  // namespace

// The lines FeedAsXML makes at an indent of 2, each ended by CR LF; a collection's save
// writes this for each of its feeds, as bytes.
template <class Out>
void TFeed::writeFeedElement(Out &out) const
{
    // Element names, order and number formats follow FeedAsXML line by line, with the indents
    // written into the literals. A change in one has to be made in the other, and in the two
    // readers when an element is added.
    out.ascii("  <Feed>\r\n");
    // The inner function keeps a reference to the text and does not copy it. Temporaries such as
    // the result of FeedTemplateToText last until the end of the elementLine call, so the result
    // must be used within that same statement and not stored.
    const auto text = [&out](const QString &value) { return [&out, &value] { out.escaped(value); }; };
    const auto integer = [&out](long long value) { return [&out, value] { out.integer(value); }; };
    elementLine(out, "    <FeedName>", "</FeedName>\r\n", text(intFeedName));
    // A brand kept by name (number -1) is stored by name, or it would be lost.
    if (BrandID == -1)
        elementLine(out, "    <Brand>", "</Brand>\r\n", text(intBrandName));
    elementLine(out, "    <BrandID>", "</BrandID>\r\n", integer(BrandID));
    elementLine(out, "    <FeedTemplate>", "</FeedTemplate>\r\n", text(FeedTemplateToText(intFeedTemplate)));
    elementLine(out, "    <FeedSource>", "</FeedSource>\r\n", text(FeedSourceToText(intFeedSource)));
    elementLine(out, "    <Origin>", "</Origin>\r\n", integer(intOrigin));
    elementLine(out, "    <FeedType>", "</FeedType>\r\n", text(FeedTypeToText(intFeedType)));
    elementLine(out, "    <DryMatter>", "</DryMatter>\r\n", [&] { out.fixed(6, 2, intDryMatter); });
    elementLine(out, "    <CarotenRich>", "</CarotenRich>\r\n", text(BoolToText(intCarotenRich)));
    elementLine(out, "    <UserText>", "</UserText>\r\n", text(intUserText));
    elementLine(out, "    <FeedURL>", "</FeedURL>\r\n", text(intFeedUrl));
    elementLine(out, "    <Updated>", "</Updated>\r\n", [&] {
        // A local update time is its date and time in digits, as updatedText gives them.
        int year = 0, month = 0, day = 0;
        // When the time is not local or not valid, the year stays 0 and the text comes from
        // updatedText below, which may be empty.
        if (m_updatedLocal && m_updatedTime.isValid())
            m_updatedDate.getDate(&year, &month, &day);  // all 0 for an invalid date
        if (year >= 1 && year <= 9999) {
            // Exactly the length of "dd/mm/yyyy/hh/nn". The year is written as two pairs: for 5
            // March 2024, 07:09, 2024 gives 20 and 24, and the whole reads "05/03/2024/07/09".
            char digits[16];
            char *to = twoDigits(digits, day);
            *to++ = '/';
            to = twoDigits(to, month);
            *to++ = '/';
            to = twoDigits(twoDigits(to, year / 100), year % 100);
            *to++ = '/';
            to = twoDigits(to, m_updatedTime.hour());
            *to++ = '/';
            to = twoDigits(to, m_updatedTime.minute());
            out.ascii(digits, to - digits);
        } else {
            out.escaped(updatedText());
        }
    });
    elementLine(out, "    <VendrelID>", "</VendrelID>\r\n", integer(intVendrelID));
    out.ascii("    <Nutrients>\r\n");
    // Made once per feed instead of once per nutrient. The stored source number is the index, so
    // the order here must follow the values of TNutrientSource.
    const QString sourceTexts[] = {NutrientSourceText(TNutrientSource::nsAnalysed),
                                   NutrientSourceText(TNutrientSource::nsTemplated),
                                   NutrientSourceText(TNutrientSource::nsUserdefined)};
    forEachNutrient(*this, [&](const QString &name, const double &value, const quint8 &source) {
        // As TNutrient::NutrientAsXML writes it.
        out.ascii("      <Nutrient Name=\"");
        out.escaped(name);
        out.ascii("\" Value=\"");
        out.fixed(15, 3, value);
        out.ascii("\" Source=\"");
        if (source < std::size(sourceTexts))
            out.escaped(sourceTexts[source]);
        else
            out.escaped(NutrientSourceText(TNutrientSource(source)));
        out.ascii("\"/>\r\n");
    });
    out.ascii("    </Nutrients>\r\n  </Feed>\r\n");
}

QString TFeed::FeedAsXMLString() const
{
    QString text;
    // An estimate to avoid repeated growing: about 640 characters for the fixed elements and 96
    // for each nutrient. A longer text just makes the string grow.
    text.reserve(640 + qsizetype(m_nutrientCount) * 96);
    AppendFeedAsXMLString(text);
    return text;
}

void TFeed::AppendFeedAsXMLString(QString &text) const
{
    const QByteArray separator = decimalSeparatorText();
    FeedTextOut out(text, {separator, isAscii(separator)});
    writeFeedElement(out);
}

// The separator is fetched once for a whole run of feeds. A change of the number format afterwards
// is not noticed by a writer that already exists.
FeedBytesWriter::FeedBytesWriter() : m_separator(decimalSeparatorText()), m_asciiSeparator(isAscii(m_separator)) {}

void FeedBytesWriter::append(const TFeed &feed, QByteArray &bytes) const
{
    // The bytes are complete only when this local goes out of scope at the end of the method, as
    // its destructor cuts the array to length.
    FeedBytesOut out(bytes, {m_separator, m_asciiSeparator});
    feed.writeFeedElement(out);
}

void TFeed::LoadFeedFromXMLNode(const QDomElement &node) { LoadFeedFromXMLData(FeedElementData::fromNode(node)); }

void TFeed::LoadFeedFromXMLData(const FeedElementData &data)
{
    // The members are filled one after another and a conversion may throw halfway, leaving the
    // feed partly changed. A caller that needs all or nothing reads into another feed first, as
    // LoadFeedFromXMLFile does.
    intFeedName = data.text("FeedName");
    intBrandName = data.text("Brand");
    BrandID = XmlTextToInt(data.text("BrandID"), QStringLiteral("BrandID"));
    intFeedSource = TextToFeedSource(data.text("FeedSource"));
    intFeedTemplate = TextToFeedTemplate(data.text("FeedTemplate"));
    intFeedType = TextToFeedType(data.text("FeedType"));
    intOrigin = XmlTextToInt(data.text("Origin"), QStringLiteral("Origin"));
    intDryMatter = TextToFloat(data.text("DryMatter"));
    intCarotenRich = TextToBool(data.text("CarotenRich"));
    intUserText = data.text("UserText");
    intFeedUrl = data.text("FeedURL");
    const QString updated = data.text("Updated");
    SetLastUpDated(updated.trimmed().isEmpty() ? ZeroDateTime() : TextToDateTime(updated));
    intVendrelID = XmlTextToInt(data.text("VendrelID"), QStringLiteral("VendrelID"));
    // Nutrients are set on top of those the feed already has: one that the data lacks stays, and
    // of two with the same name the last one counts.
    for (const FeedElementData::NutrientData &n : data.nutrients)
        SetNutrient(n.name, TNutrient(n.name, n.number ? *n.number : TextToFloat(n.value), sourceOfText(n.source)));
    // For a brand with a number the stored name is replaced by the one in the collection, which is
    // "MYFEED" when the number is unknown there. Only brands kept by name, with number -1, keep
    // the text of the "Brand" element.
    if (BrandID != -1)
        intBrandName = GlobalBrands().GetBrandName(BrandID);
}

Outcome TFeed::LoadFeedFromXMLFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.exists())
        return Fail(foundationtexts::FileNotFound + fileName);
    QDomDocument doc;
    // A file that cannot be opened, is not well-formed XML or has another root element gets the
    // same answer.
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file) || doc.documentElement().tagName() != kFeed)
        return Fail(fileName + feedxmltexts::NotAFeedFile);
    // Read into a copy and take it over only when the whole element was read, so a bad
    // number leaves this feed as it was.
    TFeed scratch(*this);
    try {
        scratch.LoadFeedFromXMLNode(doc.documentElement());
    } catch (const std::exception &e) {
        return Fail(fileName + QStringLiteral(" is not a valid Feed-file: ") + QString::fromUtf8(e.what()));
    }
    *this = std::move(scratch);
    return {};
}

// ---- FeedElementReader --------------------------------------------------------------

namespace {

// The child elements of "Feed" that a feed reads, in the order they are applied.
enum FeedField {
    // The order matters in three places: FeedFieldNames is indexed by these values, feedFieldOf
    // tries the next value first, and the source, template and type fields must stay side by side
    // because read subtracts fFeedSource from them to index m_enums.
    fFeedName,
    fBrand,
    fBrandID,
    fFeedSource,
    fFeedTemplate,
    fFeedType,
    fOrigin,
    fDryMatter,
    fCarotenRich,
    fUserText,
    fFeedURL,
    fUpdated,
    fVendrelID,
    fNutrients,
    FeedFieldCount
};

constexpr QByteArrayView FeedFieldNames[FeedFieldCount] = {
    "FeedName",  "Brand",       "BrandID",  "FeedSource", "FeedTemplate", "FeedType",  "Origin",
    "DryMatter", "CarotenRich", "UserText", "FeedURL",    "Updated",      "VendrelID", "Nutrients"};

// The field of a child name; the children usually come in the order of the last feed.
int feedFieldOf(QByteArrayView name, int &expected)
{
    const auto is = [&name](int f) {
        const QByteArrayView field = FeedFieldNames[f];
        return name.size() == field.size() && std::memcmp(name.data(), field.data(), size_t(name.size())) == 0;
    };
    // The guess only saves comparisons; a wrong one falls through to the search. After "FeedName"
    // the guess is "Brand"; if "BrandID" comes instead, the search finds it at 2 and the next
    // guess is 3. A name that is not found leaves the guess as it was.
    if (expected >= 0 && expected < FeedFieldCount && is(expected))
        return expected++;
    for (int f = 0; f < FeedFieldCount; ++f)
        if (is(f)) {
            expected = f + 1;
            return f;
        }
    return -1;
}

std::optional<TNutrientSource> plainSource(QByteArrayView raw)
{
    // Compares raw bytes, without making a string. No match is not an error: the caller decodes
    // the text and gives it to sourceOfText, which also takes the lenient forms.
    if (raw == "Analysed")
        return TNutrientSource::nsAnalysed;
    if (raw == "Templated")
        return TNutrientSource::nsTemplated;
    if (raw == "Userdefined")
        return TNutrientSource::nsUserdefined;
    return std::nullopt;
}

}  // namespace

int FeedElementReader::keyOf(QByteArrayView raw, size_t position)
{
    NutrientKeyTable &table = keyTable();
    // Feeds in a collection tend to list the same nutrients in the same order, so the key found at
    // this position in an earlier feed is tried first. The name is still compared, so a different
    // order costs time but does not give a wrong key.
    if (position < m_keyAt.size() && m_keyAt[position] >= 0 && table.asciiIs(m_keyAt[position], raw))
        return m_keyAt[position];
    const int key = table.findOrAddAscii(raw);
    if (position >= m_keyAt.size())
        m_keyAt.resize(position + 1, -1);
    // With a full table this stores -1, which the test above does not accept as a guess; the name
    // is then looked up again in the next feed.
    m_keyAt[position] = key;
    return key;
}

void FeedElementReader::readNutrients(XmlScanner &reader)
{
    while (reader.readNextStartElement()) {
        if (reader.name() != "Nutrient") {
            reader.skipCurrentElement();
            continue;
        }
        ReadNutrient n{-1, QString(), 0.0, TNutrientSource::nsAnalysed};
        const QByteArrayView rawName = reader.rawAttribute("Name");
        if (isAsciiName(rawName)) {
            // The number of nutrients read so far is this one's position in the feed, which keyOf
            // uses for its guess.
            n.key = keyOf(rawName, m_nutrients.size());
            // The name is needed only when there is no key: read then passes it to SetNutrient,
            // which puts it in the sorted list.
            if (n.key < 0)
                n.name = QString::fromLatin1(rawName.data(), rawName.size());
        } else {
            n.name = reader.internedAttribute("Name");
            n.key = keyTable().findOrAdd(n.name);
        }
        // Plain numbers are converted straight from the bytes; other forms are decoded and left to
        // TextToFloat. This happens during the scan, before read has changed anything in the feed.
        const std::optional<double> number = plainDecimal(reader.rawAttribute("Value"));
        n.value = number ? *number : TextToFloat(reader.attribute("Value"));
        const std::optional<TNutrientSource> source = plainSource(reader.rawAttribute("Source"));
        n.source = source ? *source : sourceOfText(reader.internedAttribute("Source"));
        m_nutrients.push_back(std::move(n));
        reader.skipCurrentElement();
    }
}

bool FeedElementReader::read(XmlScanner &reader, TFeed &feed)
{
    // Each child read once, the first of its name; a text the plain forms do not cover is
    // kept and converted as LoadFeedFromXMLData converts it.
    bool seen[FeedFieldCount] = {};
    // True for a field whose value was converted straight from its bytes and waits in ints,
    // dryMatter, caroten or the update date and time. For the other fields the text in texts still
    // has to be converted, and a missing element has an empty text there.
    bool plain[FeedFieldCount] = {};
    QString texts[FeedFieldCount];
    int ints[FeedFieldCount] = {};
    double dryMatter = 0.0;
    bool caroten = false;
    QDate updatedDate(1899, 12, 30);
    QTime updatedTime(0, 0);
    // Only the nutrients of the previous feed go. The keys by position and the enum texts stay,
    // since they are what makes the next feed quicker to read.
    m_nutrients.clear();

    int expected = 0;
    while (reader.readNextStartElement()) {
        const int field = feedFieldOf(reader.name(), expected);
        // An unknown child and a second one of the same name are skipped with all they contain, so
        // the first one counts, as in FeedElementData::fromNode.
        if (field < 0 || seen[field]) {
            reader.skipCurrentElement();
            continue;
        }
        seen[field] = true;
        if (field == fNutrients) {
            readNutrients(reader);
            continue;
        }
        QByteArrayView raw;
        // False when the content cannot be taken as one piece of raw bytes; the scanner then puts
        // the text together itself and it is converted after the loop.
        if (!reader.readPlainElementText(raw)) {
            texts[field] = reader.readElementText();
            continue;
        }
        switch (field) {
        case fBrandID:
        case fOrigin:
        case fVendrelID:
            if (const std::optional<int> value = plainInt(raw)) {
                ints[field] = *value;
                plain[field] = true;
                continue;
            }
            break;
        case fDryMatter:
            if (const std::optional<double> value = plainDecimal(raw)) {
                dryMatter = *value;
                plain[field] = true;
                continue;
            }
            break;
        case fCarotenRich:
            if (raw == "True" || raw == "False") {
                caroten = raw == "True";
                plain[field] = true;
                continue;
            }
            break;
        case fUpdated:
            // An empty element keeps the starting values, 30 December 1899 at midnight, the same
            // moment as ZeroDateTime. When the parse fails, date and time may have been
            // overwritten, but they go unused because plain stays false.
            if (raw.isEmpty() || plainDateTime(raw, updatedDate, updatedTime)) {
                plain[field] = true;
                continue;
            }
            break;
        case fFeedSource:
        case fFeedTemplate:
        case fFeedType: {
            // One remembered text and value for each of the three fields, since neighbouring feeds
            // often have the same ones. The text is decoded and converted only when its bytes
            // differ from the last; a value below 0 means nothing is remembered yet.
            EnumCache &cache = m_enums[field - fFeedSource];
            if (cache.value < 0 || QByteArrayView(cache.raw.data(), qsizetype(cache.raw.size())) != raw) {
                const QString text = reader.decode(raw);
                cache.raw.assign(raw.data(), size_t(raw.size()));
                cache.value = field == fFeedSource     ? int(TextToFeedSource(text))
                              : field == fFeedTemplate ? int(TextToFeedTemplate(text))
                                                       : int(TextToFeedType(text));
            }
            ints[field] = cache.value;
            plain[field] = true;
            continue;
        }
        default: break;
        }
        // Reached by the text fields and by a number, Boolean or date that is not in its plain
        // form; the general conversion after the loop deals with the latter.
        texts[field] = reader.decode(raw);
    }
    // Up to here only locals and the reader's own members were filled, so a false result leaves
    // the feed untouched. The conversions below can still throw with the feed partly filled.
    if (reader.hasError())
        return false;

    // Gives XmlTextToInt the element's name for its message. A number that was missing has an
    // empty text and throws here, as it does in LoadFeedFromXMLData.
    const auto integer = [&](int field) {
        return plain[field] ? ints[field] : XmlTextToInt(texts[field], QString::fromLatin1(FeedFieldNames[field]));
    };
    feed.intFeedName = texts[fFeedName];
    feed.intBrandName = texts[fBrand];
    feed.BrandID = integer(fBrandID);
    feed.intFeedSource = plain[fFeedSource] ? TFeedSource(ints[fFeedSource]) : TextToFeedSource(texts[fFeedSource]);
    feed.intFeedTemplate =
        plain[fFeedTemplate] ? TFeedTemplate(ints[fFeedTemplate]) : TextToFeedTemplate(texts[fFeedTemplate]);
    feed.intFeedType = plain[fFeedType] ? TFeedType(ints[fFeedType]) : TextToFeedType(texts[fFeedType]);
    feed.intOrigin = integer(fOrigin);
    feed.intDryMatter = plain[fDryMatter] ? dryMatter : TextToFloat(texts[fDryMatter]);
    feed.intCarotenRich = plain[fCarotenRich] ? caroten : TextToBool(texts[fCarotenRich]);
    feed.intUserText = texts[fUserText];
    feed.intFeedUrl = texts[fFeedURL];
    // Sets the parts without making a date-time, which would look up the time zone for each feed
    // read. LastUpDated joins them when asked.
    if (plain[fUpdated]) {
        feed.m_updatedLocal = true;
        feed.m_updatedDate = updatedDate;
        feed.m_updatedTime = updatedTime;
        feed.m_updatedOther = QDateTime();
        feed.m_updatedMade = false;
    } else {
        const QString &updated = texts[fUpdated];
        feed.SetLastUpDated(updated.trimmed().isEmpty() ? ZeroDateTime() : TextToDateTime(updated));
    }
    feed.intVendrelID = integer(fVendrelID);

    // One allocation for the slots: as far as the largest key read.
    int largest = -1;
    for (const ReadNutrient &n : m_nutrients)
        largest = std::max(largest, n.key);
    // Both arrays grow by the same amount, as setSlot requires. The new slots do not count as
    // nutrients until setSlot marks them present.
    if (largest >= 0 && size_t(largest) >= feed.m_values.size()) {
        feed.m_values.reserve(size_t(largest) + 1);
        feed.m_sources.reserve(size_t(largest) + 1);
        feed.m_values.resize(size_t(largest) + 1);
        feed.m_sources.resize(size_t(largest) + 1);
    }
    for (ReadNutrient &n : m_nutrients) {
        if (n.key >= 0) {
            feed.setSlot(n.key, n.value, n.source);
        } else {
            // The name is needed twice in the next statement, as the key and moved into the
            // nutrient. The order in which arguments are evaluated is not fixed, so the key gets a
            // copy of its own.
            const QString name = n.name;
            feed.SetNutrient(name, TNutrient(std::move(n.name), n.value, n.source));
        }
    }
    if (feed.BrandID != -1)
        feed.intBrandName = GlobalBrands().GetBrandName(feed.BrandID);
    return true;
}

// ---- Reports -----------------------------------------------------------------------

QString TFeed::report(bool complete) const
{
    // Builds both reports. The complete one has an extra column for the value per kg dry matter,
    // and each row must have as many cells as the header: four when complete, otherwise three.
    const QString emptyCell = QStringLiteral("<td> </td>");
    QString html = HtmlHeadWithStyle();
    html += HtmlTitleBarWithRule(intFeedName, QLocale().toString(clock().today(), QLocale::ShortFormat));
    html += AnalysisSourceLegendHtml(intFeedSource);
    html += TagPageStart() + TagFramedTableBegin() + TagHeaderRowBegin();
    const QString th = QStringLiteral("<th width=\"%1\" align=\"%2\">%3</th>");
    if (complete) {
        html += th.arg(QStringLiteral("55%"), QStringLiteral("left"), XmlEscape(feedxmltexts::Nutrient));
        html += th.arg(QStringLiteral("15%"), QStringLiteral("center"), XmlEscape(feedxmltexts::PerKgVoeder));
        html += th.arg(QStringLiteral("15%"), QStringLiteral("center"), XmlEscape(feedxmltexts::PerKgDrogeStof));
        html += th.arg(QStringLiteral("20%"), QStringLiteral("center"), QStringLiteral(" "));
    } else {
        html += th.arg(QStringLiteral("60%"), QStringLiteral("left"), XmlEscape(feedxmltexts::Nutrient));
        html += th.arg(QStringLiteral("20%"), QStringLiteral("center"), XmlEscape(feedxmltexts::PerKgVoeder));
        html += th.arg(QStringLiteral("20%"), QStringLiteral("center"), QStringLiteral(" "));
    }
    html += TagRowEnd();

    html += QStringLiteral("<tr bgcolor=\"#FFFFFF\">");
    html += QStringLiteral("<td Align=\"left\">") + XmlEscape(feedxmltexts::PercentDryMatter) + QStringLiteral("</td>");
    html += QStringLiteral("<td Align=\"center\">") + FloatToFixedText(2, 0, intDryMatter) + QStringLiteral("</td>");
    html += emptyCell;
    if (complete)
        html += emptyCell;
    html += QStringLiteral("</tr>");
    html += QStringLiteral("<tr bgcolor=\"#0FFFFF\">") + emptyCell + emptyCell + emptyCell +
            (complete ? emptyCell : QString()) + QStringLiteral("</tr>");

    QStringList sequence;
    // The display schema decides both the order and the choice: a nutrient of the feed that is not
    // in the sequence is not shown, and one in the sequence that the feed lacks is passed over
    // below.
    if (m_organizer->HasActiveSchema())
        m_organizer->GetNutrientSequence(sequence);
    else
        sequence = NutrientKeys();  // no display schema: the feed's own order
    const QString cell = QStringLiteral("<td Align=\"center\">");
    for (const QString &key : sequence) {
        if (!HasNutrient(key))
            continue;
        const QString color = GetNutrientFontColor(key);
        // A nutrient the organizer does not know is shown under its own key, with two decimals and
        // without a unit before "/kg".
        const bool known = m_organizer->HasNutrientElement(key);
        const QString name = known ? m_organizer->GetName(key) : key;
        html += QStringLiteral("<tr bgcolor=\"#FFFFFF\"><td Align=\"left\">") + color + XmlEscape(name) +
                QStringLiteral("</td>");
        html += cell + color + GetNutrientValueText(key) + QStringLiteral("</td>");
        if (complete) {
            // Without a dry matter there is no value per kg dry matter. The cell is left blank
            // instead of showing the 0 that GetNutrientDMValue returns, but it is still written to
            // keep the columns in line.
            if (intDryMatter > 0)
                html += cell + color +
                        FloatToFixedPadded(8, known ? m_organizer->GetDec(key) : 2, GetNutrientDMValue(key)) +
                        QStringLiteral("</td>");
            else
                html += emptyCell;
        }
        html += cell + color + XmlEscape(GetNutrientUnitText(key)) + QStringLiteral("/kg</td>");
        html += QStringLiteral("</tr>");
    }
    html += TagFramedTableEnd();
    return html;
}

QString TFeed::ReportComplete_NutrientValuesAsHTML() const { return report(true); }

QString TFeed::ReportShort_NutrientValuesAsHTML() const { return report(false); }

}  // namespace havrion
