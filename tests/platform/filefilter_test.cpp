#include <gtest/gtest.h>

#include "platform/filefilter.h"

namespace havrion {
namespace {

struct FilterCase {
    const char *given;
    const char *expected;
};

class FileDialogFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileDialogFilterTest, PairsBecomeDialogEntries)
{
    const FilterCase c = GetParam();
    EXPECT_EQ(FileDialogFilter(QString::fromUtf8(c.given)).toStdString(), std::string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Filters, FileDialogFilterTest,
                         ::testing::Values(
                             // the picture dialog's filter: the description's "(*.jpg)" gives way to the patterns
                             FilterCase{"JPEG files (*.jpg) |*.JPG;*.JPEG", "JPEG files (*.JPG *.JPEG)"},
                             FilterCase{"Horse files|*.hvr|All files|*.*", "Horse files (*.hvr);;All files (*.*)"},
                             // one pattern in two spellings is offered once
                             FilterCase{"Pictures|*.jpg;*.JPG;*.png", "Pictures (*.jpg *.png)"},
                             // a pair without patterns is left out; a missing description shows the patterns
                             FilterCase{"Nothing||Any|*", "Any (*)"}, FilterCase{"|*.txt", "*.txt (*.txt)"},
                             // the dialog form passes unchanged
                             FilterCase{"Text files (*.txt);;All (*)", "Text files (*.txt);;All (*)"},
                             FilterCase{"", ""}));

}  // namespace
}  // namespace havrion
