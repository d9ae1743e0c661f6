#pragma once
// Building a feed list from other lists and from brands: copying feeds from a donor list
// (whole, by feed group, by name) with the feeds that already exist set aside as
// duplicates, taking a donor's values over onto such a duplicate, the brand list saved as
// a list of its own and the price working list of one brand. A donor kept under another
// energy and protein setting arrives converted into the target's setting; the donor keeps
// its own values.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "feeds/for.h"
#include "platform/result.h"

namespace havrion {

class TForListe;

// ---- Copying from a donor ----------------------------------------------------------------
// The feed groups of the copy page, in the order its group box offers them.
enum class CopyFeedGroup { Roughage = 0, Concentrate = 1, Supplement = 2 };
// "Ruwvoer", "Krachtvoer", "Vitaminen en mineralen".
QStringList CopyFeedGroupNames();
QString CopyFeedGroupName(CopyFeedGroup group);
// Roughage {0, 1, 2, 6, 10}, concentrate {3, 7, 8}, vitamins and minerals {4, 9}.
TForKlasse CopyFeedGroupClass(CopyFeedGroup group);
// The names of the donor's feeds of the group, in donor order.
QStringList DonorFeedNames(const TForListe &donor, CopyFeedGroup group);

// The donor's feeds a copy command chooses, in donor order: every feed, the feeds of the
// group, or the first feed of each name. They are handed to the copy as they are, not
// selected in the donor: a donor's selection is part of its file, and a copy changes
// nothing in its source (the guaranty list, only looked at, would ask to be saved).
enum class CopyCommand { Whole, Group, Named };
QList<const TFor *> DonorFeedsOf(const TForListe &donor, CopyCommand command,
                                 CopyFeedGroup group = CopyFeedGroup::Roughage, const QStringList &names = {});

// Copies the chosen feeds of the donor (in their order) into the target: a name the target
// already has is set aside and returned (the duplicates, in order); any other feed is
// appended as an unselected copy, converted from the donor's setting when the two
// settings differ. The donor may be the target itself (then every feed is a duplicate).
QStringList CopySelectedFeeds(TForListe &target, const TForListe &donor, const QList<const TFor *> &chosen);
// The target's first feed of that name takes the donor's first feed of that name (converted
// as above): every analysis value, the price, the dry matter, the program version, the web
// address and the user text; its name, category, brand and selection stay. False when
// either list lacks the name.
bool TakeOverDuplicateValues(TForListe &target, const TForListe &donor, const QString &name);

// "<n> duplikaat: <list name>".
QString DuplicateControllerCaption(int duplicates, const QString &listName);
// "Geselecteerd: <name>".
QString SelectedDuplicateLabel(const QString &name);
// "<list name>: <n> voeder(s)".
QString TargetListCaption(const TForListe &list);
// "<list name>: <n> voeder(s)" CR "Bevestig verwijdering".
QString ClearListQuestion(const TForListe &list);

// ---- Brands ------------------------------------------------------------------------------------
// The brand key behind a line of a brand list (TForListe::GetBrandsAsStringList): the line
// "ALGEMEEN VOEDER" stands for the generic brand; any other line is the key itself.
QString BrandKeyOfItem(const QString &item);
// Selects exactly the feeds whose brand key is the line's key (letter case aside); the
// number selected.
int SelectFeedsOfBrand(TForListe &list, const QString &item);
// The brand list of the line: a copy of the list with that brand's feeds only, named after
// the line, no guaranty list; the caller owns it. The list's selection is left on those
// feeds.
std::unique_ptr<TForListe> MakeBrandList(TForListe &list, const QString &item);
// "Merk: <line>".
QString BrandListCaption(const QString &item);
// Writes the brand list to the feeds folder as "<line>.hvf" (an existing file is
// replaced) and gives the file. A line that cannot be a file name, or a write that fails,
// gives the reason and writes nothing.
Result<QString> SaveBrandList(TForListe &brandList);
// "Opgeslagen op path <file>".
QString BrandListSavedMessage(const QString &fileName);
// The list among `lists` that the brand list's file belongs to: its file is that file, or
// (a list not saved yet) its default file would be; nullptr when none. Saving the brand
// list replaces that list.
TForListe *ListOfBrandListFile(const QList<TForListe *> &lists, const QString &file);

// The price working list of the line: the brand's feeds selected in the list and copied,
// in list order, into a new list; the caller owns it.
std::unique_ptr<TForListe> MakePriceWorkingList(TForListe &list, const QString &item);

}  // namespace havrion
