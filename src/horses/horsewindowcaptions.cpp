#include "horses/horsewindowcaptions.h"

#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"

namespace havrion {

namespace {

const QString blank = QStringLiteral(" ");
const QString CR = QStringLiteral("\r");

QString s(const char *text) { return QString::fromUtf8(text); }

HorseControlText caption(const char *control, const QString &text) { return {s(control), text, std::nullopt, {}}; }
HorseControlText hint(const char *control, const QString &text) { return {s(control), std::nullopt, text, {}}; }
HorseControlText both(const char *control, const QString &text, const QString &tip)
{
    return {s(control), text, tip, {}};
}
HorseControlText withItems(HorseControlText text, const QStringList &items)
{
    text.items = items;
    return text;
}

}  // namespace

QStringList HorseGrowthRateItems() { return {s("Normaal"), s("Hoog")}; }

QList<HorseControlText> HorseWindowControlTexts(const THest &horse)
{
    const NationalTables &tables = nationalTables();
    const QString copyPage = s("Kopieer grafische pagina naar clipbord");
    const QString doubleClickSelect = s("Dubbelklik om te selecteren");
    const QString feeds = s("Voeder(s)");
    const QString intensity = s("Arbeids- of trainingsintensiteit");
    const QString energyNeed = s("Energiebehoefte");
    const QString treatment = s("Behandeling ");

    QList<HorseControlText> texts = {
        // Frame and horse page.
        caption("rgblodstype", blank + s("Bloedtype") + blank),
        caption("grbTrening", blank + intensity + blank),
        caption("lbsEnergiBehov", energyNeed + QLatin1Char(':')),
        caption("lbsRasjonsEnergi", s("Rantsoen voorziet in") + QLatin1Char(':')),
        hint("lbl0", s("Dubbelklik de blauwe markering voor selectie")),
    };
    const char *intensityLabels[] = {"lblLett", "lblModerat", "lblHard", "lblIntens"};
    for (int i = 0; i < 4; ++i)
        texts << both(intensityLabels[i], tables.WorkNames.value(i), s("Dubbelklik de blauwe markering voor selectie"));

    const QString youngTraining1 = tables.YoungTrainingNames.value(1);
    const QString youngTraining2 = tables.YoungTrainingNames.value(2);
    const QString youngTraining3 = tables.YoungTrainingNames.value(3);
    QString matingHint = s("Nieuwe datum voor dekken");
    if (horse.PartusDato().isValid())
        matingHint += CR + s("Dekdatum") + blank + DateToText(horse.PartusDato().addDays(10));

    texts << caption("btnClose", s("Sluiten")) << caption("btnUpdateHorse", s("Update"))
          << caption("btnSave", s("Opslaan"))
          // Definition page. The name label keeps its own caption: the texts give it
          // "Eigenaar", which would name the horse's name field after its owner.
          << caption("lblRase", horse.RaseNavn().isEmpty() ? s("Selecteer ras en foto") : s("Ras"))
          << caption("lblHesteEierNavn", s("Eigenaar paard")) << caption("btnVelgBilde", s("Selecteer foto"))
          << caption("btnFjernBilde", s("Verwijder") + blank + LowerFirst(s("Foto")))
          << caption("lblDrektighetsMnd", s("Aantal maanden drachtig"))
          << caption("lblLaktasjonsmnd", s("Lactatiemaand"))
          << caption("lblForventetVoksenvekt", s("Verwacht volwassen gewicht"))
          << caption("lblDagensVekt", s("Lich.gewicht")) << caption("lblFodselsDato", s("Geboortedatum"))
          << caption("lblBedekkingsDato", s("Dekdatum")) << caption("lblPartusDato", s("Geboortedatum"))
          << caption("cbBrukRasebilde", s("Gebruik standaard foto van ras"))
          << hint("btnRegistrer", s("Enter en bewaar informatie over eigenaar")) << caption("rgKjonn", s("Geslacht"))
          << caption("rgHestetype", s("Paarden type")) << hint("btnYoungHorseHelp", s("Bereken gewicht"))
          << caption("lbsTeoretiskTilvekst", s("Theoretisch") + blank + LowerFirst(s("Toename")))
          << caption("lblSisteTilvekst", horse.ForrigeTilvekstStreng)
          << caption("lblDagensTilvekst", s("Huidige uitkomst"))
          << withItems(both("rgOnsketVekstHastighet", s("Beoogde winst"),
                            s("Gebruik een snelle gewichtstoename voor volbloeden, dravers en rijpaarden welke vroeg "
                              "in de competitie komen")),
                       HorseGrowthRateItems())
          << withItems(both("rgYoungTraining", intensity,
                            energyNeed + s(": ") + youngTraining1 + s(" +20%, ") + youngTraining2 + s(" +40%, ") +
                                youngTraining3 + s(" +60%")),
                       tables.YoungTrainingNames)
          << both("cbActiveHorse", s("Actief paard"), s("Energiebehoefte toegenomen met 10%"))
          << caption("grbUnghest", s("Data over het jonge paard"))
          << hint("btnBreedHelp", s("Klik voor help") + s(": ") + s("Selecteer ras en foto"))
          << caption("btnRefreshInfo", s("Update")) << caption("btnAddToDiary", s("Voeg toe aan zuivel"))
          << both("btnNewMating", s("Nieuwe dekking"), matingHint)
          << caption("lblNewHorseStartInfo", s("Klik op de \"Lichaamsgewicht\"-tab om verder te gaan als je alle "
                                               "nodige informatie hebt verstrekt ... "))
          << hint("imgHest", doubleClickSelect + blank + LowerFirst(s("Paardenfoto")))
          // Weights page.
          << caption("lblContinueInfo", s("geleverd door") + blank + QLatin1Char('"') +
                                            UpperFirst(s("Voeders en voeding van het paard")) + QLatin1Char('"') +
                                            blank + s("Doorgaan als u klaar"))
          << caption("gbWeightBox", s("Lich.gewicht")) << caption("btnAddVekt", s("Nieuw lichaamsgewicht"))
          << caption("btnDeleteWeight", s("Verwijder") + blank + LowerFirst(s("Lich.gewicht")))
          << caption("btnSorter", s("Sorteer ")) << hint("btnPrintBodyWeights", s("Print"))
          << hint("btnEmailBodyWeights", s("Email")) << hint("btnSaveBodyWeights", s("Opslaan"))
          << hint("btnClipCopy_BodyWeights", copyPage)
          << caption("gbVektKorreksjon", s("Correctie van lichaamsgewicht nodig"))
          << hint("btnWeighthelp", s("Schat gewicht van borstomvang")) << caption("gbWeightHelp", s("Gewichtshelp"))
          << caption("btnCalculate", s("Bereken gewicht")) << caption("btnEstimate", s("Schat borstomvang"))
          << caption("lblChestGirth", s("Borstomvang")) << caption("lblCondition", s("Conditie"))
          << caption("btnShowWeightHelp", s("Gewichtshelp"))
          << caption("btnVisVektRapport", s("Toon rapport"))
          // Training and requirement pages.
          << caption("lblRoughage", s("Ruwvoer")) << caption("lblConcentrate", s("Krachtvoer"))
          << caption("lblAdvarselTreningDrektig", s("Paard is in de laatste 3 maanden van de dracht") + CR +
                                                      s("Intensiteit van de oefeningen dient verminderd te worden!") +
                                                      s("  (max 1.25 * ") + tables.CategoryNames.value(1).toLower() +
                                                      QLatin1Char(')'))
          << hint("btnEmail_Requirement", s("Email")) << hint("btnPrint_Requirement", s("Print"))
          << hint("btnClipCopy_Requirement", copyPage)
          << hint("btnStore_Requirement", s("Opslaan"))
          // Feeding page and feed choice.
          << caption("btnBeite", s("Paard in de wei")) << hint("btnBeitehjelp", s("Informatie over begrazing"))
          << caption("lblTimerBeiting", s("Graastijd (uren/dag)"))
          << caption("gbAdjustGrazing", s("Informatie over begrazing"))
          << caption("btnSelectfromStableFeedlist", s("Selecteer uit eigen voederlijst stal"))
          << caption("btnSelectOtherFeedlist", s("Selecteer uit andere voederlijsten"))
          << withItems(caption("rgrBeiteRikelighet", s("Hoeveelheid gras in weide")),
                       {s("Voldoende"), s("Gemiddeld"), s("Weinig")})
          << caption("lblSelectedFeeds", s("Geselecteerde voeders"))
          << hint("lbHestensForliste", s("Dubbelklik om te tonen") + blank + LowerFirst(s("Nütrient samenstelling")) +
                                           s(". ") + s("Rechterklik") + blank + LowerFirst(feeds) + blank +
                                           s("te verwijderen"))
          << both("btnForvalgOK", s("Selectie OK"), s("Klik wanneer selectie gereed is"))
          << caption("btnCancelForvalg", s("Annuleer")) << caption("btnNullstill2", s("Reset"))
          << hint("btnForvalgHjelp", s("Informatie over voederscherm"))
          << hint("tvFeeds", s("Klik op + om een voedermerk te openen ") + CR + doubleClickSelect)
          << caption("lblSelectFeedsHelp", s("Klik op + om een voedermerk te openen ") + s(". ") + doubleClickSelect +
                                               blank + LowerFirst(feeds))
          << caption("btnSelectRoughage", s("Selecteer") + blank + LowerFirst(s("Ruwvoer")))
          // Allocation and ration pages.
          << hint("Spinner", s("Klik voor wijzigen gegevens"))
          << caption("btnSelectMoreFeeds", s("Selecteer voeder(s)") + s("/ ") + LowerFirst(s("Verander")) + blank +
                                               LowerFirst(s("Informatie over begrazing")))
          << caption("btnGrafikk", s("Grafiek"))
          << hint("vlbGetNutrientInfo", s("Dubbelklik voor nütrient aandeel in rantsoen") + s(" - ") +
                                            s("De rode lijn geeft een afwijking van de optimale situatie"))
          << hint("btnPrint_Ration", s("Print") + blank + LowerFirst(s("Rantsoen")))
          << hint("btnEmail_Ration", s("Email") + blank + LowerFirst(s("Rantsoen")))
          << hint("btnClipCopy_Ration", s("Rantsoen") + s(": ") + copyPage)
          << hint("btnStore_Ration", s("Opslaan") + blank + LowerFirst(s("Rantsoen")))
          << hint("btnRationHelp", s("Help") + s(": ") + LowerFirst(s("Rantsoen")))
          << hint("otRation", s("Selecteer voeder(s)") + s(", ") + LowerFirst(s("Dubbelklik om te tonen")) + blank +
                                  s("Nütrient samenstelling"))
          << caption("cbNutrientErrorsInPrint", s("Rapport met informatie over nütrient tekort of overschot"))
          << caption("btnAddRationToDiary", s("Voeg toe aan zuivel"))
          << hint("btnClear", s("Reset") + blank + LowerFirst(s("Consultants voederadvies ")))
          << caption("btnAddRationComments", s("Consultants voederadvies "))
          << caption("btnSimpleRationsheet", s("Rantsoen in het kort "))
          << caption("btnToggleText_Percentage", s("% ") + LowerFirst(s("Of")) + blank + LowerFirst(s("Tekst ")))
          // Nutrient graphics.
          << caption("btnAndrestoffer", s("Info over andere nütrienten"))
          // Meal sheet.
          << caption("btnPrintMealChart", s("Print")) << caption("btnNullstill", s("Reset"))
          << caption("btnFordelLikt", s("Gelijkmatig verdelen")) << caption("btnGiResten", s("Geef de rest"))
          << caption("btnShowWB", s("Toon") + blank + LowerFirst(s("Maaltijd menu")))
          << hint("OvcSpinner1", s("Klik voor wijzigen gegevens")) << caption("gbMealTimes", s("Voedertijden in stal"))
          << caption("gbFeedDistribution", UpperFirst(s("Voedertijden en hoeveelheden")))
          << caption("btnStableFeedingHours", s("Verander voeder tijden"))
          << hint("btnHelp_Starch", s("Help") + s(": ") + ExtraNutrientName(preferences().GSpraakNr, 2))
          // Information page.
          << caption("lblInn", s("Toegevoegd aan stal")) << caption("lblAvtegn", s("Kleuren en tekens"))
          << caption("lblKondisjon", s("Conditie")) << caption("lblEierInfo", s("Informatie eigenaar"))
          << caption("lblFar", s("Vader")) << caption("lblMor", s("Moeder")) << caption("lblDairy", s("Journaal"))
          << caption("btnAddHorseInfo", s("Paard")) << caption("btnAddRation", s("Rantsoen"))
          << caption("btnClearDiary", s("Clear"))
          << hint("btnPrintDiary", s("Print") + blank + LowerFirst(s("Journaal")))
          << hint("btnColor", s("Tekst ") + LowerFirst(s("Kleur ")))
          << caption("lblRegNrUELN",
                     s("Reg. no.") + CR + s("(") + s("Universeele paarden identificatienummer ") + s(")"))
          << hint("UnderlineButton", s("Onderstrepen")) << hint("BoldButton", s("Vet Schrift"))
          << hint("ItalicButton", s("Cursief"))
          // Treatments page.
          << hint("btnNewTreatment", s("Nieuwe behandeling")) << caption("lblTreatmentType", s("Behandelingstype "))
          << caption("lblTreatmentName", treatment)
          << hint("btnUsertreatmentName", s("Naam toevoegen van de behandeling "))
          << hint("btnSymbolHelp", s("Help-Symbool"))
          << both("btnEditTreatments", QString(), s("Edit behandeling infomatie"))
          << hint("btnCancelTreatment", s("Annuleer"))
          << hint("btnControlsToTreatment", s("Opslaan") + blank + LowerFirst(treatment))
          << both("btnResetTreatment", QString(), s("Reset") + blank + LowerFirst(treatment))
          << caption("lblCost", s("Kosten ")) << caption("lblPlannedDate", s("Geplande "))
          << caption("lblDoneDate", s("Gedaan ")) << caption("btnPlanneddate", s("Geplande "))
          << caption("btnDoneDate", s("Gedaan ")) << caption("btnOKToStartDate", s("Quarantaine ") + s(" ?"))
          << caption("lblOKToStartDate", s("Quarantaine ") + s(" -->"))
          << hint("btnShowHTML", s("Rapport") + s(", ") + LowerFirst(treatment))
          << hint("btnDeleteWbTreatment", s("Sluit rapportvenster"))
          << hint("btnReport", s("Rapport") + s(": ") + UpperFirst(s("Lijst van behandelingen ")))
          << caption("gbTreatmentList", s("Lijst van behandelingen ")) << caption("lblNotes", s("Opmerkingen "))
          << both("btnGenerateTree", s("Sorteer "), s("Sorteren op datum of type van behandeling "))
          << hint("btnDeleteTreatment", s("Verwijder behandeling"))
          << hint("tvTreatments", s("Dubbelklik voor het aanmaken of bewerken van een behandeling "))
          << hint("btnEmail_Treatment", s("Email")) << hint("btnPrint_Treatment", s("Print"))
          << hint("btnClipCopy_Treatment", s("Tabel ") + s(": ") + copyPage)
          << hint("btnStore_Treatment", s("Tabel opslaan"));
    if (horse.HestNoMeals() > 0)
        texts << caption("lblMealTimes", horse.MealHours());
    return texts;
}

}  // namespace havrion
