// SPDX-License-Identifier: MIT
#include "analysis/gameanalysis.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>

namespace nash2x2 {

namespace {

// Sets a Rational to a whole number in place: a temporary would cost GMP
// allocations of its own, and the seven-payoff batch builds a whole
// analysis for every line.
void SetWhole(Rational& value, std::int64_t whole)
{
    if (std::numeric_limits<long>::min() <= whole && whole <= std::numeric_limits<long>::max())
        value = static_cast<long>(whole);
    else
        value = FromInt64(whole);
}

// The ends of a new piece, which start at 0.
void SetEnds(ExactInterval& ends, const Interval& shape, const std::optional<Rational>& root)
{
    for (const auto& [end, value] : {std::pair{shape.low, &ends.low}, std::pair{shape.high, &ends.high}}) {
        if (end == End::One)
            *value = 1;
        else if (end == End::Root && root)
            // A root is an end only where it lies strictly inside (0, 1),
            // so it has a value wherever it is used.
            *value = *root;
    }
}

// The value of a payoff at n, without a copy where it is a constant or n
// itself, as in the seven-payoff game every one of them is.
const Rational& ValueAt(const Affine& payoff, const Rational& n, std::optional<Rational>& scratch)
{
    if (payoff.a == 0)
        return payoff.b;
    if (payoff.a == 1 && payoff.b == 0)
        return n;
    payoff.AssignAt(n, scratch.emplace());
    return *scratch;
}

// One player's payoffs at n in the cells (S11,S21), (S11,S22), (S12,S21),
// (S12,S22). At a pure profile the payoff is a cell; elsewhere the four
// cells go over one common denominator, so that a payoff is one reduction at
// the end rather than one per operation.
class Cells {
public:
    Cells(const Rational& w11, const Rational& w12, const Rational& w21, const Rational& w22)
        : values_{&w11, &w12, &w21, &w22}
    {
    }

    // The expected payoff at (p, q), into `out`.
    void Assign(Rational& out, const Rational& p, const Rational& q)
    {
        const int pure = Pure(p, q);
        if (pure >= 0) {
            out = *values_[static_cast<std::size_t>(pure)];
            return;
        }
        if (!scaled_)
            Scale();
        // p (q w11 + (1 - q) w12) + (1 - p) (q w21 + (1 - q) w22), over
        // p's, q's and the cells' denominators, in GMP's own functions on
        // integers kept from call to call.
        const mpz_class& pn = p.get_num();
        const mpz_class& pd = p.get_den();
        const mpz_class& qn = q.get_num();
        const mpz_class& qd = q.get_den();
        mpz_sub(rest_.get_mpz_t(), qd.get_mpz_t(), qn.get_mpz_t()); // (1 - q) qd
        mpz_mul(first_.get_mpz_t(), qn.get_mpz_t(), at_[0]->get_mpz_t());
        mpz_addmul(first_.get_mpz_t(), rest_.get_mpz_t(), at_[1]->get_mpz_t());
        mpz_mul(second_.get_mpz_t(), qn.get_mpz_t(), at_[2]->get_mpz_t());
        mpz_addmul(second_.get_mpz_t(), rest_.get_mpz_t(), at_[3]->get_mpz_t());
        mpz_sub(rest_.get_mpz_t(), pd.get_mpz_t(), pn.get_mpz_t()); // (1 - p) pd
        mpz_class& num = out.get_num();
        mpz_mul(num.get_mpz_t(), pn.get_mpz_t(), first_.get_mpz_t());
        mpz_addmul(num.get_mpz_t(), rest_.get_mpz_t(), second_.get_mpz_t());
        mpz_class& den = out.get_den();
        mpz_mul(den.get_mpz_t(), pd.get_mpz_t(), qd.get_mpz_t());
        mpz_mul(den.get_mpz_t(), den.get_mpz_t(), denominator_->get_mpz_t());
        out.canonicalize();
    }

private:
    // The cell of (p, q) when both are 0 or 1, else -1.
    static int Pure(const Rational& p, const Rational& q)
    {
        const bool pOne = p == 1;
        const bool qOne = q == 1;
        if ((!pOne && p != 0) || (!qOne && q != 0))
            return -1;
        return (pOne ? 0 : 2) + (qOne ? 0 : 1);
    }

