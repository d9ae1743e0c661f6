#pragma once
// Growth and body measures of a horse as plain functions: the growth curves of a young
// horse, today's weight of a young horse from its weighings, the body weight from chest
// girth and the girth for a weight, the date and age checks. THest builds its methods
// on these; the requirement calculation reads the expected daily gain from them.

#include <QDate>
#include <QString>

#include "foundation/nationaltables.h"

namespace havrion {

class TVektListe;

// The growth curve of a young horse: the French one under the French evaluation
// system, the NRC one under every other.
enum class Vekstkurve { Fransk, NRC };

// The curve of the energy and protein setting in force (NRC while none is in force).
Vekstkurve VekstkurveIKraft();

// Days from the birth date to the date (date minus birth date). A date that is not set
// counts as the day 0 of the date numbers (30 December 1899), as a stored 0 does.
double AlderIDager(const QDate &fodselsdato, const QDate &dato);

// Expected weight (kg) of a young horse `dager` days old whose expected adult weight is
// `voksenvekt`.
double TeoretiskVekt(Vekstkurve kurve, double dager, double voksenvekt);
// Expected daily gain (kg per day) at that age.
double TeoretiskTilvekst(Vekstkurve kurve, double dager, double voksenvekt);

// The same at a date, for a horse born on `fodselsdato`, on the curve in force.
double TeoretiskVekt(const QDate &fodselsdato, const QDate &aktuellDato, double voksenvekt);
double TeoretiskTilvekst(const QDate &fodselsdato, const QDate &aktuellDato, double voksenvekt);

// Today's weight of a young horse: the weight on its growth curve, unless the weighing
// list holds at least two weighings and the last one (in list order) is not dated
// before today; then that weighing's weight.
double DagensUngdyrvektFra(const TVektListe &vekter, const QDate &idag, double teoretiskVekt);

// The age in months the chest-girth formulas take: days since birth / 30 for a young
// horse, 19 (an adult) for every other category.
double BrystmalAlderManeder(bool ungdyr, const QDate &fodselsdato, const QDate &idag);

// Body weight (kg) from the chest girth (cm) for a horse of `manedAlder` months (see
// BrystmalAlderManeder) and the blood type, times the body-condition factor.
double KroppsVektFraBrystmal(double manedAlder, TBlodsType blodsType, double brystmal, double holdFaktor);

// The largest chest girth from 64 cm up whose body weight does not exceed `vekt`
// (64 when the weight at 65 cm already exceeds it); -1 when no girth below 360 cm
// gives a weight above `vekt`.
int EstimerBrystmal(double manedAlder, TBlodsType blodsType, double holdFaktor, double vekt);

// Date checks against today; months are calendar months.
// Born less than 36 months ago.
bool UngHestAlderOK(const QDate &fodselsdato, const QDate &idag);
// Born more than 36 months ago.
bool VoksenHestAlderOK(const QDate &fodselsdato, const QDate &idag);
// Mated within the last 12 months and not in the future.
bool ParringsDatoOK(const QDate &parringsDato, const QDate &idag);
// Foaled within the last 17 months and not in the future.
bool PartusDatoOK(const QDate &partusDato, const QDate &idag);
// Age in calendar years: the year of today minus the year of birth.
int BeregnVoksenAlder(const QDate &fodtDato, const QDate &idag);

// Intake rules shared by both horse models.
//
// Hours on pasture a day weighed by how much a horse eats in them: hours 1-3 count 1,
// 4-6 0.9, 7-9 0.8, 10-15 0.7, 16-22 0.5, later hours nothing; 0 for 0 or fewer hours.
double EffektivBeitetid(int timerBeiting);
// Dry matter eaten on pasture a day (kg): 0.002 kg per kg body weight per effective hour,
// times the pasture factor; for a horse that is not lactating the effective hours beyond
// 8 count half.
double DMBeiteinntak(bool lakterende, double vekt, double beitefaktor, double effektivBeitetid);
// The most dry matter a day as a percentage of body weight: on pasture 3.5 for a lactating
// mare and 2.5 for the others; otherwise a young horse 3.5 below 305 days, 3.0 below 549
// days and 2.5 after, a lactating mare 3.0, a horse in intense training 3.0, any other 2.5.
double MaxForTsProsent(bool paBeite, bool ungdyr, bool lakterende, bool intensTrening, qint64 alderDager);
// The least roughage dry matter a day per kg body weight: 0.01 for an adult; a young horse
// 0.0106 when it trains, else 0.0146 below 366 days and 0.012 after.
double MinGrovforTsFaktor(bool ungdyr, bool trener, qint64 alderDager);

}  // namespace havrion
