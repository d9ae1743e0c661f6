#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "foundation/usermessages.h"
#include "horses/horsedefinition.h"
#include "horses/horsetexts.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsescreenrules.h"
#include "horses_xml/stable.h"
#include "support/fieldinput.h"
#include "support/eventually.h"
#include "support/modalanswer.h"
#include "support/urlrecorder.h"
#include "widgets/radiogroup.h"
#include "windows/common/windowtexts.h"
#include "windows/feeds/frmteststringsinlistbox.h"
#include "windows/horse/frmdefyounghorse.h"
#include "windows/horse_xml/frmhorse.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

// Zwerver's window (xmlhorseworld.h) on its definition page, the horse an adult.
class HorseYoungHorseTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        horse = importXmlStable(*m_env)->GetHorse(QStringLiteral("Zwerver"));
        ASSERT_NE(horse, nullptr);
        // An adult gelding in maintenance, eight years old, when his window opens.
        horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
        horse->EditData([&](TAnimalData &data) { data.Sex = TSex::seCastrate; });
        horse->EditData([&](TAnimalData &data) { data.BirthDate = today().addYears(-8); });
        window = horseScreenPage(*m_env, "tsHesteInformasjon", false);
        ASSERT_NE(window, nullptr);
        QCoreApplication::processEvents();
        messages().records.clear();
    }

    // The horse's change announced: the window's coalesced refresh shows it.
    void shown()
    {
        horse->MarkChanged();
        auto *category = control<TRadioGroup>(window, "rgHestetype");
        for (int i = 0; i < 100 && category->itemIndex() != int(horse->Data().AnimalCategory); ++i)
            QTest::qWait(5);
        QCoreApplication::processEvents();
    }

    QDate today() const { return clock().today(); }

    // Zwerver as a foal of ten months whose daily gain (0.80) and birth weighing (48.5 kg)
    // were typed by hand, his window the active one so that the focus moves as clicked.
    void foal()
    {
        horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
        horse->EditData([&](TAnimalData &data) { data.BirthDate = today().addMonths(-10); });
        horse->EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 500; });
        horse->EditData([&](TAnimalData &data) { data.LastWeightGain = 0.80; });
        horse->EditBodyWeights([&](TWeights &weights) { weights.Clear(); });
        horse->EditBodyWeights([&](TWeights &weights) { weights.Add(horse->Data().BirthDate, 48.5); });
        horse->SetNyopprettet(false);
        shown();
        QApplication::setActiveWindow(&mainWindow());
        window->activateWindow();
        ASSERT_EVENTUALLY(window->isActiveWindow());
        messages().records.clear();
    }

    void clickInto(const char *name) { test::clickIntoField(control<QWidget>(window, name)); }

    void chooseCategory(TAnimalCategory category)
    {
        QTest::mouseClick(control<TRadioGroup>(window, "rgHestetype")->button(int(category)), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    TfrmHorse *window = nullptr;
    THorse *horse = nullptr;
};

TEST_F(HorseYoungHorseTest, ChoosingTheYoungCategoryForAnOldHorseAsksTheYoungHorseDialog)
{
    horse->EditBodyWeights([&](TWeights &weights) { weights.Clear(); });
    const QDate born = today().addMonths(-10);
    QString caption;
    answerNextModal(
        [&](QWidget *modal) {
            auto *dialog = static_cast<TfrmDefYoungHorse *>(modal);
            caption = dialog->windowTitle();
            control<QDateEdit>(dialog, "dtpDato")->setDate(born);
            control<QLineEdit>(dialog, "edAdultWeight")->setText(QStringLiteral("600"));
            dialog->accept();
        },
        QStringLiteral("frmDefYoungHorse"));
    chooseCategory(TAnimalCategory::acYoung);

    EXPECT_EQ(caption, QStringLiteral("Zwerver: Definieer Geboortedatum + Verwacht volwassen gewicht"));
    EXPECT_EQ(horse->Data().AnimalCategory, TAnimalCategory::acYoung);
    EXPECT_EQ(horse->Data().BirthDate, born);
    EXPECT_DOUBLE_EQ(horse->Data().ExpectedAdultWeight, 600);
    // The first weighing is the birth weighing.
    ASSERT_EQ(horse->BodyWeights().Count(), 1);
    EXPECT_EQ(horse->BodyWeights().GetWeight(0)->Date, born);
    EXPECT_DOUBLE_EQ(horse->BodyWeights().GetWeight(0)->Weight, horse->GetBirthWeight());
    // The out-of-range birth date was told first; the fields show the horse.
    EXPECT_TRUE(messages().texts("warning").join(QLatin1Char('|')).contains(QStringLiteral("Zwerver: ")));
    EXPECT_TRUE(control<QWidget>(window, "grbUnghest")->isVisible());
    EXPECT_TRUE(control<QDateEdit>(window, "dtpFodselsDato")->isVisible());
    EXPECT_EQ(control<QDateEdit>(window, "dtpFodselsDato")->date(), born);
    EXPECT_EQ(control<QLabel>(window, "lblAge")->text(), horsetexts::Maand);
}

TEST_F(HorseYoungHorseTest, CancellingTheYoungHorseDialogKeepsTheDefaultYoungHorse)
{
    horse->EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 0; });
    answerNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); },
                    QStringLiteral("frmDefYoungHorse"));
    chooseCategory(TAnimalCategory::acYoung);
    EXPECT_EQ(horse->Data().BirthDate, DefaultYoungBirthDate(today()));
    // No breed chosen: the national table gives nothing, so 500 kg.
    EXPECT_DOUBLE_EQ(horse->Data().ExpectedAdultWeight, DefaultAdultWeightKg);
    ASSERT_GE(horse->BodyWeights().Count(), 1);
    EXPECT_DOUBLE_EQ(horse->BodyWeights().GetWeight(0)->Weight, horse->GetBirthWeight());
}

