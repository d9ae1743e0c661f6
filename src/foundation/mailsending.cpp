#include "foundation/mailsending.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>

#include "foundation/usermessages.h"

namespace havrion {

namespace {

MailTransportResult handOverToMailProgram(const MailMessage &message)
{
    if (QStandardPaths::findExecutable(kMailProgram).isEmpty())
        return {false, QStringLiteral("%1 not found").arg(kMailProgram)};
    // Is a mail program registered for mailto: addresses?
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
    if (!query.waitForFinished(10000) || query.exitStatus() != QProcess::NormalExit ||
        query.readAllStandardOutput().trimmed().isEmpty()) {
        if (query.state() != QProcess::NotRunning) {
            query.kill();
            query.waitForFinished(1000);
        }
        return {false, QStringLiteral("no mail program is registered")};
    }
    QString why;
    const bool ok = HandOverMail(message, &why);
    return {ok, why};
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

bool SendMapi_RapWareMail(const QString &Subject, const QString &Body, const QStringList &AttachmentFiles,
                          const QStringList &RecepientEMail)
{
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
        userMessages().warning(MailSendTexts::AddressLeftOut + leftOut.join(QStringLiteral(", ")));
    for (const QString &path : AttachmentFiles)
        if (QFile::exists(path))
            message.Attachments << path;

    const MailTransport &transport = transportSlot();
    const MailTransportResult result = transport ? transport(message) : handOverToMailProgram(message);
    if (!result.handedOver) {
        userMessages().error(MailSendTexts::Fout + QStringLiteral("! ") + MailSendTexts::Email + QLatin1Char(' ') +
                             MailSendTexts::DriverNotAvailable + QLatin1Char('\r') + MailSendTexts::ContactForHelp);
        return false;
    }
    userMessages().information(MailSendTexts::HandedOver);
    return true;
}

void RegisterTemporaryMailFile(const QString &path)
{
    QMutexLocker lock(&tempMutex());
    static bool hooked = false;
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
    for (const QString &path : std::as_const(tempFiles())) {
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    tempFiles().clear();
}

}  // namespace havrion
