#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QPointer>

#include "foundation/componenttext.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "foundation/shownfigures.h"
#include "support/localescope.h"
#include "support/testenv.h"

namespace havrion {
namespace {

using B = TEnergyBasis;
using U = TEnergyUnit;
using S = TEnergyCalculation;
using P = TProteinCalculationSystem;

TEnergyProteinObj *makeSetting(const QString &name, int country, S system, B basis, U unit, double factor, P protein,
                               QObject *owner = nullptr)
{
    auto *setting = new TEnergyProteinObj(owner);
    setting->SetNavn(name);
    setting->SetCountryNo(country);
    setting->SetEnergiRec(TEnergiRec{system, basis, unit, factor, protein});
    return setting;
}

QString writeText(const QString &name, const QByteArray &text)
{
    const QString path = test::testRoot() + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// The settings' texts (protein names, feed units) come from the national tables: these
// cases are written for the tables before a national file is read, whatever national file
// a test before them started.
class EnergyProteinObj : public ::testing::Test {
protected:
    void SetUp() override { ResetNationalTables(); }
};

TEST_F(EnergyProteinObj, NewSettingDefaults)
{
    TEnergyProteinObj setting;
    EXPECT_EQ(setting.Navn(), QString());
    EXPECT_EQ(setting.CountryNo(), 0);
    EXPECT_EQ(setting.Energiberegning(), S::nrc2007);
    EXPECT_EQ(setting.EnergiBasis(), B::DE);
    EXPECT_EQ(setting.EnergiEnhet(), U::MCal);
    EXPECT_EQ(setting.EnergiFaktor(), 1.0);
    EXPECT_EQ(setting.ProteinBeregning(), P::CP);
}

TEST_F(EnergyProteinObj, GenerateEPStringWritesThePointWhateverTheLocale)
{
    struct Case {
        S system;
        B basis;
        U unit;
        double factor;
        P protein;
        const char *expected;
    };
    const Case cases[] = {
        {S::nrc2007, B::DE, U::MCal, 1.0, P::CP, "NRC2007_DE_MCal_1.00_CP"},
        {S::dutch, B::NE, U::fe, 1.0, P::DCP, "DUTCH_NE_FU_1.00_DCP"},
        {S::fransk, B::NE, U::fe, 0.9, P::DCP, "EURO_NE_FU_0.90_DCP"},
        {S::gfe2014, B::ME, U::MJ, 0.85, P::DCP, "GfE2014_ME_MJ_0.85_DCP"},
    };
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::NorwegianBokmal, QLocale::Norway)}) {
        test::LocaleScope scope(locale);
        for (const Case &c : cases) {
            std::unique_ptr<TEnergyProteinObj> setting(
                makeSetting("x", 47, c.system, c.basis, c.unit, c.factor, c.protein));
            EXPECT_EQ(setting->GenerateEPString(), QString::fromLatin1(c.expected)) << qPrintable(locale.name());
            // The string a feed list stores under another locale still names the same setting.
            QString withComma = setting->GenerateEPString();
            withComma.replace(QLatin1Char('.'), QLatin1Char(','));
            EXPECT_TRUE(EPStringsAreIdentical(withComma, setting->GenerateEPString()));
        }
    }
    // The national feed-unit and protein texts do not enter the key text.
    const auto savedUnits = nationalTables().EnergyUnitTexts;
    nationalTables().EnergyUnitTexts[2] = QStringLiteral("FEh");
    std::unique_ptr<TEnergyProteinObj> norway(makeSetting("n", 47, S::fransk, B::NE, U::fe, 1.0, P::DCP));
    EXPECT_EQ(norway->GenerateEPString(), QStringLiteral("EURO_NE_FU_1.00_DCP"));
    nationalTables().EnergyUnitTexts = savedUnits;
}

