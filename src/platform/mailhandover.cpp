#include "platform/mailhandover.h"
#include "platform/platformtexts.h"

#include <QFileInfo>
#include <QProcess>
#include <QSet>

namespace havrion {

const QString kMailProgram = QStringLiteral("xdg-email");

bool IsPlainMailAddress(const QString &address)
{
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at <= 0 || at != address.lastIndexOf(QLatin1Char('@')) || at == address.size() - 1)
        return false;
    if (address.startsWith(QLatin1Char('-')))
        return false;
    static const QString forbidden = QStringLiteral(" \t\"'<>()[]\\:;?&%#,=/`$*|{}");
    for (const QChar c : address) {
        if (c.category() == QChar::Other_Control || c.isSpace() || forbidden.contains(c))
            return false;
    }
    const QString host = address.mid(at + 1);
    return !host.startsWith(QLatin1Char('.')) && !host.endsWith(QLatin1Char('.')) &&
           !host.contains(QStringLiteral(".."));
}

Result<QStringList> MailProgramArguments(const MailMessage &message)
{
    for (const QString &address : message.Recipients) {
        if (!IsPlainMailAddress(address))
            return Fail(platformtexts::GeenMailadres.arg(address));
    }
    QStringList args{QStringLiteral("--utf8")};
    if (!message.Subject.isEmpty())
        args << QStringLiteral("--subject") << message.Subject;
    if (!message.Body.isEmpty())
        args << QStringLiteral("--body") << message.Body;
    QSet<QString> attached;
    for (const QString &path : message.Attachments) {
        const QFileInfo info(path);
        if (path.isEmpty() || !info.isFile())
            continue;
        const QString absolute = info.absoluteFilePath();
        if (attached.contains(absolute))
            continue;
        attached.insert(absolute);
        args << QStringLiteral("--attach") << absolute;
    }
    for (const QString &address : message.Recipients)
        args << QStringLiteral("--to") << address;
    return args;
}

Outcome HandOverMail(const MailMessage &message)
{
    const Result<QStringList> args = MailProgramArguments(message);
    if (!args)
        return args.outcome();
    if (!QProcess::startDetached(kMailProgram, *args))
        return Fail(platformtexts::NietGestart.arg(kMailProgram));
    return {};
}

}  // namespace havrion
