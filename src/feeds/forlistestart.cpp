#include "feeds/forlistestart.h"

#include <QMetaProperty>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/componenttext.h"
#include "foundation/textroutines.h"

namespace havrion {

namespace {

// A real number as the list's file writes it (a value that is not finite is left out).
QByteArray realText(double value) { return std::isfinite(value) ? FormatComponentReal(value) : QByteArray(); }

bool sameReal(double a, double b) { return a == b || realText(a) == realText(b); }

bool sameDateTime(const QDateTime &a, const QDateTime &b)
{
    return a == b || realText(DateTimeToDelphi(a)) == realText(DateTimeToDelphi(b));
}

// The list's own property value as its file writes it.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a == b)
        return true;
    if (a.metaType() != b.metaType())
        return false;
    switch (a.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: return sameReal(a.toDouble(), b.toDouble());
    case QMetaType::QDateTime: return sameDateTime(a.toDateTime(), b.toDateTime());
    default: return false;
    }
}

bool sameAnalyses(const QList<double> &a, const QList<double> &b)
{
    if (a.size() != b.size())
        return false;
    if (a.constData() == b.constData())
        return true;
    QByteArray textA, textB;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == b[i])
            continue;
        // As the analysis block writes them: three decimals, the separator does not matter.
        textA.clear();
        textB.clear();
        AppendFixedPadded(textA, 10, 3, a[i], QByteArrayLiteral("."));
        AppendFixedPadded(textB, 10, 3, b[i], QByteArrayLiteral("."));
        if (textA != textB)
            return false;
    }
    return true;
}

bool sameMeals(const ForFordelingsArr &a, const ForFordelingsArr &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i]) &&
            (DateTimeToText(a[i].tid) != DateTimeToText(b[i].tid) || !sameReal(a[i].mengde, b[i].mengde)))
            return false;
    return true;
}

// The stored properties of a class in the order its file writes them (its name first), one
// of them left out where given.
std::vector<QMetaProperty> storedProperties(const QMetaObject &mo, const char *leftOut = nullptr)
{
    std::vector<QMetaProperty> properties;
    for (int i = 0; i < mo.propertyCount(); ++i) {
        const QMetaProperty p = mo.property(i);
        if (!leftOut || qstrcmp(p.name(), leftOut) != 0)
            properties.push_back(p);
    }
    return properties;
}

// The list's own properties, the date of the last change left out; a feed's properties.
const std::vector<QMetaProperty> &listProperties()
{
    static const std::vector<QMetaProperty> properties = storedProperties(TForListe::staticMetaObject, "EndretDato");
    return properties;
}

const std::vector<QMetaProperty> &feedProperties()
{
    static const std::vector<QMetaProperty> properties = storedProperties(TFor::staticMetaObject);
    return properties;
}

QVariantList readProperties(const std::vector<QMetaProperty> &properties, const QObject &object)
{
    QVariantList values;
    values.reserve(qsizetype(properties.size()));
    for (const QMetaProperty &p : properties)
        values.append(p.read(&object));
    return values;
}

bool sameProperties(const QVariantList &kept, const std::vector<QMetaProperty> &properties, const QObject &object)
{
    for (size_t i = 0; i < properties.size(); ++i)
        if (!sameValue(kept[qsizetype(i)], properties[i].read(&object)))
            return false;
    return true;
}

