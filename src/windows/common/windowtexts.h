/*
 * Declares the window and dialog texts as shared constants and lends some horse texts a second
 * name in this namespace. The extern lines only announce strings that are defined and filled
 * elsewhere, so rewording a text leaves this header alone, while adding or renaming one recompiles
 * every file that includes it. The inline references near the end hold no text themselves: they
 * bind to strings owned by horsetexts. Code that runs before main, such as the constructor of
 * another global object, must not read these strings, because C++ does not fix the order in which
 * globals of different source files are built.
 */
#pragma once
// The user texts of every window and dialog. Each text is written once, in the lowest
// floor whose users all include it, and marked for Qt's translation tools (context
// "windowtexts"); texts with %1 placeholders are filled in with QString::arg.

#include <QString>

#include "horses/horsetexts.h"

namespace havrion::windowtexts {

// Each extern line needs exactly one definition. A const at namespace scope is private to its
// source file by default, so the defining file has to see this declaration first, or the linker
// will not find the text. Where a text has placeholders, a reworded or translated version must
// keep them: QString::arg replaces the lowest-numbered one and inserts nothing when none is left.
extern const QString MaakNieuweVoerlijst;
extern const QString Maak;
extern const QString UpdateVanInternet;
extern const QString Contacten;
extern const QString InformatieOver;
extern const QString Bedrijf;
extern const QString UniversiteitSchool;
extern const QString ConfigureerProgramma;
extern const QString BerekeningBehoefte;
extern const QString EnergyProteinRules;
extern const QString Printerinstelling;
extern const QString Diagnostiek;
// NietBeschikbaarHier and NietBeschikbaar are separate constants from this one, so changing the
// wording of one leaves the other two as they were.
extern const QString NogNietBeschikbaar;
extern const QString NieuwPaard;
extern const QString Zoeken;
extern const QString Start;
extern const QString OpslaanNaarBestand;
extern const QString NaamVoederlijst;
extern const QString NietBeschikbaarHier;
extern const QString SelecteerVoerleveranciers;
extern const QString NaamMist;
// The feed download page shows this when the code field is empty, then puts the cursor back in
// that field.
extern const QString VoercodeInvoeren;
extern const QString HelpImport;
extern const QString ActiveObject;
extern const QString EigenaarBestaatAl;
extern const QString KontakttypeMist;
extern const QString GebruikerNietGeselecteerd;
extern const QString SelecteerPath;
extern const QString IsHetPaardInDeWei;
extern const QString Hoeveelheid;
extern const QString TeJong;
extern const QString TeOud;
extern const QString ReproductieData;
extern const QString Maanden;
extern const QString Leeftijd;
extern const QString Definieer;
extern const QString NieuwRas;
extern const QString OudeWaarden;
extern const QString OngeldigGetal;
extern const QString OnmogelijkBestand;
extern const QString Voedingsintensiteit;
extern const QString NietGegeven;
extern const QString Beregner;
extern const QString Saved;
extern const QString NotSaved;
extern const QString RestoreQuestion;
extern const QString Restored;
extern const QString NotRestored;
extern const QString NoOwnList;
extern const QString HtmlFilter;
extern const QString ZoekPaard;
extern const QString HorseFilter;
extern const QString GeenPaardenbestand;
extern const QString ProbeerOpnieuw;
extern const QString KanNietGeimporteerd;
extern const QString NietBeschikbaar;
extern const QString ZendInformatie;
extern const QString ReedsGedefinieerd;
extern const QString TypeNotSelected;
extern const QString GeenGegevensOmTeWissen;
extern const QString VerbergRapport;
extern const QString GraphicsMustBeVisible;
extern const QString GeefAfstamming;
extern const QString Property;
extern const QString Waarde;
extern const QString VolwassenMannelijk;
extern const QString VolwassenVrouwelijk;
extern const QString KiloRange;
extern const QString SaveBreed;
extern const QString Cancel;
// Named like an event handler, but it is a plain string, as are CancelClick, CloseQueryDone and
// FormCloseStart.
extern const QString FormCreate;
extern const QString DefineHorse;
extern const QString HorseBreed;
extern const QString CancelClick;
extern const QString CloseQueryDone;
extern const QString FormCloseStart;
extern const QString GeenRas;
extern const QString HorsesReportNotImplemented;
extern const QString GeenPrinter;
// A print that the printer did not take.
extern const QString AfdrukkenMislukt;
// The feed download page passes this along with the producer's web address when the address label
// is double-clicked.
extern const QString SamenwerkendeProducenten;
// Legal beside the keyword extern because C++ distinguishes upper and lower case; the same holds
// for Continue further down.
extern const QString Extern;
extern const QString AnalyseFilter;
extern const QString AantalVoeders;
extern const QString SaveAsTitle;
extern const QString SaveAsFilter;
extern const QString ToonNieuweVoederlijst;
extern const QString EPDiffer;
extern const QString EPRecalculate;
extern const QString KAB;
extern const QString LandVanOorsprong;
extern const QString KorbekPrivat;
extern const QString SelectFeedType;
extern const QString Grass;
extern const QString Clover;
extern const QString Alfalfa;
extern const QString Straw;
extern const QString Continue;
extern const QString ChooseOne;
extern const QString Adres;
extern const QString ImageFilter;
extern const QString SendLogo;
extern const QString LogoAvailable;
extern const QString ManualProcedure;
extern const QString SelecteerRantsoen;
extern const QString SelecteerScherm;

// The staff password dialog.

// The set-up window's help memo, six paragraphs.
extern const QString Memo1;
// Nothing here joins the paragraphs, so a seventh would need its own constant and a change
// wherever the six are put together.
extern const QString Memo2;
extern const QString Memo3;
extern const QString Memo4;
extern const QString Memo5;
extern const QString Memo6;
extern const QString ShopKeeperHelp;
extern const QString SelecteerLogo;
extern const QString ProbeerLater;
extern const QString VoederlijstStal;
extern const QString Ontbrekende;
extern const QString KlantModus;
extern const QString Verstuur;
extern const QString EmailOntvanger;
extern const QString GeefEmailadres;

// The meal-times window.
extern const QString Voedering;
extern const QString Nr;
extern const QString Tijd;
extern const QString NieuwereVersie;
extern const QString FouteGegevens;
extern const QString AllesGecorrigeerd;
extern const QString Voorzien;
extern const QString Eigenaar;
extern const QString GeefNaam;
extern const QString ExporteerPaard;
// Texts written once with the horse texts, whose reports and horse window captions
// need them too.
inline const QString &Help = horsetexts::Help;
// A reference at namespace scope has external linkage, so without inline every including file
// would define it again and linking would fail. It is also an entity of its own: a file with
// using-directives for both namespaces finds the unqualified name ambiguous and has to qualify it.
inline const QString &Bloedtype = horsetexts::Bloedtype;
inline const QString &DubbelklikBlauw = horsetexts::DubbelklikBlauw;
inline const QString &DubbelklikOmTeSelecteren = horsetexts::DubbelklikOmTeSelecteren;
inline const QString &Gewichtshelp = horsetexts::Gewichtshelp;
inline const QString &Print = horsetexts::Print;
inline const QString &Sluiten = horsetexts::Sluiten;
inline const QString &ToonRapport = horsetexts::ToonRapport;
inline const QString &UelnCaption = horsetexts::UelnCaption;

// Messages about files, folders and pages that could not be written, read or shown.
extern const QString GeenNaamMenglijst;
extern const QString PaginaNietBewaard;
extern const QString GeenToonbareAfbeelding;
extern const QString PaginaNietGetoond;
extern const QString WebpaginaNietGeopend;
extern const QString GeenGrafiekenBibliotheek;

}  // namespace havrion::windowtexts
