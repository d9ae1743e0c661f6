/*
 * Supplies Dutch message templates as inline variables, so the files that include this header
 * share one object per text. The marker macro only lets Qt's translation tools find a text under
 * the context "foundationtexts"; the constant itself keeps the source text, and translating it
 * takes a separate lookup. Numbered places such as %1 are left for QString::arg. Some texts are
 * whole sentences, others are fragments meant to be joined to a place or a reason.
 */
#pragma once
// The foundation's texts of files and names: the component text reader and writer, the
// checks of a name that becomes part of a file name, and the commands that need the
// user's number at the web service. Same namespace and form as foundationtexts.h.

#include <QString>

namespace havrion::foundationtexts {

// The menu path is spelled out in the text, so it goes stale when one of those menu entries is
// renamed.
inline const QString GeenGebruikersnummer = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts", "Nog geen gebruikersnummer: vul het in bij Configuraties > Configureer programma > "
                       "Proxy-Configuration"));

// A name that becomes part of a file name and cannot.
inline const QString NaamLeeg = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam is leeg"));
inline const QString NaamBegintMetPunt =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam \"%1\" begint met \".\""));
inline const QString NaamOngeldigTeken =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam \"%1\" bevat een ongeldig teken"));
// The second place names the offending part of the name, which the texts about a leading dot, a
// control character or an invalid character do not take.
inline const QString NaamBevat = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam \"%1\" bevat \"%2\""));
inline const QString NaamStuurteken =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De naam \"%1\" bevat een stuurteken"));
// The length is counted in bytes, not letters: in UTF-8 "Zoë" takes 4 bytes, with ë as a single
// character taking two of them. The maximum in %2 includes the extension, so both numbers must be
// measured on the same full file name.
inline const QString NaamTeLang = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts", "De naam is te lang: hij neemt %1 bytes in een bestandsnaam en er passen er hoogstens %2 (de "
                       "langste bestandsnaam die de schijf neemt, met de extensie van het bestand). Letters buiten de "
                       "gewone A tot Z nemen twee bytes of meer."));

// The component text reader and writer: where a text or file does not read or write.
inline const QString LeesfoutOpRegel = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "%1 op regel %2"));
// The leading space lets this be appended directly to a finished message; BestandNaam is the same
// suffix for when no line number is known.
inline const QString BestandEnRegel =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", " (bestand \"%1\", regel %2)"));
inline const QString BestandNaam = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", " (bestand \"%1\")"));
// In this and the next three texts %2 follows a full stop, so it takes a sentence of its own, and
// an empty reason leaves only a trailing space.
inline const QString KanBestandNietOpenen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan bestand \"%1\" niet openen. %2"));
inline const QString KanBestandNietLezen =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan bestand \"%1\" niet lezen. %2"));
inline const QString KanBestandNietAanmaken =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan bestand \"%1\" niet aanmaken. %2"));
inline const QString KanBestandNietSchrijven =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Kan bestand \"%1\" niet schrijven. %2"));
// From here on several texts name only what went wrong, without a position, and so fit %1 of
// LeesfoutOpRegel: "Getal verwacht" and 12 give "Getal verwacht op regel 12".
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
// The order of the places matters: %1 is what was being read and %2 is the class found in the
// text.
inline const QString LeesfoutKlasse = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "Fout bij het lezen van %1: de tekst bevat een object van klasse %2"));
inline const QString EigenschapBestaatNiet =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Eigenschap %1 bestaat niet"));
inline const QString KlasseNietGevonden =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Klasse %1 niet gevonden"));
// The dot between %1 and %2 makes an owner and property path, and %3 takes the reason, for
// instance OngeldigeEigenschapswaarde.
inline const QString LeesfoutEigenschap =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Fout bij het lezen van %1.%2: %3"));

}  // namespace havrion::foundationtexts