    void Scale()
    {
        denominator_ = &values_[0]->get_den();
        for (const Rational* w : values_) {
            if (w->get_den() != *denominator_) {
                common_ = lcm(*denominator_, w->get_den());
                denominator_ = &common_;
            }
        }
        for (std::size_t i = 0; i < values_.size(); ++i) {
            const Rational& w = *values_[i];
            if (w.get_den() == *denominator_) {
                at_[i] = &w.get_num();
            } else {
                scaledNumerators_[i] = w.get_num() * (*denominator_ / w.get_den());
                at_[i] = &scaledNumerators_[i];
            }
        }
        scaled_ = true;
    }

    std::array<const Rational*, 4> values_;
    // Filled on the first mixed profile; most pieces have none.
    bool scaled_ = false;
    std::array<const mpz_class*, 4> at_{};
    std::array<mpz_class, 4> scaledNumerators_;
    const mpz_class* denominator_ = nullptr;
    mpz_class common_;
    mpz_class rest_, first_, second_;
};

// [min, max] of a bilinear payoff over the piece: the extremes lie at the
// corners, and a point interval has only one corner in that direction.
void OverCorners(ExactInterval& range, const ExactInterval& p, const ExactInterval& q, Cells& cells)
{
    cells.Assign(range.low, p.low, q.low);
    range.high = range.low;
    const bool pPoint = p.low == p.high;
    const bool qPoint = q.low == q.high;
    if (pPoint && qPoint)
        return;
    Rational corner;
    const auto take = [&](const Rational& pCorner, const Rational& qCorner) {
        cells.Assign(corner, pCorner, qCorner);
        if (corner < range.low)
            swap(range.low, corner);
        else if (corner > range.high)
            swap(range.high, corner);
    };
    if (!qPoint)
        take(p.low, q.high);
    if (!pPoint) {
        take(p.high, q.low);
        if (!qPoint)
            take(p.high, q.high);
    }
}

} // namespace

AffinePayoffs PayoffsOf(const SevenPayoffs& state)
{
    AffinePayoffs payoffs;
    for (std::size_t i = 0; i < PayoffFields.size(); ++i)
        SetWhole(payoffs[i].b, state.*PayoffFields[i]);
    payoffs[7].a = 1;
    return payoffs;
}

PayoffDifferences DifferencesOf(const AffinePayoffs& payoffs)
{
    const auto& [A11, B11, A12, B12, A21, B21, A22, B22] = payoffs;
    return {A11 - A21, A22 - A12, B11 - B12, B21 - B22};
}

bool NInterval::Contains(const Rational& n) const
{
    const bool aboveLow = !low || n > *low || (lowClosed && n == *low);
    const bool belowHigh = !high || n < *high || (highClosed && n == *high);
    return aboveLow && belowHigh;
}

std::string NIntervalText(const NInterval& range)
{
    // Appended piece by piece: "literal" + string trips a false overlap
    // warning in GCC 12's optimiser.
    if (!range.low && !range.high)
        return "n∈ℝ";
    std::string text;
    if (range.low && range.high && *range.low == *range.high) {
        text = "n=";
        text += RationalText(*range.low);
    } else if (!range.high) {
        text = range.lowClosed ? "n>=" : "n>";
        text += RationalText(*range.low);
    } else {
        if (range.low) {
            text = RationalText(*range.low);
            text += range.lowClosed ? "<=" : "<";
        }
        text += range.highClosed ? "n<=" : "n<";
        text += RationalText(*range.high);
    }
    return text;
}

GameAnalysis::GameAnalysis(const AffinePayoffs& payoffs)
    : payoffs_(payoffs)
    , differences_(DifferencesOf(payoffs_))
    , qStar_(MakeRatio(differences_.c, differences_.a + differences_.c))
    , pStar_(MakeRatio(differences_.e, differences_.e - differences_.d))
{
    FindBreakpoints();
    BuildRanges();
}

GameAnalysis::GameAnalysis(AffinePayoffs&& payoffs)
    : payoffs_(std::move(payoffs))
    , differences_(DifferencesOf(payoffs_))
    , qStar_(MakeRatio(differences_.c, differences_.a + differences_.c))
    , pStar_(MakeRatio(differences_.e, differences_.e - differences_.d))
{
    FindBreakpoints();
    BuildRanges();
}

GameAnalysis::GameAnalysis(const SevenPayoffs& state)
    : payoffs_(PayoffsOf(state))
{
    const Rational& b21 = payoffs_[5].b;
    SetWhole(differences_.a.b, std::int64_t{state.A11} - state.A21);
    SetWhole(differences_.c.b, QNumerator(state));
    SetWhole(differences_.d.b, std::int64_t{state.B11} - state.B12);
    differences_.e.a = -1;
    differences_.e.b = b21;
    if (const std::optional<Int64Quotient> q = nash2x2::QStar(state)) {
        const std::int64_t common = std::gcd(q->numerator, q->denominator);
        qStar_.emplace();
        SetWhole(qStar_->numerator.b, q->numerator / common);
        SetWhole(qStar_->denominator.b, q->denominator / common);
    }
    // e / (e - d) = (n - B21) / (n + K): both sides have n's coefficient 1,
    // so no common factor, and they are one line exactly where d = 0.
    Ratio& p = pStar_.emplace();
    if (state.B11 == state.B12) {
        p.numerator.b = 1;
        p.denominator.b = 1;
    } else {
        p.numerator = {1, -b21};
        p.denominator.a = 1;
        SetWhole(p.denominator.b, K(state));
    }
    // e = B21 - n is positive below its root B21, the one breakpoint.
    breakpoints_.push_back(b21);
    const Signs constant = SignsOf(state);
    signs_ = {SignChange{constant.a, 0}, SignChange{constant.c, 0}, SignChange{constant.d, 0}, SignChange{1, 1}};
    BuildRanges();
}

void GameAnalysis::FindBreakpoints()
{
    const auto& [a, c, d, e] = differences_;
    const std::array<const Affine*, 4> sides = {&a, &c, &d, &e};
    std::array<std::optional<Rational>, 4> roots;
    breakpoints_.reserve(sides.size());
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (!sides[i]->IsConstant())
            breakpoints_.push_back(roots[i].emplace(sides[i]->Root()));
    }
    std::sort(breakpoints_.begin(), breakpoints_.end());
    breakpoints_.erase(std::unique(breakpoints_.begin(), breakpoints_.end()), breakpoints_.end());

