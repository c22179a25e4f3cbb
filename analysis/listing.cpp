// SPDX-License-Identifier: MIT
#include "listing.h"

#include "conversions.h"
#include "regimetexts.h"

#include <cassert>

namespace nash2x2 {

const char* const FamilyNoticeText
    = "Внимание: результаты верны лишь при a22>a12 и b11>b12 (aij, bij — выигрыши игроков 1 и 2)";

namespace {

int Sign(std::int64_t v)
{
    return (v > 0) - (v < 0);
}

// The conditional row of blocks G and E. A zero B21 takes the B21 > 0 group,
// written with a bare n as numerator.
int ConditionalRow(Block block, const GameState& state)
{
    const int k = Sign(K(state));
    const int base = state.B21 < 0 ? 3 : 6;
    if (block == Block::G) {
        if (state.B21 < 0)
            return k > 0 ? 3 : (k == 0 ? 4 : 5);
    }
    return base + (k > 0 ? 0 : (k < 0 ? 1 : 2));
}

// p* as the listing writes it: "(n-b)/(n+k)", with a bare n for a zero B21
// or K.
std::string PStar(const GameState& state)
{
    const PStarFraction fraction = PStarTexts(state);
    return "(" + fraction.numerator + ")/(" + fraction.denominator + ")";
}

std::string Blanks(std::size_t count)
{
    return std::string(count, ' ');
}

} // namespace

Listing SelectListing(const GameState& state)
{
    Listing listing;
    listing.familyNotice = !InListingFamily(state);
    switch (PlayerOneRegime(state)) {
    case Regime::Greater:
        listing.rows = {{Block::G, 1}, {Block::G, 2}, {Block::G, ConditionalRow(Block::G, state)}};
        break;
    case Regime::Equal:
        listing.rows = {{Block::E, 1}, {Block::E, 2}, {Block::E, ConditionalRow(Block::E, state)}};
        break;
    case Regime::Less:
        listing.rows = {{Block::L, 1}, {Block::L, 2}, {Block::L, 3}};
        break;
    }
    return listing;
}

std::string ListingRowText(const GameState& state, ListingRow row, std::string_view decimalSeparator)
{
    const std::string b = IntToStr(state.B21);
    switch (row.block) {
    case Block::G: {
        const std::string qs = DisplayedQ(state, decimalSeparator);
        if (row.number == 1)
            return "E=  (s11;s21),                                                  n<" + b;
        if (row.number == 2)
            return "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;" + qs + "]), n=" + b;
        // Rows 3 to 8 differ only in blanks: before "p=" and before "n>".
        static constexpr std::size_t beforeP[] = {0, 0, 0, 2, 2, 1, 1, 1, 1};
        static constexpr std::size_t beforeN[] = {0, 0, 0, 2, 2, 3, 4, 5, 5};
        const auto i = static_cast<std::size_t>(row.number);
        return "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22)," + Blanks(beforeP[i])
            + "p=" + PStar(state) + ",q=" + qs + ")," + Blanks(beforeN[i]) + "n>" + b;
    }
    case Block::E: {
        if (row.number == 1)
            return "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<" + b;
        if (row.number == 2)
            return "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=" + b;
        static constexpr std::size_t beforeN[] = {0, 0, 0, 8, 9, 9, 11, 13, 13};
        const auto i = static_cast<std::size_t>(row.number);
        return "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [" + PStar(state) + ";1])," + Blanks(beforeN[i]) + "n>" + b;
    }
    case Block::L:
        if (row.number == 1)
            return "E=  (s12; s21),                                                  n<" + b;
        if (row.number == 2)
            return "E=  (s12; q*s21+(1-q)*s22, q[0,1]),                              n=" + b;
        return "E=  (s12; s22),                                                  n>" + b;
    }
    assert(false);
    return {};
}

std::vector<std::string> ListingLines(const GameState& state, std::string_view decimalSeparator)
{
    const Listing listing = SelectListing(state);
    std::vector<std::string> lines;
    lines.reserve(listing.rows.size() + 1);
    if (listing.familyNotice)
        lines.emplace_back(FamilyNoticeText);
    for (const ListingRow row : listing.rows)
        lines.push_back(ListingRowText(state, row, decimalSeparator));
    return lines;
}

} // namespace nash2x2
