/*
 * Checks typed weights and girths, builds the weight chart's series and axes, and supplies the
 * track bar, grid and chest-girth help with their values. The chart and the new-weighing default
 * read a horse through the WeighingsSource interface, which the adapter here implements by
 * forwarding to a THest. The overloads that take a THest wrap it in that adapter and call the
 * general version. Chart pictures are encoded in memory and then saved under a base name made from
 * the horse's folder and name.
 */
#include "horses/weighingrules.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPolygonF>
#include <QPointer>
#include <QtMath>
#include <algorithm>

#include "foundation/nationaltables.h"
#include "foundation/textroutines.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/hestrapporter.h"
#include "horses/horsetexts.h"
#include "horses/horsewindowrules.h"
#include "platform/safesave.h"

namespace havrion {

// Both limits are themselves allowed: 50 and 1600 kg give an empty message. The numbers in the
// texts are written out, so they must be changed together with the constants.
QString BodyWeightProblem(double kg)
{
    if (kg > MaxBodyWeightKg)
        return horsetexts::FoutGewicht + QStringLiteral(" (max 1600 kg)");
    if (kg < MinBodyWeightKg)
        return horsetexts::FoutGewicht + QStringLiteral(" (min 50 kg)");
    return {};
}

QString WeighingProblem(double kg)
{
    if (kg > MaxBodyWeightKg)
        return horsetexts::FoutGewicht + QStringLiteral(" (max 1600 kg)");
    // The negated comparison also catches NaN, which fails every comparison and would slip past a
    // plain "less than" test.
    if (!(kg >= MinWeighingKg))
        return horsetexts::FoutGewicht + QStringLiteral(" (min 2 kg)");
    return {};
}

// The band end jumps once: at 14 whole months it lies 16 months after birth, at 15 it lies 36
// months after.
QDate GrowthBandEnd(const QDate &birth, int monthsOld) { return birth.addMonths(monthsOld < 15 ? 16 : 36); }

// Gives a multiple of 10 about a seventh above the adult weight: 500 kg gives 2000 / 35 = 57.14,
// rounded to 57, so the axis ends at 570.
double YoungChartLeftMax(double expectedAdultKg) { return qRound(expectedAdultKg * 4 / 35) * 10.0; }

namespace {

// The weighings of a horse of the first model: its weighing list and its own fields.
class HestWeighings final : public WeighingsSource {
public:
    // Keeps only a guarded pointer and does not own the horse. The pointer becomes null when the
    // horse is destroyed, which alive() reports; the methods that read or change the horse do not
    // check it, so ask alive() first.
    explicit HestWeighings(THest &horse) : m_horse(&horse) {}

    bool alive() const override { return !m_horse.isNull(); }
    QString horseName() const override { return m_horse->Navn(); }

    int count() const override { return m_horse->VektListe()->count(); }
    QDate date(int index) const override
    {
        // An index without a weighing yields an unset date here and 0 kg in weight(), while the
        // two setters then do nothing.
        const TVekt *w = m_horse->VektListe()->GetVekt(index);
        return w ? w->date() : QDate();
    }
    double weight(int index) const override
    {
        const TVekt *w = m_horse->VektListe()->GetVekt(index);
        return w ? w->Vekt() : 0.0;
    }
    void setDate(int index, const QDate &date) override
    {
        if (TVekt *w = m_horse->VektListe()->GetVekt(index))
            w->setDato(DateToDelphi(date));
    }
    void setWeight(int index, double kg) override
    {
        if (TVekt *w = m_horse->VektListe()->GetVekt(index))
            w->setVekt(kg);
    }
    void insert(int index, const QDate &date, double kg) override { m_horse->VektListe()->Insert(index, date, kg); }
    bool remove(int index) override { return m_horse->VektListe()->Delete(index); }
    bool canSort() const override { return true; }
    void sortByDate() override { m_horse->VektListe()->SorterVekterEtterDato(); }

