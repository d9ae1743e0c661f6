#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "feeds/labimport.h"
#include "feeds/newfeedrules.h"
#include "feeds_xml/feed.h"
#include "forlistefixture.h"
#include "platform/httpclient.h"
#include "support/fakewebservice.h"

namespace havrion {
namespace {

QString labFile(const char *name) { return QStringLiteral(HAVRION_TEST_DATA_DIR "/lab/") + QLatin1String(name); }

QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class NewFeedRules : public test::ForListeFixture {};

TEST_F(NewFeedRules, TemplateCategoryLine)
{
    struct Case {
        int category;
        double dryMatter;
        int current;
        int line;
    };
    const Case cases[] = {{1, 85, 4, 1},  {2, 80, 4, 2}, {6, 90, 0, 1}, {6, 50, 0, 2}, {3, 88, 0, 3},
                          {7, 88, 0, 3},  {8, 88, 0, 3}, {4, 95, 0, 4}, {9, 95, 0, 4}, {0, 20, 3, 0},
                          {10, 20, 3, 0}, {5, 88, 2, 2}, {11, 88, 1, 1}};
    for (const Case &c : cases) {
        TFor feed;
        feed.SetFortype(c.category);
        feed.SetTorrStoff(c.dryMatter);
        EXPECT_EQ(TemplateCategoryLine(feed, c.current), c.line) << c.category << " " << c.dryMatter;
    }
}

TEST_F(NewFeedRules, TemplateListsAndTheNewFeedFromATemplate)
{
    auto l = listOf({{"Hooi", 1, 85, 0, false, {{0, 2.0}}},
                     {"Brok", 3, 88, 0, false, {{0, 3.0}}},
                     {"Kuil", 2, 50, 0, false, {{0, 1.0}}}});
    EXPECT_EQ(TemplateFeedNames(*l, true, 2), (QStringList{"Hooi", "Kuil"}));
    EXPECT_EQ(TemplateFeedNames(*l, false, 2), (QStringList{"Hooi", "Brok", "Kuil"}));
    EXPECT_EQ(TemplateFeedAt(*l, true, 1, 1)->Fornavn(), "Kuil");
    EXPECT_EQ(TemplateFeedAt(*l, false, 1, 1)->Fornavn(), "Brok");
    EXPECT_EQ(TemplateFeedAt(*l, true, 1, 5), nullptr);

    for (bool locked : {true, false}) {
        TFor *hay = l->GetFor(0);
        hay->SetKanIkkeEndres(locked);
        hay->SetKommersieltFor(true);
        hay->SetVendrelID(12);
        auto feed = FeedFromTemplate(*hay);
        const TNutrientAnalyse mark = locked ? TNutrientAnalyse::Templated : TNutrientAnalyse::Userdefined;
        for (int i = 0; i < 33; ++i)
            EXPECT_EQ(feed->GetNutrAn(i), mark) << i;
        EXPECT_FALSE(feed->KanIkkeEndres());
        EXPECT_FALSE(feed->KommersieltFor());
        EXPECT_EQ(feed->VendrelID(), 0);
        EXPECT_EQ(feed->Origin(), 0);
        EXPECT_EQ(feed->UserText(), "Sjabloon voeder gebruikt: Hooi");
        EXPECT_DOUBLE_EQ(feed->GetNutrientValue("Energy"), 2.0);
        // The template itself is left as it was.
        EXPECT_EQ(hay->VendrelID(), 12);
    }
    ReadyNewFeed(*FeedFromTemplate(*l->GetFor(0)), "Mijn hooi", 1);
    auto feed = FeedFromTemplate(*l->GetFor(0));
    ReadyNewFeed(*feed, "Mijn hooi", 2);
    MarkOwnFeed(*feed);
    EXPECT_EQ(feed->Fornavn(), "Mijn hooi");
    EXPECT_EQ(feed->Fortype(), 2);
    EXPECT_EQ(feed->Brand(), MyFeedBrand);
    EXPECT_EQ(feed->Feed().BrandID, 6);
    EXPECT_EQ(l->AntallFor(), 3);
}

TEST_F(NewFeedRules, Texts)
{
    EXPECT_EQ(EmptyTemplateListMessage(), "0 Voeders in lijst. Selecteer uit andere voederlijsten");
    EXPECT_EQ(TemplateListCaption("Winter"), " Selecteer voedersjabloon: Winter ");
    EXPECT_EQ(TemplateSelectedLabel("Hooi"), "Geselecteerd sjabloon:\nHooi");
    EXPECT_EQ(NoTemplateLabel(), "Sjabloon paard niet geselecteerd");
    EXPECT_EQ(NewFeedNotice("Hooi"), QString::fromUtf8("Hooi\nU mag nu de nütrient waarde wijzigen\n\ngeleverd door "
                                                       "\"Accepteren voeder\" wanneer u klaar bent\ngeleverd door "
                                                       "\"Annuleer\" om te annuleren"));
    auto blank = NewFeedWithMissingAnalyses();
    EXPECT_EQ(blank->GetNutrAn(0), TNutrientAnalyse::Userdefined);
}

TEST_F(NewFeedRules, LaboratoryFixturesBecomeNewFeeds)
{
    // Every fixture reads into a new feed in a country whose laboratories it comes from; the
    // user's file is left as it was.
    const struct {
        const char *name;
        int country;
    } fixtures[] = {{"eurofins_hay.xml", 46}, {"fkra_export.xml", 47}, {"blgg_export.xml", 31}};
    for (const auto &[name, country] : fixtures) {
        const QByteArray before = readAll(labFile(name));
        auto feed = NewFeedWithMissingAnalyses();
        EXPECT_TRUE(LoadFeedAnalysisFromXML(*feed, labFile(name), country))
            << name << messages.texts().join("|").toStdString();
        EXPECT_FALSE(feed->Fornavn().isEmpty()) << name;
        EXPECT_GT(feed->TorrStoff(), 0.0) << name;
        EXPECT_EQ(readAll(labFile(name)), before) << name;
    }
}

TEST_F(NewFeedRules, CatalogueOfTheProgramsCountry)
{
    const QString file = QDir(QDir::tempPath()).filePath("FeedCompanyAnalyses.xml");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnalysisInfo>\n"
              " <Nederland ID=\"31\"><FeedProducer name=\"Hooi &amp; Zn\" telephone=\"0123\" email=\"a@b.nl\" "
              "address=\"Dijk 1\" mail_code=\"1234 AB\" url=\"http://hooi.example\">"
              "<FeedAnalysis name=\"Hooi 2026\" analysis_id=\"H-26\" description=\"Eerste snede\"/>"
              "</FeedProducer></Nederland>\n"
              " <Sverige ID=\"46\"><FeedProducer name=\"Hö AB\"/></Sverige>\n</AnalysisInfo>\n");
    out.close();
    QList<FeedCatalogueCountry> countries = ReadFeedCatalogue(file, 31, false).take();
    ASSERT_EQ(countries.size(), 1);
    ASSERT_EQ(countries[0].producers.size(), 1);
    const FeedCompanyInfo &p = countries[0].producers[0];
    EXPECT_EQ(p.name, "Hooi & Zn");
    ASSERT_EQ(p.analyses.size(), 1);
    EXPECT_EQ(p.analyses[0].id, "H-26");
    EXPECT_EQ(CatalogueProducerText(p), "Voerproducenten: Hooi & Zn. Dijk 1, 1234 AB");
    EXPECT_EQ(CatalogueAnalysisText(p.analyses[0]), "Voeder analyse: Hooi 2026");
    EXPECT_EQ(ProducerPanelText(p), "Hooi & Zn.  \nDijk 1, 1234 AB. Tel 0123");
    EXPECT_EQ(AnalysisPanelText(p.analyses[0]), "Voedernaam: Hooi 2026\nBeschrijving: \nEerste snede");
    EXPECT_EQ(AnalysisDownloadLabel(p.analyses[0]), "Download voeder analyse: Hooi 2026");
    const Result<QList<FeedCatalogueCountry>> all = ReadFeedCatalogue(file, 31, true);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 2);
    // A catalogue without the country: an empty tree and no message.
    const Result<QList<FeedCatalogueCountry>> none = ReadFeedCatalogue(file, 47, false);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());

    const Result<QList<FeedCatalogueCountry>> missing = ReadFeedCatalogue(file + "x", 31, false);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error(), "File not found: " + file + "x");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write("<Other/>");
    out.close();
    const Result<QList<FeedCatalogueCountry>> other = ReadFeedCatalogue(file, 31, false);
    EXPECT_FALSE(other);
    EXPECT_EQ(other.error(), file + " is not a valid FeedAnalysis-file");
}

