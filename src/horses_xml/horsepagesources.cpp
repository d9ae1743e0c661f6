#include "horses_xml/horsepagesources.h"

#include <QPointer>
#include <QTime>
#include <algorithm>
#include <optional>

#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "horses/hestforing.h"
#include "horses/mealsheet.h"
#include "horses/trainingrules.h"
#include "horses/weighingrules.h"
#include "horses_xml/horse.h"
#include "horses_xml/horseconst.h"
#include "horses_xml/horsefeedingsource.h"
#include "horses_xml/stable.h"

namespace havrion {

namespace {

int country() { return ShownCountry(); }

// A value of the horse's animal data takes the new value; the horse announces a real change.
template <typename V>
void store(THorse &horse, V TAnimalData::*field, const V &value)
{
    horse.EditData([&](TAnimalData &data) { data.*field = value; });
}

// ---- Weighings ----------------------------------------------------------------------------------

class HorseWeighings final : public WeighingsSource {
public:
    explicit HorseWeighings(THorse &horse) : m_horse(&horse) {}

    bool alive() const override { return !m_horse.isNull(); }
    QString horseName() const override { return m_horse->HorseName(); }

    int count() const override { return m_horse->BodyWeights().Count(); }
    QDate date(int index) const override
    {
        const TWeight *w = m_horse->BodyWeights().GetWeight(index);
        return w ? w->Date : QDate();
    }
    double weight(int index) const override
    {
        const TWeight *w = m_horse->BodyWeights().GetWeight(index);
        return w ? w->Weight : 0.0;
    }
    void setDate(int index, const QDate &date) override
    {
        m_horse->EditBodyWeights([&](TWeights &weights) {
            if (TWeight *w = weights.GetWeight(index))
                w->Date = date;
        });
    }
    void setWeight(int index, double kg) override
    {
        m_horse->EditBodyWeights([&](TWeights &weights) {
            if (TWeight *w = weights.GetWeight(index))
                w->Weight = kg;
        });
    }
    void insert(int index, const QDate &date, double kg) override
    {
        m_horse->EditBodyWeights([&](TWeights &weights) {
            auto weighing = std::make_unique<TWeight>(date, kg);
            if (weights.Count() == 0)
                weights.Add(std::move(weighing));
            else
                weights.Insert(index, std::move(weighing));
        });
    }
    bool remove(int index) override
    {
        if (index < 0 || index >= m_horse->BodyWeights().Count())
            return false;
        m_horse->EditBodyWeights([&](TWeights &weights) { weights.Delete(index); });
        return true;
    }
    // This model keeps its weighings in the order they were entered.
    bool canSort() const override { return false; }
    void sortByDate() override {}

    bool young() const override { return m_horse->Data().AnimalCategory == TAnimalCategory::acYoung; }
    bool male() const override { return m_horse->Data().Sex == TSex::seMale; }
    QString breedName() const override
    {
        return m_horse->Breed().GlobalName.isEmpty() ? QString() : m_horse->Breed().DisplayName(country());
    }
    // The last line naming the horse's breed; none for a breed the list does not hold or a
    // horse without a breed.
    int breedWeightLineOnShow(const QStringList &lines) const override { return BreedWeightIndex(lines, breedName()); }
    double maintenanceFactor() const override { return m_horse->Data().UserDefMaintenanceEnergyFactor; }
    void setMaintenanceFactor(double factor) override
    {
        store(*m_horse, &TAnimalData::UserDefMaintenanceEnergyFactor, factor);
    }
    void updateTodaysYoungWeight() override { m_horse->SettDagensUngdyrvekt(); }
    double todaysYoungWeight() const override
    {
        return m_horse->DagensUngdyrVekt() ? m_horse->DagensUngdyrVekt()->Weight
                                           : m_horse->TheoreticalBodyWeight(clock().today());
    }
    QDate birthDate() const override { return m_horse->Data().BirthDate; }
    int ageInMonths(const QDate &) const override { return m_horse->YoungHorseAgeInMonths(); }
    double expectedAdultWeight() const override { return m_horse->Data().ExpectedAdultWeight; }
    double theoreticalWeight(const QDate &day) const override { return m_horse->TheoreticalBodyWeight(day); }
    // The last weighing closes the curve at its own date.
    int chartTailDays() const override { return 0; }

