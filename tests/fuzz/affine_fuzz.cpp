// SPDX-License-Identifier: MIT
// Any bytes into the reading of a payoff expression in n. It must give a
// value or the error quoting the whole text, never crash, and the canonical
// text of every value must read back to that value and be written the same
// again.
#include "analysis/affine.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const nash2x2::Affine value = nash2x2::ParseAffine(text);
        if (size > nash2x2::MaxExpressionLength)
            std::abort();
        const std::string canonical = nash2x2::AffineText(value);
        // A value's text can outgrow the length a person may type (sums of
        // fractions with long denominators); those the reader refuses.
        if (canonical.size() > nash2x2::MaxExpressionLength)
            return 0;
        const nash2x2::Affine again = nash2x2::ParseAffine(canonical);
        if (!(again == value) || nash2x2::AffineText(again) != canonical)
            std::abort();
    } catch (const nash2x2::ExpressionError& error) {
        using Kind = nash2x2::ExpressionError::Kind;
        const char* ending = " is not a valid expression in n.";
        if (error.Reason() == Kind::NotLinear)
            ending = " is not linear in n.";
        else if (error.Reason() == Kind::DividesByZero)
            ending = " divides by zero.";
        if (error.Message() != "'" + text + "'" + ending)
            std::abort();
    }
    return 0;
}
