// The producer download page of the XML model's feed-list window: an analysis downloaded
// from the feed server (stand-in on 127.0.0.1) by its code or from the producer catalogue
// becomes an own feed of the global collection and of the list, both saved at once.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "horses_xml/stable.h"
#include "support/fakewebservice.h"
#include "support/modalanswer.h"
#include "widgets/clicklabel.h"
#include "widgets/radiogroup.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlfeedlistworld.h"

namespace havrion::test {
namespace {

// The directory macro has to expand to a string literal, because it is joined to "/lab/" at
// compile time.
QString labFile(const char *name) { return QStringLiteral(HAVRION_TEST_DATA_DIR "/lab/") + QLatin1String(name); }

// Yields the stored analysis with every "Sverige" turned into "Netherlands", or empty bytes when
// the file cannot be opened.
QByteArray labAnalysis()
{
    QFile lab(labFile("eurofins_hay.xml"));
    return lab.open(QIODevice::ReadOnly) ? lab.readAll().replace("Sverige", "Netherlands") : QByteArray();
}

// Accepts the analysis in the acceptance dialog with the first template handling.
void acceptNextAnalysis()
{
    // This only arranges the answer, so it has to run before the click that starts the download.
    // The dialog is recognised by the name frmAcceptXMLFeed.
    answerNextModal(
        [](QWidget *dialog) {
            control<TRadioGroup>(dialog, "rgTemplateHandling")->button(0)->click();
            click(dialog, "btnOK");
        },
        QStringLiteral("frmAcceptXMLFeed"));
}

// Weide's list window on its download page, the program on-line, over the stand-in server.
class XmlFeedDownloadTest : public WindowTest {
protected:
    // The fake service and the on-line flag are set before the page is opened. The message records
    // are emptied last, so that a test sees only the messages its own actions cause. If the window
    // is missing, the fatal assertion ends SetUp and the test body is not run.
    void SetUp() override
    {
        WindowTest::SetUp();
        use = std::make_unique<UseFakeWebService>(web);
        shellState().online = true;
        window = feedListInfoPage(*m_env, "tsDownloadAnalysis");
        ASSERT_NE(window, nullptr);
        stable = importXmlStable(*m_env);
        messages().records.clear();
    }
    // Undoes SetUp by hand: the flag sits in the shell state, outside the fixture, and the fake
    // service is withdrawn while the base class's world still stands.
    void TearDown() override
    {
        shellState().online = false;
        use.reset();
        WindowTest::TearDown();
    }

