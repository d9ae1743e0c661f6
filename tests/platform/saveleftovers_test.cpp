// The temporary files of saves that never finished: only names of a file beside them plus
// "." and six letters or digits count.

#include <gtest/gtest.h>

#include "platform/saveleftovers.h"

namespace havrion {
namespace {

struct LeftoverCase {
    const char *name;
    const char *file;
    bool leftover;
};

class SaveLeftoverName : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(SaveLeftoverName, MatchesOnlyTheSavesTemporaryNames)
{
    const LeftoverCase c = GetParam();
    EXPECT_EQ(IsSaveLeftoverName(QString::fromUtf8(c.name), QString::fromUtf8(c.file)), c.leftover) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Names, SaveLeftoverName,
                         ::testing::Values(LeftoverCase{"Stal.hvs.aB3dEf", "Stal.hvs", true},
                                           LeftoverCase{"Paard A.hvr.XYZ123", "Paard A.hvr", true},
                                           LeftoverCase{"Stal.hvs.aB3dE", "Stal.hvs", false},
                                           LeftoverCase{"Stal.hvs.aB3dEfg", "Stal.hvs", false},
                                           LeftoverCase{"Stal.hvs.aB_dEf", "Stal.hvs", false},
                                           LeftoverCase{"Stal.hvs-aB3dEf", "Stal.hvs", false},
                                           LeftoverCase{"Stal.hvs", "Stal.hvs", false},
                                           LeftoverCase{"Stalx.hvs.aB3dEf", "Stal.hvs", false},
                                           LeftoverCase{".aB3dEf", "", false}));

}  // namespace
}  // namespace havrion
