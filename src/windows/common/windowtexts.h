#pragma once
// The user texts of every window and dialog. Each text is written once, in the lowest
// floor whose users all include it, and marked for Qt's translation tools (context
// "windowtexts"); texts with %1 placeholders are filled in with QString::arg.

#include <QString>

#include "horses/horsetexts.h"

namespace havrion::windowtexts {

inline const QString MaakNieuweVoerlijst = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Maak nieuwe voerlijst"));
inline const QString Maak = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Maak"));
inline const QString UpdateVanInternet = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Update van internet"));
inline const QString Contacten = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Contacten"));
inline const QString InformatieOver = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Informatie over"));
inline const QString Bedrijf = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Bedrijf"));
inline const QString UniversiteitSchool = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Universiteit/School"));
inline const QString ConfigureerProgramma = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Configureer programma"));
inline const QString BerekeningBehoefte = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Berekening van behoefte"));
inline const QString EnergyProteinRules = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Energy/Protein rules"));
inline const QString Printerinstelling = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Printerinstelling"));
inline const QString Diagnostiek =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Diagnostiek - Havrion opslaan plaatsen"));
inline const QString NogNietBeschikbaar =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Dit venster is nog niet beschikbaar in deze versie van Havrion."));
inline const QString NieuwPaard = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Nieuw paard"));
inline const QString Zoeken = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Zoeken"));
inline const QString Start = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Start"));
inline const QString OpslaanNaarBestand = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Opslaan naar bestand "));
inline const QString NaamVoederlijst = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Naam van de voederlijst"));
inline const QString NietBeschikbaarHier =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Niet beschikbaar voor de voederlijst van een stal"));
inline const QString SelecteerVoerleveranciers =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Selecteer voerleveranciers"));
inline const QString NaamMist = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Naam mist"));
inline const QString VoercodeInvoeren =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "U moet een voercode invoeren"));
inline const QString HelpImport = QStringLiteral(QT_TRANSLATE_NOOP(
    "windowtexts",
    "Voer uw voeder analyse door middel van een databestand ontvangen van uw laboratorium (dwz Eurofins)"));
inline const QString ActiveObject = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Active object: "));
inline const QString EigenaarBestaatAl =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Eigenaar bestaat al! Opgeslagen waarden veranderen?"));
inline const QString KontakttypeMist = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Du må angi kontakttype!"));
inline const QString GebruikerNietGeselecteerd =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Gebruiker niet geselecteerd"));
inline const QString SelecteerPath =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Selecteer path om te testen testen"));
inline const QString IsHetPaardInDeWei = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "U heeft gekozen voor weidegras als het rantsoen. Is het paard in de wei? "));
inline const QString Hoeveelheid = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Hoeveelheid"));
inline const QString TeJong =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Het paard is te jong voor de geselecteerde categorie"));
inline const QString TeOud =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Het paard is te oud voor de geseleceteerde categorie"));
inline const QString ReproductieData = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Reproductie data"));
inline const QString Maanden = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "maanden"));
inline const QString Leeftijd = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Leeftijd"));
inline const QString Definieer = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Definieer"));
inline const QString NieuwRas =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Nieuw ras geselecteerd. Pas lichaamsgewicht aan"));
inline const QString OudeWaarden =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Wilt u de oude waarden veranderen?"));
inline const QString OngeldigGetal = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Ongeldig getal"));
inline const QString OnmogelijkBestand =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Onmogelijk om grafisch bestand te openen"));
inline const QString Voedingsintensiteit = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Voedingsintensiteit"));
inline const QString NietGegeven = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Niet gegeven"));
inline const QString Beregner = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Beregner: "));
inline const QString Saved =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "De behoeftelijst is opgeslagen als uw eigen lijst:"));
inline const QString NotSaved =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "De behoeftelijst kon niet opgeslagen worden:"));
inline const QString RestoreQuestion = QStringLiteral(QT_TRANSLATE_NOOP(
    "windowtexts", "De behoeftelijst die met het programma meekomt terugzetten? Uw eigen lijst wordt verwijderd."));
