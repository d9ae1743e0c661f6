#pragma once
// Laboratory analyses of the user's own roughage.
//
// The program reads one XML form of analysis, the laboratory analysis file. Two
// laboratories deliver their own export files instead (FKRA and BLGG); those are
// converted into the laboratory form first. An analysis can also be fetched from
// the feed server by its identifier. The reader parses a whole file into a
// TLabAnalysis before anything else is touched, so a refused file changes nothing.
//
// The template roughage (a standard hay, haylage, clover hay, alfalfa or straw)
// that completes an analysis is chosen here by the feed's energy.

#include <QDate>
#include <QDomNode>
#include <QString>
#include <map>

#include "foundation/epcalculations.h"
#include "foundation/feedconstants.h"
#include "foundation/nationaltables.h"
#include "platform/result.h"

namespace havrion {

class HttpClient;

// Old analysis indices the laboratory file fills.
inline constexpr int LabEnergyIndex = 0;
inline constexpr int LabProteinIndex = 1;

// One laboratory analysis file, as read.
struct TLabAnalysis {
    QString rootName;
    bool hasFeedDirect = false;
    QString producer;  // FeedDirect Producer
    QString url;       // FeedDirect Url
    QString country;   // Lab Country, as the file writes it
    QString labName;
    QString labId;
    QString dateText;  // Lab Date, as the file writes it
    QDate date;        // the analysis date (today when the file gives none)
    QString hygieneText;
    QString feedType;
    QString feedName;
    QString userText;  // Customer_TextID
    bool hasDryMatter = false;
    double dryMatter = 0.0;  // percent
    double crudeProtein = 0.0;
    double digestibleProtein = 0.0;
    std::map<int, double> values;  // old analysis index -> value per kilo of dry matter
    int category = 1;              // feed category (TForkategorier)

    // The value for analysis 1 under the protein system in force: the system's own
    // figure, converted from the other when the file gives only that one.
    double ProteinFor(TProteinCalculationSystem system, TFeedType feedType) const;
};

// Laboratory countries by the program's country number.
bool LabCountryAccepted(const QString &country, int programCountry);
// True when the root name contains one of the accepted laboratory names (case-sensitive).
bool LabRootAccepted(const QString &rootName);
// The old analysis index of a laboratory nutrient name, -1 for names the reader ignores
// (dry matter and both proteins are held aside and also give -1).
int LabNutrientIndex(const QString &name);
// Feed category of the upper-cased feed type and, for category 1, of the feed name.
int LabFeedCategory(const QString &feedType, const QString &feedName);
// The date of a Lab Date text: ",", ".", "/", "\" removed, then day (2), month (2),
// year (4). Empty gives today; any other form gives an invalid date.
QDate LabDateFromText(const QString &text);

// Reads a laboratory analysis file. A refusal gives the message for the user as its
// reason; `analysis` is then left as it was.
Outcome ReadLabAnalysisFile(const QString &fileName, int programCountry, TLabAnalysis &analysis);

// Reads any of the three forms: a laboratory's own export file is converted into a
// file of the user temporary folder first. The given file is only read.
Outcome ReadAnyLabAnalysisFile(const QString &fileName, int programCountry, TLabAnalysis &analysis);

// ---- The laboratories' own export files ----
QDomNode FindNodeDeep(const QString &name, const QDomNode &start);
bool IsFKRAAnalysisFile(const QString &fileName);
QString ConvertFKRAAnalysis(const QString &fileName);
bool IsBLGGExportFile(const QString &fileName);
QString ConvertBLGGAnalysis(const QString &fileName);
QString BLGGCountryName(const QString &code);
QString BLGGFeedType(const QString &feedCode);

// The country name of the language resources ("Onbekend" for others).
QString CountryDisplayName(int country);

// POST of the form field "analysis_id" to the analysis download address. The reply
// body (UTF-8), or "ERROR" when the request failed.
QString DownloadFeedAnalysis(const QString &analysisId, qint64 userNumber, HttpClient &http);

// ---- Template roughage ----
// The template for a roughage kind at energy E (feed units per kilo of dry matter).
TFeedTemplate TemplateFeedForEnergy(TTemplateFeedCategory category, double energy);
// The standard roughage number (100 to 110) of a category at energy E and protein P
// per kilo of dry matter.
int TemplateRoughageNumber(int category, double energy, double protein);

}  // namespace havrion
