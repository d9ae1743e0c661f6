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

namespace havrion {

class HttpClient;
struct HttpProxySettings;

class TProxyParams {
public:
    enum class LoadResult { Loaded, FileNotFound, NotAProxyFile, BadPort };

    TProxyParams() = default;
    // Create (APassword, APort, AServer, AUserName).
    TProxyParams(const QString &APassword, int APort, const QString &AServer, const QString &AUserName);

    // A new object filled from the file. A missing or foreign file still gives
    // an object (empty texts, port 0; the message was shown); a port that is
    // not a whole number from 0 to 65535 gives none, with the reason in `error`.
    static std::unique_ptr<TProxyParams> CreateFromFile(const QString &XmlFilename, QString *error = nullptr);

    // Shows "File not found: " or "... is not a valid proxyparams-file" itself;
    // a bad port is only returned (with `error`), the caller decides.
    LoadResult LoadfromFile(const QString &FileName, QString *error = nullptr);
    QString GetAsXml() const;
    bool SaveToFile(const QString &Filename, QString *error = nullptr) const;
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

// The start-up step: when the user's file exists, ask whether to use it and keep
// it in UserProxyParams on Yes. A file whose port cannot be read gives an error
// message with its path and no question; the default settings then stay.
void LoadUserProxySettings();
// Gives the client the user's settings when accepted, otherwise the default ones.
void ApplyProxySettings(HttpClient &http);

// Posts the version to the usage log of the user number and returns the reply
// as a whole number. A failed post shows "Error encountered during POST: " and
// the reason (unless tellFailure is false: the start ignores it); a failure or a
// reply that is not a whole number gives nothing.
std::optional<int> PostUsageLog(HttpClient &http, qint64 userNumber, const QString &version, bool tellFailure = true);

// The analysis list of the feed-list windows: always empty, the server is not asked.
QString DownloadAnalysisList(HttpClient &http);

}  // namespace havrion
