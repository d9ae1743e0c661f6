#pragma once
// Checks for names that become part of a path (stables, horses, feed lists,
// brands, analysis codes): checked before anything is written.

#include <QString>

#include "platform/result.h"

namespace havrion {

// Not empty, no "/" or "\", no control character, no lone UTF-16 surrogate, no
// leading "."; a refused name comes with the reason.
Outcome IsSafeFileName(const QString &name);

// The longest file name the file system takes, in bytes of the encoded name.
inline constexpr int FileNameLimitBytes = 255;
// Room kept beside a typed name for what the program adds to make its files: the
// extension, and the report word, date and number of the report files named after it.
inline constexpr int NameFileRoomBytes = 64;

// Whether a file name made of the name and `reserved` more bytes (an extension) stays
// within FileNameLimitBytes; otherwise the reason ("The name is too long ...").
Outcome FitsInFileName(const QString &name, int reserved);

// IsSafeFileName, then FitsInFileName with `reserved` bytes: the first reason that refuses.
Outcome IsSafeFileNameOfRoom(const QString &name, int reserved);

// The rules for a name as it is typed (a new or renamed stable, horse or feed list):
// IsSafeFileName, and FitsInFileName with NameFileRoomBytes.
Outcome IsSafeNewName(const QString &name);

// True when path lies below folder (after resolving ".." and symbolic links of
// the parts that exist). The folder itself does not count as inside.
bool IsInsideFolder(const QString &path, const QString &folder);

}  // namespace havrion
