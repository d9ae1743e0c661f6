#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "foundation/webaddresses.h"
#include "support/faultywebservicefile.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "support/urltoken.h"

namespace havrion {
namespace {

using test::UnscrambleToken;

class WebAddressesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = webServiceSettings();
        WebServiceSettings s = saved;
        s.productionRoot = QStringLiteral("http://prod.example.invalid/");
        s.developmentRoot = QStringLiteral("http://devel.example.invalid/");
        s.cloudRoot = QStringLiteral("http://cloud.example.invalid/");
        s.cloudName = QStringLiteral("Sky");
        setWebServiceSettings(s);
        SetUserServerRootURL(QStringLiteral("http://mine.example.invalid/api/"));
    }
    void TearDown() override
    {
        setWebServiceSettings(saved);
        SetServerChoice(ProductionServer);
        SetUserServerRootURL(QString());
    }
    WebServiceSettings saved;
};

TEST(WebServiceSettingsFile, ShippedFileIsValidAndPointsAtNoRealHost)
{
    WebServiceSettings s;
    const Outcome read = LoadWebServiceSettings(WebServiceSettingsFileName(), s);
    ASSERT_TRUE(read) << read.error().toStdString();
    EXPECT_TRUE(s.tokenMaterialValid());
    EXPECT_EQ(s.key23.size(), 40);
    EXPECT_EQ(s.key4.size(), 40);
    EXPECT_EQ(s.timeoutSeconds, 20);
    EXPECT_EQ(s.deadlineSeconds, 300);
    EXPECT_EQ(s.maxFeedReplyKB, 8 * 1024);
    EXPECT_EQ(s.maxListReplyKB, 64 * 1024);
    EXPECT_EQ(s.maxPictureReplyKB, 32 * 1024);
    for (const QString &root : {s.productionRoot, s.developmentRoot, s.cloudRoot, s.resourceRoot, s.webRoot}) {
        EXPECT_TRUE(root.startsWith(QLatin1String("http://"))) << root.toStdString();
        EXPECT_TRUE(root.endsWith(QLatin1String(".invalid/"))) << root.toStdString();
        // ... so a fresh installation is off-line by its configuration.
        EXPECT_FALSE(ServerRootConfigured(root)) << root.toStdString();
    }
}

// A root names a real server unless it is empty or lies in the ".invalid" domain.
TEST(WebServiceSettingsFile, ConfiguredServerRoots)
{
    const struct {
        const char *root;
        bool configured;
    } cases[] = {
        {"http://feeds.example.com/", true},
        {"http://127.0.0.1:8080/", true},
        {"http://feeds.havrion.invalid/", false},
        {"http://FEEDS.HAVRION.INVALID./", false},
        {"http://invalid/", false},
        {"http://invalid.example.com/", true},
        {"", false},
        {"not an address", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ServerRootConfigured(QString::fromLatin1(c.root)), c.configured) << c.root;
}

// The table's numbers stand between commas, semicolons and blanks, in any mix and number.
TEST(WebServiceSettingsFile, TableNumbersBetweenCommasSemicolonsAndBlanks)
{
    QStringList numbers;
    for (int i = 0; i < WebServiceSettings::TableSize; ++i)
        numbers << QString::number(i * 1000 + 7);
    QList<quint16> expected;
    for (const QString &n : numbers)
        expected << quint16(n.toUInt());
    const struct {
        const char *separator;
        const char *before;
        const char *after;
    } cases[] = {
        {",", "", ""},
        {";", "", ""},
        {" ", "", ""},
        {", ", ",", ";"},
        {" ;\t, ", " , ", "\t;"},
        {",,;;", ";", ","},
    };
    const QString path = test::testRoot() + QStringLiteral("/tmp/WebService.ini");
    for (const auto &c : cases) {
        const QString table = QString::fromLatin1(c.before) + numbers.join(QString::fromLatin1(c.separator)) +
                              QString::fromLatin1(c.after);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("[Token]\nTable=%1\n").arg(table).toUtf8());
        file.close();
        WebServiceSettings s = webServiceSettings();
        s.table.clear();
        const Outcome read = LoadWebServiceSettings(path, s);
        EXPECT_TRUE(read) << table.toStdString() << ": " << read.error().toStdString();
        EXPECT_EQ(s.table, expected) << table.toStdString();
    }
    // A number out of range or a word among them makes the table faulty; the old one stays.
    for (const char *bad : {"70000", "x", "1.5"}) {
        QStringList items = numbers;
        items[3] = QString::fromLatin1(bad);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("[Token]\nTable=%1\n").arg(items.join(QLatin1Char(','))).toUtf8());
        file.close();
        WebServiceSettings s = webServiceSettings();
        const QList<quint16> before = s.table;
        const Outcome read = LoadWebServiceSettings(path, s);
        EXPECT_FALSE(read) << bad;
        EXPECT_TRUE(read.error().contains(QLatin1String("Table"))) << read.error().toStdString();
        EXPECT_EQ(s.table, before) << bad;
    }
}

