#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "feeds/forliste.h"
#include "feeds/initfeedsystem.h"
#include "feeds/opensourcecontroller.h"
#include "feeds_xml/brands.h"
#include "feeds_xml/feedcollection.h"
#include "foundation/adresser.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "foundation/nutrientorganizer.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/webaddresses.h"
#include "horses/behovsliste.h"
#include "horses/requirementeditorrules.h"
#include "horses_xml/breeds.h"
#include "platform/httpclient.h"
#include "register/modelregister.h"
#include "register/programstart.h"
#include "register/registertexts.h"
#include "register/useridentity.h"
#include "support/fakewebservice.h"
#include "support/faultywebservicefile.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// ---- Rules ------------------------------------------------------------------------

struct GuarantyCase {
    int country;
    const char *name;
};

class GuarantyName : public ::testing::TestWithParam<GuarantyCase> {};

TEST_P(GuarantyName, ByCountry)
{
    EXPECT_EQ(GuarantyFeedListName(GetParam().country), QString::fromUtf8(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Countries, GuarantyName,
                         ::testing::Values(GuarantyCase{31, "Garantie voeders"}, GuarantyCase{33, "Aliments certifiés"},
                                           GuarantyCase{34, "Alimentos garantizada"},
                                           GuarantyCase{44, "UK Ireland Guaranty Feeds"},
                                           GuarantyCase{353, "UK Ireland Guaranty Feeds"},
                                           GuarantyCase{45, "Danmarkslisten"}, GuarantyCase{46, "Sverigelistan"},
                                           GuarantyCase{47, "Norgeslisten"}, GuarantyCase{49, "Deutsche Futtermittel"},
                                           GuarantyCase{358, "Rehut"}, GuarantyCase{1, "Guaranty Feeds"},
                                           GuarantyCase{0, "Guaranty Feeds"}));

struct OverrideCase {
    const char *label;
    const char *content;  // nullptr: no file
    const char *root;     // nullptr: no override
};

class OverrideFile : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(OverrideFile, GivesTheTrimmedRootFolderOrNothing)
{
    const OverrideCase &c = GetParam();
    const QString file = test::testRoot() + QStringLiteral("/override_%1.xml").arg(QLatin1String(c.label));
    QFile::remove(file);
    if (c.content) {
        ASSERT_TRUE(test::writeFileBytes(file, c.content));
    }
    const std::optional<QString> root = ReadRootFolderOverride(file);
    if (c.root) {
        ASSERT_TRUE(root.has_value());
        EXPECT_EQ(*root, QString::fromUtf8(c.root));
    } else {
        EXPECT_FALSE(root.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, OverrideFile,
    ::testing::Values(OverrideCase{"absent", nullptr, nullptr},
                      OverrideCase{"empty_element", "<Overrides><RootFolder></RootFolder></Overrides>", nullptr},
                      OverrideCase{"blank_element", "<Overrides><RootFolder>  \n </RootFolder></Overrides>", nullptr},
                      OverrideCase{"no_element", "<Overrides><Other>x</Other></Overrides>", nullptr},
                      OverrideCase{"not_xml", "RootFolder=/data", nullptr},
                      OverrideCase{"deeper_element", "<O><A><RootFolder>/x</RootFolder></A></O>", nullptr},
                      OverrideCase{"absolute", "<O><RootFolder> /srv/havrion </RootFolder></O>", "/srv/havrion"},
                      OverrideCase{"relative", "<O><RootFolder>data\\here</RootFolder></O>", "data\\here"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(OverrideFolder, ARelativeRootIsTakenFromTheOverrideFilesFolder)
{
    EXPECT_EQ(AbsoluteRootFolder(QStringLiteral("data\\here"), QStringLiteral("/opt/havrion/bin")),
              QStringLiteral("/opt/havrion/bin/data/here/"));
    EXPECT_EQ(AbsoluteRootFolder(QStringLiteral("../shared/"), QStringLiteral("/opt/havrion/bin")),
              QStringLiteral("/opt/havrion/shared/"));
    EXPECT_EQ(AbsoluteRootFolder(QStringLiteral("/srv/havrion"), QStringLiteral("/opt")),
              QStringLiteral("/srv/havrion/"));
}

struct UserListCase {
    const char *line;
    qint64 user;
    bool vessholm;  // the line is the number exactly
    bool listed;    // the line holds the number
};

class SpecialUserLists : public ::testing::TestWithParam<UserListCase> {};

TEST_P(SpecialUserLists, ExactLineForPartnerUsersSubstringForOverrides)
{
    const UserListCase &c = GetParam();
    const QStringList lines{QStringLiteral("999999"), QString::fromUtf8(c.line)};
    EXPECT_EQ(IsVessholmUserIn(lines, c.user), c.vessholm) << c.line << " " << c.user;
    EXPECT_EQ(UserOverridesListedIn(lines, c.user), c.listed) << c.line << " " << c.user;
}

INSTANTIATE_TEST_SUITE_P(Lines, SpecialUserLists,
                         ::testing::Values(UserListCase{"12", 12, true, true}, UserListCase{"4123", 12, false, true},
                                           UserListCase{" 12 ", 12, true, true}, UserListCase{"123", 12, false, true},
                                           UserListCase{"13", 12, false, false}, UserListCase{"", 12, false, false},
                                           UserListCase{"0", 0, true, false}));

struct VersionCase {
    const char *file;
    int country;
    bool before;
    bool newVersion;
    const char *text;
};

class VersionFile : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionFile, VerdictOfTheCountry)
{
    const VersionCase &c = GetParam();
    const VersionVerdict v = CheckVersionFile(QString::fromUtf8(c.file), c.country, c.before);
    EXPECT_EQ(v.newVersion, c.newVersion) << c.file << " " << c.country;
    EXPECT_EQ(v.versionText, QString::fromUtf8(c.text)) << c.file << " " << c.country;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, VersionFile,
    ::testing::Values(
        VersionCase{"*31=2.40*", 31, false, true, "2.40"}, VersionCase{"*31=2.40*", 47, false, false, ""},
        VersionCase{"*31=2.40*47=2.36*", 47, false, true, "2.36"}, VersionCase{"*31=2.35*", 31, false, false, "2.35"},
        VersionCase{"*31=2.34*", 31, false, false, "2.34"}, VersionCase{"*31= 2.50 *", 31, false, true, "2.50"},
        // Not a number: the text is cleared and the flag keeps its value.
        VersionCase{"*31=new*", 31, false, false, ""}, VersionCase{"*31=new*", 31, true, true, ""},
        VersionCase{"*31=2,40*", 31, false, false, ""}, VersionCase{"*31=*", 31, false, false, ""},
        // The key must be the whole number: 1 is not found inside 31.
        VersionCase{"*31=2.40*", 1, false, false, ""}, VersionCase{"*44=3.00*353=2.10*", 353, false, false, "2.10"},
        VersionCase{"garbage without stars", 31, false, false, ""}));

TEST(VessholmSystems, DisplayNameAndTheOtherSetting)
{
    EXPECT_EQ(EPSystemDisplayName(QStringLiteral("45 Danmark NRC")), QStringLiteral("NRC2007"));
    EXPECT_EQ(EPSystemDisplayName(QStringLiteral("45 Danmark")), QStringLiteral("Dansk norm"));
    EXPECT_EQ(EPSystemDisplayName(QString()), QStringLiteral("Dansk norm"));
    EXPECT_EQ(OtherVessholmSetting(QStringLiteral("45 Danmark NRC")), QStringLiteral("45 Danmark"));
    EXPECT_EQ(OtherVessholmSetting(QStringLiteral("45 Danmark")), QStringLiteral("45 Danmark NRC"));
}

TEST(NrcWorkNames, ThirdAndFourthRenamedAndAShortTableLeftAlone)
{
    const QStringList saved = nationalTables().WorkNames;
    nationalTables().WorkNames = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                  QStringLiteral("e")};
    ApplyNrcWorkNames(false);
    EXPECT_EQ(nationalTables().WorkNames[2], QStringLiteral("c"));
    ApplyNrcWorkNames(true);
    EXPECT_EQ(nationalTables().WorkNames, (QStringList{"a", "b", "Heavy", "Very heavy", "e"}));
    nationalTables().WorkNames = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    ApplyNrcWorkNames(true);
    EXPECT_EQ(nationalTables().WorkNames, (QStringList{"a", "b", "Heavy"}));
    nationalTables().WorkNames.clear();
    ApplyNrcWorkNames(true);
    EXPECT_TRUE(nationalTables().WorkNames.isEmpty());
    nationalTables().WorkNames = saved;
}

TEST(UserIdentityFile, NumberAndNameOrNone)
{
    const QString file = test::testRoot() + QStringLiteral("/havrionuser_test.ini");
    QFile::remove(file);
    EXPECT_EQ(ReadUserIdentity(file).number, 0);
    ASSERT_TRUE(test::writeFileBytes(file, "[User]\r\nNumber=4123\r\nName=Anne Jansen\r\n"));
    EXPECT_EQ(ReadUserIdentity(file).number, 4123);
    EXPECT_EQ(ReadUserIdentity(file).name, QStringLiteral("Anne Jansen"));
    for (const char *bad : {"-5", "12ab", "", "99999999999999999999"}) {
        ASSERT_TRUE(test::writeFileBytes(file, QByteArray("[User]\nNumber=") + bad + "\n"));
        EXPECT_EQ(ReadUserIdentity(file).number, 0) << bad;
    }
}

// The user enters the number in the preferences dialog: it is written where the start reads
// it and is the run's at once; a number that is none is refused with its reason.
TEST(ProgramStartUser, TheEnteredNumberIsStoredAndReadAtTheNextStart)
{
    const QString file = test::testRoot() + QStringLiteral("/user-entry/havrionuser.ini");
    const Result<UserIdentity> entered =
        UserIdentityFromEntries(QStringLiteral(" 4123 "), QStringLiteral("Anne  Jänsen"));
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->number, 4123);
    ASSERT_TRUE(SaveUserIdentity(file, *entered));
    EXPECT_EQ(shellState().userNumber, 4123);
    EXPECT_EQ(shellState().userName, QStringLiteral("Anne Jänsen"));
    EXPECT_EQ(ReadUserIdentity(file).number, 4123);
    EXPECT_EQ(ReadUserIdentity(file).name, QStringLiteral("Anne Jänsen"));
    // Emptied: no user any more.
    ASSERT_TRUE(SaveUserIdentity(file, *UserIdentityFromEntries(QString(), QString())));
    EXPECT_EQ(ReadUserIdentity(file).number, 0);
    EXPECT_EQ(shellState().userNumber, 0);
    for (const char *bad : {"-5", "0", "12ab", "99999999999999999999"}) {
        const Result<UserIdentity> refused = UserIdentityFromEntries(QString::fromLatin1(bad), QString());
        ASSERT_FALSE(refused) << bad;
        EXPECT_TRUE(refused.error().contains(QLatin1String(bad))) << refused.error().toStdString();
    }
    ResetShellState();
}

// The box's entry of the system's language: its own abbreviation, else the entry of the same
// language (the C locale reads the US English tables), else none.
struct LanguageBoxCase {
    const char *locale;
    int index;
};

class LanguageBox : public ::testing::TestWithParam<LanguageBoxCase> {};

TEST(LanguageBoxEntries, AreTheFiveLanguages)
{
    EXPECT_EQ(LanguageBoxEntries(), (QStringList{"DAN", "ENG", "NOR", "SVE", "NLD"}));
}

TEST_P(LanguageBox, SystemLanguageOrItsLanguagesEntryOrNone)
{
    EXPECT_EQ(LanguageBoxIndex(QLocale(QString::fromLatin1(GetParam().locale))), GetParam().index) << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(Locales, LanguageBox,
                         ::testing::Values(LanguageBoxCase{"nl_NL", 4}, LanguageBoxCase{"nl_BE", 4},
                                           LanguageBoxCase{"da_DK", 0}, LanguageBoxCase{"en_GB", 1},
                                           LanguageBoxCase{"en_US", 1}, LanguageBoxCase{"C", 1},
                                           LanguageBoxCase{"sv_FI", 3}, LanguageBoxCase{"nn_NO", 2},
                                           LanguageBoxCase{"de_DE", -1}),
                         [](const ::testing::TestParamInfo<LanguageBoxCase> &info) {
                             return QString::fromLatin1(info.param.locale).remove(QLatin1Char('_')).toStdString();
                         });

// Why the run is off-line, as the status bar says it: no server configured, or a server
// that did not answer the start (or whose time ran out); nothing while on-line.
struct OfflineCase {
    bool offlineByConfiguration;
    bool online;
    OfflineReason reason;
};

class OfflineReasons : public ::testing::TestWithParam<OfflineCase> {};

TEST_P(OfflineReasons, FollowTheStartsState)
{
    ShellState state;
    state.offlineByConfiguration = GetParam().offlineByConfiguration;
    state.online = GetParam().online;
    EXPECT_EQ(OfflineReasonOf(state), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(States, OfflineReasons,
                         ::testing::Values(OfflineCase{true, false, OfflineReason::NoServer},
                                           OfflineCase{false, false, OfflineReason::NoAnswer},
                                           OfflineCase{false, true, OfflineReason::None}));

// ---- The whole start against the stand-in web service ------------------------------

// Records what the start asks of the main window.
class RecordingWindow final : public StartWindow {
public:
    std::optional<GlobalConfigChoice> ShowGlobalConfig(const TEnProList &, bool) override
    {
        ++configShown;
        return configAnswer;
    }
    void FillLanguageBox(const QStringList &entries, int selected) override
    {
        languages = entries;
        language = selected;
    }
    void SetNewVersionLabel(const QString &caption, bool visible) override
    {
        versionCaption = caption;
        versionShown = visible;
    }
    void SetOpenSourceButtons(bool visible, bool downloadEnabled) override
    {
        openSourceShown = visible;
        openSourceDownload = downloadEnabled;
        ++openSourceCalls;
    }

    std::optional<GlobalConfigChoice> configAnswer;
    int configShown = 0;
    QStringList languages;
    int language = -2;
    QString versionCaption;
    bool versionShown = false;
    bool openSourceShown = false;
    bool openSourceDownload = false;
    int openSourceCalls = 0;
};

const char kResources[] = "/res/havrion_data/resources/";

class ProgramStartRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        if (HasPreferences())
            DiscardPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
        ResetShellState();
        setClock(&m_clock);
        m_vocabulary =
            test::readFileBytes(TPreferences::ResourcesDirectory() + QStringLiteral("NutrientOrganizer.xml"));
        ASSERT_FALSE(m_vocabulary.isEmpty());
        QFile::remove(TPreferences::ResourcesDirectory() + TOpenSourceController::FileName());
        web.setReply(QStringLiteral("/feedanalysis/getall/"), {200, "<FeedAnalyses><Company/></FeedAnalyses>"});
        web.setReply(QString::fromLatin1(kResources) + QStringLiteral("NutrientOrganizer.xml"), {200, m_vocabulary});
        web.setReply(QString::fromLatin1(kResources) + QStringLiteral("opensource.txt"),
                     {200, "[31] Nederland=01/05/2014[47] Norge=01/01/2030"});
        web.setReply(QStringLiteral("/res/general/havrionversion.txt"), {200, "*31=2.40*47=2.36*"});
        web.setReply(
            QStringLiteral("/feedcompany/brandlist/"),
            {200, "<companylist><company name=\"M\"><brand id=\"12\" name=\"Oatline\"/></company></companylist>"});
        start.setOverrideFile(test::testRoot() + QStringLiteral("/no_override_here.xml"));
    }
    void TearDown() override
    {
        // The vocabulary of the data tree as it was.
        test::writeFileBytes(TPreferences::ResourcesDirectory() + QStringLiteral("NutrientOrganizer.xml"),
                             m_vocabulary);
        if (HasPreferences())
            DiscardPreferences();
        TPreferences::SetRootFolder(QString());
        SetGlobalEPObject(nullptr);
        SetUserEPCalculation(nullptr);
        GlobalNutrientOrganizer().Clear();
        GlobalBrands().Clear();
        ResetShellState();
        setClock(nullptr);
    }
    QStringList paths() const
    {
        QStringList p;
        for (const auto &r : web.requests())
            p << r.path;
        return p;
    }

    FixedClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    QByteArray m_vocabulary;
    test::FakeWebService web;
    test::UseFakeWebService use{web};
    test::ScriptedMessages messages;
    HttpClient http;
    RecordingWindow window;
    TOpenSourceController controller;
    ProgramStart start{window, messages, http, controller};
};

TEST_F(ProgramStartRun, OnlineFetchesEverythingInOrderAndDecidesTheStartState)
{
    ASSERT_TRUE(start.Run());
    const ShellState &s = shellState();
    EXPECT_TRUE(s.online);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(paths(), (QStringList{"/feedanalysis/getall/", QString::fromLatin1(kResources) + "NutrientOrganizer.xml",
                                    QString::fromLatin1(kResources) + "opensource.txt", "/feedanalysis/getall/",
                                    "/res/general/havrionversion.txt", "/feedcompany/brandlist/"}));
    // Country 31: the server's 2.40 is newer.
    EXPECT_TRUE(s.newVersion);
    EXPECT_EQ(s.serverVersionText, QStringLiteral("2.40"));
    EXPECT_TRUE(window.versionShown);
    EXPECT_TRUE(window.versionCaption.endsWith(QStringLiteral(" 2.40")));
    // The open-source index was saved and read: available for 31 since 2014.
    EXPECT_TRUE(s.openSourceAvailable);
    EXPECT_TRUE(window.openSourceShown);
    EXPECT_TRUE(window.openSourceDownload);
    EXPECT_EQ(controller.OpenSourceList.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(TPreferences::ResourcesDirectory() + QStringLiteral("opensource.txt")));
    EXPECT_EQ(s.openSourceListName, QStringLiteral("OpenSource31"));
    EXPECT_EQ(s.openSourceFileName, QStringLiteral("OpenSource31.hvf"));
    EXPECT_TRUE(QFileInfo::exists(preferences().TempDirectory() + QStringLiteral("FeedCompanyAnalyses.xml")));
    EXPECT_EQ(GlobalBrands().GetBrandName(12), QStringLiteral("Oatline"));
    EXPECT_EQ(s.guarantyFeedListName, QStringLiteral("Garantie voeders"));
    ASSERT_NE(GlobalEPObject(), nullptr);
    EXPECT_NE(GlobalEPList(), nullptr);
    EXPECT_NE(UserEPCalculation(), nullptr);
    EXPECT_TRUE(GlobalNutrientOrganizer().HasNutrientElement(QStringLiteral("Energy")));
    EXPECT_EQ(window.languages.size(), 5);
    // A first run switches the extra nutrients on.
    EXPECT_FALSE(preferences().FileExistedAtStart());
    for (bool on : nationalTables().UseExtraNutrient)
        EXPECT_TRUE(on);
    EXPECT_EQ(GlobalAddressBook().fileName(), preferences().ActiveSaveDirectory() + QStringLiteral("HorseOwners.txt"));
}

TEST_F(ProgramStartRun, OfflineGivesOneMessageAndNoFurtherRequest)
{
    WebServiceSettings s = webServiceSettings();
    s.productionRoot = QStringLiteral("http://127.0.0.1:%1/").arg(test::FakeWebService::closedPort());
    setWebServiceSettings(s);
    SetServerChoice(ProductionServer);
    ASSERT_TRUE(start.Run());
    EXPECT_FALSE(shellState().online);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Havrion kon internet niet te bereiken. U zult offline te werken!")});
    // The resource server is the stand-in: nothing was asked of it.
    EXPECT_TRUE(web.requests().isEmpty());
    EXPECT_FALSE(shellState().newVersion);
    EXPECT_FALSE(window.versionShown);
    EXPECT_FALSE(window.openSourceShown);
    EXPECT_EQ(shellState().openSourceListName, QStringLiteral("OpenSource31"));
    // The shipped vocabulary is loaded all the same, and the guaranty name is set.
    EXPECT_TRUE(GlobalNutrientOrganizer().HasNutrientElement(QStringLiteral("Energy")));
    EXPECT_EQ(shellState().guarantyFeedListName, QStringLiteral("Garantie voeders"));
    ASSERT_NE(GlobalEPObject(), nullptr);
}

// The program's own client, prepared by BeginProgramStart while the tables load: a server
// that refuses the connection is known then, so the probe tells the same one message
// without loading the network library.
TEST_F(ProgramStartRun, ARefusingServerIsToldWithoutTheNetworkLibrary)
{
    WebServiceSettings s = webServiceSettings();
    s.productionRoot = QStringLiteral("http://127.0.0.1:%1/").arg(test::FakeWebService::closedPort());
    setWebServiceSettings(s);
    SetServerChoice(ProductionServer);
    ASSERT_TRUE(BeginProgramStart(QLocale(QStringLiteral("nl_NL")), messages).ok());
    ProgramStart programs{window, messages, vendrelHttp(), controller};
    programs.setOverrideFile(test::testRoot() + QStringLiteral("/no_override_here.xml"));
    ASSERT_TRUE(programs.Run());
    EXPECT_FALSE(shellState().online);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Havrion kon internet niet te bereiken. U zult offline te werken!")});
    EXPECT_FALSE(vendrelHttp().hasNetworkLayer());
    EXPECT_TRUE(web.requests().isEmpty());
}

// A request that fails after the probe answered does not skip the rest of the start, and a
// reply that does not check out leaves the local file as it was.
TEST_F(ProgramStartRun, ARequestFailingAfterTheProbeSkipsNothingElse)
{
    web.setReply(QString::fromLatin1(kResources) + QStringLiteral("NutrientOrganizer.xml"),
                 {200, "<html><body>Server busy</body></html>"});
    web.setReply(QString::fromLatin1(kResources) + QStringLiteral("opensource.txt"), {500, "oops"});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(shellState().online);
    EXPECT_EQ(test::readFileBytes(TPreferences::ResourcesDirectory() + QStringLiteral("NutrientOrganizer.xml")),
              m_vocabulary);
    EXPECT_TRUE(GlobalNutrientOrganizer().HasNutrientElement(QStringLiteral("Energy")));
    EXPECT_FALSE(QFileInfo::exists(TPreferences::ResourcesDirectory() + QStringLiteral("opensource.txt")));
    // One message, for the failed index request; the steps after it ran.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("opensource.txt")));
    EXPECT_TRUE(paths().contains(QStringLiteral("/res/general/havrionversion.txt")));
    EXPECT_TRUE(paths().contains(QStringLiteral("/feedcompany/brandlist/")));
    EXPECT_TRUE(shellState().newVersion);
    EXPECT_TRUE(window.versionShown);
    EXPECT_FALSE(window.openSourceShown);
    EXPECT_EQ(shellState().guarantyFeedListName, QStringLiteral("Garantie voeders"));
}

TEST_F(ProgramStartRun, AVersionFileFailureLeavesTheLabelHiddenAndTheBrandsStillCome)
{
    web.setReply(QStringLiteral("/res/general/havrionversion.txt"), {404, "not here"});
    ASSERT_TRUE(start.Run());
    EXPECT_FALSE(shellState().newVersion);
    EXPECT_FALSE(window.versionShown);
    EXPECT_EQ(GlobalBrands().GetBrandName(12), QStringLiteral("Oatline"));
}

TEST_F(ProgramStartRun, ABrokenBrandCollectionIsToldWithItsPath)
{
    // A first start writes the collection file; a second one finds it broken and the
    // server's list unavailable: the start tells "Error in" and the file, once, and goes on.
    ASSERT_TRUE(start.Run());
    const QString collection = GlobalBrands().CollFilePath();
    ASSERT_TRUE(QFileInfo::exists(collection));
    ASSERT_TRUE(test::writeFileBytes(collection, "<brands/>"));
    web.setReply(QStringLiteral("/feedcompany/brandlist/"), {500, "down"});
    messages.records.clear();
    if (HasPreferences())
        DiscardPreferences();
    ResetShellState();
    GlobalBrands().Clear();
    ProgramStart again{window, messages, http, controller};
    again.setOverrideFile(test::testRoot() + QStringLiteral("/no_override_here.xml"));
    ASSERT_TRUE(again.Run());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Error in ") + collection});
    EXPECT_EQ(GlobalBrands().Count(), 0);
    QFile::remove(collection);
}

TEST_F(ProgramStartRun, TheVocabularysMissingSectionsAreToldAsWarnings)
{
    // The server's copy is refused (not a vocabulary), so the local file is read: it lacks
    // all three sections, and the start tells each one.
    web.setReply(QString::fromLatin1(kResources) + QStringLiteral("NutrientOrganizer.xml"),
                 {200, "<html><body>Server busy</body></html>"});
    ASSERT_TRUE(test::writeFileBytes(TPreferences::ResourcesDirectory() + QStringLiteral("NutrientOrganizer.xml"),
                                     "<NutrientOrganizer/>"));
    start.Run();
    const QStringList warnings = messages.texts(QStringLiteral("warning"));
    EXPECT_EQ(warnings.mid(0, 3),
              (QStringList{QStringLiteral("NutrientInfo Missing"), QStringLiteral("NutrientNames Missing"),
                           QStringLiteral("NutrientSchemas Missing")}))
        << messages.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(ProgramStartRun, AMissingVocabularyAsksToInstallIt)
{
    web.setReply(QString::fromLatin1(kResources) + QStringLiteral("NutrientOrganizer.xml"), {404, "gone"});
    ASSERT_TRUE(QFile::remove(TPreferences::ResourcesDirectory() + QStringLiteral("NutrientOrganizer.xml")));
    start.Run();
    const QString install = QStringLiteral("Please Install file ") + QDir(TPreferences::ResourcesDirectory()).path() +
                            QStringLiteral("/NutrientOrganizer.xml\nThis is a very unlikely error. Contact Havrion "
                                           "to get help");
    EXPECT_EQ(messages.texts(QStringLiteral("error")).count(install), 1)
        << messages.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(ProgramStartRun, AMissingEnergyProteinListEndsTheStartBeforeAnyRequest)
{
    const QString list = TPreferences::EnergyProteinListPath();
    const QByteArray saved = test::readFileBytes(list);
    ASSERT_TRUE(QFile::remove(list));
    const bool ran = start.Run();
    test::writeFileBytes(list, saved);
    EXPECT_FALSE(ran);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Fout: Bestand niet gevonden ") + list});
    EXPECT_TRUE(web.requests().isEmpty());
}

TEST_F(ProgramStartRun, TheOverrideFileRelocatesTheUserData)
{
    const QString overrideFile = test::testRoot() + QStringLiteral("/prog/havrionoverrides.xml");
    QDir().mkpath(QFileInfo(overrideFile).path());
    ASSERT_TRUE(
        test::writeFileBytes(overrideFile, "<Overrides><RootFolder>../relocated/data</RootFolder></Overrides>"));
    start.setOverrideFile(overrideFile);
    ASSERT_TRUE(start.Run());
    const QString root = QDir::cleanPath(test::testRoot() + QStringLiteral("/relocated/data")) + QLatin1Char('/');
    EXPECT_TRUE(shellState().rootFolderOverridden);
    EXPECT_EQ(shellState().rootFolder, root);
    EXPECT_TRUE(QFileInfo(root).isDir());
    EXPECT_EQ(preferences().ActiveSaveDirectory(), root + QStringLiteral("save/"));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("save/")).isDir());
    EXPECT_EQ(TPreferences::PreferenceFileName(), root + QStringLiteral("havrion.pref"));
}

// A server that answers the probe and then trickles: the start's requests share one time
// budget: once it is spent the start asks nothing more and the run goes on off-line, told
// once.
TEST_F(ProgramStartRun, ASlowServerCostsTheStartItsBudgetAndNoMore)
{
    // One byte every 200 ms of a 200-byte vocabulary: 40 s without the budget.
    test::FakeWebService::Reply slow{200, QByteArray(200, ' ')};
    slow.trickleMs = 200;
    web.setReply(QString::fromLatin1(kResources) + QStringLiteral("NutrientOrganizer.xml"), slow);
    start.setRequestBudget(1500);
    ASSERT_TRUE(start.Run());
    EXPECT_FALSE(shellState().online);
    EXPECT_EQ(
        messages.texts().count(QStringLiteral("Havrion kon internet niet te bereiken. U zult offline te werken!")), 1)
        << messages.texts().join(QLatin1Char('|')).toStdString();
    // Nothing after the spent budget was asked; the shipped vocabulary is loaded all the same.
    EXPECT_FALSE(paths().contains(QStringLiteral("/res/general/havrionversion.txt")));
    EXPECT_TRUE(GlobalNutrientOrganizer().HasNutrientElement(QStringLiteral("Energy")));
    // The client's own deadline is back for the rest of the run.
    EXPECT_EQ(http.deadline(), HttpClient::DefaultDeadlineSeconds * 1000);
}

// A start-up box read for longer than the start's requests may take together: only the
// time the requests wait on the network counts, so a server that answers keeps the run
// online and the catalogue and the brand list are still asked for.
TEST_F(ProgramStartRun, TheTimeTheUserReadsABoxDoesNotCountAgainstTheRequests)
{
    web.setReply(QString::fromLatin1(kResources) + QStringLiteral("opensource.txt"), {500, "oops"});
    start.setRequestBudget(3000);
    // The user reads the box for longer than the whole budget (the box's own loop runs meanwhile).
    messages.whileShown = [](const test::ScriptedMessages::Record &) { QTest::qWait(3500); };
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(shellState().online);
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("opensource.txt")));
    EXPECT_EQ(paths().count(QStringLiteral("/feedanalysis/getall/")), 2)
        << paths().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(paths().contains(QStringLiteral("/res/general/havrionversion.txt")));
    EXPECT_TRUE(paths().contains(QStringLiteral("/feedcompany/brandlist/")));
    EXPECT_EQ(GlobalBrands().GetBrandName(12), QStringLiteral("Oatline"));
}

// ---- What the start reads for the calculation, and the user's data -------------------

// The shipped server settings name no real host: the start asks nothing and says nothing.
class UnconfiguredStart : public ProgramStartRun {
protected:
    void SetUp() override
    {
        ProgramStartRun::SetUp();
        m_settings = webServiceSettings();
        WebServiceSettings s = m_settings;
        s.productionRoot = QStringLiteral("http://feeds.havrion.invalid/");
        setWebServiceSettings(s);
        SetServerChoice(ProductionServer);
    }
    void TearDown() override
    {
        m_register.Clear();
        BreedRegister().UserBreeds.Clear();
        BreedRegister().ProgramBreeds.Clear();
        GlobalBehovsListe().clear();
        setWebServiceSettings(m_settings);
        ProgramStartRun::TearDown();
    }
    WebServiceSettings m_settings;
    ModelRegister m_register;
};

TEST_F(UnconfiguredStart, IsOfflineByConfigurationWithoutAProbeAndLoadsWhatTheCalculationNeeds)
{
    ASSERT_TRUE(start.Run());
    EXPECT_FALSE(shellState().online);
    EXPECT_TRUE(shellState().offlineByConfiguration);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(paths().isEmpty()) << paths().join(QLatin1Char(' ')).toStdString();
    // The requirement list and the program's breeds of the national tables.
    EXPECT_GT(GlobalBehovsListe().AntallBehovsobjekter(), 18);
    EXPECT_EQ(BreedRegister().ProgramBreeds.Count(), int(nationalTables().BreedWeights.size()));
}

// A requirement list that is missing, broken or empty is told once, with the file and the
// reason; the start goes on.
struct BrokenList {
    const char *name;
    const char *bytes;  // nullptr: the file is missing
    const char *reason;
};

class BrokenRequirementList : public UnconfiguredStart, public ::testing::WithParamInterface<BrokenList> {};

TEST_P(BrokenRequirementList, IsToldOnceWithTheFileAndTheReason)
{
    const QString file = TPreferences::Behovslistefilnavn();
    const QByteArray shipped = test::readFileBytes(file);
    ASSERT_FALSE(shipped.isEmpty());
    if (GetParam().bytes)
        ASSERT_TRUE(test::writeFileBytes(file, GetParam().bytes));
    else
        ASSERT_TRUE(QFile::remove(file));
    const bool ran = start.Run();
    test::writeFileBytes(file, shipped);
    EXPECT_TRUE(ran);
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(QLatin1Char('|')).toStdString();
    const QString told = messages.texts().first();
    EXPECT_TRUE(told.contains(file)) << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8(GetParam().reason))) << told.toStdString();
    EXPECT_TRUE(told.startsWith(registertexts::BehovslisteOntbreekt));
    EXPECT_EQ(GlobalBehovsListe().AntallBehovsobjekter(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenRequirementList,
                         ::testing::Values(BrokenList{"Missing", nullptr, "Bestand niet gevonden"},
                                           BrokenList{"NoComponentText", "this is no requirement list", "regel 1"},
                                           BrokenList{"Empty",
                                                      "object TBehovsListe\r\n  BehovslisteNavn = 'Leeg'\r\nend\r\n",
                                                      "De behoeftelijst bevat geen behoeften"}),
                         [](const ::testing::TestParamInfo<BrokenList> &info) { return std::string(info.param.name); });

// Every generic feed the data tree ships reaches the guaranty list, in the guaranty
// categories, so a new user can choose hay, concentrates and supplements from it.
TEST_F(UnconfiguredStart, EveryShippedGenericFeedReachesTheGuarantyList)
{
    ASSERT_TRUE(start.Run());
    const UserDataStart loaded = LoadUserData(m_register, messages);
    ASSERT_NE(loaded.guaranty, nullptr) << loaded.errors.join(QLatin1Char('|')).toStdString();
    TFeedCollection shipped;
    shipped.SetCollFileName(QStringLiteral(HAVRION_SOURCE_DATA_DIR "/Feeds/31/GlobalFeedCollection.xml"));
    ASSERT_TRUE(shipped.LoadFromFile());
    int generic = 0;
    for (const auto &[number, feed] : shipped.Feeds()) {
        if (feed->FeedTemplate() != TFeedTemplate::TemplateFeed_NotTemplate)
            continue;
        ++generic;
        const TFor *inList = loaded.guaranty->FinnForNodeFraNavn(feed->FeedName());
        ASSERT_NE(inList, nullptr) << feed->FeedName().toStdString();
        EXPECT_GE(inList->Fortype(), 6) << feed->FeedName().toStdString();
        EXPECT_LE(inList->Fortype(), 10) << feed->FeedName().toStdString();
    }
    EXPECT_GT(generic, 15);
    // Hay among them: the roughage a new user starts from.
    bool hay = false;
    for (const TFor *feed : loaded.guaranty->Liste())
        hay = hay || feed->Fortype() == 6;
    EXPECT_TRUE(hay);
}

// The user's breeds are read with the user's data, so a breed defined in one run is there
// in the next, and the next save keeps it.
TEST_F(UnconfiguredStart, UserBreedsSurviveFromOneRunToTheNext)
{
    ASSERT_TRUE(start.Run());
    const QString file = TBreedRegister::UserBreedsFileName();
    ASSERT_FALSE(file.isEmpty());
    TBreed first = TBreed::CreateTest();
    first.GlobalName = QStringLiteral("_Eerste");
    BreedRegister().UserBreeds.AddBreed(std::make_unique<TBreed>(first));
    ASSERT_TRUE(BreedRegister().SaveUserBreeds(file));
    BreedRegister().UserBreeds.Clear();  // the run ends

    LoadUserData(m_register, messages);  // the next run's start
    TBreed second = TBreed::CreateTest();
    second.GlobalName = QStringLiteral("_Tweede");
    BreedRegister().UserBreeds.AddBreed(std::make_unique<TBreed>(second));
    ASSERT_TRUE(BreedRegister().SaveUserBreeds(file));
    BreedRegister().UserBreeds.Clear();

    ASSERT_TRUE(BreedRegister().LoadUserBreeds(file));
    QStringList names;
    BreedRegister().UserBreeds.GetGlobalNameList(names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("_Eerste"), QStringLiteral("_Tweede")}));
    QFile::remove(file);
}

class VessholmStart : public ProgramStartRun {
protected:
    void SetUp() override
    {
        ProgramStartRun::SetUp();
        shellState().userNumber = 4242;
        shellState().userName = QStringLiteral("Mette");
        m_users = TPreferences::UserMyDocumentsFolder() + QStringLiteral("VessholmUsers.txt");
        QDir().mkpath(TPreferences::UserMyDocumentsFolder());
        ASSERT_TRUE(test::writeFileBytes(m_users, "17\r\n4242\r\n"));
    }
    void TearDown() override
    {
        QFile::remove(m_users);
        ProgramStartRun::TearDown();
    }
    QString m_users;
};

// Ending at the second question ends cleanly: nothing changed, nothing deleted, no request.
TEST_F(VessholmStart, StoppingAtTheSecondQuestionChangesNothing)
{
    CreatePreferences();
    preferences().SetLastGlobalEPObjectName(QStringLiteral("45 Danmark NRC"));
    const QString guaranty = preferences().FeedsDirectory() + QStringLiteral("Garantie voeders.hvf");
    ASSERT_TRUE(test::writeFileBytes(guaranty, "object"));
    messages.answers = {UserMessages::Answer::No, UserMessages::Answer::No};
    EXPECT_FALSE(start.Run());
    ASSERT_EQ(messages.texts().size(), 3);
    EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("Vessholm user: 4242 Mette\r\n\r\n")));
    EXPECT_TRUE(messages.texts()[0].endsWith(QStringLiteral("Sist valgte du \"NRC2007\". Fortsæt på samme måde?")));
    EXPECT_EQ(messages.texts()[1], QStringLiteral("Du vil nu køre Dansk norm"));
    EXPECT_EQ(messages.texts()[2], QStringLiteral("Havrion avsluttes. Start på nytt"));
    EXPECT_EQ(preferences().LastGlobalEPObjectName(), QStringLiteral("45 Danmark NRC"));
    EXPECT_TRUE(QFileInfo::exists(guaranty));
    EXPECT_TRUE(web.requests().isEmpty());
    QFile::remove(guaranty);
}

