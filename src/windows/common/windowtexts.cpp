// The texts of windowtexts.h, each defined here once: defined in the header, every file that
// includes it would build its own copy of each text, guarded, when the program starts.

#include "windows/common/windowtexts.h"

namespace havrion::windowtexts {

const QString MaakNieuweVoerlijst = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Maak nieuwe voerlijst"));
const QString Maak = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Maak"));
const QString UpdateVanInternet = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Update van internet"));
const QString Contacten = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Contacten"));
const QString InformatieOver = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Informatie over"));
const QString Bedrijf = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Bedrijf"));
const QString UniversiteitSchool = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Universiteit/School"));
const QString ConfigureerProgramma = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Configureer programma"));
const QString BerekeningBehoefte = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Berekening van behoefte"));
const QString EnergyProteinRules = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Energy/Protein rules"));
const QString Printerinstelling = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Printerinstelling"));
const QString Diagnostiek = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Diagnostiek - Havrion opslaan plaatsen"));
const QString NogNietBeschikbaar =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Dit venster is nog niet beschikbaar in deze versie van Havrion."));
const QString NieuwPaard = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Nieuw paard"));
const QString Zoeken = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Zoeken"));
const QString Start = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Start"));
const QString OpslaanNaarBestand = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Opslaan naar bestand "));
const QString NaamVoederlijst = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Naam van de voederlijst"));
const QString NietBeschikbaarHier =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Niet beschikbaar voor de voederlijst van een stal"));
const QString SelecteerVoerleveranciers =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Selecteer voerleveranciers"));
const QString NaamMist = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Naam mist"));
const QString VoercodeInvoeren = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "U moet een voercode invoeren"));
const QString HelpImport = QStringLiteral(QT_TRANSLATE_NOOP(
    "windowtexts",
    "Voer uw voeder analyse door middel van een databestand ontvangen van uw laboratorium (dwz Eurofins)"));
const QString ActiveObject = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Active object: "));
const QString EigenaarBestaatAl =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Eigenaar bestaat al! Opgeslagen waarden veranderen?"));
const QString KontakttypeMist = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Du må angi kontakttype!"));
const QString GebruikerNietGeselecteerd =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Gebruiker niet geselecteerd"));
const QString SelecteerPath = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Selecteer path om te testen testen"));
const QString IsHetPaardInDeWei = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "U heeft gekozen voor weidegras als het rantsoen. Is het paard in de wei? "));
const QString Hoeveelheid = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Hoeveelheid"));
const QString TeJong =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Het paard is te jong voor de geselecteerde categorie"));
const QString TeOud =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Het paard is te oud voor de geseleceteerde categorie"));
const QString ReproductieData = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Reproductie data"));
const QString Maanden = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "maanden"));
const QString Leeftijd = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Leeftijd"));
const QString Definieer = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Definieer"));
const QString NieuwRas =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Nieuw ras geselecteerd. Pas lichaamsgewicht aan"));
const QString OudeWaarden = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Wilt u de oude waarden veranderen?"));
const QString OngeldigGetal = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Ongeldig getal"));
const QString OnmogelijkBestand =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Onmogelijk om grafisch bestand te openen"));
const QString Voedingsintensiteit = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Voedingsintensiteit"));
const QString NietGegeven = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Niet gegeven"));
const QString Beregner = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Beregner: "));
const QString Saved =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "De behoeftelijst is opgeslagen als uw eigen lijst:"));
const QString NotSaved =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "De behoeftelijst kon niet opgeslagen worden:"));
const QString RestoreQuestion = QStringLiteral(QT_TRANSLATE_NOOP(
    "windowtexts", "De behoeftelijst die met het programma meekomt terugzetten? Uw eigen lijst wordt verwijderd."));
const QString Restored = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "De behoeftelijst die met het programma meekomt is weer in gebruik."));
const QString NotRestored =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "De meegeleverde behoeftelijst kon niet gelezen worden:"));
const QString NoOwnList = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "De gebruikte behoeftelijst is die welke met het programma meekomt."));
const QString HtmlFilter = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "HTML files (*.htm)"));
const QString ZoekPaard =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Zoek in stal bestand voor te importeren paard"));
const QString HorseFilter = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Horse files (*.hvr)"));
const QString GeenPaardenbestand = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Fout: Bestand is niet een paardenbestand, of het bestand is fout"));
const QString ProbeerOpnieuw = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Probeer opnieuw?"));
const QString KanNietGeimporteerd =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Paard kan niet geimporteerd worden"));
const QString NietBeschikbaar =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Nog niet beschikbaar in deze versie van Havrion."));
const QString ZendInformatie = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Zend informatie via email"));
const QString ReedsGedefinieerd = QStringLiteral(QT_TRANSLATE_NOOP(
    "windowtexts",
    "Uw behandeling is reeds gedefinieerd \rU moet de gegevens opslaan of annuleren alvorens u verder kunt gaan "));
