#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "foundation/adresser.h"
#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "horses/horsepagehints.h"
#include "horses_xml/breeds.h"
#include "horses_xml/horse.h"
#include "horses_xml/horseconst.h"
#include "horses_xml/stable.h"
#include "support/eventually.h"
#include "support/fieldinput.h"
#include "support/modalanswer.h"
#include "widgets/radiogroup.h"
#include "widgets/windowmanager.h"
#include "windows/common/dlgbilde_hest.h"
#include "windows/horse_xml/frmdefinebreed.h"
#include "windows/horse_xml/frmhorse.h"
#include "windows/person/frmperson_child.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

namespace X = HorseXmlTexts;

// Zwerver's window of the stable "Weide" (xmlhorseworld.h) on its definition page.
class HorseDefinitionTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window = horseScreenPage(*m_env, "tsHesteInformasjon", false);
        ASSERT_NE(window, nullptr);
        horse = importXmlStable(*m_env)->GetHorse(QStringLiteral("Zwerver"));
        ASSERT_NE(horse, nullptr);
        messages().records.clear();
    }
    void TearDown() override
    {
        BreedRegister().UserBreeds.Clear();
        WindowTest::TearDown();
    }

    // The window shows the horse as it is now.
    void refreshed() { QCoreApplication::processEvents(); }

    QDate today() const { return clock().today(); }

    TfrmHorse *window = nullptr;
    THorse *horse = nullptr;
};

TEST_F(HorseDefinitionTest, TheBreedControlsSitInTheHorseBoxWithTheirCaptions)
{
    auto *box = control<QWidget>(window, "grbHesteInfo");
    auto *label = control<QLabel>(window, "lblBreed");
    auto *row = control<QWidget>(window, "paBreed");
    auto *source = control<TRadioGroup>(window, "rgBreedSource");
    EXPECT_EQ(label->text(), QStringLiteral("Ras"));
    EXPECT_EQ(source->title(), QStringLiteral("Data lijst voor fokkerij selectie"));
    EXPECT_EQ(source->items(), (QStringList{QStringLiteral("Havrion"), QStringLiteral("Userdefined")}));
    EXPECT_EQ(source->columns(), 2);
    EXPECT_EQ(source->itemIndex(), 0);
    for (QWidget *moved : {static_cast<QWidget *>(label), row, static_cast<QWidget *>(source)}) {
        EXPECT_EQ(moved->parentWidget(), box) << moved->objectName().toStdString();
        EXPECT_TRUE(moved->isVisible()) << moved->objectName().toStdString();
    }
    // The breed list stands before the blood type in its row.
    EXPECT_EQ(control<QComboBox>(window, "cbbreed")->parentWidget(), row);
    EXPECT_LT(control<QComboBox>(window, "cbbreed")->x(), control<QLabel>(window, "lblBloodtype")->x());
}

