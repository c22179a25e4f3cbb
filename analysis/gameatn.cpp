// SPDX-License-Identifier: MIT
#include "analysis/gameatn.h"

#include "analysis/errors.h"
#include "analysis/gameanalysis.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace nash2x2 {

namespace {

// Reads typed text as an exact rational n, steps it by whole amounts, places it against B21 and
// writes rationals back as text. ParseN and StepN share the bound in IsAcceptedN, so an accepted n
// stays within a signed 64-bit numerator and denominator however it is stepped. EvaluateAt builds
// an analysis and passes it to SevenPayoffGameAt, which adjusts p* in the result. FromInt64 and
// ToInt64 carry the 64-bit values across GMP's long-based interface.
bool AllDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Compared as GMP integers because fits_slong_p tests against long, which may have only 32 bits.
bool FitsSigned64(const mpz_class& value)
{
    static const mpz_class lowest = FromInt64(std::numeric_limits<std::int64_t>::min());
    static const mpz_class highest = FromInt64(std::numeric_limits<std::int64_t>::max());
    return lowest <= value && value <= highest;
}

} // namespace

Range RangeOf(const GameState& state, const Rational& n)
{
    const int order = cmp(n, static_cast<long>(state.B21));
    return order < 0 ? Range::Below : (order == 0 ? Range::At : Range::Above);
}

GameAtN EvaluateAt(const GameState& state, const Rational& n)
{
    return SevenPayoffGameAt(GameAnalysis(state), n);
}

// The test e = d picks out n = -K: with B11 = 5, B21 = 2 and B12 = 1, K is 2 and d is 4, and e = 2
// - n reaches 4 at n = -2.
GameAtN SevenPayoffGameAt(const GameAnalysis& analysis, const Rational& n)
{
    GameAtN game = analysis.At(n);
    // Where B11 = B12 the reduced p* is the constant 1, but the seven-payoff
    // views write (n - B21) / (n + K) as it stands, and at n = -K (then
    // B21) that is 0/0: the explorer's derivation says so.
    if (game.differences.e == game.differences.d)
        game.pStar.reset();
    return game;
}

Rational ParseN(std::string_view text, char decimalSeparator)
{
    const auto refuse = [text]() { return NValueError(std::string(text)); };
    std::string_view rest = text;
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    Rational value;
    const std::size_t mark = rest.find_first_of(std::string{'/', '.', decimalSeparator});
    if (mark == std::string_view::npos) {
        // set_str would let blanks through and its result is not looked at, so the digits are
        // checked first. A lone sign or an empty text stops here too.
        if (!AllDigits(rest))
            throw refuse();
        value.get_num().set_str(std::string(rest), 10);
    } else {
        // The split is at the first mark, so a second one lands in `part` and is refused, as in
        // "1.5/2". Both sides need digits: ".5" and "5." are refused.
        const std::string_view whole = rest.substr(0, mark);
        const std::string_view part = rest.substr(mark + 1);
        if (!AllDigits(whole) || !AllDigits(part))
            throw refuse();
        if (rest[mark] == '/') {
            value.get_num().set_str(std::string(whole), 10);
            value.get_den().set_str(std::string(part), 10);
            // Must come before canonicalize, which divides by zero on a zero denominator.
            if (value.get_den() == 0)
                throw refuse();
        } else {
            // 10^18 is the largest power of ten that fits a signed 64-bit denominator.
            if (part.size() > 18)
                throw refuse();
            // "-2.5" gives 25 over 10^1, reduced to 5/2 and negated below.
            value.get_num().set_str(std::string(whole) + std::string(part), 10);
            mpz_ui_pow_ui(value.get_den().get_mpz_t(), 10, part.size());
        }
        value.canonicalize();
    }
    if (negative)
        value = -value;
    // Checked after the sign is applied, so -2^63 passes while 2^63 is refused.
    if (!IsAcceptedN(value))
        throw refuse();
    return value;
}

bool IsAcceptedN(const Rational& n)
{
    return FitsSigned64(n.get_num()) && FitsSigned64(n.get_den());
}

Rational StepN(const Rational& n, std::int64_t step)
{
    Rational moved = n + Rational(FromInt64(step));
    if (IsAcceptedN(moved))
        return moved;
    const Rational end(
        FromInt64(step > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min()));
    // With n = (2^63 - 1)/2 and step 1 the numerator no longer fits, but the end lies far beyond
    // the step, so n stays put. From 2^63 - 3 a step of 10 passes the end and stops on it.
    const bool between = step > 0 ? (n < end && end <= moved) : (moved <= end && end < n);
    return between ? end : n;
}

std::string RationalText(const Rational& value)
{
    // Digits straight into the text: GMP's get_str allocates a buffer of its
    // own each time, and the batch writes dozens of numbers a line.
    std::string text;
    const auto append = [&text](const mpz_class& integer) {
        if (integer.fits_slong_p()) {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, integer.get_si()).ptr;
            text.append(digits, end);
            return;
        }
        const std::size_t start = text.size();
        text.resize(start + mpz_sizeinbase(integer.get_mpz_t(), 10) + 2); // a sign and the NUL
        mpz_get_str(text.data() + start, 10, integer.get_mpz_t());
        // mpz_sizeinbase may count one digit too many, so the text is cut back to what was
        // written.
        text.resize(start + std::char_traits<char>::length(text.data() + start));
    };
    append(value.get_num());
    if (value.get_den() != 1) {
        text += '/';
        append(value.get_den());
    }
    return text;
}

mpz_class FromInt64(std::int64_t value)
{
    if constexpr (sizeof(long) >= sizeof(std::int64_t)) {
        return mpz_class(static_cast<long>(value));
    } else {
        const bool negative = value < 0;
        // Negated as unsigned, since -2^63 has no positive counterpart in int64_t.
        const std::uint64_t magnitude
            = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        mpz_class result(static_cast<unsigned long>(magnitude >> 32));
        result <<= 32;
        result += static_cast<unsigned long>(magnitude & 0xFFFFFFFFu);
        return negative ? mpz_class(-result) : result;
    }
}

std::int64_t ToInt64(const mpz_class& value)
{
    if constexpr (sizeof(long) >= sizeof(std::int64_t)) {
        return static_cast<std::int64_t>(value.get_si());
    } else {
        // The high half rounded down, so the low half is 0 to 2^32 - 1.
        const mpz_class high = value >> 32;
        const mpz_class low = value - (high << 32);
        // For -1, high is -1 and low is 2^32 - 1, which join to all ones, -1 again.
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(high.get_si()) << 32 | low.get_ui());
    }
}

} // namespace nash2x2