inline const QString Restored = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "De behoeftelijst die met het programma meekomt is weer in gebruik."));
inline const QString NotRestored =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "De meegeleverde behoeftelijst kon niet gelezen worden:"));
inline const QString NoOwnList = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "De gebruikte behoeftelijst is die welke met het programma meekomt."));
inline const QString HtmlFilter = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "HTML files (*.htm)"));
inline const QString ZoekPaard =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Zoek in stal bestand voor te importeren paard"));
inline const QString HorseFilter = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Horse files (*.hvr)"));
inline const QString GeenPaardenbestand = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Fout: Bestand is niet een paardenbestand, of het bestand is fout"));
inline const QString ProbeerOpnieuw = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Probeer opnieuw?"));
inline const QString KanNietGeimporteerd =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Paard kan niet geimporteerd worden"));
inline const QString NietBeschikbaar =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Nog niet beschikbaar in deze versie van Havrion."));
inline const QString ZendInformatie = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Zend informatie via email"));
inline const QString ReedsGedefinieerd = QStringLiteral(QT_TRANSLATE_NOOP(
    "windowtexts",
    "Uw behandeling is reeds gedefinieerd \rU moet de gegevens opslaan of annuleren alvorens u verder kunt gaan "));
inline const QString TypeNotSelected = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Treatmenttype not selected!"));
inline const QString GeenGegevensOmTeWissen =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Geen gegevens om te wissen"));
inline const QString VerbergRapport = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Verberg rapport"));
inline const QString GraphicsMustBeVisible =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Graphics must be visible to make Graphics file"));
inline const QString GeefAfstamming = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Geef afstamming gegevens"));
inline const QString Property = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Property"));
inline const QString Waarde = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Waarde"));
inline const QString VolwassenMannelijk =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Volwassen mannelijk gewicht"));
inline const QString VolwassenVrouwelijk =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Volwassen vrouwelijk gewicht"));
inline const QString KiloRange = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", " (100 - 1200 kg)"));
inline const QString SaveBreed = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Save breed data"));
inline const QString Cancel = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Cancel"));
inline const QString FormCreate = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "FormCreate - Anything to do??"));
inline const QString DefineHorse = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Show Horse definition screen"));
inline const QString HorseBreed = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Show Horse Breed screen"));
inline const QString CancelClick =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Leaving CancelClick - But will not close"));
inline const QString CloseQueryDone = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "FormCloseQuery done"));
inline const QString FormCloseStart = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "FormClose start"));
inline const QString GeenRas =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "No breed defined. Select from Havrion list"));
inline const QString HorsesReportNotImplemented =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "FillwbStallenshester not implemented"));
inline const QString GeenPrinter = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Er is geen printer beschikbaar: stel een printer in om af te drukken."));
inline const QString SamenwerkendeProducenten =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Informatie van samenwerkende voerproducenten"));
inline const QString Extern = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Extern"));
inline const QString AnalyseFilter = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", " ( *.xml, *.txt)| *.xml; *.txt"));
inline const QString AantalVoeders = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Aantal voeders in de lijst"));
inline const QString SaveAsTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Selecteer naam en file van de voederlijst"));
inline const QString SaveAsFilter = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Feed Files (*.hvf)"));
inline const QString ToonNieuweVoederlijst =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Toon een nieuwe voederlijst"));
inline const QString EPDiffer = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Energy and protein calculations differ from the default values for "));
inline const QString EPRecalculate =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Energy and protein values will be recalculated. Proceed?"));
inline const QString KAB = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Kation-Anion Balans (KAB)"));
inline const QString LandVanOorsprong = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Land van oorsprong"));
inline const QString KorbekPrivat = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Korbek Software privat. Du kan n\u00e5 rette kjemisk innhold i f\u00f4ret"));
inline const QString SelectFeedType =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Selecteer een passend voertype"));
inline const QString Grass =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Weidegras, voordroog en hooi (vnl. gemaakt van gras)"));
inline const QString Clover =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Hooi of voordroog met een flink aandeel klaver"));
inline const QString Alfalfa = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Lucerne"));
inline const QString Straw = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Stro en graszaadhooi"));
inline const QString Continue = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Doorgaan"));
inline const QString ChooseOne =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Een alternatief moet geselecteerd zijn"));
inline const QString Adres = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Adres"));
inline const QString ImageFilter =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Image files|*.jpg;*.jpeg;*.bmp;*.png"));
inline const QString SendLogo =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Send an email with your logo as an attachment to "));
inline const QString LogoAvailable =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Havrion will make the logo available and notify you"));
inline const QString ManualProcedure =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "We apologize for a manual procedure at this time"));
inline const QString SelecteerRantsoen =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Selecteer nütrienten voor een rantsoen"));
inline const QString SelecteerScherm = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Selecteer nütrienten welke getoond worden bij het maken van een rantsoen"));

