// The texts of horsetexts.h, each defined here once: defined in the header, every file that
// includes it would build its own copy of each text, guarded, when the program starts.

#include "horses/horsetexts.h"

namespace havrion::horsetexts {

// QT_TRANSLATE_NOOP hands back its second argument unchanged and merely marks it for Qt's lupdate
// under the context "horsetexts". The constant therefore holds the source text as written here. A
// translated text needs a lookup with the same context and the same string, letter for letter, so
// editing a text also cuts it loose from its existing translations. These objects are built at
// start-up, and the order of that across source files is not fixed: a namespace-scope initialiser
// in another file must not read them.
const QString Paard = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paard"));
// The space at the end belongs to the text, so what follows can be joined straight on. Paard above
// has none; HorseResetCaption brings its own space when it adds the arrow and the category.
const QString Paarden = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paarden "));
const QString Behoefte = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behoefte"));
// Holds a bare "<", so it has to be escaped wherever it is put into HTML.
const QString VektUnderNull = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Bodyweight < 0 kg, Check weight table!"));
// Ends in a dash and a space, ready for the subject that follows it.
const QString ShopMailRelevant = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Relevante informatie - "));
const QString GeenSelectie = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geen selectie"));
const QString LichGewicht = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Lich.gewicht"));
// HorseResetCaption returns this text and HoeveelheidVoedsel for the two feed resets, and
// HorseResetQuestion puts the same caption into its question. For the amounts and a horse named
// Bella that gives: Reset waarden: Hoeveelheid voedsel "Bella" ? The colon, the quotes and the
// spaces come from that function, so none belong in these texts.
const QString GeselecteerdeVoeders = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geselecteerde voeders"));
const QString HoeveelheidVoedsel = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Hoeveelheid voedsel"));
const QString ResetWaarden = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Reset waarden"));
const QString RantsoenInHetKort = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Rantsoen in het kort "));
const QString SelecteerVoeders = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Selecteer voeder(s)"));
const QString Selecteer = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Selecteer"));
const QString KostenVoedermix = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kosten voedermix"));
const QString Herplaats = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Herplaats"));
const QString GeenVoedersGeselecteerd = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geen voeders geselecteerd"));
const QString VoegToeAanVoederlijst = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voeg toe aan voederlijst"));
const QString Opgeslagen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Opgeslagen"));
const QString DubbelklikOmTeTonen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dubbelklik om te tonen"));
const QString NietOpStallijst = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voeder staat niet op stalvoederlijst"));
const QString Inkluderen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Inkluderen van voeder?"));
// Complete with its exclamation mark and a trailing space, so another sentence can follow
// directly.
const QString RuwvoerOntbreekt = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Ruwvoer ontbreekt in het rantsoen! "));
const QString Minstens = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Minstens"));
const QString WeidegrasGeselecteerd =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "U heeft geselecteerd weidegras als ruwvoer"));
const QString VoerGraastijdIn = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voer graastijd in"));
const QString Hooi = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Hooi"));
const QString Stro = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Stro"));
const QString Voordroogkuil = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voordroogkuil"));
const QString HogeKwaliteit = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Hoge kwaliteit"));
const QString GemiddeldeKwaliteit = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Gemiddelde kwaliteit"));
const QString SlechteKwaliteit = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Slechte kwaliteit"));
const QString Weidegras = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Weidegras"));
// States the rule that a grazing horse can have one pasture feed at most, so it fits the moment a
// second one is picked.
const QString TweeWeidegrassen = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "NB! Voor een grazend paard kan alleen en weidegras worden geselecteerd"));
const QString SjabloonNietGevonden =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Sjabloon voeder niet gevonden. U kunt het voeder later creeren"));
const QString StelVoor = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Havrion stelt voor"));
const QString PasHoeveelhedenAan =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Pas hoeveelheden aan en selecteer aanvullende krachtvoeders"));
// DiaryPrintTitle adds ": " and the horse's name, giving for example "Journaal: Bella".
const QString Journaal = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Journaal"));
// Meant to stand before CannotSave2 with the subject in between. The spacing is in the texts, two
// spaces at the end here and one at the start of the second, so the subject is joined on without
// any extra.
const QString CannotSave1 = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Error: Cannot save  "));
const QString CannotSave2 =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", " in normal stable directory. Saving Cancelled!"));
// Works with FolderNotCreated2 in the same way: "Error: Storage directory for " + "Bella" + "
// could not be created" reads as one sentence with no added spaces.
const QString FolderNotCreated1 = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Error: Storage directory for "));
const QString FolderNotCreated2 = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", " could not be created"));
const QString FolderNotCreatedPath = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Path: "));
const QString FolderNotCreatedRights =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Check your rights for writing to the storage directory!"));
const QString FolderNotCreatedAdmin = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Try to use the \"Run as Administrator\" option when starting Havrion"));
// Says that the category has already been set to maintenance, so it is true only when shown
// together with that switch. The two messages below make the same promise for a pregnancy or a
// lactation that is too long: a caller that shows one without changing the category misinforms the
// user.
const QString TooOld = QStringLiteral(QT_TRANSLATE_NOOP(
    "horsetexts", "Paard te oud voor de geselecteerde categorie. Automatisch tot onderhoud herdefinieerd"));
