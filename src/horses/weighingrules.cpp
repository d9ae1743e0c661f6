#include "horses/weighingrules.h"

#include <QBuffer>
#include <QtMath>

#include "foundation/sharedtexts.h"
#include "platform/safesave.h"
#include "foundation/textroutines.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/horsewindowrules.h"

namespace havrion {

namespace T = WeighingTexts;

QString BodyWeightProblem(double kg)
{
    if (kg > MaxBodyWeightKg)
        return HorseWindowTexts::FoutGewicht + QStringLiteral(" (max 1600 kg)");
    if (kg < MinBodyWeightKg)
        return HorseWindowTexts::FoutGewicht + QStringLiteral(" (min 50 kg)");
    return {};
}

QDate GrowthBandEnd(const QDate &birth, int monthsOld) { return birth.addMonths(monthsOld < 15 ? 16 : 36); }

double YoungChartLeftMax(double expectedAdultKg) { return qRound(expectedAdultKg * 4 / 35) * 10.0; }

WeightChart WeightChartOf(const THest &horse, const QDate &today)
{
    WeightChart c;
    const TVektListe *list = horse.VektListe();
    c.young = horse.Kategori() == TDyreKategori::Ungdyr;
    c.shown = list->count() >= (c.young ? 1 : 2);
    if (!c.shown)
        return c;
    c.title = horse.Navn();
    if (c.young) {
        c.caption = T::Groeicurve + QStringLiteral(" (") +
                    FloatToFixedPadded(5, 0, horse.TeoretiskVekt(today)).trimmed() + QStringLiteral(" kg)");
        const QDate birth = horse.Fodselsdato();
        c.bottomMax = GrowthBandEnd(birth, horse.ManedAlder(today));
        c.leftMax = YoungChartLeftMax(horse.ForventetVoksenvekt());
        for (QDate d = birth; d.isValid() && d < c.bottomMax; d = d.addDays(1)) {
            const double w = horse.TeoretiskVekt(d);
            c.bandLow.append({d, 0.95 * w});
            c.bandHigh.append({d, 1.05 * w});
        }
        c.todayTheoretical = {today, horse.TeoretiskVekt(today)};
    } else {
        c.caption = T::CurveLichaamsgewicht;
        c.leftMax = 1.25 * list->Max()->Vekt();
        c.bottomMax = today.addDays(15);
    }
    for (const TVekt *w : list->Liste())
        c.weighings.append({w->date(), w->Vekt()});
    const TVekt *last = list->GetLast();
    c.weighings.append({last->date().addDays(2), last->Vekt()});
    return c;
}

int NewWeighingIndex(int count, int activeRow)
{
    if (count <= 0)
        return 0;
    return qBound(0, activeRow, count);
}

double NewWeighingKg(const THest &horse)
{
    return horse.Kategori() == TDyreKategori::Ungdyr ? horse.DagensUngdyrVekt->Vekt() : 0.0;
}

int TurboPosition(double vedlikeholdsTurbo) { return qBound(TurboMin, qRound(vedlikeholdsTurbo * 100), TurboMax); }

double TurboFraction(int position) { return position / 100.0; }

QString TurboText(int position) { return QString::number(position) + QLatin1Char('%'); }

int TurboStep(int position, bool up)
{
    if (up && position < TurboMax)
        ++position;
    else if (!up && position >= TurboMin + 1)
        --position;
    return qBound(TurboMin, position, TurboMax);
}

QPair<int, int> TurboSelection(int position) { return position < 0 ? qMakePair(position, 0) : qMakePair(0, position); }

QString ChestGirthProblem(int cm)
{
    if (cm < MinChestGirthCm || cm > MaxChestGirthCm)
        return T::Borstomvang + QStringLiteral("....") + HorseWindowTexts::MoetBinnenInterval +
               QStringLiteral(" 64 - 360 cm");
    return {};
}

double HoldFaktorOfCondition(int index, double current)
{
    switch (index) {
    case 0: return 1.05;
    case 1: return 1.0;
    case 2: return 0.95;
    default: return current;
    }
}

int BreedWeightIndex(const QStringList &items, const QString &breedName)
{
    if (breedName.isEmpty())
        return -1;
    int found = -1;
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).contains(breedName))
            found = i;
    return found;
}

QString WeightGraphBaseName(const THest &horse)
{
    const QString dir = horse.Hestedir();
    if (dir.isEmpty())
        return {};
    return dir + horse.Navn() + QLatin1Char('_') + QString(sharedtexts::LichGewicht);
}

bool WriteWeightGraphPictures(const QImage &chart, const QString &base, QString *error)
{
    if (chart.isNull() || base.isEmpty()) {
        if (error)
            *error = QStringLiteral("no picture");
        return false;
    }
    for (const char *format : {"BMP", "JPG"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!chart.save(&buffer, format, format[0] == 'J' ? 90 : -1)) {
            if (error)
                *error = QStringLiteral("cannot encode %1").arg(QLatin1String(format));
            return false;
        }
        const QString file = base + (format[0] == 'B' ? QStringLiteral(".bmp") : QStringLiteral(".jpg"));
        const SaveResult saved = SaveFileBytes(file, bytes, SaveKind::Regenerated);
        if (!saved) {
            if (error)
                *error = saved.message();
            return false;
        }
    }
    return true;
}

}  // namespace havrion
