// Figures a collection feed leaves out read 0 in a feed list, but are unknown, not zero.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/newfeedrules.h"
#include "feeds/unknownvalues.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedtestdata.h"
#include "foundation/componenttext.h"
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

// A feed made from a template: the figures the template lacks stay unknown in the user's own
// feed, through its file and its copies; a figure typed into it is known, a typed 0 too.
TEST_F(UnknownValues, AFeedFromATemplateKeepsTheTemplatesUnknownFigures)
{
    const std::unique_ptr<TFor> made = FeedFromTemplate(m_haylage);
    ASSERT_EQ(made->VendrelID(), 0);
    struct Case {
        const char *what;
        const TFor *feed;
    };
    const std::unique_ptr<TFor> copy(made->Autokopier(nullptr));
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("feed.hvf"));
    ASSERT_TRUE(made->writeToFile(file));
    TFor reread;
    ASSERT_TRUE(reread.Loadfromfile(file));
    for (const Case &c : {Case{"made", made.get()}, Case{"copied", copy.get()}, Case{"read again", &reread}}) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < OldAnalysisCount; ++i)
            EXPECT_EQ(NutrientUnknown(*c.feed, i), NutrientUnknown(m_haylage, i)) << OldAnalysisNames[size_t(i)];
    }
    SetNutrientMarkedUnknown(*made, 0, false);
    EXPECT_FALSE(NutrientUnknown(*made, 0)) << "typed, a 0 is known";
    EXPECT_TRUE(NutrientUnknown(*made, 4));
    // A feed of no template knows every figure, and its file holds no marks.
    TFor own;
    EXPECT_FALSE(WriteComponentToText(own).contains("Onbekend"));
}

TEST_F(UnknownValues, AKeyedFeedDoesNotKnowTheFiguresItHasNone)
{
    const FeedPtr haylage = GlobalFeedCollection()->GetFeed(990004);
    const struct {
        int index;
        bool unknown;
    } cases[] = {{0, true}, {1, false}, {3, false}, {4, true}, {CalciumPhosphorusIndex, true}, {26, true},
                 {-1, false}, {OldAnalysisCount, false}};
    for (const auto &c : cases)
        EXPECT_EQ(FeedLacksNutrient(*haylage, c.index), c.unknown) << c.index;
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
