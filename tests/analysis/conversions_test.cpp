// SPDX-License-Identifier: MIT
#include "analysis/affine.h"
#include "analysis/conversions.h"
#include "analysis/errors.h"
#include "analysis/gameatn.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>
#include <utility>

namespace nash2x2 {
namespace {

// The text is a C string, so it can't contain a NUL; such texts have a test of their own below.
struct ConversionCase {
    const char* text;
    std::optional<std::int32_t> value; // nullopt: the text is rejected

    // GoogleTest finds this by argument lookup and uses it to name the parameter. Without it, the
    // case would be shown as raw bytes.
    friend void PrintTo(const ConversionCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class StrToIntTest : public testing::TestWithParam<ConversionCase> { };

TEST_P(StrToIntTest, ConvertsOrRejects)
{
    const ConversionCase& c = GetParam();
    // This asks whether a value is expected, not whether it is non-zero, so the cases expecting 0
    // still take the first branch.
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value) << '"' << c.text << '"';
    } else {
        EXPECT_THROW(StrToInt(c.text), ConversionError) << '"' << c.text << '"';
    }
}

// Hexadecimal wraps where decimal does not. "$FFFFFFFF" has all 32 bits set and is -1, so its
// negation is 1, and "-$80000000" comes back to INT32_MIN, while the decimal "2147483648" is
// refused. Leading zeros don't count towards the width, but "$100000000" needs a 33rd bit. Spaces
// are accepted only in front, and the last entry is a full-width digit outside ASCII.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntTest,
    testing::Values(
        // decimal
        ConversionCase{"0", 0}, ConversionCase{"7", 7}, ConversionCase{"   7", 7}, ConversionCase{"+7", 7},
        ConversionCase{"-7", -7}, ConversionCase{"  -0", 0}, ConversionCase{"0000000000000000000012", 12},
        ConversionCase{"2147483647", 2147483647}, ConversionCase{"-2147483648", INT32_MIN},
        ConversionCase{"+2147483647", 2147483647},
        // hexadecimal, a 32-bit pattern
        ConversionCase{"$1A", 26}, ConversionCase{"0x1A", 26}, ConversionCase{"0X1a", 26}, ConversionCase{"x1A", 26},
        ConversionCase{"X1A", 26}, ConversionCase{"$FFFFFFFF", -1}, ConversionCase{"-$FFFFFFFF", 1},
        ConversionCase{"$7FFFFFFF", 2147483647}, ConversionCase{"$80000000", INT32_MIN},
        ConversionCase{"-$80000000", INT32_MIN}, ConversionCase{"$000000000FFFFFFFF", -1},
        ConversionCase{" -0x10", -16}, ConversionCase{"0x0", 0},
        // rejected
        ConversionCase{"", std::nullopt}, ConversionCase{" ", std::nullopt}, ConversionCase{"\t7", std::nullopt},
        ConversionCase{"7 ", std::nullopt}, ConversionCase{"7\n", std::nullopt}, ConversionCase{"abc", std::nullopt},
        ConversionCase{"+", std::nullopt}, ConversionCase{"-", std::nullopt}, ConversionCase{"- 7", std::nullopt},
        ConversionCase{"+-7", std::nullopt}, ConversionCase{"--7", std::nullopt},
        ConversionCase{"2147483648", std::nullopt}, ConversionCase{"-2147483649", std::nullopt},
        ConversionCase{"99999999999999999999999", std::nullopt}, ConversionCase{"$", std::nullopt},
        ConversionCase{"0x", std::nullopt}, ConversionCase{"$100000000", std::nullopt},
        ConversionCase{"$1G", std::nullopt}, ConversionCase{"1A", std::nullopt}, ConversionCase{"0b1", std::nullopt},
        ConversionCase{"1.5", std::nullopt}, ConversionCase{"1e3", std::nullopt}, ConversionCase{"$-1", std::nullopt},
        ConversionCase{"0$1", std::nullopt}, ConversionCase{"0xx1", std::nullopt}, ConversionCase{"７", std::nullopt}));

TEST(StrToIntTest, MessageQuotesTheTextAsTyped)
{
    try {
        StrToInt(" ab c");
        // FAIL leaves the test function at once, so if nothing is thrown here the empty text below
        // isn't tried.
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "' ab c' is not a valid integer value.");
    }
    try {
        StrToInt("");
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'' is not a valid integer value.");
    }
}

// Found by fuzzing: a NUL inside the text cut what() short, so the message
// carries the whole text apart.
TEST(StrToIntTest, TextWithNulIsRejectedAndQuotedWhole)
{
    // The length is given because the constructor would otherwise stop at the NUL and lose the
    // final "f".
    const std::string text("2fff\b\0f", 7);
    // The part before the NUL is a valid number, so a conversion that stopped there would wrongly
    // return 7.
    const std::string seven("7\0", 2);
    EXPECT_THROW(StrToInt(seven), ConversionError);
    try {
        StrToInt(text);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value.");
    }
}

// The three failures of reading a text follow one rule: the message quotes
// the whole text, NULs and all, ends with one full stop, and what() is the
// same up to a NUL. Callers show it as it is.
TEST(InputErrorTest, OneSentenceWithItsFullStop)
{
    const std::string nul("1\0x", 3);
    // The handler catches the common base, so the errors of all three parsers must derive from
    // InputError. Both texts are copied out before the exception is destroyed. If nothing is
    // thrown, the pair is empty and can't match an expected sentence.
    const auto message = [](const auto& parse) {
        try {
            parse();
        } catch (const InputError& error) {
            return std::pair<std::string, std::string>(error.Message(), error.what());
        }
        return std::pair<std::string, std::string>();
    };
    // The text "x." has a full stop of its own, which stays inside the quotes and doesn't replace
    // the one ending the sentence.
    const std::pair<std::pair<std::string, std::string>, std::string> cases[] = {
        {message([] { static_cast<void>(StrToInt("x.")); }), "'x.' is not a valid integer value."},
        {message([&nul] { static_cast<void>(StrToInt(nul)); }), "'" + nul + "' is not a valid integer value."},
        {message([] { static_cast<void>(ParseN("2,5")); }), "'2,5' is not a valid value of n."},
        {message([] { static_cast<void>(ParseN("1/0")); }), "'1/0' divides by zero."},
        {message([] { static_cast<void>(ParseAffine("n*n")); }), "'n*n' is not linear in n."},
        {message([] { static_cast<void>(ParseAffine("1/(n-n)")); }), "'1/(n-n)' divides by zero."},
        {message([] { static_cast<void>(ParseAffine("")); }), "'' is not a valid expression in n."},
    };
    for (const auto& [got, expected] : cases) {
        EXPECT_EQ(got.first, expected);
        // Without a NUL, find gives npos and substr keeps the whole message. With "1", a NUL and
        // "x", what() is expected to end after '1, before the NUL.
        EXPECT_EQ(got.second, expected.substr(0, expected.find('\0'))) << expected;
    }
}

TEST(IntToStrTest, PlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(19), "19");
    EXPECT_EQ(IntToStr(-7), "-7");
    // The last two values lie outside 32 bits. Cut to 32 bits, -4294967296 would become 0, so the
    // argument has to keep its full width.
    EXPECT_EQ(IntToStr(2147483648LL), "2147483648");
    EXPECT_EQ(IntToStr(-4294967296LL), "-4294967296");
}

} // namespace
} // namespace nash2x2