const QString PregnancyTooLong =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Te lange dracht! Pas aan; onderhoud is geselecteerd"));
const QString LactationTooLong =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Te lange lactatie periode! Onderhoud is geselecteerd"));
// The five shop mail texts from here to ShopMailLine5 each end in a space, so they can be joined
// into running text without separators. Where they are set on lines of their own the space does no
// harm.
const QString ShopMailLine1 = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "U hebt een email ontvangen van Havrion met data over rantsoen en paard "));
const QString ShopMailLine2 = QStringLiteral(QT_TRANSLATE_NOOP(
    "horsetexts",
    "U moet de bestanden opslaan op uw eigen computer. U kunt de rantsoen gegevens openen en uitprinten. "));
// Ends in a colon and a space because the home page's address is expected right after it.
const QString ShopMailHomePage =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voor meer informatie, ga naar onze homepage: "));
const QString ShopMailLine4 =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Wij hopen dat u nut hebt gehad van Havrion! "));
const QString ShopMailLine5 =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Meet een vriendlijke groet van het Havrion team. "));
const QString Afbreken = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Afbreken"));
// The unit is part of the caption, so the figure shown or typed beside it has to be in hours per
// day.
const QString Graastijd = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Graastijd (uren/dag)"));
// This text, TeveelRuwvoer and RuwvoerAcceptabel cover the three outcomes of a roughage check: too
// little, too much and acceptable. The first two already contain the advice to raise or lower the
// amount, so no separate instruction is needed.
const QString TeWeinigRuwvoer =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Niet genoeg ruwvoer. Verhoog hoeveelheid!"));
const QString TeveelRuwvoer = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Teveel ruwvoer. Verlaag hoeveelheid!"));
const QString RuwvoerAcceptabel = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Hoeveelheid ruwvoer acceptabel"));
const QString Graan = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Graan"));
// Contains accented letters. QStringLiteral builds UTF-16 while compiling, so the compiler has to
// read this file in the encoding it is saved in; otherwise the letters are damaged without any
// error. The same holds for the texts below with "ü" and "ï".
const QString KrachtvoerFrans = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "A. concentré composé,"));
const QString Opname = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Opname"));
const QString Totaal = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Totaal"));
const QString Status = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Status"));
const QString Advies = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Advies"));
const QString Verhouding = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Verhouding"));
const QString SelecteerWeidegras = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Selecteer weidegras!"));
const QString Geel = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geel "));
const QString AantalMaaltijden = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Aantal maaltijden"));
const QString Voedering = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voedering"));
// Tells the reader that amounts are in kg unless something else is stated, so a figure in another
// unit needs its unit written beside it.
const QString HoeveelheidInKg =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Hoeveelheid in kg als niet anders wordt aangegeven"));
const QString Trainingsintensiteit = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Trainingsintensiteit"));
const QString PaardenType = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paarden type"));
const QString MeerInformatie = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Meer informatie"));
const QString Geboortedatum = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geboortedatum"));
const QString Toename = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Toename"));
// BreedWeightHint puts the colon and the weight after it, so a colon here would show twice.
const QString VerwachtVolwassenGewicht = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Verwacht volwassen gewicht"));
// The 25% is fixed text and not filled in from the calculation. Whoever changes the increase for
// fast growth has to change this sentence and its translations as well.
const QString Snel = QStringLiteral(QT_TRANSLATE_NOOP(
    "horsetexts", "Een snelle gewichtstoename is gekozen: De Energievoorziening is met 25% toegenomen"));
