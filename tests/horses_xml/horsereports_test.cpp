#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>

#include "foundation/componenttext.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "horses/horsetexts.h"
#include "horses_xml/breeds.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "support/localescope.h"
#include "support/recordingwindows.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "support/xmltestsupport.h"

namespace havrion {
namespace {

using test::CollectionScope;

// A horse with a stable in a save folder of its own, today fixed, English dates.
class HorseReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        save = test::testRoot() + "/reports_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        QDir().mkpath(save);
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        preferences().SetActiveSaveDirectory(save);
        stable = std::make_unique<TStable>("Stall");
        horse = new THorse("Bella");
        stable->AddHorse(horse);
    }
    void TearDown() override
    {
        stable.reset();
        DestroyPreferences();
    }

    test::FixedToday today;
    test::LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    test::ScriptedMessages messages;
    QString save;
    std::unique_ptr<TStable> stable;
    THorse *horse = nullptr;
};

TEST_F(HorseReportTest, StatusLinesByCategory)
{
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse->EditData([&](TAnimalData &data) { data.BirthDate = QDate(2023, 5, 1); });
    horse->EditData([&](TAnimalData &data) { data.LastWeightGain = 0.75; });
    horse->EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 520; });
    EXPECT_EQ(horse->StatusInfo(), "Young Geboren 01/05/2023. Toename 0.75 kg/dag. Verwacht volwassen gewicht 520 kg");
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acLactating; });
    horse->EditData([&](TAnimalData &data) { data.PartusDate = today.today().addDays(-40); });
    EXPECT_EQ(horse->StatusInfo(), "Lactating, 2. maand");
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acTraining; });
    horse->EditData([&](TAnimalData &data) { data.WorkIntensity = TWorkIntensity::wiHard; });
    horse->EditData([&](TAnimalData &data) { data.UserDefWorkFactor = 0.7; });
    EXPECT_EQ(horse->StatusInfo(), "Training. Trainingsintensiteit: Hard (1.70*Maintenance)");
    // The word is the one of the factor shown, not a stale stored intensity.
    horse->EditData([&](TAnimalData &data) { data.WorkIntensity = TWorkIntensity::wiLigth; });
    horse->EditData([&](TAnimalData &data) { data.UserDefWorkFactor = 0.4; });
    EXPECT_EQ(horse->AdultTrainingInfo(), "Trainingsintensiteit: Moderate (1.40*Maintenance)");
    horse->EditData([&](TAnimalData &data) { data.UserDefWorkFactor = 0; });
    EXPECT_EQ(horse->AdultTrainingInfo(), "");
    horse->EditData([&](TAnimalData &data) { data.HoursOnPasture = 6; });
    EXPECT_EQ(horse->GrazingInfo(), "6 Graastijd (uren/dag)");
    horse->EditBreed([&](TBreed &breed) { breed.GlobalName = "Fjord"; });
    horse->EditBreed([&](TBreed &breed) { breed.BloodType = TBloodType::btColdBlood; });
    EXPECT_EQ(horse->BreedInfo(), "Fjord Coldblood");
}

TEST_F(HorseReportTest, DescriptionsOfAnActiveMare)
{
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acPregnant; });
    horse->EditData([&](TAnimalData &data) { data.Sex = TSex::seFemale; });
    horse->EditData([&](TAnimalData &data) { data.BirthDate = QDate(2015, 3, 1); });
    horse->EditData([&](TAnimalData &data) { data.MatingDate = QDate(2024, 2, 1); });
    horse->EditData([&](TAnimalData &data) { data.UserDefWorkFactor = 0.101; });
    horse->EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2024, 6, 1), 512); });
    QStringList lines;
    horse->GetHorseDescriptions(lines, false);
    EXPECT_TRUE(lines.first().startsWith("Gegevens over \"Bella\" - "));
    EXPECT_EQ(lines.at(2), "Pregnant Female - Pregnant");
    EXPECT_EQ(lines.at(3), "Geboren: 01/03/2015 (9 Jaar)");
    EXPECT_EQ(lines.at(4), "Lich.gewicht kg:   512");
    EXPECT_TRUE(lines.at(5).startsWith("Dekdatum "));
    EXPECT_EQ(lines.last(), "Hoger activiteitsniveau geselecteerd. Energiebehoefte toegenomen met 10%");
    QStringList current;
    horse->GetHorseDescriptions(current, true);
    EXPECT_EQ(current.size(), lines.size() - 1);
}

// A horse without a birth date is said to have an unknown one, never 30/12/1899 (the day 0
// its file writes for a date that is not set) and an age counted from it.
struct UnknownBirthCase {
    const char *what;
    TAnimalCategory category;
    QDate birth;
    const char *line;  // the birth line of the descriptions
};

class UnknownBirthDateTest : public HorseReportTest, public ::testing::WithParamInterface<UnknownBirthCase> {};

