#pragma once
// The shared horse-window pages' sources (horses/horsepagesources.h) over a horse of the
// XML model, and the nutrient-graphics snapshot of its ration.

#include <memory>

#include "horses/horsepagesources.h"

namespace havrion {

class THorse;

std::unique_ptr<HorseInformationSource> HorseXmlInformationSource(THorse &horse);
std::unique_ptr<HorseTreatmentsSource> HorseXmlTreatmentsSource(THorse &horse);
std::unique_ptr<NutrientGraphicsSource> HorseXmlNutrientGraphicsSource(THorse &horse);

// The graphics' snapshot of the horse's ration: the feeds of its feed list in feed-type
// order with their kilos and values per kilo, and the ration's amounts (kilos x value,
// summed; the calcium-phosphorus row as the ratio of the two sums). The model computes no
// requirement: requirement, balance and deviations stay 0.
NutrientGraphicsValues NutrientGraphicsValuesOf(const THorse &horse, bool shopMode);

// A note of the horse's user information as the page shows it (old notes kept as RTF
// lines give their plain text), and the lines it is kept as.
QString UserInfoNoteText(const QStringList &lines);
QStringList UserInfoNoteLines(const QString &text);

}  // namespace havrion
