#include "platform/userfilesize.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace havrion {

Outcome CheckUserFileSize(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() <= MaxUserFileBytes)
        return {};
    constexpr qint64 mb = 1024 * 1024;
    return Fail(QStringLiteral("%1 is not read: it holds %2 MB, far more than any file of the program (at most %3 MB). "
                               "Choose another file.")
                    .arg(QDir::toNativeSeparators(fileName))
                    .arg((info.size() + mb - 1) / mb)
                    .arg(MaxUserFileBytes / mb));
}

}  // namespace havrion
