#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace havrion::test {

// The fresh temporary folder this test program runs in (HOME, XDG_* and TMPDIR lie below it).
QString testRoot();

// The bytes of a file; empty when it cannot be read.
inline QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes as the whole file; false when that failed.
inline bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace havrion::test
