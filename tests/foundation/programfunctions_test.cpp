#include <gtest/gtest.h>

#include <vector>

#include "foundation/foundationtexts.h"
#include "foundation/programfunctions.h"

namespace havrion {
namespace {

struct FunctionCase {
    const char *name;
    ProgramFunction (*function)(bool, bool);
    bool online;
    bool condition;  // a newer version / the download allowed
    bool enabled;
    QString reason;
};

class ProgramFunctions : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(ProgramFunctions, ADisabledCommandSaysWhyAndAnEnabledOneSaysNothing)
{
    const FunctionCase &c = GetParam();
    const ProgramFunction f = c.function(c.online, c.condition);
    EXPECT_EQ(f.enabled, c.enabled);
    EXPECT_EQ(f.reason, c.reason);
}

// The cases are built when GoogleTest draws them, not when the program starts: the texts
// they hold are globals of another file.
std::vector<FunctionCase> functionCases()
{
    return {
        {"UpdateOnlineNewer", UpdateFunction, true, true, true, ""},
        {"UpdateOnlineCurrent", UpdateFunction, true, false, false, foundationtexts::GeenNieuweVersie},
        {"UpdateOffline", UpdateFunction, false, false, false, foundationtexts::AlleenOnline},
        // Told at the start, off-line since: the download page still opens.
        {"UpdateNewerThenOffline", UpdateFunction, false, true, true, ""},
        {"DownloadOnlineAllowed", OpenSourceDownloadFunction, true, true, true, ""},
        {"DownloadOnlineNotAllowed", OpenSourceDownloadFunction, true, false, false, foundationtexts::NietVoorDitLand},
        {"DownloadOffline", OpenSourceDownloadFunction, false, true, false, foundationtexts::AlleenOnline},
    };
}

INSTANTIATE_TEST_SUITE_P(Commands, ProgramFunctions, ::testing::ValuesIn(functionCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// My page is the page of the user's number: without one it is disabled and says where the
// number is entered.
TEST(MyPageFunctionTest, NeedsTheUsersNumber)
{
    EXPECT_EQ(MyPageFunction(0).enabled, false);
    EXPECT_EQ(MyPageFunction(0).reason, foundationtexts::GeenGebruikersnummer);
    EXPECT_EQ(MyPageFunction(-3).enabled, false);
    EXPECT_EQ(MyPageFunction(4711).enabled, true);
    EXPECT_TRUE(MyPageFunction(4711).reason.isEmpty());
}

}  // namespace
}  // namespace havrion
