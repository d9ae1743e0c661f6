#pragma once
// The process-wide settings object: the user's choices that survive between runs
// (stored in "havrion.pref" in the component text form), the session's country
// number, and the functions that name every folder, file and web address that
// depends on them. Exactly one instance exists while the program runs; it is
// created by CreatePreferences at start and written to its file when destroyed.
//
// Every stored setting is private behind a setter that compares and announces a real
// change through changed(), so every open window that shows it follows; SetDefaults and SetDefaultNutrients announce
// themselves, and reading the file announces nothing.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "foundation/componenttext.h"
#include "foundation/storedchange.h"

namespace havrion {

class TPreferences : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TPreferences")

public:
    enum TWindowState { wsNormal, wsMinimized, wsMaximized };
    Q_ENUM(TWindowState)

private:
    // Published properties in the order of the file.
    Q_PROPERTY(QString FirmaNavn READ FirmaNavn WRITE SetFirmaNavn)
    Q_PROPERTY(QString KonsulentLogoFilNavn READ KonsulentLogoFilNavn WRITE SetKonsulentLogoFilNavn)
    Q_PROPERTY(QString KonsulentNavn READ KonsulentNavn WRITE SetKonsulentNavn)
    Q_PROPERTY(QStringList KonsulentNavnListe READ KonsulentNavnListe WRITE SetKonsulentNavnListe)
    Q_PROPERTY(QString FirmaInfoTekst READ FirmaInfoTekst WRITE SetFirmaInfoTekst)
    Q_PROPERTY(QString HostEmailAdress READ HostEmailAdress WRITE SetHostEmailAdress)
    Q_PROPERTY(QString HostSMPTAdress READ HostSMPTAdress WRITE SetHostSMPTAdress)
    Q_PROPERTY(QString GarantiForlisteFilnavn READ GarantiForlisteFilnavn WRITE SetGarantiForlisteFilnavn)
    Q_PROPERTY(QStringList UseNutrientsList READ UseNutrientsList WRITE SetUseNutrientsList)
    Q_PROPERTY(QStringList UseExtraNutrientsList READ UseExtraNutrientsList WRITE SetUseExtraNutrientsList)
    Q_PROPERTY(QStringList UseNutrientColumnList READ UseNutrientColumnList WRITE SetUseNutrientColumnList)
    Q_PROPERTY(TWindowState MainFormWindowState READ MainFormWindowState WRITE SetMainFormWindowState)
    Q_PROPERTY(int MainFormHeight READ MainFormHeight WRITE SetMainFormHeight)
    Q_PROPERTY(int MainFormWidth READ MainFormWidth WRITE SetMainFormWidth)
    Q_PROPERTY(bool ShowWelcomeScreen READ ShowWelcomeScreen WRITE SetShowWelcomeScreen)
    Q_PROPERTY(bool NutrientErrorsInPrint READ NutrientErrorsInPrint WRITE SetNutrientErrorsInPrint)
    Q_PROPERTY(QString LastGlobalEPObjectName READ LastGlobalEPObjectName WRITE SetLastGlobalEPObjectName)
    Q_PROPERTY(QString ActiveSaveDirectory READ ActiveSaveDirectory WRITE SetActiveSaveDirectory)
    Q_PROPERTY(QStringList TreatmentRegister READ TreatmentRegister WRITE SetTreatmentRegister)
    Q_PROPERTY(int ForwardReportingDays READ ForwardReportingDays WRITE SetForwardReportingDays)
    Q_PROPERTY(QString ShopName READ ShopName WRITE SetShopName)
    Q_PROPERTY(QString ShopStableName READ ShopStableName WRITE SetShopStableName)
    Q_PROPERTY(QString ShopAdvisorName READ ShopAdvisorName WRITE SetShopAdvisorName)
    Q_PROPERTY(QString ShopAdvisorMail READ ShopAdvisorMail WRITE SetShopAdvisorMail)
    Q_PROPERTY(QString ShopAdvisorMobile READ ShopAdvisorMobile WRITE SetShopAdvisorMobile)
    Q_PROPERTY(QString ConsultantMobile READ ConsultantMobile WRITE SetConsultantMobile)
    Q_PROPERTY(QString ConsultantMail READ ConsultantMail WRITE SetConsultantMail)
    Q_PROPERTY(QString ConsultantCompanyName READ ConsultantCompanyName WRITE SetConsultantCompanyName)
    Q_PROPERTY(bool ShopRationmailToAdvisor READ ShopRationmailToAdvisor WRITE SetShopRationmailToAdvisor)
    Q_PROPERTY(bool ShowPercentageDeviationInRation READ ShowPercentageDeviationInRation WRITE
                   SetShowPercentageDeviationInRation)
    Q_PROPERTY(QDate OpenSourceLastDownloadDate READ OpenSourceLastDownloadDate WRITE SetOpenSourceLastDownloadDate)
    Q_PROPERTY(QString ServerRootURL READ ServerRootURL WRITE SetServerRootURL)
    Q_PROPERTY(
        bool DisableFeedUpdateFromVendrel READ DisableFeedUpdateFromVendrel WRITE SetDisableFeedUpdateFromVendrel)
    Q_PROPERTY(bool LoadLogoInReportsFromServer READ LoadLogoInReportsFromServer WRITE SetLoadLogoInReportsFromServer)
    Q_PROPERTY(QString ShopPasswordSalt READ ShopPasswordSalt WRITE SetShopPasswordSalt)
    Q_PROPERTY(QString ShopPasswordHash READ ShopPasswordHash WRITE SetShopPasswordHash)
    Q_PROPERTY(int ShopPasswordIterations READ ShopPasswordIterations WRITE SetShopPasswordIterations)

public:
    // Sets the defaults (no file is read; see CreatePreferences for the start).
    explicit TPreferences(QObject *owner = nullptr);
    // Writes the preferences file first when this is the process-wide instance.
    ~TPreferences() override;

