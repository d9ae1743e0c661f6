#pragma once
// What the horse window's feeding pages read and write of a horse and its feeds: one small
// interface for each page (feed choice, pasture box, allocation of kilos, ration table). Both horse
// models implement them (THestFeedingSource in hestfeedingsource.h for THest,
// THorseFeedingSource in the second-generation model for THorse), so one page class
// serves both horse windows. A source decides the numbers and texts; the page shows them.

#include <QImage>
#include <QString>
#include <QStringList>

#include "foundation/reportblocks.h"
#include "horses/forvalg.h"
#include "horses/hestforing.h"
#include "horses/rationview.h"
#include "platform/result.h"

namespace havrion {

// The pasture box: grazing hours, abundance of grass and the intake they give.
class HorsePastureSource {
public:
    virtual ~HorsePastureSource() = default;
    virtual int pastureHours() const = 0;
    virtual void setPastureHours(int hours) = 0;
    virtual double pastureFactor() const = 0;
    virtual void setPastureFactor(double factor) = 0;
    // Opening the box with no grass chosen anywhere: the user is told so.
    virtual bool pastureGrassMissing() const = 0;
    // The intake labels; the grass chosen takes the intake as its amount.
    virtual PastureIntake pastureIntake() = 0;
};

// The feed choice: the list shown for choosing as a tree, the horse's own feeds, and the
// steps between them. Feed nodes of the tree are toggled through the source.
class HorseFeedChoiceSource {
public:
    virtual ~HorseFeedChoiceSource() = default;
    // Entering the choice: the stable's list is shown (see FeedChoice::Prepare). The
    // question offering the horse's feeds the list lacks, for the caller to ask; empty when
    // there is none. Yes goes on with includeMissingFeeds.
    virtual QString prepareChoice() = 0;
    // Adds the feeds the question offered and saves their stable; its reason when it could
    // not be saved. Shows nothing.
    virtual Outcome includeMissingFeeds() = 0;
    // The name of the list shown; empty when none.
    virtual bool hasShownList() const = 0;
    virtual QString shownListName() const = 0;
    // The tree of the list shown, counts set.
    virtual FeedTreeNode buildShownTree() = 0;
    // Sets the counts (and selections) of a tree built before.
    virtual void countSelected(FeedTreeNode &tree) = 0;
    virtual void toggleFeed(const FeedTreeNode &feed) = 0;
    virtual void resetChoice() = 0;
    // Asked before OK: true when the caller is to ask GrazingHoursQuestion (Yes keeps the
    // choice open for the pasture hours).
    virtual bool grazingHoursWanted(bool pastureBoxVisible, int pastureHours) const = 0;
    // OK: takes the choice over; the warning or question the caller then shows (see
    // FeedChoiceCheck). Asks nothing itself.
    virtual FeedChoiceCheck okChoice() = 0;
    virtual void closeChoice(bool cancel) = 0;
    virtual QStringList horseFeedNames() const = 0;
    // The name of the horse's feed at that row of the names, for the caller's
    // RemoveFeedQuestion; fails with the text for the user when there is none (an empty
    // text: nothing to tell). Shows nothing.
    virtual Result<QString> horseFeedToRemove(int row) const = 0;
    // Removes the horse's feed at that row of the names (the caller has the user's
    // consent); false when there is none.
    virtual bool removeHorseFeed(int row) = 0;
    // btnBeite may open the pasture box.
    virtual bool pastureOffered() const = 0;
    // Shows the stable's list, or another list of the program by name.
    virtual void showStableList() = 0;
    virtual QStringList otherListNames() const = 0;
    // The item of otherListNames() the choice of another list starts on (-1: none).
    virtual int preselectedOtherList() const { return otherListNames().isEmpty() ? -1 : 0; }
    virtual bool showOtherList(const QString &name) = 0;
    // The analysis page of the horse's feed of that name in the stable's list; fails with
    // the text for the user when the stable's list lacks it (an empty text when the horse
    // has no stable: nothing to tell). Shows nothing.
    virtual Result<QString> stableFeedReport(const QString &name) const = 0;
    // True when a grazing horse gets the grass box opened on entry.
    virtual bool grazes() const = 0;
};

// The allocation page: kilos per day of the horse's feeds, in the order of the horse's list.
class HorseAllocationSource {
public:
    virtual ~HorseAllocationSource() = default;
    virtual int feedCount() const = 0;
    virtual QString feedName(int row) const = 0;
    // The amount as the cell shows it (grams for supplements) and its unit.
    virtual double cellAmount(int row) const = 0;
    virtual QString cellUnit(int row) const = 0;
    // Stores a typed cell value (the list's date of change set); false when refused.
    virtual bool storeCellAmount(int row, double typed) = 0;
    // One spinner step on the row's feed.
    virtual bool spinFeed(int row, bool up) = 0;
    // The analysis page of the row's feed; false without one.
    virtual bool feedReport(int row, QString *html, QString *caption) const = 0;
    virtual bool hasKilos() const = 0;
    // Entering the page: the horse's requirement (and ration) computed.
    virtual void computeForAllocation() = 0;
    // After an amount changed: the ration's result computed again.
    virtual void computeResult() = 0;
    virtual void adjustPasture() = 0;
    virtual RationProfile rationProfile() const = 0;
    // The nutrient bar picture of the ration.
    virtual QImage nutrientImage() = 0;
    // The dry-matter check and the nutrient ratios (not every horse model has them).
    virtual bool hasDryMatterCheck() const = 0;
    virtual DMAllocation dryMatterCheck() const = 0;
    virtual QStringList nutrientRatios() const = 0;
};

// The ration page: the ration table with amounts and prices, the nutrient lines and the
// ration reports of the horse.
class HorseRationSource {
public:
    virtual ~HorseRationSource() = default;
    virtual QString horseName() const = 0;
    // Requirement and ration computed for the page.
    virtual void computeRation() = 0;
    virtual double rationPrice() const = 0;
    virtual int feedCount() const = 0;
    // The table's texts of a feed row: amount, unit and name ("  50.0  g  Mix"), the day's
    // price; the price per kilo, which the user edits.
    virtual QString rationAmountText(int row) const = 0;
    virtual QString rationDayPriceText(int row) const = 0;
    virtual double feedPrice(int row) const = 0;
    virtual bool setFeedPrice(int row, double price) = 0;
    virtual bool feedReport(int row, QString *html, QString *caption) const = 0;
    // The nutrient lines (name and share of the requirement) and whether a line's nutrient
    // deviates (shown red).
    virtual QStringList nutrientLines() const = 0;
    virtual bool nutrientDeviates(int line) const = 0;
    // How a line is shown (rationview.h); a source that knows of no unknown figures shows a
    // deviating line red and every other plain.
    virtual NutrientLineShade nutrientShade(int line) const
    {
        return nutrientDeviates(line) ? NutrientLineShade::Deviates : NutrientLineShade::Plain;
    }
    // The report files: the ration sheet (1), the extended ration (9), the short ration (8).
    virtual Result<QString> writeRationSheet(bool nutrientErrors) = 0;
    virtual Result<QString> writeRationExtended(bool nutrientErrors) = 0;
    virtual Result<QString> writeRationShort() = 0;
    virtual QString reportPath(int reportNo) const = 0;
    virtual QString rationExtendedHtml(bool nutrientErrors) = 0;
    // The page of report 1, 9 or 8 as it stands, made in memory (nothing is written).
    virtual QString rationReportHtml(int reportNo, bool nutrientErrors) = 0;
    virtual QString rationShortHtml() = 0;
    // The report the page shows on entry outside shop mode.
    virtual int firstRationReport() const = 0;
    virtual void setAgentMessage(const QString &advice) = 0;
    // Where a stored report goes: its base name and the horse's folder.
    virtual QString reportBaseName(int reportNo) const = 0;
    virtual QString reportDirectory() const = 0;
};

}  // namespace havrion
