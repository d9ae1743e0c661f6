#pragma once
// The program's start, one way for the program and for every test that starts it:
//  1. BeginProgramStart: the national language tables of the locale, the user of this
//     installation and the web-service transfer settings (main() runs it first);
//  2. ProgramStart::Run, as the main window's creation runs it: the relocated data folder,
//     the preferences, the partner-firm question, the energy and protein setting in force,
//     the address book, the brands, the proxy, the probe of the web service with the
//     offline decision, the nutrient vocabulary, the requirement list, the program's
//     breeds, the open-source index, the producer catalogue, the version file and the
//     brand list;
//  3. LoadUserData, as the splash's Start runs it: the user's breeds and the user's data
//     (feed system, feed lists, save folder) into the register;
//  4. EndProgramStart when the run ends: the process-wide state the start set is let go.
// The rules it applies are free functions below, so they can be checked one by one;
// ProgramStart runs them in order and asks the main window, through StartWindow, only for
// what a window shows.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "foundation/globalconfig.h"
#include "foundation/nationaltables.h"
#include "platform/result.h"

namespace havrion {

class HttpBudget;
class HttpClient;
class ModelRegister;
class TEnProList;
class TForListe;
class TOpenSourceController;
struct ShellState;
class UserMessages;

// ---- Rules ------------------------------------------------------------------------

// The override file next to the program.
inline constexpr const char *OverrideFileName = "havrionoverrides.xml";
// The trimmed text of the element RootFolder below the document element; nothing when the
// file is absent, is not XML, has no such element or the text is empty.
std::optional<QString> ReadRootFolderOverride(const QString &overrideFile);
// The root folder as an absolute, clean path ending in "/": a relative folder is taken
// from `baseFolder` (the folder of the override file).
QString AbsoluteRootFolder(const QString &rootFolder, const QString &baseFolder);

// The special-user lists (one entry a line).
inline constexpr const char *VessholmUsersFileName = "VessholmUsers.txt";
inline constexpr const char *UserOverridesFileName = "UserOverrides.txt";
// A partner-firm user: a line (blanks around it aside) is the user number exactly.
bool IsVessholmUserIn(const QStringList &lines, qint64 userNumber);
// Listed for the global configuration: a line contains the user number's decimal text.
// User number 0 is never listed.
bool UserOverridesListedIn(const QStringList &lines, qint64 userNumber);

// The version file's verdict for a country: the version text of its entry (cleared when
// it is not a number read with "." as separator) and the new-version flag (true exactly
// when the number is above this program's version; kept as it was for a text that is no
// number or when the country has no entry).
struct VersionVerdict {
    bool newVersion = false;
    QString versionText;
};
VersionVerdict CheckVersionFile(const QString &versionFile, int country, bool newVersionBefore);
// The new-version label's caption for the version text.
QString NewVersionCaption(const QString &versionText);

// The partner firm's two systems: "NRC2007" when the last setting is "45 Danmark NRC",
// otherwise "Dansk norm"; and the other setting's name when the user switches.
QString EPSystemDisplayName(const QString &lastGlobalEPObjectName);
QString OtherVessholmSetting(const QString &lastGlobalEPObjectName);

// The language box: its entries, and the entry of the system's language: the entry of its
// abbreviation, else the entry of the same language (-1: none).
QStringList LanguageBoxEntries();
int LanguageBoxIndex(const QLocale &locale);

// Why the run is off-line, as the main window's status bar says it: no server configured,
// or a server that did not answer the start (or whose time ran out); None while on-line.
enum class OfflineReason { None, NoServer, NoAnswer };
OfflineReason OfflineReasonOf(const ShellState &state);

// Under the NRC 2007 energy system the third and fourth work intensities are named
// "Heavy" and "Very heavy"; a shorter national table is left as it is.
void ApplyNrcWorkNames(bool nrc2007);

// The user of this installation: the number towards the web service (0: none) and the
// name, from "[User] Number=" and "Name=" of the file; an absent file or a number that is
// not a positive whole number gives 0.
struct UserIdentity {
    qint64 number = 0;
    QString name;
};
UserIdentity ReadUserIdentity(const QString &iniFile);
// "havrionuser.ini" in the program's settings folder.
QString UserIdentityFileName();

// The splash picture of the month: "<year>_<month>splash.jpg", the month with two digits.
QString SplashPictureFileName(const QDate &today);
// Accepts a reply that decodes as a picture (the splash picture download).
Outcome PictureReply(const QByteArray &body);

// ---- The start --------------------------------------------------------------------

// The start before any window: the national language tables of the locale (without them
// the program ends: the result says why), the user of this installation towards the web
// service, and the transfer settings of the program's HTTP client. Its warnings go to
// `messages`.
Outcome BeginProgramStart(const QLocale &locale, UserMessages &messages);

// Loads the requirement list from `fileName` into the program's list. The reason, with
// the file, when the file is missing, does not read, or holds no requirement at all; the
// program then computes no requirement but energy.
Outcome LoadRequirementList(const QString &fileName);

// The start command's loading of the user's data (the splash's Start): the user's breeds
// of the active save folder, then the feed system, the feed-list files and the save
// folder into the register, with the start state of the run (online flag, user number,
// guaranty and open-source list names, the feed-update switch) and the preferences. The
// messages of the loading go to `messages`.
struct UserDataStart {
    // Files that could not be read, horses the check corrected, breeds that did not read.
    QStringList errors;
    // The guaranty feed list in the register; nullptr when there is none.
    TForListe *guaranty = nullptr;
};
UserDataStart LoadUserData(ModelRegister &reg, UserMessages &messages);

// The start's requests share one time budget (ProgramStart::DefaultRequestBudgetMs for the
// main window's start, the same again for the Start command's). True when the budget is
// spent: the run is then off-line, and the user was told once through `messages`.
bool GoOfflineWhenSpent(const HttpBudget &budget, UserMessages &messages);

// The process-wide state the start set (setting in force, evaluation systems, nutrient
// vocabulary, requirement list, breeds, start state) is let go: at the end of the run,
// and between two starts in one test process.
void EndProgramStart();

// What the start asks of the main window.
class StartWindow {
public:
    virtual ~StartWindow() = default;
    // The global configuration window for a listed user; nothing on Cancel.
    virtual std::optional<GlobalConfigChoice> ShowGlobalConfig(const TEnProList &list, bool disableFeedUpdates) = 0;
    virtual void FillLanguageBox(const QStringList &entries, int selected) = 0;
    // The new-version label: its caption and whether it shows.
    virtual void SetNewVersionLabel(const QString &caption, bool visible) = 0;
    // The open-source button and the download command.
    virtual void SetOpenSourceButtons(bool visible, bool downloadEnabled) = 0;
};

class ProgramStart {
public:
    // The start's messages and questions go to `messages`; the window shows the rest.
    ProgramStart(StartWindow &window, UserMessages &messages, HttpClient &http, TOpenSourceController &controller);
    ~ProgramStart();

