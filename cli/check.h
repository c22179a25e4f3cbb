// SPDX-License-Identifier: MIT
// --check: a student's profile read from "P,Q", and the verdict on it as the
// command line writes it.
#pragma once

#include "analysis/gameatn.h"
#include "analysis/profilecheck.h"

#include <optional>
#include <string>
#include <string_view>

namespace nash2x2::cli {

// p = P(S11) and q = P(S21).
struct Profile {
    Rational p;
    Rational q;
};

// "P,Q", each read as --n reads a value and between 0 and 1. On failure,
// returns nothing and sets `error` to the message with its full stop:
// "'1,2,3' is not a profile P,Q.", "'3/2' is not a probability." or "'1/0'
// divides by zero.".
std::optional<Profile> ReadProfile(std::string_view text, std::string& error);

// The verdict's words, with %1, %2 and %3 where their values go: English
// unless a translation is handed in (the window's program has them).
struct CheckWords {
    std::string equilibrium = "equilibrium";
    std::string notEquilibrium = "not an equilibrium: %1"; // %1: the gains
    std::string gains = "player %1 gains %2 by playing %3"; // player, gain, strategy
};

// "equilibrium", or "not an equilibrium: " and, for each player who gains,
// "player 2 gains 2/3 by playing s22", joined by "; ".
std::string VerdictText(const ProfileCheck& check, const CheckWords& words = {});

} // namespace nash2x2::cli
