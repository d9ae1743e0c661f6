// Names from the disk as messages show them: control characters become visible signs, and
// everything else stays as it is.

#include <gtest/gtest.h>

#include "foundation/safenames.h"
#include "foundation/visiblename.h"

namespace havrion {
namespace {

struct VisibleCase {
    const char16_t *name;
    const char16_t *shown;
};

class VisibleNameTest : public ::testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleNameTest, ShowsControlCharactersBySigns)
{
    EXPECT_EQ(VisibleName(QString::fromUtf16(GetParam().name)), QString::fromUtf16(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Names, VisibleNameTest,
                         ::testing::Values(VisibleCase{u"Paard A", u"Paard A"}, VisibleCase{u"Bles\r\n", u"Bles\u240D\u240A"},
                                           VisibleCase{u"a\tb", u"a\u2409b"}, VisibleCase{u"\u0001x\u007F", u"\u2401x\u2421"},
                                           VisibleCase{u"N\u0085", u"N<U+0085>"},
                                           VisibleCase{u"Blesen \u00e9\u00e8 \u2409", u"Blesen \u00e9\u00e8 \u2409"}));

TEST(VisibleNameTest, ARefusedNameIsQuotedVisibly)
{
    const Outcome refused = IsSafeFileName(QStringLiteral("Bles\r\n"));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains(QStringLiteral("\"Bles\u240D\u240A\""))) << refused.error().toStdString();
}

}  // namespace
}  // namespace havrion
