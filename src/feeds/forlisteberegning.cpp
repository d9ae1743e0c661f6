// The calculations of a feed list: ration sums over the selected feeds, mixture sums over
// all feeds, the resultant feed of a mix, supplement units, rounding, selection, counts,
// order, sub-lists and the updates from another list.

#include <QSet>
#include <algorithm>
#include <cmath>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "feeds/forlisteberegning.h"
#include "feeds/forlistestart.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/storedchange.h"

namespace havrion {

namespace {

// GiMengdeStoff and InnholdPrKilo compare names exactly, so a string changed here stops matching
// and falls through to the plain nutrient lookup.
const QString TotalDM = QStringLiteral("Total_DM");
const QString RoughageDM = QStringLiteral("Roughage_DM");
const QString CalciumPhosphorusName = QStringLiteral("CalciumPhosporus");

// Kilos of salt per kilo of sodium.
constexpr double SaltFromSodium = 2.457;

// The sum of f(feed) over the feeds that pass the filter.
template <typename Filter, typename Value>
double sumOver(const QList<TFor *> &feeds, Filter filter, Value value)
{
    // An empty list, or one where no feed passes the filter, gives 0.0, so callers that divide by
    // a sum must test it first.
    double sum = 0.0;
    for (const TFor *feed : feeds)
        if (filter(*feed))
            sum += value(*feed);
    return sum;
}

template <typename Filter>
int countOf(const QList<TFor *> &feeds, Filter filter)
{
    int n = 0;
    for (const TFor *feed : feeds)
        if (filter(*feed))
            ++n;
    return n;
}

// A class is a set of categories held as bits; the feed belongs when its own category is among
// them.
bool inClass(const TFor &feed, TForKlasse klasse) { return IForKlasse(klasse, feed.Fortype()); }

// The last feed of the list with exactly the name; nullptr when none.
const TFor *lastNamesake(const TForListe &list, const QString &name)
{
    // Going from the back makes the first hit the last duplicate. The comparison is
    // case-sensitive, and the result points at the list's own feed, not at a copy.
    const QList<TFor *> &feeds = list.Liste();
    for (auto it = feeds.crbegin(); it != feeds.crend(); ++it)
        if ((*it)->Fornavn() == name)
            return *it;
    return nullptr;
}

}  // namespace

// The step is in grams, and 0 tells RundAvForVerdier to leave the feed alone. A horse of exactly
// 300 still counts as small: at 300 roughage goes in steps of 100 g, at 301 in steps of 250 g.
int RundAvSteg(TForkategorier category, double horseWeight)
{
    const bool large = horseWeight > 300;
    if (IForKlasse(GrovforKategorier, category))
        return large ? 250 : 100;
    if (IForKlasse(KraftforKategorier, category))
        return large ? 100 : 50;
    if (IForKlasse(TilskuddsforKategorier, category))
        return 5;
    return 0;
}

// The result lies above the amount even when the amount is already on a step: with step 250, both
// 1000 and 1100 become 1250.
double RundOppTilNesteSteg(double amount, double step)
{
    // Written as negated comparisons so that NaN is also returned unchanged, and a zero step never
    // reaches the division.
    if (!(amount > 0) || !(step > 0))
        return amount;
    // Amounts are decimals typed by the user: one that lies on a step (1.005 kg on 5 g)
    // must count as that many whole steps, not as one just below.
    const double steps = amount / step;
    const double nearest = std::round(steps);
    // The tolerance grows with the number of steps. For 1.005 kg, 1.005 * 1000 / 5 comes out just
    // below 201; it is taken as 201 and gives 202 * 5 = 1010 g, where a bare floor would give 200
    // and so 1005 g.
    const double whole = std::abs(steps - nearest) <= 1e-9 * std::max(1.0, nearest) ? nearest : std::floor(steps);
    return (whole + 1) * step;
}

// ---- Ration sums (selected feeds) ------------------------------------------------------

double TForListe::GiMengdeStoff(const QString &name) const
{
    const auto selected = [](const TFor &f) { return f.Valgt(); };
    if (name == TotalDM)
        return sumOver(feedsRead(), selected, [](const TFor &f) { return f.TorrstoffMengde(); });
    if (name == RoughageDM)
        return sumOver(
            feedsRead(), [](const TFor &f) { return f.Valgt() && inClass(f, GrovforKategorier); },
            [](const TFor &f) { return f.TorrstoffMengde(); });
    // Any other name is read as a nutrient content and weighted by the amount given: 3 kg with a
    // value of 10 adds 30.
    return sumOver(feedsRead(), selected, [&name](const TFor &f) { return f.GetNutrientValue(name) * f.TildeltKg(); });
}

double TForListe::GiMengdeStoffIGrovfor(const QString &name) const
{
    // The dry-matter sums are not kept per roughage: no amount (the program never asks).
    if (name == RoughageDM || name == TotalDM)
        return 0.0;
    return sumOver(
        feedsRead(), [](const TFor &f) { return f.Valgt() && inClass(f, GrovforKategorier); },
        [&name](const TFor &f) { return f.GetNutrientValue(name) * f.TildeltKg(); });
}

double TForListe::GiMengdeKraftfor() const
{
    // The sum is dry matter, not the weight as fed, unlike KiloFormiddelTotalt.
    return sumOver(
        feedsRead(), [](const TFor &f) { return f.Valgt() && inClass(f, KraftforKategorier); },
        [](const TFor &f) { return f.TorrstoffMengde(); });
}

double TForListe::GiMengdeTilskuddsFor() const
{
    return sumOver(
        feedsRead(), [](const TFor &f) { return f.Valgt() && inClass(f, TilskuddsforKategorier); },
        [](const TFor &f) { return f.TorrstoffMengde(); });
}

// The result has the unit of the sodium sum: 10 of sodium gives 24.57 of salt.
double TForListe::SaltInnhold() const { return GiMengdeStoff(QStringLiteral("Sodium")) * SaltFromSodium; }

double TForListe::RasjonsPris() const
{
    return sumOver(
        feedsRead(), [](const TFor &f) { return f.Valgt(); }, [](const TFor &f) { return f.Pris() * f.TildeltKg(); });
}

// ---- Mixture sums (all feeds) ------------------------------------------------------------

double TForListe::KiloFormiddelTotalt() const
{
    // Selection plays no part here. This total is the divisor for the contents per kilo of the
    // mix, so it must cover the same feeds as the sums it divides.
    return sumOver(
        feedsRead(), [](const TFor &) { return true; }, [](const TFor &f) { return f.TildeltKg(); });
}

double TForListe::GetTrueVitA() const
{
    // Roughages are left out, so this is lower than the plain vitamin A sum whenever they carry
    // any. A feed in both classes would still count once, since one filter tests both.
    return sumOver(
        feedsRead(), [](const TFor &f) { return inClass(f, KraftforKategorier) || inClass(f, TilskuddsforKategorier); },
        [](const TFor &f) { return f.GetNutrientValue(QStringLiteral("Vitamin_A")) * f.TildeltKg(); });
}

double TForListe::GetTrueIron() const
{
    return sumOver(
        feedsRead(), [](const TFor &) { return true; },
        [](const TFor &f) {
            const double iron = f.GetNutrientValue(QStringLiteral("Iron")) * f.TildeltKg();
            // Iron in roughage counts for half: 5 kg with a value of 200 adds 500, while the same
            // amount of a concentrate adds 1000.
            return inClass(f, GrovforKategorier) ? iron * 0.5 : iron;
        });
}

double TForListe::BlandingsTorrstoff() const
{
    // The dry matter of the mix as a percentage of its weight: 8.5 kg of dry matter in 10 kg gives
    // 85. A mix without any kilos reports 100, which also avoids dividing by zero.
    const double total = KiloFormiddelTotalt();
    if (total == 0)
        return 100.0;
    return sumOver(
               feedsRead(), [](const TFor &) { return true; }, [](const TFor &f) { return f.TorrstoffMengde(); }) *
           100.0 / total;
}

double TForListe::InnholdPrKilo(const QString &name) const
{
    const auto all = [](const TFor &) { return true; };
    // The ratio is taken between the two sums, not averaged over the feeds. With 2 kg at calcium 4
    // and phosphorus 2, and 1 kg at calcium 1 and phosphorus 3, it is 9 / 7, about 1.29. The kilos
    // would cancel out, so the total weight is not needed.
    if (name == CalciumPhosphorusName) {
        const double phosphorus = sumOver(feedsRead(), all, [](const TFor &f) {
            return f.GetNutrientValue(QStringLiteral("Phosphorus")) * f.TildeltKg();
        });
        // Without phosphorus there is no ratio, and 0 stands for that.
        if (!(phosphorus > 0))
            return 0.0;
        return sumOver(feedsRead(), all,
                       [](const TFor &f) { return f.GetNutrientValue(QStringLiteral("Calcium")) * f.TildeltKg(); }) /
               phosphorus;
    }
    const double total = KiloFormiddelTotalt();
    if (total == 0)
        return 0.0;
    // A mean weighted by kilos: 3 kg at 10 and 1 kg at 2 give 32 / 4 = 8.
    return sumOver(feedsRead(), all, [&name](const TFor &f) { return f.GetNutrientValue(name) * f.TildeltKg(); }) /
           total;
}

TFor *TForListe::ResultantForNode()
{
    // Only a list marked as a mix has a resultant feed, so callers must be ready for nullptr.
    if (!m_forBlanding)
        return nullptr;
    // The feed is made anew on each call and is not added to this list, so it does not enter the
    // sums computed below.
    auto *mix = new TFor(this);
    mix->SetFornavn(m_navn);
    mix->SetBrand(MyFeedBrand);
    mix->SetTorrStoff(BlandingsTorrstoff());
    // For a mix without kilos these values become 0, while the dry matter set above is 100.
    for (const char *name : OldAnalysisNames) {
        const QString key = QString::fromLatin1(name);
        mix->SetNutrientValue(key, InnholdPrKilo(key));
    }
    const double total = KiloFormiddelTotalt();
    mix->SetPris(total > 0 ? RasjonsPris() / total : 0.0);
    mix->SynkTForAnalyserFraFFeedVerdier();
    mix->SetNutrientDefinition(TNutrientAnalyse::Userdefined);
    return mix;
}

// ---- Supplement units, selection and amounts -----------------------------------------------

void TForListe::SettTilskuddsforTilGram()
{
    // The flag tells which unit the supplements' TildeltKg holds. Without this test a second call
    // would multiply again: 0.05 kg becomes 50 g, then 50000.
    if (m_tilskuddsforIgram)
        return;
    SetTilskuddsforIgram(true);
    for (TFor *feed : feedsRead())
        if (inClass(*feed, TilskuddsforKategorier))
            feed->SetTildeltKg(feed->TildeltKg() * 1000.0);
}

void TForListe::SettTilskuddsforTilKilo()
{
    // The reverse of SettTilskuddsforTilGram, under the same flag: 50 g goes back to 0.05 kg, and
    // a list already in kilos is not divided again.
    if (!m_tilskuddsforIgram)
        return;
    SetTilskuddsforIgram(false);
    for (TFor *feed : feedsRead())
        if (inClass(*feed, TilskuddsforKategorier))
            feed->SetTildeltKg(feed->TildeltKg() / 1000.0);
}

void TForListe::SlettValg()
{
    for (TFor *feed : feedsRead())
        feed->SetValgt(false);
}

void TForListe::SlettValgVedVisning()
{
    // A list owned by a horse keeps its selection when shown.
    const ForListeOwner *eier = listOwner();
    if (eier && eier->forListeOwnerKind() == ForListeOwner::Horse)
        return;
    const QList<TFor *> &feeds = feedsRead();
    if (std::none_of(feeds.cbegin(), feeds.cend(), [](const TFor *feed) { return feed->Valgt(); }))
        return;
    // This must be asked before the selection is cleared, since clearing could itself count as a
    // change. Only a list that was unchanged gets a new start state; otherwise earlier changes
    // would be absorbed and no longer show.
    const bool unchanged = !ForListeChangedSinceStart(*this);
    SlettValg();
    if (unchanged)
        KeepForListeStart(*this);
}

void TForListe::VelgAlle()
{
    for (TFor *feed : feedsRead())
        feed->SetValgt(true);
}

void TForListe::NullstillForMengder()
{
    for (TFor *feed : feedsRead())
        feed->SetTildeltKg(0.0);
}

void TForListe::SelectBrandedFeeds(const QString &brand)
{
    // Feeds of other brands are deselected as well, so an earlier selection does not survive. The
    // match is case-sensitive, unlike in NoBrandedFeedsFromList.
    for (TFor *feed : feedsRead())
        feed->SetValgt(feed->Brand() == brand);
}

void TForListe::Kopiervalg(const TForListe &other)
{
    // Feeds without a namesake keep their selection and amount. Amounts are copied as they stand,
    // so both lists must hold supplements in the same unit.
    for (TFor *feed : feedsRead())
        if (const TFor *namesake = lastNamesake(other, feed->Fornavn())) {
            feed->SetValgt(namesake->Valgt());
            feed->SetTildeltKg(namesake->TildeltKg());
        }
}

void TForListe::RundAvForVerdier(double horseWeight)
{
    for (TFor *feed : feedsRead()) {
        // The amounts are replaced in place, and a rounded amount lies on a step, so a second call
        // lifts it by one more step: for a horse of 500, 1.1 kg of roughage becomes 1.25 kg, then
        // 1.5 kg.
        const int stepGrams = RundAvSteg(feed->Fortype(), horseWeight);
        // Feeds without an amount stay at zero instead of being lifted to the first step.
        if (stepGrams == 0 || !(feed->TildeltKg() > 0))
            continue;
        // Supplements held in grams are rounded in grams.
        const bool grams = m_tilskuddsforIgram && inClass(*feed, TilskuddsforKategorier);
        // Both branches agree on the weight: 12 g on a step of 5 becomes 15, and 0.012 kg becomes
        // 0.015.
        if (grams)
            feed->SetTildeltKg(RundOppTilNesteSteg(feed->TildeltKg(), stepGrams));
        else
            feed->SetTildeltKg(RundOppTilNesteSteg(feed->TildeltKg() * 1000.0, stepGrams) / 1000.0);
    }
}

// ---- Counts and finds -----------------------------------------------------------------------

int TForListe::AntallGrovfor() const
{
    return countOf(feedsRead(), [](const TFor &f) { return inClass(f, GrovforKategorier); });
}

int TForListe::AntallKraftfor() const
{
    return countOf(feedsRead(), [](const TFor &f) { return inClass(f, KraftforKategorier); });
}

int TForListe::AntallTilskuddsfor() const
{
    return countOf(feedsRead(), [](const TFor &f) { return inClass(f, TilskuddsforKategorier); });
}

int TForListe::AntallEgneFor() const
{
    return countOf(feedsRead(), [](const TFor &f) { return inClass(f, EgetforKategorier); });
}

int TForListe::AntallValgteFor() const
{
    return countOf(feedsRead(), [](const TFor &f) { return f.Valgt(); });
}

int TForListe::AntallBeitegras() const
{
    return countOf(feedsRead(), [](const TFor &f) { return inClass(f, BeiteKategorier); });
}

int TForListe::AntallBeitegrasValgt() const
{
    return countOf(feedsRead(), [](const TFor &f) { return f.Valgt() && inClass(f, BeiteKategorier); });
}

TFor *TForListe::ValgtBeitegrasNode() const
{
    // With several selected pastures, the first in list order is returned.
    for (TFor *feed : feedsRead())
        if (feed->Valgt() && inClass(*feed, BeiteKategorier))
            return feed;
    return nullptr;
}

bool TForListe::UfordeltForFinnes() const
{
    for (const TFor *feed : feedsRead())
        if (feed->IkkefordeltMengde() > 0)
            return true;
    return false;
}

int TForListe::NoGenericFeeds() const
{
    return countOf(feedsRead(), [](const TFor &f) { return f.GetBrandText() == feedxmltexts::AlgemeenVoeder; });
}

int TForListe::NoBrandedFeeds() const
{
    // Whatever is neither generic nor the user's own counts as branded, so this and NoGenericFeeds
    // need not add up to the whole list.
    return countOf(feedsRead(), [](const TFor &f) {
        const QString text = f.GetBrandText();
        return text != feedxmltexts::AlgemeenVoeder && text != feedxmltexts::MijnVoeders;
    });
}

int TForListe::NoBrandedFeedsFromList(const QStringList &brands) const
{
    return countOf(feedsRead(), [&brands](const TFor &f) { return brands.contains(f.Brand(), Qt::CaseInsensitive); });
}

QString TForListe::GiEForNavnStreng(int /*index*/) const
{
    // Finds the lowest positive number not yet used as a feed name: with 1, 2 and 4 taken it
    // returns 3, and for an empty list 1. The set is finite, so the loop ends.
    QSet<QString> names;
    for (const TFor *feed : feedsRead())
        names.insert(feed->Fornavn());
    int n = 1;
    while (names.contains(QString::number(n)))
        ++n;
    return QString::number(n);
}

// ---- Order and sub-lists ----------------------------------------------------------------------

void TForListe::AutoSorter()
{
    // Pasture, the other roughages, concentrates, grains, supplements.
    static constexpr std::array<TForKlasse, 5> groups = {BeiteKategorier, feedClassOf({1, 2, 6}), feedClassOf({3, 7}),
                                                         feedClassOf({8}), TilskuddsforKategorier};
    // The new order replaces the whole list, so each feed must land in it exactly once. The groups
    // must therefore not overlap, or a feed would be entered twice. Within a group the old order
    // holds: categories 8, 7, 1, 3 become 1, 7, 3, 8.
    QList<TFor *> sorted;
    sorted.reserve(feedsRead().size());
    TForKlasse placed = 0;
    for (TForKlasse group : groups) {
        for (TFor *feed : feedsRead())
            if (IForKlasse(group, feed->Fortype()))
                sorted.append(feed);
        // Collects the categories already handled, so the last pass picks up just the feeds that
        // no group took.
        placed = TForKlasse(placed | group);
    }
    // Feed mixes, other feeds and anything else keep their order after the five groups.
    for (TFor *feed : feedsRead())
        if (!IForKlasse(placed, feed->Fortype()))
            sorted.append(feed);
    // An order that is already right causes no reset signals.
    if (sorted == feedsRead())
        return;
    // Read once, so that the two signals always come as a pair or not at all.
    const bool announce = !FileReadInProgress();
    if (announce)
        emit feedsAboutToBeReset();
    // Only the pointers change places; the feeds themselves stay, so pointers to them held
    // elsewhere remain valid.
    feedsRead() = sorted;
    if (announce)
        emit feedsReset();
}

std::unique_ptr<TForListe> TForListe::LagSubForliste(TForKlasse categories) const
{
    // The sub-list has no owner and holds copies made for it, so changes to its feeds do not touch
    // this list.
    auto sub = std::make_unique<TForListe>(nullptr);
    // The copies keep their values, so the sub-list states the setting they are in.
    sub->SetEnergiRecordData(EnergiRecord());
    sub->SetEPString(sub->GenerateEPString());
    for (const TFor *feed : feedsRead())
        if (IForKlasse(categories, feed->Fortype()))
            sub->Add(feed->Autokopier(sub.get()));
    // Callers get nullptr, not an empty list, when no feed is in the categories.
    if (sub->AntallFor() == 0)
        return nullptr;
    return sub;
}

// ---- Updates from another list ------------------------------------------------------------------

void TForListe::KorrigerAnalyser(const TForListe &reference)
{
    // Lists with different SpraakNr are left wholly alone, the date included.
    if (feedsRead().isEmpty() || m_spraakNr != reference.SpraakNr())
        return;
    for (TFor *feed : feedsRead()) {
        // Own feeds carry no server number (0 or below) and match nothing.
        if (feed->VendrelID() <= 0)
            continue;
        const TFor *source = nullptr;
        // The first feed with the number wins, whereas the matches by name take the last.
        for (const TFor *candidate : reference.Liste())
            if (candidate->VendrelID() == feed->VendrelID()) {
                source = candidate;
                break;
            }
        if (!source)
            continue;
        // The source flags first, so the nutrients written next carry them.
        feed->SetNutrAnString(source->NutrAn());
        feed->UpdateNutrientValuesFromSourceFeed(*source);
        feed->SetEnhetsvekt(source->Enhetsvekt());
        feed->SetTorrStoff(source->TorrStoff());
        feed->SetFornummer(source->Fornummer());
        feed->SetKarotenRikt(source->KarotenRikt());
        feed->SetKanIkkeEndres(source->KanIkkeEndres());
        feed->SetKommersieltFor(source->KommersieltFor());
        feed->SetOrigin(source->Origin());
        feed->SetUserText(source->UserText());
        feed->SetFeedUrl(source->FeedUrl());
    }
    // The date is taken over even when no feed found a match.
    m_endretDato = reference.EndretDato();
}

bool TForListe::KorrigerEnForPris(const TFor &source)
{
    // Every feed with the name gets the price, and the result tells that the name was found, even
    // if the price was already the same.
    bool changed = false;
    for (TFor *feed : feedsRead())
        if (feed->Fornavn() == source.Fornavn()) {
            feed->SetPris(source.Pris());
            changed = true;
        }
    return changed;
}

void TForListe::KorrigerForPriser(const TForListe &reference)
{
    // If the reference holds a name twice, its last price counts; feeds it lacks keep their own
    // price.
    for (TFor *feed : feedsRead())
        if (const TFor *namesake = lastNamesake(reference, feed->Fornavn()))
            feed->SetPris(namesake->Pris());
}

void TForListe::AddNonExistingFeeds(const TForListe &donor)
{
    // An empty list stays empty instead of being filled from the donor.
    if (feedsRead().isEmpty())
        return;
    // The lookup runs against the growing list, so a name that occurs twice in the donor is added
    // once, from its first feed.
    for (const TFor *feed : donor.Liste())
        if (!FinnForNodeFraNavn(feed->Fornavn()))
            Add(feed->Autokopier(this));
}

}  // namespace havrion
