#include "foundation/htmlfragments.h"

#include "foundation/textroutines.h"

namespace havrion {

namespace {

// The style block of the page head: from "<style" to "</style>" and its CR.
QLatin1StringView styleBlock()
{
    const qsizetype from = HTMLPageHead.indexOf(QLatin1StringView("<style"));
    const qsizetype to = HTMLPageHead.indexOf(QLatin1StringView("</style>")) + 9;
    return HTMLPageHead.sliced(from, to - from);
}

}  // namespace

QString TagPageStart()
{
    return QStringLiteral("<html><head>") + HTMLPageHead + QStringLiteral("\r") + styleBlock() +
           QStringLiteral("<style type=\"text/css\"> P.breakhere </style></head>\r<body bgcolor=\"#FFFFFF\">");
}

QString TagPageEnd() { return QStringLiteral("</body></html>"); }

QString TagFramedTableBegin()
{
    return QStringLiteral("<table table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td bgcolor=\"#000000\"><table width=\"100%\"  border=\"0\" cellspacing=\"1\" "
                          "cellpadding=\"3\">");
}

QString TagFramedTableEnd() { return QStringLiteral("</table></tr></table>"); }

QString TagHeaderRowBegin() { return QStringLiteral("<tr bgcolor=\"#CCFFCC\" height=\"25\">"); }

QString TagRowEnd() { return QStringLiteral("</tr>"); }

QString CaptionRow(const QString &left, const QString &right)
{
    return QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td align=\"left\"><font face=\"Arial\" size=\"3\"><b>") +
           XmlEscape(left) + QStringLiteral("</td><td align=\"right\"><font face=\"Arial\" size=\"3\"><b>") +
           XmlEscape(right) + QStringLiteral("</td></tr>");
}

QString TagCaptionLine(const QString &left, const QString &right)
{
    return CaptionRow(left, right) + QStringLiteral("<tr><td colspan=\"2\"><hr size=\"2\" noshade></td></tr></table>");
}

}  // namespace havrion
