#pragma once
// New feeds of a feed list: the own feed made without an analysis (blank or from a
// template feed of any list), the producer catalogue of analysed feeds and the download
// of one of its analyses. The window collects the user's choices; these rules decide what
// the feed and the files become.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "feeds/for.h"
#include "platform/result.h"

namespace havrion {

class HttpClient;
class TForListe;

// ---- Own feed without an analysis -------------------------------------------------------------
// A new feed (not in any list) with every analysis marked user-defined.
std::unique_ptr<TFor> NewFeedWithMissingAnalyses();
// The names a template list offers: with sameClass, its feeds of the class (roughage,
// concentrate or supplement) of the category; otherwise all its feeds.
QStringList TemplateFeedNames(const TForListe &list, bool sameClass, int category);
// The template on line n of those names; nullptr when there is none.
const TFor *TemplateFeedAt(const TForListe &list, bool sameClass, int category, int n);
// A template list without feeds: "0 Voeders in lijst. Selecteer uit andere voederlijsten".
QString EmptyTemplateListMessage();
// " Selecteer voedersjabloon: <list name> ".
QString TemplateListCaption(const QString &listName);
// The category box's line after choosing the template: a roughage of category 1, 2 or 6
// gives line 1 above 80 % dry matter and line 2 otherwise; a concentrate line 3; a
// supplement line 4; category 0 or 10 line 0; any other keeps `current`.
int TemplateCategoryLine(const TFor &templateFeed, int current);
// The new feed made from the template: its analyses marked templated (a locked template)
// or user-defined, unlocked, not commercial, the user text naming the template, no
// server id and no origin.
std::unique_ptr<TFor> FeedFromTemplate(const TFor &templateFeed);
// "Geselecteerd sjabloon:\n<name>".
QString TemplateSelectedLabel(const QString &templateName);
// "Sjabloon paard niet geselecteerd".
QString NoTemplateLabel();
// The step before the editor: the typed name, the category, the own brand, unlocked and
// not commercial, the embedded feed synchronised and calcium/phosphorus user-defined.
void ReadyNewFeed(TFor &feed, const QString &name, int category);
// The own brand and its brand number, set again after the editor was filled.
void MarkOwnFeed(TFor &feed);
// The notice shown when the new feed opens in the editor.
QString NewFeedNotice(const QString &feedName);

// ---- Producer catalogue ----------------------------------------------------------------------
struct FeedAnalysisInfo {
    QString name;
    QString id;
    QString description;
};
struct FeedCompanyInfo {
    QString name;
    QString telephone;
    QString email;
    QString address;
    QString mailCode;
    QString url;
    QList<FeedAnalysisInfo> analyses;
};
struct FeedCatalogueCountry {
    int id = 0;
    QList<FeedCompanyInfo> producers;
};
// Reads "FeedCompanyAnalyses.xml": the countries in file order (only `country` unless
// allCountries). Fails with the message for a missing file ("File not found: " + path) or
// another document element ("<path> is not a valid FeedAnalysis-file").
Result<QList<FeedCatalogueCountry>> ReadFeedCatalogue(const QString &fileName, int country, bool allCountries);
// The tree's texts of the catalogue's nodes.
QString CatalogueCountryText(int id);
QString CatalogueProducerText(const FeedCompanyInfo &producer);
QString CatalogueAnalysisText(const FeedAnalysisInfo &analysis);
// The panel texts of a producer and of an analysis.
QString ProducerPanelText(const FeedCompanyInfo &producer);
QString AnalysisPanelText(const FeedAnalysisInfo &analysis);
QString AnalysisDownloadLabel(const FeedAnalysisInfo &analysis);

// The file a downloaded analysis is saved to: the feeds folder + code + ".xml". A code
// that cannot be a file name gives the reason.
Result<QString> AnalysisCodeFileName(const QString &feedsFolder, const QString &code);
// A reply of the analysis download that reports a failure ("<error>" or "ERROR").
bool AnalysisReplyFailed(const QString &reply);
// The catalogue download's file: the first line becomes the XML declaration and the
// third line says which producer published it (name and address escaped).
QString WithFeedDirectLine(const QString &reply, const QString &producer, const QString &url);
// "Voeder analyse <code> niet gevonden" (by code, prefixed "Fout") and its catalogue form.
QString AnalysisNotFoundMessage(const QString &code);
QString CatalogueAnalysisNotFoundMessage();

// Downloads the analysis of that code from the feed server and saves it as the code's file
// in the feeds folder, and gives the file; from the catalogue (producer given) the file
// names its producer. The message for the user for a code that cannot be a file name, a
// failed or refused download (nothing is written then) or a file that cannot be written.
Result<QString> DownloadAnalysisFile(HttpClient &http, qint64 userNumber, const QString &code,
                                     const QString &feedsFolder, const FeedCompanyInfo *producer);

}  // namespace havrion
