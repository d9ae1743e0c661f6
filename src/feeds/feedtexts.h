#pragma once
// The user texts of the feed model: feeds, feed lists, brands, the feed collection. Each
// text is written once, in the lowest floor whose users all include it, and marked for
// Qt's translation tools (context "feedtexts"); texts with %1 placeholders are filled in
// with QString::arg.

#include <QString>

#include "foundation/foundationtexts.h"

namespace havrion::feedtexts {

inline const QString Bestand = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Bestand"));
inline const QString Voedermix = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voedermix"));
inline const QString Voeders = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voeders"));
inline const QString Voederlijst = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voederlijst"));
inline const QString Download = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Download"));
inline const QString Annuleer = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Annuleer"));
inline const QString VoederAnalyse = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voeder analyse"));
inline const QString VoederS = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voeder(s)"));
inline const QString DS = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "DS"));
inline const QString SelectieNietGecomplementeerd =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Selectie niet gecomplementeerd"));
inline const QString SelecteerVoederOfNutrient =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Selecteer voeder of n\u00fctrient"));

// The window's own texts.
inline const QString BevestigVerwijdering = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Bevestig verwijdering"));
inline const QString VeranderenNietToegestaan =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Veranderen niet toegestaan"));
inline const QString VeranderenNutrientgehalte =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Veranderen nutri\u00EBntgehalte?"));
inline const QString GarantieOntbreekt = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedtexts", "Gegarandeerde n\u00FCtrientsamenstelling ontbreekt. Waarden van gebruiker of open bronnen"));
inline const QString BeschermdVoeder =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Beschermd voeder. Samenstelling kan niet aangepast worden"));
inline const QString Merk = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Merk"));
inline const QString BestandNaam = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Bestand naam"));
inline const QString BestaatAl = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Bestaat al"));
inline const QString Overschrijven = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Overschrijven?"));
inline const QString InDeBoom =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "De voederlijst in de boom wordt vervangen."));
inline const QString CommercieelVoeder = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Commercieel voeder"));
inline const QString MagNietVeranderdWorden =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "mag niet veranderd worden"));
inline const QString VeranderingNietToegestaan =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Verandering van voedersamenstelling is niet toegestaan"));
inline const QString DrogeStof = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Droge stof"));

// The program's own texts of feed lists.
inline const QString Garantievoederlijst = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Garantievoederlijst"));
inline const QString NogNietGeimplementeerd =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Nog niet geimplementeerd"));
inline const QString MixPrefix = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Mix_"));
inline const QString Mijn = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Mijn"));
inline const QString Voedernaam = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voedernaam"));
inline const QString StaatAlInDeVoederlijst =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "staat al in de voederlijst"));
inline const QString GeefNieuweNaamAan = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Geef nieuwe naam aan"));
inline const QString NieuwVoeder = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Nieuw voeder"));
inline const QString IsToegevoegdAan = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "is toegevoegd aan"));
inline const QString DeNaamIsVerandert = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "De naam is verandert"));
inline const QString KlikOp = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Klik op"));
inline const QString HuidigeNaam =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "om het voer op te slaan met behulp van zijn huidige naam"));
inline const QString OorspronkelijkeNaam =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "om het voer op te slaan met behulp van de oorspronkelijke naam"));
inline const QString OpgeslagenAls = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Opgeslagen als"));
inline const QString Ja = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Ja"));
inline const QString Nee = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Nee"));
inline const QString NietGevonden = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Niet gevonden"));
inline const QString NietBetaaldVoeder = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Niet betaald voeder"));
inline const QString WebpaginaNietGetoond = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Webpagina niet getoond"));
inline const QString Duplikaat = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Duplikaat"));
inline const QString Geselecteerd = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Geselecteerd"));
inline const QString OpgeslagenOpPath = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Opgeslagen op path"));
inline const QString SelectieVoederalternatievenIn =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Selectie voederalternatieven in"));
inline const QString BehoudMerken =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Behoud merken die niet aanwezig zijn op de voederlijst"));
inline const QString KlikVoorSelectie = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Klik voor selectie"));
inline const QString Merken = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Merken"));
inline const QString Van = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Van"));
inline const QString UpdatenVoer = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Updaten voer van Havrion server"));
inline const QString CollectionNotCopied =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "De voedercollectie kon niet in de voedermap geplaatst worden: %1"));
inline const QString ShippedCollectionUsed =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "De meegeleverde voedercollectie wordt gebruikt zoals ze is; voeders "
                                                  "die in deze sessie ontvangen zijn, worden niet bewaard."));
inline const QString Compleet = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Compleet"));
inline const QString GarantieVoeders = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Garantie voeders"));
inline const QString NotShown = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Feeds 30.... not shown"));

