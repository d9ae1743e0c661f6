#pragma once
// One feed of the feed model: identity (name, brand, server number), classification
// (source, type, template), dry matter and its nutrient values by global nutrient name.
// The unit of exchange of the feed side: the global feed collection stores feeds as
// "Feed" XML elements, the feed server delivers them in that form and every feed of a
// feed list carries one.

#include <QDateTime>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <bitset>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/epcalculations.h"
#include "foundation/feedconstants.h"
#include "foundation/nutrient.h"
#include "foundation/nutrientorganizer.h"
#include "platform/result.h"

namespace havrion {

class XmlScanner;

// Brand words with a fixed meaning in every feed.
extern const QString GenericBrand;
extern const QString MyFeedBrand;

// The date-time 0 of the old files: 30/12/1899 00:00.
QDateTime ZeroDateTime();
// The stored "Updated" text: a date-time the reader reads back, or empty (read as the
// date-time 0) for one that no stored text holds (invalid, or a year outside 1-9999).
QString UpdatedText(const QDateTime &updated);

// The child texts and nutrients of one "Feed" element, gathered by a reader
// (DOM node or stream) before they are applied to a feed.
struct FeedElementData {
    struct NutrientData {
        QString name;
        QString value;
        QString source;
        std::optional<double> number;  // the value, when the reader converted it already
    };
    std::map<QString, QString, std::less<>> texts;  // first child of each name
    std::vector<NutrientData> nutrients;

    QString text(const char *name) const;
    bool has(const char *name) const;

    static FeedElementData fromNode(const QDomElement &feedNode);
};

// Nutrient names get a key in one process-wide table (the standard nutrients first, then
// names as they turn up, up to this many); a feed keeps the nutrients of those names in a
// flat array at their keys, and any other in a short list of its own.
inline constexpr int NutrientKeyLimit = 128;

// The name of a key of that table.
const QString &NutrientKeyName(int key);

// One nutrient as a feed keeps it, read (and for a feed that may change, written) in place;
// false when the feed lacks the nutrient. Valid until the feed gains or loses a nutrient.
template <class ValueT, class SourceT>
class TFeedNutrientRef {
public:
    TFeedNutrientRef() = default;
    // A reference that writes becomes one that only reads.
    template <class V, class S>
    TFeedNutrientRef(const TFeedNutrientRef<V, S> &other)
        : m_key(other.m_key), m_name(other.m_name), m_value(other.m_value), m_source(other.m_source)
    {}
    explicit operator bool() const { return m_value != nullptr; }
    const TFeedNutrientRef *operator->() const { return this; }

    QString Name() const { return m_key >= 0 ? NutrientKeyName(m_key) : *m_name; }
    double Value() const { return *m_value; }
    TNutrientSource NutrientSource() const { return TNutrientSource(*m_source); }
    void setValue(double value) const requires(!std::is_const_v<ValueT>) { *m_value = value; }
    void setNutrientSource(TNutrientSource source) const requires(!std::is_const_v<SourceT>)
    {
        *m_source = SourceT(source);
    }
    TNutrient toNutrient() const { return TNutrient(Name(), Value(), NutrientSource()); }

private:
    friend class TFeed;
    template <class V, class S>
    friend class TFeedNutrientRef;
    TFeedNutrientRef(int key, const QString *name, ValueT *value, SourceT *source)
        : m_key(key), m_name(name), m_value(value), m_source(source)
    {}
    int m_key = -1;                   // in the key table, or -1
    const QString *m_name = nullptr;  // the name when it has no key
    ValueT *m_value = nullptr;
    SourceT *m_source = nullptr;
};
// Sources are kept as bytes.
using TFeedNutrient = TFeedNutrientRef<double, quint8>;
using TConstFeedNutrient = TFeedNutrientRef<const double, const quint8>;

class TFeed {
public:
    // An empty feed on the given vocabulary (GlobalNutrientOrganizer() when null).
    explicit TFeed(const TNutrientOrganizer *organizer = nullptr);

