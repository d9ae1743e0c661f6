/*
 * Checks the two return types for work that can fail: Outcome, which tells success or a reason,
 * and Result, which also carries a value. halve() and made() supply successes and failures for the
 * tests to take apart.
 */
#include "platform/result.h"

#include <gtest/gtest.h>

#include <memory>

namespace havrion {
namespace {

Outcome halve(int n, int *out)
{
    if (n % 2 != 0)
        return Fail(QStringLiteral("%1 is odd").arg(n));
    *out = n / 2;
    return {};
}

Result<std::unique_ptr<int>> made(bool ok)
{
    if (!ok)
        return Fail(QString());
    return std::make_unique<int>(7);
}

TEST(Result, OutcomeSaysWhetherItWorkedAndWhyNot)
{
    int half = 0;
    const Outcome even = halve(4, &half);
    EXPECT_TRUE(even);
    EXPECT_TRUE(even.ok());
    EXPECT_TRUE(even.error().isEmpty());
    EXPECT_EQ(half, 2);

    const Outcome odd = halve(3, &half);
    EXPECT_FALSE(odd);
    EXPECT_EQ(odd.error(), QStringLiteral("3 is odd"));
    // halve() returns before it writes, so the 2 from the earlier call is still there.
    EXPECT_EQ(half, 2);
}

// A failure is a failure even when nobody gave a reason.
TEST(Result, FailureWithoutReasonIsStillAFailure)
{
    const Outcome failed = Fail(QString());
    EXPECT_FALSE(failed);
    const Result<std::unique_ptr<int>> none = made(false);
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.outcome());
}

TEST(Result, ResultCarriesItsValueOrTheReason)
{
    Result<std::unique_ptr<int>> one = made(true);
    ASSERT_TRUE(one);
    EXPECT_TRUE(one.outcome());
    // The first star reaches the unique_ptr in the Result, the second the int it owns.
    EXPECT_EQ(**one, 7);
    std::unique_ptr<int> taken = one.take();
    EXPECT_EQ(*taken, 7);
    // Without an argument take() gives an empty value on failure, here a null pointer; with one it
    // gives that fallback, here -1.
    EXPECT_EQ(made(false).take(), nullptr);
    EXPECT_EQ(Result<int>(Fail(QString())).take(-1), -1);

    const Result<int> failed = Fail(QStringLiteral("no number"));
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), QStringLiteral("no number"));
    EXPECT_EQ(failed.outcome().error(), QStringLiteral("no number"));
}

}  // namespace
}  // namespace havrion