    bool young() const override { return m_horse->Kategori() == TDyreKategori::Ungdyr; }
    bool male() const override { return m_horse->Kjonn() == TKjonn::Hann; }
    QString breedName() const override { return m_horse->RaseNavn(); }
    // The first line, unless a breed name of the table holds the horse's breed: the last such.
    int breedWeightLineOnShow(const QStringList &) const override
    {
        // The names are taken from the national table and not from the lines passed in, so the
        // result is an index into that table.
        QStringList names;
        for (const BreedWeightRec &b : nationalTables().BreedWeights)
            names << b.BreedName;
        return qMax(0, BreedWeightIndex(names, breedName()));
    }
    double maintenanceFactor() const override { return m_horse->VedlikeholdsTurbo(); }
    void setMaintenanceFactor(double factor) override { m_horse->SetVedlikeholdsTurbo(factor); }
    void updateTodaysYoungWeight() override { m_horse->SettDagensUngdyrvekt(); }
    double todaysYoungWeight() const override { return m_horse->DagensUngdyrVekt()->Vekt(); }
    QDate birthDate() const override { return m_horse->Fodselsdato(); }
    int ageInMonths(const QDate &today) const override { return m_horse->ManedAlder(today); }
    double expectedAdultWeight() const override { return m_horse->ForventetVoksenvekt(); }
    double theoreticalWeight(const QDate &day) const override { return m_horse->TeoretiskVekt(day); }
    int chartTailDays() const override { return 2; }

    int estimateChestGirth(double kg) override
    {
        // The estimate is stored in the horse and then read back, so the caller gets the girth the
        // horse now holds.
        m_horse->Setbrystmal(m_horse->EstimerBrystmal(kg));
        return m_horse->brystmal();
    }
    void setChestGirth(int cm) override { m_horse->Setbrystmal(cm); }
    double conditionFactor() const override { return m_horse->HoldFaktor(); }
    void setConditionFactor(double factor) override { m_horse->SetHoldFaktor(factor); }
    double bodyWeightFromChestGirth() const override { return m_horse->BeregnKroppsVekt(); }
    QString adultWeightOfBreedItem(int index) const override
    {
        // The list index is used directly on the national table, so the list must keep the table's
        // order. A grown horse or an index outside the table gives an empty text.
        const QList<BreedWeightRec> &breeds = nationalTables().BreedWeights;
        if (!young() || index < 0 || index >= breeds.size())
            return {};
        return male() ? breeds.at(index).BreedMaleWeight : breeds.at(index).BreedFemaleWeight;
    }

