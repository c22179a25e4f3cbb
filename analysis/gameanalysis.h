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
#include "analysis/gamestate.h"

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
AffinePayoffs PayoffsOf(const GameState& state);

struct PayoffDifferences {
    Affine a; // A11 - A21
    Affine c; // A22 - A12
    Affine d; // B11 - B12
    Affine e; // B21 - B22
};
PayoffDifferences DifferencesOf(const AffinePayoffs& payoffs);

// The equilibrium pieces for the signs (-1, 0, 1) of a, c, d and e, by the
// rule of EquilibriumPieces: player 1's f1(0) = -c, f1(1) = a, player 2's
// f2(0) = e, f2(1) = d.
std::vector<Piece> PiecesForSigns(int a, int c, int d, int e);

// An interval of n, or a single value (both ends equal and closed), with
// the equilibria that hold all through it. An absent end is infinite.
struct NRange {
    std::optional<Rational> low;
    bool lowClosed = false;
    std::optional<Rational> high;
    bool highClosed = false;
    std::vector<Piece> pieces;

    [[nodiscard]] bool Contains(const Rational& n) const;
};

// "n<3", "n<=3", "n=3", "3<n<5", "3<=n<=5", "n>5", "n>=5", with reduced
// fractions ("n<-1/2"); "n∈ℝ" for the whole line.
std::string RangeText(const NRange& range);

// The game at one n: the pieces of the range that holds n, with exact ends
// and payoff intervals (each payoff is bilinear in p and q, so its extremes
// lie at the piece's corners).
struct AnalysisAtN {
    Rational n;
    std::size_t range = 0; // index into GameAnalysis::Ranges()
    std::optional<Rational> qStar; // none where its denominator is 0
    std::optional<Rational> pStar;
    std::vector<ExactPiece> pieces; // in listing order
};

class GameAnalysis {
public:
    explicit GameAnalysis(const AffinePayoffs& payoffs);
    explicit GameAnalysis(const GameState& state);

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
    // one per breakpoint.
    [[nodiscard]] const std::vector<NRange>& UnmergedRanges() const { return unmerged_; }
    // The same with neighbours of equal pieces joined.
    [[nodiscard]] const std::vector<NRange>& Ranges() const { return ranges_; }

    // The index into Ranges() of the range that holds n.
    [[nodiscard]] std::size_t RangeIndexOf(const Rational& n) const;
    [[nodiscard]] AnalysisAtN At(const Rational& n) const;

private:
    AffinePayoffs payoffs_;
    PayoffDifferences differences_;
    std::optional<Ratio> qStar_;
    std::optional<Ratio> pStar_;
    std::vector<Rational> breakpoints_;
    std::vector<NRange> unmerged_;
    std::vector<NRange> ranges_;
};

} // namespace nash2x2
