#pragma once
// The process-wide settings object: the user's choices that survive between runs
// (stored in "havrion.pref" in the component text form), the session's country
// number, and the functions that name every folder, file and web address that
// depends on them. Exactly one instance exists while the program runs; it is
// created by CreatePreferences at start and written to its file when destroyed.
//
// Windows change a stored setting through SetStored (foundation/storedchange.h), so
// changed() tells every open window once; SetDefaults and SetDefaultNutrients announce
// themselves, and reading the file announces nothing.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "foundation/componenttext.h"

namespace havrion {

class TPreferences : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TPreferences")

public:
    enum TWindowState { wsNormal, wsMinimized, wsMaximized };
    Q_ENUM(TWindowState)

private:
    // Published properties in the order of the file.
    Q_PROPERTY(QString FirmaNavn MEMBER FirmaNavn)
    Q_PROPERTY(QString KonsulentLogoFilNavn MEMBER KonsulentLogoFilNavn)
    Q_PROPERTY(QString KonsulentNavn MEMBER KonsulentNavn)
    Q_PROPERTY(QStringList KonsulentNavnListe MEMBER KonsulentNavnListe)
    Q_PROPERTY(QString FirmaInfoTekst MEMBER FirmaInfoTekst)
    Q_PROPERTY(QString HostEmailAdress MEMBER HostEmailAdress)
    Q_PROPERTY(QString HostSMPTAdress MEMBER HostSMPTAdress)
    Q_PROPERTY(QString GarantiForlisteFilnavn MEMBER GarantiForlisteFilnavn)
    Q_PROPERTY(QStringList UseNutrientsList MEMBER UseNutrientsList)
    Q_PROPERTY(QStringList UseExtraNutrientsList MEMBER UseExtraNutrientsList)
    Q_PROPERTY(QStringList UseNutrientColumnList MEMBER UseNutrientColumnList)
    Q_PROPERTY(TWindowState MainFormWindowState MEMBER MainFormWindowState)
    Q_PROPERTY(int MainFormHeight MEMBER MainFormHeight)
    Q_PROPERTY(int MainFormWidth MEMBER MainFormWidth)
    Q_PROPERTY(bool ShowWelcomeScreen MEMBER ShowWelcomeScreen)
    Q_PROPERTY(bool NutrientErrorsInPrint MEMBER NutrientErrorsInPrint)
    Q_PROPERTY(QString LastGlobalEPObjectName MEMBER LastGlobalEPObjectName)
    Q_PROPERTY(QString ActiveSaveDirectory MEMBER ActiveSaveDirectory)
    Q_PROPERTY(QStringList TreatmentRegister MEMBER TreatmentRegister)
    Q_PROPERTY(int ForwardReportingDays MEMBER ForwardReportingDays)
    Q_PROPERTY(QString ShopName MEMBER ShopName)
    Q_PROPERTY(QString ShopStableName MEMBER ShopStableName)
    Q_PROPERTY(QString ShopAdvisorName MEMBER ShopAdvisorName)
    Q_PROPERTY(QString ShopAdvisorMail MEMBER ShopAdvisorMail)
    Q_PROPERTY(QString ShopAdvisorMobile MEMBER ShopAdvisorMobile)
    Q_PROPERTY(QString ConsultantMobile MEMBER ConsultantMobile)
    Q_PROPERTY(QString ConsultantMail MEMBER ConsultantMail)
    Q_PROPERTY(QString ConsultantCompanyName MEMBER ConsultantCompanyName)
    Q_PROPERTY(bool ShopRationmailToAdvisor MEMBER ShopRationmailToAdvisor)
    Q_PROPERTY(bool ShowPercentageDeviationInRation MEMBER ShowPercentageDeviationInRation)
    Q_PROPERTY(QDate OpenSourceLastDownloadDate MEMBER OpenSourceLastDownloadDate)
    Q_PROPERTY(QString ServerRootURL MEMBER ServerRootURL)
    Q_PROPERTY(bool DisableFeedUpdateFromVendrel MEMBER DisableFeedUpdateFromVendrel)
    Q_PROPERTY(bool LoadLogoInReportsFromServer MEMBER LoadLogoInReportsFromServer)
    Q_PROPERTY(QString ShopPasswordSalt MEMBER ShopPasswordSalt)
    Q_PROPERTY(QString ShopPasswordHash MEMBER ShopPasswordHash)
    Q_PROPERTY(int ShopPasswordIterations MEMBER ShopPasswordIterations)

public:
    // Sets the defaults (no file is read; see CreatePreferences for the start).
    explicit TPreferences(QObject *owner = nullptr);
    // Writes the preferences file first when this is the process-wide instance.
    ~TPreferences() override;

