#pragma once
// The horses' texts of files and folders: a stable's or horse's folder that cannot be named,
// renamed, deleted or written, and a stored report's description. Same namespace and form
// as horsetexts.h.

#include <QString>

namespace havrion::horsetexts {

inline const QString PaardZonderStal = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Het paard hoort bij geen stal: "));
inline const QString GeenBruikbareNaam = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geen bruikbare naam: "));
inline const QString HernoemenBestaatAl =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kan niet hernoemen; bestaat al: "));
inline const QString HernoemenMislukt = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kan niet hernoemen: "));
inline const QString MapNietVerwijderd =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kan de map niet verwijderen: "));
inline const QString DagboekNietGeschreven =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kan het dagboekbestand niet schrijven: "));
inline const QString OmschrijvingZonderSlash =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Een omschrijving mag geen \"/\" of \"\\\" bevatten."));
inline const QString OmschrijvingZonderPunten =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Een omschrijving mag geen \"..\" bevatten."));
inline const QString PaardZonderMap =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Het paard heeft geen map om het rapport in te bewaren."));

}  // namespace havrion::horsetexts
