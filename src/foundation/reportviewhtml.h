#pragma once
// The form of a stored report page that the program's report view shows. A report may
// set two tables side by side the way a web browser does: a table aligned left followed
// by one aligned right, each floating beside the other. Qt's rich text does not float
// tables and puts the second under the first; the view's form holds such a pair in one
// row of an outer table instead, so the page shows them beside each other. The stored,
// copied and mailed page keeps its own form.

#include <QString>

namespace havrion {

// The page with every pair of top-level tables (a table aligned "left" followed, with
// only white space between, by one aligned "right") made into a one-row outer table of
// the full width: each table in a cell as wide as the table was (its own width becomes
// the whole cell), a cell of the width left over between them. A page without such a
// pair comes back as it was.
QString ReportViewHtml(const QString &html);

}  // namespace havrion
