#pragma once
// The one way the program writes a file: the new contents go to a temporary file in the
// same folder, which replaces the old file only when every byte was written, so a failed
// write (full disk, file-size limit, no permission) never destroys the previous file.
//
// Two kinds of file:
// - the user's data (horses, stables, feed lists, preferences, downloads kept for the
//   next start): written through QSaveFile, synced to disk before the rename;
// - regenerated files (report pages and their pictures, rebuilt from the model whenever
//   they are shown): the same temporary file and rename, without the disk sync. A file
//   that already holds the bytes is left alone, and one whose blocks already hold the new
//   contents is rewritten in place: no block is allocated, so a full disk or a size limit
//   cannot fail it half-way, and the file system does not free and flush a replaced file
//   on every report (on some file systems a rename over a file waits for the disk).
//
// A failure comes back as an Outcome whose error is the system's reason in plain words
// ("Er is geen ruimte meer op de schijf", "Het bestand is te groot"); CannotWriteMessage
// makes the usual sentence of it. The helper shows no message, the caller decides.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>

#include "platform/result.h"

namespace havrion {

enum class SaveKind {
    UserData,     // synced to disk before it replaces the old file
    Regenerated,  // not synced; replaced atomically, or rewritten within its own blocks
};

// Replaces fileName with bytes. permissions, when given, are set on the temporary file
// before anything is written into it (and so on the file that replaces the old one).
// A failure's error is the system's reason.
Outcome SaveFileBytes(const QString &fileName, const QByteArray &bytes, SaveKind kind = SaveKind::UserData,
                      QFileDevice::Permissions permissions = {});

// Writes one piece of a file's contents; false when it could not be written.
using SavePieceWriter = std::function<bool(QByteArrayView piece)>;

// SaveFileBytes for contents made piece by piece, so that a large file is never whole in
// memory: produce hands every piece to the writer it is given, in order. When a piece
// cannot be written the writer returns false for it and every later one, and the old
// file stays. A user's data file calls produce only once its temporary file is made (and
// given its permissions): a save that fails before that never calls it.
Outcome SaveFileInPieces(const QString &fileName, const std::function<void(const SavePieceWriter &)> &produce,
                         SaveKind kind = SaveKind::UserData, QFileDevice::Permissions permissions = {});

// "Cannot write <file>: <reason>", the file in native separators.
QString CannotWriteMessage(const QString &fileName, const QString &reason);

// The system's reason for an errno value, in plain words: the common reasons in the
// program's language, any other in the system's own text.
QString SystemErrorText(int errnum);

}  // namespace havrion
