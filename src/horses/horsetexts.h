#pragma once
// The user texts of the horse model: horses, stables, requirements, treatments, reports.
// Each text is written once, in the lowest floor whose users all include it, and marked
// for Qt's translation tools (context "horsetexts"); texts with %1 placeholders are filled
// in with QString::arg.

#include <QString>

namespace havrion::horsetexts {

inline const QString Paard = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paard"));
inline const QString Paarden = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paarden "));
inline const QString Behoefte = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behoefte"));
inline const QString VektUnderNull =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Bodyweight < 0 kg, Check weight table!"));
inline const QString ShopMailRelevant = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Relevante informatie - "));
inline const QString GeenSelectie = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geen selectie"));
inline const QString LichGewicht = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Lich.gewicht"));
inline const QString GeselecteerdeVoeders = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geselecteerde voeders"));
inline const QString HoeveelheidVoedsel = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Hoeveelheid voedsel"));
inline const QString ResetWaarden = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Reset waarden"));
inline const QString RantsoenInHetKort = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Rantsoen in het kort "));
inline const QString SelecteerVoeders = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Selecteer voeder(s)"));
inline const QString Selecteer = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Selecteer"));
inline const QString KostenVoedermix = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kosten voedermix"));
inline const QString Herplaats = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Herplaats"));
inline const QString GeenVoedersGeselecteerd =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geen voeders geselecteerd"));
inline const QString VoegToeAanVoederlijst =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voeg toe aan voederlijst"));
inline const QString Opgeslagen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Opgeslagen"));
inline const QString DubbelklikOmTeTonen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dubbelklik om te tonen"));
inline const QString NietOpStallijst =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voeder staat niet op stalvoederlijst"));
inline const QString Inkluderen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Inkluderen van voeder?"));
inline const QString RuwvoerOntbreekt =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Ruwvoer ontbreekt in het rantsoen! "));
inline const QString Minstens = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Minstens"));
inline const QString WeidegrasGeselecteerd =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "U heeft geselecteerd weidegras als ruwvoer"));
inline const QString VoerGraastijdIn = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voer graastijd in"));
inline const QString Hooi = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Hooi"));
inline const QString Stro = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Stro"));
inline const QString Voordroogkuil = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voordroogkuil"));
inline const QString HogeKwaliteit = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Hoge kwaliteit"));
inline const QString GemiddeldeKwaliteit = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Gemiddelde kwaliteit"));
inline const QString SlechteKwaliteit = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Slechte kwaliteit"));
inline const QString Weidegras = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Weidegras"));
inline const QString TweeWeidegrassen = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "NB! Voor een grazend paard kan alleen en weidegras worden geselecteerd"));
inline const QString SjabloonNietGevonden =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Sjabloon voeder niet gevonden. U kunt het voeder later creeren"));
inline const QString StelVoor = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Havrion stelt voor"));
inline const QString PasHoeveelhedenAan =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Pas hoeveelheden aan en selecteer aanvullende krachtvoeders"));
inline const QString Journaal = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Journaal"));
inline const QString CannotSave1 = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Error: Cannot save  "));
inline const QString CannotSave2 =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", " in normal stable directory. Saving Cancelled!"));
inline const QString FolderNotCreated1 =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Error: Storage directory for "));
inline const QString FolderNotCreated2 = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", " could not be created"));
inline const QString FolderNotCreatedPath = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Path: "));
inline const QString FolderNotCreatedRights =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Check your rights for writing to the storage directory!"));
inline const QString FolderNotCreatedAdmin = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Try to use the \"Run as Administrator\" option when starting Havrion"));

// Category check.
inline const QString TooOld = QStringLiteral(QT_TRANSLATE_NOOP(
    "horsetexts", "Paard te oud voor de geselecteerde categorie. Automatisch tot onderhoud herdefinieerd"));
inline const QString PregnancyTooLong =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Te lange dracht! Pas aan; onderhoud is geselecteerd"));
inline const QString LactationTooLong =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Te lange lactatie periode! Onderhoud is geselecteerd"));

