#pragma once
// The rules behind the feed-list window's commands: the save-as name and file, the
// list's energy and protein setting, which pages the window offers, the selection
// delete and the feed editor's store step. The window only collects the user's input
// and calls these.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "foundation/notices.h"
#include "foundation/usermessages.h"
#include "platform/result.h"

namespace havrion {

class TFor;
class TForListe;

// ---- Save as --------------------------------------------------------------------------
// "Mijn" + "Voederlijst" + n for the first n from 1 whose ".hvf" file the folder lacks.
QString ProposedSaveAsName(const QString &feedsFolder);

struct SaveAsTarget {
    QString fileName;  // the chosen file, ".hvf" appended when it has no such ending
    QString listName;  // the file's name without folder and without the ".hvf" ending
};
// The file and list name of a chosen save-as file. The whole name before ".hvf" is the
// list's name ("Zomer.2026.hvf" gives "Zomer.2026"). A name that cannot be a file name
// is refused with the reason.
Result<SaveAsTarget> ResolveSaveAsTarget(const QString &chosen);
// A copy of the list with all its feeds under the new name, marked as an ordinary list
// of this program version changed now; the caller owns it.
std::unique_ptr<TForListe> MakeSaveAsCopy(const TForListe &list, const QString &listName);

// ---- Energy and protein setting ---------------------------------------------------------
// Makes the setting the list's and converts every feed once from the old setting into it
// (list order). False and nothing changed when the list already has that setting.
bool TakeEnergyProteinSetting(TForListe &list, const TEnergiRec &setting);
// The setting at that index of the list, to be read: its name, energy system, unit, factor
// and protein system, one a line ("\r" between lines). Empty for an index the list lacks.
QString EPSettingSummary(const TEnProList &settings, int index);

// ---- Pages ------------------------------------------------------------------------------
struct ForListePages {
    bool pricesTab = false;             // tsFeedPrices
    bool priceField = false;            // PrisFelt enabled
    bool changePricesInHorses = false;  // cbChangeFeedPricesInHorses checked
    bool brandListTab = false;          // tsRekkeFolge
    bool feedsTab = false;              // tsFeeds (selected feeds exist)
    bool feedEditTab = false;           // tsFeedEdit
    bool selectionCommands = false;     // btnSlettValgte, btnVisValgte, miEndreViseFor
    bool newFeedButton = false;         // btnNewFeed
    int selectedFeeds = 0;
};
// What the window offers for the list: the guaranty list never gets the prices page (nor
// an editable price), a list without feeds gets neither the prices nor the brand-list
// page; the feed pages need selected feeds (the editor page also a new feed in it); new
// feeds are offered for every list but a mix list and the guaranty list.
ForListePages OfferedPages(const TForListe &list, bool newFeedInEditor);
// "<n> Geselecteerde voeders".
QString SelectedFeedsCaption(int selected);

// ---- Selection delete ---------------------------------------------------------------------
// " name," for every selected feed in list order.
QString SelectedFeedNamesText(const TForListe &list);
// Removes every selected feed (from the last to the first); the number removed.
int RemoveSelectedFeeds(TForListe &list);

// ---- Analysis grid ----------------------------------------------------------------------
// The analysis indices of the main nutrients the preferences show, ascending: one grid
// row each.
QList<int> ShownNutrientRows();
// The source a grid row is coloured by: an own feed (categories 0 to 4) or an open-source
// feed shows its analysis's source flag, any other feed counts as analysed.
TNutrientAnalyse ShownNutrientSource(const TFor &feed, int index);
// The grid heading "N\u00fctrient", with " *" for an own feed of version 2.187 or later
// whose nutrients are locked.
QString AnalysisHeading(const TFor &feed);

// ---- Feed editor ----------------------------------------------------------------------------
// True when the edited copy stores anything the original does not: name, price, brand,
// dry matter, analysis, and also category, carotene flag and properties text.
bool FeedEditorChanged(const TFor &original, const TFor &edited);
// The figure an editor field showing `decimals` decimals hands back for the stored figure:
// the stored figure itself while the field still shows it (rounded), else the field's.
// A dry matter of 85.37 % shown as 85.4 stays 85.37 when the user does not change it.
double EditedFigure(double stored, double shown, int decimals);

enum class FeedStoreResult { Stored, Unchanged, KeepOpen, AskRename };
struct [[nodiscard]] FeedStore {
    FeedStoreResult result = FeedStoreResult::Unchanged;
    // The list's feed that now holds the edit (nullptr when nothing was stored).
    TFor *stored = nullptr;
    // With AskRename: the Yes/No/Cancel question about the changed name.
    QString question;
    // What the user is told (a missing or taken name, the feed added or stored under its
    // old name).
    Notices notices;
};
// The editor's OK after the controls were copied into `edited`: checks the name, then adds
// a new feed (shown == nullptr) or replaces / adds beside the shown list feed. When the
// shown feed's name was changed, the user's answer to the rename question decides (Yes: the
// new feed beside the old one; No: stored under the old name; Cancel): without the answer
// the store gives AskRename with the question, and the caller asks it and stores again with
// the answer. KeepOpen: the editor stays open (empty name, a name the list already has,
// Cancel).
FeedStore StoreEditedFeed(TForListe &list, TFor *shown, TFor &edited,
                          std::optional<UserMessages::Answer> renameAnswer = std::nullopt);

// ---- The feed's web page ------------------------------------------------------------------------
// The editor's web-page label of a feed: its brand, "ALGEMEEN VOEDER" for the generic brand,
// and for an own feed its web address, or "Mijn voeders" when it has none.
QString FeedUrlLabel(const TFor &feed);
// The web address of the first company in the table whose brand list, in upper case,
// contains the brand text in upper case; empty when none does (an empty brand matches none).
QString FindFeedCompanyWeb(const QVector<FeedCompanyRec> &companies, const QString &brand);
// True for an absolute http or https address with a host: the only addresses the web-page
// label hands to the web browser.
bool IsWebPageAddress(const QString &address);

struct FeedWebPage {
    QString caption;  // caption of the page; empty when a message is shown instead
    QString address;  // the http or https address to open; empty when a message is shown
    QString message;  // what the user is told instead of a page
    bool opensPage() const { return !address.isEmpty(); }
};
// What a click on the label of FeedUrlLabel opens: the program's page on generic feeds or on
// own feeds, the feed's own web page, or, for a locked commercial feed without one, the web
// page of the feed company that sells its brand. An address that is not a web page counts as
// missing; an unpaid feed gets no page.
FeedWebPage FeedWebPageFor(const TFor &feed, const QString &nationalWebPage, const QVector<FeedCompanyRec> &companies);

}  // namespace havrion
