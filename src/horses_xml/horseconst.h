#pragma once
// The enumerations of the XML horse model with the fixed English words that its files and
// reports use, the texts of this model, and two small rules that belong with them:
// effective grazing hours and the plausibility of a horse's dates.

#include <QDate>
#include <QString>
#include <QStringList>

#include "foundation/feedconstants.h"
#include "foundation/sharedtexts.h"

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
inline const QString Journaal = QStringLiteral("Journaal");
inline const QString Other = QStringLiteral("Other");
inline const QString GeefAfstamming = QStringLiteral("Geef afstamming gegevens");
inline const QString Property = QStringLiteral("Property");
inline const QString Waarde = QStringLiteral("Waarde");
inline const QString NaamAfstamming = QStringLiteral("Naam afstamming");
inline const QString VolwassenMannelijk = QStringLiteral("Volwassen mannelijk gewicht");
inline const QString VolwassenVrouwelijk = QStringLiteral("Volwassen vrouwelijk gewicht");
inline const QString KiloRange = QStringLiteral(" (100 - 1200 kg)");
inline const QString Bloedtype = QStringLiteral("Bloedtype");
inline const QString Ontbrekende = QStringLiteral("Ontbrekende ");
inline const QString Fout = QStringLiteral("Fout");
inline const QString VerwachtVolwassenGewicht = QStringLiteral("Verwacht volwassen gewicht");
inline const QString SaveBreed = QStringLiteral("Save breed data");
inline const QString Cancel = QStringLiteral("Cancel");
inline const QString Trainingsintensiteit = QStringLiteral("Trainingsintensiteit");
inline const QString Graastijd = QStringLiteral("Graastijd (uren/dag)");
inline const QString Geboren = QStringLiteral("Geboren");
inline const QString Toename = QStringLiteral("Toename");
inline const QString KgPerDag = QStringLiteral("kg/dag");
inline const QString Maand = QStringLiteral("maand");
inline const QString GegevensOver = QStringLiteral("Gegevens over");
inline const QString Dagen = QStringLiteral("Dagen");
inline const QString Jaar = QStringLiteral("Jaar");
inline const QString ArbeidsOfTraining = QStringLiteral("Arbeids- of trainingsintensiteit");
inline const QString ActiefPaard = QStringLiteral("Actief paard");
inline const QString LichGewicht = QString(sharedtexts::LichGewicht);
inline const QString SnelleToename =
    QStringLiteral("Een snelle gewichtstoename is gekozen: De Energievoorziening is met 25% toegenomen");
inline const QString Dekdatum = QStringLiteral("Dekdatum");
inline const QString Geboortedatum = QStringLiteral("Geboortedatum");
inline const QString HogerActiviteit =
    QStringLiteral("Hoger activiteitsniveau geselecteerd. Energiebehoefte toegenomen met 10%");
inline const QString Rantsoen = QString(sharedtexts::Rantsoen);
inline const QString EnergieEiwit = QStringLiteral("Energie-en eiwit leveren");
inline const QString PaardenType = QStringLiteral("Paarden type");
inline const QString CurveLichaamsgewicht = QStringLiteral("Curve voor lichaamsgewicht");
inline const QString AanmaakDatum = QStringLiteral("Aanmaak Datum");
inline const QString Datum = QStringLiteral("Datum");
inline const QString Behoefte = QStringLiteral("Behoefte");
inline const QString Voeders = QStringLiteral("voeder(s)");
inline const QString HoeveelheidInKg = QStringLiteral("Hoeveelheid in kg als niet anders wordt aangegeven");
inline const QString Voedingsspecialist = QStringLiteral("Voedingsspecialist");
inline const QString Voederlijst = QStringLiteral("Voederlijst");
inline const QString HestirLagtInn = QStringLiteral("Hester lagt inn");
inline const QString BeregnBehov = QStringLiteral("THorse.BeregnBehov");
}  // namespace HorseXmlTexts

}  // namespace havrion
