/*
 * Drives two small windows with simulated clicks and checks them through child widgets found by
 * object name. The roughage window must refuse to continue until a kind is chosen, putting its
 * complaint to a scripted recorder that the test reads back. The string window takes either a list
 * or a single text through the same method.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/scriptedmessages.h"
#include "windows/feeds/frmfeedsample_xmlfeed.h"
#include "windows/feeds/frmteststringsinlistbox.h"

using namespace havrion;

namespace {

TEST(FeedSampleWindow, AsksForARoughageKind)
{
    test::ScriptedMessages messages;
    TfrmFeedSample_XMLFeed window{WindowServices(messages)};
    // Row 3 exists among the four choices, so the -1 read after show() proves that showing the
    // window clears it.
    window.SetItemIndex(3);  // a choice of an earlier import is cleared on show
    window.setSampleName(QStringLiteral("Hooi 2024"));
    window.show();
    EXPECT_GE(window.width(), 373);
    EXPECT_GE(window.height(), 204);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Hooi 2024: Selecteer een passend voertype"));
    auto *group = window.findChild<QGroupBox *>(QStringLiteral("rgFeedType"));
    auto *button = window.findChild<QPushButton *>(QStringLiteral("btnContinue"));
    ASSERT_TRUE(group && button);
    EXPECT_EQ(group->title(), QStringLiteral("Selecteer een passend voertype"));
    EXPECT_EQ(button->text(), QStringLiteral("Doorgaan"));
    const QList<QRadioButton *> items = group->findChildren<QRadioButton *>();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Weidegras, voordroog en hooi (vnl. gemaakt van gras)"));
    EXPECT_EQ(items[3]->text(), QStringLiteral("Stro en graszaadhooi"));
    // Every choice shows its whole text.
    for (QRadioButton *item : items)
        EXPECT_GE(item->width(), item->sizeHint().width()) << item->text().toStdString();
    EXPECT_EQ(window.ItemIndex(), -1);
    EXPECT_EQ(window.SelectedCategory(), TTemplateFeedCategory::tfCategoryMissing);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Een alternatief moet geselecteerd zijn")});

    // The third button has index 2 and must give tfAlfAlfa; the click lands six pixels from the
    // left edge at half height.
    QTest::mouseClick(items[2], Qt::LeftButton, {}, QPoint(6, items[2]->height() / 2));  // on the indicator
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.SelectedCategory(), TTemplateFeedCategory::tfAlfAlfa);
    EXPECT_EQ(window.SelectedText(), QStringLiteral("Lucerne"));
    // Still the one message from the first press: continuing with a choice adds none.
    EXPECT_EQ(messages.records.size(), 1u);
}

TEST(TestStringsWindow, ShowsATextOrTheLinesOfAList)
{
    TfrmTestStringsInListbox window;
    auto *list = window.findChild<QListWidget *>(QStringLiteral("lbShowStr"));
    ASSERT_TRUE(list);
    window.ShowString(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(list->count(), 2);
    window.ShowString(QStringLiteral("only"));
    // One line after the earlier two shows that ShowString replaces the content instead of
    // appending to it.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("only"));
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btnClose")), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
