#include <gtest/gtest.h>

#include <QDomDocument>

#include "feeds/labanalysis.h"
#include "foundation/clock.h"
#include "platform/httpclient.h"
#include "support/fakewebservice.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

using namespace havrion;

namespace {

QString labFile(const char *name) { return QStringLiteral(HAVRION_TEST_DATA_DIR "/lab/") + QLatin1String(name); }

// Writes a laboratory file of the test folder and gives its path.
QString writeLabFile(const QString &name, const QByteArray &bytes)
{
    const QString path = test::testRoot() + QLatin1Char('/') + name;
    EXPECT_TRUE(test::writeFileBytes(path, bytes));
    return path;
}

QByteArray labXml(const QByteArray &root, const QByteArray &country, const QByteArray &date = "05/03/2014")
{
    return "<?xml version=\"1.0\"?><" + root + "><Lab Country=\"" + country + "\" Name=\"L\" ID=\"1\" Date=\"" + date +
           "\"/><Feed><Nutrients><Nutrient Name=\"Energy\" Value=\"7\"/></Nutrients></Feed></" + root + ">";
}

class LabAnalysisTest : public ::testing::Test {
protected:
    test::ScriptedMessages messages;
    FixedClock fixedClock{QDateTime(QDate(2026, 12, 13), QTime(10, 0))};
    void SetUp() override { setClock(&fixedClock); }
    void TearDown() override { setClock(nullptr); }
};

TEST_F(LabAnalysisTest, ReadsTheLaboratoryFile)
{
    TLabAnalysis a;
    ASSERT_TRUE(ReadLabAnalysisFile(labFile("eurofins_hay.xml"), 46, a)) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.records.empty());
    EXPECT_EQ(a.rootName, QStringLiteral("Eurofins_Analysis"));
    EXPECT_TRUE(a.hasFeedDirect);
    EXPECT_EQ(a.producer, QStringLiteral("Hooi & Zn"));
    EXPECT_EQ(a.url, QStringLiteral("http://example.org/hay"));
    EXPECT_EQ(a.labName, QStringLiteral("Eurofins Lidk\u00f6ping"));
    EXPECT_EQ(a.labId, QStringLiteral("S-4711"));
    EXPECT_EQ(a.date, QDate(2014, 3, 5));
    EXPECT_EQ(a.hygieneText, QStringLiteral("Goede hygi\u00ebne"));
    EXPECT_EQ(a.feedName, QStringLiteral("Late Haylage"));
    EXPECT_EQ(a.userText, QStringLiteral("Schuur 2"));
    EXPECT_EQ(a.category, 2);  // Hay, but the name says haylage
    EXPECT_TRUE(a.hasDryMatter);
    EXPECT_DOUBLE_EQ(a.dryMatter, 85.0);
    EXPECT_DOUBLE_EQ(a.crudeProtein, 100.0);
    EXPECT_DOUBLE_EQ(a.digestibleProtein, 0.0);
    // Energy with a decimal comma, the later calcium, a sugar that does not read as 0;
    // unknown names and names in another case are ignored.
    const std::map<int, double> expected = {{0, 12.5}, {3, 4.4}, {12, 0.05}, {28, 0.0}};
    EXPECT_EQ(a.values, expected);
}

