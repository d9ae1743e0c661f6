#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "feeds_xml/brands.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedtestdata.h"
#include "foundation/componenttext.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/textroutines.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

using namespace havrion;

namespace {

QDomElement parseElement(QDomDocument &doc, const QString &xml)
{
    EXPECT_TRUE(doc.setContent(xml)) << xml.toStdString();
    return doc.documentElement();
}

std::unique_ptr<TFeed> reloaded(const TFeed &feed)
{
    QDomDocument doc;
    auto copy = std::make_unique<TFeed>();
    copy->LoadFeedFromXMLNode(parseElement(doc, feed.FeedAsXMLString()));
    return copy;
}

// A feed element with the given children (and the obligatory integer elements unless given).
QString feedElement(const QString &children) { return QStringLiteral("<Feed>") + children + QStringLiteral("</Feed>"); }

}  // namespace

TEST(FeedXml, WritesTheFeedElementLineByLine)
{
    const test::LocaleScope english{QLocale::c()};  // the figures below are written with "."
    auto feed = test::sampleFeed(QStringLiteral("Hay"), 12);
    QStringList lines;
    feed->FeedAsXML(lines, 0);
    const QStringList expected = {
        "<Feed>",
        "  <FeedName>Hay</FeedName>",
        "  <BrandID>0</BrandID>",
        "  <FeedTemplate>TemplateFeed_NotTemplate</FeedTemplate>",
        "  <FeedSource>Guaranty</FeedSource>",
        "  <Origin>44</Origin>",
        "  <FeedType>Hay</FeedType>",
        "  <DryMatter>88.00</DryMatter>",
        "  <CarotenRich>False</CarotenRich>",
        "  <UserText>Early cut</UserText>",
        "  <FeedURL></FeedURL>",
        "  <Updated>05/03/2024/14/07</Updated>",
        "  <VendrelID>12</VendrelID>",
        "  <Nutrients>",
        "    <Nutrient Name=\"Calcium\" Value=\"4.500\" Source=\"Analysed\"/>",
        "    <Nutrient Name=\"Energy\" Value=\"9.207\" Source=\"Analysed\"/>",
        "    <Nutrient Name=\"Phosphorus\" Value=\"3.000\" Source=\"Userdefined\"/>",
        "    <Nutrient Name=\"Protein\" Value=\"120.000\" Source=\"Templated\"/>",
        "  </Nutrients>",
        "</Feed>",
    };
    EXPECT_EQ(lines, expected);
    QString atTwo;
    for (const QString &line : expected)
        atTwo += "  " + line + "\r\n";
    EXPECT_EQ(feed->FeedAsXMLString(), atTwo);
}

// The collection's text of a feed is made in one string; it holds the lines FeedAsXML makes,
// also for texts that need escaping, a brand kept by name, other nutrients and a locale
// with a decimal comma.
TEST(FeedXml, CollectionTextIsTheLinesOfTheElement)
{
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Dutch, QLocale::Netherlands)}) {
        test::LocaleScope scope(locale);
        auto feed = test::sampleFeed(QStringLiteral("Hay \u00e9 & <co> \"x\" &amp; \u2713"), 12);
        feed->BrandID = -1;
        feed->SetBrandName(QStringLiteral("Brand & Co"));
        feed->SetFeedUrl(QStringLiteral("http://x/?a=1&b=2"));
        feed->SetNutrient(QStringLiteral("Own <one> & more"),
                          TNutrient(QStringLiteral("Own <one> & more"), -1234.5678, TNutrientSource::nsUserdefined));
        QStringList lines;
        feed->FeedAsXML(lines, 2);
        QString joined;
        for (const QString &line : lines)
            joined += line + QStringLiteral("\r\n");
        EXPECT_EQ(feed->FeedAsXMLString(), joined) << locale.name().toStdString();
    }
}

