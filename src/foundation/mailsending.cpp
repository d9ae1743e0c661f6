/*
 * Hands a mail to the desktop's mail program and looks after the temporary attachment copies made
 * for it. SendMapi_RapWareMail is the full path: it sorts out unusable recipients, copies the
 * attachments under plain names and passes the message to the transport. TransportMail takes a
 * finished message and makes the same choice between a set transport and the built-in hand-over.
 * Both read the one transport slot, where an empty function stands for the built-in way. The
 * copies' folders go into a shared, mutex-guarded list that is emptied when the application object
 * goes.
 */
#include "foundation/mailsending.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>

#include "foundation/clock.h"
#include "foundation/directories.h"
#include "foundation/foundationtexts.h"

namespace havrion {

namespace {

Outcome handOverToMailProgram(const MailMessage &message)
{
    // Both checks come before the hand-over, so that a missing program or a missing mailto:
    // handler gives its own reason.
    if (QStandardPaths::findExecutable(kMailProgram).isEmpty())
        return Fail(foundationtexts::NietGevonden.arg(kMailProgram));
    // Is a mail program registered for mailto: addresses?
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
    // Empty output counts as "no handler" even when the query ended normally.
    if (!query.waitForFinished(10000) || query.exitStatus() != QProcess::NormalExit ||
        query.readAllStandardOutput().trimmed().isEmpty()) {
        if (query.state() != QProcess::NotRunning) {
            // Reached with a running process only after the ten second wait ran out; it is ended
            // here, with up to a second to go, before the QProcess object is destroyed.
            query.kill();
            query.waitForFinished(1000);
        }
        return Fail(foundationtexts::GeenMailprogramma);
    }
    return HandOverMail(message);
}

MailTransport &transportSlot()
{
    static MailTransport transport;
    return transport;
}

QMutex &tempMutex()
{
    static QMutex mutex;
    return mutex;
}

QStringList &tempFiles()
{
    static QStringList files;
    return files;
}

void removeAtExit() { RemoveTemporaryMailFiles(); }

}  // namespace

void SetMailTransport(MailTransport transport) { transportSlot() = std::move(transport); }

Outcome TransportMail(const MailMessage &message)
{
    // The first address that fails ends the call, before any transport has seen the message.
    for (const QString &address : message.Recipients)
        if (!IsPlainMailAddress(address))
            return Fail(foundationtexts::AddressLeftOut + address);
    const MailTransport &transport = transportSlot();
    return transport ? transport(message) : handOverToMailProgram(message);
}

namespace {

// Runs of characters other than ASCII letters and digits as one "_", none at either end.
QString safeStem(const QString &text)
{
    // "Feed, plan (2)" becomes "Feed_plan_2": the comma gives "_", the space after it adds none,
    // and the "_" from the closing bracket is chopped at the end.
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
            out += c;
        else if (!out.isEmpty() && !out.endsWith(QLatin1Char('_')))
            out += QLatin1Char('_');
    }
    while (out.endsWith(QLatin1Char('_')))
        out.chop(1);
    return out;
}

}  // namespace

QString MailAttachmentName(const QString &fileName, const QDate &date)
{
    const QFileInfo info(fileName);
    QString stem = safeStem(info.completeBaseName()).left(60);
    // The cut at 60 characters can fall just behind a "_", which would double up with the one
    // before the date.
    while (stem.endsWith(QLatin1Char('_')))
        stem.chop(1);
    if (stem.isEmpty())
        stem = QStringLiteral("Havrion");
    // Only the part after the last dot is the suffix: "a.b.pdf" gives the stem "a_b" and the
    // suffix "pdf".
    const QString suffix = safeStem(info.suffix()).remove(QLatin1Char('_'));
    return stem + QLatin1Char('_') + date.toString(QStringLiteral("yyyy-MM-dd")) +
           (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

QStringList MailAttachmentCopies(const QStringList &files, const QDate &date)
{
    static int counter = 0;
    const QString base = UserTempFolder();
    if (base.isEmpty())
        return {};
    const QString folder =
        base + QStringLiteral("mailattach-%1-%2/").arg(QCoreApplication::applicationPid()).arg(++counter);
    // An earlier process with the same id may have left a folder of this name; its files would
    // otherwise mix with the new ones.
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder))
        return {};
    // Registered before the first copy, so the folder is removed at the end even when copying
    // fails halfway.
    RegisterTemporaryMailFile(folder);
    QStringList copies;
    for (const QString &file : files) {
        const QString name = MailAttachmentName(file, date);
        const QFileInfo made(name);
        QString target = folder + name;
        // "a b.pdf" and "a-b.pdf" both become "a_b_" plus the date; the second then gets "_2"
        // before its extension.
        for (int n = 2; QFileInfo::exists(target); ++n)
            target = folder + made.completeBaseName() + QStringLiteral("_%1").arg(n) +
                     (made.suffix().isEmpty() ? QString() : QLatin1Char('.') + made.suffix());
        if (QFile::copy(file, target))
            copies << target;
    }
    return copies;
}

Reported<bool> SendMapi_RapWareMail(const QString &Subject, const QString &Body, const QStringList &AttachmentFiles,
                                    const QStringList &RecepientEMail)
{
    Reported<bool> sent;
    MailMessage message;
    message.Subject = Subject;
    message.Body = Body;
    QStringList leftOut;
    for (const QString &address : RecepientEMail) {
        if (IsPlainMailAddress(address))
            message.Recipients << address;
        else
            leftOut << address;
    }
    if (!leftOut.isEmpty())
        sent.notices.warning(foundationtexts::AddressLeftOut + leftOut.join(QStringLiteral(", ")));
    QStringList existing;
    for (const QString &path : AttachmentFiles)
        if (QFileInfo(path).isFile())
            existing << path;
    // The mail program gets copies under names this program made, never a name as typed.
    message.Attachments = MailAttachmentCopies(existing, clock().today());

    const MailTransport &transport = transportSlot();
    const Outcome result = transport ? transport(message) : handOverToMailProgram(message);
    // The transport's own reason is not passed on: the user gets one fixed text for every failure.
    if (!result) {
        sent.notices.error(foundationtexts::Fout + QStringLiteral("! ") + foundationtexts::Email + QLatin1Char(' ') +
                           foundationtexts::DriverNotAvailable + QLatin1Char('\r') + foundationtexts::ContactForHelp);
        return sent;
    }
    sent.notices.information(foundationtexts::HandedOver);
    sent.value = true;
    return sent;
}

void RegisterTemporaryMailFile(const QString &path)
{
    QMutexLocker lock(&tempMutex());
    static bool hooked = false;
    // Without an application object the hook is left for a later call, and it is set once only.
    if (!hooked && QCoreApplication::instance()) {
        qAddPostRoutine(removeAtExit);
        hooked = true;
    }
    if (!tempFiles().contains(path))
        tempFiles() << path;
}

QStringList TemporaryMailFiles()
{
    QMutexLocker lock(&tempMutex());
    return tempFiles();
}

void RemoveTemporaryMailFiles()
{
    QMutexLocker lock(&tempMutex());
    // The mutex is held throughout and is not recursive, so nothing called from here may register
    // a file.
    for (const QString &path : std::as_const(tempFiles())) {
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    tempFiles().clear();
}

}  // namespace havrion
