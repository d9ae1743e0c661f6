#pragma once
// Model horses: a model stable (an ordinary stable with its model mark set) holds one
// example horse of each animal category, which a user can study or copy into his own
// stables. At every start the model horses' dates move forward with the calendar, so that
// their ages and the stages of pregnancy and lactation stay as they were when they were
// made.

#include <QString>

#include "foundation/notices.h"
#include "platform/result.h"

namespace havrion {

class ModelRegister;
class TStall;

// A new model stable "Model paardenstal<n>" (the first number from 1 that no stable of the
// register uses) with its feed list, taken into the register and saved. When it could not
// be saved it is not kept, and the saving's reason is given (nothing is shown).
Result<TStall *> OpprettModellstall(ModelRegister &reg);

// Creates the six model horses (young horse, maintenance, work, pregnant, lactating,
// breeding) in the selected stable and saves them. When the register holds no model
// stable, one is created first and the horses go there (a model stable that could not be
// made is told). Without a stable to put them in, the user is told "Selecteer model
// paardenstal" (an information) and nullptr returned; otherwise the stable that received
// the horses.
Reported<TStall *> OpprettModellhester(ModelRegister &reg, TStall *selected);

// The question the user confirms before the horses of the selected model stable go. An
// ordinary stable keeps its horses, and without a selected stable the user is asked to
// select the model stable: the failure is then what the user is told (an information).
Result<QString> ModelHorsesDeleteQuestion(const TStall *selected);
// Deletes every horse of the model stable (an ordinary stable keeps its horses); the
// horses' files that stayed are told in the notices.
Notices SlettModellhester(TStall &selected);

// Moves the dates of every horse of every model stable by the days from its arrival in
// the stable (InnPaStall) to today: birth, mating (pregnant) and foaling (lactating)
// dates, and the arrival itself. Nothing is saved here.
void KorrigerModellHester(ModelRegister &reg);

}  // namespace havrion
