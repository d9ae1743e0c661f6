#include "feeds_xml/feedfiles.h"
#include "platform/safesave.h"

namespace havrion {

bool WriteWholeFile(const QString &fileName, const QByteArray &bytes, QString *error)
{
    const SaveResult saved = SaveFileBytes(fileName, bytes, SaveKind::UserData);
    if (!saved && error)
        *error = QStringLiteral("Cannot write %1: %2").arg(fileName, saved.reason);
    return saved.ok;
}

QByteArray WithUtf8Bom(const QByteArray &utf8)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    return utf8.startsWith(bom) ? utf8 : bom + utf8;
}

}  // namespace havrion
