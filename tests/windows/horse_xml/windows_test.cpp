#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include "horses_xml/horse.h"
#include "support/scriptedmessages.h"
#include "widgets/windowmanager.h"
#include "windows/horse_xml/frmdefinebreed.h"
#include "windows/horse_xml/frmviewhorsecontrol.h"

namespace havrion {
namespace {

TEST(DefineBreedWindowTest, ShowsTheBreedAndSavesItsRows)
{
    test::ScriptedMessages messages;
    TBreed breed = TBreed::CreateTest();
    TfrmDefineBreed dialog{WindowServices(messages)};
    dialog.setBreed(&breed, 47);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Geef afstamming gegevens");
    EXPECT_EQ(dialog.rowValue(dialog.nameTag()), "Norsk Rasenavn");
    EXPECT_EQ(dialog.rowValue(dialog.maleWeightTag()).trimmed(), "567");
    EXPECT_EQ(dialog.rowValue("Bloedtype"), "Coldblood");

    dialog.setRowValue(dialog.maleWeightTag(), "1200.5");
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnSave"), Qt::LeftButton);
    EXPECT_EQ(messages.texts("information"), QStringList({"Fout: Verwacht volwassen gewicht"}));
    EXPECT_TRUE(dialog.isVisible());

    dialog.setRowValue(dialog.maleWeightTag(), "1200");
    dialog.setRowValue("Bloedtype", "Warmblood");
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnSave"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(breed.GlobalName, "_Norsk Rasenavn");
    EXPECT_DOUBLE_EQ(breed.MaleWeight, 1200);
    EXPECT_EQ(breed.BloodType, TBloodType::btWarmBlood);
}

TEST(DefineBreedWindowTest, CancelLeavesTheBreed)
{
    test::ScriptedMessages messages;
    TBreed breed = TBreed::CreateTest();
    TfrmDefineBreed dialog{WindowServices(messages)};
    dialog.setBreed(&breed, 0);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(breed, TBreed::CreateTest());
}

// The control-data window in the area of a shown main window.
class HorseControlWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_area.show();
        m_windows.install();
        RegisterHorseXmlWindows(m_windows, nullptr);
    }
    test::ScriptedMessages messages;
    QMdiArea m_area;
    WindowManager m_windows{&m_area, WindowServices(messages)};
};

TEST_F(HorseControlWindowTest, TheWindowsFixedCaptionsComeFromItsForm)
{
    THorse horse("Blakken");
    horse.ShowViewControlData();
    auto *window = m_windows.windowOf<TfrmViewHorseControl>(horse, WindowKind::ControlData);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("frmViewHorseControl"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("frmViewHorseControl"));
    const struct {
        const char *button;
        const char *caption;
    } buttons[] = {{"btnDefineHorse", "btnDefineHorse"},
                   {"btnHorsebreed", "btnHorsebreed"},
                   {"btnClose", "Close"},
                   {"btnCancel", "Cancel"}};
    for (const auto &b : buttons) {
        auto *button = window->findChild<QPushButton *>(QLatin1String(b.button));
        ASSERT_NE(button, nullptr) << b.button;
        EXPECT_EQ(button->text(), QLatin1String(b.caption));
    }
    auto *fields = window->findChild<QFormLayout *>();
    ASSERT_NE(fields, nullptr);
    const struct {
        const char *field;
        const char *caption;
    } rows[] = {{"edHorseName", "edHorseName"}, {"edHorseOwner", "edHorseOwner"}};
    for (const auto &r : rows) {
        auto *label =
            qobject_cast<QLabel *>(fields->labelForField(window->findChild<QLineEdit *>(QLatin1String(r.field))));
        ASSERT_NE(label, nullptr) << r.field;
        EXPECT_EQ(label->text(), QLatin1String(r.caption));
    }
    EXPECT_TRUE(window->findChild<QLabel *>("lblHorseName")->font().bold());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(HorseControlWindowTest, ClosingWritesTheEditedNameIntoTheHorse)
{
    THorse horse("Blakken");
    horse.SetHorseOwner("Kari");
    horse.ShowViewControlData();
    auto *window = m_windows.windowOf<TfrmViewHorseControl>(horse, WindowKind::ControlData);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    auto *name = window->findChild<QLineEdit *>("edHorseName");
    EXPECT_EQ(name->text(), "Blakken");
    EXPECT_EQ(window->findChild<QLineEdit *>("edHorseOwner")->text(), "Kari");
    name->clear();
    QTest::keyClicks(name, "Svarten");
    EXPECT_EQ(window->findChild<QLabel *>("lblHorseName")->text(), "Svarten");
    window->close();
    EXPECT_EQ(horse.HorseName(), "Svarten");
    EXPECT_EQ(horse.HorseOwner(), "Kari");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_windows.windowOf(horse, WindowKind::ControlData), nullptr);
    EXPECT_EQ(messages.texts("information"),
              QStringList({"FormCreate - Anything to do??", "FormCloseQuery done", "FormClose start"}));
}

// A control character cannot be kept by the stable file: the window says so and stays open.
TEST_F(HorseControlWindowTest, ANameWithAControlCharacterIsRefusedWhereItIsTyped)
{
    THorse horse("Blakken");
    horse.SetHorseOwner("Kari");
    horse.ShowViewControlData();
    QPointer<QWidget> window = m_windows.windowOf(horse, WindowKind::ControlData);
    ASSERT_TRUE(window);
    window->findChild<QLineEdit *>("edHorseOwner")->setText(QStringLiteral("Ka\u0001ri"));
    window->close();
    EXPECT_TRUE(window && window->isVisible());
    EXPECT_EQ(horse.HorseOwner(), "Kari");
    EXPECT_EQ(messages.texts("error"),
              QStringList{QStringLiteral("\"Ka\uFFFDri\" kan niet opgeslagen worden: de tekst bevat een stuurteken")});
    window->findChild<QLineEdit *>("edHorseOwner")->setText(QStringLiteral("Karin"));
    window->close();
    EXPECT_EQ(horse.HorseOwner(), "Karin");
}

TEST_F(HorseControlWindowTest, CancelThenCloseLeavesTheHorseAsItWas)
{
    THorse horse("Blakken");
    horse.SetHorseOwner("Kari");
    horse.ShowViewControlData();
    QPointer<QWidget> window = m_windows.windowOf(horse, WindowKind::ControlData);
    ASSERT_TRUE(window);
    auto *owner = window->findChild<QLineEdit *>("edHorseOwner");
    owner->setText("Someone else");
    QTest::mouseClick(window->findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(messages.texts("information").contains("Leaving CancelClick - But will not close"));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_EQ(horse.HorseName(), "Blakken");
    EXPECT_EQ(horse.HorseOwner(), "Kari");
}

}  // namespace
}  // namespace havrion
