// SPDX-License-Identifier: MIT
// Random games for the property tests: every sign case of the payoff
// differences that decide the best responses, with payoffs small, anywhere
// in 32 bits, at the ends of the range, or a mix of the three.
#pragma once

#include "analysis/gameanalysis.h"
#include "analysis/sevenpayoffs.h"

#include <cstdint>
#include <iterator>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

namespace nash2x2::testsupport {

enum class Scale { Small, Full, Corners, Mixed };

inline std::int32_t DrawPayoff(std::mt19937_64& random, Scale scale)
{
    if (scale == Scale::Mixed)
        scale = static_cast<Scale>(std::uniform_int_distribution<int>(0, 2)(random));
    switch (scale) {
    case Scale::Small:
        return std::uniform_int_distribution<std::int32_t>(-6, 6)(random);
    case Scale::Full:
        return std::uniform_int_distribution<std::int32_t>(INT32_MIN, INT32_MAX)(random);
    case Scale::Corners:
    case Scale::Mixed:
        break;
    }
    static constexpr std::int32_t corners[] = {INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX - 1, INT32_MAX};
    return corners[std::uniform_int_distribution<std::size_t>(0, std::size(corners) - 1)(random)];
}

// Two payoffs x, y with x - y of the given sign.
inline std::pair<std::int32_t, std::int32_t> Apart(int sign, std::mt19937_64& random, Scale scale)
{
    for (;;) {
        std::int32_t x = DrawPayoff(random, scale);
        std::int32_t y = DrawPayoff(random, scale);
        if (sign == 0)
            return {x, x};
        if (x == y)
            continue;
        if ((x > y) != (sign > 0))
            std::swap(x, y);
        return {x, y};
    }
}

// `perCase` games for each of the 27 sign cases of a = A11 - A21,
// c = A22 - A12 and d = B11 - B12 at each of the scales, B21 drawn at the
// same scale.
inline std::vector<SevenPayoffs> RandomGames(std::uint64_t seed, const std::vector<Scale>& scales, int perCase)
{
    std::vector<SevenPayoffs> games;
    std::mt19937_64 random(seed);
    for (int a = -1; a <= 1; ++a) {
        for (int c = -1; c <= 1; ++c) {
            for (int d = -1; d <= 1; ++d) {
                for (const Scale scale : scales) {
                    for (int i = 0; i < perCase; ++i) {
                        SevenPayoffs g;
                        std::tie(g.A11, g.A21) = Apart(a, random, scale);
                        std::tie(g.A22, g.A12) = Apart(c, random, scale);
                        std::tie(g.B11, g.B12) = Apart(d, random, scale);
                        g.B21 = DrawPayoff(random, scale);
                        games.push_back(g);
                    }
                }
            }
        }
    }
    return games;
}

// `count` games of eight payoffs affine in n, about half of them constant,
// with coefficients small halves so that the roots of a, c, d and e meet
// often and merged ranges hold breakpoints; with `symmetric` each game is
// symmetric in n (A11 = B11, A12 = B21, A21 = B12, A22 = B22).
inline std::vector<AffinePayoffs> RandomAffinePayoffs(std::uint64_t seed, int count, bool symmetric = false)
{
    std::mt19937_64 random(seed);
    const auto coefficient = [&random] { return Rational(std::uniform_int_distribution<int>(-4, 4)(random), 2); };
    const auto payoff = [&] {
        Affine value;
        value.a = std::bernoulli_distribution(0.5)(random) ? Rational(0) : coefficient();
        value.b = coefficient();
        value.a.canonicalize();
        value.b.canonicalize();
        return value;
    };
    std::vector<AffinePayoffs> games(static_cast<std::size_t>(count));
    for (AffinePayoffs& g : games) {
        for (Affine& value : g)
            value = payoff();
        if (symmetric) {
            g[1] = g[0];
            g[5] = g[2];
            g[3] = g[4];
            g[7] = g[6];
        }
    }
    return games;
}

} // namespace nash2x2::testsupport
