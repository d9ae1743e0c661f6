#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <array>

#include "foundation/epcalculations.h"
#include "foundation/nationaltables.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

using B = TEnergyBasis;
using U = TEnergyUnit;

constexpr std::array<std::pair<B, U>, 9> kRecords{{{B::DE, U::MCal},
                                                   {B::DE, U::MJ},
                                                   {B::DE, U::fe},
                                                   {B::ME, U::MCal},
                                                   {B::ME, U::MJ},
                                                   {B::ME, U::fe},
                                                   {B::NE, U::MCal},
                                                   {B::NE, U::MJ},
                                                   {B::NE, U::fe}}};

// The national unit and protein texts, set for the length of a test.
class NationalEPTexts {
public:
    NationalEPTexts(const QString &feedUnit, const QStringList &proteins)
        : m_units(nationalTables().EnergyUnitTexts), m_proteins(nationalTables().ProteinTypeNames)
    {
        nationalTables().EnergyUnitTexts = {QStringLiteral("MCal"), QStringLiteral("MJ"), feedUnit};
        nationalTables().ProteinTypeNames = proteins;
    }
    ~NationalEPTexts()
    {
        nationalTables().EnergyUnitTexts = m_units;
        nationalTables().ProteinTypeNames = m_proteins;
    }

private:
    std::array<QString, 3> m_units;
    QStringList m_proteins;
};

const QStringList kCpDcp{QStringLiteral("CP"), QStringLiteral("DCP")};

using Matrix = std::array<std::array<double, 9>, 9>;

// 3.0 units of energy of a feed, from the row's basis and unit into the column's (same
// order as kRecords), worked out by hand: to MJ (MCal 4.185; feed units 12.5 DE, 11.7 ME,
// 9.414 NE), to ME and on to the target basis by the feed's equations when the basis
// changes, then to the target unit.
constexpr Matrix kHay{{
    {3, 12.555, 1.0044, 2.528716726, 10.5826795, 0.9045025214, 1.512136813, 6.328292563, 0.6722214322},
    {0.7168458781, 3, 0.24, 0.5722819594, 2.395, 0.2047008547, 0.3271184206, 1.36899059, 0.1454207128},
    {8.960573477, 37.5, 3, 7.636332139, 31.95805, 2.731457265, 4.788540746, 20.04004302, 2.128748993},
    {3.549984468, 14.856685, 1.1885348, 3, 12.555, 1.073076923, 1.80338827, 7.54717991, 0.8016974623},
    {0.8855436081, 3.706, 0.29648, 0.7168458781, 3, 0.2564102564, 0.4133548387, 1.72989, 0.1837571702},
    {9.836726404, 41.1667, 3.293336, 8.387096774, 35.1, 3, 5.292409104, 22.1487321, 2.352744009},
    {4.484068948, 18.76582855, 1.501266284, 3.800415149, 15.9047374, 1.359379265, 3, 12.555, 1.333652008},
    {1.370190203, 5.734246, 0.45873968, 1.13213859, 4.738, 0.404957265, 0.7168458781, 3, 0.3186743149},
    {6.946278067, 29.07017371, 2.325613897, 5.910277291, 24.73451046, 2.114060723, 6.748387097, 28.242, 3},
}};
constexpr Matrix kHaylage{{
    {3, 12.555, 1.0044, 2.450083154, 10.253598, 0.8763758974, 1.463760504, 6.125837709, 0.6507157116},
    {0.7168458781, 3, 0.24, 0.4783512545, 2.0019, 0.1711025641, 0.27119957, 1.1349702, 0.1205619503},
    {8.960573477, 37.5, 3, 7.597634409, 31.7961, 2.717615385, 4.762723845, 19.93199929, 2.117272072},
    {3.636962963, 15.22069, 1.2176552, 3, 12.555, 1.073076923, 1.80338827, 7.54717991, 0.8016974623},
    {0.9930704898, 4.156, 0.33248, 0.7168458781, 3, 0.2564102564, 0.4133548387, 1.72989, 0.1837571702},
    {9.875221027, 41.3278, 3.306224, 8.387096774, 35.1, 3, 5.292409104, 22.1487321, 2.352744009},
    {4.563843706, 19.09968591, 1.527974873, 3.800415149, 15.9047374, 1.359379265, 3, 12.555, 1.333652008},
    {1.47397945, 6.168604, 0.49348832, 1.13213859, 4.738, 0.404957265, 0.7168458781, 3, 0.3186743149},
    {7.007064066, 29.32456312, 2.345965049, 5.910277291, 24.73451046, 2.114060723, 6.748387097, 28.242, 3},
}};
constexpr Matrix kConcentrate{{
    {3, 12.555, 1.0044, 2.7, 11.2995, 0.9657692308, 2.125984252, 8.897244094, 0.945107722},
    {0.7168458781, 3, 0.24, 0.6451612903, 2.7, 0.2307692308, 0.508001016, 2.125984252, 0.2258321916},
    {8.960573477, 37.5, 3, 8.064516129, 33.75, 2.884615385, 6.3500127, 26.57480315, 2.822902395},
    {3.333333333, 13.95, 1.116, 3, 12.555, 1.073076923, 2.362204724, 9.885826772, 1.050119691},
    {0.7964954202, 3.333333333, 0.2666666667, 0.7168458781, 3, 0.2564102564, 0.5644455733, 2.362204724, 0.2509246574},
    {9.318996416, 39, 3.12, 8.387096774, 35.1, 3, 6.604013208, 27.63779528, 2.935818491},
    {4.233333333, 17.7165, 1.41732, 3.81, 15.94485, 1.362807692, 3, 12.555, 1.333652008},
    {1.011549184, 4.233333333, 0.3386666667, 0.9103942652, 3.81, 0.3256410256, 0.7168458781, 3, 0.3186743149},
    {9.522724014, 39.8526, 3.188208, 8.570451613, 35.86734, 3.065584615, 6.748387097, 28.242, 3},
}};