// Shop mail.
inline const QString ShopMailLine1 = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "U hebt een email ontvangen van Havrion met data over rantsoen en paard "));
inline const QString ShopMailLine2 = QStringLiteral(QT_TRANSLATE_NOOP(
    "horsetexts",
    "U moet de bestanden opslaan op uw eigen computer. U kunt de rantsoen gegevens openen en uitprinten. "));
inline const QString ShopMailHomePage =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voor meer informatie, ga naar onze homepage: "));
inline const QString ShopMailLine4 =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Wij hopen dat u nut hebt gehad van Havrion! "));
inline const QString ShopMailLine5 =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Meet een vriendlijke groet van het Havrion team. "));
inline const QString Afbreken = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Afbreken"));

// Pasture.
inline const QString Graastijd = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Graastijd (uren/dag)"));

// The program's own texts of the feeding pages.
inline const QString TeWeinigRuwvoer =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Niet genoeg ruwvoer. Verhoog hoeveelheid!"));
inline const QString TeveelRuwvoer =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Teveel ruwvoer. Verlaag hoeveelheid!"));
inline const QString RuwvoerAcceptabel =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Hoeveelheid ruwvoer acceptabel"));
inline const QString Graan = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Graan"));
inline const QString KrachtvoerFrans = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "A. concentré composé,"));
inline const QString Opname = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Opname"));
inline const QString Totaal = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Totaal"));
inline const QString Status = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Status"));
inline const QString Advies = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Advies"));
inline const QString Verhouding = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Verhouding"));
inline const QString SelecteerWeidegras = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Selecteer weidegras!"));
inline const QString Geel = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geel "));
inline const QString AantalMaaltijden = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Aantal maaltijden"));
inline const QString Voedering = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voedering"));
inline const QString HoeveelheidInKg =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Hoeveelheid in kg als niet anders wordt aangegeven"));

// Words of the horse pages (language resources as this build has them).
inline const QString Trainingsintensiteit = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Trainingsintensiteit"));
inline const QString PaardenType = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paarden type"));
inline const QString MeerInformatie = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Meer informatie"));
inline const QString Geboortedatum = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geboortedatum"));
inline const QString Toename = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Toename"));
inline const QString VerwachtVolwassenGewicht =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Verwacht volwassen gewicht"));
inline const QString Snel = QStringLiteral(QT_TRANSLATE_NOOP(
    "horsetexts", "Een snelle gewichtstoename is gekozen: De Energievoorziening is met 25% toegenomen"));
inline const QString Actief = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Hoger activiteitsniveau geselecteerd. Energiebehoefte toegenomen met 10%"));
inline const QString Maand = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "maand"));
inline const QString MaandenDrachtig = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Aantal maanden drachtig"));
inline const QString TeVet =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paard is te vet. Energiebhoefte is gereduceerd"));
inline const QString TeMager =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paard is te mager. Energiebehoefte is toegenomen"));
inline const QString Eenheid = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Eenheid"));
inline const QString CurveLichaamsgewicht =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Curve voor lichaamsgewicht"));
inline const QString AanmaakDatum = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Aanmaak Datum"));

// Words of the horse texts (language resources as this build has them).
inline const QString Geboren = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geboren"));
inline const QString KgDag = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "kg/dag"));
inline const QString GegevensOver = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Gegevens over"));
inline const QString Quarantaine = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Quarantaine "));
inline const QString Dagen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dagen"));
inline const QString Jaar = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Jaar"));
inline const QString ActiefPaard = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Actief paard"));
inline const QString Dekdatum = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dekdatum"));
inline const QString Levert = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Energie-en eiwit leveren"));
inline const QString ConsultantAdvies = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Consultants voederadvies "));

// The page's own texts.
inline const QString NietGenoegTekens = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Niet genoeg tekens "));
inline const QString TeVeelTekens = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Te veel tekens "));
inline const QString UelnMoetHebben =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Het UELN nummer moet hebben 15 characterts "));
inline const QString AllesGewist =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Alle opgeslagen informatie wordt gewist"));
inline const QString Doorgaan = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Doorgaan "));

