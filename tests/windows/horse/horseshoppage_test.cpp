#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include "foundation/clock.h"
#include "foundation/shownfigures.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "windows/horse/horseshoppage.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

class ShopPageTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_horse = world().horse(QStringLiteral("Tinka"));
        ASSERT_NE(m_horse, nullptr);
        m_page = std::make_unique<THorseShopPage>(*m_horse, services());
        m_page->show();
        m_page->activateWindow();
    }
    void TearDown() override
    {
        m_page.reset();
        WindowTest::TearDown();
    }
    THest *m_horse = nullptr;
    std::unique_ptr<THorseShopPage> m_page;
};

TEST_F(ShopPageTest, MissingOwnerIsReportedAndKeepsTheNameAlreadyTaken)
{
    control<QLineEdit>(m_page.get(), "edShopHorseName")->setText(QStringLiteral("Storm"));
    QSignalSpy continued(m_page.get(), &THorseShopPage::continued);
    EXPECT_FALSE(m_page->btnShopContinueClick());
    EXPECT_EQ(messages().texts(QStringLiteral("information")),
              QStringList{QStringLiteral("Eigenaar paard Ontbrekende ")});
    EXPECT_EQ(m_horse->Navn(), QStringLiteral("Storm"));
    EXPECT_EQ(m_page->focusWidget(), control<QLineEdit>(m_page.get(), "edShopHorseOwner"));
    EXPECT_EQ(continued.count(), 0);
}

// The customer's birth-date field shows its date as every date is shown (no month name of
// the locale, no time of day).
TEST_F(ShopPageTest, TheBirthDateShowsAsTheProgramShowsDates)
{
    EXPECT_EQ(control<QDateTimeEdit>(m_page.get(), "dtpShopHorseBirthdate")->displayFormat(), ShownDateFormat());
    control<QDateTimeEdit>(m_page.get(), "dtpShopHorseBirthdate")->setDate(QDate(2000, 1, 1));
    EXPECT_EQ(control<QDateTimeEdit>(m_page.get(), "dtpShopHorseBirthdate")->text(), ShownDate(QDate(2000, 1, 1)));
}

TEST_F(ShopPageTest, ABirthDateTooRecentIsRefusedAndAYoungHorseIsTaken)
{
    ASSERT_GT(control<QComboBox>(m_page.get(), "cbShopHorseSelectBreed")->count(), 0);
    control<QLineEdit>(m_page.get(), "edShopHorseName")->setText(QStringLiteral("Storm"));
    control<QLineEdit>(m_page.get(), "edShopHorseOwner")->setText(QStringLiteral("Jansen"));
    const QDate today = clock().today();
    control<QDateTimeEdit>(m_page.get(), "dtpShopHorseBirthdate")
        ->setDateTime(QDateTime(today.addDays(-59), QTime(0, 0)));
    EXPECT_FALSE(m_page->btnShopContinueClick());
    EXPECT_EQ(messages().texts(QStringLiteral("information")).value(0), QStringLiteral("Geboortedatum fout"));

    control<QDateTimeEdit>(m_page.get(), "dtpShopHorseBirthdate")
        ->setDateTime(QDateTime(today.addDays(-400), QTime(0, 0)));
    QSignalSpy continued(m_page.get(), &THorseShopPage::continued);
    EXPECT_TRUE(m_page->btnShopContinueClick());
    EXPECT_EQ(continued.count(), 1);
    EXPECT_EQ(m_horse->Kategori(), TDyreKategori::Ungdyr);
    EXPECT_EQ(m_horse->VektListe()->count(), 0);
    EXPECT_GT(m_horse->ForventetVoksenvekt(), 0.0);
    EXPECT_DOUBLE_EQ(m_horse->Fodselsvekt(), 0.1 * m_horse->ForventetVoksenvekt());
}

TEST(ShopLayoutTest, HidesTheCustomersUnusedControlsAndTheInformationTab)
{
    QWidget window;
    auto *tabs = new QTabWidget(&window);
    auto *info = new QWidget;
    info->setObjectName(QStringLiteral("tsOpplysninger"));
    tabs->addTab(new QWidget, QStringLiteral("Paard"));
    tabs->addTab(info, QStringLiteral("Informatie"));
    auto *store = new QPushButton(&window);
    store->setObjectName(QStringLiteral("btnStore_Ration"));
    auto *picture = new QCheckBox(&window);
    picture->setObjectName(QStringLiteral("cbBrukRasebilde"));
    auto *hours = new QPushButton(&window);
    hours->setObjectName(QStringLiteral("btnStableFeedingHours"));
    auto *menu = new QAction(&window);
    menu->setObjectName(QStringLiteral("miHorse"));
    window.show();

    ApplyShopLayout(&window);
    EXPECT_FALSE(store->isVisible());
    EXPECT_FALSE(picture->isVisible());
    EXPECT_TRUE(picture->isChecked());
    EXPECT_FALSE(hours->isEnabled());
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_FALSE(menu->isVisible());
}

}  // namespace
}  // namespace havrion::test