TEST(WebServiceSettingsFile, FaultyValuesAreReportedWithThePath)
{
    struct Case {
        const char *text;
        const char *fault;
    };
    const Case cases[] = {
        {"[Token]\nTable=1,2,3\n", "Table"},
        {"[Token]\nAlphabet=AABBCCDDEEFFGGHH\n", "Alphabet"},
        {"[Servers]\nProductionRoot=ftp://x/\n", "ProductionRoot"},
        {"[Transfer]\nTimeoutSeconds=soon\n", "TimeoutSeconds"},
        {"[Transfer]\nDeadlineSeconds=0\n", "DeadlineSeconds"},
        {"[Transfer]\nMaxFeedReplyKB=-5\n", "MaxFeedReplyKB"},
        {"[Transfer]\nMaxListReplyKB=lots\n", "MaxListReplyKB"},
        {"[Transfer]\nMaxPictureReplyKB=4000000\n", "MaxPictureReplyKB"},
    };
    const QString path = test::testRoot() + QStringLiteral("/tmp/WebService.ini");
    for (const Case &c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        WebServiceSettings s = webServiceSettings();
        const Outcome read = LoadWebServiceSettings(path, s);
        EXPECT_FALSE(read) << c.text;
        EXPECT_TRUE(read.error().contains(path)) << read.error().toStdString();
        EXPECT_TRUE(read.error().contains(QLatin1String(c.fault))) << read.error().toStdString();
    }
    WebServiceSettings s;
    const Outcome missing = LoadWebServiceSettings(path + QStringLiteral(".missing"), s);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains(QStringLiteral("WebService.ini.missing")));
}

