#include "horses/trainingrules.h"

#include <QPointer>
#include <QtMath>

#include "feeds/forliste.h"
#include "foundation/analysearray.h"
#include "foundation/nationaltables.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/hestfeedingsource.h"
#include "horses/hestforing.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"

namespace havrion {

double TrainingAmountOfPosition(int position) { return position / 100.0; }

int TrainingPositionOfAmount(double amount)
{
    return qBound(TrainingPositionMin, qRound(amount * 100), TrainingPositionMax);
}

QPair<int, int> TrainingSelection(int position) { return qMakePair(0, position); }

int TrainingPresetPosition(int labelValue) { return qBound(TrainingPositionMin, labelValue, TrainingPositionMax); }

namespace {

NutrientRec energyNutrient() { return nationalTables().NationalNutrients.value(0); }

}  // namespace

QString EnergyRequirementText(const THest &horse, int position)
{
    const NutrientRec energy = energyNutrient();
    const double behov = horse.Behov() ? horse.Behov()->GetAnalyse(0) : 0.0;
    return FloatToFixedPadded(10, energy.Precision, behov).trimmed() + QLatin1Char(' ') + energy.WeightUnit +
           QLatin1Char('\n') + QLatin1Char('(') + FloatToFixedPadded(8, 2, position / 100.0 + 1).trimmed() +
           QStringLiteral(" * ") + CategoryName(1) + QLatin1Char(')');
}

QString RationEnergyText(const THest &horse)
{
    if (horse.ForListe()->AntallFor() == 0)
        return {};
    const NutrientRec energy = energyNutrient();
    const double resultat = horse.Resultat() ? horse.Resultat()->GetAnalyse(0) : 0.0;
    return FloatToFixedPadded(7, energy.Precision, resultat).trimmed() + QLatin1Char(' ') + energy.WeightUnit;
}

PregnancyTrainingWarning PregnancyTrainingWarningOf(const THest &horse)
{
    PregnancyTrainingWarning w;
    w.visible = horse.Kategori() == TDyreKategori::Drektig && horse.DrektighetsManed() > 8 &&
                horse.TreningsMengde() > 0.01 + 1e-9;
    w.green = horse.TreningsMengde() < 0.26;
    return w;
}

QStringList SessionSpeedItems()
{
    return {QStringLiteral("0 "),
            QStringLiteral("50  m/min   (3 km/h, slow pace)"),
            QStringLiteral("100 m/min  (6 km/h,  pace)"),
            QStringLiteral("150 m/min  (9 km/h, "),
            QStringLiteral("200 m/min  (12 km/h)"),
            QStringLiteral("250 m/min  (15 km/h"),
            QStringLiteral("300 m/min Trotting (18 km/h)"),
            QStringLiteral("350 m/min "),
            QStringLiteral("400 m/min  (24 km/h) "),
            QStringLiteral("450 m/min (27 km/h Galopp"),
            QStringLiteral("500 m/min (30 km/h Galopp")};
}

QStringList SessionRiderItems()
{
    QStringList items;
    for (int kg = 20; kg <= 150; kg += 10)
        items << QString::number(kg);
    return items;
}

int SessionTotalWeight(double horseKg, int riderIndex) { return qRound(horseKg) + (riderIndex + 2) * 10 + 20; }

int SessionSpeed(int speedIndex) { return speedIndex * 50; }

ExerciseSession MakeExerciseSession(const THest &horse, const QString &name, int riderIndex, int minutes,
                                    int speedIndex)
{
    const int total = SessionTotalWeight(horse.Vekt(), riderIndex);
    const int speed = SessionSpeed(speedIndex);
    ExerciseSession s;
    s.energy = horse.TrainingEnergyRequirement(total, minutes, speed);
    s.display = name.left(10) + QStringLiteral(": ") + QString::number(minutes) + QStringLiteral("min, ") +
                SessionSpeedItems().value(speedIndex) + FloatToFixedPadded(4, 0, total) + QStringLiteral("kg. ") +
                FloatToFixedPadded(7, 2, s.energy * horse.NetVedlikehold()) + energyNutrient().WeightUnit +
                QStringLiteral(" - ") + FloatToFixedPadded(5, 3, s.energy) + QLatin1Char('*') + CategoryName(1);
    s.line = QString::number(total) + QLatin1Char(':') + QString::number(minutes) + QLatin1Char(':') +
             QString::number(speed) + QStringLiteral(":->") + s.display;
    return s;
}

QString SessionDisplayText(const QString &line) { return line.mid(line.indexOf(QLatin1Char('>')) + 1); }

QString TotalExerciseEnergyText(double total) { return horsetexts::Totalenergi + FloatToFixedPadded(7, 3, total); }

double TrainingAmountOfSessions(double total) { return total > 0 ? total + 0.05 : 0.0; }

PregnancyTrainingWarning LatePregnancyWarningOf(bool pregnant, int pregnancyMonth)
{
    PregnancyTrainingWarning w;
    w.visible = pregnant && pregnancyMonth >= 9;
    if (w.visible)
        w.text = horsetexts::LaatsteDrieMaanden + QLatin1Char('\n') + horsetexts::IntensiteitVerminderen +
                 QStringLiteral("  (max 1.25 * ") + CategoryName(1).toLower() + QLatin1Char(')');
    return w;
}

namespace {

// The training of a horse of the first model: its training amount and work intensity,
// its exercise sessions, its feeds and its computed requirement and ration.
class HestTraining final : public TrainingSource {
public:
    explicit HestTraining(THest &horse) : m_horse(&horse), m_feeds(horse, qobject_cast<TStall *>(horse.parent())) {}

