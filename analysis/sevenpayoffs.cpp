// SPDX-License-Identifier: MIT
#include "analysis/sevenpayoffs.h"

#include "analysis/conversions.h"
#include "analysis/errors.h"

namespace nash2x2 {

void ReadSevenPayoffs(SevenPayoffs& state, const PayoffTexts& texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        try {
            // Each result goes straight into `state`, so a caller that needs all seven values or
            // none must read into a copy.
            state.*PayoffFields[i] = StrToInt(texts[i]);
        } catch (ConversionError& error) {
            // Only this loop knows the position, so the index is added here; the bare rethrow
            // passes on the same exception object, index included.
            error.SetField(i);
            throw;
        }
    }
}

std::int64_t QNumerator(const SevenPayoffs& state)
{
    // Widening the first operand makes the subtraction 64-bit: 2147483647 - (-2147483648) is
    // 4294967295, too large for 32 bits.
    return std::int64_t{state.A22} - state.A12;
}

std::int64_t QDenominator(const SevenPayoffs& state)
{
    return ((std::int64_t{state.A11} - state.A21) + state.A22) - state.A12;
}

std::int64_t K(const SevenPayoffs& state)
{
    return (std::int64_t{state.B11} - state.B21) - state.B12;
}

Signs SignsOf(const SevenPayoffs& state)
{
    return {
        Sign(std::int64_t{state.A11} - state.A21), Sign(QNumerator(state)), Sign(std::int64_t{state.B11} - state.B12)};
}

std::optional<Int64Quotient> QStar(const SevenPayoffs& state)
{
    const std::int64_t denominator = QDenominator(state);
    if (denominator == 0)
        return std::nullopt;
    const std::int64_t numerator = QNumerator(state);
    // Negating both terms keeps the value and leaves the sign to the numerator, which DisplayedQ
    // tests: c = 1 over a + c = -2 becomes -1/2.
    return denominator < 0 ? Int64Quotient{-numerator, -denominator} : Int64Quotient{numerator, denominator};
}

std::int64_t QPixels(const SevenPayoffs& state)
{
    const std::optional<Int64Quotient> q = QStar(state);
    // A defined q* closer to zero than 0.01 also yields 0, so a caller that must tell the cases
    // apart asks QStar too.
    if (!q)
        return 0;
    // |100 * numerator| < 2^42: no overflow, and integer division truncates
    // toward zero, so 3/10 gives 30.
    return 100 * q->numerator / q->denominator;
}

Regime PlayerOneRegime(const SevenPayoffs& state)
{
    if (state.A11 > state.A21)
        return Regime::Greater;
    if (state.A11 == state.A21)
        return Regime::Equal;
    return Regime::Less;
}

Orientation PlayerTwoOrientation(const SevenPayoffs& state)
{
    if (state.B12 < state.B11)
        return Orientation::Below;
    if (state.B12 > state.B11)
        return Orientation::Above;
    return Orientation::Equal;
}

bool InListingFamily(const SevenPayoffs& state)
{
    return state.A22 > state.A12 && state.B11 > state.B12;
}

} // namespace nash2x2
