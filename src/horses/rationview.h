#pragma once
// Which ration report the horse window's ration page shows, and which report each output
// command (clipboard, store, mail) of the requirement, ration and treatment pages takes.
// The window keeps only the state; every choice is made here.

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>

#include <array>

#include "platform/result.h"

namespace havrion {

// The state of the ration page's report switch, named after what its button offers.
enum class RationViewState {
    ShortOffered,     // the browser shows the complete report (9)
    CompleteOffered,  // the browser shows the short report (8)
    BackOffered,      // the browser shows the extra-nutrients page reached from report 9
};

// Report numbers of the horse's report files.
namespace horsereport {
inline constexpr int RationSheet = 1;
inline constexpr int Requirements = 3;
inline constexpr int WeightDevelopment = 5;
inline constexpr int TreatmentReport = 6;
inline constexpr int OneTreatment = 7;
inline constexpr int RationShort = 8;
inline constexpr int RationExtended = 9;
}  // namespace horsereport

// The page of ration report 1, 9 or 8 of a horse of either model, made in memory; empty
// for any other number.
template <class Horse>
QString RationReportHtml(Horse &horse, int reportNo, bool nutrientErrors)
{
    switch (reportNo) {
    case horsereport::RationSheet: return horse.ForplanAsHTML(nutrientErrors);
    case horsereport::RationExtended: return horse.ForplanExtendedAsHTML(nutrientErrors);
    case horsereport::RationShort: return horse.RationSimpleAsHTML();
    default: return {};
    }
}

// The caption of the switch button in a state: "Rantsoen in het kort " (trailing blank
// kept), "Compleet rantsoen", "Terug".
QString RationViewCaption(RationViewState state);
// The state a caption stands for; false for any other caption.
bool RationViewFromCaption(const QString &caption, RationViewState *state);
// True for one of the program's own resource pages: an HTML page below the resource root
// of the web service in use (the extra-nutrients help the ration report links to).
bool IsOwnResourcePage(const QUrl &url);
// Fetches such a page (through the program's proxy settings) into the temporary folder,
// under its name on the server, and gives the local address with the link's fragment, so
// that a browser of the program can show it; the reason when it is no such page or cannot
// be fetched.
Result<QUrl> FetchOwnResourcePage(const QUrl &url);

// The state after a click on the switch button.
RationViewState RationViewAfterClick(RationViewState state);
// The report file the switch shows after moving to a state: 9 or 8; 0 for the
// extra-nutrients page (not a report file).
int RationViewShownReport(RationViewState state);
// The state after the ration browser reached an address: back offered on the
// extra-nutrients page, otherwise unchanged.
RationViewState RationViewAfterNavigation(RationViewState state, const QString &address);

// What the ration page's clipboard command copies: the extended sheet (9) in the
// short-offered state, the ration in short (8) in the others; 0 when the switch button
// is hidden (the clipboard then gets an empty fragment).
int RationClipboardReport(RationViewState state, bool switchVisible);
// What the ration page's store command stores: the extended sheet (9) while the complete
// report or the extra-nutrients page is shown, the ration in short (8) while the short
// report is shown.
int RationStoreReport(RationViewState state);
// What the ration page's mail command writes and attaches: the ration sheet (1) in the
// short-offered state, the ration in short (8) in the others; 0 when the switch button is
// hidden (nothing is mailed).
int RationMailReport(RationViewState state, bool switchVisible);
// The treatment page's store and mail report: one treatment (7) while one is shown,
// else the whole treatment report (6).
int TreatmentOutputReport(bool oneTreatmentShown);

// The nutrient indexes of the ration page's nutrient lines, row by row: 0 to 23 in order,
// leaving out the ratio row (6) and every nutrient not chosen for rations.
QList<int> RationNutrientIndexes(const std::array<bool, 24> &chosen);

// The percentage text of a nutrient line: "(" + the rounded share + "%)", empty when the
// requirement is 0.
QString NutrientShareText(double result, double requirement);

// A nutrient line of the ration page: the nutrient's name, two blanks and its share of the
// requirement. A sum that rests on unknown figures (restsOnUnknown: a feed given lacks the
// nutrient) is marked as the ration graphic marks it: the share followed by the unknown mark,
// or, when nothing known adds up to more than 0, "onbekend" and the mark instead of a share
// of 0 %.
QString NutrientLineText(const QString &name, double result, double requirement, bool restsOnUnknown);

// How a nutrient line is shown: plain, deviating (red), or resting on unknown figures (grey).
// A sum resting on unknown figures that falls short is not known to fall short: it is shown
// unknown, not deviating; too much of it is known to be too much and is shown deviating.
enum class NutrientLineShade { Plain, Deviates, Unknown };
NutrientLineShade NutrientLineShadeOf(bool deviates, bool restsOnUnknown, double result, double requirement);
// The text colour of a line: black, red (255), or grey as the reports show unknown figures.
QColor NutrientLineColour(NutrientLineShade shade);

}  // namespace havrion