    // Stored settings (published properties).
    QString FirmaNavn;
    QString KonsulentLogoFilNavn;  // a path, or a file name on the resource server
    QString KonsulentNavn;
    QStringList KonsulentNavnListe;
    QString FirmaInfoTekst;
    QString HostEmailAdress;
    QString HostSMPTAdress;
    QString GarantiForlisteFilnavn;
    QStringList UseNutrientsList;       // rebuilt on every save from the ration flags
    QStringList UseExtraNutrientsList;  // rebuilt on every save from the extra flags
    QStringList UseNutrientColumnList;  // rebuilt on every save from the column flags
    TWindowState MainFormWindowState = wsNormal;
    int MainFormHeight = 0;
    int MainFormWidth = 0;
    bool ShowWelcomeScreen = true;
    bool NutrientErrorsInPrint = false;
    QString LastGlobalEPObjectName;
    QString ActiveSaveDirectory;
    QStringList TreatmentRegister;  // six lines: vet, worming, vaccination, shoeing, reproduction, own
    int ForwardReportingDays = 7;
    QString ShopName;
    QString ShopStableName;
    QString ShopAdvisorName;
    QString ShopAdvisorMail;
    QString ShopAdvisorMobile;
    QString ConsultantMobile;
    QString ConsultantMail;
    QString ConsultantCompanyName;
    bool ShopRationmailToAdvisor = false;
    bool ShowPercentageDeviationInRation = false;
    QDate OpenSourceLastDownloadDate;  // invalid: none
    QString ServerRootURL;
    bool DisableFeedUpdateFromVendrel = false;
    bool LoadLogoInReportsFromServer = false;
    // The shop staff's password, never the word itself: a random salt of this install, the
    // key derived from salt and word, and the rounds of the derivation (shoppassword.h).
    QString ShopPasswordSalt;
    QString ShopPasswordHash;
    int ShopPasswordIterations = 0;

    // Session state, not stored.
    int GSpraakNr = 0;  // the country number in force
    QString GSpraak;
    QString DatoMaske;  // the system's long date format
    QString Produksjonsdato;
    bool VilSeForplan = false;
    bool GiAutoForForslag = false;
    bool BrukMinimalGrovformengde = false;
    bool TillatHesteForFordeling = false;
    bool SkrivForplanForklaring = false;
    bool SkrivForAnalyserogForplan = false;
    bool SkrivNaringsstoffGrafikk = false;
    int rgrNutrientsHuskItemIndex = 0;
    QStringList slComments;  // filled by GetTreatmentNames
    QStringList slNames;

    // All settings back to the values of a new object.
    void SetDefaults();
    // All 24 nutrients shown in rations and as columns, the 9 extra nutrients not shown.
    void SetDefaultNutrients();

    // Writes the object to the file in component text form (replacing it); the
    // nutrient lists, window size and last energy and protein setting are taken
    // first.
    Outcome WriteToFile(const QString &fileName);
    // Reads the file into the object and sets the nutrient flags from its lists.
    // A failure gives the reason; the flags are then left as they were.
    Outcome Loadfromfile(const QString &fileName);

    // The register's names and comments of one treatment type, appended in order.
    void GetTreatmentNames(int treatmentType, QStringList &names, QStringList &comments) const;

