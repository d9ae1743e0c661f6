// The texts, HTML reports and meal chart of the XML horse.
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QTime>
#include <cmath>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/keyedlistoutput.h"
#include "foundation/clock.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "foundation/shownlongdate.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/animal.h"
#include "horses/hestmaaltid.h"
#include "horses/horsetexts.h"
#include "horses/vekst.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsescreenrules.h"
#include "horses_xml/horsexmltexts.h"
#include "horses_xml/xmlmodelio.h"

namespace havrion {
namespace T = HorseXmlTexts;

namespace {

// Dates as the program shows them everywhere: numeric in the user's short date format, or
// written out in the language of the program's texts (never the locale's English words in a
// Dutch line).
QString shortDate(const QDate &date) { return ShownDate(date.isValid() ? date : DelphiToDate(0)); }
QString longDate(const QDate &date) { return ShownLongDate(date.isValid() ? date : DelphiToDate(0)); }

// The date of the ration's feed list: "onbekend" for a list stored without one (older
// files), never the day 0 its absence would read as.
QString rationDate(const QDateTime &updated, QString (*form)(const QDate &))
{
    const bool known = updated.isValid() && updated.date() != DelphiToDate(0);
    return known ? form(updated.date()) : feedtexts::Onbekend;
}
QString html(const QString &text) { return text.toHtmlEscaped(); }

// A horse's birth date as its texts show it: "onbekend" for a horse without one, never the
// day 0 (30/12/1899) the file form writes for it.
bool born(const QDate &birthDate) { return birthDate.isValid() && birthDate != DelphiToDate(0); }
QString birthDateText(const QDate &birthDate) { return born(birthDate) ? shortDate(birthDate) : feedtexts::Onbekend; }

// A meal time line (seconds after midnight) as "hhmm"; empty for "0" or a missing line.
QString mealTime(const QStringList &hours, int meal)
{
    if (meal < 0 || meal >= hours.size() || hours.at(meal).trimmed() == QLatin1String("0"))
        return QString();
    bool ok = false;
    const int seconds = hours.at(meal).trimmed().toInt(&ok);
    if (!ok)
        return QString();
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hhmm"));
}

int round(double value) { return int(std::lround(value)); }

const TPreferences *prefs() { return &preferencesOrDefaults(); }

}  // namespace

// ---- Text lines ----------------------------------------------------------------------------

QString THorse::AdultTrainingInfo() const
{
    if (m_data.UserDefWorkFactor == 0)
        return QString();
    // The word that belongs to the factor shown (the two models order the intensities alike).
    const auto work = TWorkIntensity(
        int(ArbeidsIntensitetForMengde(m_data.UserDefWorkFactor, TArbeidsIntensitet(int(m_data.WorkIntensity)))));
    return horsetexts::Trainingsintensiteit + QStringLiteral(": ") + WorkIntensityText(work) + QStringLiteral(" (") +
           FloatToFixedPadded(4, 2, m_data.UserDefWorkFactor + 1) + QLatin1Char('*') +
           AnimalCategoryText(TAnimalCategory::acMaintenance) + QLatin1Char(')');
}

QString THorse::BreedInfo() const
{
    const QString name = m_breed.DisplayName(prefs() ? prefs()->GSpraakNr() : 0);
    if (name.isEmpty())
        return QString();
    return name + QLatin1Char(' ') + BloodTypeText(m_breed.BloodType);
}

QString THorse::GrazingInfo() const
{
    return QString::number(m_data.HoursOnPasture) + QLatin1Char(' ') + horsetexts::Graastijd;
}

QString THorse::StatusInfo() const
{
    const QString category = AnimalCategoryText(m_data.AnimalCategory);
    switch (m_data.AnimalCategory) {
    case TAnimalCategory::acYoung:
        return QStringLiteral("%1 %2 %3. %4 %5 %6. %7 %8 kg")
            .arg(category, horsetexts::Geboren, birthDateText(m_data.BirthDate), horsetexts::Toename,
                 ShownNumber(m_data.LastWeightGain, 2), horsetexts::KgDag, horsetexts::VerwachtVolwassenGewicht,
                 ShownNumber(m_data.ExpectedAdultWeight, 0));
    case TAnimalCategory::acTraining: return category + QStringLiteral(". ") + AdultTrainingInfo();
    case TAnimalCategory::acPregnant:
        return QStringLiteral("%1 %2 %3. %4 %5")
            .arg(category, QStringLiteral(", "), QString::number(PregnancyMonth()), horsetexts::Maand,
                 AdultTrainingInfo());
    case TAnimalCategory::acLactating:
        return QStringLiteral("%1, %2. %3").arg(category, QString::number(LactationMonth()), horsetexts::Maand);
    default: return category;
    }
}

void THorse::GetHorseDescriptions(QStringList &lines, bool UpdateCurrentInfo) const
{
    const TAnimalCategory c = m_data.AnimalCategory;
    const QString category = AnimalCategoryText(c);
    lines << horsetexts::GegevensOver + QStringLiteral(" \"") + m_horseName + QStringLiteral("\" - ") +
                 longDate(clock().today());
    lines << BreedInfo();
    QString sex = SexText(m_data.Sex);
    if (c == TAnimalCategory::acPregnant || c == TAnimalCategory::acLactating)
        sex = category + QLatin1Char(' ') + sex;
    lines << sex + QStringLiteral(" - ") + category;
    if (c == TAnimalCategory::acYoung) {
        const int months = YoungHorseAgeInMonths();
        QString age;
        if (months < 25)
            age = QString::number(months) + QStringLiteral(". ") + horsetexts::Maand + QStringLiteral(", - ") +
                  FloatToFixedPadded(3, 0, AlderIDager(m_data.BirthDate, clock().today())) + QLatin1Char(' ') +
                  LowerFirst(horsetexts::Dagen);
        else
            age = QString::number(AdultAgeInYears(m_data.BirthDate)) + QLatin1Char(' ') + horsetexts::Jaar;
        if (!UpdateCurrentInfo && born(m_data.BirthDate))
            lines << horsetexts::Geboren + QLatin1Char(' ') + longDate(m_data.BirthDate) + QStringLiteral(" (") + age +
                         QLatin1Char(')');
        else if (!UpdateCurrentInfo)
            lines << horsetexts::Geboren + QLatin1Char(' ') + feedtexts::Onbekend;
        QString work = YoungHorseWorkIntensityText(m_data.YoungHorseWorkIntensity) + QLatin1Char(' ') +
                       horsexmltexts::ArbeidsOfTraining;
        if (m_data.YoungHorseWorkIntensity == TYoungHorseWorkIntensity::wiYoungZeroTraining && IsActiveHorse())
            work += QStringLiteral(", ") + LowerFirst(horsetexts::ActiefPaard);
        lines << work;
    } else if (!UpdateCurrentInfo && born(m_data.BirthDate)) {
        lines << horsetexts::Geboren + QStringLiteral(": ") + shortDate(m_data.BirthDate) + QStringLiteral(" (") +
                     QString::number(AdultAgeInYears(m_data.BirthDate)) + QLatin1Char(' ') + horsetexts::Jaar +
                     QLatin1Char(')');
    } else if (!UpdateCurrentInfo) {
        lines << horsetexts::Geboren + QStringLiteral(": ") + feedtexts::Onbekend;
    }
    lines << horsetexts::LichGewicht + QStringLiteral(" kg: ") + FloatToFixedPadded(4, 0, LastBodyWeight());
    if (c == TAnimalCategory::acYoung) {
        if (m_data.YoungHorseWeightGainRate == TYoungHorseWeightGainRate::wgFast)
            lines << horsetexts::Snel;
        lines << horsetexts::Toename + FloatToFixedPadded(5, 2, m_data.LastWeightGain) + QLatin1Char(' ') +
                     horsetexts::KgDag;
    }
    if (c == TAnimalCategory::acPregnant)
        lines << horsetexts::Dekdatum + QLatin1Char(' ') + longDate(m_data.MatingDate);
    if (c == TAnimalCategory::acLactating) {
        lines << horsetexts::Geboortedatum + QLatin1Char(' ') + longDate(m_data.PartusDate);
        if (m_data.MatingDate.isValid() && m_data.MatingDate > m_data.PartusDate)
            lines << horsetexts::Dekdatum + QLatin1Char(' ') + longDate(m_data.MatingDate);
    }
    if ((c == TAnimalCategory::acTraining || c == TAnimalCategory::acPregnant) && m_data.UserDefWorkFactor > 0 &&
        !IsActiveHorse())
        lines << AdultTrainingInfo();
    if (c != TAnimalCategory::acYoung && c != TAnimalCategory::acTraining && IsActiveHorse())
        lines << horsetexts::Actief;
    if (IsOnPasture())
        lines << GrazingInfo();
}

QList<int> THorse::feedNumbersTypeSorted() const
{
    QStringList ids;
    FeedList().GetFeedIDsTypeSortedAsStringList(ids);
    QList<int> numbers;
    for (const QString &id : ids)
        numbers << id.toInt();
    return numbers;
}

void THorse::GetHorseFeedingInfo(QStringList &lines) const
{
    if (FeedList().Count() == 0)
        return;
    lines << foundationtexts::Rantsoen + QLatin1Char(' ') + rationDate(FeedList().LastUpdated(), longDate);
    for (int number : feedNumbersTypeSorted())
        if (const FeedPtr feed = FeedList().GetFeed(number))
            lines << FloatToFixedPadded(8, 3, FeedList().GetKilo(number)) + QStringLiteral(" kg  ") + feed->FeedName();
    // What the ration delivers of energy and protein, each feed's kilos times its values as a
    // feed list takes the feed, under the setting's names and units, as the first model's list
    // gives it. This model computes no requirement, so no share of one follows the amount.
    lines << horsetexts::Levert + QStringLiteral(":");
    double delivered[2] = {0.0, 0.0};
    for (int number : FeedList().FeedNumbers())
        if (const FeedPtr feed = FeedList().GetFeed(number)) {
            const std::unique_ptr<TFor> listed = FeedAsListFeed(*feed);
            delivered[0] += FeedList().GetKilo(number) * listed->GetNutrientValue(QStringLiteral("Energy"));
            delivered[1] += FeedList().GetKilo(number) * listed->GetNutrientValue(QStringLiteral("Protein"));
        }
    for (int i = 0; i < 2; ++i)
        lines << NationalNutrientName(i) + QLatin1Char(' ') + FloatToFixedPadded(8, 1, delivered[i]).trimmed() +
                     QLatin1Char(' ') + NationalNutrientUnit(i);
}

// ---- HTML reports --------------------------------------------------------------------------

QString THorse::StatusInfoAsHTML(bool) const
{
    QString text;
    AddHtmlLine(text, HtmlTableBegin() + HtmlHeaderRowBegin());
    AddHtmlLine(text, QStringLiteral("<th width=\"30%\" align=\"left\">") + horsetexts::PaardenType +
                          QStringLiteral("</th>"));
    AddHtmlLine(text, QStringLiteral("<th width=\"70%\" align=\"left\">") + AnimalCategoryText(m_data.AnimalCategory) +
                          QStringLiteral("</th>"));
    AddHtmlLine(text, HtmlRowEnd());
    AddHtmlLine(text,
                QStringLiteral("<tr bgcolor=\"#FFFFFF\"><td>") + horsetexts::LichGewicht + QStringLiteral("</td>"));
    AddHtmlLine(text, QStringLiteral("<td>") + FloatToFixedPadded(5, 0, LastBodyWeight()) + QStringLiteral(" kg") +
                          QStringLiteral("</td></tr>"));
    AddHtmlLine(text, HtmlTableEnd());
    return text;
}

QString THorse::WeightDevelopmentGraphicAsHTML() const
{
    QStringList lines;
    lines << HtmlHeadWithStyle() << HtmlTitleBarWithRule(horsetexts::CurveLichaamsgewicht, m_horseName)
          << QStringLiteral("<font face=\"Arial\" size =\"2\"><b>") + horsetexts::AanmaakDatum + QLatin1Char(' ') +
                 shortDate(clock().today()) + QStringLiteral("</b>")
          << QStringLiteral("<br>") << StatusInfoAsHTML() << QStringLiteral("<br><br>")
          << QStringLiteral(
                 "<table table width=\"40%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td "
                 "bgcolor=\"#000000\"><table width=\"100%\"  border=\"0\" cellspacing=\"1\" cellpadding=\"3\">")
          << QStringLiteral("<tr bgcolor=\"#CCFFCC\" height=\"25\">")
          << QStringLiteral("<th width=\"50%\" align=\"center\">") + feedtexts::Datum + QStringLiteral("</th>")
          << QStringLiteral("<th width=\"50%\" align=\"center\">") + horsetexts::LichGewicht + QStringLiteral("</th>")
          << HtmlRowEnd();
    for (int i = 0; i < m_bodyWeights.Count(); ++i) {
        const TWeight *w = m_bodyWeights.GetWeight(i);
        lines << QStringLiteral("<tr bgcolor=\"#FFFFFF\">")
              << QStringLiteral("<td align=\"center\">") + shortDate(w->Date) + QStringLiteral("</td>")
              << QStringLiteral("<td align=\"center\">") + FloatToFixedPadded(5, 0, w->Weight) +
                     QStringLiteral("</td>");
    }
    lines << HtmlTableEnd() << QStringLiteral("<br><br>") << QStringLiteral("</body></html>");
    return lines.join(QStringLiteral("\r\n"));
}

Result<QString> THorse::WeightDevelopmentGraphicAsHTMLFile() const
{
    const QString page = PathHorseInfoFileName(5);
    if (page.isEmpty())
        return Fail(horsexmltexts::NoStable.arg(m_horseName));
    const QString pictureName = m_horseName + QLatin1Char('_') + horsetexts::LichGewicht + QStringLiteral(".jpg");
    const QString picture = QFileInfo(page).path() + QLatin1Char('/') + pictureName;
    QString html = WeightDevelopmentGraphicAsHTML();
    if (QFileInfo::exists(picture))
        html.insert(html.lastIndexOf(QStringLiteral("</body>")),
                    QStringLiteral(" <img src=\"") + pictureName.toHtmlEscaped() + QStringLiteral("\" > "));
    if (const Result<QString> written = WriteReportFile(page, html); !written)
        return Fail(written.error());
    return picture;
}

namespace {
QString emptyReportPage(const QString &title, const QString &horseName)
{
    return QStringList{HtmlHeadWithStyle(), HtmlTitleBarWithRule(title, horseName), QStringLiteral("<br>").repeated(18),
                       QStringLiteral("</body></html>")}
        .join(QStringLiteral("\r\n"));
}
}  // namespace

QString THorse::RequirementsAsHTML() const
{
    return emptyReportPage(horsetexts::Behoefte + QLatin1Char(' ') + shortDate(clock().today()), m_horseName);
}

Result<QString> THorse::RequirementsAsHTMLFile() const
{
    const QString path = PathHorseInfoFileName(3);
    qCDebug(lcHorseXml) << "PathHorseInfoFileName(HorseRequirementFile) =" << path;
    return WriteReportFile(path, RequirementsAsHTML());
}

QString THorse::ForplanAsHTML(bool) const
{
    return emptyReportPage(foundationtexts::Rantsoen + QLatin1Char(' ') + shortDate(clock().today()), m_horseName);
}

QString THorse::ForplanExtendedAsHTML(bool) const
{
    return emptyReportPage(foundationtexts::Rantsoen + QStringLiteral(" ForplanExtendedAsHTML ") +
                               shortDate(clock().today()),
                           m_horseName);
}

QString THorse::RationSimpleAsHTML() const
{
    BeregnBehov();
    const TAnimalCategory c = m_data.AnimalCategory;
    QString conclusion = AnimalCategoryText(c) + QStringLiteral(". ");
    if (c != TAnimalCategory::acYoung) {
        // An unknown birth date (none, or the stored form's day 0) gives no year of birth,
        // rather than 1899.
        const bool knownBirth = born(m_data.BirthDate);
        if (knownBirth)
            conclusion += horsetexts::Geboren + QLatin1Char(' ') + QString::number(m_data.BirthDate.year());
        if (c == TAnimalCategory::acMaintenance) {
            if (knownBirth)
                conclusion += QLatin1Char('.');
        } else {
            QString detail;
            if (c == TAnimalCategory::acTraining)
                detail = AdultTrainingInfo();
            else if (c == TAnimalCategory::acPregnant)
                detail = horsetexts::Dekdatum + QLatin1Char(' ') + shortDate(m_data.MatingDate);
            else if (c == TAnimalCategory::acLactating)
                detail = horsetexts::Geboortedatum + QLatin1Char(' ') + shortDate(m_data.PartusDate);
            conclusion += knownBirth ? QStringLiteral(", ") + LowerFirst(detail) : detail;
        }
    } else {
        conclusion += horsetexts::Geboortedatum + QLatin1Char(' ') + birthDateText(m_data.BirthDate) +
                      QStringLiteral(".  ") + YoungHorseWorkIntensityText(m_data.YoungHorseWorkIntensity);
        conclusion += m_data.YoungHorseWeightGainRate == TYoungHorseWeightGainRate::wgFast
                          ? QStringLiteral(", ") + horsetexts::Snel
                          : QStringLiteral(". ");
        if (m_data.YoungHorseWorkIntensity == TYoungHorseWorkIntensity::wiYoungZeroTraining && IsActiveHorse())
            conclusion += QStringLiteral("<, >") + horsetexts::Actief;
    }
    QString page = HtmlDocumentHeader() + QStringLiteral("<body>") +
                   QStringLiteral("<table id=\"overskrift\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\" "
                                  "style=\"width:100%;max-width:1000px;border:solid 0px #cccccc;padding:10px; "
                                  "margin-bottom: 0px;\">") +
                   QStringLiteral("<tr>") + QStringLiteral("<td class=\"tittel\"><h2>") + html(m_horseName) +
                   QStringLiteral("</h2></td>") + QStringLiteral("</tr><tr>") +
                   QStringLiteral("<td colspan=\"3\" class=\"konklusjon\"><h5>") + conclusion +
                   QStringLiteral("</h5></td>") + QStringLiteral("</tr>") + QStringLiteral("</table>") +
                   QStringLiteral("<br><h3>") + foundationtexts::Rantsoen + QLatin1Char(' ') +
                   rationDate(FeedList().LastUpdated(), shortDate) + QStringLiteral("</h3><hr>") +
                   // The cells are padded by 4, as on the first model's short ration page: with
                   // a padding of 1 the feed names, kilos and units run into each other.
                   QStringLiteral("<table id=\"rasjon\" cellpadding=\"4\" cellspacing=\"1\" border=\"0\" "
                                  "style=\"width:450px;max-width:450px !important;border:solid 0px #cccccc;"
                                  "padding:10px; margin-bottom: 0px;\">");
    for (int number : feedNumbersTypeSorted()) {
        const FeedPtr feed = FeedList().GetFeed(number);
        if (!feed)
            continue;
        const double kilo = FeedList().GetKilo(number);
        const bool grams = IsGramFeedType(feed->FeedType());
        const QString amount =
            grams ? FloatToFixedPadded(4, 0, kilo * 1000).trimmed() : FloatToFixedPadded(5, 1, kilo).trimmed();
        page += QStringLiteral("<tr><td class=\"ra left\">") + html(feed->FeedName()) +
                QStringLiteral("</td><td class=\"rb right\">") + amount +
                QStringLiteral("</td><td class=\"rc left\">") + (grams ? QStringLiteral("g") : QStringLiteral("kg")) +
                QStringLiteral("</td></tr>");
    }
    page += QStringLiteral("</table>") + QStringLiteral("</body></html>");
    return page;
}

Result<QString> THorse::LagRationSimpleAsHtmlFil() const
{
    return WriteReportFile(PathHorseInfoFileName(8), RationSimpleAsHTML());
}

QString THorse::mealAmountText(int feedNumber, int meal, int gramWidth, int kiloWidth, int kiloDecimals,
                               bool trimmed) const
{
    const TFeedInfo *info = FeedList().GetInfo(feedNumber);
    const FeedPtr feed = FeedList().GetFeed(feedNumber);
    if (!info || !feed || meal < 0 || meal >= int(info->TempMealAllocations.size()))
        return QString();
    const double kilo = info->TempMealAllocations[size_t(meal)];
    if (kilo == 0)
        return QString();
    const QString text = IsGramFeedType(feed->FeedType()) ? FloatToFixedPadded(gramWidth, 0, kilo * 1000)
                                                          : FloatToFixedPadded(kiloWidth, kiloDecimals, kilo);
    return trimmed ? text.trimmed() : text;
}

void THorse::MealChartAsXML(QStringList &lines) const
{
    lines << QStringLiteral(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"><style "
        "type=\"text/css\"><--table {border: 1px solid #000000; background-color:#FFFFFF;}th{font-family:Arial; "
        "font-size:10points; }td{ font-family:Arial; font-size:36points;}.Head18{font-family:Arial; font-size:18pt; "
        "font-weight:bold;}.Head36{font-family:Arial;font-size:30pt;font-weight:bold;text-align:center;}.Time{font-"
        "family:Arial; font-size:24pt; font-weight:bold; text-align: center; padding-left:0px;}.For{font-family:Arial; "
        "font-size:24pt; font-weight: bold; text-align: left; padding-left:2px;}--></style></head><body "
        "bgcolor=\"#FFFFFF\">");
    lines << QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">")
          << QStringLiteral("<tr>")
          << QStringLiteral("<td width= \"70%\"><span class=\"Head36\">") + html(m_horseName) +
                 QStringLiteral("</span></td>")
          << QStringLiteral("<td align=\"right\" class=\"Head18\">") + shortDate(clock().today()) +
                 QStringLiteral("</td>")
          << QStringLiteral("</tr>") << QStringLiteral("<tr><td colspan=\"2\"><hr size=\"2\" noshade></td></tr>")
          << QStringLiteral("</table>");
    lines << HtmlTableBegin() << QStringLiteral("<tr bgcolor=\"#CCFFCC\" height=\"25\" class=\"Time\">")
          << QStringLiteral("<th width=\"50%\" align=\"left\">") + UpperFirst(horsexmltexts::Voeders) +
                 QStringLiteral("</th>");
    for (int i = 0; i < m_numberOfMeals && i < m_mealHours.size(); ++i) {
        if (m_mealHours.at(i).trimmed() != QLatin1String("0"))
            lines << QStringLiteral("<th>") + mealTime(m_mealHours, i) + QStringLiteral("</th>");
        else
            lines << QStringLiteral("<th align=\"center\">#") + QString::number(i + 1) + QStringLiteral("</th>");
    }
    lines << QStringLiteral("</tr>");
    FeedList().SetTempMealAllocations();
    for (int number : feedNumbersTypeSorted()) {
        const FeedPtr feed = FeedList().GetFeed(number);
        if (!feed || feed->FeedType() == TFeedType::pasture)
            continue;
        lines << QStringLiteral("<tr bgcolor=\"#FFFFFF\" class=\"Head36\">")
              << QStringLiteral("<td class=\"For\">") + html(feed->FeedName().left(35).trimmed()) +
                     QStringLiteral("</td>");
        const bool grams = IsGramFeedType(feed->FeedType());
        for (int j = 0; j < m_numberOfMeals; ++j) {
            QString amount = mealAmountText(number, j, 5, 5, 1, false);
            if (amount.isEmpty())
                amount = QStringLiteral("&nbsp");
            else if (grams)
                amount += QLatin1Char('g');
            lines << QStringLiteral("<td >") + amount + QStringLiteral("</td>");
        }
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("<tr bgcolor=#FFFFFF><td colspan=") + QString::number(m_numberOfMeals + 1) +
                 QStringLiteral(" class=\"Head18\">") + horsetexts::HoeveelheidInKg + QStringLiteral("</td></tr>");
    lines << HtmlTableEnd() << ReportHeaderBlock(false) << QStringLiteral("</body></html>");
}

Result<QString> THorse::LagFortavleAsHtmlFil() const
{
    QStringList lines;
    MealChartAsXML(lines);
    return WriteReportFile(PathHorseInfoFileName(4), lines.join(QStringLiteral("\r\n")));
}

// ---- Meal chart as a picture --------------------------------------------------------------

bool THorse::DrawMealchart(QImage &image) const
{
    if (m_numberOfMeals <= 0 || image.isNull())
        return false;
    const int width = image.width();
    const int height = image.height();
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    auto x = [&](double f) { return round(width * f); };
    auto y = [&](double f) { return round(height * (0.25 + f)); };
    const int rows = FeedList().Count() + 1;
    const int columns = m_numberOfMeals;
    const double rh = rows > 5 ? 0.65 / rows : 0.13;
    const double cw = 0.13;
    p.drawLine(x(0), y(rows * rh), x(columns * cw), y(rows * rh));
    for (int i = 1; i <= rows; ++i)
        p.drawLine(x(0), y(i * rh), x(1), y(i * rh));
    for (int j = 0; j <= columns; ++j)
        p.drawLine(x(j * cw), y(0), x(j * cw), y(0.65));

    auto centred = [&](const QString &text, int column, double row) {
        const QFontMetrics metrics(p.font());
        const double textWidth = double(metrics.horizontalAdvance(text)) / width;
        p.drawText(x((cw - textWidth) / 2 + cw * column), y(0.2 * rh + row * rh) + metrics.ascent(), text);
    };
    font.setPixelSize(std::max(1, round(height * 0.6 * rh)));
    p.setFont(font);
    for (int j = 0; j < columns; ++j)
        centred(mealTime(m_mealHours, j), j, 0);
    FeedList().SetTempMealAllocations();
    const QList<int> numbers = feedNumbersTypeSorted();
    for (int k = 0; k < numbers.size(); ++k) {
        const FeedPtr feed = FeedList().GetFeed(numbers.at(k));
        if (!feed || feed->FeedType() == TFeedType::pasture)
            continue;
        for (int j = 0; j < columns; ++j)
            centred(mealAmountText(numbers.at(k), j, 5, 6, 2, true), j, k + 1);
    }

    const int hWidth = QFontMetrics(p.font()).horizontalAdvance(QLatin1Char('H'));
    p.drawRoundedRect(QRect(0, 0, width, round(height * 0.2)), 10, 10, Qt::AbsoluteSize);
    font.setPixelSize(std::max(1, round(height * 0.2 * 0.5)));
    p.setFont(font);
    p.drawText(hWidth, round(height * 0.2 / 2 - QFontMetrics(font).height() / 2.0) + QFontMetrics(font).ascent(),
               m_horseName);
    p.drawRoundedRect(QRect(0, round(height - height * 0.08), width, round(height * 0.08)), 10, 10, Qt::AbsoluteSize);
    font.setPixelSize(std::max(1, round(height * 0.08 * 0.6)));
    p.setFont(font);
    const QFontMetrics footer(font);
    const int footerY = round(height - 0.08 * height + footer.height() / 2.0) + footer.ascent() / 2;
    p.drawText(hWidth, footerY, shortDate(clock().today()));
    QString consultant = foundationtexts::Voedingsspecialist + QStringLiteral(": ");
    if (const TPreferences *pr = prefs())
        consultant += pr->KonsulentNavn() + QStringLiteral(", ") + pr->FirmaInfoTekst();
    p.drawText(width - hWidth - footer.horizontalAdvance(consultant), footerY, consultant);

    const QImage picture = HorsePictureImage(ActiveImageFileName());
    if (!picture.isNull() && picture.height() > 0) {
        const int top = round(height * 0.011);
        const int right = round(width - width * 0.01);
        const int bottom = round(height * 0.18 + top);
        const int left = round(right - double(picture.width()) / picture.height() * (bottom - top));
        p.drawImage(QRect(QPoint(left, top), QPoint(right, bottom)), picture);
    }
    return true;
}

bool THorse::PaintMealchartPage(QPainter &p, int PW, int PH) const
{
    if (m_numberOfMeals <= 0 || PW <= 0 || PH <= 0)
        return false;
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    p.setPen(QPen(Qt::black, 5, Qt::SolidLine));
    const int rows = FeedList().Count() + 1;
    const int columns = m_numberOfMeals;
    const double rh = rows > 5 ? 0.65 / rows : 0.13;
    const double cw = double(PW / 2) / columns;
    auto y = [&](double f) { return round(PH * (0.25 + f)); };
    p.drawLine(0, y(0), PW, y(0));
    for (int i = 1; i <= rows; ++i)
        p.drawLine(0, y(i * rh), PW, y(i * rh));
    for (int j = 0; j <= columns; ++j)
        p.drawLine(round(j * cw), y(0), round(j * cw), y(0.65));
    font.setPixelSize(std::max(1, columns < 5 ? round(PH * 0.5 * rh) : round(rh * PH * 0.4)));
    p.setFont(font);
    auto centred = [&](const QString &text, int column, double row) {
        const QFontMetrics metrics(p.font());
        p.drawText(round((cw - metrics.horizontalAdvance(text)) / 2 + cw * column),
                   y(0.2 * rh + row * rh) + metrics.ascent(), text);
    };
    for (int j = 0; j < columns; ++j)
        centred(mealTime(m_mealHours, j), j, 0);
    font.setPixelSize(std::max(1, round(PH * 0.4 * rh)));
    p.setFont(font);
    FeedList().SetTempMealAllocations();
    const QList<int> numbers = feedNumbersTypeSorted();
    for (int k = 0; k < numbers.size(); ++k) {
        const FeedPtr feed = FeedList().GetFeed(numbers.at(k));
        if (!feed)
            continue;
        if (feed->FeedType() != TFeedType::pasture)
            for (int j = 0; j < columns; ++j)
                centred(mealAmountText(numbers.at(k), j, 5, 6, 2, true), j, k + 1);
        const QString label =
            (IsGramFeedType(feed->FeedType()) ? QStringLiteral("g ") : QStringLiteral("kg ")) + feed->FeedName();
        p.drawText(round(cw * 0.2 + cw * columns), y(0.2 * rh + (k + 1) * rh) + QFontMetrics(p.font()).ascent(), label);
    }
    const int hWidth = QFontMetrics(p.font()).horizontalAdvance(QLatin1Char('H'));
    p.drawRoundedRect(QRect(0, 0, PW, round(PH * 0.2)), 50, 50, Qt::AbsoluteSize);
    font.setPixelSize(std::max(1, round(PH * 0.2 * 0.5)));
    p.setFont(font);
    p.drawText(hWidth, round(0.2 * PH / 2 - QFontMetrics(font).height() / 2.0) + QFontMetrics(font).ascent(),
               m_horseName);
    p.drawRoundedRect(QRect(0, round(PH - PH * 0.08), PW, round(PH * 0.08)), 50, 50, Qt::AbsoluteSize);
    font.setPixelSize(std::max(1, round(0.08 * PH * 0.4)));
    p.setFont(font);
    // The printed chart names the program's user, as the first model's does.
    QString footer = foundationtexts::Rantsoen + QLatin1Char(' ') + shortDate(clock().today()) + QStringLiteral(". ") +
                     foundationtexts::Voedingsspecialist + QStringLiteral(": ") + MealchartUserName() +
                     QStringLiteral(", ");
    if (const TPreferences *pr = prefs())
        footer += pr->FirmaInfoTekst();
    p.drawText(hWidth, round(PH * 0.08 * 0.25 + PH * 0.92) + QFontMetrics(font).ascent(), footer);
    const QString logoFile = TPreferences::ResourcesDirectory() + QString(mealwords::PrintLogo);
    QImage logo;
    if (QFileInfo(logoFile).isFile() && logo.load(logoFile) && logo.height() > 0) {
        const int top = round(PH * 0.01 + PH * 0.92);
        const int right = round(PW - PW * 0.01);
        const int bottom = round(PH - PH * 0.01);
        const int left = round(right - double(logo.width()) / logo.height() * (bottom - top));
        p.drawImage(QRect(QPoint(left, top), QPoint(right, bottom)), logo);
    }
    const QImage picture = HorsePictureImage(ActiveImageFileName());
    if (!picture.isNull() && picture.height() > 0) {
        const int top = round(PH * 0.02);
        const int right = round(PW - PW * 0.015);
        const int bottom = round(PW * 0.2 + top);
        const int left = round(right - double(picture.width()) / picture.height() * (bottom - top));
        p.drawImage(QRect(QPoint(left, top), QPoint(right, bottom)), picture);
    }
    return true;
}

void THorse::DrawGraphicRationImage()
{
    BeregnBehov();
    m_bmpNutrientGraphics = QImage(481, 458, QImage::Format_RGB32);
    m_bmpNutrientGraphics.fill(Qt::white);
    QPainter p(&m_bmpNutrientGraphics);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSize(8);
    p.setFont(font);
    const int L = 40, R = 460, T = 60, B = 440, W = R - L;
    p.setPen(QPen(Qt::blue, 1));
    const QFontMetrics metrics(font);
    auto label = [&](const QString &text, int xPos) {
        p.drawText(xPos - metrics.horizontalAdvance(text) / 2, T - 40, text);
        p.drawLine(xPos, T - 25, xPos, T - 20);
    };
    label(QStringLiteral("0%"), L);
    label(QStringLiteral("50%"), L + round(W * 0.25));
    label(QStringLiteral("100%"), L + round(W * 0.5));
    p.drawLine(L, T - 20, R, T - 20);
    p.drawLine(L, B, R, B);
    for (int i = 2; i <= 10; ++i) {
        const int xPos = round(std::log10(double(i)) * round(W * 0.5)) + round(W * 0.5) + L;
        p.drawLine(xPos, T - 25, xPos, T - 20);
        if (i == 2 || i == 5 || i == 10) {
            label(QString::number(i * 100) + QLatin1Char('%'), xPos);
            p.setPen(QPen(Qt::blue, 1, Qt::DotLine));
            p.drawLine(xPos, T - 25, xPos, B);
            p.setPen(QPen(Qt::blue, 1));
        }
    }
    p.drawLine(L, T - 25, L, B);
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(L + round(W * 0.5), T - 20, L + round(W * 0.5), B);
}

QString THorse::TestReport() const
{
    QStringList lines{QStringLiteral("TESTREPORT ") + m_horseName, QStringLiteral("HorseOwner = ") + m_horseOwner,
                      QStringLiteral("FeedList = ") + QString::number(FeedList().Count())};
    lines << m_bodyWeights.TestReport() << m_breed.TestReport() << m_data.TestReport();
    return lines.join(QStringLiteral("\r\n"));
}

void THorse::TestReport(QStringList &lines) const
{
    lines << QStringLiteral("TESTREPORT ") + m_horseName << QStringLiteral("HorseOwner = ") + m_horseOwner
          << QStringLiteral("FeedList = ") + QString::number(FeedList().Count());
    m_bodyWeights.TestReport(lines);
    m_breed.TestReport(lines);
    m_data.TestReport(lines);
}

}  // namespace havrion