    // Stored settings (published properties). A setter announces a real change with
    // changed(), so every open window that shows a setting follows it.
    const QString &FirmaNavn() const { return IntFirmaNavn; }
    bool SetFirmaNavn(const QString &value) { return SetStored(*this, IntFirmaNavn, value); }
    const QString &KonsulentLogoFilNavn() const { return IntKonsulentLogoFilNavn; }
    bool SetKonsulentLogoFilNavn(const QString &value) { return SetStored(*this, IntKonsulentLogoFilNavn, value); }
    const QString &KonsulentNavn() const { return IntKonsulentNavn; }
    bool SetKonsulentNavn(const QString &value) { return SetStored(*this, IntKonsulentNavn, value); }
    const QStringList &KonsulentNavnListe() const { return IntKonsulentNavnListe; }
    bool SetKonsulentNavnListe(const QStringList &value) { return SetStored(*this, IntKonsulentNavnListe, value); }
    const QString &FirmaInfoTekst() const { return IntFirmaInfoTekst; }
    bool SetFirmaInfoTekst(const QString &value) { return SetStored(*this, IntFirmaInfoTekst, value); }
    const QString &HostEmailAdress() const { return IntHostEmailAdress; }
    bool SetHostEmailAdress(const QString &value) { return SetStored(*this, IntHostEmailAdress, value); }
    const QString &HostSMPTAdress() const { return IntHostSMPTAdress; }
    bool SetHostSMPTAdress(const QString &value) { return SetStored(*this, IntHostSMPTAdress, value); }
    const QString &GarantiForlisteFilnavn() const { return IntGarantiForlisteFilnavn; }
    bool SetGarantiForlisteFilnavn(const QString &value) { return SetStored(*this, IntGarantiForlisteFilnavn, value); }
    const QStringList &UseNutrientsList() const { return IntUseNutrientsList; }
    bool SetUseNutrientsList(const QStringList &value) { return SetStored(*this, IntUseNutrientsList, value); }
    const QStringList &UseExtraNutrientsList() const { return IntUseExtraNutrientsList; }
    bool SetUseExtraNutrientsList(const QStringList &value)
    {
        return SetStored(*this, IntUseExtraNutrientsList, value);
    }
    const QStringList &UseNutrientColumnList() const { return IntUseNutrientColumnList; }
    bool SetUseNutrientColumnList(const QStringList &value)
    {
        return SetStored(*this, IntUseNutrientColumnList, value);
    }
    TWindowState MainFormWindowState() const { return IntMainFormWindowState; }
    bool SetMainFormWindowState(TWindowState value) { return SetStored(*this, IntMainFormWindowState, value); }
    int MainFormHeight() const { return IntMainFormHeight; }
    bool SetMainFormHeight(int value) { return SetStored(*this, IntMainFormHeight, value); }
    int MainFormWidth() const { return IntMainFormWidth; }
    bool SetMainFormWidth(int value) { return SetStored(*this, IntMainFormWidth, value); }
    bool ShowWelcomeScreen() const { return IntShowWelcomeScreen; }
    bool SetShowWelcomeScreen(bool value) { return SetStored(*this, IntShowWelcomeScreen, value); }
    bool NutrientErrorsInPrint() const { return IntNutrientErrorsInPrint; }
    bool SetNutrientErrorsInPrint(bool value) { return SetStored(*this, IntNutrientErrorsInPrint, value); }
    const QString &LastGlobalEPObjectName() const { return IntLastGlobalEPObjectName; }
    bool SetLastGlobalEPObjectName(const QString &value) { return SetStored(*this, IntLastGlobalEPObjectName, value); }
    const QString &ActiveSaveDirectory() const { return IntActiveSaveDirectory; }
    bool SetActiveSaveDirectory(const QString &value) { return SetStored(*this, IntActiveSaveDirectory, value); }
    const QStringList &TreatmentRegister() const { return IntTreatmentRegister; }
    bool SetTreatmentRegister(const QStringList &value) { return SetStored(*this, IntTreatmentRegister, value); }
    int ForwardReportingDays() const { return IntForwardReportingDays; }
    bool SetForwardReportingDays(int value) { return SetStored(*this, IntForwardReportingDays, value); }
    const QString &ShopName() const { return IntShopName; }
    bool SetShopName(const QString &value) { return SetStored(*this, IntShopName, value); }
    const QString &ShopStableName() const { return IntShopStableName; }
    bool SetShopStableName(const QString &value) { return SetStored(*this, IntShopStableName, value); }
    const QString &ShopAdvisorName() const { return IntShopAdvisorName; }
    bool SetShopAdvisorName(const QString &value) { return SetStored(*this, IntShopAdvisorName, value); }
    const QString &ShopAdvisorMail() const { return IntShopAdvisorMail; }
    bool SetShopAdvisorMail(const QString &value) { return SetStored(*this, IntShopAdvisorMail, value); }
    const QString &ShopAdvisorMobile() const { return IntShopAdvisorMobile; }
    bool SetShopAdvisorMobile(const QString &value) { return SetStored(*this, IntShopAdvisorMobile, value); }
    const QString &ConsultantMobile() const { return IntConsultantMobile; }
    bool SetConsultantMobile(const QString &value) { return SetStored(*this, IntConsultantMobile, value); }
    const QString &ConsultantMail() const { return IntConsultantMail; }
    bool SetConsultantMail(const QString &value) { return SetStored(*this, IntConsultantMail, value); }
    const QString &ConsultantCompanyName() const { return IntConsultantCompanyName; }
    bool SetConsultantCompanyName(const QString &value) { return SetStored(*this, IntConsultantCompanyName, value); }
    bool ShopRationmailToAdvisor() const { return IntShopRationmailToAdvisor; }
    bool SetShopRationmailToAdvisor(bool value) { return SetStored(*this, IntShopRationmailToAdvisor, value); }
    bool ShowPercentageDeviationInRation() const { return IntShowPercentageDeviationInRation; }
    bool SetShowPercentageDeviationInRation(bool value)
    {
        return SetStored(*this, IntShowPercentageDeviationInRation, value);
    }
    const QDate &OpenSourceLastDownloadDate() const { return IntOpenSourceLastDownloadDate; }
    bool SetOpenSourceLastDownloadDate(const QDate &value)
    {
        return SetStored(*this, IntOpenSourceLastDownloadDate, value);
    }
    const QString &ServerRootURL() const { return IntServerRootURL; }
    bool SetServerRootURL(const QString &value) { return SetStored(*this, IntServerRootURL, value); }
    bool DisableFeedUpdateFromVendrel() const { return IntDisableFeedUpdateFromVendrel; }
    bool SetDisableFeedUpdateFromVendrel(bool value)
    {
        return SetStored(*this, IntDisableFeedUpdateFromVendrel, value);
    }
    bool LoadLogoInReportsFromServer() const { return IntLoadLogoInReportsFromServer; }
    bool SetLoadLogoInReportsFromServer(bool value) { return SetStored(*this, IntLoadLogoInReportsFromServer, value); }
    const QString &ShopPasswordSalt() const { return IntShopPasswordSalt; }
    bool SetShopPasswordSalt(const QString &value) { return SetStored(*this, IntShopPasswordSalt, value); }
    const QString &ShopPasswordHash() const { return IntShopPasswordHash; }
    bool SetShopPasswordHash(const QString &value) { return SetStored(*this, IntShopPasswordHash, value); }
    int ShopPasswordIterations() const { return IntShopPasswordIterations; }
    bool SetShopPasswordIterations(int value) { return SetStored(*this, IntShopPasswordIterations, value); }

