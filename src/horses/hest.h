#pragma once
// THest: the horse. Adds to TAnimal the horse's measures, feeding settings and the
// calculation state, the horse file's load steps, reset and copy. Its window is opened
// through the program's window opening (foundation/windowopening.h) and listens to it.

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "foundation/oldanalysesupport.h"
#include "foundation/reportblocks.h"
#include "horses/animal.h"
#include "horses/savefolder.h"
#include "platform/mailhandover.h"
#include "platform/result.h"

namespace havrion {

class THest;
class THestBeregning;
struct BehovHest;
class BehovKilde;
struct RationReportData;
struct RationGraphicValues;

// A node of the main window's tree as the horse sees it (the tree implements it).
class HestTreeNode {
public:
    virtual ~HestTreeNode() = default;
    virtual void setNodeText(const QString &text) = 0;
};

class THest : public TAnimal {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "THest")
    Q_PROPERTY(int brystmal READ brystmal WRITE Setbrystmal)
    Q_PROPERTY(int stangmal READ stangmal WRITE Setstangmal)
    Q_PROPERTY(havrion::national::TBlodsType BlodsType READ BlodsType WRITE SetBlodsType)
    Q_PROPERTY(double ForPris READ ForPris WRITE SetForPris)
    Q_PROPERTY(uchar AntallForingstider READ AntallForingstider WRITE SetAntallForingstider)
    Q_PROPERTY(double Beiteinntaksfaktor READ Beiteinntaksfaktor WRITE SetBeiteinntaksfaktor)
    Q_PROPERTY(int TimerBeiting READ TimerBeiting WRITE SetTimerBeiting)
    Q_PROPERTY(QDate InnPaStall READ InnPaStall WRITE SetInnPaStall)
    Q_PROPERTY(QDate UtFraStall READ UtFraStall WRITE SetUtFraStall)
    Q_PROPERTY(
        havrion::national::TWeightGainRate OnsketVekstHastighet READ OnsketVekstHastighet WRITE SetOnsketVekstHastighet)
    Q_PROPERTY(QStringList HFTider READ HFTider WRITE SetHFTider)
    Q_PROPERTY(int HestNoMeals READ HestNoMeals WRITE SetHestNoMeals)
public:
    // A new horse (Nyopprettet), normally with its stable as owner.
    Q_INVOKABLE explicit THest(QObject *owner = nullptr);
    // Closes an open horse window without the save question first.
    ~THest() override;

    // ---- Published properties --------------------------------------------------
    // Read by the getter; the setter announces a real change (changed()).
    // chest girth, cm
    int brystmal() const { return m_brystmal; }
    void Setbrystmal(int value) { SetStored(*this, m_brystmal, value); }
    // height at withers, cm
    int stangmal() const { return m_stangmal; }
    void Setstangmal(int value) { SetStored(*this, m_stangmal, value); }
    TBlodsType BlodsType() const { return m_blodsType; }
    void SetBlodsType(TBlodsType value) { SetStored(*this, m_blodsType, value); }
    double ForPris() const { return m_forPris; }
    void SetForPris(double value) { SetStored(*this, m_forPris, value); }
    uchar AntallForingstider() const { return m_antallForingstider; }
    void SetAntallForingstider(uchar value) { SetStored(*this, m_antallForingstider, value); }
    double Beiteinntaksfaktor() const { return m_beiteinntaksfaktor; }
    void SetBeiteinntaksfaktor(double value) { SetStored(*this, m_beiteinntaksfaktor, value); }
    // hours on pasture per day
    int TimerBeiting() const { return m_timerBeiting; }
    void SetTimerBeiting(int value) { SetStored(*this, m_timerBeiting, value); }
    const QDate &InnPaStall() const { return m_innPaStall; }
    void SetInnPaStall(const QDate &value) { SetStored(*this, m_innPaStall, value); }
    const QDate &UtFraStall() const { return m_utFraStall; }
    void SetUtFraStall(const QDate &value) { SetStored(*this, m_utFraStall, value); }
    TWeightGainRate OnsketVekstHastighet() const { return m_onsketVekstHastighet; }
    void SetOnsketVekstHastighet(TWeightGainRate value) { SetStored(*this, m_onsketVekstHastighet, value); }
    // The horse's own meal times: seconds after midnight, one line per meal.
    const QStringList &HFTider() const { return m_hfTider; }
    void SetHFTider(const QStringList &value) { SetStored(*this, m_hfTider, value); }
    // The horse's own meal count; 0: the horse follows its stable's meal times.
    int HestNoMeals() const { return m_hestNoMeals; }
    void SetHestNoMeals(int value) { SetStored(*this, m_hestNoMeals, value); }