TEST_P(UnknownBirthDateTest, TheDescriptionsAndTheStatusSayTheBirthDate)
{
    const UnknownBirthCase c = GetParam();
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = c.category; });
    horse->EditData([&](TAnimalData &data) { data.BirthDate = c.birth; });
    QStringList lines;
    horse->GetHorseDescriptions(lines, false);
    EXPECT_TRUE(lines.contains(QString::fromUtf8(c.line))) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(lines.join(QLatin1Char('|')).contains(QStringLiteral("1899")));
    EXPECT_FALSE(horse->StatusInfo().contains(QStringLiteral("1899"))) << horse->StatusInfo().toStdString();
    EXPECT_FALSE(horse->RationSimpleAsHTML().contains(QStringLiteral("1899")));
}

INSTANTIATE_TEST_SUITE_P(
    Births, UnknownBirthDateTest,
    ::testing::Values(
        UnknownBirthCase{"adult_none", TAnimalCategory::acMaintenance, QDate(), "Geboren: onbekend"},
        UnknownBirthCase{"adult_day_zero", TAnimalCategory::acMaintenance, QDate(1899, 12, 30), "Geboren: onbekend"},
        UnknownBirthCase{"adult_known", TAnimalCategory::acMaintenance, QDate(2015, 3, 1),
                         "Geboren: 01/03/2015 (9 Jaar)"},
        UnknownBirthCase{"young_none", TAnimalCategory::acYoung, QDate(), "Geboren onbekend"},
        UnknownBirthCase{"young_day_zero", TAnimalCategory::acYoung, QDate(1899, 12, 30), "Geboren onbekend"}),
    [](const ::testing::TestParamInfo<UnknownBirthCase> &info) { return std::string(info.param.what); });

TEST_F(HorseReportTest, AYoungHorseWithoutABirthDateHasAnUnknownOneInItsStatus)
{
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse->EditData([&](TAnimalData &data) { data.LastWeightGain = 0.75; });
    horse->EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 520; });
    EXPECT_EQ(horse->StatusInfo(), "Young Geboren onbekend. Toename 0.75 kg/dag. Verwacht volwassen gewicht 520 kg");
}

TEST_F(HorseReportTest, MealChartOfTwoFeedsAndThreeMeals)
{
    CollectionScope feeds{{11, TFeedType::hay}, {12, TFeedType::vitminmix}, {13, TFeedType::pasture}};
    horse->SetNumberOfMeals(3);
    horse->SetMealHours({"28800", "0", "64800"});
    auto hay = std::make_unique<TFeedInfo>(6, 1);
    hay->SetMeals({"2", "0", "4"});
    auto minerals = std::make_unique<TFeedInfo>(0.05, 10);
    minerals->SetMeals({"0.05", "0", "0"});
    horse->FeedList().Add(11, std::move(hay));
    horse->FeedList().Add(12, std::move(minerals));
    horse->FeedList().Add(13, std::make_unique<TFeedInfo>(10, 0));
    QStringList lines;
    horse->MealChartAsXML(lines);
    const QString page = lines.join("\n");
    EXPECT_EQ(page.count("<tr bgcolor=\"#FFFFFF\" class=\"Head36\">"), 2);
    EXPECT_TRUE(lines.contains("<th>0800</th>"));
    EXPECT_TRUE(lines.contains("<th align=\"center\">#2</th>"));
    EXPECT_TRUE(lines.contains("<th>1800</th>"));
    EXPECT_TRUE(lines.contains("<td class=\"For\">Feed 11</td>"));
    EXPECT_TRUE(lines.contains("<td >   4.0</td>"));
    EXPECT_TRUE(lines.contains("<td >    50g</td>"));
    EXPECT_TRUE(lines.contains("<td >&nbsp</td>"));
    EXPECT_FALSE(page.contains("Feed 13"));
    EXPECT_TRUE(page.contains("<td colspan=4 class=\"Head18\">"));

    QImage chart(800, 600, QImage::Format_RGB32);
    EXPECT_TRUE(horse->DrawMealchart(chart));
    horse->SetNumberOfMeals(0);
    EXPECT_FALSE(horse->DrawMealchart(chart));

    const Result<QString> written = horse->LagFortavleAsHtmlFil();
    EXPECT_TRUE(written.ok());
    EXPECT_TRUE(QFile::exists(save + "Stall/horses/Bella/" + horse->HorseInfoFileName(4)));
}

// An unknown birth date, as a new XML horse has it (none, or the stored form's day 0), names
// no year of birth in the short ration's conclusion.
TEST_F(HorseReportTest, RationInShortNamesNoYearOfBirthWhenTheDateIsUnknown)
{
    CollectionScope feeds{{11, TFeedType::hay}};
    horse->FeedList().Add(11, std::make_unique<TFeedInfo>(6, 1));
    for (const QDate &unknown : {QDate(), DelphiToDate(0)}) {
        horse->EditData([&](TAnimalData &data) { data.BirthDate = unknown; });
        horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
        QString page = horse->RationSimpleAsHTML();
        EXPECT_TRUE(page.contains("<h5>Maintenance. </h5>")) << page.toStdString();
        horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acPregnant; });
        horse->EditData([&](TAnimalData &data) { data.MatingDate = QDate(2026, 5, 1); });
        page = horse->RationSimpleAsHTML();
        EXPECT_FALSE(page.contains("1899")) << page.toStdString();
        EXPECT_FALSE(page.contains("Geboren")) << page.toStdString();
        EXPECT_TRUE(page.contains(horsetexts::Dekdatum)) << page.toStdString();
    }
}

