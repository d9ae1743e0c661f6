#pragma once
// The user texts of the foundation: texts that feeds, horses, the register and the windows
// share. Each text is written once, in the lowest floor whose users all include it, and
// marked for Qt's translation tools (context "foundationtexts"); texts with %1
// placeholders are filled in with QString::arg.

#include <QString>

namespace havrion::foundationtexts {

inline const QString Verwijder = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Verwijder"));
inline const QString Email = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Email"));
inline const QString MappenVoorDocumenten =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Mappen voor Havrion documenten"));
inline const QString Nieuwe = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Nieuwe"));
inline const QString InformatieBehandeling =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Informatie van behandeling"));
inline const QString Standaard = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Standaard"));
inline const QString GebruikerSelectie = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Gebruiker selectie"));
inline const QString LaboratoryAnalysis = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Laboratoriumanalyse"));
inline const QString TemplateValue =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Waarde van template voeder in Havrion"));
inline const QString Fout = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Fout"));
inline const QString VerwijderenVan = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Verwijderen van"));
inline const QString Ruwvoer = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ruwvoer"));
inline const QString Krachtvoer = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Krachtvoer"));
inline const QString VitaminsMinerals = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Vitaminen en mineralen"));
inline const QString ProductName = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Havrion"));
inline const QString BestandNietGevonden =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Bestand niet gevonden"));
inline const QString Ontbrekende = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ontbrekende "));
inline const QString FileNotFound = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "File not found: "));

// The language texts of the descriptions.
inline const QString SystemForEnergyCalculation =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Systeem voor energieberekening"));
inline const QString EnergyUnit = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Energie eenheid"));
inline const QString DigestibleEnergy = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "verteerbare energie"));
inline const QString MetabolisableEnergy = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "metabole energie"));
inline const QString NetEnergy = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "netto energie"));
inline const QString Protein = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Eiwit"));
inline const QString MyObject = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "My Object"));

// Display texts of this unit (the build's language resources).
inline const QString DietMedical = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Dieet/Medicinale Voeders"));
inline const QString OtherFeeds = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Andere voeders"));
inline const QString Black = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Black"));
inline const QString Grey = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Grey"));
inline const QString Green = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Groen "));
inline const QString UserOrMissing =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Gebruiker of ontbrekende waarde"));
inline const QString DriverNotAvailable =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Mapi-Mail driver not available"));
inline const QString ContactForHelp = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Contact Havrion for help"));

// Said once the mail program has the mail: whether it is sent is up to the user there.
inline const QString HandedOver =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De e-mail is aan het e-mailprogramma overgedragen!"));
inline const QString AddressLeftOut =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Geen geldig e-mailadres, weggelaten: "));

// The person register's own texts.
inline const QString GeenContacten =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Geen contacten geregistreerd"));
inline const QString Opslaan = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Opslaan"));
inline const QString Niet = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Niet"));
inline const QString Beschikbaar =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Beschikbaar voor input/output"));
inline const QString Resultaat = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Resultaat"));
inline const QString DeleteProxyQuestion =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "You will now delete the current Proxy definitions"));
inline const QString AreYouSure = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Are you sure?"));
inline const QString NotSaved =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Het voorkeurenbestand kon niet geschreven worden:"));
inline const QString AlleenOnline =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Alleen beschikbaar wanneer Havrion online werkt"));
inline const QString GeenNieuweVersie =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Er is geen nieuwere versie van Havrion op de website"));
inline const QString NietVoorDitLand = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "Voor dit land is er geen OpenSource voederlijst om te downloaden"));

// Words of the report pieces (this build's language resources).
inline const QString Rantsoen = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Rantsoen"));
inline const QString Voedingsspecialist = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Voedingsspecialist"));
inline const QString MobileNumber = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Mobiel nr"));
inline const QString Consultant = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Consultant "));
inline const QString DirectoryVoorGebruiksgegevens =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Directory voor gebruiksgegevens"));
inline const QString BestaatAl = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "bestaat al"));
inline const QString SelecteerNieuw = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Selecteer nieuw"));
inline const QString Directory = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "directory"));
inline const QString VerwijderdVanPath = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Verwijderd van path"));
inline const QString ActiveCannotBeDeleted =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De opslagmap is actief en kan niet verwijderd worden"));
inline const QString MayHoldHorses = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts",
    "De file kan paarden en stallen bevatten welke verloren gaan als u geen kopie backup heeft op een andere loactie"));
inline const QString Nu = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "nu"));
inline const QString DeletionFailed =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Error encountered during deletion of Save-Folder"));
inline const QString NotAProgramFolder = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts",
    "Deze map is geen opslagmap van Havrion (een map \"Havrion/Save\" met alleen bestanden van Havrion); "
    "ze blijft op de schijf staan en alleen haar regel verdwijnt uit de lijst:"));