TEST_F(HorseYoungHorseTest, TrainingWithoutWorkGetsTheSmallestWorkFactor)
{
    horse->EditData([&](TAnimalData &data) { data.UserDefWorkFactor = 0; });
    horse->EditData([&](TAnimalData &data) { data.WorkIntensity = TWorkIntensity::wiHard; });
    chooseCategory(TAnimalCategory::acTraining);
    EXPECT_EQ(horse->Data().AnimalCategory, TAnimalCategory::acTraining);
    EXPECT_DOUBLE_EQ(horse->Data().UserDefWorkFactor, 0.01);
    EXPECT_EQ(horse->Data().WorkIntensity, TWorkIntensity::wiHard);
}

TEST_F(HorseYoungHorseTest, AYoungHorsesWeightTodayAndDailyGainAreItsOwnToEdit)
{
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse->EditData([&](TAnimalData &data) { data.BirthDate = today().addMonths(-12); });
    horse->EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 500; });
    horse->EditBodyWeights([&](TWeights &weights) { weights.Clear(); });
    horse->EditBodyWeights([&](TWeights &weights) { weights.Add(horse->Data().BirthDate, 50); });
    shown();

    auto *weight = control<QLineEdit>(window, "eVektIdag");
    auto *gain = control<QLineEdit>(window, "eDagensTilvekst");
    for (QLineEdit *edit : {weight, gain}) {
        EXPECT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
        EXPECT_NE(edit->toolTip(), windowtexts::NietBeschikbaar);
    }
    // Today's weight is the growth curve's until a weighing of today is typed.
    EXPECT_EQ(weight->text().trimmed().toDouble(), qRound(horse->TheoreticalBodyWeight(today())));
    enterText(weight, QStringLiteral("333"));
    ASSERT_EQ(horse->BodyWeights().Count(), 2);
    EXPECT_EQ(horse->BodyWeights().GetLast()->Date, today());
    EXPECT_DOUBLE_EQ(horse->BodyWeights().GetLast()->Weight, 333);
    ASSERT_TRUE(horse->DagensUngdyrVekt().has_value());
    EXPECT_DOUBLE_EQ(horse->DagensUngdyrVekt()->Weight, 333);

    enterText(gain, QStringLiteral("0.65"));
    EXPECT_DOUBLE_EQ(horse->Data().LastWeightGain, 0.65);
    enterText(gain, QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(horse->Data().LastWeightGain, 0.65);
    EXPECT_FALSE(messages().texts("warning").isEmpty());
}

