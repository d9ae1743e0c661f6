#include "platform/saveleftovers.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace havrion {

namespace {
// The six characters the temporary name ends with (QSaveFile's and mkstemp's pattern).
constexpr int kTemporaryChars = 6;

bool isTemporaryChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool isLeftoverBytes(const QByteArray &name, const QByteArray &file)
{
    if (file.isEmpty() || name.size() != file.size() + 1 + kTemporaryChars || !name.startsWith(file) ||
        name.at(file.size()) != '.')
        return false;
    for (qsizetype i = file.size() + 1; i < name.size(); ++i)
        if (!isTemporaryChar(name.at(i)))
            return false;
    return true;
}
}  // namespace

bool IsSaveLeftoverName(const QString &name, const QString &fileName)
{
    return isLeftoverBytes(QFile::encodeName(name), QFile::encodeName(fileName));
}

int RemoveSaveLeftovers(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile())
        return 0;
    const QByteArray folder = QFile::encodeName(info.absolutePath()) + '/';
    const QByteArray file = QFile::encodeName(info.fileName());
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!isLeftoverBytes(name, file))
            continue;
        // A regular file only: never a folder, nor what a link points at.
        const QByteArray path = folder + name;
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.constData()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace havrion
