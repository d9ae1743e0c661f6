// The horse's ration reports and ration graphic: the snapshot the report builders read,
// the pages, the report files and the chart picture.

#include <QFileInfo>
#include <QLocale>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/unknownvalues.h"
#include "foundation/analysearray.h"
#include "foundation/clock.h"
#include "foundation/countries.h"
#include "foundation/nationaltables.h"
#include "foundation/nutrientorganizer.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/hestrapporter.h"
#include "horses/hesttekster.h"
#include "horses/horsetexts.h"
#include "horses/rasjonsgrafikk.h"
#include "horses/rasjonsrapport.h"

namespace havrion {

namespace {

// The report files of the ration pages.
constexpr int kForplanFile = 1;
// These numbers share one series with reports 3 and 5 of the requirements and weight pages, so a
// new page needs a number that is still free or it overwrites another report.
constexpr int kGraphicFile = 2;
constexpr int kRationSimpleFile = 8;
constexpr int kForplanExtendedFile = 9;

// Nutrients whose total amount in the ration goes into the snapshot. They are stored under these
// same texts, so a spelling changed here must change wherever an amount is looked up; their order
// does not matter.
const char *const kAmountKeys[] = {"Fibre",  "Starch",    "Sugar", "Fat",     "Biotin",      "Vitamin_C",
                                   "Sodium", "Potassium", "Chlor", "Sulphur", "Roughage_DM", "Total_DM"};

bool isSupplement(const TFor &feed) { return IForKlasse(TilskuddsforKategorier, feed.Fortype()); }

QString shortDate(const QDate &date) { return ShownDate(date); }
QString shortDateTime(const QDateTime &dateTime) { return ShownDateTime(dateTime); }

// The status line of the ration in short.
QString simpleStatus(const THest &h)
{
    // Plain text, unlike the markup of FinnStatusAsHTML. A young horse is described with its full
    // birth date and returns early; the other categories start from the birth year and add one
    // fact of their own.
    QString t = CategoryName(int(h.Kategori())) + QStringLiteral(". ");
    if (h.Kategori() == TDyreKategori::Ungdyr) {
        t += horsetexts::Geboortedatum + QLatin1Char(' ') + shortDate(h.Fodselsdato()) + QStringLiteral(".  ") +
             YoungTrainingName(int(h.UngDyrTrening()));
        // The percentages here and below are fixed wording and are not calculated from the horse,
        // so they must be kept in step with the requirement calculation by hand.
        t +=
            h.OnsketVekstHastighet() == TWeightGainRate::Fast
                ? QStringLiteral(", Een snelle gewichtstoename is gekozen: De Energievoorziening is met 25% toegenomen")
                : QStringLiteral(". ");
        // The activity remark applies to a young horse without training, the same condition as in
        // the status table.
        if (h.UngDyrTrening() == TUngDyrTrening::YoungNoTraining && h.Utegang())
            t += QStringLiteral(", Hoger activiteitsniveau geselecteerd. Energiebehoefte toegenomen met 10%");
        return t;
    }
    t += horsetexts::Geboren + QLatin1Char(' ') + QString::number(h.Fodselsdato().year());
    switch (h.Kategori()) {
    case TDyreKategori::Vedlikehold: return t + QLatin1Char('.');
    // The training text is written to stand alone, so its first letter is lowered to continue the
    // sentence after the comma.
    case TDyreKategori::Trening: return t + QStringLiteral(", ") + LowerFirst(VoksentreningStreng(h));
    case TDyreKategori::Drektig:
        return t + QStringLiteral(", ") + LowerFirst(horsetexts::Dekdatum) + QLatin1Char(' ') +
               shortDate(h.ParringsDato());
    case TDyreKategori::Lakterende:
        return t + QStringLiteral(", ") + LowerFirst(horsetexts::Geboortedatum) + QLatin1Char(' ') +
               shortDate(h.PartusDato());
    default: return t + QStringLiteral(", ");
    }
}

}  // namespace

// Copies what the report builders need into one value, so that they work without the horse, its
// feeds or the preferences. The horse must have a ration list, since it is dereferenced without a
// test.
RationReportData THest::RationReportValues()
{
    // Comes first because requirement, result, balance and deviation are all read below, and the
    // status table built near the end uses the recalculated figures too.
    Beregnet();
    const TPreferences &prefs = preferencesOrDefaults();
    const TForListe &list = *ForListe();
    RationReportData d;
    d.horseName = Navn();
    d.vekt = Vekt();
    d.kategori = Kategori();
    // Without a valid mating date the month is 0; otherwise it is the time since mating.
    d.pregnancyMonth = ParringsDato().isValid() ? AgeInMonths(ParringsDato()) : 0;
    // The snapshot arrays share one index per nutrient, so position k means the same nutrient in
    // the figures, names and units.
    for (int i = 0; i < 24; ++i) {
        const auto k = size_t(i);
        d.behov[k] = Behov()->GetAnalyse(i);
        d.resultat[k] = Resultat()->GetAnalyse(i);
        d.balanse[k] = Balanse()->GetAnalyse(i);
        d.avvik[k] = Avvik()[k];
        d.names[k] = NationalNutrientName(i);
        d.units[k] = NationalNutrientUnit(i);
    }
    // Positions 29 and 30 lie beyond the 24 copied by the loop, so potassium and chlorine travel
    // in fields of their own.
    d.nrcPotassium = NRC()->GetAnalyse(29);
    d.nrcChlor = NRC()->GetAnalyse(30);
    d.potassiumName = GlobalNutrientOrganizer().GetName(QStringLiteral("Potassium"));
    d.chlorName = GlobalNutrientOrganizer().GetName(QStringLiteral("Chlor"));
    for (int n = 0; n < kExtraNutrientCount; ++n)
        d.extraNames[size_t(n)] = ExtraNutrientName(prefs.GSpraakNr(), n);
    for (const char *key : kAmountKeys)
        d.amounts.insert(QLatin1String(key), list.GiMengdeStoff(QLatin1String(key)));
    // Fibre from the roughage alone; the total over all feeds is already among the amounts.
    d.roughageFibre = list.GiMengdeStoffIGrovfor(QStringLiteral("Fibre"));
    d.unknownValuesText = UnknownRationValuesText(list);
    // An entry is made just for nutrients that some feed lacks, so a missing key means that no
    // feed lacks a value.
    for (int index = 0; index < OldAnalysisCount; ++index)
        if (const QStringList lacking = FeedsLackingNutrient(list, index); !lacking.isEmpty())
            d.unknownFeeds.insert(QLatin1String(OldAnalysisNames[size_t(index)]), lacking);
    d.roughageFibreUnknownFeeds = FeedsLackingNutrient(list, FirstExtraNutrient + 1, true);  // "Fibre"
    // The values are given by position: name, kilos, price, supplement. Reordering the fields of
    // the feed entry would need the same change here.
    for (const TFor *feed : list.Liste())
        d.feeds.append({feed->Fornavn(), feed->TildeltKg(), feed->Pris(), isSupplement(*feed)});
    d.rasjonsPris = list.RasjonsPris();
    d.currencySymbol = ShownCurrency();
    d.changedDateTimeText = shortDateTime(list.EndretDato());
    d.changedDateText = shortDate(list.EndretDato().date());
    d.todayText = shortDate(clock().today());
    d.useInRation = nationalTables().UseNutrientInRation;
    d.useExtra = nationalTables().UseExtraNutrient;
    d.showPercentageDeviation = prefs.ShowPercentageDeviationInRation();
    // The language number is put directly before the file name, so language 2 asks for
    // "2extranutrients.html".
    d.helpUrlBase =
        prefs.VendrelNationalResourceURL(QString::number(prefs.GSpraakNr()) + QStringLiteral("extranutrients.html"));
    d.headerBlock = ReportHeaderBlock(false);
    d.consultantMessageHtml = ConsultantRationMessage(m_agentMessage);
    // The true asks for the roughage verdict, which the requirements and weight pages leave out.
    d.statusHtml = FinnStatusAsHTML(*this, true);
    d.simpleStatusText = simpleStatus(*this);
    const QString helpFile = prefs.FeedHelpFileName();
    // Loading is tried only if the path is an ordinary file, and both steps must succeed before
    // the help text counts as found.
    d.helpFileFound = QFileInfo(helpFile).isFile() && LoadTextLines(helpFile, d.helpFileLines);
    return d;
}

// The namespace prefix is needed here and in the methods below: the bare name would find the
// member itself. Every such call recalculates the horse and takes a new snapshot, so several pages
// in a row repeat that work.
QString THest::FeedAllocationTableHTML() { return havrion::FeedAllocationTableHTML(RationReportValues()); }
QString THest::NutrientAmountsTableAsHtml() { return havrion::NutrientAmountsTableAsHtml(RationReportValues()); }
QString THest::InsertNutrientLineInForplanTable(const QString &NutrientName, bool IsExtended)
{
    return havrion::InsertNutrientLineInForplanTable(RationReportValues(), NutrientName, IsExtended);
}
QString THest::RationIngredientsInfoHTML() { return havrion::RationIngredientsInfoHTML(RationReportValues()); }
// Reads the four amounts straight from the ration list, without a recalculation or a snapshot.
double THest::DCABBalance()
{
    const TForListe &list = *ForListe();
    return havrion::DCABBalance(
        list.GiMengdeStoff(QStringLiteral("Sodium")), list.GiMengdeStoff(QStringLiteral("Potassium")),
        list.GiMengdeStoff(QStringLiteral("Chlor")), list.GiMengdeStoff(QStringLiteral("Sulphur")));
}
QString THest::ForplanAsHTML(bool NutrientErrorTextIncluded)
{
    return havrion::ForplanAsHTML(RationReportValues(), NutrientErrorTextIncluded);
}
QString THest::ForplanExtendedAsHTML(bool NutrientErrorTextIncluded)
{
    return havrion::ForplanExtendedAsHTML(RationReportValues(), NutrientErrorTextIncluded);
}
QString THest::RationSimpleAsHTML() { return havrion::RationSimpleAsHTML(RationReportValues()); }

// For a horse without a folder the path is empty, and the result of WriteReportFile carries the
// failure to the caller.
Result<QString> THest::LagForplanAsHTMLFil(bool NutrientErrorTextIncluded)
{
    return WriteReportFile(PathHorseInfoFileName(kForplanFile),
                           ForplanAsHTML(NutrientErrorTextIncluded) + QStringLiteral("\r\n"));
}
Result<QString> THest::LagForplanExtendedAsHTMLFil(bool NutrientErrorTextIncluded)
{
    return WriteReportFile(PathHorseInfoFileName(kForplanExtendedFile),
                           ForplanExtendedAsHTML(NutrientErrorTextIncluded) + QStringLiteral("\r\n"));
}
Result<QString> THest::LagRationSimpleAsHTMLFil()
{
    return WriteReportFile(PathHorseInfoFileName(kRationSimpleFile), RationSimpleAsHTML() + QStringLiteral("\r\n"));
}

// A smaller snapshot for the chart, again recalculated first. It is separate from
// RationReportValues because the chart also needs to know which nutrients are shown and which have
// unknown values.
RationGraphicValues THest::RationGraphicFigures()
{
    Beregnet();
    RationGraphicValues v;
    for (int i = 0; i < 24; ++i) {
        const auto k = size_t(i);
        v.behov[k] = Behov()->GetAnalyse(i);
        v.resultat[k] = Resultat()->GetAnalyse(i);
        v.avvik[k] = Avvik()[k];
        v.shown[k] = nationalTables().UseNutrientColumn[k];
        v.names[k] = NationalNutrientName(i);
    }
    v.potassiumName = GlobalNutrientOrganizer().GetName(QStringLiteral("Potassium"));
    v.chlorName = GlobalNutrientOrganizer().GetName(QStringLiteral("Chlor"));
    v.nrcPotassium = NRC()->GetAnalyse(29);
    v.nrcChlor = NRC()->GetAnalyse(30);
    v.amountPotassium = ForListe()->GiMengdeStoff(QStringLiteral("Potassium"));
    v.amountChlor = ForListe()->GiMengdeStoff(QStringLiteral("Chlor"));
    // Unknown values can concern nutrients outside the 24 chart positions; the range test keeps
    // those from being written past the array. Potassium and chlorine are among the outside ones
    // and are asked for separately below.
    for (const UnknownRationValue &unknown : UnknownRationValues(*ForListe()))
        if (unknown.index >= 0 && unknown.index < 24)
            v.unknown[size_t(unknown.index)] = true;
    v.unknownPotassium = !FeedsLackingNutrient(*ForListe(), 29).isEmpty();  // "Potassium"
    v.unknownChlor = !FeedsLackingNutrient(*ForListe(), 30).isEmpty();      // "Chlor"
    return v;
}

// Redraws the horse's own image, which LagForplanGrafikkAsHTML then saves, so drawing has to come
// before saving.
void THest::DrawGraphicRationImage() { DrawRationGraphic(m_bmpNutrientGraphics, RationGraphicRows(RationGraphicFigures())); }

Result<QString> THest::LagForplanGrafikkAsHTML()
{
    // Stays empty when the ration has no feeds or the horse has no folder, and the page is then
    // built without a chart path.
    QString imagePath;
    if (ForListe()->Count() > 0) {
        DrawGraphicRationImage();
        const QString dir = Hestedir();
        if (!dir.isEmpty()) {
            // The folder has to exist before the picture can be saved. A failure here or in saving
            // returns at once, so no page is written that points to a missing picture.
            if (const Outcome created = CreateHorseFolder(); !created)
                return ReportNotWritten(created.error());
            // Folder and name are joined without a separator, so Hestedir() has to end with one.
            const QString path = dir + Navn() + rationgraphicwords::ImageFileSuffix;
            if (const Outcome done = SaveImageAsJpeg(m_bmpNutrientGraphics, path); !done)
                return ReportNotWritten(done.error());
            imagePath = path;
        }
    }
    // The feed table takes its own fresh snapshot, after the chart has been drawn from an earlier
    // one; nothing in between changes the ration.
    const QString page = RationGraphicPageHtml(Navn(), ShownDateTime(clock().now()), FeedAllocationTableHTML(),
                                               imagePath, ReportHeaderBlock(false));
    return WriteReportFile(PathHorseInfoFileName(kGraphicFile), page);
}

}  // namespace havrion
