#pragma once
// Which picture file a horse shows: the file it keeps (chosen in the picture dialog or
// found before) when that file exists, else its breed's picture in the images folder
// ("<breed>.jpg") when the horse has a breed and that file exists, else none.

#include <QString>

namespace havrion {

QString HorsePictureFile(const QString &keptFile, const QString &breedName, const QString &imagesFolder);

// The picture a horse takes when its breed is chosen with the breed's picture asked for:
// the breed's own picture file in the images folder when it is there, else the stand-in
// "cavehorse.jpg" when that is there, else none (empty), so that no horse keeps the name
// of a picture that does not exist.
QString BreedPictureFile(const QString &breedImageFileName, const QString &imagesFolder);

}  // namespace havrion
