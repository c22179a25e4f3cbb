// SPDX-License-Identifier: MIT
// The game: seven entered payoffs (player 2's payoff in cell (S12, S22) is
// the symbolic n) and the quantities derived from them. Everything here is a
// pure function of the payoffs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nash2x2 {

struct SevenPayoffs {
    std::int32_t A11 = 0; // player 1, cell (S11, S21)
    std::int32_t B11 = 0; // player 2, cell (S11, S21)
    std::int32_t A12 = 0; // player 1, cell (S11, S22)
    std::int32_t B12 = 0; // player 2, cell (S11, S22)
    std::int32_t A21 = 0; // player 1, cell (S12, S21)
    std::int32_t B21 = 0; // player 2, cell (S12, S21)
    std::int32_t A22 = 0; // player 1, cell (S12, S22)

    friend bool operator==(const SevenPayoffs&, const SevenPayoffs&) = default;
};

// The seven entered payoffs in the order of their fields; the window, the
// texts and the tests all go by this order.
inline constexpr std::array<std::int32_t SevenPayoffs::*, 7> PayoffFields = {&SevenPayoffs::A11, &SevenPayoffs::B11,
    &SevenPayoffs::A12, &SevenPayoffs::B12, &SevenPayoffs::A21, &SevenPayoffs::B21, &SevenPayoffs::A22};

// The texts of the seven payoff fields, in PayoffFields order.
using PayoffTexts = std::array<std::string_view, 7>;

// Converts the texts one by one and stores each value before converting the
// next, so a failure leaves the earlier fields updated and the rest as they
// were. Throws ConversionError, which names the field that failed.
void ReadSevenPayoffs(SevenPayoffs& state, const PayoffTexts& texts);

// -1, 0 or 1.
constexpr int Sign(std::int64_t v)
{
    return (v > 0) - (v < 0);
}

// All derived integers are exact in 64 bits for any 32-bit payoffs.
std::int64_t QNumerator(const SevenPayoffs& state); // c = A22 - A12
std::int64_t QDenominator(const SevenPayoffs& state); // a + c = (A11 - A21) + A22 - A12
std::int64_t K(const SevenPayoffs& state); // (B11 - B21) - B12

// The signs (-1, 0, 1) that decide both players' best responses:
//   player 1: f1(q) = q a - (1 - q) c, with a = A11 - A21, c = A22 - A12;
//   player 2: f2(p) = p d + (1 - p) e, with d = B11 - B12, e = B21 - n.
// e's sign is fixed within each range of n (below: +, at: 0, above: -).
struct Signs {
    int a = 0;
    int c = 0;
    int d = 0;
};
Signs SignsOf(const SevenPayoffs& state);

// An exact fraction, denominator positive, not reduced.
struct Int64Quotient {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    friend bool operator==(const Int64Quotient&, const Int64Quotient&) = default;
};

// q* = c / (a + c), player 1's point of indifference; none when a + c = 0.
std::optional<Int64Quotient> QStar(const SevenPayoffs& state);

// 100 q*, truncated toward zero, computed exactly; 0 when q* is undefined.
std::int64_t QPixels(const SevenPayoffs& state);

// Player 1's regime: how A11 compares with A21.
enum class Regime { Greater, Equal, Less };
Regime PlayerOneRegime(const SevenPayoffs& state);

// Player 2's orientation: how B12 compares with B11.
enum class Orientation { Below, Above, Equal }; // B12 < B11, B12 > B11, B12 = B11
Orientation PlayerTwoOrientation(const SevenPayoffs& state);

// Games with A22 > A12 and B11 > B12 keep the listing's classic rows.
bool InListingFamily(const SevenPayoffs& state);

} // namespace nash2x2
