#pragma once
// The user texts of the register of stables and feed lists, its commands and the start.
// Each text is written once, in the lowest floor whose users all include it, and marked
// for Qt's translation tools (context "registertexts"); texts with %1 placeholders are
// filled in with QString::arg.

#include <QString>

#include "feeds/feedtexts.h"

namespace havrion::registertexts {

extern const QString Stal;
extern const QString StalBestaatAl;
extern const QString GeenVoederlijst;
extern const QString BackupData;
extern const QString HavrionServer;
extern const QString ModelPaardenstal;
extern const QString FeedUpdateOn;
extern const QString FeedUpdateOff;
extern const QString Directory;
extern const QString CouldNotCreate;
extern const QString CouldNotRead;
extern const QString SaveFolderInUse;
extern const QString Volbracht;
extern const QString KanNietWordenAangemaakt;
extern const QString NietGekopieerd;
extern const QString ProbeerOpnieuw;
extern const QString AndereNormen;
extern const QString PaardenEigendom;
extern const QString Model;
extern const QString GeenModelStal;
extern const QString VerwijderModelPaarden;
extern const QString ModelRace;
extern const QString NotLoaded;
extern const QString InForce;
extern const QString ToOpenIt;
extern const QString InForceAndStartAgain;
extern const QString NoSuchSetting;
extern const QString Or;
extern const QString Diagnostics;
extern const QString Funnet;
extern const QString Afgerond;

// The start's own texts.
extern const QString AvsluttesStartOpNieuw;
// The user number of the preferences dialog.
extern const QString GeenGeldigGebruikersnummer;

// The words of the program's own buttons (question boxes, the viewer's close button).
extern const QString Sluit;
extern const QString Scherm;
extern const QString VessholmUser;
extern const QString VessholmChoice;
extern const QString SistValgteDu;
extern const QString FortsaetSamme;
extern const QString DuVilNuKore;

// The new-version label; the server's version text follows after a blank.
extern const QString NieuweVersieBeschikbaar;

// A file the start reads that is missing or does not read, and what that means.
extern const QString BehovslisteOntbreekt;
extern const QString BehovslisteLeeg;

// The program's own texts of these commands.
extern const QString MijnStal;
extern const QString EigenVoedermix;
extern const QString NaamVoederlijst;
extern const QString KopieerVoer;
extern const QString Handmatig;
extern const QString FeedUpdateNowOff;
extern const QString FeedUpdateNowOn;
extern const QString FeedListExists;
extern const QString FeedListInTree;
extern const QString CreeerStal;
extern const QString SelecteerStal;
extern const QString NotAStable;
extern const QString voederlijst;

// The program's own texts of the shop version.
extern const QString En;
extern const QString KanNietLeegZijn;

// The staff's password of the set-up window.
extern const QString PasswordMissing;
extern const QString PasswordsDiffer;
extern const QString BackupFailed;
extern const QString UpdatenOudeVoederlijsten;
// Written once with the feed texts, which need it too.
inline const QString &OpenSource = feedtexts::OpenSource;

// The folders of the save folder that the start cannot load under their names: %1 the
// folder, %2 the reason, %3 what it holds (MapPaard, MapStal).
extern const QString MapNietGeladen;
extern const QString MapPaard;
extern const QString MapStal;
extern const QString MapNaamGeenUtf8;

extern const QString BestaatAlNietGeimporteerd;
extern const QString AntwoordGeenVoederlijst;
extern const QString GeenAfbeelding;
extern const QString MappenBlijven;
extern const QString MappenApartZetten;
extern const QString MapNietVerplaatst;

}  // namespace havrion::registertexts
