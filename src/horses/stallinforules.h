#pragma once
// The rules the stable window applies: the meal times (a change of count or of any time
// reaches the horses), the name typed in the window, which files are the reports of the
// stable's horses (the reports tree and its delete button), the treatment summary and the
// treatment tree, the feeding page's caption, the store dialog's file name and what the
// close question's No takes back from the stored stable. The window only wires them to
// its controls.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "horses/treatment.h"
#include "horses/treatmentreport.h"

namespace havrion {

class THest;
class TStall;

// ---- Meal times -----------------------------------------------------------------------------

// True when the two meal-time lists differ in length or in any entry (as whole seconds):
// a swap of two times is a change.
bool MealTimesDiffer(const QStringList &before, const QStringList &after);
// The meal-time list after the number of meals was set to count: unchanged when the
// count is the list's length, else count entries "0" (the user sets the times again).
QStringList MealTimesForCount(const QStringList &current, int count);
// The time of a meal as whole seconds after midnight (0 for a text that is none).
int MealTimeSeconds(const QString &entry);
// Sets the stable's number of meals (1 to 8); true when it changed (the times are then
// all "0").
bool SetStallMealCount(TStall &stall, int count);
// Sets the time of meal index (from 0) in whole seconds, kept within one day; true when
// it changed.
bool SetStallMealTime(TStall &stall, int index, int seconds);
// Gives every horse of the stable the stable's meal times and number of meals (each
// horse announces its change). The horses are not saved.
void CopyMealTimesToHorses(TStall &stall);
// The message after a meal-time change that reaches the horses; the longer one when a
// horse window of the stable is open.
QString MealTimesChangedMessage(bool horseWindowOpen);

// ---- Name ---------------------------------------------------------------------------------------

struct StableNameCheck {
    bool ok = false;       // the name may be applied
    bool changed = false;  // it differs from the stable's name
    QString message;       // why it was refused
};
// The name typed for a stable named `current`: not empty, a usable folder name, and not
// the name of one of the other stables. An unchanged name is ok and not changed.
StableNameCheck CheckStableName(const QString &current, const QString &typed, const QStringList &otherStables);

// ---- Reports of the stable's horses -------------------------------------------------------

struct StableReportHorse {
    QString name;       // the horse folder's name
    QStringList files;  // its report files (*.htm), by name
};
struct StableReportTree {
    bool hasStable = false;  // the stable folder holds the stable file
    QList<StableReportHorse> horses;
};
// The horse folders of the stable's folder that hold their own horse file, with their
// report files; nothing when the folder does not hold the stable file.
StableReportTree StableReports(const TStall &stall);
// True when path is a report file (*.htm) that exists directly inside a horse folder of
// the stable's own folder (a folder holding its horse file).
bool IsStableReportFile(const TStall &stall, const QString &path);
// The path of a report of a horse folder of the stable (not checked).
QString StableReportPath(const TStall &stall, const QString &horseFolder, const QString &fileName);
// Deletes the given files that are reports of this stable; files that are none are left
// alone. The number deleted.
int DeleteStableReports(const TStall &stall, const QStringList &paths);

// What the reports tree's delete button does for the selection.
struct ReportDeleteChoice {
    enum class Kind { None, Stable, Horse, File };
    Kind kind = Kind::None;
    bool enabled = false;
    QString caption;
    int horse = -1;  // the horse (index in the tree) the selection starts at
    // Why the button is off (its tooltip): nothing chosen, or no reports below the choice.
    // Empty when enabled.
    QString reason;
};
// The selection: nothing (horse -1, file -1), the root (horse -1, root true), a horse
// (file -1) or one of its files.
ReportDeleteChoice ReportDeleteFor(const StableReportTree &tree, bool root, int horse, int file);
// The feeding page's report buttons (1 feed need, 2 meal chart, 3 summary of the horses'
// rations) while report `shown` is on the page: the button of the report shown is off and
// says so in its tooltip; the others are on (reason empty).
struct FeedingReportButton {
    bool enabled = true;
    QString reason;
};
FeedingReportButton FeedingReportButtonFor(int report, int shown);

// The files the choice deletes.
QStringList ReportFilesOf(const TStall &stall, const StableReportTree &tree, const ReportDeleteChoice &choice,
                          int file = -1);

// ---- Treatments ---------------------------------------------------------------------------

// The views of the stable's treatment tree: TVisningstype (horses/treatmentreport.h).

struct StableTreatmentSummary {
    int counts[6] = {0, 0, 0, 0, 0, 0};  // horses with a due treatment of each type
    int quarantine = 0;                  // horses that may not start yet
    bool shown = false;                  // anything to show
    QStringList lines;                   // one per type, then the quarantine line when shown
    QString startBanHint;                // the start-ban sign's hint (quarantine > 0)
};
// The summary of the stable's horses on `today`, due within forwardDays.
StableTreatmentSummary SummariseStableTreatments(const TStall &stall, const QDate &today, int forwardDays);
// "Behandelingen zijn gepland tot <date>".
QString TreatmentsUntilText(const QDate &today, int forwardDays);

// A double click on summary line `index`.
struct SummaryLineChoice {
    bool notRequired = false;  // the message below, then the per-horse view
    QString message;
    TVisningstype view = TVisningstype::PerHorse;
    int treatmentType = 0;
    QString label;  // the label of the treatments page
};
SummaryLineChoice ChooseSummaryLine(const QString &line, int index, const QString &treatmentsUntil);

// One node of the stable's treatment tree.
struct TreatmentTreeNode {
    QString text;
    int image = -1;
    QObject *horse = nullptr;  // a horse of either model
    TTreatmentObj *treatment = nullptr;
    bool expand = false;  // expanded with everything below it
    QList<TreatmentTreeNode> children;
};
// The stable's treatment tree in a view (the root carries the stable's name); for the
// per-treatment view the node of `type` is expanded.
TreatmentTreeNode StableTreatmentTree(const TStall &stall, TVisningstype view, int type);
// One horse of a stable in the treatment tree: the horse (of either model), its name and
// its treatments.
struct TreatmentTreeHorse {
    QObject *horse = nullptr;
    QString name;
    TTreatmentList *treatments = nullptr;
};
// The same tree over the horses of any stable: the root carries stableName.
TreatmentTreeNode StableTreatmentTree(const QString &stableName, const QList<TreatmentTreeHorse> &horses,
                                      TVisningstype view, int type);

// Plans the vaccinations of every horse of the stable (the vaccination schedule's
// generator): vaccine 0 to 2, herpes, a well-vaccinated stable, the adult month.
void PlanStableVaccinations(TStall &stall, int vaccine, bool herpes, bool wellVaccinated, const QString &adultMonth);

// ---- Pages and files --------------------------------------------------------------------------

// "<n> Paarden op stal. Voederkosten <cost> <currency>/dag".
QString StableFeedingCaption(const TStall &stall, const QString &currencySymbol);
// The same for a number of horses and a daily feed cost (either stable model).
QString StableFeedingCaption(int horses, double dailyCost, const QString &currencySymbol);
// The file the store dialog writes: ".htm" appended unless the name holds ".htm" (any case).
QString StoreFileNameWithHtm(const QString &chosen);
// The overwrite question for an existing file.
QString OverwriteQuestion(const QString &fileName);

// The close question's No: takes back from the stable file its name (renaming the folder
// back), owner, number of meals, model flag, meal times and notes. False when there is no
// file or it cannot be read (the stable is left as it is); a folder that cannot take the
// stored name back gives the reason, with the stable left as it is. A restored stable
// counts as saved (TakeStartChecksum). It shows nothing.
Result<bool> RestoreStallFromFile(TStall &stall);

}  // namespace havrion
