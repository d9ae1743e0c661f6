#pragma once
// The rules of the two energy and protein pages of the preferences dialog: which settings
// the requirement page offers, which country line and list items show a setting, how the
// fields become a setting again, new names, and the question before the setting in force
// changes. Items map to settings by their index, and a country line to a country by its
// exact leading number.

#include <QList>
#include <QString>
#include <QStringList>

#include "foundation/enproobj.h"

namespace havrion {

// The settings of the list that the requirement page offers for the country (the program's
// language number): those of that country; for country 99 only those whose calculation is
// not NRC 2007. In list order.
QList<TEnergyProteinObj *> RequirementSystemChoices(const TEnProList &list, int languageNo);
// The countries whose settings the requirement page offers: the program's language number,
// and the country the national file takes its settings from (EPCountryOfNationalFile) when
// that is another. These are the countries the start chooses the setting in force from, so
// the setting it puts in force is always one of the choices (the C locale's "ENU.INI" puts a
// setting of country 1 in force under language number 44).
QList<int> RequirementSystemCountries(int languageNo, const QString &nationalIniFileName);
// The settings of those countries, each by the rule above, in list order.
QList<TEnergyProteinObj *> RequirementSystemChoices(const TEnProList &list, int languageNo,
                                                    const QString &nationalIniFileName);
// The index among the choices of the setting in force (by its short description); -1 when
// none shows it.
int RequirementSystemIndexOf(const QList<TEnergyProteinObj *> &choices, const TEnergyProteinObj *inForce);
// The question before the setting in force changes, by the program's language number.
QString ChangeEnergySystemQuestion(int languageNo);
// The help lines of the requirement page, by the program's language number (CR between lines).
QString ChangeEnergySystemHelp(int languageNo);

// The leading number of a country line ("47 Norge": 47); 0 when it is no whole number.
int CountryNumberOfLine(const QString &line);
// The line of the country list that shows the country: the last whose leading number is
// exactly that country (country 0: the language number); 0 when none.
int CountryLineIndex(const QStringList &countryLines, int countryNo, int languageNo);

// The values of the page's fields.
struct EPFields {
    QString name;
    int countryLine = 0;
    int basis = 0;        // energy basis index: DE, ME, NE
    int unit = 0;         // MCal, MJ, feed unit
    int calculation = 0;  // NRC2007, EURO, DUTCH, GfE2014
    int protein = 0;      // CP, DCP
    QString factor;       // width 7, two decimals
};
EPFields FieldsOfSetting(const TEnergyProteinObj &setting, const QStringList &countryLines, int languageNo);
// Takes the fields into the setting; a factor that does not read as a number above 0
// (after its first "," became ".") leaves the factor as it was.
void SettingFromFields(TEnergyProteinObj &setting, const EPFields &fields, const QStringList &countryLines);

// "My Object1", and while a name of the list equals the candidate, "My Object" + the
// candidate's number plus 1: never a name the list holds.
QString NewSettingName(const QStringList &names);
// True when a setting other than the one at index `self` has that name.
bool SettingNameTakenByOther(const TEnProList &list, int self, const QString &name);

}  // namespace havrion
