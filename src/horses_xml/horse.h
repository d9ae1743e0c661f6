#pragma once
// THorse: the horse of the XML model. Its parts are the breed, the animal data, the user's
// information, the weighings, a keyed feed list and the meal hours; it is stored as the
// "Horse" element inside its stable's file (TStable), and can be written alone into a
// horse file as well.
//
// The model opens its windows only through the program's window opening
// (foundation/windowopening.h); it holds none of them.

#include <QDomElement>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "feeds/for.h"
#include "feeds_xml/feedlist.h"
#include "foundation/componenttext.h"
#include "foundation/reportblocks.h"
#include "foundation/storedchange.h"
#include "horses/treatment.h"
#include "horses_xml/animaldata.h"
#include "horses_xml/breed.h"
#include "horses_xml/horseuserinfo.h"
#include "horses_xml/weights.h"
#include "platform/result.h"

class QPainter;

namespace havrion {

class THest;
class THorse;
class TStable;

// A node of the main window's tree that carries an object of the XML model.
class XmlTreeNode {
public:
    virtual ~XmlTreeNode() = default;
    virtual void setNodeText(const QString &text) = 0;
};

// The program's own texts of the XML horse.
namespace HorseTexts {
extern const QString InitFeedListStub;
}  // namespace HorseTexts

class THorse : public StreamedObject, public TreatmentListOwner {
    Q_OBJECT
public:
    explicit THorse(QObject *parent = nullptr);
    explicit THorse(const QString &horseName, QObject *parent = nullptr);
    ~THorse() override;
    // "TestHorse" of "TestOwner" with the test parts (breed, animal data, weighings, user
    // information, feed list); no meals.
    static std::unique_ptr<THorse> CreateTest();

    // ---- Stored data ------------------------------------------------------------------------
    // Read by the getter; the setter announces a real change (changed()).
    const QString &HorseName() const { return m_horseName; }
    void SetHorseName(const QString &name) { SetStored(*this, m_horseName, name); }
    const QString &HorseOwner() const { return m_horseOwner; }
    void SetHorseOwner(const QString &owner) { SetStored(*this, m_horseOwner, owner); }
    const QString &HorseContactPerson() const { return m_horseContactPerson; }
    void SetHorseContactPerson(const QString &person) { SetStored(*this, m_horseContactPerson, person); }
    const TBreed &Breed() const { return m_breed; }
    void SetBreed(const TBreed &breed) { SetStored(*this, m_breed, breed); }
    const TAnimalData &Data() const { return m_data; }
    void SetData(const TAnimalData &data) { SetStored(*this, m_data, data); }
    const TWeights &BodyWeights() const { return m_bodyWeights; }
    void SetBodyWeights(const TWeights &weights) { SetStored(*this, m_bodyWeights, weights); }
    // Edits a copy of a part and stores it through its setter: one announcement, and only
    // for a real change.
    template <class Edit>
    void EditBreed(Edit edit)
    {
        editPart(m_breed, &THorse::SetBreed, edit);
    }
    template <class Edit>
    void EditData(Edit edit)
    {
        editPart(m_data, &THorse::SetData, edit);
    }
    template <class Edit>
    void EditBodyWeights(Edit edit)
    {
        editPart(m_bodyWeights, &THorse::SetBodyWeights, edit);
    }
    template <class Edit>
    void EditUserInfo(Edit edit)
    {
        editPart(m_userInfo, &THorse::SetUserInfo, edit);
    }
    const THorseUserInfo &UserInfo() const { return m_userInfo; }
    void SetUserInfo(const THorseUserInfo &info) { SetStored(*this, m_userInfo, info); }
    // One line per meal: seconds after midnight ("0" for a meal without a time).
    const QStringList &MealHours() const { return m_mealHours; }
    void SetMealHours(const QStringList &hours) { SetStored(*this, m_mealHours, hours); }
    // The meal hours and their count together; one announcement for a real change.
    void SetMeals(const QStringList &hours, int count);
    TFeedList &FeedList() const { return *m_feedList; }

    // The feed list (which announces nothing itself) changed: announced as a change of the
    // horse.
    void MarkChanged() { NotifyStoredChange(*this); }

    // ---- Notes, diary and treatments (stored) -------------------------------------------
    // One of the user's lists of UserInfo, replaced; a real change is announced.
    void SetUserInfoLines(QStringList THorseUserInfo::*list, const QStringList &lines);
    // The diary as one document: its lines joined (RTF; old plain lines read as text).
    QByteArray DiaryRtf() const;
    void SetDiaryRtf(const QByteArray &rtf);
    // The horse's treatments, written as the "Treatments" element; the horse owns them.
    TTreatmentList *TreatmentList() const { return m_treatments; }
    QString treatmentOwnerName() const override { return m_horseName; }
    QString treatmentReportPath(int reportNo) const override { return PathHorseInfoFileName(reportNo); }

