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

// "equilibrium", or "not an equilibrium: " and, for each player who gains,
// "player 2 gains 2/3 by playing s22", joined by "; ".
std::string VerdictText(const ProfileCheck& check);

} // namespace nash2x2::cli
