/*
 * Renders the status, training, requirement and weight texts of one horse and compares them with
 * exact strings, stored golden pages and figures worked out by hand. The fixture fixes the date
 * and fills the global requirement list before each test and empties it afterwards, because that
 * list outlives the horse. Tests set the horse's category, intensity, training amount and dates,
 * then call the report functions and search the returned HTML. Page tests also read the written
 * file back and compare it with the rendered text.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <stdexcept>

#include "foundation/reportviewhtml.h"
#include "horses/behovsliste.h"
#include "horses/hestrapporter.h"
#include "horses/horsetexts.h"
#include "support/horseinstable.h"

namespace havrion {
namespace {

// Month counts in the expected texts depend on this date, so moving it changes the lactation and
// pregnancy figures below.
const QDate kToday(2026, 3, 15);

// A horse "Blesen & Co" of the stable "Stal A" in a fresh save folder with two weighings,
// and a requirement list of constants (nutrient n gives n * 10 + 0.25).
class HestRapporterTest : public test::HorseInStableTest {
protected:
    HestRapporterTest() : HorseInStableTest(QDateTime(kToday, QTime(9, 30)), QStringLiteral("Blesen & Co")) {}

    void SetUp() override
    {
        // The base class goes first, since the lines after it already use m_horse.
        HorseInStableTest::SetUp();
        // The list is global, so entries left by another test would mix with the constants added
        // here.
        GlobalBehovsListe().clear();
        for (int n = 0; n < 18; ++n) {
            auto *b = new TBehovsobj;
            b->SetNutrientNo(n);
            // The seven entries are identical, so the result does not depend on which of them is
            // read. Nutrient 3, for example, holds "30.25" seven times.
            b->SetBehovsstrenger(QStringList(7, QString::number(n * 10) + QStringLiteral(".25")));
            GlobalBehovsListe().add(b);
        }
        m_horse->SetKategori(TDyreKategori::Vedlikehold);
        m_horse->SetFodselsdato(QDate(2015, 5, 1));
        m_horse->VektListe()->Add(QDate(2026, 1, 10), 512.4);
        m_horse->VektListe()->Add(QDate(2026, 3, 1), 520);
    }
    void TearDown() override
    {
        // Emptied before the base class tears down, so that no later test starts with these
        // constants.
        GlobalBehovsListe().clear();
        HorseInStableTest::TearDown();
    }
};

void expectGolden(const QString &html, const QString &name)
{
    test::expectGoldenReport(html, QStringLiteral("horses/reports/") + name);
}

// The information cell of the status table.
QString information(const QString &table)
{
    // Takes the last cell of the table. The 4 is the length of "<td>", so the text starts right
    // behind the tag and runs up to the closing of the last row.
    const qsizetype start = table.lastIndexOf(QStringLiteral("<td>")) + 4;
    return table.mid(start, table.lastIndexOf(QStringLiteral("</td></tr>")) - start);
}

TEST_F(HestRapporterTest, StatusInformationByCategory)
{
    struct Case {
        const char *what;
        TDyreKategori kategori;
        TArbeidsIntensitet work;
        double training;
        double turbo;
        QDate mated, foaled;
        QString expected;
    };
    // Shared text for a horse that is turned out. It is expected without the leading "<br>" that
    // the two weight texts carry.
    const QString active = QStringLiteral("Hoger activiteitsniveau geselecteerd. Energiebehoefte toegenomen met 10%");
    // A turbo of -0.1 must read as a 10% reduction and 0.05 as a 5% increase, each with its
    // padding spaces. In the last case foaling was 104 days ago and gives month 4, while mating
    // was 54 days ago and gives 2 months, so a month that has begun counts.
    const Case cases[] = {
        {"maintenance, turned out: no line break",
         TDyreKategori::Vedlikehold,
         TArbeidsIntensitet::Arbudef,
         UtegangTreningsMengde,
         0,
         {},
         {},
         active},
        {"training with no intensity",
         TDyreKategori::Trening,
         TArbeidsIntensitet::Arbudef,
         0,
         0,
         {},
         {},
         QStringLiteral(".")},
        {"too fat",
         TDyreKategori::Avlsdyr,
         TArbeidsIntensitet::Arbudef,
         0,
         -0.1,
         {},
         {},
         QStringLiteral("<br>Paard is te vet. Energiebhoefte is gereduceerd    10%")},
        {"too thin",
         TDyreKategori::Udefinert,
         TArbeidsIntensitet::Arbudef,
         0,
         0.05,
         {},
         {},
         QStringLiteral("<br>Paard is te mager. Energiebehoefte is toegenomen     5%")},
        {"lactating, mated after foaling", TDyreKategori::Lakterende, TArbeidsIntensitet::Arbudef, 0, 0,
         QDate(2026, 1, 20), QDate(2025, 12, 1),
         XmlEscape(nationalTables().CategoryNames.value(int(TDyreKategori::Lakterende))) +
             QStringLiteral("  4. maand. - 2 aantal maanden drachtig")},
    };
    // One horse serves every case, so each setter is called each time. The empty dates also
    // matter, as they wipe what an earlier case stored.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m_horse->SetKategori(c.kategori);
        m_horse->SetArbeidsIntensitet(c.work);
        m_horse->SetTreningsMengde(c.training);
        m_horse->SetVedlikeholdsTurbo(c.turbo);
        m_horse->SetParringsDato(c.mated);
        m_horse->SetPartusDato(c.foaled);
        EXPECT_EQ(information(FinnStatusAsHTML(*m_horse, true)), c.expected);
    }
}

TEST_F(HestRapporterTest, TrainingTextGoesIntoTheStatus)
{
    m_horse->SetKategori(TDyreKategori::Trening);
    m_horse->SetArbeidsIntensitet(TArbeidsIntensitet::Moderat);
    // The amount is the part above maintenance: 0.35 is shown as the factor 1 + 0.35, written
    // "1,35" with a decimal comma.
    m_horse->SetTreningsMengde(0.35);
    const QString text = VoksentreningStreng(*m_horse);
    EXPECT_EQ(text, QStringLiteral("Trainingsintensiteit: ") + nationalTables().WorkNames.value(1) +
                        QStringLiteral(" (1,35*") + nationalTables().CategoryNames.value(1) + QLatin1Char(')'));
    // The status holds the same sentence in escaped form, closed with a full stop.
    EXPECT_EQ(information(FinnStatusAsHTML(*m_horse, false)), XmlEscape(text) + QLatin1Char('.'));
}

// The requirement page names the intensity that belongs to the factor it shows: 1.40 times
// maintenance is moderate work, whatever intensity the horse had stored before.
TEST_F(HestRapporterTest, TheTrainingWordBelongsToTheFactorShown)
{
    m_horse->SetKategori(TDyreKategori::Trening);
    struct Case {
        double amount;
        int word;
        // Kept as text because the decimal comma and the two decimals are part of what is checked.
        const char *factor;
    };
    // The word is an index into WorkNames. The amounts 0.6 and 0.7 lie on either side of a change
    // of word, while 0.4 and 0.6 share one.
    for (const Case c : {Case{0.2, 0, "1,20"}, Case{0.4, 1, "1,40"}, Case{0.6, 1, "1,60"}, Case{0.7, 2, "1,70"},
                         Case{0.9, 3, "1,90"}}) {
        // Stored as the lightest intensity before every amount, so a word with a higher index can
        // only come from the amount.
        m_horse->SetArbeidsIntensitet(TArbeidsIntensitet::Lett);
        m_horse->SetTreningsMengde(c.amount);
        EXPECT_EQ(VoksentreningStreng(*m_horse), QStringLiteral("Trainingsintensiteit: ") +
                                                     nationalTables().WorkNames.value(c.word) + QStringLiteral(" (") +
                                                     QLatin1String(c.factor) + QLatin1Char('*') +
                                                     nationalTables().CategoryNames.value(1) + QLatin1Char(')'))
            << c.amount;
    }
}

TEST_F(HestRapporterTest, GoldenRequirementsPageAndFile)
{
    // The file is written by its own call and the page is rendered again below, so the final
    // comparison also shows that two renderings of an unchanged horse agree.
    ASSERT_TRUE(LagRequirementsAsHTMLFil(*m_horse));
    const QString html = RequirementsAsHTML(*m_horse);
    // Stops here if the requirement was not filled, before the page is held against the golden
    // file.
    ASSERT_GE(m_horse->Behov()->count(), 18);
    expectGolden(html, QStringLiteral("requirements.html"));
    QFile written(m_horse->PathHorseInfoFileName(3));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Compared as bytes after ReportFileBytes, so encoding and line ends count as well as the
    // text.
    EXPECT_EQ(written.readAll(), ReportFileBytes(html));
}

// The two requirement tables float beside each other in a web browser; Qt shows the stored
// page's right table under the left one, the view's form of the page beside it.
TEST_F(HestRapporterTest, TheRequirementTablesShowSideBySideInTheViewsForm)
{
    const QString stored = RequirementsAsHTML(*m_horse);
    // Lays the page out without a window and returns the rectangle of each block whose whole text
    // is the unit heading. Each table has one such heading, so their positions show how the tables
    // stand.
    auto unitHeaders = [](const QString &html) {
        QTextDocument document;
        // The width is fixed so that positions do not depend on a window, and is meant to leave
        // room for two tables in a row.
        document.setTextWidth(1200);
        document.setHtml(html);
        QList<QRectF> headers;
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
            if (b.text() == horsetexts::Eenheid)
                headers.append(document.documentLayout()->blockBoundingRect(b));
        return headers;
    };
    const QList<QRectF> below = unitHeaders(stored);
    // Must hold before the elements are indexed below.
    ASSERT_EQ(below.size(), 2);
    EXPECT_GT(below[1].top(), below[0].bottom());
    const QString shown = ReportViewHtml(stored);
    EXPECT_NE(shown, stored);
    const QList<QRectF> beside = unitHeaders(shown);
    ASSERT_EQ(beside.size(), 2);
    // An equal top edge means the same row; the next check adds that the second heading starts to
    // the right of the first.
    EXPECT_EQ(beside[1].top(), beside[0].top());
    EXPECT_GT(beside[1].left(), beside[0].right());
    // Every nutrient row is still there, once.
    EXPECT_EQ(shown.count(QStringLiteral("<tr bgcolor=\"#FFFFFF\">")),
              stored.count(QStringLiteral("<tr bgcolor=\"#FFFFFF\">")));
}

TEST_F(HestRapporterTest, GoldenWeightPageWithAndWithoutPicture)
{
    expectGolden(VektUtviklingAsHTML(*m_horse), QStringLiteral("weights.html"));

    // The name is asked for before any picture exists, and the folder and file name keep the plain
    // "&".
    const QString picture = VektUtviklingPictureFileName(*m_horse);
    EXPECT_EQ(picture, m_save + QStringLiteral("Stal A/Blesen & Co/Blesen & Co_Lich.gewicht.jpg"));
    EXPECT_EQ(LagVektUtviklingAsHTMLFil(*m_horse).value(), m_horse->PathHorseInfoFileName(5));
    QFile page(m_horse->PathHorseInfoFileName(5));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // No picture file has been made yet, so the page must not refer to one.
    EXPECT_FALSE(page.readAll().contains("<img"));
    // The same QFile is opened again further down, which needs it closed first.
    page.close();

    QFile jpg(picture);
    ASSERT_TRUE(jpg.open(QIODevice::WriteOnly));
    // Four bytes that are no real image are enough: the page links the file without needing to
    // decode it.
    jpg.write("jpeg");
    jpg.close();
    ASSERT_TRUE(LagVektUtviklingAsHTMLFil(*m_horse));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The link holds the bare file name, relative to the page, with "&" escaped as "&amp;".
    EXPECT_TRUE(page.readAll().endsWith(" <img src=\"Blesen &amp; Co_Lich.gewicht.jpg\" > </body></html>\n\r"));

    // This horse was never put in a stable, so the call must return an error with a text instead
    // of a path.
    THest loose;
    const Result<QString> refused = LagVektUtviklingAsHTMLFil(loose);
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.error().isEmpty());
}

// The third cell of the row that names the nutrient, as a number ("31,0" -> 31).
double requirementCell(const QString &html, const QString &name)
{
    qsizetype at = html.indexOf(QStringLiteral("<b>") + name + QStringLiteral("</td>"));
    // Minus one marks a row that was not found. It cannot pass for a vitamin figure, since those
    // are positive and the tolerance is too small to reach it.
    if (at < 0)
        return -1;
    // Starts at the name cell and steps over two more "<b>" tags, which lands on the third cell.
    // Adding 3 skips the tag just found.
    for (int cell = 0; cell < 2; ++cell)
        at = html.indexOf(QStringLiteral("<b>"), at + 3);
    const qsizetype end = html.indexOf(QStringLiteral("</td>"), at);
    QString text = html.mid(at + 3, end - at - 3).trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : -1;
}

// The pages' key numbers against figures worked out here from the horse's data, not from
// the program's output: the body weight of the last weighing, each weighing in date order,
// and the B vitamins from the NRC 2007 dry-matter intake of 2 % of body weight (a horse in
// maintenance: B1 3 mg, B2 2 mg, B6 1 mg, B12 0.01 mg, niacin 10 mg, folic acid 1 mg per kg).
TEST_F(HestRapporterTest, RequirementAndWeightPagesShowTheirRulesNumbers)
{
    const double weight = 520;  // the later weighing
    const QString requirements = RequirementsAsHTML(*m_horse);
    EXPECT_TRUE(requirements.contains(QStringLiteral("<td>   520 kg</td>")));
    // 520 kg gives 10.4 kg of dry matter, hence 31.2 mg of B1 and 0.104 mg of B12.
    const double dm = weight * 0.02;
    const struct {
        const char *name;
        double value;
    } vitamins[] = {{"Vitamine B1", dm * 3},     {"Vitamine B2", dm * 2}, {"Vitamine B6", dm},
                    {"Vitamine B12", dm * 0.01}, {"Niacine", dm * 10},    {"Foliumzuur", dm}};
    for (const auto &v : vitamins) {
        // The tolerance is 5% of the value but at least 0.05. For B1 it is 1.56, while for B12 5%
        // would be only 0.0052, so the floor applies.
        const double shown = requirementCell(requirements, QLatin1String(v.name));
        // Two significant digits on the page.
        EXPECT_NEAR(shown, v.value, std::max(0.05 * v.value, 0.05)) << v.name;
    }

    const QString weights = VektUtviklingAsHTML(*m_horse);
    const struct {
        QDate date;
        double kg;
    } weighings[] = {{QDate(2026, 1, 10), 512.4}, {QDate(2026, 3, 1), 520}};
    // Each search starts at the previous hit, so the rows must appear in date order. Keeping the
    // larger position stops a failed search from moving the start back.
    qsizetype from = 0;
    for (const auto &w : weighings) {
        // Weights are rounded to whole kilos and padded to six characters, so 512.4 becomes "
        // 512".
        const QString row = QStringLiteral("<td align=\"center\">%1</td>\n\r<td align=\"center\">%2</td>")
                                .arg(w.date.toString(QStringLiteral("dd-MM-yyyy")))
                                .arg(qRound(w.kg), 6);
        const qsizetype at = weights.indexOf(row, from);
        EXPECT_GE(at, from) << row.toStdString();
        from = std::max(from, at);
    }
    EXPECT_TRUE(weights.contains(QStringLiteral("<td>   520 kg</td>")));
}

}  // namespace
}  // namespace havrion
