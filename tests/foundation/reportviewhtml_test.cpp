/*
 * Checks ReportViewHtml, which turns a left-aligned table directly followed by a right-aligned one
 * into a single outer table with one row. The parameterised cases compare the whole output text,
 * with the expected markup put together from the constants and sideBySide. The last test lays out
 * the stored and the rewritten form with QTextDocument and compares the heights of the two texts,
 * so the effect on screen is tested as well as the markup.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

#include "foundation/reportviewhtml.h"

namespace havrion {
namespace {

// The nested table has its own end tag and its own width, so the left table ends at the second
// </table>, and the inner width must stay as it is.
const QString kLeft = QStringLiteral(
    "<table table align=\"left\" width=\"47%\" border=\"0\"><tr><td><table width=\"100%\"><tr><td>L</td></tr>"
    "</table></td></tr></table>");
const QString kRight =
    QStringLiteral("<table align=\"right\" width=\"47%\"><tr><td><table><tr><td>R</td></tr></table></td></tr></table>");
// Only the outer width differs from the stored form: the 47% moves to the surrounding cell and the
// table fills that cell with 100%.
const QString kLeftShown = QStringLiteral(
    "<table table align=\"left\" width=\"100%\" border=\"0\"><tr><td><table width=\"100%\"><tr><td>L</td></tr>"
    "</table></td></tr></table>");
const QString kRightShown = QStringLiteral(
    "<table align=\"right\" width=\"100%\"><tr><td><table><tr><td>R</td></tr></table></td></tr></table>");
// Ends inside an open row; whoever appends to it must add the cells and the closing tags.
const QString kOuter = QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>");

QString sideBySide(const QString &left, const QString &gap, const QString &right, const QString &leftWidth = "47%",
                   const QString &rightWidth = "47%")
{
    return kOuter + QStringLiteral("<td valign=\"top\" width=\"%1\">").arg(leftWidth) + left + QStringLiteral("</td>") +
           gap + QStringLiteral("<td valign=\"top\" width=\"%1\">").arg(rightWidth) + right +
           QStringLiteral("</td></tr></table>");
}

// The two tables leave 100 - 47 - 47 = 6 percent for the gap; with 40% and 60% nothing is left,
// and that case expects no gap cell.
const QString kGap = QStringLiteral("<td width=\"6%\"></td>");

struct ViewCase {
    const char *what;
    QString stored;
    QString shown;
};

class ReportViewForm : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ReportViewForm, PutsALeftAndARightTableInOneRow)
{
    // The texts must match exactly, so quotes, attribute order and line breaks count too.
    EXPECT_EQ(ReportViewHtml(GetParam().stored), GetParam().shown) << GetParam().what;
}

// Input without a pair comes back unchanged. Line breaks between the tables disappear, but a <br>
// there prevents pairing, and of two left tables the one next to the right table is used. An open
// right table runs to the end of the text; having no width, it gets no cell width and no gap. The
// tests are named by index because gtest names can't hold the spaces in "what".
INSTANTIATE_TEST_SUITE_P(
    Pages, ReportViewForm,
    ::testing::Values(
        ViewCase{"no table", QStringLiteral("<p>Behoefte</p>"), QStringLiteral("<p>Behoefte</p>")},
        ViewCase{"one table", kLeft, kLeft},
        ViewCase{"the pair, line breaks between",
                 QStringLiteral("<b>x</b>\n\r") + kLeft + QStringLiteral("\n\r ") + kRight + QStringLiteral("\n\r<br>"),
                 QStringLiteral("<b>x</b>\n\r") + sideBySide(kLeftShown, kGap, kRightShown) +
                     QStringLiteral("\n\r<br>")},
        ViewCase{"text between", kLeft + QStringLiteral("<br>") + kRight, kLeft + QStringLiteral("<br>") + kRight},
        ViewCase{"right before left", kRight + kLeft, kRight + kLeft},
        ViewCase{"two left tables: the second pairs", kLeft + kLeft + kRight,
                 kLeft + sideBySide(kLeftShown, kGap, kRightShown)},
        ViewCase{"two pairs", kLeft + kRight + kLeft + kRight,
                 sideBySide(kLeftShown, kGap, kRightShown) + sideBySide(kLeftShown, kGap, kRightShown)},
        ViewCase{"capitals and bare values",
                 QStringLiteral("<TABLE ALIGN=Left WIDTH=40%><tr><td>L</td></tr></TABLE><table align='RIGHT' "
                                "width='60%'><tr><td>R</td></tr></table>"),
                 sideBySide(QStringLiteral("<TABLE ALIGN=Left WIDTH=\"100%\"><tr><td>L</td></tr></TABLE>"), QString(),
                            QStringLiteral("<table align='RIGHT' width=\"100%\"><tr><td>R</td></tr></table>"), "40%",
                            "60%")},
        ViewCase{"a right table left open", kLeft + QStringLiteral("<table align=\"right\"><tr><td>R"),
                 kOuter + QStringLiteral("<td valign=\"top\" width=\"47%\">") + kLeftShown +
                     QStringLiteral("</td><td valign=\"top\"><table align=\"right\"><tr><td>R</td></tr></table>")}),
    [](const ::testing::TestParamInfo<ViewCase> &info) { return "case" + std::to_string(info.index); });

// Qt lays the stored pair out one under the other; the view's form beside each other.
TEST(ReportViewForm, QtShowsTheViewsFormSideBySide)
{
    auto topOf = [](const QString &html, const QString &text) {
        QTextDocument document;
        // The percentage widths need a fixed page width to be worked out from.
        document.setTextWidth(1000);
        document.setHtml(html);
        const QTextBlock block = document.find(text).block();
        return document.documentLayout()->blockBoundingRect(block).top();
    };
    const QString stored = kLeft + kRight;
    // Without this check the test would also pass if Qt already set the stored form side by side.
    EXPECT_GT(topOf(stored, QStringLiteral("R")), topOf(stored, QStringLiteral("L")));
    const QString shown = ReportViewHtml(stored);
    EXPECT_EQ(topOf(shown, QStringLiteral("R")), topOf(shown, QStringLiteral("L")));
}

}  // namespace
}  // namespace havrion
