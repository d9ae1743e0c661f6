#pragma once
// The rules of the feed-mixing window: a working mix list (TForListe::NewMixListFrom) whose
// feeds carry their kilos in the mix (TildeltKg) and their price per kilo (Pris). Here: the
// total that rescales every feed, the spinner's step, the grid's texts, the price text, the
// mix type, the mix feed, the mix pages, and the three ways to store a mix: as a feed of a
// feed list, as a mix-list file, and as a feed of a horse. The window shows and asks; it
// decides nothing of its own.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "foundation/reportblocks.h"
#include "platform/result.h"

namespace havrion {

class TFor;
class TForListe;

namespace FeedMixTexts {
// The page the mix analysis and recipe are written to, in the temporary folder.
extern const QString TempMixPage;
}  // namespace FeedMixTexts

// ---- Amounts ------------------------------------------------------------------------------------
// The spinner's step of the step choice 0, 1, 2: 1.0, 0.1, 0.01 kg (1.0 for another choice).
double MixStep(int item);
// Every feed's kilos scaled so that they add up to total, the proportions kept; false (and
// nothing changes) when the total is 0 or below, or the mix has no kilos.
bool RescaleMixTotal(TForListe &mix, double total);
// The feed's kilos one step up, or down but never below 0.
void StepMixFeed(TFor &feed, double step, bool up);

// ---- The mix keeps up with the feeds it was picked from ---------------------------------------------------
// A feed of the mix is a copy of a feed of some list. While both exist, a new name, price or
// dry matter given to that feed (in its list's window, a price passed on, ...) passes on to
// its copy, as a changed feed passes on to the horses that eat it. Only the value that
// changed passes: the kilos are the mix's own, and a price typed in the mix stays until the
// feed it came from takes another price.
class MixFeedOrigins : public QObject {
public:
    explicit MixFeedOrigins(QObject *parent = nullptr);
    ~MixFeedOrigins() override;
    // The copy follows the origin from now on (and no longer what it followed before).
    void follow(TFor &copy, const TFor &origin);
    // Each feed of the mix follows the feed at the same place in the source: a mix made from
    // a mix list (TForListe::NewMixListFrom) starts with copies of the list's feeds.
    void followInOrder(const TForListe &mix, const TForListe &source);
    // The feed the copy follows; nullptr when none, or when either is gone.
    const TFor *originOf(const TFor &copy) const;

private:
    struct Link {
        QPointer<TFor> copy;
        QPointer<const TFor> origin;
        QString name;
        double price = 0.0;
        double dryMatter = 0.0;
        QMetaObject::Connection connection;
    };
    void passOn(Link &link);
    // Forgets the links whose copy or origin is gone, and the copy's link when given.
    void prune(const TFor *copy = nullptr);