    bool alive() const override { return !m_horse.isNull(); }
    double trainingAmount() const override { return m_horse->TreningsMengde(); }
    void setTrainingAmount(double amount, bool deriveIntensity) override
    {
        m_horse->SetTreningsMengde(amount);
        if (deriveIntensity)
            m_horse->SettTreningsKategori();
    }
    QString energyRequirementText(int position) const override { return EnergyRequirementText(*m_horse, position); }
    QString rationEnergyText() const override { return RationEnergyText(*m_horse); }
    PregnancyTrainingWarning pregnancyWarning() const override { return PregnancyTrainingWarningOf(*m_horse); }
    bool keepsSessions() const override { return true; }
    QStringList sessions() const override { return m_horse->slTreningsSessions(); }
    QString addSession(const QString &name, int riderIndex, int minutes, int speedIndex) override
    {
        const ExerciseSession s = MakeExerciseSession(*m_horse, name, riderIndex, minutes, speedIndex);
        m_horse->SetslTreningsSessions(m_horse->slTreningsSessions() + QStringList{s.line});
        return s.display;
    }
    void removeSession(int index) override
    {
        if (index >= 0 && index < m_horse->slTreningsSessions().size()) {
            QStringList sessions = m_horse->slTreningsSessions();
            sessions.removeAt(index);
            m_horse->SetslTreningsSessions(sessions);
        }
    }
    void clearSessions() override { m_horse->SetslTreningsSessions({}); }
    double totalExerciseEnergy() const override { return m_horse->TotalExerciseEnergy(); }
    HorseAllocationSource &feeds() override { return m_feeds; }
    bool keepsEnergyFigures() const override { return true; }
    TrainingEnergyBar energyBar() const override
    {
        return m_horse ? BeregnTrainingEnergyBar(*m_horse) : TrainingEnergyBar{};
    }

private:
    QPointer<THest> m_horse;
    THestFeedingSource m_feeds;
};

}  // namespace

std::unique_ptr<TrainingSource> TrainingOf(THest &horse) { return std::make_unique<HestTraining>(horse); }

}  // namespace havrion
