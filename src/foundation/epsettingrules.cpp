/*
 * Turns energy and protein settings into what a preferences page shows and back again, without
 * touching any widget. One group filters a setting list by country and finds the setting in force
 * among the results; another supplies question and help texts by language number. FieldsOfSetting
 * and SettingFromFields are the two directions of one mapping, so their index and country line
 * conventions must change together. Both need the same countryLines, since a line is stored only
 * as its position. No state is kept between calls.
 */
#include "foundation/epsettingrules.h"

#include "foundation/foundationtexts.h"
#include "foundation/textroutines.h"

namespace havrion {

// The result holds the list's own pointers, not copies, so it must not outlive the settings in
// that list.
QList<TEnergyProteinObj *> RequirementSystemChoices(const TEnProList &list, int languageNo)
{
    QList<TEnergyProteinObj *> choices;
    for (TEnergyProteinObj *setting : list.Liste()) {
        if (setting->CountryNo() != languageNo)
            continue;
        if (languageNo == 99 && setting->Energiberegning() == TEnergyCalculation::nrc2007)
            continue;
        choices.append(setting);
    }
    return choices;
}

QList<int> RequirementSystemCountries(int languageNo, const QString &nationalIniFileName)
{
    QList<int> countries{languageNo};
    // The language number stays first, and the file's country is added only when it differs, so
    // the result has one or two entries and no duplicate.
    const int fileCountry = EPCountryOfNationalFile(languageNo, nationalIniFileName);
    if (fileCountry != languageNo)
        countries.append(fileCountry);
    return countries;
}

QList<TEnergyProteinObj *> RequirementSystemChoices(const TEnProList &list, int languageNo,
                                                    const QString &nationalIniFileName)
{
    const QList<int> countries = RequirementSystemCountries(languageNo, nationalIniFileName);
    QList<TEnergyProteinObj *> choices;
    for (TEnergyProteinObj *setting : list.Liste()) {
        const int country = setting->CountryNo();
        if (!countries.contains(country))
            continue;
        // Tests the setting's own country, not the language number: with countries 44 and 99, an
        // nrc2007 setting of 44 is kept while one of 99 is dropped.
        if (country == 99 && setting->Energiberegning() == TEnergyCalculation::nrc2007)
            continue;
        choices.append(setting);
    }
    return choices;
}

int RequirementSystemIndexOf(const QList<TEnergyProteinObj *> &choices, const TEnergyProteinObj *inForce)
{
    if (!inForce)
        return -1;
    // Compares descriptions rather than pointers, so a separate object with the same description
    // is still found. When several choices share it, the first wins.
    const QString wanted = inForce->EPObjectShortDescriptionString();
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i]->EPObjectShortDescriptionString() == wanted)
            return i;
    return -1;
}

QString ChangeEnergySystemQuestion(int languageNo)
{
    switch (languageNo) {
    case 45: return QStringLiteral("Skifte energiberegningssystem nu?");
    case 46: return QStringLiteral("Ändra energibäräkningsmetod och uppdatera foderlistor och hästar nu?");
    case 47: return QStringLiteral("Skifte energiberegningssystem og oppdater fôrlister og hester nå?");
    default: return QStringLiteral("Proceed to change energy system and update feedlists and horses now?");
    }
}

QString ChangeEnergySystemHelp(int languageNo)
{
    QStringList lines;
    switch (languageNo) {
    case 45:
        lines = {QStringLiteral("VIKTIG INFORMATION NÅR DU SKIFTER ENERGIBEREGNINGSSYSTEM!"),
                 QStringLiteral("Læs om konsekvenserne ved at skifte system ved at klikke"),
                 QStringLiteral("på Knappen? inden du skifter system")};
        break;
    case 46:
        lines = {QStringLiteral("VIKTIGT ATT VETA INNAN DU BYTER ENERGIBËRÄKNINGSMETOD!"),
                 QStringLiteral("Läs vad som händer när du byter mellan det Europeiska systemet (Svensk norm)"),
                 QStringLiteral("och NRC2007 genom att klicka ? knappen")};
        break;
    case 47:
        lines = {QStringLiteral("VIKTIG INFORMASJON NÅR DU BYTTER ENERGIBEREGNINGSSYSTEM!"),
                 QStringLiteral("Les om konsekvensene av å bytte system ved å klikke"),
                 QStringLiteral("på ? knappen før du bytter")};
        break;
    default:
        lines = {QStringLiteral("IMPORTANT WHEN CHANGING SYSTEM FOR ENERGY REQUIREMNT CALCULATION!"),
                 QStringLiteral("Click the ? button to read more about the effects of moving between NRC2007"),
                 QStringLiteral("and the Euroepan system before you proceed")};
    }
    return lines.join(QLatin1Char('\r'));
}

