// SPDX-License-Identifier: MIT
// Any bytes into the reading of n. It must give a value or the error quoting
// the text, never crash, and agree with a second, plain reading: the grammar
// checked by hand and the value left to GMP's own parser.
#include "analysis/errors.h"
#include "analysis/gameatn.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool Digits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<nash2x2::Rational> PlainReading(std::string_view text)
{
    std::string sign;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? "-" : "";
        text.remove_prefix(1);
    }
    std::string fraction;
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        if (!Digits(text.substr(0, slash)) || !Digits(text.substr(slash + 1)))
            return std::nullopt;
        if (text.substr(slash + 1).find_first_not_of('0') == std::string_view::npos)
            return std::nullopt; // a zero denominator
        fraction = std::string(text);
    } else if (const std::size_t point = text.find('.'); point != std::string_view::npos) {
        const std::string_view decimals = text.substr(point + 1);
        if (!Digits(text.substr(0, point)) || !Digits(decimals) || decimals.size() > 18)
            return std::nullopt;
        fraction
            = std::string(text.substr(0, point)) + std::string(decimals) + "/1" + std::string(decimals.size(), '0');
    } else {
        if (!Digits(text))
            return std::nullopt;
        fraction = std::string(text);
    }
    nash2x2::Rational value(sign + fraction, 10);
    value.canonicalize();
    static const mpz_class lowest("-9223372036854775808");
    static const mpz_class highest("9223372036854775807");
    if (value.get_num() < lowest || value.get_num() > highest || value.get_den() > highest)
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<nash2x2::Rational> expected = PlainReading(text);
    try {
        const nash2x2::Rational value = nash2x2::ParseN(text);
        if (!expected || *expected != value)
            std::abort();
        if (nash2x2::ParseN(nash2x2::RationalText(value)) != value)
            std::abort(); // what the program writes reads back
    } catch (const nash2x2::NValueError& error) {
        if (expected)
            std::abort();
        if (error.Message() != "'" + text + "' is not a valid value of n")
            std::abort();
    }
    return 0;
}
