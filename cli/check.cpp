// SPDX-License-Identifier: MIT
#include "cli/check.h"

#include "analysis/errors.h"

#include <cstddef>

namespace nash2x2::cli {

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
        bool probability = false;
        try {
            // The point alone: a decimal comma would read as the separator.
            *values[i] = ParseN(parts[i]);
            probability = *values[i] >= 0 && *values[i] <= 1;
        } catch (const NValueError& failure) {
            if (failure.Reason() == NValueError::Kind::DividesByZero) {
                error = failure.Message() + ".";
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

std::string VerdictText(const ProfileCheck& check)
{
    if (check.equilibrium)
        return "equilibrium";
    std::string text = "not an equilibrium: ";
    const char* separator = "";
    for (std::size_t i = 0; i < check.players.size(); ++i) {
        const PlayerCheck& player = check.players[i];
        if (!player.deviation)
            continue;
        text += separator;
        text += "player ";
        text += static_cast<char>('1' + i);
        text += " gains " + RationalText(player.gain) + " by playing ";
        text += StrategyText(*player.deviation);
        separator = "; ";
    }
    return text;
}

} // namespace nash2x2::cli