TEST_F(HorseReportTest, RationInShortShowsGramsForMinerals)
{
    CollectionScope feeds{{11, TFeedType::hay}, {12, TFeedType::vitminmix}};
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    horse->EditData([&](TAnimalData &data) { data.BirthDate = QDate(2010, 1, 1); });
    horse->SetHorseName("Bella <&>");
    horse->FeedList().Add(11, std::make_unique<TFeedInfo>(6.25, 1));
    horse->FeedList().Add(12, std::make_unique<TFeedInfo>(0.08, 10));
    const QString page = horse->RationSimpleAsHTML();
    EXPECT_TRUE(page.contains("<h5>Maintenance. Geboren 2010.</h5>"));
    EXPECT_TRUE(page.contains("<td class=\"rb right\">6.3</td><td class=\"rc left\">kg</td>"));
    EXPECT_TRUE(page.contains("<td class=\"rb right\">80</td><td class=\"rc left\">g</td>"));
    EXPECT_TRUE(page.contains("<h2>Bella &lt;&amp;&gt;</h2>"));
    // The calculation's developer notice goes to the debug log, not to the user.
    EXPECT_TRUE(messages.texts("information").isEmpty());
}

TEST_F(HorseReportTest, WeightPageListsTheWeighingsAndNamesItsPicture)
{
    horse->EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2024, 1, 2), 498.6); });
    horse->EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2024, 3, 4), 505); });
    const QString page = horse->WeightDevelopmentGraphicAsHTML();
    EXPECT_TRUE(page.contains("<td align=\"center\">02/01/2024</td>"));
    EXPECT_TRUE(page.contains("<td align=\"center\">   499</td>"));
    EXPECT_TRUE(page.contains("<td>   505 kg</td></tr>"));
    const QString picture = horse->WeightDevelopmentGraphicAsHTMLFile().take();
    EXPECT_EQ(picture, save + "Stall/horses/Bella/Bella_Lich.gewicht.jpg");
    ASSERT_TRUE(test::writeFileBytes(picture, "jpg"));
    ASSERT_TRUE(horse->WeightDevelopmentGraphicAsHTMLFile());
    const QByteArray written = test::readFileBytes(save + "Stall/horses/Bella/" + horse->HorseInfoFileName(5));
    EXPECT_TRUE(written.contains(" <img src=\"Bella_Lich.gewicht.jpg\" > </body>"));
}

TEST_F(HorseReportTest, WindowsOpenThroughTheWindowOpening)
{
    test::RecordingWindows windows;
    horse->InitfrmHorseScreen();
    EXPECT_EQ(horse->ScreenCaption(), "Bella  (Stall)  Ver225");
    stable->ShowfrmStableInfo();
    horse->ShowViewControlData();
    ASSERT_EQ(windows.opened.size(), 3);
    EXPECT_EQ(windows.opened[0].object, horse);
    EXPECT_EQ(windows.opened[0].kind, WindowKind::Own);
    EXPECT_EQ(windows.opened[1].object, stable.get());
    EXPECT_EQ(windows.opened[2].kind, WindowKind::ControlData);
}

TEST_F(HorseReportTest, SyncToStableMealHoursResetsTheFeedsMeals)
{
    stable->SetNumberOfMeals(3);
    stable->SetMealHours({"25200", "43200", "68400"});
    auto info = std::make_unique<TFeedInfo>(4.5, 1);
    info->SetMeals({"1", "2"});
    horse->FeedList().Add(5, std::move(info));
    horse->SyncToStableMealHours();
    EXPECT_EQ(horse->NumberOfMeals(), 3);
    EXPECT_EQ(horse->MealHours(), stable->MealHours());
    EXPECT_EQ(horse->FeedList().GetInfo(5)->Meals(), QStringList({"0", "0", "0"}));
    EXPECT_DOUBLE_EQ(horse->FeedList().GetInfo(5)->NotYetFed, 4.5);
}

TEST_F(HorseReportTest, ProgramBreedsComeFromTheNationalTable)
{
    TBreedRegister &reg = BreedRegister();
    reg.LoadProgramBreeds(31);
    EXPECT_EQ(reg.ProgramBreeds.Count(), int(nationalTables().BreedWeights.size()));
    if (!nationalTables().BreedWeights.isEmpty()) {
        const TBreed *breed = reg.ProgramBreeds.FindByGlobalName(nationalTables().BreedWeights.first().BreedName);
        ASSERT_NE(breed, nullptr);
        EXPECT_DOUBLE_EQ(breed->MaleWeight, TextToFloat(nationalTables().BreedWeights.first().BreedMaleWeight));
    }
    reg.ProgramBreeds.Clear();
}

}  // namespace
}  // namespace havrion
