#pragma once
// File helpers of the feed model.

#include <QByteArray>
#include <QString>

#include <functional>

#include "platform/result.h"
#include "platform/safesave.h"

namespace havrion {

// Writes the bytes as the whole file through a save file (a failed write leaves the old
// file as it was); on failure the reason with the path.
Outcome WriteWholeFile(const QString &fileName, const QByteArray &bytes);

// WriteWholeFile for contents made piece by piece (see SaveFileInPieces).
Outcome WriteFileInPieces(const QString &fileName, const std::function<void(const SavePieceWriter &)> &produce);

// The bytes with a UTF-8 byte-order mark in front (none is added twice).
QByteArray WithUtf8Bom(const QByteArray &utf8);

}  // namespace havrion
