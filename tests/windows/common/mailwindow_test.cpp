#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>

#include "foundation/shopmode.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "windows/common/frmmail.h"
#include "windows/common/sharedwindows.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

class MailWindowTest : public WindowTest {
protected:
    void TearDown() override
    {
        SetShopMode(false);
        WindowTest::TearDown();
    }
    static QStringList checkedTexts(const QListWidget *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                texts << list->item(i)->text();
        return texts;
    }
};

TEST_F(MailWindowTest, TheHorsesMailCommandOpensTheMailWindowForThatHorse)
{
    THest *horse = world().horse(QStringLiteral("Tinka"));
    ASSERT_NE(horse, nullptr);
    horse->HorseMail();
    TfrmMail &mail = frmMail();
    EXPECT_TRUE(mail.isVisible());
    EXPECT_FALSE(mail.windowIcon().isNull());
    const auto *horses = control<QListWidget>(&mail, "OvcCheckSelectHorses");
    ASSERT_NE(horses, nullptr);
    EXPECT_EQ(checkedTexts(horses), QStringList{QStringLiteral("Tinka")});
    EXPECT_TRUE(control<QCheckBox>(&mail, "cbIncludeTodaysRations")->isVisible());
}

TEST_F(MailWindowTest, ShopModeOfTheRunHidesTodaysRations)
{
    SetShopMode(true);
    world().horse(QStringLiteral("Blesen"))->HorseMail();
    EXPECT_FALSE(control<QCheckBox>(&frmMail(), "cbIncludeTodaysRations")->isVisible());
}

TEST_F(MailWindowTest, NoMailWindowAnswersOnceTheWindowsAreGone)
{
    EXPECT_TRUE(CanOpenMail());
    m_env.reset();
    EXPECT_FALSE(CanOpenMail());
}

}  // namespace
}  // namespace havrion::test
