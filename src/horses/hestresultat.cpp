// THest: the ration measured against the requirement (result, balance, limits and the
// deviation flags), the dry-matter limits, the pasture intake and the starch per meal.

#include <algorithm>
#include <cmath>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/hest.h"
#include "horses/hestfiler.h"
#include "horses/horsetexts.h"
#include "horses/vekst.h"

namespace havrion {
namespace {

constexpr int kFlagCount = 24;

bool isPasture(const TFor &feed) { return IForKlasse(BeiteKategorier, feed.Fortype()); }

// The optimum factor of a nutrient; a missing or zero factor counts as none (1.0).
double optimumFactor(int i)
{
    const double d = i >= 0 && i < int(nationalTables().MinIntakeDivisors.size())
                         ? nationalTables().MinIntakeDivisors[size_t(i)]
                         : 1.0;
    return d == 0.0 ? 1.0 : d;
}

double maxFactor(int i)
{
    return i >= 0 && i < int(nationalTables().MaxIntakeFactors.size()) ? nationalTables().MaxIntakeFactors[size_t(i)]
                                                                       : 0.0;
}

bool underNrc2007()
{
    const TEnergyProteinObj *ep = GlobalEPObject();
    return !ep || ep->Energiberegning() == TEnergyCalculation::nrc2007;
}

}  // namespace

void THest::Beregnresultat()
{
    const int count = Behov()->count();
    if (count == 0)
        return;
    const TForListe &ration = *ForListe();
    auto behov = [this](int i) { return Behov()->GetAnalyse(i); };
    auto nrc = [this](int i) { return NRC()->GetAnalyse(i); };
    // The minimum: the NRC value for a nutrient with an optimum factor, 85 % of the
    // requirement for one without.
    auto minimum = [&](int i) {
        const double d = optimumFactor(i);
        return behov(i) / d * (d == 1.0 ? 0.85 : 1.0);
    };

    // 1-2. Result and balance; the calcium to phosphorus ratio of the ration.
    for (int i = 0; i < count; ++i) {
        const double amount = ration.GiMengdeStoff(OldAnalysesupport().GetNutrientNameFromIndex(i));
        Resultat()->SetAnalyse(i, amount);
        Balanse()->SetAnalyse(i, amount - behov(i));
    }
    const double phosphorus = Resultat()->GetAnalyse(4);
    Resultat()->SetAnalyse(6, phosphorus != 0.0 ? Resultat()->GetAnalyse(3) / phosphorus : 0.0);
    Balanse()->SetAnalyse(6, Resultat()->GetAnalyse(6));

    // 3-7. Limits of energy, protein, lysine, calcium and the minerals and vitamins.
    Maxinntak()->SetAnalyse(0, behov(0) * maxFactor(0));
    Mininntak()->SetAnalyse(0, minimum(0));
    if (Kategori() == TDyreKategori::Trening && ArbeidsIntensitet() == TArbeidsIntensitet::Intens && underNrc2007())
        Mininntak()->SetAnalyse(0, behov(0) * 0.8);
    const bool growingOrLactating = Kategori() == TDyreKategori::Ungdyr || Kategori() == TDyreKategori::Lakterende;
    Maxinntak()->SetAnalyse(1, behov(1) * (growingOrLactating ? 1.53 : maxFactor(1)));
    Mininntak()->SetAnalyse(1, minimum(1));
    Maxinntak()->SetAnalyse(2, behov(2) * maxFactor(2));
    Mininntak()->SetAnalyse(2, minimum(2));
    Maxinntak()->SetAnalyse(3, behov(3) * 3.2);
    Mininntak()->SetAnalyse(3, minimum(3));
    const double dmIntake = DMIntake_NRC2007();
    for (int i = 4; i <= 19; ++i) {
        Maxinntak()->SetAnalyse(i, dmIntake * maxFactor(i));
        Mininntak()->SetAnalyse(i, minimum(i));
    }
    // 8. Country 46.
    if (HasPreferences() && preferences().GSpraakNr() == 46) {
        Mininntak()->SetAnalyse(4, nrc(4));
        Mininntak()->SetAnalyse(14, nrc(14) / 2);
        Maxinntak()->SetAnalyse(14, nrc(14) * 1.43);
    }
    // 9. The B vitamins from niacin on have no limits to speak of.
    for (int i = 20; i <= 23; ++i) {
        Maxinntak()->SetAnalyse(i, 10000);
        Mininntak()->SetAnalyse(i, 0);
    }
    // 10. Vitamin D.
    double perKg = 44;
    if (Kategori() == TDyreKategori::Ungdyr)
        perKg = UngDyrTrening() > TUngDyrTrening::YoungNoTraining ? 100 : 87;
    Maxinntak()->SetAnalyse(16, Vekt() * perKg);
    // 11. Calcium to phosphorus ratio.
    Maxinntak()->SetAnalyse(6, 4.0);
    Mininntak()->SetAnalyse(6, 1.0);
    // 12. Sodium.
    double sodium = nrc(7) * maxFactor(7);
    if (Kategori() == TDyreKategori::Trening && TreningsMengde() > 0.2)
        sodium /= 1.7;
    Maxinntak()->SetAnalyse(7, sodium);

    // 13-17. Flags.
    std::array<bool, 24> avvik{};
    for (int i = 0; i < std::min(count, kFlagCount); ++i) {
        const double r = Resultat()->GetAnalyse(i);
        avvik[size_t(i)] = !(Mininntak()->GetAnalyse(i) <= r && r <= Maxinntak()->GetAnalyse(i));
    }
    if (Maxinntak()->GetAnalyse(15) >= 0)
        avvik[15] = Resultat()->GetAnalyse(15) < Mininntak()->GetAnalyse(15);
    if (BrukerBeite()) {
        avvik[15] = false;
        avvik[16] = false;
    }
    if (avvik[13] && !avvik[21])
        avvik[13] = false;
    if (!avvik[13])
        avvik[21] = false;
    // Iron of roughage is taken up at half; only an excess counts. The ration is the
    // selected feeds, as for every other nutrient.
    const double trueIron =
        ration.GiMengdeStoff(QStringLiteral("Iron")) - 0.5 * ration.GiMengdeStoffIGrovfor(QStringLiteral("Iron"));
    avvik[8] = trueIron > Maxinntak()->GetAnalyse(8);
    SetAvvik(avvik);
}

double THest::MaxForTs() const
{
    const qint64 age = Fodselsdato().daysTo(clock().today());
    const double p =
        MaxForTsProsent(BrukerBeite(), Kategori() == TDyreKategori::Ungdyr, Kategori() == TDyreKategori::Lakterende,
                        Kategori() == TDyreKategori::Trening && ArbeidsIntensitet() == TArbeidsIntensitet::Intens, age);
    return Vekt() * p / 100;
}

double THest::MinGrovforTs() const
{
    const bool young = Kategori() == TDyreKategori::Ungdyr;
    const double r = MinGrovforTsFaktor(young, UngDyrTrening() > TUngDyrTrening::YoungNoTraining,
                                        Fodselsdato().daysTo(clock().today()));
    const double vekt = Vekt();
    if (vekt > 0)
        return r * vekt;
    return young ? r * TeoretiskVekt(clock().today()) : r * ForventetVoksenvekt();
}

bool THest::BrukerBeite() const
{
    return TimerBeiting() >= 1 && TimerBeiting() <= 24 && ForListe()->AntallBeitegrasValgt() > 0;
}

double THest::EffektivBeitetid() const { return havrion::EffektivBeitetid(TimerBeiting()); }

double THest::DMBeiteinntak() const
{
    return havrion::DMBeiteinntak(Kategori() == TDyreKategori::Lakterende, Vekt(), Beiteinntaksfaktor(),
                                  EffektivBeitetid());
}

double THest::BeiteInntak()
{
    for (TFor *feed : ForListe()->Liste()) {
        if (!isPasture(*feed))
            continue;
        // A pasture without dry matter cannot be given an amount; it keeps its kilos.
        if (feed->TorrStoff() <= 0)
            return 0;
        // Halves go to the even neighbour (the default rounding mode).
        feed->SetTildeltKg(std::nearbyint(DMBeiteinntak() / (feed->TorrStoff() / 100)));
        return feed->TildeltKg();
    }
    return 0;
}

QString THest::GiBeiteInfo() const
{
    return QString::number(TimerBeiting()) + QLatin1Char(' ') + horsetexts::Graastijd;
}

QString THest::MealStarchStatus() const
{
    const QList<TFor *> &feeds = ForListe()->Liste();
    const double vekt = Vekt();
    if (feeds.isEmpty() || !feeds.first()->HasStarch() || HestNoMeals() <= 0 || vekt <= 0)
        return {};
    QStringList meals;
    const int mealCount = std::min<int>(HestNoMeals(), int(feeds.first()->ForFordeling().size()));
    for (int j = 0; j < mealCount; ++j) {
        double starch = 0;
        for (const TFor *feed : feeds)
            starch += feed->GetNutrientValue(QStringLiteral("Starch")) * feed->ForFordeling()[size_t(j)];
        if (starch / vekt > 2.0)
            meals << QString::number(j + 1);
    }
    return meals.join(QStringLiteral(", "));
}

}  // namespace havrion