    // ---- Not stored ----------------------------------------------------------------
    // The program's one old-analysis table, made once and only read (a horse holds no copy).
    const TOldAnalyseSupport &OldAnalysesupport() const;
    // The stable's node and the horse's own node in the main tree; nullptr until the
    // horse is put into the tree. Links the tree keeps up to date: setting them announces
    // nothing.
    HestTreeNode *OwnerStallNode() const { return m_ownerStallNode; }
    void SetOwnerStallNode(HestTreeNode *node) { m_ownerStallNode = node; }
    HestTreeNode *OwnerNode() const { return m_ownerNode; }
    void SetOwnerNode(HestTreeNode *node) { m_ownerNode = node; }
    // The user has defined the young horse (age and adult weight); a real change is
    // announced (changed()).
    bool UnghestDefinert() const { return m_unghestDefinert; }
    void SetUnghestDefinert(bool value);
    // The checksum when the horse was read, saved or made: the horse has unsaved edits while
    // CheckSum() differs (IsModified). A real change is announced (startChecksumChanged()).
    int StartChecksum() const { return m_startChecksum; }
    // True when the horse holds an edit since it was read, saved or made. A horse read
    // unchanged and not compared (StartChecksum 1) is compared with its own file then, read
    // again as of the moment of its first read (what a read takes from the clock is no
    // edit): it is changed when that file is missing or does not read, or holds another horse.
    bool IsModified() const;
    // The horse as it is counts as saved: the start checksum becomes CheckSum().
    void TakeStartChecksum() { setStartChecksum(CheckSum()); }
    // The horse counts as changed, whatever it holds (StartChecksum 0).
    void MarkUnsaved() { setStartChecksum(0); }
    // The horse was read unchanged and nothing is compared until IsModified is asked
    // (StartChecksum 1): the start does not hash every horse (nor read its feeds) just in case.
    void MarkNotCompared() { setStartChecksum(1); }
    // The ration graphic as DrawGraphicRationImage last drew it.
    const QImage &bmpNutrientGraphics() const { return m_bmpNutrientGraphics; }
    // The consultant's advice shown with the extended ration report; a real change is
    // announced (agentMessageChanged()).
    const QString &AgentMessage() const { return m_agentMessage; }
    void SetAgentMessage(const QString &value);

    // ---- Files -------------------------------------------------------------------------
    // Reads the horse file (see TAnimal::LoadFromFile), then today's young-horse weight
    // and the feed list's version synchronisation.
    Outcome LoadFromFile(const QString &fileName) override;
    Outcome LoadfromFile(const QString &fileName) { return LoadFromFile(fileName); }

    // Back to the values of a new horse, except the name, owner, contact, registration,
    // parents, picture, measures, stable dates, meal settings and the care memos; the feed
    // list is emptied only when resetForliste is true; leaves one weighing of 500 kg today
    // and no treatments.
    void ResetHorseObjectvalues(bool resetForliste);
    // Copies the other horse's data (see hest.cpp for the list), its feed list, weighings,
    // meal times and treatments as copies of its own, then computes requirement and result.
    void KopierVerdierFra(const THest &OrgHest);

    // Changes whenever anything the horse stores changes (hash of its horse file text).
    int CheckSum() const;

    // The name of the stable that owns the horse (its "stallNavn"), empty when none.
    QString StallNavn() const;

    // ---- Window ------------------------------------------------------------------------
    // Opens the horse window (or raises the open one) through the window opening. The window
    // captions itself HorseWindowCaption and takes the start checksum when it is made.
    void OpprettfrmHorseInfo();
    // True while the horse's window is open.
    bool frmHestChildAktiv() const;

