#pragma once
// TStall: the stable. It groups horses (its QObject children, shown as the children of
// the stable's node in the main tree) and has a name, an owner, notes, the stable's meal
// times and its own feed list, the store list of what its horses eat.
//
// The stable file ("<name>.hvs" in the stable's folder of the save folder) is one block
// of the component text form:
//
//   object TStall
//     stallNavn = 'Ny Stall'                  (left out when empty)
//     StallEier = '...'                       (left out when empty)
//     StallNoMeals = 4                        (always)
//     SFTider.Strings = ( '28800' ... )       (left out when empty)
//     ErModellHestStall = False               (always)
//     DiverseOpplysninger = {...}             (the notes' bytes; "{}" when empty)
//     object TForListe                        (the feed list with its feeds and EPString)
//     end
//   end
//
// The horses live in sub-folders of the stable folder, each saved by itself.
//
// The model never includes a widget header: the main tree is reached through the stable's
// node (StableTree, implemented by the main window's tree); the stable window is opened
// through the program's window opening (foundation/windowopening.h) and listens to the
// stable's signals.

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "feeds/forliste.h"
#include "foundation/componenttext.h"
#include "horses/hest.h"

namespace havrion {

class TStall;

// The program's own texts of stables.
namespace StallTexts {
extern const QString StableFileExtension;
}  // namespace StallTexts

// The four meal times of a new stable: 08:00, 12:00, 16:00 and 20:00 as seconds after
// midnight.
QStringList DefaultStallMealTimes();

// The name of a stable's own feed list: "Voederlijst_" + the stable's name. One form for a
// new, a loaded, an imported and a renamed stable (stored lists of the older form
// "Voederlijst-" + name still load; the loader gives them this name).
QString StableFeedListName(const QString &stallNavn);
// "Fout: Verwijderen van <name>": shown after the folder's reason when a horse's files
// could not be deleted.
QString HorseNotDeletedMessage(const QString &HesteNavn);

// The stable's node in the main tree, with what the stable asks of the tree; the main
// window's tree implements it (tests use a recording one). The first child of a stable's
// node is its feed-list node, the horse nodes follow it. The stable keeps its horses
// itself; the tree only shows them.
class StableTree : public HestTreeNode, public ForListeTreeNode {
public:
    // The node's text.
    void setNodeText(const QString &text) override = 0;
    // Adds a child node with the text and the horse as its data, as the last child.
    virtual HestTreeNode *addHorseNode(const QString &text, THest *horse) = 0;
    // Deletes a child node (not the horse it carries).
    virtual void deleteNode(HestTreeNode *node) = 0;
    // Selects the node in the tree.
    virtual void selectNode(HestTreeNode *node) = 0;
    // Refreshes the icons of the whole tree (UpdatetvAllIcons).
    virtual void UpdatetvAllIcons() = 0;
};

class TStall : public StreamedObject, public ForListeOwner {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TStall")
    Q_PROPERTY(QString stallNavn READ stallNavn WRITE SetstallNavn)
    Q_PROPERTY(QString StallEier READ StallEier WRITE SetStallEier)
    Q_PROPERTY(int StallNoMeals READ StallNoMeals WRITE SetStallNoMeals)
    Q_PROPERTY(QStringList SFTider READ SFTider WRITE SetSFTider)
    Q_PROPERTY(bool ErModellHestStall READ ErModellHestStall WRITE SetErModellHestStall)
public:
    // "Ny Stall", 4 meals at the default times, no owner, no notes, not a model stable;
    // the feed list "Voederlijst_Ny Stall" in the setting in force.
    Q_INVOKABLE explicit TStall(QObject *owner = nullptr);
    // Closes an open stable window (without the save question), frees the horses and the
    // feed list.
    ~TStall() override;

    // ---- Published properties --------------------------------------------------
    // Read by the getter; the setter announces a real change (changed()).
    const QString &stallNavn() const { return m_stallNavn; }
    void SetstallNavn(const QString &value) { SetStored(*this, m_stallNavn, value); }
    const QString &StallEier() const { return m_stallEier; }
    void SetStallEier(const QString &value) { SetStored(*this, m_stallEier, value); }
    // Stable meals a day; 0: no stable meal times.
    int StallNoMeals() const { return m_stallNoMeals; }
    void SetStallNoMeals(int value) { SetStored(*this, m_stallNoMeals, value); }
    // Meal times, one line per meal: whole seconds after midnight.
    const QStringList &SFTider() const { return m_sfTider; }
    void SetSFTider(const QStringList &value) { SetStored(*this, m_sfTider, value); }
    bool ErModellHestStall() const { return m_erModellHestStall; }
    void SetErModellHestStall(bool value) { SetStored(*this, m_erModellHestStall, value); }

