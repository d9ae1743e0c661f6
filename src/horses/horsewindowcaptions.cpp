/*
 * Builds the ordered list of texts for the horse window's controls, pairing each control name with
 * a caption, a tool tip, item texts or several of these. Small helpers make one entry apiece and
 * leave unset the parts they are not given. The main function strings these entries together page
 * by page from shared text constants, national tables, preferences and the given horse. The horse
 * is only read and nothing is kept between calls, so a change to it shows up only in a list built
 * afterwards.
 */
#include "horses/horsewindowcaptions.h"

#include "feeds/feedtexts.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"

namespace havrion {

namespace {

const QString blank = QStringLiteral(" ");
// Splits a text into lines, as in the mating hint and the registration number label. These texts
// count on the displaying side to break at a lone carriage return.
const QString CR = QStringLiteral("\r");

// Literals here hold characters outside ASCII, as in "Nütrient", so they are decoded explicitly as
// UTF-8; a Latin-1 conversion would turn ü into two wrong letters.
QString s(const char *text) { return QString::fromUtf8(text); }

// The braces fill HorseControlText in declaration order: control, caption, hint, items. Reordering
// the struct would silently swap caption and hint, since both have the same type. A nullopt hint
// means "not given", which differs from an empty one.
HorseControlText caption(const char *control, const QString &text) { return {s(control), text, std::nullopt, {}}; }
// Mirror of caption(): the caption stays unset, so an entry that needs only a tool tip does not
// carry an empty text that could be taken for a caption.
HorseControlText hint(const char *control, const QString &text) { return {s(control), std::nullopt, text, {}}; }
// An empty QString passed as text still counts as a caption that is present, as for
// btnEditTreatments and btnResetTreatment. Using hint() for those two would leave their caption
// unset instead of empty.
HorseControlText both(const char *control, const QString &text, const QString &tip)
{
    return {s(control), text, tip, {}};
}
// Adds radio group items to an entry already made by caption() or both(). The entry comes in by
// value and the changed copy is handed back, which lets the calls nest inside one long chain.
HorseControlText withItems(HorseControlText text, const QStringList &items)
{
    text.items = items;
    return text;
}

}  // namespace

// The order matters to a radio group, where an item is known by its position: 0 is normal and 1 is
// high. The same list fills rgOnsketVekstHastighet below, so the wording and order are kept in one
// place.
QStringList HorseGrowthRateItems() { return {s("Normaal"), s("Hoog")}; }

// The horse decides four entries: the hint of btnNewMating uses its foaling date, lblRase its
// breed name, lblSisteTilvekst the text from ForrigeTilvekstStreng(), and lblMealTimes its meals.
// After changing one of these values a caller has to ask for the list again, because the strings
// are finished copies with no link back to the horse.
QList<HorseControlText> HorseWindowControlTexts(const THest &horse)
{
    // The tables are read by fixed positions: work names 0 to 3, young training names 1 to 3 and
    // category name 1. For a position that does not exist value() gives an empty string, so a
    // short table leaves gaps in the texts.
    const NationalTables &tables = nationalTables();
    // Shared by the copy buttons for body weights, requirement, ration and treatments. The last
    // two put a word for their own content in front of it.
    const QString copyPage = s("Kopieer grafische pagina naar clipbord");
    const QString doubleClickSelect = horsetexts::DubbelklikOmTeSelecteren;
    const QString feeds = feedtexts::VoederS;
    const QString intensity = horsetexts::ArbeidsOfTraining;
    const QString energyNeed = s("Energiebehoefte");
    const QString treatment = horsetexts::Behandeling;

    // The first entries are built in place and the rest are appended, so the list order is the
    // order written here. Put a new entry beside the others of its page.
    QList<HorseControlText> texts = {
        // Frame and horse page.
        caption("rgblodstype", blank + horsetexts::Bloedtype + blank),
        caption("grbTrening", blank + intensity + blank),
        caption("lbsEnergiBehov", energyNeed + QLatin1Char(':')),
        caption("lbsRasjonsEnergi", s("Rantsoen voorziet in") + QLatin1Char(':')),
        hint("lbl0", horsetexts::DubbelklikBlauw),
    };
    // The array and WorkNames run side by side: lblLett takes name 0, lblModerat 1, lblHard 2 and
    // lblIntens 3. The loop bound is the array's length written out, so a fifth label needs both
    // changed.
    const char *intensityLabels[] = {"lblLett", "lblModerat", "lblHard", "lblIntens"};
    for (int i = 0; i < 4; ++i)
        texts << both(intensityLabels[i], tables.WorkNames.value(i), horsetexts::DubbelklikBlauw);

    // The hint names only positions 1 to 3, while the radio group receives the whole table,
    // position 0 included. With names A, B and C the hint ends in "A +20%, B +40%, C +60%". The
    // percentages are plain text, so nothing here ties them to a calculation.
    const QString youngTraining1 = tables.YoungTrainingNames.value(1);
    const QString youngTraining2 = tables.YoungTrainingNames.value(2);
    const QString youngTraining3 = tables.YoungTrainingNames.value(3);
    QString matingHint = s("Nieuwe datum voor dekken");
    // Ten days after foaling is the first day that MatingCountsAfterFoaling accepts, since it asks
    // for more than nine: a foaling on 1 May puts 11 May on the second line. Change the ten
    // together with that limit, or the hint will name a day the rules do not take. Without a valid
    // foaling date there is nothing to count from, and the hint keeps one line.
    if (horse.PartusDato().isValid())
        matingHint += CR + horsetexts::Dekdatum + blank + ShownDate(horse.PartusDato().addDays(10));

    // One expression runs from here to the last treatment entry. Control names are plain strings
    // that the compiler cannot check, so renaming a control in the window means renaming it here
    // too. Two choices sit inside the chain: lblRase asks for a breed and photo while the breed
    // name is empty and shows the plain breed label once it is set, and the hint of btnHelp_Starch
    // follows the language number in the preferences at the time of the call.
    texts << caption("btnClose", horsetexts::Sluiten) << caption("btnUpdateHorse", s("Update"))
          << caption("btnSave", foundationtexts::Opslaan)
          // Definition page. The name label keeps its own caption: the texts give it
          // "Eigenaar", which would name the horse's name field after its owner.
          << caption("lblRase", horse.RaseNavn().isEmpty() ? s("Selecteer ras en foto") : horsetexts::Ras)
          << caption("lblHesteEierNavn", s("Eigenaar paard")) << caption("btnVelgBilde", s("Selecteer foto"))
          << caption("btnFjernBilde", foundationtexts::Verwijder + blank + LowerFirst(s("Foto")))
          << caption("lblDrektighetsMnd", horsetexts::MaandenDrachtig)
          << caption("lblLaktasjonsmnd", s("Lactatiemaand"))
          << caption("lblForventetVoksenvekt", horsetexts::VerwachtVolwassenGewicht)
          << caption("lblDagensVekt", horsetexts::LichGewicht) << caption("lblFodselsDato", horsetexts::Geboortedatum)
          << caption("lblBedekkingsDato", horsetexts::Dekdatum) << caption("lblPartusDato", horsetexts::Geboortedatum)
          << caption("cbBrukRasebilde", s("Gebruik standaard foto van ras"))
          << hint("btnRegistrer", s("Enter en bewaar informatie over eigenaar")) << caption("rgKjonn", s("Geslacht"))
          << caption("rgHestetype", horsetexts::PaardenType) << hint("btnYoungHorseHelp", s("Bereken gewicht"))
          << caption("lbsTeoretiskTilvekst", s("Theoretisch") + blank + LowerFirst(horsetexts::Toename))
          << caption("lblSisteTilvekst", horse.ForrigeTilvekstStreng())
          << caption("lblDagensTilvekst", s("Huidige uitkomst"))
          << withItems(both("rgOnsketVekstHastighet", s("Beoogde winst"),
                            s("Gebruik een snelle gewichtstoename voor volbloeden, dravers en rijpaarden welke vroeg "
                              "in de competitie komen")),
                       HorseGrowthRateItems())
          << withItems(both("rgYoungTraining", intensity,
                            energyNeed + s(": ") + youngTraining1 + s(" +20%, ") + youngTraining2 + s(" +40%, ") +
                                youngTraining3 + s(" +60%")),
                       tables.YoungTrainingNames)
          << both("cbActiveHorse", horsetexts::ActiefPaard, s("Energiebehoefte toegenomen met 10%"))
          << caption("grbUnghest", s("Data over het jonge paard"))
          << hint("btnBreedHelp", s("Klik voor help") + s(": ") + s("Selecteer ras en foto"))
          << caption("btnRefreshInfo", s("Update")) << caption("btnAddToDiary", s("Voeg toe aan zuivel"))
          << both("btnNewMating", s("Nieuwe dekking"), matingHint)
          << caption("lblNewHorseStartInfo", s("Klik op de \"Lichaamsgewicht\"-tab om verder te gaan als je alle "
                                               "nodige informatie hebt verstrekt ... "))
          << hint("imgHest", doubleClickSelect + blank + LowerFirst(s("Paardenfoto")))
          // Weights page.
          << caption("lblContinueInfo", feedtexts::GeleverdDoor + blank + QLatin1Char('"') +
                                            UpperFirst(s("Voeders en voeding van het paard")) + QLatin1Char('"') +
                                            blank + s("Doorgaan als u klaar"))
          << caption("gbWeightBox", horsetexts::LichGewicht) << caption("btnAddVekt", s("Nieuw lichaamsgewicht"))
          << caption("btnDeleteWeight", foundationtexts::Verwijder + blank + LowerFirst(horsetexts::LichGewicht))
          << caption("btnSorter", s("Sorteer ")) << hint("btnPrintBodyWeights", horsetexts::Print)
          << hint("btnEmailBodyWeights", foundationtexts::Email) << hint("btnSaveBodyWeights", foundationtexts::Opslaan)
          << hint("btnClipCopy_BodyWeights", copyPage)
          << caption("gbVektKorreksjon", s("Correctie van lichaamsgewicht nodig"))
          << hint("btnWeighthelp", s("Schat gewicht van borstomvang"))
          << caption("gbWeightHelp", horsetexts::Gewichtshelp) << caption("btnCalculate", s("Bereken gewicht"))
          << caption("btnEstimate", s("Schat borstomvang")) << caption("lblChestGirth", horsetexts::Borstomvang)
          << caption("lblCondition", s("Conditie")) << caption("btnShowWeightHelp", horsetexts::Gewichtshelp)
          << caption("btnVisVektRapport", horsetexts::ToonRapport)
          // Training and requirement pages.
          << caption("lblRoughage", foundationtexts::Ruwvoer) << caption("lblConcentrate", foundationtexts::Krachtvoer)
          << caption("lblAdvarselTreningDrektig", horsetexts::LaatsteDrieMaanden + CR +
                                                      horsetexts::IntensiteitVerminderen + s("  (max 1.25 * ") +
                                                      tables.CategoryNames.value(1).toLower() + QLatin1Char(')'))
          << hint("btnEmail_Requirement", foundationtexts::Email) << hint("btnPrint_Requirement", horsetexts::Print)
          << hint("btnClipCopy_Requirement", copyPage)
          << hint("btnStore_Requirement", foundationtexts::Opslaan)
          // Feeding page and feed choice.
          << caption("btnBeite", horsetexts::PaardInDeWei) << hint("btnBeitehjelp", s("Informatie over begrazing"))
          << caption("lblTimerBeiting", horsetexts::Graastijd)
          << caption("gbAdjustGrazing", s("Informatie over begrazing"))
          << caption("btnSelectfromStableFeedlist", s("Selecteer uit eigen voederlijst stal"))
          << caption("btnSelectOtherFeedlist", feedtexts::SelecteerUitAndere)
          << withItems(caption("rgrBeiteRikelighet", s("Hoeveelheid gras in weide")),
                       {s("Voldoende"), s("Gemiddeld"), s("Weinig")})
          << caption("lblSelectedFeeds", horsetexts::GeselecteerdeVoeders)
          << hint("lbHestensForliste", horsetexts::DubbelklikOmTeTonen + blank +
                                           LowerFirst(s("Nütrient samenstelling")) + s(". ") + s("Rechterklik") +
                                           blank + LowerFirst(feeds) + blank + s("te verwijderen"))
          << both("btnForvalgOK", s("Selectie OK"), s("Klik wanneer selectie gereed is"))
          << caption("btnCancelForvalg", feedtexts::Annuleer) << caption("btnNullstill2", s("Reset"))
          << hint("btnForvalgHjelp", s("Informatie over voederscherm"))
          << hint("tvFeeds", s("Klik op + om een voedermerk te openen ") + CR + doubleClickSelect)
          << caption("lblSelectFeedsHelp", s("Klik op + om een voedermerk te openen ") + s(". ") + doubleClickSelect +
                                               blank + LowerFirst(feeds))
          << caption("btnSelectRoughage", horsetexts::Selecteer + blank + LowerFirst(foundationtexts::Ruwvoer))
          // Allocation and ration pages.
          << hint("Spinner", s("Klik voor wijzigen gegevens"))
          << caption("btnSelectMoreFeeds", horsetexts::SelecteerVoeders + s("/ ") + LowerFirst(s("Verander")) + blank +
                                               LowerFirst(s("Informatie over begrazing")))
          << caption("btnGrafikk", s("Grafiek"))
          << hint("vlbGetNutrientInfo", s("Dubbelklik voor nütrient aandeel in rantsoen") + s(" - ") +
                                            s("De rode lijn geeft een afwijking van de optimale situatie"))
          << hint("btnPrint_Ration", horsetexts::Print + blank + LowerFirst(foundationtexts::Rantsoen))
          << hint("btnEmail_Ration", foundationtexts::Email + blank + LowerFirst(foundationtexts::Rantsoen))
          << hint("btnClipCopy_Ration", foundationtexts::Rantsoen + s(": ") + copyPage)
          << hint("btnStore_Ration", foundationtexts::Opslaan + blank + LowerFirst(foundationtexts::Rantsoen))
          << hint("btnRationHelp", horsetexts::Help + s(": ") + LowerFirst(foundationtexts::Rantsoen))
          << hint("otRation", horsetexts::SelecteerVoeders + s(", ") + LowerFirst(horsetexts::DubbelklikOmTeTonen) +
                                  blank + s("Nütrient samenstelling"))
          << caption("cbNutrientErrorsInPrint", s("Rapport met informatie over nütrient tekort of overschot"))
          << caption("btnAddRationToDiary", s("Voeg toe aan zuivel"))
          << hint("btnClear", s("Reset") + blank + LowerFirst(horsetexts::ConsultantAdvies))
          << caption("btnAddRationComments", horsetexts::ConsultantAdvies)
          << caption("btnSimpleRationsheet", horsetexts::RantsoenInHetKort)
          << caption("btnToggleText_Percentage", s("% ") + LowerFirst(s("Of")) + blank + LowerFirst(s("Tekst ")))
          // Nutrient graphics.
          << caption("btnAndrestoffer", horsetexts::AndereNutrienten)
          // Meal sheet.
          << caption("btnPrintMealChart", horsetexts::Print) << caption("btnNullstill", s("Reset"))
          << caption("btnFordelLikt", s("Gelijkmatig verdelen")) << caption("btnGiResten", s("Geef de rest"))
          << caption("btnShowWB", horsetexts::Toon + blank + LowerFirst(horsetexts::MaaltijdMenu))
          << hint("OvcSpinner1", s("Klik voor wijzigen gegevens")) << caption("gbMealTimes", s("Voedertijden in stal"))
          << caption("gbFeedDistribution", UpperFirst(s("Voedertijden en hoeveelheden")))
          << caption("btnStableFeedingHours", s("Verander voeder tijden"))
          << hint("btnHelp_Starch", horsetexts::Help + s(": ") + ExtraNutrientName(preferences().GSpraakNr(), 2))
          // Information page.
          << caption("lblInn", s("Toegevoegd aan stal")) << caption("lblAvtegn", s("Kleuren en tekens"))
          << caption("lblKondisjon", s("Conditie")) << caption("lblEierInfo", horsetexts::InformatieEigenaar)
          << caption("lblFar", s("Vader")) << caption("lblMor", s("Moeder"))
          << caption("lblDairy", horsetexts::Journaal) << caption("btnAddHorseInfo", horsetexts::Paard)
          << caption("btnAddRation", foundationtexts::Rantsoen) << caption("btnClearDiary", s("Clear"))
          << hint("btnPrintDiary", horsetexts::Print + blank + LowerFirst(horsetexts::Journaal))
          << hint("btnColor", s("Tekst ") + LowerFirst(s("Kleur ")))
          << caption("lblRegNrUELN", s("Reg. no.") + CR + s("(") + horsetexts::UelnCaption + s(")"))
          << hint("UnderlineButton", s("Onderstrepen")) << hint("BoldButton", s("Vet Schrift"))
          << hint("ItalicButton", s("Cursief"))
          // Treatments page.
          << hint("btnNewTreatment", s("Nieuwe behandeling"))
          << caption("lblTreatmentType", horsetexts::Behandelingstype) << caption("lblTreatmentName", treatment)
          << hint("btnUsertreatmentName", horsetexts::NaamToevoegen) << hint("btnSymbolHelp", s("Help-Symbool"))
          << both("btnEditTreatments", QString(), s("Edit behandeling infomatie"))
          << hint("btnCancelTreatment", feedtexts::Annuleer)
          << hint("btnControlsToTreatment", foundationtexts::Opslaan + blank + LowerFirst(treatment))
          << both("btnResetTreatment", QString(), s("Reset") + blank + LowerFirst(treatment))
          << caption("lblCost", horsetexts::Kosten) << caption("lblPlannedDate", horsetexts::Geplande)
          << caption("lblDoneDate", horsetexts::Gedaan) << caption("btnPlanneddate", horsetexts::Geplande)
          << caption("btnDoneDate", horsetexts::Gedaan)
          << caption("btnOKToStartDate", horsetexts::Quarantaine + s(" ?"))
          << caption("lblOKToStartDate", horsetexts::Quarantaine + s(" -->"))
          << hint("btnShowHTML", horsetexts::Rapport + s(", ") + LowerFirst(treatment))
          << hint("btnDeleteWbTreatment", s("Sluit rapportvenster"))
          << hint("btnReport", horsetexts::Rapport + s(": ") + UpperFirst(horsetexts::LijstVanBehandelingen))
          << caption("gbTreatmentList", horsetexts::LijstVanBehandelingen)
          << caption("lblNotes", horsetexts::Opmerkingen)
          << both("btnGenerateTree", s("Sorteer "), s("Sorteren op datum of type van behandeling "))
          << hint("btnDeleteTreatment", s("Verwijder behandeling"))
          << hint("tvTreatments", s("Dubbelklik voor het aanmaken of bewerken van een behandeling "))
          << hint("btnEmail_Treatment", foundationtexts::Email) << hint("btnPrint_Treatment", horsetexts::Print)
          << hint("btnClipCopy_Treatment", s("Tabel ") + s(": ") + copyPage)
          << hint("btnStore_Treatment", s("Tabel opslaan"));
    // With zero meals the list has no lblMealTimes entry at all, rather than one with an empty
    // caption. Code that walks the list must therefore not expect a fixed length.
    if (horse.HestNoMeals() > 0)
        texts << caption("lblMealTimes", horse.MealHours());
    return texts;
}

}  // namespace havrion
