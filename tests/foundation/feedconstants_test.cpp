#include <gtest/gtest.h>

#include "foundation/feedconstants.h"
#include "foundation/oldanalysesupport.h"

namespace havrion {

TEST(OldAnalyseSupport, NamesAndIndicesTranslateBothWays)
{
    const TOldAnalyseSupport support;
    ASSERT_EQ(support.GetNameList().size(), OldAnalysisCount);
    for (int index = 0; index < OldAnalysisCount; ++index) {
        const QString name = support.GetNutrientNameFromIndex(index);
        EXPECT_EQ(support.GetOldAnalysisIndex(name), index) << name.toStdString();
        EXPECT_EQ(support.GetNameList().at(index), name);
    }
    EXPECT_EQ(support.GetOldAnalysisIndex(QStringLiteral("Phosporus")), 4);
    EXPECT_EQ(support.GetOldAnalysisIndex(QStringLiteral("Phosphorus")), 4);
    EXPECT_EQ(support.GetNutrientNameFromIndex(4), QStringLiteral("Phosphorus"));
    EXPECT_EQ(support.GetNutrientNameFromIndex(6), QStringLiteral("CalciumPhosporus"));
    EXPECT_EQ(support.GetExtendedNutrientNameFromIndex(0), QStringLiteral("Biotin"));
    EXPECT_EQ(support.GetExtendedNutrientNameFromIndex(8), QStringLiteral("Vitamin_C"));
}

TEST(OldAnalyseSupport, UnknownNamesAndIndicesAreItemNotFound)
{
    const TOldAnalyseSupport support;
    EXPECT_THROW(support.GetOldAnalysisIndex(QStringLiteral("energy")), LookupError);
    EXPECT_THROW(support.GetOldAnalysisIndex(QStringLiteral("Energy ")), LookupError);
    EXPECT_THROW(support.GetNutrientNameFromIndex(33), LookupError);
    EXPECT_THROW(support.GetNutrientNameFromIndex(-1), LookupError);
    EXPECT_THROW(support.GetExtendedNutrientNameFromIndex(9), LookupError);
    try {
        support.GetOldAnalysisIndex(QStringLiteral("Phosphor"));
        FAIL();
    } catch (const LookupError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Item not found"));
    }
}

TEST(FeedConst, TextsRoundTripAndUnknownTextsGiveTheDefaults)
{
    for (int i = 0; i <= int(TFeedType::feedmix_tmr); ++i)
        EXPECT_EQ(TextToFeedType(FeedTypeToText(TFeedType(i))), TFeedType(i));
    for (int i = 0; i <= int(TFeedSource::ownersource); ++i)
        EXPECT_EQ(TextToFeedSource(FeedSourceToText(TFeedSource(i))), TFeedSource(i));
    for (int i = 0; i <= int(TFeedTemplate::TemplateFeed_AlfAlfa); ++i)
        EXPECT_EQ(TextToFeedTemplate(FeedTemplateToText(TFeedTemplate(i))), TFeedTemplate(i));

    EXPECT_EQ(FeedTypeToText(TFeedType::vitminmix), QStringLiteral("Vitamin/Mineral"));
    EXPECT_EQ(FeedTypeToText(TFeedType::feedmix_tmr), QStringLiteral("FeedMix/TMR"));
    EXPECT_EQ(TextToFeedType(QStringLiteral("Hay ")), TFeedType::hay);
    EXPECT_EQ(TextToFeedType(QStringLiteral("Grain")), TFeedType::grain);
    EXPECT_EQ(TextToFeedType(QStringLiteral("grain")), TFeedType::hay);
    EXPECT_EQ(TextToFeedSource(QStringLiteral("ownersource")), TFeedSource::guaranty);
    EXPECT_EQ(TextToFeedTemplate(QStringLiteral("Straw")), TFeedTemplate::TemplateFeed_NotTemplate);
}

TEST(FeedConst, ClassesComparisonAndPictures)
{
    const int expected[] = {0, 0, 0, 0, 1, 1, 2, 3, 3, 0, 4, 4, 4, 4, 4, 4, 4};
    for (int ordinal = 0; ordinal < int(std::size(expected)); ++ordinal)
        EXPECT_EQ(FeedClassOfType(ordinal), expected[ordinal]) << ordinal;
    EXPECT_EQ(FeedClassOfType(-1), 4);
    EXPECT_EQ(FeedClassName(int(TFeedType::grain)), QStringLiteral("Krachtvoer"));
    EXPECT_EQ(FeedClassName(11), QStringLiteral("Andere voeders"));
    EXPECT_EQ(CompareFeedClasses(TFeedType::concentrate, TFeedType::hay), 0);
    EXPECT_EQ(CompareFeedClasses(TFeedType::pasture, TFeedType::feedmix_tmr), 1);
    EXPECT_EQ(CompareFeedClasses(TFeedType::hay, TFeedType::medical), 2);
    EXPECT_EQ(TemplatePictureNumber(TFeedTemplate::TemplateFeed_AlfAlfa), 110);
    EXPECT_EQ(TemplatePictureNumber(TFeedTemplate::TemplateFeed_HayEarlyCut), 100);
    EXPECT_EQ(TemplatePictureNumber(TFeedTemplate::TemplateFeed_NotTemplate), 0);
    EXPECT_EQ(TemplatePictureNumber(TFeedTemplate(12)), 0);
}

TEST(FeedConst, LegendOnlyForOwnFeeds)
{
    EXPECT_TRUE(AnalysisSourceLegendHtml(TFeedSource::guaranty).isEmpty());
    EXPECT_TRUE(AnalysisSourceLegendHtml(TFeedSource::publicsource).isEmpty());
    EXPECT_EQ(
        AnalysisSourceLegendHtml(TFeedSource::ownersource),
        QStringLiteral("<font face=\"Arial, Helvetica, sans-serif\" size=\"1\" color=\"black\" face=\"bold\">"
                       "Black: Laboratoriumanalyse.<Br><font color=\"grey\">Grey: Waarde van template voeder in "
                       "Havrion.<BR><font color=\"green\">Groen : Gebruiker of ontbrekende waarde</font><br><br>"));
}

}  // namespace havrion
