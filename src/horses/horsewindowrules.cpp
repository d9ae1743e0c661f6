/*
 * Holds the decisions behind the horse window: which tabs show, which names, dates and weights are
 * accepted, and how dates follow from a horse's category. Many functions take today's date as an
 * argument and just return a result or a message, while a few write corrected values back to the
 * horse they are given. The reproduction functions share one test, MatingCountsAfterFoaling, so
 * that what is shown and what is stored agree. The typing filters near the end only shape a text;
 * ReadUserNumber turns one into a number.
 */
#include "horses/horsewindowrules.h"
#include "horses/weighingrules.h"

#include <QLocale>
#include <cmath>

#include "feeds/forliste.h"
#include "foundation/componenttext.h"
#include "foundation/countries.h"
#include "foundation/enproobj.h"
#include "foundation/foundationtexts.h"
#include "foundation/safenames.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/hesttekster.h"
#include "horses/horsedefinition.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"
#include "horses/vekst.h"

namespace havrion {

HorseTabVisibility HorseTabsFor(const THest &horse, bool shopMode)
{
    HorseTabVisibility v;
    const TForListe *list = horse.ForListe();
    const bool hasFeeds = list->AntallFor() > 0;
    v.FeedsAndfeeding = !horse.Nyopprettet();
    v.Requirements = !horse.Nyopprettet();
    v.Trening = horse.Kategori() == TDyreKategori::Trening || horse.Kategori() == TDyreKategori::Drektig;
    v.AllocateFeed = hasFeeds;
    v.Forplan = hasFeeds && list->KiloFormiddelTotalt() > 0;
    v.NutrientGraphics = v.Forplan;
    // A horse whose parent is not a TStall gives a null pointer here and so does not get the meal
    // sheet.
    const auto *stall = qobject_cast<const TStall *>(horse.parent());
    // Besides a ration with weight, this needs at least one entry beyond those counted by
    // AntallBeitegras(): with 2 entries and a count of 2 the sheet stays hidden.
    v.MealSheet = v.Forplan && list->AntallBeitegras() < list->AntallFor() && stall && stall->StableMealChartEnabled();
    v.Shop = shopMode;
    // Without an energy object, or with nrc2007, ActiveHorse keeps the default it has in
    // HorseTabVisibility.
    const TEnergyProteinObj *ep = GlobalEPObject();
    if (ep && ep->Energiberegning() != TEnergyCalculation::nrc2007)
        v.ActiveHorse = horse.Kategori() != TDyreKategori::Trening && horse.Kategori() != TDyreKategori::Udefinert;
    return v;
}

// The first refusal ends the checks, and its message replaces an earlier one about dots. A dot
// alone is not refused: "Bella.2" comes back as "Bella-2" with a message. The checks after the
// dots use the trimmed name, while check.name keeps any spaces around it.
HorseNameCheck CheckHorseNameEdit(const THest &horse, const QString &text)
{
    HorseNameCheck check;
    check.name = text;
    if (text.contains(QStringLiteral("xxx_"))) {
        check.message = horsetexts::FouteNaam + QStringLiteral(". ") + foundationtexts::Verwijder + QLatin1Char(' ') +
                        QStringLiteral("xxx_");
        check.refused = true;
        return check;
    }
    if (text.contains(QLatin1Char('.'))) {
        check.message = QStringLiteral(". ") + LowerFirst(foundationtexts::Fout);
        check.name.replace(QLatin1Char('.'), QLatin1Char('-'));
    }
    const QString trimmed = check.name.trimmed();
    if (trimmed.isEmpty()) {
        check.message = horsetexts::FouteNaam;
        check.refused = true;
        return check;
    }
    // The rules of a name that becomes a folder and files, length included, where it is typed.
    if (const Outcome safe = IsSafeNewName(trimmed); !safe) {
        check.message = horsetexts::FouteNaam + QStringLiteral(". ") + safe.error();
        check.refused = true;
        return check;
    }
    // An unchanged name skips the search, which covers only horses in the same stall.
    if (trimmed != horse.Navn()) {
        if (const auto *stall = qobject_cast<const TStall *>(horse.parent())) {
            for (const THest *other : stall->Hester())
                if (other != &horse && other->Navn() == trimmed) {
                    check.message = horsetexts::PaardBestaatAl;
                    check.refused = true;
                    return check;
                }
        }
    }
    return check;
}

// Here the category wins and the sex gives way: a pregnant or lactating Hann becomes Hunn, and an
// Avlsdyr marked Hunn becomes Hann. CategoryForSex settles the same conflicts the other way,
// falling back to Vedlikehold, so a new pairing belongs in both.
TKjonn SexForCategory(TDyreKategori category, TKjonn sex)
{
    if ((category == TDyreKategori::Drektig || category == TDyreKategori::Lakterende) && sex == TKjonn::Hann)
        return TKjonn::Hunn;
    if (category == TDyreKategori::Avlsdyr && sex == TKjonn::Hunn)
        return TKjonn::Hann;
    return sex;
}

TDyreKategori CategoryForSex(TDyreKategori category, TKjonn sex)
{
    if ((category == TDyreKategori::Drektig || category == TDyreKategori::Lakterende) && sex == TKjonn::Hann)
        return TDyreKategori::Vedlikehold;
    if (category == TDyreKategori::Avlsdyr && sex == TKjonn::Hunn)
        return TDyreKategori::Vedlikehold;
    return category;
}

// Both ends count: today and the day 375 days back pass. MatingDateMessage repeats the 375, so
// change them together; the 515 of the foaling functions is paired in the same way.
bool MatingDateInRange(const QDate &date, const QDate &today)
{
    return date.isValid() && date >= today.addDays(-375) && date <= today;
}

bool FoalingDateInRange(const QDate &date, const QDate &today)
{
    return date.isValid() && date >= today.addDays(-515) && date <= today;
}

QString MatingDateMessage(const QDate &today)
{
    return horsetexts::Dekdatum + QLatin1Char(' ') + horsetexts::MoetBinnenInterval + QLatin1Char(' ') +
           ShownDate(today.addDays(-375)) + QStringLiteral(" - ") + ShownDate(today);
}

QString FoalingDateMessage(const QDate &today)
{
    return horsetexts::Geboortedatum + QLatin1Char(' ') + horsetexts::MoetBinnenInterval + QLatin1Char(' ') +
           ShownDate(today.addDays(-515)) + QStringLiteral(" - ") + ShownDate(today);
}

// Works on copies of the two dates and writes both back, so asking for the view can change the
// horse.
ReproductionView ApplyReproductionData(THest &horse, const QDate &today)
{
    ReproductionDates dates{horse.ParringsDato(), horse.PartusDato()};
    const ReproductionView v = ApplyReproductionDates(horse.Kategori() == TDyreKategori::Drektig,
                                                      horse.Kategori() == TDyreKategori::Lakterende, dates, today);
    horse.SetParringsDato(dates.mating);
    horse.SetPartusDato(dates.foaling);
    return v;
}

// Repairs the dates in place and reports which fields to show. Pregnancy is tested first, so
// lactating is ignored when both are set. A lactating mare with a counted mating gets the mating
// field; otherwise newMating turns true from day ten after foaling.
ReproductionView ApplyReproductionDates(bool pregnant, bool lactating, ReproductionDates &dates, const QDate &today)
{
    ReproductionView v;
    if (pregnant) {
        if (!ParringsDatoOK(dates.mating, today))
            dates.mating = today;
        v.visible = true;
        v.mating = true;
    } else if (lactating) {
        if (!PartusDatoOK(dates.foaling, today))
            dates.foaling = today;
        v.visible = true;
        v.foaling = true;
        if (!MatingCountsAfterFoaling(dates.foaling, dates.mating))
            v.newMating = dates.foaling.daysTo(today) > 9;
        else
            v.mating = true;
    }
    return v;
}

QDate NewMatingDate(const QDate &foaling, const QDate &mating, const QDate &today)
{
    return MatingCountsAfterFoaling(foaling, mating) ? mating : today;
}

// Strictly more than nine days: after a foaling on 1 March, 10 March is too early and 11 March is
// the first mating that counts. An invalid date gives false.
bool MatingCountsAfterFoaling(const QDate &foaling, const QDate &mating)
{
    return foaling.isValid() && mating.isValid() && foaling.daysTo(mating) > 9;
}

// A mating that does not count is erased, and the false result tells the caller so.
bool SetLactatingMatingDate(THest &horse, const QDate &mating)
{
    if (MatingCountsAfterFoaling(horse.PartusDato(), mating)) {
        horse.SetParringsDato(mating);
        return true;
    }
    horse.SetParringsDato(QDate());
    return false;
}

void RegisterNewMating(THest &horse, const QDate &today)
{
    horse.SetParringsDato(NewMatingDate(horse.PartusDato(), horse.ParringsDato(), today));
}

void ApplyAdultCategoryDates(THest &horse, const QDate &today)
{
    if (horse.Kategori() == TDyreKategori::Drektig) {
        if (!horse.ParringsDatoOK())
            horse.SetParringsDato(today);
        horse.SetPartusDato(QDate());
    } else if (horse.Kategori() == TDyreKategori::Lakterende) {
        if (!horse.PartusDatoOK())
            horse.SetPartusDato(today);
        // Runs after the foaling date has been put right, because the mating is measured from it.
        // The date is cleared rather than set to today, since a lactating mare need not have been
        // mated again.
        if (!horse.ParringsDatoOK() || !MatingCountsAfterFoaling(horse.PartusDato(), horse.ParringsDato()))
            horse.SetParringsDato(QDate());
        horse.SetTreningsMengde(0.0);
    } else if (horse.Kategori() == TDyreKategori::Vedlikehold && !horse.Utegang()) {
        // Maintenance has no training: a work amount left from another category would
        // still raise the energy under the systems that count activity.
        horse.SetTreningsMengde(0.0);
    }
}

// Returns true only when it replaced the birth date. The birth weight then becomes a share of the
// expected adult weight: 500 kg gives 48.5 kg at 0.097.
bool ApplyYoungCategoryBirthDate(THest &horse, const QDate &today)
{
    if (UngHestAlderOK(horse.Fodselsdato(), today))
        return false;
    horse.SetFodselsvekt(horse.ForventetVoksenvekt() * BirthWeightFactor());
    horse.SetFodselsdato(DefaultYoungBirthDate(today));
    // Entry 0 is treated as the birth weight, so it is overwritten, or added to an empty list,
    // before SettDagensUngdyrvekt() runs.
    TVektListe *weights = horse.VektListe();
    if (weights->count() == 0) {
        weights->Add(horse.Fodselsdato(), horse.Fodselsvekt());
    } else {
        weights->GetVekt(0)->setDato(DateToDelphi(horse.Fodselsdato()));
        weights->GetVekt(0)->setVekt(horse.Fodselsvekt());
    }
    horse.SettDagensUngdyrvekt();
    return true;
}

double BirthWeightFactor()
{
    const TEnergyProteinObj *ep = GlobalEPObject();
    return ep && ep->Energiberegning() == TEnergyCalculation::fransk ? 0.1 : 0.097;
}

QString ExpectedAdultWeightProblem(double kg) { return BodyWeightProblem(kg); }

QString DailyGainProblem(double kg)
{
    if (kg > 2.0)
        return foundationtexts::Fout + QStringLiteral("! ") + horsetexts::TeGroteGroei;
    return {};
}

int YoungAgeInMonths(const QDate &birth, const QDate &today) { return AgeInMonths(birth, today) - 1; }

int ShownAgeOfBirthDate(TDyreKategori category, const QDate &birth, const QDate &today)
{
    return category == TDyreKategori::Ungdyr ? YoungAgeInMonths(birth, today) : BeregnVoksenAlder(birth, today);
}

// A pick before the 36 month limit moves to the day after it: with today 15 June 2024 it becomes
// 16 June 2021. YoungBirthDateFromDialog stops on 15 June 2021 itself and also turns an invalid
// date into today.
QDate YoungHorseDialogDate(const QDate &picked, const QDate &today)
{
    if (picked > today)
        return today;
    const QDate earliest = today.addMonths(-36);
    if (picked < earliest)
        return earliest.addDays(1);
    return picked;
}

QDate YoungBirthDateFromDialog(const QDate &picked, const QDate &today)
{
    QDate d = picked.isValid() && picked <= today ? picked : today;
    if (d < today.addMonths(-36))
        d = today.addMonths(-36);
    return d;
}

QString YoungBirthDateMessage(const QDate &today)
{
    return horsetexts::JongPaardInterval + QLatin1Char(' ') + ShownDate(today.addMonths(-36)) + QStringLiteral(" - ") +
           ShownDate(today);
}

QString AdultBirthYearMessage(const QString &horseName, const QDate &today)
{
    return horsetexts::GeboortejaarVoor + QStringLiteral(" \"") + horseName + QStringLiteral("\" ") +
           LowerFirst(horsetexts::MoetBinnenInterval) + QLatin1Char(' ') + QString::number(today.year() - 40) +
           QStringLiteral(" - ") + QString::number(today.year() - 3);
}

RationPriceLine RationPriceText(const THest &horse, int languageNumber)
{
    RationPriceLine line;
    line.text = ByggForPrisStreng(horse);
    const double price = horse.ForListe()->RasjonsPris();
    if (price != 0) {
        line.text += RationCostsPerWeekAndMonth(price, languageNumber);
        line.costly = true;
    }
    return line;
}

// A week is 7 days and a month 30, so 4.50 a day reads 31.50 and 135.00. trimmed() removes the
// padding to width 8.
QString RationCostsPerWeekAndMonth(double pricePerDay, int languageNumber)
{
    if (pricePerDay == 0)
        return QString();
    const QString currency = CurrencySymbol(languageNumber);
    return QStringLiteral(".  (") + FloatToFixedPadded(8, 2, pricePerDay * 7).trimmed() + QLatin1Char(' ') + currency +
           QLatin1Char('/') + LowerFirst(horsetexts::Week) + QStringLiteral(",  ") +
           FloatToFixedPadded(8, 2, pricePerDay * 30).trimmed() + QLatin1Char(' ') + currency + QLatin1Char('/') +
           LowerFirst(horsetexts::Maand) + QLatin1Char(')');
}

QString RationStatusText(const THest &horse)
{
    return finnStatus(horse) + QLatin1Char('\r') + horsetexts::LichGewicht + QLatin1Char(' ') +
           FloatToFixedPadded(5, 0, horse.Vekt()) + QStringLiteral(" kg");
}

// Drops what it cannot use instead of refusing the text. Comma, point and the given separator are
// all recognised, but only the first one found is kept: "1.2.5 kg" with a comma as separator gives
// "1,25".
QString DailyGainTyped(const QString &text, QChar separator)
{
    QString kept;
    bool separated = false;
    for (const QChar c : text) {
        // isDigit() also accepts digits of other scripts, hence the ASCII test.
        if (c.isDigit() && c.unicode() < 128) {
            kept += c;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.') || c == separator) && !separated) {
            kept += separator;
            separated = true;
        }
    }
    return kept;
}

QString DailyGainTyped(const QString &text)
{
    const QString point = QLocale().decimalPoint();
    return DailyGainTyped(text, point.isEmpty() ? QLatin1Char('.') : point.at(0));
}

QString AdultWeightTyped(const QString &text)
{
    QString kept;
    for (const QChar c : text)
        if (c.isDigit() && c.unicode() < 128)
            kept += c;
    return kept;
}

// value is written only on success. Commas become points first, so "12,5" reads as 12.5, while
// "1.234,5" ends up with two points and fails.
bool ReadUserNumber(const QString &text, double &value)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

}  // namespace havrion
