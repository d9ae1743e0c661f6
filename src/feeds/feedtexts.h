#pragma once
// The user texts of the feed model: feeds, feed lists, brands, the feed collection. Each
// text is written once, in the lowest floor whose users all include it, and marked for
// Qt's translation tools (context "feedtexts"); texts with %1 placeholders are filled in
// with QString::arg.

#include <QString>

#include "foundation/foundationtexts.h"

namespace havrion::feedtexts {

extern const QString Bestand;
extern const QString Voedermix;
extern const QString Voeders;
extern const QString Voederlijst;
extern const QString Download;
extern const QString Annuleer;
extern const QString VoederAnalyse;
extern const QString VoederS;
extern const QString DS;
extern const QString SelectieNietGecomplementeerd;
extern const QString SelecteerVoederOfNutrient;

// The window's own texts.
extern const QString BevestigVerwijdering;
extern const QString VeranderenNietToegestaan;
extern const QString VeranderenNutrientgehalte;
extern const QString GarantieOntbreekt;
extern const QString BeschermdVoeder;
extern const QString Merk;
extern const QString BestandNaam;
extern const QString BestaatAl;
extern const QString Overschrijven;
extern const QString InDeBoom;
extern const QString CommercieelVoeder;
extern const QString MagNietVeranderdWorden;
extern const QString VeranderingNietToegestaan;
extern const QString DrogeStof;

// The program's own texts of feed lists.
extern const QString Garantievoederlijst;
extern const QString NogNietGeimplementeerd;
extern const QString MixPrefix;
extern const QString Mijn;
extern const QString Voedernaam;
extern const QString StaatAlInDeVoederlijst;
extern const QString GeefNieuweNaamAan;
extern const QString NieuwVoeder;
extern const QString IsToegevoegdAan;
extern const QString DeNaamIsVerandert;
extern const QString KlikOp;
extern const QString HuidigeNaam;
extern const QString OorspronkelijkeNaam;
extern const QString OpgeslagenAls;
extern const QString Ja;
extern const QString Nee;
extern const QString NietGevonden;
extern const QString NietBetaaldVoeder;
extern const QString WebpaginaNietGetoond;
extern const QString Duplikaat;
extern const QString Geselecteerd;
extern const QString OpgeslagenOpPath;
extern const QString SelectieVoederalternatievenIn;
extern const QString BehoudMerken;
extern const QString KlikVoorSelectie;
extern const QString Merken;
extern const QString Van;
extern const QString UpdatenVoer;
extern const QString CollectionNotCopied;
extern const QString ShippedCollectionUsed;
extern const QString Compleet;
extern const QString GarantieVoeders;
extern const QString NotShown;

// Words of the laboratory import (this build's language resources).
extern const QString TaskCancelled;
extern const QString FileFormat;
extern const QString Invalid;
extern const QString FeedAnalysisFile;
extern const QString CountryNotAccepted;
extern const QString Contact;
extern const QString InvalidDate;
extern const QString Voerproducenten;
extern const QString ResultHeading;
extern const QString Land;
extern const QString Laboratory;
extern const QString Datum;
extern const QString VoederType;
extern const QString Description;
extern const QString Sjabloon;
extern const QString ForMissingValue;
extern const QString NutrientSamenstelling;
extern const QString PaardNietGeselecteerd;
extern const QString SjabloonVoederGebruikt;
extern const QString NutrientWijzigen;
extern const QString GeleverdDoor;
extern const QString AccepterenVoeder;
extern const QString WanneerKlaar;
extern const QString OmTeAnnuleren;
extern const QString VoedersInLijst;
extern const QString SelecteerUitAndere;
extern const QString SelecteerVoedersjabloon;
extern const QString Tel;
extern const QString NotValidCatalogue;
extern const QString GebruikGeenSjabloon;
extern const QString ZelfSelecteren;
extern const QString HavrionSelecteert;
extern const QString SelectieNietGegeven;
extern const QString GeanalyseerdVoer;
extern const QString Onbekend;
extern const QString OnbekendeWaarden;

// Why a command of the feed-list windows waits (its tooltip while it is disabled).
extern const QString NeedTickedFeeds;
extern const QString NeedChosenDonorFeeds;
extern const QString NeedDonorGroupFeeds;
extern const QString NeedDonorList;
extern const QString NeedListFeeds;
extern const QString NeedTwoListFeeds;
extern const QString NeedListsToTick;
extern const QString NeedChosenSetting;
extern const QString NeedFreeEntryMode;
extern const QString NeedComparisonChoices;
extern const QString NeedTickedLists;
// Written once in the foundation, which needs them too.
inline const QString &BestandNietGevonden = foundationtexts::BestandNietGevonden;
inline const QString &Ontbrekende = foundationtexts::Ontbrekende;
extern const QString OpenSource;
extern const QString BadFeedListName;

// Messages about files, folders and pages that could not be written, read or shown.
extern const QString GeenBestandsnaam;
extern const QString LijstNaamGeenBestandsnaam;
extern const QString LijstNaamBestaatAl;
extern const QString LijstNietHernoemd;
// A horse whose feeds did not read whole is not saved over its file: %1 the file, %2 why.
extern const QString VoerNietGelezenNietOpgeslagen;
extern const QString GeenTekstbestand;
extern const QString GeenNaamLijstbestand;
// The progress of reading a large list's feeds: the caption (%1 the list) and a step's line
// (%1 the megabytes read, %2 the file's).
extern const QString VoederlijstInlezen;
extern const QString MegabytesGelezen;
// A large list's feeds that found no memory to be read in: %1 the list, %2 its file.
extern const QString GeenGeheugenVoorVoer;

// The open-source list's check.
extern const QString LijstLeeg;
extern const QString GeenLandIn;
extern const QString GeenDatumIn;

}  // namespace havrion::feedtexts
