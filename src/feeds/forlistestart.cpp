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

// Everything a feed's block in the file holds, and its kilos not yet split.
struct KeptFeed {
    QString objectName;
    QString fornavn;
    int fornummer = 0;
    double pris = 0;
    int fortype = 0;
    bool valgt = false;
    double tildeltKg = 0;
    double stallBehov = 0;
    double beholdning = 0;
    double enhetsvekt = 0;
    bool kanIkkeEndres = false;
    double versjon = 0;
    bool kommersielt = false;
    QStringList fordeling;
    QString nutrAn;
    QString brand;
    double torrStoff = 0;
    bool karotenRikt = false;
    int origin = 0;
    QString userText;
    QString feedUrl;
    QDateTime updated;
    int vendrelId = 0;
    QList<double> analyser;
    double ufordelt = 0;

    explicit KeptFeed(const TFor &feed)
        : objectName(feed.objectName()), fornavn(feed.Fornavn()), fornummer(feed.Fornummer()), pris(feed.Pris()),
          fortype(feed.Fortype()), valgt(feed.Valgt()), tildeltKg(feed.TildeltKg()), stallBehov(feed.StallBehov()),
          beholdning(feed.Beholdning()), enhetsvekt(feed.Enhetsvekt()), kanIkkeEndres(feed.KanIkkeEndres()),
          versjon(feed.Versjon()), kommersielt(feed.KommersieltFor()), fordeling(feed.Fordeling()),
          nutrAn(feed.NutrAn()), brand(feed.Brand()), torrStoff(feed.TorrStoff()), karotenRikt(feed.KarotenRikt()),
          origin(feed.Origin()), userText(feed.UserText()), feedUrl(feed.FeedUrl()), updated(feed.LastUpDated()),
          vendrelId(feed.VendrelID()), analyser(feed.Analyser()->Liste()), ufordelt(feed.Ufordelt)
    {}

    bool sameAs(const TFor &feed) const
    {
        return objectName == feed.objectName() && fornavn == feed.Fornavn() && fornummer == feed.Fornummer() &&
               sameReal(pris, feed.Pris()) && fortype == feed.Fortype() && valgt == feed.Valgt() &&
               sameReal(tildeltKg, feed.TildeltKg()) && sameReal(stallBehov, feed.StallBehov()) &&
               sameReal(beholdning, feed.Beholdning()) && sameReal(enhetsvekt, feed.Enhetsvekt()) &&
               kanIkkeEndres == feed.KanIkkeEndres() && sameReal(versjon, feed.Versjon()) &&
               kommersielt == feed.KommersieltFor() && fordeling == feed.Fordeling() && nutrAn == feed.NutrAn() &&
               brand == feed.Brand() && sameReal(torrStoff, feed.TorrStoff()) && karotenRikt == feed.KarotenRikt() &&
               origin == feed.Origin() && userText == feed.UserText() && feedUrl == feed.FeedUrl() &&
               sameDateTime(updated, feed.LastUpDated()) && vendrelId == feed.VendrelID() &&
               sameAnalyses(analyser, feed.Analyser()->Liste()) && sameReal(ufordelt, feed.Ufordelt);
    }
};

// The list's own properties in the order its file writes them, the date of the last
// change left out.
std::vector<QMetaProperty> ownProperties()
{
    std::vector<QMetaProperty> properties;
    const QMetaObject &mo = TForListe::staticMetaObject;
    for (int i = 0; i < mo.propertyCount(); ++i) {
        const QMetaProperty p = mo.property(i);
        if (qstrcmp(p.name(), "EndretDato") != 0)
            properties.push_back(p);
    }
    return properties;
}

const std::vector<QMetaProperty> &listProperties()
{
    static const std::vector<QMetaProperty> properties = ownProperties();
    return properties;
}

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
    const std::vector<QMetaProperty> &properties = listProperties();
    for (size_t i = 0; i < properties.size(); ++i)
        if (!sameValue(kept.properties[qsizetype(i)], properties[i].read(&list)))
            return true;
    if (!sameMeals(kept.meals, list.Fordeling))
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
    kept.properties.clear();
    for (const QMetaProperty &p : listProperties())
        kept.properties.append(p.read(&list));
    kept.meals = list.Fordeling;
    const QList<TFor *> &feeds = list.Liste();
    kept.feeds.clear();
    kept.feeds.reserve(size_t(feeds.size()));
    for (const TFor *feed : feeds)
        kept.feeds.emplace_back(*feed);
    kept.mark = kKeptMark;
    list.StartCheckSum = kept.mark;
}

bool ForListeChangedSinceStart(const TForListe &list)
{
    const auto &starts = keptStarts();
    const auto found = starts.find(&list);
    if (found != starts.end() && list.StartCheckSum == found->second.mark)
        return changedSince(found->second, list);
    return list.CheckSum() != list.StartCheckSum;
}

}  // namespace havrion
