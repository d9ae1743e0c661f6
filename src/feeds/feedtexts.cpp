// The texts of feedtexts.h, each defined here once: defined in the header, every file that
// includes it would build its own copy of each text, guarded, when the program starts.

#include "feeds/feedtexts.h"

namespace havrion::feedtexts {

const QString Bestand = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Bestand"));
const QString Voedermix = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voedermix"));
const QString Voeders = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voeders"));
const QString Voederlijst = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voederlijst"));
const QString Download = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Download"));
const QString Annuleer = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Annuleer"));
const QString VoederAnalyse = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voeder analyse"));
const QString VoederS = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voeder(s)"));
const QString DS = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "DS"));
const QString SelectieNietGecomplementeerd =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Selectie niet gecomplementeerd"));
const QString SelecteerVoederOfNutrient =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Selecteer voeder of n\u00fctrient"));
const QString BevestigVerwijdering = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Bevestig verwijdering"));
const QString VeranderenNietToegestaan = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Veranderen niet toegestaan"));
const QString VeranderenNutrientgehalte =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Veranderen nutri\u00EBntgehalte?"));
const QString GarantieOntbreekt = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedtexts", "Gegarandeerde n\u00FCtrientsamenstelling ontbreekt. Waarden van gebruiker of open bronnen"));
const QString BeschermdVoeder =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Beschermd voeder. Samenstelling kan niet aangepast worden"));
const QString Merk = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Merk"));
const QString BestandNaam = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Bestand naam"));
const QString BestaatAl = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Bestaat al"));
const QString Overschrijven = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Overschrijven?"));
const QString InDeBoom = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "De voederlijst in de boom wordt vervangen."));
const QString CommercieelVoeder = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Commercieel voeder"));
const QString MagNietVeranderdWorden = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "mag niet veranderd worden"));
const QString VeranderingNietToegestaan =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Verandering van voedersamenstelling is niet toegestaan"));
const QString DrogeStof = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Droge stof"));
const QString Garantievoederlijst = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Garantievoederlijst"));
const QString NogNietGeimplementeerd = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Nog niet geimplementeerd"));
const QString MixPrefix = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Mix_"));
const QString Mijn = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Mijn"));
const QString Voedernaam = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voedernaam"));
const QString StaatAlInDeVoederlijst = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "staat al in de voederlijst"));
const QString GeefNieuweNaamAan = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Geef nieuwe naam aan"));
const QString NieuwVoeder = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Nieuw voeder"));
const QString IsToegevoegdAan = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "is toegevoegd aan"));
const QString DeNaamIsVerandert = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "De naam is verandert"));
const QString KlikOp = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Klik op"));
const QString HuidigeNaam =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "om het voer op te slaan met behulp van zijn huidige naam"));
const QString OorspronkelijkeNaam =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "om het voer op te slaan met behulp van de oorspronkelijke naam"));
const QString OpgeslagenAls = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Opgeslagen als"));
const QString Ja = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Ja"));
const QString Nee = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Nee"));
const QString NietGevonden = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Niet gevonden"));
const QString NietBetaaldVoeder = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Niet betaald voeder"));
const QString WebpaginaNietGetoond = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Webpagina niet getoond"));
const QString Duplikaat = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Duplikaat"));
const QString Geselecteerd = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Geselecteerd"));
const QString OpgeslagenOpPath = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Opgeslagen op path"));
const QString SelectieVoederalternatievenIn =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Selectie voederalternatieven in"));
const QString BehoudMerken =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Behoud merken die niet aanwezig zijn op de voederlijst"));
const QString KlikVoorSelectie = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Klik voor selectie"));
const QString Merken = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Merken"));
const QString Van = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Van"));
const QString UpdatenVoer = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Updaten voer van Havrion server"));
const QString CollectionNotCopied =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "De voedercollectie kon niet in de voedermap geplaatst worden: %1"));
const QString ShippedCollectionUsed =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "De meegeleverde voedercollectie wordt gebruikt zoals ze is; voeders "
                                                  "die in deze sessie ontvangen zijn, worden niet bewaard."));