inline const QString Marked = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", " ** "));

inline const QString GeenGebruikersnummer = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts", "Nog geen gebruikersnummer: vul het in bij Configuraties > Configureer programma > "
                       "Proxy-Configuration"));

// A name that becomes part of a file name and cannot.
inline const QString NaamLeeg = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam is leeg"));
inline const QString NaamBegintMetPunt =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam \"%1\" begint met \".\""));
inline const QString NaamOngeldigTeken =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam \"%1\" bevat een ongeldig teken"));
inline const QString NaamBevat = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam \"%1\" bevat \"%2\""));
inline const QString NaamStuurteken =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam \"%1\" bevat een stuurteken"));
inline const QString NaamTeLang = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts", "De naam is te lang: hij neemt %1 bytes in een bestandsnaam en er passen er hoogstens %2 (de "
                       "langste bestandsnaam die de schijf neemt, met de extensie van het bestand). Letters buiten de "
                       "gewone A tot Z nemen twee bytes of meer."));

// The component text reader and writer: where a text or file does not read or write.
inline const QString LeesfoutOpRegel = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "%1 op regel %2"));
inline const QString BestandEnRegel =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", " (bestand \"%1\", regel %2)"));
inline const QString BestandNaam = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", " (bestand \"%1\")"));
inline const QString KanBestandNietOpenen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan bestand \"%1\" niet openen. %2"));
inline const QString KanBestandNietLezen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan bestand \"%1\" niet lezen. %2"));
inline const QString KanBestandNietAanmaken =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan bestand \"%1\" niet aanmaken. %2"));
inline const QString KanBestandNietSchrijven =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan bestand \"%1\" niet schrijven. %2"));
inline const QString EindeBestandVerwacht =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Einde van het bestand verwacht"));
inline const QString NaamVerwacht = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Naam verwacht"));
inline const QString TekenVerwacht = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' verwacht"));
inline const QString OnverwachtEinde =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Onverwacht einde van het bestand"));
inline const QString ObjectenTeDiep = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Objecten te diep genest"));
inline const QString GetalTeGroot = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Getal te groot"));
inline const QString GetalVerwacht = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Getal verwacht"));
inline const QString OngeldigGetal = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ongeldig getal"));
inline const QString TekstNietAfgesloten =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Tekst niet afgesloten"));
inline const QString OngeldigeTekencode = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ongeldige tekencode"));
inline const QString TekstVerwacht = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Tekst verwacht"));
inline const QString OngeldigeBinaireWaarde =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ongeldige binaire waarde"));
inline const QString WaardenTeDiep = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Waarden te diep genest"));
inline const QString EigenschapswaardeVerwacht =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Eigenschapswaarde verwacht"));
inline const QString OngeldigeItemindex = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ongeldige itemindex"));
inline const QString OngeldigeEigenschapswaarde =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ongeldige eigenschapswaarde"));
inline const QString LeesfoutKlasse = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "Fout bij het lezen van %1: de tekst bevat een object van klasse %2"));
inline const QString EigenschapBestaatNiet =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Eigenschap %1 bestaat niet"));
inline const QString KlasseNietGevonden =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Klasse %1 niet gevonden"));
inline const QString LeesfoutEigenschap =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Fout bij het lezen van %1.%2: %3"));

// A value of a stored file that does not read as what it should be.
inline const QString GeenGeheelGetal =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldig geheel getal"));
inline const QString GeenGetal = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldig getal"));
inline const QString GeenWaarheidswaarde =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldige waarheidswaarde"));
inline const QString GeenBehandelingstype =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen soort behandeling"));
inline const QString VanElement = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", " (element %1)"));
inline const QString KanNietLezen = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan %1 niet lezen: %2"));

inline const QString KanNietAanmaken = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan %1 niet aanmaken: %2"));
inline const QString MapNietGemaakt =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "de map kon niet gemaakt worden"));
inline const QString RechtenNietBeperkt =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "de rechten konden niet beperkt worden"));
inline const QString GeenGeldige = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldige %2"));

