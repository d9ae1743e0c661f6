#pragma once
// The user texts of the second-generation (XML) horse model. Each text is written once, in
// the lowest floor whose users all include it, and marked for Qt's translation tools
// (context "horsexmltexts"); texts with %1 placeholders are filled in with QString::arg.

#include <QString>

#include "horses/horsetexts.h"

namespace havrion::horsexmltexts {

// The program's own texts of the XML horse.
extern const QString LoadFromFileStub;
extern const QString HorsemailStub;
extern const QString ResetStub;
extern const QString CaptionSuffix;
extern const QString NotAHorseFile;
extern const QString NoHorseElement;
extern const QString CannotRead;
extern const QString NoStable;
extern const QString HorseImageNotLoaded;

// The program's own texts of the XML horse model (language resources of this build).
extern const QString NaamAfstamming;
extern const QString Voeders;
extern const QString HestirLagtInn;
extern const QString ControlCharacter;
extern const QString Maximum;
extern const QString PercentageDrogeStof;
extern const QString Voer;
extern const QString Prijs;
extern const QString PrijsPerKg;
extern const QString HoeveelheidGras;

// The program's own texts of the XML stable.
extern const QString FolderNotCreated;
extern const QString FileTooLarge;
extern const QString NoElement;
extern const QString FeedListPrefix;
extern const QString WindowCaption;
extern const QString HorsesFolder;

// The window's own texts.
extern const QString StableInfoCaptionSuffix;
extern const QString Not225Implemented;
extern const QString NotImplemented;
extern const QString ExportUndecided;
// Texts written once with the horse texts, whose reports and horse window captions
// need them too.
inline const QString &ArbeidsOfTraining = horsetexts::ArbeidsOfTraining;
inline const QString &Ras = horsetexts::Ras;

extern const QString RasTweeNamen;
extern const QString GeenPaardenmap;

}  // namespace havrion::horsexmltexts
