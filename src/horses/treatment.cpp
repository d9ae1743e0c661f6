#include "horses/treatment.h"

#include <QLocale>

#include "foundation/clock.h"
#include "foundation/shownfigures.h"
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

int ComponentTextCheckSum(const StreamedObject &object) { return int(ContinueChecksumWithText(ChecksumStart, object)); }

// ---------------------------------------------------------------- TTreatmentObj

TTreatmentObj::TTreatmentObj(QObject *owner)
    : StreamedObject(owner), PlannedDate(clock().today()), DoneDate(InitialDonedate()), OKToStartDate(clock().today())
{}

QDate TTreatmentObj::InitialDonedate() { return clock().today().addDays(5000); }

bool TTreatmentObj::TreatmentDone() const { return clock().today().addDays(10) >= DoneDate; }

int TTreatmentObj::GetColorCode() const
{
    if (TreatmentDone())
        return TreatmentStatus::Done;
    const QDate today = clock().today();
    if (today > PlannedDate)
        return TreatmentStatus::Overdue;
    if (today.addDays(7) > PlannedDate)
        return TreatmentStatus::DueWithinWeek;
    return TreatmentStatus::PlannedLater;
}

QString TTreatmentObj::Nodetekst() const
{
    const QDate date = TreatmentDone() ? DoneDate : PlannedDate;
    return ShownDate(date) + QStringLiteral(": ") + TreatmentName;
}

TTreatmentObj *TTreatmentObj::Autokopier(QObject *owner) const
{
    auto *copy = new TTreatmentObj(owner);
    copy->PlannedDate = PlannedDate;
    copy->DoneDate = DoneDate;
    copy->OKToStartDate = OKToStartDate;
    copy->TreatmentName = TreatmentName;
    copy->Comment = Comment;
    copy->Notes = Notes;
    copy->Cost = Cost;
    copy->TreatmentType = TreatmentType;
    return copy;
}

int TTreatmentObj::CheckSum() const { return ComponentTextCheckSum(*this); }

Outcome TTreatmentObj::LoadFromFile(const QString &fileName) { return LoadComponentFromFile(*this, fileName); }

Outcome TTreatmentObj::writeToFile(const QString &fileName) const { return WriteComponentToFile(*this, fileName); }

// ---------------------------------------------------------------- TTreatmentList

TTreatmentList::TTreatmentList(QObject *owner) : StreamedObject(owner) {}

TTreatmentList::~TTreatmentList() { Clear(); }

void TTreatmentList::AddTreatment(TTreatmentObj *treatment)
{
    if (!treatment || m_liste.contains(treatment))
        return;
    treatment->setParent(this);
    m_liste.append(treatment);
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
    treatment->setParent(this);
    m_liste[index] = treatment;
    forget(old);
    delete old;
}

TTreatmentObj *TTreatmentList::TakeTreatment(TTreatmentObj *treatment)
{
    if (!treatment || !m_liste.removeOne(treatment))
        return nullptr;
    forget(treatment);
    treatment->setParent(nullptr);
    return treatment;
}

void TTreatmentList::DeleteTreatment(TTreatmentObj *treatment)
{
    if (!treatment || !m_liste.removeOne(treatment))
        return;
    forget(treatment);
    delete treatment;
}

void TTreatmentList::forget(const TTreatmentObj *treatment)
{
    if (SelectedTreatment == treatment)
        SelectedTreatment = nullptr;
    if (DominantTreatment_HorseOKToStartDate == treatment)
        DominantTreatment_HorseOKToStartDate = nullptr;
}

void TTreatmentList::Clear()
{
    SelectedTreatment = nullptr;
    DominantTreatment_HorseOKToStartDate = nullptr;
    const QList<TTreatmentObj *> old = std::exchange(m_liste, {});
    qDeleteAll(old);
}

void TTreatmentList::KopierVerdierFra(const TTreatmentList &other)
{
    if (&other == this)
        return;
    Clear();
    for (const TTreatmentObj *t : other.m_liste)
        AddTreatment(t->Autokopier(this));
    HorseOKToStartDate = other.HorseOKToStartDate;
    SetDominantTreatment();
}

bool TTreatmentList::TreatmentTypeExists(TTreatmentType treat) const
{
    return std::any_of(m_liste.begin(), m_liste.end(),
                       [treat](const TTreatmentObj *t) { return t->TreatmentType == treat; });
}

bool TTreatmentList::TreatmentPlannedBeforeDate(TTreatmentType t, const QDate &beforeDate) const
{
    return std::any_of(m_liste.begin(), m_liste.end(), [&](const TTreatmentObj *x) {
        return x->TreatmentType == t && !x->TreatmentDone() && x->PlannedDate <= beforeDate;
    });
}

void TTreatmentList::SetDominantTreatment()
{
    DominantTreatment_HorseOKToStartDate = nullptr;
    const QDate today = clock().today();
    for (TTreatmentObj *t : m_liste) {
        if (!t->OKToStartDate.isValid() || t->OKToStartDate <= today)
            continue;
        if (!DominantTreatment_HorseOKToStartDate ||
            t->OKToStartDate > DominantTreatment_HorseOKToStartDate->OKToStartDate)
            DominantTreatment_HorseOKToStartDate = t;
    }
    if (DominantTreatment_HorseOKToStartDate)
        HorseOKToStartDate = DominantTreatment_HorseOKToStartDate->OKToStartDate;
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
    ComponentRegistry::registerClass<TTreatmentList>();
    ComponentRegistry::registerClass<TTreatmentObj>();
}

}  // namespace havrion
