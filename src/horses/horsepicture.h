#pragma once
// Which picture file a horse shows: the file it keeps (chosen in the picture dialog or
// found before) when that file exists, else its breed's picture in the images folder
// ("<breed>.jpg") when the horse has a breed and that file exists, else none.

#include <QString>

namespace havrion {

QString HorsePictureFile(const QString &keptFile, const QString &breedName, const QString &imagesFolder);

}  // namespace havrion