TEST_F(EnergyProteinObj, TranslateEnergy)
{
    struct Case {
        double value;
        B basis;
        U unit;
        double factor;
        B toBasis;
        U toUnit;
        double toFactor;
        double expected;
    };
    const Case cases[] = {
        {10, B::DE, U::MCal, 1, B::ME, U::MJ, 1, 35.86545},  // 10 x 0.857 x 4.185
        {1, B::NE, U::fe, 1, B::NE, U::MJ, 1, 9.414},
        {2, B::ME, U::MJ, 1, B::DE, U::MCal, 1, 2 / 0.857 / 4.185},
        {2, B::NE, U::MCal, 1, B::DE, U::fe, 1, 2 / 0.6 * 4.185 / 12.5},
        {2, B::NE, U::MJ, 1, B::ME, U::fe, 1, 2 / 0.7 / 11.7},
        {2, B::DE, U::fe, 1, B::NE, U::MCal, 1, 2 * 0.6 * 9.414 / 4.185},  // feed unit of the setting's basis
        {2, B::ME, U::MCal, 1, B::NE, U::MCal, 1, 1.4},
        {2, B::DE, U::MJ, 0.5, B::DE, U::MJ, 1, 4},  // factor alone
        {2, B::DE, U::MCal, 0.5, B::DE, U::MJ, 0.85, 2 * 4.185 * 0.85 / 0.5},
        {2, B::DE, U::MJ, 0, B::DE, U::MJ, 1, 2},  // a factor of 0 is not applied
        {2, B::DE, U::MCal, -1, B::DE, U::MJ, 1, 8.37},
        {7, B::NE, U::fe, 0.85, B::NE, U::fe, 0.85, 7},  // same: unchanged
    };
    for (const Case &c : cases) {
        std::unique_ptr<TEnergyProteinObj> setting(
            makeSetting("s", 47, S::fransk, c.toBasis, c.toUnit, c.toFactor, P::DCP));
        EXPECT_NEAR(setting->TranslateEnergy(c.value, c.basis, c.unit, c.factor), c.expected, 1e-9)
            << c.value << " " << int(c.basis) << "/" << int(c.unit) << " -> " << int(c.toBasis) << "/" << int(c.toUnit);
    }
}

TEST_F(EnergyProteinObj, FactorsOfZeroOrBelowAreRefused)
{
    TEnergyProteinObj setting;
    EXPECT_TRUE(setting.SetEnergiFaktor(0.85));
    for (double bad : {0.0, -0.5, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(setting.SetEnergiFaktor(bad));
        setting.SetEnergiRec(TEnergiRec{S::dutch, B::NE, U::fe, bad, P::DCP});
        EXPECT_EQ(setting.EnergiFaktor(), 0.85);
    }
    EXPECT_EQ(setting.Energiberegning(), S::dutch);

    // A stored factor of 0 leaves the setting's factor.
    registerEnergyProteinClasses();
    const QString path =
        writeText(QStringLiteral("zero.hve"),
                  "object TEnergyProteinObj\r\n  Navn = 'z'\r\n  EnergiFaktor = 0.000000000000000000\r\n"
                  "  EnergiFaktor = -2.000000000000000000\r\nend\r\n");
    TEnergyProteinObj read;
    EXPECT_TRUE(read.LoadFromFile(path));
    EXPECT_EQ(read.Navn(), QStringLiteral("z"));
    EXPECT_EQ(read.EnergiFaktor(), 1.0);
}

TEST_F(EnergyProteinObj, Descriptions)
{
    const test::LocaleScope english{QLocale::c()};
    const QVector<NutrientRec> savedNutrients = nationalTables().NationalNutrients;
    nationalTables().NationalNutrients = {NutrientRec{QStringLiteral("Energie"), QStringLiteral("FEh"), 2}};
    std::unique_ptr<TEnergyProteinObj> norway(makeSetting("47 Norge", 47, S::fransk, B::NE, U::fe, 0.85, P::DCP));
    EXPECT_EQ(norway->TestskrivEPObject(),
              QStringLiteral("47 Norge\rSysteem voor energieberekening: EURO\r"
                             "Energie eenheid:   Energie ( NE, netto energie)\r (*    0.85)\rEiwit:  DCP"));
    EXPECT_EQ(
        norway->EPObjectDescriptionString(),
        QStringLiteral("Systeem voor energieberekening: EURO,  Energie eenheid: Energie (NE, netto energie). DCP"));
    EXPECT_EQ(norway->EPObjectShortDescriptionString(),
              QStringLiteral("47 Norge: EURO,     FeH netto energie (NE). DCP"));

    std::unique_ptr<TEnergyProteinObj> us(makeSetting("US", 1, S::nrc2007, B::DE, U::MCal, 1.0, P::CP));
    EXPECT_EQ(us->TestskrivEPObject(),
              QStringLiteral("US\rSysteem voor energieberekening: NRC2007\r"
                             "Energie eenheid:   MCal ( DE, verteerbare energie)\rEiwit:  CP"));
    EXPECT_EQ(
        EnergyRecordDescription(us->EnergiRec()),
        QStringLiteral("Systeem voor energieberekening: NRC2007\rEnergie eenheid:   MCal ( DE, verteerbare energie)"));
    EXPECT_EQ(us->EPObjectShortDescriptionString(),
              QStringLiteral("US: NRC2007,     MCal verteerbare energie (DE). CP"));

    // The short description names the feed unit by the setting's own country.
    for (auto [country, unit] : {std::pair{31, "EWpa"}, {33, "UFC"}, {45, "Fe"}, {358, "FU"}}) {
        std::unique_ptr<TEnergyProteinObj> s(makeSetting("s", country, S::fransk, B::ME, U::fe, 1.0, P::DCP));
        EXPECT_TRUE(s->EPObjectShortDescriptionString().contains(QStringLiteral(",     %1 metabole").arg(unit)));
    }
    nationalTables().NationalNutrients = savedNutrients;
}

TEST_F(EnergyProteinObj, PutSettingInForceSetsTheNutrientUnitsAndProteinName)
{
    const QVector<NutrientRec> savedNutrients = nationalTables().NationalNutrients;
    struct Case {
        int country;
        U unit;
        P protein;
        const char *weightUnit;
        const char *proteinName;
    };
    const Case cases[] = {
        {31, U::fe, P::DCP, "EWpa", "DCP"}, {33, U::fe, P::DCP, "UFC", "DCP"}, {45, U::fe, P::DCP, "fe", "DCP"},
        {47, U::fe, P::DCP, "FEh", "DCP"},  {358, U::fe, P::DCP, "FU", "DCP"}, {47, U::MJ, P::CP, "MJ", "CP"},
        {1, U::MCal, P::CP, "MCal", "CP"},
    };
    for (const Case &c : cases) {
        nationalTables().NationalNutrients = {NutrientRec{QStringLiteral("Energie"), QString(), 2},
                                              NutrientRec{QStringLiteral("Eiwit"), QStringLiteral("g"), 0}};
        PutSettingInForce(
            std::unique_ptr<TEnergyProteinObj>(makeSetting("s", 47, S::fransk, B::NE, c.unit, 1, c.protein)),
            c.country);
        ASSERT_NE(GlobalEPObject(), nullptr);
        EXPECT_EQ(nationalTables().NationalNutrients[0].WeightUnit, QString::fromLatin1(c.weightUnit)) << c.country;
        EXPECT_EQ(nationalTables().NationalNutrients[1].Name, QString::fromLatin1(c.proteinName));
    }
    // An empty nutrient table is left alone.
    nationalTables().NationalNutrients.clear();
    PutSettingInForce(std::unique_ptr<TEnergyProteinObj>(makeSetting("s", 47, S::fransk, B::NE, U::fe, 1, P::DCP)), 47);
    EXPECT_TRUE(nationalTables().NationalNutrients.isEmpty());
    SetGlobalEPObject(nullptr);
    nationalTables().NationalNutrients = savedNutrients;
}

class EnProListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.SetEPListeNavn(QStringLiteral("Test list"));
        list.Add(makeSetting("45 Danmark", 45, S::fransk, B::NE, U::fe, 1.0, P::DCP));
        list.Add(makeSetting("45 Danmark NRC", 45, S::nrc2007, B::DE, U::MJ, 1.0, P::CP));
        list.Add(makeSetting("Hestegård 'ny'", 353, S::gfe2014, B::ME, U::MJ, 0.85, P::DCP));
    }
    TEnProList list;
};