TEST(FeedXml, RoundTripKeepsEveryStoredField)
{
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Dutch, QLocale::Netherlands)}) {
        test::LocaleScope scope(locale);
        auto feed = test::sampleFeed(QStringLiteral("Hay & <Straw> \"A\" &amp;"), -4);
        feed->SetFeedTemplate(TFeedTemplate::TemplateFeed_HaylageLateCut);
        feed->SetFeedSource(TFeedSource::ownersource);
        feed->SetFeedType(TFeedType::haylage);
        feed->SetCarotenRich(true);
        feed->SetFeedUrl(QStringLiteral("http://example.org/?a=1&b=2"));
        feed->SetDryMatter(55.25);
        feed->Documentation = QStringLiteral("not stored");

        auto copy = reloaded(*feed);
        EXPECT_EQ(copy->FeedName(), feed->FeedName());
        EXPECT_EQ(copy->FeedUrl(), feed->FeedUrl());
        EXPECT_EQ(copy->FeedTemplate(), TFeedTemplate::TemplateFeed_HaylageLateCut);
        EXPECT_EQ(copy->FeedSource(), TFeedSource::ownersource);
        EXPECT_EQ(copy->FeedType(), TFeedType::haylage);
        EXPECT_TRUE(copy->CarotenRich());
        EXPECT_DOUBLE_EQ(copy->DryMatter(), 55.25);
        EXPECT_EQ(copy->LastUpDated(), feed->LastUpDated());
        EXPECT_EQ(copy->VendrelID(), -4);
        EXPECT_EQ(copy->Origin(), 44);
        EXPECT_TRUE(copy->Documentation.isEmpty());
        ASSERT_EQ(copy->NutrientKeys(), feed->NutrientKeys());
        EXPECT_DOUBLE_EQ(copy->NutrientValue(QStringLiteral("Energy")), 9.207);
        EXPECT_EQ(copy->GetNutrient(QStringLiteral("Protein"))->NutrientSource(), TNutrientSource::nsTemplated);
        EXPECT_EQ(copy->FeedAsXMLString(), feed->FeedAsXMLString());
    }
}

TEST(FeedXml, AmpersandsOfEarlierLinesAreEscapedToo)
{
    auto feed = test::sampleFeed(QStringLiteral("A&B"), 1);
    QStringList lines = {QStringLiteral("<Outer name=\"x & y\">")};
    feed->FeedAsXML(lines, 2);
    EXPECT_EQ(lines.first(), QStringLiteral("<Outer name=\"x &amp; y\">"));
    EXPECT_EQ(lines.at(2), QStringLiteral("    <FeedName>A&amp;B</FeedName>"));
}

TEST(FeedXml, BrandNameComesFromTheBrandCollection)
{
    auto brand = std::make_unique<TBrand>();
    brand->BrandID = 3;
    brand->Name = QStringLiteral("Stalwart");
    GlobalBrands().AddBrand(3, std::move(brand));

    struct Case {
        const char *children;
        const char *brand;
    } cases[] = {
        {"<BrandID>3</BrandID>", "Stalwart"},
        {"<BrandID>7</BrandID>", "MYFEED"},
        {"<Brand>Own</Brand><BrandID>3</BrandID>", "Stalwart"},
        {"<BrandID>-1</BrandID>", ""},
        {"<Brand>Own</Brand><BrandID>-1</BrandID>", "Own"},
    };
    for (const Case &c : cases) {
        QDomDocument doc;
        TFeed feed;
        feed.LoadFeedFromXMLNode(parseElement(
            doc, feedElement(QString::fromLatin1(c.children) + "<Origin>1</Origin><VendrelID>5</VendrelID>")));
        EXPECT_EQ(feed.BrandName(), QString::fromLatin1(c.brand)) << c.children;
    }
    GlobalBrands().Clear();
}

TEST(FeedXml, BrandKeptByNameSurvivesARoundTrip)
{
    auto feed = test::sampleFeed(QStringLiteral("Oats"), 2);
    feed->BrandID = -1;
    feed->SetBrandName(GenericBrand);
    EXPECT_EQ(reloaded(*feed)->BrandName(), GenericBrand);
}

TEST(FeedXml, IntegerElementsMustBeNumbers)
{
    const char *bad[] = {
        "<Origin>1</Origin><VendrelID>5</VendrelID>",                      // no BrandID
        "<BrandID>x</BrandID><Origin>1</Origin><VendrelID>5</VendrelID>",  // not a number
        "<BrandID>1</BrandID><Origin></Origin><VendrelID>5</VendrelID>",
        "<BrandID>1</BrandID><Origin>1</Origin><VendrelID>5.5</VendrelID>",
    };
    for (const char *children : bad) {
        QDomDocument doc;
        TFeed feed;
        EXPECT_THROW(feed.LoadFeedFromXMLNode(parseElement(doc, feedElement(QString::fromLatin1(children)))),
                     ConversionError)
            << children;
    }
}

