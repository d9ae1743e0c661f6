#pragma once
// ModelRegister: the stables and the feed lists of the program, in the order of the main
// window's tree, and the tree queries the windows use to find them by name. The register
// owns what it holds; the tree (a view over it) only shows it and sets the node links.
//
// Tree order: the top objects in the register's order (feed lists and stables), each
// stable followed by its own feed list and then its horses. A node's text is the object's
// name (stallNavn, the list's NodeText, the horse's Navn).
//
// Structural changes are announced in pairs, before and after, so that an item model can
// pass them on as beginInsertRows/endInsertRows and beginRemoveRows/endRemoveRows.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "horses/savefolder.h"
#include "platform/result.h"

namespace havrion {

class TFeedList;
class TForListe;
class SaveLeftoverSweep;
class THest;
class THorse;
class TStable;
class TStall;

// The node of an XML stable's own feed list. The list is no QObject, so the stable's rows
// carry this small child of the stable instead; it also keeps the order of the stable's
// horse rows (the order of its horse list when it came into the register).
class XmlStableRows : public QObject {
    Q_OBJECT
public:
    explicit XmlStableRows(TStable &stable);
    TStable &stable() const;
    TFeedList &list() const;
    const QList<THorse *> &horses() const { return m_horses; }

private:
    QList<THorse *> m_horses;
};

// A feed list of the XML model at the top of the tree. The list is no QObject, so the
// register holds it in this small node object, which owns it.
class XmlFeedListNode : public QObject {
    Q_OBJECT
public:
    explicit XmlFeedListNode(std::unique_ptr<TFeedList> list);
    ~XmlFeedListNode() override;
    TFeedList &list() const { return *m_list; }

private:
    std::unique_ptr<TFeedList> m_list;
};

// The text of an object's node: a stable's, horse's or feed list's name (also of the
// second-generation model); empty for any other object.
QString RegisterNodeText(const QObject *object);

class ModelRegister : public QObject {
    Q_OBJECT
public:
    explicit ModelRegister(QObject *parent = nullptr);
    ~ModelRegister() override;

    // ---- Contents --------------------------------------------------------------------------
    // The top objects (TStall or TForListe) in tree order.
    const QList<QObject *> &topObjects() const { return m_top; }
    QList<TStall *> Staller() const;
    // The feed lists of the tree's top level (owned neither by a stable nor by a horse).
    QList<TForListe *> GlobaleForlister() const;

    // Takes the stable as the last top object; returns it.
    TStall *AddStall(std::unique_ptr<TStall> stall);
    // Takes the list into the tree: a guaranty list becomes the first top object; any other
    // goes before the first top object that is no feed list when the tree begins with at
    // least one feed list and holds another object after that run, else it goes last. The
    // list as it joins counts as saved (KeepForListeStart: feeds still in its file are not
    // read for it), and its file is its default one from now on.
    TForListe *AddGlobalFeedlist(std::unique_ptr<TForListe> list);
    // The same for a feed list of the XML model: the leading run is one of such lists; the
    // node's text is the list's name; the list as it joins counts as saved (its
    // TakeStartChecksum). Returns the list's node.
    XmlFeedListNode *AddGlobalFeedlist(std::unique_ptr<TFeedList> list);
    QList<XmlFeedListNode *> XmlFeedLists() const;
    // Takes a stable of the XML model as the last top object, with its feed list and its
    // horses (in the order of its horse list) as its rows; returns it.
    TStable *AddXmlStable(std::unique_ptr<TStable> stable);
    // The rows of an XML stable of the register; nullptr for anything else.
    XmlStableRows *xmlRowsOf(const TStable *stable) const;
    QList<TStable *> XmlStables() const;
    // Hands a top object back to the caller (nullptr when it is not one of the register's).
    std::unique_ptr<TStall> TakeStall(TStall *stall);
    std::unique_ptr<TForListe> TakeForliste(TForListe *list);
    std::unique_ptr<TStable> TakeXmlStable(TStable *stable);
    std::unique_ptr<XmlFeedListNode> TakeXmlFeedList(XmlFeedListNode *node);
    // Frees every stable and list.
    void Clear();
    // Takes every top object of the other register (stables, feed lists, XML stables, in
    // its order) and its open-source feed list; the other register is left empty.
    void TakeOverFrom(ModelRegister &other);

