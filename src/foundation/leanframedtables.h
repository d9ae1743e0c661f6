#pragma once
// The page as the program's own viewer shows it: each framed table (TagFramedTableBegin,
// htmlfragments.h) written as one table whose black background shows between its cells.
// The viewer draws the same page, a column line here and there a pixel aside, for about
// half the layout work: it lays out a table inside a table's cell again for every width
// it tries. The page's files and what is copied, mailed
// or stored keep the framed form. A page whose framed tables are not closed as written
// comes back as it stands.

#include <QString>

class QTextDocument;

namespace havrion {

QString LeanFramedTables(const QString &html);

// The page as it is printed: each table whose black background draws its lines (the lean
// form above, as the program's viewer holds a page) draws them as cell borders instead. On
// paper a row that does not fit a page goes to the next one, and the gap it leaves in its
// table would show that background as a black bar at the foot of the one page and the head
// of the next.
void PrintedFramedTables(QTextDocument &document);

// A printed table row stays whole on one page: a row that does not fit at the foot of a
// page goes to the next one instead of being cut across the two (a row no page can hold
// is still cut).
void KeepTableRowsWhole(QTextDocument &document);

}  // namespace havrion
