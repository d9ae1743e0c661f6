/*
 * Builds the HTML pages that describe a horse itself: its status table, its daily nutrient
 * requirements and its weight history. The page functions append line by line to one string and
 * return it, while the functions ending in Fil hand that string to writeHorseReport, which picks
 * the path by report number. Both pages embed the table from FinnStatusAsHTML, which reads the
 * figures the horse holds at that moment, so RequirementsAsHTML recalculates the horse before it
 * asks for the table. The weight page also links a picture that must already lie beside the report
 * file.
 */
#include "horses/hestrapporter.h"

#include <QFileInfo>
#include <QLocale>
#include <stdexcept>

#include "feeds/feedtexts.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/nationaltables.h"
#include "foundation/nutrientorganizer.h"
#include "foundation/reportblocks.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/treatmentreport.h"

namespace havrion {
namespace {

// The enum value doubles as the position in the national name table, so the order of the two must
// agree.
QString categoryName(const THest &h) { return nationalTables().CategoryNames.value(int(h.Kategori())); }

// The system's short date, with the time when it is not midnight.
QString dateTimeText(const QDateTime &moment)
{
    QString text = ShortDate(moment.date());
    // Midnight stands for "no time given", so a moment at exactly 00:00:00 shows as a bare date,
    // while half past two adds " 14:30:00".
    if (moment.time() != QTime(0, 0))
        text += QLatin1Char(' ') + QLocale().toString(moment.time(), QStringLiteral("HH:mm:ss"));
    return text;
}

// QFileInfo::path() drops the trailing separator, so it is put back to let a file name be appended
// directly.
QString folderOf(const QString &file) { return QFileInfo(file).path() + QLatin1Char('/'); }

// Both the path on disk and the link in the page take the name from here; if they differed, the
// existence check would pass and the page would still show no picture.
QString weightPictureName(const THest &hest)
{
    return hest.Navn() + QLatin1Char('_') + horsetexts::LichGewicht + QStringLiteral(".jpg");
}

// The report written to the horse's report file number; a horse without a folder is told.
Result<QString> writeHorseReport(const THest &hest, int number, const QString &html)
{
    const QString path = hest.PathHorseInfoFileName(number);
    // An empty path is how the horse reports that it has no folder. It is caught here so that the
    // message can name the horse.
    if (path.isEmpty())
        return ReportNotWritten(horsetexts::RapportZonderMap.arg(hest.Navn()));
    return WriteReportFile(path, html);
}

QString nutrientDisplayName(const QString &name)
{
    const TNutrientOrganizer &organizer = GlobalNutrientOrganizer();
    // A key the organizer does not know is shown as it stands instead of being looked up.
    return organizer.HasNutrientElement(name) ? organizer.GetName(name) : name;
}

// One side of the requirements page: the opening, the header row and the rows.
struct RequirementTable {
    // Chooses the side the table is aligned to, and with it small differences in the markup of the
    // cells.
    bool right;