    // ---- Growth and body measures (hestvekst.cpp) -----------------------------------
    // Expected weight (kg) at the date on the growth curve of the setting in force for a
    // young horse; Vekt for every other category.
    double TeoretiskVekt(const QDate &AktuellDato) const;
    // Expected daily gain (kg per day) at the date for a young horse; 0 for the others.
    double TeoretiskTilvekst(const QDate &AktuellDato) const;
    // DagensUngdyrVekt := (today, TeoretiskVekt of today), or the last weighing's weight
    // when there are two or more weighings and the last is not dated before today.
    void SettDagensUngdyrvekt();
    // The young-horse step after a horse file was read: today's weight, and the last
    // recorded gain kept as text (ForrigeTilvekstStreng) and replaced by today's expected gain.
    void OppdaterUnghestEtterLasting();
    // Body weight (kg) from brystmal, the category, age and blood type, times HoldFaktor.
    double BeregnKroppsVekt() const;
    // The largest chest girth (cm) whose body weight does not exceed LVekt, from 64 up;
    // -1 when even 359 cm does not exceed it. brystmal itself is left as it is.
    int EstimerBrystmal(double LVekt) const;
    // The work intensity of a training or pregnant horse from TreningsMengde (a training
    // horse with 0 gets 0.01 first).
    void SettTreningsKategori();
    // Date checks against today (calendar months).
    bool UngHestAlderOK() const;
    bool VoksenHestAlderOK() const;
    bool ParringsDatoOK() const;
    bool PartusDatoOK() const;
    // The year of today minus the year of the date.
    int BeregnVoksenAlder(const QDate &FodtDato) const;

    // ---- Calculation (hestberegning.h) ---------------------------------------------------
    // The horse's requirement and ration result, kept until the horse, its feeds, its
    // weighings or the settings in force change; its changed() tells who shows them. Made
    // when first asked for: a horse nobody has computed or shown follows nothing.
    THestBeregning &Beregning() const;
    // Requirement and ration result as they stand now: computed only when the last ones
    // were dropped. Returns the horse for reading them.
    const THest &Beregnet() const;
    // The energy requirement of the last requirement calculation (the unit of the setting
    // in force): digestible, metabolisable and net energy, for maintenance and in all.
    double DigestibleEnergyBehov() const { return m_energi[3]; }
    double MetabolisableEnergyBehov() const { return m_energi[4]; }
    double NetEnergyBehov() const { return m_energi[5]; }
    double DigestibleVedlikehold() const { return m_energi[0]; }
    double MetabolisableVedlikehold() const { return m_energi[1]; }
    double NetVedlikehold() const { return m_energi[2]; }

    // ---- Requirement (hestbehov.cpp) -------------------------------------------------
    // The daily requirement under the setting in force: NRC, Behov and the six energy
    // fields. Nothing is done for a horse without weight.
    void Beregnbehov();
    // Whether the last requirement calculation could use the weight: it fails with
    // "Bodyweight < 0 kg, Check weight table!" when the weight was below 0 kg. The
    // calculation shows nothing; the window that asked for it tells the user.
    Outcome BehovVekt() const;
    // B vitamins from the dry-matter intake (NRC and Behov 18 to 23).
    void beregnvitbehov();
    // Behov = NRC x optimum factor (from index 1).
    void Beregnopt();
    // The French, Dutch and GfE 2014 energy and protein steps on the horse's fields.
    void BeregnFranskEnergi();
    void BeregnFranskProtein();
    void BeregnDutchEnergiProteinbehov();
    void BeregnGfE2014EnergiProtein();
    double Sweatloss() const;
    double MilkProduction() const;
    double FetalDemands(int NutrientNo) const;
    TMaintLevel_NRC2007 Maintenancelevel_NRC2007() const;
    double DMIntake_NRC2007() const;
    double TrainingEnergyRequirement(int tweight, int lduration, int lspeed) const;
    double TotalExerciseEnergy() const;
    // What the calculation reads of the horse, and the names of the expression language
    // read from it (with the requirements of the last calculation).
    BehovHest BehovGrunnlag() const;
    BehovKilde Uttrykkskilde() const;

