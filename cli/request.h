// SPDX-License-Identifier: MIT
// The game and n of a run, checked once: the command line's one-game run
// and the window's runs (--explore, --report, --svg) all take it, so no
// payoff is converted twice.
#pragma once

#include "analysis/affine.h"
#include "analysis/gameanalysis.h"
#include "analysis/sevenpayoffs.h"
#include "cli/options.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nash2x2::cli {

struct Request {
    // Seven payoffs, each converted as the window converts it: the game
    // with B22 = n, written as the window writes it.
    std::optional<SevenPayoffs> state;
    // Eight payoffs; left empty for seven, whose game is PayoffsOf(*state).
    AffinePayoffs payoffs;
    std::optional<Rational> n;

    // Eight payoffs: always written in the general form.
    [[nodiscard]] bool General() const { return !state; }
};

// The payoffs of a game into `request`: seven converted as the window
// converts them, or eight expressions in n (into the storage `request`
// already holds, which a batch reuses line after line). Throws
// ConversionError or ExpressionError.
void ReadRequestPayoffs(std::span<const std::string_view> payoffs, Request& request);

// The payoffs (seven or eight; the caller has checked the count) and n of
// the options. On failure, returns nothing and sets `error` to the message,
// with its full stop, without a newline.
std::optional<Request> ReadRequest(const Options& options, std::string& error);

} // namespace nash2x2::cli
