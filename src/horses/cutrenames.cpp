#include "horses/cutrenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "horses/savefolder.h"

namespace havrion {
namespace {

// `file` of `folder` when it is missing and the folder holds one file of that extension
// under another name: that file takes the name.
bool settleRenamedFile(const QString &folder, const QString &file)
{
    if (file.isEmpty())
        return false;
    const QFileInfo wanted(file);
    if (wanted.isFile())
        return true;
    if (wanted.exists() || wanted.isSymLink())
        return false;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.") + wanted.suffix()},
                                                           QDir::Files | QDir::NoSymLinks);
    if (files.size() != 1)
        return false;
    return QFile::rename(files.first().absoluteFilePath(), file);
}

}  // namespace

bool SettleRenamedHorseFile(const SaveFolder &folder, const QString &stall, const QString &horse)
{
    return settleRenamedFile(folder.horseFolder(stall, horse), folder.horseFile(stall, horse));
}

bool SettleRenamedStableFile(const SaveFolder &folder, const QString &stall)
{
    return settleRenamedFile(folder.stableFolder(stall), folder.stableFile(stall));
}

}  // namespace havrion