    QString folder() const override { return m_horse->Hestedir(); }
    Result<QString> writeWeightReport() override { return LagVektUtviklingAsHTMLFil(*m_horse); }
    bool canMail() const override { return true; }

private:
    QPointer<THest> m_horse;
};

}  // namespace

std::unique_ptr<WeighingsSource> WeighingsOf(THest &horse) { return std::make_unique<HestWeighings>(horse); }

// Fills the series first and derives the bottom axis from them afterwards, because weighings may
// lie outside the span first planned for the axis.
WeightChart WeightChartOf(const WeighingsSource &horse, const QDate &today)
{
    WeightChart c;
    const int count = horse.count();
    c.young = horse.young();
    // Past this check there is at least one weighing, which the accesses to index 0 and count - 1
    // below rely on. A chart that is not shown keeps its other defaults, apart from young.
    c.shown = count >= (c.young ? 1 : 2);
    if (!c.shown)
        return c;
    c.title = horse.horseName();
    if (c.young) {
        c.caption = horsetexts::Groeicurve + QStringLiteral(" (") +
                    FloatToFixedPadded(5, 0, horse.theoreticalWeight(today)).trimmed() + QStringLiteral(" kg)");
        const QDate birth = horse.birthDate();
        c.bottomMax = GrowthBandEnd(birth, horse.ageInMonths(today));
        c.leftMax = YoungChartLeftMax(horse.expectedAdultWeight());
        // One point a day from birth, with the end day left out. An invalid birth date ends the
        // loop at once and leaves the band empty.
        for (QDate d = birth; d.isValid() && d < c.bottomMax; d = d.addDays(1)) {
            const double w = horse.theoreticalWeight(d);
            c.bandLow.append({d, 0.95 * w});
            c.bandHigh.append({d, 1.05 * w});
        }
        c.todayTheoretical = {today, horse.theoreticalWeight(today)};
    } else {
        double heaviest = horse.weight(0);
        for (int i = 1; i < count; ++i)
            heaviest = qMax(heaviest, horse.weight(i));
        c.caption = horsetexts::CurveLichaamsgewicht;
        // Leaves a quarter of headroom above the heaviest weighing: 600 kg gives an axis up to
        // 750.
        c.leftMax = 1.25 * heaviest;
        c.bottomMax = today.addDays(15);
    }
    for (int i = 0; i < count; ++i)
        c.weighings.append({horse.date(i), horse.weight(i)});
    // Set from the count before the tail point is added, so that the repeated point gets no
    // circle.
    c.markedWeighings = count;
    // The repeated point gives even a single weighing a short level line to draw.
    c.weighings.append({horse.date(count - 1).addDays(horse.chartTailDays()), horse.weight(count - 1)});
    // Weighings before the band's first day (or long ago) and after the axis' end stay in view.
    QDate first = c.weighings.first().first;
    QDate last = c.bottomMax;
    // Every point is compared because the weighings are in list order, which need not be date
    // order.
    for (const WeightPoint &p : std::as_const(c.weighings)) {
        first = qMin(first, p.first);
        last = qMax(last, p.first);
    }
    if (!c.bandLow.isEmpty())
        first = qMin(first, c.bandLow.first().first);
    c.bottomMin = first;
    // Keeps the axis at least one day wide, even if all points fall on the same day.
    c.bottomMax = qMax(last, first.addDays(1));
    const DateAxisLabels labels = DateAxisLabelsOf(c.bottomMin, c.bottomMax);
    c.dateFormat = labels.format;
    c.dateTicks = labels.ticks;
    return c;
}

// An invalid or reversed pair of dates counts as 0 days apart. The label count grows with the span
// up to five: dates 2 days apart get 3 labels.
DateAxisLabels DateAxisLabelsOf(const QDate &first, const QDate &last)
{
    constexpr int kMostTicks = 5;
    // Labels at least 31 days apart never fall in the same month.
    const qint64 days = (first.isValid() && last.isValid()) ? qMax<qint64>(0, first.daysTo(last)) : 0;
    // Five labels leave four gaps, so the month format starts at 4 * 31 = 124 days; at 123 days
    // the labels still show full dates.
    if (days >= 31 * (kMostTicks - 1))
        return {QStringLiteral("MM.yy"), kMostTicks};
    // The axis runs from first 00:00 to last 23:59: labels a day or more apart need no more
    // than days + 1 of them.
    return {horsetexts::WeighingDateFormat, int(std::clamp<qint64>(days + 1, 2, kMostTicks))};
}

WeightChart WeightChartOf(const THest &horse, const QDate &today)
{
    // The cast is needed because WeighingsOf takes a changeable horse. The chart function receives
    // the source as const and so cannot call its setters.
    return WeightChartOf(*WeighingsOf(const_cast<THest &>(horse)), today);
}

int NewWeighingIndex(int count, int activeRow)
{
    if (count <= 0)
        return 0;
    // Grid row r shows weighing r - 1, so the row number is already the index just after it: with
    // row 2 active the new weighing goes to index 2.
    return qBound(0, activeRow, count);
}

// Reads the stored weight of today without refreshing it; updateTodaysYoungWeight is a separate
// call.
double NewWeighingKg(const WeighingsSource &horse) { return horse.young() ? horse.todaysYoungWeight() : 0.0; }

double NewWeighingKg(const THest &horse) { return NewWeighingKg(*WeighingsOf(const_cast<THest &>(horse))); }

// Rounding matters, since 0.29 * 100 comes out just under 29 in floating point and truncation
// would give 28. Fractions outside the range land on its nearest end.
int TurboPosition(double vedlikeholdsTurbo) { return qBound(TurboMin, qRound(vedlikeholdsTurbo * 100), TurboMax); }

double TurboFraction(int position) { return position / 100.0; }

QString TurboText(int position) { return QString::number(position) + QLatin1Char('%'); }

// A start outside the range is also brought back: 60 stepped down becomes 59 and is then bounded
// to 50.
int TurboStep(int position, bool up)
{
    if (up && position < TurboMax)
        ++position;
    else if (!up && position >= TurboMin + 1)
        --position;
    return qBound(TurboMin, position, TurboMax);
}

QPair<int, int> WeighingEnterCell(int row, int column, int rows)
{
    if (column == 0)
        return qMakePair(row, 1);
    // Any column other than 0 is treated as the weight. With 3 rows, Enter in the weight of row 2
    // leads to the date of row 0.
    return qMakePair(row + 1 < rows ? row + 1 : 0, 0);
}

QPair<int, int> TurboSelection(int position) { return position < 0 ? qMakePair(position, 0) : qMakePair(0, position); }

QString ChestGirthProblem(int cm)
{
    // Both 64 and 360 are accepted. The -1 that EstimerBrystmal returns when it finds no girth is
    // refused here.
    if (cm < MinChestGirthCm || cm > MaxChestGirthCm)
        return horsetexts::Borstomvang + QStringLiteral("....") + horsetexts::MoetBinnenInterval +
               QStringLiteral(" 64 - 360 cm");
    return {};
}

// KroppsVektFraBrystmal multiplies by this factor, so index 0 turns 470 kg into 493.5 and index 2
// turns it into 446.5.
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
    // Every string contains the empty string, so without this check an empty name would select the
    // last item.
    if (breedName.isEmpty())
        return -1;
    int found = -1;
    // The loop runs on after a match so that the last one wins. The match is case-sensitive and
    // may be any part of the item.
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).contains(breedName))
            found = i;
    return found;
}