TEST_F(VessholmStart, SwitchingDeletesTheGuarantyListAndGoesOn)
{
    CreatePreferences();
    preferences().SetLastGlobalEPObjectName(QStringLiteral("45 Danmark"));
    const QString guaranty = preferences().FeedsDirectory() + QStringLiteral("Garantie voeders.hvf");
    ASSERT_TRUE(test::writeFileBytes(guaranty, "object"));
    messages.answers = {UserMessages::Answer::No, UserMessages::Answer::Yes};
    EXPECT_TRUE(start.Run());
    EXPECT_EQ(messages.texts()[1], QStringLiteral("Du vil nu køre NRC2007"));
    EXPECT_EQ(preferences().LastGlobalEPObjectName(), QStringLiteral("45 Danmark NRC"));
    EXPECT_FALSE(QFileInfo::exists(guaranty));
}

TEST_F(VessholmStart, AUserNotOnTheListIsNotAsked)
{
    shellState().userNumber = 424;  // only part of a line
    EXPECT_TRUE(start.Run());
    for (const QString &text : messages.texts())
        EXPECT_FALSE(text.startsWith(QStringLiteral("Vessholm"))) << text.toStdString();
}

// The user's own requirement list (the requirement editor's save) is read before the
// shipped one; an own list that does not read is told and the shipped list is read instead.
TEST_F(UnconfiguredStart, ReadsTheUsersOwnRequirementListFirst)
{
    RegisterBehovsListeClasses();
    TBehovsListe own;
    ASSERT_TRUE(ReloadRequirementList(own, ShippedRequirementListFile()));
    own.SetBehovslisteNavn(QStringLiteral("Eigen lijst"));
    ASSERT_TRUE(SaveRequirementList(own));
    const bool ran = start.Run();
    QFile::remove(UserRequirementListFile());
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(GlobalBehovsListe().BehovslisteNavn(), QStringLiteral("Eigen lijst"));
    EXPECT_EQ(GlobalBehovsListe().AntallBehovsobjekter(), own.AntallBehovsobjekter());
}