    // ---- Not stored --------------------------------------------------------------------------
    // The number of meal hours; reading a horse takes it from them. A real change is
    // announced (the meal pages show it).
    int NumberOfMeals() const { return m_numberOfMeals; }
    void SetNumberOfMeals(int count) { SetStored(*this, m_numberOfMeals, count); }
    // Today's weight of a young horse (SettDagensUngdyrvekt); a real change is announced.
    const std::optional<TWeight> &DagensUngdyrVekt() const { return m_dagensUngdyrVekt; }
    void SetDagensUngdyrVekt(const std::optional<TWeight> &weight) { SetStored(*this, m_dagensUngdyrVekt, weight); }
    // Made during this run and not yet stored; a real change is announced (the window shows
    // its new-horse pages while it holds).
    bool Nyopprettet() const { return m_nyopprettet; }
    void SetNyopprettet(bool value) { SetStored(*this, m_nyopprettet, value); }
    // The checksum when the horse was read, saved or made: TakeStartChecksum takes the one of
    // now; the horse has unsaved edits while the checksum of now differs (IsModified). A save
    // (LagreHest, its stable's whole save) takes it, and so does the read of its stable or
    // of its own file.
    int ChecksumStart() const { return m_checksumStart; }
    void TakeStartChecksum() { m_checksumStart = GetCheckSumNow(); }
    bool IsModified() const { return GetCheckSumNow() != m_checksumStart; }
    // The horse's node in the main tree (not owned), and its stable.
    XmlTreeNode *HorseOwnerNode() const { return m_horseOwnerNode; }
    void SetHorseOwnerNode(XmlTreeNode *node) { m_horseOwnerNode = node; }
    TStable *OwnerStablePtr() const;
    void SetOwnerStablePtr(TStable *stable);
    // The ration graphic as DrawGraphicRationImage drew it last.
    const QImage &bmpNutrientGraphics() const { return m_bmpNutrientGraphics; }
    // The ration page's last advice.
    const QString &AgentMessage() const { return m_agentMessage; }
    void SetAgentMessage(const QString &advice) { m_agentMessage = advice; }

    // ---- XML and files ----------------------------------------------------------------------
    void HorseAsXML(QStringList &lines, int indent) const;
    void AsXML(QStringList &lines, int indent) const { HorseAsXML(lines, indent); }
    // Reads a "Horse" element. Everything is read first: a value that does not read throws
    // ConversionError and leaves the horse as it was. Present parts replace the horse's,
    // weighings are appended; a missing name, owner or contact reads as empty text.
    void LoadFromXMLNode(const QDomElement &node);
    // Puts the horse back to a form HorseAsXML wrote (its window's answer No to the close
    // question): the form is read into a new horse whose stored fields this one takes over,
    // so the weighings and feeds become the form's. The reason when the form does not read
    // (no XML, or a value that does not read); the horse then stays as it was.
    Outcome RestoreForm(const QStringList &form);
    // Writes the horse alone as a horse file (XML declaration and the "Horse" element,
    // UTF-8 with byte-order mark) through the save helper; the reason when the file could
    // not be written.
    Outcome Savetofile(const QString &fileName) const;
    // Reads a horse file into this horse (see ReadHorseFile); on failure the reason, and the
    // horse stays as it was.
    Outcome LoadFromFile(const QString &fileName);
    // Saves the horse where it lives: into its stable's file as last stored, leaving the
    // stable's other unsaved edits unsaved (TStable::LagreHestIStallfilen). The reason
    // without a stable or when the file could not be written; it shows nothing.
    Outcome LagreHest();

    // ---- Folders and report files -----------------------------------------------------------
    // <stable's horses folder><HorseName>/, created when missing; empty without a stable,
    // for a name that cannot be a folder name, or when the folder cannot be created.
    QString HorseDirectory() const;
    QString HorseInfoFileName(int InfoFileNo) const;
    // HorseDirectory + HorseInfoFileName; empty when the horse has no folder.
    QString PathHorseInfoFileName(int InfoFileNo) const;
    // The picture shown: the cave horse, the breed's picture or the user's own (see .cpp).
    QString ActiveImageFileName() const;

    // ---- Copies, checksum, windows ---------------------------------------------------------
    // Copies a horse of the first model (see .cpp).
    void GetDataFromTHest(const THest &hest);
    // A checksum of everything the horse stores (its "Horse" element).
    int GetCheckSumNow() const;
    // Opens the horse's window (or raises it) through the window opening; the window takes
    // ScreenCaption() and the start checksum when it is made.
    void InitfrmHorseScreen();
    // "HorseName  (stable)" + CaptionSuffix.
    QString ScreenCaption() const;
    // Opens (or raises) the horse's control-data window.
    void ShowViewControlData();
    // Takes its stable's meals: meal count and hours; each feed's meals are reset. An
    // unchanged horse without meals of its own and nothing split over meals stays unchanged.
    void SyncToStableMealHours();
    // Makes sure the folder of the current name exists; the new name is not used.
    void RegisterNewHorseName(const QString &name);
    // Not built for this model: each fails with its notice and changes nothing.
    Outcome Horsemail();
    Outcome ResetHorseObjectvalues(bool resetForliste);
    Outcome InitHorseFeedList();

