#include "platform/userfilesize.h"
#include "platform/platformtexts.h"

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
    return Fail(platformtexts::BestandTeGroot.arg(QDir::toNativeSeparators(fileName))
                    .arg((info.size() + mb - 1) / mb)
                    .arg(MaxUserFileBytes / mb));
}

}  // namespace havrion
