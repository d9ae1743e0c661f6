#pragma once
// The feed classification vocabulary: feed sources, feed types, template feeds, feed
// classes, a feed's split over the meals, and their texts.

#include <QDateTime>
#include <QList>
#include <QString>

namespace havrion {

enum class TFeedSource { guaranty, publicsource, ownersource };

enum class TFeedType { pasture, haylage, hay, roots, concentrate, grain, vitminmix, digestive, medical, feedmix_tmr };

enum class TFeedTemplate {
    TemplateFeed_NotTemplate,
    TemplateFeed_HayEarlyCut,
    TemplateFeed_HayMediumCut,
    TemplateFeed_HayLateCut,
    TemplateFeed_Straw,
    TemplateFeed_HaylageEarlyCut,
    TemplateFeed_HaylageMediumCut,
    TemplateFeed_HaylageLateCut,
    TemplateFeed_Pasture,
    TemplateFeed_HayCloverEarlyCut,
    TemplateFeed_HayCloverMediumCut,
    TemplateFeed_AlfAlfa
};

// A set of feed type ordinals 0..15, one bit each.
using TFeedClass = quint16;
inline constexpr TFeedClass feedClassOf(std::initializer_list<int> ordinals)
{
    TFeedClass set = 0;
    for (int o : ordinals)
        set = TFeedClass(set | (1u << o));
    return set;
}
inline constexpr TFeedClass RoughageFeedClass = feedClassOf({0, 1, 2, 3, 9});
inline constexpr TFeedClass ConcentrateFeedClass = feedClassOf({4, 5});
inline constexpr TFeedClass VitMinFeedClass = feedClassOf({6});
inline constexpr TFeedClass DietMedicalFeedClass = feedClassOf({7, 8});
inline constexpr bool InFeedClass(TFeedClass set, int ordinal)
{
    return ordinal >= 0 && ordinal < 16 && (set & (1u << ordinal)) != 0;
}

// One meal of a feed's split: when, and how much is given then.
struct TForForDeling {
    QDateTime tid;
    double mengde = 0.0;
    bool operator==(const TForForDeling &) const = default;
};
using ForFordelingsArr = QList<TForForDeling>;

QString FeedSourceToText(TFeedSource source);
QString FeedTypeToText(TFeedType type);
QString FeedTemplateToText(TFeedTemplate feedTemplate);
// Exact, case-sensitive matches; no match gives guaranty / hay / TemplateFeed_NotTemplate.
TFeedSource TextToFeedSource(const QString &text);
TFeedType TextToFeedType(const QString &text);
TFeedTemplate TextToFeedTemplate(const QString &text);

// Feed class 0..4 of a feed type ordinal (4 for every ordinal outside the four sets).
int FeedClassOfType(int ordinal);
inline int FeedClassOfType(TFeedType type) { return FeedClassOfType(int(type)); }
// Display text of a class number 0..4 (other numbers: the text of class 4).
QString FeedClassText(int feedClass);
// Display text of the class of a feed type ordinal.
QString FeedClassName(int ordinal);
// 0 when the class of the first is greater than that of the second, 1 when equal, 2 when smaller.
int CompareFeedClasses(int first, int second);
inline int CompareFeedClasses(TFeedType first, TFeedType second) { return CompareFeedClasses(int(first), int(second)); }
// Picture number 100..110 of a template feed, 0 for no template.
int TemplatePictureNumber(TFeedTemplate feedTemplate);
// The legend of the analysis colours for own feeds; empty for the other sources.
QString AnalysisSourceLegendHtml(TFeedSource source);

}  // namespace havrion
