#pragma once
// The keyed feed list: entries keyed by feed number, each with the list's own values for
// that feed (kilos, price, selection, meal amounts). The feeds themselves are those of the
// same number in the global feed collection; entries whose number the collection lacks are
// skipped by every operation that needs the feed.
//
// The list announces every change of what it stores (its name, its change date, an entry
// added or removed, an entry's kilos or price) with one changed() per real change, as the
// first model's lists do; an open window listens to it. Reading a list announces nothing,
// nor does a feed's selection (a window's working state, not stored).

#include <QDateTime>
#include <QDomElement>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedxmltexts.h"

namespace havrion {

class ForListeTreeNode;
class TStable;

class TFeedList;

class TFeedInfo {
public:
    TFeedInfo() = default;
    TFeedInfo(double kilo, double price) : FKilo(kilo), FPrice(price) {}
    TFeedInfo(const TFeedInfo &) = delete;
    TFeedInfo &operator=(const TFeedInfo &) = delete;

    double Kilo() const { return FKilo; }
    // The list that holds the entry announces a real change.
    void SetKilo(double value);
    double Price() const { return FPrice; }
    void SetPrice(double value);
    bool Selected() const { return FSelected; }
    void SetSelected(bool value) { FSelected = value; }
    double PriceForAllocation() const { return FKilo * FPrice; }

    // Kilos, price, selection and not-yet-fed to 0, meals emptied; the allocations stay.
    // The holding list announces a change of the kilos, the price or the meals.
    void ClearValues();
    // The allocations from the first 10 meal lines (the rest 0).
    void SetTempMealAllocation();
    double TotalMealAllocation() const;

    // The "FeedInfo" element at the indentation.
    void FeedInfoAsXML(QStringList &lines, int indent, int feedNumber) const;
    // The entry's lines of the list file (no meals), each ended by a blank and CR.
    void SaveToStream(QString &out, int indent, int feedNumber) const;
    // Reads a "FeedInfo" element and returns its feed number (an empty "FeedID" counts as 0;
    // another text that is no number throws ConversionError, as do kilos below 0).
    int LoadFromXMLNode(const QDomElement &node);

    // The kilos per meal as stored texts; the list that holds the entry announces a real change.
    QStringList Meals() const { return FMeals; }
    void SetMeals(const QStringList &value);

    std::array<double, 10> TempMealAllocations{};
    double NotYetFed = 0.0;

private:
    friend class TFeedList;
    void announce() const;

    double FKilo = 0.0;
    double FPrice = 0.0;
    bool FSelected = false;
    QStringList FMeals;
    // The list that holds the entry (set when the list takes it), not owned.
    TFeedList *m_holder = nullptr;
};

class TFeedList : public QObject {
    Q_OBJECT
public:
    TFeedList();
    ~TFeedList() override;
    // The list "FeedListTest" with an entry for each of the two lowest feed numbers from 0 up
    // that the global feed collection has (fewer when it has fewer, none without it): kilos =
    // the number, price = the number x 2.5.
    static std::unique_ptr<TFeedList> CreateTest();

    // ---- Entries ----
    // Stores the entry when the number is absent and returns true; otherwise the entry is not taken.
    bool Add(int feedNumber, std::unique_ptr<TFeedInfo> info);
    void Remove(int feedNumber);
    void Clear();
    int Count() const { return int(FeedListFeedDict.size()); }
    bool HasFeed(int feedNumber) const { return FeedListFeedDict.count(feedNumber) != 0; }
    TFeedInfo *GetInfo(int feedNumber) const;
    TFeedInfo *FeedInfo(int feedNumber) const { return GetInfo(feedNumber); }
    // A new entry with the same kilos and price; null when absent.
    std::unique_ptr<TFeedInfo> GetInfoCopy(int feedNumber) const;
    // The collection's feed of a listed number; null when not listed, not in the collection
    // or when there is no global collection.
    FeedPtr GetFeed(int feedNumber) const;
    // The feed of the last listed entry whose feed has exactly that name.
    FeedPtr GetFeed(const QString &name) const;
    TFeedInfo *GetInfoByString(const QString &name) const;
    TFeedInfo *FeedInfoByName(const QString &name) const { return GetInfoByString(name); }
    // True when the global collection has a feed of that name (listed or not).
    bool IsFeedNameDuplicated(const QString &name) const;
    QList<int> FeedNumbers() const;

    double GetKilo(int feedNumber) const;
    double GetPrice(int feedNumber) const;
    void SetPrice(int feedNumber, double price);
    void ClearKilos();
    void ClearValues();
    void SetTempMealAllocations();
    double TotalKiloFeed() const;
    double TotalKiloDM() const;
    double TotalKiloDMFromFeedClass(TFeedClass types) const;
    double RationPrice() const;
    bool HasPastureFeed() const;
    int GetFeedCount(TFeedClass types) const;
    int GetFeedCount(TFeedType type) const;

