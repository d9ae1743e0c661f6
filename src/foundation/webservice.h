#pragma once
// The requests the program makes to the maker's web service, each through the
// given HTTP client. None of them is repeated on failure; the reply's error
// text says what went wrong and each caller decides what then happens.

#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/httpclient.h"
#include "platform/result.h"

namespace havrion {

// Gives the client the transfer timeout, the deadline and the reply size limits of the
// web-service settings.
void ApplyWebServiceSettings(HttpClient &http);

// Checks a reply before it may replace a file; a refused reply comes with the reason.
using ReplyValidator = std::function<Outcome(const QByteArray &body)>;

// Accepts any reply with at least one byte that is not blank.
Outcome NonEmptyReply(const QByteArray &body);
// Accepts a well-formed XML document.
Outcome WellFormedXmlReply(const QByteArray &body);

// GET of `url`; the file is replaced (through a temporary file) only when the
// request succeeded and the validator accepts the body. Otherwise the file is
// left as it was and the result says why.
Outcome DownloadToFile(HttpClient &http, const QString &url, const QString &fileName, const ReplyValidator &validator);

// The start-up probe: true when the producer analysis catalogue answers.
bool ProbeWebService(HttpClient &http);

// Producer analysis catalogue (also the probe and the server test).
HttpReply FetchFeedAnalysisList(HttpClient &http);
HttpReply FetchFeedAnalysisList(HttpClient &http, const QString &serverRoot);
// The catalogue saved as "FeedCompanyAnalyses.xml" in `folder` (when it parses as XML).
Outcome SaveFeedCompanyAnalyses(HttpClient &http, const QString &folder);
// One producer analysis: POST of the form field "analysis_id".
HttpReply DownloadFeedAnalysis(HttpClient &http, qint64 userNumber, const QString &analysisId);
// The user's feed-order list.
HttpReply FetchUserFeedList(HttpClient &http, qint64 userNumber, const QString &version);
// One ordered feed; a reply that contains "<error>" counts as a failure.
HttpReply FetchOrderedFeed(HttpClient &http, qint64 userNumber, const QString &feedNumber);
// The brand list.
HttpReply FetchBrandList(HttpClient &http);

// The version file "havrionversion.txt" of the resource server's general folder.
inline const char *const VersionFileName = "havrionversion.txt";
HttpReply FetchVersionFile(HttpClient &http);
// The version text of a country in the version file ("*31=2.40*47=2.36*"):
// the text after "*" + country + "=" up to the next "*", trimmed; empty when
// the country has no entry.
QString VersionOfCountry(const QString &versionFile, int country);

}  // namespace havrion
