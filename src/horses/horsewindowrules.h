#pragma once
// The rules the horse window applies: which of its pages are offered, the name edit's
// checks, the cross-rules of sex and category, the reproduction dates, the young-horse
// limits and the window's own texts. The window only wires them to its controls.

#include <QDate>
#include <QString>

#include "horses/animal.h"

namespace havrion {

class THest;

// Which pages (tabs) of the horse window are offered, and whether the turned-out mark is.
struct HorseTabVisibility {
    bool FeedsAndfeeding = false;   // tsFeedsAndfeeding
    bool Requirements = false;      // tsRequirements
    bool Trening = false;           // tsTrening
    bool ReportSummary = false;     // tsReportSummary: never
    bool AllocateFeed = false;      // tsAllocateFeed
    bool Forplan = false;           // tsForplan
    bool NutrientGraphics = false;  // tsNutrientGraphics
    bool MealSheet = false;         // tsMealSheet
    bool Optimize = false;          // tsOptimize: never
    bool Shop = false;              // tsShop
    bool ActiveHorse = false;       // cbActiveHorse
};
// The pages for the horse as it is now, in the energy setting in force; shopMode is the
// program's shop mode.
HorseTabVisibility HorseTabsFor(const THest &horse, bool shopMode);

// The name edit's checks before a new name is given to the horse.
struct HorseNameCheck {
    QString name;          // the text to use (dots turned into "-")
    QString message;       // shown to the user; empty when there is nothing to say
    bool refused = false;  // the name must not be used; the old one stays
};
// text: the name edit's text. A name with "xxx_", an empty name or the name of another
// horse of the stable is refused; dots are replaced by "-" with a message. Whether the
// name can be a folder name is checked by the rename itself.
HorseNameCheck CheckHorseNameEdit(const THest &horse, const QString &text);

// Cross-rules of sex and category: a pregnant or lactating horse is a mare, a breeding
// stallion a stallion; choosing the stallion for a pregnant or lactating mare, or the mare
// for a breeding stallion, makes the horse a maintenance horse.
TKjonn SexForCategory(TDyreKategori category, TKjonn sex);
TDyreKategori CategoryForSex(TDyreKategori category, TKjonn sex);

// Reproduction dates (mating, foaling) against today.
bool MatingDateInRange(const QDate &date, const QDate &today);   // today - 375 .. today
bool FoalingDateInRange(const QDate &date, const QDate &today);  // today - 515 .. today
QString MatingDateMessage(const QDate &today);
QString FoalingDateMessage(const QDate &today);
// What the reproduction box shows, after the out-of-range dates of the category were
// replaced by today (ShowReproductionData of the horse's category).
struct ReproductionView {
    bool visible = false;    // grbReproduksjon
    bool mating = false;     // dtpBedekkingsDato and its labels
    bool foaling = false;    // dtpPartusDato and its labels
    bool newMating = false;  // btnNewMating
};
ReproductionView ApplyReproductionData(THest &horse, const QDate &today);
// The same rule on the two dates alone, for either horse model: a pregnant mare's mating
// date outside the last 12 months and a lactating mare's foaling date outside the last 17
// months become today.
struct ReproductionDates {
    QDate mating;
    QDate foaling;
};
ReproductionView ApplyReproductionDates(bool pregnant, bool lactating, ReproductionDates &dates, const QDate &today);
// A mating of a lactating mare counts only when it lies more than 9 days after foaling.
bool MatingCountsAfterFoaling(const QDate &foaling, const QDate &mating);
// The mating date the new-mating button leaves: one that counts stays, any other is today.
QDate NewMatingDate(const QDate &foaling, const QDate &mating, const QDate &today);
// A lactating mare's mating date is taken when it counts; otherwise the mating date is
// cleared. Returns whether it was taken.
bool SetLactatingMatingDate(THest &horse, const QDate &mating);
// The new-mating button: a mating that does not lie after foaling is replaced by today.
void RegisterNewMating(THest &horse, const QDate &today);
// The category step's date rules for an adult category (Drektig, Lakterende): mating and
// foaling dates outside their ranges become today (or none), a lactating mare gets no
// training; a horse in maintenance keeps no training amount (but the active-horse mark).
void ApplyAdultCategoryDates(THest &horse, const QDate &today);

// Young horse.
// The category step of a horse made young: a birth date outside the young range becomes the
// default young birth date, with the birth weight (of the expected adult weight) as the
// first weighing and today's young weight after it, all before anyone is told. True when
// the date was outside the range (the caller then says so and asks for the date).
bool ApplyYoungCategoryBirthDate(THest &horse, const QDate &today);
// Birth weight factor: 0.1 under the French energy system, else 0.097.
double BirthWeightFactor();
// Expected adult weight 50 .. 1600 kg: the message for a value out of range, or empty.
QString ExpectedAdultWeightProblem(double kg);
// Gain of the day at most 2.0 kg: the message, or empty.
QString DailyGainProblem(double kg);
// Whole months from the date to today (0 when less than a month ago, at most 35).
int YoungAgeInMonths(const QDate &birth, const QDate &today);
// The age the age field shows for a birth date: whole months for a young horse, years for
// any other. An age field left at this value changes nothing.
int ShownAgeOfBirthDate(TDyreKategori category, const QDate &birth, const QDate &today);
// The young-horse dialog's date: a future date becomes today, a date before 36 months ago
// becomes 36 months ago plus one day.
QDate YoungHorseDialogDate(const QDate &picked, const QDate &today);
// The birth date the category step takes from the dialog: at most today and not before
// 36 months ago.
QDate YoungBirthDateFromDialog(const QDate &picked, const QDate &today);
// The message for a young horse's birth date out of range.
QString YoungBirthDateMessage(const QDate &today);
// The message for an adult born within the last three years (category step).
QString AdultBirthYearMessage(const QString &horseName, const QDate &today);

// The ration page's price line: the feed prices of the ration, and when the ration costs
// anything its costs per week and per month (then shown in red).
struct RationPriceLine {
    QString text;
    bool costly = false;
};
RationPriceLine RationPriceText(const THest &horse, int languageNumber);
// The costs per week and per month of a ration that costs `pricePerDay` a day, as the price
// line adds them after the price (".  (14,63 €/week,  62,70 €/maand)"); empty for a price of 0.
QString RationCostsPerWeekAndMonth(double pricePerDay, int languageNumber);
// The ration page's status line: the status, a carriage return and the body weight.
QString RationStatusText(const THest &horse);

// What the daily-gain field keeps of a typed text: digits and one decimal separator; a
// "," or "." becomes `separator`, a second one and any other character is dropped.
QString DailyGainTyped(const QString &text, QChar separator);
// The same with the decimal separator of the user's number format.
QString DailyGainTyped(const QString &text);
// What the expected-adult-weight field keeps of a typed text: its digits.
QString AdultWeightTyped(const QString &text);

// Reads a number typed by the user (either decimal separator); false when it is none.
bool ReadUserNumber(const QString &text, double &value);

}  // namespace havrion
