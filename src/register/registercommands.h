#pragma once
// The commands of the main window's tree and menus that change the register: new stable,
// new feed list, new mix list, moving a horse to another stable, saving and deleting
// stables, horses and feed lists, and the feed-update switch. The windows only wire these
// to their menus and buttons and show what they hand back; a command that needs an answer
// from the user gives the question as data, and the window asks it.

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "foundation/notices.h"
#include "platform/result.h"

namespace havrion {

class ModelRegister;
class SaveFolder;
class TForListe;
class THest;
class TStall;

// ---- Names --------------------------------------------------------------------------------------
// "Mijn stal" followed by the first number from 1 that no stable of the register has as its
// name and no folder of the save folder uses (a folder left there belongs to a stable as well:
// a new stable of that name would write into it).
QString NewStableName(const ModelRegister &reg, const SaveFolder &folder);
// "Eigen voedermix" followed by the first number from 1 not among the names.
QString ProposedMixListName(const QStringList &feedListNames);
// The same with a test of its own for a taken name.
QString ProposedMixListName(const std::function<bool(const QString &)> &taken);
// Empty when a new top feed list may take the name; else why not: a name that cannot be a
// file name, a list of the tree of that name, or a file of that name in the feeds folder
// (a new list never overwrites one).
QString CheckNewFeedListName(const ModelRegister &reg, const TForListe &list);

// ---- The stable a command works on ----------------------------------------------------------------
// The stable of the new-horse and save-stable commands: with no stable "Creeer een nieuwe
// stal alvorens verder te gaan!"; with exactly one, that one; with several, the selected
// object must be a stable, else "Selecteer een stal door te klikken op een stal pictogram".
// With needsSelection (save) nothing selected gives the second message before anything
// else. The message alone when there is no stable to work on.
Result<TStall *> StableForCommand(const ModelRegister &reg, QObject *selected, bool needsSelection);

// ---- New objects ----------------------------------------------------------------------------------
// A new stable of NewStableName as the last top object, with the list "Voederlijst_" + its
// name. Its feeds come from the guaranty list's file (the guaranty mark cleared) and then,
// when openSource is given, copies of its feeds; without a guaranty list or its file the
// list stays empty and the user is told (an information). Nothing is written.
Reported<TStall *> CreateNewStable(ModelRegister &reg, const TForListe *openSource = nullptr);
// The name of a new feed list is asked first ("Nieuwe Voederlijst", "Naam voederlijst");
// Cancel ends the command. A usable name gives a new list with the file
// "<feeds folder>/<name>.hvf", written and added to the tree; an empty name makes nothing;
// a name that is refused is told and nothing is made.
TextQuestion NewFeedListQuestion();
Reported<TForListe *> NewFeedListCommand(ModelRegister &reg, const QString &name);
// The owner's name of a new mix list is asked first with the proposal ProposedMixListName
// ("Nieuwe voedermix", "Eigenaar"), then again ("<name> bestaat al!") while the answer is
// among the tree's feed lists or the feed files (MixListNameTakenQuestion: nothing once it
// is free or empty); Cancel ends the command. An empty name makes nothing; a name that
// cannot be a file name is told. The new mix list joins the tree unsaved.
TextQuestion NewMixListQuestion(const ModelRegister &reg);
std::optional<TextQuestion> MixListNameTakenQuestion(const ModelRegister &reg, const QString &name);
Reported<TForListe *> NewMixListCommand(ModelRegister &reg, const QString &name);

// ---- Moving a horse ---------------------------------------------------------------------------------
enum class HorseMove { Moved, SameStable, NeedsName, Cancelled, Failed };
struct [[nodiscard]] HorseMoveResult {
    HorseMove move = HorseMove::Failed;
    // With NeedsName: the name to ask.
    std::optional<TextQuestion> question;
    Notices notices;
};
// Moves the horse, with its folder, to the target stable as its last horse. When its name
// is taken in the target (by a horse or a folder), the move needs a new name
// ("Geef nieuwe naam aan"): the caller asks it and moves again with the answer, until a
// usable free one is given (an unusable one is told); Cancel ends the move with nothing
// changed. A horse of a model stable whose file is in the old folder is copied instead: the
// model horse stays. The horse is saved in its new stable. A failure is told and leaves
// everything as it was.
HorseMoveResult MoveHorseToStable(THest &horse, TStall &target, const std::optional<QString> &newName = std::nullopt);
// True when a horse can be dropped on the object: a stable.
bool CanDropHorseOn(const THest *horse, const QObject *target);
// The distance, across or down, the mouse moves from where a horse was pressed before the
// horse's drag begins.
inline constexpr int HorseDragDistance = 20;
// True when the drag of a horse pressed at `pressed` begins with the mouse at `now`.
bool HorseDragBegins(const QPoint &pressed, const QPoint &now);

// ---- Saving ---------------------------------------------------------------------------------------
// The stable with its horses (every one is tried); the reasons, one per line, of what could
// not be written. These commands show nothing: the caller tells the user.
Outcome SaveStableWithHorses(TStall &stall);
// The values of the list's window first; then its stable is saved, or, when no stable owns
// it, the list is written to its default file in the feeds folder.
Outcome SaveFeedList(TForListe &list);
// The steps of saving an open window: its controls into the object, the object saved, the
// start checksum taken, the window closed (the feed list's window is closed by its caller).
// A window whose object could not be saved stays open.
Outcome SaveHorseAndCloseWindow(THest &horse);
Outcome SaveStableAndCloseWindow(TStall &stall);
Outcome SaveFeedListFromWindow(TForListe &list);

// ---- Mail ------------------------------------------------------------------------------------------
// The object's file as the one attachment of a mail without subject, text or recipient: a
// horse's or stable's file in its folder; a feed list written first (a stable's to the
// temporary folder, another to its default file). A missing file is told instead. True
// when the mail was handed over.
Reported<bool> MailObjectFile(QObject *object);

// ---- Deleting -------------------------------------------------------------------------------------
// Each closes the object's window without asking, deletes the object's files (only inside
// its own folder) and frees the object; a failed file deletion is told (the notices).
Notices DeleteStable(ModelRegister &reg, TStall &stall);
Notices DeleteHorse(THest &horse);
// The list's window must be closed by the caller first.
Notices DeleteFeedList(ModelRegister &reg, TForListe &list);
// The open-source feed list of the tree: the one the start read as such, else the top list
// named as the country's open-source list; nullptr when there is none.
TForListe *OpenSourceFeedList(const ModelRegister &reg);
// The question before the open-source list is deleted: "OpenSource voederlijst!" and, on
// the next line, "Bevestig verwijdering: " + its name.
QString OpenSourceDeleteQuestion(const TForListe &list);
// Deletes the open-source feed list: its file in the feeds folder (the country's
// open-source file) when present, then the list, out of the tree. A file that stays is
// told. The caller closes the list's window first and runs the open-source handling after.
Notices DeleteOpenSourceFeedList(ModelRegister &reg, TForListe &list);

// ---- Feed updates at start -------------------------------------------------------------------------
// The caption of the feed-update switch for the preferences in force.
QString FeedUpdateMenuCaption();
// Inverts DisableFeedUpdateFromVendrel and returns the message that tells the new state.
QString ToggleFeedUpdateAtStart();

}  // namespace havrion
