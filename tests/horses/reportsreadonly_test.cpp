// Showing a report, a page or a picture reads the stable and its horses and changes
// nothing they store: every checksum (stable, horses, feed lists) stays as it was.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/vekt.h"
#include "horses/hestrapporter.h"
#include "horses/stall.h"
#include "horses/treatment.h"
#include "horses/treatmentreport.h"
#include "support/dutchsavefolder.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// Stands in for the window's tree: it makes and owns the nodes, and the calls that only change the
// display do nothing. Each node sits behind a unique_ptr, so the raw pointer handed out stays
// valid when the vector grows, until deleteNode erases its pair. The THest pointers are only
// noted, not owned.
class NoTree : public StableTree {
public:
    struct Node : HestTreeNode {
        void setNodeText(const QString &) override {}
    };
    void setNodeText(const QString &) override {}
    HestTreeNode *addHorseNode(const QString &, THest *horse) override
    {
        nodes.emplace_back(std::make_unique<Node>(), horse);
        return nodes.back().first.get();
    }
    void deleteNode(HestTreeNode *node) override
    {
        std::erase_if(nodes, [node](const auto &n) { return n.first.get() == node; });
    }
    void selectNode(HestTreeNode *) override {}
    void UpdatetvAllIcons() override {}
    std::vector<std::pair<std::unique_ptr<Node>, THest *>> nodes;
};

// One report or picture to build. name becomes part of the test's name; run gets the stable and
// its first horse and uses whichever it needs.
struct Builder {
    const char *name;
    std::function<void(TStall &, THest &)> run;
};

// Every checksum the save question looks at.
std::vector<int> checksums(const TStall &stall)
{
    // The sums are kept apart rather than added up, so two changes can't cancel out and the
    // position tells which object changed. Two horses give 6 numbers: stable, stable list, then
    // horse and feed list for each.
    std::vector<int> sums{stall.CheckSum(), stall.ForListe()->CheckSum()};
    for (THest *horse : stall.Hester()) {
        sums.push_back(horse->CheckSum());
        sums.push_back(horse->ForListe()->CheckSum());
    }
    return sums;
}