    // ---- Tree queries ------------------------------------------------------------------------
    int AntallStallerRegistrert() const;
    QStringList LeverStallNavneListe() const;
    // The first stable of that name; nullptr when none.
    TStall *LeverStallNode(const QString &name) const;
    // The object of the first node of any kind whose text is the name (a TStall, TForListe
    // or THest); nullptr when none.
    QObject *LeverForlisteNode(const QString &name) const;
    // The names of the horses of the first stable of that name.
    QStringList LeverHesteNavnListe(const QString &stallNavn) const;
    // The last node of any kind whose text is the stable name and, among its children, the
    // last horse of that name; nullptr when either name is empty or nothing is found.
    THest *LeverHesteNode_prStall(const QString &stallNavn, const QString &hesteNavn) const;
    int LeverAntallHester_prStall(const QString &stallNavn) const;
    // The names of every stable's horses in tree order; with addStable each is followed by
    // "  [" + the stable's name + "]".
    QStringList LeverTotalHesteNavnListe(bool addStable) const;
    // The owner names of the horses, sorted, each once.
    QStringList LeverTotalOwnersList() const;
    // The names of the horses of that owner, sorted, each once.
    QStringList LeverHesterPrEier(const QString &eier) const;
    // The names of every feed list of the tree that no horse owns (top and stable lists).
    QStringList Navneliste_AlleForlister() const;
    // The names of the top feed lists and of the XML model's lists that are no guaranty
    // lists.
    QStringList Navneliste_GlobaleForlister() const;
    // The names of the XML model's feed lists.
    QStringList GetAllFeedListNames() const;
    bool ModellStallFinnes() const;
    // The names of the stables of both models (each is a folder of the save folder).
    QStringList StableNamesInUse() const;
    // True when the list is one of the tree's (a top list or a stable's list).
    bool FeedListInTree(const TForListe *list) const;

    // ---- Loading -------------------------------------------------------------------------------
    // Adds every stable of the save folder with its horses, in name order (see
    // LoadStableFolder; a folder's stable of the XML model, LoadXmlStableFolder, follows it). The horse checks' messages go to checks, the reasons of files that
    // could not be read to errors, and for each stable kept under another energy and protein
    // setting its OtherSettingText to skipped (any of them may be nullptr).
    void LoadSaveFolder(const SaveFolder &folder, QStringList *checks = nullptr, QStringList *errors = nullptr,
                        QStringList *skipped = nullptr);
    // Reads a feed-list file into the tree (LegginnForliste): a file kept under another
    // energy and protein setting (its OtherSettingText goes to *skipped), or one that
    // carries the guaranty list's name, is skipped; one marked as guaranty list is
    // deleted. Fails with the reason when it cannot be read; works otherwise, also when it
    // was skipped.
    // The file named openSourceFileName (the country's open-source list file) is read
    // whatever its setting and becomes the tree's open-source feed list.
    Outcome LegginnForliste(const QString &fileName, const QString &guarantyName = feedtexts::Garantievoederlijst,
                            const QString &openSourceFileName = QString(), QString *skipped = nullptr);
    // The open-source feed list read by LegginnForliste while it is in the tree; nullptr
    // otherwise.
    TForListe *OpenSourceForliste() const;

signals:
    // Top objects (stables and feed lists) at index of topObjects().
    void topObjectAboutToBeAdded(int index);
    void topObjectAdded(QObject *object, int index);
    void topObjectAboutToBeRemoved(QObject *object, int index);
    void topObjectRemoved(QObject *object);
    // A stable's or list's name changed.
    void topObjectRenamed(QObject *object);
    // Horses of a stable at index of its Hester().
    void horseAboutToBeAdded(TStall *stall, int index);
    void horseAdded(TStall *stall, THest *horse, int index);
    void horseAboutToBeRemoved(TStall *stall, THest *horse, int index);
    void horseRemoved(TStall *stall, THest *horse);
    void horseRenamed(TStall *stall, THest *horse);
    // A stored value of an XML stable or of one of its horses changed (its text may have).
    void xmlObjectChanged(QObject *object);

private:
    void insertTop(int index, QObject *object);
    // Where AddGlobalFeedlist puts the list, without its start: a list taken over from
    // another register keeps the one it has.
    TForListe *placeGlobalFeedlist(std::unique_ptr<TForListe> list);
    void connectStall(TStall *stall);
    QObject *takeTop(QObject *object);
    // Every node in tree order with its text, its object and its parent (nullptr on top).
    struct Node {
        QString text;
        QObject *object;
        QObject *parent;
    };
    QList<Node> nodes() const;