// Here too the percentage, 10%, is written out and has to follow the increase that is really
// applied.
const QString Actief = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Hoger activiteitsniveau geselecteerd. Energiebehoefte toegenomen met 10%"));
const QString Maand = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "maand"));
const QString MaandenDrachtig = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Aantal maanden drachtig"));
const QString TeVet = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paard is te vet. Energiebhoefte is gereduceerd"));
const QString TeMager =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paard is te mager. Energiebehoefte is toegenomen"));
const QString Eenheid = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Eenheid"));
const QString CurveLichaamsgewicht = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Curve voor lichaamsgewicht"));
const QString AanmaakDatum = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Aanmaak Datum"));
const QString Geboren = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geboren"));
const QString KgDag = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "kg/dag"));
const QString GegevensOver = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Gegevens over"));
const QString Quarantaine = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Quarantaine "));
const QString Dagen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dagen"));
const QString Jaar = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Jaar"));
const QString ActiefPaard = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Actief paard"));
// NewMatingHint uses it as the label of the second line and adds the space before the date itself.
const QString Dekdatum = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dekdatum"));
const QString Levert = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Energie-en eiwit leveren"));
const QString ConsultantAdvies = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Consultants voederadvies "));
// UelnProblemText shows this for a number shorter than UelnLength and TeVeelTekens for a longer
// one, each followed by a carriage return and UelnMoetHebben. A number of 14 characters therefore
// gives this text on the first line and the required length on the second.
const QString NietGenoegTekens = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Niet genoeg tekens "));
const QString TeVeelTekens = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Te veel tekens "));
// The 15 repeats UelnLength as plain text. If that constant changes, this sentence keeps the old
// number until it is edited too.
const QString UelnMoetHebben =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Het UELN nummer moet hebben 15 characterts "));
// First line of ClearDiaryQuestion, which sets Doorgaan and a question mark below it. Since
// Doorgaan ends in a space, the second line reads "Doorgaan ?".
const QString AllesGewist = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Alle opgeslagen informatie wordt gewist"));
const QString Doorgaan = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Doorgaan "));
const QString PaardBestaatAl = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paard bestaat al. Geef nieuwe naam"));
const QString FouteNaam = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Foute naam"));
const QString GeboortejaarVoor = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geboortejaar voor"));
const QString MoetBinnenInterval = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Moet binnen de interval liggen"));
const QString JongPaardInterval =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geboortedatum voor een jong paard moet binnen de interval liggen"));
const QString FoutGewicht = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Fout gewicht"));
// The limit of 2.0 kg a day is literal text, so it has to be kept equal to the limit the growth
// check uses.
const QString TeGroteGroei = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Te grote dagelijkse groei (max. 2.0 kg)"));
// BreedWeightHint shows this after the horse's name when it has neither a breed row nor a breed
// name. With a name but no row it shows the expected weight instead.
const QString RasOnbekend = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Ras onbekend, geef het verwachte lichaamsgewicht aan van het volwassen dier."));
const QString Behandeling = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behandeling "));
const QString Week = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Week"));
const QString MailCaption = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Mail: "));
const QString Subject = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Havrion Mail:"));
// Stops at "no." without a space, so a number joined straight on would touch the point.
const QString TeVeelZetmeel =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Waarschuwing: Te veel zetmeel in rantsoen no."));
// %1 is the horse's number of meals and %2 the highest number allowed. QString::arg fills the
// lowest place first, so the order of the values matters: 7 and then 6 gives "Het paard heeft 7
// maaltijden; het hoogste aantal is 6".
const QString TeVeelMaaltijden =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Het paard heeft %1 maaltijden; het hoogste aantal is %2"));
const QString RationGraphicTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behoefte en nütrient hoeveelheid in het rantsoen"));
const QString ContributionTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Bijdrage van voeders aan nütrient samenstelling"));
const QString BelowRequirement = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Minder dan de behoefte"));
const QString Optimal = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Optimaal"));
const QString AboveOptimal = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Boven optimaal"));
const QString BijdrageAanTotaal = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Bijdrage aan totale hoeveelheid"));
const QString InRantsoen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "in rantsoen"));
const QString TeVeel = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Te veel"));
const QString TeWeinig = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Te weinig"));
const QString InOptimaalGebied = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Nütrient in optimaal gebied"));
// Explains a missing minimum: the horse makes the nutrient itself, so no lower limit can be set.
// It is not a warning of a shortage.
const QString MinimumNietVastgesteld = QStringLiteral(QT_TRANSLATE_NOOP(
    "horsetexts", "Minimum kan niet worde vastgesteld, angezien het paard zelf het nütrient aanmaakt"));
