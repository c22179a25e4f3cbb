// SPDX-License-Identifier: MIT
#include "gamestate.h"

#include "conversions.h"
#include "errors.h"

namespace nash2x2 {

// Reads the seven payoffs of a GameState from text and derives from them q*, the value K, and the
// tests that sort games into kinds. QNumerator and QDenominator are the one source of q*: ComputeQ
// divides them into state.Q, while QPixels and DisplayedQ go back to the integers and never read
// Q. So Q is only as fresh as the last ComputeQ, and a new ReadPayoffs leaves it unchanged.
void ReadPayoffs(GameState& state, const PayoffTexts& texts)
{
    // Must stay in the order of PayoffTexts, since text i goes to field i.
    std::int32_t GameState::*const fields[] = {&GameState::A11, &GameState::B11, &GameState::A12, &GameState::B12,
        &GameState::A21, &GameState::B21, &GameState::A22};
    for (std::size_t i = 0; i < texts.size(); ++i)
        state.*fields[i] = StrToInt(texts[i]);
}

std::int64_t QNumerator(const GameState& state)
{
    return std::int64_t{state.A22} - state.A12;
}

std::int64_t QDenominator(const GameState& state)
{
    // Widening the first operand makes the whole chain 64-bit; in 32 bits the first difference
    // could already overflow.
    return ((std::int64_t{state.A11} - state.A21) + state.A22) - state.A12;
}

std::int64_t K(const GameState& state)
{
    return (std::int64_t{state.B11} - state.B21) - state.B12;
}

void ComputeQ(GameState& state)
{
    const std::int64_t numerator = QNumerator(state);
    const std::int64_t denominator = QDenominator(state);
    if (denominator == 0) {
        // 0/0 and x/0 throw different errors, both before Q is touched.
        if (numerator == 0)
            throw InvalidOperationError();
        throw DivisionByZeroError();
    }
    // Both are below 2^35 in magnitude, so exact as doubles; dividing in the
    // wider format and rounding once more keeps the program's historical q*.
    const long double quotient = static_cast<long double>(numerator) / static_cast<long double>(denominator);
    state.Q = static_cast<double>(quotient);
}

std::int64_t QPixels(const GameState& state)
{
    const std::int64_t denominator = QDenominator(state);
    if (denominator == 0)
        return 0;
    // |100 * numerator| < 2^42: no overflow, and integer division truncates
    // toward zero, so 3/10 gives 30 rather than 29.
    return 100 * QNumerator(state) / denominator;
}

std::string DisplayedQ(const GameState& state, std::string_view decimalSeparator)
{
    // For q* = 1/3, QPixels gives 33 and the text stands for 0.33.
    return FloatToStr(static_cast<double>(QPixels(state)) / 100.0, decimalSeparator);
}

Regime PlayerOneRegime(const GameState& state)
{
    if (state.A11 > state.A21)
        return Regime::Greater;
    if (state.A11 == state.A21)
        return Regime::Equal;
    return Regime::Less;
}

Orientation PlayerTwoOrientation(const GameState& state)
{
    if (state.B12 < state.B11)
        return Orientation::Below;
    if (state.B12 > state.B11)
        return Orientation::Above;
    return Orientation::Equal;
}

bool InListingFamily(const GameState& state)
{
    return state.A22 > state.A12 && state.B11 > state.B12;
}

} // namespace nash2x2