// The staff password dialog.

// The set-up window's help memo, six paragraphs.
inline const QString Memo1 = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Als gebruiker kunt u nu het programma aanpassen aan uw weigen situatie "));
inline const QString Memo2 = QStringLiteral(QT_TRANSLATE_NOOP(
    "windowtexts", "Op dit formulier kunt u de winkelnaam en de naam van de stal met de toebehorende paard. "));
inline const QString Memo3 = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Havrion stel een stalnaam voor. Deze kunt u na behoefte wijzigen. "));
inline const QString Memo4 = QStringLiteral(QT_TRANSLATE_NOOP(
    "windowtexts", "Gebruik de blauwe link om die voedersoorten te selecteren die u wil gebruiken. "));
inline const QString Memo5 =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Gebruik de + knop om uw winkellogo te selecteren "));
inline const QString Memo6 =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Klik op \"Doorgaan\" om de klant te activeren "));
inline const QString ShopKeeperHelp =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Meer over de configuratie van de winkel-info"));
inline const QString SelecteerLogo = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Selecteer logobestand"));
inline const QString ProbeerLater = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Probeer het later opnieuw! "));
inline const QString VoederlijstStal = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Voederlijst stal"));
inline const QString Ontbrekende = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "ontbrekende "));
inline const QString KlantModus = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Klant modus"));
inline const QString Verstuur = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Verstuur"));
inline const QString EmailOntvanger = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Email ontvanger"));
inline const QString GeefEmailadres =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Geef uw emailadres om uw rantsoen verstuurd te krijgen "));

// The meal-times window.
inline const QString Voedering = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "voedering"));
inline const QString Nr = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "nr"));
inline const QString Tijd = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Tijd"));
inline const QString NieuwereVersie =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Een nieuwere programmaversie is toegankelijk op "));
inline const QString FouteGegevens =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Een of meer paarden bevatten foute gegevens "));
inline const QString AllesGecorrigeerd = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "Alle paarden met foute gegevens worden gecorrigeerd en opgeslagen "));
inline const QString Voorzien = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Voorzien"));
inline const QString Eigenaar = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "eigenaar"));
inline const QString GeefNaam =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Geef een andere naam voor de nieuwe bewaar locatie"));
inline const QString ExporteerPaard = QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "Exporteer paard"));
// Texts written once with the horse texts, whose reports and horse window captions
// need them too.
inline const QString &Help = horsetexts::Help;
inline const QString &Bloedtype = horsetexts::Bloedtype;
inline const QString &DubbelklikBlauw = horsetexts::DubbelklikBlauw;
inline const QString &DubbelklikOmTeSelecteren = horsetexts::DubbelklikOmTeSelecteren;
inline const QString &Gewichtshelp = horsetexts::Gewichtshelp;
inline const QString &Print = horsetexts::Print;
inline const QString &Sluiten = horsetexts::Sluiten;
inline const QString &ToonRapport = horsetexts::ToonRapport;
inline const QString &UelnCaption = horsetexts::UelnCaption;

// Messages about files, folders and pages that could not be written, read or shown.
inline const QString GeenNaamMenglijst =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "\"%1\" kan niet de naam van een menglijst zijn: %2"));
inline const QString PaginaNietBewaard =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "De pagina kon niet bewaard worden in %1: %2"));
inline const QString GeenToonbareAfbeelding = QStringLiteral(QT_TRANSLATE_NOOP(
    "windowtexts", "%1 is geen afbeelding die getoond kan worden (%2). De afbeelding blijft zoals ze was."));
inline const QString PaginaNietGetoond = QStringLiteral(
    QT_TRANSLATE_NOOP("windowtexts", "De pagina %1 kan niet getoond worden: het bestand kan niet gelezen worden."));
inline const QString WebpaginaNietGeopend =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "De webpagina kon niet in de webbrowser geopend worden:\r%1"));
inline const QString GeenGrafiekenBibliotheek =
    QStringLiteral(QT_TRANSLATE_NOOP("windowtexts", "%1 biedt de grafieken van het paardvenster niet"));

}  // namespace havrion::windowtexts
