#pragma once
// The vaccination schedule of a stable (TTreatmentSystemObj): the schedule text the
// stable window's planning page shows, and the generator that plans the vaccinations of
// a horse into its treatment list.

#include <QObject>
#include <QString>
#include <QStringList>

#include "horses/treatment.h"

namespace havrion {

class TAnimal;

// Vaccine names of the schedule, by index: influenza and tetanus, influenza, tetanus, herpes.
QString VaccineName(int index);
inline constexpr int VaccineCount = 4;

class TTreatmentSystemObj : public QObject {
    Q_OBJECT
public:
    // A vaccination schedule (TreatmentType Vacc).
    explicit TTreatmentSystemObj(QObject *owner = nullptr);

    // Read by the getter; the setter announces a real change (changed()).
    const QString &TreatmentName() const { return m_treatmentName; }
    void SetTreatmentName(const QString &value);
    const QString &Comment() const { return m_comment; }
    void SetComment(const QString &value);
    TTreatmentType TreatmentType() const { return m_treatmentType; }
    void SetTreatmentType(TTreatmentType value);
    quint8 TreatmentSubtype() const { return m_treatmentSubtype; }
    void SetTreatmentSubtype(quint8 value);

    // The schedule text. treatSelect: 0 influenza and tetanus, 1 influenza, 2 tetanus,
    // plus 4 for herpes; stablestatus: 1 for a well-vaccinated stable, else 0; adultMonth:
    // the month named in the adult schedule. Empty unless the type is Vacc.
    QStringList StableSchedule(int treatSelect, int stablestatus, const QString &adultMonth) const;

    // Appends the vaccinations of the influenza-and-tetanus scheme to the horse's treatment
    // list (whatever vaccine is chosen; the herpes choice adds none). A young horse gets
    // them on days counted from its birth date, any other horse on 1 November of five
    // years from this year (next year in December). Existing treatments are not looked
    // at. Nothing for a type other than Vacc.
    void GenerateHorsetreatments(TAnimal &hest, int treatSelect, int stablestatus, const QString &adultMonth) const;

signals:
    // A value of the schedule changed through a setter; emitted once per real change.
    void changed();

private:
    // Stores the value and announces a real change.
    template <class T>
    void setField(T &field, const T &value);

    QString m_treatmentName;
    QString m_comment;
    TTreatmentType m_treatmentType = TTreatmentType::Vacc;
    quint8 m_treatmentSubtype = 0;
};

}  // namespace havrion