TEST_F(NewFeedRules, ProducerLineIsEscaped)
{
    const QString text =
        WithFeedDirectLine("<?xml version=\"1.0\"?>\n<Eurofins_Analysis>\n<Feed/>\n</Eurofins_Analysis>",
                           "Hooi \"&\" <Zn>", "http://x.example/?a=1&b=2");
    const QStringList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_EQ(lines[2],
              "<FeedDirect Producer=\"Hooi &quot;&amp;&quot; &lt;Zn&gt;\" Url=\"http://x.example/?a=1&amp;b=2\"/>");
}

TEST_F(NewFeedRules, AnalysisCodesAreCheckedBeforeTheyNameAFile)
{
    const QString folder = preferences().FeedsDirectory();
    const Result<QString> file = AnalysisCodeFileName(folder, "H-26");
    ASSERT_TRUE(file) << file.error().toStdString();
    EXPECT_EQ(*file, QDir(folder).filePath("H-26.xml"));
    for (const char *bad : {"../../etc/x", "a/b", "", ".x", "a\\b"}) {
        const Result<QString> refused = AnalysisCodeFileName(folder, QString::fromUtf8(bad));
        EXPECT_FALSE(refused) << bad;
        EXPECT_FALSE(refused.error().isEmpty()) << bad;
    }
}