    // The notes (the rich text the stable window's notes editor saves), stored as
    // "DiverseOpplysninger"; the setter announces a real change (changed()).
    const QByteArray &DiverseOpplysninger() const { return m_diverseOpplysninger; }
    void SetDiverseOpplysninger(const QByteArray &value);

    // ---- Not stored -----------------------------------------------------------------
    // The stable's node in the main tree (not owned); nullptr until the main window shows
    // the stable.
    StableTree *StallOwnerNode() const { return m_stallOwnerNode; }
    // The main window's tree shows the stable under the node, or no longer (nullptr).
    void AttachTreeNode(StableTree *node) { m_stallOwnerNode = node; }
    // CheckSum when the stable was read (the start takes it when it is done), restored or
    // saved; 0 when the stable is to be saved without comparing (reading changed it), 1
    // when nothing was taken yet.
    // Taken while the list's feeds were still in the file, it is given as the same stable's
    // checksum once they are made.
    int StartChecksum() const;
    // The stable as it is counts as saved, its feed list with it: the start checksum
    // becomes CheckSum(), and the list takes its own (TForListe::TakeStartChecksum).
    void TakeStartChecksum();
    // The stable counts as changed, whatever it holds (StartChecksum 0).
    void MarkUnsaved() { m_startChecksum = 0; }
    // The stable was read unchanged and nothing is compared until the start, done with it,
    // takes the start checksum (StartChecksum 1).
    void MarkNotCompared() { m_startChecksum = 1; }

    TForListe *ForListe() const { return m_forListe; }

    // ---- Folder and file ---------------------------------------------------------------
    // The save folder + stallNavn + "/"; empty when the name cannot be a folder name or
    // the folder would lie outside the save folder.
    QString StallDirNavn() const;
    QString StableObjectFilename() const { return stallNavn() + StallTexts::StableFileExtension; }
    QString StallFilPath() const;

    // Writes the stable with its feed list (QSaveFile); refused, with the reason, while the
    // file's feed block did not read whole (its feeds past the fault are only there).
    Outcome writeToFile(const QString &fileName);
    // Reads a stable file into this stable (properties absent from the file keep their
    // values; the file's feeds are appended to the feed list, whose own name and setting
    // stay). A failure names the file and line; the properties read before the error
    // stay set. The feeds are made when anything first asks for them (a start over a
    // thousand stables opens few of them): the feed block is kept, packed, meanwhile, and a
    // fault in it is the list's FeedBlockRead.
    Outcome LoadFromFile(const QString &fileName);
    // The same over a file's bytes already read; fileName names the source in errors.
    Outcome LoadFromText(const QByteArray &text, const QString &fileName);
    // Saves the stable file into the stable folder (created when missing) and takes the
    // start checksum. A folder that cannot be created or a file that cannot be written
    // gives the reason with the path (StartChecksum stays); it shows nothing.
    Outcome LagreStallen();
    // Saves every horse of the stable into its folder, in tree order; every horse is tried,
    // and the reasons of those that failed come back one per line.
    Outcome LagreStallenshester();
    // Renames the stable with its file and folder. A new name that cannot be a folder
    // name, the name of another stable of the same owner, a target folder that exists
    // already (whether or not the stable has a folder yet) or a move that fails gives the
    // reason and leaves names, file and folder as they were; it shows nothing.
    Outcome RegistrerNyttStallNavn(const QString &NyttNavn);
    // Changes whenever anything the stable stores (its feed list included) or the number
    // of its horses changes; a horse's own data does not count.
    int CheckSum() const;

    // ---- Window ----------------------------------------------------------------------------
    // Opens the stable window (or raises the open one) through the window opening; the
    // window fills itself from the stable and takes the start checksum when it is made.
    void OpprettfrmStallChild();
    // True while the stable's window is open.
    bool frmStallChildAktiv() const;

