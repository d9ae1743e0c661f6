#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>

#include "feeds_xml/brands.h"
#include "foundation/clock.h"
#include "platform/httpclient.h"
#include "support/fakewebservice.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

using namespace havrion;

namespace {

const QByteArray kServerList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<companylist>\n"
    "  <company name=\"Mill\">\n"
    "    <brand id=\"12\" name=\"Stalwart &amp; Sons\" member_brand=\"TRUE\">\n"
    "      <country_list>\n"
    "        <country id=\"31\" url=\"http://stalwart.example/nl\"/>\n"
    "        <country id=\"44\" url=\"http://old.example\"/>\n"
    "        <country id=\"44\" url=\"http://stalwart.example/uk?a=1&amp;b=2\"/>\n"
    "      </country_list>\n"
    "    </brand>\n"
    "    <brand id=\"5\" name=\"Oatline\"/>\n"
    "  </company>\n"
    "  <company name=\"Empty\"/>\n"
    "  <company name=\"Other\"><brand id=\"x\" name=\"No number\"/><brand id=\"7\" name=\"Generic &quot;B&quot;\" "
    "member_brand=\"0\"/></company>\n"
    "</companylist>\n";

class BrandFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = test::testRoot() + QStringLiteral("/brands/");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        brands.SetTempDirectory(folder);
    }

    TBrands brands;
    QString folder;
    test::ScriptedMessages messages;
};

}  // namespace

TEST_F(BrandFiles, ServerListBuildsTheCollection)
{
    FixedClock fixed(QDateTime(QDate(2025, 3, 1), QTime(8, 0)));
    setClock(&fixed);
    const Outcome loaded = brands.LoadFromVendrelXML(kServerList);
    ASSERT_TRUE(loaded) << loaded.error().toStdString();
    setClock(nullptr);
    EXPECT_EQ(brands.Count(), 3);
    EXPECT_EQ(brands.LastUpdated(), fixed.now());
    const TBrand *stalwart = brands.GetBrand(12);
    ASSERT_NE(stalwart, nullptr);
    EXPECT_EQ(stalwart->Name, QStringLiteral("Stalwart & Sons"));
    EXPECT_TRUE(stalwart->GuarantyBrand);
    EXPECT_EQ(stalwart->GetCountryURL(44),
              QStringLiteral("http://stalwart.example/uk?a=1&b=2"));  // the last entry wins
    EXPECT_EQ(stalwart->GetCountryURL(45), QString());
    EXPECT_FALSE(brands.GetBrand(5)->GuarantyBrand);
    EXPECT_TRUE(brands.GetBrand(5)->CountryURLs().empty());
    EXPECT_FALSE(brands.GetBrand(7)->GuarantyBrand);
    EXPECT_EQ(brands.GetBrandName(7), QStringLiteral("Generic \"B\""));
    EXPECT_EQ(brands.GetBrandName(99), QStringLiteral("MYFEED"));
    EXPECT_EQ(brands.GetBrandID(QStringLiteral("Oatline")), 5);
    EXPECT_EQ(brands.GetBrandID(QStringLiteral("oatline")), -1);
}

