#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/infoviewer.h"
#include "foundation/nationaltables.h"
#include "support/testenv.h"

namespace havrion {
namespace {

struct WidthCase {
    int mainWidth;
    int size;
    int expected;
};

class ViewerWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ViewerWidthTest, FollowsTheMainWindow)
{
    const WidthCase c = GetParam();
    EXPECT_EQ(ViewerWidth(c.mainWidth, c.size), c.expected) << c.mainWidth << " size " << c.size;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ViewerWidthTest,
                         ::testing::Values(WidthCase{1500, 2, 1200}, WidthCase{1500, 1, 675}, WidthCase{1500, 0, 375},
                                           // 1001 x 0.45 = 450.45; 1002 x 0.25 = 250.5 goes to the even 250,
                                           // 1006 x 0.25 = 251.5 to 252
                                           WidthCase{1001, 1, 450}, WidthCase{1002, 0, 250}, WidthCase{1006, 0, 252},
                                           // 1003 x 0.45 = 451.35; 1003 x 0.8 = 802.4
                                           WidthCase{1003, 1, 451}, WidthCase{1003, 2, 802},
                                           // other sizes keep the designed width
                                           WidthCase{1500, 3, kViewerDesignedWidth},
                                           WidthCase{1500, -1, kViewerDesignedWidth}));

TEST(HelpViewer, TestPagesOpenNothingButAMessage)
{
    EXPECT_TRUE(IsTestPageAddress(QStringLiteral("http://x.invalid/TestPage.html")));
    EXPECT_FALSE(IsTestPageAddress(QStringLiteral("http://x.invalid/testpage.html")));
    EXPECT_EQ(LinkNotDevelopedMessage(QStringLiteral("a/TestPage")),
              QStringLiteral("VisHelpScreenURL: Link not developed!\ra/TestPage"));
}

TEST(HelpViewer, NationalSitePagesOpenAThousandPixelsWide)
{
    const QString site = QStringLiteral("http://www.havrion.invalid/nl/");
    EXPECT_EQ(HelpViewerWidth(site + QStringLiteral("links/70"), site), 1000);
    EXPECT_EQ(HelpViewerWidth(QStringLiteral("http://other.invalid/"), site), kViewerDesignedWidth);
    // No national site known: every page keeps the designed width.
    EXPECT_EQ(HelpViewerWidth(QStringLiteral("http://other.invalid/"), QString()), kViewerDesignedWidth);
}

TEST(ViewerPageFile, EachViewerKeepsItsOwnFile)
{
    const QString folder = test::testRoot() + QStringLiteral("/viewerpages/");
    QDir().mkpath(folder);
    const Result<QString> first = WriteViewerPage(folder, QStringLiteral("<p>first</p>"));
    const Result<QString> second = WriteViewerPage(folder, QStringLiteral("<p>second</p>"));
    ASSERT_TRUE(first.ok()) << first.error().toStdString();
    ASSERT_TRUE(second.ok()) << second.error().toStdString();
    EXPECT_NE(first.value(), second.value());
    EXPECT_TRUE(first.value().startsWith(folder));
    EXPECT_TRUE(first.value().endsWith(QLatin1String(".html")));
    EXPECT_EQ(test::readFileBytes(first.value()), QByteArray("<p>first</p>\r\n"));
    EXPECT_EQ(test::readFileBytes(second.value()), QByteArray("<p>second</p>\r\n"));
}

TEST(ViewerPageFile, WrittenInTheReportCodePage)
{
    const QString folder = test::testRoot() + QStringLiteral("/viewerpages/");
    QDir().mkpath(folder);
    const Result<QString> page = WriteViewerPage(folder, QStringLiteral("Nütrient \u20ac"));
    ASSERT_TRUE(page.ok());
    EXPECT_EQ(test::readFileBytes(page.value()), QByteArray("N\xfctrient &#8364;\r\n"));
}

TEST(ViewerPageFile, UnwritableFolderSaysWhy)
{
    // A plain file where the folder should be: no one, root included, can write below it.
    const QString folder = test::testRoot() + QStringLiteral("/notafolder");
    ASSERT_TRUE(test::writeFileBytes(folder, "x"));
    const Result<QString> page = WriteViewerPage(folder, QStringLiteral("<p/>"));
    EXPECT_FALSE(page.ok());
    EXPECT_TRUE(page.error().contains(QDir::toNativeSeparators(folder))) << page.error().toStdString();
}

TEST(ViewerPageFile, MissingFolderSaysWhy)
{
    const Result<QString> page =
        WriteViewerPage(test::testRoot() + QStringLiteral("/no/such/folder/"), QStringLiteral("x"));
    EXPECT_FALSE(page.ok());
    EXPECT_TRUE(page.error().contains(QStringLiteral("no/such/folder"))) << page.error().toStdString();
}

TEST(ProgressLog, LinesAreNumberedFromOne)
{
    EXPECT_EQ(ProgressLogLine(1, QStringLiteral("a")), QStringLiteral("1: a"));
    EXPECT_EQ(ProgressLogLine(2, QStringLiteral("b")), QStringLiteral("2: b"));
}

struct PanelCase {
    int w, h, panelHeight, current, expected;
};

class PicturePanelTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PicturePanelTest, KeepsThePictureInProportion)
{
    const PanelCase c = GetParam();
    EXPECT_EQ(PicturePanelWidth(c.w, c.h, c.panelHeight, c.current), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PicturePanelTest,
                         ::testing::Values(PanelCase{400, 300, 169, 100, 225},  // 225.33 truncated
                                           PanelCase{300, 400, 169, 100, 126},  // 126.75 truncated
                                           PanelCase{300, 300, 169, 100, 169},
                                           // 3 x 169 / 3 is exactly 169, never 168.99...
                                           PanelCase{3, 3, 169, 100, 169}, PanelCase{400, 0, 169, 100, 100}));

class BreedPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = nationalTables().BreedWeights;
        m_folder = test::testRoot() + QStringLiteral("/images%1/").arg(++s_run);
        QDir().mkpath(m_folder);
        nationalTables().BreedWeights.clear();
        for (const char *file : {"Kwpn.JPG", "missing.jpg", "../outside.jpg"}) {
            BreedWeightRec rec;
            rec.BreedName = QString::fromLatin1(file);
            rec.BreedImageFileName = QString::fromLatin1(file).toLower();
            nationalTables().BreedWeights.append(rec);
        }
        ASSERT_TRUE(test::writeFileBytes(m_folder + QStringLiteral("Kwpn.JPG"), "x"));
        ASSERT_TRUE(test::writeFileBytes(m_folder + QStringLiteral("../outside.jpg"), "x"));
    }
    void TearDown() override { nationalTables().BreedWeights = m_saved; }

    QVector<BreedWeightRec> m_saved;
    QString m_folder;
    static inline int s_run = 0;
};

TEST_F(BreedPictureTest, BreedFileFoundIgnoringCase)
{
    EXPECT_EQ(BreedPictureFile(m_folder, 0), m_folder + QStringLiteral("Kwpn.JPG"));
}

TEST_F(BreedPictureTest, MissingFileOrNoBreedTakesTheStandInWhenItExists)
{
    EXPECT_EQ(BreedPictureFile(m_folder, 1), QString());
    ASSERT_TRUE(test::writeFileBytes(m_folder + QStringLiteral("cavehorse.jpg"), "x"));
    EXPECT_EQ(BreedPictureFile(m_folder, 1), m_folder + QStringLiteral("cavehorse.jpg"));
    EXPECT_EQ(BreedPictureFile(m_folder, -1), m_folder + QStringLiteral("cavehorse.jpg"));
    EXPECT_EQ(BreedPictureFile(m_folder, 99), m_folder + QStringLiteral("cavehorse.jpg"));
    // A table entry that points out of the folder is never followed.
    EXPECT_EQ(BreedPictureFile(m_folder, 2), m_folder + QStringLiteral("cavehorse.jpg"));
}

}  // namespace
}  // namespace havrion
