/*
 * Presents a stable's vaccination scheme in two forms: as lines of text to show, and as dated
 * treatments added to one horse's list. Both use the same vaccine indexes, which VaccineName turns
 * into names, and both come out empty unless the treatment type is Vacc. Each form holds its own
 * days and vaccines, so a change to the scheme has to be made in both. The setters share setField,
 * which stores a value and emits changed() only when it differs.
 */
#include "horses/treatmentsystem.h"

#include "foundation/clock.h"
#include "horses/animal.h"

namespace havrion {
namespace {

// The order is the index order used by the schedules below. A name left out would still compile
// and leave a null pointer at the end of the table.
constexpr const char *kVaccineNames[VaccineCount] = {"Hesteinfluensa + Tetanus", "Hesteinfluensa", "Tetanus",
                                                     "Herpesvirus"};

// The text, one blank unless it already ends in one, then the vaccine name.
QString withVaccine(const char *text, int vaccine)
{
    // "2) 85d - 14u" gets a blank added, while "1) 56d -  8u " already ends in one and keeps it,
    // so the name follows after exactly one blank in both.
    QString line = QString::fromLatin1(text);
    if (!line.endsWith(QLatin1Char(' ')))
        line += QLatin1Char(' ');
    return line + VaccineName(vaccine);
}

// day counts from the horse's birth date; vaccine is an index for VaccineName.
struct PlannedVaccination {
    int day;
    int vaccine;
};

}  // namespace

QString VaccineName(int index)
{
    return index >= 0 && index < VaccineCount ? QString::fromLatin1(kVaccineNames[index]) : QString();
}

TTreatmentSystemObj::TTreatmentSystemObj(QObject *owner) : QObject(owner) {}

template <class T>
void TTreatmentSystemObj::setField(T &field, const T &value)
{
    if (field == value)
        return;
    // The value is stored before the signal, so a slot that calls the getter sees the new one. A
    // slot that sets the same value again stops at the comparison above.
    field = value;
    emit changed();
}

void TTreatmentSystemObj::SetTreatmentName(const QString &value) { setField(m_treatmentName, value); }
void TTreatmentSystemObj::SetComment(const QString &value) { setField(m_comment, value); }
void TTreatmentSystemObj::SetTreatmentType(TTreatmentType value) { setField(m_treatmentType, value); }
void TTreatmentSystemObj::SetTreatmentSubtype(quint8 value) { setField(m_treatmentSubtype, value); }

QStringList TTreatmentSystemObj::StableSchedule(int treatSelect, int stablestatus, const QString &adultMonth) const
{
    QStringList lines;
    if (m_treatmentType != TTreatmentType::Vacc)
        return lines;
    // 5 means herpes with s = 1, so the influenza text comes first and the herpes block after it.
    // 7 leaves s = 3, which matches no branch, and only the herpes block is given.
    const bool herpes = treatSelect >= 4;
    const int s = herpes ? treatSelect - 4 : treatSelect;
    const QString &m = adultMonth;
    const QString young = QStringLiteral("Skjema for vaksinasjon av Unghest:");
    const QString adult = QStringLiteral("Skjema for voksenhest");
    const QString more = QStringLiteral("osv...");
    if (s == 0) {
        lines << young;
        // Only the first two doses depend on the stable; the later lines are shared.
        if (stablestatus != 0)
            lines << withVaccine("1) 56d -  8u ", 0) << withVaccine("2) 85d - 14u", 0);
        else
            lines << withVaccine("1) 48d -  6u", 0) << withVaccine("2) 78d - 13u", 0);
        lines << withVaccine("3) 270d  -  9m ", 1) << withVaccine("4) 450d  - 15m ", 0)
              << withVaccine("5) 630d  - 21m", 1) << withVaccine("6) 810d  - 27m", 1)
              << withVaccine("7) 1000d - 33m", 0);
        lines << QString() << adult;
        lines << QStringLiteral("1) ") + m + QStringLiteral(" 2010 ") + VaccineName(0)
              << QStringLiteral("2) ") + m + QStringLiteral(" 2012 ") + VaccineName(2)
              << QStringLiteral("3) ") + m + QStringLiteral(" 2013 ") + VaccineName(0)
              << QStringLiteral("4) ") + m + QStringLiteral(" 2014 ") + VaccineName(2) << more;
    } else if (s == 1) {
        lines << young;
        if (stablestatus != 0)
            lines << withVaccine("1) 56d -  8u ", 1) << withVaccine("2) 85d - 14u", 1);
        else
            lines << withVaccine("1) 48d -  6u", 1) << withVaccine("2) 78d - 13u", 1);
        lines << withVaccine("3) 270d  -  9m ", 1) << withVaccine("4) 450d  - 15m ", 1)
              << withVaccine("5) 630d  - 21m ", 1) << withVaccine("6) 810d  - 27m ", 1)
              << withVaccine("7) 1000d - 33m ", 1);
        lines << QString() << adult;
        lines << QStringLiteral("1) ") + m + QStringLiteral(" 2010")
              << QStringLiteral("2) ") + m + QStringLiteral(" 2012")
              << QStringLiteral("3) ") + m + QStringLiteral(" 2013")
              << QStringLiteral("4) ") + m + QStringLiteral(" 2014") << more;
    } else if (s == 2) {
        // The numbers are those of the combined scheme above, whose doses 1, 2, 4 and 7 contain
        // tetanus; hence the gaps.
        lines << QStringLiteral("Skjema for vaksinasjon Unghest:");
        lines << withVaccine("1) 56d -  8u ", 2) << withVaccine("2) 85d - 14u ", 2) << withVaccine("4) 450d  - 15m ", 2)
              << withVaccine("7) 1000d - 33m ", 2);
        lines << QString() << adult << withVaccine("1) Nov 2010", 2) << withVaccine("3) Nov 2013", 2) << more;
    }
    if (herpes) {
        lines << QString() << QString() << QStringLiteral("HerpesVirus: No general scheme advocated")
              << QStringLiteral("All horses in stable must be vaccinated")
              << QStringLiteral("For grunnvaksinering (unghest) kan nyttes") << withVaccine("1) 56d -  8u ", 3)
              << withVaccine("2) 85d - 14u", 3);
    }
    return lines;
}

void TTreatmentSystemObj::GenerateHorsetreatments(TAnimal &hest, int /*treatSelect*/, int stablestatus,
                                                  const QString & /*adultMonth*/) const
{
    if (m_treatmentType != TTreatmentType::Vacc)
        return;
    TTreatmentList *list = hest.TreatmentListe();
    // Type, name and date are set before the list receives the treatment, so AddTreatment gets it
    // filled in. Calling the generator twice plans the whole set twice.
    auto add = [list](const QDate &planned, int vaccine) {
        auto *t = new TTreatmentObj(list);
        t->SetTreatmentType(TTreatmentType::Vacc);
        t->SetTreatmentName(VaccineName(vaccine));
        t->SetPlannedDate(planned);
        list->AddTreatment(t);
    };
    if (hest.Kategori() == TDyreKategori::Ungdyr) {
        const bool wellVaccinated = stablestatus != 0;
        // For a horse born on 1 May the first dose falls on 18 June (48 days), or on 26 June (56
        // days) in a well-vaccinated stable. An invalid birth date gives invalid planned dates.
        const PlannedVaccination young[] = {
            {wellVaccinated ? 56 : 48, 0},
            {wellVaccinated ? 85 : 78, 0},
            {270, 1},
            {450, 0},
            {630, 1},
            {810, 0},
            {1000, 1},
        };
        for (const PlannedVaccination &v : young)
            add(hest.Fodselsdato().addDays(v.day), v.vaccine);
        return;
    }
    const QDate today = clock().today();
    // In March 2024 the five dates run from 2024 to 2028, in December 2024 from 2025 to 2029. The
    // first, third and fifth take the combined vaccine, the two between them tetanus.
    const int firstYear = today.month() == 12 ? today.year() + 1 : today.year();
    const int adultVaccines[] = {0, 2, 0, 2, 0};
    for (int i = 0; i < 5; ++i)
        add(QDate(firstYear + i, 11, 1), adultVaccines[i]);
}

}  // namespace havrion
