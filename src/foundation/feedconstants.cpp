/*
 * Converts feed enums to and from their texts and sorts feed types into five display classes. Each
 * text table follows the order of its enum in the header, so the ordinal is the index both ways:
 * textOf looks a text up by position, and valueOf searches for it and casts the position back. The
 * class functions all rest on FeedClassOfType, whose number picks a text or decides a comparison.
 * Class texts and legend words come from foundationtexts, while the three tables here carry no
 * translation marker.
 */
#include "foundation/feedconstants.h"

#include <array>
#include <type_traits>

#include "foundation/foundationtexts.h"

namespace havrion {
namespace {

const std::array<const char *, 3> SourceTexts = {"Guaranty", "Publicsource", "Ownersource"};
// Position 6 holds "Vitamin/Mineral", so vitminmix and that text convert into each other although
// the names differ. A new feed type needs its text at the same position as its enumerator.
const std::array<const char *, 10> TypeTexts = {"Pasture", "Haylage",         "Hay",       "Roots",   "Concentrate",
                                                "Grain",   "Vitamin/Mineral", "Digestive", "Medical", "FeedMix/TMR"};
const std::array<const char *, 12> TemplateTexts = {"TemplateFeed_NotTemplate",
                                                    "TemplateFeed_HayEarlyCut",
                                                    "TemplateFeed_HayMediumCut",
                                                    "TemplateFeed_HayLateCut",
                                                    "TemplateFeed_Straw",
                                                    "TemplateFeed_HaylageEarlyCut",
                                                    "TemplateFeed_HaylageMediumCut",
                                                    "TemplateFeed_HaylageLateCut",
                                                    "TemplateFeed_Pasture",
                                                    "TemplateFeed_HayCloverEarlyCut",
                                                    "TemplateFeed_HayCloverMediumCut",
                                                    "TemplateFeed_AlfAlfa"};

// The text of a value: one string made per value, given out shared (a writer of many feeds
// asks for the same few texts again and again).
template <const auto &texts, typename Enum>
QString textOf(Enum value)
{
    // decltype of a reference parameter is a reference type, for which tuple_size has no value, so
    // the reference and const are stripped first.
    constexpr std::size_t N = std::tuple_size_v<std::remove_cvref_t<decltype(texts)>>;
    // Every table and enum pair instantiates its own function and so its own static array, filled
    // once on the first call; C++ makes that first initialisation thread-safe.
    static const std::array<QString, N> strings = [] {
        std::array<QString, N> made;
        for (std::size_t i = 0; i < N; ++i)
            made[i] = QString::fromLatin1(texts[i]);
        return made;
    }();
    // A negative value wraps to a huge unsigned index, so the single comparison below catches it
    // too and gives a null QString.
    const auto index = std::size_t(value);
    return index < N ? strings[index] : QString();
}

template <typename Enum, std::size_t N>
Enum valueOf(const std::array<const char *, N> &texts, const QString &text, Enum fallback)
{
    // None of the tables holds an empty text, so an empty input runs through the loop and gets the
    // fallback.
    for (std::size_t i = 0; i < N; ++i)
        if (text == QLatin1String(texts[i]))
            return Enum(i);
    return fallback;
}

}  // namespace

QString FeedSourceToText(TFeedSource source) { return textOf<SourceTexts>(source); }
QString FeedTypeToText(TFeedType type) { return textOf<TypeTexts>(type); }
QString FeedTemplateToText(TFeedTemplate feedTemplate) { return textOf<TemplateTexts>(feedTemplate); }

TFeedSource TextToFeedSource(const QString &text) { return valueOf(SourceTexts, text, TFeedSource::guaranty); }
TFeedType TextToFeedType(const QString &text) { return valueOf(TypeTexts, text, TFeedType::hay); }
TFeedTemplate TextToFeedTemplate(const QString &text)
{
    return valueOf(TemplateTexts, text, TFeedTemplate::TemplateFeed_NotTemplate);
}

int FeedClassOfType(int ordinal)
{
    // The four sets share no ordinal, so the order of the tests does not affect the result.
    // Ordinal 9 (feedmix_tmr) is in the roughage set and gives 0.
    if (InFeedClass(RoughageFeedClass, ordinal))
        return 0;
    if (InFeedClass(ConcentrateFeedClass, ordinal))
        return 1;
    if (InFeedClass(VitMinFeedClass, ordinal))
        return 2;
    if (InFeedClass(DietMedicalFeedClass, ordinal))
        return 3;
    return 4;
}

QString FeedClassText(int feedClass)
{
    switch (feedClass) {
    case 0: return foundationtexts::Ruwvoer;
    case 1: return foundationtexts::Krachtvoer;
    case 2: return foundationtexts::VitaminsMinerals;
    case 3: return foundationtexts::DietMedical;
    default: return foundationtexts::OtherFeeds;
    }
}

QString FeedClassName(int ordinal) { return FeedClassText(FeedClassOfType(ordinal)); }

int CompareFeedClasses(int first, int second)
{
    const int a = FeedClassOfType(first);
    const int b = FeedClassOfType(second);
    // Pasture (class 0) against grain (class 1) gives 2; the same two swapped give 0.
    return a > b ? 0 : (a == b ? 1 : 2);
}

int TemplatePictureNumber(TFeedTemplate feedTemplate)
{
    const int ordinal = int(feedTemplate);
    // TemplateFeed_HayEarlyCut, ordinal 1, gives 100 and TemplateFeed_AlfAlfa, ordinal 11, gives
    // 110. A template added after it gets 0 until the upper bound is raised.
    return ordinal >= 1 && ordinal <= 11 ? ordinal + 99 : 0;
}

QString AnalysisSourceLegendHtml(TFeedSource source)
{
    if (source != TFeedSource::ownersource)
        return {};
    // The colour words come from foundationtexts but the color attributes are fixed, so
    // translating a word leaves the drawn colour as it is.
    return QStringLiteral("<font face=\"Arial, Helvetica, sans-serif\" size=\"1\" color=\"black\" face=\"bold\">") +
           foundationtexts::Black + QStringLiteral(": ") + foundationtexts::LaboratoryAnalysis +
           QStringLiteral(".<Br>") + QStringLiteral("<font color=\"grey\">") + foundationtexts::Grey +
           QStringLiteral(": ") + foundationtexts::TemplateValue + QStringLiteral(".<BR>") +
           QStringLiteral("<font color=\"green\">") + foundationtexts::Green + QStringLiteral(": ") +
           foundationtexts::UserOrMissing + QStringLiteral("</font>") + QStringLiteral("<br><br>");
}

}  // namespace havrion
