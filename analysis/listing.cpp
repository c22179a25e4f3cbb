// SPDX-License-Identifier: MIT
#include "analysis/listing.h"

#include "analysis/conversions.h"
#include "analysis/regimetexts.h"

#include <cassert>

namespace nash2x2 {

namespace {

// Writes the equilibrium listing, one line per row, along one of two paths. ListingLines sends
// games in the listing family to ClassicRows, which picks row numbers, and ClassicRowText, which
// turns each into a fixed template. Other games are written piece by piece through AppendPiece for
// each range of n. Both paths take p* from PStar and q* from DisplayedQ, so the two roots read
// alike in either.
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
    // Block G with a negative B21 puts K = 0 before K < 0, while the formula below puts it last.
    // With B21 = -2 and K = 0, G gives row 4 and E gives row 5.
    if (block == Block::G) {
        if (state.B21 < 0)
            return k > 0 ? 3 : (k == 0 ? 4 : 5);
    }
    // With B21 = 4 and K = -1 this is 6 + 1, row 7, in either block.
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

std::vector<ListingRow> ClassicRows(const GameState& state)
{
    // Assumes the listing family, where A22 > A12. With A11 < A21 as well, s12 is strictly better
    // for player 1 whatever q is, so block L has no root to write and its third row is fixed.
    switch (PlayerOneRegime(state)) {
    case Regime::Greater:
        return {{Block::G, 1}, {Block::G, 2}, {Block::G, ConditionalRow(Block::G, state)}};
    case Regime::Equal:
        return {{Block::E, 1}, {Block::E, 2}, {Block::E, ConditionalRow(Block::E, state)}};
    case Regime::Less:
        break;
    }
    return {{Block::L, 1}, {Block::L, 2}, {Block::L, 3}};
}

std::string ClassicRowText(const GameState& state, ListingRow row, std::string_view decimalSeparator)
{
    const std::string b = IntToStr(state.B21);
    switch (row.block) {
    case Block::G: {
        // Needed in block G alone: where A11 = A21, q* is c / c = 1, and block E's templates write
        // that 1 directly.
        const std::string qs = DisplayedQ(state, decimalSeparator);
        if (row.number == 1)
            return "E=  (s11;s21),                                                  n<" + b;
        if (row.number == 2)
            return "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;" + qs + "]), n=" + b;
        // Rows 3 to 8 differ only in blanks: before "p=" and before "n>".
        static constexpr std::size_t beforeP[] = {0, 0, 0, 2, 2, 1, 1, 1, 1};
        // Indexed by the row number itself, so the first three entries only pad the table. Row 5
        // gets 1 blank before "p=" and 3 before "n>". A new row number in ConditionalRow needs an
        // entry in both tables.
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
    // Reached only by a Block value outside the enum; with asserts off the line comes back empty.
    assert(false);
    return {};
}

namespace {

// p* and q* as the listing writes them: p* as the fraction of n, q* as it is
// displayed (hundredths, truncated). Worked out once per listing.
struct RootTexts {
    std::string p;
    std::string q;
};

RootTexts RootTextsOf(const GameState& state, std::string_view decimalSeparator)
{
    return {PStar(state), DisplayedQ(state, decimalSeparator)};
}

// End::Root does not say whose root it is, so the caller passes the p* text for an interval of p
// and the q* text for one of q.
void AppendEnd(std::string& out, End end, const std::string& root)
{
    switch (end) {
    case End::Zero:
        out += '0';
        return;
    case End::One:
        out += '1';
        return;
    case End::Root:
        break;
    }
    out += root;
}

// A point is written "q=0.5" and a segment "q[0;0.5]". The brackets are square at both ends, as
// the interval is closed.
void AppendInterval(std::string& out, const Interval& interval, char name, const std::string& root)
{
    out += name;
    if (interval.IsPoint()) {
        out += '=';
        AppendEnd(out, interval.low, root);
        return;
    }
    out += '[';
    AppendEnd(out, interval.low, root);
    out += ';';
    AppendEnd(out, interval.high, root);
    out += ']';
}

// {0} or {1}: a pure strategy.
bool IsPure(const Interval& interval)
{
    // A point at Root is a mixed strategy, so it still needs its weight written out.
    return interval.IsPoint() && interval.low != End::Root;
}

void AppendPiece(std::string& out, const Piece& piece, const RootTexts& roots)
{
    const bool pureP = IsPure(piece.p);
    const bool pureQ = IsPure(piece.q);
    out += '(';
    // p is the weight on s11, so p = 1 is s11 and p = 0 is s12; q works the same way for s21 and
    // s22.
    out += pureP ? (piece.p.low == End::One ? "s11" : "s12") : "p*s11+(1-p)*s12";
    out += ';';
    out += pureQ ? (piece.q.low == End::One ? "s21" : "s22") : "q*s21+(1-q)*s22";
    // Only a mixed side gets an interval. With p = 0 and q from 0 to a root of 0.5 the piece reads
    // "(s12;q*s21+(1-q)*s22, q[0;0.5])".
    if (!pureP) {
        out += ", ";
        AppendInterval(out, piece.p, 'p', roots.p);
    }
    if (!pureQ) {
        out += ", ";
        AppendInterval(out, piece.q, 'q', roots.q);
    }
    out += ')';
}

} // namespace

std::string PieceText(const GameState& state, const Piece& piece, std::string_view decimalSeparator)
{
    std::string text;
    AppendPiece(text, piece, RootTextsOf(state, decimalSeparator));
    return text;
}

std::vector<std::string> ListingLines(const GameState& state, std::string_view decimalSeparator)
{
    std::vector<std::string> lines;
    lines.reserve(3);
    // Tested before ClassicRows is called, since its rows hold only for this family.
    if (InListingFamily(state)) {
        for (const ListingRow row : ClassicRows(state))
            lines.push_back(ClassicRowText(state, row, decimalSeparator));
        return lines;
    }
    // The roots' texts do not depend on the range, so one pair serves all the lines.
    const RootTexts roots = RootTextsOf(state, decimalSeparator);
    for (const Range range : AllRanges) {
        std::string line;
        line.reserve(256);
        line += "E=  ";
        for (const Piece& piece : EquilibriumPieces(state, range)) {
            AppendPiece(line, piece, roots);
            // Every piece is followed by a separator, the last one too, because the range text
            // comes after it.
            line += ",  ";
        }
        line += RangeText(state, range);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace nash2x2