// The window's own texts.
inline const QString PaardBestaatAl =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paard bestaat al. Geef nieuwe naam"));
inline const QString FouteNaam = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Foute naam"));
inline const QString GeboortejaarVoor = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geboortejaar voor"));
inline const QString MoetBinnenInterval =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Moet binnen de interval liggen"));
inline const QString JongPaardInterval =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geboortedatum voor een jong paard moet binnen de interval liggen"));
inline const QString FoutGewicht = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Fout gewicht"));
inline const QString TeGroteGroei =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Te grote dagelijkse groei (max. 2.0 kg)"));
inline const QString RasOnbekend = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Ras onbekend, geef het verwachte lichaamsgewicht aan van het volwassen dier."));
inline const QString Behandeling = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behandeling "));
inline const QString Week = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Week"));
inline const QString MailCaption = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Mail: "));
inline const QString Subject = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Havrion Mail:"));
inline const QString TeVeelZetmeel =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Waarschuwing: Te veel zetmeel in rantsoen no."));

// A horse file whose meal count the sheet cannot hold.
inline const QString TeVeelMaaltijden =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Het paard heeft %1 maaltijden; het hoogste aantal is %2"));
inline const QString RationGraphicTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behoefte en nütrient hoeveelheid in het rantsoen"));
inline const QString ContributionTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Bijdrage van voeders aan nütrient samenstelling"));
inline const QString BelowRequirement = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Minder dan de behoefte"));
inline const QString Optimal = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Optimaal"));
inline const QString AboveOptimal = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Boven optimaal"));
inline const QString BijdrageAanTotaal =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Bijdrage aan totale hoeveelheid"));
inline const QString InRantsoen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "in rantsoen"));
inline const QString TeVeel = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Te veel"));
inline const QString TeWeinig = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Te weinig"));
inline const QString InOptimaalGebied = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Nütrient in optimaal gebied"));
inline const QString MinimumNietVastgesteld = QStringLiteral(QT_TRANSLATE_NOOP(
    "horsetexts", "Minimum kan niet worde vastgesteld, angezien het paard zelf het nütrient aanmaakt"));
inline const QString NietBepaald = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Niet bepaald"));
inline const QString AndereNutrienten = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Info over andere nütrienten"));
inline const QString SupplyFilePrefix = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "NutrientSupply_"));
inline const QString ContributionFilePrefix = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "NutrientContribution_"));

// Words of the ration graphic (this build's language resources).
inline const QString PageTitle = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Grafiek voor rantsoen"));

// Words of the ration reports (this build's language resources).
inline const QString FeedsAndConditions =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voeders en voorwaarden in rantsoen"));
inline const QString TooLittleSalt =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Te weinig zout in het rantsoen. Geef zout."));
inline const QString RequirementOf = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voorwaarde van"));
inline const QString Nutrients = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Nütrienten"));
inline const QString Balance = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Balans"));
inline const QString Comment = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Commentaar"));
inline const QString OutsideOptimum =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "*: Nütrientgehalte ligt buiten het optimale gebied"));
inline const QString Ok = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "OK"));
inline const QString Value = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Value: "));
inline const QString ProofreadRule = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Syntax error, proofread rule!"));
inline const QString SyntaxErrorSuffix = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", " - Syntax error!"));
inline const QString NoSyntaxErrors = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Syntax errors not detected"));
inline const QString NutrientNo = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", ",  nutrient no "));

// The program's own texts of stables.
inline const QString NyStall = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Ny Stall"));
inline const QString MijnPaard = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Mijn paard"));
inline const QString Kopieer = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kopieer"));
inline const QString StallFolderNotCreatedRights =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "You must have rights for writing to the storage directory!"));
inline const QString StallBadName =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "\"%1\" kan niet de naam van een stal zijn: %2"));
inline const QString BadHorseName =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "\"%1\" kan niet de naam van een paard zijn: %2"));
inline const QString StallRenameTargetExists =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "De stal kan niet hernoemd worden tot \"%1\": %2 bestaat al"));
inline const QString StallRenameFailed =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "De stal \"%1\" kon niet hernoemd worden tot \"%2\" (%3)"));
inline const QString FolderOutside =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "De stalmap %1 ligt buiten de opslagmap"));
inline const QString NotAHorseFile = QStringLiteral(QT_TRANSLATE_NOOP(
    "horsetexts", "\"%1\" kan niet geïmporteerd worden: het is geen paardbestand (de eerste regel noemt geen THest)"));

