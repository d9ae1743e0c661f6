#pragma once
// The size limit for files the user chooses to be read (a feed list or stable to import,
// a horse file, a laboratory's analysis file). Each is read whole, and the largest the
// program writes stays below a few megabytes; a wrong choice (a film, a disk image, a
// file of hundreds of megabytes) would hold the program for minutes and take gigabytes.
// Such a file is refused before a byte of it is read.

#include <QtGlobal>

#include "platform/result.h"

class QString;

namespace havrion {

inline constexpr qint64 MaxUserFileBytes = qint64(64) * 1024 * 1024;

// Works when the file is no larger than MaxUserFileBytes (or cannot be looked at: the
// read that follows says why); else the reason, naming the file and both sizes.
Outcome CheckUserFileSize(const QString &fileName);

}  // namespace havrion