inline const QString ProcentInAdres = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts", "Het teken \"%\" kan niet in een adres bewaard worden. Haal het weg uit \"%1\"."));
inline const QString RegeleindeInAdres = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "Een adresveld kan geen regeleinde bevatten. Zet \"%1\" op één regel."));
inline const QString GeenAdresNummer =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Er is geen adres nummer %1."));
inline const QString AdresboekNietOpgeslagen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Het adresboek kon niet opgeslagen worden in %1: %2"));
inline const QString AdresboekNietGelezen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Het adresboek %1 kon niet gelezen worden: %2"));
inline const QString AdresboekZonderBestand = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "Het adresboek is gewijzigd, maar er is geen bestand om het in op te slaan."));
inline const QString RapportNietGeschreven =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Het rapport kon niet geschreven worden"));
inline const QString RapportGeenMap =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Het rapport kon niet geschreven worden: het heeft geen map"));
inline const QString RapportNietGeschrevenIn =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Het rapport kon niet geschreven worden in %1: %2"));
inline const QString PaginaGeenTijdelijkBestand = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts",
    "De pagina kan niet getoond worden: er kon geen bestand geschreven worden in de tijdelijke map %1 (%2)."));
inline const QString GeenTijdelijkeMap = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "geen tijdelijke map"));
inline const QString DatabestandenNietGeplaatst = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts", "Enkele gegevensbestanden van het programma konden niet geplaatst worden in %1:\n%2"));
inline const QString GeenDatum = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldige datum"));
inline const QString GeenDatumTijd =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldige datum en tijd"));
inline const QString GeenWeging = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldige weging"));
inline const QString GeenServertijd =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldige datum en tijd van de server"));
inline const QString GeenMailprogramma =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "er is geen e-mailprogramma ingesteld"));

// The web service: the checks of its replies and of its settings file.
inline const QString AntwoordNietGebruikt = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "Het antwoord van %1 is niet gebruikt (%2); %3 is niet veranderd"));
inline const QString AntwoordLeeg = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het antwoord is leeg"));
inline const QString AntwoordGeenGeldigeXml =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het antwoord is geen geldige XML (regel %1: %2)"));
inline const QString AntwoordZonderXml =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het antwoord bevat geen XML-document"));
inline const QString AntwoordGeenXml =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het antwoord is geen XML (%1)"));
inline const QString AntwoordGeenOrganizer =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het antwoord is geen NutrientOrganizer-bestand"));
inline const QString AntwoordZonderNutrienten =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het antwoord bevat geen nutri\u00EBnten"));
inline const QString AntwoordZonderSchema =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het antwoord bevat geen schema %1"));
inline const QString NietGeschreven =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "%1 kon niet geschreven worden: %2"));
inline const QString VoederNietGeleverd =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De voederserver kon voeder %1 niet leveren: %2"));
inline const QString GebruikersnummerTeLang = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts", "Gebruikersnummer %1 heeft meer dan %2 cijfers; de webservice kan het niet herkennen"));
inline const QString WebserviceInstellingen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Instellingen van de webservice %1: %2"));
inline const QString InstellingenNietTeLezen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het bestand kan niet gelezen worden"));
inline const QString GeenHttpAdres =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "[%1] %2 is geen http://-adres"));
inline const QString TabelGetallen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "[%1] Table moet %2 getallen van 0 tot 65535 bevatten"));
inline const QString SecondenVanTot =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "[%1] %2 moet een aantal seconden van 1 tot %3 zijn"));
inline const QString KilobytesVanTot =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "[%1] %2 moet een aantal kilobytes van 1 tot %3 zijn"));
inline const QString SleutelsNodig = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts",
    "[%1] heeft twee sleutels (Key23, Key4), %2 getallen (Table) en een Alphabet van 16 verschillende tekens nodig"));

// The nutrient vocabulary: where its file does not read.
inline const QString RegelKolom = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "regel %1, kolom %2: %3"));
inline const QString DubbeleNaam =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Dubbele namen zijn niet toegestaan: %1"));
inline const QString DubbelLand =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Dubbele namen zijn niet toegestaan: land %1"));
inline const QString DubbelSchema =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Dubbele namen zijn niet toegestaan: schema %1"));
inline const QString VocabulaireVol = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts",
                      "De lijst van nutri\u00EBnten kan hoogstens %1 nutri\u00EBnten bevatten; %2 is niet toegevoegd"));

// Where a file does not read, and what a helper could not do.
inline const QString OpRegel = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "%1 (regel %2)"));
inline const QString OpRegelMetReden = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "%1 (regel %2): %3"));
inline const QString OpRegelEnKolom =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "%1 (regel %2, kolom %3): %4"));
inline const QString KanNietLezenZonderReden =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan %1 niet lezen"));
inline const QString KanAfbeeldingNietLezen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan de afbeelding %1 niet lezen"));
inline const QString KanNietSchrijvenZonderReden =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan %1 niet schrijven"));
inline const QString NietGevonden = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "%1 is niet gevonden"));
inline const QString ProxypoortOngeldig = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "%1: de proxypoort \"%2\" is geen geheel getal van 0 tot 65535"));

}  // namespace havrion::foundationtexts