bool BreedChoiceShown(const QList<BreedWeightRec> &breeds)
{
    return std::any_of(breeds.cbegin(), breeds.cend(),
                       [](const BreedWeightRec &breed) { return !breed.BreedName.trimmed().isEmpty(); });
}

QString WeightGraphBaseName(const WeighingsSource &horse)
{
    QString dir = horse.folder();
    if (dir.isEmpty())
        return {};
    // Adds the separator only when the folder lacks it, so both forms of the folder give the same
    // base name.
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + horse.horseName() + QLatin1Char('_') + horsetexts::LichGewicht;
}

QString WeightGraphBaseName(const THest &horse)
{
    return WeightGraphBaseName(*WeighingsOf(const_cast<THest &>(horse)));
}

Outcome WriteWeightGraphPictures(const QImage &chart, const QString &base)
{
    if (chart.isNull() || base.isEmpty())
        return Fail(horsetexts::GeenAfbeelding);
    // The pictures go into the horse's folder, which a new horse (a shop customer's) does
    // not have yet: made then, as for the horse's reports.
    const QString folder = QFileInfo(base).absolutePath();
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    for (const char *format : {"BMP", "JPG"}) {
        // Each picture is encoded fully in memory first, so an encoder failure returns before that
        // format's file is touched.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // JPG is saved at quality 90; -1 leaves BMP at Qt's default.
        if (!chart.save(&buffer, format, format[0] == 'J' ? 90 : -1))
            return Fail(horsetexts::KanNietCoderen.arg(QLatin1String(format)));
        const QString file = base + (format[0] == 'B' ? QStringLiteral(".bmp") : QStringLiteral(".jpg"));
        const Outcome saved = SaveFileBytes(file, bytes, SaveKind::Regenerated);
        if (!saved)
            return Fail(CannotWriteMessage(file, saved.error()));
    }
    return {};
}

// ---- Chest-girth picture ------------------------------------------------------------

QRect GirthTapeRect() { return QRect(68, 44, 12, 58); }

// The coordinates are fixed for the 200 x 150 picture, so a change of size means moving the shapes
// and GirthTapeRect as well.
QImage GirthPicture()
{
    QImage image(GirthPictureWidth, GirthPictureHeight, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the background must be filled before drawing.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor coat(0x8b, 0x5a, 0x2b);
    p.setPen(QPen(coat.darker(150), 1));
    p.setBrush(coat);
    // Legs, then body, neck, head and tail over them.
    for (const int x : {62, 78, 132, 148})
        p.drawRect(QRectF(x, 88, 9, 46));
    p.drawEllipse(QRectF(52, 48, 112, 54));
    QPolygonF neck;
    neck << QPointF(58, 64) << QPointF(34, 22) << QPointF(50, 16) << QPointF(86, 58);
    p.drawPolygon(neck);
    p.drawEllipse(QRectF(20, 12, 34, 18));
    QPolygonF tail;
    tail << QPointF(160, 62) << QPointF(178, 76) << QPointF(174, 112) << QPointF(164, 80);
    p.drawPolygon(tail);
    // The tape round the chest.
    const QRect tape = GirthTapeRect();
    // Without this the tape would get the brown outline still set from the horse.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x00, 0x00));
    p.drawRoundedRect(QRectF(tape), 4, 4);
    // Painting is ended explicitly so that no painter is active on the image when it is returned.
    p.end();
    return image;
}

}  // namespace havrion
