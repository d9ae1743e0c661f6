#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/treatment.h"
#include "horses/treatmentediting.h"
#include "horses/treatmentreport.h"
#include "support/eventually.h"
#include "support/fieldinput.h"
#include "support/urlrecorder.h"
#include "widgets/clicklabel.h"
#include "windows/common/reportview.h"
#include "windows/common/windowtexts.h"
#include "windows/support/windowpages.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

class TreatmentsPageTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_horse = world().horse(QStringLiteral("Blesen"));
        ASSERT_NE(m_horse, nullptr);
        m_today = clock().today();
    }

    // A treatment of the horse (test data), as a saved horse file holds it.
    TTreatmentObj *addTreatment(TTreatmentType type, const QString &name, int plannedInDays, int doneInDays = 5000,
                                int okInDays = 0)
    {
        auto *t = new TTreatmentObj(list());
        t->SetTreatmentType(type);
        t->SetTreatmentName(name);
        t->SetPlannedDate(m_today.addDays(plannedInDays));
        t->SetDoneDate(m_today.addDays(doneInDays));
        t->SetOKToStartDate(m_today.addDays(okInDays));
        list()->AddTreatment(t);
        return t;
    }

    TfrmHorseInfo *openPage()
    {
        m_window = horseWindowPage(*m_env, "tsTreatments");
        return m_window;
    }
    TTreatmentList *list() const { return m_horse->TreatmentListe(); }
    QTreeWidget *tree() const { return control<QTreeWidget>(m_window, "tvTreatments"); }
    QTreeWidgetItem *root() const { return tree()->topLevelItem(0); }
    QGroupBox *editor() const { return control<QGroupBox>(m_window, "grbTreatment"); }
    QDateEdit *date(const char *name) const { return control<QDateEdit>(m_window, name); }

    QTreeWidgetItem *node(const QString &text) const
    {
        return tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }
    QTreeWidgetItem *nodeStartingWith(const QString &text) const
    {
        return tree()->findItems(text, Qt::MatchStartsWith | Qt::MatchRecursive).value(0);
    }
    void doubleClick(QTreeWidgetItem *item)
    {
        ASSERT_NE(item, nullptr);
        tree()->setCurrentItem(item);
        tree()->scrollToItem(item);
        emit tree()->itemDoubleClicked(item, 0);
    }
    // A date picked in the picker and the picker closed.
    void pick(const char *name, const QDate &value)
    {
        QDateEdit *edit = date(name);
        edit->setDate(value);
        emit edit->editingFinished();
    }
    void leaveAndEnterPage()
    {
        auto *tabs = control<QTabWidget>(m_window, "pcForm");
        tabs->setCurrentWidget(control<QWidget>(m_window, "tsHest"));
        tabs->setCurrentWidget(control<QWidget>(m_window, "tsTreatments"));
    }

    THest *m_horse = nullptr;
    TfrmHorseInfo *m_window = nullptr;
    QDate m_today;
};

TEST_F(TreatmentsPageTest, EnteringThePageShowsTheTreeGroupedByTypeThenUngrouped)
{
    addTreatment(TTreatmentType::Worm, QStringLiteral("Ivermectine"), -3);
    addTreatment(TTreatmentType::Shoe, QStringLiteral("Beslag"), 2);
    ASSERT_NE(openPage(), nullptr);
    EXPECT_TRUE(tree()->isHeaderHidden());
    ASSERT_EQ(tree()->topLevelItemCount(), 1);
    EXPECT_EQ(root()->text(0), QStringLiteral("Blesen"));
    ASSERT_EQ(root()->childCount(), 6);
    EXPECT_EQ(root()->child(1)->text(0), TreatmentTypeName(int(TTreatmentType::Worm)));
    EXPECT_EQ(root()->child(1)->childCount(), 1);
    EXPECT_TRUE(editor()->isHidden());
    EXPECT_TRUE(control<QWidget>(m_window, "Panel1")->isHidden());

    leaveAndEnterPage();
    ASSERT_EQ(root()->childCount(), 2);
    EXPECT_TRUE(root()->child(0)->text(0).endsWith(QStringLiteral(": Beslag")));  // latest planned first
    EXPECT_TRUE(control<QPushButton>(m_window, "btnGenerateTree")->isEnabled());
    click(m_window, "btnGenerateTree");
    EXPECT_EQ(root()->childCount(), 6);
}

