// The texts of foundationtexts.h, each defined here once: defined in the header, every file that
// includes it would build its own copy of each text, guarded, when the program starts.

#include "foundation/foundationtexts.h"

namespace havrion::foundationtexts {

// A const at namespace scope is private to its file unless an extern declaration came first, so
// each text here needs its declaration in the included header to be reachable elsewhere.
// QT_TRANSLATE_NOOP only marks the text for Qt's translation tools and yields it unchanged;
// QStringLiteral then stores it as UTF-16 at compile time, which is why both need a plain literal.
// C++ does not order dynamic initialisation between files, so the initialiser of a static object
// in another file must not read these constants.
const QString Verwijder = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Verwijder"));
const QString Email = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Email"));
const QString MappenVoorDocumenten =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Mappen voor Havrion documenten"));
const QString Nieuwe = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Nieuwe"));
const QString InformatieBehandeling =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Informatie van behandeling"));
const QString Standaard = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Standaard"));
const QString GebruikerSelectie = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Gebruiker selectie"));
// Explains the black entry in the legend that AnalysisSourceLegendHtml builds; TemplateValue does
// so for grey and UserOrMissing for green.
const QString LaboratoryAnalysis = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Laboratoriumanalyse"));
const QString TemplateValue =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Waarde van template voeder in Havrion"));
const QString Fout = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Fout"));
const QString VerwijderenVan = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Verwijderen van"));
// Names feed class 0 in FeedClassText, which covers feed type ordinals 0 to 3 and also 9, the
// mixed feed.
const QString Ruwvoer = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ruwvoer"));
const QString Krachtvoer = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Krachtvoer"));
// Names feed class 2, which holds the single feed type ordinal 6.
const QString VitaminsMinerals = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Vitaminen en mineralen"));
const QString ProductName = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Havrion"));
const QString BestandNietGevonden = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Bestand niet gevonden"));
// The trailing space belongs to the text, so a word can be appended directly. It is also part of
// the key by which a translation is found, so removing it would detach an existing translation.
const QString Ontbrekende = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ontbrekende "));
// Ends in a colon and a space, ready for a file name, unlike BestandNietGevonden, which stands
// alone.
const QString FileNotFound = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "File not found: "));
const QString SystemForEnergyCalculation =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Systeem voor energieberekening"));
const QString EnergyUnit = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Energie eenheid"));
const QString DigestibleEnergy = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "verteerbare energie"));
const QString MetabolisableEnergy = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "metabole energie"));
const QString NetEnergy = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "netto energie"));
const QString Protein = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Eiwit"));
const QString MyObject = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "My Object"));
const QString DietMedical = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Dieet/Medicinale Voeders"));
// FeedClassText gives this for class 4 and for any number it does not know, so it must stay
// general enough for both.
const QString OtherFeeds = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Andere voeders"));
const QString Black = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Black"));
const QString Grey = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Grey"));
const QString Green = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Groen "));
const QString UserOrMissing = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Gebruiker of ontbrekende waarde"));
// Some source texts are English and others Dutch. The source text is the lookup key for
// translations, so rewording one into the other language also means updating the translation
// files.
const QString DriverNotAvailable =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Mapi-Mail driver not available"));
const QString ContactForHelp = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Contact Havrion for help"));
// Says only that the mail program has received the message, not that it was sent, so it holds even
// if the user later discards the mail there.
const QString HandedOver =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De e-mail is aan het e-mailprogramma overgedragen!"));
const QString AddressLeftOut =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Geen geldig e-mailadres, weggelaten: "));
const QString GeenContacten = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Geen contacten geregistreerd"));
const QString Opslaan = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Opslaan"));
// A bare word without spaces; code that joins it to another text has to add the separator itself.
const QString Niet = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Niet"));
const QString Beschikbaar = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Beschikbaar voor input/output"));
const QString Resultaat = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Resultaat"));
// States what is about to happen, while the question itself is in AreYouSure, so that question can
// also serve other confirmations.
const QString DeleteProxyQuestion =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "You will now delete the current Proxy definitions"));
const QString AreYouSure = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Are you sure?"));
// Ends in a colon without a space, so whatever follows it has to bring its own space or line
// break.
const QString NotSaved =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Het voorkeurenbestand kon niet geschreven worden:"));
const QString AlleenOnline =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Alleen beschikbaar wanneer Havrion online werkt"));
const QString GeenNieuweVersie =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Er is geen nieuwere versie van Havrion op de website"));
const QString NietVoorDitLand = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "Voor dit land is er geen OpenSource voederlijst om te downloaden"));
const QString Rantsoen = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Rantsoen"));
const QString Voedingsspecialist = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Voedingsspecialist"));
const QString MobileNumber = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Mobiel nr"));
const QString Consultant = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Consultant "));
const QString DirectoryVoorGebruiksgegevens =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Directory voor gebruiksgegevens"));
// Starts in lower case because it reads as the end of a sentence, after the name of the thing that
// exists.
const QString BestaatAl = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "bestaat al"));
const QString SelecteerNieuw = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Selecteer nieuw"));
const QString Directory = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "directory"));
const QString VerwijderdVanPath = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Verwijderd van path"));
const QString ActiveCannotBeDeleted =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De opslagmap is actief en kan niet verwijderd worden"));
const QString MayHoldHorses = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts",
    "De file kan paarden en stallen bevatten welke verloren gaan als u geen kopie backup heeft op een andere loactie"));
