// The feeding pages' sources over a THest (see hestfeedingsource.h).

#include "horses/hestfeedingsource.h"

#include <algorithm>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/forrapporter.h"
#include "feeds/unknownvalues.h"
#include "foundation/analysearray.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/rationview.h"
#include "horses/stall.h"

namespace havrion {

// The two functions are kept and not called here. They are asked again at each question, so the
// answers follow the lists the program has at that moment. The feed choice works on the same horse
// and stable as this source.
THestFeedingSource::THestFeedingSource(THest &horse, TStall *stall,
                                       std::function<std::vector<TForListe *>()> otherLists,
                                       std::function<QString()> openSourceListName)
    : m_horse(horse), m_stall(stall), m_otherLists(std::move(otherLists)),
      m_openSourceListName(std::move(openSourceListName)), m_choice(std::make_unique<FeedChoice>(horse, stall))
{}

THestFeedingSource::~THestFeedingSource() = default;

// ---- Feed choice ---------------------------------------------------------------------------

QString THestFeedingSource::prepareChoice() { return m_choice->Prepare(); }

Outcome THestFeedingSource::includeMissingFeeds() { return m_choice->IncludeMissing(); }

bool THestFeedingSource::hasShownList() const { return m_choice->shownList() != nullptr; }

// No shown list gives an empty name, the same text as a list without a name; hasShownList() tells
// the two apart.
QString THestFeedingSource::shownListName() const
{
    return m_choice->shownList() ? m_choice->shownList()->ForlisteNavn() : QString();
}

// Built anew on each call from the list shown at that moment; without one the tree is an empty
// node.
FeedTreeNode THestFeedingSource::buildShownTree()
{
    return m_choice->shownList() ? BuildFeedTree(*m_choice->shownList()) : FeedTreeNode{};
}

void THestFeedingSource::countSelected(FeedTreeNode &tree) { CountSelectedFeeds(tree); }

void THestFeedingSource::toggleFeed(const FeedTreeNode &feed) { m_choice->Toggle(feed.feed); }

void THestFeedingSource::resetChoice() { m_choice->Reset(); }

bool THestFeedingSource::grazingHoursWanted(bool pastureBoxVisible, int pastureHours) const
{
    return m_choice->GrazingHoursWanted(pastureBoxVisible, pastureHours);
}

FeedChoiceCheck THestFeedingSource::okChoice() { return m_choice->Ok(); }

void THestFeedingSource::closeChoice(bool cancel) { m_choice->Close(cancel); }

QStringList THestFeedingSource::horseFeedNames() const { return m_choice->HorseFeedNames(); }

// The row counts in the names of horseFeedNames(), where a horse without feeds still has a
// placeholder row. The count is therefore tested before the row goes to the feed choice, and the
// empty reason leaves nothing to tell the user.
Result<QString> THestFeedingSource::horseFeedToRemove(int row) const
{
    if (m_horse.ForListe()->AntallFor() == 0)
        return Fail(QString());  // the placeholder
    return m_choice->HorseFeedToRemove(row);
}

// Keeps the same guard as horseFeedToRemove(), so the placeholder row cannot reach the feed choice
// as a feed.
bool THestFeedingSource::removeHorseFeed(int row)
{
    if (m_horse.ForListe()->AntallFor() == 0)
        return false;  // the placeholder
    return m_choice->RemoveHorseFeed(row);
}

bool THestFeedingSource::pastureOffered() const { return m_choice->ShownHasSelectedPasture(); }

void THestFeedingSource::showStableList()
{
    // Without a stable nullptr goes on as the list. The false marks the stable's own list;
    // showOtherList() passes true.
    m_choice->ShowListForChoice(m_stall ? m_stall->ForListe() : nullptr, false);
}

QStringList THestFeedingSource::otherListNames() const
{
    return OtherListNames(m_otherLists ? m_otherLists() : std::vector<TForListe *>{},
                          m_stall ? m_stall->ForListe() : nullptr);
}

// The number is worked out over otherListNames() as it is now, so it fits only names fetched while
// the same lists exist. Without a function for the open-source list the name looked for is empty.
int THestFeedingSource::preselectedOtherList() const
{
    return PreselectedOtherList(otherListNames(), m_openSourceListName ? m_openSourceListName() : QString());
}

// Takes the first list with exactly this name, so of two lists with the same name the later one
// cannot be reached here. Empty entries are skipped, and without a match the shown list stays as
// it is.
bool THestFeedingSource::showOtherList(const QString &name)
{
    for (TForListe *list : m_otherLists ? m_otherLists() : std::vector<TForListe *>{})
        if (list && list->ForlisteNavn() == name) {
            m_choice->ShowListForChoice(list, true);
            return true;
        }
    return false;
}

// Ends in three ways: no stable fails with an empty reason, a name the stable's list does not have
// fails with a text for the user, and a found feed gives its report.
Result<QString> THestFeedingSource::stableFeedReport(const QString &name) const
{
    if (!m_stall)
        return Fail(QString());
    const TFor *feed = m_stall->ForListe()->FinnForNodeFraNavn(name);
    if (!feed)
        return Fail(horsetexts::NietOpStallijst);
    return GetAnalyserCompleteAsHTML(*feed);
}

bool THestFeedingSource::grazes() const { return m_horse.BrukerBeite(); }

// ---- Pasture ---------------------------------------------------------------------------------

int THestFeedingSource::pastureHours() const { return std::clamp(m_horse.TimerBeiting(), 0, 24); }

// The hours go on as they were given. The range is kept on reading, where pastureHours() turns a
// stored 30 into 24 and a stored -2 into 0.
void THestFeedingSource::setPastureHours(int hours) { m_horse.SetTimerBeiting(hours); }

double THestFeedingSource::pastureFactor() const { return m_horse.Beiteinntaksfaktor(); }

void THestFeedingSource::setPastureFactor(double factor) { m_horse.SetBeiteinntaksfaktor(factor); }

// The two lists are judged differently: the shown list must have exactly one pasture grass
// selected, while in the horse's own list one or more will do. With two in the shown list and none
// in the horse's the grass is missing; with two and one it is not.
bool THestFeedingSource::pastureGrassMissing() const
{
    const TForListe *shown = m_choice->shownList();
    const bool shownHasOne = shown && shown->AntallBeitegrasValgt() == 1;
    return !shownHasOne && m_horse.ForListe()->AntallBeitegrasValgt() == 0;
}

PastureIntake THestFeedingSource::pastureIntake() { return ShowPastureIntake(m_horse, m_choice->shownList()); }

// ---- Allocation ------------------------------------------------------------------------------

int THestFeedingSource::feedCount() const { return m_horse.ForListe()->AntallFor(); }

// Row is the place in the horse's own feed list, as in the other row functions of allocation and
// ration. A row without a feed gives an empty text or 0, so the page can ask without testing
// first.
QString THestFeedingSource::feedName(int row) const
{
    const TFor *feed = m_horse.ForListe()->GetFor(row);
    return feed ? feed->Fornavn() : QString();
}

double THestFeedingSource::cellAmount(int row) const
{
    const TFor *feed = m_horse.ForListe()->GetFor(row);
    return feed ? MengdeICelle(*feed) : 0.0;
}

QString THestFeedingSource::cellUnit(int row) const
{
    const TFor *feed = m_horse.ForListe()->GetFor(row);
    return feed ? MengdeEnhet(*feed) : QString();
}

// False means that nothing was stored: no feed at the row, or a typed amount that was refused.
bool THestFeedingSource::storeCellAmount(int row, double typed)
{
    TFor *feed = m_horse.ForListe()->GetFor(row);
    if (!feed || !LagreMengdeFraCelle(*feed, typed))
        return false;
    // Set only after the amount was taken, so a refused amount does not mark the list as changed.
    m_horse.ForListe()->SetEndretDato(clock().now());
    return true;
}

// True says only that the row has a feed, not that the step changed its amount.
bool THestFeedingSource::spinFeed(int row, bool up)
{
    TFor *feed = m_horse.ForListe()->GetFor(row);
    if (!feed)
        return false;
    SpinnerStep(*m_horse.ForListe(), *feed, up);
    return true;
}

// Both pointers must be valid when the row has a feed. On false neither text is touched.
bool THestFeedingSource::feedReport(int row, QString *html, QString *caption) const
{
    const TFor *feed = m_horse.ForListe()->GetFor(row);
    if (!feed)
        return false;
    *html = GetAnalyserCompleteAsHTML(*feed);
    *caption = feed->Fornavn();
    return true;
}

bool THestFeedingSource::hasKilos() const { return m_horse.ForListe()->KiloFormiddelTotalt() > 0; }

void THestFeedingSource::computeForAllocation() { m_horse.Beregnet(); }

// The same calculation as computeForAllocation() and computeRation(): the pages have separate
// calls, but each ends in Beregnet().
void THestFeedingSource::computeResult() { m_horse.Beregnet(); }

void THestFeedingSource::adjustPasture() { JusterBeiteInntak(m_horse); }

RationProfile THestFeedingSource::rationProfile() const { return BeregnRationProfile(m_horse); }

QImage THestFeedingSource::nutrientImage()
{
    // Drawn first, because the image is fetched from the horse by a separate call and would
    // otherwise be the one from an earlier drawing.
    m_horse.DrawGraphicRationImage();
    return m_horse.bmpNutrientGraphics();
}

DMAllocation THestFeedingSource::dryMatterCheck() const { return BeregnDMAllocation(m_horse); }

QStringList THestFeedingSource::nutrientRatios() const { return NutrientRatioLines(m_horse); }

// ---- Ration ----------------------------------------------------------------------------------

QString THestFeedingSource::horseName() const { return m_horse.Navn(); }

void THestFeedingSource::computeRation() { m_horse.Beregnet(); }

double THestFeedingSource::rationPrice() const { return m_horse.ForListe() ? m_horse.ForListe()->RasjonsPris() : 0.0; }

QString THestFeedingSource::rationAmountText(int row) const
{
    const TFor *feed = m_horse.ForListe()->GetFor(row);
    if (!feed)
        return QString();
    // Feeds of the supplement categories are shown in grams, the others in kilos: 0.05 kg reads as
    // 50.0 g, 2.5 kg as 2.5 kg. Both units are three characters long with their blanks, so the
    // feed names after them line up.
    const QString amount = IForKlasse(TilskuddsforKategorier, feed->Fortype())
                               ? FloatToFixedPadded(5, 1, feed->TildeltKg() * 1000.0) + QStringLiteral("  g")
                               : FloatToFixedPadded(5, 1, feed->TildeltKg()) + QStringLiteral(" kg");
    return amount + QStringLiteral("  ") + feed->Fornavn();
}

QString THestFeedingSource::rationDayPriceText(int row) const
{
    const TFor *feed = m_horse.ForListe()->GetFor(row);
    if (!feed)
        return QString();
    // The price is per kilo, so 0.30 for a feed of 5 kg gives 1.50 for the day. A price of 0 shows
    // as a bare 0, padded to the same width of 6.
    return feed->Pris() != 0.0 ? FloatToFixedPadded(6, 2, feed->Pris() * feed->TildeltKg())
                               : PadLeftToWidth(QStringLiteral("0"), 6);
}

// A result of 0 can mean a feed without a price or a row without a feed.
double THestFeedingSource::feedPrice(int row) const
{
    const TFor *feed = m_horse.ForListe()->GetFor(row);
    return feed ? feed->Pris() : 0.0;
}

bool THestFeedingSource::setFeedPrice(int row, double price)
{
    TFor *feed = m_horse.ForListe()->GetFor(row);
    if (!feed)
        return false;
    feed->SetPris(price);
    return true;
}

namespace {

// True when the horse's ration's sum of the nutrient rests on unknown figures.
bool restsOnUnknown(const THest &horse, int index)
{
    // Without a feed list there is no sum to doubt, so the answer is false.
    return horse.ForListe() && RationNutrientUnknown(*horse.ForListe(), index);
}

}  // namespace

QStringList THestFeedingSource::nutrientLines() const
{
    QStringList lines;
    for (int index : RationNutrientIndexes(nationalTables().UseNutrientInRation)) {
        // A missing requirement or result array counts as 0, and the line is still written.
        const double requirement = m_horse.Behov() ? m_horse.Behov()->GetAnalyse(index) : 0.0;
        const double result = m_horse.Resultat() ? m_horse.Resultat()->GetAnalyse(index) : 0.0;
        lines << NutrientLineText(NationalNutrientName(index), result, requirement, restsOnUnknown(m_horse, index));
    }
    return lines;
}

NutrientLineShade THestFeedingSource::nutrientShade(int line) const
{
    const QList<int> indexes = RationNutrientIndexes(nationalTables().UseNutrientInRation);
    // Tested before the lookup below: a line outside the list has no nutrient and gets no shade.
    if (line < 0 || line >= indexes.size())
        return NutrientLineShade::Plain;
    const int index = indexes[line];
    const double requirement = m_horse.Behov() ? m_horse.Behov()->GetAnalyse(index) : 0.0;
    const double result = m_horse.Resultat() ? m_horse.Resultat()->GetAnalyse(index) : 0.0;
    // nutrientDeviates() takes the line and the other arguments belong to the nutrient index; the
    // two numbers must not be swapped.
    return NutrientLineShadeOf(nutrientDeviates(line), restsOnUnknown(m_horse, index), result, requirement);
}

bool THestFeedingSource::nutrientDeviates(int line) const
{
    const QList<int> indexes = RationNutrientIndexes(nationalTables().UseNutrientInRation);
    // The range tests stand first, so the lookup happens only for a line that exists. Avvik() is
    // indexed by nutrient number, hence the step through indexes.
    return line >= 0 && line < indexes.size() && m_horse.Avvik()[size_t(indexes[line])];
}

Result<QString> THestFeedingSource::writeRationSheet(bool nutrientErrors)
{
    return m_horse.LagForplanAsHTMLFil(nutrientErrors);
}

Result<QString> THestFeedingSource::writeRationExtended(bool nutrientErrors)
{
    return m_horse.LagForplanExtendedAsHTMLFil(nutrientErrors);
}

Result<QString> THestFeedingSource::writeRationShort() { return m_horse.LagRationSimpleAsHTMLFil(); }

// Empty when the horse has no folder. The path holds today's date except for the diary, number 0,
// so the same report has another path tomorrow.
QString THestFeedingSource::reportPath(int reportNo) const { return m_horse.PathHorseInfoFileName(reportNo); }

QString THestFeedingSource::rationExtendedHtml(bool nutrientErrors)
{
    return m_horse.ForplanExtendedAsHTML(nutrientErrors);
}

QString THestFeedingSource::rationShortHtml() { return m_horse.RationSimpleAsHTML(); }

QString THestFeedingSource::rationReportHtml(int reportNo, bool nutrientErrors)
{
    return RationReportHtml(m_horse, reportNo, nutrientErrors);
}

int THestFeedingSource::firstRationReport() const { return horsereport::RationExtended; }

void THestFeedingSource::setAgentMessage(const QString &advice) { m_horse.SetAgentMessage(advice); }

// The name starts with the number in two digits, so report 1 begins with 01, followed by the
// title, the horse's name and the date without dots and slashes.
QString THestFeedingSource::reportBaseName(int reportNo) const { return m_horse.HorseInfoFileName(reportNo); }

// PathHorseInfoFileName() puts the file name straight after this folder, with no separator added.
QString THestFeedingSource::reportDirectory() const { return m_horse.Hestedir(); }

}  // namespace havrion
