// SPDX-License-Identifier: MIT
// JSON as the command line writes it: one object per line, valid UTF-8 for
// any input bytes.
#pragma once

#include "analysis/game.h"
#include "analysis/gameanalysis.h"
#include "analysis/gameatn.h"
#include "analysis/profilecheck.h"
#include "analysis/sevenpayoffs.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace nash2x2::cli {

// Appends `text` as a JSON string, quotes included. Quotes, backslashes and
// control characters are escaped; every byte sequence that is not UTF-8
// (stray continuation bytes, overlong forms, surrogates, values past
// U+10FFFF, a sequence cut short) is written as U+FFFD, one for each
// maximal ill-formed part.
void AppendJsonString(std::string& out, std::string_view text);

// Appends a whole number.
void AppendJsonInteger(std::string& out, std::int64_t value);

// Appends an exact rational as a JSON string: "0", "-3", "5/2".
void AppendJsonRational(std::string& out, const Rational& value);

// The members of a game's object, without the braces, formatted from the
// game analysed once. A game given as seven payoffs:
//   "payoffs":[…],"q_star":…,"p_star":{…},"ranges":[…],"listing":[…]
// with the listing written with a decimal point; any other game as
// AppendGeneralGameMembers writes it.
void AppendGameMembers(std::string& out, const Game& game);

// The members of a game's object at n (`at` is game.At(n)), without the
// braces. A game given as seven payoffs:
//   "payoffs":[…],"n":"…","range":"…","equilibria":[{"p","q","u1","u2"}…]
// any other game as AppendGeneralGameAtNMembers writes it.
void AppendGameAtNMembers(std::string& out, const Game& game, const GameAtN& at);

// The members of an eight-payoff game's object, without the braces:
//   "payoffs":["(1/2)n-2",…],"q_star":{"numerator":…,"denominator":…} or null,
//   "p_star":…,"ranges":[{"range":"0<n<4","low":"0","low_closed":false,
//   "high":"4","high_closed":false,"equilibria":[{"p":[…],"q":[…]}…]}…],
//   "listing":[…]
void AppendGeneralGameMembers(std::string& out, const GameAnalysis& analysis);

// The same at n: "payoffs":[…],"n":"3","range":"0<n<4","equilibria":[…]
void AppendGeneralGameAtNMembers(std::string& out, const GameAnalysis& analysis, const GameAtN& game);

// The members of --check's object, without the braces:
//   "equilibrium":false,"u1":"5/3","u2":"5/2",
//   "deviations":[{"player":1,"to":"s12","gain":"2/3"}…]
// with one deviation for each player who gains, in player order.
void AppendCheckMembers(std::string& out, const ProfileCheck& check);

} // namespace nash2x2::cli
