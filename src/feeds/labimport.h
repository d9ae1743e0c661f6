#pragma once
// A laboratory analysis made into a feed of a feed list, and the template roughage
// that completes it.

#include <QString>

#include "feeds/labanalysis.h"

namespace havrion {

class TFor;

// Reads the laboratory analysis file (or a laboratory's own export file) and, only when
// it was read completely, fills the feed from it. A refused file shows its message,
// returns false and leaves the feed as it was. The user's file is only read.
bool LoadFeedAnalysisFromXML(TFor &feed, const QString &fileName, int programCountry);
bool LoadFeedAnalysisFromXML(TFor &feed, const QString &fileName);  // the preferences' country

// Fills the feed from an analysis read before (values per kilo of dry matter in the
// analysis; per kilo of feed in the feed afterwards).
void ApplyLabAnalysis(TFor &feed, const TLabAnalysis &analysis);

// Every nutrient the feed lacks (value 0) takes the template's value, flagged templated;
// lysine follows the protein ratio. Nothing happens without a template.
void FillInTemplateNutrients(TFor &feed, const TFor *templateFeed);

}  // namespace havrion