struct FeedMatrix {
    TFeedType type;
    const Matrix *expected;
};

// Every forage type but haylage follows the hay equations; every other type the concentrate ones.
const FeedMatrix kFeedMatrices[] = {
    {TFeedType::hay, &kHay},
    {TFeedType::pasture, &kHay},
    {TFeedType::roots, &kHay},
    {TFeedType::feedmix_tmr, &kHay},
    {TFeedType::haylage, &kHaylage},
    {TFeedType::concentrate, &kConcentrate},
    {TFeedType::grain, &kConcentrate},
    {TFeedType::vitminmix, &kConcentrate},
    {TFeedType::digestive, &kConcentrate},
    {TFeedType::medical, &kConcentrate},
};

TEST(EnergyValue, ConvertsBetweenEveryPairOfBasesAndUnits)
{
    for (const FeedMatrix &feed : kFeedMatrices) {
        for (int from = 0; from < 9; ++from) {
            for (int to = 0; to < 9; ++to) {
                // The systems differ, so the value always goes through the conversion.
                const TEnergyRecord origin{TEnergyCalculation::nrc2007, kRecords[from].first, kRecords[from].second,
                                           1.0};
                const TEnergyRecord user{TEnergyCalculation::fransk, kRecords[to].first, kRecords[to].second, 1.0};
                const double expected = (*feed.expected)[from][to];
                EXPECT_NEAR(TEnergyProteinCalculation::EnergyValue(3.0, feed.type, origin, user), expected,
                            1e-8 * std::max(1.0, expected))
                    << "feed type " << int(feed.type) << " from " << from << " to " << to;
            }
        }
    }
}

TEST(EnergyValue, WorkedExamples)
{
    const TEnergyRecord us = GlobalEPCalculations().GetDefaultCountryEPObject(1)->EnergyRecord();
    const TEnergyRecord norway = GlobalEPCalculations().GetDefaultCountryEPObject(47)->EnergyRecord();
    // 3.0 MCal DE: 12.555 MJ DE, x0.9 = 11.2995 MJ ME, /1.27 = 8.89724 MJ NE, /9.414 = 0.94511 FU.
    EXPECT_NEAR(TEnergyProteinCalculation::EnergyValue(3.0, TFeedType::concentrate, us, norway), 0.94511, 5e-6);
    const TEnergyRecord deMCal{TEnergyCalculation::nrc2007, B::DE, U::MCal, 1.0};
    const TEnergyRecord meMJ{TEnergyCalculation::nrc2007, B::ME, U::MJ, 1.0};
    const TEnergyRecord deMJ{TEnergyCalculation::nrc2007, B::DE, U::MJ, 1.0};
    EXPECT_NEAR(TEnergyProteinCalculation::EnergyValue(2.0, TFeedType::hay, deMCal, meMJ), 6.99655, 5e-6);
    EXPECT_NEAR(TEnergyProteinCalculation::EnergyValue(10.0, TFeedType::haylage, meMJ, deMJ), 12.262, 1e-9);
}

