/*
 * Checks the treatment tree, the HTML list report, the report on a single treatment, and the files
 * and outputs made from them. Tests put treatments on the fixture's horse through add, with dates
 * given as day offsets from a fixed today, and then compare nodes, text or file bytes. Building a
 * tree with Generate_tvTreatments also writes to the list: it sets the dominant start-ban
 * treatment and the horse's OK-to-start date, so these are read only after the call. Whole pages
 * are held against golden files, while one test works out row order and dates again from its
 * inputs.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "foundation/preferences.h"
#include "horses/treatmentreport.h"
#include "support/horseinstable.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// Due, overdue and banned are judged against this day, so it is fixed here and passed to the base
// fixture as the current time.
const QDate kToday(2026, 3, 15);

// A horse "Blesen & Co" of the stable "Stal A" in a fresh save folder.
class TreatmentReportTest : public test::HorseInStableTest {
protected:
    TreatmentReportTest() : HorseInStableTest(QDateTime(kToday, QTime(9, 0)), QStringLiteral("Blesen & Co")) {}

    // A done date of today or earlier makes a treatment done, so the default of 5000 days ahead
    // leaves it open. The default okInDays of 0 means free to start today, which gives no start
    // ban.
    TTreatmentObj *add(TTreatmentType type, const QString &name, int plannedInDays, int doneInDays = 5000,
                       int okInDays = 0)
    {
        auto *t = new TTreatmentObj(list());
        t->SetTreatmentType(type);
        t->SetTreatmentName(name);
        t->SetPlannedDate(kToday.addDays(plannedInDays));
        t->SetDoneDate(kToday.addDays(doneInDays));
        t->SetOKToStartDate(kToday.addDays(okInDays));
        // The raw pointer goes back to the caller so that a test can check which treatment a tree
        // node refers to.
        list()->AddTreatment(t);
        return t;
    }
    TTreatmentList *list() { return m_horse->TreatmentListe(); }
};

void expectGolden(const QString &html, const QString &name)
{
    test::expectGoldenReport(html, QStringLiteral("horses/reports/") + name);
}

TEST_F(TreatmentReportTest, TreeFallsByPlannedDateAndMarksTheStartBan)
{
    TTreatmentObj *a = add(TTreatmentType::Worm, QStringLiteral("A"), 3);
    TTreatmentObj *b = add(TTreatmentType::Worm, QStringLiteral("B"), 3, 5000, 20);  // same date, later in list
    TTreatmentObj *c = add(TTreatmentType::Vet, QStringLiteral("C"), -4, -4, 20);    // done, same start ban
    TTreatmentObj *d = add(TTreatmentType::Worm, QStringLiteral("D"), 10);
    // A stale value that the tree build has to replace: afterwards the date is 20 days ahead, from
    // the latest treatment ban, not 99.
    list()->SetHorseOKToStartDate(kToday.addDays(99));

    const TreatmentNode typed = Generate_tvTreatments(*list(), true);
    EXPECT_EQ(typed.image, TreatmentStatus::Horse);
    // There is a node for each treatment type, also for those without treatments; only Vet and
    // Worm are filled here.
    ASSERT_EQ(typed.children.size(), 6u);
    EXPECT_EQ(typed.children[1].text, TreatmentTypeName(1));
    EXPECT_EQ(typed.children[1].image, 60);
    const auto &worms = typed.children[1].children;
    ASSERT_EQ(worms.size(), 3u);
    // Planned dates fall within a type, so D at +10 leads. A and B share +3, and on such a tie the
    // one later in the list comes first.
    EXPECT_EQ(worms[0].treatment, d);
    EXPECT_EQ(worms[1].treatment, b);
    EXPECT_EQ(worms[2].treatment, a);
    EXPECT_EQ(worms[2].image, TreatmentStatus::DueWithinWeek);
    EXPECT_EQ(worms[2].text, ShortDate(kToday.addDays(3)) + QStringLiteral(": A"));
    // The Vet node comes first in tree order, so its treatment wins the tie.
    EXPECT_EQ(typed.children[0].children[0].image, TreatmentStatus::StartBan);
    EXPECT_EQ(list()->DominantTreatment_HorseOKToStartDate(), c);
    EXPECT_EQ(list()->HorseOKToStartDate(), kToday.addDays(20));
    // B has the same ban date as C but did not win the tie. Only the dominant treatment gets the
    // ban image, so B keeps its due mark.
    EXPECT_EQ(worms[1].image, TreatmentStatus::DueWithinWeek);

    const TreatmentNode flat = Generate_tvTreatments(*list(), false);
    // Without type nodes the four treatments hang directly under the root, in the order D, B, A, C
    // by falling planned date.
    ASSERT_EQ(flat.children.size(), 4u);
    EXPECT_EQ(flat.children[0].treatment, d);
    EXPECT_EQ(flat.children[3].treatment, c);
    EXPECT_EQ(flat.children[3].image, -1);  // done: no image
    // The dominant treatment follows the tree built last. In the flat order B stands before C, so
    // the same tie at +20 now goes to B.
    EXPECT_EQ(list()->DominantTreatment_HorseOKToStartDate(), b);

    TreatmentNode horseNode;
    // Although PerDate is asked for, the treatments still come grouped under six type nodes. B is
    // the dominant treatment at this point, which makes its plain due mark below meaningful.
    AddHorse_Treatments(*list(), TVisningstype::PerDate, horseNode);
    ASSERT_EQ(horseNode.children.size(), 6u);
    EXPECT_EQ(horseNode.children[1].children.size(), 3u);
    EXPECT_EQ(horseNode.children[1].children[1].image, TreatmentStatus::DueWithinWeek);  // no start-ban mark
}

TEST_F(TreatmentReportTest, TreeWithoutFutureStartBanHasNoMarkAndAnEmptyDate)
{
    add(TTreatmentType::Shoe, QStringLiteral("Hoefijzers"), 1, 5000, 0);
    // With no ban in the future, the build must clear this date to an invalid one and not leave
    // the old value standing.
    list()->SetHorseOKToStartDate(kToday.addDays(5));
    const TreatmentNode root = Generate_tvTreatments(*list(), false);
    EXPECT_EQ(list()->DominantTreatment_HorseOKToStartDate(), nullptr);
    EXPECT_FALSE(list()->HorseOKToStartDate().isValid());
    EXPECT_EQ(root.children[0].image, TreatmentStatus::DueWithinWeek);
}

TEST_F(TreatmentReportTest, GoldenListReportAndFile)
{
    // The angle brackets check escaping: the raw text must not reach the page, where it would be
    // read as a tag.
    add(TTreatmentType::Vacc, QStringLiteral("Influenza <A>"), 20);
    TTreatmentObj *overdue = add(TTreatmentType::Worm, QStringLiteral("Pasta"), -2);
    overdue->SetCost(12.5);
    overdue->SetNotes(QStringLiteral("\"Ivermectine\" & water"));
    add(TTreatmentType::Vet, QStringLiteral("Tanden"), 20);  // same date as the first: keeps list order
    add(TTreatmentType::Shoe, QStringLiteral("Oud"), -40, -40);
    // Planned and done dates differ here, so the golden page shows which of the two a done row
    // prints.
    add(TTreatmentType::Shoe, QStringLiteral("Nieuw"), -10, -9);
    add(TTreatmentType::Own, QStringLiteral("Week"), 3);
    const QString html = TreatmentReport(*list());
    EXPECT_FALSE(html.contains(QStringLiteral("<A>")));
    expectGolden(html, QStringLiteral("treatmentlist.html"));

    const QString path = LagTreatmentreportAsHTMLFil(*list()).value();
    EXPECT_EQ(path, m_horse->PathHorseInfoFileName(6));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file must hold exactly the bytes ReportFileBytes makes of the same page, so encoding and
    // line ends are compared too.
    EXPECT_EQ(written.readAll(), ReportFileBytes(html));

    // A list without a horse has no folder to write to, so the file function fails, yet the page
    // is still made with "Paard" in place of a name.
    TTreatmentList alone;
    EXPECT_FALSE(LagTreatmentreportAsHTMLFil(alone));
    EXPECT_TRUE(TreatmentReport(alone).contains(QStringLiteral(">Paard<")));
}

// The page's outputs take the shown treatment (the temporary page, lines joined) or the
// whole list report, by what the page shows.
TEST_F(TreatmentReportTest, OutputsTakeTheShownTreatmentOrTheListReport)
{
    add(TTreatmentType::Worm, QStringLiteral("Pasta"), 3);
    // The byte f8 is the Latin-1 ø. The page is read in that encoding, and its line breaks are
    // dropped while the blank before the second line stays.
    ASSERT_TRUE(test::writeFileBytes(preferences().TempTreatmentHTMLFile(), "<p>Pasta\r\n f\xf8r</p>\r\n"));

    const TreatmentOutput list = TreatmentStoreOutput(*m_horse, false);
    EXPECT_EQ(list.reportNo, 6);
    EXPECT_EQ(list.html, TreatmentReport(*this->list()));
    const TreatmentOutput one = TreatmentStoreOutput(*m_horse, true);
    EXPECT_EQ(one.reportNo, 7);
    EXPECT_EQ(one.html, QStringLiteral("<p>Pasta f\u00f8r</p>"));

    const Result<QString> mailedOne = LagTreatmentMailFil(*m_horse, true);
    ASSERT_TRUE(mailedOne);
    EXPECT_EQ(mailedOne.value(), m_horse->PathHorseInfoFileName(7));
    // In the mailed file ø is written as an entity and the text ends with a line break, unlike the
    // stored output above.
    EXPECT_EQ(test::readFileBytes(mailedOne.value()), QByteArray("<p>Pasta f&oslash;r</p>\r\n"));
    const Result<QString> mailedList = LagTreatmentMailFil(*m_horse, false);
    ASSERT_TRUE(mailedList);
    EXPECT_EQ(mailedList.value(), m_horse->PathHorseInfoFileName(6));

    // Without a shown page there is nothing to take, and nothing fails.
    QFile::remove(preferences().TempTreatmentHTMLFile());
    EXPECT_EQ(TreatmentStoreOutput(*m_horse, true).html, QString());
}

// The list page's order and dates worked out here from the treatments: the ones not done
// by rising planned date (list order on a tie) with that date, then the done ones by falling
// done date with the date they were done.
TEST_F(TreatmentReportTest, ListReportOrderAndDatesFollowTheirRule)
{
    struct Input {
        TTreatmentType type;
        const char *name;
        int planned, done;
    } inputs[] = {{TTreatmentType::Vacc, "Influenza", 20, 5000}, {TTreatmentType::Worm, "Pasta", -2, 5000},
                  {TTreatmentType::Vet, "Tanden", 20, 5000},     {TTreatmentType::Shoe, "Oud", -40, -40},
                  {TTreatmentType::Shoe, "Nieuw", -10, -9},      {TTreatmentType::Own, "Week", 3, 5000}};
    std::vector<const Input *> open, done;
    for (const Input &in : inputs) {
        add(in.type, QLatin1String(in.name), in.planned, in.done);
        (in.done <= 0 ? done : open).push_back(&in);
    }
    // The sort has to be stable: Influenza and Tanden are both planned at +20 and must keep their
    // list order. The open rows become Pasta, Week, Influenza, Tanden; Nieuw and Oud follow as
    // done.
    std::stable_sort(open.begin(), open.end(), [](auto a, auto b) { return a->planned < b->planned; });
    std::stable_sort(done.begin(), done.end(), [](auto a, auto b) { return a->done > b->done; });
    std::vector<std::pair<QString, QDate>> expected;
    for (const Input *in : open)
        expected.emplace_back(QLatin1String(in->name), kToday.addDays(in->planned));
    for (const Input *in : done)
        expected.emplace_back(QLatin1String(in->name), kToday.addDays(in->done));

    const QString html = TreatmentReport(*list());
    qsizetype from = 0;
    for (const auto &[name, date] : expected) {
        // Each search starts at the name found last, so rows in the wrong order are missed and
        // give -1, which fails the checks below.
        const qsizetype dateAt =
            html.indexOf(date.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("</td>"), from);
        const qsizetype nameAt = html.indexOf(QStringLiteral(">") + name + QStringLiteral("</td>"), from);
        EXPECT_GE(dateAt, from) << name.toStdString();
        EXPECT_GT(nameAt, dateAt) << name.toStdString();  // the date opens the row that names it
        // A missing name gives -1; the maximum keeps the search from jumping back, so the later
        // rows are still checked from a sensible place.
        from = std::max(from, nameAt);
    }
}

TEST_F(TreatmentReportTest, GoldenSingleTreatmentReports)
{
    TTreatmentObj *done = add(TTreatmentType::Vet, QStringLiteral("Kreupel <links>"), -5, -3, 4);
    done->SetCost(80);
    done->SetNotes(QStringLiteral("Rust & koelen"));
    expectGolden(ReportTreatmentObjectAsHTML(*done), QStringLiteral("treatment_done.html"));
    TTreatmentObj *planned = add(TTreatmentType::Worm, QStringLiteral("Pasta"), 9);
    expectGolden(ReportTreatmentObjectAsHTML(*planned), QStringLiteral("treatment_planned.html"));

    // Quarantine end only when it lies after the done date.
    done->SetOKToStartDate(done->DoneDate());
    EXPECT_TRUE(ReportTreatmentObjectAsHTML(*done).contains(QStringLiteral("<td>-</td>")));
    TTreatmentObj loose;
    EXPECT_TRUE(ReportTreatmentObjectAsHTML(loose).contains(QStringLiteral(">Paard<")));
}

}  // namespace
}  // namespace havrion