const QString Nu = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "nu"));
const QString DeletionFailed =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Error encountered during deletion of Save-Folder"));
// Promises the user that the folder stays on the disk and only its row leaves the list, so code
// that shows this must not delete anything in the folder. The first piece ends in a space because
// the compiler joins adjacent literals without adding one. The closing colon leads to the folder
// that is meant.
const QString NotAProgramFolder = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts",
    "Deze map is geen opslagmap van Havrion (een map \"Havrion/Save\" met alleen bestanden van Havrion); "
    "ze blijft op de schijf staan en alleen haar regel verdwijnt uit de lijst:"));
// The spaces on both sides set the stars apart from the text next to them.
const QString Marked = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", " ** "));
// The two pieces form one sentence that spells out a menu path; it has to follow when those menu
// entries get other names.
const QString GeenGebruikersnummer = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts", "Nog geen gebruikersnummer: vul het in bij Configuraties > Configureer programma > "
                       "Proxy-Configuration"));
const QString NaamLeeg = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam is leeg"));
// The escaped quotes mark where the name starts and ends, so spaces at its edges stay visible. On
// Unix-like systems a leading dot hides a file, and the names "." and ".." stand for directories.
const QString NaamBegintMetPunt =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam \"%1\" begint met \".\""));
const QString NaamOngeldigTeken =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam \"%1\" bevat een ongeldig teken"));
// Fill both places in one call, arg(name, part). With chained calls a name that itself contains %2
// goes wrong: for the name a%2b the first arg gives "a%2b" next to the open "%2", and the second
// arg then replaces both.
const QString NaamBevat = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam \"%1\" bevat \"%2\""));
// Does not say which character it is, since a control character has no visible form to show.
const QString NaamStuurteken =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam \"%1\" bevat een stuurteken"));
// %1 and %2 are both byte counts of a whole file name, extension included. Counting letters would
// give misleading numbers: "café" has 4 letters but takes 5 bytes in UTF-8 when é is one
// character.
const QString NaamTeLang = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts", "De naam is te lang: hij neemt %1 bytes in een bestandsnaam en er passen er hoogstens %2 (de "
                       "langste bestandsnaam die de schijf neemt, met de extensie van het bestand). Letters buiten de "
                       "gewone A tot Z nemen twee bytes of meer."));