// The kept values of a list's feeds: for each feed, everything its block in the file holds
// (its properties and analyses) and its kilos not yet split. The common property types are
// held as themselves, in one row per feed of each type's array, so that keeping a list of
// tens of thousands of feeds is a few large allocations and no value made per property.
class KeptFeeds {
public:
    void keep(const QList<TFor *> &feeds)
    {
        const Layout &layout = feedLayout();
        m_count = size_t(feeds.size());
        m_reals.assign(m_count * layout.width[RealKept], 0.0);
        m_ints.assign(m_count * layout.width[IntKept], 0);
        m_bools.assign(m_count * layout.width[BoolKept], Flag{});
        m_strings.assign(m_count * layout.width[StringKept], QString());
        m_stringLists.assign(m_count * layout.width[StringListKept], QStringList());
        m_dateTimes.assign(m_count * layout.width[DateTimeKept], QDateTime());
        m_others.assign(m_count * layout.width[OtherKept], QVariant());
        m_analyser.assign(m_count, QList<double>());
        m_ufordelt.assign(m_count, 0.0);
        for (size_t f = 0; f < m_count; ++f) {
            const TFor &feed = *feeds[qsizetype(f)];
            for (const Place &place : layout.places) {
                const size_t at = f * layout.width[place.type] + place.column;
                switch (place.type) {
                case RealKept: readTyped(feed, place, m_reals[at]); break;
                case IntKept: readTyped(feed, place, m_ints[at]); break;
                case BoolKept: readTyped(feed, place, m_bools[at].value); break;
                case StringKept: readTyped(feed, place, m_strings[at]); break;
                case StringListKept: readTyped(feed, place, m_stringLists[at]); break;
                case DateTimeKept: readTyped(feed, place, m_dateTimes[at]); break;
                case OtherKept: m_others[at] = place.property.read(&feed); break;
                }
            }
            m_analyser[f] = feed.Analyser()->Liste();
            m_ufordelt[f] = feed.Ufordelt();
        }
    }

    size_t size() const { return m_count; }

    bool sameAs(size_t f, const TFor &feed) const
    {
        const Layout &layout = feedLayout();
        for (const Place &place : layout.places) {
            const size_t at = f * layout.width[place.type] + place.column;
            bool same = true;
            switch (place.type) {
            case RealKept: same = sameReal(m_reals[at], readNow<double>(feed, place)); break;
            case IntKept: same = m_ints[at] == readNow<int>(feed, place); break;
            case BoolKept: same = m_bools[at].value == readNow<bool>(feed, place); break;
            case StringKept: same = m_strings[at] == readNow<QString>(feed, place); break;
            case StringListKept: same = m_stringLists[at] == readNow<QStringList>(feed, place); break;
            case DateTimeKept: same = sameDateTime(m_dateTimes[at], readNow<QDateTime>(feed, place)); break;
            case OtherKept: same = sameValue(m_others[at], place.property.read(&feed)); break;
            }
            if (!same)
                return false;
        }
        return sameAnalyses(m_analyser[f], feed.Analyser()->Liste()) && sameReal(m_ufordelt[f], feed.Ufordelt());
    }

private:
    enum Type { RealKept, IntKept, BoolKept, StringKept, StringListKept, DateTimeKept, OtherKept };
    static constexpr size_t TypeCount = OtherKept + 1;
    struct Flag {
        bool value = false;
    };
    // A stored property of a feed: the array its kept value is in and its place in a row.
    struct Place {
        QMetaProperty property;
        Type type = OtherKept;
        size_t column = 0;
        // The reader the class that declares the property was given, and the property's
        // index there: a feed's value is read straight from it, as QMetaProperty::read reads
        // a gadget's, without the walk through the classes' metacalls for each value (a
        // list of tens of thousands of feeds is kept at its first open). Null: through
        // QMetaObject::metacall at the property's index.
        QMetaObject::Data::StaticMetacallFunction read = nullptr;
        int index = 0;
    };
    struct Layout {
        std::vector<Place> places;
        size_t width[TypeCount] = {};
    };

    static const Layout &feedLayout()
    {
        static const Layout layout = [] {
            Layout made;
            for (const QMetaProperty &p : feedProperties()) {
                Place place;
                place.property = p;
                switch (p.metaType().id()) {
                case QMetaType::Double: place.type = RealKept; break;
                case QMetaType::Int: place.type = IntKept; break;
                case QMetaType::Bool: place.type = BoolKept; break;
                case QMetaType::QString: place.type = StringKept; break;
                case QMetaType::QStringList: place.type = StringListKept; break;
                case QMetaType::QDateTime: place.type = DateTimeKept; break;
                default: place.type = OtherKept; break;
                }
                place.column = made.width[place.type]++;
                const QMetaObject *declaring = p.enclosingMetaObject();
                if (declaring && declaring != &QObject::staticMetaObject && declaring->d.static_metacall) {
                    place.read = declaring->d.static_metacall;
                    place.index = p.relativePropertyIndex();
                } else {
                    place.index = p.propertyIndex();
                }
                made.places.push_back(place);
            }
            return made;
        }();
        return layout;
    }

