// The calculations of the XML horse: growth curve, weights, girth, intake limits, pasture,
// ages and states. Where the first horse model has the same rule, its function is used.
#include <algorithm>

#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/enproobj.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/vekst.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsescreenrules.h"

namespace havrion {
namespace {

// An invalid date becomes day 0, so that the date arithmetic below gets a real day for it.
QDate orDayZero(const QDate &date) { return date.isValid() ? date : DelphiToDate(0); }

// Carries the number over, not the name: both enums must keep their blood types in the same order,
// or the girth formulas get the wrong breed group.
TBlodsType firstModelBloodType(TBloodType type) { return TBlodsType(int(type)); }

}  // namespace

// Only a young horse is on the growth curve. In the other categories the date plays no part and
// the last weighing is the answer, 0 when there is none.
double THorse::TheoreticalBodyWeight(const QDate &actualDate) const
{
    if (m_data.AnimalCategory != TAnimalCategory::acYoung)
        return LastBodyWeight();
    return TeoretiskVekt(m_data.BirthDate, actualDate, m_data.ExpectedAdultWeight);
}

double THorse::TheoreticalGain(const QDate &actualDate) const
{
    if (m_data.AnimalCategory != TAnimalCategory::acYoung)
        return 0.0;
    return TeoretiskTilvekst(m_data.BirthDate, actualDate, m_data.ExpectedAdultWeight);
}

// With an expected adult weight of 500 kg the French curve gives 50 kg, the other 48.5 kg. Without
// an expected weight the French curve falls back to 50 kg, the other gives 0.
double THorse::GetBirthWeight() const
{
    const double a = m_data.ExpectedAdultWeight;
    if (VekstkurveIKraft() == Vekstkurve::Fransk)
        return a > 0 ? 0.1 * a : 50.0;
    return 0.097 * a;
}

double THorse::CalculateBodyWeight() const
{
    const double months =
        BrystmalAlderManeder(m_data.AnimalCategory == TAnimalCategory::acYoung, m_data.BirthDate, clock().today());
    return KroppsVektFraBrystmal(months, firstModelBloodType(m_breed.BloodType), m_data.ChestGirth,
                                 m_data.BodyConditionFactor);
}

// Goes the opposite way from CalculateBodyWeight, from the present weight to a girth, with the
// same age, blood type and condition factor. Change the inputs of the two together.
int THorse::CalculateChestGirth() const
{
    const double months =
        BrystmalAlderManeder(m_data.AnimalCategory == TAnimalCategory::acYoung, m_data.BirthDate, clock().today());
    const int girth =
        EstimerBrystmal(months, firstModelBloodType(m_breed.BloodType), m_data.BodyConditionFactor, BodyWeightNow());
    // No girth up to the largest gives more than the present weight: the largest girth.
    return girth < 0 ? 358 : std::min(girth, 358);
}

double THorse::LastBodyWeight() const
{
    const TWeight *last = m_bodyWeights.GetLast();
    return last ? last->Weight : 0.0;
}

double THorse::BodyWeightNow() const
{
    // A young horse weighs today's weight, weighed or not; an adult without a weighing its
    // expected adult weight.
    if (m_data.AnimalCategory == TAnimalCategory::acYoung)
        return m_dagensUngdyrVekt ? m_dagensUngdyrVekt->Weight : TheoreticalBodyWeight(clock().today());
    return m_bodyWeights.Count() == 0 ? m_data.ExpectedAdultWeight : LastBodyWeight();
}

// Two weighings are needed before one can replace the curve, because the first is the birth
// weighing. With two or more, a last weighing dated today or later wins; an older one leaves the
// theoretical weight standing.
void THorse::SettDagensUngdyrvekt()
{
    const QDate today = clock().today();
    double weight = TheoreticalBodyWeight(today);
    if (m_bodyWeights.Count() >= 2) {
        const TWeight *last = m_bodyWeights.GetLast();
        if (DateToDelphi(orDayZero(last->Date)) >= DateToDelphi(today))
            weight = last->Weight;
    }
    m_dagensUngdyrVekt = TWeight(today, weight);
}

double THorse::MaxDMIntake() const
{
    const TAnimalCategory c = m_data.AnimalCategory;
    // Work intensity counts only in the training category, so an intensity left from earlier has
    // no effect elsewhere. The result is a percentage of body weight: 2.5 for a 500 kg horse gives
    // 12.5.
    const double p =
        MaxForTsProsent(IsOnPasture(), c == TAnimalCategory::acYoung, c == TAnimalCategory::acLactating,
                        c == TAnimalCategory::acTraining && m_data.WorkIntensity == TWorkIntensity::wiIntense,
                        qint64(AlderIDager(m_data.BirthDate, clock().today())));
    return BodyWeightNow() * p / 100;
}

double THorse::MinRoughageDMIntake() const
{
    const bool young = m_data.AnimalCategory == TAnimalCategory::acYoung;
    const double r =
        MinGrovforTsFaktor(young, m_data.YoungHorseWorkIntensity != TYoungHorseWorkIntensity::wiYoungZeroTraining,
                           qint64(AlderIDager(m_data.BirthDate, clock().today())));
    const double weight = BodyWeightNow();
    if (weight > 0)
        return r * weight;
    // Reached when the present weight is not above 0, for example after a weighing of 0. The
    // minimum then rests on the curve or the expected adult weight instead of vanishing.
    return young ? r * TheoreticalBodyWeight(clock().today()) : r * m_data.ExpectedAdultWeight;
}

double THorse::PastureDMIntake() const
{
    return DMBeiteinntak(m_data.AnimalCategory == TAnimalCategory::acLactating, BodyWeightNow(),
                         m_data.UserDefPastureQualityFactor, EffectiveGrazingHours(m_data.HoursOnPasture));
}

int THorse::AdultAgeInYears(const QDate &birthDate) const { return BeregnVoksenAlder(birthDate, clock().today()); }

// One less than AgeInMonths counts, unlike the pregnancy and lactation months below, which take
// its count as it is.
int THorse::YoungHorseAgeInMonths() const { return AgeInMonths(orDayZero(m_data.BirthDate)) - 1; }
int THorse::PregnancyMonth() const { return AgeInMonths(orDayZero(m_data.MatingDate)); }
int THorse::LactationMonth() const { return AgeInMonths(orDayZero(m_data.PartusDate)); }

// Both bounds are exclusive: 0.101 is inside, 0.01 and 0.102 are not. ApplyHorseCategory relies on
// this to decide whether a maintenance horse keeps its work factor.
bool THorse::IsActiveHorse() const { return m_data.UserDefWorkFactor > 0.1009 && m_data.UserDefWorkFactor < 0.102; }

// Hours alone are not enough: without a pasture feed in the feed list the horse does not count as
// on pasture, and MaxDMIntake changes accordingly.
bool THorse::IsOnPasture() const
{
    return m_data.HoursOnPasture >= 1 && m_data.HoursOnPasture <= 24 && FeedList().HasPastureFeed();
}

FeedPtr THorse::GetFirstPastureFeed() const
{
    // First means first in the order of FeedNumbers; numbers that give no feed are passed over.
    for (int number : FeedList().FeedNumbers())
        if (FeedPtr feed = FeedList().GetFeed(number); feed && feed->FeedType() == TFeedType::pasture)
            return feed;
    return nullptr;
}

void THorse::BeregnBehov() const { qCDebug(lcHorseXml) << HorseXmlTexts::BeregnBehov; }

}  // namespace havrion