const QString TypeNotSelected = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Treatmenttype not selected!"));
const QString GeenGegevensOmTeWissen = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Geen gegevens om te wissen"));
const QString VerbergRapport = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Verberg rapport"));
const QString GraphicsMustBeVisible =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Graphics must be visible to make Graphics file"));
const QString GeefAfstamming = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Geef afstamming gegevens"));
const QString Property = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Property"));
const QString Waarde = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Waarde"));
const QString VolwassenMannelijk = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Volwassen mannelijk gewicht"));
const QString VolwassenVrouwelijk = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Volwassen vrouwelijk gewicht"));
const QString KiloRange = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", " (100 - 1200 kg)"));
const QString SaveBreed = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Save breed data"));
const QString Cancel = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Cancel"));
const QString FormCreate = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "FormCreate - Anything to do??"));
const QString DefineHorse = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Show Horse definition screen"));
const QString HorseBreed = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Show Horse Breed screen"));
const QString CancelClick =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Leaving CancelClick - But will not close"));
const QString CloseQueryDone = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "FormCloseQuery done"));
const QString FormCloseStart = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "FormClose start"));
const QString GeenRas = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "No breed defined. Select from Havrion list"));
const QString HorsesReportNotImplemented =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "FillwbStallenshester not implemented"));
const QString GeenPrinter = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Er is geen printer beschikbaar: stel een printer in om af te drukken."));
const QString AfdrukkenMislukt = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Het afdrukken is mislukt: er is niets afgedrukt. Kijk of de printer aan staat."));
const QString SamenwerkendeProducenten =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Informatie van samenwerkende voerproducenten"));
const QString Extern = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Extern"));
const QString AnalyseFilter = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", " ( *.xml, *.txt)| *.xml; *.txt"));
const QString AantalVoeders = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Aantal voeders in de lijst"));
const QString SaveAsTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Selecteer naam en file van de voederlijst"));
const QString SaveAsFilter = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Feed Files (*.hvf)"));
const QString ToonNieuweVoederlijst = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Toon een nieuwe voederlijst"));
const QString EPDiffer = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Energy and protein calculations differ from the default values for "));
const QString EPRecalculate =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Energy and protein values will be recalculated. Proceed?"));
const QString KAB = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Kation-Anion Balans (KAB)"));
const QString LandVanOorsprong = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Land van oorsprong"));
const QString KorbekPrivat = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Korbek Software privat. Du kan n\u00e5 rette kjemisk innhold i f\u00f4ret"));
const QString SelectFeedType = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Selecteer een passend voertype"));
const QString Grass =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Weidegras, voordroog en hooi (vnl. gemaakt van gras)"));
const QString Clover =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Hooi of voordroog met een flink aandeel klaver"));
const QString Alfalfa = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Lucerne"));
const QString Straw = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Stro en graszaadhooi"));
const QString Continue = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Doorgaan"));
const QString ChooseOne = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Een alternatief moet geselecteerd zijn"));
const QString Adres = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Adres"));
const QString ImageFilter = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Image files|*.jpg;*.jpeg;*.bmp;*.png"));
const QString SendLogo =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Send an email with your logo as an attachment to "));
const QString LogoAvailable =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Havrion will make the logo available and notify you"));
const QString ManualProcedure =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "We apologize for a manual procedure at this time"));
const QString SelecteerRantsoen =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Selecteer nütrienten voor een rantsoen"));
const QString SelecteerScherm = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Selecteer nütrienten welke getoond worden bij het maken van een rantsoen"));
const QString Memo1 = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Als gebruiker kunt u nu het programma aanpassen aan uw weigen situatie "));
const QString Memo2 = QStringLiteral(QT_TRANSLATE_NOOP(
    "windowtexts", "Op dit formulier kunt u de winkelnaam en de naam van de stal met de toebehorende paard. "));
const QString Memo3 = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Havrion stel een stalnaam voor. Deze kunt u na behoefte wijzigen. "));
const QString Memo4 = QStringLiteral(QT_TRANSLATE_NOOP(
    "windowtexts", "Gebruik de blauwe link om die voedersoorten te selecteren die u wil gebruiken. "));
const QString Memo5 =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Gebruik de + knop om uw winkellogo te selecteren "));
const QString Memo6 =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Klik op \"Doorgaan\" om de klant te activeren "));
const QString ShopKeeperHelp =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Meer over de configuratie van de winkel-info"));
const QString SelecteerLogo = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Selecteer logobestand"));
const QString ProbeerLater = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Probeer het later opnieuw! "));
const QString VoederlijstStal = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Voederlijst stal"));
const QString Ontbrekende = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "ontbrekende "));
const QString KlantModus = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Klant modus"));
const QString Verstuur = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Verstuur"));
const QString EmailOntvanger = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Email ontvanger"));
const QString GeefEmailadres =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Geef uw emailadres om uw rantsoen verstuurd te krijgen "));
const QString Voedering = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "voedering"));
const QString Nr = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "nr"));
const QString Tijd = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Tijd"));
const QString NieuwereVersie =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Een nieuwere programmaversie is toegankelijk op "));
const QString FouteGegevens =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Een of meer paarden bevatten foute gegevens "));
const QString AllesGecorrigeerd = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Alle paarden met foute gegevens worden gecorrigeerd en opgeslagen "));
const QString Voorzien = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Voorzien"));
const QString Eigenaar = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "eigenaar"));
const QString GeefNaam =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Geef een andere naam voor de nieuwe bewaar locatie"));
const QString ExporteerPaard = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Exporteer paard"));
const QString GeenNaamMenglijst =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "\"%1\" kan niet de naam van een menglijst zijn: %2"));
const QString PaginaNietBewaard =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "De pagina kon niet bewaard worden in %1: %2"));
const QString GeenToonbareAfbeelding = QStringLiteral(QT_TRANSLATE_NOOP(
    "windowtexts", "%1 is geen afbeelding die getoond kan worden (%2). De afbeelding blijft zoals ze was."));
const QString PaginaNietGetoond = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "De pagina %1 kan niet getoond worden: het bestand kan niet gelezen worden."));
const QString WebpaginaNietGeopend =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "De webpagina kon niet in de webbrowser geopend worden:\r%1"));
const QString GeenGrafiekenBibliotheek =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "%1 biedt de grafieken van het paardvenster niet"));

}  // namespace havrion::windowtexts