TEST_F(LabAnalysisTest, RootsAndCountries)
{
    const struct {
        const char *root;
        const char *country;
        int program;
        bool accepted;
    } cases[] = {
        {"Eurofins_Analysis", "Sverige", 46, true},
        {"eurofins", "Sverige", 46, false},
        {"MyOfotLabFile", "Norge", 47, true},
        {"BLgg_x", "Netherlands", 31, true},
        {"Sverige_Lab", "Sverige", 46, false},
        {"Generic", "Sverige", 47, false},
        {"Generic", "UK", 353, true},
        {"Generic", "United Kingdom", 44, true},
        {"Generic", "Ireland", 44, true},
        {"Generic", "Ireland", 31, false},
        {"Generic", "Suomi", 358, true},
        {"Generic", "Deutschland", 49, true},
        {"Generic", "Danmark", 45, true},
        {"Generic", "France", 33, true},
        {"Generic", "Holland", 31, false},
        {"Generic", "sverige", 46, false},
    };
    for (const auto &c : cases) {
        messages.records.clear();
        TLabAnalysis a;
        a.feedName = QStringLiteral("untouched");
        const QString path = writeLabFile(QStringLiteral("lab.xml"), labXml(c.root, c.country));
        const Outcome read = ReadLabAnalysisFile(path, c.program, a);
        EXPECT_EQ(read.ok(), c.accepted) << c.root << " " << c.country;
        EXPECT_TRUE(messages.records.empty());
        if (c.accepted)
            continue;
        EXPECT_EQ(a.feedName, QStringLiteral("untouched"));
        const QString text = read.error();
        if (!LabRootAccepted(QString::fromLatin1(c.root)))
            EXPECT_EQ(text, QStringLiteral("Voeder analyse: Bestandsformaat ongeldig. Taak geannuleerd"));
        else
            EXPECT_EQ(text,
                      QStringLiteral("Feed analysebestand \"%1\": Land van herkomst niet akkoord\rContact Havrion")
                          .arg(QLatin1String(c.country)));
    }
}

TEST_F(LabAnalysisTest, RefusedFilesChangeNothing)
{
    const QString missing = test::testRoot() + QStringLiteral("/none.xml");
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {missing, QStringLiteral("Bestand niet gevonden!  ") + missing},
        {writeLabFile(QStringLiteral("broken.xml"), "<Eurofins><Lab"),
         QStringLiteral("Fout:  xml bestand\rTaak geannuleerd")},
        {writeLabFile(QStringLiteral("empty.xml"), ""), QStringLiteral("Fout:  xml bestand\rTaak geannuleerd")},
        {writeLabFile(QStringLiteral("date.xml"), labXml("Generic", "Norge", "2014-05-03")),
         QStringLiteral("Voeder analyse: Datum ongeldig \"2014-05-03\". Taak geannuleerd")},
        {writeLabFile(QStringLiteral("day.xml"), labXml("Generic", "Norge", "32/01/2014")),
         QStringLiteral("Voeder analyse: Datum ongeldig \"32/01/2014\". Taak geannuleerd")},
    };
    for (const auto &c : cases) {
        messages.records.clear();
        TLabAnalysis a;
        a.labId = QStringLiteral("kept");
        const Outcome read = ReadLabAnalysisFile(c.path, 47, a);
        EXPECT_FALSE(read);
        EXPECT_EQ(read.error(), c.message);
        EXPECT_EQ(a.labId, QStringLiteral("kept"));
        EXPECT_TRUE(messages.records.empty());
    }
}

TEST_F(LabAnalysisTest, DatesAndAFileWithoutFeed)
{
    EXPECT_EQ(LabDateFromText(QStringLiteral("05.03.2014")), QDate(2014, 3, 5));
    EXPECT_EQ(LabDateFromText(QStringLiteral("05\\03,2014")), QDate(2014, 3, 5));
    EXPECT_EQ(LabDateFromText(QString()), QDate(2026, 12, 13));
    EXPECT_FALSE(LabDateFromText(QStringLiteral("5/3/2014")).isValid());

    TLabAnalysis a;
    const QString path =
        writeLabFile(QStringLiteral("nofeed.xml"), "<Generic><Lab Country=\"Norge\" Date=\"\"/></Generic>");
    ASSERT_TRUE(ReadLabAnalysisFile(path, 47, a));
    EXPECT_EQ(a.date, QDate(2026, 12, 13));
    EXPECT_TRUE(a.values.empty());
    EXPECT_FALSE(a.hasDryMatter);
    EXPECT_EQ(a.category, 1);
}