    std::vector<std::unique_ptr<Link>> m_links;
};

// ---- Texts ----------------------------------------------------------------------------------------
// The grid's heading cell of a column (0 name, 1 price, 2 percent, 3 kilos).
QString MixHeadingText(int column, int country);
// The percent cell: kilos x 100 / total, 2 decimals, "%", padded (PadLeftToWidth 8); "0%"
// padded (6) when the total is 0.
QString MixPercentText(double kilos, double total);
// "Kosten voedermix <price> <cur>/kg.   <kg> kg = <ration price> <cur>" when the mix has
// kilos and a price; otherwise "*".
QString MixPriceText(const TForListe &mix, int country);
// "n geselecteerde voeders".
QString MixFeedCountText(int count);
// The feed tree's title: "Selecteer voeder(s)! (<list>: <n> Voeder(s))".
QString MixSourceTitle(const QString &listName, int feedCount);

// ---- The feed tree of the selection page -------------------------------------------------------------
struct MixTreeNode {
    QString text;
    int image = 0;
};
// The class node a feed of the category goes under: roughage, concentrate, supplement (the
// national names of categories 6, 7 and 9) or other feed (category 11, also for a category
// of no class).
MixTreeNode MixClassNode(int category);
// The brand node: the brand, "ALGEMEEN VOEDER" for the generic brand and for a feed without a
// brand; the class node's image,
// or 67 for a commercial feed that is not locked.
MixTreeNode MixBrandNode(const TFor &feed, int classImage);

// ---- Pages and types --------------------------------------------------------------------------------
// The amounts page is offered when the mix has feeds, the saving page also needs kilos.
bool ShowsMixingPage(const TForListe &mix);
bool ShowsSavePage(const TForListe &mix);
// The mix type proposed when none is chosen: 0 (roughage) when any mix feed is a roughage,
// else 1 (concentrate) when any is a concentrate, else 2 (supplement).
int DefaultMixTypeItem(const TForListe &mix);
// The feed category of a mix type choice 0, 1, 2: 1, 3, 4; -1 for no choice.
int MixTypeCategory(int item);

// The feed of the mix (TForListe::ResultantForNode) with the category of the type choice
// (unchanged with no choice) and the name; nullptr for a list that is no mix.
std::unique_ptr<TFor> BuildMixFeed(TForListe &mix, int typeItem, const QString &name);

// The analysis page and the print page (recipe, then analysis) as whole HTML documents.
QString MixAnalysisPage(const TForListe &mix);
QString MixPrintPage(const TForListe &mix);
// Writes the page to the temporary folder's mix page. Nothing is written (and no reason
// given) without a temporary folder; a failed write gives the reason with the path.
Result<QString> WriteMixPage(const QString &html);

// ---- Storing the mix as a feed of a list ------------------------------------------------------------
// "<feed>: staat al in de voederlijst <list>. Herplaats?"
QString MixReplaceQuestion(const QString &feedName, const QString &listName);
// "<feed>: Voeg toe aan voederlijst <list>?"
QString MixAddQuestion(const QString &feedName, const QString &listName);
// The list's feed of that name is replaced by a copy of the mix feed; the list is neither
// sorted nor saved.
void ReplaceMixFeed(TForListe &list, const TFor &mixFeed);
// A copy of the mix feed is appended, the list sorted and saved where it belongs (a stable's
// list with its stable, a loose list to its file); the reason when not saved (shows nothing).
Outcome AddMixFeed(TForListe &list, const TFor &mixFeed);
// The names a mix feed may be stored in: the feed lists less the guaranty list and the mix
// lists.
QStringList MixFeedTargets(const QStringList &listNames, const QString &guarantyName);

// ---- Storing the mix as a mix list --------------------------------------------------------------------
enum class MixListSave {
    WriteOwn,    // the mix's own file does not exist yet: write it under the mix's name
    WriteCopy,   // a copy under the typed name is written and joins the tree
    NameTaken,   // a feed list of the typed name exists: ask for a new name
    AskReplace,  // the typed name is the mix's own and its file exists: ask to overwrite
};
// What saving does, by the mix's own file, the typed name (trimmed here) and the names of
// the tree's feed lists; the reason when the name (the mix's own or the typed one) cannot
// be a file name.
Result<MixListSave> PlanMixListSave(const TForListe &mix, const QString &typedName, const QStringList &globalNames);
// The mix type of the choice goes into the list (1, 3 or 4; unchanged with no choice).
void SetMixListType(TForListe &mix, int typeItem);
// Writes the mix to its default file; the reason when it could not be written.
Outcome WriteMixList(TForListe &mix);
// A copy of the mix under the name, with its default file name.
std::unique_ptr<TForListe> MixListCopy(const TForListe &mix, const QString &name);
// Messages of the save.
QString MixListSavedText(const QString &name);
QString MixListNameTakenText(const QString &name);
QString MixListReplaceQuestion(const QString &name);

// ---- Storing the mix as a feed of a horse -------------------------------------------------------------
// The horse and the stable of an entry "<horse>  [<stable>]"; false when the entry has no
// stable in brackets.
bool SplitHorseEntry(const QString &entry, QString &horseName, QString &stableName);

}  // namespace havrion
