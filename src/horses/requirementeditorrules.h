#pragma once
// The rules of the requirement editor: where the requirement list is read from and saved
// to, how an edited expression is checked before it is taken, and the texts the editor's
// tests give. The editor window shows what these decide; it decides nothing itself.
//
// Files: the shipped list lies in the data tree's resources folder, which an installed
// program may keep read-only. The editor never writes it: "Save list" writes the user's
// own copy in the writable data tree, and the program's start reads that copy first when
// there is one. Restoring the shipped list removes the user's copy and reads the shipped
// list into the program's list again.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "horses/uttrykk.h"
#include "platform/result.h"

namespace havrion {

class TBehovsListe;
class THest;

// The number of categories the editor shows and tests (Ungdyr to Avlsdyr).
inline constexpr int EditorKategorier = 6;
// The longest expression the editor takes; a longer text is cut there.
inline constexpr int MaxUttrykkLengde = 254;

// ---- Files ------------------------------------------------------------------------------

// The list that ships with the program (the data tree's resources folder).
QString ShippedRequirementListFile();
// The user's own copy, in the writable data tree.
QString UserRequirementListFile();
bool HasUserRequirementList();
// The file the program reads at start: the user's copy when there is one, else the shipped
// list.
QString RequirementListFileToRead();

// Writes the list as the user's copy (QSaveFile: a failed save keeps the copy before it);
// the file written, or the reason.
Result<QString> SaveRequirementList(const TBehovsListe &list);
// Reads the file into `list` (TakeOver) only when it reads completely and holds at least
// one requirement; otherwise `list` stays as it was and the result gives the reason.
Outcome ReloadRequirementList(TBehovsListe &list, const QString &fileName);
// Reads the shipped list into `list` and, once it read, removes the user's copy. When the
// shipped list does not read, nothing changes; the reason is given.
Outcome RestoreShippedRequirementList(TBehovsListe &list);

// A value that changes with every stored change of the list (its component text form).
QByteArray RequirementListChecksum(const TBehovsListe &list);

// ---- Expressions ------------------------------------------------------------------------

// One expression evaluated for a horse: the value, or the evaluator's message, the
// position of the error and the text its message box shows.
struct UttrykkSjekk {
    bool ok = false;
    double value = 0;
    QString message;
    int position = 0;
    QString errorText;
};
UttrykkSjekk TestUttrykk(const QString &uttrykk, int nutrientNo, const UttrykkKilde &hest);

// An edit of one expression (object `index`, category line `kategori`): an empty text is
// taken as it is (no requirement for the category); any other text is taken only when it
// evaluates for the horse; otherwise the old expression stays and the result says why.
UttrykkSjekk EditRequirement(TBehovsListe &list, int index, int kategori, const QString &text,
                             const UttrykkKilde &hest);

// "Test one rule": "Value: " and the value (width 8, 3 decimals), or "Syntax error,
// proofread rule!".
QString TestOneRuleText(const UttrykkSjekk &result);
// "Test all rules": one line "<nutrient>: <category> - Syntax error!" per expression of
// categories 0 to 5 that does not evaluate, in list order; "Syntax errors not detected"
// when there is none.
QStringList TestAllRules(const TBehovsListe &list, const UttrykkKilde &hest, const QStringList &categoryNames);
// The nutrient a line of that test names: the text before its first ":".
QString MessageNutrientName(const QString &message);

// The object line: "<name>,  nutrient no <n>   (<index>/<count>)"; empty for no object.
QString ObjectLine(const TBehovsListe &list, int index);

// An entry of the horse choice, "<horse>  [<stable>]": the stable is the text between "["
// and "]", the horse the text before "[" without outer blanks.
struct HorseEntry {
    QString stable;
    QString horse;
};
HorseEntry ParseHorseEntry(const QString &entry);

// The values the language's names read for the test horse: the horse's own (with its
// present requirements), or a plain adult horse of 500 kg when there is no horse.
std::unique_ptr<UttrykkKilde> TestHorseValues(const THest *hest);

// The help lines of the codewords list.
QStringList CodewordLines();

}  // namespace havrion
