#pragma once
// Proxy settings for the HTTP client and the usage log.
//
// `DefaultProxyParams` (no proxy) lives for the whole run; `UserProxyParams`
// holds the user's own settings from "UserProxySettings.xml" once the start-up
// question accepted them. The file is readable by its owner only, because it
// keeps the proxy password; no message ever shows that password.

#include <QString>
#include <memory>
#include <optional>

#include "foundation/notices.h"
#include "platform/result.h"

namespace havrion {

class HttpClient;
struct HttpProxySettings;

class TProxyParams {
public:
    TProxyParams() = default;
    // Create (APassword, APort, AServer, AUserName).
    TProxyParams(const QString &APassword, int APort, const QString &AServer, const QString &AUserName);

    // A new object filled from the file. A missing file or one that is no proxy-settings
    // file still gives an object, with empty settings and port 0 (no proxy), and the reason
    // (see LoadfromFile) as a notice for the caller to show; a port that cannot be read
    // gives no object, only the reason.
    static Result<Reported<std::unique_ptr<TProxyParams>>> CreateFromFile(const QString &XmlFilename);

    // Reads the file into this object. It stays as it was when the file is missing
    // ("File not found: "), foreign ("... is not a valid proxyparams-file") or holds a
    // port that is no whole number from 0 to 65535; the reason names the file. Shows
    // nothing: the caller decides.
    Outcome LoadfromFile(const QString &FileName);
    QString GetAsXml() const;
    // Writes the file readable by its owner only; the reason when it failed.
    Outcome SaveToFile(const QString &Filename) const;
    // A text for the user, lines separated by CR LF; the password is masked.
    QString GetSettings() const;
    // Gives the HTTP client this proxy.
    void SetIdHttpParameters(HttpClient &AHttp) const;
    HttpProxySettings httpProxy() const;

    const QString &ProxyServer() const { return FServerName; }
    void setProxyServer(const QString &v) { FServerName = v; }
    int ProxyPort() const { return FPort; }
    void setProxyPort(int v) { FPort = v; }
    const QString &ProxyUserName() const { return FUsername; }
    void setProxyUserName(const QString &v) { FUsername = v; }
    const QString &ProxyPassWord() const { return FPassword; }
    void setProxyPassWord(const QString &v) { FPassword = v; }

    bool operator==(const TProxyParams &) const = default;

private:
    // LoadfromFile; `portRefused` tells a port that cannot be read from a missing or
    // foreign file.
    Outcome readFile(const QString &FileName, bool &portRefused);

    QString FServerName;
    int FPort = 0;
    QString FUsername;
    QString FPassword;
};

// The settings without proxy.
TProxyParams &DefaultProxyParams();
// The user's settings in force, or nullptr.
TProxyParams *UserProxyParams();
void SetUserProxyParams(std::unique_ptr<TProxyParams> params);

// "UserProxySettings.xml" in the user's documents data folder.
QString UserProxySettingsFileName();

// The user's saved settings: nullptr when there is no file. A file that is no
// proxy-settings file gives empty settings (no proxy) and the reason, with the file's path,
// as a notice; a port that cannot be read gives the reason only. Shows nothing: the start
// tells the notice or the failure and asks the user (UserProxySettingsQuestion).
Result<Reported<std::unique_ptr<TProxyParams>>> ReadUserProxySettings();
// The start's question whether to use the saved settings; the password is masked.
QString UserProxySettingsQuestion(const TProxyParams &params);
// Gives the client the user's settings when accepted, otherwise the default ones.
void ApplyProxySettings(HttpClient &http);

// Posts the version to the usage log of the user number and gives the reply as a whole
// number; nothing when the reply is not one. A failed post fails with
// "Error encountered during POST: " and the reason. Shows nothing: the caller decides.
Result<std::optional<int>> PostUsageLog(HttpClient &http, qint64 userNumber, const QString &version);

// The analysis list of the feed-list windows: always empty, the server is not asked.
QString DownloadAnalysisList(HttpClient &http);

}  // namespace havrion
