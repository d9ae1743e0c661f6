#pragma once
// TStable: the stable of the XML model: name, owner, model-stable mark, meal times, diary,
// a keyed feed list and its horses. The whole stable, horses included, is one file:
// <save folder>/<stable>/<stable>.xml (UTF-8 with byte-order mark); the horses' folders lie
// in <stable folder>/horses/<horse>/. The diary lines hold the stable's notes as rich text
// (RTF), one stored line per text line of the RTF (LinesToRichText / RichTextToLines of
// xmlmodelio.h turn them into a text document and back).

#include <QByteArray>
#include <QDomElement>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "feeds_xml/feedlist.h"
#include "foundation/componenttext.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsecollection.h"

namespace havrion {

class TStall;
class ForListeTreeNode;

// The main window's tree as a stable of the XML model fills it.
class XmlModelTree {
public:
    virtual ~XmlModelTree() = default;
    // A node with the text as the last sibling of startNode (nullptr: at the top level),
    // carrying the stable.
    virtual XmlTreeNode *addStableNode(XmlTreeNode *startNode, const QString &text, TStable *stable) = 0;
    // Child nodes of the stable's node, as its last children.
    virtual ForListeTreeNode *addFeedListNode(XmlTreeNode *stableNode, const QString &text, TFeedList *list) = 0;
    virtual XmlTreeNode *addHorseNode(XmlTreeNode *stableNode, const QString &text, THorse *horse) = 0;
};

// Meal times of a new stable: 08:00, 12:00, 16:00 and 20:00 as seconds after midnight.
QStringList DefaultStableMealHours();

class TStable : public StreamedObject {
    Q_OBJECT
public:
    // An empty stable with the four default meals and one empty feed-list entry per feed of
    // the global feed collection.
    explicit TStable(QObject *parent = nullptr);
    // The same, named; its feed list "Voederlijst-<name>".
    explicit TStable(const QString &stableName, QObject *parent = nullptr);
    // Frees the horses.
    ~TStable() override;

    // ---- Stored data ------------------------------------------------------------------------
    QString StableName() const { return FStableName; }
    void SetStableName(const QString &name) { SetStored(*this, FStableName, name); }
    QString StableOwner() const { return FStableOwner; }
    void SetStableOwner(const QString &owner) { SetStored(*this, FStableOwner, owner); }
    // Gives a stable just read the name it is stored under (its folder's, or a free name for
    // an import): its file's name follows, and the name counts as saved, not as an edit.
    void SetFileName(const QString &name);
    // Gives a stable just read for an import the free name it takes and its feed list the
    // name that goes with it, so no two lists of the tree share one; both count as what the
    // stable was read with, not as edits (as SetFileName).
    void SetImportedName(const QString &name, const QString &feedListName);
    // Read by the getter; the setter announces a real change (changed()).
    bool IsModelHorseStable() const { return FIsModelHorseStable; }
    void SetIsModelHorseStable(bool value) { SetStored(*this, FIsModelHorseStable, value); }
    int NumberOfMeals() const { return FNumberOfMeals; }
    void SetNumberOfMeals(int value) { SetStored(*this, FNumberOfMeals, value); }
    const QStringList &MealHours() const { return FMealHours; }
    void SetMealHours(const QStringList &value) { SetStored(*this, FMealHours, value); }
    const QStringList &StableDiary() const { return FStableDiary; }
    void SetStableDiary(const QStringList &value) { SetStored(*this, FStableDiary, value); }
    TFeedList &FeedList() const { return *m_feedList; }
    void MarkChanged() { NotifyStoredChange(*this); }
    // The diary as RTF bytes (its lines joined) and back.
    QByteArray DiaryRtf() const;
    void SetDiaryRtf(const QByteArray &rtf);

    // ---- Not stored --------------------------------------------------------------------------
    // The checksum of the stable as last read or saved (or when its window took it).
    int StartChecksum() const { return FStartChecksum; }
    // The stable as it is counts as saved: the start checksum becomes GetCheckSumNow().
    void TakeStartChecksum() { FStartChecksum = GetCheckSumNow(); }
    // Its horses and its feed list as they are count as saved (each takes its start
    // checksum): the stable's read, reload, copy and whole save do this.
    void TakeMembersStartChecksum();
    // The stable's node in the main tree (not owned); nullptr while the tree does not show it.
    XmlTreeNode *StableOwnerNode() const { return FStableOwnerNode; }
    // The main window's tree shows the stable under the node, or no longer (nullptr).
    void AttachTreeNode(XmlTreeNode *node) { FStableOwnerNode = node; }

