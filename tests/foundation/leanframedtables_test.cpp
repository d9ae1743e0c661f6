#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <cstdlib>

#include "foundation/htmlfragments.h"
#include "foundation/leanframedtables.h"

namespace havrion {
namespace {

const QString kLeanBegin =
    QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"3\" bgcolor=\"#000000\">");

// A framed table with a header row and rows of cells; red marks a figure out of range.
QString framedTable(const QStringList &header, const QList<QStringList> &rows)
{
    QString html = TagFramedTableBegin() + TagHeaderRowBegin();
    for (const QString &h : header)
        html += QStringLiteral("<th align=\"center\">") + h + QStringLiteral("</th>");
    html += TagRowEnd();
    for (const QStringList &row : rows) {
        html += QStringLiteral("<tr bgcolor=\"#FFFFFF\">");
        for (const QString &cell : row)
            html += QStringLiteral("<td align=\"center\"><font color=\"") +
                    (cell.startsWith(QLatin1Char('-')) ? QStringLiteral("red") : QStringLiteral("black")) +
                    QStringLiteral("\">") + cell + QStringLiteral("</td>");
        html += TagRowEnd();
    }
    return html + TagFramedTableEnd();
}

QList<QStringList> nutrientRows(int count)
{
    QList<QStringList> rows;
    for (int i = 0; i < count; ++i)
        rows.append({QStringLiteral("Nutrient %1").arg(i), QStringLiteral("g"), QString::number(10.5 * i, 'f', 1),
                     QString::number(4.25 - i, 'f', 2)});
    return rows;
}

// What the program's viewer draws of a page at one width, the whole page.
QImage drawn(const QString &html, int width)
{
    QTextDocument document;
    document.setHtml(html);
    document.setTextWidth(width);
    QImage image(document.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    return image;
}

// ---- The tables rewritten, and what is left as it stands ----------------------------------------

struct LeanCase {
    const char *name;
    QString page;
    QString lean;
};

class LeanFramedTablesText : public ::testing::TestWithParam<LeanCase> {};

TEST_P(LeanFramedTablesText, GivesTheViewersForm) { EXPECT_EQ(LeanFramedTables(GetParam().page), GetParam().lean); }

const QString kRow = QStringLiteral("<tr bgcolor=\"#FFFFFF\"><td>Hooi</td></tr>");
const QString kPlainOpen = QStringLiteral("<Table Width=\"100%\"><tr><td>");
const QString kPlainClose = QStringLiteral("</td></tr></Table>");

INSTANTIATE_TEST_SUITE_P(
    Pages, LeanFramedTablesText,
    ::testing::Values(
        LeanCase{"NoFramedTable", kPlainOpen + QStringLiteral("Blesen") + kPlainClose,
                 kPlainOpen + QStringLiteral("Blesen") + kPlainClose},
        LeanCase{"OneFramedTable", QStringLiteral("<p>a</p>") + TagFramedTableBegin() + kRow + TagFramedTableEnd(),
                 QStringLiteral("<p>a</p>") + kLeanBegin + kRow + QStringLiteral("</table>")},
        LeanCase{"TwoInARow",
                 TagFramedTableBegin() + kRow + TagFramedTableEnd() + TagFramedTableBegin() + kRow +
                     TagFramedTableEnd(),
                 kLeanBegin + kRow + QStringLiteral("</table>") + kLeanBegin + kRow + QStringLiteral("</table>")},
        // Two framed tables side by side in the cells of a plain table.
        LeanCase{"InsideAPlainTable",
                 kPlainOpen + TagFramedTableBegin() + kRow + TagFramedTableEnd() + QStringLiteral("</td><td>") +
                     TagFramedTableBegin() + kRow + TagFramedTableEnd() + kPlainClose,
                 kPlainOpen + kLeanBegin + kRow + QStringLiteral("</table>") + QStringLiteral("</td><td>") +
                     kLeanBegin + kRow + QStringLiteral("</table>") + kPlainClose},
        // A plain table in a cell of a framed table keeps its own end.
        LeanCase{"PlainTableInAFramedCell",
                 TagFramedTableBegin() + QStringLiteral("<tr><td><table><tr><td>x</td></tr></table></td></tr>") +
                     TagFramedTableEnd(),
                 kLeanBegin + QStringLiteral("<tr><td><table><tr><td>x</td></tr></table></td></tr></table>")},
        LeanCase{"FramedTableNotClosed", TagFramedTableBegin() + kRow, TagFramedTableBegin() + kRow},
        LeanCase{"FramedTableClosedOtherwise", TagFramedTableBegin() + kRow + QStringLiteral("</table></td></table>"),
                 TagFramedTableBegin() + kRow + QStringLiteral("</table></td></table>")},
        LeanCase{"EmptyPage", QString(), QString()}),
    [](const ::testing::TestParamInfo<LeanCase> &info) { return std::string(info.param.name); });

// ---- The same page -------------------------------------------------------------------------

// Pages as the reports build them: a caption line, framed tables of several sizes, one
// beside another in a plain table, and the page's style sheet; drawn at the widths of a
// narrow and a wide viewer.
TEST(LeanFramedTablesPicture, DrawsThePageAsItsFileDoesToAPixel)
{
    const QString sideBySide = QStringLiteral("<table width=\"100%\" border=\"0\"><tr><td width=\"50%\">") +
                               framedTable({QStringLiteral("Links"), QStringLiteral("g")}, nutrientRows(4)) +
                               QStringLiteral("</td><td width=\"50%\">") +
                               framedTable({QStringLiteral("Rechts"), QStringLiteral("mg")}, nutrientRows(6)) +
                               QStringLiteral("</td></tr></table>");
    const QStringList pages = {
        TagPageStart() + TagCaptionLine(QStringLiteral("Rantsoen"), QStringLiteral("Blesen")) + QStringLiteral("<br>") +
            framedTable({QStringLiteral("Nutrient"), QStringLiteral("Eenheid"), QStringLiteral("Behoefte"),
                         QStringLiteral("Balans")},
                        nutrientRows(24)) +
            QStringLiteral("<br>") +
            framedTable({QStringLiteral("Voeder"), QStringLiteral("kg")},
                        {{QStringLiteral("Hooi"), QStringLiteral("8,00")}}) +
            TagPageEnd(),
        QString(HTMLPageHead) + sideBySide + QStringLiteral("</body></html>"),
    };
    for (const QString &page : pages) {
        const QString lean = LeanFramedTables(page);
        ASSERT_NE(lean, page);
        ASSERT_FALSE(lean.contains(TagFramedTableBegin()));
        for (const int width : {420, 760, 1180}) {
            const QImage file = drawn(page, width);
            const QImage view = drawn(lean, width);
            // The same lines at the same heights; a column line may fall one pixel aside
            // (the framed form rounds its inner width once more).
            EXPECT_EQ(file.height(), view.height()) << width;
            EXPECT_LE(std::abs(file.width() - view.width()), 1) << width;
            const int w = std::min(file.width(), view.width());
            qint64 differing = 0;
            for (int y = 0; y < std::min(file.height(), view.height()); ++y)
                for (int x = 0; x < w; ++x)
                    differing += file.pixel(x, y) != view.pixel(x, y);
            EXPECT_LT(differing, qint64(w) * file.height() / 200) << "width " << width;
        }
        QTextDocument fileDocument, viewDocument;
        fileDocument.setHtml(page);
        viewDocument.setHtml(lean);
        EXPECT_EQ(viewDocument.toPlainText().simplified(), fileDocument.toPlainText().simplified());
    }
}

// ---- The printed page -------------------------------------------------------------------------

// The runs of picture rows that are dark across most of the width, by their lengths: a line
// of a table is one or two rows, a bar many.
QList<int> darkRuns(const QImage &picture)
{
    QList<int> runs;
    int run = 0;
    for (int y = 0; y <= picture.height(); ++y) {
        int dark = 0;
        for (int x = 0; y < picture.height() && x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 64;
        if (y < picture.height() && dark > picture.width() / 2) {
            ++run;
        } else if (run > 0) {
            runs.append(run);
            run = 0;
        }
    }
    return runs;
}

int longestDarkRun(const QImage &picture)
{
    const QList<int> runs = darkRuns(picture);
    return runs.isEmpty() ? 0 : *std::max_element(runs.begin(), runs.end());
}

// The page laid out on pages of 300 points as a printer lays it out (a row that does not
// fit goes to the next page), and drawn in one picture.
QImage paged(QTextDocument &document)
{
    document.setPageSize(QSizeF(400, 300));
    QImage image(document.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    return image;
}

TEST(PrintedFramedTables, APageBreakInATableLeavesNoBlackBar)
{
    // Rows of two lines each, so that the page breaks fall inside rows.
    QList<QStringList> rows;
    for (int i = 0; i < 30; ++i)
        rows.append({QStringLiteral("Nutrient %1<br>per dag").arg(i), QStringLiteral("g")});
    const QString page = LeanFramedTables(
        TagPageStart() + framedTable({QStringLiteral("Nutrient"), QStringLiteral("Eenheid")}, rows) + TagPageEnd());
    QTextDocument shown;
    shown.setHtml(page);
    // As the viewer holds it, the page breaks show the table's black background.
    ASSERT_GT(longestDarkRun(paged(shown)), 4);

    QTextDocument printed;
    printed.setHtml(page);
    PrintedFramedTables(printed);
    const QImage picture = paged(printed);
    EXPECT_LE(longestDarkRun(picture), 2);
    // The lines are still drawn: one under each row.
    EXPECT_GT(darkRuns(picture).size(), 30);
    EXPECT_EQ(printed.toPlainText(), shown.toPlainText());
}

}  // namespace
}  // namespace havrion
