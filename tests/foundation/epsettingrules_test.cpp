#include <gtest/gtest.h>

#include <QFileInfo>
#include <vector>

#include "foundation/enproobj.h"
#include "foundation/epsettingrules.h"
#include "foundation/nationaltables.h"
#include "platform/knownfolders.h"
#include "support/localescope.h"

namespace havrion {
namespace {

TEnergyProteinObj *setting(const char *name, int country, TEnergyCalculation calc, double factor = 1.0)
{
    auto *s = new TEnergyProteinObj;
    s->SetNavn(QString::fromUtf8(name));
    s->SetCountryNo(country);
    s->SetEnergiberegning(calc);
    s->SetEnergiFaktor(factor);
    return s;
}

const QStringList kCountries = {QStringLiteral("1 USA"),        QStringLiteral("4 Testland"),
                                QStringLiteral("31 Nederland"), QStringLiteral("44 United Kingdom"),
                                QStringLiteral("45 Danmark"),   QStringLiteral("47 Norge"),
                                QStringLiteral("99 Europe")};

struct CountryCase {
    int country;
    int language;
    int line;
};

class CountryLine : public ::testing::TestWithParam<CountryCase> {};

TEST_P(CountryLine, IsFoundByTheExactNumber)
{
    EXPECT_EQ(CountryLineIndex(kCountries, GetParam().country, GetParam().language), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Numbers, CountryLine,
                         ::testing::Values(CountryCase{4, 31, 1},  // not 44 or 45
                                           CountryCase{44, 31, 3}, CountryCase{45, 31, 4},
                                           CountryCase{0, 47, 5},  // country 0: the language's line
                                           CountryCase{1, 31, 0}, CountryCase{7, 31, 0},  // none: line 0
                                           CountryCase{99, 31, 6}));

TEST(CountryLine, TheNumberOfALineIsItsLeadingWholeNumber)
{
    EXPECT_EQ(CountryNumberOfLine(QStringLiteral("45 Danmark")), 45);
    EXPECT_EQ(CountryNumberOfLine(QStringLiteral("Danmark")), 0);
    EXPECT_EQ(CountryNumberOfLine(QStringLiteral("47")), 47);
    EXPECT_EQ(CountryNumberOfLine(QString()), 0);
}

class EPSettingRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.Add(setting("NL NRC", 31, TEnergyCalculation::nrc2007));
        list.Add(setting("NL Dutch", 31, TEnergyCalculation::dutch));
        list.Add(setting("DK Euro", 45, TEnergyCalculation::fransk));
        list.Add(setting("EU NRC", 99, TEnergyCalculation::nrc2007));
        list.Add(setting("EU GfE", 99, TEnergyCalculation::gfe2014));
        list.Add(setting("Country 4", 4, TEnergyCalculation::nrc2007));
    }
    TEnProList list;
};

TEST_F(EPSettingRules, TheRequirementPageOffersTheCountrysSettings)
{
    const auto nl = RequirementSystemChoices(list, 31);
    ASSERT_EQ(nl.size(), 2);
    EXPECT_EQ(nl[0]->Navn(), QStringLiteral("NL NRC"));
    EXPECT_EQ(nl[1]->Navn(), QStringLiteral("NL Dutch"));
    // Country 99 leaves NRC 2007 out.
    const auto eu = RequirementSystemChoices(list, 99);
    ASSERT_EQ(eu.size(), 1);
    EXPECT_EQ(eu[0]->Navn(), QStringLiteral("EU GfE"));
    // Country 4 is not 44 or 45.
    ASSERT_EQ(RequirementSystemChoices(list, 4).size(), 1);
    EXPECT_EQ(RequirementSystemChoices(list, 4)[0]->Navn(), QStringLiteral("Country 4"));
}

TEST_F(EPSettingRules, TheSettingInForceIsSelectedByItsDescription)
{
    const auto nl = RequirementSystemChoices(list, 31);
    const auto inForce = nl[1]->Copy();
    EXPECT_EQ(RequirementSystemIndexOf(nl, inForce.get()), 1);
    EXPECT_EQ(RequirementSystemIndexOf(nl, list.GetEPObj(2)), -1);
    EXPECT_EQ(RequirementSystemIndexOf(nl, nullptr), -1);
}

TEST_F(EPSettingRules, FieldsShowASettingByIndexAndReadBackTheSame)
{
    const test::LocaleScope english{QLocale::c()};
    TEnergyProteinObj *dk = list.GetEPObj(2);
    dk->SetEnergiBasis(TEnergyBasis::NE);
    dk->SetEnergiEnhet(TEnergyUnit::fe);
    dk->SetProteinBeregning(TProteinCalculationSystem::DCP);
    dk->SetEnergiFaktor(0.9);
    const EPFields f = FieldsOfSetting(*dk, kCountries, 31);
    EXPECT_EQ(f.countryLine, 4);
    EXPECT_EQ(f.basis, 2);
    EXPECT_EQ(f.unit, 2);
    EXPECT_EQ(f.calculation, 1);
    EXPECT_EQ(f.protein, 1);
    EXPECT_EQ(f.factor.trimmed(), QStringLiteral("0.90"));
    TEnergyProteinObj copy;
    SettingFromFields(copy, f, kCountries);
    EXPECT_EQ(copy.Navn(), dk->Navn());
    EXPECT_EQ(copy.CountryNo(), 45);
    EXPECT_EQ(copy.GenerateEPString(), dk->GenerateEPString());
}

struct FactorCase {
    const char *text;
    double expected;
};

class FactorText : public ::testing::TestWithParam<FactorCase> {};

TEST_P(FactorText, IsReadWithACommaOrKeepsTheOldFactor)
{
    TEnergyProteinObj s;
    s.SetEnergiFaktor(1.5);
    EPFields f = FieldsOfSetting(s, kCountries, 31);
    f.factor = QString::fromUtf8(GetParam().text);
    SettingFromFields(s, f, kCountries);
    EXPECT_DOUBLE_EQ(s.EnergiFaktor(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, FactorText,
                         ::testing::Values(FactorCase{"0,85", 0.85}, FactorCase{"  1.20", 1.2}, FactorCase{"abc", 1.5},
                                           FactorCase{"0", 1.5}, FactorCase{"", 1.5}));

TEST(NewSettingName, CountsUpPastTheNamesOfTheList)
{
    EXPECT_EQ(NewSettingName({}), QStringLiteral("My Object1"));
    EXPECT_EQ(NewSettingName({QStringLiteral("My Object1")}), QStringLiteral("My Object2"));
    EXPECT_EQ(NewSettingName({QStringLiteral("My Object1"), QStringLiteral("My Object2")}),
              QStringLiteral("My Object3"));
    // Whatever the order of the names, the new one is none of them.
    EXPECT_EQ(NewSettingName({QStringLiteral("My Object2"), QStringLiteral("My Object1")}),
              QStringLiteral("My Object3"));
}

TEST_F(EPSettingRules, ANameIsTakenOnlyByAnotherSetting)
{
    EXPECT_TRUE(SettingNameTakenByOther(list, 0, QStringLiteral("NL Dutch")));
    EXPECT_FALSE(SettingNameTakenByOther(list, 1, QStringLiteral("NL Dutch")));
    EXPECT_FALSE(SettingNameTakenByOther(list, 0, QStringLiteral("Nieuw")));
}

TEST(ChangeEnergySystem, TheQuestionAndHelpFollowTheLanguage)
{
    EXPECT_EQ(ChangeEnergySystemQuestion(45), QStringLiteral("Skifte energiberegningssystem nu?"));
    EXPECT_EQ(ChangeEnergySystemQuestion(31),
              QStringLiteral("Proceed to change energy system and update feedlists and horses now?"));
    EXPECT_EQ(ChangeEnergySystemHelp(47).count(QLatin1Char('\r')), 2);
    EXPECT_TRUE(ChangeEnergySystemHelp(31).startsWith(QStringLiteral("IMPORTANT WHEN")));
}

TEST_F(EPSettingRules, TheNationalFilesCountryJoinsTheLanguagesChoices)
{
    list.Add(setting("US NRC", 1, TEnergyCalculation::nrc2007));
    list.Add(setting("UK NRC", 44, TEnergyCalculation::nrc2007));
    list.Add(setting("US Euro", 1, TEnergyCalculation::fransk));
    EXPECT_EQ(RequirementSystemCountries(44, QStringLiteral("enu.ini")), (QList<int>{44, 1}));
    EXPECT_EQ(RequirementSystemCountries(44, QStringLiteral("eng.ini")), (QList<int>{44}));
    EXPECT_EQ(RequirementSystemCountries(31, QStringLiteral("nld.ini")), (QList<int>{31}));
    const auto us = RequirementSystemChoices(list, 44, QStringLiteral("enu.ini"));
    ASSERT_EQ(us.size(), 3);  // in list order
    EXPECT_EQ(us[0]->Navn(), QStringLiteral("US NRC"));
    EXPECT_EQ(us[1]->Navn(), QStringLiteral("UK NRC"));
    EXPECT_EQ(us[2]->Navn(), QStringLiteral("US Euro"));
    ASSERT_EQ(RequirementSystemChoices(list, 44, QStringLiteral("eng.ini")).size(), 1);
    // The file's country alone leaves country 99's NRC 2007 out as well.
    EXPECT_EQ(RequirementSystemChoices(list, 31, QStringLiteral("nld.ini")), RequirementSystemChoices(list, 31));
    EXPECT_EQ(RequirementSystemChoices(list, 99, QStringLiteral("x.ini")), RequirementSystemChoices(list, 99));
}

// The shipped national files and settings list, as the program starts in each locale: the
// setting the start puts in force is one of the requirement page's choices, a new setting
// shows the user's own country line, and a setting made for each country of that page
// (chosen by its line of the country list) is offered there and, put in force, selected.
struct ShippedLocaleCase {
    const char *locale;
    const char *inForce;                 // the setting the start puts in force
    std::vector<const char *> ownLines;  // the user's country lines, the new setting's first
};

class EPSettingsOfTheLocale : public ::testing::TestWithParam<ShippedLocaleCase> {
protected:
    void TearDown() override { SetGlobalEPObject(nullptr); }
};

TEST_P(EPSettingsOfTheLocale, TheSettingInForceAndTheUsersOwnAreAmongTheChoices)
{
    const ShippedLocaleCase &c = GetParam();
    // The user's own locale decides more than the tables (an English user who pays in euros is in Ireland).
    const test::LocaleScope user{QLocale(QString::fromLatin1(c.locale))};
    const Outcome start = StartNationalTables(QLocale(QString::fromLatin1(c.locale)));
    ASSERT_TRUE(start.ok()) << start.error().toStdString();
    const int language = nationalTables().iniGSpraaknr;
    const QString file = QFileInfo(nationalTables().NationalIniPath).fileName();
    const QStringList &lines = nationalTables().CountryCodeList;
    TEnProList list;
    ASSERT_TRUE(list.LoadFromFile(dataFolderPath() + QStringLiteral("Resources/EPListe.hve")));

    PutSettingInForce(ChooseSettingInForce(list, QString(), language, file), language);
    ASSERT_NE(GlobalEPObject(), nullptr);
    EXPECT_EQ(GlobalEPObject()->Navn(), QString::fromUtf8(c.inForce));
    const auto choices = RequirementSystemChoices(list, language, file);
    const int inForce = RequirementSystemIndexOf(choices, GlobalEPObject());
    ASSERT_GE(inForce, 0);
    EXPECT_EQ(choices[inForce]->Navn(), QString::fromUtf8(c.inForce));

    // A new setting starts on the user's first own line.
    auto *made = new TEnergyProteinObj;
    list.Add(made);
    EXPECT_EQ(lines.value(FieldsOfSetting(*made, lines, language).countryLine), QString::fromUtf8(c.ownLines[0]));
    int n = 0;
    for (const char *own : c.ownLines) {
        const int line = int(lines.indexOf(QString::fromUtf8(own)));
        ASSERT_GE(line, 0) << own;
        EPFields f = FieldsOfSetting(*made, lines, language);
        f.name = QStringLiteral("Mine %1").arg(++n);
        f.countryLine = line;
        f.unit = int(GlobalEPObject()->EnergiEnhet() == TEnergyUnit::MJ ? TEnergyUnit::MCal : TEnergyUnit::MJ);
        SettingFromFields(*made, f, lines);
        const auto offered = RequirementSystemChoices(list, language, file);
        ASSERT_TRUE(offered.contains(made)) << own;
        EXPECT_EQ(offered.size(), choices.size() + 1) << own;
        PutSettingInForce(made->Copy(), language);
        EXPECT_EQ(offered.value(RequirementSystemIndexOf(offered, GlobalEPObject())), made) << own;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, EPSettingsOfTheLocale,
                         ::testing::Values(ShippedLocaleCase{"nl_NL", "31 Netherlands", {"31 Netherlands"}},
                                           ShippedLocaleCase{"en_GB", "44 United Kingdom", {"44 United Kingdom"}},
                                           // "ENU.INI" takes its settings from country 1 under language number 44.
                                           ShippedLocaleCase{
                                               "C", "1 Canada, USA", {"44 United Kingdom", "1 Canada, USA"}}),
                         [](const ::testing::TestParamInfo<ShippedLocaleCase> &info) {
                             return QString::fromLatin1(info.param.locale).remove(QLatin1Char('_')).toStdString();
                         });

}  // namespace
}  // namespace havrion
