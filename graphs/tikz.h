// SPDX-License-Identifier: MIT
// A game as a LaTeX document: the payoffs, then for each range of n its
// equilibria as formulas in n and, marked as an example, the best-response
// diagram at one n of it as a TikZ picture, drawn with the same steps,
// points and colours as the explorer's diagram (DrawResponseDiagram), and a
// table of the equilibria there with both players' payoffs (or all of that
// at the one n asked for). Each block stands between the comment lines
// "% begin" and "% end", colours included, so that it can be pasted into
// another document that loads tikz.
//
// The document needs only the article class, tikz and xcolor, and for
// Russian fontenc (T2A), inputenc and babel: it compiles with pdflatex.
#pragma once

#include "analysis/game.h"
#include "analysis/gameatn.h"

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
    // A range's heading: %1 the range.
    std::string range;
    // Over the list of a range's equilibria, written in n: %1 n.
    std::string rangeEquilibria;
    // Over the picture and payoffs of a range of more than one n, which are
    // those at one n of it: %1 n, %2 that n ("n=2").
    std::string sample;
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

// The whole document: without n, for each range of n its equilibria in n,
// then one picture and table at GameAnalysis::PointIn, marked as an
// example; with n the one at n. Numbers and formulas are LaTeX math
// (graphs/latexmath.h) and break where they would leave the text block.
std::string TikzDocument(const Game& game, const std::optional<Rational>& n, const TikzWords& words);

// `text` for LaTeX's text mode: every character that LaTeX reads as a
// command written as itself.
std::string LatexText(const std::string& text);

// The document's pieces, for documents of many games (the problem sheets
// and their keys), which load what it loads.
// The preamble up to and with \begin{document}; `classOptions` for the
// article class ("a4paper"), none when empty.
std::string TikzPreamble(const TikzWords& words, std::string_view classOptions = {});
// The colours' definitions the pictures use.
std::string TikzColours();
// The table of payoffs in n, after words.payoffs and before words.notation
// (nothing for an empty text).
std::string TikzPayoffTable(const Game& game, const TikzWords& words);
// The diagram of the game at n as a TikZ picture, as the document draws it.
std::string TikzPicture(const GameAtN& game, const TikzWords& words);
// A range of n as a formula for math mode: "0<n<4", "n\ge 4".
std::string TikzRangeFormula(const NInterval& range);
// `pattern` escaped as text, with "%1" … "%9" replaced by `formulas`,
// which are LaTeX already.
std::string TikzFill(const std::string& pattern, std::initializer_list<std::string> formulas);

} // namespace nash2x2