const QString LeesfoutOpRegel = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "%1 op regel %2"));
// A suffix for a finished message, hence the leading space. BestandNaam below is the form without
// a line number.
const QString BestandEnRegel = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", " (bestand \"%1\", regel %2)"));
const QString BestandNaam = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", " (bestand \"%1\")"));
// The four texts for opening, reading, creating and writing a file share one form: %1 is the file
// name in quotes and %2 a reason after the full stop, so a reason that is a full sentence with a
// capital fits best.
const QString KanBestandNietOpenen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan bestand \"%1\" niet openen. %2"));
const QString KanBestandNietLezen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan bestand \"%1\" niet lezen. %2"));
const QString KanBestandNietAanmaken =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan bestand \"%1\" niet aanmaken. %2"));
const QString KanBestandNietSchrijven =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan bestand \"%1\" niet schrijven. %2"));
// A fragment without position or file name; those come from the templates above, so it needs no
// closing full stop.
const QString EindeBestandVerwacht =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Einde van het bestand verwacht"));
const QString NaamVerwacht = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Naam verwacht"));
const QString TekenVerwacht = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' verwacht"));
const QString OnverwachtEinde =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Onverwacht einde van het bestand"));
// Concerns objects inside objects; WaardenTeDiep is the counterpart for values inside values.
const QString ObjectenTeDiep = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Objecten te diep genest"));
const QString GetalTeGroot = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Getal te groot"));
const QString GetalVerwacht = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Getal verwacht"));
const QString OngeldigGetal = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ongeldig getal"));
// Has no place to fill in. The characters of a QStringLiteral are static data, so copying this
// text needs no new string buffer, which matters when memory has run out.
const QString GeenGeheugen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Er is niet genoeg geheugen om het bestand te lezen"));
const QString TekstNietAfgesloten = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Tekst niet afgesloten"));
// The limit in %1 is given in characters, unlike NaamTeLang, which counts bytes.
const QString TekstTeLang =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Tekst te lang (meer dan %1 tekens)"));
const QString OngeldigeTekencode = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ongeldige tekencode"));
const QString TekstVerwacht = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Tekst verwacht"));
const QString OngeldigeBinaireWaarde = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ongeldige binaire waarde"));
const QString WaardenTeDiep = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Waarden te diep genest"));
const QString EigenschapswaardeVerwacht =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Eigenschapswaarde verwacht"));
const QString OngeldigeItemindex = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ongeldige itemindex"));
const QString OngeldigeEigenschapswaarde =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ongeldige eigenschapswaarde"));
// %1 is what was being read and %2 the class met in the text; swapping them still gives a fluent
// sentence, but one that blames the wrong class.
const QString LeesfoutKlasse = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "Fout bij het lezen van %1: de tekst bevat een object van klasse %2"));
const QString EigenschapBestaatNiet =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Eigenschap %1 bestaat niet"));
const QString KlasseNietGevonden = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Klasse %1 niet gevonden"));
// Gives the path first and the reason last: with Lijst, Breedte and "Getal verwacht" it reads
// "Fout bij het lezen van Lijst.Breedte: Getal verwacht".
const QString LeesfoutEigenschap =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Fout bij het lezen van %1.%2: %3"));
// This and the next three texts put the rejected input in single quotes, so an empty input shows
// as '' instead of leaving a gap in the sentence.
const QString GeenGeheelGetal =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldig geheel getal"));
const QString GeenGetal = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldig getal"));
const QString GeenWaarheidswaarde =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldige waarheidswaarde"));
const QString GeenBehandelingstype =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen soort behandeling"));
// Appended to another message, hence the leading space and the brackets.
const QString VanElement = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", " (element %1)"));
// Needs a reason for %2; KanNietLezenZonderReden is the form without one, so no message has to end
// in a bare colon.
const QString KanNietLezen = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan %1 niet lezen: %2"));
const QString KanNietAanmaken = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan %1 niet aanmaken: %2"));
// Lower case and without a full stop, as is RechtenNietBeperkt, so both fit as the reason in
// KanNietAanmaken: "Kan X niet aanmaken: de map kon niet gemaakt worden".
const QString MapNietGemaakt = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "de map kon niet gemaakt worden"));
const QString RechtenNietBeperkt =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "de rechten konden niet beperkt worden"));
// The noun in %2 has to suit "geldige": "datum" does, but a neuter singular such as "getal" would
// need "geldig" and has its own text, GeenGetal.
const QString GeenGeldige = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldige %2"));
// The first percent sign is followed by a quote and not a digit, so QString::arg leaves it alone
// and only %1 is replaced. The field put in %1 contains a percent sign itself, so no further arg
// call may follow: it could take part of the field for a place.
const QString ProcentInAdres = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts", "Het teken \"%\" kan niet in een adres bewaard worden. Haal het weg uit \"%1\"."));
// The accented letters are typed directly, so the compiler has to read this file as UTF-8; the
// texts about nutrients write theirs as an escape instead.
const QString RegeleindeInAdres = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "Een adresveld kan geen regeleinde bevatten. Zet \"%1\" op één regel."));
const QString GeenAdresNummer = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Er is geen adres nummer %1."));
// The path comes at the end, just before the reason, whereas in AdresboekNietGelezen it stands in
// the middle; in both %1 is the path and %2 the reason.
const QString AdresboekNietOpgeslagen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Het adresboek kon niet opgeslagen worden in %1: %2"));
const QString AdresboekNietGelezen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Het adresboek %1 kon niet gelezen worden: %2"));
// Tells the user that changes exist only in memory, as there is no file to write them to.
const QString AdresboekZonderBestand = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "Het adresboek is gewijzigd, maar er is geen bestand om het in op te slaan."));
// The general form, without place or reason. RapportGeenMap is for a report that has no folder,
// and RapportNietGeschrevenIn adds the folder and the cause when both are known.
const QString RapportNietGeschreven =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Het rapport kon niet geschreven worden"));
const QString RapportGeenMap =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Het rapport kon niet geschreven worden: het heeft geen map"));
const QString RapportNietGeschrevenIn =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Het rapport kon niet geschreven worden in %1: %2"));
// %1 is the temporary folder and %2, in brackets, the reason the file could not be written there.
const QString PaginaGeenTijdelijkBestand = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts",
    "De pagina kan niet getoond worden: er kon geen bestand geschreven worden in de tijdelijke map %1 (%2)."));