    // ---- Selections ----
    void ClearFeedSelections();
    void SelectAllFeeds();
    void SelectFeed(int feedNumber);
    void SelectBrandedFeeds(const QString &brandName);
    // 0 roughage, 1 concentrate, 2 vitamins and minerals, 3 and 4 diet and medicinal; any
    // other number leaves every entry unselected.
    void SelectAllFeedClassIdenticalFeeds(int feedClass);
    int SelectedCount() const;
    int SelectedCount(TFeedType type) const;
    void RemoveSelectedFeeds();
    void GetNamesOfSelectedFeedsAsStringList(QStringList &list) const;
    void GetIDsOfSelectedFeedsAsStringList(QStringList &list) const;
    // Adds a copy of every source entry whose number is not listed, then selects every entry.
    void TransferFeedSelections(const TFeedList &source);

    // ---- Name lists ----
    void GetFeedNamesAsStringList(QStringList &list) const;
    void GetFeedNamesAsStringList(QStringList &list, TFeedType type) const;
    void GetFeedNamesTypeSortedAsStringList(QStringList &list) const;
    void GetFeedIDsTypeSortedAsStringList(QStringList &list) const;
    void GetBrandsAsStringList(QStringList &list) const;

    // ---- Texts ----
    // When it was changed, and the energy and protein setting its values are shown in: the
    // setting in force (an XML list carries none of its own).
    QString InfoStreng() const;
    // "CP" or "DCP", by the setting in force ("CP" before the start has chosen one).
    QString ProteinInfoStreng() const;
    QString RationPriceInfo() const;
    QString DefaultFileName() const { return m_name + QStringLiteral("_hvf.xml"); }

    // ---- XML and file ----
    void FeedListAsXML(QStringList &lines, int indent) const;
    void AsXML(QStringList &lines, int indent) const { FeedListAsXML(lines, indent); }
    // Reads a "FeedList" element; entries already listed stay (the first of a number wins).
    // A "FeedID" that is no number, or kilos below 0, throw ConversionError; the entries read
    // before stay.
    void LoadFromXMLNode(const QDomElement &node);
    // The list file's text (see SaveToFile).
    QString FileText() const;
    // Writes the list file (UTF-8 with byte-order mark, lines ended by a blank and CR, no
    // meals) through a save file; the list as written counts as saved (TakeStartChecksum). A
    // file name that is not safe, or a failed write, gives the reason with the path; it shows
    // nothing.
    Outcome SaveToFile(const QString &fileName);

    // ---- Windows ----
    // A hash of the list's stored form (FeedListAsXML): changes with every stored edit.
    int CheckSumNow() const;
    // The caption of the list's window (the tree opens it through the window opening, on
    // the list's rows of its XML stable; that window takes the start checksum).
    QString WindowCaption() const { return m_name + feedxmltexts::WindowCaptionSuffix; }
    // The feed-mixing window is not built for this model: fails with its notice.
    Outcome OpprettfrmFeedCalc_Child();

    // Now for a list made by the program; what the file holds for a list read (null, an
    // unknown date, where it holds none). Held to the minute, as the file keeps it: a time
    // set or made drops its seconds.
    QDateTime LastUpdated() const { return FLastUpdated; }
    void SetLastUpdated(const QDateTime &value);
    QString FeedListName() const { return m_name; }
    void SetFeedListName(const QString &value);

    // The list's node in the main tree (not owned), nullptr when none.
    ForListeTreeNode *FeedListOwnerNode() const { return m_ownerNode; }
    void AttachTreeNode(ForListeTreeNode *node) { m_ownerNode = node; }
    // The stable whose own list this is (not owned); nullptr for a list of its own or a horse's.
    TStable *OwnerStable() const { return m_ownerStable; }
    bool IsStableFeedList() const { return m_ownerStable != nullptr; }
    void AttachToStable(TStable *stable) { m_ownerStable = stable; }
    bool IsGuarantyFeedList() const { return m_isGuaranty; }
    void SetIsGuarantyFeedList(bool value) { m_isGuaranty = value; }
    // The checksum of the list as last loaded or saved: TakeStartChecksum counts the list as
    // it stands as saved; IsModified tells whether it differs from that.
    int StartChecksum() const { return m_startChecksum; }
    void TakeStartChecksum() { m_startChecksum = CheckSumNow(); }
    bool IsModified() const { return CheckSumNow() != m_startChecksum; }

signals:
    // A value the list stores changed (see the top of this file).
    void changed();

private:
    friend class TFeedInfo;
    // Announces a change: at once, or at the end of the batch in progress.
    void announce();
    // The stored text of LastUpdated: empty for a list that holds no date.
    QString lastUpdatedText() const;
    // A batch of changes in one operation gives one changed() at its end.
    class ChangeBatch;

    // Calls f(number, entry, feed) for every entry whose feed is in the collection.
    template <typename F>
    void forEachWithFeed(F f) const;

    QString m_name;
    QDateTime FLastUpdated;
    ForListeTreeNode *m_ownerNode = nullptr;
    TStable *m_ownerStable = nullptr;
    bool m_isGuaranty = false;
    int m_startChecksum = 0;
    int m_batchDepth = 0;
    bool m_batchChanged = false;
    std::map<int, std::unique_ptr<TFeedInfo>> FeedListFeedDict;
};

}  // namespace havrion
