// SPDX-License-Identifier: MIT
// The whole analysis of a game whose eight payoffs are each affine in n,
// computed once: the payoff differences that decide the best responses, q*
// and p* as ratios in n, the values of n where a difference changes sign,
// the ranges of n with their equilibrium pieces, and the game at any
// rational n. The seven-payoff game is the case B22 = n.
//
// With a = A11 - A21, c = A22 - A12, d = B11 - B12 and e = B21 - B22,
// player 1 is indifferent at q* = c / (a + c) and player 2 at
// p* = e / (e - d). Between two consecutive roots of a, c, d and e, and at
// each root, the four signs are fixed, and so is the equilibrium set written
// with ends 0, 1, q* and p*.
#pragma once

#include "analysis/affine.h"
#include "analysis/equilibria.h"
#include "analysis/gameatn.h"
#include "analysis/sevenpayoffs.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace nash2x2 {

// A11 B11 A12 B12 A21 B21 A22 B22: player 1's (A) and player 2's (B) payoffs
// in the cells (S11,S21), (S11,S22), (S12,S21), (S12,S22).
using AffinePayoffs = std::array<Affine, 8>;

// The seven entered payoffs, with B22 = n.
AffinePayoffs PayoffsOf(const SevenPayoffs& state);

struct PayoffDifferences {
    Affine a; // A11 - A21
    Affine c; // A22 - A12
    Affine d; // B11 - B12
    Affine e; // B21 - B22
};
PayoffDifferences DifferencesOf(const AffinePayoffs& payoffs);

// An interval of n, or a single value (both ends equal and closed), with
// the equilibria that hold all through it. An absent end is infinite.
struct NInterval {
    std::optional<Rational> low;
    bool lowClosed = false;
    std::optional<Rational> high;
    bool highClosed = false;
    std::vector<Piece> pieces;

    [[nodiscard]] bool Contains(const Rational& n) const;
};

// "n<3", "n<=3", "n=3", "3<n<5", "3<=n<=5", "n>5", "n>=5", with reduced
// fractions ("n<-1/2"); "n∈ℝ" for the whole line.
std::string NIntervalText(const NInterval& range);

class GameAnalysis {
public:
    explicit GameAnalysis(const AffinePayoffs& payoffs);
    // The same, taking the payoffs over: a copy of sixteen Rationals costs
    // twice the allocations of a move.
    explicit GameAnalysis(AffinePayoffs&& payoffs);
    // The same value as GameAnalysis(PayoffsOf(state)), built the short way:
    // only e = B21 - n depends on n, so the one breakpoint is B21 and the
    // other signs are those of 64-bit integers.
    explicit GameAnalysis(const SevenPayoffs& state);

    [[nodiscard]] const AffinePayoffs& Payoffs() const { return payoffs_; }
    [[nodiscard]] const PayoffDifferences& Differences() const { return differences_; }
    // None where the denominator is identically 0: then the root is never
    // an end of a piece.
    [[nodiscard]] const std::optional<Ratio>& QStar() const { return qStar_; }
    [[nodiscard]] const std::optional<Ratio>& PStar() const { return pStar_; }

    // The roots of those of a, c, d and e that depend on n, ascending, each
    // once.
    [[nodiscard]] const std::vector<Rational>& Breakpoints() const { return breakpoints_; }
    // From n = -∞ up: one range per open interval between breakpoints and
    // one per breakpoint. Made on each call: only the merged ones are kept.
    [[nodiscard]] std::vector<NInterval> UnmergedRanges() const;
    // The same with neighbours of equal pieces joined.
    [[nodiscard]] const std::vector<NInterval>& Ranges() const { return ranges_; }

    // The index into Ranges() of the range that holds n.
    [[nodiscard]] std::size_t RangeIndexOf(const Rational& n) const;
    // A value of n inside Ranges()[index], on no breakpoint unless the range
    // is a single one: the middle of its first open part, or one beyond
    // its finite end (a whole number apart from the end) when it is
    // unbounded.
    [[nodiscard]] Rational PointIn(std::size_t index) const;
    // The game at n: the pieces of the range that holds n, with exact ends
    // and payoff intervals.
    [[nodiscard]] GameAtN At(const Rational& n) const;

private:
    // The sign of one of a, c, d and e in each unmerged range k (ranges
    // counted from 0: k even is the open interval below breakpoint k/2, k
    // odd the breakpoint (k-1)/2): `below` up to the range of its root, 0
    // there, -below after it; a constant's sign everywhere.
    struct SignChange {
        int below = 0;
        std::size_t root = 0; // the odd k of the root; 0 for a constant

        [[nodiscard]] int In(std::size_t k) const;
    };

    [[nodiscard]] std::size_t UnmergedCount() const { return 2 * breakpoints_.size() + 1; }
    // The pieces of unmerged range k: how many.
    std::size_t UnmergedPieces(std::size_t k, std::array<Piece, MaxPieces>& pieces) const;
    // The ends of the unmerged ranges first to last.
    void SetRangeEnds(NInterval& range, std::size_t first, std::size_t last) const;
    // The breakpoints and the signs of a, c, d and e from the differences.
    void FindBreakpoints();
    // The merged ranges from the breakpoints and the signs.
    void BuildRanges();

    AffinePayoffs payoffs_;
    PayoffDifferences differences_;
    std::optional<Ratio> qStar_;
    std::optional<Ratio> pStar_;
    std::vector<Rational> breakpoints_;
    std::array<SignChange, 4> signs_;
    std::vector<NInterval> ranges_;
};

// The seven-payoff game at n: GameAnalysis(state).At(n), with p* as the
// seven-payoff views have it.
GameAtN EvaluateAt(const SevenPayoffs& state, const Rational& n);

// The same from a seven-payoff game's analysis already made: where
// B11 = B12 the reduced p* is the constant 1, but the seven-payoff views
// write (n - B21) / (n + K), which is 0/0 at n = -K, so p* is left out
// where e = d.
GameAtN SevenPayoffGameAt(const GameAnalysis& analysis, const Rational& n);

} // namespace nash2x2