    // ---- Horses ----------------------------------------------------------------------------
    // The stable owns its horses in an ordered list (the order of the tree). With a stable
    // node, each horse also gets a child node (OwnerNode, OwnerStallNode set).
    //
    // Takes the horse into the stable as its last horse (the stable becomes its parent);
    // returns it.
    THest *AddHest(THest *horse);
    // Takes the horse out of the stable without deleting it: its node goes, the caller owns
    // it. nullptr when the horse is not one of the stable's.
    std::unique_ptr<THest> TakeHest(THest *horse);
    // Drops the unsaved changes of the horse: reads its file back into a new horse that
    // takes the old one's place (same index, a new node), gives the folder and file back
    // their stored name and deletes the old horse. nullptr, with the old horse kept as it
    // is, when the horse is not the stable's or has no file. A file that cannot be read or
    // a folder that cannot take its stored name back gives the reason, with the old horse
    // kept as it is; it shows nothing.
    Result<THest *> ReloadHest(THest *horse);
    // A new horse "Mijn paard" + the first free number, the last of the stable; its window
    // opens. Not saved, but it counts as saved (TakeStartChecksum) until it is edited.
    THest *OpprettNyHest();
    // A copy of the horse as the last of the stable: name Orghest's name + "_Kopieer" +
    // number (the next number that no horse of the stable and no folder uses),
    // StartChecksum 1 (MarkNotCompared) so that its window offers to save it.
    THest *OpprettKopiHest(const THest &Orghest);
    // Reads a horse file into a new horse of this stable and saves it there (see the .cpp).
    // The reason, with the path, when the file's first line lacks "THest", when it cannot be
    // read or when the horse could not be saved (the horse is not kept then); it shows nothing.
    Outcome ImportHorse(const QString &FileName);
    // Deletes the named horse: its files and folder, its object and its node. A horse whose
    // files cannot be deleted stays and gives the folder's reason; the caller shows it and
    // then HorseNotDeletedMessage. It shows nothing.
    Outcome SlettHest(const QString &HesteNavn);
    // Deletes every horse of the stable, last first (the feed-list node stays, as do
    // children that carry no horse). A horse whose files cannot be deleted goes all the
    // same; for each such horse the folder's reason and HorseNotDeletedMessage are
    // returned, in order, for the caller to show. It shows nothing.
    [[nodiscard]] QStringList SlettStallensHester();
    // Deletes the files of the stable folder (not those beginning with ".", nothing outside
    // the folder) and removes the folder. Works when it was removed or did not exist; a
    // folder that could not be removed gives the reason. It shows nothing.
    Outcome SlettStallFiler();

    // The node of the Nr-th horse (from 0), nullptr when none or without a tree.
    HestTreeNode *StallensHest(int Nr) const;
    THest *StallensHestObjekt(int Nr) const;
    int AntallHester() const { return int(m_hester.size()); }
    // The names of the horses in order.
    QStringList Hesteliste() const;
    // The horses in order.
    const QList<THest *> &Hester() const { return m_hester; }
    // The horse of that name (the last one when several), nullptr when none; its node.
    THest *HestObjektFraNavn(const QString &Hestenavn) const;
    HestTreeNode *HestFraNavn(const QString &Hestenavn) const;
    // The stable's feed-list node; nullptr without a stable node.
    ForListeTreeNode *Node_StallForliste() const;
    // A day's feed cost: the sum of the horses' ration prices.
    double DagsForKostnad() const;
    bool StableMealChartEnabled() const { return StallNoMeals() > 0; }
    void StableMail();

    // ---- Feeds ---------------------------------------------------------------------------------
    // Passes the feed's price to every horse: a horse whose list took it is saved; open
    // horse windows refresh their feeding page. The reasons of the horses that could not
    // be saved, in order, for the caller to show; it shows nothing.
    [[nodiscard]] QStringList BroadcastForpris(const TFor *Kildefor);
    // Passes a changed feed's nutrient values, dry matter and price to the first feed of
    // that name of each horse, which is then saved. The reasons of the horses that could
    // not be saved, in order; it shows nothing.
    [[nodiscard]] QStringList UpdateHorsesFeedlists(const TFor *EndretFor);
    // The stable's feed need: StallBehov of the stable's feeds summed over its horses;
    // feeds the stable does not have yet are appended as copies. Not saved. The horses'
    // feeds are only read.
    void BeregnStallensForbehov();
    // The same need computed without changing any feed (what the reports show): one entry
    // per feed of the stable's list, in list order, then one per feed name a horse eats
    // that the list lacks, in order of first appearance.
    struct ForbehovLinje {
        const TFor *feed = nullptr;  // the stable's feed, or the first horse feed of the name
        bool valgt = false;  // a stable feed some horse eats; a new one as its first horse's choice, or eaten twice
        double kg = 0.0;     // kilos a day over all horses
    };
    std::vector<ForbehovLinje> StallensForbehov() const;

