#pragma once
// The ration graphic: per nutrient a horizontal bar showing how far the ration covers
// the requirement, on a scale that is linear from 0 to 100 % (left half of the bar area)
// and logarithmic from 100 % to 1000 % (right half). Drawn with QPainter on a QImage and
// saved as JPEG, and the HTML page that shows it next to the feed allocation table.

#include <QColor>
#include <QImage>
#include <QLatin1StringView>
#include <QString>
#include <array>
#include <vector>

#include "platform/result.h"

namespace havrion {

// Words of the ration graphic (this build's language resources).
namespace rationgraphicwords {
// Appended to the horse name for the picture file in the horse folder.
inline constexpr QLatin1StringView ImageFileSuffix{"_RationGraphics.jpg"};
}  // namespace rationgraphicwords

constexpr int kRationGraphicWidth = 512;
constexpr int kRationGraphicHeight = 492;

// x rounded to the nearest whole number, halves to even.
int RoundHalfEven(double x);

// A bar's percentage goes no further than this: the bar is full.
constexpr int kRationPercentCap = 1000;

// amount as a whole percentage of reference, held between 0 and kRationPercentCap
// (an infinite ratio gives a full bar, a ratio that is no number an empty one).
int RationPercent(double amount, double reference);

// Where the bar of a percentage ends: linear up to 99 %, logarithmic above, clamped at
// 1000 %. 100 % ends at x0 + w div 2, 1000 % at the right end of the bar area.
int RationBarEnd(int x0, int barWidth, int percent);

// The bar kinds: below the requirement (red), optimal (green), above the optimum (yellow),
// and resting on unknown figures without being known to be too much (grey): such a sum is
// known neither to fall short nor to be optimal.
enum RationBarKind { BarBelow = 0, BarOptimal = 1, BarAbove = 2, BarUnknown = 3 };
QColor RationBarColour(RationBarKind kind);

struct RationGraphicRow {
    QString name;
    int percent = 0;
    RationBarKind kind = BarOptimal;
    // Written after the bar's end (at the bars' start for an empty bar): the mark of a
    // figure that rests on unknown figures, or that the nutrient has no known value.
    QString note;
};

// The note of a row whose sum rests on unknown figures of the feeds given: the mark the
// ration report puts after such a figure ("?"), and when no figure of it is known (the sum
// is 0), "onbekend" before the mark, so that the row does not read as an established 0 %.
// Empty for a sum of known figures.
QString RationGraphicNote(bool restsOnUnknown, double amount);

// What the chart reads of the horse and its ration.
struct RationGraphicValues {
    std::array<double, 24> behov{};
    std::array<double, 24> resultat{};
    std::array<bool, 24> avvik{};
    std::array<bool, 24> shown{};   // the column flags
    std::array<QString, 24> names;  // national display names
    QString potassiumName;
    QString chlorName;
    double nrcPotassium = 0.0;     // NRC [29]
    double nrcChlor = 0.0;         // NRC [30]
    double amountPotassium = 0.0;  // grams a day in the ration
    double amountChlor = 0.0;
    // The sum rests on a figure a feed given does not have (unknownvalues.h).
    std::array<bool, 24> unknown{};
    bool unknownPotassium = false;
    bool unknownChlor = false;
};

// The rows in drawing order: the shown nutrients, with potassium and chlorine right after
// sodium (nutrient 7) when sodium is shown.
std::vector<RationGraphicRow> RationGraphicRows(const RationGraphicValues &values);

// The layout of a chart for the given rows and text height.
struct RationGraphicGeometry {
    int textHeight = 0;  // h
    int nameWidth = 0;   // N
    int x0 = 0;          // bars start
    int right = 0;       // R
    int barWidth = 0;    // w
    int rowHeight = 0;   // rnd(1.2 h)
    int firstRowY = 0;
    int axisY = 0;    // yA
    int bottomY = 0;  // yB
    // The y of row k (from 0).
    int rowY(int k) const { return firstRowY + k * rowHeight; }
};
RationGraphicGeometry RationGraphicLayout(int textHeight, int nameWidth, int rowCount);

// Where the legend's three entries (below, optimal, above; text over a colour box) start:
// at the bars' start, at a third and at two thirds of the bar width, each moved right as far
// as the entry before it needs, so that no text runs into the next.
std::array<int, 3> RationLegendX(int x0, int barWidth, const std::array<int, 3> &textWidths);

// Redraws the whole picture (512 x 492) with the rows; returns the layout used.
RationGraphicGeometry DrawRationGraphic(QImage &image, const std::vector<RationGraphicRow> &rows);

// The image as JPEG bytes (libjpeg, baseline, the given quality); empty on failure.
QByteArray EncodeJpeg(const QImage &image, int quality = 90);
// Writes the image as a JPEG file through a save file. On failure returns false and,
// when error is given, stores a message naming the path there.
Outcome SaveImageAsJpeg(const QImage &image, const QString &fileName);

// The ration graphic page: title bar with the date-time and the horse name, the feed
// allocation table, the picture (left out when imagePath is empty) and the header block.
// horseName, dateTimeText and imagePath are data (escaped here); allocationTable and
// headerBlock are markup.
QString RationGraphicPageHtml(const QString &horseName, const QString &dateTimeText, const QString &allocationTable,
                              const QString &imagePath, const QString &headerBlock);

}  // namespace havrion