    // Session state, not stored: the country number in force.
    int GSpraakNr() const { return IntGSpraakNr; }
    bool SetGSpraakNr(int value) { return SetStored(*this, IntGSpraakNr, value); }
    // Further session state, not stored, for the callers' use during the run: the language
    // text, the date mask (the long date format of the program's locale at creation), the
    // production date, and the calculation and report switches.
    QString GSpraak;
    QString DatoMaske;
    QString Produksjonsdato;
    bool VilSeForplan = false;
    bool GiAutoForForslag = false;
    bool BrukMinimalGrovformengde = false;
    bool TillatHesteForFordeling = false;
    bool SkrivForplanForklaring = false;
    bool SkrivForAnalyserogForplan = false;
    bool SkrivNaringsstoffGrafikk = false;
    int rgrNutrientsHuskItemIndex = 0;

    // All settings back to the values of a new object, and the default nutrient flags put
    // into force (SetDefaultNutrients).
    void SetDefaults();
    // Puts the default nutrient flags into force for the program: all 24 nutrients shown in
    // rations and as columns, the 9 extra nutrients not shown. A new object leaves the flags
    // alone; the program applies its settings where it reads them or resets them.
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
    bool FileExistedAtStart() const { return IntFileExistedAtStart; }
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
    // Stored settings (published properties).
    QString IntFirmaNavn;
    QString IntKonsulentLogoFilNavn;  // a path, or a file name on the resource server
    QString IntKonsulentNavn;
    QStringList IntKonsulentNavnListe;
    QString IntFirmaInfoTekst;
    QString IntHostEmailAdress;
    QString IntHostSMPTAdress;
    QString IntGarantiForlisteFilnavn;
    QStringList IntUseNutrientsList;       // rebuilt on every save from the ration flags
    QStringList IntUseExtraNutrientsList;  // rebuilt on every save from the extra flags
    QStringList IntUseNutrientColumnList;  // rebuilt on every save from the column flags
    TWindowState IntMainFormWindowState = wsNormal;
    int IntMainFormHeight = 0;
    int IntMainFormWidth = 0;
    bool IntShowWelcomeScreen = true;
    bool IntNutrientErrorsInPrint = false;
    QString IntLastGlobalEPObjectName;
    QString IntActiveSaveDirectory;
    QStringList IntTreatmentRegister;  // six lines: vet, worming, vaccination, shoeing, reproduction, own
    int IntForwardReportingDays = 7;
    QString IntShopName;
    QString IntShopStableName;
    QString IntShopAdvisorName;
    QString IntShopAdvisorMail;
    QString IntShopAdvisorMobile;
    QString IntConsultantMobile;
    QString IntConsultantMail;
    QString IntConsultantCompanyName;
    bool IntShopRationmailToAdvisor = false;
    bool IntShowPercentageDeviationInRation = false;
    QDate IntOpenSourceLastDownloadDate;  // invalid: none
    QString IntServerRootURL;
    bool IntDisableFeedUpdateFromVendrel = false;
    bool IntLoadLogoInReportsFromServer = false;
    // The shop staff's password, never the word itself: a random salt of this install, the
    // key derived from salt and word, and the rounds of the derivation (shoppassword.h).
    QString IntShopPasswordSalt;
    QString IntShopPasswordHash;
    int IntShopPasswordIterations = 0;

    int IntGSpraakNr = 0;
    bool IntFileExistedAtStart = false;

    // Every field back to the value of a new object; writes nothing outside the object.
    void resetOwnValues();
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