    // ---- Nutrients by global name ----
    // Stores the nutrient when the key is absent and returns true; otherwise nothing changes.
    bool AddNutrient(const QString &key, const TNutrient &nutrient);
    TConstFeedNutrient GetNutrient(const QString &key) const;
    TFeedNutrient GetNutrient(const QString &key);
    // The same by the name's key in the nutrient key table (see NutrientKey).
    TConstFeedNutrient NutrientAt(int key) const;
    TFeedNutrient NutrientAt(int key);
    // Stores the value and source under the key (replacing a nutrient there).
    void SetNutrientAt(int key, double value, TNutrientSource source);
    // Room for the keys below `keys` (a feed about to be given those nutrients is made at
    // its size at once).
    void ReserveNutrientKeys(int keys);
    // The key of a name in the process-wide table, -1 when it has none; a name keeps its key.
    static int NutrientKey(const QString &name);
    bool HasNutrient(const QString &key) const { return bool(GetNutrient(key)); }
    // Replaces the nutrient stored under the key (or stores it).
    void SetNutrient(const QString &key, const TNutrient &nutrient);
    void RemoveNutrient(const QString &key);
    int NutrientCount() const { return m_nutrientCount; }
    // The keys in the feed's own order (sorted).
    QStringList NutrientKeys() const;
    // The value of a nutrient, 0 when the feed lacks it.
    double NutrientValue(const QString &key) const;

    // A copy of everything but Documentation; the caller owns it.
    std::unique_ptr<TFeed> GetFeedCopy() const;

    // ---- Values ----
    // value × dry matter / 100 for every nutrient.
    void ExpressPerKGFeed();
    // value × 100 / dry matter for every nutrient; a dry matter of 0 leaves the values.
    void ExpressPerKGDM();
    double GetNutrientDMValue(const QString &key) const;
    QString GetNutrientValueText(const QString &key) const;
    QString GetNutrientDMValueText(const QString &key) const;
    QString GetNutrientUnitText(const QString &key) const;
    double CaPRatio() const;
    QString DCABInFeedText() const;
    int FeedIcon() const;
    // "<font color=…>" of a nutrient in the reports (never closed).
    QString GetNutrientFontColor(const QString &key) const;
    // The energy record and protein system of the origin country's default description
    // (34 takes that of 44); a country without one gives NRC 2007 digestible energy in
    // MCal and crude protein.
    TEnergyRecord GetEnergyRecord() const;
    TProteinCalculationSystem GetProteinCalculationSystem() const;

    // ---- XML ----
    // Appends the "Feed" element at the indentation (one element a line).
    void FeedAsXML(QStringList &lines, int indent) const;
    // The element at indentation 2, lines ended by CR LF.
    QString FeedAsXMLString() const;
    // FeedAsXMLString appended to `text` (a save of many feeds reuses one string).
    void AppendFeedAsXMLString(QString &text) const;
    // Reads a "Feed" element. A missing or non-numeric integer element throws ConversionError.
    void LoadFeedFromXMLNode(const QDomElement &node);
    void LoadFeedFromXMLData(const FeedElementData &data);
    // Loads a file whose document element is "Feed"; otherwise (or when an element of
    // the file cannot be read) the reason, naming the file; the feed stays as it was and
    // nothing is shown. Never throws.
    Outcome LoadFeedFromXMLFile(const QString &fileName);

    // ---- Reports ----
    QString ReportComplete_NutrientValuesAsHTML() const;
    QString ReportShort_NutrientValuesAsHTML() const;

    // ---- Fields ----
    QString FeedName() const { return intFeedName; }
    void SetFeedName(const QString &v) { intFeedName = v; }
    QString BrandName() const { return intBrandName; }
    void SetBrandName(const QString &v) { intBrandName = v; }
    int Origin() const { return intOrigin; }
    void SetOrigin(int v) { intOrigin = v; }
    TFeedSource FeedSource() const { return intFeedSource; }
    void SetFeedSource(TFeedSource v) { intFeedSource = v; }
    TFeedType FeedType() const { return intFeedType; }
    void SetFeedType(TFeedType v) { intFeedType = v; }
    TFeedTemplate FeedTemplate() const { return intFeedTemplate; }
    void SetFeedTemplate(TFeedTemplate v) { intFeedTemplate = v; }
    double DryMatter() const { return intDryMatter; }
    void SetDryMatter(double v) { intDryMatter = v; }
    bool CarotenRich() const { return intCarotenRich; }
    void SetCarotenRich(bool v) { intCarotenRich = v; }
    QString UserText() const { return intUserText; }
    void SetUserText(const QString &v) { intUserText = v; }
    QString FeedUrl() const { return intFeedUrl; }
    void SetFeedUrl(const QString &v) { intFeedUrl = v; }
    QDateTime LastUpDated() const;
    void SetLastUpDated(const QDateTime &v);
    // LastUpDated() is no valid moment or the zero date (1899-12-30 00:00), and
    // LastUpDated() == v: answered from the stored date and time where they tell,
    // without the time-zone lookup a local QDateTime costs.
    bool LastUpDatedUnset() const;
    bool LastUpDatedEquals(const QDateTime &v) const;
    int VendrelID() const { return intVendrelID; }
    void SetVendrelID(int v) { intVendrelID = v; }
    const TNutrientOrganizer &NutrientOrganizer() const { return *m_organizer; }