    // The property's value read into a value of its own type, as QMetaProperty::read reads
    // it before it wraps it in a QVariant.
    template <typename T>
    static void readTyped(const TFor &feed, const Place &place, T &into)
    {
        int status = -1;
        void *argv[] = {&into, nullptr, &status};
        if (place.read)
            place.read(const_cast<TFor *>(&feed), QMetaObject::ReadProperty, place.index, argv);
        else
            QMetaObject::metacall(const_cast<TFor *>(&feed), QMetaObject::ReadProperty, place.index, argv);
    }
    template <typename T>
    static T readNow(const TFor &feed, const Place &place)
    {
        T value{};
        readTyped(feed, place, value);
        return value;
    }

    size_t m_count = 0;
    std::vector<double> m_reals;
    std::vector<int> m_ints;
    std::vector<Flag> m_bools;
    std::vector<QString> m_strings;
    std::vector<QStringList> m_stringLists;
    std::vector<QDateTime> m_dateTimes;
    std::vector<QVariant> m_others;
    std::vector<QList<double>> m_analyser;
    std::vector<double> m_ufordelt;
};

// The kept start of each list that has one, with the mark its StartCheckSum was given.
struct KeptStart {
    int mark = 0;
    QVariantList properties;
    ForFordelingsArr meals;
    KeptFeeds feeds;
    // The feeds were still in the list's file when the start was kept: they are kept as
    // they are read (nothing can have edited them before).
    bool feedsPending = false;
};

// Never freed: a list may go after the program's statics, and it then looks here.
std::unordered_map<const TForListe *, KeptStart> &keptStarts()
{
    static auto *kept = new std::unordered_map<const TForListe *, KeptStart>;
    return *kept;
}

// A mark that is no checksum of the list as it stands (a checksum given later replaces it).
constexpr int kKeptMark = int(0x4B455054);

bool changedSince(const KeptStart &kept, const TForListe &list)
{
    if (!sameProperties(kept.properties, listProperties(), list))
        return true;
    if (!sameMeals(kept.meals, list.Fordeling()))
        return true;
    if (kept.feedsPending)
        return false;  // still in the file, as read
    const QList<TFor *> &feeds = list.Liste();
    if (size_t(feeds.size()) != kept.feeds.size())
        return true;
    for (size_t i = 0; i < kept.feeds.size(); ++i)
        if (!kept.feeds.sameAs(i, *feeds[qsizetype(i)]))
            return true;
    return false;
}

}  // namespace

void KeepForListeStart(TForListe &list)
{
    auto &starts = keptStarts();
    auto found = starts.find(&list);
    if (found == starts.end()) {
        found = starts.emplace(&list, KeptStart{}).first;
        QObject::connect(&list, &QObject::destroyed, [key = &list] { keptStarts().erase(key); });
    }
    KeptStart &kept = found->second;
    kept.properties = readProperties(listProperties(), list);
    kept.meals = list.Fordeling();
    // Feeds not read yet are not read for this: they are kept when they are.
    kept.feedsPending = list.FeedsPending();
    kept.feeds.keep(kept.feedsPending ? QList<TFor *>() : list.Liste());
    kept.mark = kKeptMark;
    list.m_startCheckSum = kept.mark;
}

void KeepReadFeedsInStart(const TForListe &list)
{
    auto &starts = keptStarts();
    const auto found = starts.find(&list);
    if (found == starts.end() || !found->second.feedsPending || list.StartCheckSum() != found->second.mark ||
        list.FeedsPending())
        return;
    found->second.feeds.keep(list.Liste());
    found->second.feedsPending = false;
}

bool ForListeChangedSinceStart(const TForListe &list)
{
    const auto &starts = keptStarts();
    const auto found = starts.find(&list);
    if (found != starts.end() && list.StartCheckSum() == found->second.mark)
        return changedSince(found->second, list);
    return list.CheckSum() != list.StartCheckSum();
}

}  // namespace havrion