TEST_F(HorseDefinitionTest, ABreedOfTheUsersOwnIsDefinedChosenAndStored)
{
    auto *source = control<TRadioGroup>(window, "rgBreedSource");
    auto *breeds = control<QComboBox>(window, "cbbreed");
    source->button(1)->click();
    ASSERT_EQ(breeds->count(), 1);
    EXPECT_EQ(breeds->itemText(0), QStringLiteral("Nieuwe ras"));

    // The new breed's item opens the define-breed window; its rows make the breed.
    answerNextModal(
        [](QWidget *modal) {
            auto *dialog = static_cast<TfrmDefineBreed *>(modal);
            dialog->setRowValue(dialog->nameTag(), QStringLiteral("Polderpony"));
            dialog->setRowValue(dialog->maleWeightTag(), QStringLiteral("420"));
            dialog->setRowValue(dialog->femaleWeightTag(), QStringLiteral("400"));
            control<QPushButton>(dialog, "btnSave")->click();
        },
        QStringLiteral("frmDefineBreed"));
    breeds->setFocus();
    breeds->setCurrentIndex(-1);
    QTest::keyClick(breeds, Qt::Key_Down);
    refreshed();

    EXPECT_TRUE(horse->Breed().GlobalName.startsWith(QLatin1Char('_'))) << horse->Breed().GlobalName.toStdString();
    EXPECT_DOUBLE_EQ(horse->Breed().MaleWeight, 420);
    EXPECT_DOUBLE_EQ(horse->Breed().FemaleWeight, 400);
    ASSERT_NE(BreedRegister().UserBreeds.FindByGlobalName(horse->Breed().GlobalName), nullptr);
    EXPECT_EQ(breeds->currentText(), QStringLiteral("Polderpony"));
    EXPECT_EQ(source->itemIndex(), 1);
    EXPECT_FALSE(control<QLabel>(window, "lblBloodtype")->text().isEmpty());
    EXPECT_TRUE(messages().texts("information").contains(QStringLiteral("Polderpony geselecteerd")))
        << messages().texts().join(" | ").toStdString();
    // Without weighings the breed's weight becomes the first (a gelding: the male weight).
    ASSERT_EQ(horse->BodyWeights().Count(), 1);

    // The user's breeds are written to their file and come back from it.
    const QString file = TBreedRegister::UserBreedsFileName();
    ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    TBreedRegister read;
    ASSERT_TRUE(read.LoadUserBreeds(file));
    EXPECT_TRUE(read.UserBreeds.HasGlobalName(horse->Breed().GlobalName));

    // Stored with the horse: after saving, the stable's file holds the breed.
    messages().answers = {UserMessages::Answer::Yes};
    window->closeFrame();
    QCoreApplication::processEvents();
    std::unique_ptr<TStable> stored =
        ReadStableFile(horse->OwnerStablePtr()->StallDirNavn() + QStringLiteral("Weide.xml")).take();
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored->GetHorse(QStringLiteral("Zwerver")), nullptr);
    EXPECT_EQ(stored->GetHorse(QStringLiteral("Zwerver"))->Breed().GlobalName, horse->Breed().GlobalName);
}

// A young horse without a birth date that takes a breed's weight gets its birth weighing
// dated today, not 30/12/1899.
// A horse imported without a birth date: its empty birth-date field opens its calendar at
// today's month, not at the field's lowest date.
TEST_F(HorseDefinitionTest, AnEmptyBirthDateOpensItsCalendarAtToday)
{
    ASSERT_FALSE(horse->Data().BirthDate.isValid());
    QApplication::setActiveWindow(&mainWindow());
    window->activateWindow();
    ASSERT_EVENTUALLY(window->isActiveWindow());
    auto *birth = control<QDateEdit>(window, "dtpFodselsDato");
    ASSERT_TRUE(birth->isVisible());

    // The field's drop-down arrow, at its right end.
    QTest::mouseClick(birth, Qt::LeftButton, {}, QPoint(birth->width() - 6, birth->height() / 2));
    QCalendarWidget *calendar = birth->calendarWidget();
    ASSERT_EVENTUALLY(calendar->isVisible());
    EXPECT_EQ(calendar->yearShown(), today().year());
    EXPECT_EQ(calendar->monthShown(), today().month());
    calendar->window()->close();
    ASSERT_EVENTUALLY(!calendar->isVisible());
    EXPECT_FALSE(horse->Data().BirthDate.isValid()) << "opening the calendar picks no date";
}

TEST_F(HorseDefinitionTest, ABirthWeighingOfAHorseWithoutABirthDateIsDatedToday)
{
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse->EditData([&](TAnimalData &data) { data.BirthDate = QDate(); });
    horse->EditBodyWeights([&](TWeights &weights) { weights.Add(today(), 200); });
    refreshed();
    auto *breeds = control<QComboBox>(window, "cbbreed");
    ASSERT_GT(breeds->count(), 0);
    messages().answers = {UserMessages::Answer::Yes};
    breeds->setFocus();
    breeds->setCurrentIndex(-1);
    QTest::keyClick(breeds, Qt::Key_Down);
    refreshed();
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 1) << messages().texts().join(" | ").toStdString();
    ASSERT_EQ(horse->BodyWeights().Count(), 1);
    EXPECT_EQ(horse->BodyWeights().GetWeight(0)->Date, today());
}

