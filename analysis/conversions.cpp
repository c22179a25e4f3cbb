// SPDX-License-Identifier: MIT
#include "analysis/conversions.h"

#include "analysis/errors.h"

#include <array>
#include <charconv>

namespace nash2x2 {

namespace {

// Text becomes a 32-bit integer in one left-to-right scan of blanks, sign, prefix and digits, each
// stage moving the same index past what it took, so their order matters. A character that is no
// digit in the chosen base counts as -1 and ends the digit loop. The way back to text is plain
// decimal.
int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }

    const std::size_t firstDigit = i;
    // Accumulate in 64 bits and stop as soon as the value leaves the 32-bit
    // range, so that no amount of digits can overflow the accumulator.
    std::uint64_t magnitude = 0;
    // A negative decimal may go one further than a positive one: "-2147483648" is accepted,
    // "2147483648" throws.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    for (; i < text.size(); ++i) {
        const int digit = hex ? HexDigitValue(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (digit < 0)
            break;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit)
            throw ConversionError(std::string(text));
    }
    // Refuses a text without digits ("", "-", "0x") and one with a leftover, even a trailing
    // blank.
    if (i == firstDigit || i != text.size())
        throw ConversionError(std::string(text));

    auto pattern = static_cast<std::uint32_t>(magnitude);
    // Unsigned negation wraps modulo 2^32, so the lowest value cannot overflow; "-$1" becomes
    // 0xFFFFFFFF, which is -1.
    if (negative)
        pattern = 0u - pattern;
    return static_cast<std::int32_t>(pattern);
}

std::string IntToStr(std::int64_t value)
{
    // The longest value, -9223372036854775808, takes 20 characters.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

} // namespace nash2x2
