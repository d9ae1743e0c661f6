#pragma once
// The feed-list window's texts of its copy, brand-list, comparison, prices, new-feed and
// download pages (the language resources as this build has them).

#include <QString>

namespace havrion::ForListePageTexts {
inline const QString SelecteerVoederlijstEnVoeders = QStringLiteral("Selecteer voederlijst en voeders om te kopieeren");
inline const QString VoedersInLijst = QStringLiteral("Voeders in lijst");
inline const QString DubbelklikOmTeSelecteren = QStringLiteral("Dubbelklik om te selecteren");
inline const QString GebruikCtrlOfShift = QStringLiteral("Gebruik Crtl of Shift om meerdere ingangen te selecteren");
inline const QString VoederType = QStringLiteral("Voeder type");
inline const QString Voederlijst = QStringLiteral("Voederlijst");
inline const QString KopieGeselecteerd = QStringLiteral("Kopie geselecteerd");
inline const QString KopieerAlleHint = QStringLiteral(
    "Kopieer alle voeders, of van een geselecteerd type. Kopieer een voeder per keer als er slechts enkele voeders "
    "nodig zijn");
inline const QString KopieerOpties = QStringLiteral("Kopieer opties");
inline const QString VerwijderAlle = QStringLiteral("Verwijder alle");
inline const QString Kopieer = QStringLiteral("Kopieer");
inline const QString AnnulerenKopie = QStringLiteral("Annuleren kopie");
inline const QString KopieerAlle = QStringLiteral("Kopieer alle");
inline const QString Annuleer = QStringLiteral("Annuleer");
inline const QString Sorteer = QStringLiteral("Sorteer ");
inline const QString MaakMerkenlijst = QStringLiteral("Maak nieuwe voedermerkenlijst");
inline const QString Merk = QStringLiteral("Merk");
inline const QString ToonInHavrion = QStringLiteral("Toon nieuwe voederlijst in Havrion");
inline const QString Opslaan = QStringLiteral("Opslaan");
inline const QString SelecteerVoedersEnNutrienten = QStringLiteral("Selecteer voeders en n\u00fctrienten");
inline const QString Voeders = QStringLiteral("Voeders");
inline const QString Nutrienten = QStringLiteral("N\u00fctrienten");
inline const QString Rapport = QStringLiteral("Rapport");
inline const QString Terug = QStringLiteral("Terug");
inline const QString SelecteerNutrients = QStringLiteral("Selecteer n\u00fctrients");
inline const QString SelecteerVoederS = QStringLiteral("Selecteer voeder(s)");
inline const QString Print = QStringLiteral("Print");
inline const QString VerandertPrijzen = QStringLiteral("Verander voederprijzen voor alle paarden");
inline const QString SelecteerAlles = QStringLiteral("Selecteer alles");
inline const QString Reset = QStringLiteral("Reset");
inline const QString Broadcast =
    QStringLiteral("Selecteer voederlijsten waarbij nieuwe voederkosten worden geactiveerd");
inline const QString Sluiten = QStringLiteral("Sluiten");
inline const QString SelecteerMerk = QStringLiteral("Selecteer merk");
inline const QString Voedernaam = QStringLiteral("Voedernaam");
inline const QString Voederkosten = QStringLiteral("Voederkosten");
inline const QString VoederS = QStringLiteral("Voeder(s)");
inline const QString Selecteer = QStringLiteral("Selecteer");
inline const QString Sjabloon = QStringLiteral("Sjabloon");
inline const QString Aanbevolen = QStringLiteral("Aanbevolen");
inline const QString ToonZelfdeType = QStringLiteral("Toon voeders van zelfde type");
inline const QString SelecteerSjabloonvoeder = QStringLiteral("Selecteer sjabloonvoeder (aanbevolen)");
inline const QString MaakNieuwVoeder = QStringLiteral("Maak een nieuw voeder");
inline const QString GeenSjabloon = QStringLiteral("Gebruik geen sjabloon voor een nieuw voeder");
inline const QString NieuwVoederHelp =
    QStringLiteral("Aanbevolen stappen bij aanmaken van een nieuw voer -Help voor het gebruik van een voeder-sjabloon");
inline const QString EntryMode = QStringLiteral("Maak het voer op basis van beschikbare kennis en analyses");
inline const QString HebDatafile = QStringLiteral("Ik heb een datafile (xml-formaat)");
inline const QString HebDatafileHint = QStringLiteral(
    "Voer uw voeder analyse door middel van een databestand ontvangen van uw laboratorium (dwz Eurofins)");
inline const QString GeenDatafile = QStringLiteral("Ik heb geen een datafile");
inline const QString GeenDatafileHint =
    QStringLiteral("Geen xml-bestand. Voer gegevens op basis van diervoeder eigenschappen of voeden analyserapport");
inline const QString LeesMeer = QStringLiteral("Lees meer");
inline const QString DigitaleAnalyse = QStringLiteral("Digitale (filebased) voeder analyse");
inline const QString MaakVoermengsel = QStringLiteral("Maak voermengsel");
inline const QString DownloadNutrientInfo =
    QStringLiteral("Download n\u00fctrient informatie van een geanalyseerd voer");
inline const QString VoerIdentificatie = QStringLiteral("Voer identificatie code (Voeder ID)");
inline const QString Download = QStringLiteral("Download");
inline const QString SamenwerkendeProducenten = QStringLiteral("Informatie van samenwerkende voerproducenten");
inline const QString Voerproducenten = QStringLiteral("Voerproducenten");
inline const QString VoederAnalyse = QStringLiteral("Voeder analyse");
inline const QString ProducentenDownload =
    QStringLiteral("Download voederanalyses op ruwvoeder van producenten die samenwerken met Havrion");
inline const QString DubbelklikDownload = QStringLiteral("Dubbelklik om te downloaden ");
inline const QString DubbelklikWeb = QStringLiteral("Dubbelklik om web adres te openen");
inline const QString DubbelklikMail = QStringLiteral("Dubbelklik voor e-mail");
inline const QString DubbelklikTonen = QStringLiteral("Dubbelklik om te tonen");
inline const QString FeedByIDMemo = QStringLiteral(
    "Een voerproducent die met Havrion samenwerkt geeft u de code van de analyse van uw voer. Voer de code in en "
    "download de analyse.");
inline const QString Extern = QStringLiteral("Extern");
inline const QString AnalyseFilter = QStringLiteral(" ( *.xml, *.txt)| *.xml; *.txt");
inline const QString Zoeken = QStringLiteral("Zoeken");
inline const QString FeedAnalysebestand = QStringLiteral("Feed analysebestand");
inline const QString Bestand = QStringLiteral("Bestand");
inline const QString PaardNietGeselecteerd = QStringLiteral("Paard niet geselecteerd");
inline const QString Havrion = QStringLiteral("Havrion");
inline const QString NogNietBeschikbaar =
    QStringLiteral("Dit venster is nog niet beschikbaar in deze versie van Havrion.");
}  // namespace havrion::ForListePageTexts