TEST_F(EnProListTest, ListOperations)
{
    EXPECT_EQ(list.AntallObjekter(), 3);
    EXPECT_EQ(list.GetEPObj(3), nullptr);
    EXPECT_EQ(list.GetEPObj(-1), nullptr);
    EXPECT_EQ(list.LeverObjektFraNavn(QStringLiteral("45 Danmark NRC")), list.GetEPObj(1));
    EXPECT_EQ(list.LeverObjektFraNavn(QStringLiteral("45 danmark nrc")), nullptr);
    EXPECT_EQ(list.LeverObjektFraNavn(QString()), nullptr);
    EXPECT_EQ(list.LeverLandsObjekt(45), list.GetEPObj(0));
    EXPECT_EQ(list.LeverLandsObjekt(47), nullptr);

    // Removing the middle one of three frees it once and keeps the order.
    QPointer<TEnergyProteinObj> middle = list.GetEPObj(1);
    list.Remove(middle);
    EXPECT_TRUE(middle.isNull());
    EXPECT_EQ(list.LeverEPObjektNavneliste(), (QStringList{"45 Danmark", QString::fromUtf8("Hestegård 'ny'")}));
    list.Remove(nullptr);
    TEnergyProteinObj stranger;
    list.Remove(&stranger);
    EXPECT_EQ(list.AntallObjekter(), 2);

    QPointer<TEnergyProteinObj> first = list.GetEPObj(0);
    list.SetEPObj(0, makeSetting("new", 47, S::fransk, B::NE, U::fe, 1, P::DCP));
    EXPECT_TRUE(first.isNull());
    list.SetEPObj(7, makeSetting("appended", 46, S::fransk, B::ME, U::MJ, 1, P::DCP));
    EXPECT_EQ(list.LeverEPObjektNavneliste(), (QStringList{"new", QString::fromUtf8("Hestegård 'ny'"), "appended"}));
    list.Clear();
    EXPECT_EQ(list.AntallObjekter(), 0);
}