    // Folders; each ends with "/".
    static QString UserAppDataFolder();
    static QString AppDataFolder();
    static QString UserMyDocumentsFolder();
    static QString CommonAppDataFolder();
    static QString CommonDocumentsFolder();
    static QString ProgramFolder();
    // The relocated data folder of the override file; empty: the documents folder.
    static void SetRootFolder(const QString &folder);
    static QString RootFolder();
    QString DefaultSaveDirectory() const;    // created
    QString TempDirectory() const;           // created
    QString DefaultBackupDirectory() const;  // created when it can be; the path is always given
    // Creates the default backup folder; the reason when it cannot be made.
    Outcome CreateDefaultBackupDirectory() const;
    static QString ResourcesDirectory();  // created
    static QString Imagesdirectory();     // created
    static QString Logosdirectory();      // created
    QString FeedsDirectory() const;       // created

    // Files.
    static QString PreferenceFileName();
    QString GuarantyFeedFile() const;
    QString TempTreatmentHTMLFile() const;
    static QString EnergyProteinListPath();
    QString FeedHelpFileName() const;
    static QString Behovslistefilnavn();
    QString TreatmentsRegisterFileName() const;

    // Web addresses for the country in force.
    QString VendrelGeneralResourceURL(const QString &file) const;
    QString VendrelNationalResourceURL(const QString &file) const;
    QString Vendrel_havrion_data_resourceURL(const QString &file) const;
    QString VendrelImagesResourceURL(const QString &file) const;
    QString VendrelLogosResourceURL(const QString &file) const;
    QString NationalWebPage() const;
    QString VendrelArticlesURL(const QString &articlePath) const;
    QString URLUpdate() const;
    QString JoomlaTreatmentInfo() const;
    QString LocalInfofilePath() const;
    QString AboutFilePath() const;
    QString NormsFilePath() const;
    QString DigestionFilePath() const;
    QString ProgramfunctionFilePath() const;
    QString TopicOfTheMonthURL() const;

    // Whether a preferences file was found at start (false on a first run).
    bool FileExistedAtStart = false;
    // What the start found wrong (an unreadable preferences file, a missing treatment
    // register), one warning each, for the program's start to show: the start of the
    // preferences shows nothing itself.
    const QStringList &startWarnings() const { return m_startWarnings; }

    // The main window's size and state, asked for by WriteToFile; the GUI sets
    // it. Without one, the stored values stand.
    struct WindowGeometry {
        int height = 0;
        int width = 0;
        TWindowState state = wsNormal;
    };
    static void SetMainWindowGeometrySource(std::function<bool(WindowGeometry &)> source);

private:
    void setNutrientFlagsFromLists();
    void rebuildNutrientLists();
    void loadTreatmentRegister();

    bool m_writeOnDestroy = false;
    QStringList m_startWarnings;
    friend TPreferences *CreatePreferences(QObject *owner);
    friend Outcome ClosePreferences();
    friend void DiscardPreferences();
};

// Makes the class known to the component text reader.
void registerPreferencesClasses();

// Creates the one instance and runs its start: the preferences file when it
// exists (a file that cannot be read leaves the defaults, is kept aside as
// "havrion.pref.unreadable" and a warning is kept in startWarnings()), the default save
// folder, the treatment register. The national tables must be filled first.
TPreferences *CreatePreferences(QObject *owner = nullptr);
// The one instance; CreatePreferences must have run.
TPreferences &preferences();
bool HasPreferences();
// The instance when there is one, else a fixed set of the defaults: for code that only
// reads a setting and must work before the start or after the end (reports, tests).
const TPreferences &preferencesOrDefaults();
// Writes the preferences file (unless the start ended early) and destroys the instance;
// the reason when the file could not be written (the instance goes all the same).
Outcome ClosePreferences();
// ClosePreferences for code that has nobody to tell (tests, benchmarks).
void DestroyPreferences();
// Destroys the instance without writing the file (a start that ended before it finished).
void DiscardPreferences();

}  // namespace havrion
