#include <gtest/gtest.h>

#include <QDomDocument>

#include "feeds_xml/xmlnumbers.h"
#include "foundation/textroutines.h"

namespace havrion {
namespace {

struct RealCase {
    const char *text;
    bool reads;
    double value;
};

class XmlRealTest : public ::testing::TestWithParam<RealCase> {};

// An element's text and an attribute read alike: a number, or 0 for nothing; anything else
// is refused naming the text, the element or attribute and the element's line.
TEST_P(XmlRealTest, ANumberOrNothingReadsAndAnythingElseIsRefusedWithItsLine)
{
    const RealCase c = GetParam();
    QDomDocument document;
    const QString text = QString::fromUtf8(c.text).toHtmlEscaped();
    ASSERT_TRUE(document.setContent(QStringLiteral("<FeedInfo>\n  <FeedID>5</FeedID>\n  <Kilo>%1</Kilo>\n"
                                                   "  <Weight Kg=\"%1\"/>\n</FeedInfo>")
                                        .arg(text)));
    const QDomElement kilo = document.documentElement().firstChildElement(QStringLiteral("Kilo"));
    const QDomElement weight = document.documentElement().firstChildElement(QStringLiteral("Weight"));
    if (c.reads) {
        EXPECT_DOUBLE_EQ(XmlElementReal(kilo), c.value);
        EXPECT_DOUBLE_EQ(XmlAttributeReal(weight, QStringLiteral("Kg")), c.value);
        return;
    }
    try {
        XmlElementReal(kilo);
        ADD_FAILURE() << "read: " << c.text;
    } catch (const ConversionError &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("'%1' is geen geldig getal (element Kilo) op regel 3").arg(QString::fromUtf8(c.text)));
    }
    try {
        XmlAttributeReal(weight, QStringLiteral("Kg"));
        ADD_FAILURE() << "read: " << c.text;
    } catch (const ConversionError &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("'%1' is geen geldig getal (element Kg) op regel 4").arg(QString::fromUtf8(c.text)));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, XmlRealTest,
                         ::testing::Values(RealCase{"", true, 0}, RealCase{"   ", true, 0}, RealCase{"2.5", true, 2.5},
                                           RealCase{"2,5", true, 2.5}, RealCase{" 7 ", true, 7},
                                           RealCase{"1e3", true, 1000}, RealCase{"-0.25", true, -0.25},
                                           RealCase{"1e-999999", true, 0}, RealCase{"NaN", false, 0},
                                           RealCase{"INF", false, 0}, RealCase{"-inf", false, 0},
                                           RealCase{"1e999999", false, 0}, RealCase{"abc", false, 0},
                                           RealCase{"2.5 kg", false, 0}));

TEST(XmlRealTest, AnElementOrAttributeThatIsNotThereIsZero)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral("<FeedInfo/>")));
    EXPECT_DOUBLE_EQ(XmlElementReal(document.documentElement().firstChildElement(QStringLiteral("Kilo"))), 0);
    EXPECT_DOUBLE_EQ(XmlAttributeReal(document.documentElement(), QStringLiteral("Kg")), 0);
}

}  // namespace
}  // namespace havrion