TEST_F(EnProListTest, UnitedKingdomIsIrelandWhereTheCurrencyIsTheEuro)
{
    list.Add(makeSetting("44 UK", 44, S::nrc2007, B::DE, U::MJ, 1, P::CP));
    {
        test::LocaleScope scope(QLocale(QLocale::English, QLocale::Ireland));
        EXPECT_EQ(list.LeverLandsObjekt(44)->Navn(), QString::fromUtf8("Hestegård 'ny'"));
    }
    test::LocaleScope scope(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(list.LeverLandsObjekt(44)->Navn(), QStringLiteral("44 UK"));
}

TEST_F(EnProListTest, FileRoundTrip)
{
    const QString path = test::testRoot() + QStringLiteral("/EPListe.hve");
    EXPECT_TRUE(list.writeToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("object TEnProList\r\n  EPListeNavn = 'Test list'\r\n  object TEnergyProteinObj\r\n"
                                "    Navn = '45 Danmark'\r\n    CountryNo = 45\r\n    Energiberegning = fransk\r\n"
                                "    EnergiBasis = NE\r\n    EnergiEnhet = fe\r\n"
                                "    EnergiFaktor = 1.000000000000000000\r\n    ProteinBeregning = DCP\r\n  end\r\n"))
        << text.constData();
    EXPECT_TRUE(text.contains("Navn = 'Hesteg'#229'rd '#39'ny'#39")) << text.constData();

    TEnProList read;
    EXPECT_TRUE(read.LoadFromFile(path));
    EXPECT_EQ(read.EPListeNavn(), QStringLiteral("Test list"));
    ASSERT_EQ(read.AntallObjekter(), 3);
    for (int i = 0; i < 3; ++i) {
        const TEnergyProteinObj *a = list.GetEPObj(i);
        const TEnergyProteinObj *b = read.GetEPObj(i);
        EXPECT_EQ(b->parent(), &read);
        EXPECT_EQ(b->Navn(), a->Navn());
        EXPECT_EQ(b->CountryNo(), a->CountryNo());
        EXPECT_EQ(b->GenerateEPString(), a->GenerateEPString());
    }
    EXPECT_EQ(WriteComponentToText(read), text);
}

TEST_F(EnProListTest, UnreadableFilesRaiseTheReadError)
{
    TEnProList read;
    const Outcome absent = read.LoadFromFile(test::testRoot() + QStringLiteral("/absent.hve"));
    EXPECT_FALSE(absent);
    EXPECT_TRUE(absent.error().contains(QStringLiteral("absent.hve")));
    const QString bad = writeText(QStringLiteral("bad.hve"), "object TEnProList\r\n  object TEnergyProteinObj\r\n"
                                                             "    EnergiBasis = XE\r\n  end\r\nend\r\n");
    const Outcome damaged = read.LoadFromFile(bad);
    EXPECT_FALSE(damaged);
    EXPECT_TRUE(damaged.error().contains(bad));
}

TEST_F(EnProListTest, SettingInForce)
{
    struct Case {
        const char *lastName;
        int country;
        const char *iniFile;
        const char *expectedName;
        int expectedCountry;
    };
    const Case cases[] = {
        {"45 Danmark NRC", 47, "nld.ini", "45 Danmark NRC", 45},  // the last setting wins over the country
        {"45 danmark nrc", 45, "nld.ini", "45 Danmark", 45},      // names compare exactly
        {"", 45, "dan.ini", "45 Danmark", 45},
        {"", 31, "/data/Resources/eni.ini", "Hestegård 'ny'", 353},  // the language file names Ireland
        {"", 45, "ENA.INI", "45 Danmark", 45},                       // no setting for 66: the country's own
        // No setting for the country: its default evaluation system.
        {"gone", 47, "nld.ini", "47_EPDefault", 47},
        {"", 34, "esp.ini", "44_EPDefault", 34},
        {"", 66, "nld.ini", "44_EPDefault", 44},
    };
    for (const Case &c : cases) {
        auto chosen =
            ChooseSettingInForce(list, QString::fromUtf8(c.lastName), c.country, QString::fromLatin1(c.iniFile));
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->Navn(), QString::fromUtf8(c.expectedName)) << c.lastName << " " << c.country;
        EXPECT_EQ(chosen->CountryNo(), c.expectedCountry) << c.lastName << " " << c.country;
        EXPECT_EQ(chosen->parent(), nullptr);
        EXPECT_EQ(list.AntallObjekter(), 3);
    }
    auto norway = ChooseSettingInForce(list, QString(), 47, QString());
    EXPECT_EQ(norway->GenerateEPString(), QStringLiteral("EURO_NE_FU_1.00_DCP"));
}

