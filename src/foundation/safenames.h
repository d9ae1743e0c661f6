#pragma once
// Checks for names that become part of a path (stables, horses, feed lists,
// brands, analysis codes): checked before anything is written.

#include <QString>

namespace havrion {

// Not empty, no "/" or "\", no control character, no lone UTF-16 surrogate, no
// leading ".". When the
// name is refused and why is given, *why tells the reason.
bool IsSafeFileName(const QString &name, QString *why = nullptr);

// The longest file name the file system takes, in bytes of the encoded name.
inline constexpr int FileNameLimitBytes = 255;
// Room kept beside a typed name for what the program adds to make its files: the
// extension, and the report word, date and number of the report files named after it.
inline constexpr int NameFileRoomBytes = 64;

// True when a file name made of the name and `reserved` more bytes (an extension) stays
// within FileNameLimitBytes; otherwise false and, when why is given, the reason
// ("The name is too long ...").
bool FitsInFileName(const QString &name, int reserved, QString *why = nullptr);

// The rules for a name as it is typed (a new or renamed stable, horse or feed list):
// IsSafeFileName, and FitsInFileName with NameFileRoomBytes.
bool IsSafeNewName(const QString &name, QString *why = nullptr);

// True when path lies below folder (after resolving ".." and symbolic links of
// the parts that exist). The folder itself does not count as inside.
bool IsInsideFolder(const QString &path, const QString &folder);

}  // namespace havrion
