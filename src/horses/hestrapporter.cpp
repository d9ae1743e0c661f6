#include "horses/hestrapporter.h"

#include <QFileInfo>
#include <QLocale>
#include <stdexcept>

#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/nationaltables.h"
#include "foundation/nutrientorganizer.h"
#include "foundation/reportblocks.h"
#include "foundation/sharedtexts.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/treatmentreport.h"

namespace havrion {
namespace {

// Words of the horse pages (language resources as this build has them).
namespace words {
const QString Trainingsintensiteit = QStringLiteral("Trainingsintensiteit");
const QString PaardenType = QStringLiteral("Paarden type");
const QString Lichgewicht = QString(sharedtexts::LichGewicht);
const QString MeerInformatie = QStringLiteral("Meer informatie");
const QString Geboortedatum = QStringLiteral("Geboortedatum");
const QString Toename = QStringLiteral("Toename");
const QString PerDag = QStringLiteral("/dag");
const QString VerwachtGewicht = QStringLiteral("Verwacht volwassen gewicht");
const QString Snel =
    QStringLiteral("Een snelle gewichtstoename is gekozen: De Energievoorziening is met 25% toegenomen");
const QString Actief = QStringLiteral("Hoger activiteitsniveau geselecteerd. Energiebehoefte toegenomen met 10%");
const QString Maand = QStringLiteral("maand");
const QString MaandenDrachtig = QStringLiteral("Aantal maanden drachtig");
const QString TeVet = QStringLiteral("Paard is te vet. Energiebhoefte is gereduceerd");
const QString TeMager = QStringLiteral("Paard is te mager. Energiebehoefte is toegenomen");
const QString RuwvoerOk = QStringLiteral("Hoeveelheid ruwvoer acceptabel");
const QString RuwvoerTeWeinig = QStringLiteral("Niet genoeg ruwvoer. Verhoog hoeveelheid!");
const QString RuwvoerTeVeel = QStringLiteral("Teveel ruwvoer. Verlaag hoeveelheid!");
const QString Behoefte = QStringLiteral("Behoefte");
const QString Nutrient = QStringLiteral("N\u00fctrient");
const QString Eenheid = QStringLiteral("Eenheid");
const QString Curve = QStringLiteral("Curve voor lichaamsgewicht");
const QString AanmaakDatum = QStringLiteral("Aanmaak Datum");
const QString Datum = QStringLiteral("Datum");
}  // namespace words

QString categoryName(const THest &h) { return nationalTables().CategoryNames.value(int(h.Kategori())); }

// The system's short date, with the time when it is not midnight.
QString dateTimeText(const QDateTime &moment)
{
    QString text = ShortDate(moment.date());
    if (moment.time() != QTime(0, 0))
        text += QLatin1Char(' ') + QLocale().toString(moment.time(), QStringLiteral("HH:mm:ss"));
    return text;
}

QString folderOf(const QString &file) { return QFileInfo(file).path() + QLatin1Char('/'); }

QString weightPictureName(const THest &hest)
{
    return hest.Navn() + QLatin1Char('_') + words::Lichgewicht + QStringLiteral(".jpg");
}

// The report written to the horse's report file number; a horse without a folder is told.
ReportResult writeHorseReport(const THest &hest, int number, const QString &html)
{
    const QString path = hest.PathHorseInfoFileName(number);
    if (path.isEmpty())
        return ReportNotWritten(
            QStringLiteral("The report was not written: the horse %1 has no folder").arg(hest.Navn()));
    return WriteReportFile(path, html);
}

QString nutrientDisplayName(const QString &name)
{
    const TNutrientOrganizer &organizer = GlobalNutrientOrganizer();
    return organizer.HasNutrientElement(name) ? organizer.GetName(name) : name;
}

// One side of the requirements page: the opening, the header row and the rows.
struct RequirementTable {
    bool right;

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
        AddHtmlLine(html, QStringLiteral("<td width=\"60%\" align=\"left\">") + font + words::Nutrient +
                              QStringLiteral("</td>"));
        AddHtmlLine(html, QStringLiteral("<td width=\"15%\" align=\"center\">") + font + words::Eenheid +
                              QStringLiteral("</td>"));
        AddHtmlLine(html, QStringLiteral("<td width=\"25%\" align=\"center\">") + font + words::Behoefte +
                              QStringLiteral("</td>"));
        AddHtmlLine(html, QStringLiteral("</tr>"));
    }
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
    return words::Trainingsintensiteit + QStringLiteral(": ") + nationalTables().WorkNames.value(int(work)) +
           QStringLiteral(" (") +
           FloatToFixedPadded(4, 2, hest.TreningsMengde() + 1) + QLatin1Char('*') +
           nationalTables().CategoryNames.value(1) + QLatin1Char(')');
}

QString FinnStatusAsHTML(const THest &hest, bool taMedGrovformelding)
{
    const QString category = categoryName(hest);
    QString html;
    AddHtmlLine(html, HtmlTableBegin() + HtmlHeaderRowBegin());
    AddHtmlLine(html,
                QStringLiteral("<th width=\"30%\" align=\"left\">") + words::PaardenType + QStringLiteral("</th>"));
    AddHtmlLine(html,
                QStringLiteral("<th width=\"70%\" align=\"left\">") + XmlEscape(category) + QStringLiteral("</th>"));
    AddHtmlLine(html, HtmlRowEnd());
    AddHtmlLine(html, QStringLiteral("<tr bgcolor=\"#FFFFFF\"><td>") + words::Lichgewicht + QStringLiteral("</td>"));
    AddHtmlLine(html, QStringLiteral("<td>") + FloatToFixedPadded(5, 0, hest.Vekt()) + QStringLiteral(" kg</td></tr>"));
    AddHtmlLine(html, QStringLiteral("<tr bgcolor=\"#FFFFFF\" valign=\"top\"><td>") + words::MeerInformatie +
                          QStringLiteral("</td>"));

    const bool active = hest.Utegang();
    QString t;
    switch (hest.Kategori()) {
    case TDyreKategori::Ungdyr:
        t = words::Geboortedatum + QLatin1Char(' ') + dateTimeText(hest.Fodselsdato().startOfDay()) +
            QStringLiteral("<br>") + XmlEscape(nationalTables().YoungTrainingNames.value(int(hest.UngDyrTrening()))) +
            QStringLiteral("<br>") + words::Toename + FloatToFixedPadded(7, 2, hest.Sistetilvekst()) +
            QStringLiteral(" kg") + words::PerDag + QStringLiteral("<br>") + words::VerwachtGewicht +
            FloatToFixedPadded(5, 0, hest.ForventetVoksenvekt()) + QStringLiteral(" kg");
        if (hest.OnsketVekstHastighet() == TWeightGainRate::Fast)
            t += QStringLiteral("<br>") + words::Snel;
        if (hest.UngDyrTrening() == TUngDyrTrening::YoungNoTraining && active)
            t += QStringLiteral("<br>") + words::Actief;
        break;
    case TDyreKategori::Trening: t = XmlEscape(VoksentreningStreng(hest)) + QLatin1Char('.'); break;
    case TDyreKategori::Drektig:
        t = XmlEscape(category) + QStringLiteral("  ,  %1. ").arg(hest.DrektighetsManed()) + words::Maand +
            QStringLiteral(" -  ") + XmlEscape(VoksentreningStreng(hest));
        break;
    case TDyreKategori::Lakterende:
        t = XmlEscape(category) + QStringLiteral("  %1. ").arg(hest.LaktasjonsManed()) + words::Maand +
            QLatin1Char('.');
        if (hest.ParringsDato() > hest.PartusDato())
            t += QStringLiteral(" - %1 ").arg(hest.DrektighetsManed()) + LowerFirst(words::MaandenDrachtig);
        break;
    default: break;
    }
    switch (hest.Kategori()) {
    case TDyreKategori::Vedlikehold:
    case TDyreKategori::Drektig:
    case TDyreKategori::Lakterende:
    case TDyreKategori::Avlsdyr:
        if (active)
            t += (hest.Kategori() == TDyreKategori::Vedlikehold ? QString() : QStringLiteral("<br>")) + words::Actief;
        break;
    default: break;
    }
    if (hest.BrukerBeite())
        t += QStringLiteral(" - ") + XmlEscape(hest.GiBeiteInfo());
    if (hest.VedlikeholdsTurbo() < 0)
        t += QStringLiteral("<br>") + words::TeVet + QLatin1Char(' ') +
             FloatToFixedPadded(4, 0, -100 * hest.VedlikeholdsTurbo()) + QLatin1Char('%');
    else if (hest.VedlikeholdsTurbo() > 0)
        t += QStringLiteral("<br>") + words::TeMager + QLatin1Char(' ') +
             FloatToFixedPadded(4, 0, 100 * hest.VedlikeholdsTurbo()) + QLatin1Char('%');
    if (taMedGrovformelding && hest.ForListe()) {
        const double roughage = hest.ForListe()->GiMengdeStoff(QStringLiteral("Roughage_DM"));
        if (roughage > 0) {
            QString message = words::RuwvoerOk;
            if (hest.MinGrovforTs() > roughage)
                message = words::RuwvoerTeWeinig;
            if (roughage > hest.MaxForTs())
                message = words::RuwvoerTeVeel;
            t = t.isEmpty() ? message : t + QStringLiteral("<br>") + message;
        }
    }
    AddHtmlLine(html, QStringLiteral("<td>") + t + QStringLiteral("</td></tr>"));
    AddHtmlLine(html, HtmlTableEnd());
    return html;
}

QString RequirementsAsHTML(THest &hest)
{
    hest.Beregnbehov();
    QString html;
    AddHtmlLine(html, HtmlHeadWithStyle());
    AddHtmlLine(html,
                HtmlTitleBarWithRule(words::Behoefte + QLatin1Char(' ') + ShortDate(clock().today()), hest.Navn()));
    AddHtmlLine(html, FinnStatusAsHTML(hest, false));
    AddHtmlLine(html, QStringLiteral("<br>"));

    const int b = hest.Behov->count() - 1;
    const int c = (b + 1) / 2;  // b / 2 rounded up
    auto nutrientRow = [&](const RequirementTable &table, int i) {
        const NutrientRec rec = nationalTables().NationalNutrients.value(i);
        table.row(html, rec.Name, rec.WeightUnit, FloatToFixedText(i <= 1 ? 3 : 2, 1, hest.Behov->GetAnalyse(i)));
    };
    const RequirementTable left{false}, right{true};
    AddHtmlLine(html, left.begin());
    left.header(html);
    for (int i = 0; i <= c && i <= b; ++i)
        if (i != 6)
            nutrientRow(left, i);
    AddHtmlLine(html, HtmlTableEnd());
    AddHtmlLine(html, right.begin());
    right.header(html);
    for (int i = c + 1; i <= b; ++i)
        nutrientRow(right, i);
    right.row(html, nutrientDisplayName(QStringLiteral("Potassium")), QStringLiteral("g"),
              FloatToFixedText(3, 1, hest.NRC->GetAnalyse(29)));
    right.row(html, nutrientDisplayName(QStringLiteral("Chlor")), QStringLiteral("g"),
              FloatToFixedText(3, 1, hest.NRC->GetAnalyse(30)));
    AddHtmlLine(html, HtmlTableEnd());
    AddHtmlLine(html, QStringLiteral("<br>").repeated(18));
    AddHtmlLine(html, HorseReportHeaderBlock());
    AddHtmlLine(html, QStringLiteral("</body></html>"));
    return EncodeHtmlLetters(html);
}

ReportResult LagRequirementsAsHTMLFil(THest &hest) { return writeHorseReport(hest, 3, RequirementsAsHTML(hest)); }

QString VektUtviklingAsHTML(const THest &hest)
{
    QString html;
    AddHtmlLine(html, HtmlHeadWithStyle());
    AddHtmlLine(html, HtmlTitleBarWithRule(words::Curve, hest.Navn()));
    AddHtmlLine(html, QStringLiteral("<font face=\"Arial\" size =\"2\"><b>") + words::AanmaakDatum + QLatin1Char(' ') +
                          dateTimeText(clock().now()) + QStringLiteral("</b>"));
    AddHtmlLine(html, QStringLiteral("<br>"));
    AddHtmlLine(html, FinnStatusAsHTML(hest, false));
    AddHtmlLine(html, QStringLiteral("<br><br>"));
    AddHtmlLine(html,
                QStringLiteral("<table table width=\"40%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td "
                               "bgcolor=\"#000000\"><table width=\"100%\"  border=\"0\" cellspacing=\"1\" "
                               "cellpadding=\"3\">"));
    AddHtmlLine(html, QStringLiteral("<tr bgcolor=\"#CCFFCC\" height=\"25\">"));
    AddHtmlLine(html, QStringLiteral("<th width=\"50%\" align=\"center\">") + words::Datum + QStringLiteral("</th>"));
    AddHtmlLine(html,
                QStringLiteral("<th width=\"50%\" align=\"center\">") + words::Lichgewicht + QStringLiteral("</th>"));
    AddHtmlLine(html, HtmlRowEnd());
    if (const TVektListe *weighings = hest.VektListe()) {
        for (const TVekt *v : weighings->Liste()) {
            AddHtmlLine(html, QStringLiteral("<tr bgcolor=\"#FFFFFF\">"));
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
    if (path.isEmpty())
        return {};
    return folderOf(path) + weightPictureName(hest);
}

ReportResult LagVektUtviklingAsHTMLFil(THest &hest)
{
    const QString picture = VektUtviklingPictureFileName(hest);
    QString html = VektUtviklingAsHTML(hest);
    if (!picture.isEmpty() && QFileInfo::exists(picture)) {
        const qsizetype at = html.lastIndexOf(QStringLiteral("</body>"));
        html.insert(at, QStringLiteral(" <img src=\"") + XmlEscape(weightPictureName(hest)) + QStringLiteral("\" > "));
    }
    return writeHorseReport(hest, 5, html);
}

}  // namespace havrion
