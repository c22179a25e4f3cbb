// SPDX-License-Identifier: MIT
// A seven-payoff game as the window's views show it, analysed once: the
// payoffs as entered, which the classic formats keep writing (the listing's
// rows, q* truncated, p* as (n-b)/(n+k), the small diagrams' q* height and
// fraction), and their analysis, from which every view reads a, c, d and e,
// q*, p* and the pieces instead of working them out again.
//
// Header only: nothing here computes beyond what GameAnalysis does.
#pragma once

#include "analysis/equilibria.h"
#include "analysis/gameanalysis.h"
#include "analysis/gameatn.h"
#include "analysis/gamestate.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace nash2x2 {

class AnalysedGame {
public:
    explicit AnalysedGame(const GameState& state)
        : state_(state)
        , analysis_(state)
        , ranges_{At(Rational(state.B21) - 1), At(Rational(state.B21)), At(Rational(state.B21) + 1)}
    {
    }

    [[nodiscard]] const GameState& State() const { return state_; }
    [[nodiscard]] const GameAnalysis& Analysis() const { return analysis_; }

    // The game all through one range of n relative to B21, taken at B21 - 1,
    // B21 or B21 + 1: B21 is the analysis' one breakpoint, so the signs of
    // a, c, d and e, q* and the pieces there are those of every n of the
    // range. Player 1's side (a, c, q*) holds no n and is the same in all
    // three.
    [[nodiscard]] const GameAtN& In(Range range) const { return ranges_[static_cast<std::size_t>(range)]; }

    // The game at n, with p* as the seven-payoff views write it: the same
    // value as EvaluateAt(State(), n), from the analysis already made.
    [[nodiscard]] GameAtN At(const Rational& n) const { return SevenPayoffGameAt(analysis_, n); }

private:
    GameState state_;
    GameAnalysis analysis_;
    std::array<GameAtN, 3> ranges_; // in Range order: below, at, above
};

// Any game as the explorer, the reports and the drawings at one n study it:
// its eight payoffs analysed once, and for a game entered as seven payoffs
// (B22 = n) those payoffs too, which keep their own forms (p* written as
// (n-b)/(n+k), the seven-payoff command line's line).
class StudiedGame {
public:
    explicit StudiedGame(const GameState& state)
        : analysis_(state)
        , seven_(state)
    {
    }
    explicit StudiedGame(AffinePayoffs payoffs)
        : analysis_(std::move(payoffs))
    {
    }
    explicit StudiedGame(const AnalysedGame& game)
        : analysis_(game.Analysis())
        , seven_(game.State())
    {
    }

    [[nodiscard]] const AffinePayoffs& Payoffs() const { return analysis_.Payoffs(); }
    [[nodiscard]] const GameAnalysis& Analysis() const { return analysis_; }
    // The seven payoffs as entered, when the game was given so.
    [[nodiscard]] const std::optional<GameState>& Seven() const { return seven_; }

    // For a game given as seven payoffs, the pieces all through one range of
    // n relative to B21, the analysis' one breakpoint: those of its range
    // that holds B21 - 1, B21 or B21 + 1.
    [[nodiscard]] const std::vector<Piece>& PiecesIn(Range range) const
    {
        const Rational n = Rational(seven_.value().B21) - ESign(range);
        return analysis_.Ranges()[analysis_.RangeIndexOf(n)].pieces;
    }

    // The game at n: the seven-payoff game's as AnalysedGame::At gives it,
    // any other game's as GameAnalysis::At.
    [[nodiscard]] GameAtN At(const Rational& n) const
    {
        return seven_ ? SevenPayoffGameAt(analysis_, n) : analysis_.At(n);
    }

private:
    GameAnalysis analysis_;
    std::optional<GameState> seven_;
};

} // namespace nash2x2