// Builds a stable of two horses whose meal splits are partly short, empty or not numeric, so a
// builder that fills in or tidies them has something to change. Needs and results are calculated
// here, before a test takes its first checksums, so those calculations don't count as changes.
class ReportsReadOnlyFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failure here ends SetUp, and googletest then skips the test body, so no test runs with
        // a null m_stall.
        ASSERT_FALSE(test::StartDutchSaveFolder(QStringLiteral("reportsreadonly"), m_clock).isEmpty());
        registerHorseClasses();
        m_stall = std::make_unique<TStall>();
        m_stall->SetstallNavn(QStringLiteral("Stal A"));
        m_stall->SetStallNoMeals(3);
        m_stall->SetSFTider({QStringLiteral("27000"), QStringLiteral("0"), QStringLiteral("64800")});
        m_stall->AttachTreeNode(&m_tree);
        feed(*m_stall->ForListe(), QStringLiteral("Hooi"), 1, 0, {}, false);
        feed(*m_stall->ForListe(), QStringLiteral("Luzerne"), 1, 0, {}, true);

        THest *blesen = horse(QStringLiteral("Blesen"));
        blesen->SetHestNoMeals(3);
        blesen->SetHFTider(m_stall->SFTider());
        // A split shorter than the meals, a line that is no number.
        feed(*blesen->ForListe(), QStringLiteral("Hooi"), 1, 7.5, {"2.5", "2.5"}, true);
        feed(*blesen->ForListe(), QStringLiteral("Haver"), 3, 1.5, {"0.5", "abc", "1"}, true);
        feed(*blesen->ForListe(), QStringLiteral("Mineralen"), 4, 0.05, {"0.05"}, true);
        feed(*blesen->ForListe(), QStringLiteral("Weide"), 0, 10, {"5", "5", "0"}, true);
        // Dolly is given a meal count but no meal times, one split line of 3 for 6 kg of hay, and
        // no split at all for the carrots.
        THest *dolly = horse(QStringLiteral("Dolly"));
        dolly->SetHestNoMeals(3);
        feed(*dolly->ForListe(), QStringLiteral("Hooi"), 1, 6, {"3"}, false);
        feed(*dolly->ForListe(), QStringLiteral("Wortelen"), 3, 1, {}, false);
        for (THest *h : {blesen, dolly}) {
            h->VektListe()->Add(QDate(2026, 6, 1), 510);
            h->VektListe()->Add(QDate(2026, 12, 1), 525);
            auto *t = new TTreatmentObj(h->TreatmentListe());
            t->SetTreatmentType(TTreatmentType::Worm);
            // Four days after the fixed clock's date, so the treatment is still ahead; both
            // weighings lie before that date.
            t->SetPlannedDate(QDate(2026, 12, 28));
            h->TreatmentListe()->AddTreatment(t);
            // What the horse window does before it shows anything.
            h->Beregnbehov();
            h->Beregnresultat();
        }
    }
    void TearDown() override
    {
        // The stable goes first, while the clock and the preferences are still there. m_clock dies
        // with the fixture, so the global clock must not be left pointing at it.
        m_stall.reset();
        setClock(nullptr);
        DestroyPreferences();
    }
    THest *horse(const QString &name)
    {
        THest *h = m_stall->OpprettNyHest();
        h->SetNavn(name);
        h->SetFodselsdato(QDate(2015, 5, 1));
        return h;
    }
    // kg and split are set independently and need not agree: Blesen's hay is 7.5 kg with a split
    // adding up to 5. The nutrient figures are the same for every feed.
    static void feed(TForListe &list, const QString &name, int category, double kg, const QStringList &split,
                     bool selected)
    {
        auto *f = new TFor;
        f->SetFornavn(name);
        f->SetFortype(category);
        f->SetTorrStoff(88);
        f->SetNutrientValue(QStringLiteral("Energy"), 8);
        f->SetNutrientValue(QStringLiteral("Starch"), 300);
        f->SetTildeltKg(kg);
        f->SetFordeling(split);
        f->SetValgt(selected);
        list.Add(f);
    }

    test::ScriptedMessages m_messages;
    test::LocaleScope m_locale{QLocale(QStringLiteral("nl_NL"))};
    FixedClock m_clock{QDateTime(QDate(2026, 12, 24), QTime(9, 5))};
    // Declared before m_stall and so destroyed after it, as the stable is given its address.
    NoTree m_tree;
    std::unique_ptr<TStall> m_stall;
};

// The parameter is added in a class of its own, so that the TEST_F below can use the plain fixture
// without one.
class ReportsReadOnly : public ReportsReadOnlyFixture, public ::testing::WithParamInterface<Builder> {};

TEST_P(ReportsReadOnly, LeavesEveryChecksum)
{
    // Builders get one horse, but the checksums cover the whole stable, so a write to the other
    // horse is caught too.
    THest &horse = *m_stall->Hester().first();
    const std::vector<int> before = checksums(*m_stall);
    GetParam().run(*m_stall, horse);
    EXPECT_EQ(checksums(*m_stall), before);
    // Twice: a builder that mends what it reads would show it only now.
    GetParam().run(*m_stall, horse);
    EXPECT_EQ(checksums(*m_stall), before);
}

// The checksums see every change a builder could sneak in: a horse feed's stable need or
// meal split, the stable list's selection or a feed added to it.
TEST_F(ReportsReadOnlyFixture, ChecksumsSeeTheWritesReadingMustNotDo)
{
    THest &horse = *m_stall->Hester().first();
    const std::vector<std::function<void()>> writes = {
        [&] { horse.ForListe()->GetFor(0)->SetStallBehov(13.5); },
        [&] {
            // The added 0 leaves the total at 5, so the checksum has to see the split lines
            // themselves and not just their sum.
            horse.ForListe()->GetFor(0)->SetFordeling({"2.5", "2.5", "0"});
        },
        [&] { m_stall->ForListe()->GetFor(0)->SetValgt(true); },
        [&] { m_stall->ForListe()->Add(horse.ForListe()->GetFor(1)->Autokopier(m_stall->ForListe())); },
    };
    // The writes pile up on the same stable, so before is taken afresh for each, and every write
    // has to show by itself.
    for (size_t i = 0; i < writes.size(); ++i) {
        const std::vector<int> before = checksums(*m_stall);
        writes[i]();
        EXPECT_NE(checksums(*m_stall), before) << i;
    }
}