const QString NietBepaald = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Niet bepaald"));
const QString AndereNutrienten = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Info over andere nütrienten"));
// Both file prefixes end in the underscore that separates them from the rest of the name. They
// contain no character that Windows forbids in a file name, and a changed or translated prefix has
// to keep to that.
const QString SupplyFilePrefix = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "NutrientSupply_"));
const QString ContributionFilePrefix = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "NutrientContribution_"));
const QString PageTitle = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Grafiek voor rantsoen"));
const QString FeedsAndConditions =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voeders en voorwaarden in rantsoen"));
const QString TooLittleSalt =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Te weinig zout in het rantsoen. Geef zout."));
const QString RequirementOf = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voorwaarde van"));
const QString Nutrients = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Nütrienten"));
const QString Balance = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Balans"));
const QString Comment = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Commentaar"));
// Legend for an asterisk, so the rows it explains have to be marked with that same sign.
const QString OutsideOptimum =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "*: Nütrientgehalte ligt buiten het optimale gebied"));
const QString Ok = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "OK"));
const QString Value = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Value: "));
const QString ProofreadRule = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Syntax error, proofread rule!"));
// Starts with a space and a dash because it is a suffix: it goes directly behind the text that has
// the error.
const QString SyntaxErrorSuffix = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", " - Syntax error!"));
const QString NoSyntaxErrors = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Syntax errors not detected"));
// A connecting piece with its own comma and spaces on both sides, so the texts before and after it
// are joined without separators.
const QString NutrientNo = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", ",  nutrient no "));
const QString NyStall = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Ny Stall"));
const QString MijnPaard = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Mijn paard"));
const QString Kopieer = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kopieer"));
const QString StallFolderNotCreatedRights =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "You must have rights for writing to the storage directory!"));
// %1 takes the refused name and %2 the reason. Both are best given in one arg() call: in a chain
// of calls, a name that itself contains "%2" would have the reason put into it as well.
// BadHorseName below has the same two places.
const QString StallBadName =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "\"%1\" kan niet de naam van een stal zijn: %2"));
const QString BadHorseName =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "\"%1\" kan niet de naam van een paard zijn: %2"));
// %1 is the name asked for and %2 whatever already exists under it, so the message can show the
// full folder and not just the name.
const QString StallRenameTargetExists =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "De stal kan niet hernoemd worden tot \"%1\": %2 bestaat al"));
// Three places in this order: the present name, the name asked for, and the cause between
// brackets. Swapping the first two would report the renaming backwards.
const QString StallRenameFailed =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "De stal \"%1\" kon niet hernoemd worden tot \"%2\" (%3)"));
// Expresses the rule that a stable's folder has to lie inside the storage folder; %1 is the folder
// that does not.
const QString FolderOutside = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "De stalmap %1 ligt buiten de opslagmap"));
// Gives the test for an import: the first line of the file has to mention THest. %1 is the file
// that failed it.
const QString NotAHorseFile = QStringLiteral(QT_TRANSLATE_NOOP(
    "horsetexts", "\"%1\" kan niet geïmporteerd worden: het is geen paardbestand (de eerste regel noemt geen THest)"));
const QString StalReedsGedefinieerd =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Stal is reeds gedefinieerd. Geef een andere naam"));
// This text and the two after it, SluitAfEnBewaar and HeropenPaardenSchermen, describe one
// sequence: the number of meals has changed, close and save all horses, then reopen their windows
// and divide the rations again. The order matters to the user, as the rations are divided only
// after reopening.
const QString AantalMaaltijdenGewijzigd =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Aantal maaltijden is gewijzigd"));
const QString SluitAfEnBewaar = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Sluit af en bewaar alle paardendata"));
const QString HeropenPaardenSchermen = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Heropen de paarden schermen en verdeel de rantsoenen over de maaltijden"));
const QString PaardenOpStal = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paarden op stal"));
const QString VerwijderAlle = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Verwijder alle"));
const QString Rapport = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Rapport"));
const QString Rapporten = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Rapporten"));
const QString KiesEerstRapport =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kies eerst een paard of een rapport in de lijst"));
const QString GeenRapportenTeVerwijderen =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Er zijn hier geen rapporten om te verwijderen"));
const QString RapportWordtGetoond = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dit rapport wordt al getoond"));
const QString PaardenInQuarantaine = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paarden in quarantaine "));
const QString Behandelingen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behandelingen"));
const QString NietVerlangd = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Niet verlangd "));
const QString Alle = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Alle"));
const QString GeplandTot = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behandelingen zijn gepland tot"));
// Begins in lower case because it continues a sentence that opens with the name of what exists.
// The caller supplies that name and the space after it. It ends as a question about overwriting
// stored values, so it needs an answer and is no plain notice.
const QString BestaatAl = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "bestaat al! Opgeslagen waarden veranderen?"));
const QString LijstVanBehandelingen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Lijst van behandelingen "));
const QString Info = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Info"));
const QString VoederHoeveelheid = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voeder hoeveelheid"));
const QString MaaltijdMenu = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Maaltijd menu"));
const QString Samenvatting = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Samenvatting van paardenrantsoenen"));
const QString Other = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Other"));
const QString OverzichtPaarden = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Overzicht paarden"));
const QString Eigenaar = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Eigenaar"));
const QString InformatieEigenaar = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Informatie eigenaar"));
const QString KgWeek = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "kg/week"));
const QString KgMaand = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "kg/maand"));
const QString NietToegekend = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Voeder niet toegekend aan rantsoenen"));
// Differs from BeslaanType below only by the space at its end. As strings the two are not equal,
// and each has its own entry in the translations, so one cannot stand in for the other in a
// comparison or a lookup.
const QString Beslaan = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Beslaan "));
const QString Ontwormen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Ontwormen "));
const QString Vaccinatie = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Vaccinatie "));
const QString Dierenarts = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dierenarts"));
const QString BehandelingDierenarts = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behandeling dierenarts"));
const QString BeslaanType = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Beslaan"));
const QString Reproductie = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Reproductie"));
const QString EigenBehandeling = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Mijn medische behandeling "));
// Includes the equals sign and the space after it; the value follows directly.
const QString Totalenergi = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Totalenergi = "));
const QString LaatsteDrieMaanden =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paard is in de laatste 3 maanden van de dracht"));
const QString IntensiteitVerminderen =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Intensiteit van de oefeningen dient verminderd te worden!"));
const QString Unknown = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "UnKnown"));
const QString Treatmentsystem = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Treatmentsystem"));
// MaximaalAanvaardbaar below ends in a space as well, so this sentence, that one and the limit can
// be strung together as they are.
const QString DataVooraf = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behandeling data vooraf niet toegestaan "));
const QString MaximaalAanvaardbaar = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Maximaal aanvaardbaar is "));
const QString Nieuwe = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "* nieuwe"));
const QString GeefDeDatum = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geef de datum voor de behandeling aan "));
const QString Geplande = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geplande "));
const QString Gedaan = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Gedaan "));
const QString ZoekenOpHetWeb = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Zoeken op het web "));
const QString NaamToevoegen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Naam toevoegen van de behandeling "));
const QString Behandelingstype = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Behandelingstype "));
// Has no space at its end, unlike Behandelingstype before it and Opmerkingen and Kosten after it.
// Code that joins a value to these labels has to add the space for this one.
const QString Naam = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Naam van behandeling"));
const QString Opmerkingen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Opmerkingen "));
const QString Kosten = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kosten "));
const QString LaatsteGewichtstoename = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Laatste gewichtstoename"));
const QString Borstomvang = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Borstomvang"));
// Names the colours and shapes of the growth curve: red circles for observed weights, an orange
// triangle for the theoretical one. A change to how the curve is drawn has to be made in this
// legend too.
const QString Groeicurve = QStringLiteral(QT_TRANSLATE_NOOP(
    "horsetexts", "Groeicurve. Rode cirkels: waargenomen lichaamsgewicht. Oranje driehoek: theoretische gewicht "));
