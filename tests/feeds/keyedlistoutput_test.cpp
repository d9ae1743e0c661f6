/*
 * Tests what goes out of a keyed feed list and what comes into it. Going out are the list made for
 * mixing and the file name and subject of a mailed analysis; coming in is a downloaded feed, along
 * with the rule for offering the download page. A list has only kilos and prices by number and the
 * collection has the feeds, so most of the tests check that the two are joined correctly and that
 * the objects passed in keep their content.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/keyedlistoutput.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"

namespace havrion {
namespace {

// Makes a feed with a fixed dry matter and no number; the number is the key given to AddFeed.
std::shared_ptr<TFeed> makeFeed(const char *name, TFeedSource source, TFeedType type = TFeedType::hay)
{
    auto feed = std::make_shared<TFeed>();
    feed->SetFeedName(QString::fromUtf8(name));
    feed->SetFeedSource(source);
    feed->SetFeedType(type);
    feed->SetDryMatter(88);
    return feed;
}

// ---- Feeds to mix from ----------------------------------------------------------------------------

TEST(KeyedListOutputTest, TheMixingListHoldsTheListsShownFeedsWithTheirPrices)
{
    // Of the listed numbers 2, -1 and 77 the first two have a feed, so two feeds are expected.
    // Hooi is in the collection but not in the list and stays out, while the own feed takes part
    // although its kilos are 0.
    TFeedCollection collection;
    collection.AddFeed(1, makeFeed("Hooi", TFeedSource::guaranty));
    collection.AddFeed(2, makeFeed("Haver", TFeedSource::guaranty, TFeedType::grain));
    collection.AddFeed(-1, makeFeed("Eigen brok", TFeedSource::ownersource, TFeedType::concentrate));
    TFeedList list;
    list.SetFeedListName(QStringLiteral("Weide"));
    list.Add(2, std::make_unique<TFeedInfo>(1.5, 0.35));
    list.Add(-1, std::make_unique<TFeedInfo>(0, 0.8));
    list.Add(77, std::make_unique<TFeedInfo>(2, 9.9));  // no feed in the collection

    const std::unique_ptr<TForListe> mixing = KeyedListForMixing(list, collection);
    EXPECT_EQ(mixing->ForlisteNavn(), QStringLiteral("Weide"));
    ASSERT_EQ(mixing->Count(), 2) << "an entry without a feed has nothing to mix";
    // A map is sorted by name, so the comparison does not depend on the order of the mixing list.
    QMap<QString, double> prices;
    for (const TFor *feed : mixing->Liste())
        prices.insert(feed->Fornavn(), feed->Pris());
    EXPECT_EQ(prices, (QMap<QString, double>{{QStringLiteral("Eigen brok"), 0.8}, {QStringLiteral("Haver"), 0.35}}));
    EXPECT_EQ(collection.Count(), 3) << "the collection is not touched";
    EXPECT_EQ(list.Count(), 3);
    // An empty list gives an empty mixing list, not a null pointer.
    EXPECT_EQ(KeyedListForMixing(TFeedList(), collection)->Count(), 0);
}

// ---- The mailed analysis ----------------------------------------------------------------------------

struct MailFileCase {
    const char *feedName;
    const char *file;  // in the folder
};

class FeedAnalysisMailFileTest : public ::testing::TestWithParam<MailFileCase> {};

TEST_P(FeedAnalysisMailFileTest, TheAttachmentStaysInTheFolderUnderASafeName)
{
    // The folder is not created here; only the returned path is compared.
    const QString folder = QDir::tempPath() + QStringLiteral("/mailfolder");
    const QString name = QString::fromUtf8(GetParam().feedName);
    // "long" stands for a name of 300 characters, more than the 255 that common file systems allow
    // in a file name.
    EXPECT_EQ(FeedAnalysisMailFile(folder, name == QStringLiteral("long") ? QString(300, QLatin1Char('x')) : name),
              folder + QLatin1Char('/') + QString::fromUtf8(GetParam().file));
}

// Spaces and accented letters are kept. A name with a slash, a leading dot, no characters or too
// many is replaced as a whole by voeder.htm and not trimmed, so "a/b" does not turn into "b". The
// two escapes are the UTF-8 bytes of one accented letter, and the second ends properly because r
// is no hex digit.
INSTANTIATE_TEST_SUITE_P(Names, FeedAnalysisMailFileTest,
                         ::testing::Values(MailFileCase{"Weidehooi", "Weidehooi.htm"},
                                           MailFileCase{"Brok f\xC3\xB4r 2", "Brok f\xC3\xB4r 2.htm"},
                                           MailFileCase{"../../etc/passwd", "voeder.htm"},
                                           MailFileCase{"a/b", "voeder.htm"}, MailFileCase{"", "voeder.htm"},
                                           MailFileCase{".verborgen", "voeder.htm"},
                                           MailFileCase{"long", "voeder.htm"}));

TEST(KeyedListOutputTest, TheMailSubjectNamesTheFeed)
{
    EXPECT_EQ(FeedAnalysisMailSubject(QStringLiteral("Hooi")), QStringLiteral("Hooi: N\u00FCtrient samenstelling"));
}

// The first argument says whether the program is on line, the second whether the list is the
// guaranty list. Of the four combinations just one offers the page.
TEST(KeyedListOutputTest, TheDownloadPageIsOfferedOnLineForAListThatIsNotTheGuarantyList)
{
    EXPECT_TRUE(KeyedDownloadPageOffered(true, false));
    EXPECT_FALSE(KeyedDownloadPageOffered(false, false)) << "off-line nothing can be downloaded";
    EXPECT_FALSE(KeyedDownloadPageOffered(true, true));
    EXPECT_FALSE(KeyedDownloadPageOffered(false, true));
}

// ---- A downloaded analysis joins the collection and the list ------------------------------------------

TEST(KeyedListOutputTest, ADownloadedFeedBecomesAnOwnFeedUnderTheFirstFreeOwnNumber)
{
    TFeedCollection collection;
    collection.AddFeed(1, makeFeed("Hooi", TFeedSource::guaranty));
    collection.AddFeed(-1, makeFeed("Eigen", TFeedSource::ownersource));
    TFeedList list;
    list.Add(1, std::make_unique<TFeedInfo>(4, 0.2));
    // Source and brand are a supplier's, so the checks below show that both are replaced in the
    // stored copy.
    const std::shared_ptr<TFeed> downloaded = makeFeed("Producent brok", TFeedSource::guaranty, TFeedType::concentrate);
    downloaded->SetBrandName(QStringLiteral("Producent"));

    const int number = AddDownloadedOwnFeed(list, collection, *downloaded, 0.65);
    // Own feeds have negative numbers. Number -1 is taken, so the new feed gets -2, in the
    // collection, in the list and as its own VendrelID.
    EXPECT_EQ(number, -2);
    const FeedPtr stored = collection.GetFeed(-2);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored.get(), downloaded.get()) << "the collection keeps a copy";
    EXPECT_EQ(stored->FeedName(), QStringLiteral("Producent brok"));
    EXPECT_EQ(stored->FeedSource(), TFeedSource::ownersource);
    EXPECT_EQ(stored->BrandName(), MyFeedBrand);
    EXPECT_EQ(stored->VendrelID(), -2);
    EXPECT_EQ(stored->FeedType(), TFeedType::concentrate);
    ASSERT_TRUE(list.HasFeed(-2));
    EXPECT_DOUBLE_EQ(list.GetPrice(-2), 0.65);
    EXPECT_DOUBLE_EQ(list.GetKilo(-2), 0);
    // The new entry comes in selected and with 0 kilos; only its price is given by the caller.
    EXPECT_TRUE(list.GetInfo(-2)->Selected());
    EXPECT_DOUBLE_EQ(list.GetKilo(1), 4) << "the list's other entries stay";
    EXPECT_EQ(downloaded->FeedSource(), TFeedSource::guaranty) << "the downloaded feed itself is not changed";

    // A second download gets the next number.
    EXPECT_EQ(AddDownloadedOwnFeed(list, collection, *downloaded, 0), -3);
    EXPECT_EQ(collection.Count(), 4);
}

}  // namespace
}  // namespace havrion
