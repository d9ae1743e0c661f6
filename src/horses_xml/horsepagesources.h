#pragma once
// The horse window's shared pages over a horse of the XML model: what the weighings page,
// the training page and the meal sheet read and write of a THorse. Each change goes into
// the horse as one stored change (THorse::MarkChanged).

#include <QString>
#include <QStringList>
#include <memory>

namespace havrion {

class MealSheetSource;
class THorse;
class TrainingSource;
class WeighingsSource;

std::unique_ptr<WeighingsSource> WeighingsOf(THorse &horse);
std::unique_ptr<TrainingSource> TrainingOf(THorse &horse);
std::unique_ptr<MealSheetSource> MealSheetOf(THorse &horse);

// The meal times of the horse's meal hours (seconds after midnight), one "hh:mm" a line;
// a meal without a time ("0") shows as "#" and its number, a line that is no number as it
// stands.
QString MealHoursText(const QStringList &hours);

}  // namespace havrion
