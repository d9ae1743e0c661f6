#pragma once
// The start command's work on the main window (InitialiserMain2): the user's data loaded
// into the register under the hourglass, with the progress window showing the long steps;
// the start's error list returned for the welcome window's error page.

#include <QString>
#include <QStringList>

#include "register/programstart.h"

namespace havrion {

class ModelRegister;
class TForListe;
class UserMessages;

// As long as the main window's start may wait for the server.
inline constexpr int kStartCommandRequestBudgetMs = ProgramStart::DefaultRequestBudgetMs;

struct StartCommandResult {
    // The start's error list (the main window shows it on the welcome window's error page).
    QStringList errors;
    // The guaranty feed list in the register, nullptr when none.
    TForListe *guaranty = nullptr;
    // The text of the main window's feed-list information label.
    QString feedlistInfo;
};

// Loads feed system, feed lists and save folder into the register with the start state of
// the run (online flag, user number, guaranty list name) and the preferences in force.
// Its requests share one time budget (milliseconds); when it is spent the run goes off-line.
StartCommandResult RunStartCommand(ModelRegister &reg, UserMessages &messages,
                                   int requestBudgetMs = kStartCommandRequestBudgetMs);

}  // namespace havrion
