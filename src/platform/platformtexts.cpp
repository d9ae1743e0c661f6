// The texts of platformtexts.h, each defined here once: defined in the header, every file that
// includes it would build its own copy of each text, guarded, when the program starts.

#include "platform/platformtexts.h"

namespace havrion::platformtexts {

// QT_TRANSLATE_NOOP only marks the text for Qt's translation tools, under the context
// "platformtexts"; the constant itself holds the Dutch text. A changed wording no longer matches
// the translations made for the old one.
const QString GeenGeldigWebadres = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen geldig webadres: \"%1\""));
const QString TijdVerstreken = QStringLiteral(
    QT_TRANSLATE_NOOP("platformtexts", "Geen antwoord van %1: de tijd voor de antwoorden van de server is op"));
// The brackets around %2 are part of the text, so the reason is filled in without its own.
const QString NetwerkbibliotheekNietGeladen = QStringLiteral(
    QT_TRANSLATE_NOOP("platformtexts", "Kan %1 niet bereiken: de netwerkbibliotheek kan niet geladen worden (%2)"));
// %2 is followed by "bytes", so it takes a plain byte count, unlike the texts below that speak of
// MB.
const QString AntwoordTeGroot = QStringLiteral(
    QT_TRANSLATE_NOOP("platformtexts", "Het antwoord van %1 is groter dan %2 bytes en is niet gebruikt"));
// Speaks of an answer that is not complete, where GeenAntwoordBinnen speaks of none at all; both
// take the seconds as %2.
const QString GeenVolledigAntwoord =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen volledig antwoord van %1 binnen %2 seconden"));
const QString GeenAntwoordBinnen =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen antwoord van %1 binnen %2 seconden"));
// Three places to fill: with 404, "Not Found" and a page name it reads "De server antwoordde 404
// Not Found voor" and that name. Chained calls of arg fill the lowest number first, so the values
// must come in this order.
const QString ServerAntwoordde =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "De server antwoordde %1 %2 voor %3"));
const QString KanNietBereiken = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Kan %1 niet bereiken: %2"));
// Begins in lower case and has no full stop, so that it can follow a colon, as the %2 of
// KanNietBereiken does.
const QString VerbindingGeweigerd =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "de server neemt geen verbinding aan"));
const QString GeenGeldigAntwoord = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen geldig antwoord van %1"));
const QString GeenNetwerklaag = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1 biedt de netwerklaag niet"));
// The two literals join into one text, so the space that ends the first must stay. %2 and %3 are
// both in MB and need values already converted from bytes.
const QString BestandTeGroot =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1 is niet gelezen: het bevat %2 MB, veel meer dan enig bestand "
                                                      "van het programma (hoogstens %3 MB). Kies een ander bestand."));
// From here down to GeenBestandsnaam the texts have no place to fill: each is a whole reason by
// itself, fit for the %2 of KanNietSchrijven. Calling arg on one would add nothing and make Qt
// print a warning.
const QString NietVolledigGeschreven =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Het bestand is niet volledig geschreven"));
const QString GeenRuimteOpSchijf =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Er is geen ruimte meer op de schijf"));
const QString SchijfquotumOverschreden =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Het schijfquotum is overschreden"));
// Gives no name or size, unlike BestandTeGroot, which needs three values.
const QString BestandTeGrootVoorSysteem = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Het bestand is te groot"));
const QString GeenToestemming = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen toestemming"));
const QString AlleenLezen = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "De schijf is alleen-lezen"));
const QString InvoerUitvoerfout =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Invoer-/uitvoerfout van de schijf"));
const QString BestaatNiet = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Bestand of map bestaat niet"));
const QString BestaatAl = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Het bestand bestaat al"));
const QString PadDeelGeenMap = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Een deel van het pad is geen map"));
const QString IsEenMap = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Dit is een map"));
const QString NaamTeLang = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "De bestandsnaam is te lang"));
const QString TeVeelOpenBestanden = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Te veel geopende bestanden"));
const QString BestandInGebruik = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Het bestand is in gebruik"));
const QString TeVeelKoppelingen =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Te veel symbolische koppelingen in het pad"));
const QString NetwerkschijfWeg =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "De netwerkschijf is niet meer bereikbaar"));
const QString GeenBestandsnaam = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen bestandsnaam"));
// %1 is a number of groups here, and a number of MB in OpmaakTeGroot.
const QString OpmaakTeDiepGenest = QStringLiteral(QT_TRANSLATE_NOOP(
    "platformtexts", "De opgemaakte tekst is dieper dan %1 groepen genest en kan niet gelezen worden."));
const QString OpmaakTeGroot = QStringLiteral(
    QT_TRANSLATE_NOOP("platformtexts", "De opgemaakte tekst is groter dan %1 MB en kan niet gelezen worden."));
// This text and the next two begin with %1, so the name of the folder or file comes first and the
// problem after the colon.
const QString MapNietTeMaken = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1: de map kan niet gemaakt worden"));
const QString GeenBestand = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1: dit is geen bestand"));
const QString BestandNietTeLezen =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1: het bestand kan niet gelezen worden"));
// LoadOwnLibrary fills both places in one call of arg, so a "%2" inside the library's name is not
// taken for a place.
const QString NietGevondenIn = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1 is niet gevonden in %2"));
const QString KanNietSchrijven = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Kan %1 niet schrijven: %2"));
// MailProgramArguments gives this line alone; MailAddressRefusal puts the reason below it on a new
// line.
const QString GeenMailadres = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen e-mailadres: %1"));
// HandOverMail fills in kMailProgram, which gives "xdg-email kon niet gestart worden".
const QString NietGestart = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1 kon niet gestart worden"));
// Used as it stands, without arg.
const QString MailadresMetVraag = QStringLiteral(QT_TRANSLATE_NOOP(
    "platformtexts",
    "Een e-mailadres heeft geen vraag (\"?\" en wat volgt): er is niets aan het mailprogramma gegeven."));
// %1 has no quotes around it here, because shownCharacter already adds them to a printable
// character and gives a control character as a code such as U+0009.
const QString TekenNietInMailadres = QStringLiteral(QT_TRANSLATE_NOOP(
    "platformtexts", "Het teken %1 komt in geen e-mailadres voor: er is niets aan het mailprogramma gegeven."));
// The "é" is outside ASCII, so this file must stay in UTF-8. MailAddressRefusal falls back on this
// text when there is no "?" and no forbidden character.
const QString MailadresVorm =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Een e-mailadres is naam@domein (één \"@\", de naam begint niet "
                                                      "met \"-\"): er is niets aan het mailprogramma gegeven."));

}  // namespace havrion::platformtexts
