#include <gtest/gtest.h>

#include <memory>

#include "feeds/for.h"
#include "feeds/labimport.h"
#include "feeds_xml/feedtestdata.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/oldanalysesupport.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

using namespace havrion;

namespace {

QString labFile(const char *name) { return QStringLiteral(HAVRION_TEST_DATA_DIR "/lab/") + QLatin1String(name); }

QString nameOf(int index) { return QString::fromLatin1(OldAnalysisNames[size_t(index)]); }

class LabImportTest : public ::testing::Test {
protected:
    void SetUp() override { test::shippedVocabulary(); }
    test::ScriptedMessages messages;
};

TEST_F(LabImportTest, AnalysisBecomesAFeedPerKiloOfFeed)
{
    TFor feed;
    ASSERT_TRUE(LoadFeedAnalysisFromXML(feed, labFile("eurofins_hay.xml"), 46))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(feed.Fornavn(), QStringLiteral("Late Haylage"));
    EXPECT_EQ(feed.Fortype(), 2);
    EXPECT_EQ(feed.Feed().FeedType(), TFeedType::haylage);
    EXPECT_DOUBLE_EQ(feed.TorrStoff(), 85.0);
    EXPECT_NEAR(feed.GetNutrientValue(nameOf(0)), 10.625, 1e-9);  // 12,5 per kilo of dry matter
    EXPECT_NEAR(feed.GetNutrientValue(nameOf(1)), 85.0, 1e-9);    // crude protein 100
    EXPECT_NEAR(feed.GetNutrientValue(nameOf(3)), 4.4 * 0.85, 1e-9);
    EXPECT_EQ(feed.GetNutrAn(0), TNutrientAnalyse::Analysed);
    EXPECT_EQ(feed.GetNutrAn(1), TNutrientAnalyse::Analysed);
    EXPECT_EQ(feed.Brand(), QStringLiteral("Mijn voeders"));
    EXPECT_FALSE(feed.KommersieltFor());
    EXPECT_FALSE(feed.KanIkkeEndres());
    EXPECT_EQ(feed.LastUpDated().date(), QDate(2014, 3, 5));
    EXPECT_EQ(feed.FeedUrl(), QStringLiteral("http://example.org/hay"));
    EXPECT_EQ(feed.UserText(), QStringLiteral("Voerproducenten: Hooi & Zn"));
    EXPECT_TRUE(feed.Documentation().startsWith(QStringLiteral(
        "Voederuitslag waarden van XML-file\rLand: Sverige\rLaboratorium: Eurofins Lidk\u00f6ping,  LabID: S-4711\r"
        "Datum: 05/03/2014\rGoede hygi\u00ebne\r\rVoedernaam: Late Haylage\r")))
        << feed.Documentation().toStdString();
    EXPECT_TRUE(feed.Documentation().endsWith(QStringLiteral("Beschrijving: Voerproducenten: Hooi & Zn")));
}

TEST_F(LabImportTest, DigestibleProteinSystemTakesTheConvertedCrudeProtein)
{
    auto setting = std::make_unique<TEnergyProteinObj>();
    setting->SetProteinBeregning(TProteinCalculationSystem::DCP);
    SetGlobalEPObject(std::move(setting));
    TFor feed;
    const bool read = LoadFeedAnalysisFromXML(feed, labFile("eurofins_hay.xml"), 46).ok();
    SetGlobalEPObject(nullptr);
    ASSERT_TRUE(read);
    const double dcp = TEnergyProteinCalculation::ProteinValue(100, TFeedType::haylage, TProteinCalculationSystem::CP,
                                                               TProteinCalculationSystem::DCP);
    EXPECT_NEAR(feed.GetNutrientValue(nameOf(1)), dcp * 0.85, 1e-9);
}

TEST_F(LabImportTest, RefusedFileLeavesTheFeedAsItWas)
{
    TFor feed;
    feed.SetFornavn(QStringLiteral("Mine"));
    feed.SetTorrStoff(90);
    const int before = feed.CheckSum();
    const Outcome read = LoadFeedAnalysisFromXML(feed, labFile("eurofins_hay.xml"), 47);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.error(),
              QStringLiteral("Feed analysebestand \"Sverige\": Land van herkomst niet akkoord\rContact Havrion"));
    EXPECT_EQ(feed.CheckSum(), before);
    EXPECT_EQ(feed.Fornavn(), QStringLiteral("Mine"));
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(LabImportTest, TemplateFillsWhatTheAnalysisLacks)
{
    TFor feed;
    ASSERT_TRUE(LoadFeedAnalysisFromXML(feed, labFile("eurofins_hay.xml"), 46));
    TFor hay;
    hay.SetFornavn(QStringLiteral("Hooi vroeg"));
    hay.SetTorrStoff(80);
    for (const auto &[index, value] :
         std::initializer_list<std::pair<int, double>>{{1, 80.0}, {2, 4.0}, {3, 9.9}, {4, 2.4}, {9, 6.0}, {30, 5.0}})
        hay.Analyser()->SetAnalyse(index, value * 0.8);  // per kilo of feed at 80 % dry matter
    hay.SynkTForInnlesteVerdierTilFFeedVerdier();

    FillInTemplateNutrients(feed, &hay);
    // Per kilo of dry matter: the analysed values stay, the missing ones come from the template.
    EXPECT_NEAR(feed.GetNutrientValue(nameOf(3)), 4.4 * 0.85, 1e-9);
    EXPECT_EQ(feed.GetNutrAn(3), TNutrientAnalyse::Analysed);
    EXPECT_NEAR(feed.GetNutrientValue(nameOf(4)), 2.4 * 0.85, 1e-9);
    EXPECT_EQ(feed.GetNutrAn(4), TNutrientAnalyse::Templated);
    EXPECT_NEAR(feed.GetNutrientValue(nameOf(9)), 6.0 * 0.85, 1e-9);
    EXPECT_NEAR(feed.GetNutrientValue(nameOf(30)), 5.0 * 0.85, 1e-9);
    EXPECT_NEAR(feed.GetNutrientValue(nameOf(2)), 4.0 * 100.0 / 80.0 * 0.85, 1e-9);  // lysine by protein
    EXPECT_EQ(feed.GetNutrAn(2), TNutrientAnalyse::Templated);
    EXPECT_EQ(feed.GetNutrAn(6), TNutrientAnalyse::Templated);
    EXPECT_TRUE(feed.Documentation().contains(QStringLiteral("\rGeselecteerd sjabloon (voor ontbrekende waarde): Hooi "
                                                           "vroeg\r\rN\u00fctrient samenstelling per kg voeder:\r")));

    const QString documentation = feed.Documentation();
    FillInTemplateNutrients(feed, nullptr);
    EXPECT_EQ(feed.Documentation(), documentation);
}

TEST_F(LabImportTest, TemplateNumbersByFrenchEnergy)
{
    // Under the French setting the copy needs no conversion: E is the energy per kilo of dry matter.
    auto setting = std::make_unique<TEnergyProteinObj>();
    setting->SetEnergiberegning(TEnergyCalculation::fransk);
    setting->SetEnergiBasis(TEnergyBasis::NE);
    setting->SetEnergiEnhet(TEnergyUnit::fe);
    setting->SetProteinBeregning(TProteinCalculationSystem::DCP);
    SetGlobalEPObject(std::move(setting));
    const struct {
        int category;
        double energy;   // per kilo of dry matter
        double protein;  // per kilo of dry matter
        int gras;
        int clover;
        int roughage;
    } cases[] = {
        {1, 0.66, 90, 100, 108, 108}, {1, 0.52, 60, 101, 109, 101}, {1, 0.51, 60, 102, 109, 102},
        {2, 0.70, 60, 100, 108, 104}, {0, 0.40, 60, 102, 109, 107},
    };
    for (const auto &c : cases) {
        TFor feed;
        feed.SetFortype(c.category);
        feed.SetFeedTypeFromCategory(c.category);
        feed.SetTorrStoff(80);
        feed.Analyser()->SetAnalyse(0, c.energy * 0.8);
        feed.Analyser()->SetAnalyse(1, c.protein * 0.8);
        feed.SynkTForInnlesteVerdierTilFFeedVerdier();
        EXPECT_NEAR(TemplateEnergyOf(feed).energy, c.energy, 1e-9);
        EXPECT_EQ(FindTemplateFeedNo(feed, TTemplateFeedCategory::tfGras), c.gras) << c.energy;
        EXPECT_EQ(FindTemplateFeedNo(feed, TTemplateFeedCategory::tfGrasClover), c.clover) << c.energy;
        EXPECT_EQ(FindTemplateFeedNo(feed, TTemplateFeedCategory::tfAlfAlfa), 110);
        EXPECT_EQ(FindTemplateFeedNo(feed, TTemplateFeedCategory::tfCategoryMissing), 0);
        EXPECT_EQ(GetTemplateRoughageFeedNo(feed), c.roughage) << c.category << " " << c.energy;
    }
    SetGlobalEPObject(nullptr);

    // Under another setting the energy is converted first.
    TFor feed;
    feed.SetTorrStoff(80);
    feed.Analyser()->SetAnalyse(0, 0.66 * 0.8);
    feed.SynkTForInnlesteVerdierTilFFeedVerdier();
    EXPECT_NE(TemplateEnergyOf(feed).energy, 0.66);
}

}  // namespace