TEST(EnergyValue, FactorAndSystemAloneChangeNothing)
{
    const TEnergyRecord a{TEnergyCalculation::nrc2007, B::NE, U::fe, 1.0};
    const TEnergyRecord b{TEnergyCalculation::nrc2007, B::NE, U::fe, 0.85};
    EXPECT_DOUBLE_EQ(TEnergyProteinCalculation::EnergyValue(0.8, TFeedType::hay, a, b), 0.8);
    // Dutch NE feed units into French NE feed units: the forage equations are not applied
    // when the basis stays, so the value comes back unchanged.
    const TEnergyRecord dutch{TEnergyCalculation::dutch, B::NE, U::fe, 1.0};
    const TEnergyRecord french{TEnergyCalculation::fransk, B::NE, U::fe, 1.0};
    EXPECT_NEAR(TEnergyProteinCalculation::EnergyValue(0.8, TFeedType::hay, dutch, french), 0.8, 1e-12);
}

TEST(ProteinValue, ConvertsAndClampsAtZero)
{
    struct Case {
        double value;
        TFeedType type;
        TProteinCalculationSystem from, to;
        double expected;
    };
    using P = TProteinCalculationSystem;
    const Case cases[] = {
        {120, TFeedType::concentrate, P::CP, P::DCP, 88.33},  // 0.95 x 120 - 25.67
        {120, TFeedType::grain, P::DCP, P::CP, 153.333},      // 1.0526 x 120 + 27.021
        {100, TFeedType::hay, P::CP, P::DCP, 58.81},          // 0.955 x 100 - 36.69
        {100, TFeedType::haylage, P::DCP, P::CP, 143.11},     // 1.047 x 100 + 38.41
        {30, TFeedType::pasture, P::CP, P::DCP, 0.0},         // 28.65 - 36.69 < 0
        {20, TFeedType::vitminmix, P::CP, P::DCP, 0.0},       // 19 - 25.67 < 0
        {38.42, TFeedType::roots, P::CP, P::DCP, 0.0011},     // just above 0
        {-10, TFeedType::concentrate, P::CP, P::CP, -10},     // same system: unchanged
    };
    for (const Case &c : cases)
        EXPECT_NEAR(TEnergyProteinCalculation::ProteinValue(c.value, c.type, c.from, c.to), c.expected, 1e-9)
            << c.value << " of type " << int(c.type);
}