    // Number of the brand in the global brand collection; -1 keeps the brand name read.
    int BrandID = 0;
    // Free documentation text (not part of the XML).
    QString Documentation;

private:
    friend class FeedElementReader;
    friend class FeedBytesWriter;
    // The "Feed" element of FeedAsXMLString, written to a text or byte output.
    template <class Out>
    void writeFeedElement(Out &out) const;
    QString valueText(const QString &key, double value) const;
    QString report(bool complete) const;
    // Calls f(key, nutrient) for every nutrient in key order.
    template <class Feed, class F>
    static void forEachNutrient(Feed &feed, F f);
    // Stores value and source under the key of the table (replacing a nutrient there).
    void setSlot(int key, double value, TNutrientSource source);
    QString updatedText() const;

    struct OtherNutrient {
        QString name;
        double value = 0.0;
        quint8 source = 0;  // a TNutrientSource
    };
    // A nutrient whose name has a key (its name is the table's): value and source at the key,
    // the two arrays always of one length.
    std::vector<double> m_values;
    std::vector<quint8> m_sources;                // TNutrientSource values
    std::bitset<NutrientKeyLimit> m_present;      // the keys that hold a nutrient
    std::vector<OtherNutrient> m_otherNutrients;  // names outside the table, sorted
    int m_nutrientCount = 0;
    const TNutrientOrganizer *m_organizer;
    QString intFeedName;
    QString intBrandName;
    int intOrigin = 0;
    TFeedSource intFeedSource = TFeedSource::guaranty;
    TFeedType intFeedType = TFeedType::pasture;
    TFeedTemplate intFeedTemplate = TFeedTemplate::TemplateFeed_NotTemplate;
    double intDryMatter = 0.0;
    bool intCarotenRich = false;
    QString intUserText;
    QString intFeedUrl;
    // The update time: for a local one its date and time, which answer most questions
    // without working out local time (costly); m_updatedOther holds the date-time as it was
    // given, of any kind, unless a local date and time were read from a file, where it is
    // made only when asked for (m_updatedMade false).
    QDate m_updatedDate;
    QTime m_updatedTime;
    QDateTime m_updatedOther;
    bool m_updatedLocal = true;
    bool m_updatedMade = true;
    int intVendrelID = 0;
};

// Reads "Feed" elements of a document into new feeds, as LoadFeedFromXMLData reads them, and
// keeps what repeats from one feed to the next (the order of the nutrient names).
class FeedElementReader {
public:
    // The reader stands on the start of a "Feed" element; it is left after its end. False when
    // the reader stopped with an error (the feed is then not filled); a missing or non-numeric
    // integer element or date throws ConversionError.
    bool read(XmlScanner &reader, TFeed &feed);

private:
    struct ReadNutrient {
        int key;       // in the nutrient key table, or -1
        QString name;  // when the table does not hold it
        double value;
        TNutrientSource source;
    };
    struct EnumCache {
        std::string raw;
        int value = -1;
    };
    void readNutrients(XmlScanner &reader);
    int keyOf(QByteArrayView raw, size_t position);

    std::vector<ReadNutrient> m_nutrients;
    std::vector<int> m_keyAt;  // key of the nutrient at each position in the last feed
    EnumCache m_enums[3];
};

// Writes feeds' "Feed" elements as FeedAsXMLString makes them, straight into Windows-1252
// bytes (a character outside the code page becomes "?"), for a save of many feeds: the
// decimal separator in force at its making is looked up once for all of them.
class FeedBytesWriter {
public:
    FeedBytesWriter();

    // The feed's element appended to `bytes`.
    void append(const TFeed &feed, QByteArray &bytes) const;

private:
    QByteArray m_separator;  // the decimal separator in the code page
    bool m_asciiSeparator;   // else the numbers are made as text
};

// Integer of an XML text: decimal digits with an optional sign and surrounding blanks.
// Anything else (the empty text too) throws ConversionError naming the element.
int XmlTextToInt(const QString &text, const QString &elementName);

}  // namespace havrion
