#pragma once
// The user texts of the horse model: horses, stables, requirements, treatments, reports.
// Each text is written once, in the lowest floor whose users all include it, and marked
// for Qt's translation tools (context "horsetexts"); texts with %1 placeholders are filled
// in with QString::arg.

#include <QString>

namespace havrion::horsetexts {

extern const QString Paard;
extern const QString Paarden;
extern const QString Behoefte;
extern const QString VektUnderNull;
extern const QString ShopMailRelevant;
extern const QString GeenSelectie;
extern const QString LichGewicht;
extern const QString GeselecteerdeVoeders;
extern const QString HoeveelheidVoedsel;
extern const QString ResetWaarden;
extern const QString RantsoenInHetKort;
extern const QString SelecteerVoeders;
extern const QString Selecteer;
extern const QString KostenVoedermix;
extern const QString Herplaats;
extern const QString GeenVoedersGeselecteerd;
extern const QString VoegToeAanVoederlijst;
extern const QString Opgeslagen;
extern const QString DubbelklikOmTeTonen;
extern const QString NietOpStallijst;
extern const QString Inkluderen;
extern const QString RuwvoerOntbreekt;
extern const QString Minstens;
extern const QString WeidegrasGeselecteerd;
extern const QString VoerGraastijdIn;
extern const QString Hooi;
extern const QString Stro;
extern const QString Voordroogkuil;
extern const QString HogeKwaliteit;
extern const QString GemiddeldeKwaliteit;
extern const QString SlechteKwaliteit;
extern const QString Weidegras;
extern const QString TweeWeidegrassen;
extern const QString SjabloonNietGevonden;
extern const QString StelVoor;
extern const QString PasHoeveelhedenAan;
extern const QString Journaal;
extern const QString CannotSave1;
extern const QString CannotSave2;
extern const QString FolderNotCreated1;
extern const QString FolderNotCreated2;
extern const QString FolderNotCreatedPath;
extern const QString FolderNotCreatedRights;
extern const QString FolderNotCreatedAdmin;

// Category check.
extern const QString TooOld;
extern const QString PregnancyTooLong;
extern const QString LactationTooLong;

// Shop mail.
extern const QString ShopMailLine1;
extern const QString ShopMailLine2;
extern const QString ShopMailHomePage;
extern const QString ShopMailLine4;
extern const QString ShopMailLine5;
extern const QString Afbreken;

// Pasture.
extern const QString Graastijd;

// The program's own texts of the feeding pages.
extern const QString TeWeinigRuwvoer;
extern const QString TeveelRuwvoer;
extern const QString RuwvoerAcceptabel;
extern const QString Graan;
extern const QString KrachtvoerFrans;
extern const QString Opname;
extern const QString Totaal;
extern const QString Status;
extern const QString Advies;
extern const QString Verhouding;
extern const QString SelecteerWeidegras;
extern const QString Geel;
extern const QString AantalMaaltijden;
extern const QString Voedering;
extern const QString HoeveelheidInKg;

// Words of the horse pages (language resources as this build has them).
extern const QString Trainingsintensiteit;
extern const QString PaardenType;
extern const QString MeerInformatie;
extern const QString Geboortedatum;
extern const QString Toename;
extern const QString VerwachtVolwassenGewicht;
extern const QString Snel;
extern const QString Actief;
extern const QString Maand;
extern const QString MaandenDrachtig;
extern const QString TeVet;
extern const QString TeMager;
extern const QString Eenheid;
extern const QString CurveLichaamsgewicht;
extern const QString AanmaakDatum;

// Words of the horse texts (language resources as this build has them).
extern const QString Geboren;
extern const QString KgDag;
extern const QString GegevensOver;
extern const QString Quarantaine;
extern const QString Dagen;
extern const QString Jaar;
extern const QString ActiefPaard;
extern const QString Dekdatum;
extern const QString Levert;
extern const QString ConsultantAdvies;

// The page's own texts.
extern const QString NietGenoegTekens;
extern const QString TeVeelTekens;
extern const QString UelnMoetHebben;
extern const QString AllesGewist;
extern const QString Doorgaan;

// The window's own texts.
extern const QString PaardBestaatAl;
extern const QString FouteNaam;
extern const QString GeboortejaarVoor;
extern const QString MoetBinnenInterval;
extern const QString JongPaardInterval;
extern const QString FoutGewicht;
extern const QString TeGroteGroei;
extern const QString RasOnbekend;
extern const QString Behandeling;
extern const QString Week;
extern const QString MailCaption;
extern const QString Subject;
extern const QString TeVeelZetmeel;

// A horse file whose meal count the sheet cannot hold.
extern const QString TeVeelMaaltijden;
extern const QString RationGraphicTitle;
extern const QString ContributionTitle;
extern const QString BelowRequirement;
extern const QString Optimal;
extern const QString AboveOptimal;
extern const QString BijdrageAanTotaal;
extern const QString InRantsoen;
extern const QString TeVeel;
extern const QString TeWeinig;
extern const QString InOptimaalGebied;
extern const QString MinimumNietVastgesteld;
extern const QString NietBepaald;
extern const QString AndereNutrienten;
extern const QString SupplyFilePrefix;
extern const QString ContributionFilePrefix;

// Words of the ration graphic (this build's language resources).
extern const QString PageTitle;

// Words of the ration reports (this build's language resources).
extern const QString FeedsAndConditions;
extern const QString TooLittleSalt;
extern const QString RequirementOf;
extern const QString Nutrients;
extern const QString Balance;
extern const QString Comment;
extern const QString OutsideOptimum;
extern const QString Ok;
extern const QString Value;
extern const QString ProofreadRule;
extern const QString SyntaxErrorSuffix;
extern const QString NoSyntaxErrors;
extern const QString NutrientNo;

// The program's own texts of stables.
extern const QString NyStall;
extern const QString MijnPaard;
extern const QString Kopieer;
extern const QString StallFolderNotCreatedRights;
extern const QString StallBadName;
extern const QString BadHorseName;
extern const QString StallRenameTargetExists;
extern const QString StallRenameFailed;
extern const QString FolderOutside;
extern const QString NotAHorseFile;

// The stable window's own texts.
extern const QString StalReedsGedefinieerd;
extern const QString AantalMaaltijdenGewijzigd;
extern const QString SluitAfEnBewaar;
extern const QString HeropenPaardenSchermen;
extern const QString PaardenOpStal;
extern const QString VerwijderAlle;
extern const QString Rapport;
extern const QString Rapporten;
extern const QString KiesEerstRapport;
extern const QString GeenRapportenTeVerwijderen;
extern const QString RapportWordtGetoond;
extern const QString PaardenInQuarantaine;
extern const QString Behandelingen;
extern const QString NietVerlangd;
extern const QString Alle;
extern const QString GeplandTot;
extern const QString BestaatAl;
extern const QString LijstVanBehandelingen;
extern const QString Info;
extern const QString VoederHoeveelheid;
extern const QString MaaltijdMenu;
extern const QString Samenvatting;
extern const QString Other;
extern const QString OverzichtPaarden;
extern const QString Eigenaar;
extern const QString InformatieEigenaar;
extern const QString KgWeek;
extern const QString KgMaand;
extern const QString NietToegekend;
extern const QString Beslaan;
extern const QString Ontwormen;
extern const QString Vaccinatie;
extern const QString Dierenarts;
extern const QString BehandelingDierenarts;
extern const QString BeslaanType;
extern const QString Reproductie;
extern const QString EigenBehandeling;
extern const QString Totalenergi;
extern const QString LaatsteDrieMaanden;
extern const QString IntensiteitVerminderen;

// The program's own texts of treatments (language resources as this build has them).
extern const QString Unknown;
extern const QString Treatmentsystem;

// The page's own texts.
extern const QString DataVooraf;
extern const QString MaximaalAanvaardbaar;
extern const QString Nieuwe;
extern const QString GeefDeDatum;
extern const QString Geplande;
extern const QString Gedaan;
extern const QString ZoekenOpHetWeb;
extern const QString NaamToevoegen;

// Words of the treatment reports (language resources as this build has them).
extern const QString Behandelingstype;
extern const QString Naam;
extern const QString Opmerkingen;
extern const QString Kosten;

// The texts of the last recorded gain of a young horse.
extern const QString LaatsteGewichtstoename;
extern const QString Borstomvang;
extern const QString Groeicurve;
extern const QString Vekthjelp;

extern const QString BehandelingEerstOpslaan;
extern const QString GeenBehandelingen;
extern const QString EerstVoederlijstTonen;
extern const QString KiesEerstWeidevoer;
extern const QString GeenAndereVoederlijsten;
extern const QString VulEerstEigenaarIn;
extern const QString GeenAfwijkingenPerVoedingsstof;
// Texts the windows share with the horse window's captions and reports.
extern const QString NieuweNaam;
extern const QString Toon;
extern const QString Help;
extern const QString Bloedtype;
extern const QString DubbelklikBlauw;
extern const QString DubbelklikOmTeSelecteren;
extern const QString Gewichtshelp;
extern const QString Print;
extern const QString Sluiten;
extern const QString ToonRapport;
extern const QString UelnCaption;
extern const QString ArbeidsOfTraining;
extern const QString PaardInDeWei;
extern const QString Ras;

extern const QString PaardZonderStal;
extern const QString GeenBruikbareNaam;
extern const QString HernoemenBestaatAl;
extern const QString HernoemenMislukt;
extern const QString MapNietVerwijderd;
extern const QString DagboekNietGeschreven;
extern const QString OmschrijvingZonderSlash;
extern const QString OmschrijvingZonderPunten;
extern const QString PaardZonderMap;

// The date form of the weighing grid's date cells and of the weight chart's date axis (the
// language resource "dd-mm-yyyy", in Qt's notation): the same in every locale.
extern const QString WeighingDateFormat;

// Messages about files, folders and pages that could not be written, read or shown.
extern const QString RapportZonderMap;
extern const QString BehandelrapportZonderLijst;
extern const QString BehandelpaginaZonderMap;
extern const QString BehandelrapportZonderPaard;
extern const QString BehandelrapportZonderMap;
extern const QString AfbeeldingNietGecodeerd;
extern const QString AfbeeldingNietGeschreven;
extern const QString GeenBehoeften;
extern const QString BestandNietVerwijderd;
extern const QString KanNietCoderen;
extern const QString StalrapportZonderMap;
extern const QString GeenEigenPagina;
extern const QString GeenPlaatsVoorPagina;
extern const QString VoederbordZonderMap;
extern const QString GeenEindigGetal;

extern const QString UitdrukkingTeDiep;
extern const QString GeenAfbeelding;

// Captions of the horse window's definition page that follow the horse.
extern const QString SelecteerRasEnFoto;
extern const QString NieuweDatumVoorDekken;
extern const QString Energiebehoefte;

}  // namespace havrion::horsetexts
