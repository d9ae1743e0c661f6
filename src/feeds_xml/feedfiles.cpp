#include "feeds_xml/feedfiles.h"
#include "platform/safesave.h"

namespace havrion {

Outcome WriteWholeFile(const QString &fileName, const QByteArray &bytes)
{
    const Outcome saved = SaveFileBytes(fileName, bytes, SaveKind::UserData);
    if (!saved)
        return Fail(QStringLiteral("Cannot write %1: %2").arg(fileName, saved.error()));
    return {};
}

QByteArray WithUtf8Bom(const QByteArray &utf8)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    return utf8.startsWith(bom) ? utf8 : bom + utf8;
}

}  // namespace havrion