TEST_F(BrandFiles, CollectionFileRoundTrip)
{
    ASSERT_TRUE(brands.LoadFromVendrelXML(kServerList).ok());
    ASSERT_TRUE(brands.SaveToXMLFile());
    const QByteArray bytes = test::readFileBytes(brands.CollFilePath());
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<brandcollection>\r\n"
                                 "  <brand id=\"5\" name=\"Oatline\" member_brand=\"False\" >\r\n"
                                 "    <country_list>\r\n    </country_list>\r\n  </brand>\r\n"));
    EXPECT_TRUE(bytes.contains("      <country id=\"44\" url=\"http://stalwart.example/uk?a=1&amp;b=2\" />\r\n"));
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(bytes));

    TBrands loaded;
    loaded.SetTempDirectory(folder);
    ASSERT_TRUE(loaded.LoadFromXMLFile());
    ASSERT_EQ(loaded.Count(), 3);
    EXPECT_EQ(loaded.CollectionXML(), brands.CollectionXML());
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(BrandFiles, WrongFilesFailWithErrorInAndLeaveTheCollectionEmpty)
{
    struct Case {
        bool serverFile;
        QByteArray content;
        bool message;
    } cases[] = {
        {false, "<brands><brand id=\"1\" name=\"A\"/></brands>", true},
        {false, "<brandcollection><brand id=\"1\"", true},
        {false, "<brandcollection><other/><brand id=\"1\" name=\"A\"/></brandcollection>", false},
        {true, "<brandcollection/>", true},
        {true, "not xml", true},
        {true, "<companylist><brand id=\"1\" name=\"A\"/></companylist>", false},
    };
    for (const Case &c : cases) {
        messages.records.clear();
        auto brand = std::make_unique<TBrand>();
        brand->Name = QStringLiteral("old");
        brands.AddBrand(1, std::move(brand));
        const QString path = c.serverFile ? brands.VendrelBrandsXMLFileName() : brands.CollFilePath();
        ASSERT_TRUE(test::writeFileBytes(path, c.content));
        const Outcome read = c.serverFile ? brands.LoadFromVendrelXMLFile() : brands.LoadFromXMLFile();
        EXPECT_EQ(brands.Count(), 0) << c.content.toStdString();
        EXPECT_EQ(read.ok(), !c.message) << c.content.toStdString();
        EXPECT_EQ(read.error(), c.message ? QStringLiteral("Error in ") + path : QString()) << c.content.toStdString();
        QFile::remove(path);
    }
    // A missing file leaves the collection as it was.
    brands.AddBrand(1, std::make_unique<TBrand>());
    EXPECT_TRUE(brands.LoadFromXMLFile());
    EXPECT_TRUE(brands.LoadFromVendrelXMLFile());
    EXPECT_EQ(brands.Count(), 1);
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(BrandFiles, ACollectionFileThatCannotBeWrittenGivesItsReason)
{
    // The collection file's place is taken by a folder: the save and the refresh fail with
    // the writer's reason, and nothing is shown.
    ASSERT_TRUE(brands.LoadFromVendrelXML(kServerList).ok());
    ASSERT_TRUE(QDir().mkpath(brands.CollFilePath()));
    const Outcome saved = brands.SaveToXMLFile();
    EXPECT_FALSE(saved);
    EXPECT_FALSE(saved.error().isEmpty());

    test::FakeWebService web;
    test::UseFakeWebService use(web);
    HttpClient http;
    web.setReply(QStringLiteral("/feedcompany/brandlist/"), {200, kServerList});
    const Outcome refreshed = brands.RefreshFromVendrel(http);
    EXPECT_FALSE(refreshed);
    EXPECT_EQ(refreshed.error(), saved.error());
    EXPECT_TRUE(messages.records.empty());
    QDir(brands.CollFilePath()).removeRecursively();
}

TEST_F(BrandFiles, AServerListThatIsNoCompanyListGivesItsReason)
{
    // The parser's own words for bad XML come from the XML library; the line is ours.
    const struct {
        QByteArray content;
        QString reasonEnd;
    } cases[] = {
        {"<brandcollection/>", QStringLiteral("Wrong DocumentElement brandcollection")},
        {"<companylist><company>", QStringLiteral(" (regel 1)")},
    };
    for (const auto &c : cases) {
        const Outcome loaded = brands.LoadFromVendrelXML(c.content);
        EXPECT_FALSE(loaded) << c.content.toStdString();
        EXPECT_TRUE(loaded.error().endsWith(c.reasonEnd)) << loaded.error().toStdString();
    }
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(BrandFiles, BrandListGetReplacesTheCacheOnlyWithUsableReplies)
{
    test::FakeWebService web;
    test::UseFakeWebService use(web);
    HttpClient http;
    const QString path = QStringLiteral("/feedcompany/brandlist/");

    // A usable reply: written with a byte-order mark, the collection rebuilt and saved.
    web.setReply(path, {200, kServerList});
    ASSERT_TRUE(brands.RefreshFromVendrel(http));
    ASSERT_EQ(web.requests().size(), 1);
    EXPECT_EQ(web.requests().first().method, QStringLiteral("GET"));
    EXPECT_EQ(test::readFileBytes(brands.VendrelBrandsXMLFileName()), "\xEF\xBB\xBF" + kServerList);
    EXPECT_EQ(brands.Count(), 3);
    const QByteArray savedCollection = test::readFileBytes(brands.CollFilePath());
    EXPECT_FALSE(savedCollection.isEmpty());

    // Replies that are no usable list change nothing: not the files, not the collection.
    const struct {
        int status;
        QByteArray body;
    } unusable[] = {
        {500, kServerList},
        {404, ""},
        {200, "<companylist><brand id=\"1\" name=\"A\"/></companylist>"},
        {200, "<companylist/>"},
        {200, "<html>maintenance</html>"},
        {200, "<companylist><company>"},
        {200, ""},
    };
    for (const auto &reply : unusable) {
        web.setReply(path, {reply.status, reply.body});
        const Outcome refreshed = brands.RefreshFromVendrel(http);
        EXPECT_FALSE(refreshed) << reply.body.toStdString();
        EXPECT_TRUE(refreshed.error().isEmpty()) << refreshed.error().toStdString();
        EXPECT_EQ(test::readFileBytes(brands.VendrelBrandsXMLFileName()), "\xEF\xBB\xBF" + kServerList);
        EXPECT_EQ(test::readFileBytes(brands.CollFilePath()), savedCollection);
        EXPECT_EQ(brands.Count(), 3);
    }
    EXPECT_TRUE(messages.records.empty());
}

TEST(BrandWords, TranslateBetweenGlobalAndNationalWords)
{
    const struct {
        const char *name;
        const char *global;
        const char *national;
    } cases[] = {
        {"Mijn voeder", "MYFEED", "Mijn voeder"},          {"Mijn voeders", "MYFEED", "Mijn voeder"},
        {"ALGEMEEN VOEDER", "GENERIC", "ALGEMEEN VOEDER"}, {"MYFEED", "MYFEED", "Mijn voeder"},
        {"GENERIC", "GENERIC", "ALGEMEEN VOEDER"},         {"Generic", "Generic", "Generic"},
        {"mijn voeder", "mijn voeder", "mijn voeder"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TBrands::TranslateToGlobalBrandName(QString::fromUtf8(c.name)), QString::fromUtf8(c.global));
        EXPECT_EQ(TBrands::TranslateToNationalBrandName(QString::fromUtf8(c.name)), QString::fromUtf8(c.national));
    }
}
