#include "horses/horsepicture.h"

#include <QDir>
#include <QFileInfo>

namespace havrion {

QString HorsePictureFile(const QString &keptFile, const QString &breedName, const QString &imagesFolder)
{
    if (!keptFile.isEmpty() && QFileInfo(keptFile).isFile())
        return keptFile;
    if (breedName.trimmed().isEmpty())
        return QString();
    const QString breedPicture = QDir(imagesFolder).filePath(breedName + QStringLiteral(".jpg"));
    return QFileInfo(breedPicture).isFile() ? breedPicture : QString();
}

}  // namespace havrion
