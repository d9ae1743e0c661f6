#pragma once
// The user texts of the platform layer: the HTTP client and the loading of its network
// library, the file helpers, the known folders and the rich-text reader. Marked for Qt's
// translation tools (context "platformtexts"); texts with %1 placeholders are filled in
// with QString::arg.

#include <QString>

namespace havrion::platformtexts {

inline const QString GeenGeldigWebadres =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen geldig webadres: \"%1\""));
inline const QString TijdVerstreken = QStringLiteral(
    QT_TRANSLATE_NOOP("platformtexts", "Geen antwoord van %1: de tijd voor de antwoorden van de server is op"));
inline const QString NetwerkbibliotheekNietGeladen = QStringLiteral(
    QT_TRANSLATE_NOOP("platformtexts", "Kan %1 niet bereiken: de netwerkbibliotheek kan niet geladen worden (%2)"));
inline const QString AntwoordTeGroot = QStringLiteral(
    QT_TRANSLATE_NOOP("platformtexts", "Het antwoord van %1 is groter dan %2 bytes en is niet gebruikt"));
inline const QString GeenVolledigAntwoord =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen volledig antwoord van %1 binnen %2 seconden"));
inline const QString GeenAntwoordBinnen =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen antwoord van %1 binnen %2 seconden"));
inline const QString ServerAntwoordde =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "De server antwoordde %1 %2 voor %3"));
inline const QString KanNietBereiken = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Kan %1 niet bereiken: %2"));
inline const QString GeenGeldigAntwoord =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen geldig antwoord van %1"));
inline const QString GeenNetwerklaag =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1 biedt de netwerklaag niet"));

inline const QString BestandTeGroot =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1 is niet gelezen: het bevat %2 MB, veel meer dan enig bestand "
                                                      "van het programma (hoogstens %3 MB). Kies een ander bestand."));
// The common reasons the system gives for a failed file operation.
inline const QString NietVolledigGeschreven =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Het bestand is niet volledig geschreven"));
inline const QString GeenRuimteOpSchijf =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Er is geen ruimte meer op de schijf"));
inline const QString SchijfquotumOverschreden =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Het schijfquotum is overschreden"));
inline const QString BestandTeGrootVoorSysteem =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Het bestand is te groot"));
inline const QString GeenToestemming = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen toestemming"));
inline const QString AlleenLezen = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "De schijf is alleen-lezen"));
inline const QString InvoerUitvoerfout =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Invoer-/uitvoerfout van de schijf"));
inline const QString BestaatNiet = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Bestand of map bestaat niet"));
inline const QString BestaatAl = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Het bestand bestaat al"));
inline const QString PadDeelGeenMap =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Een deel van het pad is geen map"));
inline const QString IsEenMap = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Dit is een map"));
inline const QString NaamTeLang = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "De bestandsnaam is te lang"));
inline const QString TeVeelOpenBestanden =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Te veel geopende bestanden"));
inline const QString BestandInGebruik = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Het bestand is in gebruik"));
inline const QString TeVeelKoppelingen =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Te veel symbolische koppelingen in het pad"));
inline const QString NetwerkschijfWeg =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "De netwerkschijf is niet meer bereikbaar"));
inline const QString GeenBestandsnaam = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen bestandsnaam"));

// The rich-text reader's limits.
inline const QString OpmaakTeDiepGenest = QStringLiteral(QT_TRANSLATE_NOOP(
    "platformtexts", "De opgemaakte tekst is dieper dan %1 groepen genest en kan niet gelezen worden."));
inline const QString OpmaakTeGroot = QStringLiteral(
    QT_TRANSLATE_NOOP("platformtexts", "De opgemaakte tekst is groter dan %1 MB en kan niet gelezen worden."));

// Placing the shipped data tree in the user's folders.
inline const QString MapNietTeMaken =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1: de map kan niet gemaakt worden"));
inline const QString GeenBestand = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1: dit is geen bestand"));
inline const QString BestandNietTeLezen =
    QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1: het bestand kan niet gelezen worden"));
inline const QString NietGevondenIn = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1 is niet gevonden in %2"));

inline const QString KanNietSchrijven = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Kan %1 niet schrijven: %2"));
inline const QString GeenMailadres = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen e-mailadres: %1"));
inline const QString NietGestart = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1 kon niet gestart worden"));

}  // namespace havrion::platformtexts