TEST_F(HorseYoungHorseTest, TheExpectedAdultWeightsHintNamesTheBreedOrSaysItIsUnknown)
{
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse->EditData([&](TAnimalData &data) { data.BirthDate = today().addMonths(-12); });
    horse->EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 480; });
    shown();
    EXPECT_EQ(control<QLineEdit>(window, "eForventetVoksenVekt")->toolTip(),
              QStringLiteral("Zwerver: ") + horsetexts::RasOnbekend);
}

TEST_F(HorseYoungHorseTest, TheAgeAndTheReproductionMonthsAreFieldsToType)
{
    for (const char *name : {"pfAlder", "pfDrektighetsMnd", "pfLaktasjonsMnd", "btnYoungHorseHelp", "btnOppdrettsHelp"})
        EXPECT_TRUE(control<QWidget>(window, name)->isEnabled()) << name;
    // An adult's age in years gives its birth date.
    auto *age = control<QSpinBox>(window, "pfAlder");
    age->setFocus();
    age->setValue(7);
    QTest::keyClick(age, Qt::Key_Return);
    EXPECT_EQ(horse->Data().BirthDate, AdultBirthDateOfAgeInYears(7, today()));

    // A pregnant mare's month of pregnancy gives her mating date.
    chooseCategory(TAnimalCategory::acPregnant);
    auto *months = control<QSpinBox>(window, "pfDrektighetsMnd");
    ASSERT_TRUE(months->isVisible());
    months->setFocus();
    months->setValue(4);
    QTest::keyClick(months, Qt::Key_Return);
    EXPECT_EQ(horse->Data().MatingDate, ReproductionDateMonthsAgo(4, today()));
}

