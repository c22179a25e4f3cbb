// SPDX-License-Identifier: MIT
#include "analysis/gameatn.h"

#include "analysis/errors.h"

#include <cstdint>
#include <limits>

namespace nash2x2 {

namespace {

// mpz_class takes a long; where long is narrower than 64 bits (Windows) the
// value goes in through its two halves.
mpz_class Integer(std::int64_t value)
{
    if constexpr (sizeof(long) >= sizeof(std::int64_t)) {
        return mpz_class(static_cast<long>(value));
    } else {
        const bool negative = value < 0;
        const std::uint64_t magnitude
            = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        mpz_class result(static_cast<unsigned long>(magnitude >> 32));
        result <<= 32;
        result += static_cast<unsigned long>(magnitude & 0xFFFFFFFFu);
        return negative ? mpz_class(-result) : result;
    }
}

// A bilinear form in (p, q) as its values at the four pure profiles:
// at11 for (p, q) = (1, 1), at12 for (1, 0), at21 for (0, 1), at22 for (0, 0).
// Evaluated over one common denominator, with a single reduction at the end.
Rational Bilinear(const mpz_class& at11, const mpz_class& at12, const mpz_class& at21, const mpz_class& at22,
    const mpz_class& denominator, const Rational& p, const Rational& q)
{
    const mpz_class& pn = p.get_num();
    const mpz_class& pd = p.get_den();
    const mpz_class& qn = q.get_num();
    const mpz_class& qd = q.get_den();
    const mpz_class pRest = pd - pn; // (1 - p) pd
    const mpz_class qRest = qd - qn; // (1 - q) qd
    Rational result;
    mpz_class& num = result.get_num();
    num = pn * (qn * at11 + qRest * at12) + pRest * (qn * at21 + qRest * at22);
    result.get_den() = pd * qd * denominator;
    result.canonicalize();
    return result;
}

Rational EndValue(End end, const Rational& root)
{
    switch (end) {
    case End::Zero:
        return 0;
    case End::Root:
        break;
    case End::One:
        return 1;
    }
    return root;
}

// [min, max] of a bilinear payoff over p in [p.low, p.high] and q in
// [q.low, q.high]: the extremes lie at the corners, and a point interval has
// only one corner in that direction.
template <typename Payoff> ExactInterval OverCorners(const ExactInterval& p, const ExactInterval& q, Payoff payoff)
{
    ExactInterval range{payoff(p.low, q.low), {}};
    range.high = range.low;
    const auto take = [&range](Rational value) {
        if (value < range.low)
            range.low = value;
        else if (value > range.high)
            range.high = std::move(value);
    };
    const bool pPoint = p.low == p.high;
    const bool qPoint = q.low == q.high;
    if (!qPoint)
        take(payoff(p.low, q.high));
    if (!pPoint) {
        take(payoff(p.high, q.low));
        if (!qPoint)
            take(payoff(p.high, q.high));
    }
    return range;
}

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

bool FitsSigned64(const mpz_class& value)
{
    static const mpz_class lowest = Integer(std::numeric_limits<std::int64_t>::min());
    static const mpz_class highest = Integer(std::numeric_limits<std::int64_t>::max());
    return lowest <= value && value <= highest;
}

} // namespace

Range RangeOf(const GameState& state, const Rational& n)
{
    const int order = cmp(n, static_cast<long>(state.B21));
    return order < 0 ? Range::Below : (order == 0 ? Range::At : Range::Above);
}

Rational PayoffOne(const GameState& state, const Rational& p, const Rational& q)
{
    return Bilinear(Integer(state.A11), Integer(state.A12), Integer(state.A21), Integer(state.A22), 1, p, q);
}

Rational PayoffTwo(const GameState& state, const Rational& n, const Rational& p, const Rational& q)
{
    // Scaled by n's denominator, so every corner is an integer.
    const mpz_class& nd = n.get_den();
    return Bilinear(Integer(state.B11) * nd, Integer(state.B12) * nd, Integer(state.B21) * nd, n.get_num(), nd, p, q);
}

GameAtN EvaluateAt(const GameState& state, const Rational& n)
{
    GameAtN game;
    game.n = n;
    game.range = RangeOf(state, n);
    if (const std::optional<Fraction> q = QStar(state)) {
        game.qStar.emplace(Integer(q->numerator), Integer(q->denominator));
        game.qStar->canonicalize();
    }
    const Rational pDenominator = n + Integer(K(state));
    if (pDenominator != 0)
        game.pStar = Rational(n - state.B21) / pDenominator;

    const mpz_class a11 = Integer(state.A11);
    const mpz_class a12 = Integer(state.A12);
    const mpz_class a21 = Integer(state.A21);
    const mpz_class a22 = Integer(state.A22);
    const mpz_class& nd = n.get_den();
    const mpz_class b11 = Integer(state.B11) * nd;
    const mpz_class b12 = Integer(state.B12) * nd;
    const mpz_class b21 = Integer(state.B21) * nd;
    const mpz_class one = 1;
    const auto payoffOne
        = [&](const Rational& p, const Rational& q) { return Bilinear(a11, a12, a21, a22, one, p, q); };
    const auto payoffTwo
        = [&](const Rational& p, const Rational& q) { return Bilinear(b11, b12, b21, n.get_num(), nd, p, q); };

    // A root is an end of a piece only where it lies strictly inside (0, 1)
    // for the whole range, so it exists wherever it is used.
    static const Rational none;
    const Rational& pRoot = game.pStar ? *game.pStar : none;
    const Rational& qRoot = game.qStar ? *game.qStar : none;
    const std::vector<Piece> shapes = EquilibriumPieces(state, game.range);
    game.pieces.reserve(shapes.size());
    for (const Piece& shape : shapes) {
        ExactPiece& piece = game.pieces.emplace_back();
        piece.shape = shape;
        piece.p = {EndValue(shape.p.low, pRoot), EndValue(shape.p.high, pRoot)};
        piece.q = {EndValue(shape.q.low, qRoot), EndValue(shape.q.high, qRoot)};
        piece.u1 = OverCorners(piece.p, piece.q, payoffOne);
        piece.u2 = OverCorners(piece.p, piece.q, payoffTwo);
    }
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
        if (!AllDigits(rest))
            throw refuse();
        value.get_num().set_str(std::string(rest), 10);
    } else {
        const std::string_view whole = rest.substr(0, mark);
        const std::string_view part = rest.substr(mark + 1);
        if (!AllDigits(whole) || !AllDigits(part))
            throw refuse();
        if (rest[mark] == '/') {
            value.get_num().set_str(std::string(whole), 10);
            value.get_den().set_str(std::string(part), 10);
            if (value.get_den() == 0)
                throw refuse();
        } else {
            if (part.size() > 18)
                throw refuse();
            value.get_num().set_str(std::string(whole) + std::string(part), 10);
            mpz_ui_pow_ui(value.get_den().get_mpz_t(), 10, part.size());
        }
        value.canonicalize();
    }
    if (negative)
        value = -value;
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
    Rational moved = n + Rational(Integer(step));
    if (IsAcceptedN(moved))
        return moved;
    const Rational end(
        Integer(step > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min()));
    const bool between = step > 0 ? (n < end && end <= moved) : (moved <= end && end < n);
    return between ? end : n;
}

std::string RationalText(const Rational& value)
{
    return value.get_str(10);
}

} // namespace nash2x2