TEST(LabCategory, ByFeedTypeThenName)
{
    const struct {
        const char *type;
        const char *name;
        int category;
    } cases[] = {
        {"Hay", "Late Haylage", 2}, {"haylage", "Pasture mix", 2},
        {"", "Pasture mix", 0},     {"", "Pasture Grain", 3},
        {"GRAIN", "", 3},           {"Concentrate", "", 3},
        {"vitamin/mineral", "", 4}, {"Straw", "Haylage", 2},
        {"", "pasture", 1},         {"", "", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LabFeedCategory(QString::fromLatin1(c.type), QString::fromLatin1(c.name)), c.category)
            << c.type << "/" << c.name;
}

TEST(LabProtein, TheSystemsOwnFigureOrAConvertedOne)
{
    using P = TProteinCalculationSystem;
    TLabAnalysis a;
    a.crudeProtein = 100;
    const double converted = TEnergyProteinCalculation::ProteinValue(100, TFeedType::hay, P::CP, P::DCP);
    EXPECT_GT(converted, 0.0);
    EXPECT_LT(converted, 100.0);
    EXPECT_DOUBLE_EQ(a.ProteinFor(P::DCP, TFeedType::hay), converted);
    EXPECT_DOUBLE_EQ(a.ProteinFor(P::CP, TFeedType::hay), 100.0);
    a.digestibleProtein = 60;  // both given: each system takes its own
    EXPECT_DOUBLE_EQ(a.ProteinFor(P::DCP, TFeedType::hay), 60.0);
    a.crudeProtein = 0;
    EXPECT_DOUBLE_EQ(a.ProteinFor(P::CP, TFeedType::hay),
                     TEnergyProteinCalculation::ProteinValue(60, TFeedType::hay, P::DCP, P::CP));
}

TEST_F(LabAnalysisTest, FKRAExportIsConvertedAndRead)
{
    const QString path = labFile("fkra_export.xml");
    EXPECT_TRUE(IsFKRAAnalysisFile(path));
    EXPECT_FALSE(IsBLGGExportFile(path));
    EXPECT_FALSE(IsFKRAAnalysisFile(labFile("eurofins_hay.xml")));
    const QString text = ConvertFKRAAnalysis(path);
    EXPECT_TRUE(
        text.contains(QStringLiteral("<Lab Country=\"Norway\" Name=\"FKRA\" ID=\"F-77\" Date=\"13/12/2026\" />")))
        << text.toStdString();
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(text)) << text.toStdString();

    const QByteArray before = test::readFileBytes(path);
    TLabAnalysis a;
    ASSERT_TRUE(ReadAnyLabAnalysisFile(path, 47, a)) << messages.texts().join('|').toStdString();
    EXPECT_EQ(test::readFileBytes(path), before);  // the user's file is only read
    EXPECT_EQ(a.labName, QStringLiteral("FKRA"));
    EXPECT_EQ(a.date, QDate(2026, 12, 13));
    EXPECT_EQ(a.feedName, QStringLiteral("Surf\u00f4r 1. slaatt"));
    EXPECT_EQ(a.userText, QStringLiteral("ID: F-77, Ola & Kari. Rundball 3"));
    EXPECT_EQ(a.category, 2);
    EXPECT_NEAR(a.dryMatter, 55.2, 1e-9);
    EXPECT_DOUBLE_EQ(a.crudeProtein, 98.0);
    EXPECT_DOUBLE_EQ(a.values.at(25), 301.0);
    EXPECT_DOUBLE_EQ(a.values.at(0), 0.71);

    TLabAnalysis other;
    const Outcome norwegian = ReadAnyLabAnalysisFile(path, 46, other);  // a Norwegian laboratory
    EXPECT_FALSE(norwegian);
    EXPECT_TRUE(norwegian.error().contains(QStringLiteral("Land van herkomst niet akkoord")))
        << norwegian.error().toStdString();
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(LabAnalysisTest, BLGGExportIsConvertedAndRead)
{
    // The converted analysis carries the user's decimal separator; it reads back the same in both.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Dutch)}) {
        SCOPED_TRACE(locale.name().toStdString());
        const test::LocaleScope user{locale};
        const QString path = labFile("blgg_export.xml");
        EXPECT_TRUE(IsBLGGExportFile(path));
        const QString text = ConvertBLGGAnalysis(path);
        EXPECT_TRUE(text.contains(
            QStringLiteral("<Lab Country=\"Netherlands\" Name=\"BLGG\" ID=\"B-123\" Date=\"12.06.2015\"/>")))
            << text.toStdString();
        const QString point = locale.decimalPoint();
        EXPECT_TRUE(text.contains(QStringLiteral("<Nutrient Name=\"Selenium\" Value=\"0") + point +
                                  QStringLiteral("150\" Unit=\"mg/kg DM\"/>")))
            << text.toStdString();
        EXPECT_TRUE(
            text.contains(QStringLiteral("<Customer_TextID>Stal de Wit. Kuil 1. (CustomerNo: 9001, SampleID: B-123)"
                                         "</Customer_TextID>")));
        EXPECT_FALSE(text.contains(QLatin1Char('9') + point + QLatin1Char('9')));  // the Swedish energy of a Dutch sample

        TLabAnalysis a;
        ASSERT_TRUE(ReadAnyLabAnalysisFile(path, 31, a)) << messages.texts().join('|').toStdString();
        EXPECT_EQ(a.date, QDate(2015, 6, 12));
        EXPECT_EQ(a.category, 2);
        EXPECT_NEAR(a.dryMatter, 87.5, 1e-9);
        EXPECT_DOUBLE_EQ(a.crudeProtein, 110.0);
        EXPECT_DOUBLE_EQ(a.digestibleProtein, 72.0);
        const std::map<int, double> expected = {{0, 0.58}, {3, 4.2}, {12, 0.15}, {13, 0.0}};
        EXPECT_EQ(a.values, expected);
    }
}

