#pragma once
// Care treatments of a horse: TTreatmentObj is one planned or done treatment,
// TTreatmentList the treatments of one horse. The list travels inside the horse file as
// a nested block holding one nested block per treatment.

#include <QDate>
#include <QList>
#include <QString>

#include "foundation/componenttext.h"

namespace havrion {

namespace treat {
Q_NAMESPACE

// The kind of a treatment; the ordinal is stored and indexes the treatment register.
enum class TTreatmentType { Vet, Worm, Vacc, Shoe, Repro, Own };
Q_ENUM_NS(TTreatmentType)

}  // namespace treat

using treat::TTreatmentType;

// The display name of a treatment type by its ordinal; "UnKnown" for any other number.
QString TreatmentTypeName(int ordinal);
// The tree image number of a type; -1 for an unknown ordinal.
int TreatmentTypeImage(int ordinal);

// Status codes of a treatment (also the tree image numbers and the report colour keys).
namespace TreatmentStatus {
inline constexpr int Done = -1;
inline constexpr int Overdue = 55;
inline constexpr int DueWithinWeek = 56;
inline constexpr int PlannedLater = 58;
inline constexpr int StartBan = 34;
inline constexpr int Horse = 19;
}  // namespace TreatmentStatus

class TTreatmentList;

// A horse other than THest that keeps a treatment list names itself and its report files
// to the list's reports through this (THest is found as the list's parent).
class TreatmentListOwner {
public:
    virtual ~TreatmentListOwner() = default;
    virtual QString treatmentOwnerName() const = 0;
    // The path of the horse's numbered report file; empty when the horse has no folder.
    virtual QString treatmentReportPath(int reportNo) const = 0;
};

class TTreatmentObj : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TTreatmentObj")
    Q_PROPERTY(QDate PlannedDate READ PlannedDate WRITE SetPlannedDate)
    Q_PROPERTY(QDate DoneDate READ DoneDate WRITE SetDoneDate)
    Q_PROPERTY(QDate OKToStartDate READ OKToStartDate WRITE SetOKToStartDate)
    Q_PROPERTY(QString TreatmentName READ TreatmentName WRITE SetTreatmentName)
    Q_PROPERTY(QString Comment READ Comment WRITE SetComment)
    Q_PROPERTY(QString Notes READ Notes WRITE SetNotes)
    Q_PROPERTY(double Cost READ Cost WRITE SetCost)
    Q_PROPERTY(havrion::treat::TTreatmentType TreatmentType READ TreatmentType WRITE SetTreatmentType)
public:
    // Planned and OK to start today, not done (done date today + 5000 days).
    Q_INVOKABLE explicit TTreatmentObj(QObject *owner = nullptr);

    // ---- Published properties --------------------------------------------------
    // Read by the getter; the setter announces a real change (changed()).
    const QDate &PlannedDate() const { return m_plannedDate; }
    void SetPlannedDate(const QDate &value);
    const QDate &DoneDate() const { return m_doneDate; }
    void SetDoneDate(const QDate &value);
    const QDate &OKToStartDate() const { return m_okToStartDate; }
    void SetOKToStartDate(const QDate &value);
    const QString &TreatmentName() const { return m_treatmentName; }
    void SetTreatmentName(const QString &value);
    const QString &Comment() const { return m_comment; }
    void SetComment(const QString &value);
    const QString &Notes() const { return m_notes; }
    void SetNotes(const QString &value);
    double Cost() const { return m_cost; }
    void SetCost(double value);
    TTreatmentType TreatmentType() const { return m_treatmentType; }
    void SetTreatmentType(TTreatmentType value);

    // Today + 5000 days: the done date of a treatment that is not done.
    static QDate InitialDonedate();
    // Done once the done date lies no more than 10 days ahead.
    bool TreatmentDone() const;
    // TreatmentStatus::Done, Overdue, DueWithinWeek or PlannedLater.
    int GetColorCode() const;
    // The done date (when done) or the planned date, short date format, ": ", the name.
    QString Nodetekst() const;

    // A new treatment under the owner with the same eight values.
    TTreatmentObj *Autokopier(QObject *owner) const;
    // Changes whenever anything the treatment stores changes.
    int CheckSum() const;

    // The treatment alone in its own file.
    Outcome LoadFromFile(const QString &fileName);
    Outcome writeToFile(const QString &fileName) const;

private:
    QDate m_plannedDate;
    QDate m_doneDate;
    QDate m_okToStartDate;
    QString m_treatmentName;
    QString m_comment;
    QString m_notes;
    double m_cost = 0.0;
    TTreatmentType m_treatmentType = TTreatmentType::Vet;
};