TEST_F(UnconfiguredStart, AnOwnRequirementListThatDoesNotReadIsToldAndTheShippedOneIsUsed)
{
    QDir().mkpath(QFileInfo(UserRequirementListFile()).absolutePath());
    ASSERT_TRUE(test::writeFileBytes(UserRequirementListFile(), "this is no requirement list"));
    const bool ran = start.Run();
    QFile::remove(UserRequirementListFile());
    ASSERT_TRUE(ran);
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(messages.texts().first().contains(UserRequirementListFile()));
    EXPECT_GT(GlobalBehovsListe().AntallBehovsobjekter(), 18);
}

// The seeding's warning is the start's to show: once, before anything else of the start.
TEST(ProgramStartSeeding, BeginProgramStartShowsTheSeedingWarningOnce)
{
    test::ScriptedMessages messages;
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    const QString home = test::testRoot() + QStringLiteral("/quietf7-start-data");
    QDir().mkpath(home + QStringLiteral("/havrion"));
    ASSERT_TRUE(test::writeFileBytes(home + QStringLiteral("/havrion/Feeds"), "a file where the folder belongs"));
    qputenv("XDG_DATA_HOME", home.toLocal8Bit());
    (void)TakeDataFolderSeedingWarning();
    const Outcome started = BeginProgramStart(QLocale(QStringLiteral("nl_NL")), messages);
    qputenv("XDG_DATA_HOME", before);
    ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());  // the tables of the usual tree again
    ResetShellState();

    EXPECT_TRUE(started) << started.error().toStdString();
    const QStringList warnings = messages.texts(QStringLiteral("warning"));
    ASSERT_EQ(warnings.size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(warnings.first().startsWith(
        QStringLiteral("Enkele gegevensbestanden van het programma konden niet geplaatst worden in %1/havrion/:\n")
            .arg(home)))
        << warnings.first().toStdString();
    EXPECT_EQ(messages.records.front().text, warnings.first());
}