    // ---- Horses ------------------------------------------------------------------------------
    // Takes the horse into the stable (it becomes the horse's parent and its OwnerStablePtr).
    void AddHorse(THorse *horse);
    int AntallHester() const { return HorseCollection.Count(); }
    THorse *GetHorse(const QString &horseName) const { return HorseCollection.GetHorse(horseName); }
    bool HasHorse(const QString &horseName) const { return HorseCollection.HasHorse(horseName); }
    // The horses' names, sorted.
    QStringList GetHorseList() const;
    // The name when no horse has it, else the name + the smallest free number from 1.
    QString GetFirstFreeHorsename(const QString &name) const;
    const THorseCollection &Horses() const { return HorseCollection; }
    THorseCollection &Horses() { return HorseCollection; }

    // ---- Checksum, feed list, copies ----------------------------------------------------
    // A checksum of everything the stable stores (its file's element, horses included).
    int GetCheckSumNow() const;
    // Adds an empty entry for every feed of the global feed collection that is not listed.
    void InitStableFeedList();
    // Copies a stable of the first model (not its horses; see CopyStallWithHorses).
    void GetDataFromTStall(const TStall &stall);

    // ---- Folders and file ------------------------------------------------------------------
    // <save folder><name>/; empty for a name that cannot be a folder name or no save folder.
    QString StallDirNavn() const;
    // <stable folder>horses/; empty as StallDirNavn.
    QString StableHorsesDirectory() const;
    // Saves the stable file into the stable folder (created when missing) and takes the start
    // checksum. The reason, with the name or path, for a bad name, a folder that cannot be
    // created or a file that cannot be written (StartChecksum stays); it shows nothing.
    Outcome LagreStallen();
    // Saves one horse of the stable: the stable file as last read or saved, with only this
    // horse's present state in it (added when the file did not hold it yet); the stable's
    // other unsaved edits stay unsaved, and the start checksum is that of the file written.
    // A stable without a file yet is saved whole (LagreStallen). The reason as LagreStallen.
    Outcome LagreHestIStallfilen(const THorse &horse);
    // Saves the stable's feed list (its window's save): the stable file as last read or
    // saved, with the feed list's present state in it and that of the given horses of the
    // stable (those to which the list passed a change while they had nothing else unsaved);
    // the stable's other unsaved edits stay unsaved. A stable without a file yet is saved
    // whole (LagreStallen). The list as saved counts as saved (its TakeStartChecksum). The
    // reason as LagreStallen.
    Outcome LagreForlisteIStallfilen(const QList<const THorse *> &horses = {});
    // True when the stable's file holds the horse's present state: the horse has no unsaved
    // edit. False for a stable that has no file yet.
    bool HorseStored(const THorse &horse) const;
    // The horse's present state counts as what the stable's file holds of it: a change that
    // only spells out what the file already meant. A stable with nothing else unsaved stays
    // saved; one without a file yet is left as it is.
    void TakeHorseAsStored(const THorse &horse);
    // Writes the stable file; the reason when it could not be written.
    Outcome Savetofile(const QString &fileName) const;
    // Reads a stable file into this stable (see ReadStableFile): on success the stable holds
    // the file's content, horses and feed list included; otherwise the reason, and nothing
    // changes.
    Outcome LoadFromFile(const QString &fileName);
    // Reads a "Stable" element into this stable (all or nothing); throws ConversionError.
    void LoadFromXMLNode(const QDomElement &node);
    void StableAsXML(QStringList &lines, int indent) const;
    QString StableAsXMLString() const;

    // ---- Tree and window --------------------------------------------------------------------
    void AddToTree(XmlModelTree &tree, XmlTreeNode *startNode);
    // Opens the stable's window (or raises it) through the window opening; the window
    // fills itself, captions itself with the stable's name and takes the start checksum.
    void ShowfrmStableInfo();
    bool StableMealChartEnabled() const { return false; }
    QString Testreport() const;

