/*
 * Tests ForListeTreeModel against a generated list of 240 feeds. The fixture fills a TForListe,
 * BuildFeedListTree turns it into a tree, and setTree hands that tree to the model, which is then
 * read through model indexes and roles. The selection marks live in the feeds, so the tests change
 * them on the list and call selectionChanged before they read row texts again. One test walks the
 * whole tree under Qt's model tester, the other checks the root's count and the marks of sampled
 * feed rows.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QStringList>

#include "feeds/feedtree.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feed.h"
#include "windows/feedlist/feedtreeitems.h"
#include "windows/feedlist/forlistetreemodel.h"
#include "windows/support/windowworld.h"

namespace havrion {
namespace {

// Warnings of the model tester, gathered instead of printed.
QStringList g_warnings;
void gatherWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug and info messages are dropped; everything else that arrives while the handler is
    // installed is kept, and a single entry fails the test.
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

class ForListeTreeModelTest : public test::WindowTest {
protected:
    // Feeds of every category over a few brands, the generic brand and the own feeds.
    void SetUp() override
    {
        WindowTest::SetUp();
        m_owned = std::make_unique<TForListe>();
        list().SetForlisteNavn(QStringLiteral("Garantie"));
        const int categories[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        for (int i = 0; i < kFeeds; ++i) {
            auto *feed = new TFor;
            feed->SetFornavn(QStringLiteral("Voer %1").arg(i, 3, 10, QLatin1Char('0')));
            feed->SetFortype(categories[i % 11]);
            // The first match wins: feed 77 divides by both 7 and 11 and gets the generic brand,
            // feed 11 gets MyFeedBrand, and feed 13 gets "Merk 3".
            feed->SetBrand(i % 7 == 0    ? GenericBrand
                           : i % 11 == 0 ? MyFeedBrand
                                         : QStringLiteral("Merk %1").arg(i % 5));
            list().Add(feed);
        }
    }
    void TearDown() override
    {
        // The list goes before the base class takes its world down, the reverse of the order in
        // SetUp.
        m_owned.reset();
        WindowTest::TearDown();
    }
    static constexpr int kFeeds = 240;
    std::unique_ptr<TForListe> m_owned;
    TForListe &list() { return *m_owned; }
};

// The rows under a row: feeds counted, and every feed row's feed gathered.
int feedRows(const QAbstractItemModel &model, const QModelIndex &parent, QList<TFor *> &feeds)
{
    int count = 0;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex child = model.index(row, 0, parent);
        EXPECT_EQ(child.parent(), parent);
        if (child.data(FeedTreeItemRoles::IsFeed).toBool()) {
            EXPECT_EQ(model.rowCount(child), 0);
            // The role carries the feed's address as a quintptr, so it is read as that type before
            // the cast back to a pointer.
            feeds << reinterpret_cast<TFor *>(child.data(FeedTreeItemRoles::Feed).value<quintptr>());
            ++count;
        } else {
            count += feedRows(model, child, feeds);
        }
    }
    return count;
}

TEST_F(ForListeTreeModelTest, ShowsTheListsTreeWithEveryFeedOnceAndKeepsTheModelRules)
{
    ForListeTreeModel model;
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(gatherWarnings);
    {
        // In Warning mode the tester reports a broken rule as a Qt warning, so the handler has to
        // be in place first. The inner block destroys the tester before the previous handler
        // returns.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
        model.setTree(BuildFeedListTree(list()));
        QList<TFor *> feeds;
        EXPECT_EQ(feedRows(model, {}, feeds), kFeeds);
        // With the total already equal to kFeeds, one hit for each feed leaves no room for a
        // duplicate or a stray row.
        for (TFor *feed : list().Liste())
            EXPECT_EQ(feeds.count(feed), 1) << feed->Fornavn().toStdString();
        list().GetFor(3)->SetValgt(true);
        model.selectionChanged();
        // Replacing a filled tree and then emptying the model both happen with the tester still
        // attached, so these resets are checked too.
        model.setTree(BuildFeedListTree(list()));
        model.clear();
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ForListeTreeModelTest, GroupRowsCountTheSelectedFeedsBelowThemAndFeedRowsShowTheirMark)
{
    ForListeTreeModel model;
    model.setTree(BuildFeedListTree(list()));
    const QModelIndex root = model.rootIndex();
    ASSERT_TRUE(root.isValid());
    EXPECT_EQ(model.textAt(root), QStringLiteral("Garantie"));
    EXPECT_FALSE(model.lastIndexWithText(QStringLiteral("Voer 999")).isValid());

    struct Case {
        QList<int> selected;  // feeds of the list selected
        int rootCount;
    };
    // The marks are wiped at the start of each case, so counts do not carry over: three marks give
    // "Garantie (3)", and the last case must bring back the bare name.
    for (const Case &c : {Case{{17}, 1}, Case{{17, 18, 200}, 3}, Case{{}, 0}}) {
        for (TFor *feed : list().Liste())
            feed->SetValgt(false);
        for (int i : c.selected)
            list().GetFor(i)->SetValgt(true);
        model.selectionChanged();
        EXPECT_EQ(model.textAt(root),
                  c.rootCount ? QStringLiteral("Garantie (%1)").arg(c.rootCount) : QStringLiteral("Garantie"));
        // Samples feeds 0, 17, 34 and so on up to 238. Of the marked feeds only 17 is among them;
        // 18 and 200 show up in the root's count alone.
        for (int i = 0; i < kFeeds; i += 17) {
            const TFor *feed = list().GetFor(i);
            const QModelIndex row = model.lastIndexWithText(feed->Fornavn());
            ASSERT_TRUE(row.isValid()) << i;
            EXPECT_EQ(model.feedAt(row), feed);
            EXPECT_EQ(row.data(FeedTreeItemRoles::StateImage).toInt(), feed->Valgt() ? FeedTreeImages::Selected : 0);
            // Each group above a selected feed counts it.
            for (QModelIndex group = row.parent(); feed->Valgt() && group.isValid(); group = group.parent())
                EXPECT_TRUE(model.textAt(group).endsWith(QLatin1Char(')'))) << model.textAt(group).toStdString();
        }
    }
}

}  // namespace
}  // namespace havrion
