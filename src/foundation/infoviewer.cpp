#include "foundation/infoviewer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/proxyparams.h"
#include "foundation/reportblocks.h"
#include "platform/httpclient.h"
#include "platform/knownfolders.h"

namespace havrion {

int ViewerWidth(int mainWindowWidth, int size, int designedWidth)
{
    static constexpr int kPercent[] = {25, 45, 80};
    if (size < 0 || size > 2)
        return designedWidth;
    // Exact integer arithmetic: no binary fraction decides a half.
    const long long n = static_cast<long long>(mainWindowWidth) * kPercent[size];
    long long q = n / 100;
    const long long r = n % 100;
    if (r > 50 || (r == 50 && (q % 2) != 0))
        ++q;
    return static_cast<int>(q);
}

bool IsTestPageAddress(const QString &address) { return address.contains(QLatin1String("TestPage")); }

QString LinkNotDevelopedMessage(const QString &address)
{
    return QStringLiteral("VisHelpScreenURL: Link not developed!") + QLatin1Char('\r') + address;
}

int HelpViewerWidth(const QString &address, const QString &nationalWebPage, int designedWidth)
{
    if (!nationalWebPage.isEmpty() && address.contains(nationalWebPage))
        return kNationalHelpViewerWidth;
    return designedWidth;
}

QString ViewerPageNotWrittenMessage(const QString &folder, const QString &reason)
{
    return foundationtexts::PaginaGeenTijdelijkBestand.arg(QDir::toNativeSeparators(folder), reason);
}

Result<QString> WriteViewerPage(const QString &temporaryFolder, const QString &html)
{
    QString folder = temporaryFolder;
    if (folder.isEmpty())
        return Fail(ViewerPageNotWrittenMessage(folder, foundationtexts::GeenTijdelijkeMap));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QTemporaryFile file(folder + QStringLiteral("temp-XXXXXX.html"));
    file.setAutoRemove(false);
    if (!file.open())
        return Fail(ViewerPageNotWrittenMessage(folder, file.errorString()));
    const QByteArray bytes = ReportFileBytes(html) + "\r\n";
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.remove();
        return Fail(ViewerPageNotWrittenMessage(folder, reason));
    }
    return file.fileName();
}

Result<QString> FetchViewerPage(const QString &temporaryFolder, const QString &address)
{
    HttpClient client;
    ApplyProxySettings(client);
    const HttpReply reply = client.get(address);
    if (!reply.ok)
        return Fail(foundationtexts::HelpPaginaNietOpgehaald.arg(address, reply.error));
    QString folder = temporaryFolder;
    if (folder.isEmpty())
        return Fail(ViewerPageNotWrittenMessage(folder, foundationtexts::GeenTijdelijkeMap));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QTemporaryFile file(folder + QStringLiteral("help-XXXXXX.html"));
    file.setAutoRemove(false);
    if (!file.open())
        return Fail(ViewerPageNotWrittenMessage(folder, file.errorString()));
    if (file.write(reply.body) != reply.body.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.remove();
        return Fail(ViewerPageNotWrittenMessage(folder, reason));
    }
    return file.fileName();
}

QString ProgressLogLine(int count, const QString &line) { return QString::number(count) + QStringLiteral(": ") + line; }

int PicturePanelWidth(int pictureWidth, int pictureHeight, int panelHeight, int currentWidth)
{
    if (pictureHeight <= 0)
        return currentWidth;
    return static_cast<int>(static_cast<long long>(pictureWidth) * panelHeight / pictureHeight);
}

QString BreedPictureFile(const QString &imagesFolder, int breedIndex)
{
    QString folder = imagesFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (breedIndex >= 0 && breedIndex < nationalTables().BreedWeights.size()) {
        const QString name = nationalTables().BreedWeights[breedIndex].BreedImageFileName;
        const bool plainName = !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
                               !name.contains(QLatin1Char('\\')) && !name.startsWith(QLatin1Char('.'));
        if (plainName) {
            const QString found = findFileIgnoringCase(folder, name);
            if (!found.isEmpty() && QFileInfo(found).isFile())
                return found;
        }
    }
    const QString standIn = findFileIgnoringCase(folder, QStringLiteral("cavehorse.jpg"));
    return !standIn.isEmpty() && QFileInfo(standIn).isFile() ? standIn : QString();
}

}  // namespace havrion
