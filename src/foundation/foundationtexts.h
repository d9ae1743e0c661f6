#pragma once
// The user texts of the foundation: texts that feeds, horses, the register and the windows
// share. Each text is written once, in the lowest floor whose users all include it, and
// marked for Qt's translation tools (context "foundationtexts"); texts with %1
// placeholders are filled in with QString::arg.

#include <QString>

namespace havrion::foundationtexts {

extern const QString Verwijder;
extern const QString Email;
extern const QString MappenVoorDocumenten;
extern const QString Nieuwe;
extern const QString InformatieBehandeling;
extern const QString Standaard;
extern const QString GebruikerSelectie;
extern const QString LaboratoryAnalysis;
extern const QString TemplateValue;
extern const QString Fout;
extern const QString VerwijderenVan;
extern const QString Ruwvoer;
extern const QString Krachtvoer;
extern const QString VitaminsMinerals;
extern const QString ProductName;
extern const QString BestandNietGevonden;
extern const QString Ontbrekende;
extern const QString FileNotFound;

// The language texts of the descriptions.
extern const QString SystemForEnergyCalculation;
extern const QString EnergyUnit;
extern const QString DigestibleEnergy;
extern const QString MetabolisableEnergy;
extern const QString NetEnergy;
extern const QString Protein;
extern const QString MyObject;

// Display texts of this unit (the build's language resources).
extern const QString DietMedical;
extern const QString OtherFeeds;
extern const QString Black;
extern const QString Grey;
extern const QString Green;
extern const QString UserOrMissing;
extern const QString DriverNotAvailable;
extern const QString ContactForHelp;

// Said once the mail program has the mail: whether it is sent is up to the user there.
extern const QString HandedOver;
extern const QString AddressLeftOut;

// The person register's own texts.
extern const QString GeenContacten;
extern const QString Opslaan;
extern const QString Niet;
extern const QString Beschikbaar;
extern const QString Resultaat;
extern const QString DeleteProxyQuestion;
extern const QString AreYouSure;
extern const QString NotSaved;
extern const QString AlleenOnline;
extern const QString GeenNieuweVersie;
extern const QString NietVoorDitLand;

// Words of the report pieces (this build's language resources).
extern const QString Rantsoen;
extern const QString Voedingsspecialist;
extern const QString MobileNumber;
extern const QString Consultant;
extern const QString DirectoryVoorGebruiksgegevens;
extern const QString BestaatAl;
extern const QString SelecteerNieuw;
extern const QString Directory;
extern const QString VerwijderdVanPath;
extern const QString ActiveCannotBeDeleted;
extern const QString MayHoldHorses;
extern const QString Nu;
extern const QString DeletionFailed;
extern const QString NotAProgramFolder;
extern const QString Marked;

extern const QString GeenGebruikersnummer;

// A name that becomes part of a file name and cannot.
extern const QString NaamLeeg;
extern const QString NaamBegintMetPunt;
extern const QString NaamOngeldigTeken;
extern const QString NaamBevat;
extern const QString NaamStuurteken;
extern const QString NaamTeLang;

// The component text reader and writer: where a text or file does not read or write.
extern const QString LeesfoutOpRegel;
extern const QString BestandEnRegel;
extern const QString BestandNaam;
extern const QString KanBestandNietOpenen;
extern const QString KanBestandNietLezen;
extern const QString KanBestandNietAanmaken;
extern const QString KanBestandNietSchrijven;
extern const QString EindeBestandVerwacht;
extern const QString NaamVerwacht;
extern const QString TekenVerwacht;
extern const QString OnverwachtEinde;
extern const QString ObjectenTeDiep;
extern const QString GetalTeGroot;
extern const QString GetalVerwacht;
extern const QString OngeldigGetal;
// A read that found no memory for what it reads.
extern const QString GeenGeheugen;
extern const QString TekstNietAfgesloten;
extern const QString TekstTeLang;
extern const QString OngeldigeTekencode;
extern const QString TekstVerwacht;
extern const QString OngeldigeBinaireWaarde;
extern const QString WaardenTeDiep;
extern const QString EigenschapswaardeVerwacht;
extern const QString OngeldigeItemindex;
extern const QString OngeldigeEigenschapswaarde;
extern const QString LeesfoutKlasse;
extern const QString EigenschapBestaatNiet;
extern const QString KlasseNietGevonden;
extern const QString LeesfoutEigenschap;

// A value of a stored file that does not read as what it should be.
extern const QString GeenGeheelGetal;
extern const QString GeenGetal;
extern const QString GeenWaarheidswaarde;
extern const QString GeenBehandelingstype;
extern const QString VanElement;
extern const QString KanNietLezen;

extern const QString KanNietAanmaken;
extern const QString MapNietGemaakt;
extern const QString RechtenNietBeperkt;
extern const QString GeenGeldige;

extern const QString ProcentInAdres;
extern const QString RegeleindeInAdres;
extern const QString GeenAdresNummer;
extern const QString AdresboekNietOpgeslagen;
extern const QString AdresboekNietGelezen;
extern const QString AdresboekZonderBestand;
extern const QString RapportNietGeschreven;
extern const QString RapportGeenMap;
extern const QString RapportNietGeschrevenIn;
extern const QString PaginaGeenTijdelijkBestand;
extern const QString GeenTijdelijkeMap;
// A help page the program's viewer could not fetch: the address and the reason.
extern const QString HelpPaginaNietOpgehaald;
extern const QString DatabestandenNietGeplaatst;
extern const QString GeenDatum;
extern const QString GeenDatumTijd;
extern const QString GeenWeging;
extern const QString GeenServertijd;
extern const QString GeenMailprogramma;

// The web service: the checks of its replies and of its settings file.
extern const QString AntwoordNietGebruikt;
extern const QString AntwoordLeeg;
extern const QString AntwoordGeenGeldigeXml;
extern const QString AntwoordZonderXml;
extern const QString AntwoordGeenXml;
extern const QString AntwoordGeenOrganizer;
extern const QString AntwoordZonderNutrienten;
extern const QString AntwoordZonderSchema;
extern const QString NietGeschreven;
extern const QString VoederNietGeleverd;
extern const QString GebruikersnummerTeLang;
extern const QString WebserviceInstellingen;
extern const QString InstellingenNietTeLezen;
extern const QString GeenHttpAdres;
extern const QString TabelGetallen;
extern const QString SecondenVanTot;
extern const QString KilobytesVanTot;
extern const QString SleutelsNodig;

// The nutrient vocabulary: where its file does not read.
extern const QString RegelKolom;
extern const QString DubbeleNaam;
extern const QString DubbelLand;
extern const QString DubbelSchema;
extern const QString VocabulaireVol;

// Where a file does not read, and what a helper could not do.
extern const QString OpRegel;
extern const QString OpRegelMetReden;
extern const QString OpRegelEnKolom;
extern const QString KanNietLezenZonderReden;
extern const QString KanAfbeeldingNietLezen;
extern const QString KanNietSchrijvenZonderReden;
extern const QString NietGevonden;
extern const QString ProxypoortOngeldig;

// Country names in the program's language, by telephone code.
extern const QString LandCanadaVS;
extern const QString LandNederland;
extern const QString LandFrankrijk;
extern const QString LandVerenigdKoninkrijk;
extern const QString LandDenemarken;
extern const QString LandZweden;
extern const QString LandNoorwegen;
extern const QString LandDuitsland;
extern const QString LandIerland;
extern const QString LandFinland;
extern const QString OnbekendLand;

}  // namespace havrion::foundationtexts
