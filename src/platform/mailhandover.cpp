/*
 * Checks a mail's addresses, turns the mail into an argument list and starts the mail program with
 * it. HandOverMail gets the list from MailProgramArguments, which lets an address through only by
 * IsPlainMailAddress; MailAddressRefusal uses the same test and then looks for the reason to show.
 */
#include "platform/mailhandover.h"
#include "platform/platformtexts.h"

#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <optional>

namespace havrion {

const QString kMailProgram = QStringLiteral("xdg-email");

namespace {

// The first character no plain address has, or nothing.
std::optional<QChar> foreignCharacter(const QString &address)
{
    // "@" is not in this list, because hasAddressForm counts it.
    static const QString forbidden = QStringLiteral(" \t\"'<>()[]\\:;?&%#,=/`$*|{}");
    for (const QChar c : address) {
        if (c.category() == QChar::Other_Control || c.isSpace() || forbidden.contains(c))
            return c;
    }
    return std::nullopt;
}

bool hasAddressForm(const QString &address)
{
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    // An index of -1 (no "@") and of 0 (nothing before it) both fail at <= 0; "a@b@c" fails
    // because the first "@" is at 1 and the last at 3.
    if (at <= 0 || at != address.lastIndexOf(QLatin1Char('@')) || at == address.size() - 1)
        return false;
    // The mail program could take a leading "-" for an option.
    if (address.startsWith(QLatin1Char('-')))
        return false;
    // A host without a dot passes, such as "jan@localhost".
    const QString host = address.mid(at + 1);
    return !host.startsWith(QLatin1Char('.')) && !host.endsWith(QLatin1Char('.')) &&
           !host.contains(QStringLiteral(".."));
}

// A character as the user can read it in a message: itself in quotes, a control
// character by its code.
QString shownCharacter(QChar c)
{
    if (c.isPrint())
        return QLatin1Char('"') + QString(c) + QLatin1Char('"');
    // A tab, for instance, is shown as U+0009.
    return QStringLiteral("U+") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

}  // namespace

bool IsPlainMailAddress(const QString &address) { return hasAddressForm(address) && !foreignCharacter(address); }

QString MailAddressRefusal(const QString &address)
{
    if (IsPlainMailAddress(address))
        return {};
    QString why;
    // Asked first, because "?" is also a forbidden character and would otherwise get the general
    // text.
    if (address.contains(QLatin1Char('?')))
        why = platformtexts::MailadresMetVraag;
    else if (const std::optional<QChar> c = foreignCharacter(address))
        why = platformtexts::TekenNietInMailadres.arg(shownCharacter(*c));
    else
        why = platformtexts::MailadresVorm;
    return platformtexts::GeenMailadres.arg(address) + QLatin1Char('\n') + why;
}

Result<QStringList> MailProgramArguments(const MailMessage &message)
{
    // One refused address stops the whole mail, before an argument is built.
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
        // The absolute path makes "a.pdf" and "./sub/../a.pdf" differ still, since it is not
        // cleaned of links; it does begin with "/", so a file named "-x" is not read as an option.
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
    // Success means only that the program started; how it ends is not seen here.
    if (!QProcess::startDetached(kMailProgram, *args))
        return Fail(platformtexts::NietGestart.arg(kMailProgram));
    return {};
}

}  // namespace havrion