const QString Compleet = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Compleet"));
const QString GarantieVoeders = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Garantie voeders"));
const QString NotShown = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Feeds 30.... not shown"));
const QString TaskCancelled = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Taak geannuleerd"));
const QString FileFormat = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Bestandsformaat"));
const QString Invalid = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Ongeldig"));
const QString FeedAnalysisFile = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Feed analysebestand"));
const QString CountryNotAccepted = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Land van herkomst niet akkoord"));
const QString Contact = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Contact"));
const QString InvalidDate = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Datum ongeldig"));
const QString Voerproducenten = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voerproducenten"));
const QString ResultHeading = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voederuitslag waarden van XML-file"));
const QString Land = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Land"));
const QString Laboratory = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Laboratorium"));
const QString Datum = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Datum"));
const QString VoederType = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voeder type"));
const QString Description = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Beschrijving"));
const QString Sjabloon = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Sjabloon"));
const QString ForMissingValue = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voor ontbrekende waarde"));
const QString NutrientSamenstelling = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "N\u00fctrient samenstelling"));
const QString PaardNietGeselecteerd = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Paard niet geselecteerd"));
const QString SjabloonVoederGebruikt = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Sjabloon voeder gebruikt"));
const QString NutrientWijzigen =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "U mag nu de n\u00fctrient waarde wijzigen"));
const QString GeleverdDoor = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "geleverd door"));
const QString AccepterenVoeder = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Accepteren voeder"));
const QString WanneerKlaar = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Wanneer u klaar bent"));
const QString OmTeAnnuleren = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Om te annuleren"));
const QString VoedersInLijst = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voeders in lijst"));
const QString SelecteerUitAndere = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Selecteer uit andere voederlijsten"));
const QString SelecteerVoedersjabloon = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Selecteer voedersjabloon"));
const QString Tel = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Tel"));
const QString NotValidCatalogue = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", " is not a valid FeedAnalysis-file"));
const QString GebruikGeenSjabloon = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Gebruik geen sjabloon voeder"));
const QString ZelfSelecteren = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "I zal zelf een sjabloon selecteren"));
const QString HavrionSelecteert = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Havrion zal een sjabloon selecteren"));
const QString SelectieNietGegeven =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Selectie methode Sjabloonvoeder niet gegeven"));
const QString GeanalyseerdVoer = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Geanalyseerd voer"));
const QString Onbekend = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "onbekend"));
const QString OnbekendeWaarden = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Berust op onbekende waarden"));
const QString NeedTickedFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Vink eerst een of meer voeders aan in de voederboom"));
const QString NeedChosenDonorFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Kies eerst een of meer voeders in de lijst eronder"));
const QString NeedDonorGroupFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "De gekozen voederlijst heeft geen voeders van deze groep"));
const QString NeedDonorList =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Er is geen andere voederlijst om uit te kopi\u00EBren"));
const QString NeedListFeeds = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "De voederlijst heeft geen voeders"));
const QString NeedTwoListFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Sorteren vraagt minstens twee voeders in de lijst"));
const QString NeedListsToTick =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Er is geen voederlijst meer om aan te vinken"));
const QString NeedChosenSetting =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Kies eerst een energie- en eiwitinstelling in de lijst"));
const QString NeedFreeEntryMode = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedtexts", "Er is al een andere manier gekozen om het voeder te maken; Annuleer om opnieuw te kiezen"));
const QString NeedComparisonChoices =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Er is nog niets gekozen om terug te zetten"));
const QString NeedTickedLists = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Er is geen voederlijst aangevinkt"));
const QString OpenSource = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "OpenSource"));
const QString BadFeedListName =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "\"%1\" kan niet de naam van een voederlijst zijn: %2"));
const QString GeenBestandsnaam =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "\"%1\" kan niet de naam van een bestand zijn"));
const QString LijstNaamGeenBestandsnaam = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedtexts", "De voederlijst \"%1\" kan niet opgeslagen worden: haar naam kan geen bestandsnaam zijn"));
const QString LijstNaamBestaatAl = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedtexts", "Er is al een voederlijst met de naam \"%1\" (%2); de lijst houdt haar naam \"%3\"."));
const QString LijstNietHernoemd = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedtexts", "De voederlijst \"%1\" kon niet hernoemd worden tot \"%2\": %3 kon niet verplaatst worden."));
const QString VoerNietGelezenNietOpgeslagen = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedtexts", "%1 is niet opgeslagen: het voer in het bestand kon niet helemaal worden gelezen (%2)."));
const QString GeenTekstbestand = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "geen tekstbestand"));
const QString GeenNaamLijstbestand =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "\"%1\" kan niet de naam van een voederlijstbestand zijn"));
const QString VoederlijstInlezen = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voederlijst \"%1\" inlezen"));
const QString MegabytesGelezen = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "%1 van %2 MB gelezen"));
const QString GeenGeheugenVoorVoer = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedtexts", "Er is niet genoeg geheugen om de voeders van voederlijst \"%1\" te lezen (bestand \"%2\"). De lijst "
                 "blijft ongelezen en haar bestand blijft zoals het is. Sluit andere vensters of programma's en open "
                 "de lijst opnieuw."));
const QString LijstLeeg = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "de lijst is leeg"));
const QString GeenLandIn = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "geen land in: "));
const QString GeenDatumIn = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "geen datum in: "));

}  // namespace havrion::feedtexts
