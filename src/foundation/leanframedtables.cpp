#include "foundation/leanframedtables.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <vector>

#include "foundation/htmlfragments.h"

namespace havrion {

QString LeanFramedTables(const QString &html)
{
    const QString begin = TagFramedTableBegin();
    if (!html.contains(begin))
        return html;
    const QString end = TagFramedTableEnd();
    const QLatin1StringView open("<table"), close("</table>");
    const QLatin1StringView leanBegin(
        "<table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"3\" bgcolor=\"#000000\">");
    const QStringView page(html);
    QString lean;
    lean.reserve(html.size());
    // The tables open at this point of the page, true for a framed one.
    std::vector<bool> framed;
    qsizetype at = 0;
    qsizetype o = page.indexOf(open, 0, Qt::CaseInsensitive);
    qsizetype c = page.indexOf(close, 0, Qt::CaseInsensitive);
    for (;;) {
        // Each tag is looked for once: again only when the last step went past it.
        if (o >= 0 && o < at)
            o = page.indexOf(open, at, Qt::CaseInsensitive);
        if (c >= 0 && c < at)
            c = page.indexOf(close, at, Qt::CaseInsensitive);
        if (o < 0 && c < 0)
            break;
        if (o >= 0 && (c < 0 || o < c)) {
            lean += page.sliced(at, o - at);
            const bool isFramed = page.sliced(o).startsWith(begin);
            if (isFramed)
                lean += leanBegin;
            else
                lean += page.sliced(o, open.size());
            framed.push_back(isFramed);
            at = o + (isFramed ? begin.size() : open.size());
            continue;
        }
        lean += page.sliced(at, c - at);
        lean += page.sliced(c, close.size());
        const bool isFramed = !framed.empty() && framed.back();
        if (!framed.empty())
            framed.pop_back();
        if (isFramed && !page.sliced(c).startsWith(end))
            return html;
        at = c + (isFramed ? end.size() : close.size());
    }
    if (std::find(framed.begin(), framed.end(), true) != framed.end())
        return html;
    lean += page.sliced(at);
    return lean;
}

namespace {

void collectTables(QTextFrame *frame, QList<QTextTable *> &tables)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables.append(table);
        collectTables(child, tables);
    }
}

}  // namespace

void PrintedFramedTables(QTextDocument &document)
{
    QList<QTextTable *> tables;
    collectTables(document.rootFrame(), tables);
    const QBrush black(Qt::black);
    for (QTextTable *table : tables) {
        QTextTableFormat format = table->format();
        if (format.background().style() != Qt::SolidPattern || format.background().color() != black.color())
            continue;
        // The lines as wide as the spacing that showed them.
        const qreal line = std::max<qreal>(1, format.cellSpacing());
        format.clearBackground();
        format.setCellSpacing(0);
        format.setBorder(line);
        format.setBorderBrush(black);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        table->setFormat(format);
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                if (cell.row() != row || cell.column() != column)
                    continue;  // a spanned cell is set once, at its first position
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                cellFormat.setBorder(line);
                cellFormat.setBorderBrush(black);
                cellFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                cell.setFormat(cellFormat);
            }
    }
}

void KeepTableRowsWhole(QTextDocument &document)
{
    // The layout moves a row to the next page when the first line of one of its cells does
    // not fit; a paragraph whose lines stay together makes that line the whole paragraph.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        if (!cursor.currentTable() || block.blockFormat().nonBreakableLines())
            continue;
        QTextBlockFormat format;
        format.setNonBreakableLines(true);
        cursor.mergeBlockFormat(format);
    }
}

}  // namespace havrion