TEST_F(TreatmentsPageTest, TheWormingNodeOpensANewWormingTreatmentAndCancelRemovesIt)
{
    ASSERT_NE(openPage(), nullptr);
    doubleClick(root());
    EXPECT_TRUE(editor()->isHidden());  // the root does nothing
    doubleClick(node(TreatmentTypeName(int(TTreatmentType::Worm))));
    ASSERT_FALSE(editor()->isHidden());
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->GetTreatment(0)->TreatmentType(), TTreatmentType::Worm);
    EXPECT_EQ(control<QComboBox>(m_window, "cbTreatmenttype")->currentIndex(), int(TTreatmentType::Worm));
    // The new-treatment date controls: the two buttons, no pickers.
    EXPECT_FALSE(control<QPushButton>(m_window, "btnPlanneddate")->isHidden());
    EXPECT_FALSE(control<QPushButton>(m_window, "btnDoneDate")->isHidden());
    EXPECT_TRUE(date("dtpPlannedDate")->isHidden());
    EXPECT_TRUE(date("dtpDoneDate")->isHidden());
    EXPECT_EQ(control<QGroupBox>(m_window, "grbDates")->title(), horsetexts::GeefDeDatum);
    EXPECT_FALSE(control<QPushButton>(m_window, "btnNewTreatment")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(m_window, "btnGenerateTree")->isEnabled());

    // While it is open a type node is refused.
    doubleClick(node(TreatmentTypeName(int(TTreatmentType::Vacc))));
    EXPECT_EQ(messages().texts(QStringLiteral("information")), QStringList{windowtexts::ReedsGedefinieerd});
    EXPECT_EQ(list()->count(), 1);

    click(m_window, "btnCancelTreatment");
    EXPECT_TRUE(editor()->isHidden());
    EXPECT_EQ(list()->count(), 0);
    EXPECT_TRUE(control<QPushButton>(m_window, "btnNewTreatment")->isEnabled());
}

TEST_F(TreatmentsPageTest, ANewTreatmentDoneBeforeItsPlannedDateIsSavedWithTheDoneDate)
{
    ASSERT_NE(openPage(), nullptr);
    click(m_window, "btnNewTreatment");
    ASSERT_FALSE(editor()->isHidden());
    ASSERT_EQ(list()->count(), 1);
    click(m_window, "btnPlanneddate");
    EXPECT_FALSE(date("dtpPlannedDate")->isHidden());
    pick("dtpPlannedDate", m_today.addDays(5));
    click(m_window, "btnDoneDate");
    EXPECT_EQ(date("dtpDoneDate")->date(), m_today);
    EXPECT_TRUE(date("dtpPlannedDate")->isHidden());
    control<QPlainTextEdit>(m_window, "meNotes")->setPlainText(QStringLiteral("links voor"));
    control<QDoubleSpinBox>(m_window, "nfCost")->setValue(45.5);
    click(m_window, "btnControlsToTreatment");

    EXPECT_TRUE(editor()->isHidden());
    ASSERT_EQ(list()->count(), 1);
    const TTreatmentObj *saved = list()->GetTreatment(0);
    EXPECT_EQ(saved->PlannedDate(), m_today);
    EXPECT_EQ(saved->DoneDate(), m_today);
    EXPECT_EQ(saved->Notes(), QStringLiteral("links voor"));
    EXPECT_EQ(saved->Cost(), 45.5);
    EXPECT_EQ(list()->SelectedTreatment(), nullptr);
    // The tree shows it under its type.
    EXPECT_NE(node(saved->Nodetekst()), nullptr);
    EXPECT_TRUE(control<QPushButton>(m_window, "btnReport")->isEnabled());
}

