// A model file far beyond any the program writes (elements nested past the limit, a file
// past the size limit) is refused before it is parsed, with the file and the reason; a file
// within the limits reads.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/foundationtexts.h"
#include "horses_xml/stable.h"
#include "horses_xml/xmlmodelio.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// A stable file whose notes hold elements nested `depth` deep below the stable element.
QByteArray nestedStable(int depth)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Stable>";
    text += QByteArray("<a>").repeated(depth - 1);
    text += QByteArray("</a>").repeated(depth - 1);
    text += "</Stable>\r\n";
    return text;
}

struct LimitCase {
    const char *name;
    int depth;           // elements nested, the document element included
    qint64 size;         // 0: the file as written; else the file grown (sparse) to this size
    bool refused;
    const char *reason;  // a part of the reason given
};

void PrintTo(const LimitCase &c, std::ostream *os) { *os << c.name; }

class XmlFileLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(XmlFileLimits, AFileBeyondTheLimitsIsRefusedBeforeItIsParsed)
{
    const LimitCase &c = GetParam();
    const QString dir = test::testRoot() + QStringLiteral("/xmlfilelimits/");
    QDir().mkpath(dir);
    const QString file = dir + QLatin1String(c.name) + QStringLiteral(".xml");
    ASSERT_TRUE(test::writeFileBytes(file, nestedStable(c.depth)));
    if (c.size > 0) {
        QFile grown(file);
        ASSERT_TRUE(grown.resize(c.size));
    }
    const Result<QDomDocument> read = ReadXmlDocument(file);
    EXPECT_EQ(!read, c.refused) << read.error().toStdString();
    if (c.refused) {
        EXPECT_TRUE(read.error().contains(QDir::toNativeSeparators(file))) << read.error().toStdString();
        EXPECT_TRUE(read.error().contains(QString::fromUtf8(c.reason))) << read.error().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, XmlFileLimits,
    ::testing::Values(LimitCase{"nested_to_the_limit", XmlModelMaxDepth, 0, false, nullptr},
                      LimitCase{"nested_past_the_limit", XmlModelMaxDepth + 1, 0, true, "te diep genest"},
                      LimitCase{"nested_a_hundred_thousand_deep", 100000, 0, true, "te diep genest"},
                      LimitCase{"past_the_size_limit", 2, XmlModelMaxFileSize + 1, true, "te groot"}),
    [](const ::testing::TestParamInfo<LimitCase> &info) { return std::string(info.param.name); });

TEST(XmlFileLimits, TheStableReaderRefusesANestedFileWithTheFileAndTheReason)
{
    const QString dir = test::testRoot() + QStringLiteral("/xmlfilelimits/");
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("Diep.xml");
    ASSERT_TRUE(test::writeFileBytes(file, nestedStable(100000)));
    const Result<std::unique_ptr<TStable>> read = ReadStableFile(file);
    ASSERT_FALSE(read);
    EXPECT_TRUE(read.error().contains(QDir::toNativeSeparators(file))) << read.error().toStdString();
    EXPECT_TRUE(read.error().contains(foundationtexts::ObjectenTeDiep)) << read.error().toStdString();
}

}  // namespace
}  // namespace havrion