TEST(EPStrings, CommaAndPointFactorsAreIdentical)
{
    struct Case {
        const char *a;
        const char *b;
        bool identical;
    };
    const Case cases[] = {
        {"nrc2007_de_mcal_1,00_cp", "NRC2007_DE_MCAL_1.00_CP", true},
        {"EURO_NE_FU_0,85_DCP", "EURO_NE_FU_0.85_DCP", true},
        {"EURO_NE_FU_0,85_DCP", "EURO_NE_FU_0.90_DCP", false},
        {"EURO_NE_FU_1,00_DCP", "EURO_NE_FU_1.00_CP", false},
        // Only the first comma becomes a point.
        {"A,B,C", "A.B.C", false},
        {"a,b,c", "A,B,C", true},
        {"", "", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EPStringsAreIdentical(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.identical)
            << c.a << " vs " << c.b;
}

TEST(EnumerationTexts, TextToValueFallsBackToFirstAndTakesLastMatch)
{
    NationalEPTexts texts(QStringLiteral("FU"), kCpDcp);
    EXPECT_EQ(EnergyCalculationFromText("DUTCH"), TEnergyCalculation::dutch);
    EXPECT_EQ(EnergyCalculationFromText("dutch"), TEnergyCalculation::nrc2007);
    EXPECT_EQ(EnergyBasisFromText("NE"), B::NE);
    EXPECT_EQ(EnergyUnitFromText("FU"), U::fe);
    EXPECT_EQ(EnergyUnitFromText(""), U::MCal);
    EXPECT_EQ(ProteinCalculationFromText("DCP"), TProteinCalculationSystem::DCP);
    EXPECT_EQ(EPObjectDefinitionFromText("Userdefined"), TEPObjectDefinition::epUserdefined);

    // The national tables rename the feed unit and the protein kinds; the feed unit of a
    // country without one of its own is "MJ", and a text that matches twice gives the last.
    NationalEPTexts national(QStringLiteral("MJ"), QStringList{QStringLiteral("RE"), QStringLiteral("RE")});
    EXPECT_EQ(EnergyUnitText(U::fe), QStringLiteral("MJ"));
    EXPECT_EQ(EnergyUnitFromText("MJ"), U::fe);
    EXPECT_EQ(EnergyUnitFromText("FU"), U::MCal);
    EXPECT_EQ(ProteinCalculationText(TProteinCalculationSystem::CP), QStringLiteral("RE"));
    EXPECT_EQ(ProteinCalculationFromText("RE"), TProteinCalculationSystem::DCP);
}

TEST(EPCalculations, CountryDefaults)
{
    NationalEPTexts texts(QStringLiteral("EWep"), kCpDcp);
    const TEnergyProteinCalculations &all = GlobalEPCalculations();
    EXPECT_EQ(all.Count(), 10);
    const TEnergyProteinCalculation *norway = all.GetDefaultCountryEPObject(47);
    ASSERT_NE(norway, nullptr);
    EXPECT_EQ(norway->Name, QStringLiteral("47_EPDefault"));
    EXPECT_FALSE(all.HasEPObject(QStringLiteral("47_EPDefault")));
    EXPECT_TRUE(all.HasEPObject(QStringLiteral("EP_47Default")));
    EXPECT_EQ(all.GetDefaultCountryEPObject(34), nullptr);
    EXPECT_EQ(CountryEPCalculation(34), all.GetDefaultCountryEPObject(44));
    EXPECT_EQ(all.GetDefaultCountryEPObject(1)->GetDisplayNameLong(), QStringLiteral("1_EPDefault_NRC2007_DE_MCal_CP"));
    EXPECT_EQ(all.GetDefaultCountryEPObject(46)->GetDisplayNameNetto(), QStringLiteral("EURO_ME_MJ_DCP"));
    EXPECT_EQ(all.GetDefaultCountryEPObject(31)->GetDisplayNameNetto(), QStringLiteral("DUTCH_NE_EWep_DCP"));
    EXPECT_EQ(all.UserObjectsCount(), 0);
}

TEST(EPCalculations, FactorsOfZeroOrBelowAreRefused)
{
    for (double factor : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(TEnergyProteinCalculation(47, TEnergyCalculation::fransk, B::NE, U::fe, factor,
                                               TProteinCalculationSystem::DCP),
                     std::invalid_argument);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<EPCalculationObject><Name>x</Name><Country>47</Country>"
                                              "<EnergyFactor>0,00</EnergyFactor></EPCalculationObject>")));
    TEnergyProteinCalculation read(doc.documentElement());
    EXPECT_EQ(read.EnergyFactor, 1.0);
}

TEST(EPCalculations, CollectionOperations)
{
    TEnergyProteinCalculations list;
    list.AddCountryDefaults();
    EXPECT_THROW(list.AddEPObject(QStringLiteral("EP_47Default"), std::make_unique<TEnergyProteinCalculation>(
                                                                      47, TEnergyCalculation::fransk, B::NE, U::fe, 1.0,
                                                                      TProteinCalculationSystem::DCP)),
                 std::invalid_argument);
    list.SetActiveEPObject(QStringLiteral("EP_45Default"));
    ASSERT_NE(list.ActiveEPObject(), nullptr);
    auto taken = list.RemoveEPObject(QStringLiteral("EP_45Default"));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->Country, 45);
    EXPECT_EQ(list.ActiveEPObject(), nullptr);
    EXPECT_EQ(list.Count(), 9);
    list.SetActiveEPObject(QStringLiteral("missing"));
    EXPECT_EQ(list.ActiveEPObject(), nullptr);

    QStringList keys{QStringLiteral("zz")};
    list.GetEPKeys(keys);
    EXPECT_EQ(keys.size(), 10);
    EXPECT_EQ(keys.first(), QStringLiteral("EP_1Default"));
    EXPECT_EQ(keys.last(), QStringLiteral("zz"));
}