    // Opens two nested tables: the dark cell of the outer one shines through the 1 pixel spacing
    // of the inner one and so draws the grid lines. The caller must add the rows and then the
    // table end. The percent signs of the widths are followed by a quote, not a digit, so arg()
    // replaces just %1.
    QString begin() const
    {
        return QStringLiteral(
                   "<table table align=\"%1\" width=\"47%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">"
                   "<tr><td bgcolor=\"#000066\"><table width=\"100%\"  border=\"0\" cellspacing=\"1\" "
                   "cellpadding=\"3\">")
            .arg(right ? QStringLiteral("right") : QStringLiteral("left"));
    }
    void header(QString &html) const
    {
        const QString font = right ? QStringLiteral("<b><font face=\"Arial\" size=\"2\">")
                                   : QStringLiteral("<b><font face=\"Arial\" size =\"2\">");
        AddHtmlLine(html, QStringLiteral("<tr bgcolor=\"#CCFFCC\" height=\"25\">"));
        AddHtmlLine(html, QStringLiteral("<td width=\"60%\" align=\"left\">") + font + feedxmltexts::Nutrient +
                              QStringLiteral("</td>"));
        AddHtmlLine(html, QStringLiteral("<td width=\"15%\" align=\"center\">") + font + horsetexts::Eenheid +
                              QStringLiteral("</td>"));
        AddHtmlLine(html, QStringLiteral("<td width=\"25%\" align=\"center\">") + font + horsetexts::Behoefte +
                              QStringLiteral("</td>"));
        AddHtmlLine(html, QStringLiteral("</tr>"));
    }
    // Name and unit are plain text and are escaped here. The value goes in unescaped, so callers
    // must pass a formatted number or ready markup.
    void row(QString &html, const QString &name, const QString &unit, const QString &value) const
    {
        const QString centre = QStringLiteral("<td Align=\"center\"><font face=\"Arial\" size=\"2\"><b>");
        AddHtmlLine(html, QStringLiteral("<tr bgcolor=\"#FFFFFF\">"));
        AddHtmlLine(html, (right ? QStringLiteral("<td align=\"left\">") : QStringLiteral("<td Align=\"left\">")) +
                              QStringLiteral("<font face=\"Arial\" size =\"2\"><b>") + XmlEscape(name) +
                              QStringLiteral("</td>"));
        AddHtmlLine(html, centre + XmlEscape(unit) + QStringLiteral("</td>"));
        AddHtmlLine(html, centre + value + QStringLiteral("</td></tr>"));
    }
};

}  // namespace

QString VoksentreningStreng(const THest &hest)
{
    if (hest.ArbeidsIntensitet() == TArbeidsIntensitet::Arbudef)
        return {};
    // The word that belongs to the factor shown, whatever intensity was stored last.
    const TArbeidsIntensitet work = ArbeidsIntensitetForMengde(hest.TreningsMengde(), hest.ArbeidsIntensitet());
    // The training amount is the share on top of maintenance, so 1 is added to show the whole
    // factor: an amount of 0.5 gives 1.50 times the name at position 1 of the category table.
    return horsetexts::Trainingsintensiteit + QStringLiteral(": ") + nationalTables().WorkNames.value(int(work)) +
           QStringLiteral(" (") + FloatToFixedPadded(4, 2, hest.TreningsMengde() + 1) + QLatin1Char('*') +
           nationalTables().CategoryNames.value(1) + QLatin1Char(')');
}

// Two rows: category and weight, then a cell of further details collected in t. The details come
// in a fixed order: the category's own text, activity, pasture, body condition and, on request,
// the roughage verdict.
QString FinnStatusAsHTML(const THest &hest, bool taMedGrovformelding)
{
    const QString category = categoryName(hest);
    QString html;
    AddHtmlLine(html, HtmlTableBegin() + HtmlHeaderRowBegin());
    AddHtmlLine(html, QStringLiteral("<th width=\"30%\" align=\"left\">") + horsetexts::PaardenType +
                          QStringLiteral("</th>"));
    AddHtmlLine(html,
                QStringLiteral("<th width=\"70%\" align=\"left\">") + XmlEscape(category) + QStringLiteral("</th>"));
    AddHtmlLine(html, HtmlRowEnd());
    AddHtmlLine(html,
                QStringLiteral("<tr bgcolor=\"#FFFFFF\"><td>") + horsetexts::LichGewicht + QStringLiteral("</td>"));
    AddHtmlLine(html, QStringLiteral("<td>") + FloatToFixedPadded(5, 0, hest.Vekt()) + QStringLiteral(" kg</td></tr>"));
    AddHtmlLine(html, QStringLiteral("<tr bgcolor=\"#FFFFFF\" valign=\"top\"><td>") + horsetexts::MeerInformatie +
                          QStringLiteral("</td>"));

    const bool active = hest.Utegang();
    // Holds markup, not plain text, and enters the cell unescaped. Names and free texts therefore
    // have to pass through XmlEscape as they are added.
    QString t;
    switch (hest.Kategori()) {
    case TDyreKategori::Ungdyr:
        t = horsetexts::Geboortedatum + QLatin1Char(' ') + dateTimeText(hest.Fodselsdato().startOfDay()) +
            QStringLiteral("<br>") + XmlEscape(nationalTables().YoungTrainingNames.value(int(hest.UngDyrTrening()))) +
            QStringLiteral("<br>") + horsetexts::Toename + FloatToFixedPadded(7, 2, hest.Sistetilvekst()) +
            QStringLiteral(" kg") + feedxmltexts::PerDag + QStringLiteral("<br>") +
            horsetexts::VerwachtVolwassenGewicht + FloatToFixedPadded(5, 0, hest.ForventetVoksenvekt()) +
            QStringLiteral(" kg");
        if (hest.OnsketVekstHastighet() == TWeightGainRate::Fast)
            t += QStringLiteral("<br>") + horsetexts::Snel;
        // For a young horse the activity remark depends on there being no training, so it is
        // settled here and the second switch leaves this category out.
        if (hest.UngDyrTrening() == TUngDyrTrening::YoungNoTraining && active)
            t += QStringLiteral("<br>") + horsetexts::Actief;
        break;
    case TDyreKategori::Trening: t = XmlEscape(VoksentreningStreng(hest)) + QLatin1Char('.'); break;
    case TDyreKategori::Drektig:
        t = XmlEscape(category) + QStringLiteral("  ,  %1. ").arg(hest.DrektighetsManed()) + horsetexts::Maand +
            QStringLiteral(" -  ") + XmlEscape(VoksentreningStreng(hest));
        break;
    case TDyreKategori::Lakterende:
        t = XmlEscape(category) + QStringLiteral("  %1. ").arg(hest.LaktasjonsManed()) + horsetexts::Maand +
            QLatin1Char('.');
        // A mating later than the last foaling means that the mare is in foal again while nursing,
        // so the month of pregnancy follows the month of lactation. An invalid mating date sorts
        // before valid ones and adds nothing.
        if (hest.ParringsDato() > hest.PartusDato())
            t += QStringLiteral(" - %1 ").arg(hest.DrektighetsManed()) + LowerFirst(horsetexts::MaandenDrachtig);
        break;
    default: break;
    }
    // Training and young horses get no activity line from this switch. For maintenance the first
    // switch leaves t empty, so no line break is put in front; the others get one.
    switch (hest.Kategori()) {
    case TDyreKategori::Vedlikehold:
    case TDyreKategori::Drektig:
    case TDyreKategori::Lakterende:
    case TDyreKategori::Avlsdyr:
        if (active)
            t += (hest.Kategori() == TDyreKategori::Vedlikehold ? QString() : QStringLiteral("<br>")) +
                 horsetexts::Actief;
        break;
    default: break;
    }
    if (hest.BrukerBeite())
        t += QStringLiteral(" - ") + XmlEscape(hest.GiBeiteInfo());
    // The correction is a signed fraction: -0.1 shows as too fat with 10%, 0.1 as too thin with
    // 10%, and 0 adds no line. The minus sign keeps the printed percentage positive.
    if (hest.VedlikeholdsTurbo() < 0)
        t += QStringLiteral("<br>") + horsetexts::TeVet + QLatin1Char(' ') +
             FloatToFixedPadded(4, 0, -100 * hest.VedlikeholdsTurbo()) + QLatin1Char('%');
    else if (hest.VedlikeholdsTurbo() > 0)
        t += QStringLiteral("<br>") + horsetexts::TeMager + QLatin1Char(' ') +
             FloatToFixedPadded(4, 0, 100 * hest.VedlikeholdsTurbo()) + QLatin1Char('%');
    // The horse may have no ration list, so the pointer is tested before the roughage is summed.
    if (taMedGrovformelding && hest.ForListe()) {
        const double roughage = hest.ForListe()->GiMengdeStoff(QStringLiteral("Roughage_DM"));
        // A ration without roughage gets no verdict at all, not the "too little" message.
        if (roughage > 0) {
            // Acceptable is the starting point and both limits themselves count as acceptable.
            // With a minimum of 6 and a maximum of 12, 5 is too little, 6 and 12 are fine and 13
            // is too much. The maximum is tested last and would win if both tests held.
            QString message = horsetexts::RuwvoerAcceptabel;
            if (hest.MinGrovforTs() > roughage)
                message = horsetexts::TeWeinigRuwvoer;
            if (roughage > hest.MaxForTs())
                message = horsetexts::TeveelRuwvoer;
            t = t.isEmpty() ? message : t + QStringLiteral("<br>") + message;
        }
    }
    AddHtmlLine(html, QStringLiteral("<td>") + t + QStringLiteral("</td></tr>"));
    AddHtmlLine(html, HtmlTableEnd());
    return html;
}

QString RequirementsAsHTML(THest &hest)
{
    // Must come before the status table and the rows, which would otherwise show figures from
    // before the latest change to the horse.
    hest.Beregnet();
    QString html;
    AddHtmlLine(html, HtmlHeadWithStyle());
    AddHtmlLine(
        html, HtmlTitleBarWithRule(horsetexts::Behoefte + QLatin1Char(' ') + ShortDate(clock().today()), hest.Navn()));
    AddHtmlLine(html, FinnStatusAsHTML(hest, false));
    AddHtmlLine(html, QStringLiteral("<br>"));

    const int b = hest.Behov()->count() - 1;
    // Last position of the left table. With 24 nutrients b is 23 and c is 12, so the left side
    // covers 0 to 12 and the right side 13 to 23.
    const int c = (b + 1) / 2;  // b / 2 rounded up
    auto nutrientRow = [&](const RequirementTable &table, int i) {
        const NutrientRec rec = nationalTables().NationalNutrients.value(i);
        // The first two nutrients are formatted with a width of 3, the rest with 2, all with one
        // decimal.
        table.row(html, rec.Name, rec.WeightUnit, FloatToFixedText(i <= 1 ? 3 : 2, 1, hest.Behov()->GetAnalyse(i)));
    };
    const RequirementTable left{false}, right{true};
    AddHtmlLine(html, left.begin());
    left.header(html);
    // The test against b matters for an empty list, where b is -1 and c is 0. Position 6 is left
    // out in this loop alone, which suffices as long as it falls in the left half, that is from 12
    // nutrients up.
    for (int i = 0; i <= c && i <= b; ++i)
        if (i != 6)
            nutrientRow(left, i);
    AddHtmlLine(html, HtmlTableEnd());
    AddHtmlLine(html, right.begin());
    right.header(html);
    for (int i = c + 1; i <= b; ++i)
        nutrientRow(right, i);
    // Potassium and chlorine come from the NRC figures, positions 29 and 30, and not from the
    // requirement list the loops walk through.
    right.row(html, nutrientDisplayName(QStringLiteral("Potassium")), QStringLiteral("g"),
              FloatToFixedText(3, 1, hest.NRC()->GetAnalyse(29)));
    right.row(html, nutrientDisplayName(QStringLiteral("Chlor")), QStringLiteral("g"),
              FloatToFixedText(3, 1, hest.NRC()->GetAnalyse(30)));
    AddHtmlLine(html, HtmlTableEnd());
    // The two tables are aligned left and right and float, so the breaks push the closing block
    // down below them.
    AddHtmlLine(html, QStringLiteral("<br>").repeated(18));
    AddHtmlLine(html, HorseReportHeaderBlock());
    AddHtmlLine(html, QStringLiteral("</body></html>"));
    // Runs once over the finished page, so names and translated texts from all parts are covered.
    return EncodeHtmlLetters(html);
}

// The page is built before the folder is checked, so the horse is recalculated even when nothing
// can be written.
Result<QString> LagRequirementsAsHTMLFil(THest &hest) { return writeHorseReport(hest, 3, RequirementsAsHTML(hest)); }

QString VektUtviklingAsHTML(const THest &hest)
{
    QString html;
    AddHtmlLine(html, HtmlHeadWithStyle());
    AddHtmlLine(html, HtmlTitleBarWithRule(horsetexts::CurveLichaamsgewicht, hest.Navn()));
    AddHtmlLine(html, QStringLiteral("<font face=\"Arial\" size =\"2\"><b>") + horsetexts::AanmaakDatum +
                          QLatin1Char(' ') + dateTimeText(clock().now()) + QStringLiteral("</b>"));
    AddHtmlLine(html, QStringLiteral("<br>"));
    AddHtmlLine(html, FinnStatusAsHTML(hest, false));
    AddHtmlLine(html, QStringLiteral("<br><br>"));
    AddHtmlLine(html,
                QStringLiteral("<table table width=\"40%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td "
                               "bgcolor=\"#000000\"><table width=\"100%\"  border=\"0\" cellspacing=\"1\" "
                               "cellpadding=\"3\">"));
    AddHtmlLine(html, QStringLiteral("<tr bgcolor=\"#CCFFCC\" height=\"25\">"));
    AddHtmlLine(html,
                QStringLiteral("<th width=\"50%\" align=\"center\">") + feedtexts::Datum + QStringLiteral("</th>"));
    AddHtmlLine(html, QStringLiteral("<th width=\"50%\" align=\"center\">") + horsetexts::LichGewicht +
                          QStringLiteral("</th>"));
    AddHtmlLine(html, HtmlRowEnd());
    // Without a weighing list the table keeps its header row and has no others.
    if (const TVektListe *weighings = hest.VektListe()) {
        for (const TVekt *v : weighings->Liste()) {
            AddHtmlLine(html, QStringLiteral("<tr bgcolor=\"#FFFFFF\">"));
            // The date is stored as a Delphi day number whose fraction is the time of day: a whole
            // number prints as a date alone, one ending in .5 adds 12:00:00.
            AddHtmlLine(html, QStringLiteral("<td align=\"center\">") + dateTimeText(DelphiToDateTime(v->Dato())) +
                                  QStringLiteral("</td>"));
            AddHtmlLine(html, QStringLiteral("<td align=\"center\">") + FloatToFixedPadded(5, 0, v->Vekt()) +
                                  QStringLiteral("</td>"));
        }
    }
    AddHtmlLine(html, HtmlTableEnd());
    AddHtmlLine(html, QStringLiteral("<br><br>"));
    AddHtmlLine(html, QStringLiteral("</body></html>"));
    return html;
}

QString VektUtviklingPictureFileName(const THest &hest)
{
    const QString path = hest.PathHorseInfoFileName(5);
    // folderOf always adds a slash, so the empty path has to stop here for the result to stay
    // empty.
    if (path.isEmpty())
        return {};
    return folderOf(path) + weightPictureName(hest);
}

Result<QString> LagVektUtviklingAsHTMLFil(THest &hest)
{
    const QString picture = VektUtviklingPictureFileName(hest);
    QString html = VektUtviklingAsHTML(hest);
    // The picture is not made here. It has to be saved before this call, or the page is written
    // without it.
    if (!picture.isEmpty() && QFileInfo::exists(picture)) {
        // The page text always ends with this closing tag, so the search finds a position and the
        // picture lands after the table.
        const qsizetype at = html.lastIndexOf(QStringLiteral("</body>"));
        // The link is the bare file name, which works because picture and page share one folder.
        html.insert(at, QStringLiteral(" <img src=\"") + XmlEscape(weightPictureName(hest)) + QStringLiteral("\" > "));
    }
    return writeHorseReport(hest, 5, html);
}

}  // namespace havrion
