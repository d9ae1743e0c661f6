#pragma once
// The ration reports of a horse: the feed allocation table, the nutrient tables with the
// potassium and chlorine lines, the ration components table with the cation-anion balance,
// the nutrient comments of the feed help file, and the three pages built from them (the
// ration sheet, the extended ration sheet and the ration in short).
//
// The builders read a RationReportData snapshot: the horse's requirement, ration result,
// balance and deviation flags, the ration's amounts and the display settings. The horse
// fills it after recomputing requirement and result. Texts taken from the data (names,
// feed names, comments of the help file) are escaped here.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "horses/animal.h"

namespace havrion {

// One feed of the ration as the allocation tables show it.
struct RationFeedLine {
    QString name;
    double kg = 0.0;  // allotted kg a day
    double pricePerKg = 0.0;
    bool supplement = false;  // category 4 or 9: shown in grams
};

struct RationReportData {
    QString horseName;
    double vekt = 0.0;  // body weight, kg
    TDyreKategori kategori = TDyreKategori::Vedlikehold;
    int pregnancyMonth = 0;  // month of pregnancy of a pregnant horse

    // Requirement, result, balance and flags of the main nutrients (index = analysis index).
    std::array<double, 24> behov{};
    std::array<double, 24> resultat{};
    std::array<double, 24> balanse{};
    std::array<bool, 24> avvik{};
    double nrcPotassium = 0.0;  // NRC [29]
    double nrcChlor = 0.0;      // NRC [30]

    // National display names and weight units of the main nutrients.
    std::array<QString, 24> names;
    std::array<QString, 24> units;
    QString potassiumName;  // vocabulary display names of "Potassium" and "Chlor"
    QString chlorName;
    std::array<QString, 9> extraNames;  // biotin, fibre, starch, fat, sugar, K, Cl, S, vitamin C

    // Amounts of the ration by nutrient key ("Fibre", "Sodium", "Total_DM", ...) and the
    // fibre from roughage alone.
    QHash<QString, double> amounts;
    double roughageFibre = 0.0;
    double amount(const QString &key) const { return amounts.value(key, 0.0); }
    // The feeds given whose figure is unknown, by nutrient key, for the nutrients whose sum
    // rests on one; and the roughages given whose fibre figure is unknown.
    QHash<QString, QStringList> unknownFeeds;
    QStringList roughageFibreUnknownFeeds;
    bool restsOnUnknown(const QString &key) const { return unknownFeeds.contains(key); }

    QList<RationFeedLine> feeds;
    double rasjonsPris = 0.0;
    QString currencySymbol;
    QString changedDateTimeText;  // the feed list's change date-time
    QString changedDateText;      // and its date
    QString todayText;

    // Display settings.
    std::array<bool, 24> useInRation{};
    std::array<bool, 9> useExtra{};
    bool showPercentageDeviation = false;
    QString helpUrlBase;  // address of the extra-nutrient help page

    // Pieces made elsewhere (markup).
    QString statusHtml;             // the status table with the roughage message
    QString headerBlock;            // the report header block
    QString consultantMessageHtml;  // empty when the horse has no consultant message
    // Status line of the ration in short (data).
    QString simpleStatusText;
    // The nutrients of the ration that rest on figures its feeds do not have; empty when
    // none (UnknownRationValuesText).
    QString unknownValuesText;
    // Lines of the feed help file; helpFileFound false when there is none.
    QStringList helpFileLines;
    bool helpFileFound = false;
};

// The cation-anion balance in mEq a day from grams a day of Na, K, Cl and S.
double DCABBalance(double sodium, double potassium, double chlor, double sulphur);
double DCABBalance(const RationReportData &d);

QString FeedAllocationTableHTML(const RationReportData &d);
QString NutrientAmountsTableAsHtml(const RationReportData &d);
// The row of "Potassium" or "Chlor"; empty for any other name.
QString InsertNutrientLineInForplanTable(const RationReportData &d, const QString &NutrientName, bool IsExtended);
QString RationIngredientsInfoHTML(const RationReportData &d);
// The comment of the help file under the key ("-" or "+" and the national name).
QString NutrientHelpComment(const QStringList &lines, const QString &key);
// The comments section; empty without a deviation or without the help file.
QString NutrientCommentsHTML(const RationReportData &d);

QString ForplanAsHTML(const RationReportData &d, bool NutrientErrorTextIncluded);
QString ForplanExtendedAsHTML(const RationReportData &d, bool NutrientErrorTextIncluded);
QString RationSimpleAsHTML(const RationReportData &d);

// Meals advised for the starch: starch / (1.5 x weight) + 0.5 rounded half to even.
int StarchMeals(double starchGrams, double weight);

}  // namespace havrion
