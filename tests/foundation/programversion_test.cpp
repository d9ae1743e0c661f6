#include <gtest/gtest.h>

#include <QByteArray>

#include "foundation/programversion.h"
#include "foundation/shellstate.h"

namespace havrion {
namespace {

// The version is written once, as its text; the number stored in files is that text's
// number exactly, and every other name of the version gives the same.
TEST(ProgramVersion, TheNumberIsTheTextsAndEveryNameGivesTheSame)
{
    EXPECT_EQ(ProgramVersion, QByteArray(ProgramVersionDigits).toDouble());
    EXPECT_EQ(QString::number(ProgramVersion), ProgramVersionText());
    EXPECT_EQ(ShellState::ProgramVersion, ProgramVersion);
    EXPECT_EQ(ShellState::ProgramVersionText(), ProgramVersionText());
}

}  // namespace
}  // namespace havrion
