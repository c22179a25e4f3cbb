// SPDX-License-Identifier: MIT
// The game: seven entered payoffs (player 2's payoff in cell (S12, S22) is
// the symbolic n) and the quantities derived from them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nash2x2 {

struct GameState {
    std::int32_t A11 = 0; // player 1, cell (S11, S21)
    std::int32_t B11 = 0; // player 2, cell (S11, S21)
    std::int32_t A12 = 0; // player 1, cell (S11, S22)
    std::int32_t B12 = 0; // player 2, cell (S11, S22)
    std::int32_t A21 = 0; // player 1, cell (S12, S21)
    std::int32_t B21 = 0; // player 2, cell (S12, S21)
    std::int32_t A22 = 0; // player 1, cell (S12, S22)
    double Q = 0; // q*, where player 1 is indifferent
};

// The texts of the seven payoff fields, in field order A11, B11, A12, B12,
// A21, B21, A22.
using PayoffTexts = std::array<std::string_view, 7>;

// Converts the texts one by one and stores each value before converting the
// next, so a failure leaves the earlier fields updated and the rest as they
// were. Throws ConversionError.
void ReadPayoffs(GameState& state, const PayoffTexts& texts);

// All derived integers are exact in 64 bits for any 32-bit payoffs.
std::int64_t QNumerator(const GameState& state); // A22 - A12
std::int64_t QDenominator(const GameState& state); // (A11 - A21) + A22 - A12
std::int64_t K(const GameState& state); // (B11 - B21) - B12

// Stores QNumerator / QDenominator into state.Q. A zero denominator throws
// DivisionByZeroError, or InvalidOperationError when the numerator is zero
// too, and leaves Q as it was.
void ComputeQ(GameState& state);

// 100 * q*, truncated toward zero, computed exactly from the payoffs; 0 when
// q* is undefined.
std::int64_t QPixels(const GameState& state);

// QPixels / 100 as text, with the given decimal separator.
std::string DisplayedQ(const GameState& state, std::string_view decimalSeparator);

// Player 1's regime: how A11 compares with A21.
enum class Regime { Greater, Equal, Less };
Regime PlayerOneRegime(const GameState& state);

// Player 2's orientation: how B12 compares with B11.
enum class Orientation { Below, Above, Equal }; // B12 < B11, B12 > B11, B12 = B11
Orientation PlayerTwoOrientation(const GameState& state);

// The listing and the diagrams describe games with A22 > A12 and B11 > B12.
bool InListingFamily(const GameState& state);

} // namespace nash2x2
