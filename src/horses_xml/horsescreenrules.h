#pragma once
// The rules the horse window of the XML model applies: which pages it offers, the name a
// typed name becomes, the rows of its feeding tables (the horse's feeds in the order of
// GetFeedIDsTypeSortedAsStringList, supplements in grams) and the texts of those rows, and
// the step of one amount entered in a row. The window only wires them to its controls.

#include <QDate>
#include <QImage>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <optional>

#include "horses/horsewindowrules.h"

// The XML model's developer notices: steps that are not settled for this model say so in
// the debug log, never in a message box.
Q_DECLARE_LOGGING_CATEGORY(lcHorseXml)

namespace havrion {

class TBreed;
class TBreedCollection;
class TFeedInfo;
class TFeedList;
class THorse;

namespace HorseScreenTexts {
// The grass choices of the pasture box, marked for Qt's translation tools in the XML horse
// model's context (see horsexmltexts.h).
extern const QStringList GrasItems;
extern const QString CaveHorse;
}  // namespace HorseScreenTexts

// The pages the window offers for the horse as it is now; the energy system in force
// decides the active-horse box (shown for the French system only). activeHorseEnabled
// tells whether that box may be ticked (a pregnant horse only with a work factor of at
// most 0.101).
struct HorseScreenTabs {
    HorseTabVisibility tabs;
    bool activeHorseEnabled = true;
};
HorseScreenTabs HorseScreenTabsFor(const THorse &horse);

// The name a horse takes for the text typed into the window's name edit: trimmed, every
// "." a blank; a name another horse of its stable already has becomes the stable's first
// free variant of it. The horse's own name comes back unchanged.
QString HorseScreenName(const THorse &horse, const QString &typed);

// The age the age field shows: a young horse's months, any other horse's years; 0 for a
// horse without a birth date. An age field left at this value changes nothing.
int HorseScreenAge(const THorse &horse);

// ---- Reproduction: the first model's date rules (horses/horsewindowrules.h) on the
// horse's Data.MatingDate and Data.PartusDate.
// The dates out of range for the horse's category become today; what the box shows.
ReproductionView ApplyReproductionData(THorse &horse, const QDate &today);
// The new-mating button: a mating that does not count after foaling becomes today.
void RegisterNewMating(THorse &horse, const QDate &today);
// A lactating mare's mating date: taken when it counts after foaling, else cleared.
bool SetLactatingMatingDate(THorse &horse, const QDate &mating);

// ---- Breeds
// The breed list's items: the display names of the collection for the country, sorted;
// the user's list (userList) ends with "Nieuwe ras", the item that defines a new breed.
QStringList HorseScreenBreedItems(const TBreedCollection &breeds, int country, bool userList);
// The breed the define-breed window starts from for a choice of the user's list: a copy of
// the user's breed of that display name, or a new, empty breed.
TBreed UserBreedToDefine(const TBreedCollection &userBreeds, const QString &displayName, int country);

// ---- Picture
// The picture chosen in the picture dialog: a file outside the images folder is the user's
// own picture; the folder's cave horse is the cave horse; any other file there is a breed's
// picture. Data.ImageFileName keeps only the user's own file.
void TakeChosenHorsePicture(THorse &horse, const QString &file, const QString &imagesFolder);

// The picture in a horse picture file. Only a regular file is read: a named pipe or a device
// would hold the program until something wrote to it. A null image for any other file and
// for a file that holds no picture the program reads.
QImage HorsePictureImage(const QString &file);

// The message of a horse picture that did not load: "Could not load horse image " and the
// file's name, for a file that is there but is no picture the program reads. None for a
// picture that loaded, nor for a file that is not there (the frame stays empty: the data
// tree need not hold the cave horse every horse falls back to).
QString HorsePictureLoadMessage(const QString &file, bool loaded);

// ---- Body condition of the weight help
// The choices of the body condition: BodyConditionText of 0 to 2 ("Thin", "Average", "Fat").
QStringList BodyConditionItems();
// The body-condition factor of a choice: a thin horse weighs 0.95, an average one 1.0 and
// a fat one 1.05 times the weight its chest girth gives; any other choice keeps `current`.
double BodyConditionFactorOf(int item, double current);

// One row of the feeding tables.
struct HorseFeedRow {
    int feedNumber = 0;
    QString name;
    double kilo = 0.0;
    double price = 0.0;
    bool grams = false;  // a vitamin-and-mineral feed: shown and entered in grams
};
// The rows of the list's feeds, in the order of GetFeedIDsTypeSortedAsStringList.
QList<HorseFeedRow> HorseFeedRows(const TFeedList &list);

// The ration table's texts of a row: the amount with its unit and the name ("  50.0  g  Mix"),
// the day's price ("  1.20", or "0" padded to 6) and the price per kilo.
QString RationAmountText(const HorseFeedRow &row);
QString RationDayPriceText(const HorseFeedRow &row);
// The amount the allocation table shows (grams for a gram row) and the unit after it.
double AllocationShownAmount(const HorseFeedRow &row);
QString AllocationUnit(const HorseFeedRow &row);
// An amount typed into the allocation table for the row's feed: the kilos to store (a gram
// row's grams / 1000); never below 0.
double AllocationKilos(const HorseFeedRow &row, double typed);
// The day's kilos of an entry of the horse's keyed list; its meal texts follow
// (MealTextsForNewDay), and the not-yet-fed kilos are what the meals leave of the new day.
void SetAllocatedKilo(TFeedInfo &info, double kilo);

// The abundance of grass a pasture choice stands for (items 0, 1, 2: 1.0, 0.7, 0.5); any other
// item leaves the factor as it is (returns `current`).
double PastureQualityFactor(int item, double current);
// The grass the horse eats in the pasture, when it grazes: its first pasture entry (by
// feed number) gets the pasture's dry-matter intake, cut so that the grass, the other
// roughage and 0.7 x the concentrates stay within the horse's maximum dry-matter intake
// (never below 0), as fresh weight. False (nothing changed) when it does not graze.
bool AdjustPastureKilos(THorse &horse);

// The ration page's status line: the horse's status, CR, the last weighing's weight.
QString HorseScreenStatusLine(const THorse &horse);
// The ration page's price line: the feed costs a day of the horse's ration followed by its
// costs per week and per month, shown in red (costly). A ration that costs nothing gives no
// text: the line keeps what it showed, in the window-text colour.
RationPriceLine HorseScreenPriceLine(const THorse &horse, int languageNumber);

// The young horse's last weight gain as its growth group shows it ("0.75").
QString HorseScreenLastGainText(const THorse &horse);
// The chest girth the weighings page shows when the controls are filled: the horse's girth
// in whole centimetres; none for a girth of 0 or less (the field keeps what it shows).
std::optional<int> HorseScreenChestGirth(const THorse &horse);

}  // namespace havrion
