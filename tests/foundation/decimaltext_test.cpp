#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <string>

#include "foundation/decimaltext.h"

namespace havrion {
namespace {

// What std::from_chars makes of the text: the reader must give the same in every case.
struct Reading {
    double value = -7.25;  // left alone on an error
    std::ptrdiff_t used = 0;
    std::errc error{};
};

Reading byStandard(const std::string &text)
{
    Reading r;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), r.value, std::chars_format::general);
    r.used = res.ptr - text.data();
    r.error = res.ec;
    return r;
}

Reading byReader(const std::string &text)
{
    Reading r;
    const auto res = ReadDecimal(text.data(), text.data() + text.size(), r.value);
    r.used = res.ptr - text.data();
    r.error = res.ec;
    return r;
}

void expectSame(const std::string &text)
{
    const Reading want = byStandard(text);
    const Reading got = byReader(text);
    EXPECT_EQ(got.error, want.error) << text;
    EXPECT_EQ(got.used, want.used) << text;
    // Bit for bit: a rounding slip in the last place or a lost sign of zero shows here.
    EXPECT_EQ(std::memcmp(&got.value, &want.value, sizeof(double)), 0)
        << text << ": " << got.value << " instead of " << want.value;
}

class ReadDecimalTest : public ::testing::TestWithParam<const char *> {};

TEST_P(ReadDecimalTest, ReadsAsTheStandardConversion) { expectSame(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Texts, ReadDecimalTest,
                         ::testing::Values(
                             // The file's everyday numbers.
                             "12.5", "0.034", "-3.75", "1000", "0", "-0", "-0.0", "0.1", "0.3", "2.675", "1.2E-5",
                             "3.4e+2", "9e22", "1e23", "4.35e-22", "1e-23", "9007199254740992", "9007199254740993",
                             "12345678901234567890", "1234567890123456789", "0.00000000000000000000000001",
                             "000000000000000000000012.5", "123456789012345678901234567890e-10",
                             // The writer's reals: 18 decimals, rounded to 16 significant digits.
                             "0.160714285714285700", "6892.857142857142800000", "9007199254740992.000000000000000000",
                             "9007199254740993.000000000000000000", "9999999999999998.000000000000000000",
                             "0.000000000000000001", "1.000000000000000000", "-0.000000000000000000",
                             "0.100000000000000000000000000000", "12.000000000000000000000000000000001",
                             "1234567890123456789.0", "12345678901234567890.0",
                             // Odd forms: a lone dot, a dot at either end, an exponent without digits, signs.
                             ".5", "5.", ".", "-", "", "+1", "1e", "1e+", "1E-", "1.5e3x", "2.5.5", "--1", "-.5",
                             "1e400", "1e-400", "-1e-400", "1e99999999999", "inf", "nan", "-inf", "0x1p3", "7d", "3,5",
                             " 1"));

// Numbers of every shape the writer can make, and some it cannot, against the standard.
TEST(ReadDecimal, AgreesWithTheStandardOnGeneratedNumbers)
{
    std::mt19937_64 random(20261214);
    const auto digits = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += char('0' + random() % 10);
        return s;
    };
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        if (random() % 4 == 0)
            text += '-';
        text += digits(int(random() % 12));
        if (random() % 3)
            text += '.' + digits(int(random() % 14));
        if (random() % 4 == 0) {
            text += random() % 2 ? 'E' : 'e';
            const int sign = int(random() % 3);
            text += sign == 0 ? "" : sign == 1 ? "-" : "+";
            text += std::to_string(random() % 40);
        }
        expectSame(text);
        if (HasFailure())
            return;
    }
}

}  // namespace
}  // namespace havrion
