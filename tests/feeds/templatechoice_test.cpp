#include <gtest/gtest.h>

#include <memory>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/labimport.h"
#include "feeds/templatechoice.h"
#include "feeds_xml/feedtestdata.h"
#include "foundation/enproobj.h"
#include "foundation/oldanalysesupport.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

using namespace havrion;

namespace {

QString nameOf(int index) { return QString::fromLatin1(OldAnalysisNames[size_t(index)]); }

// An analysed hay under the French setting, so that its energy per kilo of dry matter is
// the template rules' E: 0.70 feed units and 90 g protein, calcium analysed, the rest missing.
class TemplateChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::shippedVocabulary();
        auto setting = std::make_unique<TEnergyProteinObj>();
        setting->SetEnergiberegning(TEnergyCalculation::fransk);
        setting->SetEnergiBasis(TEnergyBasis::NE);
        setting->SetEnergiEnhet(TEnergyUnit::fe);
        setting->SetProteinBeregning(TProteinCalculationSystem::DCP);
        SetGlobalEPObject(std::move(setting));
        m_feed.SetFornavn(QStringLiteral("Eigen hooi"));
        m_feed.SetUserText(QStringLiteral("Perceel 4"));
        m_feed.SetFortype(1);
        m_feed.SetFeedTypeFromCategory(1);
        m_feed.SetTorrStoff(80);
        m_feed.Analyser()->SetAnalyse(0, 0.70 * 0.8);
        m_feed.Analyser()->SetAnalyse(1, 90 * 0.8);
        m_feed.Analyser()->SetAnalyse(3, 4.0 * 0.8);
        m_feed.SynkTForInnlesteVerdierTilFFeedVerdier();
        // The guaranty list's template feeds 100 to 110, each with a magnesium figure of its own.
        for (int number = 100; number <= 110; ++number) {
            auto *t = new TFor;
            t->SetFornavn(QStringLiteral("Sjabloon %1").arg(number));
            t->SetFornummer(number);
            t->SetFortype(1);
            t->SetTorrStoff(85);
            t->Analyser()->SetAnalyse(4, number / 100.0);
            t->SynkTForInnlesteVerdierTilFFeedVerdier();
            m_guaranty.Add(t);
        }
        // A feed list of the user's with an own hay.
        auto *own = new TFor;
        own->SetFornavn(QStringLiteral("Hooi buurman"));
        own->SetFortype(1);
        own->SetTorrStoff(85);
        own->Analyser()->SetAnalyse(4, 2.5);
        own->SynkTForInnlesteVerdierTilFFeedVerdier();
        m_userList.Add(own);
    }
    void TearDown() override { SetGlobalEPObject(nullptr); }

    TemplateChoice bySample(TTemplateFeedCategory kind) const
    {
        TemplateChoice c;
        c.position = int(TemplateHandling::BySampleType);
        c.TemplateSelectedByScreen = true;
        c.sampleType = kind;
        return c;
    }

    test::ScriptedMessages m_messages;
    TFor m_feed;
    TForListe m_guaranty;
    TForListe m_userList;
};

struct ItemsCase {
    int category;
    int items;
};

class TemplateItems : public ::testing::TestWithParam<ItemsCase> {};

TEST_P(TemplateItems, OfferTheRoughageKindOnlyForRoughage)
{
    const QStringList items = TemplateHandlingItems(GetParam().category);
    ASSERT_EQ(items.size(), GetParam().items);
    EXPECT_EQ(items.at(0), QStringLiteral("Gebruik geen sjabloon voeder"));
    EXPECT_EQ(items.at(1), QStringLiteral("I zal zelf een sjabloon selecteren"));
    if (items.size() == 3) {
        EXPECT_EQ(items.at(2), QStringLiteral("Havrion zal een sjabloon selecteren"));
    }
}

INSTANTIATE_TEST_SUITE_P(Categories, TemplateItems,
                         ::testing::Values(ItemsCase{0, 3}, ItemsCase{1, 3}, ItemsCase{2, 3}, ItemsCase{3, 2},
                                           ItemsCase{4, 2}));

TEST(TemplateTexts, AreTheWindowsTexts)
{
    EXPECT_EQ(AcceptFeedCaption(QStringLiteral("Hooi 2014")), QStringLiteral("Voeder analyse: Hooi 2014"));
    EXPECT_EQ(SelectedTemplateLabel(QStringLiteral("Weidehooi")), QStringLiteral("Geselecteerd: Weidehooi"));
    EXPECT_EQ(NoTemplateHandlingMessage(), QStringLiteral("Fout: Selectie methode Sjabloonvoeder niet gegeven"));
    EXPECT_EQ(FeedListNotFoundMessage(), QStringLiteral("Voederlijst Niet gevonden"));
}