// A faulty web-service file is the start's to tell, as a warning; the program goes on off-line.
TEST(ProgramStartSeeding, BeginProgramStartWarnsOfAFaultyWebServiceFile)
{
    test::ScriptedMessages messages;
    Outcome started;
    {
        const test::FaultyWebServiceFile faulty;
        started = BeginProgramStart(QLocale(QStringLiteral("nl_NL")), messages);
    }
    ResetShellState();

    EXPECT_TRUE(started) << started.error().toStdString();
    const QStringList warnings = messages.texts(QStringLiteral("warning"));
    ASSERT_EQ(warnings.size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(warnings.first().startsWith(QStringLiteral("Instellingen van de webservice "))) << warnings.first().toStdString();
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("DeadlineSeconds")));
}

// A run ends with its quit: a start after it, in another language, shows that language's
// national items and nothing of the run before.
TEST(ProgramStartNational, AStartAfterAQuitShowsTheItemsOfItsOwnLanguage)
{
    test::ScriptedMessages messages;
    ASSERT_TRUE(BeginProgramStart(QLocale(QStringLiteral("nl_NL")), messages));
    EXPECT_EQ(nationalTables().SexTypeNames.mid(0, 2), QStringList({QStringLiteral("Hengst"), QStringLiteral("Merrie")}));
    EndProgramStart();

    ASSERT_TRUE(BeginProgramStart(QLocale(QStringLiteral("en_GB")), messages));
    const QStringList sexes = nationalTables().SexTypeNames.mid(0, 2);
    const QString young = CategoryName(0);
    EndProgramStart();
    EXPECT_EQ(sexes, QStringList({QStringLiteral("Stallion"), QStringLiteral("Mare")}));
    EXPECT_EQ(young, QStringLiteral("Young horse"));
}

}  // namespace
}  // namespace havrion
