#include "horses/hesttekster.h"

#include <QLocale>

#include "feeds/feedtexts.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/countries.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/shownfigures.h"
#include "foundation/shownlongdate.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/hestrapporter.h"
#include "horses/horsetexts.h"
#include "horses/treatmentreport.h"

namespace havrion {
namespace {

QString longDate(const QDate &date) { return ShownLongDate(date); }

// The date of the ration's feed list: "onbekend" for a list stored without one.
QString rationDate(const QDateTime &changed)
{
    return changed.isValid() && changed.date() != DelphiToDate(0) ? longDate(changed.date()) : feedtexts::Onbekend;
}

QString categoryName(const THest &h) { return nationalTables().CategoryNames.value(int(h.Kategori())); }

QString sexText(const THest &h)
{
    const QString full = nationalTables().SexTypeNames.value(int(h.Kjonn()));
    switch (h.Kategori()) {
    case TDyreKategori::Drektig:
    case TDyreKategori::Lakterende: return h.Kjonn() == TKjonn::Hann ? full : full.section(QLatin1Char(','), 0, 0);
    case TDyreKategori::Avlsdyr:
    case TDyreKategori::Udefinert: return {};
    default: return full;
    }
}

bool higherActivityCategory(TDyreKategori k)
{
    return k == TDyreKategori::Vedlikehold || k == TDyreKategori::Drektig || k == TDyreKategori::Lakterende ||
           k == TDyreKategori::Avlsdyr;
}

}  // namespace

QString ByggForPrisStreng(const THest &hest)
{
    const double price = hest.ForListe() ? hest.ForListe()->RasjonsPris() : 0.0;
    if (price == 0)
        return feedxmltexts::Voederkosten + QLatin1Char(' ') + feedxmltexts::NietBerekend;
    return feedxmltexts::Voederkosten + QLatin1Char(' ') + FloatToFixedPadded(6, 2, price).trimmed() +
           QLatin1Char(' ') + ShownCurrency() + feedxmltexts::PerDag;
}

bool HasFutureActivities(const THest &hest, QString &WormingDay, QString &ShoeingDay, QString &Vaccinationday,
                         QString &StartForbudDay, QString &VeterinaryDay, QString &OwnDay)
{
    QString *const texts[] = {&WormingDay, &ShoeingDay, &Vaccinationday, &StartForbudDay, &VeterinaryDay, &OwnDay};
    for (QString *t : texts)
        t->clear();
    const TTreatmentList *list = hest.TreatmentListe();
    if (list->DominantTreatment_HorseOKToStartDate())
        StartForbudDay = ShortDate(list->DominantTreatment_HorseOKToStartDate()->OKToStartDate());
    const int days = preferencesOrDefaults().ForwardReportingDays();
    const QDate limit = clock().today().addDays(days);
    for (const TTreatmentObj *t : list->Liste()) {
        if (t->TreatmentDone() || t->PlannedDate() > limit)
            continue;
        QString *target = nullptr;
        switch (t->TreatmentType()) {
        case TTreatmentType::Vet: target = &VeterinaryDay; break;
        case TTreatmentType::Worm: target = &WormingDay; break;
        case TTreatmentType::Vacc: target = &Vaccinationday; break;
        case TTreatmentType::Shoe: target = &ShoeingDay; break;
        case TTreatmentType::Own: target = &OwnDay; break;
        case TTreatmentType::Repro: break;
        }
        if (target)
            *target += (target->isEmpty() ? QString() : QStringLiteral("<br>")) + ShortDate(t->PlannedDate());
    }
    const bool any = std::any_of(std::begin(texts), std::end(texts), [](const QString *t) { return !t->isEmpty(); });
    if (any)
        for (QString *t : texts)
            if (t->isEmpty())
                *t = QStringLiteral("-");
    return any;
}

QString finnStatus(const THest &hest)
{
    const QString cat = categoryName(hest);
    switch (hest.Kategori()) {
    case TDyreKategori::Ungdyr:
        return cat + QLatin1Char(' ') + horsetexts::Geboren + QLatin1Char(' ') + ShortDate(hest.Fodselsdato()) +
               QStringLiteral(". ") + horsetexts::Toename + QLatin1Char(' ') + ShownNumber(hest.Sistetilvekst(), 2) +
               QLatin1Char(' ') + horsetexts::KgDag + QStringLiteral(". ") + horsetexts::VerwachtVolwassenGewicht +
               QLatin1Char(' ') + ShownNumber(hest.ForventetVoksenvekt(), 0) + QStringLiteral(" kg");
    case TDyreKategori::Trening: return cat + QStringLiteral(". ") + VoksentreningStreng(hest);
    case TDyreKategori::Drektig:
        return cat + QStringLiteral(" ,  %1. ").arg(hest.DrektighetsManed()) + horsetexts::Maand + QLatin1Char(' ') +
               VoksentreningStreng(hest);
    case TDyreKategori::Lakterende:
        return cat + QStringLiteral(", %1. ").arg(hest.LaktasjonsManed()) + horsetexts::Maand;
    default: return cat;
    }
}

void LeverHesteInfoStrenger(const THest &hest, QStringList &AList, bool EndringsMelding)
{
    const QDate today = clock().today();
    AList << horsetexts::GegevensOver + QStringLiteral(" \"") + hest.Navn() + QStringLiteral("\" - ") + longDate(today);
    if (const TTreatmentObj *dominant = hest.TreatmentListe()->DominantTreatment_HorseOKToStartDate())
        AList << horsetexts::Quarantaine + QStringLiteral(" --> ") + ShortDate(dominant->OKToStartDate());
    if (!hest.Description().isEmpty())
        AList << hest.Description();
    AList << sexText(hest) + QStringLiteral(" - ") + categoryName(hest);
    const bool active = hest.Utegang();
    const QString years =
        QString::number(hest.BeregnVoksenAlder(hest.Fodselsdato())) + QLatin1Char(' ') + horsetexts::Jaar;
    if (hest.Kategori() == TDyreKategori::Ungdyr) {
        const int months = hest.ManedAlder();
        const QString age = months < 25 ? QString::number(months) + QStringLiteral(". ") + horsetexts::Maand +
                                              QStringLiteral(", - ") +
                                              FloatToFixedPadded(3, 0, hest.Fodselsdato().daysTo(today)) +
                                              QLatin1Char(' ') + LowerFirst(horsetexts::Dagen)
                                        : years;
        if (!EndringsMelding)
            AList << horsetexts::Geboren + QLatin1Char(' ') + longDate(hest.Fodselsdato()) + QStringLiteral(" (") +
                         age + QLatin1Char(')');
        QString training = nationalTables().YoungTrainingNames.value(int(hest.UngDyrTrening()));
        if (hest.UngDyrTrening() == TUngDyrTrening::YoungNoTraining && active)
            training += QStringLiteral(", ") + LowerFirst(horsetexts::ActiefPaard);
        AList << training;
    } else if (!EndringsMelding) {
        AList << horsetexts::Geboren + QStringLiteral(": ") + ShortDate(hest.Fodselsdato()) + QStringLiteral(" (") +
                     years + QLatin1Char(')');
    }
    AList << horsetexts::LichGewicht + QStringLiteral(" kg: ") + FloatToFixedPadded(4, 0, hest.Vekt());
    if (hest.Kategori() == TDyreKategori::Ungdyr) {
        if (hest.OnsketVekstHastighet() == TWeightGainRate::Fast)
            AList << horsetexts::Snel;
        AList << horsetexts::Toename + FloatToFixedPadded(5, 2, hest.Sistetilvekst()) + QLatin1Char(' ') +
                     horsetexts::KgDag;
    }
    if (hest.Kategori() == TDyreKategori::Drektig)
        AList << horsetexts::Dekdatum + QLatin1Char(' ') + longDate(hest.ParringsDato());
    if (hest.Kategori() == TDyreKategori::Lakterende) {
        AList << horsetexts::Geboortedatum + QLatin1Char(' ') + longDate(hest.PartusDato());
        if (hest.ParringsDato() > hest.PartusDato())
            AList << horsetexts::Dekdatum + QLatin1Char(' ') + longDate(hest.ParringsDato());
    }
    if ((hest.Kategori() == TDyreKategori::Trening || hest.Kategori() == TDyreKategori::Drektig) &&
        hest.TreningsMengde() > 0 && !active)
        AList << VoksentreningStreng(hest);
    if (higherActivityCategory(hest.Kategori()) && active)
        AList << horsetexts::Actief;
    if (hest.BrukerBeite())
        AList << hest.GiBeiteInfo();
}

void LeverHesteForStrenger(THest &hest, QStringList *aList)
{
    hest.Beregnet();
    const TForListe *feeds = hest.ForListe();
    if (!aList || !feeds || feeds->Liste().isEmpty())
        return;
    *aList << foundationtexts::Rantsoen + QLatin1Char(' ') + rationDate(feeds->EndretDato());
    for (const TFor *feed : feeds->Liste())
        *aList << FloatToFixedPadded(8, 3, feed->TildeltKg()) + QStringLiteral(" kg  ") + feed->Feed().FeedName();
    *aList << horsetexts::Levert + QLatin1Char(':');
    const struct {
        const char *name;
        int index;
    } nutrients[] = {{"Energy", 0}, {"Protein", 1}};
    for (const auto &n : nutrients) {
        const double requirement = hest.Behov()->GetAnalyse(n.index);
        if (requirement <= 0)
            continue;
        const double amount = feeds->GiMengdeStoff(QString::fromLatin1(n.name));
        const NutrientRec rec = nationalTables().NationalNutrients.value(n.index);
        *aList << rec.Name + QLatin1Char(' ') + FloatToFixedPadded(8, 1, amount).trimmed() + QLatin1Char(' ') +
                      rec.WeightUnit + QStringLiteral(" (") +
                      FloatToFixedPadded(4, 0, amount * 100 / requirement).trimmed() + QStringLiteral("%)");
    }
}

QString ConsultantRationMessage(const QString &AgentMessage)
{
    if (AgentMessage.isEmpty())
        return {};
    const QString consultant = HasPreferences() ? preferences().KonsulentNavn() : QString();
    QString html;
    AddHtmlLine(html, HtmlTitleBar(horsetexts::ConsultantAdvies, QString()));
    AddHtmlLine(html, HtmlTableBegin() + HtmlHeaderRowBegin());
    AddHtmlLine(html, QStringLiteral("<th width=\"100%\" align=\"left\">") + foundationtexts::Voedingsspecialist +
                          QStringLiteral(": ") + XmlEscape(consultant) + QStringLiteral("</th>"));
    AddHtmlLine(html, HtmlRowEnd());
    AddHtmlLine(html, QStringLiteral("<tr bgcolor=\"#FFFFFF\"><td>") + XmlEscape(AgentMessage) +
                          QStringLiteral("</td></tr>"));
    AddHtmlLine(html, HtmlTableEnd());
    return html;
}

}  // namespace havrion
