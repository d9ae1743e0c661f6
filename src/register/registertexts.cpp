// The texts of registertexts.h, each defined here once: defined in the header, every file that
// includes it would build its own copy of each text, guarded, when the program starts.

#include "register/registertexts.h"

namespace havrion::registertexts {

const QString Stal = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Stal"));
const QString StalBestaatAl =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Er is al een stal \"%1\". Importeren als nieuwe stal \"%2\"?"));
const QString GeenVoederlijst =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "%1 is geen voederlijst; er is niets geïmporteerd."));
const QString BackupData = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Backup data"));
const QString HavrionServer = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Havrion server"));
const QString ModelPaardenstal = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Model paardenstal"));
const QString FeedUpdateOn =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Zet voederupdate aan bij opstart Havrion (aanbevolen)"));
const QString FeedUpdateOff =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Snelle start: Zet voeder update uit bij opstart Havrion"));
const QString Directory = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Directory"));
const QString CouldNotCreate = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Could not create "));
const QString CouldNotRead = QStringLiteral(
    QT_TRANSLATE_NOOP("registertexts", "Deze opslagmap kon niet gelezen worden; de gebruikte map blijft:"));
const QString SaveFolderInUse = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts",
    "De opslagmap %1 is in gebruik door een andere Havrion die nog loopt. Werk in die Havrion verder, of sluit hem eerst af."));
const QString Volbracht = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Volbracht"));
const QString KanNietWordenAangemaakt = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Kan niet werden aangemakt"));
const QString NietGekopieerd = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Not copied"));
const QString ProbeerOpnieuw = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Probeer opnieuw!"));
const QString AndereNormen = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts", "Importeren van stallen die andere energie- en eiwitnormen hanteren niet toegestaan"));
const QString PaardenEigendom = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Paarden eigendom"));
const QString Model = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Model"));
const QString GeenModelStal = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts",
    "\"%1\" is geen model paardenstal: alleen paarden van een model paardenstal worden hier verwijderd."));
const QString VerwijderModelPaarden =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Alle paarden van \"%1\" verwijderen?"));
const QString ModelRace = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Varmblodshäst"));
const QString NotLoaded = QStringLiteral(
    QT_TRANSLATE_NOOP("registertexts", "niet geladen: het is bewaard onder de energie- en eiwitinstelling"));
const QString InForce = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "en de geldende instelling is"));
const QString ToOpenIt = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Om het te openen, zet de instelling"));
const QString InForceAndStartAgain = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts", "in werking (voorkeuren, pagina \"Berekening van behoefte\") en start het programma opnieuw."));
const QString NoSuchSetting =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Om het te openen, voeg een instelling met deze waarden voor dit "
                                                      "land toe aan de energie- en eiwitlijst (voorkeuren), "
                                                      "zet ze in werking en start het programma opnieuw."));
const QString Or = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "of"));
const QString Diagnostics = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "OpenSource diagnostics"));
const QString Funnet = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Funnet OpenSourcefile "));
const QString Afgerond = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Download is afgerond"));
const QString AvsluttesStartOpNieuw =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Havrion avsluttes. Start på nytt"));
const QString GeenGeldigGebruikersnummer = QStringLiteral(
    QT_TRANSLATE_NOOP("registertexts", "\"%1\" is geen gebruikersnummer: een geheel getal groter dan 0."));
const QString Sluit = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Sluit"));
const QString Scherm = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Scherm"));
const QString VessholmUser = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Vessholm user: "));
const QString VessholmChoice = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts", "Du kan vælge \"NRC2007\" eller \"Dansk norm\" til energi- og protein beregning"));
const QString SistValgteDu = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Sist valgte du "));
const QString FortsaetSamme = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", ". Fortsæt på samme måde?"));
const QString DuVilNuKore = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Du vil nu køre "));
const QString NieuweVersieBeschikbaar =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Een nieuwe versie van Havrion is beschikbaar op de website:"));
const QString BehovslisteOntbreekt = QStringLiteral(
    QT_TRANSLATE_NOOP("registertexts", "De behoeftelijst kon niet worden gelezen; behoeften worden niet berekend"));
const QString BehovslisteLeeg =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "De behoeftelijst bevat geen behoeften"));
const QString MijnStal = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Mijn stal"));
const QString EigenVoedermix = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Eigen voedermix"));
const QString NaamVoederlijst = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Naam voederlijst"));
const QString KopieerVoer =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Kopieer voer van bestaande voederlijsten"));
const QString Handmatig = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Handmatig "));
const QString FeedUpdateNowOff = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts", "Snelstart geselecteerd: Havrion maakt geen contact met voeder server bij de start"));
const QString FeedUpdateNowOn =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Normale voeder updates bij volgende programma start"));
const QString FeedListExists =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Er is al een voederlijst \"%1\": %2"));
const QString FeedListInTree = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Er is al een voederlijst \"%1\""));
const QString CreeerStal =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Creeer een nieuwe stal alvorens verder te gaan!"));
const QString SelecteerStal =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Selecteer een stal door te klikken op een stal pictogram"));
const QString NotAStable = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "\"%1\" is geen stal"));
const QString voederlijst = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "voederlijst"));
const QString En = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "En"));
const QString KanNietLeegZijn = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Kan niet leeg zijn"));
const QString PasswordMissing = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Geef een paswoord voor de winkel"));
const QString PasswordsDiffer =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "De twee paswoorden zijn niet gelijk"));
const QString BackupFailed = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Backup niet geschreven: "));
const QString UpdatenOudeVoederlijsten =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Updaten oude voederlijsten"));
const QString MapNietGeladen = QStringLiteral(
    QT_TRANSLATE_NOOP("registertexts", "%1 kan niet worden gelezen: %2. Geef de map een andere naam om %3 te laden."));
const QString MapPaard = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "het paard erin"));
const QString MapStal = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "de stal erin"));
const QString MapNaamGeenUtf8 = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts",
    "%1 kan niet worden gelezen: de naam van de map is geen geldige UTF-8. Geef de map een andere naam om de stal "
    "erin te laden."));
const QString BestaatAlNietGeimporteerd =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "\"%1\" bestaat al; de voederlijst is niet geïmporteerd."));
const QString AntwoordGeenVoederlijst =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "Het antwoord is geen voederlijst"));
const QString GeenAfbeelding = QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "geen afbeelding"));
const QString MappenBlijven = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts", "Deze mappen van de opslagmap bevatten geen stal of paard dat het programma laadt, maar wel "
                     "bestanden; ze zijn gelaten zoals ze zijn:\n"));
const QString MappenApartZetten = QStringLiteral(QT_TRANSLATE_NOOP(
    "registertexts", "Deze mappen opzij zetten in %1? Het programma verwijdert daar nooit iets.\n"
                     "Bij Nee blijven ze waar ze zijn; ze worden dan niet meer genoemd."));
const QString MapNietVerplaatst =
    QStringLiteral(QT_TRANSLATE_NOOP("registertexts", "%1 kan niet worden verplaatst naar %2: %3"));

}  // namespace havrion::registertexts