// HTML handed back as a value is dropped, since only the checksums matter here. Where a builder
// reports an outcome, it must be success, so that one that gives up early can't pass for one that
// changes nothing.
const Builder kBuilders[] = {
    {"StallInfoAsHTML", [](TStall &s, THest &) { s.StallInfoAsHTML(); }},
    {"ForBehovASHTML", [](TStall &s, THest &) { s.ForBehovASHTML(); }},
    {"StallForTavleAsHTML", [](TStall &s, THest &) { s.StallForTavleAsHTML(); }},
    {"HorseRationsAsHTML", [](TStall &s, THest &) { s.HorseRationsAsHTML(); }},
    {"HorseTreatmentsAsHTML", [](TStall &s, THest &) { s.HorseTreatmentsAsHTML(); }},
    {"Store_StallInfoFileAsHTML",
     [](TStall &s, THest &) {
         for (int n = 0; n <= 4; ++n)
             EXPECT_TRUE(s.Store_StallInfoFileAsHTML(n)) << n;
     }},
    {"ForplanAsHTML", [](TStall &, THest &h) { h.ForplanAsHTML(true); }},
    {"ForplanExtendedAsHTML", [](TStall &, THest &h) { h.ForplanExtendedAsHTML(true); }},
    {"RationSimpleAsHTML", [](TStall &, THest &h) { h.RationSimpleAsHTML(); }},
    {"FeedAllocationTableHTML", [](TStall &, THest &h) { h.FeedAllocationTableHTML(); }},
    {"NutrientAmountsTableAsHtml", [](TStall &, THest &h) { h.NutrientAmountsTableAsHtml(); }},
    {"RationIngredientsInfoHTML", [](TStall &, THest &h) { h.RationIngredientsInfoHTML(); }},
    {"RationReportFiles",
     [](TStall &, THest &h) {
         EXPECT_TRUE(h.LagForplanAsHTMLFil(true));
         EXPECT_TRUE(h.LagForplanExtendedAsHTMLFil(true));
         EXPECT_TRUE(h.LagRationSimpleAsHTMLFil());
     }},
    {"LagForplanGrafikkAsHTML", [](TStall &, THest &h) { EXPECT_TRUE(h.LagForplanGrafikkAsHTML()); }},
    {"ForTavleAsHTML", [](TStall &, THest &h) { h.ForTavleAsHTML(); }},
    {"LagForTavleAsHTMLFil", [](TStall &, THest &h) { EXPECT_TRUE(h.LagForTavleAsHTMLFil()); }},
    {"DrawMealchart",
     [](TStall &, THest &h) {
         // Painted into an image in memory, so no window is needed; the picture itself is not
         // looked at.
         QImage image(800, 600, QImage::Format_RGB32);
         h.DrawMealchart(image);
     }},
    {"MealchartPage", [](TStall &, THest &h) { h.MealchartPage(QSize(1100, 800)); }},
    {"MealHours", [](TStall &, THest &h) { h.MealHours(); }},
    {"MealStarchStatus", [](TStall &, THest &h) { h.MealStarchStatus(); }},
    {"FinnStatusAsHTML", [](TStall &, THest &h) { FinnStatusAsHTML(h, true); }},
    {"LagRequirementsAsHTMLFil", [](TStall &, THest &h) { EXPECT_TRUE(LagRequirementsAsHTMLFil(h)); }},
    {"LagVektUtviklingAsHTMLFil", [](TStall &, THest &h) { EXPECT_TRUE(LagVektUtviklingAsHTMLFil(h)); }},
    {"LagTreatmentreportAsHTMLFil",
     [](TStall &, THest &h) {
         EXPECT_TRUE(LagTreatmentreportAsHTMLFil(*h.TreatmentListe()));
         for (const TTreatmentObj *t : h.TreatmentListe()->findChildren<TTreatmentObj *>())
             ReportTreatmentObjectAsHTML(*t);
     }},
    {"WriteDiaryFile", [](TStall &, THest &h) { EXPECT_TRUE(h.WriteDiaryFile()); }},
};

// googletest allows only letters, digits and underscores in these names and needs each to be
// unique, so a new row in kBuilders must keep to that.
INSTANTIATE_TEST_SUITE_P(Builders, ReportsReadOnly, ::testing::ValuesIn(kBuilders),
                         [](const ::testing::TestParamInfo<Builder> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion
