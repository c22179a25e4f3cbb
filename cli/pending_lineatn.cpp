// SPDX-License-Identifier: MIT
// TEMPORARY: LineAtN until analysis/texts.cpp arrives from main; removed on
// that merge.
#include "analysis/gameatn.h"
#include "analysis/texts.h"

namespace nash2x2 {

namespace {

// Writes a game's equilibria at one n as a line of text, one bracketed group for each piece,
// closed by the value of n. LineAtN turns the two roots into text once and hands them through
// AppendInterval to AppendEnd, which writes 0, 1 or the root. A pure strategy is named outright; a
// mixed one is written as a formula followed by the range of its probability.
void AppendEnd(std::string& out, End end, const std::string& root)
{
    out += end == End::Zero ? "0" : (end == End::One ? "1" : root);
}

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

// A single point at the root is still a mixed strategy, so only points at 0 or 1 count.
bool IsPure(const Interval& interval)
{
    return interval.IsPoint() && interval.low != End::Root;
}

} // namespace

std::string LineAtN(const GameAtN& game)
{
    // A missing root becomes empty text, which is used only where an interval's end is the root.
    const std::string p = game.pStar ? RationalText(*game.pStar) : "";
    const std::string q = game.qStar ? RationalText(*game.qStar) : "";
    std::string out = "E=  ";
    for (const ExactPiece& exact : game.pieces) {
        const Piece& piece = exact.shape;
        const bool pureP = IsPure(piece.p);
        const bool pureQ = IsPure(piece.q);
        out += '(';
        out += pureP ? (piece.p.low == End::One ? "s11" : "s12") : "p*s11+(1-p)*s12";
        out += ';';
        out += pureQ ? (piece.q.low == End::One ? "s21" : "s22") : "q*s21+(1-q)*s22";
        if (!pureP) {
            out += ", ";
            AppendInterval(out, piece.p, 'p', p);
        }
        if (!pureQ) {
            out += ", ";
            AppendInterval(out, piece.q, 'q', q);
        }
        out += "),  ";
    }
    out += "n=" + RationalText(game.n);
    return out;
}

} // namespace nash2x2
