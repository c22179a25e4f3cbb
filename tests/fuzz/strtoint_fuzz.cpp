// SPDX-License-Identifier: MIT
// Any bytes go into the payoff conversion. It must give a 32-bit value or the
// conversion error quoting the text, never crash, and agree with a second,
// deliberately plain reading of the same text.
#include "analysis/conversions.h"
#include "analysis/errors.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Blanks, sign and prefix are taken off by hand; the digits go through
// std::from_chars and the range is checked apart.
std::optional<std::int32_t> PlainReading(std::string_view text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(i);
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        base = 16;
        text.remove_prefix(1);
    }
    const std::string_view allowed = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
    if (text.empty() || text.find_first_not_of(allowed) != std::string_view::npos)
        return std::nullopt;
    const std::size_t firstSignificant = text.find_first_not_of('0');
    text.remove_prefix(firstSignificant == std::string_view::npos ? text.size() - 1 : firstSignificant);
    if (text.size() > (base == 16 ? 8u : 10u))
        return std::nullopt;

    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc() || end != text.data() + text.size())
        std::abort(); // the digits were checked above
    if (base == 16) {
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = PlainReading(text);
    try {
        const std::int32_t value = nash2x2::StrToInt(text);
        if (!expected || *expected != value)
            std::abort(); // accepted what the plain reading rejects, or a different value
    } catch (const nash2x2::ConversionError& error) {
        if (expected)
            std::abort(); // rejected a valid text
        if (error.Message() != "'" + text + "' is not a valid integer value.")
            std::abort();
    }
    return 0;
}
