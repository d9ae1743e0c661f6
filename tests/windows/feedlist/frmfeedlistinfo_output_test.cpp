// The XML model's feed-list window hands its feeds on: the analysis of the feed in the
// editor printed through the HTML viewer and mailed through the mail program, and the
// list's feeds mixed in the feed-mixing window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "feeds/forliste.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/mailsending.h"
#include "horses_xml/stable.h"
#include "windows/common/info_child.h"
#include "windows/feedmix/frmfeedcalc_child.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlfeedlistworld.h"

namespace havrion::test {
namespace {

// Weide's list window with Hooi in the editor.
class XmlFeedOutputTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window = feedListInfoPage(*m_env, "tsFeedEdit");
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(showsFeedEditor(window));
        stable = importXmlStable(*m_env);
        listText = listAsText();
        messages().records.clear();
    }
    void TearDown() override
    {
        SetMailTransport({});
        for (TInfo_Child *viewer : mainWindow().findChildren<TInfo_Child *>())
            viewer->close();
        WindowTest::TearDown();
    }

    QString listAsText() const
    {
        QStringList lines;
        stable->FeedList().FeedListAsXML(lines, 0);
        return lines.join(QLatin1Char('\n'));
    }
    QList<TfrmFeedCalc_Child *> mixingWindows()
    {
        QList<TfrmFeedCalc_Child *> found;
        for (QMdiSubWindow *sub : mainWindow().mdiArea()->subWindowList())
            if (auto *mixing = qobject_cast<TfrmFeedCalc_Child *>(sub->widget()))
                found << mixing;
        return found;
    }

    QWidget *window = nullptr;
    TStable *stable = nullptr;
    QString listText;
};

TEST_F(XmlFeedOutputTest, PrintShowsTheAnalysisAsEditedInTheViewerAndChangesNothing)
{
    // A name typed and not yet stored is the analysis's name; the list keeps its own.
    control<QLineEdit>(window, "ForNavnEdit")->setText(QStringLiteral("Hooi van de wei"));
    click(window, "btnPrintFeed");
    TInfo_Child *viewer = nullptr;
    QList<TInfo_Child *> viewers = mainWindow().findChildren<TInfo_Child *>();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *candidate = qobject_cast<TInfo_Child *>(top))
            viewers << candidate;
    for (TInfo_Child *candidate : viewers)
        if (candidate->isVisible())
            viewer = candidate;
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Hooi van de wei"));
    EXPECT_TRUE(viewer->browser()->toPlainText().contains(QStringLiteral("Hooi van de wei")));
    EXPECT_EQ(listAsText(), listText);
    EXPECT_EQ(GlobalFeedCollection()->GetFeed(-907)->FeedName(), QStringLiteral("Hooi"));
}

TEST_F(XmlFeedOutputTest, MailHandsTheAnalysisWithTheReportHeaderToTheMailProgram)
{
    MailMessage handed;
    int mails = 0;
    SetMailTransport([&](const MailMessage &message) {
        handed = message;
        ++mails;
        return Outcome();
    });
    click(window, "btnEmail_Feedanalysis");
    ASSERT_EQ(mails, 1);
    EXPECT_EQ(handed.Subject, QStringLiteral("Hooi: N\u00FCtrient samenstelling"));
    ASSERT_EQ(handed.Attachments.size(), 1);
    QFile attachment(handed.Attachments.first());
    ASSERT_TRUE(attachment.open(QIODevice::ReadOnly)) << "the mail program reads its copy after the hand-over";
    EXPECT_TRUE(attachment.readAll().contains("Hooi"));
    EXPECT_EQ(listAsText(), listText);
}

TEST_F(XmlFeedOutputTest, MailWithoutAMailProgramSaysSo)
{
    SetMailTransport([](const MailMessage &) { return Outcome(Fail(QStringLiteral("no mailer"))); });
    click(window, "btnEmail_Feedanalysis");
    EXPECT_FALSE(messages().records.empty());
}

TEST_F(XmlFeedOutputTest, FeedMixingMixesFromTheListsFeedsInOneWindow)
{
    auto *mix = window->findChild<QAction *>(QStringLiteral("miFeedCalculator"));
    ASSERT_NE(mix, nullptr);
    ASSERT_TRUE(mix->isEnabled());
    mix->trigger();
    QList<TfrmFeedCalc_Child *> opened = mixingWindows();
    ASSERT_EQ(opened.size(), 1);
    TfrmFeedCalc_Child *mixing = opened.first();
    // It mixes from the list's feeds, offered in its feed tree.
    EXPECT_EQ(control<QComboBox>(mixing, "cbMixFeedlist")->currentText(), stable->FeedList().FeedListName());
    QStringList offered;
    for (QTreeWidgetItemIterator it(control<QTreeWidget>(mixing, "tvFeeds")); *it; ++it)
        if ((*it)->childCount() == 0)
            offered << (*it)->text(0);
    for (const char *name : {"Hooi", "Krachtvoer", "Mineralen"})
        EXPECT_TRUE(offered.contains(QString::fromUtf8(name))) << name;
    // Not a list to store the mix into: it is no list of the tree.
    EXPECT_EQ(control<QComboBox>(mixing, "cbSaveMixFeedlist")->findText(stable->FeedList().FeedListName()), -1);

    // Again: the open one is raised.
    mix->trigger();
    EXPECT_EQ(mixingWindows().size(), 1);

    // Closed, its feeds go with it; the list is as it was.
    QPointer<QObject> source = mixing->modelObject();
    ASSERT_FALSE(source.isNull());
    mixing->closeUnasked();
    runDeferredDeletes();
    EXPECT_TRUE(source.isNull());
    EXPECT_EQ(listAsText(), listText);
    mix->trigger();
    EXPECT_EQ(mixingWindows().size(), 1) << "a closed mixing window opens anew";
}

// An own feed edited in the editor lives in the global collection: OK writes the
// collection's file, so the edit is there at the next start.
TEST_F(XmlFeedOutputTest, AnOwnFeedsEditIsKeptInTheCollectionsFile)
{
    // Hooi made the user's own, and opened in the editor again.
    GlobalFeedCollection()->GetFeed(-907)->SetFeedSource(TFeedSource::ownersource);
    // The file keys a feed by its number as the feed carries it (the world's feeds leave it unset).
    for (const XmlFeed &f : kXmlFeeds)
        GlobalFeedCollection()->GetFeed(f.number)->SetVendrelID(f.number);
    click(window, "btnCancelFeedEditor");
    ASSERT_EQ(feedListInfoPage(*m_env, "tsFeedEdit"), window);
    ASSERT_TRUE(showsFeedEditor(window));
    control<QLineEdit>(window, "ForNavnEdit")->setText(QStringLiteral("Hooi van de wei"));
    click(window, "btnOKFeedEditor");
    ASSERT_EQ(GlobalFeedCollection()->GetFeed(-907)->FeedName(), QStringLiteral("Hooi van de wei"))
        << messages().texts().join("|").toStdString();
    TFeedCollection reread;
    reread.SetCollFileName(GlobalFeedCollection()->CollFileName());
    ASSERT_TRUE(reread.LoadFromFile());
    ASSERT_NE(reread.GetFeed(-907), nullptr);
    EXPECT_EQ(reread.GetFeed(-907)->FeedName(), QStringLiteral("Hooi van de wei"));
}

}  // namespace
}  // namespace havrion::test
