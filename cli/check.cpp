// SPDX-License-Identifier: MIT
#include "cli/check.h"

#include "analysis/errors.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace nash2x2::cli {

// Reads a proposed pair of probabilities from text, and words the verdict on such a pair.
// ReadProfile turns the number parser's exceptions into messages in `error`; VerdictText takes a
// finished check and fills the word patterns, once for each player who gains and then once around
// the joined result. The two share no state: the caller computes the check in between.
std::optional<Profile> ReadProfile(std::string_view text, std::string& error)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
        error = "'" + std::string(text) + "' is not a profile P,Q.";
        return std::nullopt;
    }
    Profile profile;
    const std::string_view parts[] = {text.substr(0, comma), text.substr(comma + 1)};
    Rational* const values[] = {&profile.p, &profile.q};
    for (std::size_t i = 0; i < 2; ++i) {
        // Stays false both when the text is no number and when the number lies outside 0 to 1, so
        // "1/2,3/2" fails on its second part with "'3/2' is not a probability."
        bool probability = false;
        try {
            // The point alone: a decimal comma would read as the separator.
            *values[i] = ParseN(parts[i]);
            probability = *values[i] >= 0 && *values[i] <= 1;
        } catch (const NValueError& failure) {
            if (failure.Reason() == NValueError::Kind::DividesByZero) {
                error = failure.Message();
                return std::nullopt;
            }
        }
        if (!probability) {
            error = "'" + std::string(parts[i]) + "' is not a probability.";
            return std::nullopt;
        }
    }
    return profile;
}

namespace {

// `pattern` with %1, %2 … replaced by `values`, each once, left to right.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // "%1" gives index 0. "%0" gives -1, which becomes a huge unsigned index, so it is copied
        // as it stands, like "%3" with two values. Only the pattern is searched, so a "%1" inside
        // a value stays.
        const std::size_t index = i + 1 < pattern.size() && pattern[i] == '%' ? pattern[i + 1] - '1' : values.size();
        if (index < values.size()) {
            text += values.begin()[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace

std::string VerdictText(const ProfileCheck& check, const CheckWords& words)
{
    if (check.equilibrium)
        return words.equilibrium;
    std::string gains;
    for (std::size_t i = 0; i < check.players.size(); ++i) {
        const PlayerCheck& player = check.players[i];
        if (!player.deviation)
            continue;
        if (!gains.empty())
            gains += "; ";
        gains += Filled(words.gains,
            {std::string(1, static_cast<char>('1' + i)), RationalText(player.gain), StrategyText(*player.deviation)});
    }
    return Filled(words.notEquilibrium, {gains});
}

} // namespace nash2x2::cli