    // Where each root lies among the breakpoints gives every sign, so no
    // range needs a value of n inside it.
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (roots[i]) {
            const auto root = std::lower_bound(breakpoints_.begin(), breakpoints_.end(), *roots[i]);
            signs_[i] = {-sgn(sides[i]->a), 2 * static_cast<std::size_t>(root - breakpoints_.begin()) + 1};
        } else {
            signs_[i] = {sgn(sides[i]->b), 0};
        }
    }
}

int GameAnalysis::SignChange::In(std::size_t k) const
{
    if (root == 0 || k < root)
        return below;
    return k == root ? 0 : -below;
}

std::size_t GameAnalysis::UnmergedPieces(std::size_t k, std::array<Piece, MaxPieces>& pieces) const
{
    return PiecesForSigns(signs_[0].In(k), signs_[1].In(k), signs_[2].In(k), signs_[3].In(k), pieces);
}

void GameAnalysis::SetRangeEnds(NInterval& range, std::size_t first, std::size_t last) const
{
    // Copied in place: a Rational moved or returned costs an allocation.
    if (first > 0)
        range.low.emplace(breakpoints_[(first - 1) / 2]);
    range.lowClosed = first % 2 == 1;
    if (last + 1 < UnmergedCount())
        range.high.emplace(breakpoints_[last / 2]);
    range.highClosed = last % 2 == 1;
}