TEST_F(HorseDefinitionTest, CancellingTheDefineBreedWindowGoesBackToTheProgramsList)
{
    auto *source = control<TRadioGroup>(window, "rgBreedSource");
    auto *breeds = control<QComboBox>(window, "cbbreed");
    const QString breedBefore = horse->Breed().GlobalName;
    source->button(1)->click();
    answerNextModal([](QWidget *modal) { control<QPushButton>(modal, "btnCancel")->click(); },
                    QStringLiteral("frmDefineBreed"));
    breeds->setFocus();
    breeds->setCurrentIndex(-1);
    QTest::keyClick(breeds, Qt::Key_Down);
    refreshed();
    EXPECT_EQ(source->itemIndex(), 0);
    EXPECT_TRUE(control<QLabel>(window, "lblBloodtype")->text().isEmpty());
    EXPECT_EQ(messages().texts("information"),
              QStringList{QStringLiteral("No breed defined. Select from Havrion list")});
    EXPECT_EQ(horse->Breed().GlobalName, breedBefore);
    EXPECT_EQ(BreedRegister().UserBreeds.Count(), 0);
    EXPECT_GT(breeds->count(), 1) << "the program's breeds are listed again";
}

TEST_F(HorseDefinitionTest, ANewMatingOfALactatingMareSetsTheMatingDateToToday)
{
    // Foaled twenty days ago, not mated since.
    horse->EditData([&](TAnimalData &data) { data.Sex = TSex::seFemale; });
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acLactating; });
    horse->EditData([&](TAnimalData &data) { data.PartusDate = today().addDays(-20); });
    horse->EditData([&](TAnimalData &data) { data.MatingDate = QDate(); });
    horse->MarkChanged();
    refreshed();
    auto *newMating = control<QPushButton>(window, "btnNewMating");
    ASSERT_TRUE(newMating->isVisible());
    EXPECT_TRUE(newMating->isEnabled());
    EXPECT_FALSE(control<QDateEdit>(window, "dtpBedekkingsDato")->isVisible());

    newMating->click();
    refreshed();
    EXPECT_EQ(horse->Data().MatingDate, today());
    EXPECT_EQ(horse->Data().PartusDate, today().addDays(-20));
    auto *mating = control<QDateEdit>(window, "dtpBedekkingsDato");
    EXPECT_TRUE(mating->isVisible());
    EXPECT_EQ(mating->date(), today());
    EXPECT_FALSE(newMating->isVisible());
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(" | ").toStdString();
}

TEST_F(HorseDefinitionTest, APregnantMaresMatingDateOutOfRangeIsRefusedWithTheInterval)
{
    horse->EditData([&](TAnimalData &data) { data.Sex = TSex::seFemale; });
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acPregnant; });
    horse->EditData([&](TAnimalData &data) { data.MatingDate = today().addMonths(-3); });
    horse->MarkChanged();
    refreshed();
    auto *mating = control<QDateEdit>(window, "dtpBedekkingsDato");
    ASSERT_TRUE(mating->isVisible());
    EXPECT_EQ(mating->date(), today().addMonths(-3));
    mating->setDate(today().addDays(-400));
    emit mating->editingFinished();
    EXPECT_EQ(messages().texts("warning").size(), 1);
    EXPECT_EQ(horse->Data().MatingDate, today().addDays(-180));
    EXPECT_EQ(mating->date(), today().addDays(-180));
}

// "R" without an owner's name opens nothing: the user is told to type the name first.
TEST_F(HorseDefinitionTest, TheRegisterButtonWithoutAnOwnerAsksForTheName)
{
    auto *owner = control<QComboBox>(window, "cbHesteeier");
    owner->setEditText(QString());
    messages().records.clear();
    click(window, "btnRegistrer");
    QCoreApplication::processEvents();
    EXPECT_EQ(messages().texts("information"), QStringList{horsetexts::VulEerstEigenaarIn});
    EXPECT_EQ(OpenedWindow(GlobalAddressBook()), nullptr);
}

