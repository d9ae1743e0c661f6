#include "feeds/feedfiles.h"

#include <QSaveFile>

namespace havrion {

bool WriteWholeFile(const QString &fileName, const QByteArray &bytes, QString *error)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString());
    return false;
}

QByteArray WithUtf8Bom(const QByteArray &utf8)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    return utf8.startsWith(bom) ? utf8 : bom + utf8;
}

}  // namespace havrion