    TFeedList &list() const { return stable->FeedList(); }
    static TFeedCollection &collection() { return *GlobalFeedCollection(); }
    // The file name is appended without a separator, so StallDirNavn has to end with one.
    QString stableFile() const { return stable->StallDirNavn() + QStringLiteral("Weide.xml"); }
    // Reads the file anew on each call, so two calls can be compared to see whether the stable was
    // saved in between. A file that cannot be opened gives empty bytes.
    QByteArray stableFileBytes() const
    {
        QFile file(stableFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Goes through the page's own field and button, as a user would. A test that expects the
    // acceptance dialog must arrange its answer before calling this.
    void downloadByCode(const QString &code)
    {
        control<QLineEdit>(window, "edGiveFeedAnalysisID")->setText(code);
        click(window, "btnGetFeedByID");
    }

    // Declared before the object that is built from it, so it is also destroyed after it.
    FakeWebService web;
    std::unique_ptr<UseFakeWebService> use;
    QWidget *window = nullptr;
    TStable *stable = nullptr;
};

TEST_F(XmlFeedDownloadTest, AnAnalysisDownloadedByCodeBecomesAnOwnFeedOfTheListAndIsKept)
{
    // The asterisk stands in for the rest of the path; the code itself is checked further down, as
    // the form field analysis_id.
    web.setReply("/feedanalysis/download/*", {200, labAnalysis()});
    const int before = list().Count();
    acceptNextAnalysis();
    downloadByCode(QStringLiteral("HV-7"));

    ASSERT_EQ(web.requests().size(), 1);
    EXPECT_EQ(web.requests().first().formFields.value("analysis_id"), QByteArray("HV-7"));
    // The first free own number: one below the world's smallest (-909).
    const FeedPtr made = collection().GetFeed(-910);
    ASSERT_NE(made, nullptr) << messages().texts().join("|").toStdString();
    EXPECT_EQ(made->FeedName(), QStringLiteral("Late Haylage"));
    EXPECT_EQ(made->FeedSource(), TFeedSource::ownersource);
    EXPECT_EQ(made->BrandName(), MyFeedBrand);
    EXPECT_GT(made->DryMatter(), 0.0);
    EXPECT_EQ(list().Count(), before + 1);
    EXPECT_TRUE(list().HasFeed(-910));
    // The editor shows the new feed.
    ASSERT_TRUE(showsFeedEditor(window));
    EXPECT_EQ(control<QLineEdit>(window, "ForNavnEdit")->text(), QStringLiteral("Late Haylage"));

    // Both are on disk: the stable with its list, and the collection's file.
    EXPECT_TRUE(stableFileBytes().contains("-910"));
    // A second collection loaded from the same file name shows what was written to disk,
    // independent of the collection in memory.
    TFeedCollection reread;
    reread.SetCollFileName(collection().CollFileName());
    ASSERT_TRUE(reread.LoadFromFile());
    ASSERT_NE(reread.GetFeed(-910), nullptr);
    EXPECT_EQ(reread.GetFeed(-910)->FeedName(), QStringLiteral("Late Haylage"));
}

// The page was already opened in SetUp, before the catalogue existed, so the test writes the file
// first and then switches to another tab and back to have it read.
TEST_F(XmlFeedDownloadTest, TheCatalogueOffersTheProducersAnalysesToDownload)
{
    web.setReply("/feedanalysis/download/*", {200, labAnalysis()});
    QFile catalogue(QDir(preferences().TempDirectory()).filePath("FeedCompanyAnalyses.xml"));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    catalogue.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnalysisInfo><Nederland ID=\"31\">"
                    "<FeedProducer name=\"Hooi &amp; Zn\" url=\"https://hooi.example/\">"
                    "<FeedAnalysis name=\"Hooi 2026\" analysis_id=\"HV-1\" description=\"Eerste snede\"/>"
                    "</FeedProducer></Nederland></AnalysisInfo>\n");
    // Closing flushes the buffered text; otherwise the page could find an incomplete file.
    catalogue.close();
    // The page is shown again: now the catalogue is there to read.
    auto *pages = control<QTabWidget>(window, "pcForm");
    pages->setCurrentWidget(control<QWidget>(window, "tsFeedlist"));
    pages->setCurrentWidget(control<QWidget>(window, "tsDownloadAnalysis"));
    auto *tree = control<QTreeWidget>(window, "tvFarmAnalysis");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    // The tree nests like the XML: Nederland, then the producer, then the analysis. The label text
    // checked below confirms that this third level is "Hooi 2026".
    QTreeWidgetItem *analysis = tree->topLevelItem(0)->child(0)->child(0);
    ASSERT_NE(analysis, nullptr);
    // Emitting the signal by hand does not move the current item as a real double click would, so
    // it is set first.
    tree->setCurrentItem(analysis);
    emit tree->itemDoubleClicked(analysis, 0);
    EXPECT_EQ(control<QLabel>(window, "lblDownloadFeedAnalysis")->text(), "Download voeder analyse: Hooi 2026");
    acceptNextAnalysis();
    emit control<TClickLabel>(window, "lblDownloadFeedAnalysis")->doubleClicked();
    ASSERT_EQ(web.requests().size(), 1);
    EXPECT_EQ(web.requests().first().formFields.value("analysis_id"), QByteArray("HV-1"));
    EXPECT_TRUE(list().HasFeed(-910));
}

// What must leave the list, the collection and the stable's file as they were.
struct RefusedDownload {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char *name;
    const char *code;
    int status;
    // Null means that the server answers with the good lab analysis.
    const char *reply;
    bool acceptanceCancelled;
};

// Adds the parameter to the fixture in a class of its own, so the tests above still run once and
// without one.
class XmlFeedDownloadRefusedTest : public XmlFeedDownloadTest, public ::testing::WithParamInterface<RefusedDownload> {};

// Takes both counts and the file's bytes before the download and expects them unchanged
// afterwards, with the feed editor not shown.
TEST_P(XmlFeedDownloadRefusedTest, NothingIsAddedAndTheUserIsTold)
{
    const RefusedDownload &c = GetParam();
    // For the empty code and "../../Weide" the server would deliver a good analysis with status
    // 200, so the reply itself gives no ground for refusal.
    web.setReply("/feedanalysis/download/*", {c.status, c.reply ? QByteArray(c.reply) : labAnalysis()});
    const int feeds = collection().Count();
    const int entries = list().Count();
    const QByteArray stored = stableFileBytes();
    // Only this case gets as far as the dialog, so only here is an answer arranged.
    if (c.acceptanceCancelled)
        answerNextModal([](QWidget *dialog) { click(dialog, "btnCancel"); }, QStringLiteral("frmAcceptXMLFeed"));
    downloadByCode(QString::fromUtf8(c.code));
    EXPECT_EQ(collection().Count(), feeds);
    EXPECT_EQ(list().Count(), entries);
    EXPECT_EQ(stableFileBytes(), stored);
    EXPECT_FALSE(showsFeedEditor(window));
    // A user who cancels knows why nothing was added, so a message is demanded in the other cases
    // only.
    if (!c.acceptanceCancelled) {
        EXPECT_FALSE(messages().records.empty()) << "the user is told why";
    }
}

// UnknownCode pairs status 200 with an error text, so the status alone does not tell success from
// failure; ServerFailure covers the opposite case with status 500.
INSTANTIATE_TEST_SUITE_P(Cases, XmlFeedDownloadRefusedTest,
                         ::testing::Values(RefusedDownload{"NoCode", "", 200, nullptr, false},
                                           RefusedDownload{"CodeThatIsAPath", "../../Weide", 200, nullptr, false},
                                           RefusedDownload{"UnknownCode", "HV-0", 200, "ERROR: no such analysis",
                                                           false},
                                           RefusedDownload{"ServerFailure", "HV-7", 500, "oops", false},
                                           RefusedDownload{"AcceptanceCancelled", "HV-7", 200, nullptr, true}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion::test