void GameAnalysis::BuildRanges()
{
    // Each merged range is a run of unmerged ones with equal pieces, compared
    // in fixed storage: only the kept ranges allocate.
    const std::size_t count = UnmergedCount();
    ranges_.reserve(count); // growing would move every end, and moving a Rational allocates
    std::array<Piece, MaxPieces> pieces;
    std::array<Piece, MaxPieces> next;
    std::size_t size = UnmergedPieces(0, pieces);
    std::size_t first = 0;
    for (std::size_t k = 1; k <= count; ++k) {
        std::size_t nextSize = 0;
        if (k < count) {
            nextSize = UnmergedPieces(k, next);
            if (std::equal(pieces.begin(), pieces.begin() + size, next.begin(), next.begin() + nextSize))
                continue;
        }
        NInterval& range = ranges_.emplace_back();
        SetRangeEnds(range, first, k - 1);
        range.pieces.assign(pieces.begin(), pieces.begin() + size);
        pieces = next;
        size = nextSize;
        first = k;
    }
}

std::vector<NInterval> GameAnalysis::UnmergedRanges() const
{
    std::vector<NInterval> ranges;
    ranges.reserve(UnmergedCount());
    for (std::size_t k = 0; k < UnmergedCount(); ++k) {
        NInterval& range = ranges.emplace_back();
        SetRangeEnds(range, k, k);
        std::array<Piece, MaxPieces> pieces;
        range.pieces.assign(pieces.begin(), pieces.begin() + UnmergedPieces(k, pieces));
    }
    return ranges;
}

std::size_t GameAnalysis::RangeIndexOf(const Rational& n) const
{
    const auto holds = std::find_if(ranges_.begin(), ranges_.end(), [&n](const NInterval& r) { return r.Contains(n); });
    return static_cast<std::size_t>(holds - ranges_.begin());
}

Rational GameAnalysis::PointIn(std::size_t index) const
{
    const NInterval& range = ranges_.at(index);
    if (range.low && range.high && *range.low == *range.high)
        return *range.low;
    // The first breakpoint above the low end (or above -inf) bounds the
    // range's first open part.
    const auto above
        = range.low ? std::upper_bound(breakpoints_.begin(), breakpoints_.end(), *range.low) : breakpoints_.begin();
    const std::optional<Rational> top
        = above != breakpoints_.end() ? std::optional<Rational>(*above) : std::optional<Rational>();
    if (range.low && top)
        return Rational((*range.low + *top) / 2);
    if (range.low)
        return Rational(*range.low + 1);
    if (top)
        return Rational(*top - 1);
    return Rational(0);
}

GameAtN GameAnalysis::At(const Rational& n) const
{
    GameAtN game;
    game.n = n;
    game.rangeIndex = RangeIndexOf(n);
    const auto& [a, c, d, e] = differences_;
    a.AssignAt(n, game.differences.a);
    c.AssignAt(n, game.differences.c);
    d.AssignAt(n, game.differences.d);
    e.AssignAt(n, game.differences.e);
    const int eSign = sgn(game.differences.e);
    game.range = eSign > 0 ? SideOfB21::Below : (eSign == 0 ? SideOfB21::At : SideOfB21::Above);
    if (qStar_)
        game.qStar = qStar_->At(n);
    if (pStar_)
        game.pStar = pStar_->At(n);

    std::array<std::optional<Rational>, 8> scratch;
    std::array<const Rational*, 8> at;
    for (std::size_t i = 0; i < at.size(); ++i)
        at[i] = &ValueAt(payoffs_[i], n, scratch[i]);
    Cells first(*at[0], *at[2], *at[4], *at[6]);
    Cells second(*at[1], *at[3], *at[5], *at[7]);

    const std::vector<Piece>& shapes = ranges_[game.rangeIndex].pieces;
    game.pieces.reserve(shapes.size());
    for (const Piece& shape : shapes) {
        ExactPiece& piece = game.pieces.emplace_back();
        piece.shape = shape;
        SetEnds(piece.p, shape.p, game.pStar);
        SetEnds(piece.q, shape.q, game.qStar);
        OverCorners(piece.u1, piece.p, piece.q, first);
        OverCorners(piece.u2, piece.p, piece.q, second);
    }
    return game;
}

GameAtN EvaluateAt(const SevenPayoffs& state, const Rational& n)
{
    return SevenPayoffGameAt(GameAnalysis(state), n);
}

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

} // namespace nash2x2