// The kind of roughage picks the guaranty list's template by the feed's energy; without a
// kind the program picks the standard roughage by energy and protein.
struct SampleCase {
    const char *name;
    TTemplateFeedCategory kind;
    int number;
};

class TemplateBySample : public TemplateChoiceTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(TemplateBySample, IsTheGuarantyListsTemplateOfTheKind)
{
    const TFor *chosen = ChosenTemplateFeed(bySample(GetParam().kind), m_feed, &m_guaranty);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Fornummer(), GetParam().number);
    const int expected = GetParam().kind == TTemplateFeedCategory::tfCategoryMissing
                             ? GetTemplateRoughageFeedNo(m_feed)
                             : FindTemplateFeedNo(m_feed, GetParam().kind);
    EXPECT_EQ(chosen->Fornummer(), expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TemplateBySample,
                         ::testing::Values(SampleCase{"Grass", TTemplateFeedCategory::tfGras, 100},
                                           SampleCase{"Clover", TTemplateFeedCategory::tfGrasClover, 108},
                                           SampleCase{"Alfalfa", TTemplateFeedCategory::tfAlfAlfa, 110},
                                           SampleCase{"NoKind", TTemplateFeedCategory::tfCategoryMissing, 108}),
                         [](const ::testing::TestParamInfo<SampleCase> &info) { return std::string(info.param.name); });

TEST_F(TemplateChoiceTest, FromTheUsersListsIsTheNamedFeedOfTheChosenList)
{
    TemplateChoice c;
    c.position = int(TemplateHandling::FromUserLists);
    c.TemplateSelectedByScreen = true;
    c.SelectedFeed_Name = QStringLiteral("Hooi buurman");
    c.SelectedForlistePTR = &m_userList;
    EXPECT_EQ(ChosenTemplateFeed(c, m_feed, &m_guaranty), m_userList.GetFor(0));
    c.SelectedFeed_Name = QStringLiteral("Onbekend");
    EXPECT_EQ(ChosenTemplateFeed(c, m_feed, &m_guaranty), nullptr);
    c.SelectedForlistePTR = nullptr;
    c.SelectedFeed_Name = QStringLiteral("Hooi buurman");
    EXPECT_EQ(ChosenTemplateFeed(c, m_feed, &m_guaranty), nullptr);
}

TEST_F(TemplateChoiceTest, AppliedFillsWhatTheAnalysisLacksAndNotesTheTemplate)
{
    TemplateChoice c;
    c.position = int(TemplateHandling::FromUserLists);
    c.TemplateSelectedByScreen = true;
    c.SelectedFeed_Name = QStringLiteral("Hooi buurman");
    c.SelectedForlistePTR = &m_userList;
    ASSERT_EQ(ApplyTemplateChoice(m_feed, c, &m_guaranty), m_userList.GetFor(0));
    m_feed.PrKiloTilTs();
    EXPECT_NEAR(m_feed.GetNutrientValue(nameOf(4)), 2.5 * 100.0 / 85.0, 1e-9);  // per kilo of dry matter
    EXPECT_EQ(m_feed.GetNutrAn(4), TNutrientAnalyse::Templated);
    EXPECT_NEAR(m_feed.GetNutrientValue(nameOf(3)), 4.0, 1e-9);  // the analysed calcium stays
    m_feed.TSTilPrKilo();
    EXPECT_EQ(m_feed.UserText(),
              QStringLiteral("Perceel 4.   Geanalyseerd voer, sjabloon voeder gebruikt: Hooi buurman. "));
}

// No choice, "no template", and a choice reset by a cancelled selection leave the feed as
// it was.
TEST_F(TemplateChoiceTest, WithoutATemplateTheFeedStaysAsItWas)
{
    const double magnesium = m_feed.GetNutrientValue(nameOf(4));
    TemplateChoice none;
    none.position = int(TemplateHandling::None);
    TemplateChoice reset = bySample(TTemplateFeedCategory::tfGras);
    reset.TemplateSelectedByScreen = false;
    for (const TemplateChoice &c : {TemplateChoice(), none, reset}) {
        EXPECT_EQ(ApplyTemplateChoice(m_feed, c, &m_guaranty), nullptr);
        EXPECT_EQ(m_feed.GetNutrientValue(nameOf(4)), magnesium);
        EXPECT_EQ(m_feed.UserText(), QStringLiteral("Perceel 4"));
    }
    // By the kind of roughage without a guaranty list: no template either.
    EXPECT_EQ(ApplyTemplateChoice(m_feed, bySample(TTemplateFeedCategory::tfGras), nullptr), nullptr);
}

}  // namespace
