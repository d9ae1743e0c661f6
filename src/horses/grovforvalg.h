#pragma once
// The roughage start of a horse's ration: the standard roughages of a feed list sorted into
// dry roughages, silages, pastures and local roughages; the choice applied to the horse's
// list with a suggested amount; an own roughage made from a template feed of the guaranty
// list or read from a laboratory analysis file (which is only read, never rewritten).

#include <QString>
#include <QStringList>
#include <array>

#include "platform/result.h"

namespace havrion {

class TFor;
class TForListe;
class THest;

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
// horse's list and a copy of each selected roughage of the shown list joins it, the first
// with the suggested amount. Two or more pastures ticked: nothing changes, and the warning
// for the caller to show is the reason. Shows nothing.
Outcome ApplyRoughageChoice(THest &horse, TForListe &shown, const QStringList &ticked);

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

// "Havrion stelt voor x kg name" + CR + the advice to adjust.
QString SuggestionMessage(const TFor &feed);

}  // namespace havrion