const QString HelpPaginaNietOpgehaald = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "De helppagina %1 kon niet opgehaald worden:\r%2"));
const QString GeenTijdelijkeMap = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "geen tijdelijke map"));
// The line break puts %2 on a line of its own, so it can hold several file names, one below the
// other.
const QString DatabestandenNietGeplaatst = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts", "Enkele gegevensbestanden van het programma konden niet geplaatst worden in %1:\n%2"));
const QString GeenDatum = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldige datum"));
const QString GeenDatumTijd =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldige datum en tijd"));
const QString GeenWeging = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldige weging"));
// Names the server as the source, so the user does not look for the mistake in their own input as
// GeenDatumTijd would suggest.
const QString GeenServertijd =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "'%1' is geen geldige datum en tijd van de server"));
const QString GeenMailprogramma =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "er is geen e-mailprogramma ingesteld"));
// %1 is where the answer came from, %2 why it was refused and %3 what was kept. It states that %3
// is unchanged, so it may only be shown when the old contents are still in place.
const QString AntwoordNietGebruikt = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "Het antwoord van %1 is niet gebruikt (%2); %3 is niet veranderd"));
// This and the following texts about the answer start in lower case because they fit between the
// brackets of AntwoordNietGebruikt.
const QString AntwoordLeeg = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het antwoord is leeg"));
// Has its own %1 and %2, for the line and the parser's message. Fill them in before this goes into
// AntwoordNietGebruikt, or its places mix with those of the outer text.
const QString AntwoordGeenGeldigeXml =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het antwoord is geen geldige XML (regel %1: %2)"));
const QString AntwoordZonderXml =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het antwoord bevat geen XML-document"));
const QString AntwoordGeenXml = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het antwoord is geen XML (%1)"));
const QString AntwoordGeenOrganizer =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het antwoord is geen NutrientOrganizer-bestand"));
const QString AntwoordZonderNutrienten =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het antwoord bevat geen nutri\u00EBnten"));
const QString AntwoordZonderSchema =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het antwoord bevat geen schema %1"));
const QString NietGeschreven =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "%1 kon niet geschreven worden: %2"));
const QString VoederNietGeleverd =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De voederserver kon voeder %1 niet leveren: %2"));
// %2 is the largest number of digits allowed, not the number found: the sentence says "more than
// %2".
const QString GebruikersnummerTeLang = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts", "Gebruikersnummer %1 heeft meer dan %2 cijfers; de webservice kan het niet herkennen"));
// %1 is the settings file and %2 the complaint about it; the lower-case text and the bracketed
// texts that follow fit that second place.
const QString WebserviceInstellingen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Instellingen van de webservice %1: %2"));
const QString InstellingenNietTeLezen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "het bestand kan niet gelezen worden"));
// The brackets around %1 imitate a section heading in a settings file, and %2 is the value that
// was refused.
const QString GeenHttpAdres = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "[%1] %2 is geen http://-adres"));
// The range 0 to 65535 is what an unsigned 16-bit number can hold. It is fixed in the text, while
// the required count comes in through %2.
const QString TabelGetallen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "[%1] Table moet %2 getallen van 0 tot 65535 bevatten"));
// The lower bound 1 is written out and only the upper bound is filled in, so 0 counts as an error.
// When the accepted minimum changes, this text and KilobytesVanTot have to change with it.
const QString SecondenVanTot =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "[%1] %2 moet een aantal seconden van 1 tot %3 zijn"));
const QString KilobytesVanTot =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "[%1] %2 moet een aantal kilobytes van 1 tot %3 zijn"));
// The key names are those the user has to type in the settings file, so they must stay
// untranslated. The 16 is fixed in the text, but the number of table entries is filled in.
const QString SleutelsNodig = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts",
    "[%1] heeft twee sleutels (Key23, Key4), %2 getallen (Table) en een Alphabet van 16 verschillende tekens nodig"));
