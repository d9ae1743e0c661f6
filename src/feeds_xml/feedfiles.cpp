#include "feeds_xml/feedfiles.h"
#include "foundation/foundationtexts.h"
#include "platform/safesave.h"

namespace havrion {

namespace {

Outcome withPath(const QString &fileName, const Outcome &saved)
{
    if (!saved)
        return Fail(foundationtexts::KanBestandNietSchrijven.arg(fileName, saved.error()));
    return {};
}

}  // namespace

Outcome WriteWholeFile(const QString &fileName, const QByteArray &bytes)
{
    return withPath(fileName, SaveFileBytes(fileName, bytes, SaveKind::UserData));
}

Outcome WriteFileInPieces(const QString &fileName, const std::function<void(const SavePieceWriter &)> &produce)
{
    return withPath(fileName, SaveFileInPieces(fileName, produce, SaveKind::UserData));
}

QByteArray WithUtf8Bom(const QByteArray &utf8)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    return utf8.startsWith(bom) ? utf8 : bom + utf8;
}

}  // namespace havrion