    // ---- Calculations (horsecalc.cpp) -------------------------------------------------------
    double TheoreticalBodyWeight(const QDate &actualDate) const;
    double TheoreticalGain(const QDate &actualDate) const;
    double GetBirthWeight() const;
    double CalculateBodyWeight() const;
    int CalculateChestGirth() const;
    // Adult: the last weighing (the expected adult weight when there is none); young: today's
    // weight (SettDagensUngdyrvekt; the growth curve's weight today when it has not run).
    double BodyWeightNow() const;
    // The last weighing's weight; 0 when there is none.
    double LastBodyWeight() const;
    void SettDagensUngdyrvekt();
    double MaxDMIntake() const;
    double MinRoughageDMIntake() const;
    double PastureDMIntake() const;
    int AdultAgeInYears(const QDate &birthDate) const;
    int YoungHorseAgeInMonths() const;
    int PregnancyMonth() const;
    int LactationMonth() const;
    bool IsActiveHorse() const;
    bool IsOnPasture() const;
    FeedPtr GetFirstPastureFeed() const;
    void BeregnBehov() const;
    QString MealStarchStatus() const { return QString(); }

    // ---- Texts and reports (horsereports.cpp) ---------------------------------------------
    QString StatusInfo() const;
    QString AdultTrainingInfo() const;
    QString BreedInfo() const;
    QString GrazingInfo() const;
    void GetHorseDescriptions(QStringList &lines, bool UpdateCurrentInfo) const;
    void GetHorseFeedingInfo(QStringList &lines) const;
    QString StatusInfoAsHTML(bool TaMedGrovformelding = false) const;
    QString WeightDevelopmentGraphicAsHTML() const;
    // Writes the weight page; the chart picture's path (whether it exists or not), or the
    // reason when the page could not be written (it shows nothing).
    Result<QString> WeightDevelopmentGraphicAsHTMLFile() const;
    QString RequirementsAsHTML() const;
    Result<QString> RequirementsAsHTMLFile() const;
    QString ForplanAsHTML(bool NutrientErrorTextIncluded) const;
    QString ForplanExtendedAsHTML(bool NutrientErrorTextIncluded) const;
    void LagForplanAsHTMLFil() const {}
    void LagForplanExtendedAsHTMLFil(bool) const {}
    QString RationSimpleAsHTML() const;
    Result<QString> LagRationSimpleAsHtmlFil() const;
    // The meal chart as an HTML page.
    void MealChartAsXML(QStringList &lines) const;
    Result<QString> LagFortavleAsHtmlFil() const;
    // The meal chart drawn into a picture of the given size; false without meals.
    bool DrawMealchart(QImage &image) const;
    // The meal chart on one page of PW x PH pixels (printing); false without meals.
    bool PaintMealchartPage(QPainter &painter, int PW, int PH) const;
    void DrawGraphicRationImage();
    QString TestReport() const;
    void TestReport(QStringList &lines) const;

private:
    // The feed numbers in feed-type order, with their feed (entries without a feed left out).
    QList<int> feedNumbersTypeSorted() const;
    // One meal's amount as the chart shows it (grams for the gram feed types); empty for 0.
    QString mealAmountText(int feedNumber, int meal, int gramWidth, int kiloWidth, int kiloDecimals,
                           bool trimmed) const;

    template <class Part, class Edit>
    void editPart(const Part &part, void (THorse::*set)(const Part &), Edit &edit)
    {
        Part copy = part;
        edit(copy);
        (this->*set)(copy);
    }

    // Takes over the stored fields of a horse just read (its feed list moves here; `read`
    // keeps an empty one). Announces nothing: the caller does.
    void TakeOverFrom(THorse &read);

    QString m_horseName;
    QString m_horseOwner;
    QString m_horseContactPerson;
    TBreed m_breed;
    TAnimalData m_data;
    TWeights m_bodyWeights;
    THorseUserInfo m_userInfo;
    QStringList m_mealHours;
    std::unique_ptr<TFeedList> m_feedList;
    TTreatmentList *m_treatments = nullptr;  // a child of the horse

    int m_numberOfMeals = 0;
    std::optional<TWeight> m_dagensUngdyrVekt;
    bool m_nyopprettet = false;
    int m_checksumStart = 0;
    XmlTreeNode *m_horseOwnerNode = nullptr;
    QPointer<TStable> m_ownerStable;
    QImage m_bmpNutrientGraphics;
    QString m_agentMessage;
};

// The "Treatments" element of a treatment list, and reading one back into the list (its
// treatments replaced). A value that does not read throws ConversionError and leaves the
// list as it was.
void TreatmentsAsXML(const TTreatmentList &list, QStringList &lines, int indent);
void LoadTreatmentsFromXMLNode(TTreatmentList &list, const QDomElement &node);

// Reads a horse file: a new horse, or the reason (the file, a wrong document element, a
// value that does not read).
Result<std::unique_ptr<THorse>> ReadHorseFile(const QString &fileName);

}  // namespace havrion
