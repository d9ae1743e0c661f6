/*
 * Checks the HTML pages a stable builds about itself and its horses, and the files it stores them
 * in. A fixture gives each test a Dutch locale, a clock fixed at 24 December 2026 and an empty
 * "Stal A" with two meals; twoHorses then fills it with feeds whose rations are partly incomplete.
 * Whole pages are compared with golden files, and single cells, totals and dates are checked where
 * a number has to be traced. The stable hangs on a stub tree node, which must be attached before
 * horses are made.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>
#include <vector>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "horses/hesttekster.h"
#include "horses/stall.h"
#include "horses/treatment.h"
#include "support/dutchsavefolder.h"
#include "support/horseinstable.h"
#include "support/localescope.h"
#include "support/qtprinters.h"
#include "support/scriptedmessages.h"
#include "support/stabletree.h"
#include "support/testenv.h"

namespace havrion {
namespace {

using Tree = test::StableTreeStub;

// The stable "Stal A" with two horses on 24 December 2026.
class StallRapporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Default preferences: the header block of the pages reads them.
        m_save = test::StartDutchSaveFolder(QStringLiteral("stallrapport"), m_clock);
        // An empty path means the save folder could not be prepared; stopping here makes
        // googletest skip the test body.
        ASSERT_FALSE(m_save.isEmpty());
        preferences().SetGSpraakNr(31);
        preferences().SetKonsulentNavn(QStringLiteral("Anna"));
        // The ampersand, here and in the owner's name, has a special meaning in HTML, so the
        // golden pages also fix how it is written wherever they print it.
        preferences().SetFirmaInfoTekst(QStringLiteral("Stal & Co"));
        registerHorseClasses();
        m_stall = std::make_unique<TStall>();
        m_stall->SetstallNavn(QStringLiteral("Stal A"));
        m_stall->SetStallNoMeals(2);
        // 27000 seconds is 07:30 and 64800 is 18:00; the two entries match the meal count set
        // above.
        m_stall->SetSFTider({QStringLiteral("27000"), QStringLiteral("64800")});
        // Comes before any horse is made, as horse() names the new horse's node through
        // OwnerNode() and counts on there being one.
        m_stall->AttachTreeNode(&m_tree);
    }
    void TearDown() override
    {
        // The stable goes first, while the clock, the preferences and the tree it may still use
        // exist.
        m_stall.reset();
        setClock(nullptr);
        DestroyPreferences();
        // Leaves no consultant behind for the tests that follow in this program.
        QFile::remove(TPreferences::PreferenceFileName());
    }

    THest *horse(const QString &name)
    {
        THest *h = m_stall->OpprettNyHest();
        h->SetNavn(name);
        h->OwnerNode()->setNodeText(name);
        h->SetEierNavn(QStringLiteral("Piet & Co"));
        h->SetFodselsdato(QDate(2015, 5, 1));
        // Differs from the clock's day, so a page that prints the list's own date cannot be
        // mistaken for one printing the day of the report.
        h->ForListe()->SetEndretDato(QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
        return h;
    }
    // The split holds the kilograms per meal as text, in the order of the stable's meals. It is
    // not checked against kg here, which lets twoHorses make rations that do not add up.
    static TFor *feed(THest *h, const QString &name, int category, double kg, const QStringList &split,
                      double price = 0)
    {
        auto *f = new TFor;
        f->SetFornavn(name);
        f->SetFortype(category);
        f->SetTildeltKg(kg);
        f->SetFordeling(split);
        f->SetValgt(true);
        f->SetPris(price);
        h->ForListe()->Add(f);
        return f;
    }
    // Blesen: 3 kg hay, 0.05 kg minerals, pasture; Dolly: 2.5 kg hay, 1 kg oats with 0.5 undistributed.
    void twoHorses()
    {
        THest *blesen = horse(QStringLiteral("Blesen"));
        feed(blesen, QStringLiteral("Hooi"), 1, 3, {"1.5", "1.5"}, 0.2);
        feed(blesen, QStringLiteral("Mineralen"), 4, 0.05, {"0.05", "0"});
        feed(blesen, QStringLiteral("Weide"), 0, 10, {"5", "5"});
        THest *dolly = horse(QStringLiteral("Dolly"));
        // The second entry is not a number. The first already holds the full 2.5 kg, so the hay
        // still counts as distributed.
        feed(dolly, QStringLiteral("Hooi"), 1, 2.5, {"2.5", "x"});
        // One entry for two meals: 1 - 0.5 leaves half a kilogram without a meal.
        feed(dolly, QStringLiteral("Haver"), 3, 1, {"0.5"});
    }

    test::ScriptedMessages m_messages;
    test::LocaleScope m_locale{QLocale(QStringLiteral("nl_NL"))};
    FixedClock m_clock{QDateTime(QDate(2026, 12, 24), QTime(9, 5))};
    // Declared before the stable, which keeps a pointer into it, and so destroyed after it.
    Tree m_tree;
    std::unique_ptr<TStall> m_stall;
    QString m_save;
};

TEST_F(StallRapporterTest, GoldenReports)
{
    twoHorses();
    // The number picks the page and also the golden file it is compared with.
    for (int report = 0; report <= 4; ++report)
        test::expectGoldenReport(m_stall->StallReportAsHTML(report),
                                 QStringLiteral("horses/stallreport%1.html").arg(report));
}

TEST_F(StallRapporterTest, FeedAmountsAndBoardCells)
{
    twoHorses();
    // Taken before the board is built, because building it needs columns for the horses' feeds and
    // must not leave those feeds in the stable's own list.
    const int stableFeeds = m_stall->ForListe()->Count();
    // Hay comes to 5.5 kg a day, 5.5 x 7 = 38.5 a week and 5.5 x 30 = 165 a month, so a month
    // counts as thirty days. Numbers are padded on the left to seven characters.
    const QString amounts = m_stall->ForBehovASHTML();
    // 3 + 2.5 kg of hay a day, a week and a month; pasture never listed.
    for (const char *number : {"    5,5", "   38,5", "  165,0"})
        EXPECT_TRUE(amounts.contains(QStringLiteral("<font face=\"Arial\" size=\"2\">") + QLatin1String(number) +
                                     QStringLiteral("</font>")))
            << number;
    EXPECT_FALSE(amounts.contains(QStringLiteral("Weide")));

    const QString board = m_stall->StallForTavleAsHTML();
    EXPECT_TRUE(board.contains(QStringLiteral("<th align=\"center\">Voedering 07:30</th>")));
    // Blesen's 0.05 kg of minerals is shown as 50 g, while Dolly's 2.5 kg of hay stays in
    // kilograms with two decimals.
    EXPECT_TRUE(board.contains(QStringLiteral("<td align=\"center\">   50 g </td>")));
    EXPECT_TRUE(board.contains(QStringLiteral("<td align=\"center\">  2,50 kg </td>")));
    // Dolly's oats: 0.5 of 1 kg undistributed.
    EXPECT_TRUE(board.contains(QStringLiteral("Voeder niet toegekend aan rantsoenen")));
    // Undistributed amounts are written with three decimals.
    EXPECT_TRUE(board.contains(QStringLiteral("<td align=\"center\">0,500 kg </td>")));
    // Every feed of the horses has its column; the stable's list is left as it was.
    for (const char *name : {"Hooi", "Mineralen", "Weide", "Haver"})
        EXPECT_TRUE(
            board.contains(QStringLiteral("<th align=\"center\">") + QLatin1String(name) + QStringLiteral("</th>")))
            << name;
    EXPECT_EQ(m_stall->ForListe()->Count(), stableFeeds);
}

TEST_F(StallRapporterTest, EmptyStablesAndNoMeals)
{
    // No horses: the board and the rations end after the anchor.
    const QString anchorLine = QStringLiteral("<br><br>") + HtmlStartAnchor() + QStringLiteral("\n\r");
    // Nothing may follow the anchor, so these pages end without a table.
    EXPECT_TRUE(m_stall->StallForTavleAsHTML().endsWith(anchorLine));
    EXPECT_TRUE(
        m_stall->HorseRationsAsHTML().endsWith(QStringLiteral("<br>") + HtmlStartAnchor() + QStringLiteral("\n\r")));
    // No activities ahead: the header row and the line with ": 0 ".
    horse(QStringLiteral("Leeg"));
    const QString treatments = m_stall->HorseTreatmentsAsHTML();
    // The look-ahead is the preferences' default: 24 December plus seven days is 31 December.
    EXPECT_TRUE(treatments.contains(QStringLiteral("<br>Stal A: 0 Behandelingen zijn gepland tot 31-12-2026<br>")));
    // Horses with empty feed lists: the frame only.
    EXPECT_FALSE(m_stall->HorseRationsAsHTML().contains(QStringLiteral("<hr><br>")));
    // No stable meals: no meal tables.
    m_stall->SetStallNoMeals(0);
    EXPECT_FALSE(m_stall->StallForTavleAsHTML().contains(QStringLiteral("Voedering")));
}

TEST_F(StallRapporterTest, TreatmentsAheadOnePerHorse)
{
    twoHorses();
    THest *dolly = m_stall->HestObjektFraNavn(QStringLiteral("Dolly"));
    // Both dates, 25 and 27 December, fall within the look-ahead and belong in one cell, split by
    // a line break, instead of giving Dolly two rows.
    for (int days : {1, 3}) {
        auto *t = new TTreatmentObj(dolly->TreatmentListe());
        t->SetTreatmentType(TTreatmentType::Worm);
        t->SetPlannedDate(QDate(2026, 12, 24).addDays(days));
        // A done date far beyond the clock's day still leaves the treatment among those ahead.
        t->SetDoneDate(QDate(2040, 1, 1));
        dolly->TreatmentListe()->AddTreatment(t);
    }
    const QString html = m_stall->HorseTreatmentsAsHTML();
    EXPECT_TRUE(html.contains(QStringLiteral("<td>Dolly</td>\n\r<td align=\"center\">-</td>\n\r"
                                             "<td align=\"center\">25-12-2026<br>27-12-2026</td>")));
    // A horse with nothing planned gets no row.
    EXPECT_FALSE(html.contains(QStringLiteral("<td>Blesen</td>")));
    EXPECT_FALSE(html.contains(QStringLiteral(": 0 ")));
}

// Without preferences the stable's page and the horse's texts look the same number of
// days ahead (the preferences' default), and the ration pages still build.
TEST_F(StallRapporterTest, WithoutPreferencesOneLookAheadAndRationPagesBuild)
{
    twoHorses();
    THest *dolly = m_stall->HestObjektFraNavn(QStringLiteral("Dolly"));
    auto *t = new TTreatmentObj(dolly->TreatmentListe());
    t->SetTreatmentType(TTreatmentType::Worm);
    // Five days ahead lies within the default look-ahead of seven, so the treatment has to appear.
    t->SetPlannedDate(QDate(2026, 12, 24).addDays(5));
    t->SetDoneDate(QDate(2040, 1, 1));
    dolly->TreatmentListe()->AddTreatment(t);
    // Read from a fresh object, which holds the defaults, before the shared preferences are gone.
    const int days = TPreferences().ForwardReportingDays();
    // TearDown calls this a second time, so it has to cope with preferences that no longer exist.
    DestroyPreferences();
    QString worming, shoeing, vaccination, startBan, veterinary, own;
    // Fills one text for each kind of activity; this test needs only the answer that there is
    // something ahead.
    EXPECT_TRUE(HasFutureActivities(*dolly, worming, shoeing, vaccination, startBan, veterinary, own));
    const QString html = m_stall->HorseTreatmentsAsHTML();
    EXPECT_TRUE(html.contains(QStringLiteral("<td>Dolly</td>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("gepland tot ") +
                              QDate(2026, 12, 24).addDays(days).toString(QStringLiteral("dd-MM-yyyy"))))
        << html.toStdString();
    EXPECT_TRUE(dolly->ForplanAsHTML(false).contains(QStringLiteral("Dolly")));
    EXPECT_TRUE(dolly->RationSimpleAsHTML().contains(QStringLiteral("Dolly")));
}

TEST_F(StallRapporterTest, HorseMealPlanResetFromItsStable)
{
    twoHorses();
    THest *dolly = m_stall->HestObjektFraNavn(QStringLiteral("Dolly"));
    // Any number other than the stable's two would do; it makes the reset visible.
    dolly->SetHestNoMeals(5);
    dolly->SynkForFordelingsliste();
    EXPECT_EQ(dolly->HestNoMeals(), 2);
    EXPECT_EQ(dolly->HFTider(), m_stall->SFTider());
    // The new meal plan throws away the old division. The oats had the single entry "0.5" and now
    // have a "0" for each of the two meals, so they must be divided anew.
    EXPECT_EQ(dolly->ForListe()->GetFor(1)->Fordeling(), QStringList({"0", "0"}));
}

TEST_F(StallRapporterTest, ReportFileNamesAndFiles)
{
    // The names consist of a 3 with the report number, a title, the stable's name and the date. A
    // number without a page of its own gets the title "Other".
    const std::pair<int, const char *> cases[] = {
        {0, "30Info_Stal A_24122026.htm"},          {1, "31Voeder hoeveelheid_Stal A_24122026.htm"},
        {2, "32Maaltijd menu_Stal A_24122026.htm"}, {3, "33Samenvatting van paardenrantsoenen_Stal A_24122026.htm"},
        {4, "34Behandelingen_Stal A_24122026.htm"}, {7, "37Other_Stal A_24122026.htm"},
    };
    {
        // Norwegian dates are written with dots, which are dropped from the name: 24.12.2026
        // becomes 24122026. The scope ends with the block, after which the Dutch date with its
        // dashes applies again.
        test::LocaleScope norwegian(QLocale(QStringLiteral("nb_NO")));
        for (const auto &[number, name] : cases)
            EXPECT_EQ(m_stall->StableInfoFileName(number), QString::fromUtf8(name));
    }
    EXPECT_EQ(m_stall->StableInfoFileName(4), QStringLiteral("34Behandelingen_Stal A_24-12-2026.htm")) << "dashes stay";

    twoHorses();
    EXPECT_TRUE(m_stall->Store_StallInfoFileAsHTML(1));
    QFile file(m_save + QStringLiteral("Stal A/31Voeder hoeveelheid_Stal A_24-12-2026.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The page itself ends in "\n\r"; storing it adds one more line end, "\r\n".
    EXPECT_TRUE(file.readAll().endsWith("</body></html>\n\r\r\n"));
    // A number without a page still counts as stored, and the size is zero.
    EXPECT_TRUE(m_stall->Store_StallInfoFileAsHTML(9));
    EXPECT_EQ(QFileInfo(m_save + QStringLiteral("Stal A/39Other_Stal A_24-12-2026.htm")).size(), 0);

    // The setter takes this name, but a folder made from it would lie outside the save folder, so
    // it is the storing that refuses and gives a reason.
    m_stall->SetstallNavn(QStringLiteral("../buiten"));
    const Result<QString> refused = m_stall->Store_StallInfoFileAsHTML(0);
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.error().isEmpty());
}

}  // namespace
}  // namespace havrion
