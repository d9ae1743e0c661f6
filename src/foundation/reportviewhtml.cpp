#include "foundation/reportviewhtml.h"

#include <QList>
#include <QRegularExpression>

namespace havrion {
namespace {

// A table at the page's top level: where it starts and ends, its opening tag's end, and
// the alignment and width the opening tag gives.
struct TopTable {
    qsizetype begin = 0;
    qsizetype tagEnd = 0;  // just after the opening tag's ">"
    qsizetype end = 0;     // just after the matching "</table>"
    QString align;
    QString width;
};

const QRegularExpression &tableTag()
{
    static const QRegularExpression re(QStringLiteral("<(/?)table\\b[^>]*>"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The value of a tag's attribute (quoted or not); empty when the tag has none.
QString attribute(const QRegularExpression &re, const QString &tag)
{
    const QRegularExpressionMatch m = re.match(tag);
    if (!m.hasMatch())
        return QString();
    for (int group = 2; group <= 4; ++group)
        if (m.capturedStart(group) >= 0)
            return m.captured(group).trimmed();
    return QString();
}

QRegularExpression attributePattern(const char *name)
{
    return QRegularExpression(
        QStringLiteral("\\s%1\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(QLatin1String(name)),
        QRegularExpression::CaseInsensitiveOption);
}

QString alignOf(const QString &tag)
{
    static const QRegularExpression re = attributePattern("align");
    return attribute(re, tag).toLower();
}

QString widthOf(const QString &tag)
{
    static const QRegularExpression re = attributePattern("width");
    return attribute(re, tag);
}

// The page's top-level tables, in order; a table left open runs to the end of the page.
QList<TopTable> topTables(const QString &html)
{
    QList<TopTable> tables;
    int depth = 0;
    QRegularExpressionMatchIterator it = tableTag().globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const bool closing = !m.captured(1).isEmpty();
        if (!closing) {
            if (depth == 0) {
                TopTable t;
                t.begin = m.capturedStart();
                t.tagEnd = m.capturedEnd();
                t.end = html.size();
                t.align = alignOf(m.captured());
                t.width = widthOf(m.captured());
                tables.append(t);
            }
            ++depth;
        } else if (depth > 0 && --depth == 0) {
            tables.last().end = m.capturedEnd();
        }
    }
    if (depth > 0 && !tables.isEmpty())
        tables.last().end = html.size();
    return tables;
}

// A width "47%" as the number 47; -1 for any other width.
double percent(const QString &width)
{
    if (!width.endsWith(QLatin1Char('%')))
        return -1;
    bool ok = false;
    const double value = width.chopped(1).trimmed().toDouble(&ok);
    return ok && value > 0 && value <= 100 ? value : -1;
}

QString widthAttribute(const QString &width)
{
    return width.isEmpty() ? QString() : QStringLiteral(" width=\"%1\"").arg(width);
}

// The table's text with the width of its opening tag made the whole cell's.
QString filling(const QString &html, const TopTable &t)
{
    QString tag = html.mid(t.begin, t.tagEnd - t.begin);
    if (!t.width.isEmpty()) {
        static const QRegularExpression width(QStringLiteral("(\\swidth\\s*=\\s*)(\"[^\"]*\"|'[^']*'|[^\\s>]+)"),
                                              QRegularExpression::CaseInsensitiveOption);
        tag.replace(width, QStringLiteral("\\1\"100%\""));
    }
    return tag + html.mid(t.tagEnd, t.end - t.tagEnd);
}

QString outerRow(const QString &html, const TopTable &left, const TopTable &right)
{
    const double l = percent(left.width);
    const double r = percent(right.width);
    QString row = QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>");
    row += QStringLiteral("<td valign=\"top\"") + widthAttribute(left.width) + QLatin1Char('>') + filling(html, left) +
           QStringLiteral("</td>");
    if (l > 0 && r > 0 && l + r < 100)
        row += QStringLiteral("<td width=\"%1%\"></td>").arg(100 - l - r);
    row += QStringLiteral("<td valign=\"top\"") + widthAttribute(right.width) + QLatin1Char('>') +
           filling(html, right) + QStringLiteral("</td>");
    row += QStringLiteral("</tr></table>");
    return row;
}

}  // namespace

QString ReportViewHtml(const QString &html)
{
    // Most pages have no table aligned right: they come back without a closer look.
    if (!html.contains(QLatin1String("right"), Qt::CaseInsensitive))
        return html;
    const QList<TopTable> tables = topTables(html);
    QString shown;
    qsizetype done = 0;
    for (qsizetype i = 0; i + 1 < tables.size(); ++i) {
        const TopTable &left = tables[i];
        const TopTable &right = tables[i + 1];
        if (left.align != QLatin1String("left") || right.align != QLatin1String("right") ||
            !html.mid(left.end, right.begin - left.end).trimmed().isEmpty())
            continue;
        shown += html.mid(done, left.begin - done) + outerRow(html, left, right);
        done = right.end;
        ++i;
    }
    if (done == 0)
        return html;
    return shown + html.mid(done);
}

}  // namespace havrion
