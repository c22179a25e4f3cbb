// SPDX-License-Identifier: MIT
// A game as a LaTeX document: the payoffs, then for each range of n (or for
// one n) the best-response diagram as a TikZ picture, drawn with the same
// steps, points and colours as the explorer's diagram (DrawResponseDiagram),
// and a table of the equilibria with both players' payoffs. Each picture and
// its table stand between the comment lines "% begin" and "% end", colours
// included, so that they can be pasted into another document that loads
// tikz.
//
// The document needs only the article class, tikz and xcolor, and for
// Russian fontenc (T2A), inputenc and babel: it compiles with pdflatex.
#pragma once

#include "analysis/gameatn.h"
#include "analysis/views.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace nash2x2 {

enum class TikzLanguage { Russian, English };

// Every word of the document, in the user's language, as UTF-8 text. The
// writer escapes them; "%1", "%2" … mark where it puts its formulas.
struct TikzWords {
    TikzLanguage language = TikzLanguage::Russian;
    std::string title; // the document's heading
    std::string payoffs; // over the table of payoffs
    // %1 p, %2 S11, %3 q, %4 S21.
    std::string notation;
    // A range's heading: %1 the range, %2 the n its picture and payoffs are taken at.
    std::string rangeAt;
    // A range of a single n: %1 the range.
    std::string rangePoint;
    // The heading of one n: %1 the value, %2 its range.
    std::string atValue;
    // The legend.
    std::string playerOne;
    std::string playerTwo;
    std::string equilibria;
    // The columns of the equilibria's table.
    std::string equilibrium;
    std::string payoffOne;
    std::string payoffTwo;
    // A payoff that varies over a set of equilibria: %1 the least, %2 the greatest.
    std::string interval;
};

// The whole document: without n one picture and table per range of n, each
// at GameAnalysis::PointIn; with n the one at n.
std::string TikzDocument(const StudiedGame& game, const std::optional<Rational>& n, const TikzWords& words);

// `text` for LaTeX's text mode: every character that LaTeX reads as a
// command written as itself.
std::string LatexText(const std::string& text);

// A rational in math mode: "3/4", "-2".
std::string LatexRational(const Rational& value);

// The document's pieces, for documents of many games (the problem sheets
// and their keys), which load what it loads.
// The preamble up to and with \begin{document}; `classOptions` for the
// article class ("a4paper"), none when empty.
std::string TikzPreamble(const TikzWords& words, std::string_view classOptions = {});
// The colours' definitions the pictures use.
std::string TikzColours();
// The table of payoffs in n, after words.payoffs and before words.notation
// (nothing for an empty text).
std::string TikzPayoffTable(const StudiedGame& game, const TikzWords& words);
// The diagram of the game at n as a TikZ picture, as the document draws it.
std::string TikzPicture(const GameAtN& game, const TikzWords& words);
// A range of n as a formula for math mode: "0<n<4", "n\ge 4".
std::string TikzRangeFormula(const NRange& range);
// `pattern` escaped as text, with "%1" … "%9" replaced by `formulas`,
// which are LaTeX already.
std::string TikzFill(const std::string& pattern, std::initializer_list<std::string> formulas);

} // namespace nash2x2