TEST(FeedXml, NutrientElementsUpdateOrAddAndKeepTheRest)
{
    auto feed = test::sampleFeed(QStringLiteral("Hay"), 1);
    QDomDocument doc;
    feed->LoadFeedFromXMLNode(
        parseElement(doc, feedElement("<BrandID>0</BrandID><Origin>44</Origin><VendrelID>1</VendrelID><Nutrients>"
                                      "<Nutrient Name=\"Energy\" Value=\"8,5\" Source=\"Userdefined\"/>"
                                      "<Nutrient Name=\"Zinc\" Value=\"30\" Source=\"Templated\"/></Nutrients>")));
    EXPECT_DOUBLE_EQ(feed->NutrientValue(QStringLiteral("Energy")), 8.5);
    EXPECT_EQ(feed->GetNutrient(QStringLiteral("Energy"))->NutrientSource(), TNutrientSource::nsUserdefined);
    EXPECT_DOUBLE_EQ(feed->NutrientValue(QStringLiteral("Zinc")), 30);
    EXPECT_DOUBLE_EQ(feed->NutrientValue(QStringLiteral("Calcium")), 4.5);
}

TEST(FeedXml, FileLoadChecksTheFileAndItsDocumentElement)
{
    const QString folder = test::testRoot() + QStringLiteral("/feedfiles");
    QDir().mkpath(folder);
    const QString good = folder + QStringLiteral("/good.xml");
    ASSERT_TRUE(test::writeFileBytes(
        good,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<Feed><FeedName>Bran</FeedName><BrandID>-1</BrandID><Origin>31</Origin><VendrelID>9</VendrelID></Feed>"));
    const QString wrongRoot = folder + QStringLiteral("/wrong.xml");
    ASSERT_TRUE(test::writeFileBytes(wrongRoot, "<Feeds><Feed/></Feeds>"));
    const QString broken = folder + QStringLiteral("/broken.xml");
    ASSERT_TRUE(test::writeFileBytes(broken, "<Feed><FeedName>unclosed"));
    auto badNumber = [&](const char *name, const char *brand, const char *origin, const char *id) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        EXPECT_TRUE(test::writeFileBytes(
            path, QStringLiteral("<Feed><FeedName>New</FeedName><BrandID>%1</BrandID><Origin>%2</Origin>"
                                 "<VendrelID>%3</VendrelID></Feed>")
                      .arg(QLatin1String(brand), QLatin1String(origin), QLatin1String(id))
                      .toUtf8()));
        return path;
    };
    const QString badBrand = badNumber("brand.xml", "x", "31", "9");
    const QString badOrigin = badNumber("origin.xml", "-1", "NL", "9");
    const QString badId = badNumber("id.xml", "-1", "31", "9a");

    struct Case {
        QString file;
        bool loads;
        QString message;
    } cases[] = {
        {good, true, QString()},
        {folder + QStringLiteral("/missing.xml"), false, QStringLiteral("File not found: ") + folder + "/missing.xml"},
        {wrongRoot, false, wrongRoot + QStringLiteral(" is not a valid Feed-file")},
        {broken, false, broken + QStringLiteral(" is not a valid Feed-file")},
        {badBrand, false,
         badBrand + QStringLiteral(" is not a valid Feed-file: 'x' is geen geldig geheel getal (element BrandID)")},
        {badOrigin, false,
         badOrigin + QStringLiteral(" is not a valid Feed-file: 'NL' is geen geldig geheel getal (element Origin)")},
        {badId, false,
         badId + QStringLiteral(" is not a valid Feed-file: '9a' is geen geldig geheel getal (element VendrelID)")},
    };
    for (const Case &c : cases) {
        test::ScriptedMessages messages;
        TFeed feed;
        feed.SetFeedName(QStringLiteral("before"));
        feed.SetOrigin(44);
        feed.BrandID = 3;
        Outcome loaded;
        EXPECT_NO_THROW(loaded = feed.LoadFeedFromXMLFile(c.file)) << c.file.toStdString();
        EXPECT_EQ(loaded.ok(), c.loads) << c.file.toStdString();
        // The reader gives the reason and shows nothing.
        EXPECT_EQ(loaded.error(), c.message) << c.file.toStdString();
        EXPECT_TRUE(messages.records.empty());
        EXPECT_EQ(feed.FeedName(), c.loads ? QStringLiteral("Bran") : QStringLiteral("before"));
        EXPECT_EQ(feed.Origin(), c.loads ? 31 : 44);
        EXPECT_EQ(feed.BrandID, c.loads ? -1 : 3);
    }
}

TEST(FeedValues, TextsRatioAndDryMatterValues)
{
    const test::LocaleScope english{QLocale::c()};  // the figures below are written with "."
    test::shippedVocabulary();
    TFeed feed;
    feed.SetDryMatter(80);
    feed.AddNutrient("Lysine", TNutrient("Lysine", 12345.6, TNutrientSource::nsAnalysed));
    feed.AddNutrient("Energy", TNutrient("Energy", 1234.5, TNutrientSource::nsAnalysed));
    feed.AddNutrient("Unlisted", TNutrient("Unlisted", 3.14159, TNutrientSource::nsAnalysed));
    EXPECT_EQ(feed.GetNutrientValueText("Lysine"), "12300");
    EXPECT_EQ(feed.GetNutrientValueText("Energy"), "1230");
    EXPECT_EQ(feed.GetNutrientValueText("Unlisted"), "3.14");
    EXPECT_EQ(feed.GetNutrientValueText("Zinc"), "0");
    EXPECT_EQ(feed.GetNutrientUnitText("Energy"), "MJ");
    EXPECT_EQ(feed.GetNutrientUnitText("Unlisted"), "");
    EXPECT_EQ(feed.GetNutrientUnitText("Zinc"), "");
    EXPECT_DOUBLE_EQ(feed.GetNutrientDMValue("Energy"), 1234.5 * 100 / 80);
    EXPECT_DOUBLE_EQ(feed.CaPRatio(), 0.0);

    feed.AddNutrient("Calcium", TNutrient("Calcium", 6, TNutrientSource::nsAnalysed));
    EXPECT_DOUBLE_EQ(feed.CaPRatio(), 0.0);  // no phosphorus
    feed.AddNutrient("Phosphorus", TNutrient("Phosphorus", 0, TNutrientSource::nsAnalysed));
    EXPECT_DOUBLE_EQ(feed.CaPRatio(), 0.0);
    feed.GetNutrient("Phosphorus")->setValue(4);
    EXPECT_DOUBLE_EQ(feed.CaPRatio(), 1.5);

    feed.SetDryMatter(0);
    EXPECT_DOUBLE_EQ(feed.GetNutrientDMValue("Energy"), 0.0);
    feed.ExpressPerKGDM();  // dry matter 0 leaves the values
    EXPECT_DOUBLE_EQ(feed.NutrientValue("Calcium"), 6);
    feed.SetDryMatter(50);
    feed.ExpressPerKGFeed();
    EXPECT_DOUBLE_EQ(feed.NutrientValue("Calcium"), 3);
    feed.ExpressPerKGDM();
    EXPECT_DOUBLE_EQ(feed.NutrientValue("Calcium"), 6);
}

TEST(FeedValues, DcabNeedsAllFourMinerals)
{
    const test::LocaleScope english{QLocale::c()};  // the figures below are written with "."
    struct Case {
        double na, k, cl, s;
        const char *text;
    } cases[] = {
        {1.0, 22, 6, 2, "+312.1"},
        {0.3, 5, 1, 20, "-1137.2"},
        {393, 0, 607, 0, "Kan niet berekend worden"},
        {1.0, 22, 6, 0, "Kan niet berekend worden"},
    };
    for (const Case &c : cases) {
        TFeed feed;
        feed.SetDryMatter(100);
        const std::pair<const char *, double> values[] = {
            {"Sodium", c.na}, {"Potassium", c.k}, {"Chlor", c.cl}, {"Sulphur", c.s}};
        for (const auto &[name, value] : values)
            if (value != 0)
                feed.AddNutrient(name, TNutrient(name, value, TNutrientSource::nsAnalysed));
        EXPECT_EQ(feed.DCABInFeedText(), QString::fromUtf8(c.text));
    }
}

TEST(FeedValues, IconFollowsClassSourceAndBrand)
{
    struct Case {
        TFeedType type;
        TFeedSource source;
        const char *brand;
        int icon;
    } cases[] = {
        {TFeedType::hay, TFeedSource::guaranty, "GENERIC", 26},
        {TFeedType::hay, TFeedSource::guaranty, "Generic", 22},
        {TFeedType::feedmix_tmr, TFeedSource::publicsource, "", 26},
        {TFeedType::grain, TFeedSource::publicsource, "", 27},
        {TFeedType::concentrate, TFeedSource::guaranty, "Stalwart", 23},
        {TFeedType::vitminmix, TFeedSource::ownersource, "MYFEED", 32},
        {TFeedType::vitminmix, TFeedSource::guaranty, "GENERIC", 28},
        {TFeedType::medical, TFeedSource::guaranty, "Stalwart", 25},
        {TFeedType::digestive, TFeedSource::ownersource, "", 33},
        {TFeedType::pasture, TFeedSource::ownersource, "", 30},
    };
    for (const Case &c : cases) {
        TFeed feed;
        feed.SetFeedType(c.type);
        feed.SetFeedSource(c.source);
        feed.SetBrandName(QString::fromLatin1(c.brand));
        EXPECT_EQ(feed.FeedIcon(), c.icon) << int(c.type) << " " << int(c.source) << " " << c.brand;
    }
}

TEST(FeedValues, CopyTakesEverythingButDocumentation)
{
    auto feed = test::sampleFeed(QStringLiteral("Hay"), 8);
    feed->BrandID = 4;
    feed->Documentation = QStringLiteral("log");
    auto copy = feed->GetFeedCopy();
    EXPECT_EQ(copy->FeedAsXMLString(), feed->FeedAsXMLString());
    EXPECT_EQ(copy->BrandID, 4);
    EXPECT_TRUE(copy->Documentation.isEmpty());
    copy->GetNutrient(QStringLiteral("Energy"))->setValue(1);
    EXPECT_DOUBLE_EQ(feed->NutrientValue(QStringLiteral("Energy")), 9.207);
}

TEST(FeedValues, EnergyRecordOfTheOriginCountry)
{
    TFeed feed;
    feed.SetOrigin(31);
    EXPECT_EQ(feed.GetEnergyRecord().EUnit, TEnergyUnit::fe);
    EXPECT_EQ(feed.GetProteinCalculationSystem(), TProteinCalculationSystem::DCP);
    feed.SetOrigin(34);
    EXPECT_EQ(feed.GetEnergyRecord().EUnit, TEnergyUnit::MJ);
    feed.SetOrigin(999);  // no default description: NRC 2007 DE in MCal, crude protein
    EXPECT_EQ(feed.GetEnergyRecord().EUnit, TEnergyUnit::MCal);
    EXPECT_EQ(feed.GetProteinCalculationSystem(), TProteinCalculationSystem::CP);
}

TEST(FeedReports, CompleteAndShortReportShowTheNutrients)
{
    const test::LocaleScope english{QLocale::c()};  // the figures below are written with "."
    auto feed = test::sampleFeed(QStringLiteral("Hay <1>"), 8);
    feed->SetFeedSource(TFeedSource::ownersource);
    const QString complete = feed->ReportComplete_NutrientValuesAsHTML();
    const QString shortReport = feed->ReportShort_NutrientValuesAsHTML();
    EXPECT_TRUE(complete.contains("Hay &lt;1&gt;"));
    EXPECT_TRUE(complete.contains("<th width=\"55%\" align=\"left\">N\u00fctrient</th>"));
    EXPECT_TRUE(complete.contains("per kg droge stof"));
    EXPECT_FALSE(shortReport.contains("per kg droge stof"));
    EXPECT_TRUE(shortReport.contains("<th width=\"60%\" align=\"left\">N\u00fctrient</th>"));
    EXPECT_TRUE(complete.contains("<td Align=\"center\">88</td>"));
    // Own feeds colour their values by source; the order is the display schema's.
    EXPECT_TRUE(complete.contains("<td Align=\"center\"><font color=\"grey\">120</td>"));
    EXPECT_TRUE(complete.contains("<td Align=\"center\"><font color=\"green\">3.0</td>"));
    EXPECT_LT(complete.indexOf("<font color=\"grey\">120"), complete.indexOf("<font color=\"green\">3.0"));
    EXPECT_TRUE(complete.contains("Laboratoriumanalyse"));
    EXPECT_EQ(complete.count("<tr bgcolor=\"#FFFFFF\"><td Align=\"left\">"), 1 + 4);  // dry matter + nutrients

    feed->SetFeedSource(TFeedSource::guaranty);
    feed->SetDryMatter(0);
    const QString guaranty = feed->ReportComplete_NutrientValuesAsHTML();
    EXPECT_FALSE(guaranty.contains("color=\"grey\""));
    EXPECT_FALSE(guaranty.contains("Laboratoriumanalyse"));
    EXPECT_TRUE(guaranty.contains("<font color=\"black\">120</td><td> </td>"));
}

TEST(FeedReports, WithoutTheDisplaySchemaTheReportListsTheFeedsOwnNutrients)
{
    TNutrientOrganizer noSchema;  // a vocabulary without the schema it names active
    noSchema.NutrientSchemas.FActiveSchema = QStringLiteral("AllNutrients");
    TFeed feed(&noSchema);
    feed.SetFeedName(QStringLiteral("Hay"));
    feed.SetDryMatter(88);
    feed.AddNutrient(QStringLiteral("Protein"), TNutrient(QStringLiteral("Protein"), 120, TNutrientSource::nsAnalysed));
    feed.AddNutrient(QStringLiteral("Energy"), TNutrient(QStringLiteral("Energy"), 9.5, TNutrientSource::nsAnalysed));
    const QString report = feed.ReportComplete_NutrientValuesAsHTML();
    EXPECT_EQ(report.count("<tr bgcolor=\"#FFFFFF\"><td Align=\"left\">"), 1 + 2);  // dry matter + nutrients
    const QStringList own = feed.NutrientKeys();
    ASSERT_EQ(own.size(), 2);
    EXPECT_LT(report.indexOf(own.at(0) + QStringLiteral("</td>")), report.indexOf(own.at(1) + QStringLiteral("</td>")));
    EXPECT_GE(report.indexOf(own.at(0) + QStringLiteral("</td>")), 0);
}

TEST(Feed, NutrientsOfAnyNameKeepTheirValuesAndTheOrderOfTheirNames)
{
    test::shippedVocabulary();
    // More names than the key table holds, in no order, some of them standard names.
    TFeed feed;
    std::map<QString, double> expected;
    for (int i = 0; i < 400; ++i) {
        const QString name = i % 40 == 0 ? QString::fromLatin1(OldAnalysisNames[size_t(i / 40)])
                                         : QStringLiteral("Extra %1 \u00e9").arg((i * 7919) % 1000);
        const double value = i * 0.5;
        if (expected.emplace(name, value).second) {
            EXPECT_TRUE(feed.AddNutrient(name, TNutrient(name, value, TNutrientSource::nsTemplated)));
        } else {
            EXPECT_FALSE(feed.AddNutrient(name, TNutrient(name, -1, TNutrientSource::nsTemplated)));
        }
    }
    feed.SetNutrient(QStringLiteral("Extra 7 \u00e9"),
                     TNutrient(QStringLiteral("Extra 7 \u00e9"), 77, TNutrientSource::nsAnalysed));
    expected[QStringLiteral("Extra 7 \u00e9")] = 77;
    feed.RemoveNutrient(QStringLiteral("Energy"));
    feed.RemoveNutrient(QStringLiteral("Extra 14 \u00e9"));
    feed.RemoveNutrient(QStringLiteral("not there"));
    expected.erase(QStringLiteral("Energy"));
    expected.erase(QStringLiteral("Extra 14 \u00e9"));

    QStringList names;
    for (const auto &[name, value] : expected) {
        names << name;
        ASSERT_TRUE(feed.HasNutrient(name)) << name.toStdString();
        EXPECT_EQ(feed.NutrientValue(name), value) << name.toStdString();
        const TConstFeedNutrient nutrient = std::as_const(feed).GetNutrient(name);
        EXPECT_EQ(nutrient->Name(), name);
        EXPECT_EQ(nutrient->NutrientSource(), name == QStringLiteral("Extra 7 \u00e9") ? TNutrientSource::nsAnalysed
                                                                                       : TNutrientSource::nsTemplated);
    }
    EXPECT_FALSE(feed.HasNutrient(QStringLiteral("Energy")));
    EXPECT_EQ(feed.NutrientCount(), int(expected.size()));
    EXPECT_EQ(feed.NutrientKeys(), names);
    EXPECT_EQ(feed.GetFeedCopy()->NutrientKeys(), names);

    // The stored form lists them in that order and reads back the same.
    const QString xml = feed.FeedAsXMLString();
    qsizetype at = 0;
    for (const QString &name : names) {
        at = xml.indexOf(QStringLiteral("Name=\"") + XmlEscape(name) + QLatin1Char('"'), at);
        ASSERT_GE(at, 0) << name.toStdString();
    }
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(xml));
    TFeed read;
    ASSERT_NO_THROW(read.LoadFeedFromXMLNode(doc.documentElement()));
    EXPECT_EQ(read.FeedAsXMLString(), xml);
}