// Words of the laboratory import (this build's language resources).
inline const QString TaskCancelled = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Taak geannuleerd"));
inline const QString FileFormat = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Bestandsformaat"));
inline const QString Invalid = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Ongeldig"));
inline const QString FeedAnalysisFile = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Feed analysebestand"));
inline const QString CountryNotAccepted =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Land van herkomst niet akkoord"));
inline const QString Contact = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Contact"));
inline const QString InvalidDate = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Datum ongeldig"));
inline const QString Voerproducenten = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voerproducenten"));
inline const QString ResultHeading =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voederuitslag waarden van XML-file"));
inline const QString Land = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Land"));
inline const QString Laboratory = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Laboratorium"));
inline const QString Datum = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Datum"));
inline const QString VoederType = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voeder type"));
inline const QString Description = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Beschrijving"));
inline const QString Sjabloon = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Sjabloon"));
inline const QString ForMissingValue = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voor ontbrekende waarde"));
inline const QString NutrientSamenstelling =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "N\u00fctrient samenstelling"));
inline const QString PaardNietGeselecteerd = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Paard niet geselecteerd"));
inline const QString SjabloonVoederGebruikt =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Sjabloon voeder gebruikt"));
inline const QString NutrientWijzigen =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "U mag nu de n\u00fctrient waarde wijzigen"));
inline const QString GeleverdDoor = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "geleverd door"));
inline const QString AccepterenVoeder = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Accepteren voeder"));
inline const QString WanneerKlaar = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Wanneer u klaar bent"));
inline const QString OmTeAnnuleren = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Om te annuleren"));
inline const QString VoedersInLijst = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Voeders in lijst"));
inline const QString SelecteerUitAndere =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Selecteer uit andere voederlijsten"));
inline const QString SelecteerVoedersjabloon =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Selecteer voedersjabloon"));
inline const QString Tel = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Tel"));
inline const QString NotValidCatalogue =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", " is not a valid FeedAnalysis-file"));
inline const QString GebruikGeenSjabloon =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Gebruik geen sjabloon voeder"));
inline const QString ZelfSelecteren =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "I zal zelf een sjabloon selecteren"));
inline const QString HavrionSelecteert =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Havrion zal een sjabloon selecteren"));
inline const QString SelectieNietGegeven =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Selectie methode Sjabloonvoeder niet gegeven"));
inline const QString GeanalyseerdVoer = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Geanalyseerd voer"));
inline const QString Onbekend = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "onbekend"));
inline const QString OnbekendeWaarden = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Berust op onbekende waarden"));

// Why a command of the feed-list windows waits (its tooltip while it is disabled).
inline const QString NeedTickedFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Vink eerst een of meer voeders aan in de voederboom"));
inline const QString NeedChosenDonorFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Kies eerst een of meer voeders in de lijst eronder"));
inline const QString NeedDonorGroupFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "De gekozen voederlijst heeft geen voeders van deze groep"));
inline const QString NeedDonorList =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Er is geen andere voederlijst om uit te kopi\u00EBren"));
inline const QString NeedListFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "De voederlijst heeft geen voeders"));
inline const QString NeedTwoListFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Sorteren vraagt minstens twee voeders in de lijst"));
inline const QString NeedListsToTick =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Er is geen voederlijst meer om aan te vinken"));
inline const QString NeedChosenSetting =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Kies eerst een energie- en eiwitinstelling in de lijst"));
inline const QString NeedFreeEntryMode = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedtexts", "Er is al een andere manier gekozen om het voeder te maken; Annuleer om opnieuw te kiezen"));
inline const QString NeedComparisonChoices =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Er is nog niets gekozen om terug te zetten"));
inline const QString NeedTickedLists =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "Er is geen voederlijst aangevinkt"));
// Written once in the foundation, which needs them too.
inline const QString &BestandNietGevonden = foundationtexts::BestandNietGevonden;
inline const QString &Ontbrekende = foundationtexts::Ontbrekende;
inline const QString OpenSource = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "OpenSource"));
inline const QString BadFeedListName =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "\"%1\" kan niet de naam van een voederlijst zijn: %2"));

// Messages about files, folders and pages that could not be written, read or shown.
inline const QString GeenBestandsnaam =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "\"%1\" kan niet de naam van een bestand zijn"));
inline const QString LijstNaamGeenBestandsnaam = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedtexts", "De voederlijst \"%1\" kan niet opgeslagen worden: haar naam kan geen bestandsnaam zijn"));
inline const QString LijstNaamBestaatAl = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedtexts", "Er is al een voederlijst met de naam \"%1\" (%2); de lijst houdt haar naam \"%3\"."));
inline const QString LijstNietHernoemd = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedtexts", "De voederlijst \"%1\" kon niet hernoemd worden tot \"%2\": %3 kon niet verplaatst worden."));
// A horse whose feeds did not read whole is not saved over its file: %1 the file, %2 why.
inline const QString VoerNietGelezenNietOpgeslagen = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedtexts", "%1 is niet opgeslagen: het voer in het bestand kon niet helemaal worden gelezen (%2)."));
inline const QString GeenTekstbestand = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "geen tekstbestand"));
inline const QString GeenNaamLijstbestand =
    QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "\"%1\" kan niet de naam van een voederlijstbestand zijn"));

// The open-source list's check.
inline const QString LijstLeeg = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "de lijst is leeg"));
inline const QString GeenLandIn = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "geen land in: "));
inline const QString GeenDatumIn = QStringLiteral(QT_TRANSLATE_NOOP("feedtexts", "geen datum in: "));

}  // namespace havrion::feedtexts