class TTreatmentList : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TTreatmentList")
    Q_PROPERTY(QString TreatmentListName READ TreatmentListName WRITE SetTreatmentListName)
    Q_PROPERTY(QDate HorseOKToStartDate READ HorseOKToStartDate WRITE SetHorseOKToStartDate)
public:
    Q_INVOKABLE explicit TTreatmentList(QObject *owner = nullptr);
    ~TTreatmentList() override;

    // ---- Published properties --------------------------------------------------
    // Read by the getter; the setter announces a real change (changed()).
    const QString &TreatmentListName() const { return m_treatmentListName; }
    void SetTreatmentListName(const QString &value);
    // The latest future OK-to-start date of the treatments (see SetDominantTreatment).
    const QDate &HorseOKToStartDate() const { return m_horseOKToStartDate; }
    void SetHorseOKToStartDate(const QDate &value);

    // ---- Not stored --------------------------------------------------------------
    // The treatment selected in the horse window (not owned beyond the list), or nullptr,
    // and whether it was made for the edit under way.
    TTreatmentObj *SelectedTreatment() const { return m_selectedTreatment; }
    bool SelectedIsNew() const { return m_selectedIsNew; }
    // Selects a treatment of the list for the horse window's editor (nullptr: none).
    void SelectTreatment(TTreatmentObj *treatment, bool isNew);
    // The treatment that set HorseOKToStartDate, or nullptr.
    TTreatmentObj *DominantTreatment_HorseOKToStartDate() const { return m_dominant; }
    // The owning horse when it is no THest (not owned, not stored), or nullptr.
    const TreatmentListOwner *Owner() const { return m_owner; }
    void SetOwner(const TreatmentListOwner *owner) { m_owner = owner; }

    int count() const { return int(m_liste.size()); }
    // The treatments in insertion order; the list owns them.
    const QList<TTreatmentObj *> &Liste() const { return m_liste; }

    // Appends the treatment; the list takes it over.
    void AddTreatment(TTreatmentObj *treatment);
    // The treatment at the index, nullptr when the index is negative or not below the count.
    TTreatmentObj *GetTreatment(int index) const;
    // Replaces the treatment at the index (the old one is freed), or appends it when the
    // index is not below the count. The list takes the treatment over.
    void SetTreatment(int index, TTreatmentObj *treatment);
    // Takes the treatment out of the list without freeing it; the caller owns it then.
    // nullptr when it is not in the list.
    TTreatmentObj *TakeTreatment(TTreatmentObj *treatment);
    // Takes the treatment out of the list and frees it.
    void DeleteTreatment(TTreatmentObj *treatment);
    // Frees every treatment and clears the selection and the dominant treatment.
    void Clear();
    // Replaces the treatments by copies of the other list's treatments (and its date).
    void KopierVerdierFra(const TTreatmentList &other);

    bool TreatmentTypeExists(TTreatmentType treat) const;
    // A treatment of the kind that is not done, planned on or before the date.
    bool TreatmentPlannedBeforeDate(TTreatmentType t, const QDate &beforeDate) const;
    // Of the treatments whose OKToStartDate lies after today, the one with the latest date
    // (the first of equals) becomes the dominant treatment and gives HorseOKToStartDate;
    // with none, HorseOKToStartDate keeps its value.
    void SetDominantTreatment();
    // Makes the treatment (one of the list, or nullptr) the dominant treatment:
    // HorseOKToStartDate becomes its OK-to-start date, or no date without one.
    void SetDominantTreatment(TTreatmentObj *treatment);

    // The sum (wrapping) of the treatments' checksums.
    int CheckSum() const;

    // The list alone in its own file.
    Outcome LoadFromFile(const QString &fileName);
    Outcome writeToFile(const QString &fileName) const;

    QList<StreamedObject *> streamedChildren() const override;
    // A treatment block read into a new child is appended.
    void childLoaded(StreamedObject *child) override;

private:
    void forget(const TTreatmentObj *treatment);

    QList<TTreatmentObj *> m_liste;
    QString m_treatmentListName;
    QDate m_horseOKToStartDate;
    TTreatmentObj *m_selectedTreatment = nullptr;
    bool m_selectedIsNew = false;
    TTreatmentObj *m_dominant = nullptr;
    const TreatmentListOwner *m_owner = nullptr;
};

// An FNV-1a hash of the object's component text form, for change detection.
int ComponentTextCheckSum(const StreamedObject &object);

// Registers TTreatmentList and TTreatmentObj for the component text form.
void registerTreatmentClasses();

}  // namespace havrion