    // The steps in order; false when the program must end (no energy and protein list,
    // or the partner-firm user chose to stop). Preferences are created here when none
    // exist yet. The list of settings is kept by this object (SettingsList).
    bool Run();

    // The time the start's requests may take together, the probe included (milliseconds).
    void setRequestBudget(int milliseconds) { m_requestBudgetMs = milliseconds; }
    static constexpr int DefaultRequestBudgetMs = 15000;

    // The override file read by Run; the program's folder holds it unless set here.
    void setOverrideFile(const QString &path) { m_overrideFile = path; }
    QString overrideFile() const;

    // The steps that other commands run again.
    void InitializeOpenSourceHandling();
    void SetGuarantyFeedListName();
    void SetOpenSourceForListeNavn();

    // The list of named settings (owned here; the program-wide pointer points at it).
    TEnProList *SettingsList() const { return m_list.get(); }
    std::unique_ptr<TEnProList> TakeSettingsList();

private:
    void applyRootFolderOverride();
    bool askVessholmEPSystem();
    bool loadSettings();
    void chooseSettingInForce();
    void overridePreferences();
    void loadAddressBook();
    void loadBrands();
    void probe();
    void refreshNutrientOrganizer();
    void loadRequirementsAndBreeds();
    // Inside Run: false once the request budget is spent (the run then goes off-line, told
    // once). Outside Run: the online flag.
    bool withinBudget();
    void fetchCatalogue();
    void checkVersion();
    void refreshBrands();
    // Runs one guarded step: an error it throws is shown and the start goes on.
    template <typename F>
    void guarded(F &&step);

    StartWindow &m_window;
    UserMessages &m_messages;
    HttpClient &m_http;
    TOpenSourceController &m_controller;
    std::unique_ptr<TEnProList> m_list;
    QString m_overrideFile;
    int m_requestBudgetMs = DefaultRequestBudgetMs;
    std::unique_ptr<HttpBudget> m_budget;  // while Run asks the server
    bool m_probed = false;
};

}  // namespace havrion
