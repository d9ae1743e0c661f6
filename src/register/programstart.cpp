#include "register/programstart.h"
#include "register/useridentity.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "feeds/initfeedsystem.h"
#include "feeds/opensourcecontroller.h"
#include "feeds_xml/brands.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/adresser.h"
#include "foundation/componenttext.h"
#include "foundation/enproobj.h"
#include "foundation/epcalculations.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/nutrientorganizer.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/proxyparams.h"
#include "foundation/shellstate.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "foundation/webaddresses.h"
#include "foundation/webservice.h"
#include "horses/behovsliste.h"
#include "horses/requirementeditorrules.h"
#include "horses/stall.h"
#include "horses_xml/breeds.h"
#include "platform/httpclient.h"
#include "platform/inifile.h"
#include "platform/safesave.h"
#include "platform/toolkittranslations.h"
#include "register/modelregister.h"
#include "register/proxysettingsstart.h"
#include "register/registertexts.h"
#include "register/savefolderlock.h"
#include "register/startloading.h"

namespace havrion {

namespace {

QString t(const char *text) { return QString::fromUtf8(text); }

QStringList linesOf(const QString &fileName)
{
    QStringList lines;
    if (QFileInfo(fileName).isFile())
        LoadTextLines(fileName, lines);
    return lines;
}

}  // namespace

// ---- Rules ------------------------------------------------------------------------

std::optional<QString> ReadRootFolderOverride(const QString &overrideFile)
{
    QFile file(overrideFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return std::nullopt;
    const QDomElement root = doc.documentElement().firstChildElement(QStringLiteral("RootFolder"));
    if (root.isNull())
        return std::nullopt;
    const QString text = root.text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QString AbsoluteRootFolder(const QString &rootFolder, const QString &baseFolder)
{
    QString folder = rootFolder;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString absolute = QDir::cleanPath(QDir(baseFolder).absoluteFilePath(folder));
    return absolute.endsWith(QLatin1Char('/')) ? absolute : absolute + QLatin1Char('/');
}

bool IsVessholmUserIn(const QStringList &lines, qint64 userNumber)
{
    const QString number = QString::number(userNumber);
    for (const QString &line : lines)
        if (line.trimmed() == number)
            return true;
    return false;
}

bool UserOverridesListedIn(const QStringList &lines, qint64 userNumber)
{
    if (userNumber == 0)
        return false;
    const QString number = QString::number(userNumber);
    for (const QString &line : lines)
        if (line.contains(number))
            return true;
    return false;
}

VersionVerdict CheckVersionFile(const QString &versionFile, int country, bool newVersionBefore)
{
    VersionVerdict verdict{newVersionBefore, VersionOfCountry(versionFile, country)};
    if (verdict.versionText.isEmpty())
        return verdict;
    bool ok = false;
    const double version = QLocale::c().toDouble(verdict.versionText, &ok);
    if (!ok) {
        verdict.versionText.clear();
        return verdict;
    }
    // Compared in thousandths, so "2.35" is never above 2.35 by rounding.
    verdict.newVersion = qRound64(version * 1000) > qRound64(ShellState::ProgramVersion * 1000);
    return verdict;
}

QString NewVersionCaption(const QString &versionText)
{
    return registertexts::NieuweVersieBeschikbaar + QLatin1Char(' ') + versionText;
}

QString EPSystemDisplayName(const QString &lastGlobalEPObjectName)
{
    return lastGlobalEPObjectName == QStringLiteral("45 Danmark NRC") ? QStringLiteral("NRC2007")
                                                                      : QStringLiteral("Dansk norm");
}

QString OtherVessholmSetting(const QString &lastGlobalEPObjectName)
{
    return lastGlobalEPObjectName.contains(QStringLiteral("NRC")) ? QStringLiteral("45 Danmark")
                                                                  : QStringLiteral("45 Danmark NRC");
}

QStringList LanguageBoxEntries()
{
    return {QStringLiteral("DAN"), QStringLiteral("ENG"), QStringLiteral("NOR"), QStringLiteral("SVE"),
            QStringLiteral("NLD")};
}

int LanguageBoxIndex(const QLocale &locale)
{
    const QStringList entries = LanguageBoxEntries();
    const QString abbreviation = LanguageAbbreviation(locale);
    if (const qsizetype exact = entries.indexOf(abbreviation); exact >= 0)
        return int(exact);
    // A variant the box does not list ("ENU" of the C locale and US English, "NLB", "SVF")
    // shows its language's entry rather than an empty box: the abbreviations of one language
    // share their first two letters.
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (abbreviation.size() == 3 && entries.at(i).startsWith(abbreviation.left(2)))
            return int(i);
    return -1;
}

OfflineReason OfflineReasonOf(const ShellState &state)
{
    if (state.offlineByConfiguration)
        return OfflineReason::NoServer;
    return state.online ? OfflineReason::None : OfflineReason::NoAnswer;
}

void ApplyNrcWorkNames(bool nrc2007)
{
    if (!nrc2007)
        return;
    if (nationalTables().WorkNames.size() > 2)
        nationalTables().WorkNames[2] = QStringLiteral("Heavy");
    if (nationalTables().WorkNames.size() > 3)
        nationalTables().WorkNames[3] = QStringLiteral("Very heavy");
}

UserIdentity ReadUserIdentity(const QString &iniFile)
{
    const IniFile ini(iniFile);
    UserIdentity id;
    bool ok = false;
    const qint64 number = ini.readString(QStringLiteral("User"), QStringLiteral("Number")).trimmed().toLongLong(&ok);
    if (ok && number > 0)
        id.number = number;
    id.name = ini.readString(QStringLiteral("User"), QStringLiteral("Name")).trimmed();
    return id;
}

QString UserIdentityFileName() { return TPreferences::AppDataFolder() + QStringLiteral("havrionuser.ini"); }

Result<UserIdentity> UserIdentityFromEntries(const QString &numberText, const QString &name)
{
    UserIdentity id;
    id.name = name.simplified();
    const QString number = numberText.trimmed();
    if (number.isEmpty())
        return id;
    bool ok = false;
    const qint64 value = number.toLongLong(&ok);
    if (!ok || value <= 0)
        return Fail(registertexts::GeenGeldigGebruikersnummer.arg(number));
    id.number = value;
    return id;
}

Outcome SaveUserIdentity(const QString &iniFile, const UserIdentity &identity)
{
    QByteArray text = "\xEF\xBB\xBF[User]\r\n";
    text += "Number=" + QByteArray::number(identity.number) + "\r\n";
    text += "Name=" + identity.name.simplified().toUtf8() + "\r\n";
    QDir().mkpath(QFileInfo(iniFile).absolutePath());
    if (const Outcome saved = SaveFileBytes(iniFile, text); !saved)
        return Fail(foundationtexts::KanBestandNietSchrijven.arg(iniFile, saved.error()));
    shellState().userNumber = identity.number;
    shellState().userName = identity.name.simplified();
    return {};
}

QString SplashPictureFileName(const QDate &today)
{
    return QStringLiteral("%1_%2splash.jpg")
        .arg(today.year(), 4, 10, QLatin1Char('0'))
        .arg(today.month(), 2, 10, QLatin1Char('0'));
}

Outcome PictureReply(const QByteArray &body)
{
    if (!QImage::fromData(body).isNull())
        return {};
    return Fail(registertexts::GeenAfbeelding);
}

// ---- The start --------------------------------------------------------------------

ProgramStart::ProgramStart(StartWindow &window, UserMessages &messages, HttpClient &http,
                           TOpenSourceController &controller)
    : m_window(window), m_messages(messages), m_http(http), m_controller(controller)
{}

ProgramStart::~ProgramStart()
{
    if (m_list && GlobalEPList() == m_list.get())
        SetGlobalEPList(nullptr);
}

QString ProgramStart::overrideFile() const
{
    return m_overrideFile.isEmpty() ? QDir(TPreferences::ProgramFolder()).filePath(t(OverrideFileName))
                                    : m_overrideFile;
}

std::unique_ptr<TEnProList> ProgramStart::TakeSettingsList() { return std::move(m_list); }

template <typename F>
void ProgramStart::guarded(F &&step)
{
    try {
        step();
    } catch (const std::exception &e) {
        m_messages.error(QString::fromUtf8(e.what()));
    }
}

bool ProgramStart::Run()
{
    ShellState &state = shellState();
    // The relocated data folder decides where the preferences file lies.
    state.rootFolder.clear();
    const std::optional<QString> root = ReadRootFolderOverride(overrideFile());
    state.rootFolderOverridden = root.has_value();
    if (root)
        state.rootFolder = AbsoluteRootFolder(*root, QFileInfo(overrideFile()).absolutePath());
    if (state.rootFolderOverridden) {
        QDir().mkpath(state.rootFolder);
        TPreferences::SetRootFolder(state.rootFolder);
    }
    if (!HasPreferences())
        for (const QString &warning : CreatePreferences()->startWarnings())
            m_messages.warning(warning);
    TPreferences &prefs = preferences();
    SetServerChoiceFromSavedRoot(prefs.ServerRootURL());
    if (state.rootFolderOverridden)
        applyRootFolderOverride();
    // One run at a time on a save folder: a second run would save over the first's edits.
    if (const Outcome locked = LockSaveFolder(prefs.ActiveSaveDirectory()); !locked) {
        m_messages.error(locked.error());
        return false;
    }
    if (!prefs.FileExistedAtStart())
        nationalTables().UseExtraNutrient.fill(true);

    if (IsVessholmUserIn(linesOf(TPreferences::UserMyDocumentsFolder() + t(VessholmUsersFileName)), state.userNumber) &&
        !askVessholmEPSystem())
        return false;
    if (!loadSettings())
        return false;
    chooseSettingInForce();
    SetUserEPCalculation(CountryEPCalculation(prefs.GSpraakNr()));
    loadAddressBook();
    m_window.FillLanguageBox(LanguageBoxEntries(), LanguageBoxIndex(QLocale()));
    guarded([this] { loadBrands(); });
    guarded([this] {
        LoadUserProxySettings(m_messages);
        ApplyProxySettings(m_http);
    });
    // The probe and every request after it share one time budget: a slow server delays the
    // start by that much at most, and the run goes on off-line when it is spent.
    m_budget = std::make_unique<HttpBudget>(m_http, m_requestBudgetMs);
    m_probed = false;
    probe();
    // Each request below is guarded on its own: one that fails leaves its local file as it
    // was and the start goes on.
    guarded([this] { refreshNutrientOrganizer(); });
    loadRequirementsAndBreeds();
    if (state.online) {
        guarded([this] { InitializeOpenSourceHandling(); });
        if (withinBudget())
            guarded([this] { fetchCatalogue(); });
        if (withinBudget())
            guarded([this] { checkVersion(); });
        if (withinBudget())
            guarded([this] { refreshBrands(); });
        withinBudget();
    }
    m_budget.reset();
    if (!state.online) {
        // Offline the names are set for the run; the open-source commands stay hidden.
        SetOpenSourceForListeNavn();
        m_window.SetOpenSourceButtons(false, false);
    }
    const TEnergyProteinObj *setting = GlobalEPObject();
    ApplyNrcWorkNames(setting && setting->Energiberegning() == TEnergyCalculation::nrc2007);
    SetGuarantyFeedListName();
    return true;
}

void ProgramStart::applyRootFolderOverride()
{
    preferences().SetActiveSaveDirectory(shellState().rootFolder + QStringLiteral("save/"));
    QDir().mkpath(preferences().ActiveSaveDirectory());
}

bool ProgramStart::askVessholmEPSystem()
{
    TPreferences &prefs = preferences();
    const ShellState &state = shellState();
    const QString first = registertexts::VessholmUser + QString::number(state.userNumber) + QLatin1Char(' ') +
                          state.userName + QStringLiteral("\r\n\r\n") + registertexts::VessholmChoice +
                          QStringLiteral("\r\n\r\n") + registertexts::SistValgteDu + QLatin1Char('"') +
                          EPSystemDisplayName(prefs.LastGlobalEPObjectName()) + QLatin1Char('"') +
                          registertexts::FortsaetSamme;
    QString chosen = prefs.LastGlobalEPObjectName();
    const bool switched = m_messages.question(first, false) == UserMessages::Answer::No;
    if (switched)
        chosen = OtherVessholmSetting(chosen);
    // The choice takes effect only once it is confirmed, so ending here changes nothing.
    if (m_messages.question(registertexts::DuVilNuKore + EPSystemDisplayName(chosen), false) !=
        UserMessages::Answer::Yes) {
        m_messages.information(registertexts::AvsluttesStartOpNieuw);
        return false;
    }
    if (switched) {
        prefs.SetLastGlobalEPObjectName(chosen);
        SetGuarantyFeedListName();
        QFile::remove(prefs.FeedsDirectory() + shellState().guarantyFeedListName + QStringLiteral(".hvf"));
    }
    return true;
}

bool ProgramStart::loadSettings()
{
    registerEnergyProteinClasses();
    m_list = std::make_unique<TEnProList>();
    SetGlobalEPList(m_list.get());
    const QString path = TPreferences::EnergyProteinListPath();
    if (!QFileInfo(path).isFile()) {
        m_messages.error(foundationtexts::Fout + QStringLiteral(": ") + feedtexts::BestandNietGevonden +
                             QLatin1Char(' ') + path);
        return false;
    }
    if (const Outcome read = m_list->LoadFromFile(path); !read) {
        m_messages.error(foundationtexts::Fout + QStringLiteral(": ") + read.error());
        return false;
    }
    return true;
}

void ProgramStart::chooseSettingInForce()
{
    TPreferences &prefs = preferences();
    const bool named = m_list->LeverObjektFraNavn(prefs.LastGlobalEPObjectName()) != nullptr;
    PutSettingInForce(ChooseSettingInForce(*m_list, prefs.LastGlobalEPObjectName(), prefs.GSpraakNr(),
                                           QFileInfo(nationalTables().NationalIniPath).fileName()),
                      prefs.GSpraakNr());
    if (named && shellState().userNumber != 0)
        overridePreferences();
}

void ProgramStart::overridePreferences()
{
    QString overrides = TPreferences::UserMyDocumentsFolder() + t(UserOverridesFileName);
    if (!QFileInfo(overrides).isFile())
        overrides = TPreferences::ResourcesDirectory() + t(UserOverridesFileName);
    if (!UserOverridesListedIn(linesOf(overrides), shellState().userNumber))
        return;
    const std::optional<GlobalConfigChoice> choice =
        m_window.ShowGlobalConfig(*m_list, preferences().DisableFeedUpdateFromVendrel());
    if (choice)
        ApplyGlobalConfigChoice(*choice, *m_list);
}

void ProgramStart::loadAddressBook()
{
    // A shop keeps its customers' contacts in its own save folder, beside its stable: the
    // user's own address book is not the shop's, nor the shop's customers the user's.
    const QString folder = ShopMode() ? ShopSaveDirectory() : preferences().ActiveSaveDirectory();
    if (ShopMode())
        QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("HorseOwners.txt");
    TAdresser &book = GlobalAddressBook();
    if (QFileInfo(file).isFile()) {
        book.setFileName(file);
        if (const Outcome read = book.LoadAdressesfromFile(file); !read)
            m_messages.error(read.error());
    } else {
        book.StartEmpty(file);
    }
}

void ProgramStart::loadBrands()
{
    TBrands &brands = GlobalBrands();
    brands.SetTempDirectory(preferences().TempDirectory());
    if (!QFileInfo(brands.CollFilePath()).isFile())
        return;
    if (const Outcome read = brands.LoadFromXMLFile(); !read)
        m_messages.error(read.error());
}

void ProgramStart::probe()
{
    ShellState &state = shellState();
    // An installation with no server configured works off-line by its configuration: it
    // asks nothing and says so in the main window, not in a message at every start.
    state.offlineByConfiguration = !ServerConfigured();
    if (state.offlineByConfiguration) {
        state.online = false;
        m_probed = true;
        return;
    }
    withinBudget();
    state.online = ProbeWebService(m_http);
    m_probed = true;
    if (!state.online)
        m_messages.warning(feedxmltexts::Offline);
}

void ProgramStart::refreshNutrientOrganizer()
{
    const QString resources = TPreferences::ResourcesDirectory();
    if (withinBudget()) {
        const HttpReply reply =
            m_http.get(preferences().Vendrel_havrion_data_resourceURL(t(NutrientOrganizerFileName)));
        if (!reply.ok)
            m_messages.warning(reply.error);
        else if (!reply.body.trimmed().isEmpty()) {
            // A refused download keeps the local copy, which the load below reads as before.
            static_cast<void>(AcceptNutrientOrganizerDownload(reply.body, resources + t(NutrientOrganizerFileName)));
        }
    }
    GlobalNutrientOrganizer().Clear();  // a fresh load, never on top of an earlier one
    const Result<QStringList> loaded =
        LoadNutrientOrganizerAtStart(GlobalNutrientOrganizer(), resources, preferences().GSpraakNr());
    if (!loaded) {
        if (!loaded.error().isEmpty())
            m_messages.error(loaded.error());
    } else {
        // The sections the file lacks, each told as the reader found it.
        for (const QString &missing : *loaded)
            m_messages.warning(missing);
    }
}

bool ProgramStart::withinBudget()
{
    ShellState &state = shellState();
    if (!m_budget)
        return state.online;
    if (GoOfflineWhenSpent(*m_budget, m_messages))
        return false;
    // The probe runs before the online flag is set.
    return state.online || !m_probed;
}

void ProgramStart::loadRequirementsAndBreeds()
{
    // The user's own list (saved by the requirement editor) comes before the shipped one;
    // an own list that does not read is told, and the shipped list is read instead.
    const QString file = RequirementListFileToRead();
    if (const Outcome own = LoadRequirementList(file); !own) {
        m_messages.error(own.error());
        if (file != ShippedRequirementListFile()) {
            if (const Outcome shipped = LoadRequirementList(ShippedRequirementListFile()); !shipped)
                m_messages.error(shipped.error());
        }
    }
    BreedRegister().LoadProgramBreeds(preferences().GSpraakNr());
}

void ProgramStart::InitializeOpenSourceHandling()
{
    SetOpenSourceForListeNavn();
    ShellState &state = shellState();
    TPreferences &prefs = preferences();
    const int country = prefs.GSpraakNr();
    state.openSourceAvailable = false;
    const QString index = TPreferences::ResourcesDirectory() + TOpenSourceController::FileName();
    if (withinBudget()) {
        const HttpReply reply = m_http.get(prefs.Vendrel_havrion_data_resourceURL(TOpenSourceController::FileName()));
        if (!reply.ok)
            m_messages.warning(reply.error);
        else if (!reply.body.trimmed().isEmpty() && TOpenSourceController::CheckIndexText(reply.body))
            if (const Outcome saved = SaveTextAsUTF8(index, QString::fromUtf8(reply.body)); !saved)
                m_messages.warning(saved.error());
    }
    if (QFileInfo(index).isFile()) {
        if (const Outcome read = m_controller.LoadFromLocalFile(index); !read)
            m_messages.warning(read.error());
    }
    state.openSourceAvailable = m_controller.IsOpenSourceAvailable(country);
    if (state.openSourceAvailable &&
        !QFileInfo(prefs.FeedsDirectory() + TOpenSourceController::OpenSourceFeedListFileName(country)).isFile())
        prefs.SetOpenSourceLastDownloadDate(QDate());  // never downloaded
    const QDate last = prefs.OpenSourceLastDownloadDate();
    m_window.SetOpenSourceButtons(state.openSourceAvailable,
                                  state.openSourceAvailable &&
                                      (!last.isValid() || m_controller.LastFeedListUpdate(country) >= last));
}

void ProgramStart::fetchCatalogue()
{
    if (const Outcome saved = SaveFeedCompanyAnalyses(m_http, preferences().TempDirectory());
        !saved && !saved.error().isEmpty())
        m_messages.warning(saved.error());
}

void ProgramStart::checkVersion()
{
    ShellState &state = shellState();
    const HttpReply reply = FetchVersionFile(m_http);
    if (!reply.ok) {
        m_messages.warning(reply.error);
    } else {
        const VersionVerdict verdict = CheckVersionFile(reply.text(), preferences().GSpraakNr(), state.newVersion);
        state.newVersion = verdict.newVersion;
        state.serverVersionText = verdict.versionText;
    }
    m_window.SetNewVersionLabel(NewVersionCaption(state.serverVersionText), state.newVersion);
}

void ProgramStart::refreshBrands()
{
    if (const Outcome refreshed = GlobalBrands().RefreshFromVendrel(m_http); !refreshed && !refreshed.error().isEmpty())
        m_messages.error(refreshed.error());
}

void ProgramStart::SetGuarantyFeedListName()
{
    shellState().guarantyFeedListName = GuarantyFeedListName(preferences().GSpraakNr());
}

void ProgramStart::SetOpenSourceForListeNavn()
{
    ShellState &state = shellState();
    state.openSourceListName = OpenSourceForListeNavn(preferences().GSpraakNr());
    state.openSourceFileName = state.openSourceListName + QStringLiteral(".hvf");
}

namespace {

// The language of the program's own texts: its windows and messages are Dutch in every
// locale (the national files give feed types, breeds, units and currency).
QLocale ProgramTextsLocale() { return QLocale(QLocale::Dutch, QLocale::Netherlands); }

// The program's button words in that language.
LanguageWords ProgramLanguageWords()
{
    LanguageWords words;
    words.cancel = feedtexts::Annuleer;
    words.yes = feedtexts::Ja;
    words.no = feedtexts::Nee;
    words.ok = QStringLiteral("OK");
    words.close = registertexts::Sluit;
    words.screen = registertexts::Scherm;
    return words;
}

}  // namespace

namespace {

// Every class the program's files name is known to the reader before the first file is
// read, whichever reader runs first: a horse file read back (a horse's changes dropped, a
// horse imported) before any stable was read, a feed list read on a thread of its own.
void RegisterStoredClasses()
{
    registerPreferencesClasses();
    registerEnergyProteinClasses();
    registerAddressBookClasses();
    registerStableClasses();  // with the horse's, the feed list's, the feed's, the weighing's and the treatment's
    RegisterBehovsListeClasses();
}

}  // namespace

Outcome BeginProgramStart(const QLocale &locale, UserMessages &messages)
{
    RegisterStoredClasses();
    // One language in a window: the toolkit's buttons and dialogs and the program's own
    // button words are those of the program's texts, whatever the locale.
    (void)InstallToolkitTranslations(ProgramTextsLocale());
    setLanguageWords(ProgramLanguageWords());
    Outcome national = StartNationalTables(locale);
    // The seeding's warning comes first; a failure of the tables is shown by the caller.
    if (const QString seeding = TakeDataFolderSeedingWarning(); !seeding.isEmpty())
        messages.warning(seeding);
    if (!national)
        return national;
    // The nutrient list is read while the main window is made; the start takes it later.
    BeginNutrientOrganizerReadAhead(TPreferences::ResourcesDirectory());
    const UserIdentity user = ReadUserIdentity(UserIdentityFileName());
    shellState().userNumber = user.number;
    shellState().userName = user.name;
    if (const Outcome web = LoadWebServiceSettingsOnce(); !web)
        messages.warning(web.error());
    ApplyWebServiceSettings(vendrelHttp());
    // With a server configured the main window's creation probes it: the client's network
    // library loads meanwhile, on a thread of its own, unless the server refuses plainly.
    if (ServerConfigured())
        vendrelHttp().prepareNetwork(FeedAnalysisListURL());
    return national;
}

Outcome LoadRequirementList(const QString &fileName)
{
    RegisterBehovsListeClasses();
    TBehovsListe &list = GlobalBehovsListe();
    list.clear();
    const auto fail = [&](const QString &reason) {
        return Outcome(Fail(registertexts::BehovslisteOntbreekt + QStringLiteral("\n") + fileName +
                            QStringLiteral(": ") + reason));
    };
    if (!QFileInfo(fileName).isFile())
        return fail(feedtexts::BestandNietGevonden);
    if (const Outcome read = list.LoadFromFile(fileName); !read) {
        list.clear();
        return fail(read.error());
    }
    if (list.AntallBehovsobjekter() == 0)
        return fail(registertexts::BehovslisteLeeg);
    return {};
}

bool GoOfflineWhenSpent(const HttpBudget &budget, UserMessages &messages)
{
    if (!budget.spent())
        return false;
    ShellState &state = shellState();
    if (state.online) {
        state.online = false;
        messages.warning(feedxmltexts::Offline);
    }
    return true;
}

UserDataStart LoadUserData(ModelRegister &reg, UserMessages &messages)
{
    UserDataStart result;
    // The user's breeds belong to the save folder; a file that does not read was told and
    // leaves none.
    const QString breeds = TBreedRegister::UserBreedsFileName();
    if (!breeds.isEmpty())
        if (const Outcome read = BreedRegister().LoadUserBreeds(breeds); !read)
            messages.error(read.error());

    StartLoading loader(reg, messages);
    const ShellState &state = shellState();
    const int country = HasPreferences() ? preferences().GSpraakNr() : 0;
    loader.feedSystem.online = state.online;
    loader.feedSystem.userNumber = state.userNumber;
    loader.feedSystem.http = &vendrelHttp();
    loader.feedSystem.disableFeedUpdate = HasPreferences() && preferences().DisableFeedUpdateFromVendrel();
    loader.feedSystem.guarantyName =
        state.guarantyFeedListName.isEmpty() ? GuarantyFeedListName(country) : state.guarantyFeedListName;
    loader.feedSystem.country = country;
    loader.openSourceFileName = state.openSourceFileName.isEmpty()
                                    ? TOpenSourceController::OpenSourceFeedListFileName(country)
                                    : state.openSourceFileName;
    loader.InitialiserMain2();
    result.errors = loader.Errors;
    result.guaranty = loader.Garantiforliste;
    return result;
}

void EndProgramStart()
{
    UnlockSaveFolder();
    SetGlobalEPObject(nullptr);
    SetUserEPCalculation(nullptr);
    SetGlobalEPList(nullptr);
    GlobalBehovsListe().clear();
    EndNutrientOrganizerReadAhead();
    GlobalNutrientOrganizer().Clear();
    BreedRegister().ProgramBreeds.Clear();
    BreedRegister().UserBreeds.Clear();
    ResetShellState();
    setLanguageWords(LanguageWords());
    RemoveToolkitTranslations();
}

}  // namespace havrion
