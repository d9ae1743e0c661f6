#pragma once
// The feeding pages' sources over a horse of the XML model (THorse) and its keyed feed
// list: the feed choice from its stable's list (feeds matched by number), the kilos in the
// order of GetFeedIDsTypeSortedAsStringList (supplements in grams), and the pasture from
// the horse's animal data, the grass's kilos adjusted to the horse's intake.

#include <functional>
#include <set>
#include <vector>

#include "horses/feedingpagesources.h"

namespace havrion {

class TFeedList;
class THorse;

// The ration profile of an XML horse: price, dry matter against the maximum intake, the
// roughage share, the verdict and the diet pie, all by feed class.
RationProfile XmlRationProfile(const THorse &horse);
// The pasture labels of an XML horse; a grazing horse's first grass gets the intake (see
// AdjustPastureKilos). Empty texts when the horse does not graze.
PastureIntake XmlPastureIntake(THorse &horse);
// The tree of a keyed feed list for the choice: classes in their order, brands ("GENERIC"
// as the generic brand, "MYFEED" as the user's own feeds first) and feeds; feeds by name
// under the generic brand and under roughage, newest first under other brands. A feed is
// selected when `chosen` holds its number.
FeedTreeNode BuildFeedListTree(const TFeedList &list, const std::set<int> &chosen);

class THorseFeedingSource final : public HorseFeedChoiceSource,
                                  public HorsePastureSource,
                                  public HorseAllocationSource,
                                  public HorseRationSource {
public:
    // otherLists gives the program's feed lists that belong to no stable.
    explicit THorseFeedingSource(THorse &horse, std::function<std::vector<TFeedList *>()> otherLists = {});
    ~THorseFeedingSource() override;

    // The list shown for choosing (nullptr when the choice is closed).
    TFeedList *shownList() const { return m_shown; }

    // ---- Feed choice ----
    QString prepareChoice() override;
    Outcome includeMissingFeeds() override;
    bool hasShownList() const override { return m_shown != nullptr; }
    QString shownListName() const override;
    FeedTreeNode buildShownTree() override;
    void countSelected(FeedTreeNode &tree) override;
    void toggleFeed(const FeedTreeNode &feed) override;
    void resetChoice() override;
    bool grazingHoursWanted(bool pastureBoxVisible, int pastureHours) const override;
    FeedChoiceCheck okChoice() override;
    void closeChoice(bool cancel) override;
    QStringList horseFeedNames() const override;
    Result<QString> horseFeedToRemove(int row) const override;
    bool removeHorseFeed(int row) override;
    bool pastureOffered() const override;
    void showStableList() override;
    QStringList otherListNames() const override;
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
    bool hasDryMatterCheck() const override { return false; }
    DMAllocation dryMatterCheck() const override { return {}; }
    QStringList nutrientRatios() const override { return {}; }

    // ---- Ration ----
    QString horseName() const override;
    void computeRation() override;
    double rationPrice() const override;
    QString rationAmountText(int row) const override;
    QString rationDayPriceText(int row) const override;
    double feedPrice(int row) const override;
    bool setFeedPrice(int row, double price) override;
    // This model keeps no per-nutrient requirement and result: no nutrient lines.
    QStringList nutrientLines() const override { return {}; }
    bool nutrientDeviates(int) const override { return true; }
    Result<QString> writeRationSheet(bool nutrientErrors) override;
    Result<QString> writeRationExtended(bool nutrientErrors) override;
    Result<QString> writeRationShort() override;
    QString reportPath(int reportNo) const override;
    QString rationExtendedHtml(bool nutrientErrors) override;
    QString rationShortHtml() override;
    QString rationReportHtml(int reportNo, bool nutrientErrors) override;
    // The short ration: the complete one is an empty page for this model.
    int firstRationReport() const override;
    void setAgentMessage(const QString &advice) override;
    QString reportBaseName(int reportNo) const override;
    QString reportDirectory() const override;

private:
    TFeedList *stableList() const;
    void showList(TFeedList *list);
    // The horse's feed number of a row of the allocation table (0 when none).
    int rowFeed(int row) const;
    void listChanged();

    THorse &m_horse;
    std::function<std::vector<TFeedList *>()> m_otherLists;
    TFeedList *m_shown = nullptr;
    std::set<int> m_chosen;  // the numbers selected in the shown list
};

}  // namespace havrion
