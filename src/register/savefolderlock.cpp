#include "register/savefolderlock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <memory>

#include "register/registertexts.h"

namespace havrion {

namespace {

struct HeldLock {
    QString folder;
    std::unique_ptr<QLockFile> file;
};

HeldLock &heldLock()
{
    static HeldLock held;
    return held;
}

QString cleanFolder(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

Outcome LockSaveFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    QDir().mkpath(folder);
    const QString path = cleanFolder(folder);
    HeldLock &held = heldLock();
    if (held.file && held.folder == path)
        return {};
    auto lock = std::make_unique<QLockFile>(path + QLatin1Char('/') + QLatin1String(SaveFolderLockFileName));
    // A run holds its folder for hours: only a lock whose process is gone is stale, never
    // one that is merely old.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError)
            return Fail(registertexts::SaveFolderInUse.arg(QDir::toNativeSeparators(path)));
        // No lock can be written here; the run goes on as before.
        return {};
    }
    held.file = std::move(lock);
    held.folder = path;
    return {};
}

void UnlockSaveFolder()
{
    HeldLock &held = heldLock();
    held.file.reset();
    held.folder.clear();
}

}  // namespace havrion
