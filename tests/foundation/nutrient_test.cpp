#include <gtest/gtest.h>

#include <QDomDocument>

#include "foundation/nutrient.h"
#include "support/localescope.h"

namespace havrion {
namespace {

QDomElement element(QDomDocument &document, const QString &xml)
{
    EXPECT_TRUE(document.setContent(xml));
    return document.documentElement();
}

}  // namespace

TEST(NutrientSource, TextsAndTheirReading)
{
    EXPECT_EQ(NutrientSourceText(TNutrientSource::nsTemplated), QStringLiteral("Templated"));
    struct Case {
        const char *text;
        TNutrientSource expected;
    };
    const Case cases[] = {
        {"userDEFINED", TNutrientSource::nsUserdefined}, {"Templated", TNutrientSource::nsTemplated},
        {"ANALYSED", TNutrientSource::nsAnalysed},       {"", TNutrientSource::nsAnalysed},
        {"Userdefined ", TNutrientSource::nsAnalysed},   {"Lab", TNutrientSource::nsAnalysed},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NutrientSourceFromText(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(Nutrient, AttributeFormCarriesTheUsersDecimalSeparator)
{
    const TNutrient nutrient(QStringLiteral("Calcium"), 2.5, TNutrientSource::nsUserdefined);
    const test::LocaleScope english{QLocale::c()};
    EXPECT_EQ(nutrient.NutrientAsXML(),
              QStringLiteral("<Nutrient Name=\"Calcium\" Value=\"2.500\" Source=\"Userdefined\"/>"));
    {
        test::LocaleScope dutch{QLocale(QLocale::Dutch)};
        EXPECT_EQ(nutrient.NutrientAsXML(),
                  QStringLiteral("<Nutrient Name=\"Calcium\" Value=\"2,500\" Source=\"Userdefined\"/>"));
    }
    const TNutrient odd(QStringLiteral("A&B"), 0.0, TNutrientSource::nsAnalysed);
    EXPECT_EQ(odd.NutrientAsXML(), QStringLiteral("<Nutrient Name=\"A&amp;B\" Value=\"0.000\" Source=\"Analysed\"/>"));
}

TEST(Nutrient, ReadsTheAttributeForm)
{
    QDomDocument document;
    auto nutrient = TNutrient::CreatefromXMLNode(
        element(document, QStringLiteral("<Nutrient Name=\"Fat\" Value=\"2,5\" Source=\"templated\"/>")));
    EXPECT_EQ(nutrient->Name(), QStringLiteral("Fat"));
    EXPECT_DOUBLE_EQ(nutrient->Value(), 2.5);
    EXPECT_EQ(nutrient->NutrientSource(), TNutrientSource::nsTemplated);

    QDomDocument other;
    nutrient->SetValuesFromXMLNode(element(other, QStringLiteral("<Nutrient Name=\"Sugar\" Value=\"x1\"/>")));
    EXPECT_EQ(nutrient->Name(), QStringLiteral("Sugar"));
    EXPECT_EQ(nutrient->Value(), 0.0);
    EXPECT_EQ(nutrient->NutrientSource(), TNutrientSource::nsAnalysed);
}

TEST(Nutrient, ElementForm)
{
    const TNutrient nutrient(QStringLiteral("Sodium"), 12.3456, TNutrientSource::nsUserdefined);
    const test::LocaleScope english{QLocale::c()};
    QStringList lines{QStringLiteral("before")};
    nutrient.NutrientAsTHavrionXMLObjectXML(lines, 2);
    EXPECT_EQ(lines, (QStringList{"before", "  <Item>", "    <Name>Sodium</Name>", "    <Value>12.346</Value>",
                                  "    <NutrientSource>2</NutrientSource>", "  </Item>"}));
}

}  // namespace havrion
