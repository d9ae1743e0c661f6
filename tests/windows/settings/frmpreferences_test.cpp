/*
 * Drives the preferences dialog the way a user does: a main-window menu item opens a page, widgets
 * looked up by object name are typed into or clicked, and the outcome is read back from settings
 * objects, files, recorded messages or an open horse window. The dialog works on process-wide
 * state (preferences, nutrient flags, proxy parameters, the global energy/protein list), so tests
 * note a starting value or force a known one before acting. Replies to questions and file choices
 * are queued before the click that asks for them. Where a horse window must follow a change, the
 * test lets the event loop run before it checks.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "feeds/forliste.h"
#include "foundation/enproobj.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/preferencesrules.h"
#include "foundation/proxyparams.h"
#include "foundation/shellstate.h"
#include "horses/hest.h"
#include "horses/hestberegning.h"
#include "register/programstart.h"
#include "register/useridentity.h"
#include "shell/mainwindow.h"
#include "support/eventually.h"
#include "widgets/radiogroup.h"
#include "windows/horse/horsewindowmanager.h"
#include "windows/settings/frmpreferences.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

// Fixture shared by the tests of both namespace blocks below, which are the same unnamed namespace
// because they sit in one translation unit. It adds page navigation and field entry to the main
// window, world and message recorder it gets from WindowTest.
class PreferencesDialog : public WindowTest {
protected:
    void TearDown() override
    {
        // The user proxy parameters are process-wide, so they are cleared here even when a failed
        // ASSERT ends a proxy test before its own reset step. This runs before the base class
        // takes down its part.
        SetUserProxyParams(nullptr);
        WindowTest::TearDown();
    }
    TfrmPreferences &dialog() { return mainWindow().preferencesDialog(); }
    QTabWidget *pages() { return control<QTabWidget>(&dialog(), "pcPrefs"); }
    // Replaces the whole content of a line edit by simulated key presses, so that a validator or a
    // textEdited handler sees the input as it would from a keyboard. An empty text sends no keys
    // and just leaves the field cleared, which is how a test empties a field.
    void type(const char *name, const QString &text)
    {
        auto *edit = control<QLineEdit>(&dialog(), name);
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        // Qt emits editingFinished on Return or when focus leaves, and neither happens here.
        // Without this explicit signal, handlers that store the field at the end of editing would
        // not run.
        emit edit->editingFinished();
    }
    // Opens the dialog through its menu item and checks that the wanted page is in front. The
    // ASSERTs return from this helper only, not from the calling test: after a failure here the
    // test is marked failed but its next lines still run.
    void openPage(QAction *item, const char *page)
    {
        item->trigger();
        ASSERT_TRUE(dialog().isVisible());
        ASSERT_EQ(pages()->currentWidget()->objectName(), QLatin1String(page));
    }
};

TEST_F(PreferencesDialog, EachMenuItemShowsItsPage)
{
    Tmainform &m = mainWindow();
    openPage(control<QAction>(&m, "miCompanyDefinition"), "tsConsultant");
    openPage(control<QAction>(&m, "miNutrients"), "tsNutrients");
    openPage(control<QAction>(&m, "miRequirementCalculation"), "tsRequirements");
    openPage(control<QAction>(&m, "miEnergyProteinRules"), "tsEnergyProtein");
    openPage(control<QAction>(&m, "miDiagnostics"), "tsDiagnostics");
    openPage(control<QAction>(&m, "miProxySettings"), "tsProxy");
    openPage(control<QAction>(&m, "miShowTreatmentsInfo"), "tsTreatments");
    // Every page's tab is in view side by side, none behind scroll arrows (once the shown
    // dialog's layout has run: on a busy machine it may still be pending here).
    const QTabBar *tabs = pages()->tabBar();
    const auto inView = [tabs](int i) {
        return tabs->tabRect(i).left() >= 0 && tabs->tabRect(i).right() < tabs->width();
    };
    // qWaitFor runs the event loop until the condition holds or its timeout passes. The tab
    // positions are read anew on each try, since a pending layout may still move them.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        for (int i = 0; i < tabs->count(); ++i)
            if (!inView(i))
                return false;
        return true;
    }));
    // Repeats the check tab by tab, so that a failure names the tab that is out of view instead of
    // reporting one false result for the whole bar.
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_TRUE(inView(i)) << tabs->tabText(i).toStdString();
    EXPECT_TRUE(control<QAction>(&m, "miPrinterSetup")->isEnabled());
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Configureer programma"));
    // Being non-modal matters to other tests here: they click in a horse window while this dialog
    // is still open.
    EXPECT_FALSE(dialog().isModal());
}

TEST_F(PreferencesDialog, EveryFieldIsWrittenToThePreferencesFileAndReadBack)
{
    openPage(control<QAction>(&mainWindow(), "miCompanyDefinition"), "tsConsultant");
    type("edFirmaInfoTekst", QStringLiteral("Stalweg 1, Ede"));
    type("edKonsulentNavn", QStringLiteral("Jo de Vries"));
    type("edConsultantCompanyName", QStringLiteral("Paardenvoer BV"));
    type("edConsultantMobile", QStringLiteral("0612345678"));
    type("edConsultantMail", QStringLiteral("jo@example.nl"));
    const QString logo = preferences().Logosdirectory() + QStringLiteral("logo.png");
    // Twice the height the label is expected to show: 340 x 100 scaled down with its proportions
    // kept gives 170 x 50, so a height of 50 below proves that the picture was scaled and not
    // shown as it is.
    QImage picture(340, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(logo));
    // Queued first, because the button's file choice takes its answer during the click.
    messages().fileNames.push_back(logo);
    click(&dialog(), "btnVelgLogo");
    EXPECT_EQ(control<QLabel>(&dialog(), "imgCompanyLogo")->pixmap().height(), 50);
    auto *fromServer = control<QCheckBox>(&dialog(), "cbLoadLogoInReportsFromServer");
    ASSERT_TRUE(fromServer->isEnabled());
    // The box may start in either state. Unticking it first makes the next click a real change
    // from off to on, so the handler runs and the end state is known.
    if (fromServer->isChecked())
        fromServer->click();
    fromServer->click();
    EXPECT_TRUE(control<QPushButton>(&dialog(), "btnRegisterLogo")->isEnabled());

    openPage(control<QAction>(&mainWindow(), "miNutrients"), "tsNutrients");
    // Ticked by the user (an earlier run's file may have left them ticked already).
    for (const char *name : {"cbNutrientErrorsInPrint", "cbShowPercentageDeviationInRation"}) {
        auto *box = control<QCheckBox>(&dialog(), name);
        if (box->isChecked())
            box->click();
        box->click();
        EXPECT_TRUE(box->isChecked()) << name;
    }
    click(&dialog(), "btnNutrientsInRation");
    auto *lines = control<QListWidget>(&dialog(), "clbNutrients");
    // This list holds the standard nutrients first and the extra ones after them. Row
    // kStandardNutrientCount + 1 is therefore extra nutrient 1, which is why the checks further
    // down look at index 1 of the extra list, while row 2 is standard nutrient 2.
    ASSERT_EQ(lines->count(), kStandardNutrientCount + kExtraNutrientCount);
    lines->item(2)->setCheckState(Qt::Unchecked);
    lines->item(kStandardNutrientCount + 1)->setCheckState(Qt::Checked);
    // The same list widget serves the ration and the column selection. The ration ticks have to be
    // stored before the other button refills the list, and the pointer in lines stays good for
    // both.
    click(&dialog(), "btnStoreselection");
    click(&dialog(), "btnNutrientColumns");
    // The column selection has no extra nutrients, so the shorter count also shows that the list
    // was really refilled.
    ASSERT_EQ(lines->count(), kStandardNutrientCount);
    lines->item(5)->setCheckState(Qt::Unchecked);
    click(&dialog(), "btnStoreselection");

    openPage(control<QAction>(&mainWindow(), "miShowTreatmentsInfo"), "tsTreatments");
    control<QSpinBox>(&dialog(), "sfForwardReportingDays")->setValue(21);

    // An Outcome tests as true on success and carries an error text otherwise. Going on without a
    // written file would only check what an earlier run left behind, hence the ASSERT.
    const Outcome written = WritePreferencesFile();
    ASSERT_TRUE(written) << written.error().toStdString();
    TPreferences read;  // a settings object of its own: reading its file applies the flags
    EXPECT_TRUE(read.Loadfromfile(TPreferences::PreferenceFileName()));
    EXPECT_EQ(read.FirmaInfoTekst(), QStringLiteral("Stalweg 1, Ede"));
    EXPECT_EQ(read.KonsulentNavn(), QStringLiteral("Jo de Vries"));
    EXPECT_EQ(read.ConsultantCompanyName(), QStringLiteral("Paardenvoer BV"));
    EXPECT_EQ(read.ConsultantMobile(), QStringLiteral("0612345678"));
    EXPECT_EQ(read.ConsultantMail(), QStringLiteral("jo@example.nl"));
    EXPECT_EQ(read.KonsulentLogoFilNavn(), logo);
    EXPECT_TRUE(read.LoadLogoInReportsFromServer());
    EXPECT_TRUE(read.NutrientErrorsInPrint());
    EXPECT_TRUE(read.ShowPercentageDeviationInRation());
    EXPECT_EQ(read.ForwardReportingDays(), 21);
    // Each entry ends in its tick state, so only the ending is compared. Row 3 was not touched and
    // must still read True, which catches a selection that is stored one row off.
    EXPECT_TRUE(read.UseNutrientsList()[2].endsWith(QStringLiteral(":False")));
    EXPECT_TRUE(read.UseNutrientsList()[3].endsWith(QStringLiteral(":True")));
    EXPECT_TRUE(read.UseExtraNutrientsList()[1].endsWith(QStringLiteral(":True")));
    EXPECT_TRUE(read.UseNutrientColumnList()[5].endsWith(QStringLiteral(":False")));
    // Reading the file puts the selections back into the process-wide flags.
    EXPECT_FALSE(nationalTables().UseNutrientInRation[2]);
    EXPECT_TRUE(nationalTables().UseNutrientInRation[3]);
    EXPECT_TRUE(nationalTables().UseExtraNutrient[1]);
    EXPECT_FALSE(nationalTables().UseNutrientColumn[5]);
}

// Follows one nutrient from a tick in the dialog to the list in a horse window that is already
// open, with nothing done in that window in between.
TEST_F(PreferencesDialog, ANutrientSelectionReachesTheOpenHorseWindowAtOnce)
{
    TfrmHorseInfo *horse = horseWindowPage(*m_env, "tsForplan");
    ASSERT_TRUE(horse);
    auto *shown = control<QListWidget>(horse, "vlbGetNutrientInfo");
    // The list is filled some time after the page opens. The count used as the baseline may only
    // be taken once lines are there, and more than one is needed for the loss of a line to be told
    // from an empty list.
    EXPECT_EVENTUALLY(shown->count() > 1);
    const int before = shown->count();

    openPage(control<QAction>(&mainWindow(), "miNutrients"), "tsNutrients");
    click(&dialog(), "btnNutrientsInRation");
    auto *lines = control<QListWidget>(&dialog(), "clbNutrients");
    ASSERT_EQ(lines->item(0)->checkState(), Qt::Checked);
    // The two trailing spaces end the name, so a longer nutrient name that begins with the same
    // text does not match. The ASSERT for exactly one hit confirms that the key is unique before
    // its absence is used as proof.
    const QString line = lines->item(0)->text() + QStringLiteral("  ");
    ASSERT_EQ(shown->findItems(line, Qt::MatchStartsWith).size(), 1);
    lines->item(0)->setCheckState(Qt::Unchecked);
    click(&dialog(), "btnStoreselection");

    // The ration page shows one nutrient line less without being entered again.
    EXPECT_EQ_EVENTUALLY(shown->count(), before - 1);
    EXPECT_TRUE(shown->findItems(line, Qt::MatchStartsWith).isEmpty());
}

// The open horse window's percentage toggle starts from the setting as the dialog left
// it: one click there turns the dialog's choice back.
TEST_F(PreferencesDialog, ThePercentageSettingReachesTheOpenHorseWindowsToggle)
{
    TfrmHorseInfo *horse = horseWindowPage(*m_env, "tsForplan");
    ASSERT_TRUE(horse);
    auto *toggle = control<QPushButton>(horse, "btnToggleText_Percentage");
    EXPECT_EVENTUALLY(toggle->isEnabled());
    // Connected before the setting is changed, because a spy records only the signals sent after
    // its construction.
    QSignalSpy recomputed(&world().horse(QStringLiteral("Blesen"))->Beregning(), &THestBeregning::changed);

    openPage(control<QAction>(&mainWindow(), "miNutrients"), "tsNutrients");
    auto *box = control<QCheckBox>(&dialog(), "cbShowPercentageDeviationInRation");
    // The starting value depends on the preferences in force, so the test works with the old value
    // and its opposite instead of a fixed one.
    const bool before = box->isChecked();
    box->click();
    ASSERT_EQ(preferences().ShowPercentageDeviationInRation(), !before);
    EXPECT_EVENTUALLY(!recomputed.isEmpty());
    QCoreApplication::processEvents();  // the window's refresh, asked for by the signal

    // Shows which value the window holds. Say the setting was false: the dialog made it true, and
    // a toggle that knows this turns it to false again. A toggle still holding the old false would
    // turn it to true, and the last check would fail.
    toggle->click();
    EXPECT_EQ(preferences().ShowPercentageDeviationInRation(), before);
}

TEST_F(PreferencesDialog, TreatmentNamesAreAddedEditedAndDeletedInTheRegister)
{
    openPage(control<QAction>(&mainWindow(), "miShowTreatmentsInfo"), "tsTreatments");
    // This local hides the fixture's type() for the rest of the test, so the line edits below are
    // filled with setText instead.
    auto *type = control<QComboBox>(&dialog(), "cbTreatmentTypes");
    // The index in this combo box is also the row of the treatment register, so everything added
    // below is looked for in TreatmentRegister()[1].
    type->setCurrentIndex(1);
    auto *names = control<QListWidget>(&dialog(), "lbTreatmentNames");
    const int before = names->count();
    click(&dialog(), "btnAddTreatment");
    // A new treatment is appended, so its row equals the old count: with 3 names before, the new
    // one is row 3 and the count becomes 4.
    ASSERT_EQ(names->count(), before + 1);
    EXPECT_EQ(names->item(before)->text(), QStringLiteral("Nieuwe ") + type->currentText());
    EXPECT_TRUE(control<QWidget>(&dialog(), "gbTreatmentedit")->isVisible());
    control<QLineEdit>(&dialog(), "edTreatmentName")->setText(QStringLiteral("Ormectin"));
    control<QLineEdit>(&dialog(), "edTreatmentInfo")->setText(QStringLiteral("https://example.nl/ormectin"));
    click(&dialog(), "btnSaveTreatment");
    // Within a register row an entry is stored as name, percent sign, web address and closing hash
    // sign. Matching the whole entry proves that name and address were stored together.
    EXPECT_TRUE(preferences().TreatmentRegister()[1].contains(QStringLiteral("Ormectin%https://example.nl/ormectin#")));
    // The delete button works on the selected row, so the added entry is selected explicitly
    // instead of relying on what saving left selected.
    names->setCurrentRow(before);
    click(&dialog(), "btnDeleteTreatment");
    EXPECT_FALSE(preferences().TreatmentRegister()[1].contains(QStringLiteral("Ormectin")));
    EXPECT_EQ(names->count(), before);
    // Saving asks first, naming the file.
    messages().answers = {Answer::Yes};
    click(&dialog(), "btnSaveTreatmentRegister");
    EXPECT_TRUE(
        messages().texts(QStringLiteral("question")).last().contains(preferences().TreatmentsRegisterFileName()));
    // The file is read back line by line and must equal the register in memory, including the rows
    // this test did not touch.
    QStringList lines;
    ASSERT_TRUE(LoadTextLines(preferences().TreatmentsRegisterFileName(), lines));
    EXPECT_EQ(lines, preferences().TreatmentRegister());
}

TEST_F(PreferencesDialog, TheDiagnosticsPageListsAndTestsTheFolders)
{
    openPage(control<QAction>(&mainWindow(), "miDiagnostics"), "tsDiagnostics");
    click(&dialog(), "btnTestStorage");  // disabled until listed
    EXPECT_TRUE(messages().texts(QStringLiteral("information")).isEmpty());
    click(&dialog(), "btnListPaths");
    auto *table = control<QTableWidget>(&dialog(), "vlPathDiagnostics");
    // An exact count, so adding or removing a listed folder means changing this number as well.
    // Row 2, used next, must remain the active save directory for the message check to hold.
    ASSERT_EQ(table->rowCount(), 11);
    table->setCurrentCell(2, 1);
    click(&dialog(), "btnTestStorage");
    // The message ends in the tested path, which proves that the selected row decided which folder
    // was tried.
    EXPECT_EQ(messages().texts(QStringLiteral("information")).last(),
              QStringLiteral("Resultaat OK. Path beschikbaar voor input/output:\r\r") +
                  preferences().ActiveSaveDirectory());
    // Leaving the page hides the table.
    pages()->setCurrentWidget(control<QWidget>(&dialog(), "tsProxy"));
    EXPECT_TRUE(table->isHidden());
    EXPECT_FALSE(control<QPushButton>(&dialog(), "btnTestStorage")->isEnabled());
}

TEST_F(PreferencesDialog, TheProxyPasswordStaysMaskedAndItsFileIsTheOwnersOnly)
{
    openPage(control<QAction>(&mainWindow(), "miProxySettings"), "tsProxy");
    EXPECT_EQ(control<QLineEdit>(&dialog(), "edProxyPassword")->echoMode(), QLineEdit::Password);
    type("edProxyServer", QStringLiteral("proxy.example.nl"));
    type("edProxyPort", QStringLiteral("3128"));
    type("edProxyUserName", QStringLiteral("jo"));
    type("edProxyPassword", QStringLiteral("geheim"));
    click(&dialog(), "btnSaveUserProxySettings");
    // An ASSERT, because the following lines dereference the pointer, and null is the normal value
    // while no user settings are in force.
    ASSERT_NE(UserProxyParams(), nullptr);
    EXPECT_EQ(UserProxyParams()->ProxyPassWord(), QStringLiteral("geheim"));
    EXPECT_FALSE(control<QLabel>(&dialog(), "lblCurrentProxysetting")->text().contains(QStringLiteral("geheim")));
    const QFileDevice::Permissions mode = QFile::permissions(UserProxySettingsFileName());
    // The two permission checks differ on purpose: testFlags needs both owner bits to be set,
    // whereas the mask below fails as soon as a single group or other bit is set.
    EXPECT_TRUE(mode.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(mode & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                         QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
    // Goes through the messages of every kind recorded so far, so the password may not turn up in
    // a confirmation either.
    for (const QString &text : messages().texts())
        EXPECT_FALSE(text.contains(QStringLiteral("geheim")));

    // A port that is no whole number saves nothing.
    type("edProxyPort", QStringLiteral("abc"));
    click(&dialog(), "btnSaveUserProxySettings");
    // The rejected text must leave the earlier port in force: 3128 stays, and is neither replaced
    // by 0 nor dropped together with the other proxy settings.
    EXPECT_EQ(UserProxyParams()->ProxyPort(), 3128);
    EXPECT_FALSE(messages().texts(QStringLiteral("error")).isEmpty());

    // The defaults saved while user settings exist: asked, then the file goes.
    click(&dialog(), "btnResetDefault");
    messages().answers = {Answer::Yes};
    click(&dialog(), "btnSaveUserProxySettings");
    EXPECT_EQ(UserProxyParams(), nullptr);
    EXPECT_FALSE(QFile::exists(UserProxySettingsFileName()));
}

// The user's number towards the web service is entered beside the proxy: without one My page
// is disabled and says where it is entered; saved, it opens and the next start reads it.
TEST_F(PreferencesDialog, TheUserNumberIsEnteredAndEnablesMyPage)
{
    auto *myPage = control<QToolButton>(&mainWindow(), "btnMyPage");
    // The disabled state checked next depends on starting without a user number, where 0 stands
    // for none.
    ASSERT_EQ(shellState().userNumber, 0);
    EXPECT_FALSE(myPage->isEnabled());
    EXPECT_EQ(myPage->toolTip(), foundationtexts::GeenGebruikersnummer);
    openPage(control<QAction>(&mainWindow(), "miProxySettings"), "tsProxy");
    EXPECT_TRUE(control<QLineEdit>(&dialog(), "edUserNumber")->text().isEmpty());
    // Starts with digits but is not a whole number. It has to be refused as a whole with one
    // error, not cut down to 12.
    type("edUserNumber", QStringLiteral("12ab"));
    click(&dialog(), "btnSaveUser");
    EXPECT_EQ(messages().texts(QStringLiteral("error")).size(), 1);
    EXPECT_FALSE(myPage->isEnabled());
    type("edUserNumber", QStringLiteral("4123"));
    type("edUserName", QStringLiteral("Anne Jansen"));
    click(&dialog(), "btnSaveUser");
    EXPECT_EQ(shellState().userNumber, 4123);
    EXPECT_TRUE(myPage->isEnabled());
    // Read from the file again and not from the shell state, since the file is what carries the
    // number over to a next start.
    EXPECT_EQ(ReadUserIdentity(UserIdentityFileName()).number, 4123);
    EXPECT_EQ(ReadUserIdentity(UserIdentityFileName()).name, QStringLiteral("Anne Jansen"));
    // Emptied again: no user, My page disabled.
    type("edUserNumber", QString());
    click(&dialog(), "btnSaveUser");
    EXPECT_EQ(shellState().userNumber, 0);
    EXPECT_FALSE(myPage->isEnabled());
    // Still the single error from the "12ab" attempt: an empty field is a valid entry that takes
    // the user away, not a wrong number.
    EXPECT_EQ(messages().texts(QStringLiteral("error")).size(), 1);
    // Takes away what this test saved, so that no later start reads an identity from it.
    QFile::remove(UserIdentityFileName());
}

TEST_F(PreferencesDialog, NewSettingsAreNamedCountedAndRemoved)
{
    openPage(control<QAction>(&mainWindow(), "miEnergyProteinRules"), "tsEnergyProtein");
    TEnProList *list = GlobalEPList();
    ASSERT_NE(list, nullptr);
    // The list already holds settings, so positions are counted from here: the two new ones land
    // at count and count + 1.
    const int count = list->AntallObjekter();
    click(&dialog(), "btnNy");
    click(&dialog(), "btnNy");
    ASSERT_EQ(list->AntallObjekter(), count + 2);
    EXPECT_EQ(list->GetEPObj(count)->Navn(), QStringLiteral("My Object1"));
    EXPECT_EQ(list->GetEPObj(count + 1)->Navn(), QStringLiteral("My Object2"));
    // A name another setting has is refused.
    control<QLineEdit>(&dialog(), "edNavn")->setText(QStringLiteral("My Object1"));
    click(&dialog(), "btnAccept");
    EXPECT_EQ(messages().texts(QStringLiteral("information")).last(),
              QStringLiteral("Eigenaar bestaat al! Opgeslagen waarden veranderen?"));
    EXPECT_EQ(list->GetEPObj(count + 1)->Navn(), QStringLiteral("My Object2"));
    // One setting is removed, not both: from count + 2 down to count + 1.
    click(&dialog(), "btnSlette");
    EXPECT_EQ(list->AntallObjekter(), count + 1);
}

TEST_F(PreferencesDialog, ACountryIsShownByItsExactNumber)
{
    TEnProList *list = GlobalEPList();
    ASSERT_NE(list, nullptr);
    // Country number 4 is the awkward case: its digit also begins the numbers 44 and 45, so a
    // search by leading text would pick a wrong country. Number 45 is added as the counterpart
    // that does have a line.
    auto *four = new TEnergyProteinObj;
    four->SetNavn(QStringLiteral("Land vier"));
    four->SetCountryNo(4);
    list->Add(four);
    auto *danish = new TEnergyProteinObj;
    danish->SetNavn(QStringLiteral("Deens"));
    danish->SetCountryNo(45);
    list->Add(danish);
    openPage(control<QAction>(&mainWindow(), "miEnergyProteinRules"), "tsEnergyProtein");
    auto *country = control<QComboBox>(&dialog(), "cbCountry");
    // Both settings were appended, so the one for country 4 is next to last and the Danish one
    // last. The double-click handler is called directly with the row number.
    dialog().lbEPListeDblClick(list->AntallObjekter() - 2);
    EXPECT_EQ(country->currentIndex(), 0);  // no line for 4: not "44" nor "45"
    dialog().lbEPListeDblClick(list->AntallObjekter() - 1);
    EXPECT_EQ(country->currentText(), QStringLiteral("45 Danmark"));
    EXPECT_TRUE(control<QWidget>(&dialog(), "grbGlobalInfo")->isVisible());
}

// A user setting for the country, added on the list page, is offered on the requirement
// page; choosing it converts the register and reaches an open horse window.
TEST_F(PreferencesDialog, AChosenSettingReachesAnOpenHorseWindow)
{
    THest *blesen = world().horse(QStringLiteral("Blesen"));
    blesen->OpprettfrmHorseInfo();
    ASSERT_NE(HorseWindowOf(blesen), nullptr);
    // A copy of the record, not a reference: the list's own record changes once the new setting is
    // in force, and the old basis, unit and factor are still needed for the expected value.
    const TEnergiRec before = blesen->ForListe()->EnergiRecord();
    // The requirement is computed first so that the energy read next belongs to the setting now in
    // force. It must be above zero, or the relative tolerance at the end would be meaningless.
    blesen->Beregnbehov();
    const double energyBefore = blesen->Behov()->GetAnalyse(0);
    ASSERT_GT(energyBefore, 0.0);

    openPage(control<QAction>(&mainWindow(), "miEnergyProteinRules"), "tsEnergyProtein");
    click(&dialog(), "btnNy");
    control<QLineEdit>(&dialog(), "edNavn")->setText(QStringLiteral("Mijn MJ"));
    auto *country = control<QComboBox>(&dialog(), "cbCountry");
    country->setCurrentIndex(country->findText(QStringLiteral("31 Netherlands")));
    // Calculation and energy type are carried over from the current setting, with the enum values
    // used as combo indexes. Only the unit is switched, MJ to MCal or anything else to MJ, so a
    // changed requirement can only come from the unit.
    control<QComboBox>(&dialog(), "cbRequirementCalc")->setCurrentIndex(int(before.EnergiBeregning));
    control<QComboBox>(&dialog(), "cbEnergyType")->setCurrentIndex(int(before.EnergiBasis));
    const int unit = before.EnergiEnhet == TEnergyUnit::MJ ? int(TEnergyUnit::MCal) : int(TEnergyUnit::MJ);
    control<QComboBox>(&dialog(), "cbEnergyUnit")->setCurrentIndex(unit);
    click(&dialog(), "btnAccept");

    // Hidden first, so the next menu item has to show the dialog again instead of just switching
    // the page of a visible one.
    dialog().hide();
    openPage(control<QAction>(&mainWindow(), "miRequirementCalculation"), "tsRequirements");
    auto *group = control<TRadioGroup>(&dialog(), "rgEPObjects");
    // Two choices are needed for the arithmetic below: with 0 current the other is 1, and with 1
    // current it is 0. With nothing selected, index -1 would give 2, which is no button, so that
    // is ruled out as well.
    ASSERT_EQ(group->count(), 2);
    const int current = group->itemIndex();
    ASSERT_GE(current, 0);
    const int other = 1 - current;

    // Cancel: nothing changes, the group shows the setting in force again.
    messages().answers = {Answer::Cancel};
    group->button(other)->click();
    // The click itself already moves the selection to the other button. The group therefore has to
    // be set back after Cancel, not merely left alone.
    EXPECT_EQ(group->itemIndex(), current);
    EXPECT_EQ(blesen->ForListe()->EnergiRecord().EnergiEnhet, before.EnergiEnhet);

    // Yes: the setting is in force and every list follows it.
    messages().answers = {Answer::Yes};
    group->button(other)->click();
    ASSERT_NE(GlobalEPObject(), nullptr);
    EXPECT_EQ(GlobalEPObject()->Navn(), QStringLiteral("Mijn MJ"));
    EXPECT_EQ(int(blesen->ForListe()->EnergiRecord().EnergiEnhet), unit);
    EXPECT_EQ(int(world().stall->ForListe()->EnergiRecord().EnergiEnhet), unit);
    EXPECT_NE(world().feedList->EnergiRecord().EnergiEnhet, before.EnergiEnhet);
    // The open horse window follows through the model's change signals: its horse's
    // requirement is the same energy in the new unit.
    QCoreApplication::processEvents();
    // The setting in force is now the new one, so it translates the old energy, described by its
    // old basis, unit and factor, into its own terms.
    const double expected =
        GlobalEPObject()->TranslateEnergy(energyBefore, before.EnergiBasis, before.EnergiEnhet, before.EnergiFaktor);
    // First the value must have moved at all, then it must lie within one percent of the
    // translation: for an expected 20, from 19.8 to 20.2. The margin leaves room for rounding in
    // the recalculation.
    EXPECT_NE(blesen->Beregnet().Behov()->GetAnalyse(0), energyBefore);
    EXPECT_NEAR(blesen->Beregnet().Behov()->GetAnalyse(0), expected, expected * 0.01);
}

}  // namespace
}  // namespace havrion::test

namespace havrion::test {
namespace {

// A requirement-page item stands for its own setting, even when another setting's name is
// part of its text.
TEST_F(PreferencesDialog, ARequirementItemMapsToItsSettingByIndex)
{
    TEnProList *list = GlobalEPList();
    ASSERT_NE(list, nullptr);
    // Copy hands back an owning pointer. It is released because the list takes a raw one, and a
    // second copy is what goes into force below, so the list entry and the setting in force are
    // separate objects.
    auto *user = GlobalEPObject()->Copy().release();
    user->SetNavn(QStringLiteral("Netherlands"));  // part of "31 Netherlands: ..."
    TEnergiRec rec = user->EnergiRec();
    // The unit is flipped so that the two settings really differ and changing between them is a
    // conversion.
    rec.EnergiEnhet = rec.EnergiEnhet == TEnergyUnit::MJ ? TEnergyUnit::MCal : TEnergyUnit::MJ;
    user->SetEnergiRec(rec);
    list->Add(user);
    // Puts the user's setting in force before the page opens. Clicking the other item is then a
    // real change, which the check on itemIndex below confirms.
    PutSettingInForce(user->Copy(), 31);
    openPage(control<QAction>(&mainWindow(), "miRequirementCalculation"), "tsRequirements");
    auto *group = control<TRadioGroup>(&dialog(), "rgEPObjects");
    ASSERT_EQ(group->count(), 2);
    int shipped = -1;
    // Finds the item by how its text begins, since the order of the items is not taken for
    // granted. The user's name occurs inside this text too, so a lookup by contained name could
    // end up at the wrong setting.
    for (int i = 0; i < group->count(); ++i)
        if (group->items()[i].startsWith(QStringLiteral("31 Netherlands")))
            shipped = i;
    ASSERT_GE(shipped, 0);
    ASSERT_NE(group->itemIndex(), shipped);
    messages().answers = {Answer::Yes};
    group->button(shipped)->click();
    EXPECT_EQ(GlobalEPObject()->Navn(), QStringLiteral("31 Netherlands"));
}

// Every setting of the list shown in the fields and accepted unchanged stays what it was:
// the fields map to the setting by index and its country by number.
TEST_F(PreferencesDialog, EachSettingShownAndAcceptedStaysTheSame)
{
    openPage(control<QAction>(&mainWindow(), "miEnergyProteinRules"), "tsEnergyProtein");
    TEnProList *list = GlobalEPList();
    ASSERT_NE(list, nullptr);
    auto *country = control<QComboBox>(&dialog(), "cbCountry");
    for (int i = 0; i < list->AntallObjekter(); ++i) {
        const TEnergyProteinObj *setting = list->GetEPObj(i);
        // The key and the country number are taken before the fields are filled and accepted.
        // Afterwards the setting is fetched from the list again by index, so the check does not
        // lean on the old pointer.
        const QString key = setting->GenerateEPString();
        const int number = setting->CountryNo();
        dialog().lbEPListeDblClick(i);
        // The number is the part of the line before the first space: "45 Danmark" gives 45. Text
        // without a leading number gives 0 and so does not match a real country number.
        EXPECT_EQ(country->currentText().section(QLatin1Char(' '), 0, 0).toInt(), number) << i;
        click(&dialog(), "btnAccept");
        EXPECT_EQ(list->GetEPObj(i)->GenerateEPString(), key) << i;
        EXPECT_EQ(list->GetEPObj(i)->CountryNo(), number) << i;
    }
}

// The dialog's fixed captions, hints and page titles come with its form and are the same
// every time the dialog is shown again, on whichever page.
TEST_F(PreferencesDialog, TheFixedCaptionsAndHintsStayOnEveryShow)
{
    // Titles are tied to the page's object name and not to a tab position, so reordering the tabs
    // does not break the check.
    const struct {
        const char *page;
        const char *title;
    } tabs[] = {{"tsConsultant", "Bedrijf/Universiteit/School"},
                {"tsNutrients", "N\u00FCtrient"},
                {"tsRequirements", "Berekening van behoefte"},
                {"tsEnergyProtein", "Energy/Protein rules"},
                {"tsTreatments", "Behandelingen"},
                {"tsDiagnostics", "Diagnostiek - Havrion opslaan plaatsen"},
                {"tsProxy", "Proxy-Configuration"}};
    // Each row names a widget, one of its Qt properties and the expected value. Reading through
    // the property system lets labels, buttons and tooltips share one loop; a property the widget
    // lacks reads as an empty string and fails the comparison.
    const struct {
        const char *control;
        const char *property;
        const char *text;
    } captions[] = {
        {"lblConsultantName", "text", "Voedingsspecialist"},
        {"lblConsultantMobile", "text", "Mobiel nr"},
        {"lblConsultantMail", "text", "Email"},
        {"btnVelgLogo", "text", "Selecteer bedrijfs logo"},
        {"btnDeleteLogo", "text", "Verwijder bedrijfs logo"},
        {"lblLogoInfo", "text",
         "Select your company logo. A good banner size is 170 x 50 pixels.\n\nTick the checkbox if you wish the "
         "Havrion server to provide the selected logo to your reports. Remember to email the logo for registration"},
        {"cbShowPercentageDeviationInRation", "toolTip",
         "N\u00FCtrient afwijking kan getoond worden als percentage of als text in het werkblad"},
        {"lblTreatmentNames", "text", "Naam van behandeling"},
        {"lblTreatmentName", "text", "Naam van behandeling"},
        {"lblTreatmentType", "text", "Behandelingstype "},
        {"lblTreatmentInfo", "text", "Web-adres: informatie van behandeling"},
        {"btnDeleteTreatment", "text", "Verwijder"},
        {"btnSaveTreatment", "text", "OK"},
        {"btnCancelTreatment", "text", "Annuleer"},
        {"lbTreatmentNames", "toolTip", "Dubbelklik om te wijzigen"},
        {"btnListPaths", "text", "Mappen voor Havrion documenten"},
        {"btnTestStorage", "toolTip", "Try to write a file to the selected storage folder"},
        {"vlPathDiagnostics", "toolTip", "Dubbelklik om te selecteren"},
        {"lblNavn", "text", "Eigenaar"},
        {"lblCountry", "text", "Land"},
        {"lblEnergyUnit", "text", "Energie eenheid"},
        {"lblProteinType", "text", "Eiwit"},
        {"lblRequirementCalc", "text", "Systeem voor energieberekening"},
        {"lbEPListe", "toolTip", "Dubbelklik om te selecteren"},
        {"btnSlette", "text", "Verwijder object"},
        {"btnLagreliste", "text", "Opslaan"},
    };
    // Runs the full set of checks for one moment in the dialog's life. SCOPED_TRACE adds the given
    // name to every failure inside, which tells the three calls apart.
    const auto expectCaptions = [&](const char *shownOn) {
        SCOPED_TRACE(shownOn);
        EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Configureer programma"));
        for (const auto &t : tabs)
            EXPECT_EQ(pages()->tabText(pages()->indexOf(control<QWidget>(&dialog(), t.page))),
                      QString::fromUtf8(t.title))
                << t.page;
        for (const auto &c : captions)
            EXPECT_EQ(control<QWidget>(&dialog(), c.control)->property(c.property).toString(),
                      QString::fromUtf8(c.text))
                << c.control << "." << c.property;
    };
    Tmainform &m = mainWindow();
    openPage(control<QAction>(&m, "miCompanyDefinition"), "tsConsultant");
    expectCaptions("first show");
    // Closed and opened again on another page, so that captions overwritten on closing or on a
    // second show would be noticed.
    dialog().close();
    openPage(control<QAction>(&m, "miEnergyProteinRules"), "tsEnergyProtein");
    expectCaptions("second show");
    // The requirement page writes its energy-system help when it is shown.
    openPage(control<QAction>(&m, "miRequirementCalculation"), "tsRequirements");
    // Only the presence of the help text is checked; the fixed captions are then compared once
    // more to show that writing it left them alone.
    EXPECT_FALSE(control<QLabel>(&dialog(), "lblHelpChangeEnergy")->text().isEmpty());
    expectCaptions("requirement page");
}

}  // namespace
}  // namespace havrion::test