// The update time's quick answers (unset, equal to a moment) agree with the date-time they
// stand for: the zero date with and without a time, a date without a time, other kinds of
// time and invalid ones.
TEST(FeedUpdated, QuickAnswersAgreeWithTheDateTime)
{
    const QDateTime moments[] = {
        QDateTime(),
        ZeroDateTime(),
        QDateTime(QDate(1899, 12, 30), QTime(0, 0, 1)),
        QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(1899, 12, 29), QTime(23, 59)),
        QDateTime(QDate(2024, 3, 5), QTime(14, 7)),
        QDateTime(QDate(2024, 3, 5), QTime(14, 7), Qt::UTC),
        QDateTime(QDate(2024, 3, 5), QTime(14, 7), Qt::OffsetFromUTC, 3600),
        QDateTime(QDate(2024, 3, 5), QTime()),
        QDateTime(QDate(2024, 3, 5), QTime(0, 0)),
    };
    for (const QDateTime &stored : moments) {
        TFeed feed;
        feed.SetLastUpDated(stored);
        const QDateTime held = feed.LastUpDated();
        const std::string name = stored.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_EQ(feed.LastUpDatedUnset(), !held.isValid() || DateTimeToDelphi(held) == 0) << name;
        for (const QDateTime &other : moments)
            EXPECT_EQ(feed.LastUpDatedEquals(other), held == other)
                << name << " and " << other.toString(Qt::ISODateWithMs).toStdString();
    }
    EXPECT_TRUE(TFeed().LastUpDatedUnset());
}

