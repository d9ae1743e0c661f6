#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>

#include "foundation/analysearray.h"
#include "foundation/textroutines.h"
#include "foundation/windowopening.h"
#include "horses/behovberegning.h"
#include "horses/behovsliste.h"
#include "horses/requirementeditorrules.h"
#include "widgets/spinbuttons.h"
#include "windows/common/reportview.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horsewindowmanager.h"
#include "windows/requirements/frmuttr_child.h"
#include "windows/support/windowworld.h"

namespace havrion {
namespace {

using test::control;

// The editor over the world, opened from the tool bar's requirement button. The user's own
// list lives in the data tree, which the tests of one run share: it is removed after each.
class RequirementEditorTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        QFile::remove(UserRequirementListFile());
        WindowTest::SetUp();
        mainWindow().show();
        m_shipped = test::readFileBytes(ShippedRequirementListFile());
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QFile::remove(UserRequirementListFile());
    }

    TfrmUttr_Child *openEditor()
    {
        QTest::mouseClick(control<QToolButton>(&mainWindow(), "btnBehov"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QMdiSubWindow *sub = mainWindow().mdiArea()->activeSubWindow();
        return sub ? qobject_cast<TfrmUttr_Child *>(sub->widget()) : nullptr;
    }
    // Types an expression into a category's cell and ends the edit with Enter.
    static void editCell(TfrmUttr_Child *w, int row, const QString &text)
    {
        auto *grid = control<QTableView>(w, "otUttrykk");
        const QModelIndex cell = grid->model()->index(row, 1);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        // The open editor; one closed before may still wait for its deletion.
        QLineEdit *editor = nullptr;
        for (QLineEdit *open : grid->viewport()->findChildren<QLineEdit *>())
            if (open->isVisible())
                editor = open;
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The index of the list's object of a nutrient number.
    static int objectOf(int nutrientNo)
    {
        for (int i = 0; i < GlobalBehovsListe().AntallBehovsobjekter(); ++i)
            if (GlobalBehovsListe().GetBehov(i)->NutrientNo() == nutrientNo)
                return i;
        return -1;
    }

    QByteArray m_shipped;
};

TEST_F(RequirementEditorTest, OpensOverTheListTheStartLoadedAndWalksItsObjects)
{
    TBehovsListe &list = GlobalBehovsListe();
    const int count = list.AntallBehovsobjekter();
    ASSERT_GT(count, 18);
    TfrmUttr_Child *w = openEditor();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->modelObject(), &list);
    EXPECT_EQ(w->windowTitle(), list.BehovslisteNavn());
    // The Configurations item opens the same window.
    QAction *item = control<QAction>(&mainWindow(), "miRequirementEditor");
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(mainWindow().mdiArea()->subWindowList().size(), 1);

    auto *nutrients = control<QComboBox>(w, "cbNutrient");
    EXPECT_EQ(nutrients->count(), count);
    auto *line = control<QLabel>(w, "lblObjectNo");
    EXPECT_TRUE(line->text().endsWith(QStringLiteral("(0/%1)").arg(count))) << line->text().toStdString();
    auto *grid = control<QTableView>(w, "otUttrykk");
    ASSERT_EQ(grid->model()->rowCount(), 6);
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), nationalTables().CategoryNames.value(1));
    EXPECT_EQ(grid->model()->index(1, 1).data().toString(), list.GetBehov(0)->Uttrykk(1));

    auto *spinner = control<TSpinButtons>(w, "OvcSpinner1");
    QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
    EXPECT_EQ(w->AktivtObjNo(), 0);
    for (int i = 0; i < count + 2; ++i)
        QTest::mouseClick(spinner->downButton(), Qt::LeftButton);
    EXPECT_EQ(w->AktivtObjNo(), count - 1);
    EXPECT_TRUE(line->text().endsWith(QStringLiteral("(%1/%2)").arg(count - 1).arg(count)));
    EXPECT_EQ(nutrients->currentIndex(), count - 1);
    // The horse choice: every horse with its stable.
    EXPECT_EQ(control<QComboBox>(w, "cbSelectHorse")->count(), 2);
    EXPECT_EQ(control<QComboBox>(w, "cbSelectHorse")->itemText(0), QStringLiteral("Blesen  [Stal A]"));
}