TEST(BLGGTables, FeedCodesAndCountries)
{
    const std::pair<const char *, const char *> types[] = {{"155", "Haylage"}, {"110", "Haylage"},  {"306", "Hay"},
                                                           {"301", "Grain"},   {"607", "Grain"},    {"", "Hay"},
                                                           {"x1", "Hay"},      {" 178 ", "Haylage"}};
    for (const auto &[code, type] : types)
        EXPECT_EQ(BLGGFeedType(QString::fromLatin1(code)), QString::fromLatin1(type)) << code;
    const std::pair<const char *, const char *> countries[] = {
        {"NL12", "Netherlands"},  {"NL", "Netherlands"}, {"CH", "CH"},     {"GB", "United Kingdom"},
        {"UK", "United Kingdom"}, {"FIN", "Finland"},    {"D", "Germany"}, {"IRL", "Ireland"},
        {"DK", "Denmark"},        {"AB1C", "AB1C"},      {"S", "Sweden"},  {"PL", "Poland"}};
    for (const auto &[code, name] : countries)
        EXPECT_EQ(BLGGCountryName(QString::fromLatin1(code)), QString::fromLatin1(name)) << code;
}

TEST(LabExport, ExportWithoutItsPartsGivesAFileTheReaderRefusesOrReads)
{
    test::ScriptedMessages messages;
    const QString path = writeLabFile(QStringLiteral("odd.xml"), "<x>Generated by Blgg</x>");
    const QString text = ConvertBLGGAnalysis(path);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(text)) << text.toStdString();
    TLabAnalysis a;
    const Outcome read = ReadAnyLabAnalysisFile(path, 31, a);  // no country
    EXPECT_FALSE(read);
    EXPECT_FALSE(read.error().isEmpty());
    EXPECT_TRUE(messages.records.empty());
}