// Names given keys from two threads at once (the collection's read and the start's): each
// name gets one key, the same seen from either thread, and each key keeps its name. The key
// table is the process's and has a limit: when earlier tests of the same process filled it,
// the names past it get no key, the same answer from either thread, and keep their values.
TEST(FeedNutrientKeys, TwoThreadsAddingNamesAtOnceAgreeOnEveryKey)
{
    constexpr int kNames = 24;
    const auto name = [](const char *prefix, int i) {
        return QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(i);
    };
    std::vector<int> keys[2];
    const auto addAll = [&](int side) {
        for (int i = 0; i < kNames; ++i) {
            TFeed feed;
            // Names of its own and names both threads give, in opposite orders.
            const QString own = name(side ? "KeysB" : "KeysA", i);
            feed.SetNutrient(own, TNutrient(own, i, TNutrientSource::nsAnalysed));
            const int shared = side ? kNames - 1 - i : i;
            const QString both = name("KeysShared", shared);
            feed.SetNutrient(both, TNutrient(both, shared, TNutrientSource::nsAnalysed));
            keys[side].push_back(TFeed::NutrientKey(name("KeysShared", shared)));
            EXPECT_EQ(feed.GetNutrient(name("KeysShared", shared)).Value(), double(shared));
        }
    };
    std::thread other(addAll, 1);
    addAll(0);
    other.join();
    std::set<int> given;
    for (int i = 0; i < kNames; ++i) {
        for (const char *prefix : {"KeysA", "KeysB", "KeysShared"}) {
            const int key = TFeed::NutrientKey(name(prefix, i));
            if (key < 0)
                continue; // past the table's limit
            EXPECT_EQ(NutrientKeyName(key), name(prefix, i));
            EXPECT_TRUE(given.insert(key).second) << "key " << key << " given twice";
        }
        EXPECT_EQ(keys[0][size_t(i)], TFeed::NutrientKey(name("KeysShared", i)));
        EXPECT_EQ(keys[1][size_t(kNames - 1 - i)], TFeed::NutrientKey(name("KeysShared", i)));
    }
}