    // Passes a feed's price to the horses: every horse whose own feed list holds the feed
    // number at another price takes the price and is marked changed (its open window
    // refreshes; the horses are stored with the stable file). The number of horses changed.
    int BroadcastForpris(int FeedID, double price);
    // What the horses' rations cost a day: the sum of each horse's ration price.
    double DagsForKostnad();

    // ---- Operations not built in this model: each shows its message and changes nothing.
    void BeregnStallensForbehov();
    QObject *FeedsUsedByHorses();
    QString ForBehovASHTML();
    QStringList *GetAsStringList();
    // The caller owns the list.
    QStringList *Hesteliste();
    THorse *HestFraNavn(const QString &Hestenavn);
    QString HorseRationsAsHTML();
    QString HorseTreatmentsAsHTML();
    bool ImportHorse(const QString &FileName);
    void LagreStallenshester();
    ForListeTreeNode *Node_StallForliste();
    void OpprettKopiHest(THorse *Orghest);
    void OpprettNyHest();
    QString PathStableInfoFileName(int InfoFileNo);
    void RegistrerNyttStallNavn(const QString &NyttNavn);
    void SlettHest(const QString &HesteNavn);
    bool SlettStallensHester();
    bool SlettStallFiler();
    QString StableInfoFileName(int InfoFileNo);
    void StableMail();
    QString StableObjectFilename();
    THorse *StallensHest(int Nr);
    QString StallFilPath();
    QString StallForTavleAsHTML();
    QString StallInfoAsHTML();
    void Store_StallInfoFileAsHTML(int FileNo);

private:
    // The stable file's element in parts, so that one horse can be put into the form last
    // stored: the stable's own elements, each horse's element and the feed list's.
    struct StoredHorse {
        QPointer<THorse> horse;
        QStringList lines;
    };
    struct FileForm {
        QString name;  // the stable's name: its folder and file
        QStringList head;
        QList<StoredHorse> horses;
        QStringList feedList;
        // The whole "Stable" element.
        QStringList lines(int indent) const;
    };
    FileForm fileForm(int indent) const;
    // The feed list's element of the stable's element at that indent.
    QStringList feedListForm(int indent) const;
    // Writes the form as the stable file of its name (the folder made when missing), then
    // keeps it as what the file holds and takes its checksum; the reason as LagreStallen.
    Outcome writeForm(FileForm form);
    // Puts the horse's present state into the form, in place of what it holds for the horse
    // (added when it holds none). False when the horse is not the stable's.
    bool putHorse(FileForm &form, const THorse &horse) const;
    // What the stable's file holds (as read or last written); none before either.
    std::optional<FileForm> m_stored;
    friend Result<std::unique_ptr<TStable>> ReadStableFile(const QString &fileName);

    // Moves the content of another stable into this one (horses, feed list, values).
    void takeOver(TStable &other);
    // Takes the horse in without announcing a change (reading).
    void adopt(THorse *horse);

    QString FStableName;
    QString FStableOwner;
    bool FIsModelHorseStable = false;
    int FNumberOfMeals = 4;
    QStringList FMealHours;
    QStringList FStableDiary;
    int FStartChecksum = 0;
    XmlTreeNode *FStableOwnerNode = nullptr;
    THorseCollection HorseCollection;
    std::unique_ptr<TFeedList> m_feedList;
};

// Reads a stable file: a new stable, or the reason: the file cannot be read or is not XML,
// its document element is not "Stable" ("Error in <file>" + CR + "Wrong DocumentElement
// <name>"), or a value does not read.
Result<std::unique_ptr<TStable>> ReadStableFile(const QString &fileName);

// A stable of the XML model made from a stable of the first model: the stable's own data
// (GetDataFromTStall) and a copy of each of its horses (THorse::GetDataFromTHest), in order.
std::unique_ptr<TStable> CopyStallWithHorses(const TStall &stall);

// Imports a stable file of the XML model into the main tree: read (the reason when it
// cannot be), placed after startNode with its feed list and horses. The tree owns nothing:
// the stable is returned to the caller, who keeps it alive while its nodes exist. It shows
// nothing: the caller tells the user the horses were added ("Hester lagt inn").
Result<std::unique_ptr<TStable>> ImportStableFile(const QString &fileName, XmlModelTree &tree, XmlTreeNode *startNode);

}  // namespace havrion