// The stable window's own texts.
inline const QString StalReedsGedefinieerd =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Stal is reeds gedefinieerd. Geef een andere naam"));
inline const QString AantalMaaltijdenGewijzigd =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Aantal maaltijden is gewijzigd"));
inline const QString SluitAfEnBewaar =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Sluit af en bewaar alle paardendata"));
inline const QString HeropenPaardenSchermen = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Heropen de paarden schermen en verdeel de rantsoenen over de maaltijden"));
inline const QString PaardenOpStal = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paarden op stal"));
inline const QString VerwijderAlle = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Verwijder alle"));
inline const QString Rapport = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Rapport"));
inline const QString Rapporten = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Rapporten"));
inline const QString KiesEerstRapport =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kies eerst een paard of een rapport in de lijst"));
inline const QString GeenRapportenTeVerwijderen =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Er zijn hier geen rapporten om te verwijderen"));
inline const QString RapportWordtGetoond =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dit rapport wordt al getoond"));
inline const QString PaardenInQuarantaine = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paarden in quarantaine "));
inline const QString Behandelingen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behandelingen"));
inline const QString NietVerlangd = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Niet verlangd "));
inline const QString Alle = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Alle"));
inline const QString GeplandTot = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behandelingen zijn gepland tot"));
inline const QString BestaatAl =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "bestaat al! Opgeslagen waarden veranderen?"));
inline const QString LijstVanBehandelingen =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Lijst van behandelingen "));
inline const QString Info = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Info"));
inline const QString VoederHoeveelheid = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voeder hoeveelheid"));
inline const QString MaaltijdMenu = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Maaltijd menu"));
inline const QString Samenvatting =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Samenvatting van paardenrantsoenen"));
inline const QString Other = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Other"));
inline const QString OverzichtPaarden = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Overzicht paarden"));
inline const QString Eigenaar = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Eigenaar"));
inline const QString InformatieEigenaar = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Informatie eigenaar"));
inline const QString KgWeek = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "kg/week"));
inline const QString KgMaand = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "kg/maand"));
inline const QString NietToegekend =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voeder niet toegekend aan rantsoenen"));
inline const QString Beslaan = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Beslaan "));
inline const QString Ontwormen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Ontwormen "));
inline const QString Vaccinatie = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Vaccinatie "));
inline const QString Dierenarts = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dierenarts"));
inline const QString BehandelingDierenarts = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behandeling dierenarts"));
inline const QString BeslaanType = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Beslaan"));
inline const QString Reproductie = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Reproductie"));
inline const QString EigenBehandeling = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Mijn medische behandeling "));
inline const QString Totalenergi = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Totalenergi = "));
inline const QString LaatsteDrieMaanden =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paard is in de laatste 3 maanden van de dracht"));
inline const QString IntensiteitVerminderen =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Intensiteit van de oefeningen dient verminderd te worden!"));

// The program's own texts of treatments (language resources as this build has them).
inline const QString Unknown = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "UnKnown"));
inline const QString Treatmentsystem = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Treatmentsystem"));

// The page's own texts.
inline const QString DataVooraf =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behandeling data vooraf niet toegestaan "));
inline const QString MaximaalAanvaardbaar =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Maximaal aanvaardbaar is "));
inline const QString Nieuwe = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "* nieuwe"));
inline const QString GeefDeDatum =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geef de datum voor de behandeling aan "));
inline const QString Geplande = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geplande "));
inline const QString Gedaan = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Gedaan "));
inline const QString ZoekenOpHetWeb = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Zoeken op het web "));
inline const QString NaamToevoegen =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Naam toevoegen van de behandeling "));

// Words of the treatment reports (language resources as this build has them).
inline const QString Behandelingstype = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behandelingstype "));
inline const QString Naam = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Naam van behandeling"));
inline const QString Opmerkingen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Opmerkingen "));
inline const QString Kosten = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kosten "));

