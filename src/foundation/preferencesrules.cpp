/*
 * Turns dialog values into register entries, questions, checked proxy settings and files. It keeps
 * no state of its own and works on its arguments, the preferences and proxy settings in force, and
 * the environment. The register is passed by value, so a caller must take the list
 * RegisterWithTreatmentEntry returns and hand that to SaveTreatmentRegister. Functions that can
 * fail return an Outcome or Result whose error is a text for the user.
 */
#include "foundation/preferencesrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/componenttext.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/proxyparams.h"
#include "foundation/textroutines.h"
#include "platform/safesave.h"

namespace havrion {

QString BuildTreatmentEntry(const QStringList &names, const QStringList &comments)
{
    QString entry;
    // The names set the length: names A, B with the single comment x give "A%x#B%#", and surplus
    // comments are dropped.
    for (qsizetype i = 0; i < names.size(); ++i)
        entry += names[i] + QLatin1Char('%') + (i < comments.size() ? comments[i] : QString()) + QLatin1Char('#');
    return entry;
}

QStringList RegisterWithTreatmentEntry(QStringList treatmentRegister, int type, const QStringList &names,
                                       const QStringList &comments)
{
    // Only a list without elements counts as no comments; one holding a single empty string still
    // rewrites the entry.
    if (type < 0 || comments.isEmpty())
        return treatmentRegister;
    // Types without an entry yet get "%#", the same text BuildTreatmentEntry gives for one empty
    // name. A register of 1 entry and type 3 grows to 4, so the index below is always in range.
    while (treatmentRegister.size() <= type)
        treatmentRegister.append(QStringLiteral("%#"));
    treatmentRegister[type] = BuildTreatmentEntry(names, comments);
    return treatmentRegister;
}

QString SaveTreatmentRegisterQuestion(const QString &fileName)
{
    return foundationtexts::Opslaan + QLatin1Char(' ') + LowerFirst(foundationtexts::InformatieBehandeling) +
           QStringLiteral(" ->\r") + fileName + QStringLiteral(" ?");
}

Outcome SaveTreatmentRegister(const QString &fileName, const QStringList &treatmentRegister)
{
    QByteArray bytes;
    for (const QString &line : treatmentRegister)
        bytes += line.toUtf8() + "\r\n";
    // The three bytes in front are the UTF-8 byte order mark; an empty register still writes a
    // file holding just these.
    const Outcome saved = SaveFileBytes(fileName, QByteArray("\xEF\xBB\xBF") + bytes);
    if (!saved)
        return Fail(CannotWriteMessage(fileName, saved.error()));
    return {};
}

QList<QPair<QString, QString>> DiagnosticFolders()
{
    const TPreferences &p = preferences();
    const QString save = QStringLiteral("\"Save\"");
    return {
        {QStringLiteral("My Documents folder"), TPreferences::UserMyDocumentsFolder()},
        {QStringLiteral("Default ") + save + QStringLiteral(" folder"), p.DefaultSaveDirectory()},
        {QStringLiteral("Active ") + save + QStringLiteral(" folder"), p.ActiveSaveDirectory()},
        {QStringLiteral("Current feed storage folder"), p.FeedsDirectory()},
        {QStringLiteral("Default backup folder"), p.DefaultBackupDirectory()},
        {QStringLiteral("Havrion executable folder"), TPreferences::ProgramFolder()},
        {QStringLiteral("Common documents folder"), TPreferences::CommonDocumentsFolder()},
        {QStringLiteral("Havrion resources folder"), TPreferences::ResourcesDirectory()},
        {QStringLiteral("Havrion images folder"), TPreferences::Imagesdirectory()},
        {QStringLiteral("Havrion logos folder"), TPreferences::Logosdirectory()},
        {QStringLiteral("User application data folder"), TPreferences::UserAppDataFolder()},
    };
}

QString TestStorageFolder(const QString &folder)
{
    const QString n = LowerFirst(foundationtexts::Niet);
    const QString b = LowerFirst(foundationtexts::Beschikbaar);
    // The name is appended directly, so the folder must end in a separator: "/data/" gives
    // "/data/test.txt", but "/data" gives "/datatest.txt".
    const QString fileName = folder + QStringLiteral("test.txt");
    QFile file(fileName);
    // QFile buffers its writes, so a full disk may show up only at the flush; without it the test
    // could report success too early.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(folder.toUtf8()) == folder.toUtf8().size() && file.flush();
    // Closed before the removal, because Windows does not delete a file that is still open.
    file.close();
    if (!written) {
        QFile::remove(fileName);
        return QStringLiteral("Path ") + n + QLatin1Char(' ') + b + QStringLiteral(":\r\r") + folder;
    }
    // A file that is already gone counts as success; only one that is still there and cannot be
    // removed is reported.
    if (QFileInfo::exists(fileName) && !QFile::remove(fileName))
        return foundationtexts::Fout + QStringLiteral("! Path ") + n + QLatin1Char(' ') + b + QStringLiteral(":\r\r") +
               folder;
    return foundationtexts::Resultaat + QStringLiteral(" OK. Path ") + b + QStringLiteral(":\r\r") + folder;
}

bool ProxyFieldsAreDefaults(const QString &server, const QString &port, const QString &user, const QString &password)
{
    // The comparison is exact, without trimming: with a default port of 80, " 80" and "080" both
    // count as different. Without user settings the answer is false, whatever the fields hold.
    const TProxyParams &d = DefaultProxyParams();
    return UserProxyParams() && password == d.ProxyPassWord() && server == d.ProxyServer() &&
           user == d.ProxyUserName() && port == QString::number(d.ProxyPort());
}

QString DeleteProxyQuestion(const TProxyParams &user)
{
    return foundationtexts::DeleteProxyQuestion + QStringLiteral("\r\r") + user.GetSettings() + QStringLiteral("\r\r") +
           foundationtexts::AreYouSure;
}

Result<TProxyParams> ProxyFromFields(const QString &server, const QString &port, const QString &user,
                                     const QString &password)
{
    bool ok = false;
    const int number = port.trimmed().toInt(&ok);
    // Empty text and text beyond the int range fail in toInt, while "65536" parses and is refused
    // by the range test. The message quotes the port as typed, untrimmed.
    if (!ok || number < 0 || number > 65535)
        return Fail(foundationtexts::GeenGeheelGetal.arg(port));
    // The constructor takes the password first; three of its four arguments are strings, so a swap
    // would still compile.
    return TProxyParams(password.trimmed(), number, server.trimmed(), user.trimmed());
}

QString InstallationUserName()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    return name;
}

Outcome WritePreferencesFile()
{
    const QString fileName = TPreferences::PreferenceFileName();
    // Both failures start with this text; a failed write adds its own reason on a further line.
    const QString head = foundationtexts::NotSaved + QLatin1Char('\r') + QDir::toNativeSeparators(fileName);
    // Nothing to write is no success: the file would keep what it held.
    if (!HasPreferences())
        return Fail(head);
    if (const Outcome written = preferences().WriteToFile(fileName); !written)
        return Fail(head + QLatin1Char('\r') + written.error());
    return {};
}

}  // namespace havrion
