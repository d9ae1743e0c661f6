#pragma once
// The user texts of the register of stables and feed lists, its commands and the start.
// Each text is written once, in the lowest floor whose users all include it, and marked
// for Qt's translation tools (context "registertexts"); texts with %1 placeholders are
// filled in with QString::arg.

#include <QString>

#include "feeds/feedtexts.h"

namespace havrion::registertexts {

inline const QString Stal = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Stal"));
inline const QString StalBestaatAl =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Er is al een stal \"%1\". Importeren als nieuwe stal \"%2\"?"));
inline const QString GeenVoederlijst =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "%1 is geen voederlijst; er is niets geïmporteerd."));
inline const QString BackupData = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Backup data"));
inline const QString HavrionServer = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Havrion server"));
inline const QString ModelPaardenstal = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Model paardenstal"));
inline const QString FeedUpdateOn =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Zet voederupdate aan bij opstart Havrion (aanbevolen)"));
inline const QString FeedUpdateOff =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Snelle start: Zet voeder update uit bij opstart Havrion"));
inline const QString Directory = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Directory"));
inline const QString CouldNotCreate = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Could not create "));
inline const QString CouldNotRead = QStringLiteral(
    QT_TRANSLATE_NOOP("registertexts", "Deze opslagmap kon niet gelezen worden; de gebruikte map blijft:"));
inline const QString Volbracht = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Volbracht"));
inline const QString KanNietWordenAangemaakt =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Kan niet werden aangemakt"));
inline const QString NietGekopieerd = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Not copied"));
inline const QString ProbeerOpnieuw = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Probeer opnieuw!"));
inline const QString AndereNormen = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts", "Importeren van stallen die andere energie- en eiwitnormen hanteren niet toegestaan"));
inline const QString PaardenEigendom = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Paarden eigendom"));
inline const QString Model = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Model"));
inline const QString GeenModelStal = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts",
    "\"%1\" is geen model paardenstal: alleen paarden van een model paardenstal worden hier verwijderd."));
inline const QString VerwijderModelPaarden =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Alle paarden van \"%1\" verwijderen?"));
inline const QString ModelRace = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Varmblodshäst"));
inline const QString NotLoaded = QStringLiteral(
    QT_TRANSLATE_NOOP("registertexts", "niet geladen: het is bewaard onder de energie- en eiwitinstelling"));
inline const QString InForce = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "en de geldende instelling is"));
inline const QString ToOpenIt =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Om het te openen, zet de instelling"));
inline const QString InForceAndStartAgain = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts", "in werking (voorkeuren, pagina \"Berekening van behoefte\") en start het programma opnieuw."));
inline const QString NoSuchSetting =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Om het te openen, voeg een instelling met deze waarden voor dit "
                                                      "land toe aan de energie- en eiwitlijst (voorkeuren), "
                                                      "zet ze in werking en start het programma opnieuw."));
inline const QString Or = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "of"));
inline const QString Diagnostics = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "OpenSource diagnostics"));
inline const QString Funnet = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Funnet OpenSourcefile "));
inline const QString Afgerond = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Download is afgerond"));

// The start's own texts.
inline const QString AvsluttesStartOpNieuw =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Havrion avsluttes. Start på nytt"));
// The user number of the preferences dialog.
inline const QString GeenGeldigGebruikersnummer = QStringLiteral(
    QT_TRANSLATE_NOOP("registertexts", "\"%1\" is geen gebruikersnummer: een geheel getal groter dan 0."));

// The words of the program's own buttons (question boxes, the viewer's close button).
inline const QString Sluit = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Sluit"));
inline const QString Scherm = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Scherm"));
inline const QString VessholmUser = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Vessholm user: "));
inline const QString VessholmChoice = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts", "Du kan vælge \"NRC2007\" eller \"Dansk norm\" til energi- og protein beregning"));
inline const QString SistValgteDu = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Sist valgte du "));
inline const QString FortsaetSamme = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", ". Fortsæt på samme måde?"));
inline const QString DuVilNuKore = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Du vil nu køre "));

// The new-version label; the server's version text follows after a blank.
inline const QString NieuweVersieBeschikbaar =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Een nieuwe versie van Havrion is beschikbaar op de website:"));

// A file the start reads that is missing or does not read, and what that means.
inline const QString BehovslisteOntbreekt = QStringLiteral(
    QT_TRANSLATE_NOOP("registertexts", "De behoeftelijst kon niet worden gelezen; behoeften worden niet berekend"));
inline const QString BehovslisteLeeg =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "De behoeftelijst bevat geen behoeften"));

// The program's own texts of these commands.
inline const QString MijnStal = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Mijn stal"));
inline const QString EigenVoedermix = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Eigen voedermix"));
inline const QString NaamVoederlijst = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Naam voederlijst"));
inline const QString KopieerVoer =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Kopieer voer van bestaande voederlijsten"));
inline const QString Handmatig = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Handmatig "));
inline const QString FeedUpdateNowOff = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts", "Snelstart geselecteerd: Havrion maakt geen contact met voeder server bij de start"));
inline const QString FeedUpdateNowOn =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Normale voeder updates bij volgende programma start"));
inline const QString FeedListExists =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Er is al een voederlijst \"%1\": %2"));
inline const QString FeedListInTree =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Er is al een voederlijst \"%1\""));
inline const QString CreeerStal =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Creeer een nieuwe stal alvorens verder te gaan!"));
inline const QString SelecteerStal =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Selecteer een stal door te klikken op een stal pictogram"));
inline const QString NotAStable = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "\"%1\" is geen stal"));
inline const QString voederlijst = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "voederlijst"));

// The program's own texts of the shop version.
inline const QString En = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "En"));
inline const QString KanNietLeegZijn = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Kan niet leeg zijn"));

// The staff's password of the set-up window.
inline const QString PasswordMissing =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Geef een paswoord voor de winkel"));
inline const QString PasswordsDiffer =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "De twee paswoorden zijn niet gelijk"));
inline const QString BackupFailed = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Backup niet geschreven: "));
inline const QString UpdatenOudeVoederlijsten =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Updaten oude voederlijsten"));
// Written once with the feed texts, which need it too.
inline const QString &OpenSource = feedtexts::OpenSource;

// The folders of the save folder that the start cannot load under their names: %1 the
// folder, %2 the reason, %3 what it holds (MapPaard, MapStal).
inline const QString MapNietGeladen = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts", "%1 kan niet worden gelezen: %2. Geef de map een andere naam om %3 te laden."));
inline const QString MapPaard = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "het paard erin"));
inline const QString MapStal = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "de stal erin"));
inline const QString MapNaamGeenUtf8 = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts",
    "%1 kan niet worden gelezen: de naam van de map is geen geldige UTF-8. Geef de map een andere naam om de stal "
    "erin te laden."));

inline const QString BestaatAlNietGeimporteerd =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "\"%1\" bestaat al; de voederlijst is niet geïmporteerd."));
inline const QString AntwoordGeenVoederlijst =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Het antwoord is geen voederlijst"));
inline const QString GeenAfbeelding = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "geen afbeelding"));
inline const QString MappenBlijven = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts", "Deze mappen van de opslagmap bevatten geen stal of paard dat het programma laadt, maar wel "
                     "bestanden; ze zijn gelaten zoals ze zijn:\n"));

}  // namespace havrion::registertexts