TEST_F(RequirementEditorTest, ABreakingEditShowsTheEvaluatorsMessageKeepsTheOldExpressionAndSavesNothing)
{
    TfrmUttr_Child *w = openEditor();
    ASSERT_NE(w, nullptr);
    const QString old = GlobalBehovsListe().GetBehov(0)->Uttrykk(1);
    editCell(w, 1, QStringLiteral("bw*"));
    ASSERT_EQ(messages().texts(QStringLiteral("error")).size(), 1) << messages().texts().join('|').toStdString();
    EXPECT_TRUE(messages()
                    .texts(QStringLiteral("error"))
                    .first()
                    .startsWith(QStringLiteral("Error: Operand missing or misplaced, Pos = 5")))
        << messages().texts().join('|').toStdString();
    EXPECT_EQ(GlobalBehovsListe().GetBehov(0)->Uttrykk(1), old);
    EXPECT_EQ(control<QTableView>(w, "otUttrykk")->model()->index(1, 1).data().toString(), old);
    // Nothing saved, nothing to ask when the window closes.
    EXPECT_FALSE(HasUserRequirementList());
    EXPECT_EQ(test::readFileBytes(ShippedRequirementListFile()), m_shipped);
    messages().records.clear();
    w->closeFrame();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join('|').toStdString();
    EXPECT_TRUE(mainWindow().mdiArea()->subWindowList().isEmpty());
}

TEST_F(RequirementEditorTest, TestsOneRuleForTheChosenHorseAndAllRules)
{
    TfrmUttr_Child *w = openEditor();
    ASSERT_NE(w, nullptr);
    const int protein = objectOf(1);
    ASSERT_GE(protein, 0);
    w->VisBehovsobj(protein);
    editCell(w, 1, QStringLiteral("bw*2"));
    // Tinka, 465 kg, chosen as the test horse.
    auto *horses = control<QComboBox>(w, "cbSelectHorse");
    horses->setCurrentIndex(horses->findText(QStringLiteral("Tinka  [Stal A]")));
    control<QTableView>(w, "otUttrykk")->setCurrentIndex(control<QTableView>(w, "otUttrykk")->model()->index(1, 1));
    test::click(w, "btnTest");
    EXPECT_EQ(control<QLineEdit>(w, "edResult")->text(), QStringLiteral("Value: ") + FloatToFixedPadded(8, 3, 930.0));
    EXPECT_TRUE(messages().texts(QStringLiteral("information")).contains(QStringLiteral("Beregner: \rbw*2")));

    test::click(w, "btnTestAll");
    auto *list = control<QListWidget>(w, "lbMessages");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Syntax errors not detected"));
    // A broken line of the list (as a file may bring it) is named, and a double-click shows it.
    TBehovsobj *broken = GlobalBehovsListe().GetBehov(protein);
    QStringList lines = broken->Behovsstrenger();
    lines[3] = QStringLiteral("BW");
    broken->SetBehovsstrenger(lines);
    w->VisBehovsobj(0);
    test::click(w, "btnTestAll");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), GlobalBehovsListe().GetBehov(protein)->GlobalNutrientName() + QStringLiteral(": ") +
                                         nationalTables().CategoryNames.value(3) + QStringLiteral(" - Syntax error!"));
    list->setCurrentRow(0);
    emit list->itemDoubleClicked(list->item(0));
    EXPECT_EQ(w->AktivtObjNo(), protein);
}

// The edit is saved as the user's copy; the program's start reads it again, and the
// shipped list comes back on request.
TEST_F(RequirementEditorTest, AnEditSavedToTheUsersCopyIsReadByTheNextStartAndTheShippedListCanComeBack)
{
    TfrmUttr_Child *w = openEditor();
    ASSERT_NE(w, nullptr);
    const QString shippedLine = GlobalBehovsListe().GetBehov(0)->Uttrykk(1);
    editCell(w, 1, QStringLiteral("bw*0.0345"));
    EXPECT_TRUE(messages().texts(QStringLiteral("error")).isEmpty()) << messages().texts().join('|').toStdString();
    EXPECT_EQ(GlobalBehovsListe().GetBehov(0)->Uttrykk(1), QStringLiteral("bw*0.0345"));
    test::click(w, "btnSaveList");
    EXPECT_TRUE(HasUserRequirementList());
    EXPECT_EQ(test::readFileBytes(ShippedRequirementListFile()), m_shipped);

    // Quit and start again, through the program's own start.
    m_env.reset();
    m_env = std::make_unique<test::WindowWorld>(test::testRoot() + QStringLiteral("/requirements-restart"));
    ASSERT_TRUE(m_env->ok());
    EXPECT_EQ(GlobalBehovsListe().GetBehov(0)->Uttrykk(1), QStringLiteral("bw*0.0345"));
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();

    mainWindow().show();
    w = openEditor();
    ASSERT_NE(w, nullptr);
    messages().answers.push_back(UserMessages::Answer::Yes);
    test::click(w, "btnRestoreList");
    EXPECT_FALSE(HasUserRequirementList());
    EXPECT_EQ(GlobalBehovsListe().GetBehov(0)->Uttrykk(1), shippedLine);
    EXPECT_EQ(control<QTableView>(w, "otUttrykk")->model()->index(1, 1).data().toString(), shippedLine);
}

