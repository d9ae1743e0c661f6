/*
 * Chooses a picture by testing candidates on disk in order of preference and returns the first
 * that is a regular file, or an empty text. Callers therefore get no path that was missing at the
 * time of the call, though a file can still vanish afterwards.
 */
#include "horses/horsepicture.h"

#include <QDir>
#include <QFileInfo>

namespace havrion {

QString HorsePictureFile(const QString &keptFile, const QString &breedName, const QString &imagesFolder)
{
    if (!keptFile.isEmpty() && QFileInfo(keptFile).isFile())
        return keptFile;
    // Without this test an empty breed would look for a file named just ".jpg".
    if (breedName.trimmed().isEmpty())
        return QString();
    const QString breedPicture = QDir(imagesFolder).filePath(breedName + QStringLiteral(".jpg"));
    return QFileInfo(breedPicture).isFile() ? breedPicture : QString();
}

QString BreedPictureFile(const QString &breedImageFileName, const QString &imagesFolder)
{
    const QDir folder(imagesFolder);
    if (!breedImageFileName.trimmed().isEmpty()) {
        const QString own = folder.filePath(breedImageFileName);
        if (QFileInfo(own).isFile())
            return own;
    }
    const QString standIn = folder.filePath(QStringLiteral("cavehorse.jpg"));
    return QFileInfo(standIn).isFile() ? standIn : QString();
}

}  // namespace havrion