    // ---- Reports (stallrapporter.cpp) -------------------------------------------------------
    // The five stable reports as complete pages: 0 the horses, 1 the feed amounts, 2 the
    // feeding board per meal, 3 the horses' rations, 4 the treatments ahead.
    QString StallInfoAsHTML() const;
    QString ForBehovASHTML() const;
    // The meal columns are the stable's feeds its horses eat, then the horses' feeds the
    // stable's list lacks; the list itself is left as it is.
    QString StallForTavleAsHTML() const;
    QString HorseRationsAsHTML() const;
    QString HorseTreatmentsAsHTML() const;
    // The page of report FileNo; empty for a number outside 0 to 4.
    QString StallReportAsHTML(int FileNo) const;
    // (InfoFileNo + 30) + title + "_" + stallNavn + "_" + today's short date without "."
    // and "/" + ".htm"; the title "Other" for a number outside 0 to 4.
    QString StableInfoFileName(int InfoFileNo) const;
    // The stable folder + StableInfoFileName (a path only: nothing is created); empty when
    // the stable has no usable folder.
    QString PathStableInfoFileName(int InfoFileNo) const;
    // Writes report FileNo followed by a line end into its file (empty for a number
    // outside 0 to 4). A failure gives the reason with the path (see WriteReportFile).
    Result<QString> Store_StallInfoFileAsHTML(int FileNo);

    // ---- Streaming ---------------------------------------------------------------------------
    QList<StreamedObject *> streamedChildren() const override;
    void defineProperties(ComponentFiler &filer) override;
    void childLoaded(StreamedObject *child) override;

    // ForListeOwner
    Kind forListeOwnerKind() const override { return Stable; }
    QString forListeOwnerName() const override { return stallNavn(); }
    void forListeLoaded(TForListe *list) override;
    ForListeTreeNode *ownerTreeNode() const override { return m_stallOwnerNode; }

signals:
    // The horse list changes, announced before and after (index in Hester()).
    void horseAboutToBeAdded(int index);
    void horseAdded(havrion::THest *horse, int index);
    void horseAboutToBeRemoved(havrion::THest *horse, int index);
    void horseRemoved(havrion::THest *horse);
    // A horse of the stable took a new name (RegistrerNyttNavn).
    void horseRenamed(havrion::THest *horse);
    // The stable took a new name (RegistrerNyttStallNavn).
    void renamed();

private:
    friend class THest;
    // A horse of the stable is being deleted: it leaves the list.
    void horseDestroyed(THest *horse);
    // Deletes the horse's node and frees the horse.
    void removeHorse(THest *horse);
    // True when a horse of the stable or a folder in the stable folder has the name.
    bool horseNameTaken(const QString &name) const;
    // The name followed by the smallest number from 1 that horseNameTaken refuses.
    QString firstFreeNumberedName(const QString &base) const;
    // The names of the other stables of the stable's owner.
    QStringList siblingNames() const;

    TForListe *m_forListe;
    QList<THest *> m_hester;
    // The stored fields (read and written through the accessors above).
    QString m_stallNavn;
    QString m_stallEier;
    int m_stallNoMeals = 4;
    QStringList m_sfTider;
    bool m_erModellHestStall = false;
    QByteArray m_diverseOpplysninger;
    StableTree *m_stallOwnerNode = nullptr;
    int m_startChecksum = 0;
    // CheckSum without the feed list's part.
    quint32 ownChecksum() const;
    // The feed list's part of m_startChecksum.
    int m_startListChecksum = 0;
};

// The energy and protein text (EPString) of the first feed-list block of a feed-list,
// stable or horse file; empty when the file has none; the reason when the
// file cannot be read or parsed.
Result<QString> GetEPStringFromForlisteFile(const QString &fileName);

// Registers TStall and the horse and feed-list classes for the component text form.
void registerStableClasses();

}  // namespace havrion