TEST_F(NewFeedRules, ProducerDownloadFromTheWebService)
{
    test::FakeWebService web;
    test::UseFakeWebService use(web);
    HttpClient http;
    http.setTimeout(5000);
    web.setReply("/feedanalysis/download/*", {200, readAll(labFile("eurofins_hay.xml"))});
    const QString folder = preferences().FeedsDirectory();
    const FeedCompanyInfo producer{"Boer <Jansen>", "", "", "", "", "http://boer.example/?a&b", {}};
    const Result<QString> downloaded = DownloadAnalysisFile(http, 4711, "H-26", folder, &producer);
    ASSERT_TRUE(downloaded) << downloaded.error().toStdString();
    const QString file = *downloaded;
    EXPECT_EQ(file, QDir(folder).filePath("H-26.xml"));
    ASSERT_EQ(web.requests().size(), 1);
    EXPECT_EQ(web.requests().first().formFields.value("analysis_id"), QByteArray("H-26"));
    const QString saved = QString::fromUtf8(readAll(file));
    EXPECT_TRUE(saved.contains("<FeedDirect Producer=\"Boer &lt;Jansen&gt;\" Url=\"http://boer.example/?a&amp;b\"/>"));
    // The saved file reads as an analysis.
    auto feed = NewFeedWithMissingAnalyses();
    EXPECT_TRUE(LoadFeedAnalysisFromXML(*feed, file, 46));
    EXPECT_EQ(feed->Fornavn(), "Late Haylage");

    // A refused code, and a failing server, write nothing.
    web.setReply("/feedanalysis/download/*", {200, "ERROR: unknown"});
    const Result<QString> refused = DownloadAnalysisFile(http, 4711, "X-1", folder, nullptr);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error(), "Fout: Voeder analyse X-1 niet gevonden");
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("X-1.xml")));
    web.setReply("/feedanalysis/download/*", {500, "boom"});
    const Result<QString> failing = DownloadAnalysisFile(http, 4711, "X-2", folder, &producer);
    EXPECT_FALSE(failing);
    EXPECT_EQ(failing.error(), "Voeder analyse niet gevonden");
    const int asked = int(web.requests().size());
    EXPECT_FALSE(DownloadAnalysisFile(http, 4711, "../x", folder, nullptr).ok());
    EXPECT_EQ(web.requests().size(), asked);
}

}  // namespace
}  // namespace havrion