// Without a blank the whole line is read, so "47" gives 47. A line that starts with a blank leaves
// nothing to read and gives 0.
int CountryNumberOfLine(const QString &line)
{
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    bool ok = false;
    const int number = (blank < 0 ? line : line.left(blank)).trimmed().toInt(&ok);
    return ok ? number : 0;
}

int CountryLineIndex(const QStringList &countryLines, int countryNo, int languageNo)
{
    // Country 0 falls back to the language number, so a setting stored without a country shows the
    // line of the program's own country.
    const int wanted = countryNo == 0 ? languageNo : countryNo;
    int found = 0;
    for (int i = 0; i < countryLines.size(); ++i) {
        const QString &line = countryLines[i];
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        bool ok = false;
        const int number = (blank < 0 ? line : line.left(blank)).trimmed().toInt(&ok);
        // The whole number must match, so country 4 does not pick "47 Norge". A blank after the
        // number is required as well. The loop runs on after a hit, which lets a later line
        // replace an earlier one.
        if (ok && blank > 0 && number == wanted)
            found = i;
    }
    return found;
}

EPFields FieldsOfSetting(const TEnergyProteinObj &setting, const QStringList &countryLines, int languageNo)
{
    EPFields f;
    f.name = setting.Navn();
    f.countryLine = CountryLineIndex(countryLines, setting.CountryNo(), languageNo);
    // The casts make the enumerator order the item order on the page; reordering an enumeration
    // would shift what each item means.
    f.basis = int(setting.EnergiBasis());
    f.unit = int(setting.EnergiEnhet());
    f.calculation = int(setting.Energiberegning());
    f.protein = int(setting.ProteinBeregning());
    f.factor = FloatToFixedPadded(7, 2, setting.EnergiFaktor());
    return f;
}

void SettingFromFields(TEnergyProteinObj &setting, const EPFields &fields, const QStringList &countryLines)
{
    setting.SetNavn(fields.name);
    // A line index outside the list stores country 0, which CountryLineIndex later shows as the
    // language number's line.
    setting.SetCountryNo(fields.countryLine >= 0 && fields.countryLine < countryLines.size()
                             ? CountryNumberOfLine(countryLines[fields.countryLine])
                             : 0);
    // Clamping keeps each cast within its enumeration: -1 becomes the first member, and a unit of
    // 5 becomes 2 (fe). The upper bounds must follow when a member is added.
    setting.SetEnergiBasis(TEnergyBasis(qBound(0, fields.basis, 2)));
    setting.SetEnergiEnhet(TEnergyUnit(qBound(0, fields.unit, 2)));
    setting.SetEnergiberegning(TEnergyCalculation(qBound(0, fields.calculation, 3)));
    setting.SetProteinBeregning(TProteinCalculationSystem(qBound(0, fields.protein, 1)));
    QString factor = fields.factor.trimmed();
    const qsizetype comma = factor.indexOf(QLatin1Char(','));
    if (comma >= 0)
        factor[comma] = QLatin1Char('.');
    bool ok = false;
    const double value = factor.toDouble(&ok);
    if (ok)
        setting.SetEnergiFaktor(value);  // refuses 0 and below itself
}

// With "My Object2" and "My Object1" taken, the candidate goes from 1 to 2 to 3 whatever their
// order. The number rises on each pass, so a finite list ends the loop.
QString NewSettingName(const QStringList &names)
{
    QString candidate = foundationtexts::MyObject + QLatin1Char('1');
    // Walking the names once can end on a name taken earlier in the list; walk until none is.
    while (names.contains(candidate))
        candidate =
            foundationtexts::MyObject + QString::number(candidate.mid(foundationtexts::MyObject.size()).toInt() + 1);
    return candidate;
}

bool SettingNameTakenByOther(const TEnProList &list, int self, const QString &name)
{
    // Skipping self lets a setting keep its own name. A self of -1 matches no index, so every
    // setting is then compared. The comparison is case-sensitive.
    for (int i = 0; i < list.AntallObjekter(); ++i)
        if (i != self && list.GetEPObj(i)->Navn() == name)
            return true;
    return false;
}

}  // namespace havrion