    // ==== Folders, files, diary, mail and category check (hestfiler.cpp) ==============
    // The folder is the save folder (ActiveSaveDirectory) + the stable name + "/" + Navn +
    // "/" (see SaveFolder). Both names are checked before they become part of a path.
    //
    // The horse folder; empty when the horse has no stable or a name cannot be a folder
    // name. Only a path: nothing is created, nothing is shown.
    QString Hestedir() const;
    // Creates the horse folder (with its parents) when missing; the reason on failure.
    Outcome CreateHorseFolder() const;
    // Navn + ".hvr".
    QString HorseObjectFilename() const;
    // The name of report file InfoFileNo: the number with at least two digits, then for 0
    // "Journaal_" + Navn + ".rtf", else the report's title + "_" + Navn + "_" + today in the
    // short date format without "." and "/" + "_00.htm".
    QString HorseInfoFileName(int InfoFileNo) const;
    // Hestedir + HorseInfoFileName; empty when Hestedir is.
    QString PathHorseInfoFileName(int InfoFileNo) const;
    // Writes the horse file into the horse folder and takes the start checksum. A folder
    // or file that cannot be written gives the reason with the path, and StartChecksum
    // stays; it shows nothing.
    Outcome LagrehestiStallen();
    // Renames the horse with its file (Navn.hvr) and folder. A new name that cannot be a
    // folder name, the name of another horse of the stable, a target folder that exists
    // already (whether or not the horse has a folder yet) or a move that fails gives the
    // reason and leaves name, file and folder as they were; it shows nothing.
    Outcome RegistrerNyttNavn(const QString &NyttNavn);
    // Deletes the files of the horse folder (not those beginning with ".") and the folder.
    // True when the horse has no stable or no folder, or the folder was removed. A folder
    // that could not be removed gives the reason; it shows nothing. Nothing outside the
    // save folder is ever touched.
    Outcome SlettHesteFiler();
    // Writes DiaryMemo unchanged as report file 0; a failure gives the reason (see
    // Result<QString>).
    Result<QString> WriteDiaryFile() const;
    // Opens the mail window for the horse without attachment (through the window hooks).
    void HorseMail();
    // The shop's ration mail to the recipients (see hestfiler.cpp), and sending it through
    // the user's mail program; a failure gives the mail error message as its reason and
    // shows nothing (the caller shows it). The two
    // flags are the window's shop-mail check boxes (cbIncludeHorseData: the horse file is
    // attached, in the message the horse folder's file, in the mail sent the horse as it is
    // now written by WriteHorseFileForMail; cbReceiveFutureMailOffers: the shop's offers
    // address is added).
    MailMessage ShopMailMessage(const QStringList &Recipients, bool IncludeHorseData = false,
                                bool ReceiveFutureMailOffers = false) const;
    Outcome SendShopEmail(const QStringList &Recipients, bool IncludeHorseData = false,
                          bool ReceiveFutureMailOffers = false);
    // The horse file as the horse is now, written for a mail into a folder of the temporary
    // folder (removed at program end); the horse's own folder and file are not touched. The
    // file written, or the reason.
    Result<QString> WriteHorseFileForMail();
    // Corrects out-of-date category data (young horse too old, pregnancy or lactation too
    // long); returns the correction message, or an empty text when nothing changed.
    QString KontrollerKategoridata();

    // ==== Ration result and checks (hestresultat.cpp) =====================================
    // Resultat, Balanse, Mininntak, Maxinntak and the deviation flags Avvik of the feed list
    // against Behov; nothing is done when Behov is empty. Beregnbehov runs first.
    void Beregnresultat();
    // Maximum dry matter intake, kg per day.
    double MaxForTs() const;
    // Minimum roughage dry matter, kg per day.
    double MinGrovforTs() const;
    // TimerBeiting 1 to 24 and a selected pasture feed in the feed list.
    bool BrukerBeite() const;
    // Grazing hours weighted by hour of the day.
    double EffektivBeitetid() const;
    // Dry matter eaten on pasture, kg per day.
    double DMBeiteinntak() const;
    // Sets the kilos of the first pasture feed from DMBeiteinntak and returns them; 0
    // without a pasture feed or when its dry matter is 0.
    double BeiteInntak();
    void JusterBeiteInntak() {}
    // TimerBeiting, a blank, "Graastijd (uren/dag)".
    QString GiBeiteInfo() const;
    // The numbers of the meals whose starch exceeds 2 g per kg body weight ("2, 3").
    QString MealStarchStatus() const;

    // ==== Ration reports and ration graphic (hestrasjon.cpp) ============================
    // Every page builder reads requirement and result as they stand (Beregnet) through
    // this snapshot.
    RationReportData RationReportValues();
    QString FeedAllocationTableHTML();
    QString NutrientAmountsTableAsHtml();
    // The row of "Potassium" or "Chlor"; empty for any other name.
    QString InsertNutrientLineInForplanTable(const QString &NutrientName, bool IsExtended);
    QString RationIngredientsInfoHTML();
    // The cation-anion balance of the ration, mEq a day.
    double DCABBalance();
    QString ForplanAsHTML(bool NutrientErrorTextIncluded);
    QString ForplanExtendedAsHTML(bool NutrientErrorTextIncluded);
    QString RationSimpleAsHTML();
    // Write the pages to horse report files 1, 9 and 8; a file that cannot be written
    // gives the reason with its path (see WriteReportFile).
    Result<QString> LagForplanAsHTMLFil(bool NutrientErrorTextIncluded);
    Result<QString> LagForplanExtendedAsHTMLFil(bool NutrientErrorTextIncluded);
    Result<QString> LagRationSimpleAsHTMLFil();
    // What the ration graphic shows: requirement, result and deviations as they stand
    // (Beregnet), and which sums rest on figures the feeds given do not have.
    RationGraphicValues RationGraphicFigures();
    // Redraws bmpNutrientGraphics() from RationGraphicFigures().
    void DrawGraphicRationImage();
    // Writes the ration graphic page (with the picture as Navn + "_RationGraphics.jpg" in
    // the horse folder when the feed list has feeds) to report file 2; the result holds
    // the page's path, or the reason when the page or picture was not written.
    Result<QString> LagForplanGrafikkAsHTML();

