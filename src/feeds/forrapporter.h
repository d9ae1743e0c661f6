#pragma once
// The feed and feed-list reports: a feed's short and complete analysis pages, a list's
// price page, a mixture's analysis table and recipe (HTML, shown by the feed-list and
// horse windows), the list in the feed server's XML form, and two developer listings.
//
// Pages are built as one text from the shared report pieces; names and other data are
// HTML-escaped. Captions carry today's date in the system's short date format.

#include <QString>
#include <QStringList>

namespace havrion {

class TFor;
class TForListe;

// The colour a feed's value of the analysis index is shown in: black, except for own
// feeds, where the index's source flag gives black (analysed), grey (templated) or
// green (user-defined). An opening font tag that is never closed.
QString FontColor(const TFor &feed, int index);
// The legend of those colours for an own feed; empty for the others.
QString SourceLegendAsHTML(const TFor &feed);
// The short analysis page: dry matter and the nutrients shown in the ration.
QString GetAnalyserAsHTML(const TFor &feed);
// The complete page: per kilo of feed and per kilo of dry matter, with the extra nutrients.
QString GetAnalyserCompleteAsHTML(const TFor &feed);

// The price of each feed of the list.
QString GetFeedPricesAsHTML(const TForListe &list);
// The content per kilo of the mixture (table only, no page head).
QString GetFeedMixAnalysisAsHTML(const TForListe &list);
// The recipe: cost, then each feed with kilos above 0 with its share and kilos.
QString GetFeedMixRecipeAsHTML(const TForListe &list);
// Appends the list in the feed server's form: the XML declaration when asked,
// "<FeedList> ", each feed's Feed XML, "</FeedList> ".
void FeedlistAsVendrelXML(const TForListe &list, bool addHeader, QStringList &lines);
// Developer listing of the feed numbers (at most 20 of them, sorted).
QString GetFornummerinfo(const TForListe &list);
// Developer listing of the template of every feed with a feed number.
QString ReportTemplatefeeds(const TForListe &list);

}  // namespace havrion
