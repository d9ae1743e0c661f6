#pragma once
// The enumerations of the XML horse model with the fixed English words that its files and
// reports use, the texts of this model, and two small rules that belong with them:
// effective grazing hours and the plausibility of a horse's dates.

#include <QDate>
#include <QString>
#include <QStringList>

#include "foundation/feedconstants.h"

namespace havrion {

// The members keep their order: the files of the first model and the copies from it rely
// on the positions.
enum class TBloodType : quint8 { btColdBlood, btWarmBlood, btFullBlood };
enum class TAnimalCategory : quint8 { acYoung, acMaintenance, acTraining, acPregnant, acLactating, acBreedingMale };
enum class TWorkIntensity : quint8 { wiLigth, wiModerate, wiHard, wiIntense };
enum class TYoungHorseWorkIntensity : quint8 {
    wiYoungZeroTraining,
    wiYoungLightTraining,
    wiYoungModerateTraining,
    wiYoungMaxTraining
};
enum class TYoungHorseWeightGainRate : quint8 { wgNormal, wgFast };
enum class TSex : quint8 { seMale, seFemale, seCastrate };
enum class THorseImageSource : quint8 { hiCaveHorse, hiBreedHorse, hiUserHorse };

// The words written into files: "Ligth" and "Stallion" are spelled as the files have them.
QString BloodTypeText(TBloodType value);
QString AnimalCategoryText(TAnimalCategory value);
QString WorkIntensityText(TWorkIntensity value);
QString YoungHorseWorkIntensityText(TYoungHorseWorkIntensity value);
QString YoungHorseWeightGainRateText(TYoungHorseWeightGainRate value);
QString SexText(TSex value);
QString HorseImageSourceText(THorseImageSource value);
// 0 "Thin", 1 "Average", 2 "Fat"; empty for any other number.
QString BodyConditionText(int value);

// Exact comparison with each member's word; the last equal member wins and a text that
// matches none gives the first member.
TBloodType BloodTypeFromText(const QString &text);
TAnimalCategory AnimalCategoryFromText(const QString &text);
TWorkIntensity WorkIntensityFromText(const QString &text);
TYoungHorseWorkIntensity YoungHorseWorkIntensityFromText(const QString &text);
TYoungHorseWeightGainRate YoungHorseWeightGainRateFromText(const QString &text);
TSex SexFromText(const QString &text);
THorseImageSource HorseImageSourceFromText(const QString &text);

// The words of each enumeration in member order (for pick lists).
QStringList BloodTypeTexts();

// Kilos of dry matter per kilo of body weight per effective grazing hour, for lactating
// mares and for every other horse.
inline constexpr double PastureIntakeRateLactating = 0.002;
inline constexpr double PastureIntakeRate = 0.002;

// Feeds of these types are shown in grams, all others in kilograms.
inline constexpr TFeedClass GramFeedTypes = feedClassOf({int(TFeedType::vitminmix)});
bool IsGramFeedType(TFeedType type);

// Hours on pasture a day weighed by how much a horse eats in them: hours 1-3 count 1,
// 4-6 0.9, 7-9 0.8, 10-15 0.7, 16-22 0.5, later hours nothing. 0 for 0 or fewer hours.
double EffectiveGrazingHours(int hours);

// Plausibility of a date against today: kind 0 born less than 36 months ago, 1 more than
// 36 months ago, 2 within the last 12 months and not in the future, 3 the same with 17
// months; any other kind false. A date that is not set counts as 30 December 1899.
bool IsValidHorseDate(int kind, const QDate &date);
bool IsValidHorseDate(int kind, const QDate &date, const QDate &today);

// The program's own texts of the XML horse model (language resources of this build).
namespace HorseXmlTexts {
extern const QString BeregnBehov;
}  // namespace HorseXmlTexts

}  // namespace havrion
