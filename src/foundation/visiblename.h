#pragma once
// A name as a message shows it. A file or folder name on disk may hold control characters
// (a line break, a tab, a carriage return) that a message would otherwise break a line on,
// hide, or show as a stray letter; each is shown by its visible sign instead (CR as "␍",
// LF as "␊", TAB as "␉"), and the other control characters as "<U+0085>".

#include <QString>

namespace havrion {

QString VisibleName(const QString &name);

}  // namespace havrion
