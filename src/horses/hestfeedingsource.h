/*
 * Lets one object answer the four feeding pages, passing each question on to the horse, to its
 * feed choice or to free functions over them. The choice calls work on the list that m_choice
 * shows, which may be the stable's or another one; the allocation and ration calls work on the
 * horse's own feed list, addressed by row. Rows and nutrient lines are plain positions, so they
 * hold only until the list or the selection of nutrients behind them changes. Apart from the feed
 * choice the object keeps no state of its own, so changes made through it land directly in the
 * horse.
 */
#pragma once
// The feeding pages' sources over a horse of the first model (THest) and its stable: the
// feed choice is FeedChoice's, amounts and pasture the rules of hestforing.h.

#include <functional>
#include <memory>
#include <vector>

#include "horses/feedingpagesources.h"

namespace havrion {

// Declarations are enough here, since this header uses these classes only by reference and
// pointer.
class TForListe;
class THest;
class TStall;

// One class for all four interfaces, so that the pages share one horse and one feed choice.
class THestFeedingSource final : public HorseFeedChoiceSource,
                                 public HorsePastureSource,
                                 public HorseAllocationSource,
                                 public HorseRationSource {
public:
    // otherLists gives every feed list of the program that belongs to no horse, and
    // openSourceListName the name of the open-source feed list while the program has it in
    // use (empty otherwise); stall may be nullptr.
    THestFeedingSource(THest &horse, TStall *stall, std::function<std::vector<TForListe *>()> otherLists = {},
                       std::function<QString()> openSourceListName = {});
    ~THestFeedingSource() override;

    // Both accessors are const yet give out changeable objects: a const source does not protect
    // the horse or the choice.
    THest &horse() const { return m_horse; }
    FeedChoice &choice() const { return *m_choice; }

    // ---- Feed choice ----
    QString prepareChoice() override;
    Outcome includeMissingFeeds() override;
    bool hasShownList() const override;
    QString shownListName() const override;
    FeedTreeNode buildShownTree() override;
    void countSelected(FeedTreeNode &tree) override;
    void toggleFeed(const FeedTreeNode &feed) override;
    void resetChoice() override;
    bool grazingHoursWanted(bool pastureBoxVisible, int pastureHours) const override;
    FeedChoiceCheck okChoice() override;
    void closeChoice(bool cancel) override;
    QStringList horseFeedNames() const override;
    // A failure with an empty reason means there is nothing to remove and nothing to tell.
    Result<QString> horseFeedToRemove(int row) const override;
    bool removeHorseFeed(int row) override;
    bool pastureOffered() const override;
    void showStableList() override;
    QStringList otherListNames() const override;
    int preselectedOtherList() const override;
    bool showOtherList(const QString &name) override;
    Result<QString> stableFeedReport(const QString &name) const override;
    bool grazes() const override;

    // ---- Pasture ----
    int pastureHours() const override;
    void setPastureHours(int hours) override;
    double pastureFactor() const override;
    void setPastureFactor(double factor) override;
    bool pastureGrassMissing() const override;
    PastureIntake pastureIntake() override;

    // ---- Allocation ----
    int feedCount() const override;
    QString feedName(int row) const override;
    double cellAmount(int row) const override;
    QString cellUnit(int row) const override;
    bool storeCellAmount(int row, double typed) override;
    bool spinFeed(int row, bool up) override;
    bool feedReport(int row, QString *html, QString *caption) const override;
    bool hasKilos() const override;
    void computeForAllocation() override;
    void computeResult() override;
    void adjustPasture() override;
    RationProfile rationProfile() const override;
    QImage nutrientImage() override;
    // Fixed at true, so dryMatterCheck() is on offer for each horse of this model.
    bool hasDryMatterCheck() const override { return true; }
    DMAllocation dryMatterCheck() const override;
    QStringList nutrientRatios() const override;

    // ---- Ration ----
    QString horseName() const override;
    void computeRation() override;
    double rationPrice() const override;
    QString rationAmountText(int row) const override;
    QString rationDayPriceText(int row) const override;
    double feedPrice(int row) const override;
    bool setFeedPrice(int row, double price) override;
    QStringList nutrientLines() const override;
    bool nutrientDeviates(int line) const override;
    NutrientLineShade nutrientShade(int line) const override;
    Result<QString> writeRationSheet(bool nutrientErrors) override;
    Result<QString> writeRationExtended(bool nutrientErrors) override;
    Result<QString> writeRationShort() override;
    QString reportPath(int reportNo) const override;
    QString rationExtendedHtml(bool nutrientErrors) override;
    QString rationShortHtml() override;
    QString rationReportHtml(int reportNo, bool nutrientErrors) override;
    int firstRationReport() const override;
    void setAgentMessage(const QString &advice) override;
    QString reportBaseName(int reportNo) const override;
    QString reportDirectory() const override;

private:
    // Held by reference and not owned: the horse must outlive this source.
    THest &m_horse;
    // Not owned and may be nullptr, so it is tested before each use.
    TStall *m_stall;
    // May be empty, and calling an empty std::function throws. It is therefore tested before each
    // call, and an empty one counts as no other lists.
    std::function<std::vector<TForListe *>()> m_otherLists;
    std::function<QString()> m_openSourceListName;
    // Made in the constructor and not replaced later, so the calls use it without a test.
    std::unique_ptr<FeedChoice> m_choice;
};

}  // namespace havrion
