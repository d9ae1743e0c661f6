#pragma once
// File helpers of the feed model.

#include <QByteArray>
#include <QString>

namespace havrion {

// Writes the bytes as the whole file through a save file (a failed write leaves the old
// file as it was). False and, when given, *error with the path and the reason on failure.
bool WriteWholeFile(const QString &fileName, const QByteArray &bytes, QString *error = nullptr);

// The bytes with a UTF-8 byte-order mark in front (none is added twice).
QByteArray WithUtf8Bom(const QByteArray &utf8);

}  // namespace havrion