// A planned date typed whole into its field after a click, as the program shows dates, and
// ended with Enter: the treatment is planned for that date.
TEST_F(TreatmentsPageTest, APlannedDateTypedWholeIsTheTreatments)
{
    ASSERT_NE(openPage(), nullptr);
    QApplication::setActiveWindow(&mainWindow());
    m_window->activateWindow();
    ASSERT_EVENTUALLY(m_window->isActiveWindow());
    click(m_window, "btnNewTreatment");
    click(m_window, "btnPlanneddate");
    QDateEdit *planned = date("dtpPlannedDate");
    ASSERT_FALSE(planned->isHidden());
    const QDate day = m_today.addDays(40);
    clickIntoField(planned);
    QTest::keyClicks(planned, ShownDate(day));
    QTest::keyClick(planned, Qt::Key_Return);
    EXPECT_EQ(planned->date(), day) << planned->text().toStdString();
    click(m_window, "btnControlsToTreatment");
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->GetTreatment(0)->PlannedDate(), day);
}

TEST_F(TreatmentsPageTest, ADoneDateAWeekAheadIsAskedAndEightDaysAheadRefused)
{
    ASSERT_NE(openPage(), nullptr);
    click(m_window, "btnNewTreatment");
    click(m_window, "btnDoneDate");

    messages().answers.push_back(UserMessages::Answer::Yes);
    pick("dtpDoneDate", m_today.addDays(7));
    EXPECT_EQ(messages().texts(QStringLiteral("question")), QStringList{DoneDateQuestion()});
    EXPECT_EQ(date("dtpDoneDate")->date(), m_today.addDays(7));

    messages().answers.push_back(UserMessages::Answer::No);
    pick("dtpDoneDate", m_today.addDays(3));
    EXPECT_EQ(date("dtpDoneDate")->date(), m_today);

    pick("dtpDoneDate", m_today.addDays(8));
    EXPECT_EQ(messages().texts(QStringLiteral("warning")), QStringList{DoneDateRefusal(m_today)});
    EXPECT_EQ(date("dtpDoneDate")->date(), m_today);

    pick("dtpDoneDate", m_today.addDays(5000));
    EXPECT_EQ(messages().texts(QStringLiteral("warning")).size(), 1);
    EXPECT_EQ(date("dtpDoneDate")->date(), m_today.addDays(5000));
}

// A done date typed into the picker and ended with Enter, in either model's horse window: a
// date a week ahead is asked about once, and the picker left afterwards does not ask again;
// a date further ahead is refused once. A message box takes the focus from the picker while
// it is up, as a real one does.
struct DoneDateCase {
    const char *name;
    bool xmlWindow;
    int daysAhead;
    UserMessages::Answer answer;
    int questions;
    int warnings;
    int keptDaysAhead;
};

void PrintTo(const DoneDateCase &c, std::ostream *os) { *os << c.name; }

class DoneDateOnceTest : public TreatmentsPageTest, public ::testing::WithParamInterface<DoneDateCase> {};

TEST_P(DoneDateOnceTest, IsCheckedOncePerDateTyped)
{
    const DoneDateCase &c = GetParam();
    QWidget *window = nullptr;
    if (c.xmlWindow) {
        mainWindow().show();
        ASSERT_NE(importXmlStable(*m_env), nullptr);
        window = horseScreenPage(*m_env, "tsTreatments");
    } else {
        window = openPage();
    }
    ASSERT_NE(window, nullptr);
    click(window, "btnNewTreatment");
    click(window, "btnDoneDate");
    messages().records.clear();
    const auto boxTakesTheFocus = [](const ScriptedMessages::Record &) {
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
    };
    messages().whileAsked = boxTakesTheFocus;
    messages().whileShown = boxTakesTheFocus;
    messages().answers.push_back(c.answer);

    mainWindow().show();
    QApplication::setActiveWindow(&mainWindow());
    ASSERT_EVENTUALLY(mainWindow().isActiveWindow());
    auto *picker = control<QDateEdit>(window, "dtpDoneDate");
    picker->setFocus();
    ASSERT_TRUE(picker->hasFocus());
    picker->setDate(m_today.addDays(c.daysAhead));
    QTest::keyClick(picker, Qt::Key_Return);
    // The user goes back into the picker and leaves it for the notes.
    picker->setFocus();
    control<QPlainTextEdit>(window, "meNotes")->setFocus();
    QApplication::processEvents();
    messages().whileAsked = nullptr;
    messages().whileShown = nullptr;

    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), c.questions)
        << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(messages().texts(QStringLiteral("warning")).size(), c.warnings)
        << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(picker->date(), m_today.addDays(c.keptDaysAhead));
}