const QString Vekthjelp = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", " Vekthjelp "));
// GenerateTreeHint tests for an open editor first, so this text is given even when the horse has
// no treatments. GeenBehandelingen comes up only once the editor is closed and the count is 0 or
// less.
const QString BehandelingEerstOpslaan =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Sla de behandeling eerst op of annuleer ze"));
const QString GeenBehandelingen =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dit paard heeft nog geen behandelingen"));
// PastureButtonHint gives this one before KiesEerstWeidevoer, because a pasture feed can be chosen
// only from a list that is shown.
const QString EerstVoederlijstTonen =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Toon eerst een voederlijst om uit te kiezen"));
const QString KiesEerstWeidevoer =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kies eerst een weidevoer uit de voederlijst"));
const QString GeenAndereVoederlijsten =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Er zijn geen andere voederlijsten om uit te kiezen"));
// OwnerRegisterHint returns it for an empty name and for one made of spaces alone.
const QString VulEerstEigenaarIn =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Vul eerst de naam van de eigenaar in"));
// PercentageToggleHint returns it when there are no nutrient lines, that is for a count of 0 or
// less.
const QString GeenAfwijkingenPerVoedingsstof = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Dit paard heeft geen behoefte per voedingsstof om de afwijking van te tonen"));
const QString NieuweNaam = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Nieuwe naam"));
const QString Toon = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Toon"));
const QString Help = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Help"));
const QString Bloedtype = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Bloedtype"));
const QString DubbelklikBlauw =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dubbelklik de blauwe markering voor selectie"));
const QString DubbelklikOmTeSelecteren = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Dubbelklik om te selecteren"));
const QString Gewichtshelp = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Gewichtshelp"));
const QString Print = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Print"));
const QString Sluiten = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Sluiten"));
const QString ToonRapport = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Toon rapport"));
const QString UelnCaption = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Universeele paarden identificatienummer "));
const QString ArbeidsOfTraining = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Arbeids- of trainingsintensiteit"));
const QString PaardInDeWei = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Paard in de wei"));
// BreedCaption shows this once a breed name is present, and SelecteerRasEnFoto while it is empty.
const QString Ras = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Ras"));
const QString PaardZonderStal = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Het paard hoort bij geen stal: "));
const QString GeenBruikbareNaam = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geen bruikbare naam: "));
const QString HernoemenBestaatAl = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kan niet hernoemen; bestaat al: "));
const QString HernoemenMislukt = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kan niet hernoemen: "));
const QString MapNietVerwijderd = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kan de map niet verwijderen: "));
const QString DagboekNietGeschreven =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kan het dagboekbestand niet schrijven: "));
const QString OmschrijvingZonderSlash =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Een omschrijving mag geen \"/\" of \"\\\" bevatten."));
const QString OmschrijvingZonderPunten =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Een omschrijving mag geen \"..\" bevatten."));
const QString PaardZonderMap =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Het paard heeft geen map om het rapport in te bewaren."));
// A pattern for Qt's date functions and not a text to show. Upper-case MM is the month, where mm
// would mean minutes; 5 March 2024 becomes 05-03-2024. Because it is marked for translation, a
// translator may reorder the parts but has to keep the pattern letters.
const QString WeighingDateFormat = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "dd-MM-yyyy"));
const QString RapportZonderMap =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Het rapport is niet geschreven: het paard %1 heeft geen map"));
// LagTreatmentMailFil returns this when the list report is asked for and the source has no
// treatment list, which is also the case after the horse is gone. No name is available for certain
// at that point, and the text has no place for one.
const QString BehandelrapportZonderLijst = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Het behandelingsrapport is niet geschreven: het paard heeft geen lijst"));
// LagTreatmentMailFil fills %1 with the horse's name when the path of report 7 is empty.
const QString BehandelpaginaZonderMap = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "De behandelingspagina is niet geschreven: het paard %1 heeft geen map"));
const QString BehandelrapportZonderPaard = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Het behandelingsrapport is niet geschreven: de lijst hoort bij geen paard"));
const QString BehandelrapportZonderMap = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Het behandelingsrapport is niet geschreven: het paard %1 heeft geen map"));
const QString AfbeeldingNietGecodeerd = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Kan de afbeelding %1 niet schrijven: ze kon niet gecodeerd worden"));
// %1 is the picture and %2 the cause, which stands after a colon. AfbeeldingNietGecodeerd above
// has no second place because it states its cause itself.
const QString AfbeeldingNietGeschreven =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Kan de afbeelding %1 niet schrijven: %2"));
// Starts with the colon, so it is joined directly to the name it speaks of: "Bella" becomes
// "Bella: geen behoeften". BestandNietVerwijderd below is built the same way.
const QString GeenBehoeften = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", ": geen behoeften"));
const QString BestandNietVerwijderd =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", ": het bestand kan niet verwijderd worden"));
// Lower case at the start and no full stop, so that it can serve as the cause inside a longer
// message. GeenAfbeelding at the end of this group has the same form.
const QString KanNietCoderen = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "kan %1 niet coderen"));
const QString StalrapportZonderMap = QStringLiteral(
    QT_TRANSLATE_NOOP("horsetexts", "Het rapport is niet geschreven: de stal %1 heeft geen bruikbare map"));
