// SPDX-License-Identifier: MIT
#include "analysis/sheetseed.h"

#include <charconv>
#include <system_error>

namespace nash2x2 {

namespace {

// Decimal digits alone, up to 2^64 - 1: no sign, no blank.
std::optional<std::uint64_t> ReadWhole(std::string_view text)
{
    std::uint64_t value = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (failure != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// SplitMix64's finaliser: every bit of the input moves about half the
// bits of the output, so neighbouring problems get unrelated seeds.
std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30u)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27u)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31u);
}

} // namespace

std::uint64_t ProblemSeed(std::uint64_t sheet, std::uint64_t problem)
{
    return Mix(Mix(sheet) ^ problem);
}

std::string ProblemCode(std::uint64_t sheet, std::uint64_t problem)
{
    return std::to_string(sheet) + "-" + std::to_string(problem);
}

bool IsProblemCode(std::string_view text)
{
    return text.find('-') != std::string_view::npos;
}

std::optional<std::uint64_t> ReadExerciseSeed(std::string_view text)
{
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return ReadWhole(text);
    const std::optional<std::uint64_t> sheet = ReadWhole(text.substr(0, dash));
    const std::optional<std::uint64_t> problem = ReadWhole(text.substr(dash + 1));
    if (!sheet || !problem || *problem == 0)
        return std::nullopt;
    return ProblemSeed(*sheet, *problem);
}

} // namespace nash2x2
