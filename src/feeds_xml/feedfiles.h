#pragma once
// File helpers of the feed model.

#include <QByteArray>
#include <QString>

#include "platform/result.h"

namespace havrion {

// Writes the bytes as the whole file through a save file (a failed write leaves the old
// file as it was); on failure the reason with the path.
Outcome WriteWholeFile(const QString &fileName, const QByteArray &bytes);

// The bytes with a UTF-8 byte-order mark in front (none is added twice).
QByteArray WithUtf8Bom(const QByteArray &utf8);

}  // namespace havrion