// Closing over unsaved edits asks; No drops them (the list is read again from its file),
// Yes saves them as the user's own list.
TEST_F(RequirementEditorTest, ClosingOverUnsavedEditsAsksAndNoDropsThem)
{
    TfrmUttr_Child *w = openEditor();
    ASSERT_NE(w, nullptr);
    const QString shippedLine = GlobalBehovsListe().GetBehov(0)->Uttrykk(1);
    editCell(w, 1, QStringLiteral("bw*0.0345"));
    messages().answers.push_back(UserMessages::Answer::No);
    w->closeFrame();
    QCoreApplication::processEvents();
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              QStringList{CloseQuestionText(GlobalBehovsListe().BehovslisteNavn())});
    EXPECT_EQ(GlobalBehovsListe().GetBehov(0)->Uttrykk(1), shippedLine);
    EXPECT_FALSE(HasUserRequirementList());

    w = openEditor();
    ASSERT_NE(w, nullptr);
    editCell(w, 1, QStringLiteral("bw*0.0345"));
    messages().answers.push_back(UserMessages::Answer::Yes);
    w->closeFrame();
    QCoreApplication::processEvents();
    EXPECT_TRUE(HasUserRequirementList());
    EXPECT_EQ(GlobalBehovsListe().GetBehov(0)->Uttrykk(1), QStringLiteral("bw*0.0345"));
}

// A list that did not read at start: nothing to show, save or test, and the shipped list
// can be restored.
TEST_F(RequirementEditorTest, WithAnEmptyListOnlyTheRestoreWorks)
{
    GlobalBehovsListe().clear();
    TfrmUttr_Child *w = openEditor();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(control<QComboBox>(w, "cbNutrient")->count(), 0);
    EXPECT_TRUE(control<QLabel>(w, "lblObjectNo")->text().isEmpty());
    for (const char *name : {"btnSaveList", "btnTest", "btnTestAll"})
        EXPECT_FALSE(control<QWidget>(w, name)->isEnabled()) << name;
    messages().answers.push_back(UserMessages::Answer::Yes);
    test::click(w, "btnRestoreList");
    EXPECT_GT(GlobalBehovsListe().AntallBehovsobjekter(), 18);
    QCoreApplication::processEvents();
    EXPECT_EQ(control<QComboBox>(w, "cbNutrient")->count(), GlobalBehovsListe().AntallBehovsobjekter());
    EXPECT_TRUE(control<QWidget>(w, "btnSaveList")->isEnabled());
    EXPECT_FALSE(HasUserRequirementList());
}

// An edit reaches an open horse window: its requirement page is computed again, through the
// list's signal, without anything else happening.
TEST_F(RequirementEditorTest, AnEditReachesAnOpenHorseWindowsRequirementPage)
{
    THest *blesen = world().horse(QStringLiteral("Blesen"));
    blesen->OpprettfrmHorseInfo();
    QCoreApplication::processEvents();
    TfrmHorseInfo *horseWindow = HorseWindowOf(blesen);
    ASSERT_NE(horseWindow, nullptr);
    control<QTabWidget>(horseWindow, "pcHest")->setCurrentWidget(control<QWidget>(horseWindow, "tsRequirements"));
    // Calcium: its requirement is the list's expression times the optimum factor.
    const int calcium = objectOf(3);
    ASSERT_GE(calcium, 0);
    const int kategori = int(BrukteKategori(blesen->BehovGrunnlag()));
    const double before = blesen->Behov()->GetAnalyse(3);
    ASSERT_GT(before, 0.0);
    auto shownReport = [horseWindow] {
        return control<TReportView>(horseWindow, "wbRequirements")->browser()->toPlainText();
    };
    const QString reportBefore = shownReport();
    ASSERT_FALSE(reportBefore.isEmpty());

    TfrmUttr_Child *w = openEditor();
    ASSERT_NE(w, nullptr);
    w->VisBehovsobj(calcium);
    editCell(w, kategori, QStringLiteral("bw*3"));
    EXPECT_TRUE(messages().texts(QStringLiteral("error")).isEmpty()) << messages().texts().join('|').toStdString();
    EXPECT_DOUBLE_EQ(blesen->NRC()->GetAnalyse(3), blesen->Vekt() * 3);
    EXPECT_GT(blesen->Behov()->GetAnalyse(3), before);
    EXPECT_NE(shownReport(), reportBefore);
}

}  // namespace
}  // namespace havrion