TEST_F(HorseDefinitionTest, ANewOwnerRegisteredInThePersonRegisterIsOfferedAndStored)
{
    auto *owner = control<QComboBox>(window, "cbHesteeier");
    auto *registerButton = control<QPushButton>(window, "btnRegistrer");
    EXPECT_TRUE(registerButton->isEnabled());
    owner->setFocus();
    owner->setEditText(QStringLiteral("Anna Bos"));
    registerButton->click();
    QCoreApplication::processEvents();
    auto *people = qobject_cast<TfrmPerson_Child *>(OpenedWindow(GlobalAddressBook()));
    ASSERT_NE(people, nullptr);
    EXPECT_EQ(control<QLineEdit>(people, "edNavn")->text(), QStringLiteral("Anna Bos"));
    EXPECT_EQ(control<QComboBox>(people, "cbAdressCathegory")->currentIndex(), int(TAdrKategori::Horseowner));
    control<QLineEdit>(people, "edAdresse1")->setText(QStringLiteral("Dijkweg 2"));
    click(people, "btnSave");
    QCoreApplication::processEvents();
    EXPECT_GE(GlobalAddressBook().GetAdresseNr(QStringLiteral("Anna Bos"), TAdrKategori::Horseowner), 0);
    // The owner box offers the registered owner and still shows it; the horse keeps it.
    EXPECT_GE(owner->findText(QStringLiteral("Anna Bos")), 0);
    EXPECT_EQ(owner->currentText(), QStringLiteral("Anna Bos"));
    EXPECT_EQ(horse->HorseOwner(), QStringLiteral("Anna Bos"));

    // Chosen from the box, the owner brings the contact person registered with it.
    owner->setEditText(QString());
    const int row = owner->findText(QStringLiteral("Anna Bos"));
    owner->setCurrentIndex(row);
    emit owner->activated(row);
    EXPECT_EQ(horse->HorseOwner(), QStringLiteral("Anna Bos"));

    // Kept in the stable's file.
    messages().answers = {UserMessages::Answer::Yes};
    window->closeFrame();
    QCoreApplication::processEvents();
    std::unique_ptr<TStable> stored =
        ReadStableFile(horse->OwnerStablePtr()->StallDirNavn() + QStringLiteral("Weide.xml")).take();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetHorse(QStringLiteral("Zwerver"))->HorseOwner(), QStringLiteral("Anna Bos"));
}

TEST_F(HorseDefinitionTest, APictureOfTheUsersOwnIsChosenInThePictureDialog)
{
    // A picture outside the images folder.
    const QString own = QDir::tempPath() + QStringLiteral("/bella.png");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(own));
    auto *choose = control<QPushButton>(window, "btnVelgBilde");
    EXPECT_TRUE(choose->isEnabled());
    answerNextModal(
        [own](QWidget *modal) {
            auto *dialog = static_cast<TdlgBilde_Hest *>(modal);
            EXPECT_GT(control<QListWidget>(dialog, "lbHorseImage")->count(), 0) << "the breeds of the breed list";
            dialog->showPicture(own);
            control<QPushButton>(dialog, "btnOK")->click();
        },
        QStringLiteral("dlgBilde_Hest"));
    choose->click();
    refreshed();
    EXPECT_EQ(horse->Data().HorseImageSource, THorseImageSource::hiUserHorse);
    EXPECT_EQ(horse->Data().ImageFileName, own);
    EXPECT_EQ(horse->ActiveImageFileName(), own);
    EXPECT_FALSE(control<QLabel>(window, "imgHest")->pixmap().isNull());

    // The cave horse of the images folder.
    answerNextModal(
        [](QWidget *modal) {
            auto *dialog = static_cast<TdlgBilde_Hest *>(modal);
            dialog->setFileName(TPreferences::Imagesdirectory() + QStringLiteral("cavehorse.jpg"));
            control<QPushButton>(dialog, "btnOK")->click();
        },
        QStringLiteral("dlgBilde_Hest"));
    choose->click();
    refreshed();
    EXPECT_EQ(horse->Data().HorseImageSource, THorseImageSource::hiCaveHorse);
    EXPECT_TRUE(horse->Data().ImageFileName.isEmpty());
}

}  // namespace
}  // namespace havrion::test
