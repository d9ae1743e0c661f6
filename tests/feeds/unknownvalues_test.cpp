// Figures a collection feed leaves out read 0 in a feed list, but are unknown, not zero.

#include <gtest/gtest.h>

#include <memory>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/unknownvalues.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedtestdata.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "foundation/oldanalysesupport.h"
#include "support/scriptedmessages.h"

namespace havrion {
namespace {

class UnknownValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        auto setting = std::make_unique<TEnergyProteinObj>();
        setting->SetEnergiRec(TEnergiRec{TEnergyCalculation::nrc2007, TEnergyBasis::DE, TEnergyUnit::MJ, 1.0,
                                         TProteinCalculationSystem::CP});
        SetGlobalEPObject(std::move(setting));
        // A haylage without energy and phosphorus, as the shipped collection has one.
        auto haylage = std::make_shared<TFeed>(&test::shippedVocabulary());
        haylage->SetFeedName(QStringLiteral("Voordroogkuil"));
        haylage->SetBrandName(QStringLiteral("GENERIC"));
        haylage->SetFeedSource(TFeedSource::guaranty);
        haylage->SetFeedType(TFeedType::haylage);
        haylage->SetDryMatter(62.7);
        haylage->SetVendrelID(990004);
        for (const auto &[name, value] : {std::pair{"Protein", 111.0}, std::pair{"Calcium", 4.0}})
            haylage->AddNutrient(QLatin1String(name),
                                 TNutrient(QLatin1String(name), value, TNutrientSource::nsAnalysed));
        EnsureGlobalFeedCollection().AddFeed(990004, haylage);
        m_haylage.SetValuesFromTFeed(haylage.get());
    }
    void TearDown() override
    {
        ResetGlobalFeedCollection();
        SetGlobalEPObject(nullptr);
    }

    test::ScriptedMessages m_messages;
    TFor m_haylage;
};

TEST_F(UnknownValues, AFigureTheCollectionFeedLeavesOutIsUnknown)
{
    EXPECT_TRUE(NutrientUnknown(m_haylage, 0));                       // energy
    EXPECT_FALSE(NutrientUnknown(m_haylage, 1));                      // protein: given
    EXPECT_FALSE(NutrientUnknown(m_haylage, 3));                      // calcium: given
    EXPECT_TRUE(NutrientUnknown(m_haylage, 4));                       // phosphorus
    EXPECT_TRUE(NutrientUnknown(m_haylage, CalciumPhosphorusIndex));  // needs both
    EXPECT_TRUE(NutrientUnknown(m_haylage, 26));                      // starch, an extra nutrient
    EXPECT_FALSE(NutrientUnknown(m_haylage, -1));
    EXPECT_FALSE(NutrientUnknown(m_haylage, OldAnalysisCount));
}

TEST_F(UnknownValues, TypedOwnAndUnlistedFeedsAreKnown)
{
    // The user typed the energy: known from then on.
    TFor typed;
    typed.SetValuesFromTFeed(GlobalFeedCollection()->GetFeed(990004).get());
    typed.SetNutrientValue(QStringLiteral("Energy"), 6.2);
    EXPECT_FALSE(NutrientUnknown(typed, 0));
    // An own feed, and a feed whose number the collection does not hold.
    TFor own;
    EXPECT_FALSE(NutrientUnknown(own, 0));
    TFor elsewhere;
    elsewhere.SetValuesFromTFeed(GlobalFeedCollection()->GetFeed(990004).get());
    elsewhere.SetVendrelID(123456);
    EXPECT_FALSE(NutrientUnknown(elsewhere, 0));
}

TEST_F(UnknownValues, TheRationNamesWhatRestsOnUnknownFiguresOfTheFeedsItGives)
{
    TForListe ration;
    TFor *given = m_haylage.Autokopier(nullptr);
    ASSERT_TRUE(ration.Add(given));
    given->SetTildeltKg(8);
    TFor *notGiven = m_haylage.Autokopier(nullptr);
    notGiven->SetFornavn(QStringLiteral("Reserve"));
    ASSERT_TRUE(ration.Add(notGiven));
    notGiven->SetTildeltKg(0);
    const QList<UnknownRationValue> unknown = UnknownRationValues(ration);
    QList<int> indexes;
    for (const UnknownRationValue &v : unknown) {
        indexes << v.index;
        EXPECT_EQ(v.feeds, QStringList{QStringLiteral("Voordroogkuil")});
    }
    EXPECT_TRUE(indexes.contains(0));
    EXPECT_TRUE(indexes.contains(4));
    EXPECT_FALSE(indexes.contains(1));
    const QString text = UnknownRationValuesText(ration);
    EXPECT_TRUE(text.startsWith(feedtexts::OnbekendeWaarden)) << text.toStdString();
    EXPECT_TRUE(text.contains(NationalNutrientName(0) + QStringLiteral(" (Voordroogkuil)"))) << text.toStdString();

    given->SetTildeltKg(0);
    EXPECT_TRUE(UnknownRationValuesText(ration).isEmpty());
}

}  // namespace
}  // namespace havrion