// The texts of the last recorded gain of a young horse.
inline const QString LaatsteGewichtstoename =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Laatste gewichtstoename"));
inline const QString Borstomvang = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Borstomvang"));
inline const QString Groeicurve = QStringLiteral(QT_TRANSLATE_NOOP(
    "horsetexts", "Groeicurve. Rode cirkels: waargenomen lichaamsgewicht. Oranje driehoek: theoretische gewicht "));
inline const QString Vekthjelp = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", " Vekthjelp "));

inline const QString BehandelingEerstOpslaan =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Sla de behandeling eerst op of annuleer ze"));
inline const QString GeenBehandelingen =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dit paard heeft nog geen behandelingen"));
inline const QString EerstVoederlijstTonen =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Toon eerst een voederlijst om uit te kiezen"));
inline const QString KiesEerstWeidevoer =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kies eerst een weidevoer uit de voederlijst"));
inline const QString GeenAndereVoederlijsten =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Er zijn geen andere voederlijsten om uit te kiezen"));
inline const QString VulEerstEigenaarIn =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Vul eerst de naam van de eigenaar in"));
inline const QString GeenAfwijkingenPerVoedingsstof = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Dit paard heeft geen behoefte per voedingsstof om de afwijking van te tonen"));
// Texts the windows share with the horse window's captions and reports.
inline const QString NieuweNaam = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Nieuwe naam"));
inline const QString Toon = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Toon"));
inline const QString Help = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Help"));
inline const QString Bloedtype = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Bloedtype"));
inline const QString DubbelklikBlauw =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dubbelklik de blauwe markering voor selectie"));
inline const QString DubbelklikOmTeSelecteren =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dubbelklik om te selecteren"));
inline const QString Gewichtshelp = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Gewichtshelp"));
inline const QString Print = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Print"));
inline const QString Sluiten = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Sluiten"));
inline const QString ToonRapport = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Toon rapport"));
inline const QString UelnCaption =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Universeele paarden identificatienummer "));
inline const QString ArbeidsOfTraining =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Arbeids- of trainingsintensiteit"));
inline const QString PaardInDeWei = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paard in de wei"));
inline const QString Ras = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Ras"));

inline const QString PaardZonderStal =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Het paard hoort bij geen stal: "));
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

// The date form of the weighing grid's date cells and of the weight chart's date axis (the
// language resource "dd-mm-yyyy", in Qt's notation): the same in every locale.
inline const QString WeighingDateFormat = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "dd-MM-yyyy"));

// Messages about files, folders and pages that could not be written, read or shown.
inline const QString RapportZonderMap =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Het rapport is niet geschreven: het paard %1 heeft geen map"));
inline const QString BehandelrapportZonderLijst = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Het behandelingsrapport is niet geschreven: het paard heeft geen lijst"));
inline const QString BehandelpaginaZonderMap = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "De behandelingspagina is niet geschreven: het paard %1 heeft geen map"));
inline const QString BehandelrapportZonderPaard = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Het behandelingsrapport is niet geschreven: de lijst hoort bij geen paard"));
inline const QString BehandelrapportZonderMap = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Het behandelingsrapport is niet geschreven: het paard %1 heeft geen map"));
inline const QString AfbeeldingNietGecodeerd = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Kan de afbeelding %1 niet schrijven: ze kon niet gecodeerd worden"));
inline const QString AfbeeldingNietGeschreven =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kan de afbeelding %1 niet schrijven: %2"));
inline const QString GeenBehoeften = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", ": geen behoeften"));
inline const QString BestandNietVerwijderd =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", ": het bestand kan niet verwijderd worden"));
inline const QString KanNietCoderen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "kan %1 niet coderen"));
inline const QString StalrapportZonderMap = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Het rapport is niet geschreven: de stal %1 heeft geen bruikbare map"));
inline const QString GeenEigenPagina =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geen pagina van het programma zelf: %1"));
inline const QString GeenPlaatsVoorPagina =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geen plaats voor de pagina %1"));
inline const QString VoederbordZonderMap =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Het voederbord is niet geschreven: het paard %1 heeft geen map"));
inline const QString GeenEindigGetal =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Resultaat is geen eindig getal"));

inline const QString UitdrukkingTeDiep =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "De uitdrukking is te diep genest"));
inline const QString GeenAfbeelding = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "er is geen afbeelding"));

}  // namespace havrion::horsetexts
