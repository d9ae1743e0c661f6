#include <gtest/gtest.h>

#include "foundation/enproobj.h"
#include "foundation/epsettingrules.h"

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

}  // namespace
}  // namespace havrion
