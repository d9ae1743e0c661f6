#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "horses/horsedefinition.h"
#include "horses/horsetexts.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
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

}  // namespace
}  // namespace havrion::test