// Here the position comes first and the message last, in %3; OpRegelEnKolom starts with a name and
// so numbers its places differently.
const QString RegelKolom = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "regel %1, kolom %2: %3"));
// The general form for any repeated name; DubbelLand and DubbelSchema say what kind of entry the
// name belongs to.
const QString DubbeleNaam =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Dubbele namen zijn niet toegestaan: %1"));
const QString DubbelLand =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Dubbele namen zijn niet toegestaan: land %1"));
const QString DubbelSchema =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Dubbele namen zijn niet toegestaan: schema %1"));
// %1 is the maximum and %2 the entry that was refused, so the user learns which one is absent from
// the list.
const QString VocabulaireVol = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts",
                      "De lijst van nutri\u00EBnten kan hoogstens %1 nutri\u00EBnten bevatten; %2 is niet toegevoegd"));
const QString OpRegel = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "%1 (regel %2)"));
const QString OpRegelMetReden = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "%1 (regel %2): %3"));
// Places are filled by number: %1 the subject, %2 the line, %3 the column and %4 the reason.
// OpRegel and OpRegelMetReden are the shorter forms, and in the latter the reason is %3.
const QString OpRegelEnKolom = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "%1 (regel %2, kolom %3): %4"));
const QString KanNietLezenZonderReden = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan %1 niet lezen"));
const QString KanAfbeeldingNietLezen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan de afbeelding %1 niet lezen"));
// The form without a reason; NietGeschreven is the one to use when a cause is known.
const QString KanNietSchrijvenZonderReden =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan %1 niet schrijven"));
const QString NietGevonden = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "%1 is niet gevonden"));
// The port is quoted as text because the refused value need not be a number. 65535 is the highest
// TCP port, and by this wording 0 is accepted as well.
const QString ProxypoortOngeldig = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "%1: de proxypoort \"%2\" is geen geheel getal van 0 tot 65535"));
// One text for two countries with a comma inside, so a list of country names joined with commas
// cannot be split back into its entries.
const QString LandCanadaVS = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Canada, VS"));
const QString LandNederland = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Nederland"));
const QString LandFrankrijk = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Frankrijk"));
const QString LandVerenigdKoninkrijk = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Verenigd Koninkrijk"));
const QString LandDenemarken = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Denemarken"));
const QString LandZweden = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Zweden"));
const QString LandNoorwegen = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Noorwegen"));
const QString LandDuitsland = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Duitsland"));
const QString LandIerland = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ierland"));
const QString LandFinland = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Finland"));
// Written with a capital like the country names above, so it can stand in the same position as one
// of them.
const QString OnbekendLand = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Onbekend land"));

}  // namespace havrion::foundationtexts
