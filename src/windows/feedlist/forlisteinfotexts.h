#pragma once
// The feed-list window's own texts (the language resources as this build has them).

#include "foundation/sharedtexts.h"
#include <QString>

namespace havrion::ForListeInfoTexts {
inline const QString Informatie = QStringLiteral("Informatie");
inline const QString Voederkosten = QStringLiteral("Voederkosten");
inline const QString VergelijkNutrienten = QStringLiteral("Vergelijk n\u00fctrient concentraties in voeders");
inline const QString VoederS = QStringLiteral("Voeder(s)");
inline const QString EditVoederanalyse = QStringLiteral("Edit voederanalyse");
inline const QString MaakNieuwVoeder = QStringLiteral("Maak een nieuw voeder");
inline const QString Maak = QStringLiteral("Maak");
inline const QString Voedermix = QStringLiteral("Voedermix");
inline const QString KopieerVoeder = QStringLiteral("Kopieer voeder van een andere lijst");
inline const QString Selecteer = QStringLiteral("Selecteer");
inline const QString Merken = QStringLiteral("Merken");
inline const QString BewerkVolgorde = QStringLiteral("Bewerk volgorde");
inline const QString Opslaan = QStringLiteral("Opslaan");
inline const QString Voederlijst = QStringLiteral("Voederlijst");
inline const QString Als = QStringLiteral("als...");
inline const QString Verwijder = QStringLiteral("Verwijder");
inline const QString MaakNieuweVoerlijst = QStringLiteral("Maak nieuwe voerlijst");
inline const QString Sluiten = QStringLiteral("Sluiten");
inline const QString NieuwVoeder = QStringLiteral("Nieuw voeder");
inline const QString Reset = QStringLiteral("Reset");
inline const QString ToonGeselecteerde = QStringLiteral("Toon geselecteerde");
inline const QString VerwijderSelectie = QStringLiteral("Verwijder selectie");
inline const QString VerwijderMerk = QStringLiteral("Verwijder merk");
inline const QString KlikVoorSelectie = QStringLiteral("Klik voor selectie");
inline const QString DubbelklikNutrient = QStringLiteral("Dubbelklik voor n\u00fctrient aandeel in rantsoen");
inline const QString AvailableCalculationObjects = QStringLiteral("Available calculation objects");
inline const QString DubbelklikOmTeSelecteren = QStringLiteral("Dubbelklik om te selecteren");
inline const QString EditCalculationObject = QStringLiteral("Edit calculation object");
inline const QString HelpSymbool = QStringLiteral("Help-Symbool");
inline const QString AantalVoeders = QStringLiteral("Aantal voeders in de lijst");
inline const QString LblGaranti =
    QStringLiteral("Beschermd voeder. N\u00fctrient samenstelling beschermd door producent. Kan niet worden veranderd");
inline const QString LblOwnFeed = QStringLiteral("Eigen voeder ingevoerd door gebruiker");
inline const QString LblGeneric = QStringLiteral(
    "Standaard voeder, waarden gebaseerd op nationale gemiddelden. Gebruik als sjabloon voor eigen voeders");
inline const QString LblOpenSource =
    QStringLiteral("Voeder uit een open bron: de samenstelling komt uit openbare gegevens");
inline const QString LblEmptyFeed = QStringLiteral("Voeder zonder n\u00fctrient informatie");
inline const QString SaveAsTitle = QStringLiteral("Selecteer naam en file van de voederlijst");
inline const QString SaveAsFilter = QStringLiteral("Feed Files (*.hvf)");
inline const QString ToonNieuweVoederlijst = QStringLiteral("Toon een nieuwe voederlijst");
inline const QString BevestigVerwijdering = QStringLiteral("Bevestig verwijdering");
inline const QString EPDiffer = QStringLiteral("Energy and protein calculations differ from the default values for ");
inline const QString EPRecalculate = QStringLiteral("Energy and protein values will be recalculated. Proceed?");
inline const QString Help = QStringLiteral("Help");
inline const QString NietGevonden = QStringLiteral("Niet gevonden");
inline const QString GeenSelectie = QStringLiteral("Geen selectie");
inline const QString WerkMet = QStringLiteral("Werk met");
inline const QString MerkLbl = QStringLiteral("Merk");
inline const QString Print = QStringLiteral("Print");
inline const QString AccepterenVoeder = QStringLiteral("Accepteren voeder");
inline const QString Annuleer = QStringLiteral("Annuleer");
inline const QString AanbevolenGebruik = QStringLiteral("Aanbevolen gebruik");
inline const QString Email = QStringLiteral("Email");
inline const QString NutrientSamenstelling = QStringLiteral("N\u00fctrient samenstelling");
inline const QString KAB = QStringLiteral("Kation-Anion Balans (KAB)");
inline const QString KleurcoderingHelp = QStringLiteral("Leer meer over kleurcodering van voeders");
inline const QString KleurCodes = QStringLiteral("Kleur codes");
inline const QString KleurUitleg = QStringLiteral(
    "Groen : Vastgestelde waarden van lab. of standaard voeders\r\rGeel : Gemiddelde waarden van officiele "
    "bronnen\r\rRood: Waarden voorzien door de gebruiker");
inline const QString TransferToHorses =
    QStringLiteral("Verplaats nieuwe/veranderde waarden naar alle paarden van stal");
inline const QString LeesMeer = QStringLiteral("Lees meer");
inline const QString PerKgVoeder = QStringLiteral("per kg voeder");
inline const QString PerKgDrogeStof = QStringLiteral("per kg droge stof");
inline const QString GeefEigenWaarde = QStringLiteral("Geef eigen waarde aan");
inline const QString ProcentDrogeStof = QStringLiteral("% Droge stof");
inline const QString VoederHoeveelheden = QStringLiteral("Voeder hoeveelheden");
inline const QString CommercieelVoeder = QStringLiteral("Commercieel voeder");
inline const QString LandVanOorsprong = QStringLiteral("Land van oorsprong");
inline const QString Nutrient = QStringLiteral("N\u00fctrient");
inline const QString Eenheid = QStringLiteral("Eenheid");
inline const QString DrogeStof = QStringLiteral("Droge stof");
inline const QString KanNietBerekend{sharedtexts::KanNietBerekendWorden};
inline const QString Verwijder2 = QStringLiteral("Verwijder");
inline const QString KorbekPrivat =
    QStringLiteral("Korbek Software privat. Du kan n\u00e5 rette kjemisk innhold i f\u00f4ret");
inline const QString VerandertNaarAlle = QStringLiteral("Verander voederprijzen voor alle paarden");
}  // namespace havrion::ForListeInfoTexts
