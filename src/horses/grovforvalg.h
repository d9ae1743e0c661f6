#pragma once
// The roughage start of a horse's ration: the standard roughages of a feed list sorted into
// dry roughages, silages, pastures and local roughages; the choice applied to the horse's
// list with a suggested amount; an own roughage made from a template feed of the guaranty
// list or read from a laboratory analysis file (which is only read, never rewritten).

#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

#include "platform/result.h"

namespace havrion {

class TFor;
class TForListe;
class THest;
class TPreferences;

// The four check lists of the dialog.
struct RoughageLists {
    QStringList dry;       // type 6 above 60 % dry matter
    QStringList silages;   // type 6 at 60 % or less
    QStringList pastures;  // type 10
    QStringList local;     // types 0, 1, 2
};
RoughageLists FillRoughageLists(const TForListe &list);

// The qualities of an own roughage.
struct RoughageQuality {
    QString text;
    int templateNo;
    double dryMatter;
    int feedType;
};
inline constexpr int kRoughageQualityCount = 8;
RoughageQuality RoughageQualityItem(int item);

// The user's ticks (by name) become the shown feeds' selections; every roughage leaves the
// horse's list and a copy of each selected roughage of the shown list joins it at the end,
// the first with the suggested amount. That roughage, or nullptr when none was ticked. Two or
// more pastures ticked: nothing changes, and the warning for the caller to show is the
// reason. Shows nothing.
Result<TFor *> ApplyRoughageChoice(THest &horse, TForListe &shown, const QStringList &ticked);

// The own values typed for a roughage (energy, protein, calcium, phosphorus per kg dry matter).
struct OwnRoughageValues {
    QString name;
    int quality = 1;
    double dryMatter = 85;
    double energy = 0, protein = 0, calcium = 0, phosphorus = 0;
};
// A copy of the guaranty list's template for the quality, named and converted, appended to
// the horse's list and selected with the suggested amount. A missing name or template gives
// the text for the caller to show as its reason. Shows nothing.
Result<TFor *> AddOwnRoughageFromTemplate(THest &horse, const TForListe *guaranty, const OwnRoughageValues &values);
// The message that tells which feed was added.
QString OwnRoughageAddedMessage(const THest &horse, const TFor &feed);

// A feed read from a laboratory analysis file (the file is only read), completed from a
// grass template of the guaranty list when it matches one, appended to the horse's list and
// selected with the suggested amount. A refused file gives the message for the user as
// the reason; no file name gives nullptr.
Result<TFor *> AddOwnRoughageFromFile(THest &horse, const TForListe *guaranty, const QString &fileName);

// The help buttons of the dialog and the pages they open.
enum class RoughageHelp { FeedAnalysis, OwnAnalysedFeed, DryRoughages, Silages, Pastures, LocalFeeds };
// The address of the help button's page: the maker's feed-help articles, and for an own
// analysis file the web manual's page on importing an analysis.
QString RoughageHelpAddress(RoughageHelp which, const TPreferences &preferences);

// The dialog's window icon: the mix list's for a mix list, else the feed list's.
int RoughageDialogIcon(const TForListe *shown);

// Where the dialog stands over the horse window: 40 pixels right of and 87 pixels below the
// main window's top left corner, 739 x 687 pixels, made smaller and moved where the work
// area has no room for that.
QRect RoughageDialogGeometry(const QPoint &mainWindowTopLeft, const QRect &workArea);

// "Havrion stelt voor x kg name" + CR + the advice to adjust, for the roughage that got the
// suggested amount; empty when no roughage got one (nothing is suggested).
QString SuggestionMessage(const TFor *suggested);

}  // namespace havrion