TEST_F(WebAddressesTest, ServerChoiceOfURL)
{
    const struct {
        QString address;
        quint8 choice;
    } cases[] = {
        {QString(), 1},
        {QStringLiteral("http://devel.example.invalid/"), 0},
        {QStringLiteral("http://prod.example.invalid/"), 1},
        {QStringLiteral("http://cloud.example.invalid/"), 2},
        {QStringLiteral("http://mine.example.invalid/api/"), 3},
        {QStringLiteral("http://MINE.example.invalid/api/"), 1},
        {QStringLiteral("http://elsewhere.example.invalid/"), 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ServerChoiceOfURL(c.address), c.choice) << c.address.toStdString();
}

TEST_F(WebAddressesTest, EveryAddressForEachServerChoice)
{
    const struct {
        quint8 choice;
        QString root;
        QString name;
    } choices[] = {
        {0, QStringLiteral("http://devel.example.invalid/"), QStringLiteral("Devel")},
        {1, QStringLiteral("http://prod.example.invalid/"), QStringLiteral("Vendrel")},
        {2, QStringLiteral("http://cloud.example.invalid/"), QStringLiteral("Sky")},
        {3, QStringLiteral("http://mine.example.invalid/api/"), QStringLiteral("UserSelectedServer")},
    };
    const QString tok = QStringLiteral("[%1]{24}").arg(QRegularExpression::escape(webServiceSettings().alphabet));
    for (const auto &c : choices) {
        // The saved root decides the choice at start.
        SetServerChoiceFromSavedRoot(c.root);
        ASSERT_EQ(ServerChoice(), c.choice);
        EXPECT_EQ(ServerChoiceName(), c.name);
        EXPECT_EQ(GetActiveServerURL(), c.root);
        const QString r = QRegularExpression::escape(c.root);
        const struct {
            QString address;
            QString pattern;
        } addresses[] = {
            {FeedAnalysisListURL(), r + QStringLiteral("feedanalysis/getall/")},
            {FeedAnalysisDownloadURL(4711),
             r + QStringLiteral("feedanalysis/download/4711/") + tok + QStringLiteral("/")},
            {UseLogURL(12345678), r + QStringLiteral("use_log/add/12345678/") + tok + QStringLiteral("/")},
            {UserFeedListURL(4711, QStringLiteral("2.35")),
             r + QStringLiteral("feed/userlist/") + tok + QStringLiteral("/\\?version=2\\.35")},
            {Get_URL_DownloadVendrelFeed(4711, QStringLiteral("1234")),
             r + QStringLiteral("feed/userget/[%1]+/").arg(QRegularExpression::escape(webServiceSettings().alphabet))},
            {BrandListURL(), r + QStringLiteral("feedcompany/brandlist/")},
            {MyPageURL(4711), r + QStringLiteral("my_page/4711/") + tok},
        };
        for (const auto &a : addresses) {
            const QRegularExpression re(QRegularExpression::anchoredPattern(a.pattern));
            EXPECT_TRUE(re.match(a.address).hasMatch()) << a.address.toStdString() << " !~ " << a.pattern.toStdString();
        }
    }
}

TEST_F(WebAddressesTest, SavedRootAtStart)
{
    SetServerChoiceFromSavedRoot(QString());
    EXPECT_EQ(ServerChoice(), ProductionServer);
    EXPECT_EQ(GetActiveServerURL(), QStringLiteral("http://prod.example.invalid/"));
    // Any other saved root is the user's own.
    SetServerChoiceFromSavedRoot(QStringLiteral("http://other.example.invalid/"));
    EXPECT_EQ(ServerChoice(), UserSelectedServer);
    EXPECT_TRUE(FeedAnalysisListURL().startsWith(QStringLiteral("http://other.example.invalid/")));
}

TEST_F(WebAddressesTest, TokensReadBackToTheNumber)
{
    const WebServiceSettings &s = webServiceSettings();
    for (const qint64 n : {qint64(0), qint64(7), qint64(4711), qint64(12345678)}) {
        const QString t2 = BuildUrlToken(QString::number(n), 2);
        const QString t4 = BuildUrlToken(QString::number(n), 4);
        ASSERT_EQ(t2.size(), 24);
        ASSERT_EQ(t4.size(), 24);
        const QString padded = QString::number(n).rightJustified(8, QLatin1Char('0'));
        EXPECT_EQ(UnscrambleToken(t2, s.key23).mid(4), padded);
        EXPECT_EQ(UnscrambleToken(t4, s.key4).mid(4), padded);
        EXPECT_NE(UnscrambleToken(t4, s.key23).mid(4), padded);  // each kind has its own key
    }
    // Random characters in front: two addresses of one number differ, with the same length.
    const QString a = UseLogURL(4711), b = UseLogURL(4711);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), b.size());
    // Kinds 5 and above give no token.
    EXPECT_TRUE(BuildUrlToken(QStringLiteral("4711"), 5).isEmpty());
}

TEST_F(WebAddressesTest, OrderedFeedTokenCarriesUserAndFeed)
{
    const QString prefix = GetActiveServerURL() + QStringLiteral("feed/userget/");
    // "xxx" + "4711:" + feed: odd lengths take ":0" in place of ":".
    const struct {
        QString feed;
        QString expected;
    } cases[] = {{QStringLiteral("1234"), QStringLiteral("4711:1234")},
                 {QStringLiteral("123"), QStringLiteral("4711:0123")}};
    for (const auto &c : cases) {
        for (int round = 0; round < 5; ++round) {
            const QString url = Get_URL_DownloadVendrelFeed(4711, c.feed);
            ASSERT_TRUE(url.startsWith(prefix));
            const QString token = url.mid(prefix.size()).chopped(1);
            const QString text = UnscrambleToken(token, webServiceSettings().key23);
            EXPECT_EQ(text.size() % 2, 0);
            EXPECT_EQ(text.mid(3), c.expected);
        }
    }
}

TEST_F(WebAddressesTest, ScrambleTextIsFixedForAGivenText)
{
    const QString key = webServiceSettings().key23;
    EXPECT_EQ(ScrambleText(QStringLiteral("ab12"), key), ScrambleText(QStringLiteral("ab12"), key));
    EXPECT_EQ(ScrambleText(QStringLiteral("ab12"), key).size(), 8);
    // An odd last character produces nothing.
    EXPECT_EQ(ScrambleText(QStringLiteral("ab123"), key), ScrambleText(QStringLiteral("ab12"), key));
    EXPECT_TRUE(ScrambleText(QString(), key).isEmpty());
    // Texts longer than the table wrap around it.
    const QString longText(60, QLatin1Char('z'));
    EXPECT_EQ(UnscrambleToken(ScrambleText(longText, key), key), longText);
}

