// SPDX-License-Identifier: MIT
// A game as every view takes it, analysed once: its eight payoffs and their
// analysis, from which the views read a, c, d and e, q*, p* and the pieces
// instead of working them out again; and for a game entered as seven
// payoffs (B22 = n) those payoffs too, which the classic formats keep
// writing (the listing's rows, q* truncated, p* as (n-b)/(n+k), the small
// diagrams' q* height and fraction) with the game on each side of B21.
//
// Header only: nothing here computes beyond what GameAnalysis does.
#pragma once

#include "analysis/equilibria.h"
#include "analysis/gameanalysis.h"
#include "analysis/gameatn.h"
#include "analysis/sevenpayoffs.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace nash2x2 {

class Game {
public:
    explicit Game(const SevenPayoffs& state)
        : analysis_(state)
        , seven_(state)
    {
    }
    explicit Game(AffinePayoffs payoffs)
        : analysis_(std::move(payoffs))
    {
    }

    [[nodiscard]] const AffinePayoffs& Payoffs() const { return analysis_.Payoffs(); }
    [[nodiscard]] const GameAnalysis& Analysis() const { return analysis_; }
    // The seven payoffs as entered, when the game was given so.
    [[nodiscard]] const std::optional<SevenPayoffs>& Seven() const { return seven_; }

    // For a game given as seven payoffs, the game all through one side of
    // B21, taken at B21 - 1, B21 or B21 + 1: B21 is the analysis' one
    // breakpoint, so the signs of a, c, d and e, q* and the pieces there are
    // those of every n of that side. Player 1's side (a, c, q*) holds no n
    // and is the same in all three.
    // Made when first asked (only the diagrams and their descriptions ask),
    // so that a game written as text or JSON alone does not pay for them.
    // That first call fills a cache: a Game shared between threads needs
    // it made before they start (or a lock); everything else is immutable.
    [[nodiscard]] const GameAtN& In(SideOfB21 range) const
    {
        if (!sides_) {
            const Rational b21(seven_.value().B21);
            sides_.emplace(std::array<GameAtN, 3>{At(b21 - 1), At(b21), At(b21 + 1)});
        }
        return sides_->at(static_cast<std::size_t>(range));
    }

    // For a game given as seven payoffs, the pieces all through one side of
    // B21, the analysis' one breakpoint: those of its interval that holds
    // B21 - 1, B21 or B21 + 1.
    [[nodiscard]] const std::vector<Piece>& PiecesIn(SideOfB21 range) const
    {
        const Rational n = Rational(seven_.value().B21) - ESign(range);
        return analysis_.Ranges()[analysis_.RangeIndexOf(n)].pieces;
    }

    // The game at n: for a game given as seven payoffs with p* as those
    // views write it (the same value as EvaluateAt(*Seven(), n)), for any
    // other game as GameAnalysis::At gives it.
    [[nodiscard]] GameAtN At(const Rational& n) const
    {
        return seven_ ? SevenPayoffGameAt(analysis_, n) : analysis_.At(n);
    }

private:
    GameAnalysis analysis_;
    std::optional<SevenPayoffs> seven_;
    // Seven payoffs only, in SideOfB21 order: below, at, above.
    mutable std::optional<std::array<GameAtN, 3>> sides_;
};

} // namespace nash2x2