    // ==== Meal plan, meal chart and feeding board (hestmaaltid.cpp) ======================
    // Resets the meal plan from the stable's meal count and meal times: HestNoMeals and
    // HFTider become the stable's, every feed gets one "0" per meal and its whole
    // allotment undistributed.
    void SynkForFordelingsliste(int StallNoMeals, const QStringList &SFTider);
    // The same from the stable that holds the horse; nothing happens without one.
    void SynkForFordelingsliste();
    // "Aantal maaltijden: n" and one line "Voedering i  hhmm" per meal, each ended by a
    // carriage return.
    QString MealHours() const;
    // The feeding board: a large-print page of the meal plan for the stable wall.
    QString ForTavleAsHTML(bool shopMode = false);
    // Writes the feeding board as horse report file 4 (see WriteReportFile).
    Result<QString> LagForTavleAsHTMLFil(bool shopMode = false);
    // Draws the meal chart into a new white picture of the image's size and gives it to
    // the image. False when the horse's picture could not be read (the chart is drawn
    // without it then).
    bool DrawMealchart(QImage &Image) const;
    // The printed layout of the meal chart on a landscape page of PW x PH pixels (the
    // painter's pen and font are set here). False when the picture could not be read.
    bool PaintMealchartPage(QPainter &painter, int PW, int PH) const;
    // The printed layout drawn into a white picture of the page's size.
    QImage MealchartPage(const QSize &pageSize) const;

signals:
    // The horse took a new name (RegistrerNyttNavn).
    void renamed();
    // StartChecksum changed (the horse was opened, saved or marked as changed).
    void startChecksumChanged();
    // The consultant's advice changed.
    void agentMessageChanged();

private:
    void setStartChecksum(int value);
    // The names of the other horses of the horse's stable.
    QStringList siblingNames() const;
    // The stored fields (read and written through the accessors above).
    int m_brystmal = 0;
    int m_stangmal = 0;
    TBlodsType m_blodsType = TBlodsType::WarmBlood;
    double m_forPris = 0.0;
    uchar m_antallForingstider = 0;
    double m_beiteinntaksfaktor = 1.0;
    int m_timerBeiting = 0;
    QDate m_innPaStall;
    QDate m_utFraStall;
    TWeightGainRate m_onsketVekstHastighet = TWeightGainRate::Normal;
    QStringList m_hfTider;
    int m_hestNoMeals = 0;
    // Not stored (see the accessors).
    HestTreeNode *m_ownerStallNode = nullptr;
    HestTreeNode *m_ownerNode = nullptr;
    bool m_unghestDefinert = false;
    int m_startChecksum = 0;
    // The moment the horse was read from its file (invalid for a horse made here): the file
    // read again as of it makes the same horse when nothing was edited (IsModified).
    QDateTime m_readMoment;
    QImage m_bmpNutrientGraphics;
    QString m_agentMessage;
    // The last requirement calculation met a weight below 0 kg.
    bool m_vektUnderNull = false;
    // Digestible, metabolisable and net energy: maintenance, then the whole requirement.
    std::array<double, 6> m_energi{};
    mutable std::unique_ptr<THestBeregning> m_beregning;
    // The requirement steps read and write the energy fields.
    friend class BehovStegTilgang;
};

// The horse window's caption: "Navn  (stable)", the name alone without a stable.
QString HorseWindowCaption(const THest &horse);

// Reads a horse file into a new horse (no owner), or gives the reason (file and line). A
// horse is only ever handed out complete.
Result<std::unique_ptr<THest>> LoadHorseFile(const QString &fileName);

// Registers THest, TTreatmentList and TTreatmentObj, the weighing classes and the feed
// list classes for the component text form.
void registerHorseClasses();

}  // namespace havrion
