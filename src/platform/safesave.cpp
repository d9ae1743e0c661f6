#include "platform/safesave.h"
#include "platform/platformtexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace havrion {

QString SystemErrorText(int errnum)
{
    using namespace platformtexts;
    switch (errnum) {
    case 0: return NietVolledigGeschreven;
    case ENOSPC: return GeenRuimteOpSchijf;
    case EDQUOT: return SchijfquotumOverschreden;
    case EFBIG: return BestandTeGrootVoorSysteem;
    case EACCES:
    case EPERM: return GeenToestemming;
    case EROFS: return AlleenLezen;
    case EIO: return InvoerUitvoerfout;
    case ENOENT: return BestaatNiet;
    case EEXIST: return BestaatAl;
    case ENOTDIR: return PadDeelGeenMap;
    case EISDIR: return IsEenMap;
    case ENAMETOOLONG: return NaamTeLang;
    case EMFILE:
    case ENFILE: return TeVeelOpenBestanden;
    case EBUSY:
    case ETXTBSY: return BestandInGebruik;
    case ELOOP: return TeVeelKoppelingen;
    case ESTALE: return NetwerkschijfWeg;
    default: break;
    }
    char buffer[256] = {};
    // The GNU strerror_r returns the text, which may or may not be in buffer.
    const char *text = strerror_r(errnum, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text ? text : buffer);
}

QString CannotWriteMessage(const QString &fileName, const QString &reason)
{
    return platformtexts::KanNietSchrijven.arg(QDir::toNativeSeparators(fileName), reason);
}