const QString GeenEigenPagina =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geen pagina van het programma zelf: %1"));
const QString GeenPlaatsVoorPagina = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Geen plaats voor de pagina %1"));
const QString VoederbordZonderMap =
    QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Het voederbord is niet geschreven: het paard %1 heeft geen map"));
// A result that is not finite is an infinity or not-a-number, such as a floating-point division by
// zero gives.
const QString GeenEindigGetal = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Resultaat is geen eindig getal"));
const QString UitdrukkingTeDiep = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "De uitdrukking is te diep genest"));
const QString GeenAfbeelding = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "er is geen afbeelding"));

// Asks for breed and picture together, since BreedCaption uses it as long as no breed has been
// chosen.
const QString SelecteerRasEnFoto = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Selecteer ras en foto"));
// NewMatingHint shows it alone without a valid foaling date. With one, a second line follows with
// Dekdatum and the day ten days later: a foaling on 1 May shows 11 May.
const QString NieuweDatumVoorDekken = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Nieuwe datum voor dekken"));
// Opens YoungTrainingHint, which adds ": " and then three training names with +20%, +40% and +60%.
// Those percentages stand in that function and not in this text.
const QString Energiebehoefte = QStringLiteral(QT_TRANSLATE_NOOP("horsetexts", "Energiebehoefte"));

}  // namespace havrion::horsetexts
