#pragma once
// What the training page of the horse window shows and sets: the training amount from
// the track bar and its preset labels, the energy labels, the late-pregnancy warning, the
// feed table with its energy picture, and the exercise sessions, each kept as one line
// "kg:min:m/min:->text" in the horse.

#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

namespace havrion {

class HorseAllocationSource;
class THest;
struct TrainingEnergyBar;

// The track bar holds TreningsMengde x 100 from 1 to 125.
inline constexpr int TrainingPositionMin = 1;
inline constexpr int TrainingPositionMax = 125;
double TrainingAmountOfPosition(int position);
int TrainingPositionOfAmount(double amount);
// The track bar's selection: from 0 to the position.
QPair<int, int> TrainingSelection(int position);
// The preset labels 0, 25, 50, 75, 100 put the track bar here (0 becomes its minimum 1).
int TrainingPresetPosition(int labelValue);

// "<requirement> <unit>\n(<factor> * <maintenance>)" for the horse's energy requirement
// at the track bar position.
QString EnergyRequirementText(const THest &horse, int position);
// The energy of the ration, empty when the horse has no feeds.
QString RationEnergyText(const THest &horse);

// The late-pregnancy warning: shown for a pregnant mare from her ninth month on with a
// training amount above 0.01; green below 0.26, else red.
struct PregnancyTrainingWarning {
    bool visible = false;
    bool green = false;
    QString text;  // empty: the label keeps its own text
};
PregnancyTrainingWarning PregnancyTrainingWarningOf(const THest &horse);
// The warning of a horse of the XML model: a pregnant mare from her ninth month on is told
// in red to train less, whatever her training amount; no warning otherwise.
PregnancyTrainingWarning LatePregnancyWarningOf(bool pregnant, int pregnancyMonth);

// What the training page reads and writes of a horse, whichever model generation it
// belongs to.
class TrainingSource {
public:
    virtual ~TrainingSource() = default;
    // False once the horse is gone.
    virtual bool alive() const = 0;
    // The training amount (the track bar shows it x 100).
    virtual double trainingAmount() const = 0;
    // A new training amount; with `deriveIntensity` the horse's work intensity follows it
    // where the horse keeps one.
    virtual void setTrainingAmount(double amount, bool deriveIntensity) = 0;
    // The energy labels at the track bar position and the late-pregnancy warning.
    virtual QString energyRequirementText(int position) const = 0;
    virtual QString rationEnergyText() const = 0;
    virtual PregnancyTrainingWarning pregnancyWarning() const = 0;
    // The exercise program: whether the horse keeps one, its lines, a new session, one
    // removed, all removed, the sum of their energies.
    virtual bool keepsSessions() const = 0;
    virtual QStringList sessions() const = 0;
    virtual QString addSession(const QString &name, int riderIndex, int minutes, int speedIndex) = 0;
    virtual void removeSession(int index) = 0;
    virtual void clearSessions() = 0;
    virtual double totalExerciseEnergy() const = 0;
    // The page's feed table: the horse's feeds with their amounts, read and written as the
    // allocation page does it.
    virtual HorseAllocationSource &feeds() = 0;
    // Whether the horse keeps the energy figures the coverage picture needs, and the
    // picture's figures (see BeregnTrainingEnergyBar).
    virtual bool keepsEnergyFigures() const = 0;
    virtual TrainingEnergyBar energyBar() const = 0;
};

// The training of a horse of the first model.
std::unique_ptr<TrainingSource> TrainingOf(THest &horse);

// Exercise sessions.
// The speed list (index i is i x 50 metres per minute) and the rider list (index i is
// (i + 2) x 10 kg).
QStringList SessionSpeedItems();
QStringList SessionRiderItems();
// Horse (rounded) + rider + 20 kg of tack.
int SessionTotalWeight(double horseKg, int riderIndex);
int SessionSpeed(int speedIndex);

struct ExerciseSession {
    QString line;       // what the horse keeps
    QString display;    // what the program list shows
    double energy = 0;  // as a multiple of maintenance
};
// A new session of the horse: name, rider index, minutes and speed index as chosen.
ExerciseSession MakeExerciseSession(const THest &horse, const QString &name, int riderIndex, int minutes,
                                    int speedIndex);
// The text a kept session line shows: what follows its first ">".
QString SessionDisplayText(const QString &line);
// "Totalenergi = " + the sum of the sessions' energies.
QString TotalExerciseEnergyText(double total);
// The training amount the sessions give: their sum + 0.05, or 0 when the sum is 0.
double TrainingAmountOfSessions(double total);

}  // namespace havrion
