#pragma once
// Fixed HTML and XML pieces shared by the feed, feed-list and brand reports and
// by every XML file the program writes.
//
// The pages are plain HTML 4 (tables, font tags, a small style sheet) that the
// program's own viewer shows and prints, and that any browser opens.
// Routines taking text arguments treat them as data: they are escaped with
// XmlEscape (textroutines.h) before they are put into the page.

#include <QLatin1StringView>
#include <QString>

namespace havrion {

// The first line of every XML file the program writes.
inline constexpr QLatin1StringView XMLHeaderLine{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"};

// A complete page head with its style sheet, ending with the opening body tag.
// Its lines are separated by single CR characters.
inline constexpr QLatin1StringView HTMLPageHead{
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r"
    "<style type=\"text/css\">\r"
    "<!--\r"
    "table {border: 1px solid #000000; background-color:#FFFFFF;}\r"
    "th{font-family:Arial; font-size:11px; font-weight:bold;}\r"
    "td{font-family:Arial; font-size:11px; font-weight:bold;}\r"
    "-->\r"
    "</style>\r"
    "<style type=\"text/css\"> P.breakhere </style></head>\r"
    "<body bgcolor=\"#FFFFFF\">"};

// "<html><head>", the page head, a second style block and a second body tag.
// Browsers and the viewer show it as one page.
QString TagPageStart();
QString TagPageEnd();
// A full-width table whose grid lines are drawn by a black cell behind the
// inner table; the inner cells lie one pixel apart.
QString TagFramedTableBegin();
QString TagFramedTableEnd();
// The light green header row of a framed table.
QString TagHeaderRowBegin();
QString TagRowEnd();
// A full-width line with a bold caption on the left and one on the right
// over a 2-pixel rule. left and right are data (escaped).
QString TagCaptionLine(const QString &left, const QString &right);
// The caption table up to the end of its first row, without the rule and the
// closing table tag. left and right are data (escaped).
QString CaptionRow(const QString &left, const QString &right);

}  // namespace havrion
