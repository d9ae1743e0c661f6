#pragma once
// The nutrient graphics of the horse window: the ration graphic (how far the ration covers
// each nutrient's requirement, a bar a nutrient on a scale linear to 100 % and logarithmic
// to 1000 %), the contribution graphic (which feed gives how much of each nutrient, a
// stacked bar a nutrient), and the diet help: a page per nutrient built from the ration
// and the national feed help file. Everything here reads a snapshot of the horse
// (NutrientGraphicsValues) and computes nothing of the horse.

#include <QColor>
#include <QDate>
#include <QImage>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QPainter;

namespace havrion {

class THest;

namespace nutrientgraphicswords {
// The diet help page in the temp folder.
inline constexpr QLatin1StringView DietHelpFile{"nutrientinfo.html"};
}  // namespace nutrientgraphicswords

// The pictures' sizes.
constexpr int kSupplyGraphicWidth = 601;
constexpr int kSupplyGraphicHeight = 525;
constexpr int kContributionGraphicWidth = 598;
constexpr int kContributionGraphicHeight = 650;
// Nutrient index of the ratio row (never in the contribution graphic or the lists) and of
// sodium (potassium and chlorine follow it).
constexpr int kRatioNutrient = 6;
constexpr int kSodiumNutrient = 7;

// One feed of the horse's list as the graphics read it.
struct NutrientGraphicFeed {
    QString name;
    int category = 0;
    double kg = 0.0;                  // kilos per day
    std::array<double, 24> values{};  // per kilo, by nutrient index
    double potassium = 0.0;
    double chlor = 0.0;
    // The feed is given and its figure of the nutrient is unknown (unknownvalues.h).
    std::array<bool, 24> unknown{};
};

// What the graphics and the diet help read of the horse.
struct NutrientGraphicsValues {
    QString horseName;
    QDate today;
    bool shopMode = false;
    std::array<double, 24> behov{};
    std::array<double, 24> resultat{};
    std::array<double, 24> balanse{};
    std::array<bool, 24> avvik{};
    std::array<bool, 24> unknown{};  // the ration's sum rests on unknown figures (unknownvalues.h)
    std::array<bool, 24> shown{};    // the nutrients chosen for rations
    std::array<QString, 24> names;
    std::array<QString, 24> units;
    std::array<int, 24> precision{};
    QString potassiumName;
    QString chlorName;
    double nrcPotassium = 0.0;
    double nrcChlor = 0.0;
    double amountPotassium = 0.0;
    double amountChlor = 0.0;
    bool unknownPotassium = false;
    bool unknownChlor = false;
    std::vector<NutrientGraphicFeed> feeds;
};

// The snapshot of the horse's last requirement and result (nothing is recomputed).
NutrientGraphicsValues NutrientGraphicsValuesOf(const THest &horse, bool shopMode);
// The snapshot's parts that come from the national tables and the program, not from the
// horse: date, shop mode, the nutrients' names, units, precision and whether rations
// show them, the names of potassium and chlorine.
NutrientGraphicsValues NutrientGraphicsFrame(const QString &horseName, bool shopMode);

// ---- Rules --------------------------------------------------------------------------

// The percentage text of a result against its requirement: two significant digits, no
// decimals; "0" when the requirement is 0.
QString NutrientPercentText(double result, double requirement);
// The whole percentage a bar shows: rounded half to even, 0 when the requirement is 0,
// never above 1000.
int NutrientBarPercent(double result, double requirement);
// Where a ration-graphic bar from xs ends: two pixels a percent up to 99 %, then
// logarithmic; 100 % ends at xs + 200, 1000 % (and more) at xs + 400.
int NutrientBarEnd(int xs, int percent);
// The colour of a feed by its place in the horse's list (the eleventh and later all olive).
QColor FeedColour(int index);
// The legend text of a feed: kilos (three decimals for supplements, else one), " kg ", name.
QString FeedLegendText(const NutrientGraphicFeed &feed);

// Unknown: the sum rests on unknown figures and is not known to be too much, so the bar
// claims neither a shortage nor an optimum.
enum class NutrientRowKind { Below, Optimal, Above, Unknown };
QColor NutrientRowColour(NutrientRowKind kind);

// A row of the graphics.
struct NutrientGraphicRow {
    int nutrient = -1;  // index, or -1 potassium, -2 chlorine
    QString name;
    QString percentText;  // without "%"
    int percent = 0;      // the bar's percentage
    NutrientRowKind kind = NutrientRowKind::Optimal;
    bool redName = false;               // contribution graphic: the nutrient deviates
    bool greyName = false;              // contribution graphic: the sum rests on unknown figures
    double amount = 0.0;                // the ration's amount (100 % of the stacked bar)
    QString amountText;                 // with its unit
    // The mark of a sum that rests on unknown figures (RationGraphicNote): "?", or
    // "onbekend ?" when no figure of it is known; empty for a sum of known figures.
    QString note;
    std::vector<double> contributions;  // per feed, in list order
};

// The texts the pictures write for a row: the ration graphic's percentage, the
// contribution graphic's percentage and amount. A sum resting on unknown figures carries
// the mark after its figure; one that no known figure adds to reads "onbekend ?" (the
// contribution graphic writes that as its amount and shows no share).
QString SupplyPercentLabel(const NutrientGraphicRow &row);
QString ContributionPercentLabel(const NutrientGraphicRow &row);
QString ContributionAmountLabel(const NutrientGraphicRow &row);

// The ration graphic's rows: the ration nutrients in index order (the ratio row
// included), potassium and chlorine right after sodium outside shop mode.
std::vector<NutrientGraphicRow> SupplyGraphicRows(const NutrientGraphicsValues &values);
// The number of rows the ration graphic's height counts: the ration nutrients, two more
// when sodium is one of them (in shop mode too).
int SupplyGraphicRowCount(const NutrientGraphicsValues &values);
// The contribution graphic's rows: as above without the ratio row.
std::vector<NutrientGraphicRow> ContributionGraphicRows(const NutrientGraphicsValues &values);
// Where each feed's segment of a stacked bar ends, from xs, for a bar of the given width:
// feed k ends at the share of the result not given by the feeds after it; 0 when the
// result is not above 0.
std::vector<int> ContributionSegmentEnds(double result, const std::vector<double> &contributions, int width = 300);

// ---- Pictures -----------------------------------------------------------------------

// Draws the ration graphic into a fresh white picture of kSupplyGraphicWidth x
// kSupplyGraphicHeight; the title is the caption, ": ", the horse's name and the date.
void DrawSupplyGraphic(QImage &image, const NutrientGraphicsValues &values, const QString &caption);
// A picture the horse's model cannot draw: a fresh white picture of the size given with
// the title as the graphics write it and the notice below it.
void DrawGraphicNotAvailable(QImage &image, int width, int height, const NutrientGraphicsValues &values,
                             const QString &caption, const QString &notice);
// Draws the contribution graphic into a fresh white picture of the contribution size.
void DrawContributionGraphic(QImage &image, const NutrientGraphicsValues &values, const QString &caption);
// The printed page (portrait, W x H pixels): both pictures under their framed titles.
void PaintNutrientGraphicsPage(QPainter &painter, int W, int H, const QString &horseName, const QImage &supply,
                               const QImage &contribution);
// The file name a picture is saved or mailed as: prefix, horse name, "_", date, ".jpg";
// characters a file name cannot hold become "-".
QString NutrientPictureFileName(bool contribution, const QString &horseName, const QDate &date);

// ---- Diet help ----------------------------------------------------------------------

// The nutrient index of a row of the nutrient list (the ration nutrients without the
// ratio row); -1 past the last.
int NutrientOfListRow(const std::array<bool, 24> &shown, int row);

// The national feed help file, as lines (each at most 255 characters).
QStringList ReadFeedHelpFile(const QString &fileName, bool *found = nullptr);
// The paragraphs of the section "+name" (too much) or "-name" (too little): the section
// runs to the next line beginning with "+" or "-" or to the block on other nutrients; a line with "#" starts a new
// paragraph and loses its first character. Empty when the file has no such section.
QStringList FeedHelpParagraphs(const QStringList &lines, const QString &name, bool tooMuch);
// The lines between "BTEXT.MORENUTR" and "ETEXT.MORENUTR", each after "<br>".
QString MoreNutrientsText(const QStringList &lines);

// The diet help page of one nutrient. helpLines are the help file's lines (read only when
// the nutrient deviates).
QString DietHelpHtml(const NutrientGraphicsValues &values, int nutrient, const QStringList &helpLines);
// True when the nutrient's help needs the help file (the nutrient deviates, and not only
// short of a sum that rests on unknown figures).
bool DietHelpNeedsFile(const NutrientGraphicsValues &values, int nutrient);
// The page on other nutrients.
QString MoreNutrientsHtml(const QStringList &helpLines);

}  // namespace havrion