TEST(FindNodeDeep, FollowsTheLastChildDown)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<a><x><q/></x><b><y/><c><Sample>1</Sample></c></b></a>")));
    EXPECT_EQ(FindNodeDeep(QStringLiteral("Sample"), doc.documentElement()).toElement().text(), QStringLiteral("1"));
    EXPECT_EQ(FindNodeDeep(QStringLiteral("x"), doc.documentElement()).nodeName(), QStringLiteral("x"));
    EXPECT_EQ(FindNodeDeep(QStringLiteral("y"), doc.documentElement()).nodeName(), QStringLiteral("y"));
    EXPECT_TRUE(FindNodeDeep(QStringLiteral("q"), doc.documentElement()).isNull());  // not on the last-child path
    EXPECT_TRUE(FindNodeDeep(QStringLiteral("z"), QDomNode()).isNull());
}

TEST(TemplateChoice, ByKindAndEnergy)
{
    using C = TTemplateFeedCategory;
    const struct {
        C category;
        double energy;
        int number;
    } cases[] = {
        {C::tfGras, 0.66, 100},   {C::tfGras, 0.52, 101},         {C::tfGras, 0.5199, 102},
        {C::tfGras, 0.6599, 101}, {C::tfGrasClover, 0.6599, 109}, {C::tfGrasClover, 0.66, 108},
        {C::tfAlfAlfa, 0.1, 110}, {C::tfSeedHay, 0.9, 103},       {C::tfCategoryMissing, 0.7, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TemplatePictureNumber(TemplateFeedForEnergy(c.category, c.energy)), c.number)
            << int(c.category) << " " << c.energy;
    EXPECT_EQ(TemplateFeedForEnergy(C::tfGras, 0.52), TFeedTemplate::TemplateFeed_HayMediumCut);

    const struct {
        int category;
        double energy;
        double protein;
        int number;
    } roughage[] = {
        {0, 0.3, 50, 107},  {2, 0.66, 0, 104},    {2, 0.52, 0, 105},  {2, 0.51, 0, 106},
        {1, 0.66, 86, 108}, {1, 0.66, 85, 100},   {1, 0.52, 66, 109}, {1, 0.65, 65, 101},
        {1, 0.45, 99, 102}, {1, 0.4499, 99, 103}, {10, 0.7, 90, 108},
    };
    for (const auto &r : roughage)
        EXPECT_EQ(TemplateRoughageNumber(r.category, r.energy, r.protein), r.number)
            << r.category << " " << r.energy << " " << r.protein;
}

TEST(CountryDisplayName, NamesAndUnknown)
{
    EXPECT_EQ(CountryDisplayName(1), QStringLiteral("USA, Canada"));
    EXPECT_EQ(CountryDisplayName(353), QStringLiteral("Ierland"));
    EXPECT_EQ(CountryDisplayName(34), QStringLiteral("Onbekend"));
}

TEST(AnalysisDownload, PostsTheIdentifierAndGivesErrorOnFailure)
{
    test::FakeWebService web;
    test::UseFakeWebService use(web);
    HttpClient http;
    http.setTimeout(5000);
    web.setReply(QStringLiteral("/*"), {200, "<Eurofins>\xc3\xa9</Eurofins>"});
    EXPECT_EQ(DownloadFeedAnalysis(QStringLiteral("A-9"), 4711, http), QStringLiteral("<Eurofins>\u00e9</Eurofins>"));
    ASSERT_EQ(web.requests().size(), 1);
    EXPECT_EQ(web.requests().first().method, QStringLiteral("POST"));
    EXPECT_EQ(web.requests().first().formFields.value(QStringLiteral("analysis_id")), QByteArray("A-9"));

    web.setReply(QStringLiteral("/*"), {500, "<error>boom</error>"});
    EXPECT_EQ(DownloadFeedAnalysis(QStringLiteral("A-9"), 4711, http), QStringLiteral("ERROR"));

    WebServiceSettings s = webServiceSettings();
    s.productionRoot = QStringLiteral("http://127.0.0.1:%1/").arg(test::FakeWebService::closedPort());
    setWebServiceSettings(s);
    EXPECT_EQ(DownloadFeedAnalysis(QStringLiteral("A-9"), 4711, http), QStringLiteral("ERROR"));
}

}  // namespace
