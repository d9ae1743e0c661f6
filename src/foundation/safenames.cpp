/*
 * Decides whether a text can serve as a file name and whether a path lies below a folder. The name
 * checks stack: the rules on content run first, then the length in bytes, and the first refusal is
 * the one handed back. They look at the text alone, while the folder check goes to the disk,
 * because it resolves links before it compares.
 */
#include "foundation/safenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/foundationtexts.h"
#include "foundation/visiblename.h"

namespace havrion {

Outcome IsSafeFileName(const QString &name)
{
    // A refused name is quoted as a message can show it (control characters made visible).
    auto refuse = [](const QString &reason) { return Outcome(Fail(reason)); };
    if (name.trimmed().isEmpty())
        return refuse(foundationtexts::NaamLeeg);
    if (name.startsWith(QLatin1Char('.')))
        return refuse(foundationtexts::NaamBegintMetPunt.arg(VisibleName(name)));
    // A lone surrogate names no character: such names would meet in one file name on disk.
    if (!name.isValidUtf16())
        return refuse(foundationtexts::NaamOngeldigTeken.arg(VisibleName(name)));
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return refuse(foundationtexts::NaamBevat.arg(VisibleName(name), c));
        if (c.category() == QChar::Other_Control)
            return refuse(foundationtexts::NaamStuurteken.arg(VisibleName(name)));
    }
    return {};
}

Outcome FitsInFileName(const QString &name, int reserved)
{
    // The limit counts encoded bytes, not characters: in UTF-8 an "é" takes two. With 64 bytes
    // reserved, 255 - 64 = 191 remain, and a name of exactly 191 bytes still passes.
    const qsizetype bytes = QFile::encodeName(name).size();
    const qsizetype most = FileNameLimitBytes - reserved;
    if (bytes <= most)
        return {};
    return Fail(foundationtexts::NaamTeLang.arg(bytes).arg(most));
}

Outcome IsSafeFileNameOfRoom(const QString &name, int reserved)
{
    if (Outcome safe = IsSafeFileName(name); !safe)
        return safe;
    return FitsInFileName(name, reserved);
}

Outcome IsSafeNewName(const QString &name) { return IsSafeFileNameOfRoom(name, NameFileRoomBytes); }

namespace {

// The absolute, clean path with symbolic links resolved for the longest part that exists.
QString resolved(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    // canonicalFilePath gives an empty text for a missing path, so missing parts are moved to rest
    // one by one. If only /a exists, /a/b/c ends as existing "/a" and rest "/b/c".
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            break;
        rest = existing.mid(slash) + rest;
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}

}  // namespace

bool IsInsideFolder(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString p = resolved(path);
    QString f = resolved(folder);
    // Without the closing slash, /data/Save2 would count as inside /data/Save. The root already
    // ends in one and gets no second.
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return p.startsWith(f) && p.size() > f.size();
}

}  // namespace havrion
