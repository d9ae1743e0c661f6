#include "horses/treatment.h"

#include <QLocale>
#include <QSignalBlocker>

#include "foundation/clock.h"
#include "foundation/shownfigures.h"
#include "foundation/storedchange.h"
#include "horses/horsetexts.h"

namespace havrion {
namespace {

struct TypeInfo {
    const QString *name;
    int image;
};

// Display names (language resources as this build has them) and tree images, by ordinal.
const TypeInfo kTypes[] = {
    {&horsetexts::BehandelingDierenarts, 59}, {&horsetexts::Ontwormen, 60},   {&horsetexts::Vaccinatie, 62},
    {&horsetexts::BeslaanType, 61},           {&horsetexts::Reproductie, 65}, {&horsetexts::EigenBehandeling, 63},
};
constexpr int kTypeCount = int(std::size(kTypes));

}  // namespace

QString TreatmentTypeName(int ordinal)
{
    return ordinal >= 0 && ordinal < kTypeCount ? *kTypes[ordinal].name : horsetexts::Unknown;
}

int TreatmentTypeImage(int ordinal) { return ordinal >= 0 && ordinal < kTypeCount ? kTypes[ordinal].image : -1; }

namespace {

// The list takes the treatment over; the treatment's changes are the list's.
void adoptTreatment(TTreatmentList &list, TTreatmentObj *treatment)
{
    treatment->setParent(&list);
    QObject::connect(treatment, &StreamedObject::changed, &list, &StreamedObject::changed, Qt::UniqueConnection);
}

}  // namespace

int ComponentTextCheckSum(const StreamedObject &object) { return int(ContinueChecksumWithText(ChecksumStart, object)); }

// ---------------------------------------------------------------- TTreatmentObj

TTreatmentObj::TTreatmentObj(QObject *owner)
    : StreamedObject(owner), m_plannedDate(clock().today()), m_doneDate(InitialDonedate()),
      m_okToStartDate(clock().today())
{}

void TTreatmentObj::SetPlannedDate(const QDate &value) { SetStored(*this, m_plannedDate, value); }
void TTreatmentObj::SetDoneDate(const QDate &value) { SetStored(*this, m_doneDate, value); }
void TTreatmentObj::SetOKToStartDate(const QDate &value) { SetStored(*this, m_okToStartDate, value); }
void TTreatmentObj::SetTreatmentName(const QString &value) { SetStored(*this, m_treatmentName, value); }
void TTreatmentObj::SetComment(const QString &value) { SetStored(*this, m_comment, value); }
void TTreatmentObj::SetNotes(const QString &value) { SetStored(*this, m_notes, value); }
void TTreatmentObj::SetCost(double value) { SetStored(*this, m_cost, value); }
void TTreatmentObj::SetTreatmentType(TTreatmentType value) { SetStored(*this, m_treatmentType, value); }

QDate TTreatmentObj::InitialDonedate() { return clock().today().addDays(5000); }

bool TTreatmentObj::TreatmentDone() const { return clock().today().addDays(10) >= m_doneDate; }

int TTreatmentObj::GetColorCode() const
{
    if (TreatmentDone())
        return TreatmentStatus::Done;
    const QDate today = clock().today();
    if (today > m_plannedDate)
        return TreatmentStatus::Overdue;
    if (today.addDays(7) > m_plannedDate)
        return TreatmentStatus::DueWithinWeek;
    return TreatmentStatus::PlannedLater;
}

QString TTreatmentObj::Nodetekst() const
{
    const QDate date = TreatmentDone() ? m_doneDate : m_plannedDate;
    return ShownDate(date) + QStringLiteral(": ") + m_treatmentName;
}

TTreatmentObj *TTreatmentObj::Autokopier(QObject *owner) const
{
    auto *copy = new TTreatmentObj(owner);
    copy->m_plannedDate = m_plannedDate;
    copy->m_doneDate = m_doneDate;
    copy->m_okToStartDate = m_okToStartDate;
    copy->m_treatmentName = m_treatmentName;
    copy->m_comment = m_comment;
    copy->m_notes = m_notes;
    copy->m_cost = m_cost;
    copy->m_treatmentType = m_treatmentType;
    return copy;
}

int TTreatmentObj::CheckSum() const { return ComponentTextCheckSum(*this); }

Outcome TTreatmentObj::LoadFromFile(const QString &fileName) { return LoadComponentFromFile(*this, fileName); }

Outcome TTreatmentObj::writeToFile(const QString &fileName) const { return WriteComponentToFile(*this, fileName); }

// ---------------------------------------------------------------- TTreatmentList

TTreatmentList::TTreatmentList(QObject *owner) : StreamedObject(owner) {}

TTreatmentList::~TTreatmentList()
{
    // A list going away announces nothing.
    const QSignalBlocker quiet(this);
    Clear();
}

void TTreatmentList::SetTreatmentListName(const QString &value) { SetStored(*this, m_treatmentListName, value); }
void TTreatmentList::SetHorseOKToStartDate(const QDate &value) { SetStored(*this, m_horseOKToStartDate, value); }

void TTreatmentList::SelectTreatment(TTreatmentObj *treatment, bool isNew)
{
    m_selectedTreatment = treatment;
    m_selectedIsNew = isNew;
}

void TTreatmentList::AddTreatment(TTreatmentObj *treatment)
{
    if (!treatment || m_liste.contains(treatment))
        return;
    adoptTreatment(*this, treatment);
    m_liste.append(treatment);
    NotifyStoredChange(*this);
}

TTreatmentObj *TTreatmentList::GetTreatment(int index) const
{
    return index >= 0 && index < count() ? m_liste.at(index) : nullptr;
}

void TTreatmentList::SetTreatment(int index, TTreatmentObj *treatment)
{
    if (!treatment)
        return;
    if (index < 0 || index >= count()) {
        AddTreatment(treatment);
        return;
    }
    if (m_liste.contains(treatment))
        return;
    TTreatmentObj *old = m_liste.at(index);
    adoptTreatment(*this, treatment);
    m_liste[index] = treatment;
    forget(old);
    delete old;
    NotifyStoredChange(*this);
}

TTreatmentObj *TTreatmentList::TakeTreatment(TTreatmentObj *treatment)
{
    if (!treatment || !m_liste.removeOne(treatment))
        return nullptr;
    forget(treatment);
    treatment->setParent(nullptr);
    NotifyStoredChange(*this);
    return treatment;
}

void TTreatmentList::DeleteTreatment(TTreatmentObj *treatment)
{
    if (!treatment || !m_liste.removeOne(treatment))
        return;
    forget(treatment);
    delete treatment;
    NotifyStoredChange(*this);
}

void TTreatmentList::forget(const TTreatmentObj *treatment)
{
    QObject::disconnect(treatment, &StreamedObject::changed, this, &StreamedObject::changed);
    if (m_selectedTreatment == treatment)
        m_selectedTreatment = nullptr;
    if (m_dominant == treatment)
        m_dominant = nullptr;
}

void TTreatmentList::Clear()
{
    m_selectedTreatment = nullptr;
    m_dominant = nullptr;
    const QList<TTreatmentObj *> old = std::exchange(m_liste, {});
    qDeleteAll(old);
    if (!old.isEmpty())
        NotifyStoredChange(*this);
}

void TTreatmentList::KopierVerdierFra(const TTreatmentList &other)
{
    if (&other == this)
        return;
    Clear();
    for (const TTreatmentObj *t : other.m_liste)
        AddTreatment(t->Autokopier(this));
    SetHorseOKToStartDate(other.m_horseOKToStartDate);
    SetDominantTreatment();
}

bool TTreatmentList::TreatmentTypeExists(TTreatmentType treat) const
{
    return std::any_of(m_liste.begin(), m_liste.end(),
                       [treat](const TTreatmentObj *t) { return t->TreatmentType() == treat; });
}

bool TTreatmentList::TreatmentPlannedBeforeDate(TTreatmentType t, const QDate &beforeDate) const
{
    return std::any_of(m_liste.begin(), m_liste.end(), [&](const TTreatmentObj *x) {
        return x->TreatmentType() == t && !x->TreatmentDone() && x->PlannedDate() <= beforeDate;
    });
}

void TTreatmentList::SetDominantTreatment()
{
    m_dominant = nullptr;
    const QDate today = clock().today();
    for (TTreatmentObj *t : m_liste) {
        if (!t->OKToStartDate().isValid() || t->OKToStartDate() <= today)
            continue;
        if (!m_dominant || t->OKToStartDate() > m_dominant->OKToStartDate())
            m_dominant = t;
    }
    if (m_dominant)
        SetHorseOKToStartDate(m_dominant->OKToStartDate());
}

void TTreatmentList::SetDominantTreatment(TTreatmentObj *treatment)
{
    m_dominant = m_liste.contains(treatment) ? treatment : nullptr;
    SetHorseOKToStartDate(m_dominant ? m_dominant->OKToStartDate() : QDate());
}

int TTreatmentList::CheckSum() const
{
    quint32 sum = 0;
    for (const TTreatmentObj *t : m_liste)
        sum += quint32(t->CheckSum());
    return int(sum);
}

Outcome TTreatmentList::LoadFromFile(const QString &fileName) { return LoadComponentFromFile(*this, fileName); }

Outcome TTreatmentList::writeToFile(const QString &fileName) const { return WriteComponentToFile(*this, fileName); }

QList<StreamedObject *> TTreatmentList::streamedChildren() const
{
    QList<StreamedObject *> out;
    out.reserve(m_liste.size());
    for (TTreatmentObj *t : m_liste)
        out.append(t);
    return out;
}

void TTreatmentList::childLoaded(StreamedObject *child)
{
    if (auto *treatment = qobject_cast<TTreatmentObj *>(child))
        AddTreatment(treatment);
}

void registerTreatmentClasses()
{
    static const bool registered = [] {
        ComponentRegistry::registerClass<TTreatmentList>();
        ComponentRegistry::registerClass<TTreatmentObj>();
        return true;
    }();
    Q_UNUSED(registered)
}

}  // namespace havrion
