#pragma once
// What the horse and stable windows show of treatments, built without widgets: the
// treatment trees as plain node trees (text, image number, treatment) and the two HTML
// reports (the list of a horse and one treatment).

#include <QString>
#include <vector>

#include "foundation/reportblocks.h"
#include "horses/treatment.h"

namespace havrion {

class THest;

// Grouping of a stable's treatment view.
enum class TVisningstype { PerHorse, PerTreatment, PerDate, PerStartForbud };

// One node of a treatment tree. image -1: no image. treatment: the treatment the node
// stands for, or nullptr for the root and the type nodes.
struct TreatmentNode {
    QString text;
    int image = -1;
    TTreatmentObj *treatment = nullptr;
    std::vector<TreatmentNode> children;
};

// The treatment tree of a horse: a root with empty text and the horse image; with
// showTreatmentTypes one node per type (in ordinal order) holding the treatments of that
// type, else the treatments directly under the root. Children fall by planned date (of
// equal dates the one later in the list comes first). Resets HorseOKToStartDate and marks
// the treatment with the latest future OK-to-start date (the first in tree order of
// equals) as dominant, its node with the start-ban image.
TreatmentNode Generate_tvTreatments(TTreatmentList &list, bool showTreatmentTypes);
// The typed subtree of the list under a horse node of a stable's tree (no start-ban
// marking). The grouping does not change the result.
void AddHorse_Treatments(const TTreatmentList &list, TVisningstype visning, TreatmentNode &horseRoot);
// Sets the node's image to the type's image; an unknown type leaves it unchanged.
void SetTreatmentIcon(int treatmentTypeOrdinal, TreatmentNode &node);

// One table row of the list report.
QString ReportTreatmentLineAsHTML(const TTreatmentObj &treatment);
// The report page of one treatment.
QString ReportTreatmentObjectAsHTML(const TTreatmentObj &treatment);
// The list report: not-done treatments by rising planned date, then done ones by falling
// done date.
QString TreatmentReport(const TTreatmentList &list);
// Writes the list report to the owning horse's treatment report file (number 6) and
// gives its path. A list without a horse, a horse without a folder or a file that cannot
// be written gives the reason, shown by the caller (see WriteReportFile).
Result<QString> LagTreatmentreportAsHTMLFil(const TTreatmentList &list);

// The treatment page's outputs. The page shows either the whole list report or one
// treatment, both through the temporary treatment page (TPreferences::TempTreatmentHTMLFile).
// The shown page: the temporary file's lines joined without separators; empty when it
// cannot be read.
QString ShownTreatmentPage();
// What storing takes: report 7 with the shown page when one treatment is shown, else
// report 6 with the whole list report.
struct TreatmentOutput {
    int reportNo = 6;
    QString html;
};
TreatmentOutput TreatmentStoreOutput(const THest &horse, bool oneTreatmentShown);
// Writes the file mailing attaches: report 7 with the shown page (letters encoded, one
// line) when one treatment is shown, else the list report into report 6.
Result<QString> LagTreatmentMailFil(THest &horse, bool oneTreatmentShown);

// The horse owning the list, or nullptr.
THest *OwnerHorse(const TTreatmentList &list);

// The country whose currency and names the reports use (the preferences' language
// number, else the national tables').
int ReportCountry();
// The report header block of the preferences in force; an empty block without them.
QString HorseReportHeaderBlock();
// The system's short date format.
QString ShortDate(const QDate &date);

}  // namespace havrion
