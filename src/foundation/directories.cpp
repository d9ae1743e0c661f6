/*
 * Derives the program's folder paths and makes the missing ones as they are asked for. The user
 * branch hangs under documentsFolder() and a name taken from the program file, the shared branch
 * under dataFolder(). Paths are joined as plain text, so a function that adds a folder also adds
 * the closing slash the next one builds on.
 */
#include "foundation/directories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/knownfolders.h"

namespace havrion {

const QString kResourcesFolderName = QStringLiteral("Resources");
const QString kImagesFolderName = QStringLiteral("Images");
const QString kFeedsFolderName = QStringLiteral("Feeds");
const QString kSaveFolderName = QStringLiteral("Save");

namespace {

// A failed mkpath goes unreported: the path comes back either way.
QString created(const QString &folder)
{
    // made only when it is not there: making a path tries every folder of it
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    return folder;
}

}  // namespace

QString ProductFolderName(const QString &programFile)
{
    const QString name = QFileInfo(programFile).fileName();
    if (name.toUpper().contains(QLatin1String("HAVRION")))
        return QStringLiteral("Havrion");
    // Tool.v2.exe gives Tool.
    return name.section(QLatin1Char('.'), 0, 0);
}

QString ProductFolderName()
{
    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    return ProductFolderName(program.isEmpty() ? QStringLiteral("havrion") : program);
}

QString UserDataFolder()
{
    const QString documents = documentsFolder();
    if (documents.isEmpty())
        return {};
    return created(documents + ProductFolderName() + QLatin1Char('/'));
}

QString CommonDataFolder() { return created(dataFolder()); }

QString ProgramFilesFolder() { return programFolder(); }

QString UserTempFolder()
{
    // An empty user folder stays empty, or temp/ would be made relative to the current directory.
    const QString user = UserDataFolder();
    return user.isEmpty() ? QString() : created(user + QStringLiteral("temp/"));
}

QString CommonResourcesFolder() { return created(CommonDataFolder() + kResourcesFolderName + QLatin1Char('/')); }

QString CommonImagesFolder() { return created(CommonDataFolder() + kImagesFolderName + QLatin1Char('/')); }

}  // namespace havrion
