/*
 * Checks that a horse's ration pages and the ration graphic reach the right files with the right
 * content. Each test adds feeds through the fixture's helper, calls the writing methods of the
 * horse and reads the results back from its folder. The feeds have fixed sodium and potassium
 * contents, so the totals taken from the feed list can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/rasjonsgrafikk.h"
#include "horses/rasjonsrapport.h"
#include "support/horseinstable.h"
#include "support/testenv.h"

namespace havrion {
namespace {

const QDate kToday(2026, 12, 13);

// A horse of 500 kg in the stable "Stal A" of a fresh save folder.
class HestRasjonTest : public test::HorseInStableTest {
protected:
    HestRasjonTest() : HorseInStableTest(QDateTime(kToday, QTime(9, 0)), QStringLiteral("Blesen")) {}
    void SetUp() override
    {
        HorseInStableTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function. Without this check
        // the lines below would go on to use a horse that may not have been set up.
        if (HasFatalFailure())
            return;
        m_horse->VektListe()->Add(kToday, 500);
        m_horse->SetFodselsdato(kToday.addYears(-8));
    }
    // Adds a selected feed with the given kilos. Contents are the same for every feed, so only
    // name, category and amount tell them apart.
    void addFeed(const QString &name, int category, double kg)
    {
        auto *f = new TFor;
        f->SetFornavn(name);
        f->SetFortype(category);
        f->SetTorrStoff(88);
        f->SetNutrientValue(QStringLiteral("Sodium"), 4.0);
        f->SetNutrientValue(QStringLiteral("Potassium"), 15.0);
        f->SetValgt(true);
        f->SetTildeltKg(kg);
        // The feed is handed to the list as a raw pointer and is not deleted here.
        m_horse->ForListe()->Add(f);
    }
};

TEST_F(HestRasjonTest, GraphicPageWithPictureInTheHorseFolder)
{
    addFeed(QStringLiteral("Hooi"), 1, 9.0);
    // 0.05 kg is 50 g, and the page is expected to show this feed as 50 rather than as a fraction
    // of a kilo.
    addFeed(QStringLiteral("Zout"), 4, 0.05);
    const QString page = m_horse->LagForplanGrafikkAsHTML().value();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(page, m_horse->PathHorseInfoFileName(2));
    const QString jpeg = m_save + QStringLiteral("Stal A/Blesen/Blesen_RationGraphics.jpg");
    QImage picture;
    // Decoding the file as JPEG shows that a real picture was written, not just a file with that
    // name.
    ASSERT_TRUE(picture.load(jpeg, "JPEG"));
    EXPECT_EQ(picture.size(), QSize(kRationGraphicWidth, kRationGraphicHeight));
    const QByteArray html = test::readFileBytes(page);
    // This page links the picture by its full path.
    EXPECT_TRUE(html.contains("<img src=\"" + jpeg.toUtf8() + "\">"));
    EXPECT_TRUE(html.contains("<td align=\"center\">    50</td>"));  // the salt in grams
}

TEST_F(HestRasjonTest, EmptyFeedListGivesAPageWithoutPicture)
{
    // An empty list is no failure: a page is still written, but neither a link nor a picture file
    // may appear.
    const QString page = m_horse->LagForplanGrafikkAsHTML().value();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_FALSE(test::readFileBytes(page).contains("<img"));
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("Stal A/Blesen/Blesen_RationGraphics.jpg")));
}

TEST_F(HestRasjonTest, RationPagesAreWrittenToTheirReportFiles)
{
    addFeed(QStringLiteral("Hooi"), 1, 9.0);
    // The angle brackets show that the message is escaped; unescaped, a browser would read them as
    // a tag.
    m_horse->SetAgentMessage(QStringLiteral("Let op <zout>"));
    EXPECT_TRUE(m_horse->ForplanExtendedAsHTML(false).contains(QStringLiteral("Let op &lt;zout&gt;")));
    ASSERT_TRUE(m_horse->LagForplanAsHTMLFil(false));
    ASSERT_TRUE(m_horse->LagForplanExtendedAsHTMLFil(false));
    ASSERT_TRUE(m_horse->LagRationSimpleAsHTMLFil());
    // File numbers in the order of the three calls above: 1 for the plain page, 9 for the extended
    // one and 8 for the simple one.
    for (int file : {1, 9, 8}) {
        const QByteArray bytes = test::readFileBytes(m_horse->PathHorseInfoFileName(file));
        EXPECT_TRUE(bytes.contains("Blesen")) << file;
        EXPECT_TRUE(bytes.contains("Hooi")) << file;
        EXPECT_TRUE(bytes.endsWith("\r\n")) << file;
    }
    // The snapshot reads the ration amounts of the feed list.
    const RationReportData d = m_horse->RationReportValues();
    // Amounts are kilos times content: 9 kg at 15 gives 135.
    EXPECT_DOUBLE_EQ(d.amount(QStringLiteral("Potassium")), 9.0 * 15.0);
    // Sodium is 9 * 4 = 36 and potassium 135. The feed sets neither of the other two inputs, so
    // they count as 0.
    EXPECT_NEAR(m_horse->DCABBalance(), DCABBalance(36.0, 135.0, 0.0, 0.0), 1e-9);
}

}  // namespace
}  // namespace havrion
