#include "foundation/webservice.h"

#include <QDir>
#include <QXmlStreamReader>

#include "foundation/foundationtexts.h"
#include "foundation/webaddresses.h"
#include "platform/safesave.h"

namespace havrion {
namespace {

// The reply of a request that could not be made because the user number does
// not fit the address token.
HttpReply refusedUserNumber(qint64 userNumber)
{
    HttpReply reply;
    reply.error = UserNumberTooLongText(userNumber);
    return reply;
}

}  // namespace

void ApplyWebServiceSettings(HttpClient &http)
{
    const WebServiceSettings &settings = webServiceSettings();
    http.setTimeout(settings.timeoutSeconds * 1000);
    http.setDeadline(settings.deadlineSeconds * 1000);
    http.setReplyLimit(HttpReplyKind::Feed, qint64(settings.maxFeedReplyKB) * 1024);
    http.setReplyLimit(HttpReplyKind::List, qint64(settings.maxListReplyKB) * 1024);
    http.setReplyLimit(HttpReplyKind::Picture, qint64(settings.maxPictureReplyKB) * 1024);
}

Outcome NonEmptyReply(const QByteArray &body)
{
    if (!body.trimmed().isEmpty())
        return {};
    return Fail(foundationtexts::AntwoordLeeg);
}

Outcome WellFormedXmlReply(const QByteArray &body)
{
    QXmlStreamReader reader(body);
    bool sawElement = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            sawElement = true;
    }
    if (!reader.hasError() && sawElement)
        return {};
    return Fail(reader.hasError()
                    ? foundationtexts::AntwoordGeenGeldigeXml.arg(reader.lineNumber()).arg(reader.errorString())
                    : foundationtexts::AntwoordZonderXml);
}

Outcome DownloadToFile(HttpClient &http, const QString &url, const QString &fileName, const ReplyValidator &validator)
{
    const auto fail = [](const QString &text) { return Outcome(Fail(text)); };
    const HttpReply reply = http.get(url);
    if (!reply.ok)
        return fail(reply.error);
    if (validator) {
        if (const Outcome accepted = validator(reply.body); !accepted)
            return fail(
                foundationtexts::AntwoordNietGebruikt.arg(url, accepted.error(), QDir::toNativeSeparators(fileName)));
    }
    const Outcome saved = SaveFileBytes(fileName, reply.body, SaveKind::UserData);
    if (!saved)
        return fail(foundationtexts::KanBestandNietSchrijven.arg(QDir::toNativeSeparators(fileName), saved.error()));
    return {};
}

bool ProbeWebService(HttpClient &http) { return FetchFeedAnalysisList(http).ok; }

HttpReply FetchFeedAnalysisList(HttpClient &http) { return http.get(FeedAnalysisListURL()); }

HttpReply FetchFeedAnalysisList(HttpClient &http, const QString &serverRoot)
{
    return http.get(serverRoot + QStringLiteral("feedanalysis/getall/"));
}

Outcome SaveFeedCompanyAnalyses(HttpClient &http, const QString &folder)
{
    return DownloadToFile(http, FeedAnalysisListURL(), QDir(folder).filePath(QStringLiteral("FeedCompanyAnalyses.xml")),
                          WellFormedXmlReply);
}

HttpReply DownloadFeedAnalysis(HttpClient &http, qint64 userNumber, const QString &analysisId)
{
    const QString url = FeedAnalysisDownloadURL(userNumber);
    if (url.isEmpty())
        return refusedUserNumber(userNumber);
    return http.postForm(url, {HttpFormField::text(QStringLiteral("analysis_id"), analysisId)}, HttpReplyKind::Feed);
}

HttpReply FetchUserFeedList(HttpClient &http, qint64 userNumber, const QString &version)
{
    const QString url = UserFeedListURL(userNumber, version);
    return url.isEmpty() ? refusedUserNumber(userNumber) : http.get(url);
}

HttpReply FetchOrderedFeed(HttpClient &http, qint64 userNumber, const QString &feedNumber)
{
    HttpReply reply = http.get(Get_URL_DownloadVendrelFeed(userNumber, feedNumber), HttpReplyKind::Feed);
    if (reply.ok && reply.body.contains("<error>")) {
        reply.ok = false;
        reply.error =
            foundationtexts::VoederNietGeleverd.arg(feedNumber, QString::fromUtf8(reply.body).simplified().left(200));
    }
    return reply;
}

HttpReply FetchBrandList(HttpClient &http) { return http.get(BrandListURL()); }

HttpReply FetchVersionFile(HttpClient &http)
{
    return http.get(VendrelGeneralResourceURL(QString::fromLatin1(VersionFileName)));
}

QString VersionOfCountry(const QString &versionFile, int country)
{
    const QString key = QStringLiteral("*%1=").arg(country);
    const qsizetype at = versionFile.indexOf(key);
    if (at < 0)
        return {};
    const qsizetype start = at + key.size();
    const qsizetype end = versionFile.indexOf(QLatin1Char('*'), start);
    return versionFile.mid(start, end < 0 ? -1 : end - start).trimmed();
}

}  // namespace havrion