INSTANTIATE_TEST_SUITE_P(
    BothWindows, DoneDateOnceTest,
    ::testing::Values(DoneDateCase{"WeekAheadConfirmed", false, 7, UserMessages::Answer::Yes, 1, 0, 7},
                      DoneDateCase{"WeekAheadCancelled", false, 5, UserMessages::Answer::Cancel, 1, 0, 0},
                      DoneDateCase{"EightDaysAheadRefused", false, 8, UserMessages::Answer::Yes, 0, 1, 0},
                      DoneDateCase{"XmlWeekAheadConfirmed", true, 7, UserMessages::Answer::Yes, 1, 0, 7},
                      DoneDateCase{"XmlEightDaysAheadRefused", true, 8, UserMessages::Answer::Yes, 0, 1, 0}),
    [](const ::testing::TestParamInfo<DoneDateCase> &info) { return std::string(info.param.name); });

TEST_F(TreatmentsPageTest, CancellingAnExistingTreatmentLeavesItAsItWas)
{
    TTreatmentObj *t = addTreatment(TTreatmentType::Vacc, QStringLiteral("Influenza"), 10);
    const int before = t->CheckSum();
    ASSERT_NE(openPage(), nullptr);
    doubleClick(node(t->Nodetekst()));
    ASSERT_FALSE(editor()->isHidden());
    EXPECT_EQ(list()->SelectedTreatment(), t);
    EXPECT_TRUE(editor()->title().endsWith(t->Nodetekst()));
    // Planned, not done: the done button with the status image, no date pickers.
    EXPECT_FALSE(control<QPushButton>(m_window, "btnDoneDate")->isHidden());
    EXPECT_TRUE(control<QPushButton>(m_window, "btnPlanneddate")->isHidden());
    // A picked planned date and the shown report go into the treatment before a save...
    click(m_window, "btnResetTreatment");
    pick("dtpPlannedDate", m_today.addDays(30));
    control<QPlainTextEdit>(m_window, "meNotes")->setPlainText(QStringLiteral("ander"));
    click(m_window, "btnShowHTML");
    EXPECT_FALSE(control<QWidget>(m_window, "Panel1")->isHidden());
    // ...and a cancel takes them back.
    click(m_window, "btnCancelTreatment");
    EXPECT_EQ(list()->count(), 1);
    EXPECT_EQ(t->CheckSum(), before);
    EXPECT_EQ(t->PlannedDate(), m_today.addDays(10));
}

TEST_F(TreatmentsPageTest, ANewTreatmentLeftForAnotherIsDropped)
{
    TTreatmentObj *t = addTreatment(TTreatmentType::Vet, QStringLiteral("Controle"), -1);
    ASSERT_NE(openPage(), nullptr);
    doubleClick(node(TreatmentTypeName(int(TTreatmentType::Shoe))));
    ASSERT_EQ(list()->count(), 2);
    doubleClick(node(t->Nodetekst()));
    EXPECT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->SelectedTreatment(), t);
}

