#include "foundation/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <cmath>

#include "foundation/directories.h"
#include "foundation/enproobj.h"
#include "foundation/foundationtexts.h"
#include "foundation/mainformsize.h"
#include "foundation/nationaltables.h"
#include "foundation/reportblocks.h"
#include "foundation/storedchange.h"
#include "foundation/textroutines.h"
#include "foundation/webaddresses.h"
#include "platform/knownfolders.h"
#include "platform/safesave.h"
#include "platform/saveleftovers.h"

namespace havrion {

namespace {

// Texts of this build's language resources.
const QString &kFileNotFound = foundationtexts::BestandNietGevonden;
const QString &kTreatmentInformation = foundationtexts::InformatieBehandeling;
const QString &kMissing = foundationtexts::Ontbrekende;
const QString kCouldNotCreateFolder = QStringLiteral("Could not create folder ");
const QString kUnreadablePreferences = QStringLiteral("Het bestand met voorkeuren kon niet worden gelezen");
const QString kDefaultsInForce =
    QStringLiteral("De standaardinstellingen worden gebruikt. Het oude bestand is bewaard als ");
const QString kProductFolder = QStringLiteral("Havrion/");

constexpr int kTreatmentTypes = 6;

TPreferences *g_preferences = nullptr;
QString g_rootFolder;
std::function<bool(TPreferences::WindowGeometry &)> g_geometrySource;

QString withSlash(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString created(const QString &folder)
{
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

// A special folder + the product folder; empty when the desktop gives none.
QString special(QStandardPaths::StandardLocation location, const QString &product)
{
    const QString base = QStandardPaths::writableLocation(location);
    return base.isEmpty() ? QString() : withSlash(base) + product;
}

QString boolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

template <size_t N>
void flagsFromList(const QStringList &lines, std::array<bool, N> &flags)
{
    for (qsizetype i = 0; i < lines.size() && i < qsizetype(N); ++i)
        flags[size_t(i)] = lines[i].contains(QLatin1String("True"));
}

// A name for a file kept aside that does not replace an earlier one.
QString asideName(const QString &fileName)
{
    QString aside = fileName + QStringLiteral(".unreadable");
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = fileName + QStringLiteral(".unreadable%1").arg(n);
    return aside;
}

}  // namespace

// A settings object of its own: it starts from the defaults and leaves the program's nutrient
// flags as they are (only settings applied to the program change them).
TPreferences::TPreferences(QObject *owner) : StreamedObject(owner) { resetOwnValues(); }

TPreferences::~TPreferences()
{
    if (g_preferences == this)
        g_preferences = nullptr;
}

void TPreferences::SetDefaults()
{
    resetOwnValues();
    SetDefaultNutrients();  // announces the change, once
}

void TPreferences::resetOwnValues()
{
    IntFirmaNavn.clear();
    IntKonsulentLogoFilNavn.clear();
    IntKonsulentNavn.clear();
    IntKonsulentNavnListe.clear();
    IntFirmaInfoTekst.clear();
    IntHostEmailAdress.clear();
    IntHostSMPTAdress.clear();
    IntGarantiForlisteFilnavn = nationalTables().iniGuarantyfeedfile;
    IntUseNutrientsList.clear();
    IntUseExtraNutrientsList.clear();
    IntUseNutrientColumnList.clear();
    IntMainFormWindowState = wsNormal;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = FirstStartMainFormSize(screen ? screen->size() : QSize(1024, 768));
    IntMainFormHeight = size.height();
    IntMainFormWidth = size.width();
    IntShowWelcomeScreen = true;
    IntNutrientErrorsInPrint = false;
    IntLastGlobalEPObjectName.clear();
    IntActiveSaveDirectory.clear();
    IntTreatmentRegister.clear();
    IntForwardReportingDays = 7;
    IntShopName.clear();
    IntShopStableName.clear();
    IntShopAdvisorName.clear();
    IntShopAdvisorMail.clear();
    IntShopAdvisorMobile.clear();
    IntConsultantMobile.clear();
    IntConsultantMail.clear();
    IntConsultantCompanyName.clear();
    IntShopRationmailToAdvisor = false;
    IntShopPasswordSalt.clear();
    IntShopPasswordHash.clear();
    IntShopPasswordIterations = 0;
    IntShowPercentageDeviationInRation = false;
    IntOpenSourceLastDownloadDate = QDate();
    IntServerRootURL.clear();
    IntDisableFeedUpdateFromVendrel = false;
    IntLoadLogoInReportsFromServer = false;

    IntGSpraakNr = nationalTables().iniGSpraaknr;
    GSpraak.clear();
    DatoMaske = QLocale().dateFormat(QLocale::LongFormat);
    Produksjonsdato.clear();
    VilSeForplan = false;
    GiAutoForForslag = false;
    BrukMinimalGrovformengde = false;
    TillatHesteForFordeling = false;
    SkrivForplanForklaring = false;
    SkrivForAnalyserogForplan = false;
    SkrivNaringsstoffGrafikk = false;
    rgrNutrientsHuskItemIndex = 0;
}

void TPreferences::SetDefaultNutrients()
{
    nationalTables().UseNutrientInRation.fill(true);
    nationalTables().UseNutrientColumn.fill(true);
    nationalTables().UseExtraNutrient.fill(false);
    NotifyStoredChange(*this);
}

void TPreferences::rebuildNutrientLists()
{
    IntUseNutrientsList.clear();
    IntUseNutrientColumnList.clear();
    IntUseExtraNutrientsList.clear();
    for (int i = 0; i < kStandardNutrientCount; ++i) {
        const QString name = NationalNutrientName(i) + QLatin1Char(':');
        IntUseNutrientsList.append(name + boolText(nationalTables().UseNutrientInRation[size_t(i)]));
        IntUseNutrientColumnList.append(name + boolText(nationalTables().UseNutrientColumn[size_t(i)]));
    }
    for (int i = 0; i < kExtraNutrientCount; ++i)
        IntUseExtraNutrientsList.append(ExtraNutrientName(IntGSpraakNr, i) + QLatin1Char(':') +
                                        boolText(nationalTables().UseExtraNutrient[size_t(i)]));
}

void TPreferences::setNutrientFlagsFromLists()
{
    flagsFromList(IntUseNutrientsList, nationalTables().UseNutrientInRation);
    flagsFromList(IntUseExtraNutrientsList, nationalTables().UseExtraNutrient);
    flagsFromList(IntUseNutrientColumnList, nationalTables().UseNutrientColumn);
}

Outcome TPreferences::WriteToFile(const QString &fileName)
{
    rebuildNutrientLists();
    if (g_geometrySource) {
        WindowGeometry geometry;
        if (g_geometrySource(geometry)) {
            IntMainFormHeight = geometry.height;
            IntMainFormWidth = geometry.width;
            IntMainFormWindowState = geometry.state;
        }
    }
    if (const TEnergyProteinObj *setting = GlobalEPObject())
        IntLastGlobalEPObjectName = setting->Navn();
    // The file holds the shop password's salt and key: its owner's only, as the proxy file.
    // The temporary file is made private before the text goes in.
    if (const Outcome saved = SaveFileBytes(fileName, WriteComponentToText(*this), SaveKind::UserData,
                                            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        !saved)
        return Fail(
            ComponentFileMessage(foundationtexts::KanBestandNietSchrijven.arg(fileName, saved.error()), fileName));
    return {};
}

Outcome TPreferences::Loadfromfile(const QString &fileName)
{
    const FileReadScope reading;
    if (const Outcome read = LoadComponentFromFile(*this, fileName); !read)
        return read;
    setNutrientFlagsFromLists();
    return {};
}

void TPreferences::loadTreatmentRegister()
{
    if (IntTreatmentRegister.isEmpty()) {
        const QString fileName = TreatmentsRegisterFileName();
        const QString found = findFileIgnoringCase(QFileInfo(fileName).path(), QFileInfo(fileName).fileName());
        QStringList lines;
        if (!found.isEmpty() && LoadTextLines(found, lines))
            IntTreatmentRegister = lines;
        else
            m_startWarnings.append(kFileNotFound + QLatin1Char('\r') + fileName + QLatin1Char('\r') +
                                   kTreatmentInformation + QLatin1Char(' ') + LowerFirst(kMissing));
    }
    if (IntTreatmentRegister.isEmpty())
        for (int i = 0; i < kTreatmentTypes; ++i)
            IntTreatmentRegister.append(QStringLiteral("%#"));
}

void TPreferences::GetTreatmentNames(int treatmentType, QStringList &names, QStringList &comments) const
{
    QString rest = treatmentType >= 0 && treatmentType < IntTreatmentRegister.size()
                       ? IntTreatmentRegister[treatmentType]
                       : QString();
    for (;;) {
        const qsizetype hash = rest.indexOf(QLatin1Char('#'));
        const QString entry = hash < 0 ? QString() : rest.left(hash);
        rest = hash < 0 ? QString() : rest.mid(hash + 1);
        const qsizetype percent = entry.indexOf(QLatin1Char('%'));
        names.append(percent < 0 ? entry : entry.left(percent));
        comments.append(percent < 0 ? QString() : entry.mid(percent + 1));
        if (rest.isEmpty() || !rest.contains(QLatin1Char('#')))
            break;
    }
}

// ---- Folders -------------------------------------------------------------------

QString TPreferences::UserAppDataFolder()
{
    return special(QStandardPaths::GenericDataLocation, QStringLiteral("havrion/local/"));
}

QString TPreferences::AppDataFolder()
{
    return special(QStandardPaths::GenericConfigLocation, QStringLiteral("havrion/"));
}

QString TPreferences::UserMyDocumentsFolder()
{
    const QString documents = documentsFolder();
    return documents.isEmpty() ? QString() : documents + kProductFolder;
}

QString TPreferences::CommonAppDataFolder() { return dataFolderPath(); }

QString TPreferences::CommonDocumentsFolder() { return CommonDataFolder(); }

QString TPreferences::ProgramFolder() { return programFolder(); }

void TPreferences::SetRootFolder(const QString &folder) { g_rootFolder = withSlash(folder); }

QString TPreferences::RootFolder() { return g_rootFolder.isEmpty() ? UserMyDocumentsFolder() : g_rootFolder; }

QString TPreferences::DefaultSaveDirectory() const
{
    return created(RootFolder() + kSaveFolderName + QLatin1Char('/'));
}

QString TPreferences::TempDirectory() const { return created(RootFolder() + QStringLiteral("temp/")); }

QString TPreferences::DefaultBackupDirectory() const
{
    return created(RootFolder() + QStringLiteral("Havrion_Backup/"));
}

Outcome TPreferences::CreateDefaultBackupDirectory() const
{
    const QString folder = RootFolder() + QStringLiteral("Havrion_Backup/");
    if (!QDir().mkpath(folder))
        return Fail(kCouldNotCreateFolder + folder);
    return {};
}

QString TPreferences::ResourcesDirectory()
{
    return created(CommonDocumentsFolder() + kResourcesFolderName + QLatin1Char('/'));
}

QString TPreferences::Imagesdirectory()
{
    return created(CommonDocumentsFolder() + kImagesFolderName + QLatin1Char('/'));
}

QString TPreferences::Logosdirectory()
{
    return created(CommonDocumentsFolder() + kImagesFolderName + QStringLiteral("/logos/"));
}

QString TPreferences::FeedsDirectory() const
{
    return created(withSlash(IntActiveSaveDirectory) + kFeedsFolderName + QLatin1Char('/') +
                   QString::number(IntGSpraakNr) + QLatin1Char('/'));
}

// ---- Files ---------------------------------------------------------------------

QString TPreferences::PreferenceFileName() { return RootFolder() + QStringLiteral("havrion.pref"); }
QString TPreferences::GuarantyFeedFile() const { return FeedsDirectory() + IntGarantiForlisteFilnavn; }
QString TPreferences::TempTreatmentHTMLFile() const { return TempDirectory() + QStringLiteral("htmltreatments.htm"); }
QString TPreferences::EnergyProteinListPath() { return ResourcesDirectory() + QStringLiteral("EPListe.hve"); }

QString TPreferences::FeedHelpFileName() const
{
    return ResourcesDirectory() + QStringLiteral("fpinf%1.txt").arg(IntGSpraakNr);
}

QString TPreferences::Behovslistefilnavn() { return ResourcesDirectory() + QStringLiteral("behovsliste.txt"); }

QString TPreferences::TreatmentsRegisterFileName() const
{
    return ResourcesDirectory() + QStringLiteral("treatmentregister%1.txt").arg(IntGSpraakNr);
}

// ---- Web addresses -------------------------------------------------------------

QString TPreferences::VendrelGeneralResourceURL(const QString &file) const
{
    return havrion::VendrelGeneralResourceURL(file);
}

QString TPreferences::VendrelNationalResourceURL(const QString &file) const
{
    return havrion::VendrelNationalResourceURL(IntGSpraakNr, file);
}

QString TPreferences::Vendrel_havrion_data_resourceURL(const QString &file) const
{
    return havrion::Vendrel_havrion_data_resourceURL(file);
}

QString TPreferences::VendrelImagesResourceURL(const QString &file) const
{
    return havrion::VendrelImagesResourceURL(file);
}

QString TPreferences::VendrelLogosResourceURL(const QString &file) const
{
    return havrion::VendrelLogosResourceURL(file);
}

QString TPreferences::NationalWebPage() const { return havrion::NationalWebPage(LanguageCodeOfCountry(IntGSpraakNr)); }

QString TPreferences::VendrelArticlesURL(const QString &articlePath) const
{
    return havrion::VendrelArticlesURL(LanguageCodeOfCountry(IntGSpraakNr), articlePath);
}

QString TPreferences::URLUpdate() const { return havrion::URLUpdate(LanguageCodeOfCountry(IntGSpraakNr)); }
QString TPreferences::JoomlaTreatmentInfo() const
{
    return havrion::JoomlaTreatmentInfo(LanguageCodeOfCountry(IntGSpraakNr));
}
QString TPreferences::LocalInfofilePath() const
{
    return havrion::LocalInfofilePath(LanguageCodeOfCountry(IntGSpraakNr));
}
QString TPreferences::AboutFilePath() const { return havrion::AboutFilePath(LanguageCodeOfCountry(IntGSpraakNr)); }
QString TPreferences::NormsFilePath() const { return havrion::NormsFilePath(LanguageCodeOfCountry(IntGSpraakNr)); }
QString TPreferences::DigestionFilePath() const
{
    return havrion::DigestionFilePath(LanguageCodeOfCountry(IntGSpraakNr));
}

QString TPreferences::ProgramfunctionFilePath() const
{
    return havrion::ProgramfunctionFilePath(LanguageCodeOfCountry(IntGSpraakNr));
}

QString TPreferences::TopicOfTheMonthURL() const
{
    return havrion::TopicOfTheMonthURL(LanguageCodeOfCountry(IntGSpraakNr));
}

void TPreferences::SetMainWindowGeometrySource(std::function<bool(WindowGeometry &)> source)
{
    g_geometrySource = std::move(source);
}

// ---- The process-wide instance -------------------------------------------------

void registerPreferencesClasses()
{
    static const bool registered = [] {
        ComponentRegistry::registerClass<TPreferences>();
        return true;
    }();
    Q_UNUSED(registered)
}

TPreferences *CreatePreferences(QObject *owner)
{
    delete g_preferences;
    registerPreferencesClasses();
    auto *prefs = new TPreferences(owner);
    g_preferences = prefs;
    // The program's settings start from the default nutrient flags; the file's selections
    // then go over them.
    prefs->SetDefaultNutrients();
    prefs->IntFirmaNavn.clear();
    const QString fileName = TPreferences::PreferenceFileName();
    prefs->IntFileExistedAtStart = QFileInfo::exists(fileName);
    if (prefs->IntFileExistedAtStart) {
        if (const Outcome read = prefs->Loadfromfile(fileName); !read) {
            // Keep nothing of what was read, and keep the file for the user.
            prefs->SetDefaults();
            const QString aside = asideName(fileName);
            const bool kept = QFile::rename(fileName, aside);
            prefs->m_startWarnings.append(kUnreadablePreferences + QLatin1Char('\r') + read.error() +
                                          QLatin1Char('\r') + kDefaultsInForce + (kept ? aside : fileName));
        } else {
            // A save of the preferences ended half-way left its temporary file beside them.
            RemoveSaveLeftovers(fileName);
        }
    }
    if (prefs->IntActiveSaveDirectory.isEmpty())
        prefs->IntActiveSaveDirectory = prefs->DefaultSaveDirectory();
    prefs->loadTreatmentRegister();
    prefs->m_writeOnDestroy = true;
    return prefs;
}

TPreferences &preferences()
{
    Q_ASSERT(g_preferences);
    return *g_preferences;
}

bool HasPreferences() { return g_preferences != nullptr; }

const TPreferences &preferencesOrDefaults()
{
    if (g_preferences)
        return *g_preferences;
    static const TPreferences defaults;
    return defaults;
}

Outcome ClosePreferences()
{
    Outcome written;
    if (g_preferences && g_preferences->m_writeOnDestroy)
        written = g_preferences->WriteToFile(TPreferences::PreferenceFileName());
    delete g_preferences;
    g_preferences = nullptr;
    return written;
}

void DestroyPreferences() { (void)ClosePreferences(); }

void DiscardPreferences()
{
    if (g_preferences)
        g_preferences->m_writeOnDestroy = false;
    DestroyPreferences();
}

}  // namespace havrion
