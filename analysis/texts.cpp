// SPDX-License-Identifier: MIT
#include "analysis/texts.h"

#include "analysis/affine.h"
#include "analysis/conversions.h"
#include "analysis/game.h"
#include "analysis/gameanalysis.h"
#include "analysis/gameatn.h"

#include <cassert>

namespace nash2x2 {

namespace {

std::string Blanks(std::size_t count)
{
    return std::string(count, ' ');
}

// The conditional row of blocks G and E. A zero B21 takes the B21 > 0 group,
// written with a bare n as numerator.
int ConditionalRow(Block block, const SevenPayoffs& state)
{
    const int k = Sign(K(state));
    const int base = state.B21 < 0 ? 3 : 6;
    // The two blocks number the signs of K differently for a negative B21: G runs positive, zero,
    // negative as 3, 4, 5, while E runs positive, negative, zero. Row 4 thus means K = 0 in G but
    // K < 0 in E. For the other values of B21 both blocks use E's order, from 6.
    if (block == Block::G && state.B21 < 0)
        return k > 0 ? 3 : (k == 0 ? 4 : 5);
    return base + (k > 0 ? 0 : (k < 0 ? 1 : 2));
}

void AppendEnd(std::string& out, End end, std::string_view root)
{
    // `root` is written as given, so an empty text leaves nothing where a Root end stands.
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

void AppendInterval(std::string& out, const Interval& interval, char name, std::string_view root)
{
    out += name;
    // A point shows one end after an equals sign, anything wider both ends in brackets: with root
    // "0.3", q from Zero to Root gives "q[0;0.3]", and q at Root alone gives "q=0.3".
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
    // A point at Root is a single probability but still a mix of both strategies, so AppendPiece
    // must write out its value.
    return interval.IsPoint() && interval.low != End::Root;
}

// "E=  piece,  piece,  " followed by the range or the value of n.
std::string PiecesLine(const std::vector<Piece>& pieces, std::string_view pRoot, std::string_view qRoot)
{
    // The separator follows the last piece as well, so callers append the range directly; with no
    // pieces the line is just the opening "E=  ".
    std::string line;
    line.reserve(256);
    line += "E=  ";
    for (const Piece& piece : pieces) {
        AppendPiece(line, piece, pRoot, qRoot);
        line += ",  ";
    }
    return line;
}

} // namespace

std::string DisplayedQ(const SevenPayoffs& state, std::string_view decimalSeparator)
{
    // The general format of QPixels / 100, written from the integer: no
    // trailing zeros and no separator for a whole number.
    const std::int64_t pixels = QPixels(state);
    const std::optional<Int64Quotient> q = QStar(state);
    // Zero pixels can also mean an undefined q*, an exact 0 or a tiny negative value; those skip
    // this branch and come out as "0".
    if (pixels == 0 && q && q->numerator > 0) {
        // 0 < q* < 0.01: decimals up to q*'s first non-zero digit, truncated.
        // The terms are below 2^34, so ten times the remainder stays exact.
        std::string text = "0";
        text += decimalSeparator;
        std::int64_t remainder = q->numerator;
        std::int64_t digit = 0;
        // Long division, one decimal per turn: 1/300 gives digits 0, 0, 3 and the text "0.003".
        // The loop ends because the remainder starts positive and grows tenfold until it reaches
        // the denominator.
        while (digit == 0) {
            remainder *= 10;
            digit = remainder / q->denominator;
            remainder %= q->denominator;
            text += static_cast<char>('0' + digit);
        }
        return text;
    }
    // The sign is split off before dividing, since -5 / 100 is 0 and would lose it: -5 pixels
    // become "-0.05".
    const std::int64_t magnitude = pixels < 0 ? -pixels : pixels;
    std::string text = pixels < 0 ? "-" : "";
    text += IntToStr(magnitude / 100);
    const std::int64_t hundredths = magnitude % 100;
    // The tens digit is written even when it is 0, the units digit only when it is not: 5 gives
    // "05" and 30 gives "3".
    if (hundredths != 0) {
        text += decimalSeparator;
        text += static_cast<char>('0' + hundredths / 10);
        if (hundredths % 10 != 0)
            text += static_cast<char>('0' + hundredths % 10);
    }
    return text;
}

PStarFraction PStarTexts(const SevenPayoffs& state)
{
    // Appended piece by piece: "literal" + string trips a false overlap
    // warning in GCC 12's optimiser.
    PStarFraction fraction{"n", "n"};
    if (state.B21 > 0) {
        fraction.numerator += '-';
        fraction.numerator += IntToStr(state.B21);
    } else if (state.B21 < 0) {
        fraction.numerator += '+';
        // Widened before negating, because the negative of the lowest 32-bit value does not fit in
        // 32 bits.
        fraction.numerator += IntToStr(-std::int64_t{state.B21});
    }
    // With B11 = 1, B21 = 2 and B12 = 4, K is -5 and the fraction reads "n-2" over "n-5".
    const std::int64_t k = K(state);
    if (k > 0)
        fraction.denominator += '+';
    if (k != 0)
        fraction.denominator += IntToStr(k); // a negative K brings its own "-"
    return fraction;
}

std::string PStarText(const SevenPayoffs& state)
{
    // Both parts are bracketed even when one is a bare n, as in "(n)/(n+4)".
    const PStarFraction fraction = PStarTexts(state);
    std::string text = "(";
    text += fraction.numerator;
    text += ")/(";
    text += fraction.denominator;
    text += ')';
    return text;
}

std::string SideText(const SevenPayoffs& state, SideOfB21 range)
{
    std::string text = range == SideOfB21::Below ? "n<" : (range == SideOfB21::At ? "n=" : "n>");
    text += IntToStr(state.B21);
    return text;
}

std::vector<ListingRow> ClassicRows(const SevenPayoffs& state)
{
    // The rows come in the order n below, at and above B21. Only the third row of G and E shows
    // p*, so only there does the sign of K choose the row; L's rows are fixed.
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

std::string ClassicRowText(const SevenPayoffs& state, ListingRow row, std::string_view decimalSeparator)
{
    const std::string b = IntToStr(state.B21);
    switch (row.block) {
    case Block::G: {
        // The separator matters to this block alone, as the rows of E and L show no q*.
        const std::string qs = DisplayedQ(state, decimalSeparator);
        if (row.number == 1)
            return "E=  (s11;s21),                                                  n<" + b;
        if (row.number == 2)
            return "E=  (s11;s21),  (s12;qs21+(1-q)s22,q [0;" + qs + "]), n=" + b;
        // Rows 3 to 8 differ only in blanks: before "p=" and before "n>".
        static constexpr std::size_t beforeP[] = {0, 0, 0, 2, 2, 1, 1, 1, 1};
        // The first three slots are padding so that the row number indexes directly; a number
        // above 8 would read past the end. Row 3 takes two blanks in both places.
        static constexpr std::size_t beforeN[] = {0, 0, 0, 2, 2, 3, 4, 5, 5};
        const auto i = static_cast<std::size_t>(row.number);
        return "E=  (s11;s21),  (s12,s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22)," + Blanks(beforeP[i])
            + "p=" + PStarText(state) + ",q=" + qs + ")," + Blanks(beforeN[i]) + "n>" + b;
    }
    case Block::E: {
        if (row.number == 1)
            return "E=  (p*s11+(1-p)*s12;s21, p[0,1]),                            n<" + b;
        if (row.number == 2)
            return "E=  (p*s11+(1-p)*s12;s21, p[0,1]),(s12;q*s21+(1-q)*s22, q[0,1)) n=" + b;
        static constexpr std::size_t beforeN[] = {0, 0, 0, 8, 9, 9, 11, 13, 13};
        const auto i = static_cast<std::size_t>(row.number);
        // Player 1 is indifferent between the rows here, so p covers a whole interval from p* up
        // to 1 instead of the single value in G.
        return "E=  (s12;s22), (p*s11+(1-p)*s12;s21,   p [" + PStarText(state) + ";1])," + Blanks(beforeN[i]) + "n>"
            + b;
    }
    case Block::L:
        if (row.number == 1)
            return "E=  (s12; s21),                                                  n<" + b;
        if (row.number == 2)
            return "E=  (s12; q*s21+(1-q)*s22, q[0,1]),                              n=" + b;
        return "E=  (s12; s22),                                                  n>" + b;
    }
    // Reached only by a block value outside the three cases; where asserts are disabled the result
    // is an empty text.
    assert(false);
    return {};
}

void AppendPiece(std::string& out, const Piece& piece, std::string_view pRoot, std::string_view qRoot)
{
    // A pure side is named by its strategy alone, a mixed side gets the formula and then its
    // interval. With p at One and q from Zero to a root of "0.25" the text is
    // "(s11;q*s21+(1-q)*s22, q[0;0.25])".
    const bool pureP = IsPure(piece.p);
    const bool pureQ = IsPure(piece.q);
    out += '(';
    out += pureP ? (piece.p.low == End::One ? "s11" : "s12") : "p*s11+(1-p)*s12";
    out += ';';
    out += pureQ ? (piece.q.low == End::One ? "s21" : "s22") : "q*s21+(1-q)*s22";
    if (!pureP) {
        out += ", ";
        AppendInterval(out, piece.p, 'p', pRoot);
    }
    if (!pureQ) {
        out += ", ";
        AppendInterval(out, piece.q, 'q', qRoot);
    }
    out += ')';
}

namespace {

// The seven-payoff listing, with the pieces of each range from `piecesIn`.
template <typename PiecesIn>
std::vector<std::string> SevenPayoffListing(
    const SevenPayoffs& state, std::string_view decimalSeparator, const PiecesIn& piecesIn)
{
    std::vector<std::string> lines;
    lines.reserve(3);
    // Games of this family take fixed row texts and never call `piecesIn`; the others build their
    // lines from the pieces.
    if (InListingFamily(state)) {
        for (const ListingRow row : ClassicRows(state))
            lines.push_back(ClassicRowText(state, row, decimalSeparator));
        return lines;
    }
    const std::string pRoot = PStarText(state);
    const std::string qRoot = DisplayedQ(state, decimalSeparator);
    // `piecesIn` may return a vector or a reference to one: a temporary lives until the whole
    // expression is done, after PiecesLine has read it.
    for (const SideOfB21 range : AllRanges)
        lines.push_back(PiecesLine(piecesIn(range), pRoot, qRoot) + SideText(state, range));
    return lines;
}

} // namespace

std::vector<std::string> ListingLines(const SevenPayoffs& state, std::string_view decimalSeparator)
{
    return SevenPayoffListing(
        state, decimalSeparator, [&state](SideOfB21 range) { return EquilibriumPieces(state, range); });
}

std::vector<std::string> ListingLines(const Game& game, std::string_view decimalSeparator)
{
    // This test must come first, since the return below dereferences Seven().
    if (!game.Seven())
        return ListingLines(game.Analysis());
    // The explicit return type makes the lambda hand on a reference; without it the deduced type
    // would be a vector by value.
    return SevenPayoffListing(*game.Seven(), decimalSeparator,
        [&game](SideOfB21 range) -> const std::vector<Piece>& { return game.PiecesIn(range); });
}

std::vector<std::string> ListingLines(const GameAnalysis& analysis)
{
    const auto text = [](const std::optional<Ratio>& root) { return root ? RatioText(*root) : std::string(); };
    const std::string pRoot = text(analysis.PStar());
    const std::string qRoot = text(analysis.QStar());
    std::vector<std::string> lines;
    lines.reserve(analysis.Ranges().size());
    for (const NInterval& range : analysis.Ranges()) {
        // A range that is one value writes each ratio's value there: the
        // ratio in n would only describe other values.
        if (range.low && range.high && *range.low == *range.high) {
            // Falls back to the ratio's general text when it has no value at this n, and to an
            // empty text when there is no ratio.
            const auto value = [&range](const std::optional<Ratio>& root, const std::string& otherwise) {
                const std::optional<Rational> at = root ? root->At(*range.low) : std::nullopt;
                return at ? RationalText(*at) : otherwise;
            };
            lines.push_back(PiecesLine(range.pieces, value(analysis.PStar(), pRoot), value(analysis.QStar(), qRoot)));
        } else {
            lines.push_back(PiecesLine(range.pieces, pRoot, qRoot));
        }
        lines.back() += NIntervalText(range);
    }
    return lines;
}

std::vector<std::string> PieceTextsAtN(const GameAtN& game)
{
    // Roots are exact fractions here, such as "1/3", unlike the truncated decimals of the
    // seven-payoff listing, so no separator is needed.
    const std::string pRoot = game.pStar ? RationalText(*game.pStar) : std::string();
    const std::string qRoot = game.qStar ? RationalText(*game.qStar) : std::string();
    std::vector<std::string> texts;
    texts.reserve(game.pieces.size());
    for (const ExactPiece& piece : game.pieces) {
        std::string text;
        AppendPiece(text, piece.shape, pRoot, qRoot);
        texts.push_back(std::move(text));
    }
    return texts;
}

std::string LineAtN(const GameAtN& game)
{
    // Same layout as PiecesLine, with the value of n in place of a range; without pieces it reads
    // like "E=  n=5/2".
    std::string line = "E=  ";
    for (const std::string& piece : PieceTextsAtN(game)) {
        line += piece;
        line += ",  ";
    }
    line += "n=";
    line += RationalText(game.n);
    return line;
}

} // namespace nash2x2