    // The girth of the horse's weight now (its last weighing, a young horse's weight today).
    int estimateChestGirth(double) override
    {
        const int cm = m_horse->CalculateChestGirth();
        store(*m_horse, &TAnimalData::ChestGirth, double(cm));
        return cm;
    }
    void setChestGirth(int cm) override { store(*m_horse, &TAnimalData::ChestGirth, double(cm)); }
    double conditionFactor() const override { return m_horse->Data().BodyConditionFactor; }
    void setConditionFactor(double factor) override { store(*m_horse, &TAnimalData::BodyConditionFactor, factor); }
    double bodyWeightFromChestGirth() const override { return m_horse->CalculateBodyWeight(); }
    // A young horse's adult weight is its own breed's, whichever item is chosen.
    QString adultWeightOfBreedItem(int index) const override
    {
        if (!young() || index < 0)
            return {};
        return FloatToFixedText(15, 0, male() ? m_horse->Breed().MaleWeight : m_horse->Breed().FemaleWeight);
    }

    QString folder() const override { return m_horse->HorseDirectory(); }
    Result<QString> writeWeightReport() override
    {
        if (const Result<QString> written = m_horse->WeightDevelopmentGraphicAsHTMLFile(); !written)
            return Fail(written.error());
        return m_horse->PathHorseInfoFileName(5);
    }
    // Mailing a horse of this model is not built.
    bool canMail() const override { return false; }

private:
    QPointer<THorse> m_horse;
};

// ---- Training -----------------------------------------------------------------------------------

// The training of a horse of this model is its work factor; it keeps no exercise program,
// and its energy labels and coverage picture have no figures to show. Its feed table is
// its keyed feed list as the allocation page shows it.
class HorseTraining final : public TrainingSource {
public:
    explicit HorseTraining(THorse &horse) : m_horse(&horse), m_feeds(horse) {}

    bool alive() const override { return !m_horse.isNull(); }
    double trainingAmount() const override { return m_horse->Data().UserDefWorkFactor; }
    // No work intensity follows from the amount here; the requirement does.
    void setTrainingAmount(double amount, bool) override
    {
        store(*m_horse, &TAnimalData::UserDefWorkFactor, amount);
        m_horse->BeregnBehov();
    }
    QString energyRequirementText(int) const override { return {}; }
    QString rationEnergyText() const override { return {}; }
    PregnancyTrainingWarning pregnancyWarning() const override
    {
        return LatePregnancyWarningOf(m_horse->Data().AnimalCategory == TAnimalCategory::acPregnant,
                                      m_horse->PregnancyMonth());
    }
    bool keepsSessions() const override { return false; }
    QStringList sessions() const override { return {}; }
    QString addSession(const QString &, int, int, int) override { return {}; }
    void removeSession(int) override {}
    void clearSessions() override {}
    double totalExerciseEnergy() const override { return 0.0; }
    HorseAllocationSource &feeds() override { return m_feeds; }
    bool keepsEnergyFigures() const override { return false; }
    TrainingEnergyBar energyBar() const override { return {}; }

private:
    QPointer<THorse> m_horse;
    THorseFeedingSource m_feeds;
};

// ---- Meal sheet ---------------------------------------------------------------------------------

// An entry of the horse's keyed feed list on the sheet, with the collection's feed it names.
class FeedInfoSplit final : public MealSplitFeed {
public:
    // With keepTexts the entry's stored texts stay as they are: the texts the rules write
    // are only held by this split.
    FeedInfoSplit(TFeedInfo &info, FeedPtr feed, bool keepTexts = false)
        : m_info(info), m_feed(std::move(feed))
    {
        if (keepTexts)
            m_heldTexts = info.Meals();
    }

    QString name() const override { return m_feed ? m_feed->FeedName() : QString(); }
    double dayKg() const override { return m_info.Kilo(); }
    bool supplement() const override { return m_feed && IsGramFeedType(m_feed->FeedType()); }
    bool concentrate() const override
    {
        return m_feed && (m_feed->FeedType() == TFeedType::concentrate || m_feed->FeedType() == TFeedType::grain);
    }
    QStringList mealTexts() const override { return m_heldTexts ? *m_heldTexts : m_info.Meals(); }
    // The texts are stored with a point, whatever the language's decimal sign.
    void setMealTexts(const QStringList &texts) override
    {
        QStringList stored = texts;
        for (QString &text : stored)
            text.replace(QLatin1Char(','), QLatin1Char('.'));
        if (m_heldTexts)
            m_heldTexts = stored;
        else
            m_info.SetMeals(stored);
    }
    std::array<double, kMaxMeals> amounts() const override { return m_info.TempMealAllocations; }
    void setAmounts(const std::array<double, kMaxMeals> &amounts) override { m_info.TempMealAllocations = amounts; }
    double undistributed() const override { return m_info.NotYetFed; }
    void setUndistributed(double kg) override { m_info.NotYetFed = kg; }
    void setSelected(bool selected) override { m_info.SetSelected(selected); }

private:
    TFeedInfo &m_info;
    FeedPtr m_feed;
    std::optional<QStringList> m_heldTexts;
};

// The sheet of a horse of this model: the feeds of its keyed list in feed-type order, its
// own meals and meal hours, its stable's meal count.
class HorseMealSheet final : public MealSheetSource {
public:
    explicit HorseMealSheet(THorse &horse) : m_horse(&horse) { reloadRows(); }

