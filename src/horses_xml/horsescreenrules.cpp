/*
 * Decides what a horse's screen shows and turns what the user enters into stored values, without
 * touching any widget. The functions keep no state of their own: they read a THorse or a
 * TFeedList, return plain values, and make their edits through SetData, EditData or
 * SetAllocatedKilo. For the ration, HorseFeedRows builds one row per usable feed and the text and
 * allocation helpers work from that row. Amounts stay in kilos throughout; grams exist only in
 * what is shown or typed, and AllocationKilos turns them back.
 */
#include "horses_xml/horsescreenrules.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

#include "feeds_xml/feedlist.h"
#include "foundation/enproobj.h"
#include "foundation/foundationtexts.h"
#include "foundation/textroutines.h"
#include "horses/horsetexts.h"
#include "horses/mealsheet.h"
#include "horses_xml/breeds.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsexmltexts.h"
#include "horses_xml/stable.h"

Q_LOGGING_CATEGORY(lcHorseXml, "havrion.horsexml", QtWarningMsg)

namespace havrion {

namespace HorseScreenTexts {

// QT_TRANSLATE_NOOP only marks the texts for the translation tools, so the list holds the source
// strings and has to be translated where it is shown.
const QStringList GrasItems = {QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Veel gras")),
                               QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Gemiddeld")),
                               QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Weinig gras"))};
const QString CaveHorse = QStringLiteral("cavehorse.jpg");

}  // namespace HorseScreenTexts

namespace T = HorseScreenTexts;

HorseScreenTabs HorseScreenTabsFor(const THorse &horse)
{
    HorseScreenTabs result;
    HorseTabVisibility &v = result.tabs;
    const TFeedList &list = horse.FeedList();
    const TAnimalCategory category = horse.Data().AnimalCategory;
    const bool hasFeeds = list.Count() > 0;
    v.FeedsAndfeeding = !horse.Nyopprettet();
    v.Requirements = !horse.Nyopprettet();
    v.Trening = category == TAnimalCategory::acTraining || category == TAnimalCategory::acPregnant;
    v.AllocateFeed = hasFeeds;
    // A feed list whose kilos are all zero still gets the allocation tab but no plan. The graphics
    // and meal sheet tabs build on this flag, so it must be set first.
    v.Forplan = hasFeeds && list.TotalKiloFeed() > 0;
    v.NutrientGraphics = v.Forplan;
    // The meal sheet needs meals: the horse's stable has them (this model's stable keeps
    // its meal times, though it offers no stable meal chart of its own).
    const TStable *stable = horse.OwnerStablePtr();
    // The count comparison needs at least one feed that isn't pasture: two feeds that are both
    // pasture give 2 < 2 and no meal sheet.
    v.MealSheet =
        v.Forplan && list.GetFeedCount(TFeedType::pasture) < list.Count() && stable && stable->NumberOfMeals() > 0;
    const TEnergyProteinObj *ep = GlobalEPObject();
    if (ep && ep->Energiberegning() == TEnergyCalculation::fransk) {
        v.ActiveHorse = category != TAnimalCategory::acTraining;
        // Only a pregnant horse has this flag computed here, and a work factor of 0.1 enables it
        // while 0.2 does not. Other categories keep the struct's default.
        if (category == TAnimalCategory::acPregnant)
            result.activeHorseEnabled = horse.Data().UserDefWorkFactor <= 0.101;
    }
    return result;
}

QString HorseScreenName(const THorse &horse, const QString &typed)
{
    QString name = typed.trimmed();
    name.replace(QLatin1Char('.'), QLatin1Char(' '));
    // The horse's own name must pass before the stable is asked, or an unchanged name could count
    // as taken and be swapped for a free one.
    if (name == horse.HorseName())
        return name;
    if (const TStable *stable = horse.OwnerStablePtr(); stable && stable->HasHorse(name))
        return stable->GetFirstFreeHorsename(name);
    return name;
}

ReproductionView ApplyReproductionData(THorse &horse, const QDate &today)
{
    TAnimalData d = horse.Data();
    ReproductionDates dates{d.MatingDate, d.PartusDate};
    const ReproductionView v = ApplyReproductionDates(d.AnimalCategory == TAnimalCategory::acPregnant,
                                                      d.AnimalCategory == TAnimalCategory::acLactating, dates, today);
    // The date rules work on a copy in dates, so comparing it with the stored data shows whether
    // they changed anything. SetData is skipped when they did not.
    if (dates.mating != d.MatingDate || dates.foaling != d.PartusDate) {
        d.MatingDate = dates.mating;
        d.PartusDate = dates.foaling;
        horse.SetData(d);
    }
    return v;
}

void RegisterNewMating(THorse &horse, const QDate &today)
{
    const QDate mating = NewMatingDate(horse.Data().PartusDate, horse.Data().MatingDate, today);
    horse.EditData([&](TAnimalData &data) { data.MatingDate = mating; });
}

bool SetLactatingMatingDate(THorse &horse, const QDate &mating)
{
    const bool counts = MatingCountsAfterFoaling(horse.Data().PartusDate, mating);
    // A mating date that doesn't count after the foaling is stored as a null date, which also
    // clears an earlier one. The return value tells the caller which happened.
    const QDate kept = counts ? mating : QDate();
    horse.EditData([&](TAnimalData &data) { data.MatingDate = kept; });
    return counts;
}

QStringList HorseScreenBreedItems(const TBreedCollection &breeds, int country, bool userList)
{
    QStringList items;
    breeds.GetDisplayNameList(country, items);
    if (userList)
        items << foundationtexts::Nieuwe + QLatin1Char(' ') + LowerFirst(horsexmltexts::Ras);
    return items;
}

TBreed UserBreedToDefine(const TBreedCollection &userBreeds, const QString &displayName, int country)
{
    TBreed breed;
    // An unknown name or country yields a default TBreed, so the caller gets an object to fill in
    // either way.
    if (const TBreed *known = userBreeds.FindByDisplayName(displayName, country))
        breed.SetBreedValues(*known);
    return breed;
}

void TakeChosenHorsePicture(THorse &horse, const QString &file, const QString &imagesFolder)
{
    TAnimalData d = horse.Data();
    const QFileInfo chosen(file);
    // An empty folder must be ruled out first, because QDir takes an empty path as the current
    // directory and a picture there would count as one of the images.
    const bool inImages = !imagesFolder.isEmpty() && QDir(chosen.absolutePath()) == QDir(imagesFolder);
    QString ownFile;
    THorseImageSource source = THorseImageSource::hiBreedHorse;
    if (!inImages) {
        source = THorseImageSource::hiUserHorse;
        // Only a picture from outside the images folder keeps its path. For the other two sources
        // the name stays empty, which also wipes the path of a picture chosen earlier.
        ownFile = file;
    } else if (chosen.fileName().compare(T::CaveHorse, Qt::CaseInsensitive) == 0) {
        source = THorseImageSource::hiCaveHorse;
    }
    if (d.HorseImageSource != source || d.ImageFileName != ownFile) {
        d.HorseImageSource = source;
        d.ImageFileName = ownFile;
        horse.SetData(d);
    }
}

QList<HorseFeedRow> HorseFeedRows(const TFeedList &list)
{
    QStringList ids;
    list.GetFeedIDsTypeSortedAsStringList(ids);
    QList<HorseFeedRow> rows;
    for (const QString &id : ids) {
        const int number = id.toInt();
        const FeedPtr feed = list.GetFeed(number);
        const TFeedInfo *info = list.GetInfo(number);
        // A number lacking either its feed or its ration info gives no row, so the rows can be
        // fewer than the ids.
        if (!feed || !info)
            continue;
        HorseFeedRow row;
        row.feedNumber = number;
        row.name = feed->FeedName();
        row.kilo = info->Kilo();
        row.price = info->Price();
        row.grams = feed->FeedType() == TFeedType::vitminmix;
        rows << row;
    }
    return rows;
}

QString RationAmountText(const HorseFeedRow &row)
{
    // A vitminmix row of 0.05 kg reads as 50.0 g; other feed types stay in kilos.
    if (row.grams)
        return FloatToFixedPadded(5, 1, row.kilo * 1000) + QStringLiteral("  g  ") + row.name;
    return FloatToFixedPadded(5, 1, row.kilo) + QStringLiteral(" kg  ") + row.name;
}

QString RationDayPriceText(const HorseFeedRow &row)
{
    if (row.price != 0)
        return FloatToFixedPadded(6, 2, row.kilo * row.price);
    return PadLeftToWidth(QStringLiteral("0"), 6);
}

double AllocationShownAmount(const HorseFeedRow &row) { return row.grams ? row.kilo * 1000 : row.kilo; }

QString AllocationUnit(const HorseFeedRow &row) { return row.grams ? QStringLiteral("  g") : QStringLiteral(" kg"); }

// Reverses AllocationShownAmount: 50 typed on a gram row becomes 0.05 kg. Negative input becomes
// zero.
double AllocationKilos(const HorseFeedRow &row, double typed)
{
    const double kilos = row.grams ? typed / 1000 : typed;
    return kilos < 0 ? 0.0 : kilos;
}

double PastureQualityFactor(int item, double current)
{
    switch (item) {
    case 0: return 1.0;
    case 1: return 0.7;
    case 2: return 0.5;
    // An item outside the three choices, such as -1 for no selection, leaves the factor as it was.
    default: return current;
    }
}

void SetAllocatedKilo(TFeedInfo &info, double kilo)
{
    // The old amount has to be read before SetKilo overwrites it, since the meal texts are worked
    // out from both the old and the new day amount.
    const double before = info.Kilo();
    info.SetKilo(kilo);
    if (before != kilo) {
        // The texts are stored with a point, whatever the language's decimal sign.
        QStringList meals = MealTextsForNewDay(info.Meals(), before, kilo);
        for (QString &text : meals)
            text.replace(QLatin1Char(','), QLatin1Char('.'));
        info.SetMeals(meals);
    }
    info.SetTempMealAllocation();
    // What the meals don't cover is left over: 5 kg with 4.5 in meals leaves 0.5. Meals adding up
    // to more than the day amount leave zero, not a negative rest.
    info.NotYetFed = std::max(0.0, kilo - info.TotalMealAllocation());
}

// Gives the first pasture feed the dry matter that still fits beside the other feeds. With a
// maximum of 12, 5 of roughage and 2 of concentrate, the room is 12 - 5 - 1.4 = 5.6; a pasture
// intake of 8 is cut to that, and grass at 20 percent dry matter gets 28 kg. Returns false, with
// the list unchanged, when the horse isn't on pasture or no grass with dry matter is found.
bool AdjustPastureKilos(THorse &horse)
{
    if (!horse.IsOnPasture())
        return false;
    TFeedList &list = horse.FeedList();
    int pasture = 0;
    FeedPtr grass;
    double roughage = 0, concentrate = 0;
    for (const int number : list.FeedNumbers()) {
        const FeedPtr feed = list.GetFeed(number);
        if (!feed)
            continue;
        // Only the first pasture feed is set aside, so its old kilos don't reduce its own room. A
        // later one is weighed by feed class like the rest.
        if (!grass && feed->FeedType() == TFeedType::pasture) {
            grass = feed;
            pasture = number;
            continue;
        }
        const double dm = list.GetKilo(number) * feed->DryMatter() / 100;
        if (InFeedClass(RoughageFeedClass, int(feed->FeedType())))
            roughage += dm;
        else if (InFeedClass(ConcentrateFeedClass, int(feed->FeedType())))
            concentrate += dm;
    }
    if (!grass || grass->DryMatter() <= 0)
        return false;
    double intake = horse.PastureDMIntake();
    const double room = horse.MaxDMIntake() - roughage - 0.7 * concentrate;
    // Other feeds may already exceed the maximum; the grass then drops to zero instead of going
    // negative.
    if (intake > room)
        intake = room < 0 ? 0.0 : room;
    SetAllocatedKilo(*list.GetInfo(pasture), intake * 100 / grass->DryMatter());
    return true;
}

QImage HorsePictureImage(const QString &file)
{
    QImage picture;
    if (!file.isEmpty() && QFileInfo(file).isFile())
        picture.load(file);
    return picture;
}

QString HorsePictureLoadMessage(const QString &file, bool loaded)
{
    // A missing file stays silent; the message is for a file that exists but could not be read as
    // a picture.
    if (loaded || file.isEmpty() || !QFileInfo(file).isFile())
        return {};
    return horsexmltexts::HorseImageNotLoaded + file;
}

QStringList BodyConditionItems()
{
    QStringList items;
    for (int i = 0; i < 3; ++i)
        items << BodyConditionText(i);
    return items;
}

double BodyConditionFactorOf(int item, double current)
{
    switch (item) {
    case 0: return 0.95;
    case 1: return 1.0;
    case 2: return 1.05;
    default: return current;
    }
}

QString HorseScreenStatusLine(const THorse &horse)
{
    // The two parts are separated by a carriage return alone, so splitting on a newline would not
    // part them.
    return horse.StatusInfo() + QLatin1Char('\r') + horsetexts::LichGewicht + QLatin1Char(' ') +
           FloatToFixedPadded(5, 0, horse.LastBodyWeight()) + QStringLiteral(" kg");
}

// The unit depends on the category: months for acYoung, years for the others. Zero also stands for
// an unknown birth date.
int HorseScreenAge(const THorse &horse)
{
    const TAnimalData &d = horse.Data();
    if (!d.BirthDate.isValid())
        return 0;
    return d.AnimalCategory == TAnimalCategory::acYoung ? horse.YoungHorseAgeInMonths()
                                                        : horse.AdultAgeInYears(d.BirthDate);
}

RationPriceLine HorseScreenPriceLine(const THorse &horse, int languageNumber)
{
    RationPriceLine line;
    const TFeedList &list = horse.FeedList();
    const double price = list.RationPrice();
    if (price == 0)
        return line;
    line.text = list.RationPriceInfo() + RationCostsPerWeekAndMonth(price, languageNumber);
    line.costly = true;
    return line;
}

QString HorseScreenLastGainText(const THorse &horse) { return FloatToFixedPadded(4, 2, horse.Data().LastWeightGain); }

std::optional<int> HorseScreenChestGirth(const THorse &horse)
{
    const double girth = horse.Data().ChestGirth;
    // Written as a negated test so that NaN is turned away along with zero and negative values.
    if (!(girth > 0))
        return std::nullopt;
    // The cap comes before rounding so the result fits an int. A girth of 172.6 gives 173.
    return int(std::lround(std::min(girth, double(std::numeric_limits<int>::max()))));
}

}  // namespace havrion
