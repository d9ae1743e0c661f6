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

// Everything a feed's block in the file holds (its properties and analyses), and its kilos
// not yet split.
struct KeptFeed {
    QVariantList properties;
    QList<double> analyser;
    double ufordelt = 0;

    explicit KeptFeed(const TFor &feed)
        : properties(readProperties(feedProperties(), feed)), analyser(feed.Analyser()->Liste()),
          ufordelt(feed.Ufordelt())
    {}

    bool sameAs(const TFor &feed) const
    {
        return sameProperties(properties, feedProperties(), feed) && sameAnalyses(analyser, feed.Analyser()->Liste()) &&
               sameReal(ufordelt, feed.Ufordelt());
    }
};

// The kept start of each list that has one, with the mark its StartCheckSum was given.
struct KeptStart {
    int mark = 0;
    QVariantList properties;
    ForFordelingsArr meals;
    std::vector<KeptFeed> feeds;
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
    const QList<TFor *> &feeds = list.Liste();
    if (size_t(feeds.size()) != kept.feeds.size())
        return true;
    for (size_t i = 0; i < kept.feeds.size(); ++i)
        if (!kept.feeds[i].sameAs(*feeds[qsizetype(i)]))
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
    const QList<TFor *> &feeds = list.Liste();
    kept.feeds.clear();
    kept.feeds.reserve(size_t(feeds.size()));
    for (const TFor *feed : feeds)
        kept.feeds.emplace_back(*feed);
    kept.mark = kKeptMark;
    list.m_startCheckSum = kept.mark;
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