// The weight help is a page of the manual on the web site: the desktop's browser shows it.
TEST_F(HorseYoungHorseTest, TheYoungHorsesWeightHelpOpensItsPage)
{
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse->EditData([&](TAnimalData &data) { data.BirthDate = today().addMonths(-12); });
    shown();
    DesktopUrlRecorder desktop;
    click(window, "btnYoungHorseHelp");
    EXPECT_EQ(desktop.opened,
              QList<QUrl>{QUrl(preferences().LocalInfofilePath() + QStringLiteral("/horses/bodyweight"))});
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(HorseYoungHorseTest, TheTestButtonShowsTheHorsesTestReport)
{
    auto *button = control<QPushButton>(window, "btnTest");
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    auto *viewer = mainWindow().findChild<TfrmTestStringsInListbox *>(QStringLiteral("frmTestStringsInListbox"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    auto *lines = viewer->findChild<QListWidget *>(QStringLiteral("lbShowStr"));
    ASSERT_NE(lines, nullptr);
    QStringList expected;
    horse->TestReport(expected);
    ASSERT_EQ(lines->count(), expected.size());
    EXPECT_EQ(lines->item(0)->text(), expected.first());
    // One viewer for the run: a second click reuses it.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(mainWindow().findChildren<TfrmTestStringsInListbox *>().size(), 1);
}

// Entering the birth date and leaving it unchanged is no new birth date: the foal keeps
// the daily gain and the birth weighing the user gave it. A date the user changes is one.
TEST_F(HorseYoungHorseTest, AnUnchangedBirthDateLeavesTheFoalsGainAndWeighingAlone)
{
    foal();
    clickInto("dtpFodselsDato");
    clickInto("edHorseName");
    EXPECT_DOUBLE_EQ(horse->Data().LastWeightGain, 0.80);
    ASSERT_EQ(horse->BodyWeights().Count(), 1);
    EXPECT_DOUBLE_EQ(horse->BodyWeights().GetWeight(0)->Weight, 48.5);
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(QLatin1Char('|')).toStdString();

    auto *date = control<QDateEdit>(window, "dtpFodselsDato");
    clickInto("dtpFodselsDato");
    date->setCurrentSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(date, Qt::Key_Down);
    EXPECT_EQ(horse->Data().BirthDate, today().addMonths(-11));
    EXPECT_DOUBLE_EQ(horse->BodyWeights().GetWeight(0)->Weight, 50);
    EXPECT_DOUBLE_EQ(horse->Data().LastWeightGain, horse->TheoreticalGain(today()));
}

// Enter goes on from the age to the birth date and from the expected adult weight to the
// daily gain; the weight takes digits only, the gain digits and one decimal separator.
TEST_F(HorseYoungHorseTest, EnterMovesOnThroughTheGrowthFieldsAndTheyKeepTheirOwnKeys)
{
    foal();
    auto *age = control<QSpinBox>(window, "pfAlder");
    clickInto("pfAlder");
    QTest::keyClick(age, Qt::Key_Return);
    ASSERT_EVENTUALLY(control<QDateEdit>(window, "dtpFodselsDato")->hasFocus());

    auto *adult = control<QLineEdit>(window, "eForventetVoksenVekt");
    auto *gain = control<QLineEdit>(window, "eDagensTilvekst");
    adult->setFocus();
    adult->selectAll();
    QTest::keyClicks(adult, QStringLiteral("6x0-0"));
    EXPECT_EQ(adult->text(), QStringLiteral("600"));
    messages().answers = {UserMessages::Answer::No};
    QTest::keyClick(adult, Qt::Key_Return);
    ASSERT_EVENTUALLY(gain->hasFocus());
    QTest::keyClick(gain, Qt::Key_1);
    EXPECT_EQ(adult->text().trimmed(), QStringLiteral("500")) << "the answer No keeps the old weight";

    gain->selectAll();
    QTest::keyClicks(gain, QStringLiteral("0.7a.5"));
    EXPECT_EQ(gain->text(), QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("75"));
    QTest::keyClick(gain, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(horse->Data().LastWeightGain, 0.75);
}

// The expected adult weight is checked as it is left; a changed one asks whether the old
// values are to follow it.
TEST_F(HorseYoungHorseTest, TheExpectedAdultWeightIsCheckedAndAsksWhetherTheOldValuesFollow)
{
    foal();
    auto *adult = control<QLineEdit>(window, "eForventetVoksenVekt");
    enterText(adult, QStringLiteral("99999"));
    EXPECT_EQ(messages().texts("warning"), QStringList{QStringLiteral("Fout gewicht (max 1600 kg)")});
    EXPECT_DOUBLE_EQ(horse->Data().ExpectedAdultWeight, 500);
    ASSERT_EVENTUALLY(adult->hasFocus());
    // Another control's step does not take the refused weight either.
    click(window, "btnRefreshInfo");
    EXPECT_DOUBLE_EQ(horse->Data().ExpectedAdultWeight, 500);
    EXPECT_LT(horse->TheoreticalGain(today()), 2.0);

    messages().records.clear();
    messages().answers = {UserMessages::Answer::Yes};
    enterText(adult, QStringLiteral("600"));
    EXPECT_EQ(messages().texts("question"), QStringList{QStringLiteral("Wilt u de oude waarden veranderen?")});
    EXPECT_DOUBLE_EQ(horse->Data().ExpectedAdultWeight, 600);
    EXPECT_DOUBLE_EQ(horse->BodyWeights().GetWeight(0)->Weight, horse->GetBirthWeight());
    EXPECT_EQ(horse->BodyWeights().GetWeight(0)->Date, horse->Data().BirthDate);
    EXPECT_NEAR(horse->Data().LastWeightGain, horse->TheoreticalGain(today()), 0.005);
    EXPECT_EQ(control<QLineEdit>(window, "eDagensTilvekst")->text(), ShownNumber(horse->Data().LastWeightGain, 2));

    messages().records.clear();
    messages().answers = {UserMessages::Answer::No};
    enterText(adult, QStringLiteral("700"));
    EXPECT_DOUBLE_EQ(horse->Data().ExpectedAdultWeight, 600);
    EXPECT_EQ(adult->text().trimmed(), QStringLiteral("600"));

    // A new horse shows its growth curve without a question.
    horse->SetNyopprettet(true);
    messages().records.clear();
    enterText(adult, QStringLiteral("450"));
    EXPECT_TRUE(messages().texts("question").isEmpty());
    EXPECT_DOUBLE_EQ(horse->Data().ExpectedAdultWeight, 450);
    EXPECT_EQ(control<QLabel>(window, "lblTeoretiskTilvekst")->text(),
              ShownNumber(horse->TheoreticalGain(today()), 2) + QStringLiteral(" kg/dag"));
}

// The growth group shows the young horse's last weight gain.
TEST_F(HorseYoungHorseTest, TheGrowthGroupShowsTheLastWeightGain)
{
    foal();
    auto *last = control<QLabel>(window, "lblSisteTilvekst");
    EXPECT_EQ(last->text(), HorseScreenLastGainText(*horse));
    EXPECT_EQ(last->text().trimmed(), QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("80"));
}

// Typing an expected adult weight, with the growth fields around it entered and left as a
// user tabs through them, leaves the birth date where it is.
TEST_F(HorseYoungHorseTest, TypingTheExpectedAdultWeightLeavesTheBirthDate)
{
    foal();
    // Born three months ago to the day: the age field shows 3 months.
    const QDate birth = today().addMonths(-3);
    horse->EditData([&](TAnimalData &data) { data.BirthDate = birth; });
    shown();
    auto *adult = control<QLineEdit>(window, "eForventetVoksenVekt");
    clickInto("pfAlder");
    QTest::keyClick(control<QWidget>(window, "pfAlder"), Qt::Key_Tab);
    clickInto("eForventetVoksenVekt");
    adult->selectAll();
    QTest::keyClicks(adult, QStringLiteral("600"));
    messages().answers = {UserMessages::Answer::Yes};
    QTest::keyClick(adult, Qt::Key_Return);
    clickInto("edHorseName");
    EXPECT_DOUBLE_EQ(horse->Data().ExpectedAdultWeight, 600);
    EXPECT_EQ(horse->Data().BirthDate, birth);
    EXPECT_EQ(control<QDateEdit>(window, "dtpFodselsDato")->date(), birth);
    EXPECT_EQ(horse->BodyWeights().GetWeight(0)->Date, birth);
}

// Leaving the definition page gives a horse without weighings its first one.
TEST_F(HorseYoungHorseTest, LeavingTheDefinitionPageGivesAHorseWithoutWeighingsOne)
{
    horse->EditBodyWeights([&](TWeights &weights) { weights.Clear(); });
    auto *pages = control<QTabWidget>(window, "pcHest");
    pages->setCurrentWidget(control<QWidget>(window, "tsVekt"));
    ASSERT_EQ(horse->BodyWeights().Count(), 1);
    EXPECT_EQ(horse->BodyWeights().GetWeight(0)->Date, today());
    EXPECT_DOUBLE_EQ(horse->BodyWeights().GetWeight(0)->Weight, 500);
    pages->setCurrentWidget(control<QWidget>(window, "tsHesteInformasjon"));
    pages->setCurrentWidget(control<QWidget>(window, "tsVekt"));
    EXPECT_EQ(horse->BodyWeights().Count(), 1);
}

}  // namespace
}  // namespace havrion::test