TEST_F(TreatmentsPageTest, TheStartBanFollowsASavedOrDeletedTreatmentAndTheMarkSelectsItsNode)
{
    TTreatmentObj *t = addTreatment(TTreatmentType::Vet, QStringLiteral("Kreupel"), -2, -1, 10);
    m_horse->SetNyopprettet(false);
    m_horse->OpprettfrmHorseInfo();
    m_window = HorseWindowOf(m_horse);
    ASSERT_NE(m_window, nullptr);
    auto *mark = control<QWidget>(m_window, "shStartForbud");
    EXPECT_FALSE(mark->isHidden());
    QTest::mouseDClick(mark, Qt::LeftButton);
    EXPECT_EQ(control<QTabWidget>(m_window, "pcForm")->currentWidget(), control<QWidget>(m_window, "tsTreatments"));
    ASSERT_NE(tree()->currentItem(), nullptr);
    EXPECT_EQ(tree()->currentItem()->text(0), t->Nodetekst());
    EXPECT_TRUE(control<QPushButton>(m_window, "btnDeleteTreatment")->isEnabled());

    const QString text = tree()->currentItem()->text(0);
    messages().answers.push_back(UserMessages::Answer::Yes);
    click(m_window, "btnDeleteTreatment");
    EXPECT_EQ(messages().texts(QStringLiteral("question")), QStringList{DeleteTreatmentQuestion(text)});
    EXPECT_EQ(list()->count(), 0);
    EXPECT_TRUE(mark->isHidden());
}

TEST_F(TreatmentsPageTest, TheListReportAndItsOutputs)
{
    addTreatment(TTreatmentType::Worm, QStringLiteral("Ivermectine"), -3);
    ASSERT_NE(openPage(), nullptr);
    click(m_window, "btnReport");
    EXPECT_FALSE(control<QWidget>(m_window, "Panel1")->isHidden());
    EXPECT_FALSE(control<QWidget>(m_window, "grbIOButtons")->isHidden());
    EXPECT_TRUE(QFileInfo::exists(preferences().TempTreatmentHTMLFile()));
    EXPECT_TRUE(ShownTreatmentPage().contains(QStringLiteral("Ivermectine")));
    click(m_window, "btnDeleteWbTreatment");
    EXPECT_TRUE(control<QWidget>(m_window, "Panel1")->isHidden());
    EXPECT_TRUE(control<QWidget>(m_window, "grbIOButtons")->isHidden());
}

TEST_F(TreatmentsPageTest, TheNameLinksToAWebSearchWithTheNameEncoded)
{
    ASSERT_NE(openPage(), nullptr);
    click(m_window, "btnNewTreatment");
    messages().inputs.push_back(QStringLiteral("Tand & kies"));
    click(m_window, "btnUsertreatmentName");
    auto *names = control<QComboBox>(m_window, "cbTreatmentName");
    EXPECT_EQ(names->currentText(), QStringLiteral("Tand & kies"));
    auto *link = control<TClickLabel>(m_window, "lblTreatmentURL");
    EXPECT_EQ(link->text(), TreatmentLinkCaption(QStringLiteral("Tand & kies")));
    DesktopUrlRecorder recorder;
    emit link->clicked();
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.first().toString(QUrl::FullyEncoded),
              QStringLiteral("https://duckduckgo.com/?q=Paard+Tand%20%26%20kies"));
    // The name is in the register of its type from now on.
    QStringList registered, comments;
    preferences().GetTreatmentNames(int(TTreatmentType::Vet), registered, comments);
    EXPECT_TRUE(registered.contains(QStringLiteral("Tand & kies")));
}

TEST_F(TreatmentsPageTest, TheWindowsUpdateStepSavesAnOpenTreatment)
{
    ASSERT_NE(openPage(), nullptr);
    click(m_window, "btnNewTreatment");
    control<QPlainTextEdit>(m_window, "meNotes")->setPlainText(QStringLiteral("open"));
    click(m_window, "btnUpdateHorse");
    EXPECT_TRUE(editor()->isHidden());
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->GetTreatment(0)->Notes(), QStringLiteral("open"));
    EXPECT_NE(m_horse->CheckSum(), m_horse->StartChecksum());
}

}  // namespace
}  // namespace havrion::test
