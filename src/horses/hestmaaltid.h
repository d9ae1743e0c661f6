#pragma once
// The meal plan of a horse: time texts, the kilos of a feed per meal, and the
// words of the meal chart and the feeding board.

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace havrion {

class TFor;

namespace mealwords {
// The picture drawn for a horse without a picture file (images folder).
inline constexpr QLatin1StringView DefaultHorsePicture{"cavehorse.jpg"};
// The logo drawn in the footer of the printed chart (resources folder).
inline constexpr QLatin1StringView PrintLogo{"havrion_logo.bmp"};
}  // namespace mealwords

// The user named in the footer of a printed meal chart: the account's name.
QString MealchartUserName();

// A meal time line (whole seconds after midnight as text) as hours and minutes,
// two digits each, no separator: "27000" -> "0730". A line that is no number
// counts as 0.
QString MealTimeText(const QString &line);
// As MealTimeText, but empty for a line "0" (no time set).
QString MealTimeTextOrEmpty(const QString &line);
// The rows of the meal-times table: per meal its number (from 1) and its time as "hh:mm",
// empty for a meal without a time (a line "0" or none).
QList<QStringList> MealTimeRows(int meals, const QStringList &times);

// The kilos of the feed for meals 0 .. meals-1, read from its split: a missing line
// or one that is no number gives 0, a comma counts as a point. Reads only: the split
// is tidied when it is set (TFor::SetFordeling).
QVector<double> MealAmounts(const TFor &feed, int meals);

// Pasture feeds are left out of the meal plan; supplements are shown in grams.
bool IsPastureFeed(const TFor &feed);
bool IsSupplementFeed(const TFor &feed);

}  // namespace havrion
