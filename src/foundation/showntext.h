#pragma once
// Names and texts as the windows show them: a line of a damaged file's name (megabytes of it)
// is not laid out whole by a label, a title bar or the tree.

#include <QString>

namespace havrion {

// The most characters of one line of a title, a tree's row, a progress text or a field: more
// than any name the program makes, and as much as a screen of 1366 points shows in a line.
inline constexpr qsizetype ShownLineChars = 120;

// The text with each of its lines (ended by LF, CR or CR LF) longer than `lineChars` cut to
// that length: its beginning and its end around "…", as a message box shows a long line. A
// character of two halves is not cut in two.
QString ShownText(const QString &text, qsizetype lineChars = ShownLineChars);

}  // namespace havrion
