#pragma once
// The user texts of the platform layer: the HTTP client and the loading of its network
// library. Marked for Qt's translation tools (context "platformtexts"); texts with %1
// placeholders are filled in with QString::arg.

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
inline const QString KanNietSchrijven = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Kan %1 niet schrijven: %2"));
inline const QString GeenMailadres = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "Geen e-mailadres: %1"));
inline const QString NietGestart = QStringLiteral(QT_TRANSLATE_NOOP("platformtexts", "%1 kon niet gestart worden"));

}  // namespace havrion::platformtexts
