#pragma once
// Addresses of the maker's web service: which feed server is in use (the server
// choice), every address of the feed server's interface, of the resource server
// and of the national web pages, and the tokens that identify the user.
//
// The roots, the token keys, the number table and the alphabet are settings of
// the installation, read from "WebService.ini" in the resources folder of the
// data tree.

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/result.h"

namespace havrion {

struct WebServiceSettings {
    QString productionRoot;
    QString developmentRoot;
    QString cloudRoot;
    QString cloudName;
    QString resourceRoot;
    QString webRoot;
    QString key23;              // scrambles tokens of kinds 2 and 3
    QString key4;               // scrambles tokens of kind 4
    QList<quint16> table;       // 40 numbers
    QString alphabet;           // 16 different characters
    int timeoutSeconds = 20;    // transfer timeout of the HTTP client
    int deadlineSeconds = 300;  // longest time one request may take
    // Largest replies in kilobytes: one feed, a list (orders, catalogue, brands, files), a picture.
    int maxFeedReplyKB = 8 * 1024;
    int maxListReplyKB = 64 * 1024;
    int maxPictureReplyKB = 32 * 1024;

    static constexpr int TableSize = 40;
    bool tokenMaterialValid() const;
};

// Reads the settings file. Missing keys keep the values already in `settings`.
// The reason (the path and the faulty keys) when the file cannot be read or a value
// is not valid; valid values read before stay in `settings`.
Outcome LoadWebServiceSettings(const QString &fileName, WebServiceSettings &settings);
// The settings file of the data tree.
QString WebServiceSettingsFileName();
// Reads the settings in force from the data tree unless they are in force already; the
// reason of a faulty file (its valid values are kept, and the program works off-line).
// The start calls it first and shows the reason.
Outcome LoadWebServiceSettingsOnce();
// The settings in force: LoadWebServiceSettingsOnce on first use (code that runs before
// the start is not told of a faulty file).
const WebServiceSettings &webServiceSettings();
void setWebServiceSettings(const WebServiceSettings &settings);
// No settings in force: the next use reads the file again.
void ForgetWebServiceSettings();

// Server choice: 0 development, 1 production (the start value), 2 cloud, 3 the user's root.
enum : quint8 { DevelopmentServer = 0, ProductionServer = 1, CloudServer = 2, UserSelectedServer = 3 };
quint8 ServerChoice();
void SetServerChoice(quint8 choice);
QString UserServerRootURL();
void SetUserServerRootURL(const QString &root);

// The start-up step: the saved root (the preference ServerRootURL) becomes the
// user's root, and the server choice is derived from it.
void SetServerChoiceFromSavedRoot(const QString &savedRoot);

// False when the active server's root names no real host: empty, or a host in the
// ".invalid" domain, which never resolves (the shipped settings point there). Such an
// installation works off-line by its configuration: no request is ever made.
bool ServerConfigured();
bool ServerRootConfigured(const QString &root);

QString ServerChoiceName();
quint8 ServerChoiceOfURL(const QString &address);
QString GetActiveServerURL();
QString ProductionServerURL();
QString DevelopmentServerURL();
QString CloudServerURL();

// Feed-server addresses. A user number with more digits than a token can carry
// (see UserNumberFitsToken) gives the empty address, which every request refuses.
QString FeedAnalysisListURL();
QString FeedAnalysisDownloadURL(qint64 userNumber);
QString UseLogURL(qint64 userNumber);
QString UserFeedListURL(qint64 userNumber, const QString &version);
QString Get_URL_DownloadVendrelFeed(qint64 userNumber, const QString &feedNumber);
QString BrandListURL();
QString MyPageURL(qint64 userNumber);

// Resource-server and web-site addresses (country: country number; lang: two-letter language code).
QString VendrelGeneralResourceURL(const QString &file);
QString VendrelNationalResourceURL(int country, const QString &file);
QString Vendrel_havrion_data_resourceURL(const QString &file);
QString VendrelImagesResourceURL(const QString &file);
QString VendrelLogosResourceURL(const QString &file);
QString NationalWebPage(const QString &lang);
QString VendrelArticlesURL(const QString &lang, const QString &articlePath);
QString URLUpdate(const QString &lang);
QString JoomlaTreatmentInfo(const QString &lang);
QString LocalInfofilePath(const QString &lang);
QString AboutFilePath(const QString &lang);
QString NormsFilePath(const QString &lang);
QString DigestionFilePath(const QString &lang);
QString ProgramfunctionFilePath(const QString &lang);
QString TopicOfTheMonthURL(const QString &lang);

// Tokens. Kinds 2 and 4 carry a number of at most 8 characters; a longer one is
// refused (empty token) instead of losing its last digit.
constexpr int MaxTokenNumberLength = 8;
bool UserNumberFitsToken(qint64 userNumber);
// The reason given when a request is refused for a user number that does not fit.
QString UserNumberTooLongText(qint64 userNumber);
QString ScrambleText(const QString &text, const QString &key);
QString BuildUrlToken(const QString &text, int kind);
// Appends `count` random characters with codes 0 to 126.
void AppendRandomChars(QString &text, int count);

}  // namespace havrion