namespace {

// The reason of a failed call on a Qt file: errno when the call set it, else Qt's text.
QString reasonOf(const QFileDevice &file, int errnum)
{
    if (errnum != 0)
        return SystemErrorText(errnum);
    const QString text = file.errorString();
    if (text.isEmpty() || text == QLatin1String("Unknown error"))
        return SystemErrorText(0);
    return text;
}

// How much of a user's data file is written before its write-back to the disk is started.
constexpr qint64 WriteBackStep = 4 << 20;

// Starts writing a written range of the file to the disk, without waiting for it.
void startWriteBack(int fd, qint64 offset, qint64 length)
{
#ifdef Q_OS_LINUX
    if (fd >= 0)
        ::sync_file_range(fd, offset, length, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(fd);
    Q_UNUSED(offset);
    Q_UNUSED(length);
#endif
}

Outcome saveUserData(const QString &fileName, const std::function<void(const SavePieceWriter &)> &produce,
                     QFileDevice::Permissions permissions)
{
    QSaveFile file(fileName);
    // Unbuffered: every write reaches the system at once, so a full disk is seen at the
    // write that meets it, with its reason.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(reasonOf(file, errno));
    if (permissions && !file.setPermissions(permissions)) {
        const int errnum = errno;
        file.cancelWriting();
        return Fail(reasonOf(file, errnum));
    }
    bool writeFailed = false;
    int writeErrno = 0;
    qint64 fileSize = 0;
    qint64 handedToDisk = 0;
    const SavePieceWriter write = [&](QByteArrayView piece) {
        if (writeFailed)
            return false;
        qsizetype done = 0;
        while (done < piece.size()) {
            errno = 0;
            const qint64 written = file.write(piece.data() + done, piece.size() - done);
            if (written <= 0) {
                writeFailed = true;
                writeErrno = errno;
                return false;
            }
            done += qsizetype(written);
        }
        fileSize += done;
        // A large file goes to the disk while the rest is made, so that the sync before the
        // rename waits only for its last part. Only a start of the write-back: its errors, if
        // any, come from the sync.
        if (fileSize - handedToDisk >= WriteBackStep) {
            startWriteBack(file.handle(), handedToDisk, fileSize - handedToDisk);
            handedToDisk = fileSize;
        }
        return true;
    };
    produce(write);
    if (writeFailed) {
        file.cancelWriting();
        return Fail(reasonOf(file, writeErrno));
    }
    errno = 0;
    if (!file.commit())
        return Fail(reasonOf(file, errno));
    return {};
}

mode_t processUmask()
{
    static mode_t mask = 0;
    static std::once_flag once;
    std::call_once(once, [] {
        mask = umask(0);
        umask(mask);
    });
    return mask;
}

// A temporary file next to the target, then a rename over it; no sync.
Outcome saveRegenerated(const QString &fileName, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    QFileInfo info(fileName);
    // A link is followed, as QSaveFile does: the file it points at is replaced.
    const QString target = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    const QByteArray targetName = QFile::encodeName(target);
    QByteArray temporary = targetName + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return Fail(SystemErrorText(errno));

    mode_t mode = 0666 & ~processUmask();
    struct stat existing {};
    if (permissions) {
        const auto p = permissions;
        mode = ((p & QFileDevice::ReadOwner) ? S_IRUSR : 0) | ((p & QFileDevice::WriteOwner) ? S_IWUSR : 0) |
               ((p & QFileDevice::ExeOwner) ? S_IXUSR : 0) | ((p & QFileDevice::ReadGroup) ? S_IRGRP : 0) |
               ((p & QFileDevice::WriteGroup) ? S_IWGRP : 0) | ((p & QFileDevice::ExeGroup) ? S_IXGRP : 0) |
               ((p & QFileDevice::ReadOther) ? S_IROTH : 0) | ((p & QFileDevice::WriteOther) ? S_IWOTH : 0) |
               ((p & QFileDevice::ExeOther) ? S_IXOTH : 0);
    } else if (::stat(targetName.constData(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    }

    auto giveUp = [&](int errnum) {
        ::close(fd);
        ::unlink(temporary.constData());
        return Fail(SystemErrorText(errnum));
    };
    if (::fchmod(fd, mode) != 0)
        return giveUp(errno);
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return giveUp(errno);
        }
        if (written == 0)
            return giveUp(0);
        data += written;
        left -= written;
    }
    if (::close(fd) != 0) {
        const int errnum = errno;
        ::unlink(temporary.constData());
        return Fail(SystemErrorText(errnum));
    }
    if (::rename(temporary.constData(), targetName.constData()) != 0) {
        const int errnum = errno;
        ::unlink(temporary.constData());
        return Fail(SystemErrorText(errnum));
    }
    return {};
}

// A regenerated file that exists and whose allocated blocks hold the new bytes: left alone
// when it holds them already, else written over in place and cut to the new length. False
// when the file cannot be handled so (absent, not a single regular file, too small) or a
// write failed (only an input/output error can: no block is allocated); the caller then
// replaces it.
bool rewriteInPlace(const QString &fileName, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(fileName);
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat st {};
    const qsizetype size = bytes.size();
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || qint64(st.st_blocks) * 512 < size ||
        size == 0) {
        ::close(fd);
        return false;
    }
    bool same = st.st_size == size;
    if (same) {
        QByteArray old(size, Qt::Uninitialized);
        qsizetype got = 0;
        while (got < size) {
            const ssize_t n = ::pread(fd, old.data() + got, size_t(size - got), got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        same = got == size && old == bytes;
    }
    bool ok = true;
    if (!same) {
        qsizetype done = 0;
        while (ok && done < size) {
            const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(size - done), done);
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            done += ok ? n : 0;
        }
        if (ok && st.st_size > size)
            ok = ::ftruncate(fd, size) == 0;
    }
    return ::close(fd) == 0 && ok;
}

}  // namespace

Outcome SaveFileBytes(const QString &fileName, const QByteArray &bytes, SaveKind kind,
                      QFileDevice::Permissions permissions)
{
    if (fileName.isEmpty())
        return Fail(platformtexts::GeenBestandsnaam);
    if (kind == SaveKind::Regenerated) {
        if (!permissions) {
            const QFileInfo info(fileName);
            if (rewriteInPlace(info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath(), bytes))
                return {};
        }
        return saveRegenerated(fileName, bytes, permissions);
    }
    return saveUserData(
        fileName, [&bytes](const SavePieceWriter &write) { write(bytes); }, permissions);
}

Outcome SaveFileInPieces(const QString &fileName, const std::function<void(const SavePieceWriter &)> &produce,
                         SaveKind kind, QFileDevice::Permissions permissions)
{
    if (fileName.isEmpty())
        return Fail(platformtexts::GeenBestandsnaam);
    if (kind == SaveKind::UserData)
        return saveUserData(fileName, produce, permissions);
    QByteArray bytes;
    produce([&bytes](QByteArrayView piece) {
        bytes += piece;
        return true;
    });
    return saveRegenerated(fileName, bytes, permissions);
}

}  // namespace havrion
