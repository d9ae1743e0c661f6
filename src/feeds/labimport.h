#pragma once
// A laboratory analysis made into a feed of a feed list, and the template roughage
// that completes it.

#include <QString>

#include "feeds/labanalysis.h"

namespace havrion {

class TFor;

// Reads the laboratory analysis file (or a laboratory's own export file) and, only when
// it was read completely, fills the feed from it. A refused file gives the message for
// the user as its reason and leaves the feed as it was. The user's file is only read.
Outcome LoadFeedAnalysisFromXML(TFor &feed, const QString &fileName, int programCountry);
Outcome LoadFeedAnalysisFromXML(TFor &feed, const QString &fileName);  // the preferences' country

// Fills the feed from an analysis read before (values per kilo of dry matter in the
// analysis; per kilo of feed in the feed afterwards).
void ApplyLabAnalysis(TFor &feed, const TLabAnalysis &analysis);

// Every nutrient the feed lacks (value 0) takes the template's value, flagged templated;
// lysine follows the protein ratio. Nothing happens without a template.
void FillInTemplateNutrients(TFor &feed, const TFor *templateFeed);

// Energy (feed units) and protein per kilo of dry matter of a copy of the feed
// converted to the French net-energy system with digestible protein.
struct TemplateEnergyProtein {
    double energy = 0.0;
    double protein = 0.0;
};
TemplateEnergyProtein TemplateEnergyOf(const TFor &feed);
// The template picture number (100 to 110) for the roughage kind; 0 for
// tfCategoryMissing.
int FindTemplateFeedNo(const TFor &feed, TTemplateFeedCategory category);
// The standard roughage number (100 to 110) of the feed by its category, energy and protein.
int GetTemplateRoughageFeedNo(const TFor &feed);

}  // namespace havrion