TEST_F(WebAddressesTest, TooLongUserNumbersAreRefused)
{
    EXPECT_TRUE(UserNumberFitsToken(99999999));
    EXPECT_FALSE(UserNumberFitsToken(123456789));
    EXPECT_TRUE(BuildUrlToken(QStringLiteral("123456789"), 2).isEmpty());
    EXPECT_TRUE(BuildUrlToken(QStringLiteral("123456789"), 4).isEmpty());
    for (const QString &url : {FeedAnalysisDownloadURL(123456789), UseLogURL(123456789),
                               UserFeedListURL(123456789, QStringLiteral("2.35")), MyPageURL(123456789)})
        EXPECT_TRUE(url.isEmpty()) << url.toStdString();
}

TEST_F(WebAddressesTest, ResourceAndWebSiteAddresses)
{
    WebServiceSettings s = webServiceSettings();
    s.resourceRoot = QStringLiteral("http://res.example.invalid/");
    s.webRoot = QStringLiteral("http://www.example.invalid/");
    setWebServiceSettings(s);
    const QString res = s.resourceRoot, web = s.webRoot + QStringLiteral("index.php/nl");
    const struct {
        QString address;
        QString expected;
    } cases[] = {
        {VendrelGeneralResourceURL(QStringLiteral("havrionversion.txt")),
         res + QStringLiteral("general/havrionversion.txt")},
        {VendrelNationalResourceURL(31, QStringLiteral("a.txt")), res + QStringLiteral("31/a.txt")},
        {Vendrel_havrion_data_resourceURL(QStringLiteral("NutrientOrganizer.xml")),
         res + QStringLiteral("havrion_data/resources/NutrientOrganizer.xml")},
        {VendrelImagesResourceURL(QStringLiteral("p.jpg")), res + QStringLiteral("images/p.jpg")},
        {VendrelLogosResourceURL(QStringLiteral("havrion_logo.gif")),
         res + QStringLiteral("images/logos/havrion_logo.gif")},
        {NationalWebPage(QStringLiteral("nl")), web + QStringLiteral("/")},
        {URLUpdate(QStringLiteral("nl")), web + QStringLiteral("/links/324-new-version")},
        {JoomlaTreatmentInfo(QStringLiteral("nl")), web + QStringLiteral("/manual/treatments/")},
        {LocalInfofilePath(QStringLiteral("nl")), web + QStringLiteral("/manual")},
        {AboutFilePath(QStringLiteral("nl")), web + QStringLiteral("/about")},
        {NormsFilePath(QStringLiteral("nl")), web + QStringLiteral("/articles/norms/")},
        {DigestionFilePath(QStringLiteral("nl")), web + QStringLiteral("/articles/digestion/")},
        {ProgramfunctionFilePath(QStringLiteral("nl")), web + QStringLiteral("/program/versions/")},
        {TopicOfTheMonthURL(QStringLiteral("nl")), web + QStringLiteral("/articles/topic-of-the-month")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.address, c.expected);
}

TEST(WebServiceSettingsInForce, AFaultyFileGivesItsReasonOnceAndShowsNothing)
{
    test::ScriptedMessages messages;
    Outcome first, second;
    int deadline = 0;
    {
        const test::FaultyWebServiceFile faulty;
        first = LoadWebServiceSettingsOnce();
        deadline = webServiceSettings().deadlineSeconds;
        second = LoadWebServiceSettingsOnce();  // in force now: not read again
    }

    EXPECT_FALSE(first);
    EXPECT_TRUE(first.error().startsWith(QStringLiteral("Instellingen van de webservice ")))
        << first.error().toStdString();
    EXPECT_TRUE(first.error().contains(QStringLiteral("DeadlineSeconds"))) << first.error().toStdString();
    EXPECT_EQ(deadline, WebServiceSettings().deadlineSeconds);  // the faulty value is not taken
    EXPECT_TRUE(second);
    EXPECT_TRUE(messages.records.empty());
}

}  // namespace
}  // namespace havrion