    QList<QObject *> m_top;
    QPointer<TForListe> m_openSource;
};

// The register an object belongs to (a stable, a horse of it, a feed list): the first
// ModelRegister among its parents, or nullptr when it belongs to none.
ModelRegister *RegisterOf(const QObject *object);

// Reads the stable of the save folder's entry with its horses into a new stable, without
// any tree (a step of loading the save folder):
// - the stable file is "<entry>/<entry>.hvs"; without it: nullptr, no error;
// - the stable takes the entry's name, its list is named "Voederlijst_" + the name;
// - a stable kept under another energy and protein setting: nullptr, no error, and its
//   OtherSettingText in *skipped;
// - every sub-folder (not beginning with ".", not containing ".hvr") with its horse file
//   "<horse>/<horse>.hvr" gives a horse of that name; the horse check of a stable that is
//   no model stable adds its message to checks; a horse file that cannot be read is left
//   out with its reason in errors;
// - the stable's and each horse's StartChecksum hold what their files hold, so that a
//   later save can be left out when nothing changed (a stable or horse whose file names
//   it otherwise, and a horse the check corrected, count as changed).
// - what saves of the stable's and its horses' files left unfinished is removed (see
//   RemoveSaveLeftovers): at once, or by the sweep given, which removes it meanwhile.
// A stable file that cannot be read: fails with the reason.
Result<std::unique_ptr<TStall>> LoadStableFolder(const SaveFolder &folder, const QString &entry, QStringList *checks,
                                                 QStringList *errors, QString *skipped = nullptr,
                                                 SaveLeftoverSweep *leftovers = nullptr);

// The file of a stable of the XML model in its folder: "<entry>/<entry>.xml".
extern const QString XmlStableFileExtension;
// Reads the save folder entry's stable of the XML model with its horses and feed list, if
// the folder holds its file; nullptr when it does not. It takes the entry's name, so that
// its saves go back to the same file. A file that cannot be read: fails with the reason.
Result<std::unique_ptr<TStable>> LoadXmlStableFolder(const SaveFolder &folder, const QString &entry);

// Whether the save folder's entry holds a stable's file, of either model.
bool EntryHoldsStable(const SaveFolder &folder, const QString &entry);
// Whether an entry of the save folder holds a stable's file: what makes the start's reading
// of the folder take a while (the feeds' folder holds none).
bool SaveFolderHoldsStables(const SaveFolder &folder);

// Reads a feed-list file of the XML model (TFeedList::SaveToFile): a new list whose start
// checksum is what the file holds; nullptr for an XML file of another kind (its document
// element is no "FeedList"); the reason for a file that cannot be read or is no XML.
Result<std::unique_ptr<TFeedList>> ReadXmlFeedListFile(const QString &fileName);

// What the start tells about a stable or feed-list file that it left out because the file is
// kept under another energy and protein setting than the one in force (its text epString):
//   "<file>": not loaded: it is kept under the energy and protein setting "<name>"
//   (<epString>), and the setting in force is "<name>" (<its text>). To open it, put the
//   setting "<name>" in force (preferences, page "Berekening van behoefte") and start the
//   program again.
// The setting it is kept under is named by the settings of the energy and protein list
// of the program's country (the ones the preferences offer) whose text is identical to
// epString ("A" or "B" when several). When the country has none, the settings of other
// countries of that text are named (or only the text, when there are none either), and
// the way to open it is to add such a setting for the country to the list.
QString OtherSettingText(const QString &fileName, const QString &epString);

}  // namespace havrion
