#pragma once
// The page as the program's own viewer shows it: each framed table (TagFramedTableBegin,
// htmlfragments.h) written as one table whose black background shows between its cells.
// The viewer draws the same page, a column line here and there a pixel aside, for about
// half the layout work: it lays out a table inside a table's cell again for every width
// it tries. The page's files and what is copied, mailed
// or stored keep the framed form. A page whose framed tables are not closed as written
// comes back as it stands.

#include <QString>

namespace havrion {

QString LeanFramedTables(const QString &html);

}  // namespace havrion
