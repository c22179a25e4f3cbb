// SPDX-License-Identifier: MIT
// Any bytes into the reading of n. It must give a value or the error quoting
// the text, never crash, and agree with a second, plain reading: the form
// checked by a regular expression and the value left to GMP's own parser.
// The same bytes read with a decimal comma agree with them read with every
// comma a point.
#include "analysis/affine.h"
#include "analysis/errors.h"
#include "analysis/gameatn.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace {

// A value, or none where the text is no value; `dividesByZero` says which
// failure.
struct Reading {
    std::optional<nash2x2::Rational> value;
    bool dividesByZero = false;
};

Reading PlainReading(const std::string& text)
{
    static const std::regex form(R"([ \t]*([+-]?)[ \t]*([0-9]+)(?:\.([0-9]+)|[ \t]*/[ \t]*([0-9]+))?[ \t]*)");
    std::smatch parts;
    if (text.size() > nash2x2::MaxExpressionLength || !std::regex_match(text, parts, form))
        return {};
    std::string fraction = parts[2].str();
    if (parts[3].matched) // a decimal: its digits over a power of ten
        fraction += parts[3].str() + "/1" + std::string(parts[3].length(), '0');
    else if (parts[4].matched)
        fraction += "/" + parts[4].str();
    if (parts[4].matched && parts[4].str().find_first_not_of('0') == std::string::npos)
        return {std::nullopt, true};
    nash2x2::Rational value(fraction, 10);
    value.canonicalize();
    if (parts[1].str() == "-")
        value = -value;
    return {value};
}

void Check(const std::string& text, char separator, const Reading& expected)
{
    try {
        const nash2x2::Rational value = nash2x2::ParseN(text, separator);
        if (!expected.value || *expected.value != value)
            std::abort();
        if (nash2x2::IsAcceptedN(value) && nash2x2::ParseN(nash2x2::RationalText(value)) != value)
            std::abort(); // what the program writes reads back
    } catch (const nash2x2::NValueError& error) {
        if (expected.value)
            std::abort();
        const bool dividesByZero = error.Reason() == nash2x2::NValueError::Kind::DividesByZero;
        if (dividesByZero != expected.dividesByZero)
            std::abort();
        if (error.Message() != "'" + text + (dividesByZero ? "' divides by zero." : "' is not a valid value of n."))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Check(text, '.', PlainReading(text));
    std::string points = text;
    std::replace(points.begin(), points.end(), ',', '.');
    Check(text, ',', PlainReading(points));
    return 0;
}