TEST(EPCalculations, XmlRoundTripKeepsUserdefinedDescriptions)
{
    NationalEPTexts texts(QStringLiteral("FU"), kCpDcp);
    TEnergyProteinCalculations list;
    auto own = std::make_unique<TEnergyProteinCalculation>(31, TEnergyCalculation::gfe2014, B::ME, U::MJ, 0.85,
                                                           TProteinCalculationSystem::CP);
    own->EPObjectDefinition = TEPObjectDefinition::epUserdefined;
    own->Name = QStringLiteral("Mine & <yours>");
    const QString key = own->Name;
    list.AddEPObject(key, std::move(own));
    list.AddEPObject(QStringLiteral("b"),
                     std::make_unique<TEnergyProteinCalculation>(1, TEnergyCalculation::nrc2007, B::DE, U::MCal, 1.0,
                                                                 TProteinCalculationSystem::CP));

    const QString xml = list.AsXML(2, true);
    EXPECT_TRUE(xml.startsWith(QStringLiteral("  <EPCalculationObjects>\r\n    <EPCalculationObject>\r\n"
                                              "      <Name>Mine &amp; &lt;yours&gt;</Name>\r\n"
                                              "      <Country>31</Country>\r\n")))
        << qPrintable(xml);
    EXPECT_FALSE(xml.contains(QStringLiteral("1_EPDefault")));

    const QString path = test::testRoot() + QStringLiteral("/epcalc.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(list.AsXML(0, false).toUtf8());
    file.close();

    TEnergyProteinCalculations read;
    ASSERT_TRUE(read.LoadFromXMLFile(path));
    ASSERT_EQ(read.Count(), 2);
    const TEnergyProteinCalculation *mine = read.GetEPObject(QStringLiteral("Mine & <yours>"));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->EPObjectDefinition, TEPObjectDefinition::epUserdefined);
    EXPECT_EQ(mine->EnergyCalculationSystem, TEnergyCalculation::gfe2014);
    EXPECT_EQ(mine->EnergyBasis, B::ME);
    EXPECT_EQ(mine->EnergyUnit, U::MJ);
    EXPECT_DOUBLE_EQ(mine->EnergyFactor, 0.85);
    EXPECT_EQ(mine->ProteinCalculationSystem, TProteinCalculationSystem::CP);
    EXPECT_EQ(mine->Country, 31);
    EXPECT_EQ(read.UserObjectsCount(), 1);
    // Loading again adds nothing: the names are keys already.
    EXPECT_TRUE(read.LoadFromXMLFile(path));
    EXPECT_EQ(read.Count(), 2);
}

TEST(EPCalculations, UnreadableFilesLoadNothing)
{
    test::ScriptedMessages messages;
    const QString root = test::testRoot();
    auto write = [&](const QString &name, const QByteArray &text) {
        QFile file(root + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    TEnergyProteinCalculations list;
    EXPECT_TRUE(list.LoadFromXMLFile(root + QStringLiteral("/missing.xml")));
    EXPECT_TRUE(list.LoadFromXMLFile(write(QStringLiteral("other.xml"), "<Other><EPCalculationObject/></Other>")));
    EXPECT_EQ(list.Count(), 0);

    const QString badCountry = write(QStringLiteral("bad.xml"),
                                     "<EPCalculationObjects><EPCalculationObject><Name>a</Name><Country>4x</Country>"
                                     "</EPCalculationObject></EPCalculationObjects>");
    const Outcome country = list.LoadFromXMLFile(badCountry);
    EXPECT_FALSE(country);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(country.error().startsWith(badCountry + QStringLiteral(": "))) << country.error().toStdString();

    const QString broken = write(QStringLiteral("broken.xml"), "<EPCalculationObjects><EPCalc");
    const Outcome parsed = list.LoadFromXMLFile(broken);
    EXPECT_FALSE(parsed);
    EXPECT_TRUE(parsed.error().startsWith(broken + QStringLiteral(" (regel "))) << parsed.error().toStdString();
    EXPECT_TRUE(messages.texts().isEmpty());  // a reader shows nothing
}

}  // namespace
}  // namespace havrion