// The settings the program ships: one per country the national tables select, first the
// country default, with the named settings the start looks for.
std::unique_ptr<TEnProList> shippedSeed()
{
    auto seed = std::make_unique<TEnProList>();
    seed->SetEPListeNavn(QStringLiteral("EPListe"));
    const std::pair<int, const char *> countries[] = {
        {1, "Canada, USA"}, {31, "Netherlands"}, {33, "France"},      {44, "United Kingdom"}, {45, "Danmark"},
        {46, "Sverige"},    {47, "Norge"},       {49, "Deutschland"}, {353, "Ireland"},       {358, "Finland"}};
    for (auto [country, name] : countries) {
        auto setting = SettingFromCountryDefault(country);
        setting->SetNavn(QStringLiteral("%1 %2").arg(country).arg(QString::fromUtf8(name)));
        seed->Add(setting.release());
    }
    for (auto [country, name] : {std::pair{45, "Danmark"}, {46, "Sverige"}, {47, "Norge"}})
        seed->Add(makeSetting(QStringLiteral("%1 %2 NRC").arg(country).arg(QString::fromUtf8(name)), country,
                              S::nrc2007, B::DE, U::MJ, 1.0, P::CP));
    return seed;
}

TEST(ShippedEPList, HoldsASettingForEveryCountryInTheWritersForm)
{
    const QString path = QStringLiteral(HAVRION_SOURCE_DATA_DIR "/Resources/EPListe.hve");
    const QByteArray expected = WriteComponentToText(*shippedSeed());
    // HAVRION_WRITE_EPLISTE=1 writes the shipped file from the seed.
    if (qEnvironmentVariableIntValue("HAVRION_WRITE_EPLISTE") == 1) {
        EXPECT_TRUE(shippedSeed()->writeToFile(path));
    }

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    EXPECT_EQ(file.readAll(), expected);

    TEnProList shipped;
    EXPECT_TRUE(shipped.LoadFromFile(path));
    for (int country : {1, 31, 33, 44, 45, 46, 47, 49, 353, 358}) {
        const TEnergyProteinObj *first = shipped.LeverLandsObjekt(country);
        ASSERT_NE(first, nullptr) << country;
        const TEnergyProteinCalculation *system = CountryEPCalculation(country);
        EXPECT_EQ(first->Energiberegning(), system->EnergyCalculationSystem) << country;
        EXPECT_EQ(first->EnergiBasis(), system->EnergyBasis) << country;
        EXPECT_EQ(first->EnergiEnhet(), system->EnergyUnit) << country;
        EXPECT_EQ(first->ProteinBeregning(), system->ProteinCalculationSystem) << country;
    }
    EXPECT_NE(shipped.LeverObjektFraNavn(QStringLiteral("45 Danmark")), nullptr);
    ASSERT_NE(shipped.LeverObjektFraNavn(QStringLiteral("45 Danmark NRC")), nullptr);
    EXPECT_EQ(shipped.LeverObjektFraNavn(QStringLiteral("45 Danmark NRC"))->Energiberegning(), S::nrc2007);
}


// A feed list's information line shows its change moment as every shown date is shown: no
// month name of the locale in the Dutch window (the C locale's short date is "d MMM yyyy").
TEST(FeedListInfoText, ShowsTheChangeMomentAsTheProgramShowsDates)
{
    TEnergiRec rec;
    for (const char *name : {"C", "nl_NL", "en_GB"}) {
        const test::LocaleScope locale{QLocale(QString::fromLatin1(name))};
        const QString text = FeedListInfoText(QStringLiteral("Laatst gewijzigd"),
                                              QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7)), rec);
        const QString first = text.section(QLatin1Char('\r'), 0, 0);
        EXPECT_TRUE(first.startsWith(QStringLiteral("Laatst gewijzigd: ") + ShownDate(QDate(2026, 12, 15)) + QLatin1Char(' ')))
            << name << ": " << first.toStdString();
        EXPECT_FALSE(first.contains(QStringLiteral("Dec"))) << name;
        EXPECT_TRUE(first.contains(QStringLiteral("09:05:07"))) << name;
    }
}

}  // namespace
}  // namespace havrion
