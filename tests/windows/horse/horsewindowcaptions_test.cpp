/*
 * Compares the texts that the horse windows and the define-breed dialog display with tables of
 * expected captions, under Dutch and British locales, and checks a few captions that depend on the
 * horse's own data. The table-driven part opens one window per case in a world of its own,
 * collects its captions into a multimap keyed by control name and caption kind, and compares that
 * map with the case's tables. Those tables are split into rows shared by both horse windows, rows
 * of one window, and file-format words, and a case combines up to three of them. The remaining
 * tests use the world of the window fixture: they set up the horse first, open the window, and
 * then read single controls.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QTabWidget>
#include <QTableWidget>
#include <initializer_list>

#include "foundation/preferences.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse_xml/frmdefinebreed.h"
#include "windows/horse_xml/frmhorse.h"
#include "windows/support/windowpages.h"
#include "widgets/headedlist.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

// What a control shows as its caption: a button's or label's text, a group's title, a
// page's tab text, its hint, a window's title or a grid's column headings.
enum class Shown { Text, Title, Tab, Tip, Window, Heading };

// One expected caption of one control. Control and kind together form the lookup key, so a name
// shared by several controls needs one row per control: the five identical btnCopy rows stand for
// five buttons, and a sixth button of that name with a text would fail the case.
struct CaptionRow {
    // Read as Latin-1 when the key is built and compared exactly, including case.
    const char *control;  // objectName
    // Tells which property of the control the text comes from; the same control may have a Text
    // row and a Tip row, which are checked independently.
    Shown shown;
    // UTF-8, since captions such as "Nütrient" go beyond ASCII. The comparison is exact, so
    // trailing blanks ("Sorteer ") and line breaks are part of the expectation. An empty string
    // states that the control has no caption of this kind.
    const char *text;
};

using ShownKey = QPair<QString, int>;

// Every caption the window shows, by control and kind; controls of one name on several
// pages each give their own entry. Empty texts are left out.
QMultiMap<ShownKey, QString> shownCaptions(const QWidget *window)
{
    // A multimap, because object names need not be unique in a window: a plain map would keep just
    // the last btnCopy caption and lose the count. Visibility is not consulted anywhere below, so
    // captions on unselected tabs and in hidden boxes are collected as well.
    QMultiMap<ShownKey, QString> shown;
    // The kind is stored as its enum number, which is also what a failure message prints: Text is
    // 0, Title 1, Tab 2, Tip 3, Window 4 and Heading 5. Reordering the enum would change those
    // printed numbers but not the comparison, as both sides use the same conversion.
    const auto add = [&shown](const QString &name, Shown kind, const QString &text) {
        // Dropping empty texts here is what lets a row with an empty text be checked as "no
        // entry"; the comparison relies on it and removes empty texts from the expected side too.
        if (!text.isEmpty())
            shown.insert({name, int(kind)}, text);
    };
    // The window is handled apart from the loop because findChildren returns descendants and not
    // the widget it is called on.
    add(window->objectName(), Shown::Window, window->windowTitle());
    // findChildren is recursive by default, so controls nested in pages, groups and frames are
    // reached without walking the tree by hand. The order of the result does not matter, since the
    // texts are sorted before they are compared.
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        // The object name is the sole link between a control and its table rows, so renaming a
        // control in a window means renaming its rows as well.
        const QString name = w->objectName();
        // An unnamed widget could not be matched by a row. The skip covers the whole loop body, so
        // a tab widget needs an object name of its own for the tab texts of its pages to be
        // collected.
        if (name.isEmpty())
            continue;
        // These three classes do not derive from one another, so one branch at most applies.
        // Checkboxes and radio buttons are QAbstractButtons too, which is why their captions are
        // expected as Text, while a group box gives a Title.
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            add(name, Shown::Text, button->text());
        else if (const auto *label = qobject_cast<const QLabel *>(w))
            add(name, Shown::Text, label->text());
        else if (const auto *group = qobject_cast<const QGroupBox *>(w))
            add(name, Shown::Title, group->title());
        // Each column adds an entry under the same key, so a two-column grid produces two
        // headings, as the two vlBreed rows "Property" and "Waarde" expect. horizontalHeaderItem
        // returns null for a column whose header item was never set, and such a column adds
        // nothing.
        if (const auto *grid = qobject_cast<const QTableWidget *>(w))
            for (int i = 0; i < grid->columnCount(); ++i)
                if (const QTableWidgetItem *heading = grid->horizontalHeaderItem(i))
                    add(name, Shown::Heading, heading->text());
        // A headed list contributes one heading entry, so its tables need one Heading row per list
        // of that name.
        if (const auto *list = qobject_cast<const THeadedList *>(w))
            add(name, Shown::Heading, list->headingText());
        // The tab text belongs to the tab widget, yet it is filed under the page's object name, so
        // that a row can name the page itself: "tsHest" with Tab expects "Paard". The page widget
        // has no knowledge of its tab text, so visiting it in the outer loop would not find it.
        if (const auto *tabs = qobject_cast<const QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->widget(i)->objectName(), Shown::Tab, tabs->tabText(i));
        // Read for every named descendant whatever its class, because any widget can carry a hint.
        // This is how controls with no text branch above, such as trees and spinners, still get a
        // Tip entry.
        add(name, Shown::Tip, w->toolTip());
    }
    // Texts under one key come back from values() with the most recently inserted first, not in
    // screen order, so callers must sort before comparing.
    return shown;
}

// Under nl_NL: the captions both horse windows show.
const CaptionRow kHorseWindowsNl[] = {
    {"BoldButton", Shown::Text, "B"},
    {"BoldButton", Shown::Tip, "Vet Schrift"},
    {"ItalicButton", Shown::Text, "I"},
    {"ItalicButton", Shown::Tip, "Cursief"},
    {"OvcSpinner1", Shown::Tip, "Klik voor wijzigen gegevens"},
    {"Spinner", Shown::Tip, "Klik voor wijzigen gegevens"},
    {"UnderlineButton", Shown::Text, "U"},
    {"UnderlineButton", Shown::Tip, "Onderstrepen"},
    {"btnAddHorseInfo", Shown::Text, "Paard"},
    {"btnAddRationComments", Shown::Text, "Consultants voederadvies "},
    {"btnAddRationToDiary", Shown::Text, "Voeg toe aan zuivel"},
    {"btnAddRation", Shown::Text, "Rantsoen"},
    {"btnAddSession", Shown::Text, "Toevoegen"},
    {"btnAddToDiary", Shown::Text, "Voeg toe aan zuivel"},
    {"btnAddVekt", Shown::Text, "Nieuw lichaamsgewicht"},
    {"btnAndrestoffer", Shown::Text, "Info over andere nütrienten"},
    {"btnBeitehjelp", Shown::Text, "?"},
    {"btnBeitehjelp", Shown::Tip, "Informatie over begrazing"},
    {"btnBeite", Shown::Text, "Paard in de wei"},
    {"btnBreedHelp", Shown::Text, "..."},
    {"btnBreedHelp", Shown::Tip, "Klik voor help: Selecteer ras en foto"},
    {"btnCalculate", Shown::Text, "Bereken gewicht"},
    {"btnCancelForvalg", Shown::Text, "Annuleer"},
    {"btnCancelTreatment", Shown::Text, "Annuleer"},
    {"btnCancelTreatment", Shown::Tip, "Annuleer"},
    {"btnClearDiary", Shown::Text, "Clear"},
    {"btnClearProgram", Shown::Text, "Wis programma"},
    {"btnClear", Shown::Text, "X"},
    {"btnClipCopy_BodyWeights", Shown::Text, "Kopie"},
    {"btnClipCopy_BodyWeights", Shown::Tip, "Kopieer grafische pagina naar clipbord"},
    {"btnClipCopy_NutrientContribution", Shown::Text, "Kopieer"},
    {"btnClipCopy_NutrientContribution", Shown::Tip, "Kopieer grafische pagina naar clipbord"},
    {"btnClipCopy_Rationgraphics", Shown::Text, "Kopieer"},
    {"btnClipCopy_Rationgraphics", Shown::Tip, "Kopieer grafische pagina naar clipbord"},
    {"btnClipCopy_Ration", Shown::Text, "Kopieer"},
    {"btnClipCopy_Ration", Shown::Tip, "Rantsoen: Kopieer grafische pagina naar clipbord"},
    {"btnClipCopy_Requirement", Shown::Text, "Kopieer"},
    {"btnClipCopy_Requirement", Shown::Tip, "Kopieer grafische pagina naar clipbord"},
    {"btnClipCopy_Treatment", Shown::Text, "Kopieer"},
    {"btnClipCopy_Treatment", Shown::Tip, "Tabel : Kopieer grafische pagina naar clipbord"},
    {"btnClose", Shown::Text, "Sluiten"},
    {"btnColor", Shown::Text, "A"},
    {"btnColor", Shown::Tip, "Tekst kleur "},
    {"btnControlsToTreatment", Shown::Text, "Opslaan"},
    {"btnControlsToTreatment", Shown::Tip, "Opslaan behandeling "},
    {"btnCopy", Shown::Text, "Kopieer"},
    {"btnCopy", Shown::Text, "Kopieer"},
    {"btnCopy", Shown::Text, "Kopieer"},
    {"btnCopy", Shown::Text, "Kopieer"},
    {"btnCopy", Shown::Text, "Kopieer"},
    {"btnDeleteSession", Shown::Text, "Verwijder sessie"},
    {"btnDeleteTreatment", Shown::Text, "Verwijder"},
    {"btnDeleteTreatment", Shown::Tip, "Verwijder behandeling"},
    {"btnDeleteWbTreatment", Shown::Text, "X"},
    {"btnDeleteWbTreatment", Shown::Tip, "Sluit rapportvenster"},
    {"btnDeleteWeight", Shown::Text, "Verwijder lich.gewicht"},
    {"btnDoneDate", Shown::Text, "Gedaan "},
    {"btnEditTreatments", Shown::Text, ""},
    {"btnEditTreatments", Shown::Tip, "Edit behandeling infomatie"},
    {"btnEmailBodyWeights", Shown::Text, "Email"},
    {"btnEmail_NutrientContribution", Shown::Text, "Email"},
    {"btnEmail_RationGraphics", Shown::Text, "Email"},
    {"btnEmail_Ration", Shown::Text, "Email"},
    {"btnEmail_Requirement", Shown::Text, "Email"},
    {"btnEmail_Treatment", Shown::Text, "Email"},
    {"btnEstimate", Shown::Text, "Schat borstomvang"},
    {"btnFjernBilde", Shown::Text, "Verwijder foto"},
    {"btnFordelLikt", Shown::Text, "Gelijkmatig verdelen"},
    {"btnForvalgHjelp", Shown::Text, "Help"},
    {"btnForvalgHjelp", Shown::Tip, "Informatie over voederscherm"},
    {"btnForvalgOK", Shown::Text, "Selectie OK"},
    {"btnForvalgOK", Shown::Tip, "Klik wanneer selectie gereed is"},
    {"btnGenerateTree", Shown::Text, "Sorteer "},
    {"btnGenerateTree", Shown::Tip, "Dit paard heeft nog geen behandelingen"},
    {"btnGiResten", Shown::Text, "Geef de rest"},
    {"btnGrafikk", Shown::Text, "Grafiek"},
    {"btnHelp_Starch", Shown::Text, "?"},
    {"btnHelp_Starch", Shown::Tip, "Help: Zetmel"},
    {"btnNewMating", Shown::Text, "Nieuwe dekking"},
    {"btnNewTreatment", Shown::Text, "Nieuw"},
    {"btnNewTreatment", Shown::Tip, "Nieuwe behandeling"},
    {"btnNullstill2", Shown::Text, "Reset"},
    {"btnNullstill", Shown::Text, "Reset"},
    {"btnOKToStartDate", Shown::Text, "Quarantaine  ?"},
    {"btnOppdrettsHelp", Shown::Text, "Voedingsintensiteit"},
    {"btnPlanneddate", Shown::Text, "Geplande "},
    {"btnPrintBodyWeights", Shown::Text, "Print"},
    {"btnPrintBodyWeights", Shown::Tip, "Print"},
    {"btnPrintDiary", Shown::Text, "Print"},
    {"btnPrintDiary", Shown::Tip, "Print journaal"},
    {"btnPrintMealChart", Shown::Text, "Print"},
    {"btnPrint_NutrientContribution", Shown::Text, "Print"},
    {"btnPrint_NutrientContribution", Shown::Tip, "Print"},
    {"btnPrint_Rationgraphics", Shown::Text, "Print"},
    {"btnPrint_Rationgraphics", Shown::Tip, "Print"},
    {"btnPrint_Ration", Shown::Text, "Print"},
    {"btnPrint_Ration", Shown::Tip, "Print rantsoen"},
    {"btnPrint_Requirement", Shown::Text, "Print"},
    {"btnPrint_Requirement", Shown::Tip, "Print"},
    {"btnPrint_Treatment", Shown::Text, "Print"},
    {"btnPrint_Treatment", Shown::Tip, "Print"},
    {"btnPrint", Shown::Text, "Print"},
    {"btnPrint", Shown::Text, "Print"},
    {"btnPrint", Shown::Text, "Print"},
    {"btnPrint", Shown::Text, "Print"},
    {"btnPrint", Shown::Text, "Print"},
    {"btnRefreshInfo", Shown::Text, "Update"},
    {"btnRegistrer", Shown::Text, "R"},
    {"btnRegistrer", Shown::Tip, "Enter en bewaar informatie over eigenaar"},
    {"btnReport", Shown::Text, "Rapport"},
    {"btnReport", Shown::Tip, "Rapport: Lijst van behandelingen "},
    {"btnResetTreatment", Shown::Text, ""},
    {"btnResetTreatment", Shown::Tip, "Reset behandeling "},
    {"btnSaveBodyWeights", Shown::Text, "Opslaan"},
    {"btnSaveBodyWeights", Shown::Tip, "Opslaan"},
    {"btnSave_NutrientContribution", Shown::Text, "Opslaan"},
    {"btnSave_NutrientContribution", Shown::Tip, "Opslaan naar bestand "},
    {"btnSave_RationGraphics", Shown::Text, "Opslaan"},
    {"btnSave_RationGraphics", Shown::Tip, "Opslaan naar bestand "},
    {"btnSave", Shown::Text, "Opslaan"},
    {"btnSelectMoreFeeds", Shown::Text, "Selecteer voeder(s)/ verander informatie over begrazing"},
    {"btnSelectOtherFeedlist", Shown::Text, "Selecteer uit andere voederlijsten"},
    {"btnSelectRoughage", Shown::Text, "Selecteer ruwvoer"},
    {"btnSelectfromStableFeedlist", Shown::Text, "Selecteer uit eigen voederlijst stal"},
    {"btnShopHelp", Shown::Text, "Help"},
    {"btnShowHTML", Shown::Text, "Rapport"},
    {"btnShowHTML", Shown::Tip, "Rapport, behandeling "},
    {"btnShowWB", Shown::Text, "Toon maaltijd menu"},
    {"btnShowWeightHelp", Shown::Text, "Gewichtshelp"},
    {"btnSimpleRationsheet", Shown::Text, "Rantsoen in het kort "},
    {"btnSorter", Shown::Text, "Sorteer "},
    {"btnStableFeedingHours", Shown::Text, "Verander voeder tijden"},
    {"btnStore_Ration", Shown::Text, "Opslaan"},
    {"btnStore_Ration", Shown::Tip, "Opslaan rantsoen"},
    {"btnStore_Requirement", Shown::Text, "Opslaan"},
    {"btnStore_Requirement", Shown::Tip, "Opslaan"},
    {"btnStore_Treatment", Shown::Text, "Opslaan"},
    {"btnStore_Treatment", Shown::Tip, "Tabel opslaan"},
    {"btnStore", Shown::Text, "Opslaan"},
    {"btnStore", Shown::Text, "Opslaan"},
    {"btnStore", Shown::Text, "Opslaan"},
    {"btnStore", Shown::Text, "Opslaan"},
    {"btnStore", Shown::Text, "Opslaan"},
    {"btnSymbolHelp", Shown::Text, "?"},
    {"btnSymbolHelp", Shown::Tip, "Help-Symbool"},
    {"btnToggleText_Percentage", Shown::Text, "% of tekst "},
    {"btnTrainingHelp", Shown::Text, "?"},
    {"btnTrainingHelp", Shown::Tip, "Help"},
    {"btnUELN", Shown::Text, "?"},
    {"btnUpdateHorse", Shown::Text, "Update"},
    {"btnUsertreatmentName", Shown::Text, "+"},
    {"btnUsertreatmentName", Shown::Tip, "Naam toevoegen van de behandeling "},
    {"btnVelgBilde", Shown::Text, "Selecteer foto"},
    {"btnVisVektRapport", Shown::Text, "Toon rapport"},
    {"btnWeightHelpClose", Shown::Text, "OK"},
    {"btnWeighthelp", Shown::Text, "?"},
    {"btnWeighthelp", Shown::Tip, "Schat gewicht van borstomvang"},
    {"btnYoungHorseHelp", Shown::Text, "?"},
    {"btnYoungHorseHelp", Shown::Tip, "Bereken gewicht"},
    {"cbActiveHorse", Shown::Text, "Actief paard"},
    {"cbActiveHorse", Shown::Tip, "Energiebehoefte toegenomen met 10%"},
    {"cbBrukRasebilde", Shown::Text, "Gebruik standaard foto van ras"},
    {"cbNutrientErrorsInPrint", Shown::Text, "Rapport met informatie over nütrient tekort of overschot"},
    {"gbAdjustGrazing", Shown::Title, "Informatie over begrazing"},
    {"gbExercise", Shown::Title, "Trainingsprogramma"},
    {"gbFeedDMAllocation", Shown::Title, "Ds-controle: Droge Stof in rantsoen (kg/100 kg LG)"},
    {"gbFeedDistribution", Shown::Title, "Voedertijden en hoeveelheden"},
    {"gbSession", Shown::Title, "Sessie"},
    {"gbTreatmentList", Shown::Title, "Lijst van behandelingen "},
    {"gbVektKorreksjon", Shown::Title, "Correctie van lichaamsgewicht nodig"},
    {"gbWeightBox", Shown::Title, "Lich.gewicht"},
    {"gbWeightHelp", Shown::Title, "Gewichtshelp"},
    {"grbBreedHelp", Shown::Title, "Ras"},
    {"grbNutrientInfo", Shown::Title, "Selecteer nütrient"},
    {"grbReproduksjon", Shown::Title, "Reproductie data"},
    {"grbTreatment", Shown::Title, "Behandeling"},
    {"grbTrening", Shown::Title, " Arbeids- of trainingsintensiteit "},
    {"grbUnghest", Shown::Title, "Data over het jonge paard"},
    {"grbVektgrafikk", Shown::Title, " Vektgrafikk "},
    {"imgHest", Shown::Tip, "Dubbelklik om te selecteren paardenfoto"},
    {"lbHestensForliste", Shown::Tip,
     "Dubbelklik om te tonen nütrient samenstelling. Rechterklik voeder(s) te verwijderen"},
    {"lbl0", Shown::Text, "0"},
    {"lbl0", Shown::Tip, "Dubbelklik de blauwe markering voor selectie"},
    {"lblAdvarselTreningDrektig", Shown::Text,
     "Paard is in de laatste 3 maanden van de dracht\nIntensiteit van de oefeningen dient verminderd te worden!  (max "
     "1.25 * onderhoud)"},
    {"lblAge", Shown::Text, "Jaar"},
    {"lblAktuellTurbo", Shown::Text, "0%"},
    {"lblAvtegn", Shown::Text, "Kleuren en tekens"},
    {"lblBedekkingsDato", Shown::Text, "Dekdatum"},
    {"lblBeitetimer", Shown::Text, "Graastijd (uren/dag)"},
    {"lblBreedWeights", Shown::Text, "Ras"},
    {"lblChestGirthUnit", Shown::Text, "cm"},
    {"lblChestGirth", Shown::Text, "Borstomvang"},
    {"lblConcentrate", Shown::Text, "Krachtvoer"},
    {"lblCondition", Shown::Text, "Conditie"},
    {"lblCost", Shown::Text, "Kosten "},
    {"lblDagensTilvekst", Shown::Text, "Huidige uitkomst"},
    {"lblDairy", Shown::Text, "Journaal"},
    {"lblDoneDate", Shown::Text, "Gedaan "},
    {"lblDrektighetsMnd", Shown::Text, "Aantal maanden drachtig"},
    {"lblDuration", Shown::Text, "Minuten"},
    {"lblEierInfo", Shown::Text, "Informatie eigenaar"},
    {"lblFar", Shown::Text, "Vader"},
    {"lblFodselsDato", Shown::Text, "Geboortedatum"},
    {"lblForventetVoksenVekt", Shown::Text, "Verwacht volwassen gewicht, kg"},
    {"lblHard", Shown::Text, "Zwaar"},
    {"lblHard", Shown::Tip, "Dubbelklik de blauwe markering voor selectie"},
    {"lblHesteEierNavn", Shown::Text, "Eigenaar paard"},
    {"lblInn", Shown::Text, "Toegevoegd aan stal"},
    {"lblIntens", Shown::Text, "Intensief"},
    {"lblIntens", Shown::Tip, "Dubbelklik de blauwe markering voor selectie"},
    {"lblKondisjon", Shown::Text, "Conditie"},
    {"lblKorr0", Shown::Text, "0"},
    {"lblLaktasjonsmnd", Shown::Text, "Lactatiemaand"},
    {"lblLett", Shown::Text, "Licht"},
    {"lblLett", Shown::Tip, "Dubbelklik de blauwe markering voor selectie"},
    {"lblMinus50", Shown::Text, "-50%"},
    {"lblModerat", Shown::Text, "Matig"},
    {"lblModerat", Shown::Tip, "Dubbelklik de blauwe markering voor selectie"},
    {"lblMor", Shown::Text, "Moeder"},
    {"lblNavn", Shown::Text, "Naam"},
    {"lblNewHorseStartInfo", Shown::Text,
     "Klik op de \"Lichaamsgewicht\"-tab om verder te gaan als je alle nodige informatie hebt verstrekt ... "},
    {"lblNotes", Shown::Text, "Opmerkingen "},
    {"lblOKToStartDate", Shown::Text, "Quarantaine  -->"},
    {"lblPartusDato", Shown::Text, "Geboortedatum"},
    {"lblPlannedDate", Shown::Text, "Geplande "},
    {"lblPluss50", Shown::Text, "+50%"},
    {"lblRatio", Shown::Text, "Verhoudingen"},
    {"lblRegNrUELN", Shown::Text, "Reg. no.\n(Universeele paarden identificatienummer )"},
    {"lblRoughage", Shown::Text, "Ruwvoer"},
    {"lblSessionName", Shown::Text, "Naam"},
    {"lblSpeed", Shown::Text, "Snelheid"},
    {"lblTotalWeight", Shown::Text, "Ruiter, kg"},
    {"lblTrainingMax", Shown::Text, "125"},
    {"lblTreatmentName", Shown::Text, "Behandeling "},
    {"lblTreatmentType", Shown::Text, "Behandelingstype "},
    {"lblDagensVekt", Shown::Text, "Lich.gewicht"},
    {"lbsEnergiBehov", Shown::Text, "Energiebehoefte:"},
    {"lbsRasjonsEnergi", Shown::Text, "Rantsoen voorziet in:"},
    {"otRation", Shown::Tip, "Selecteer voeder(s), dubbelklik om te tonen Nütrient samenstelling"},
    {"rgHestetype", Shown::Title, "Paarden type"},
    {"rgKjonn", Shown::Title, "Geslacht"},
    {"rgOnsketVekstHastighet_0", Shown::Text, "Normaal"},
    {"rgOnsketVekstHastighet_1", Shown::Text, "Hoog"},
    {"rgOnsketVekstHastighet", Shown::Tip,
     "Gebruik een snelle gewichtstoename voor volbloeden, dravers en rijpaarden welke vroeg in de competitie komen"},
    {"rgOnsketVekstHastighet", Shown::Title, "Beoogde winst"},
    {"rgYoungTraining_0", Shown::Text, "Geen training"},
    {"rgYoungTraining_1", Shown::Text, "Lichte training"},
    {"rgYoungTraining_2", Shown::Text, "Matige training"},
    {"rgYoungTraining_3", Shown::Text, "Intensieve training"},
    {"rgYoungTraining", Shown::Title, "Arbeids- of trainingsintensiteit"},
    {"rgblodstype", Shown::Title, " Bloedtype "},
    {"rgrBeiteRikelighet_0", Shown::Text, "Voldoende"},
    {"rgrBeiteRikelighet_1", Shown::Text, "Gemiddeld"},
    {"rgrBeiteRikelighet_2", Shown::Text, "Weinig"},
    {"rgrBeiteRikelighet", Shown::Title, "Hoeveelheid gras in weide"},
    {"tsAllocateFeed", Shown::Tab, "Verstrek hoeveelheden"},
    {"tsDiethelp", Shown::Tab, "Informatie over rantsoen"},
    {"tsFeedsAndfeeding", Shown::Tab, "Voeders en voeding van het paard"},
    {"tsForplanSoyler", Shown::Tab, "Behoefte en nütrient hoeveelheid in het rantsoen"},
    {"tsForplan", Shown::Tab, "Rantsoen"},
    {"tsHesteInformasjon", Shown::Tab, "Informatie"},
    {"tsHesteOpplysninger", Shown::Tab, "Gegevens over"},
    {"tsHest", Shown::Tab, "Paard"},
    {"tsMealSheet", Shown::Tab, "Maaltijd menu"},
    {"tsNutrientContribution", Shown::Tab, "Bijdrage van voeders aan nütrient samenstelling"},
    {"tsNutrientGraphics", Shown::Tab, "Rantsoen analyse en -help"},
    {"tsOpplysninger", Shown::Tab, "Informatie"},
    {"tsOptimize", Shown::Tab, "Optimaliseren"},
    {"tsReportSummary", Shown::Tab, "Rapporten"},
    {"tsRequirements", Shown::Tab, "Behoefte"},
    {"tsSelectFeeds", Shown::Tab, "Selecteer Voeder(s)"},
    {"tsShop", Shown::Tab, "Shop"},
    {"tsTreatments", Shown::Tab, "Behandelingen"},
    {"tsTrening", Shown::Tab, "Arbeids- of trainingsintensiteit"},
    {"tsVekt", Shown::Tab, "Lich.gewicht"},
    {"tvFeeds", Shown::Tip, "Klik op + om een voedermerk te openen \nDubbelklik om te selecteren"},
    {"tvTreatments", Shown::Tip, "Dubbelklik voor het aanmaken of bewerken van een behandeling "},
    {"vlbGetNutrientInfo", Shown::Heading, "Nütrient"},
    {"vlbGetNutrientInfo", Shown::Tip,
     "Dubbelklik voor nütrient aandeel in rantsoen - De rode lijn geeft een afwijking van de optimale situatie"},
    {"vlbNutrients", Shown::Heading, "Nütrient"},
};

// ... and those of the first-generation window alone.
const CaptionRow kHorseWindowOwnNl[] = {
    {"Button2", Shown::Text, "Button2"},
    {"Button3", Shown::Text, "Button3"},
    {"Simplex", Shown::Text, "Optimaliseer"},
    {"btnClear", Shown::Tip, "Reset consultants voederadvies "},
    {"btnEmailBodyWeights", Shown::Tip, "Email"},
    {"btnEmail_NutrientContribution", Shown::Tip, "Email"},
    {"btnEmail_RationGraphics", Shown::Tip, "Email"},
    {"btnEmail_Ration", Shown::Tip, "Email rantsoen"},
    {"btnEmail_Requirement", Shown::Tip, "Email"},
    {"btnEmail_Treatment", Shown::Tip, "Email"},
    {"btnNewMating", Shown::Tip, "Nieuwe datum voor dekken"},
    {"btnShopContinue", Shown::Text, "Doorgaan "},
    {"cbIncludeHorseData", Shown::Text, "Bevestig datafile paard "},
    {"cbReceiveFutureMailOffers", Shown::Text, "Ik accepteer om informatie via email te ontvangen over voeders. "},
    {"gbCustomerdata", Shown::Title, "Verstrekken van informatie "},
    {"grbInitShop", Shown::Title, "Geef informatie over je paard"},
    {"lblOwnEmail", Shown::Text, "Uw emailadres "},
    {"lblRase", Shown::Text, "Selecteer ras en foto"},
    {"lblShopHorseBirthDate", Shown::Text, "Geboortedatum"},
    {"lblShopHorseBreed", Shown::Text, "Selecteer ras"},
    {"lblShopHorseName", Shown::Text, "Naam van het paard "},
    {"lblShopHorseOwner", Shown::Text, "Eigenaar paard"},
    {"lblWelcome", Shown::Text,
     "Welkom bij het rantsoenenplan voor uw paard met het Havrion programma  - De berekeningen zijn gebaseerd op de "
     "meest recente beschikbare informatie over de behoeften aan voedingsstoffen en de samenstelling van diervoeders "},
    {"rbMare", Shown::Text, "Merrie"},
    {"rbStallion", Shown::Text, "Hengst"},
    {"rgShopHorseSelectSex", Shown::Title, "Geslacht"},
    {"rgYoungTraining", Shown::Tip,
     "Energiebehoefte: Lichte training +20%, Matige training +40%, Intensieve training +60%"},
    {"vlbNutrients", Shown::Tip, "Dubbelklik voor nütrient aandeel in rantsoen"},
    {"rgHestetype_0", Shown::Text, "Jong paard"},
    {"rgHestetype_1", Shown::Text, "Onderhoud"},
    {"rgHestetype_2", Shown::Text, "Werk"},
    {"rgHestetype_3", Shown::Text, "Drachtige merrie"},
    {"rgHestetype_4", Shown::Text, "Lacterende merrie"},
    {"rgHestetype_5", Shown::Text, "Dekhengst"},
    {"rgKjonn_0", Shown::Text, "Hengst"},
    {"rgKjonn_1", Shown::Text, "Merrie"},
    {"rgblodstype_0", Shown::Text, "Koudbloed"},
    {"rgblodstype_1", Shown::Text, "Warmbloed"},
    {"rgblodstype_2", Shown::Text, "Volbloed"},
};

// ... and those of the second-generation (XML) window alone.
const CaptionRow kHorseScreenOwnNl[] = {
    {"btnAddRationComments", Shown::Tip, "Nog niet beschikbaar in deze versie van Havrion."},
    {"btnClear", Shown::Tip, "Nog niet beschikbaar in deze versie van Havrion."},
    {"btnEmailBodyWeights", Shown::Tip, "Nog niet beschikbaar in deze versie van Havrion."},
    {"btnEmail_NutrientContribution", Shown::Tip, "Nog niet beschikbaar in deze versie van Havrion."},
    {"btnEmail_RationGraphics", Shown::Tip, "Nog niet beschikbaar in deze versie van Havrion."},
    {"btnEmail_Ration", Shown::Tip, "Nog niet beschikbaar in deze versie van Havrion."},
    {"btnEmail_Requirement", Shown::Tip, "Nog niet beschikbaar in deze versie van Havrion."},
    {"btnEmail_Treatment", Shown::Tip, "Nog niet beschikbaar in deze versie van Havrion."},
    {"btnSelectRoughage", Shown::Tip, "Nog niet beschikbaar in deze versie van Havrion."},
    {"btnSorter", Shown::Tip, "Nog niet beschikbaar in deze versie van Havrion."},
    {"btnStableFeedingHours", Shown::Tip, "Nog niet beschikbaar in deze versie van Havrion."},
    {"btnTest", Shown::Text, "Test"},
    {"dtpInnPaStall", Shown::Tip, "Nog niet beschikbaar in deze versie van Havrion."},
    {"gbExercise", Shown::Tip, "Nog niet beschikbaar in deze versie van Havrion."},
    {"lblBreed", Shown::Text, "Ras"},
    {"lblRase", Shown::Text, "Ras"},
    {"rgBreedSource_0", Shown::Text, "Havrion"},
    {"rgBreedSource_1", Shown::Text, "Userdefined"},
    {"rgBreedSource", Shown::Title, "Data lijst voor fokkerij selectie"},
    {"vlbNutrients", Shown::Tip, "Nog niet beschikbaar in deze versie van Havrion."},
};

// Under en_GB the captions that come from the national tables are English: both windows.
const CaptionRow kHorseWindowsGb[] = {
    {"btnHelp_Starch", Shown::Tip, "Help: Starch"},
    {"lblAdvarselTreningDrektig", Shown::Text,
     "Paard is in de laatste 3 maanden van de dracht\nIntensiteit van de oefeningen dient verminderd te worden!  (max "
     "1.25 * maintenance)"},
    {"lblHard", Shown::Text, "Heavy"},
    {"lblIntens", Shown::Text, "Very heavy"},
    {"lblLett", Shown::Text, "Light"},
    {"lblModerat", Shown::Text, "Moderate"},
    {"rgYoungTraining_0", Shown::Text, "No training"},
    {"rgYoungTraining_1", Shown::Text, "Light training"},
    {"rgYoungTraining_2", Shown::Text, "Moderate training"},
    {"rgYoungTraining_3", Shown::Text, "Intense training"},
};

// ... the first-generation window alone.
const CaptionRow kHorseWindowOwnGb[] = {
    {"rbMare", Shown::Text, "Mare"},
    {"rbStallion", Shown::Text, "Stallion"},
    {"rgYoungTraining", Shown::Tip,
     "Energiebehoefte: Light training +20%, Moderate training +40%, Intense training +60%"},
    {"rgHestetype_0", Shown::Text, "Young horse"},
    {"rgHestetype_1", Shown::Text, "Maintenance"},
    {"rgHestetype_2", Shown::Text, "Work"},
    {"rgHestetype_3", Shown::Text, "Pregnant mare"},
    {"rgHestetype_4", Shown::Text, "Lactating mare"},
    {"rgHestetype_5", Shown::Text, "Breeding stallion"},
    {"rgKjonn_0", Shown::Text, "Stallion"},
    {"rgKjonn_1", Shown::Text, "Mare"},
    {"rgblodstype_0", Shown::Text, "Coldblood"},
    {"rgblodstype_1", Shown::Text, "Warmblood"},
    {"rgblodstype_2", Shown::Text, "Thoroughbred"},
};

// ... the XML window in every language: it names its category, sex and blood type by its
// file format's words.
const CaptionRow kHorseScreenFileWords[] = {
    {"rgHestetype_0", Shown::Text, "Young"},     {"rgHestetype_1", Shown::Text, "Maintenance"},
    {"rgHestetype_2", Shown::Text, "Training"},  {"rgHestetype_3", Shown::Text, "Pregnant"},
    {"rgHestetype_4", Shown::Text, "Lactating"}, {"rgHestetype_5", Shown::Text, "Stallion"},
    {"rgKjonn_0", Shown::Text, "Male"},          {"rgKjonn_1", Shown::Text, "Female"},
    {"rgblodstype_0", Shown::Text, "Coldblood"}, {"rgblodstype_1", Shown::Text, "Warmblood"},
    {"rgblodstype_2", Shown::Text, "Fullblood"},
};

// The define-breed dialog under nl_NL: its buttons and first heading keep their own words.
const CaptionRow kDefineBreedNl[] = {
    {"frmDefineBreed", Shown::Window, "Geef afstamming gegevens"},
    {"btnCancel", Shown::Text, "Cancel"},
    {"btnSave", Shown::Text, "Save breed data"},
    {"vlBreed", Shown::Heading, "Property"},
    {"vlBreed", Shown::Heading, "Waarde"},
};

// A table of rows, as a case names it.
struct CaptionRows {
    // Points at a table without owning it; the tables are constants at namespace scope and so
    // outlive each case that refers to them.
    const CaptionRow *rows = nullptr;
    // With the default of zero the row loop does not run, so an empty pair of braces in a case
    // means "no table here" and the null pointer is never read.
    size_t count = 0;
};

// Taking the array by reference keeps its length, which would be lost if it decayed to a pointer.
// For kDefineBreedNl, N is deduced as 5, so a row added to a table is counted without touching the
// cases.
template <size_t N>
constexpr CaptionRows rowsOf(const CaptionRow (&rows)[N])
{
    // The array decays to a pointer at this point, after its length has been captured in N.
    return {rows, N};
}

// The first-generation horse window, the second-generation (XML) one, or the XML window's
// define-breed dialog.
enum class HorseWindowKind { First, Xml, DefineBreed };

// One run of the table-driven test. The cases fill it by position, so changing the order of the
// fields would need the same change in each case, above all among the three tables, which share a
// type and would be swapped without a compile error.
struct CaptionCase {
    // Becomes the last part of the test's name, so it has to be unique among the cases and, by
    // GoogleTest's rules, consist of letters, digits and underscores.
    const char *name;
    // A locale name in the language_COUNTRY form that QLocale parses, for example "nl_NL".
    const char *locale;
    // Selects which window the test opens; the tables have to match this choice, as nothing else
    // ties them together.
    HorseWindowKind window;
    // The define-breed case has no counterpart window and puts its single table here.
    CaptionRows shared;  // the rows both windows show
    // Left empty where a window has nothing of its own to check, as for the XML window under
    // en_GB.
    CaptionRows own;     // the rows of this window alone
    // Kept apart from the locale's tables because the same rows must hold for nl_NL and en_GB. The
    // first-generation window leaves this empty: it translates these choices, showing "Jong paard"
    // or "Young horse" where the XML window shows "Young".
    CaptionRows words;   // the XML window's file-format words, whatever the language
};

// GoogleTest finds this overload through argument-dependent lookup, so it has to stay in the
// namespace of CaptionCase. Without it, a failure would print the parameter as raw bytes instead
// of the case name.
void PrintTo(const CaptionCase &c, std::ostream *os) { *os << c.name; }

// The en_GB cases use much shorter tables than the nl_NL ones: they check the captions that change
// with the locale and do not look at the rest. A new caption that is translated needs a row in
// both languages, otherwise one of them goes unchecked.
const CaptionCase kCaptionCases[] = {
    {"HorseWindow_nl_NL", "nl_NL", HorseWindowKind::First, rowsOf(kHorseWindowsNl), rowsOf(kHorseWindowOwnNl), {}},
    {"HorseScreen_nl_NL", "nl_NL", HorseWindowKind::Xml, rowsOf(kHorseWindowsNl), rowsOf(kHorseScreenOwnNl),
     rowsOf(kHorseScreenFileWords)},
    {"HorseWindow_en_GB", "en_GB", HorseWindowKind::First, rowsOf(kHorseWindowsGb), rowsOf(kHorseWindowOwnGb), {}},
    {"HorseScreen_en_GB", "en_GB", HorseWindowKind::Xml, rowsOf(kHorseWindowsGb), {}, rowsOf(kHorseScreenFileWords)},
    {"DefineBreed_nl_NL", "nl_NL", HorseWindowKind::DefineBreed, rowsOf(kDefineBreedNl), {}, {}},
};

// Checks that the window shows exactly the rows' texts, control by control and kind by kind
// (controls the rows do not name are not looked at).
void expectCaptions(const QMultiMap<ShownKey, QString> &shown, std::initializer_list<CaptionRows> tables)
{
    // Gathers the rows of all tables by key before anything is compared. The five btnCopy rows
    // become one key with a list of five texts, so the number of controls is checked along with
    // the wording. A key that occurs in two tables would have its texts added up, not replaced.
    QMap<ShownKey, QStringList> expected;
    // Tables are merged in the order given, but that order has no effect on the result.
    for (const CaptionRows &table : tables)
        for (size_t i = 0; i < table.count; ++i)
            expected[{QString::fromLatin1(table.rows[i].control), int(table.rows[i].shown)}]
                << QString::fromUtf8(table.rows[i].text);
    // The loop runs over the expected keys, which makes it one-sided for names and strict for
    // texts: a control absent from the tables passes unnoticed, while an additional text under a
    // listed name and kind is a failure.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // A copy, because the list is sorted and trimmed below and the map is walked with a const
        // iterator.
        QStringList want = it.value();
        // Gives an empty list when the window has no such control or the control shows no text of
        // that kind; against a non-empty expectation this fails with an empty actual value.
        QStringList got = shown.values(it.key());
        // QString() compares equal to any empty string in Qt, so this removes rows written as "".
        // For the Text row of btnEditTreatments nothing remains, and the check then fails if that
        // button shows any text.
        want.removeAll(QString());  // an empty caption shows as no entry
        // Both lists are sorted because the table lists rows by name while the collected texts
        // follow the widget tree in reverse; without sorting, two equal sets of captions could
        // differ in order.
        want.sort();
        got.sort();
        // Joining the texts gives one readable line per side in a failure, with the control's name
        // and kind number after it. EXPECT is used and not ASSERT, so one run reports all
        // mismatching controls instead of stopping at the first.
        EXPECT_EQ(got.join(QStringLiteral(" | ")).toStdString(), want.join(QStringLiteral(" | ")).toStdString())
            << it.key().first.toStdString() << " kind " << it.key().second;
    }
}

// Carries the case parameter and no state. It does not build on WindowTest, because the locale is
// passed to the constructor of WindowWorld and each case therefore creates its own world in the
// test body.
class HorseWindowCaptions : public ::testing::TestWithParam<CaptionCase> {};

// The horse windows, opened after the program's start in the case's locale, show these
// captions and hints, control by control (a table row per control of that name).
TEST_P(HorseWindowCaptions, EveryControlShowsItsCaption)
{
    const CaptionCase &c = GetParam();
    // Static, so the count goes on across the cases that run in one process: they get captions1,
    // captions2 and so on, and no case opens its world in the directory of an earlier one.
    static int run = 0;
    // Each case is a first start: no preferences stored by an earlier case's run.
    QFile::remove(TPreferences::PreferenceFileName());
    // Created after the preferences file is removed, so that the start happens without it. The
    // world is a local of the test and lasts until the captions have been read; the window is
    // built on it and must not be used beyond this scope.
    WindowWorld env(testRoot() + QStringLiteral("/captions%1").arg(++run), QLocale(QString::fromLatin1(c.locale)));
    // Ends the case here if the world did not come up, before its services or main window are
    // used.
    ASSERT_TRUE(env.ok());
    // The three branches yield different window classes; the base type is enough, since the
    // collection needs nothing beyond QWidget.
    QWidget *window = nullptr;
    // Both horse windows are opened on the same page, but that does not limit the check, because
    // the captions of the other pages are collected as well. The dialog is constructed directly
    // and no show call is made on it here: its texts can be read without it being on screen.
    if (c.window == HorseWindowKind::Xml)
        window = horseScreenPage(env, "tsHesteInformasjon");
    else if (c.window == HorseWindowKind::DefineBreed)
        window = new TfrmDefineBreed(env.services(), &env.mainWindow());
    else
        window = horseWindowPage(env, "tsHesteInformasjon");
    // shownCaptions dereferences the pointer at once, so a window that could not be opened has to
    // stop the case at this point.
    ASSERT_NE(window, nullptr);
    // Lets events already posted while the window was opening be handled, so that captions set by
    // deferred work are in place before they are read.
    QCoreApplication::processEvents();
    // The three tables are passed in any case; those left empty contribute no rows.
    expectCaptions(shownCaptions(window), {c.shared, c.own, c.words});
}

// Runs the test once per entry of kCaptionCases, so a new case needs a new entry there and nothing
// else. A full name reads
// HorseWindows/HorseWindowCaptions.EveryControlShowsItsCaption/HorseWindow_nl_NL, which can be
// used as a filter.
INSTANTIATE_TEST_SUITE_P(HorseWindows, HorseWindowCaptions, ::testing::ValuesIn(kCaptionCases),
                         [](const ::testing::TestParamInfo<CaptionCase> &info) {
                             // Replaces GoogleTest's default index suffix, so that a case keeps
                             // its name when entries are added before it.
                             return std::string(info.param.name);
                         });

// The captions that follow the horse are those of the horse as the window opens on it.
class HorseWindowCaptionsOfTheHorse : public WindowTest {};

// Sets breed, date and meals on the horse before the window exists, because the captions under
// test are those present on opening. Changing the horse afterwards would test something else,
// namely whether an open window refreshes.
TEST_F(HorseWindowCaptionsOfTheHorse, BreedMatingAndMealTimesFollowTheHorse)
{
    // Looked up by name in the fixture's world; the changes below are made on this object, and the
    // window is then expected to reflect them.
    THest *horse = world().horse(QStringLiteral("Blesen"));
    ASSERT_NE(horse, nullptr);
    horse->SetRaseNavn(QStringLiteral("Fries"));
    horse->SetPartusDato(QDate(2026, 4, 1));
    // The meal count agrees with the number of times set next; keep the two in step when changing
    // either.
    horse->SetHestNoMeals(2);
    horse->SetHFTider({QStringLiteral("27000"), QStringLiteral("64800")});
    // Opened last, once all the data is in place.
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsHesteInformasjon");
    ASSERT_NE(window, nullptr);
    // With a breed set, the label is the plain field name; a horse without one gets a request to
    // choose, which the next test covers.
    EXPECT_EQ(control<QLabel>(window, "lblRase")->text(), QStringLiteral("Ras"));
    // The hint has two parts separated by a carriage return: the fixed text and a line with a
    // date. The date expected is ten days after the one set on the horse, 1 April 2026 becoming 11
    // April, written day first.
    EXPECT_EQ(control<QAbstractButton>(window, "btnNewMating")->toolTip(),
              QStringLiteral("Nieuwe datum voor dekken\rDekdatum 11-04-2026"));  // the Dutch short date
    // Compared with what the horse itself returns, so this checks that the label and the horse
    // agree and does not pin down the format of the times.
    EXPECT_EQ(control<QLabel>(window, "lblMealTimes")->text(), horse->MealHours());
}

// The counterpart of the test above: nothing is set on the horse, so it depends on the fixture's
// data having no breed, no date and no meals for the horse the window opens on. Giving that horse
// any of these in the fixture would break the expectations here.
TEST_F(HorseWindowCaptionsOfTheHorse, AHorseWithoutBreedAsksForOne)
{
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsHesteInformasjon");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(control<QLabel>(window, "lblRase")->text(), QStringLiteral("Selecteer ras en foto"));
    // Without a date the hint is the fixed text alone, with neither the separator nor an empty
    // date line after it.
    EXPECT_EQ(control<QAbstractButton>(window, "btnNewMating")->toolTip(), QStringLiteral("Nieuwe datum voor dekken"));
    EXPECT_EQ(control<QLabel>(window, "lblMealTimes")->text(), QString())
        << "a horse without meals shows no meal times";
}

// The breed box of a horse without a breed, opened with "...": the breed list asks for a
// choice, and the choice names the breed at once above the breed field.
TEST_F(HorseWindowCaptionsOfTheHorse, TheBreedBoxAsksForABreedAndTheChoiceIsNamedAtOnce)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    // The precondition of the whole test: with a breed already present the list would have a
    // selection and the label would not ask for one. It stops here if the fixture's horse changes.
    ASSERT_TRUE(horse->RaseNavn().isEmpty());
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsHesteInformasjon");
    ASSERT_NE(window, nullptr);
    // Opens the breed box through its button as a user would, instead of showing the list
    // directly.
    click(window, "btnBreedHelp");
    auto *breeds = control<QComboBox>(window, "cbbreed");
    // isVisible is true when the widget and all its parents are shown, so this confirms that the
    // box really opened. A hidden list would make the key press below meaningless, hence the
    // ASSERT.
    ASSERT_TRUE(breeds->isVisible());
    // Index -1 means that nothing is selected, and it is the state in which a QComboBox displays
    // its placeholder; the two checks therefore belong together.
    EXPECT_EQ(breeds->currentIndex(), -1);
    EXPECT_EQ(breeds->placeholderText(), QStringLiteral("Selecteer ras hier"));
    // Opening the box must not change the label by itself; it still asks, as no choice has been
    // made.
    EXPECT_EQ(control<QLabel>(window, "lblRase")->text(), QStringLiteral("Selecteer ras en foto"));
    // Prepared before the key press, because the choice is handled while the key is being
    // processed and a question raised at that moment has to find its answer already waiting.
    messages().answers = {UserMessages::Answer::No};
    // Gives the list the keyboard focus, as it would have when a user operates it by key.
    breeds->setFocus();
    // From index -1 the Down key moves to the first enabled entry. keyClick delivers the event
    // synchronously, so the handlers of the change have run when it returns and no event loop is
    // needed before the checks.
    QTest::keyClick(breeds, Qt::Key_Down);
    // Checks that the choice reached the horse, without fixing which breed comes first in the
    // list. If it had not, the label check below would have nothing to show, so the test stops
    // here.
    ASSERT_FALSE(horse->RaseNavn().isEmpty());
    // The same window is still open, so this proves that the label follows the choice directly;
    // the first test of this fixture reaches the same text by setting the breed before opening.
    EXPECT_EQ(control<QLabel>(window, "lblRase")->text(), QStringLiteral("Ras"));
}

}  // namespace
}  // namespace havrion::test