    bool alive() const override { return !m_horse.isNull(); }
    QString horseName() const override { return m_horse->HorseName(); }
    int feedCount() const override { return int(m_rows.size()); }
    MealSplitFeed *feed(int row) override
    {
        if (row < 0 || row >= feedCount())
            return nullptr;
        TFeedInfo *info = m_horse->FeedList().GetInfo(m_rows.at(row));
        if (!info)
            return nullptr;
        m_feed = std::make_unique<FeedInfoSplit>(*info, m_horse->FeedList().GetFeed(m_rows.at(row)));
        return m_feed.get();
    }
    bool fill(bool shopMode) override
    {
        const TStable *stable = m_horse->OwnerStablePtr();
        if (!shopMode) {
            if (stable && stable->NumberOfMeals() == 0)
                return false;
            if (stable && m_horse->NumberOfMeals() != stable->NumberOfMeals())
                m_horse->SyncToStableMealHours();
        }
        reloadRows();
        const int meals = mealCount();
        for (int row = 0; row < feedCount(); ++row) {
            TFeedInfo *info = m_horse->FeedList().GetInfo(m_rows.at(row));
            if (!info)
                continue;
            // Filling only reads the stored texts: the "0" it adds for a meal without one
            // and the point for a comma mean the same, so the stored texts stay as they are.
            FeedInfoSplit split(*info, m_horse->FeedList().GetFeed(m_rows.at(row)), true);
            FillMealSplit(split, meals);
        }
        return true;
    }
    int mealCount() const override { return std::clamp(m_horse->NumberOfMeals(), 0, kMaxMeals); }
    // The meal hours are stored as seconds after midnight, which say nothing to the user: the
    // label shows them as times of day ("hh:mm"), as the first model's horse window does.
    QString mealHours() const override
    {
        return MealHoursText(m_horse->MealHours().mid(0, std::max(0, m_horse->NumberOfMeals())));
    }
    QString starchStatus() const override { return m_horse->MealStarchStatus(); }
    bool drawMealChart(QImage &image) const override { return m_horse->DrawMealchart(image); }
    Result<QString> writeFeedingBoard(bool) override { return m_horse->LagFortavleAsHtmlFil(); }
    bool paintMealChartPage(QPainter &painter, int width, int height) const override
    {
        return m_horse->PaintMealchartPage(painter, width, height);
    }
    void amountsChanged() override { m_horse->MarkChanged(); }
    // The meal times of this model are kept in its stable's window.
    bool canOpenStableMealTimes() const override { return false; }
    void openStableMealTimes(UserMessages &) override {}

private:
    void reloadRows()
    {
        QStringList ids;
        m_horse->FeedList().GetFeedIDsTypeSortedAsStringList(ids);
        m_rows.clear();
        for (const QString &id : ids)
            if (m_horse->FeedList().GetInfo(id.toInt()))
                m_rows.append(id.toInt());
    }

    QPointer<THorse> m_horse;
    QList<int> m_rows;  // the feed numbers of the rows
    std::unique_ptr<FeedInfoSplit> m_feed;
};

}  // namespace

std::unique_ptr<WeighingsSource> WeighingsOf(THorse &horse) { return std::make_unique<HorseWeighings>(horse); }
std::unique_ptr<TrainingSource> TrainingOf(THorse &horse) { return std::make_unique<HorseTraining>(horse); }
std::unique_ptr<MealSheetSource> MealSheetOf(THorse &horse) { return std::make_unique<HorseMealSheet>(horse); }

QString MealHoursText(const QStringList &hours)
{
    QStringList lines;
    for (int i = 0; i < hours.size(); ++i) {
        const QString line = hours.at(i).trimmed();
        bool ok = false;
        const int seconds = line.toInt(&ok);
        if (!ok)
            lines << line;
        else if (seconds == 0)
            lines << QLatin1Char('#') + QString::number(i + 1);
        else
            lines << QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm"));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace havrion
